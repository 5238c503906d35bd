// Characters rasterised with FreeType from the bold sans face that
// fontconfig names "Liberation Sans:bold", as smoothed coverage masks.
#pragma once

#include <functional>
#include <string>

#include "image.h"

// The ink of `text` at the given pixel size, cropped to its inked box.
// `tracking` adds pixels between characters; `above_baseline`, when given,
// receives how many rows of the ink stand above the baseline.
Mask TextInk(const std::string& text, int pixel_size, int tracking = 0, int* above_baseline = nullptr);

// The pixel size at which the ink of `sample` is `height` pixels tall.
int PixelSizeForInkHeight(const std::string& sample, int height);

// Blends a mask over img with its top-left at (x, y); colour(x, y) in the
// mask's coordinates gives the colour of each pixel (for shaded letters).
void Paint(Image& img, const Mask& ink, int x, int y, const std::function<Rgb(int, int)>& colour);
void Paint(Image& img, const Mask& ink, int x, int y, Rgb colour);
