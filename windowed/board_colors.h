#pragma once

#include "ui_color.h"

// The board's dark violet: the background and the disc of a plain vertex.
inline const UI_Color BACKGROUND_COLOR(0.25, 0, 0.5);
