#pragma once
// The Qt widgets behind a composite: its frame and its client area.

#include <QImage>
#include <QMainWindow>
#include <QRegion>
#include <QWidget>

class UI_CompositeVObject;

// The client area of a composite: turns Qt's events into the view's events
// and shows the backing image into which the view draws.
class ClientArea : public QWidget {
public:
    ClientArea(UI_CompositeVObject* view, QWidget* parent);

    // The image of the client area, brought to the view's shape unless a
    // drawing surface is open on it.
    QImage& Backing();
    // A drawing surface opens on the image: it keeps its size until the
    // surface is released, so the surface never paints on freed pixels.
    QImage& OpenSurface();
    // The open surface has drawn on dirty and is gone: show it, unless a
    // paint event is running, which shows what Qt asked it to when it ends.
    void SurfaceReleased(const QRegion& dirty);
    // Brings the view's shape up to date and reports it as a move or resize.
    void ReportShape();
    void Detach() { view = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ShowImage(const QRegion& region);

    UI_CompositeVObject* view;
    QImage backing;
    // Parts waiting for a copy of what a surface drew, no repaint needed.
    QRegion drawnOnly;
    // The size and pixel ratio of the last paint the view could take part
    // in; a paint at another one lets the view paint first.
    QSize shownSize;
    qreal shownRatio = 0;
    bool painting = false;
    bool surfaceOpen = false;
    // A paint came while a surface was open and the view could not paint.
    bool paintOwed = false;
};

// The frame of a top-level composite: title bar, sizing border, room for a
// menu bar above the client area.
class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(UI_CompositeVObject* view);

    // The smallest size of the whole frame, decoration included.
    void MinimumTrack(int width, int height);
    void Detach() { view = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyMinimum();

    UI_CompositeVObject* view;
    int minWidth = 0;
    int minHeight = 0;
};
