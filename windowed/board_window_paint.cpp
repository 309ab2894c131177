// How the main window paints: the lattice, each vertex and the status line.
#include "board_colors.h"
#include "board_window.h"

#include <algorithm>

// The order matters: the lattice clears the whole area, and the discs then cover the line ends at
// their centres. One surface is fetched for all the steps and released at the end.
void BoardWindow::PaintBoard()
{
    UI_DrawingSurface& s = DrawingSurface();
    PaintLattice(s);
    for (std::int16_t x = 0; x < game.XSize(); ++x) {
        for (std::int16_t y = 0; y < game.YSize(); ++y) {
            PaintVertex(x, y, s);
        }
    }
    PaintStatus(s);
    ReleaseDrawingSurface();
}

void BoardWindow::PaintLattice(UI_DrawingSurface& s)
{
    const int columns = game.XSize();
    const int rows = game.YSize();
    // Lines run between circle centres, so the circles must have been laid out for the game's
    // present size.
    const auto centre = [&](int x, int y) { return circles[x * rows + y]->Center(); };
    const auto line = [&](int x1, int y1, int x2, int y2) {
        s.DrawLine(centre(x1, y1), centre(x2, y2));
    };

    // Drawing uses the window's own coordinates, so the rectangle keeps its size but moves to the
    // origin.
    UI_Rectangle client = Shape();
    client.Origin(UI_Point(0, 0));
    s.ColorRect(client, BACKGROUND_COLOR);
    s.Pen().Color(UI_Color(UI_White));

    for (int r = 0; r < rows; ++r) {
        // k is how many steps a diagonal can go before it meets the far side or the bottom. On a 9
        // by 7 board row 2 has k = 4, so its two diagonals run from (0, 2) and (8, 2) and meet at
        // (4, 6).
        const int k = std::min(columns - 1, rows - 1 - r);
        line(0, r, columns - 1, r);
        line(0, r, k, r + k);
        line(columns - 1, r, columns - 1 - k, r + k);
    }
    for (int c = 0; c < columns; ++c) {
        line(c, 0, c, rows - 1);
        // The corner columns are left out because the loop over rows has drawn their diagonals at
        // r = 0. With a single row the diagonals would have no length.
        if (c > 0 && c < columns - 1 && rows > 1) {
            const int a = std::min(c, rows - 1);
            const int b = std::min(columns - 1 - c, rows - 1);
            // Both diagonals are drawn either way, the shorter first. On a 9 by 7 board column 2
            // has a = 2 and b = 6, giving lines to (0, 2) and (8, 6).
            if (a <= b) {
                line(c, 0, c - a, a);
                line(c, 0, c + b, b);
            } else {
                line(c, 0, c + b, b);
                line(c, 0, c - a, a);
            }
        }
    }
}

void BoardWindow::PaintVertex(std::int16_t x, std::int16_t y, UI_DrawingSurface& s)
{
    const UI_Ellipse* circle = circles[x * game.YSize() + y];
    // Set afresh each time, since the vertex before may have left the pen in a checked colour. A
    // vertex that is only marked keeps this white ring around its black disc.
    s.Pen().Color(UI_Color(UI_White));
    s.Brush().Pattern(2);
    if (game.IsMarked(x, y) || game.IsChecked(x, y)) {
        s.Brush().Color(UI_Color(UI_Black));
        if (game.IsChecked(x, y)) {
            s.Pen().Color(MISS_COLOR);
            if (game.HasSatellite(x, y)) {
                s.Pen().Color(SATELLITE_COLOR);
            }
        }
    } else {
        s.Brush().Color(BACKGROUND_COLOR);
    }
    circle->Fill(s);
    circle->DrawOn(s, UI_Point(0, 0));

    // The text takes the colour of the ring, still set on the pen.
    if (game.IsChecked(x, y)) {
        s.Font() = UI_FontDesc("Helv", vertexFontSize, 0);
        const UI_Rectangle box = circle->BoundingRectangle();
        const CL_String text =
            game.HasSatellite(x, y) ? CL_String("S") : CL_String(game.Directions(x, y), 1, ' ');
        s.WriteString(text.AsPtr(), box, UI_AlignCenter);
    }
}

void BoardWindow::PaintStatus(UI_DrawingSurface& s)
{
    // Clears the old numbers first, because a check repaints this line without the rest of the
    // board. Both texts share the rectangle, one at each end.
    s.ColorRect(statusRect, BACKGROUND_COLOR);
    s.Pen().Color(STATUS_TEXT_COLOR);
    s.Font() = UI_FontDesc("Tms Rmn", statusFontSize, 0);
    const CL_String left =
        CL_String("Satellites left to find: ") + CL_String(game.SatellitesLeft(), 1, ' ');
    s.WriteString(left.AsPtr(), statusRect, UI_AlignLeft);
    const CL_String right = CL_String("Misses: ") + CL_String(game.Misses(), 1, ' ');
    s.WriteString(right.AsPtr(), statusRect, UI_AlignRight);
}
