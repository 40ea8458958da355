/*
 * Shows an annotation scene over a live preview and turns mouse, wheel and key input into strokes,
 * texts, erasures, item moves, panning and zooming. The preview's frame and transform place the
 * scene; when the frame's size or rotation changes, items are mapped to the new frame before the
 * view is aligned. Input goes to one tool at a time, and finished changes pass through a common
 * commit that records which items are visible. Undo, redo and clearing therefore hide and show
 * items instead of deleting them. Before such a step, or a change of tool or mode, open input has
 * to be ended, with the eraser stroke first. Export renders the visible items to a layer and
 * reuses a dirty flag to tell the renderer about changes.
 */
#include "views/whiteboard/WhiteboardView.h"

#include "utils/FrameRotation.h"
#include "utils/MediaComposition.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/whiteboard/tools/ItemArrangeTool.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// The callback gives the text editor the same commit path as strokes: a history state followed by
// annotationStateChanged.
WhiteboardView::WhiteboardView(QWidget* parent)
    : QGraphicsView(parent)
    , m_penColor(QColor(0x19, 0xBD, 0xB5))
    , m_textEditor(this, m_history, [this] { commitAndAnnounce(); })
{
    registerWhiteboardMetaTypes();
    setupScene();
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The preview dictates the transform, so the view must not shift the scene by itself when the
    // transform changes or centre a scene smaller than the viewport.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDragMode(QGraphicsView::NoDrag);
    // Focus comes by a click or from the view itself (text editing), never by Tab: the canvas
    // covers the whole picture and is no control to stop at.
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setFocusPolicy(Qt::ClickFocus);
    setStyleSheet(QStringLiteral("background: transparent;"));
    setFrameShape(QFrame::NoFrame);
    // View and viewport both have to give up their background, or the picture underneath would be
    // covered.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setAutoFillBackground(false);
    // No tool is selected at first, so this call decides whether mouse events reach the view at
    // all.
    updateMouseInteraction();
}

WhiteboardView::~WhiteboardView() = default;

void WhiteboardView::setupScene()
{
    m_scene = new QGraphicsScene(this);
    // With sticky focus a press on the empty scene background does not take the focus from a text
    // item.
    m_scene->setStickyFocus(true);
    setScene(m_scene);
    // QGraphicsScene emits changed once control returns to the event loop. Code that alters items
    // therefore also sets the flag itself where an export may follow at once.
    connect(m_scene, &QGraphicsScene::changed, this, [this] { m_cacheDirty = true; });
}

// --- Preview sync ------------------------------------------------------------------------

void WhiteboardView::syncWithPreview(SharedPreviewWidget* preview)
{
    // The old preview is disconnected before it is replaced, as m_frame is where it can still be
    // reached. Calling this again with the same preview is harmless to the connections, because
    // UniqueConnection refuses duplicates.
    SharedPreviewWidget* previous = m_frame.preview();
    if (previous && previous != preview)
        disconnect(previous, nullptr, this, nullptr);
    m_frame.setPreview(preview);
    if (!preview)
        return;
    connect(preview, &SharedPreviewWidget::frameUpdated, this, &WhiteboardView::updateSyncTransform,
            Qt::UniqueConnection);
    connect(preview, &SharedPreviewWidget::viewTransformChanged, this, &WhiteboardView::updateSyncTransform,
            Qt::UniqueConnection);
    connect(preview, &QObject::destroyed, this, &WhiteboardView::forgetPreview, Qt::UniqueConnection);
    updateSyncTransform();
}

// Runs while the preview is being destroyed, so the pointer is dropped before anything else.
// Region zoom and panning both act on the preview and cannot go on without it.
void WhiteboardView::forgetPreview()
{
    m_frame.setPreview(nullptr);
    setRegionZoomActive(false);
    m_panning = false;
}

// Runs for every new frame, transform change and resize. Until setFrame is called, m_frame still
// describes the old frame, so the items have to be remapped before it. The signal comes after the
// alignment, so listeners see items and view in their new places.
void WhiteboardView::updateSyncTransform()
{
    if (!m_frame.previewHasFrame())
        return;
    const QImage& frame = m_frame.preview()->currentFrame();
    const QSizeF oldSize = m_frame.frameRect().size();
    const QSizeF newSize = frame.size();
    const int rotation = imageFrameRotation(frame);

    bool remapped = false;
    if (AnnotationReference::frameChanged(oldSize, m_frame.frameRotation(), newSize, rotation)) {
        remapAnnotations(oldSize, newSize, rotation);
        remapped = true;
    }
    m_frame.setFrame(newSize, rotation);
    m_frame.alignView(*this);
    if (remapped)
        emit annotationStateChanged();
}

void WhiteboardView::remapAnnotations(const QSizeF& oldSize, const QSizeF& newSize, int rotation)
{
    // A size without area gives no scale to map by.
    if (oldSize.width() <= 0 || oldSize.height() <= 0 || newSize.width() <= 0 || newSize.height() <= 0)
        return;
    // Open input holds positions in the old frame's coordinates, so it is closed before the items
    // move.
    m_textInteraction.reset();
    finishEraserStroke();
    setRegionZoomActive(false);
    cancelCurrentDrawing();
    finishTextEditing();
    const auto items = m_scene->items();
    // Hidden items are mapped as well; otherwise an undo after the frame change would bring them
    // back in the wrong place.
    for (QGraphicsItem* item : items)
        AnnotationReference::remap(item, oldSize, m_frame.frameRotation(), newSize, rotation);
    m_cacheDirty = true;
}

void WhiteboardView::rebaseAnnotationsToCurrentScene()
{
    const QSizeF size = m_frame.frameRect().size();
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const auto items = m_scene->items();
    // Renews the items' references for the current frame after an arrange tool may have moved
    // them, hidden items included.
    for (QGraphicsItem* item : items)
        AnnotationReference::rebase(item, size, m_frame.frameRotation());
}

// --- Input state -------------------------------------------------------------------------

void WhiteboardView::setInteractionEnabled(bool enabled)
{
    if (m_interactionEnabled == enabled)
        return;
    // The flag is set before the clean-up because setRegionZoomActive refreshes the mouse state
    // from it. Disabling commits an eraser stroke, drops an unfinished drawing and closes the text
    // editor.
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
    // A request to start without a preview or with input disabled counts as off. Comparing this
    // result, not the argument, keeps a refused request from emitting a signal or disturbing open
    // input.
    const bool effective = active && m_interactionEnabled && m_frame.preview();
    if (effective == m_regionZoomActive)
        return;
    finishEraserStroke();
    cancelCurrentDrawing();
    finishTextEditing();
    m_regionZoomActive = effective;
    m_regionZoom.cancel();
    m_textInteraction.reset();
    // Gives the view the keyboard, so that Escape reaches keyPressEvent and can leave the mode.
    if (effective)
        setFocus();
    updateToolCursor();
    updateMouseInteraction();
    emit regionZoomActiveChanged(effective);
}

void WhiteboardView::updateMouseInteraction()
{
    // Without a tool, mouse events pass to the widget underneath. Region zoom needs them even
    // then, so it overrides the missing tool.
    const bool transparent = !m_interactionEnabled || (!m_regionZoomActive && m_currentTool == AnnotationTool::None);
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

// Region zoom has priority over panning, and panning over the tool. This is also where the items
// are armed for Move and Select, so ending a pan or zoom arms them again; setCurrentTool disarms
// them when such a tool is left.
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
    switch (m_currentTool) {
    case AnnotationTool::None:
        viewport()->setCursor(Qt::ArrowCursor);
        break;
    case AnnotationTool::Eraser:
        viewport()->setCursor(EraserTool::cursor());
        break;
    case AnnotationTool::Move:
        viewport()->setCursor(Qt::SizeAllCursor);
        ItemArrangeTool::armItems(*m_scene, m_currentTool);
        break;
    case AnnotationTool::Select:
        viewport()->setCursor(Qt::ArrowCursor);
        setDragMode(QGraphicsView::RubberBandDrag);
        ItemArrangeTool::armItems(*m_scene, m_currentTool);
        break;
    default:
        viewport()->setCursor(Qt::CrossCursor);
        break;
    }
}

// --- Tools -------------------------------------------------------------------------------

void WhiteboardView::setCurrentTool(AnnotationTool tool)
{
    // Comes before the comparison, so choosing the tool that is already active still leaves region
    // zoom.
    setRegionZoomActive(false);
    if (tool == m_currentTool)
        return;
    // Open input is closed while m_currentTool still names the old tool, because
    // finishEraserStroke tests it and finishTextEditing passes it to the editor.
    finishEraserStroke();
    cancelCurrentDrawing();
    m_textInteraction.reset();
    finishTextEditing();
    // Going from Move to Select disarms here and arms again in updateToolCursor, which starts the
    // new tool from a clean drag mode.
    if (ItemArrangeTool::isArrangeTool(m_currentTool)) {
        setDragMode(QGraphicsView::NoDrag);
        ItemArrangeTool::disarmItems(*m_scene);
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
    // Keeps the width from 1 to 50: 0 becomes 1 and 80 becomes 50.
    m_penWidth = std::clamp(width, 1, 50);
}

void WhiteboardView::setPenStyle(Qt::PenStyle style)
{
    // Solid, dash and dot are kept; every other style, NoPen included, turns into a solid line.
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
    if (ItemStrokeTool* tool = itemStrokeTool()) {
        // The counter is raised before use, so each stroke receives a higher z value than the
        // strokes and texts before it.
        tool->begin(m_scene, m_currentTool, scenePos, currentPen(), m_fillColor, ++m_zCounter);
    } else if (m_currentTool == AnnotationTool::Eraser) {
        m_eraserTool.begin(scenePos);
        // Erases at the press itself, so a click without movement also works.
        eraseAt(scenePos);
    } else {
        // Tools without a stroke leave no drawing open, so later moves and the release do not act
        // on one.
        m_drawing = false;
    }
}

// Null means that the current tool draws no item by stroke; callers then test for the eraser
// separately.
ItemStrokeTool* WhiteboardView::itemStrokeTool()
{
    switch (m_currentTool) {
    case AnnotationTool::Pencil:
    case AnnotationTool::Highlighter:
        return &m_freehandTool;
    case AnnotationTool::Arrow:
    case AnnotationTool::Line:
    case AnnotationTool::Rect:
    case AnnotationTool::Ellipse:
        return &m_shapeTool;
    default:
        return nullptr;
    }
}

void WhiteboardView::continueDrawing(const QPointF& scenePos)
{
    if (!m_drawing)
        return;
    if (ItemStrokeTool* tool = itemStrokeTool())
        tool->extend(scenePos);
    else if (m_currentTool == AnnotationTool::Eraser)
        eraseAt(scenePos);
}

void WhiteboardView::finishDrawing(const QPointF& scenePos)
{
    // The eraser goes its own way because its items are already changed during the drag;
    // finishEraserStroke clears m_drawing and commits.
    if (m_drawing && m_currentTool == AnnotationTool::Eraser) {
        eraseAt(scenePos);
        finishEraserStroke();
        return;
    }
    ItemStrokeTool* tool = itemStrokeTool();
    // The tool's finish reports whether there is something to commit, so an empty result adds no
    // undo step. The commit comes before letGo, which runs for both tools in either case.
    if (m_drawing && tool && tool->finish(scenePos))
        commitAndAnnounce();
    m_drawing = false;
    m_freehandTool.letGo();
    m_shapeTool.letGo();
}

// Clearing m_drawing would make a later finishEraserStroke return early and leave its erasures out
// of the history. Callers that may interrupt an eraser stroke therefore finish it first.
void WhiteboardView::cancelCurrentDrawing()
{
    m_freehandTool.cancel();
    m_shapeTool.cancel();
    m_drawing = false;
}

// --- Text --------------------------------------------------------------------------------

void WhiteboardView::createTextAt(const QPointF& scenePos)
{
    // Texts draw from the same z counter as strokes, so the two kinds share one stacking order.
    m_textEditor.createAt(scenePos, m_penColor, m_penWidth, ++m_zCounter, m_currentTool);
}

void WhiteboardView::beginTextEditing(QGraphicsTextItem* item)
{
    m_textEditor.beginEditing(item, m_currentTool);
}

void WhiteboardView::finishTextEditing()
{
    m_textEditor.finishEditing(m_currentTool);
}

bool WhiteboardView::editingTextContains(const QPoint& viewPos) const
{
    QGraphicsTextItem* editing = m_textEditor.editingText();
    if (!editing || !m_frame.previewHasFrame())
        return false;
    // boundingRect is in the item's own coordinates, so the point goes from view to scene to item
    // before the test. This holds for a moved or rotated text too.
    const QPointF local = editing->mapFromScene(viewToScenePos(viewPos));
    return editing->boundingRect().contains(local);
}

// --- Eraser ------------------------------------------------------------------------------

void WhiteboardView::eraseAt(const QPointF& scenePos)
{
    const QSizeF referenceSize = m_frame.referenceFrameSize(sceneRect().size());
    // Listeners hear of every step that erased something, but the history waits for
    // finishEraserStroke, which makes a whole drag one undo step.
    if (m_eraserTool.eraseTo(*m_scene, transform(), scenePos, referenceSize, m_frame.frameRotation())) {
        m_cacheDirty = true;
        emit annotationStateChanged();
    }
}

void WhiteboardView::finishEraserStroke()
{
    if (!m_drawing || m_currentTool != AnnotationTool::Eraser)
        return;
    // Cleared before the commit, so a second call finds no open stroke and commits nothing twice.
    m_drawing = false;
    if (m_eraserTool.finishStroke())
        commitAndAnnounce();
}

// --- History -----------------------------------------------------------------------------

QSet<QGraphicsItem*> WhiteboardView::visibleItems() const
{
    QSet<QGraphicsItem*> visible;
    const auto items = m_scene->items();
    for (QGraphicsItem* item : items) {
        // A history state is the set of items visible at one moment. Erased or undone items stay
        // in the scene, hidden, and do not belong to it.
        if (item->isVisible())
            visible.insert(item);
    }
    return visible;
}

bool WhiteboardView::hasAnnotations() const
{
    const auto items = m_scene->items();
    // Counts visible items, as a scene whose items are all hidden looks empty to the user.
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
    const QSizeF size = m_frame.referenceFrameSize(sceneRect().size());
    const auto items = m_scene->items();
    // Makes sure every item has its frame reference before the state is stored, so that a later
    // frame change can remap items that are hidden by then.
    for (QGraphicsItem* item : items)
        AnnotationReference::ensure(item, size, m_frame.frameRotation());
    m_history.commit(visibleItems());
}

void WhiteboardView::commitAndAnnounce()
{
    commitHistoryState();
    emit annotationStateChanged();
}

void WhiteboardView::applyHistoryState(const QSet<QGraphicsItem*>& visible)
{
    const auto items = m_scene->items();
    // Visits the whole scene, so items outside the state are hidden and those inside shown,
    // whatever they were before.
    for (QGraphicsItem* item : items)
        item->setVisible(visible.contains(item));
    m_cacheDirty = true;
}

// Called before history is read or changed. An eraser stroke or a text edit may itself commit
// here; an undo pressed in the middle of an erasing drag thus first records the erasure and then
// takes it back.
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
        // Works on a copy, so showing and hiding items does not depend on the history's own
        // storage.
        applyHistoryState(QSet<QGraphicsItem*>(*state));
        emit annotationStateChanged();
    }
}

void WhiteboardView::redo()
{
    // Ending input may add a state, so the history is asked for a redo afterwards, when its
    // position is settled.
    endTransientInput();
    if (const QSet<QGraphicsItem*>* state = m_history.redo()) {
        applyHistoryState(QSet<QGraphicsItem*>(*state));
        emit annotationStateChanged();
    }
}

void WhiteboardView::clearAnnotations()
{
    endTransientInput();
    // Taken after the input is ended, so a text just finished is included. With nothing visible,
    // no history state is added.
    const QSet<QGraphicsItem*> visible = visibleItems();
    if (visible.isEmpty())
        return;
    // Hiding keeps the items in the scene, so an undo can show them again.
    for (QGraphicsItem* item : visible)
        item->hide();
    commitHistoryState();
    m_cacheDirty = true;
    emit annotationStateChanged();
}

// --- Export ------------------------------------------------------------------------------

const QImage& WhiteboardView::exportAnnotationsOnly()
{
    // With nothing visible there is no need to render; the renderer's cleared layer is returned
    // and the flag is lowered to match.
    if (!hasAnnotations()) {
        m_cacheDirty = false;
        return m_layerRenderer.clear();
    }
    const QRectF frameRect = m_frame.frameRect();
    const bool frameKnown = frameRect.width() > 0 && frameRect.height() > 0;
    // Rendering the frame's rectangle keeps the layer aligned with the picture. The scene
    // rectangle stands in until a frame is known.
    const QRectF source = frameKnown ? frameRect : sceneRect();
    const QImage& layer = m_layerRenderer.render(*m_scene, source, m_cacheDirty);
    // Lowered after rendering, since the renderer takes the flag to learn whether the scene
    // changed.
    m_cacheDirty = false;
    return layer;
}

QImage WhiteboardView::compositeImage(const QImage& frame)
{
    return MediaComposition::composite(frame, exportAnnotationsOnly());
}

// --- Events ------------------------------------------------------------------------------

void WhiteboardView::mousePressEvent(QMouseEvent* event)
{
    // The checks below run in order of priority: panning with the middle button, region zoom,
    // text, strokes, and last the arrange tools.
    if (!m_interactionEnabled) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const Qt::MouseButton button = event->button();

    // Panning works with every tool, but not during a stroke or a zoom drag, whose positions would
    // shift under the pointer.
    if (button == Qt::MiddleButton && m_frame.preview() && !m_drawing && !m_regionZoom.isDragging()) {
        m_textInteraction.reset();
        finishTextEditing();
        m_panning = true;
        m_lastPanPos = pos;
        updateToolCursor();
        event->accept();
        return;
    }
    if (m_regionZoomActive && button == Qt::LeftButton) {
        // A press beside the picture starts no drag but is still accepted, so it does not fall
        // through to the tool.
        if (m_frame.previewHasFrame() && m_frame.previewImageRect().contains(QPointF(pos)))
            m_regionZoom.begin(viewport(), pos);
        event->accept();
        return;
    }
    if (!ItemArrangeTool::isArrangeTool(m_currentTool)) {
        if (m_currentTool == AnnotationTool::Text) {
            if (button != Qt::LeftButton) {
                QGraphicsView::mousePressEvent(event);
                return;
            }
            // The action is chosen before editing is ended, because it depends on whether a text
            // is open. A click beside the open text closes it and does nothing on release; the
            // next click can then create a new one.
            const int action = m_textInteraction.beginPress(editingTextItem() != nullptr, editingTextContains(pos),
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
        // A stroke must start inside the picture. An ignored press goes on to the parent widget.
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
    // itemAt returns the topmost item, so a press on something lying over the edited text also
    // ends the editing.
    if (editingTextItem() && button == Qt::LeftButton && m_scene->itemAt(scenePos, transform()) != editingTextItem())
        finishTextEditing();
    // Asked after the editing may have ended above, so that same press can already start a pan.
    if (m_frame.preview() && !editingTextItem() && button == Qt::LeftButton
        && ItemArrangeTool::pressPans(*m_frame.preview(), *m_scene, scenePos, transform())) {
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
    if (m_panning && m_frame.preview()) {
        // Measured from the last event, not from the press, because panBy adds up: x going 100,
        // 110, 125 pans by 10 and then 15.
        const QPoint delta = pos - m_lastPanPos;
        m_lastPanPos = pos;
        m_frame.preview()->panBy(QPointF(delta));
        event->accept();
        return;
    }
    if (m_regionZoom.isDragging()) {
        // The selection is limited to the part of the picture that is visible in the viewport.
        m_regionZoom.drag(pos, viewport()->rect() & m_frame.previewImageRect().toAlignedRect());
        event->accept();
        return;
    }
    if (ItemArrangeTool::isArrangeTool(m_currentTool) || !m_drawing || !(event->buttons() & Qt::LeftButton)) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // A stroke led out of the picture continues at its edge, as the position is clamped.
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
    // A pan starts with the middle button or, with an arrange tool, the left one, so the release
    // of either ends it.
    if (m_panning && (button == Qt::MiddleButton || button == Qt::LeftButton)) {
        m_panning = false;
        updateToolCursor();
        event->accept();
        return;
    }
    if (m_regionZoom.isDragging() && button == Qt::LeftButton) {
        // The region is read first because leaving the mode cancels the drag that holds it. Each
        // activation serves one zoom.
        const QRect region = m_regionZoom.regionTo(pos);
        setRegionZoomActive(false);
        if (m_frame.preview())
            RegionZoomTool::zoomPreview(*m_frame.preview(), region, pos);
        event->accept();
        return;
    }
    // Swallows the release of a press that began beside the picture.
    if (m_regionZoomActive && button == Qt::LeftButton) {
        event->accept();
        return;
    }
    if (ItemArrangeTool::isArrangeTool(m_currentTool)) {
        // The base class finishes the move first, so the references are then renewed from the
        // final positions.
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
        // Taking the action also resets it, so a second release without a press does nothing. A
        // text needs both press and release inside the picture.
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
    // The drawing may have been dropped since the press, for example by an undo; the release then
    // has nothing to commit.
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
    // The arrange tools open a text for editing by double click. The topmost item counts, so a
    // text under another item is not reached, and the cast gives null for an empty spot.
    if (ItemArrangeTool::isArrangeTool(m_currentTool)) {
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
    SharedPreviewWidget* preview = m_frame.preview();
    if (preview && m_interactionEnabled && !m_drawing && !m_regionZoom.isDragging() && !editingTextItem() && delta != 0
        && preview->imageRect().contains(event->position())) {
        // One wheel notch is 120 units and scales by 1.2; two give 1.2 * 1.2 = 1.44, and one
        // backwards gives 1 / 1.2, about 0.83. Opposite turns therefore cancel out. The point
        // under the pointer is passed as the anchor.
        preview->zoomAt(event->position(), std::pow(1.2f, static_cast<float>(delta) / 120.0f));
        event->accept();
        return;
    }
    // The base class is not called, as it would try to scroll; the parent widget may use the
    // event.
    event->ignore();
}

void WhiteboardView::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves region zoom first, then text editing. In other cases the key goes to the base
    // class.
    if (event->key() == Qt::Key_Escape) {
        if (m_regionZoomActive) {
            setRegionZoomActive(false);
            event->accept();
            return;
        }
        if (editingTextItem()) {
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
    // The new size may change where the preview puts its picture, so the view is aligned again;
    // without a frame this does nothing.
    updateSyncTransform();
}

void WhiteboardView::scrollContentsBy(int dx, int dy)
{
    // The view never scrolls: the preview's transform places the scene.
    Q_UNUSED(dx);
    Q_UNUSED(dy);
    // Repaints the whole viewport in place of the base class's shifting of pixels already drawn.
    viewport()->update();
}
