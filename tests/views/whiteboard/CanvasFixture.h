#pragma once

#include "utils/FrameRotation.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/whiteboard/WhiteboardView.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWidget>

// A canvas over a real preview of the same geometry, neither ever shown; frames go straight
// into the preview, whose transform needs no OpenGL.
struct CanvasFixture
{
    explicit CanvasFixture(QSize widgetSize = QSize(960, 540))
    {
        host.resize(widgetSize);
        preview.setGeometry(QRect(QPoint(0, 0), widgetSize));
        canvas.setGeometry(QRect(QPoint(0, 0), widgetSize));
        // Hidden widgets get their resize event only when shown; the canvas needs its viewport
        // laid out now.
        QResizeEvent resize(widgetSize, QSize());
        QCoreApplication::sendEvent(&canvas, &resize);
        canvas.syncWithPreview(&preview);
        canvas.setInteractionEnabled(true);
    }

    void feed(QSize frameSize, int rotation = 0)
    {
        QImage frame(frameSize, QImage::Format_RGB32);
        frame.fill(Qt::darkGray);
        setImageFrameRotation(frame, rotation);
        preview.onFrameReceived(frame);
    }

    QWidget* viewport() { return canvas.viewport(); }
    QGraphicsScene* scene() { return canvas.scene(); }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(pos), viewport()->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &event);
    }
    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, pos, button, button);
    }
    void move(QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        mouse(QEvent::MouseMove, pos, Qt::NoButton, buttons);
    }
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
    // A left drag through the given view points.
    void drag(const QList<QPoint>& points)
    {
        press(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            move(points.at(i));
        release(points.last());
    }

    QList<QGraphicsItem*> visibleItems()
    {
        QList<QGraphicsItem*> visible;
        const auto items = scene()->items(Qt::AscendingOrder);
        for (QGraphicsItem* item : items) {
            if (item->isVisible())
                visible.append(item);
        }
        return visible;
    }

    QWidget host;
    SharedPreviewWidget preview{&host};
    WhiteboardView canvas{&host};
};
