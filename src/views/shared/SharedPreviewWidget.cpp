#include "views/shared/SharedPreviewWidget.h"

#include "utils/FrameRotation.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/ui/Theme.h"
#include "views/ui/ThemeManager.h"

#include <QDebug>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QPainter>
#include <QPen>
#include <QSurfaceFormat>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVertexBufferBytes = 16 * sizeof(GLfloat);

const char* const kVertexShader = R"(#version 120
attribute vec2 position;
attribute vec2 texCoord;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    v_texCoord = texCoord;
}
)";

const char* const kFragmentShader = R"(#version 120
varying vec2 v_texCoord;
uniform sampler2D tex;
void main()
{
    gl_FragColor = texture2D(tex, v_texCoord);
}
)";

// Rotation in whole degrees, as the displayed size and the aspect ratio read it.
bool isQuarterTurn(float rotation)
{
    return static_cast<int>(rotation) % 180 == 90;
}

} // namespace

SharedPreviewWidget::SharedPreviewWidget(QWidget* parent)
    : QOpenGLWidget(parent)
{
    QSurfaceFormat surfaceFormat = format();
    surfaceFormat.setStencilBufferSize(8);
    setFormat(surfaceFormat);
    setMouseTracking(true);

    m_detectionColor = Theme::success();
    m_detectionColor.setAlpha(200);
    m_selectionColor = Theme::primary();
    m_selectionColor.setAlpha(200);

    connectCameraViewModel();
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, qOverload<>(&QWidget::update));
}

SharedPreviewWidget::~SharedPreviewWidget()
{
    // The base class destroys the context after this destructor; this object must not hear of it.
    if (m_glContext)
        disconnect(m_glContext, nullptr, this, nullptr);
    releaseGlResources();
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
    const int previousTag = imageFrameRotation(m_currentFrame);
    const int newTag = imageFrameRotation(frame);

    m_currentFrame = frame;
    const double newRatio = aspectRatio();
    if (newGeometry)
        qDebug() << "[SharedPreviewWidget] Frame size:" << frame.size() << "oldRatio:" << previousRatio
                 << "newRatio:" << newRatio;
    if (std::abs(newRatio - previousRatio) > 0.01) {
        m_aspectRatio = newRatio;
        qDebug() << "[SharedPreviewWidget] Aspect ratio changed:" << previousRatio << "->" << newRatio;
        emit aspectRatioChanged(newRatio);
    }

    updateTexture(m_currentFrame);
    calculateTransform();

    if (!newGeometry && previousTag == newTag) {
        update();
        emit frameUpdated();
        return;
    }

    // Every new frame geometry starts fitted and centred.
    m_zoom = m_minZoom;
    m_pan = QPointF();
    calculateTransform();
    emitZoomChanged();
    update();
    emit frameUpdated();
}

void SharedPreviewWidget::clearFrame()
{
    m_currentFrame = QImage();
    m_pan = QPointF();
    m_dragging = false;
    m_textureStale = false;
    if (m_texture) {
        makeCurrent();
        delete m_texture;
        m_texture = nullptr;
        doneCurrent();
    }
    m_detectionContour.clear();
    m_detectionVisible = false;
    m_detectionContours.clear();
    m_selectionContour.clear();
    update();
}

double SharedPreviewWidget::aspectRatio() const
{
    if (m_currentFrame.isNull() || m_currentFrame.height() == 0)
        return 16.0 / 9.0;
    const double w = m_currentFrame.width();
    const double h = m_currentFrame.height();
    return isQuarterTurn(m_rotation) ? h / w : w / h;
}

// ---- Transform ------------------------------------------------------------------------------

void SharedPreviewWidget::calculateTransform()
{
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
    if (dw > widgetW || dh > widgetH)
        fit = std::min(static_cast<float>(widgetW / dw), static_cast<float>(widgetH / dh));

    if (!qFuzzyCompare(fit, m_minZoom)) {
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
    const double limitX = std::max(0.0, (sw - widgetW) / 2.0);
    const double limitY = std::max(0.0, (sh - widgetH) / 2.0);
    m_pan.setX(std::clamp(m_pan.x(), -limitX, limitX));
    m_pan.setY(std::clamp(m_pan.y(), -limitY, limitY));

    m_imageRect = QRectF((widgetW - sw) / 2.0 + m_pan.x(), (widgetH - sh) / 2.0 + m_pan.y(), sw, sh);

    QTransform transform;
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
    emit zoomChanged(m_zoom, static_cast<int>(100.0f * m_zoom));
}

void SharedPreviewWidget::zoomAt(const QPointF& widgetPos, float factor)
{
    if (!(factor > 0.0f) || m_currentFrame.isNull())
        return;
    const float newZoom = std::clamp(m_zoom * factor, m_minZoom, m_maxZoom);
    if (qFuzzyCompare(newZoom, m_zoom))
        return;

    const float ratio = newZoom / m_zoom;
    const QPointF centre(width() / 2.0, height() / 2.0);
    m_pan = (widgetPos - centre) - ratio * (widgetPos - m_imageRect.center());
    m_zoom = newZoom;
    calculateTransform();
    update();
    emitZoomChanged();
}

void SharedPreviewWidget::fitToWindow()
{
    m_pan = QPointF();
    m_zoom = m_minZoom;
    calculateTransform();
    update();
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
    if (area.width() < 4.0 || area.height() < 4.0 || m_zoom <= 0.0f)
        return;

    double newZoom = std::min(widgetW / area.width(), widgetH / area.height()) * m_zoom;
    newZoom = std::min(newZoom, static_cast<double>(m_maxZoom));
    newZoom = std::max(newZoom, static_cast<double>(m_minZoom));

    // Puts the area's centre at the widget's centre where the pan limits allow.
    const double ratio = newZoom / m_zoom;
    const double limitX = std::max((m_imageRect.width() * ratio - widgetW) / 2.0, 0.0);
    const double limitY = std::max((m_imageRect.height() * ratio - widgetH) / 2.0, 0.0);
    const QPointF shift = (m_imageRect.center() - area.center()) * ratio;
    m_pan = QPointF(std::clamp(shift.x(), -limitX, limitX), std::clamp(shift.y(), -limitY, limitY));
    m_zoom = static_cast<float>(newZoom);
    calculateTransform();
    update();
    emitZoomChanged();
}

void SharedPreviewWidget::panBy(const QPointF& delta)
{
    if (m_currentFrame.isNull())
        return;
    m_pan += delta;
    calculateTransform();
    update();
}

void SharedPreviewWidget::setZoom(float zoom)
{
    const float clamped = std::clamp(zoom, m_minZoom, m_maxZoom);
    if (qFuzzyCompare(clamped, m_zoom))
        return;
    m_zoom = clamped;
    calculateTransform();
    update();
    emitZoomChanged();
}

void SharedPreviewWidget::zoomIn(float step)
{
    setZoom(m_zoom + step);
}

void SharedPreviewWidget::zoomOut(float step)
{
    setZoom(m_zoom - step);
}

QPointF SharedPreviewWidget::widgetToImage(const QPoint& widgetPos) const
{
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
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    if (qFuzzyCompare(degrees, m_rotation))
        return;
    m_rotation = degrees;
    calculateTransform();
    update();
}

void SharedPreviewWidget::setScaleMode(ScaleMode mode)
{
    if (mode == m_scaleMode)
        return;
    m_scaleMode = mode;
    calculateTransform();
    update();
}

// ---- OpenGL ---------------------------------------------------------------------------------

void SharedPreviewWidget::initializeGL()
{
    initializeOpenGLFunctions();

    // A re-created context (the widget moved to another window) takes the resources with it.
    if (m_glContext != context()) {
        if (m_glContext)
            disconnect(m_glContext, nullptr, this, nullptr);
        m_glContext = context();
        connect(m_glContext, &QOpenGLContext::aboutToBeDestroyed, this, &SharedPreviewWidget::releaseGlResources,
                Qt::DirectConnection);
    }

    delete m_program;
    m_program = new QOpenGLShaderProgram;
    qInfo() << "[SharedPreviewWidget] OpenGL version:"
            << reinterpret_cast<const char*>(glGetString(GL_VERSION));
    m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    m_program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    m_program->bindAttributeLocation("position", 0);
    m_program->bindAttributeLocation("texCoord", 1);
    if (!m_program->link())
        qWarning() << "[SharedPreviewWidget] Shader link failed:" << m_program->log();

    if (m_vertexBuffer == 0) {
        static const GLfloat vertices[16] = {-1, -1, 0, 1, 1, -1, 1, 1, 1, 1, 1, 0, -1, 1, 0, 0};
        glGenBuffers(1, &m_vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, kVertexBufferBytes, vertices, GL_DYNAMIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    // A frame that came before there was a context is shown without waiting for the next one.
    if (!m_currentFrame.isNull() && !m_texture)
        uploadTexture(m_currentFrame);
}

void SharedPreviewWidget::resizeGL(int w, int h)
{
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, qRound(w * ratio), qRound(h * ratio));
    calculateTransform();
}

void SharedPreviewWidget::releaseGlResources()
{
    if (!m_program && !m_texture && m_vertexBuffer == 0)
        return;
    makeCurrent();
    delete m_texture;
    m_texture = nullptr;
    if (m_vertexBuffer != 0 && QOpenGLContext::currentContext())
        glDeleteBuffers(1, &m_vertexBuffer);
    m_vertexBuffer = 0;
    delete m_program;
    m_program = nullptr;
    doneCurrent();
    m_textureStale = !m_currentFrame.isNull();
}

void SharedPreviewWidget::updateTexture(const QImage& frame)
{
    if (!context() || !context()->isValid()) {
        m_textureStale = true;
        return;
    }
    makeCurrent();
    uploadTexture(frame);
    doneCurrent();
}

void SharedPreviewWidget::uploadTexture(const QImage& frame)
{
    // The texture takes four bytes a pixel in B, G, R, X order; other layouts are converted for
    // the upload only, the stored frame stays as it came.
    const QImage source = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
    if (source.isNull())
        return;

    if (!m_texture || m_texture->width() != source.width() || m_texture->height() != source.height()) {
        delete m_texture;
        m_texture = new QOpenGLTexture(QOpenGLTexture::Target2D);
        m_texture->setSize(source.width(), source.height());
        m_texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
        m_texture->allocateStorage(QOpenGLTexture::BGRA, QOpenGLTexture::UInt8);
        m_texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
        m_texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        ++m_textureAllocations;
    }

    QOpenGLPixelTransferOptions transfer;
    transfer.setAlignment(4);
    transfer.setRowLength(static_cast<int>(source.bytesPerLine() / 4));
    m_texture->setData(0, QOpenGLTexture::BGRA, QOpenGLTexture::UInt8, source.constBits(), &transfer);
    m_textureStale = false;
}

void SharedPreviewWidget::paintGL()
{
    if (m_textureStale && !m_currentFrame.isNull())
        uploadTexture(m_currentFrame);

    if (m_currentFrame.isNull() || !m_texture) {
        const QColor placeholder = Theme::bgPlaceholder();
        glClearColor(placeholder.redF(), placeholder.greenF(), placeholder.blueF(), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    const QColor background = Theme::bg();
    glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    const double widgetW = width();
    const double widgetH = height();
    const double w = m_currentFrame.width();
    const double h = m_currentFrame.height();
    // Texture row 0 is the frame's top row.
    const QPointF corners[4] = {{0, h}, {w, h}, {w, 0}, {0, 0}};
    const GLfloat texCoords[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    GLfloat vertices[16];
    for (int i = 0; i < 4; ++i) {
        const QPointF p = m_viewTransform.map(corners[i]);
        vertices[i * 4 + 0] = static_cast<GLfloat>(2.0 * p.x() / widgetW - 1.0);
        vertices[i * 4 + 1] = static_cast<GLfloat>(1.0 - 2.0 * p.y() / widgetH);
        vertices[i * 4 + 2] = texCoords[i][0];
        vertices[i * 4 + 3] = texCoords[i][1];
    }

    m_program->bind();
    m_program->setUniformValue("tex", 0);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, kVertexBufferBytes, vertices);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(GLfloat),
                          reinterpret_cast<const void*>(2 * sizeof(GLfloat)));
    glActiveTexture(GL_TEXTURE0);
    m_texture->bind();
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    m_texture->release();
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    m_program->release();

    // Empty layers draw nothing: no painter is opened for them.
    const bool guides = m_guideLinesVisible && !m_guideLines.isEmpty();
    const bool detection = m_detectionVisible && (!m_detectionContours.isEmpty() || !m_detectionContour.isEmpty());
    if (guides || detection || !m_selectionContour.isEmpty()) {
        QPainter painter(this);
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
        const QPointF imagePos = m_viewTransform.inverted().map(pos);
        if (imagePos.x() >= 0.0 && imagePos.x() < m_currentFrame.width() && imagePos.y() >= 0.0
            && imagePos.y() < m_currentFrame.height())
            emit clicked(imagePos);
    }
    QOpenGLWidget::mousePressEvent(event);
}

void SharedPreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QOpenGLWidget::mouseMoveEvent(event);
        return;
    }
    const QPointF pos(event->position().toPoint());
    if (!m_currentFrame.isNull()) {
        m_pan += pos - m_lastDragPos;
        calculateTransform();
        update();
    }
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
    QOpenGLWidget::mouseReleaseEvent(event);
}

void SharedPreviewWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta != 0 && m_imageRect.contains(event->position()))
        zoomAt(event->position(), std::pow(1.2f, static_cast<float>(delta) / 120.0f));
    event->accept();
}

// ---- Overlay layers -------------------------------------------------------------------------

void SharedPreviewWidget::setDetectionContour(const QPolygonF& polygon, bool visible)
{
    m_detectionContour = polygon;
    m_detectionVisible = visible;
    m_detectionContours.clear();
    update();
}

void SharedPreviewWidget::setDetectionContours(const QList<QPolygonF>& polygons)
{
    m_detectionContours = polygons;
    if (!polygons.isEmpty())
        m_detectionVisible = true;
    update();
}

void SharedPreviewWidget::clearDetectionContour()
{
    m_detectionContour.clear();
    m_detectionVisible = false;
    update();
}

void SharedPreviewWidget::clearDetectionContours()
{
    m_detectionContours.clear();
    update();
}

void SharedPreviewWidget::setSelectionContour(const QPolygonF& polygon)
{
    m_selectionContour = polygon;
    update();
}

void SharedPreviewWidget::clearSelectionContour()
{
    m_selectionContour.clear();
    update();
}

void SharedPreviewWidget::setGuideLines(const QList<QLineF>& lines)
{
    m_guideLines = lines;
    update();
}

void SharedPreviewWidget::clearGuideLines()
{
    m_guideLines.clear();
    update();
}

void SharedPreviewWidget::renderOverlays(QPainter& painter)
{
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
    const QPolygonF mapped = m_viewTransform.map(polygon);
    painter.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(mapped);
    if (!handles)
        return;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < mapped.size(); ++i) {
        const bool highlighted = i == m_highlightedHandle;
        const qreal radius = highlighted ? 1.2 * m_handleRadius : m_handleRadius;
        painter.setBrush(highlighted ? color.lighter(180) : color);
        painter.drawEllipse(mapped.at(i), radius, radius);
    }
}
