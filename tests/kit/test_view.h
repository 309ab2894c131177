#pragma once
// The kit tests' top-level view, and its showing as the root.

#include "ui_application.h"
#include "ui_composite.h"

#include <QImage>
#include <QMainWindow>
#include <QTest>

#include <functional>
#include <vector>

struct ButtonPress {
    UI_Point point;
    int button;
    int shift;
    int control;
};

// A top-level composite that records the events the kit delivers.
class TestView : public UI_CompositeVObject {
public:
    explicit TestView(bool* deleted = nullptr,
                      const UI_Rectangle& shape = UI_Rectangle(100, 100, 600, 480))
        : UI_CompositeVObject(nullptr, nullptr, false, shape, -1), deleted(deleted)
    {
    }
    ~TestView() override
    {
        if (deleted != nullptr) {
            *deleted = true;
        }
    }

    bool OnButtonDown(const UI_Point& p, int button, std::uint8_t shift,
                      std::uint8_t control) override
    {
        presses.push_back({p, button, shift, control});
        return true;
    }
    bool OnResize(const UI_Rectangle& shape) override
    {
        resizes.push_back(shape);
        return true;
    }
    bool OnPaint(const UI_Rectangle&) override
    {
        ++paints;
        if (paintWith) {
            paintWith(DrawingSurface());
            ReleaseDrawingSurface();
        }
        return true;
    }

    const QImage& Backing() { return Picture(); }
    QWindow* Handle() { return Frame()->windowHandle(); }

    std::vector<ButtonPress> presses;
    std::vector<UI_Rectangle> resizes;
    int paints = 0;
    std::function<void(UI_DrawingSurface&)> paintWith;

private:
    bool* deleted;
};

// Shows the view as the root and waits until its first paint has happened.
inline bool ShowAsRoot(TestView* view)
{
    UI_Application::Instance()->Root(view);
    UI_Application::Instance()->ShowRoot();
    return QTest::qWaitForWindowExposed(view->Frame()) &&
           QTest::qWaitFor([view] { return view->paints > 0; }, 2000);
}
