#pragma once
// Test access to the members of a BoardWindow.

#include "board_window.h"
#include "game_settings.h"

#include <QImage>
#include <QMainWindow>
#include <QWindow>

// The tests' view of a BoardWindow's layout, game and picture.
class BoardWindowPeer {
public:
    explicit BoardWindowPeer(BoardWindow& window) : window(window) {}

    const CL_ObjectSequence<UI_Ellipse>& Circles() const { return window.circles; }
    const UI_Ellipse& Circle(int x, int y) const
    {
        return *window.circles[x * window.game.YSize() + y];
    }
    int VertexFontSize() const { return window.vertexFontSize; }
    int StatusFontSize() const { return window.statusFontSize; }
    const UI_Rectangle& StatusRect() const { return window.statusRect; }
    Board& Game() { return window.game; }
    GameSettings& Settings() { return *window.settings; }

    void Layout() { window.Layout(); }
    void PaintBoard() { window.PaintBoard(); }
    void PaintLattice(UI_DrawingSurface& s) { window.PaintLattice(s); }

    // What the window has drawn, pixel for pixel.
    const QImage& Picture() { return window.Picture(); }
    QWindow* Handle() { return window.Frame()->windowHandle(); }
    // A point of the client area in the coordinates of the frame's window.
    QPoint InFrame(const UI_Point& p)
    {
        return window.Widget()->mapTo(window.Frame(), QPoint(p.XCoord(), p.YCoord()));
    }

private:
    BoardWindow& window;
};
