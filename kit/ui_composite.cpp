#include "ui_composite.h"

#include "composite_window.h"
#include "display_surface.h"

#include <QString>

UI_CompositeVObject::UI_CompositeVObject(UI_VisualObject* parent, const UI_ViewDescriptor*, bool,
                                         const UI_Rectangle& shape, std::int32_t id)
    : UI_VisualObject(parent, shape, id),
      window(std::make_unique<CompositeWindow>(this, parent, shape))
{
}

UI_CompositeVObject::~UI_CompositeVObject()
{
    surface.reset();
    window->Detach();
    // The children's widgets live inside ours: they go first.
    DestroyChildren();
}

void UI_CompositeVObject::MinTrackWidth(int width)
{
    minTrackWidth = width;
    if (window->Frame() != nullptr) {
        window->Frame()->MinimumTrack(minTrackWidth, minTrackHeight);
    }
}

void UI_CompositeVObject::MinTrackHeight(int height)
{
    minTrackHeight = height;
    if (window->Frame() != nullptr) {
        window->Frame()->MinimumTrack(minTrackWidth, minTrackHeight);
    }
}

UI_DrawingSurface& UI_CompositeVObject::DrawingSurface()
{
    if (!surface) {
        surface = std::make_unique<UI_DisplaySurface>(window->Client()->Backing());
    }
    return *surface;
}

void UI_CompositeVObject::ReleaseDrawingSurface()
{
    if (!surface) {
        return;
    }
    const QRegion dirty = surface->Finish();
    surface.reset();
    window->Client()->Drawn(dirty);
}

bool UI_CompositeVObject::OnResize(const UI_Rectangle& shape)
{
    return UI_VisualObject::OnResize(shape);
}

QWidget* UI_CompositeVObject::Widget() const
{
    return window->Client();
}

QMainWindow* UI_CompositeVObject::Frame() const
{
    return window->Frame();
}

void UI_CompositeVObject::TitleChanged()
{
    QWidget* top =
        window->Frame() != nullptr ? static_cast<QWidget*>(window->Frame()) : window->Client();
    top->setWindowTitle(QString::fromUtf8(Title().AsPtr()));
}
