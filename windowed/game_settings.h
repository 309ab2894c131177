#pragma once

// The size of the next game, as the settings dialog edits it.

#include <cstdint>

class UI_VisualObject;

// Columns, rows and satellites of the next game, with a saved copy that
// lets the settings dialog's Cancel undo its changes. Checks no range.
class GameSettings {
public:
    GameSettings(std::int16_t x, std::int16_t y, std::int16_t count);
    ~GameSettings() = default;

    int X() const { return x; }
    int Y() const { return y; }
    int Count() const { return count; }

    // Runs the settings dialog on this record; true when its values are to
    // be used, false after Cancel.
    bool Edit(UI_VisualObject* parent, bool saveCopy);

    std::int16_t x;
    std::int16_t y;
    std::int16_t count;
    std::int16_t savedX = 0;
    std::int16_t savedY = 0;
    std::int16_t savedCount = 0;
};
