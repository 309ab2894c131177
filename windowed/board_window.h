#pragma once

// The windowed edition's main window.

#include "board.h"
#include "cl_sequence.h"
#include "ui_composite.h"
#include "ui_ellipse.h"

#include <cstdint>

class GameSettings;

// The main window: the board drawn as a lattice of circles with a status
// line below it, played with the mouse.
class BoardWindow : public UI_CompositeVObject {
public:
    BoardWindow();
    ~BoardWindow() override;

    bool OnButtonDown(const UI_Point& point, int button, std::uint8_t shift,
                      std::uint8_t control) override;
    bool OnResize(const UI_Rectangle& shape) override;
    bool OnPaint(const UI_Rectangle& rect) override;

    // A new game from the current settings, laid out and painted.
    bool Restart();
    bool About();
    // Runs the settings dialog; after OK, or a close from its frame, a new game
    // at the chosen size.
    bool ChangeSettings();

private:
    friend class BoardWindowPeer; // the tests' view of the layout and game

    // Spacing, circles, font sizes and status line from the client area.
    void Layout();
    void PaintBoard();
    // Background and lattice lines.
    void PaintLattice(UI_DrawingSurface& s);
    void PaintVertex(std::int16_t x, std::int16_t y, UI_DrawingSurface& s);
    void PaintStatus(UI_DrawingSurface& s);
    // The congratulation and a fresh game at the size of the settings.
    void EndOfGame();

    CL_ObjectSequence<UI_Ellipse> circles;
    std::int16_t vertexFontSize = 0;
    std::int16_t statusFontSize = 0;
    UI_Rectangle statusRect;
    Board game;
    GameSettings* settings = nullptr;
};
