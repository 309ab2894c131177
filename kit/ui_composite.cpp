// A composite over its frame and client area widgets.
#include "ui_composite.h"

#include "composite_window.h"
#include "display_surface.h"
#include "qt_convert.h"

#include <QString>

UI_CompositeVObject::UI_CompositeVObject(UI_VisualObject* parent, const UI_ViewDescriptor*, bool,
                                         const UI_Rectangle& shape, std::int32_t id)
    : UI_VisualObject(parent, shape, id)
{
    if (parent == nullptr) {
        frame = Own(new FrameWindow(this));
        // QMainWindow takes ownership of its central widget, so only the frame goes through Own
        // here; an embedded composite has no frame and passes the client itself.
        client = new ClientArea(this, frame);
        frame->setCentralWidget(client);
        // QWidget::setGeometry leaves out the title bar and border, so the shape places the area
        // inside them.
        frame->setGeometry(ToQRect(shape));
    } else {
        client = Own(new ClientArea(this, parent->Widget()));
        client->setGeometry(ToQRect(shape));
    }
}

UI_CompositeVObject::~UI_CompositeVObject()
{
    surface.reset();
    // The child views and the widgets go after this, when the view is no
    // longer whole: the widgets stop reporting to it (taking a menu bar away
    // resizes the client area, say).
    if (frame != nullptr) {
        frame->Detach();
    }
    client->Detach();
}

void UI_CompositeVObject::MinTrackWidth(int width)
{
    minTrackWidth = width;
    if (frame != nullptr) {
        // Both limits go together: setting one resends the other as last stored, 0 if never set.
        frame->MinimumTrack(minTrackWidth, minTrackHeight);
    }
}

void UI_CompositeVObject::MinTrackHeight(int height)
{
    minTrackHeight = height;
    if (frame != nullptr) {
        frame->MinimumTrack(minTrackWidth, minTrackHeight);
    }
}

UI_DrawingSurface& UI_CompositeVObject::DrawingSurface()
{
    // Calls up to the next release share one surface, so its pen, brush and font settings carry
    // over between them.
    if (!surface) {
        surface = std::make_unique<UI_DisplaySurface>(client->OpenSurface());
    }
    return *surface;
}

void UI_CompositeVObject::ReleaseDrawingSurface()
{
    if (!surface) {
        return;
    }
    // The dirty region comes from the surface, so Finish must run before the reset; the client is
    // told once the surface is gone.
    const QRegion dirty = surface->Finish();
    surface.reset();
    client->SurfaceReleased(dirty);
}

const QImage& UI_CompositeVObject::Picture() const
{
    return client->Backing();
}

bool UI_CompositeVObject::OnResize(const UI_Rectangle& shape)
{
    return UI_VisualObject::OnResize(shape);
}

QWidget* UI_CompositeVObject::Widget() const
{
    return client;
}

QMainWindow* UI_CompositeVObject::Frame() const
{
    return frame;
}

void UI_CompositeVObject::TitleChanged()
{
    // Without a frame the title goes to the client area; the cast gives both branches one pointer
    // type.
    QWidget* top = frame != nullptr ? static_cast<QWidget*>(frame) : client;
    top->setWindowTitle(QString::fromUtf8(Title().AsPtr()));
}
