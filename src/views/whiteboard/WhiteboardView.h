#pragma once

#include "viewmodels/modules/WhiteboardTypes.h"
#include "views/whiteboard/AnnotationHistory.h"
#include "views/whiteboard/AnnotationLayerRenderer.h"
#include "views/whiteboard/AnnotationReference.h"
#include "views/whiteboard/PreviewFrameMapping.h"
#include "views/whiteboard/TextEditInteraction.h"
#include "views/whiteboard/tools/EraserTool.h"
#include "views/whiteboard/tools/FreehandStrokeTool.h"
#include "views/whiteboard/tools/RegionZoomTool.h"
#include "views/whiteboard/tools/ShapeStrokeTool.h"
#include "views/whiteboard/tools/TextAnnotationEditor.h"

#include <QColor>
#include <QGraphicsView>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSizeF>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QPen;
class SharedPreviewWidget;

// The annotation canvas: a transparent graphics view laid exactly over the live preview.
// Scene coordinates are the camera frame's pixel coordinates and the view always uses the
// preview's frame-to-widget transform, so an annotation stays on the frame pixel it was drawn
// on through every zoom and pan; when the frame's size or rotation changes, every annotation
// is re-mapped from the reference geometry stored on the item.
//
// The canvas owns its scene and every annotation item. Undo and redo work on visibility
// snapshots: erasing, clearing and undoing only hide items, so the scene grows while the
// canvas lives. The drawing tools, the eraser and the text editor (tools/) do the work of a
// stroke or an edit; the canvas routes the input to the current one and keeps the history.
// GUI thread only.
class WhiteboardView : public QGraphicsView
{
    Q_OBJECT
public:
    // Per-item reference geometry, kept in QGraphicsItem::data slots.
    static constexpr int AnnotationReferenceSizeKey = AnnotationReference::SizeKey;
    static constexpr int AnnotationReferenceTransformKey = AnnotationReference::TransformKey;
    static constexpr int AnnotationReferenceRotationKey = AnnotationReference::RotationKey;

    // The eraser's radius in view pixels, whatever the zoom.
    static constexpr double EraserViewRadius = EraserTool::ViewRadius;

    explicit WhiteboardView(QWidget* parent = nullptr);
    ~WhiteboardView() override;

    // Follows a preview (null: none). Re-aligns on its frameUpdated and viewTransformChanged.
    void syncWithPreview(SharedPreviewWidget* preview);

    // Disabled input makes the canvas transparent for the mouse and ends whatever is in
    // progress; enabled input takes the mouse unless the tool is None and region zoom is off.
    void setInteractionEnabled(bool enabled);
    bool isInteractionEnabled() const { return m_interactionEnabled; }

    // Region zoom: the next left drag (or click) zooms the preview onto a rectangle. Only on
    // while input is enabled and a preview is followed.
    void setRegionZoomActive(bool active);
    bool isRegionZoomActive() const { return m_regionZoomActive; }

    AnnotationTool currentTool() const { return m_currentTool; }
    QColor penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    Qt::PenStyle penStyle() const { return m_penStyle; }
    QColor fillColor() const { return m_fillColor; }

    bool hasAnnotations() const;
    bool canUndo() const;
    bool canRedo() const;

    // The visible annotations rendered alone into a transparent ARGB32 image of the frame's
    // size (the scene rectangle's size while no frame is known), in frame pixels. Rendered
    // again only after the scene changed or the size did; a null image when nothing is
    // visible. The reference stays valid until the next call; every call clears the dirty flag.
    const QImage& exportAnnotationsOnly();
    // `frame` with the annotation layer fitted and drawn over it.
    QImage compositeImage(const QImage& frame);
    // Set by every change of the scene (delivered from the event loop) and by re-mapping;
    // cleared by exportAnnotationsOnly.
    bool isAnnotationCacheDirty() const { return m_cacheDirty; }

    // Coordinate mapping of view (widget) points; PreviewFrameMapping states the rules.
    QPointF viewToScenePos(const QPoint& viewPos) const { return m_frame.viewToScenePos(viewPos); }
    QPointF clampViewPosToAnnotationArea(const QPoint& viewPos) const
    {
        return m_frame.clampViewPosToAnnotationArea(viewPos);
    }
    bool isInsideAnnotationArea(const QPoint& viewPos) const { return m_frame.isInsideAnnotationArea(viewPos); }
    bool editingTextContains(const QPoint& viewPos) const;

    // The frame rectangle (0, 0, w, h) the scene is aligned to; empty before the first frame.
    QRectF frameRect() const { return m_frame.frameRect(); }
    int frameRotation() const { return m_frame.frameRotation(); }
    // The item being edited as text, or null.
    QGraphicsTextItem* editingTextItem() const { return m_textEditor.editingText(); }

public slots:
    void setCurrentTool(AnnotationTool tool);
    void setPenColor(const QColor& color);
    void setPenWidth(int width);
    void setPenStyle(Qt::PenStyle style);
    void setFillColor(const QColor& color);

    void clearAnnotations();
    void undo();
    void redo();

    // Re-aligns the scene with the followed preview; re-maps the annotations when the frame's
    // size or rotation tag changed since the last frame.
    void updateSyncTransform();

signals:
    void toolChanged(AnnotationTool tool);
    // After every change of the visible annotations or of the undo history.
    void annotationStateChanged();
    void regionZoomActiveChanged(bool active);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setupScene();
    void forgetPreview();
    // Ends a stroke, eraser stroke or text edit in progress (undo, redo and clear).
    void endTransientInput();
    void updateMouseInteraction();
    void updateToolCursor();

    // Drawing.
    void startDrawing(const QPointF& scenePos);
    void continueDrawing(const QPointF& scenePos);
    void finishDrawing(const QPointF& scenePos);
    void cancelCurrentDrawing();
    // The tool drawing the current tool's items; null for the others.
    ItemStrokeTool* itemStrokeTool();
    QPen currentPen() const;

    // Text.
    void createTextAt(const QPointF& scenePos);
    void beginTextEditing(QGraphicsTextItem* item);
    void finishTextEditing();

    // Eraser.
    void eraseAt(const QPointF& scenePos);
    void finishEraserStroke();

    // History.
    QSet<QGraphicsItem*> visibleItems() const;
    void commitHistoryState();
    void commitAndAnnounce();
    void applyHistoryState(const QSet<QGraphicsItem*>& visible);

    // Geometry of the frame.
    void remapAnnotations(const QSizeF& oldSize, const QSizeF& newSize, int rotation);
    void rebaseAnnotationsToCurrentScene();

    QGraphicsScene* m_scene = nullptr;
    PreviewFrameMapping m_frame; // its preview is cleared when the preview is destroyed
    AnnotationTool m_currentTool = AnnotationTool::Pencil;
    QColor m_penColor;
    int m_penWidth = 10;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    QColor m_fillColor = Qt::transparent;
    bool m_drawing = false;
    bool m_interactionEnabled = false;
    double m_zCounter = 0.0;
    bool m_regionZoomActive = false;
    bool m_panning = false;
    QPoint m_lastPanPos;
    RegionZoomTool m_regionZoom;
    FreehandStrokeTool m_freehandTool;
    ShapeStrokeTool m_shapeTool;
    EraserTool m_eraserTool;
    TextEditInteraction m_textInteraction;
    AnnotationHistory m_history;
    TextAnnotationEditor m_textEditor; // after the history it reads
    AnnotationLayerRenderer m_layerRenderer;
    bool m_cacheDirty = true;
};
