// Frame and client area: Qt's events as the view's, the backing image shown.
#include "composite_window.h"

#include "font_cache.h"
#include "qt_convert.h"
#include "ui_application.h"
#include "ui_composite.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

ClientArea::ClientArea(UI_CompositeVObject* view, QWidget* parent) : QWidget(parent), view(view)
{
    // Every pixel comes from the backing image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& ClientArea::Backing()
{
    if (surfaceOpen) {
        return backing;
    }
    const qreal ratio = devicePixelRatioF();
    const int width = view != nullptr ? view->Shape().Width() : this->width();
    const int height = view != nullptr ? view->Shape().Height() : this->height();
    const QSize size(std::max(1, static_cast<int>(std::ceil(width * ratio))),
                     std::max(1, static_cast<int>(std::ceil(height * ratio))));
    if (backing.size() != size || backing.devicePixelRatio() != ratio) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::black);
        if (!backing.isNull()) {
            QPainter copy(&image);
            copy.drawImage(QPoint(0, 0), backing);
        }
        backing = image;
    }
    return backing;
}

QImage& ClientArea::OpenSurface()
{
    QImage& image = Backing();
    surfaceOpen = true;
    return image;
}

void ClientArea::SurfaceReleased(const QRegion& dirty)
{
    surfaceOpen = false;
    if (paintOwed) {
        // The whole area, painted by the view at the size it has now.
        paintOwed = false;
        shownSize = QSize();
        update();
        return;
    }
    if (painting || dirty.isEmpty()) {
        return;
    }
    drawnOnly += dirty;
    update(dirty);
}

void ClientArea::ReportShape()
{
    if (view == nullptr) {
        return;
    }
    // A top-level client area in screen coordinates, a child in its parent's.
    const QPoint origin = view->Parent() == nullptr ? mapToGlobal(QPoint(0, 0)) : pos();
    const UI_Rectangle shape(origin.x(), origin.y(), width(), height());
    view->StoreShape(shape);
    view->OnResize(shape);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    // A paint that only shows what surfaces drew since the last paint, at
    // the same size and pixel ratio, copies the image: a click shows just
    // what it changed. Any other lets the view paint first: the first show,
    // an expose, a request from outside, and every paint after a resize,
    // whose smaller area an earlier full drawing may still cover.
    const bool sameSize = size() == shownSize && devicePixelRatioF() == shownRatio;
    const bool copyOnly = sameSize && (event->region() - drawnOnly).isEmpty();
    drawnOnly = QRegion();
    if (surfaceOpen) {
        // Someone holding a surface let events run: the view cannot paint
        // over it now; it paints once the surface is released.
        paintOwed = paintOwed || !copyOnly;
        ShowImage(event->region());
        return;
    }
    Backing();
    if (!copyOnly && view != nullptr) {
        painting = true;
        view->OnPaint(ToUIRect(event->rect()));
        painting = false;
    }
    shownSize = size();
    shownRatio = devicePixelRatioF();
    ShowImage(event->region());
    WarmUpFontsWhenIdle();
}

void ClientArea::ShowImage(const QRegion& region)
{
    // Only what Qt asked for is copied, a rectangle at a time.
    QPainter painter(this);
    const qreal ratio = backing.devicePixelRatio();
    for (const QRect& r : region) {
        const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
        painter.drawImage(QRectF(r), backing, source);
    }
}

void ClientArea::resizeEvent(QResizeEvent*)
{
    ReportShape();
}

void ClientArea::moveEvent(QMoveEvent*)
{
    ReportShape();
}

void ClientArea::mousePressEvent(QMouseEvent* event)
{
    if (view == nullptr) {
        return;
    }
    int button = 0;
    switch (event->button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::RightButton:
        button = 2;
        break;
    case Qt::MiddleButton:
        button = 3;
        break;
    default:
        return;
    }
    const QPoint p = event->position().toPoint();
    const Qt::KeyboardModifiers mods = event->modifiers();
    view->OnButtonDown(UI_Point(p.x(), p.y()), button, mods.testFlag(Qt::ShiftModifier) ? 1 : 0,
                       mods.testFlag(Qt::ControlModifier) ? 1 : 0);
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent*)
{
    // The second press of a double click is no button-down of its own.
}

FrameWindow::FrameWindow(UI_CompositeVObject* view) : view(view) {}

void FrameWindow::MinimumTrack(int width, int height)
{
    minWidth = width;
    minHeight = height;
    ApplyMinimum();
}

void FrameWindow::ApplyMinimum()
{
    // Qt's minimum leaves out the decoration, which is known once shown.
    const QSize decoration = frameGeometry().size() - geometry().size();
    setMinimumSize(std::max(0, minWidth - decoration.width()),
                   std::max(0, minHeight - decoration.height()));
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != this) {
        event->ignore();
        return;
    }
    event->accept();
    if (view != nullptr && UI_Application::Instance() != nullptr) {
        UI_Application::Instance()->Destroy(view);
    }
}

void FrameWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    ApplyMinimum(); // a window manager may have added its decoration since
    if (auto* client = dynamic_cast<ClientArea*>(centralWidget())) {
        client->ReportShape();
    }
}

void FrameWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    ApplyMinimum();
}
