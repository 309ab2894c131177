#pragma once
// What the screen shows of a widget: its window's flushed backing store.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

// The pixels a player sees where the widget lies, in the widget's own
// logical coordinates; a widget's grab() would paint it afresh instead.
inline QImage ShownOnScreen(QWidget* widget)
{
    QWidget* top = widget->window();
    const QImage window =
        QGuiApplication::primaryScreen()->grabWindow(top->windowHandle()->winId()).toImage();
    const QPoint origin = widget->mapTo(top, QPoint(0, 0));
    return window.copy(QRect(origin, widget->size())).convertToFormat(QImage::Format_RGB32);
}
