#pragma once
// UI_CompositeVObject, a view that holds others: a framed window at the top level.

#include "ui_visual_object.h"

#include <memory>

class ClientArea;
class FrameWindow;
class QImage;
class QMainWindow;
class UI_DisplaySurface;
struct UI_ViewDescriptor;

// A view holding other views. Without a parent it is a top-level frame
// window (title bar, sizing border, room for a menu bar above the client
// area) whose client area is placed on the screen at the shape; with one,
// a client area alone in the parent's widget. The table of child views
// and the embedded flag are not used.
class UI_CompositeVObject : public UI_VisualObject {
public:
    UI_CompositeVObject(UI_VisualObject* parent, const UI_ViewDescriptor* children, bool embedded,
                        const UI_Rectangle& shape, std::int32_t id);
    ~UI_CompositeVObject() override;

    // The smallest size the user can drag the frame to.
    void MinTrackWidth(int width);
    void MinTrackHeight(int height);

    // The surface paints into the window's backing image, in a paint event
    // or outside one; ReleaseDrawingSurface deletes it and shows what it
    // drew. The next request makes a fresh surface.
    UI_DrawingSurface& DrawingSurface();
    void ReleaseDrawingSurface();
    // What the view has drawn, pixel for pixel: the image behind its client
    // area, brought to the client area's size. For tests and tools, which
    // include <QImage> themselves; the program's views never need it.
    const QImage& Picture() const;

    bool OnResize(const UI_Rectangle& shape) override;

    QWidget* Widget() const override; // the client area
    // For the kit: the frame of a top-level composite; a menu bar goes here.
    QMainWindow* Frame() const;

protected:
    void TitleChanged() override;

private:
    int minTrackWidth = 0;
    int minTrackHeight = 0;
    FrameWindow* frame = nullptr; // none when embedded in the parent
    ClientArea* client = nullptr;
    std::unique_ptr<UI_DisplaySurface> surface;
};
