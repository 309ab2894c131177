#pragma once

// The board's own colours; white and black are the kit's.

#include "ui_color.h"

// The board's dark violet: the background and the disc of a plain vertex.
inline const UI_Color BACKGROUND_COLOR(0.25, 0, 0.5);
// The ring and text of a checked vertex that is empty.
inline const UI_Color MISS_COLOR(1, 1, 0);
// The ring and text of a checked vertex that holds a satellite.
inline const UI_Color SATELLITE_COLOR(0, 1, 1);
// Both texts of the status line.
inline const UI_Color STATUS_TEXT_COLOR(0.7, 0.7, 0.9);
