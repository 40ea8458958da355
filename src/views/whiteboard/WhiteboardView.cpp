#include "views/whiteboard/WhiteboardView.h"

#include "utils/FrameRotation.h"
#include "utils/MediaComposition.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/whiteboard/PartialAnnotationEraser.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QRubberBand>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A click without movement draws a dot: Qt paints nothing for a segment of length 0 (nor, for
// thin pens, for one much shorter than this), so the stroke gets a segment too short to see.
constexpr double kDotSegmentLength = 0.05;

// |a - b| negligible against the smaller of the two (exact near 0).
bool fuzzyEqual(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return std::abs(a - b) <= 1e-12;
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// The preview's comparison of zoom values.
bool zoomEqual(float a, float b)
{
    return std::abs(a - b) * 100000.f <= std::min(std::abs(a), std::abs(b));
}

bool isItemTool(AnnotationTool tool)
{
    return tool == AnnotationTool::Move || tool == AnnotationTool::Select;
}

QPainterPath arrowPath(const QPointF& start, const QPointF& end, int penWidth)
{
    QPainterPath path;
    const QPointF delta = end - start;
    const double length = std::hypot(delta.x(), delta.y());
    if (length <= 1.0)
        return path;
    const double theta = std::atan2(-delta.y(), delta.x());
    const double head = std::max(12.0, 3.0 * penWidth);
    const QPointF wing1 = end + head * QPointF(std::sin(theta - M_PI / 3), std::cos(theta - M_PI / 3));
    const QPointF wing2 = end + head * QPointF(std::sin(theta - M_PI + M_PI / 3), std::cos(theta - M_PI + M_PI / 3));
    // The shaft stops at the base of the head, so a wide round cap never pokes through the tip.
    const QPointF shaftEnd = end - (head * 0.8660254037844386) * (delta / length);
    path.moveTo(start);
    path.lineTo(shaftEnd);
    path.moveTo(end);
    path.lineTo(wing1);
    path.lineTo(wing2);
    path.closeSubpath();
    return path;
}

QCursor eraserCursor()
{
    QPixmap pixmap(36, 36);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(QRect(4, 4, 28, 28));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(QRect(4, 4, 28, 28));
    painter.end();
    return QCursor(pixmap, 18, 18);
}

} // namespace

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
    // Focus comes by a click or from the view itself (text editing), never by Tab: the canvas
    // covers the whole picture and is no control to stop at.
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setFocusPolicy(Qt::ClickFocus);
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

// --- Preview sync ------------------------------------------------------------------------

void WhiteboardView::syncWithPreview(SharedPreviewWidget* preview)
{
    if (m_preview && m_preview != preview)
        disconnect(m_preview, nullptr, this, nullptr);
    m_preview = preview;
    if (!m_preview)
        return;
    connect(m_preview, &SharedPreviewWidget::frameUpdated, this, &WhiteboardView::updateSyncTransform,
            Qt::UniqueConnection);
    connect(m_preview, &SharedPreviewWidget::viewTransformChanged, this, &WhiteboardView::updateSyncTransform,
            Qt::UniqueConnection);
    connect(m_preview, &QObject::destroyed, this, &WhiteboardView::forgetPreview, Qt::UniqueConnection);
    updateSyncTransform();
}

void WhiteboardView::forgetPreview()
{
    m_preview = nullptr;
    setRegionZoomActive(false);
    m_panning = false;
}

bool WhiteboardView::previewHasFrame() const
{
    return m_preview && !m_preview->currentFrame().isNull();
}

QRectF WhiteboardView::previewImageRect() const
{
    return m_preview ? m_preview->imageRect() : QRectF();
}

void WhiteboardView::updateSyncTransform()
{
    if (!previewHasFrame())
        return;
    const QImage& frame = m_preview->currentFrame();
    const QSizeF oldSize = m_frameRect.size();
    const QSizeF newSize = frame.size();
    const int rotation = imageFrameRotation(frame);

    bool remapped = false;
    if (oldSize.width() > 0 && oldSize.height() > 0
        && (!fuzzyEqual(oldSize.width(), newSize.width()) || !fuzzyEqual(oldSize.height(), newSize.height())
            || rotation != m_frameRotation)) {
        remapAnnotations(oldSize, newSize, rotation);
        remapped = true;
    }
    m_frameRotation = rotation;
    m_frameRect = QRectF(QPointF(0, 0), newSize);

    const QRectF imageRect = m_preview->imageRect();
    if (imageRect.width() > 0 && imageRect.height() > 0 && newSize.width() > 0 && newSize.height() > 0) {
        // Only real changes are applied: re-setting the same transform would repaint every
        // annotation on every camera frame.
        const QTransform viewTransform = m_preview->viewTransform();
        const QRectF visibleScene = viewTransform.inverted().mapRect(QRectF(0, 0, width(), height()));
        if (sceneRect() != visibleScene)
            setSceneRect(visibleScene);
        if (transform() != viewTransform)
            setTransform(viewTransform);
        if (horizontalScrollBar()->value() != horizontalScrollBar()->minimum())
            horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
        if (verticalScrollBar()->value() != verticalScrollBar()->minimum())
            verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
    if (remapped)
        emit annotationStateChanged();
}

void WhiteboardView::remapAnnotations(const QSizeF& oldSize, const QSizeF& newSize, int rotation)
{
    if (oldSize.width() <= 0 || oldSize.height() <= 0 || newSize.width() <= 0 || newSize.height() <= 0)
        return;
    m_textInteraction.reset();
    finishEraserStroke();
    setRegionZoomActive(false);
    cancelCurrentDrawing();
    finishTextEditing();
    const auto items = m_scene->items();
    for (QGraphicsItem* item : items) {
        ensureAnnotationReference(item, oldSize);
        const QTransform mapped = remappedAnnotationTransform(item, newSize, rotation);
        item->setPos(0, 0);
        item->setScale(1.0);
        item->setRotation(0.0);
        item->setTransform(mapped);
    }
    m_cacheDirty = true;
}

QTransform WhiteboardView::remappedAnnotationTransform(const QGraphicsItem* item, const QSizeF& size,
                                                       int rotation) const
{
    const QSizeF reference = item->data(AnnotationReferenceSizeKey).toSizeF();
    const QVariant storedTransform = item->data(AnnotationReferenceTransformKey);
    const QTransform referenceTransform =
        storedTransform.metaType() == QMetaType::fromType<QTransform>() ? storedTransform.value<QTransform>()
                                                                        : QTransform();
    const int referenceRotation = item->data(AnnotationReferenceRotationKey).toInt();
    const int turn = ((rotation - referenceRotation) % 360 + 360) % 360;

    const double w = reference.width();
    const double h = reference.height();
    QTransform turnStep;
    QSizeF turned = reference;
    switch (turn) {
    case 90:
        turnStep = QTransform(0, 1, -1, 0, h, 0); // (x, y) -> (h - y, x)
        turned = QSizeF(h, w);
        break;
    case 180:
        turnStep = QTransform(-1, 0, 0, -1, w, h); // (x, y) -> (w - x, h - y)
        break;
    case 270:
        turnStep = QTransform(0, -1, 1, 0, 0, w); // (x, y) -> (y, w - x)
        turned = QSizeF(h, w);
        break;
    default:
        break;
    }
    return referenceTransform * turnStep * MediaComposition::centeredFitTransform(turned, size);
}

void WhiteboardView::ensureAnnotationReference(QGraphicsItem* item, const QSizeF& size)
{
    if (!item || item->data(AnnotationReferenceSizeKey).isValid())
        return;
    item->setData(AnnotationReferenceSizeKey, size);
    item->setData(AnnotationReferenceTransformKey, QVariant::fromValue(item->sceneTransform()));
    item->setData(AnnotationReferenceRotationKey, m_frameRotation);
}

void WhiteboardView::rebaseAnnotationsToCurrentScene()
{
    const QSizeF size = m_frameRect.size();
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const auto items = m_scene->items();
    for (QGraphicsItem* item : items) {
        ensureAnnotationReference(item, size);
        const QTransform expected = remappedAnnotationTransform(item, size, m_frameRotation);
        if (item->sceneTransform() != expected) {
            item->setData(AnnotationReferenceSizeKey, size);
            item->setData(AnnotationReferenceTransformKey, QVariant::fromValue(item->sceneTransform()));
            item->setData(AnnotationReferenceRotationKey, m_frameRotation);
        }
    }
}

QSizeF WhiteboardView::referenceFrameSize() const
{
    const QSizeF size = m_frameRect.size();
    if (size.width() > 0 && size.height() > 0)
        return size;
    return sceneRect().size();
}

// --- Input state -------------------------------------------------------------------------

void WhiteboardView::setInteractionEnabled(bool enabled)
{
    if (m_interactionEnabled == enabled)
        return;
    m_interactionEnabled = enabled;
    if (!enabled) {
        setRegionZoomActive(false);
        m_panning = false;
        m_textInteraction.reset();
        finishEraserStroke();
        cancelCurrentDrawing();
        finishTextEditing();
    }
    updateMouseInteraction();
}

void WhiteboardView::setRegionZoomActive(bool active)
{
    const bool effective = active && m_interactionEnabled && m_preview;
    if (effective == m_regionZoomActive)
        return;
    finishEraserStroke();
    cancelCurrentDrawing();
    finishTextEditing();
    m_regionZoomActive = effective;
    m_regionDragging = false;
    m_textInteraction.reset();
    if (m_rubberBand)
        m_rubberBand->hide();
    if (effective)
        setFocus();
    updateToolCursor();
    updateMouseInteraction();
    emit regionZoomActiveChanged(effective);
}

void WhiteboardView::updateMouseInteraction()
{
    const bool transparent = !m_interactionEnabled || (!m_regionZoomActive && m_currentTool == AnnotationTool::None);
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

void WhiteboardView::updateToolCursor()
{
    if (m_regionZoomActive) {
        viewport()->setCursor(Qt::CrossCursor);
        return;
    }
    if (m_panning) {
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    const auto items = m_scene->items();
    switch (m_currentTool) {
    case AnnotationTool::None:
        viewport()->setCursor(Qt::ArrowCursor);
        break;
    case AnnotationTool::Eraser:
        viewport()->setCursor(eraserCursor());
        break;
    case AnnotationTool::Move:
        viewport()->setCursor(Qt::SizeAllCursor);
        for (QGraphicsItem* item : items)
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
        break;
    case AnnotationTool::Select:
        viewport()->setCursor(Qt::ArrowCursor);
        setDragMode(QGraphicsView::RubberBandDrag);
        for (QGraphicsItem* item : items) {
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
        }
        break;
    default:
        viewport()->setCursor(Qt::CrossCursor);
        break;
    }
}

// --- Tools -------------------------------------------------------------------------------

void WhiteboardView::setCurrentTool(AnnotationTool tool)
{
    setRegionZoomActive(false);
    if (tool == m_currentTool)
        return;
    finishEraserStroke();
    cancelCurrentDrawing();
    m_textInteraction.reset();
    finishTextEditing();
    if (isItemTool(m_currentTool)) {
        setDragMode(QGraphicsView::NoDrag);
        const auto items = m_scene->items();
        for (QGraphicsItem* item : items) {
            item->setFlag(QGraphicsItem::ItemIsSelectable, false);
            item->setFlag(QGraphicsItem::ItemIsMovable, false);
        }
        m_scene->clearSelection();
    }
    m_currentTool = tool;
    updateToolCursor();
    updateMouseInteraction();
    emit toolChanged(tool);
}

void WhiteboardView::setPenColor(const QColor& color)
{
    m_penColor = color;
}

void WhiteboardView::setPenWidth(int width)
{
    m_penWidth = std::clamp(width, 1, 50);
}

void WhiteboardView::setPenStyle(Qt::PenStyle style)
{
    const bool kept = style == Qt::SolidLine || style == Qt::DashLine || style == Qt::DotLine;
    m_penStyle = kept ? style : Qt::SolidLine;
}

void WhiteboardView::setFillColor(const QColor& color)
{
    m_fillColor = color;
}

QPen WhiteboardView::currentPen() const
{
    return QPen(QBrush(m_penColor), m_penWidth, m_penStyle, Qt::RoundCap, Qt::RoundJoin);
}

void WhiteboardView::startDrawing(const QPointF& scenePos)
{
    m_drawing = true;
    m_erasedInStroke = false;
    m_strokePoint = scenePos;
    const QPen pen = currentPen();
    QGraphicsItem* item = nullptr;
    switch (m_currentTool) {
    case AnnotationTool::Pencil:
    case AnnotationTool::Highlighter: {
        m_currentPath = std::make_unique<QPainterPath>();
        m_currentPath->moveTo(scenePos);
        auto* pathItem = new QGraphicsPathItem(*m_currentPath);
        if (m_currentTool == AnnotationTool::Highlighter) {
            QColor highlight(0xFF, 0xD3, 0x38);
            highlight.setAlpha(100);
            pathItem->setPen(QPen(QBrush(highlight), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            pathItem->setPen(pen);
        }
        item = pathItem;
        break;
    }
    case AnnotationTool::Arrow: {
        auto* arrow = new QGraphicsPathItem;
        arrow->setPen(pen);
        arrow->setBrush(QBrush(m_penColor, Qt::SolidPattern));
        item = arrow;
        break;
    }
    case AnnotationTool::Line: {
        auto* line = new QGraphicsLineItem(QLineF(scenePos, scenePos));
        line->setPen(pen);
        item = line;
        break;
    }
    case AnnotationTool::Rect: {
        auto* rect = new QGraphicsRectItem(QRectF(scenePos, QSizeF(0, 0)));
        rect->setPen(pen);
        rect->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
        item = rect;
        break;
    }
    case AnnotationTool::Ellipse: {
        auto* ellipse = new QGraphicsEllipseItem(QRectF(scenePos, QSizeF(0, 0)));
        ellipse->setPen(pen);
        ellipse->setBrush(QBrush(m_fillColor, Qt::SolidPattern));
        item = ellipse;
        break;
    }
    case AnnotationTool::Eraser:
        eraseAt(scenePos);
        return;
    default:
        m_drawing = false;
        return;
    }
    m_scene->addItem(item);
    item->setZValue(++m_zCounter);
    m_currentItem = item;
}

void WhiteboardView::continueDrawing(const QPointF& scenePos)
{
    const int tool = static_cast<int>(m_currentTool);
    if (m_drawing && m_currentItem && tool >= 1 && tool <= 6) {
        switch (m_currentTool) {
        case AnnotationTool::Pencil:
        case AnnotationTool::Highlighter:
            if (auto* pathItem = qgraphicsitem_cast<QGraphicsPathItem*>(m_currentItem); pathItem && m_currentPath) {
                m_currentPath->lineTo(scenePos);
                pathItem->setPath(*m_currentPath);
            }
            break;
        case AnnotationTool::Arrow:
            if (auto* pathItem = qgraphicsitem_cast<QGraphicsPathItem*>(m_currentItem))
                pathItem->setPath(arrowPath(m_strokePoint, scenePos, m_penWidth));
            break;
        case AnnotationTool::Line:
            if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(m_currentItem))
                line->setLine(QLineF(m_strokePoint, scenePos));
            break;
        case AnnotationTool::Rect:
        case AnnotationTool::Ellipse: {
            const QRectF rect =
                QRectF(m_strokePoint, QSizeF(scenePos.x() - m_strokePoint.x(), scenePos.y() - m_strokePoint.y()))
                    .normalized();
            if (auto* rectItem = qgraphicsitem_cast<QGraphicsRectItem*>(m_currentItem))
                rectItem->setRect(rect);
            else if (auto* ellipse = qgraphicsitem_cast<QGraphicsEllipseItem*>(m_currentItem))
                ellipse->setRect(rect);
            break;
        }
        default:
            break;
        }
    } else if (m_currentTool == AnnotationTool::Eraser && m_drawing) {
        eraseAt(scenePos);
    }
}

void WhiteboardView::finishDrawing(const QPointF& scenePos)
{
    if (m_drawing && m_currentTool == AnnotationTool::Eraser) {
        eraseAt(scenePos);
        finishEraserStroke();
        return;
    }
    if (m_drawing && m_currentItem) {
        continueDrawing(scenePos);
        auto* pathItem = qgraphicsitem_cast<QGraphicsPathItem*>(m_currentItem);
        if (pathItem && m_currentPath
            && (m_currentTool == AnnotationTool::Pencil || m_currentTool == AnnotationTool::Highlighter)) {
            const QRectF extent = m_currentPath->controlPointRect();
            if (extent.width() == 0 && extent.height() == 0) {
                m_currentPath->lineTo(extent.topLeft() + QPointF(kDotSegmentLength, 0));
                pathItem->setPath(*m_currentPath);
            }
        }
        commitHistoryState();
        emit annotationStateChanged();
    }
    m_drawing = false;
    m_currentItem = nullptr;
    m_currentPath.reset();
}

void WhiteboardView::cancelCurrentDrawing()
{
    if (m_currentItem) {
        m_scene->removeItem(m_currentItem);
        delete m_currentItem;
        m_currentItem = nullptr;
    }
    m_currentPath.reset();
    m_drawing = false;
}

// --- Text --------------------------------------------------------------------------------

void WhiteboardView::createTextAt(const QPointF& scenePos)
{
    finishTextEditing();
    auto* text = new QGraphicsTextItem;
    text->setPlainText(QString());
    text->setDefaultTextColor(m_penColor);
    QFont font;
    font.setPixelSize(5 * m_penWidth);
    text->setFont(font);
    text->setPos(scenePos);
    text->setZValue(++m_zCounter);
    text->setFlag(QGraphicsItem::ItemIsFocusable, true);
    text->setFlag(QGraphicsItem::ItemIsSelectable, false);
    text->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_scene->addItem(text);
    beginTextEditing(text);
}

void WhiteboardView::beginTextEditing(QGraphicsTextItem* item)
{
    if (!item)
        return;
    if (m_editingText == item) {
        focusEditingText(item);
        return;
    }
    if (m_editingText)
        finishTextEditing();
    item->setFlag(QGraphicsItem::ItemIsFocusable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setTextWidth(std::max(120, 8 * item->font().pixelSize()));
    item->setTextInteractionFlags(Qt::TextEditorInteraction);
    m_editingText = item;
    m_editingStartText = item->toPlainText();
    focusEditingText(item);
    // The rest of the click's event processing may move the focus; take it back afterwards.
    QTimer::singleShot(0, this, [this, item] {
        if (m_editingText == item)
            focusEditingText(item);
    });
}

void WhiteboardView::focusEditingText(QGraphicsTextItem* item)
{
    setFocus();
    viewport()->setFocus();
    m_scene->setFocusItem(item);
    item->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = item->textCursor();
    cursor.select(QTextCursor::Document);
    item->setTextCursor(cursor);
}

void WhiteboardView::finishTextEditing()
{
    if (!m_editingText)
        return;
    QGraphicsTextItem* item = m_editingText;
    // Text still being composed with an input method is kept.
    if (m_scene->focusItem() == item)
        QGuiApplication::inputMethod()->commit();
    m_editingText = nullptr;
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    item->setTextCursor(cursor);
    item->setTextInteractionFlags(Qt::NoTextInteraction);
    item->clearFocus();
    item->setTextWidth(-1);
    item->setFlag(QGraphicsItem::ItemIsSelectable, m_currentTool == AnnotationTool::Select);
    item->setFlag(QGraphicsItem::ItemIsMovable, isItemTool(m_currentTool));

    if (!item->toPlainText().trimmed().isEmpty()) {
        commitHistoryState();
        emit annotationStateChanged();
    } else if (m_history.references(item)) {
        // An emptied text the history still shows: it keeps its wording and is hidden as one
        // step, so undo brings it back.
        item->setPlainText(m_editingStartText);
        item->hide();
        commitHistoryState();
        emit annotationStateChanged();
    } else {
        m_scene->removeItem(item);
        delete item;
    }
}

bool WhiteboardView::editingTextContains(const QPoint& viewPos) const
{
    if (!m_editingText || !previewHasFrame())
        return false;
    const QPointF local = m_editingText->mapFromScene(viewToScenePos(viewPos));
    return m_editingText->boundingRect().contains(local);
}

// --- Eraser ------------------------------------------------------------------------------

void WhiteboardView::eraseAt(const QPointF& scenePos)
{
    const QTransform& view = transform();
    const double scale = std::hypot(view.m11(), view.m12());
    const double radius = EraserViewRadius / std::max(scale, 0.001);
    const QPainterPath area = PartialAnnotationEraser::sweptArea(m_strokePoint, scenePos, radius);

    // Candidates by bounds; erase() decides on what each item really paints.
    const auto candidates =
        m_scene->items(area.controlPointRect(), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    bool changed = false;
    for (QGraphicsItem* item : candidates) {
        if (!item->isVisible())
            continue;
        const PartialAnnotationEraser::EraseResult result = PartialAnnotationEraser::erase(item, area);
        if (!result.changed)
            continue;
        changed = true;
        item->hide();
        if (result.replacement) {
            m_scene->addItem(result.replacement);
            ensureAnnotationReference(result.replacement, referenceFrameSize());
            m_strokePieces.insert(result.replacement);
        }
        // Pieces made earlier in this stroke are not kept for undo.
        if (m_strokePieces.remove(item)) {
            m_scene->removeItem(item);
            delete item;
        }
    }
    m_strokePoint = scenePos;
    if (changed) {
        m_erasedInStroke = true;
        m_cacheDirty = true;
        emit annotationStateChanged();
    }
}

void WhiteboardView::finishEraserStroke()
{
    if (!m_drawing || m_currentTool != AnnotationTool::Eraser)
        return;
    m_drawing = false;
    if (m_erasedInStroke) {
        commitHistoryState();
        emit annotationStateChanged();
    }
    m_strokePieces.clear();
    m_erasedInStroke = false;
}

// --- History -----------------------------------------------------------------------------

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

bool WhiteboardView::hasAnnotations() const
{
    const auto items = m_scene->items();
    return std::any_of(items.cbegin(), items.cend(), [](const QGraphicsItem* item) { return item->isVisible(); });
}

bool WhiteboardView::canUndo() const
{
    return m_history.canUndo();
}

bool WhiteboardView::canRedo() const
{
    return m_history.canRedo();
}

void WhiteboardView::commitHistoryState()
{
    const QSizeF size = referenceFrameSize();
    const auto items = m_scene->items();
    for (QGraphicsItem* item : items)
        ensureAnnotationReference(item, size);
    m_history.commit(visibleItems());
}

void WhiteboardView::applyHistoryState(const QSet<QGraphicsItem*>& visible)
{
    const auto items = m_scene->items();
    for (QGraphicsItem* item : items)
        item->setVisible(visible.contains(item));
    m_cacheDirty = true;
}

void WhiteboardView::endTransientInput()
{
    // A stroke being drawn is dropped, not committed: a release after this finds nothing.
    finishEraserStroke();
    cancelCurrentDrawing();
    m_textInteraction.reset();
    finishTextEditing();
}

void WhiteboardView::undo()
{
    endTransientInput();
    if (const QSet<QGraphicsItem*>* state = m_history.undo()) {
        applyHistoryState(QSet<QGraphicsItem*>(*state));
        emit annotationStateChanged();
    }
}

void WhiteboardView::redo()
{
    endTransientInput();
    if (const QSet<QGraphicsItem*>* state = m_history.redo()) {
        applyHistoryState(QSet<QGraphicsItem*>(*state));
        emit annotationStateChanged();
    }
}

void WhiteboardView::clearAnnotations()
{
    endTransientInput();
    const QSet<QGraphicsItem*> visible = visibleItems();
    if (visible.isEmpty())
        return;
    for (QGraphicsItem* item : visible)
        item->hide();
    commitHistoryState();
    m_cacheDirty = true;
    emit annotationStateChanged();
}

// --- Export ------------------------------------------------------------------------------

const QImage& WhiteboardView::exportAnnotationsOnly()
{
    if (!hasAnnotations()) {
        m_annotationCache = QImage();
        m_cacheDirty = false;
        return m_annotationCache;
    }
    const bool frameKnown = m_frameRect.width() > 0 && m_frameRect.height() > 0;
    const QRectF source = frameKnown ? m_frameRect : sceneRect();
    const QSize target = source.size().toSize();
    if (target.isEmpty()) {
        m_annotationCache = QImage();
        m_cacheDirty = false;
        return m_annotationCache;
    }
    if (!m_cacheDirty && !m_annotationCache.isNull() && m_annotationCache.size() == target)
        return m_annotationCache;
    if (m_annotationCache.size() != target)
        m_annotationCache = QImage(target, QImage::Format_ARGB32);
    m_annotationCache.fill(Qt::transparent);
    QPainter painter(&m_annotationCache);
    painter.setRenderHint(QPainter::Antialiasing);
    renderAnnotationLayer(painter, source, QRectF(QPointF(0, 0), QSizeF(target)));
    painter.end();
    m_cacheDirty = false;
    return m_annotationCache;
}

void WhiteboardView::renderAnnotationLayer(QPainter& painter, const QRectF& source, const QRectF& target)
{
    // As QGraphicsScene::render with Qt::KeepAspectRatio, but every item is drawn unselected
    // and unfocused: no selection frame, caret or text highlight reaches a photo or recording,
    // and nothing on screen is touched.
    const double ratio = std::min(target.width() / source.width(), target.height() / source.height());
    const QTransform base = QTransform()
                                .translate(target.left(), target.top())
                                .scale(ratio, ratio)
                                .translate(-source.left(), -source.top());
    painter.setClipRect(target, Qt::IntersectClip);
    const auto items = m_scene->items(source, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (!item->isVisible())
            continue;
        painter.save();
        painter.setWorldTransform(item->sceneTransform() * base);
        painter.setOpacity(item->effectiveOpacity());
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, text->defaultTextColor());
            context.clip = text->boundingRect();
            text->document()->documentLayout()->draw(&painter, context);
        } else {
            QStyleOptionGraphicsItem option;
            option.state = QStyle::State_None;
            option.exposedRect = item->boundingRect();
            option.rect = option.exposedRect.toAlignedRect();
            item->paint(&painter, &option, nullptr);
        }
        painter.restore();
    }
}

QImage WhiteboardView::compositeImage(const QImage& frame)
{
    return MediaComposition::composite(frame, exportAnnotationsOnly());
}

// --- Coordinates -------------------------------------------------------------------------

QPointF WhiteboardView::viewToScenePos(const QPoint& viewPos) const
{
    if (!previewHasFrame() || m_preview->imageRect().isEmpty())
        return {};
    return m_preview->viewTransform().inverted().map(QPointF(viewPos));
}

bool WhiteboardView::isInsideAnnotationArea(const QPoint& viewPos) const
{
    return previewHasFrame() && m_preview->imageRect().contains(QPointF(viewPos));
}

QPointF WhiteboardView::clampViewPosToAnnotationArea(const QPoint& viewPos) const
{
    const QRectF area = previewImageRect();
    if (!m_preview || area.isEmpty())
        return viewToScenePos(viewPos);
    const int left = qRound(area.x());
    const int top = qRound(area.y());
    const int right = qRound(area.x() + area.width()) - 1;
    const int bottom = qRound(area.y() + area.height()) - 1;
    const QPoint clamped(std::clamp(viewPos.x(), left, std::max(left, right)),
                         std::clamp(viewPos.y(), top, std::max(top, bottom)));
    return viewToScenePos(clamped);
}

// --- Events ------------------------------------------------------------------------------

void WhiteboardView::mousePressEvent(QMouseEvent* event)
{
    if (!m_interactionEnabled) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();

    if (button == Qt::MiddleButton && m_preview && !m_drawing && !m_regionDragging) {
        m_textInteraction.reset();
        finishTextEditing();
        m_panning = true;
        m_lastPanPos = pos;
        updateToolCursor();
        event->accept();
        return;
    }
    if (m_regionZoomActive && button == Qt::LeftButton) {
        if (previewHasFrame() && previewImageRect().contains(QPointF(pos))) {
            m_regionOrigin = pos;
            m_regionDragging = true;
            if (!m_rubberBand)
                m_rubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
            m_rubberBand->setGeometry(QRect(pos, QSize()));
            m_rubberBand->show();
        }
        event->accept();
        return;
    }
    if (!isItemTool(m_currentTool)) {
        if (m_currentTool == AnnotationTool::Text) {
            if (button != Qt::LeftButton) {
                QGraphicsView::mousePressEvent(event);
                return;
            }
            const int action = m_textInteraction.beginPress(m_editingText != nullptr, editingTextContains(pos),
                                                            isInsideAnnotationArea(pos));
            if (action == TextEditInteraction::PassToEditingText) {
                QGraphicsView::mousePressEvent(event);
                return;
            }
            if (action == TextEditInteraction::FinishedEditing)
                finishTextEditing();
            event->accept();
            return;
        }
        if (button != Qt::LeftButton || m_currentTool == AnnotationTool::None) {
            QGraphicsView::mousePressEvent(event);
            return;
        }
        if (!isInsideAnnotationArea(pos)) {
            event->ignore();
            return;
        }
        startDrawing(viewToScenePos(pos));
        event->accept();
        return;
    }

    // Move and select.
    const QPointF scenePos = viewToScenePos(pos);
    if (m_editingText && button == Qt::LeftButton && m_scene->itemAt(scenePos, transform()) != m_editingText)
        finishTextEditing();
    if (m_preview && !m_editingText && button == Qt::LeftButton && m_preview->zoom() > m_preview->minZoom()
        && !zoomEqual(m_preview->zoom(), m_preview->minZoom()) && !m_scene->itemAt(scenePos, transform())) {
        m_panning = true;
        m_lastPanPos = pos;
        updateToolCursor();
        event->accept();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void WhiteboardView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_interactionEnabled) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (m_panning && m_preview) {
        const QPoint delta = pos - m_lastPanPos;
        m_lastPanPos = pos;
        m_preview->panBy(QPointF(delta));
        event->accept();
        return;
    }
    if (m_regionDragging) {
        const QRect bounds = viewport()->rect() & previewImageRect().toAlignedRect();
        const QPoint clamped(std::clamp(pos.x(), bounds.left(), std::max(bounds.left(), bounds.right())),
                             std::clamp(pos.y(), bounds.top(), std::max(bounds.top(), bounds.bottom())));
        if (m_rubberBand)
            m_rubberBand->setGeometry(QRect(m_regionOrigin, clamped).normalized());
        event->accept();
        return;
    }
    if (isItemTool(m_currentTool) || !m_drawing || !(event->buttons() & Qt::LeftButton)) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    continueDrawing(clampViewPosToAnnotationArea(pos));
    event->accept();
}

void WhiteboardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_interactionEnabled) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (m_panning && (button == Qt::MiddleButton || button == Qt::LeftButton)) {
        m_panning = false;
        updateToolCursor();
        event->accept();
        return;
    }
    if (m_regionDragging && button == Qt::LeftButton) {
        const QRect region(QPoint(std::min(m_regionOrigin.x(), pos.x()), std::min(m_regionOrigin.y(), pos.y())),
                           QPoint(std::max(m_regionOrigin.x(), pos.x()), std::max(m_regionOrigin.y(), pos.y())));
        setRegionZoomActive(false);
        if (m_preview) {
            if (region.width() < 8 || region.height() < 8)
                m_preview->zoomAt(QPointF(pos), 1.25f);
            else
                m_preview->zoomToArea(QRectF(region));
        }
        event->accept();
        return;
    }
    if (m_regionZoomActive && button == Qt::LeftButton) {
        event->accept();
        return;
    }
    if (isItemTool(m_currentTool)) {
        QGraphicsView::mouseReleaseEvent(event);
        if (button == Qt::LeftButton)
            rebaseAnnotationsToCurrentScene();
        return;
    }
    if (button != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    if (m_currentTool == AnnotationTool::Text) {
        const int action = m_textInteraction.takeReleaseAction();
        if (action == TextEditInteraction::PassToEditingText) {
            QGraphicsView::mouseReleaseEvent(event);
            return;
        }
        if (action == TextEditInteraction::CreateOnRelease && isInsideAnnotationArea(pos))
            createTextAt(viewToScenePos(pos));
        event->accept();
        return;
    }
    if (!m_drawing) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    finishDrawing(clampViewPosToAnnotationArea(pos));
    event->accept();
}

void WhiteboardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_interactionEnabled) {
        event->ignore();
        return;
    }
    if (m_regionZoomActive) {
        event->accept();
        return;
    }
    if (isItemTool(m_currentTool)) {
        QGraphicsItem* top = m_scene->itemAt(viewToScenePos(event->position().toPoint()), transform());
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(top)) {
            beginTextEditing(text);
            event->accept();
            return;
        }
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void WhiteboardView::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (m_preview && m_interactionEnabled && !m_drawing && !m_regionDragging && !m_editingText && delta != 0
        && m_preview->imageRect().contains(event->position())) {
        m_preview->zoomAt(event->position(), std::pow(1.2f, static_cast<float>(delta) / 120.0f));
        event->accept();
        return;
    }
    event->ignore();
}

void WhiteboardView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_regionZoomActive) {
            setRegionZoomActive(false);
            event->accept();
            return;
        }
        if (m_editingText) {
            m_textInteraction.reset();
            finishTextEditing();
            event->accept();
            return;
        }
    }
    QGraphicsView::keyPressEvent(event);
}

void WhiteboardView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    updateSyncTransform();
}

void WhiteboardView::scrollContentsBy(int dx, int dy)
{
    // The view never scrolls: the preview's transform places the scene.
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    viewport()->update();
}
