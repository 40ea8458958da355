#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <QWidget>

class QOpenGLContext;
class QPainter;
class SharedCameraViewModel;
class SharedPreviewGlSurface;

// The camera's live picture. It owns the workspace's single transform from frame pixels to
// widget pixels (zoom, fit zoom, pan); the annotation canvas and the document overlay follow it
// through viewTransformChanged and frameUpdated. Where an OpenGL context works, an OpenGL child
// draws the frame as one textured quad; elsewhere (no GLX/EGL, the offscreen platform) this
// widget paints the same picture through that transform with a raster painter.
// Frames arrive already turned and tagged with their rotation; this widget never turns pixels.
// GUI thread only.
class SharedPreviewWidget : public QWidget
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
    // How often a frame texture was allocated (once per frame size and context); 0 without OpenGL.
    int textureAllocations() const;

    // Whether an OpenGL context can be made and shown here; asked once, with one warning when not.
    static bool openGlAvailable();
    bool usesOpenGl() const { return m_glSurface != nullptr; }
    // The OpenGL child's context; null before it is made and without OpenGL.
    QOpenGLContext* context() const;
    // The picture as drawn, without the widgets laid over it.
    QImage grabFramebuffer();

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
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class SharedPreviewGlSurface;

    void connectCameraViewModel();
    void calculateTransform();
    // Repaints the picture on whichever path draws it.
    void refresh();
    bool hasVisibleOverlays() const;
    void emitZoomChanged();
    void drawPolygon(QPainter& painter, const QPolygonF& polygon, const QColor& color, bool handles) const;

    SharedCameraViewModel* m_cameraViewModel = nullptr;
    SharedPreviewGlSurface* m_glSurface = nullptr;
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
};
