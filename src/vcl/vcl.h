// Everything the game uses of the platform layer.
#pragma once

#include "application.h"
#include "bitmap.h"
#include "canvas.h"
#include "control.h"
#include "font.h"
#include "form.h"
#include "hint.h"
#include "image.h"
#include "label.h"
#include "speedbutton.h"
#include "sysutils.h"
#include "timer.h"
#include "types.h"
#include "wave.h"
