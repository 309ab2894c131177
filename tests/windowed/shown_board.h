#pragma once
// A BoardWindow shown for a test, with the colours and looks its tests check.

#include "board_window_peer.h"
#include "scripted_random.h"
#include "ui_application.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

constexpr QRgb BACKGROUND_RGB = qRgb(63, 0, 127);
constexpr QRgb WHITE_RGB = qRgb(255, 255, 255);
constexpr QRgb BLACK_RGB = qRgb(0, 0, 0);
constexpr QRgb YELLOW_RGB = qRgb(255, 255, 0);
constexpr QRgb CYAN_RGB = qRgb(0, 255, 255);
constexpr QRgb STATUS_TEXT_RGB = qRgb(178, 178, 229);

// What one vertex shows: its disc, its ring and the pixels of its text.
struct VertexLook {
    QRgb disc;
    QRgb ring;
    int textPixels;   // pixels inside the ring in the ring's colour
    bool plainInside; // every pixel inside the ring has the disc's colour
};

// A BoardWindow shown as the application's root, its satellites placed by
// a script of random() values (column, row, column, row, ...).
class ShownBoard : public testing::Test {
protected:
    void Show(std::vector<long> placement)
    {
        ScriptRandom(std::move(placement));
        window = new BoardWindow;
        peer = std::make_unique<BoardWindowPeer>(*window);
        UI_Application::Instance()->Root(window);
        UI_Application::Instance()->ShowRoot();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Frame()));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return peer->Picture().pixel(0, 0) == BACKGROUND_RGB; }, 2000));
    }
    void TearDown() override
    {
        ClearRandomScript();
        if (window != nullptr && UI_Application::Instance()->Root() == window) {
            delete window;
        }
        QTest::qWait(0);
    }

    UI_Point Centre(int x, int y) { return peer->Circle(x, y).Center(); }
    int Radius() { return peer->Circle(0, 0).Width() / 2; }
    void ClickAt(const UI_Point& p, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(peer->Handle(), button, keys, peer->InFrame(p));
    }
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {})
    {
        ClickAt(Centre(x, y), button, keys);
    }
    QImage Picture() { return peer->Picture().copy(); }

    VertexLook Look(int x, int y)
    {
        const QImage& image = peer->Picture();
        const UI_Point c = Centre(x, y);
        const int r = Radius();
        VertexLook look{};
        look.disc = image.pixel(c.XCoord(), c.YCoord() - r + 2); // above any text
        look.ring = image.pixel(c.XCoord() + r, c.YCoord());
        look.plainInside = true;
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (std::hypot(dx, dy) > r - 2) {
                    continue;
                }
                const QRgb p = image.pixel(c.XCoord() + dx, c.YCoord() + dy);
                look.textPixels += p == look.ring ? 1 : 0;
                look.plainInside = look.plainInside && p == look.disc;
            }
        }
        return look;
    }

    BoardWindow* window = nullptr;
    std::unique_ptr<BoardWindowPeer> peer;
};

// Satellites at (2, 3), (6, 3), (0, 0) and (8, 6) of the 9 x 7 board.
inline const std::vector<long> FOUR_SATELLITES = {2, 3, 6, 3, 0, 0, 8, 6};
