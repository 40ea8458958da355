#include "views/whiteboard/WhiteboardView.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "utils/MediaComposition.h"

WhiteboardView::WhiteboardView(QWidget* parent)
    : QGraphicsView(parent)
    , m_penColor(QColor(0x19, 0xBD, 0xB5))
{
    registerWhiteboardMetaTypes();
    setupScene();
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDragMode(QGraphicsView::NoDrag);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setAutoFillBackground(false);
    updateMouseInteraction();
}

WhiteboardView::~WhiteboardView() = default;

void WhiteboardView::setupScene()
{
    m_scene = new QGraphicsScene(this);
    m_scene->setStickyFocus(true);
    setScene(m_scene);
    connect(m_scene, &QGraphicsScene::changed, this, [this] { m_cacheDirty = true; });
}

void WhiteboardView::syncWithPreview(SharedPreviewWidget* preview)
{
    m_preview = preview;
}

void WhiteboardView::setInteractionEnabled(bool enabled)
{
    if (m_interactionEnabled == enabled)
        return;
    m_interactionEnabled = enabled;
    updateMouseInteraction();
}

void WhiteboardView::setRegionZoomActive(bool active)
{
    Q_UNUSED(active);
}

bool WhiteboardView::hasAnnotations() const
{
    return !visibleItems().isEmpty();
}

bool WhiteboardView::canUndo() const
{
    return m_history.canUndo();
}

bool WhiteboardView::canRedo() const
{
    return m_history.canRedo();
}

const QImage& WhiteboardView::exportAnnotationsOnly()
{
    m_cacheDirty = false;
    return m_annotationCache;
}

QImage WhiteboardView::compositeImage(const QImage& frame)
{
    return MediaComposition::composite(frame, exportAnnotationsOnly());
}

QPointF WhiteboardView::viewToScenePos(const QPoint& viewPos) const
{
    Q_UNUSED(viewPos);
    return {};
}

QPointF WhiteboardView::clampViewPosToAnnotationArea(const QPoint& viewPos) const
{
    return viewToScenePos(viewPos);
}

bool WhiteboardView::isInsideAnnotationArea(const QPoint& viewPos) const
{
    Q_UNUSED(viewPos);
    return false;
}

bool WhiteboardView::editingTextContains(const QPoint& viewPos) const
{
    Q_UNUSED(viewPos);
    return false;
}

void WhiteboardView::setCurrentTool(AnnotationTool tool)
{
    if (tool == m_currentTool)
        return;
    m_currentTool = tool;
    updateMouseInteraction();
    emit toolChanged(tool);
}

void WhiteboardView::setPenColor(const QColor& color)
{
    m_penColor = color;
}

void WhiteboardView::setPenWidth(int width)
{
    m_penWidth = qBound(1, width, 50);
}

void WhiteboardView::setPenStyle(Qt::PenStyle style)
{
    m_penStyle = (style == Qt::SolidLine || style == Qt::DashLine || style == Qt::DotLine) ? style : Qt::SolidLine;
}

void WhiteboardView::setFillColor(const QColor& color)
{
    m_fillColor = color;
}

void WhiteboardView::clearAnnotations() {}
void WhiteboardView::undo() {}
void WhiteboardView::redo() {}
void WhiteboardView::updateSyncTransform() {}

void WhiteboardView::mousePressEvent(QMouseEvent* event) { QGraphicsView::mousePressEvent(event); }
void WhiteboardView::mouseReleaseEvent(QMouseEvent* event) { QGraphicsView::mouseReleaseEvent(event); }
void WhiteboardView::mouseDoubleClickEvent(QMouseEvent* event) { QGraphicsView::mouseDoubleClickEvent(event); }
void WhiteboardView::mouseMoveEvent(QMouseEvent* event) { QGraphicsView::mouseMoveEvent(event); }
void WhiteboardView::wheelEvent(QWheelEvent* event) { QGraphicsView::wheelEvent(event); }
void WhiteboardView::keyPressEvent(QKeyEvent* event) { QGraphicsView::keyPressEvent(event); }

void WhiteboardView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    updateSyncTransform();
}

void WhiteboardView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    viewport()->update();
}

void WhiteboardView::updateMouseInteraction()
{
    const bool transparent = !m_interactionEnabled || (!m_regionZoomActive && m_currentTool == AnnotationTool::None);
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

QSet<QGraphicsItem*> WhiteboardView::visibleItems() const
{
    QSet<QGraphicsItem*> visible;
    const auto items = m_scene->items();
    for (QGraphicsItem* item : items) {
        if (item->isVisible())
            visible.insert(item);
    }
    return visible;
}
