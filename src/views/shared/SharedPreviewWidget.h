#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

class QOpenGLShaderProgram;
class QOpenGLTexture;
class QPainter;
class SharedCameraViewModel;

// The camera's live picture, drawn with OpenGL as one textured quad. It owns the workspace's
// single transform from frame pixels to widget pixels (zoom, fit zoom, pan); the annotation
// canvas and the document overlay follow it through viewTransformChanged and frameUpdated.
// Frames arrive already turned and tagged with their rotation; this widget never turns pixels.
// GUI thread only.
class SharedPreviewWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT
public:
    // Stored only; the transform always fits the whole frame.
    enum ScaleMode { Fit = 0, Fill = 1, Stretch = 2 };
    Q_ENUM(ScaleMode)

    explicit SharedPreviewWidget(QWidget* parent = nullptr);
    ~SharedPreviewWidget() override;

    // Zooms by `factor`, keeping the frame point under `widgetPos` where it is.
    void zoomAt(const QPointF& widgetPos, float factor);
    // Back to the fit zoom, centred; always announces the zoom.
    void fitToWindow();
    // Zooms so that a widget rectangle (its part over the picture) fills the widget.
    void zoomToArea(const QRectF& widgetRect);
    void panBy(const QPointF& delta);
    void setZoom(float zoom);
    // Additive steps.
    void zoomIn(float step);
    void zoomOut(float step);
    // Forgets the picture; the next frame is treated as a first frame.
    void clearFrame();

    // Width over height of the frame as displayed; 16/9 without a frame.
    double aspectRatio() const;
    QPointF widgetToImage(const QPoint& widgetPos) const;
    QPointF imageToWidget(const QPointF& imagePos) const;
    void setRotation(float degrees);
    void setScaleMode(ScaleMode mode);
    ScaleMode scaleMode() const { return m_scaleMode; }

    const QImage& currentFrame() const { return m_currentFrame; }
    QRectF imageRect() const { return m_imageRect; }
    QTransform viewTransform() const { return m_viewTransform; }
    float zoom() const { return m_zoom; }
    float minZoom() const { return m_minZoom; }
    float maxZoom() const { return m_maxZoom; }
    float rotation() const { return m_rotation; }
    QPointF pan() const { return m_pan; }
    // How often a frame texture was allocated (once per frame size and context).
    int textureAllocations() const { return m_textureAllocations; }

    // Overlay layers in frame pixels, drawn over the picture through the view transform.
    void setDetectionContour(const QPolygonF& polygon, bool visible = true);
    void setDetectionContours(const QList<QPolygonF>& polygons);
    void clearDetectionContour();
    void clearDetectionContours();
    void setSelectionContour(const QPolygonF& polygon);
    void clearSelectionContour();
    void setGuideLines(const QList<QLineF>& lines);
    void clearGuideLines();
    // Draws the guide lines, the detection and the selection layers on any painter.
    void renderOverlays(QPainter& painter);

public slots:
    void onFrameReceived(const QImage& frame);

signals:
    void frameUpdated();
    void clicked(QPointF imagePos);
    void aspectRatioChanged(double ratio);
    void zoomChanged(float zoom, int percent);
    void minZoomChanged(float minZoom);
    void viewTransformChanged();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void connectCameraViewModel();
    void calculateTransform();
    // Makes the context current around uploadTexture; without a context the frame waits.
    void updateTexture(const QImage& frame);
    // Needs a current context.
    void uploadTexture(const QImage& frame);
    void releaseGlResources();
    void emitZoomChanged();
    void drawPolygon(QPainter& painter, const QPolygonF& polygon, const QColor& color, bool handles) const;

    SharedCameraViewModel* m_cameraViewModel = nullptr;
    QOpenGLShaderProgram* m_program = nullptr;
    QOpenGLTexture* m_texture = nullptr;
    GLuint m_vertexBuffer = 0;
    QImage m_currentFrame;
    QRectF m_imageRect;
    QTransform m_viewTransform;
    ScaleMode m_scaleMode = Fit;
    float m_rotation = 0.0f;
    float m_zoom = 1.0f;
    float m_minZoom = 1.0f;
    float m_maxZoom = 5.0f;
    QPointF m_pan;
    bool m_dragging = false;
    QPointF m_lastDragPos;
    double m_aspectRatio = 16.0 / 9.0;

    QPolygonF m_detectionContour;
    bool m_detectionVisible = false;
    QList<QPolygonF> m_detectionContours;
    QPolygonF m_selectionContour;
    bool m_selectionHandles = false;
    int m_highlightedHandle = -1;
    float m_handleRadius = 15.0f;
    QList<QLineF> m_guideLines;
    bool m_guideLinesVisible = false;
    QColor m_guideLineColor = QColor(255, 255, 255, 100);
    QColor m_detectionColor;
    QColor m_selectionColor;

    // The frame is stored but not yet in a texture (no context when it came, or a new context).
    bool m_textureStale = false;
    QPointer<QOpenGLContext> m_glContext;
    int m_textureAllocations = 0;
};
