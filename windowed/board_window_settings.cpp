/*
 * Runs the settings dialog and, unless it is cancelled, starts, lays out and paints a new game.
 */
#include "board_window.h"

#include "game_settings.h"

bool BoardWindow::ChangeSettings()
{
    if (settings->Edit(this, true)) {
        game.Init(settings->X(), settings->Y(), settings->Count());
        Layout();
        PaintBoard();
    }
    return true;
}
