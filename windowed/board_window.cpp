// The main window's life, layout, mouse play and the commands it carries out.
#include "board_window.h"

#include "game_settings.h"
#include "ui_message_box.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

BoardWindow::BoardWindow()
    : UI_CompositeVObject(nullptr, nullptr, false, UI_Rectangle(100, 100, 600, 480), -1)
{
    MinTrackWidth(200);
    MinTrackHeight(160);
    Title("Korvane");
    srandom(static_cast<unsigned>(std::time(nullptr)));
    settings = new GameSettings(9, 7, 4);
    // Layout takes its columns and rows from the game, so the game must be set up first, here and
    // wherever a new one starts.
    game.Init(settings->X(), settings->Y(), settings->Count());
    Layout();
}

BoardWindow::~BoardWindow()
{
    circles.DestroyContents();
    delete settings;
}

bool BoardWindow::Restart()
{
    game.Init(settings->X(), settings->Y(), settings->Count());
    Layout();
    PaintBoard();
    return true;
}

bool BoardWindow::About()
{
    UI_MessageBox("            Korvane\n", "About Korvane", this, UI_ButtonsOk, UI_IconInformation);
    return true;
}

bool BoardWindow::ChangeSettings()
{
    // Passing true makes Edit save the current values for Cancel. When it returns false, the
    // running game goes on untouched.
    if (settings->Edit(this, true)) {
        game.Init(settings->X(), settings->Y(), settings->Count());
        Layout();
        PaintBoard();
    }
    return true;
}

bool BoardWindow::OnResize(const UI_Rectangle& shape)
{
    UI_CompositeVObject::OnResize(shape);
    Layout();
    return true;
}

bool BoardWindow::OnPaint(const UI_Rectangle&)
{
    PaintBoard();
    return true;
}

// Divides the area into one more step than there are columns and rows, which leaves a margin. For
// 600 by 480 and a 9 by 7 board, dx and dy are 60, r is 12, the first centre is (60, 40) and the
// vertex font is 16. The status line starts at 433, below the last circles, which end at 412.
void BoardWindow::Layout()
{
    const int width = Shape().Width();
    const int height = Shape().Height();
    const int columns = game.XSize();
    const int rows = game.YSize();

    const auto dx = static_cast<std::int16_t>(width / (columns + 1));
    const auto dy = static_cast<std::int16_t>(height / (rows + 1));
    const std::int16_t s = std::min(dx, dy);
    const auto r = static_cast<std::int16_t>(s / 5);

    vertexFontSize = static_cast<std::int16_t>((12 * r) / 9);
    statusRect = UI_Rectangle(width / 10, height - dy + r + 1, width - width / 5, dy - r - 2);
    statusFontSize = static_cast<std::int16_t>(statusRect.Height() / 2.5);
    // The width caps the font too, so that a narrow window does not get text sized by height
    // alone. In the 600 by 480 case the height gives 18 and the width would allow 24, so 18 stays.
    if (statusRect.Width() / 20 < statusFontSize) {
        statusFontSize = static_cast<std::int16_t>(statusRect.Width() / 20);
    }

    // Column by column: the circle of (x, y) sits at x * rows + y. Mouse play and painting compute
    // the same index, so the order must not change alone.
    circles.DestroyContents();
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            circles.Add(new UI_Ellipse(
                UI_Rectangle((x + 1) * dx - r, y * dy + (2 * dy) / 3 - r, 2 * r, 2 * r)));
        }
    }
}

bool BoardWindow::OnButtonDown(const UI_Point& point, int button, std::uint8_t, std::uint8_t)
{
    const std::int16_t columns = game.XSize();
    const std::int16_t rows = game.YSize();
    for (std::int16_t i = 0; i < columns; ++i) {
        for (std::int16_t j = 0; j < rows; ++j) {
            const UI_HitTest hit = circles[i * rows + j]->HitTest(point);
            if (hit == UI_HitOutside) {
                continue;
            }
            // A click on the ring itself counts for nothing.
            if (hit == UI_HitOnOutline) {
                return true;
            }
            UI_DrawingSurface& s = DrawingSurface();
            if (button == 1) {
                game.Check(i, j);
                // Only a check can change the two counters, so a mark leaves the status line
                // alone.
                PaintStatus(s);
            } else {
                game.ToggleMark(i, j);
            }
            PaintVertex(i, j, s);
            // The surface is given back before EndOfGame, which paints a new board through a
            // surface of its own.
            ReleaseDrawingSurface();
            if (game.SatellitesLeft() == 0) {
                EndOfGame();
            }
            // Going on with the loop would be wrong after EndOfGame: Layout has replaced the
            // circles, and columns and rows may be out of date.
            return true;
        }
    }
    return true;
}

void BoardWindow::EndOfGame()
{
    // The text is put together before Init, while the counters still belong to the finished game.
    const CL_String text = CL_String("CONGRATULATIONS!\n\nYou found the ") +
                           CL_String(game.SatelliteCount(), 1, ' ') + " satellite(s) after " +
                           CL_String(game.Misses(), 1, ' ') + " misses.";
    UI_MessageBox(text, "Hey, you made it!", this, UI_ButtonsOk, UI_IconInformation);
    game.Init(settings->X(), settings->Y(), settings->Count());
    Layout();
    PaintBoard();
}
