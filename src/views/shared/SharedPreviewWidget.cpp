/*
 * Shows camera frames with pan, zoom and rotation, and layers guide lines and contours over them.
 * A frame arrives by signal, is stored, handed to the OpenGL child if there is one, and placed by
 * calculateTransform, which turns zoom, pan, rotation and widget size into the single view
 * transform. Both drawing paths, the overlays and the mouse mapping use that transform, so they
 * agree on where an image point lies. Code that changes one of its inputs must call
 * calculateTransform before refresh, or the old placement is painted.
 */
#include "views/shared/SharedPreviewWidget.h"

#include "utils/FrameRotation.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/shared/SharedPreviewGlSurface.h"
#include "views/ui/Theme.h"
#include "views/ui/ThemeManager.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Rotation in whole degrees, as the displayed size and the aspect ratio read it.
bool isQuarterTurn(float rotation)
{
    // The fraction is cut off first: 90.7 and 270 count as quarter turns, 89.9 and 180 do not.
    return static_cast<int>(rotation) % 180 == 90;
}

} // namespace

SharedPreviewWidget::SharedPreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // Every pixel is painted, by this widget or by the OpenGL child over all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (openGlAvailable())
        m_glSurface = new SharedPreviewGlSurface(this);

    m_detectionColor = Theme::success();
    m_detectionColor.setAlpha(200);
    m_selectionColor = Theme::primary();
    m_selectionColor.setAlpha(200);

    connectCameraViewModel();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &SharedPreviewWidget::refresh);
}

SharedPreviewWidget::~SharedPreviewWidget() = default;

bool SharedPreviewWidget::openGlAvailable()
{
    // A static local, so the probe and its warning run once per process and later widgets reuse
    // the answer. It reads the platform name, so a QGuiApplication must exist by then.
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        QString missing;
        // The offscreen platform makes contexts on an X display but cannot compose an OpenGL
        // widget into a window: the first paint would crash.
        if (platform == QLatin1String("offscreen")) {
            missing = QStringLiteral("the platform composes no OpenGL widgets");
        } else {
            QOpenGLContext context;
            QOffscreenSurface surface;
            if (!context.create()) {
                missing = QStringLiteral("no OpenGL context can be made");
            } else {
                // The surface takes the format the context really got, because makeCurrent needs
                // compatible formats.
                surface.setFormat(context.format());
                surface.create();
                if (!surface.isValid() || !context.makeCurrent(&surface))
                    missing = QStringLiteral("the OpenGL context cannot be made current");
                else
                    context.doneCurrent();
            }
        }
        if (!missing.isEmpty())
            qWarning().noquote() << QStringLiteral("[SharedPreviewWidget] No OpenGL on the %1 platform (%2): the "
                                                   "preview draws without OpenGL")
                                        .arg(platform, missing);
        return missing.isEmpty();
    }();
    return available;
}

int SharedPreviewWidget::textureAllocations() const
{
    return m_glSurface ? m_glSurface->textureAllocations() : 0;
}

QOpenGLContext* SharedPreviewWidget::context() const
{
    return m_glSurface ? m_glSurface->context() : nullptr;
}

QImage SharedPreviewWidget::grabFramebuffer()
{
    if (m_glSurface)
        return m_glSurface->grabFramebuffer();
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels, 800 x 600 for a 400 x 300 widget at a ratio of 2.
    // Setting the ratio on it lets render() keep working in logical coordinates.
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    render(&image, QPoint(), QRegion(), RenderFlags());
    return image;
}

void SharedPreviewWidget::refresh()
{
    // With the child in place paintEvent returns at once, so updating this widget would not redraw
    // the picture.
    if (m_glSurface)
        m_glSurface->update();
    else
        update();
}

void SharedPreviewWidget::connectCameraViewModel()
{
    // Both live on the GUI thread: each frame is handled inside the emission.
    m_cameraViewModel = SharedCameraViewModel::instance();
    connect(m_cameraViewModel, &SharedCameraViewModel::frameReceived, this, &SharedPreviewWidget::onFrameReceived);
}

// ---- Frames ---------------------------------------------------------------------------------

void SharedPreviewWidget::onFrameReceived(const QImage& frame)
{
    if (frame.isNull()) {
        clearFrame();
        return;
    }

    const double previousRatio = m_aspectRatio;
    const bool newGeometry = m_currentFrame.isNull() || m_currentFrame.size() != frame.size();
    // Read before the stored frame is replaced. A changed rotation tag resets the view even when
    // the size stays the same, as it can after a half turn.
    const int previousTag = imageFrameRotation(m_currentFrame);
    const int newTag = imageFrameRotation(frame);

    m_currentFrame = frame;
    const double newRatio = aspectRatio();
    if (newGeometry)
        qDebug() << "[SharedPreviewWidget] Frame size:" << frame.size() << "oldRatio:" << previousRatio
                 << "newRatio:" << newRatio;
    // Ratios within 0.01 count as equal: going from 1920 x 1080 to 1280 x 720 emits nothing, going
    // to 640 x 480 does.
    if (std::abs(newRatio - previousRatio) > 0.01) {
        m_aspectRatio = newRatio;
        qDebug() << "[SharedPreviewWidget] Aspect ratio changed:" << previousRatio << "->" << newRatio;
        emit aspectRatioChanged(newRatio);
    }

    if (m_glSurface)
        m_glSurface->uploadFrame(m_currentFrame);
    // Runs before the zoom reset below because it sets m_minZoom for the new frame; resetting
    // first would use the previous frame's fit. The second call then places the picture with the
    // reset zoom and pan.
    calculateTransform();

    if (!newGeometry && previousTag == newTag) {
        refresh();
        emit frameUpdated();
        return;
    }

    // Every new frame geometry starts fitted and centred.
    m_zoom = m_minZoom;
    m_pan = QPointF();
    calculateTransform();
    emitZoomChanged();
    refresh();
    emit frameUpdated();
}

void SharedPreviewWidget::clearFrame()
{
    // Guide lines and zoom are left alone. With no stored frame the next one counts as new
    // geometry, so it starts fitted whatever the zoom was.
    m_currentFrame = QImage();
    m_pan = QPointF();
    m_dragging = false;
    if (m_glSurface)
        m_glSurface->dropTexture();
    m_detectionContour.clear();
    m_detectionVisible = false;
    m_detectionContours.clear();
    m_selectionContour.clear();
    refresh();
}

double SharedPreviewWidget::aspectRatio() const
{
    // Without a frame the ratio falls back to 16:9. A 1920 x 1080 frame gives about 1.78, or
    // 0.5625 on a quarter turn.
    if (m_currentFrame.isNull() || m_currentFrame.height() == 0)
        return 16.0 / 9.0;
    const double w = m_currentFrame.width();
    const double h = m_currentFrame.height();
    return isQuarterTurn(m_rotation) ? h / w : w / h;
}

// ---- Transform ------------------------------------------------------------------------------

void SharedPreviewWidget::calculateTransform()
{
    // Without a frame or a usable size the transform, image rectangle and minimum zoom keep their
    // last values.
    if (m_currentFrame.isNull() || width() <= 0 || height() <= 0)
        return;

    const double w = m_currentFrame.width();
    const double h = m_currentFrame.height();
    const double widgetW = width();
    const double widgetH = height();
    const bool quarter = isQuarterTurn(m_rotation);
    const double dw = quarter ? h : w;
    const double dh = quarter ? w : h;

    // A frame smaller than the widget is never enlarged.
    float fit = 1.0f;
    // The tighter side decides: 1920 x 1080 in a 960 x 600 widget gives min(0.5, 0.556) = 0.5,
    // which becomes the minimum zoom.
    if (dw > widgetW || dh > widgetH)
        fit = std::min(static_cast<float>(widgetW / dw), static_cast<float>(widgetH / dh));

    if (!qFuzzyCompare(fit, m_minZoom)) {
        // The old minimum is kept to tell whether the picture was fitted. If the fit drops from
        // 0.5 to 0.25, a zoom of 0.5 follows it to 0.25, while a zoom of 2 stays.
        const float oldMin = m_minZoom;
        m_minZoom = fit;
        emit minZoomChanged(fit);
        // Fitted stays fitted; a zoomed-in picture keeps its zoom.
        if (m_zoom < fit || qFuzzyCompare(m_zoom, oldMin)) {
            m_zoom = fit;
            emitZoomChanged();
        }
    }

    const double sw = dw * m_zoom;
    const double sh = dh * m_zoom;
    // Pan may only move the part that overhangs: a picture 1200 wide in an 800 wide widget can
    // shift 200 either way. One that fits has a limit of 0 and stays centred.
    const double limitX = std::max(0.0, (sw - widgetW) / 2.0);
    const double limitY = std::max(0.0, (sh - widgetH) / 2.0);
    m_pan.setX(std::clamp(m_pan.x(), -limitX, limitX));
    m_pan.setY(std::clamp(m_pan.y(), -limitY, limitY));

    // zoomAt, zoomToArea and wheelEvent work from this rectangle, in widget coordinates.
    m_imageRect = QRectF((widgetW - sw) / 2.0 + m_pan.x(), (widgetH - sh) / 2.0 + m_pan.y(), sw, sh);

    QTransform transform;
    // The last call acts on a point first: the image centre goes to the origin, is scaled and
    // rotated there, then moves to the widget's centre plus the pan. In another order the picture
    // would turn about its corner.
    transform.translate(widgetW / 2.0 + m_pan.x(), widgetH / 2.0 + m_pan.y());
    transform.rotate(m_rotation);
    transform.scale(m_zoom, m_zoom);
    transform.translate(-w / 2.0, -h / 2.0);
    if (transform != m_viewTransform) {
        m_viewTransform = transform;
        emit viewTransformChanged();
    }
}

void SharedPreviewWidget::emitZoomChanged()
{
    // The percentage is truncated, so a zoom of 0.756 is reported as 75.
    emit zoomChanged(m_zoom, static_cast<int>(100.0f * m_zoom));
}

void SharedPreviewWidget::zoomAt(const QPointF& widgetPos, float factor)
{
    // Written as a negated comparison so that a NaN factor is refused too.
    if (!(factor > 0.0f) || m_currentFrame.isNull())
        return;
    const float newZoom = std::clamp(m_zoom * factor, m_minZoom, m_maxZoom);
    if (qFuzzyCompare(newZoom, m_zoom))
        return;

    const float ratio = newZoom / m_zoom;
    const QPointF centre(width() / 2.0, height() / 2.0);
    // Keeps the image point under widgetPos in place. With widget and picture centred at x = 400,
    // a position of 600 and a ratio of 2, the pan becomes 200 - 2 * 200 = -200: the picture's
    // centre moves to 200 and the point, now 400 away from it, is still at 600. The pan limits can
    // shift it afterwards.
    m_pan = (widgetPos - centre) - ratio * (widgetPos - m_imageRect.center());
    m_zoom = newZoom;
    calculateTransform();
    refresh();
    emitZoomChanged();
}

void SharedPreviewWidget::fitToWindow()
{
    // Unlike setZoom and zoomAt, this emits zoomChanged even when the zoom was already at its
    // minimum.
    m_pan = QPointF();
    m_zoom = m_minZoom;
    calculateTransform();
    refresh();
    emitZoomChanged();
}

void SharedPreviewWidget::zoomToArea(const QRectF& widgetRect)
{
    if (m_currentFrame.isNull())
        return;
    const double widgetW = width();
    const double widgetH = height();
    const QRectF area =
        widgetRect.normalized().intersected(m_imageRect).intersected(QRectF(0, 0, widgetW, widgetH));
    // An area under 4 pixels on a side is ignored, which also keeps zero out of the divisions
    // below. An area that misses the picture intersects to an empty one and stops here too.
    if (area.width() < 4.0 || area.height() < 4.0 || m_zoom <= 0.0f)
        return;

    // The side that fills up first decides: an area of 200 x 100 in an 800 x 600 widget gives
    // min(4, 6) = 4, so a zoom of 0.5 becomes 2.
    double newZoom = std::min(widgetW / area.width(), widgetH / area.height()) * m_zoom;
    newZoom = std::min(newZoom, static_cast<double>(m_maxZoom));
    newZoom = std::max(newZoom, static_cast<double>(m_minZoom));

    // Puts the area's centre at the widget's centre where the pan limits allow.
    const double ratio = newZoom / m_zoom;
    const double limitX = std::max((m_imageRect.width() * ratio - widgetW) / 2.0, 0.0);
    const double limitY = std::max((m_imageRect.height() * ratio - widgetH) / 2.0, 0.0);
    // Pan is the distance from the widget's centre to the picture's. With the picture's centre at
    // 400, the area's at 300 and a ratio of 2, a pan of 200 brings the area to the middle.
    const QPointF shift = (m_imageRect.center() - area.center()) * ratio;
    m_pan = QPointF(std::clamp(shift.x(), -limitX, limitX), std::clamp(shift.y(), -limitY, limitY));
    m_zoom = static_cast<float>(newZoom);
    calculateTransform();
    refresh();
    emitZoomChanged();
}

void SharedPreviewWidget::panBy(const QPointF& delta)
{
    if (m_currentFrame.isNull())
        return;
    // The delta is added unchecked and calculateTransform cuts the excess off m_pan itself, so
    // pushing against an edge stores nothing and a move back acts at once.
    m_pan += delta;
    calculateTransform();
    refresh();
}

void SharedPreviewWidget::setZoom(float zoom)
{
    const float clamped = std::clamp(zoom, m_minZoom, m_maxZoom);
    if (qFuzzyCompare(clamped, m_zoom))
        return;
    // The pan stays in widget pixels, so the image point at the widget's centre can change: a pan
    // of 100 is 50 image pixels at zoom 2 but 25 at zoom 4. zoomAt is the way to hold a point.
    m_zoom = clamped;
    calculateTransform();
    refresh();
    emitZoomChanged();
}

void SharedPreviewWidget::zoomIn(float step)
{
    // Steps add to the zoom factor, whereas the wheel multiplies it; setZoom does the clamping.
    setZoom(m_zoom + step);
}

void SharedPreviewWidget::zoomOut(float step)
{
    setZoom(m_zoom - step);
}

QPointF SharedPreviewWidget::widgetToImage(const QPoint& widgetPos) const
{
    // The result can lie outside the frame, even below zero; callers have to check the bounds, as
    // mousePressEvent does for its own mapping.
    return m_viewTransform.inverted().map(QPointF(widgetPos));
}

QPointF SharedPreviewWidget::imageToWidget(const QPointF& imagePos) const
{
    return m_viewTransform.map(imagePos);
}

void SharedPreviewWidget::setRotation(float degrees)
{
    if (!std::isfinite(degrees))
        return;
    // fmod keeps the sign, so 450 becomes 90 and -90 stays -90 until 360 is added to give 270.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 in float; this brings it back to 0 and
    // keeps the range half open.
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    if (qFuzzyCompare(degrees, m_rotation))
        return;
    m_rotation = degrees;
    calculateTransform();
    refresh();
}

void SharedPreviewWidget::setScaleMode(ScaleMode mode)
{
    if (mode == m_scaleMode)
        return;
    m_scaleMode = mode;
    calculateTransform();
    refresh();
}

// ---- Painting -----------------------------------------------------------------------------

void SharedPreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The child is in no layout, so its size has to be set by hand to keep it covering this
    // widget.
    if (m_glSurface)
        m_glSurface->setGeometry(rect());
    calculateTransform();
}

bool SharedPreviewWidget::hasVisibleOverlays() const
{
    // These conditions mirror those in renderOverlays; a new layer has to be added to both, or it
    // is not drawn when it is the only one.
    const bool guides = m_guideLinesVisible && !m_guideLines.isEmpty();
    const bool detection = m_detectionVisible && (!m_detectionContours.isEmpty() || !m_detectionContour.isEmpty());
    return guides || detection || !m_selectionContour.isEmpty();
}

// The raster path; with OpenGL the child covers this widget and draws the same picture.
void SharedPreviewWidget::paintEvent(QPaintEvent*)
{
    if (m_glSurface)
        return;
    QPainter painter(this);
    if (m_currentFrame.isNull()) {
        painter.fillRect(rect(), Theme::bgPlaceholder());
        return;
    }
    painter.fillRect(rect(), Theme::bg());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(m_viewTransform);
    painter.drawImage(QPointF(0, 0), m_currentFrame);
    // renderOverlays maps its points through the view transform itself; a transform left on the
    // painter would apply it twice and scale the pen widths.
    painter.resetTransform();
    if (hasVisibleOverlays()) {
        painter.setRenderHint(QPainter::Antialiasing);
        renderOverlays(painter);
    }
}

// ---- Mouse ----------------------------------------------------------------------------------

void SharedPreviewWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos(event->position().toPoint());
    if (event->button() == Qt::MiddleButton && !m_currentFrame.isNull()) {
        m_dragging = true;
        m_lastDragPos = pos;
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && !m_currentFrame.isNull()) {
        // Clicks are reported in image coordinates and only inside the frame: on a 1920 wide frame
        // x = 1919.5 counts, 1920 does not. The press still goes on to the base class.
        const QPointF imagePos = m_viewTransform.inverted().map(pos);
        if (imagePos.x() >= 0.0 && imagePos.x() < m_currentFrame.width() && imagePos.y() >= 0.0
            && imagePos.y() < m_currentFrame.height())
            emit clicked(imagePos);
    }
    QWidget::mousePressEvent(event);
}

void SharedPreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF pos(event->position().toPoint());
    if (!m_currentFrame.isNull()) {
        m_pan += pos - m_lastDragPos;
        calculateTransform();
        refresh();
    }
    // Updated even where the pan was held at a limit, so each move adds only its own distance.
    m_lastDragPos = pos;
    event->accept();
}

void SharedPreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && m_dragging) {
        m_dragging = false;
        unsetCursor();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SharedPreviewWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A usual wheel notch is 120 units: one up multiplies the zoom by 1.2, one down divides it by
    // 1.2, so the two cancel out. Finer deltas give proportionate fractions of the exponent.
    if (delta != 0 && m_imageRect.contains(event->position()))
        zoomAt(event->position(), std::pow(1.2f, static_cast<float>(delta) / 120.0f));
    event->accept();
}

// ---- Overlay layers -------------------------------------------------------------------------

void SharedPreviewWidget::setDetectionContour(const QPolygonF& polygon, bool visible)
{
    m_detectionContour = polygon;
    m_detectionVisible = visible;
    // renderOverlays prefers the list, so a list left in place would hide this single contour.
    m_detectionContours.clear();
    refresh();
}

void SharedPreviewWidget::setDetectionContours(const QList<QPolygonF>& polygons)
{
    m_detectionContours = polygons;
    // An empty list leaves the visibility as it was, so a single contour set earlier can show
    // again.
    if (!polygons.isEmpty())
        m_detectionVisible = true;
    refresh();
}

void SharedPreviewWidget::clearDetectionContour()
{
    m_detectionContour.clear();
    // The flag serves both kinds of contour, so a stored list is hidden as well, though not
    // erased.
    m_detectionVisible = false;
    refresh();
}

void SharedPreviewWidget::clearDetectionContours()
{
    m_detectionContours.clear();
    refresh();
}

void SharedPreviewWidget::setSelectionContour(const QPolygonF& polygon)
{
    m_selectionContour = polygon;
    refresh();
}

void SharedPreviewWidget::clearSelectionContour()
{
    m_selectionContour.clear();
    refresh();
}

void SharedPreviewWidget::setGuideLines(const QList<QLineF>& lines)
{
    m_guideLines = lines;
    refresh();
}

void SharedPreviewWidget::clearGuideLines()
{
    m_guideLines.clear();
    refresh();
}

void SharedPreviewWidget::renderOverlays(QPainter& painter)
{
    // Layers are drawn from the bottom up: guide lines, detection, then selection. The painter
    // must come in widget coordinates, without a transform of its own.
    if (m_guideLinesVisible && !m_guideLines.isEmpty()) {
        painter.setPen(QPen(m_guideLineColor, 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        for (const QLineF& line : std::as_const(m_guideLines))
            painter.drawLine(m_viewTransform.map(line));
    }
    if (m_detectionVisible) {
        if (!m_detectionContours.isEmpty()) {
            for (const QPolygonF& polygon : std::as_const(m_detectionContours))
                if (!polygon.isEmpty())
                    drawPolygon(painter, polygon, m_detectionColor, false);
        } else {
            drawPolygon(painter, m_detectionContour, m_detectionColor, false);
        }
    }
    if (!m_selectionContour.isEmpty())
        drawPolygon(painter, m_selectionContour, m_selectionColor, m_selectionHandles);
}

void SharedPreviewWidget::drawPolygon(QPainter& painter, const QPolygonF& polygon, const QColor& color,
                                      bool handles) const
{
    if (polygon.size() < 3)
        return;
    // Points are mapped before drawing, so the outline stays 2 wide and the handles keep their
    // size at any zoom.
    const QPolygonF mapped = m_viewTransform.map(polygon);
    painter.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(mapped);
    if (!handles)
        return;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < mapped.size(); ++i) {
        // The handle index is the point's index in the polygon. A highlighted handle is a fifth
        // larger and lighter: a radius of 5 becomes 6.
        const bool highlighted = i == m_highlightedHandle;
        const qreal radius = highlighted ? 1.2 * m_handleRadius : m_handleRadius;
        painter.setBrush(highlighted ? color.lighter(180) : color);
        painter.drawEllipse(mapped.at(i), radius, radius);
    }
}
