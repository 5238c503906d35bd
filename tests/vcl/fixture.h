// A headless screen, an application and a full-screen form for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "vcl/vcl.h"

class VclTest : public ::testing::Test {
 protected:
  VclTest() : host(200, 100, 32) {
    host::SetCurrent(&host);
    app = std::make_unique<TApplication>();
    app->CreateForm(form);
    form->SetBounds(0, 0, 200, 100);
    form->SetColor(clBlack);
    form->Show();
    app->ProcessMessages();
  }
  ~VclTest() override {
    app.reset();
    host::SetCurrent(nullptr);
  }

  // A bitmap of one colour (0x00RRGGBB) with an optional different bottom-left pixel.
  static void Fill(TBitmap& b, int w, int h, uint32_t rgb) {
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) SetPixel(b, x, y, rgb);
    b.Changed();
  }
  static void SetPixel(TBitmap& b, int x, int y, uint32_t rgb) {
    uint8_t* p = b.ScanLine(y) + x * 3;
    p[0] = rgb & 0xFF;
    p[1] = (rgb >> 8) & 0xFF;
    p[2] = (rgb >> 16) & 0xFF;
  }
  TImage* AddImage(int x, int y, int w, int h, uint32_t rgb) {
    auto* im = new TImage(form);
    im->SetParent(form);
    im->SetBounds(x, y, w, h);
    Fill(*im->Picture()->Bitmap(), w, h, rgb);
    return im;
  }

  host::HeadlessHost host;
  std::unique_ptr<TApplication> app;
  TForm* form = nullptr;
};

// Records the mouse events and clicks of controls as text: "a down 10,5",
// with the button's letter before the point for any button but the left.
struct Recorder {
  std::vector<std::string> log;
  void Attach(TControl* c, const std::string& name) {
    auto event = [this, name](const char* what) {
      return [this, name, what](TObject*, TMouseButton b, TShiftState, int x, int y) {
        const char* button = b == mbRight ? "R " : b == mbMiddle ? "M " : "";
        log.push_back(name + " " + what + " " + button + std::to_string(x) + "," + std::to_string(y));
      };
    };
    c->OnMouseDown = event("down");
    c->OnMouseUp = event("up");
    c->OnClick = [this, name](TObject*) { log.push_back(name + " click"); };
    c->OnMouseEnter = [this, name](TObject*) { log.push_back(name + " enter"); };
    c->OnMouseExit = [this, name](TObject*) { log.push_back(name + " exit"); };
  }
};
using Log = std::vector<std::string>;
