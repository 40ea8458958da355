/*
 * Draws a four-cornered selection over the preview and turns mouse input into corner edits, pans
 * and zooms. The corners live in frame pixels: painting and handle hits map them forward through
 * the preview's transform, a drag maps the pointer back through its inverse. A press records
 * either a corner index or a pan, moves act on that record and a release clears it. While busy,
 * presses, moves and the wheel are ignored.
 */
#include "views/whiteboard/DocumentOverlay.h"

#include "services/DocumentProcessingService.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/ThemeManager.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// In widget pixels, so the grab area keeps its size at any zoom; wider than the drawn handle
// (radius 5).
constexpr qreal kHandleHitRadius = 14.0;

} // namespace

DocumentOverlay::DocumentOverlay(SharedPreviewWidget* preview)
    : QWidget(preview)
    , m_preview(preview)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    if (m_preview) {
        connect(m_preview, &SharedPreviewWidget::viewTransformChanged, this, qOverload<>(&QWidget::update));
        connect(m_preview, &SharedPreviewWidget::frameUpdated, this, qOverload<>(&QWidget::update));
    }
}

void DocumentOverlay::setSelection(const QPolygonF& corners, bool editable, bool busy)
{
    // With these unchanged a drag survives the call, so a receiver of cornersEdited may hand the
    // edited corners straight back.
    if (editable != m_editable || busy || corners.isEmpty()) {
        m_dragIndex = -1;
        m_panning = false;
    }
    m_corners = corners;
    m_editable = editable;
    m_busy = busy;
    applyCursor();
    update();
}

void DocumentOverlay::applyCursor()
{
    setCursor(m_busy ? Qt::BusyCursor : Qt::ArrowCursor);
}

void DocumentOverlay::paintEvent(QPaintEvent*)
{
    if (m_corners.size() != 4 || !m_preview)
        return;
    const QPolygonF mapped = m_preview->viewTransform().map(m_corners);

    QPainter painter(this);

    // The 2-pixel outline covers the dimming's edge, so the fill needs no antialiasing (which
    // would cost most of the paint on a large widget).
    QPainterPath dimmed;
    // Odd-even: a point inside the quadrilateral lies in both shapes and stays clear, a point
    // outside lies in the rectangle alone and is dimmed.
    dimmed.setFillRule(Qt::OddEvenFill);
    dimmed.addRect(rect());
    dimmed.addPolygon(mapped);
    painter.fillPath(dimmed, QColor(0, 0, 0, 85));

    // Four separate edges take the raster engine's fast line path; the corners, where a joined
    // outline would differ, lie under the handles.
    painter.setRenderHint(QPainter::Antialiasing);
    ThemeManager* theme = ThemeManager::instance();
    painter.setPen(QPen(theme->color(QStringLiteral("primary")), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    const QLineF edges[4] = {{mapped.at(0), mapped.at(1)}, {mapped.at(1), mapped.at(2)},
                             {mapped.at(2), mapped.at(3)}, {mapped.at(3), mapped.at(0)}};
    painter.drawLines(edges, 4);

    painter.setBrush(theme->color(QStringLiteral("bg-card")));
    const qreal radius = m_editable ? 5.0 : 3.0;
    for (const QPointF& corner : mapped)
        painter.drawEllipse(corner, radius, radius);
}

void DocumentOverlay::mousePressEvent(QMouseEvent* event)
{
    if (m_busy)
        return;
    const QPointF pos = event->position();
    if (event->button() == Qt::LeftButton && m_editable && m_preview) {
        const QPolygonF mapped = m_preview->viewTransform().map(m_corners);
        for (int i = 0; i < mapped.size(); ++i) {
            if (QLineF(mapped.at(i), pos).length() <= kHandleHitRadius) {
                m_dragIndex = i;
                event->accept();
                return;
            }
        }
    }
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_lastPos = pos;
        setCursor(Qt::ClosedHandCursor);
    }
}

void DocumentOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (m_busy || !m_preview)
        return;
    const QPointF pos = event->position();
    // The index is checked again because setSelection may have put in a polygon with fewer corners
    // during the drag.
    if (m_dragIndex >= 0 && m_dragIndex < m_corners.size()) {
        // Without a picture there is nothing to place a corner on.
        const QImage& frame = m_preview->currentFrame();
        if (frame.isNull())
            return;
        const QPointF framePos = m_preview->viewTransform().inverted().map(pos);
        QPolygonF edited = m_corners;
        // The last pixel is the limit: on a 1920-wide frame x stays within 0 to 1919.
        edited[m_dragIndex] = QPointF(std::clamp(framePos.x(), 0.0, frame.width() - 1.0),
                                      std::clamp(framePos.y(), 0.0, frame.height() - 1.0));
        // A rejected position leaves the corner at its last valid place and the drag active, so a
        // later move can still succeed.
        if (!DocumentProcessingService::isValidQuad(edited, frame.size()))
            return;
        m_corners = edited;
        emit cornersEdited(m_corners);
        update();
        return;
    }
    if (m_panning) {
        m_preview->panBy(pos - m_lastPos);
        // Moves on with the pointer, so that the next pan is again just one step.
        m_lastPos = pos;
    }
}

void DocumentOverlay::mouseReleaseEvent(QMouseEvent*)
{
    m_dragIndex = -1;
    m_panning = false;
    applyCursor();
}

void DocumentOverlay::wheelEvent(QWheelEvent* event)
{
    if (m_busy || !m_preview)
        return;
    const double delta = event->angleDelta().y();
    // One wheel notch is 120 units: +120 zooms by 1.2, -120 by 1/1.2, so opposite notches cancel
    // out.
    m_preview->zoomAt(event->position(), static_cast<float>(std::pow(1.2, delta / 120.0)));
    event->accept();
}
