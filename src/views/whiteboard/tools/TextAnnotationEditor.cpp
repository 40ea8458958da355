/*
 * Turns one text item of the scene at a time into an in-place editor and back. Both ways in,
 * createAt and beginEditing, end another open edit first, so m_editingText is the only record of
 * what is open and is null between edits. Every edit ends in finishEditing, which takes the editor
 * behaviour off the item and then lets the wording decide whether it is committed, hidden or
 * deleted.
 */
#include "views/whiteboard/tools/TextAnnotationEditor.h"

#include "views/whiteboard/AnnotationHistory.h"
#include "views/whiteboard/tools/ItemArrangeTool.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QInputMethod>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

TextAnnotationEditor::TextAnnotationEditor(QGraphicsView* view, const AnnotationHistory& history,
                                           std::function<void()> commit)
    : m_view(view)
    , m_history(history)
    , m_commit(std::move(commit))
{
}

void TextAnnotationEditor::createAt(const QPointF& scenePos, const QColor& color, int penWidth, double z,
                                    AnnotationTool currentTool)
{
    finishEditing(currentTool);
    auto* text = new QGraphicsTextItem;
    text->setPlainText(QString());
    text->setDefaultTextColor(color);
    QFont font;
    // A pen width of 4 gives 20 pixel text. Qt refuses pixel sizes of zero or less, so the width
    // has to be at least 1.
    font.setPixelSize(5 * penWidth);
    text->setFont(font);
    text->setPos(scenePos);
    text->setZValue(z);
    text->setFlag(QGraphicsItem::ItemIsFocusable, true);
    text->setFlag(QGraphicsItem::ItemIsSelectable, false);
    text->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_view->scene()->addItem(text);
    beginEditing(text, currentTool);
}

void TextAnnotationEditor::beginEditing(QGraphicsTextItem* item, AnnotationTool currentTool)
{
    if (!item)
        return;
    // A second call for the open item must not reach the code below: m_editingStartText would then
    // take the half-edited wording.
    if (m_editingText == item) {
        focusEditingText(item);
        return;
    }
    if (m_editingText)
        finishEditing(currentTool);
    item->setFlag(QGraphicsItem::ItemIsFocusable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    // The wrap width grows with the font: 20 pixel text gets 160, 10 pixel text the minimum of
    // 120.
    item->setTextWidth(std::max(120, 8 * item->font().pixelSize()));
    item->setTextInteractionFlags(Qt::TextEditorInteraction);
    m_editingText = item;
    m_editingStartText = item->toPlainText();
    focusEditingText(item);
    // The rest of the click's event processing may move the focus; take it back afterwards.
    QTimer::singleShot(0, m_view, [this, item] {
        if (m_editingText == item)
            focusEditingText(item);
    });
}

void TextAnnotationEditor::focusEditingText(QGraphicsTextItem* item)
{
    m_view->setFocus();
    m_view->viewport()->setFocus();
    m_view->scene()->setFocusItem(item);
    item->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = item->textCursor();
    cursor.select(QTextCursor::Document);
    item->setTextCursor(cursor);
}

void TextAnnotationEditor::finishEditing(AnnotationTool currentTool)
{
    if (!m_editingText)
        return;
    QGraphicsTextItem* item = m_editingText;
    QGraphicsScene* scene = m_view->scene();
    // Text still being composed with an input method is kept.
    if (scene->focusItem() == item)
        QGuiApplication::inputMethod()->commit();
    // Cleared before the focus is dropped and m_commit runs, so a nested call returns at the top.
    m_editingText = nullptr;
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    item->setTextCursor(cursor);
    item->setTextInteractionFlags(Qt::NoTextInteraction);
    item->clearFocus();
    item->setTextWidth(-1);
    item->setFlag(QGraphicsItem::ItemIsSelectable, currentTool == AnnotationTool::Select);
    item->setFlag(QGraphicsItem::ItemIsMovable, ItemArrangeTool::isArrangeTool(currentTool));

    // Wording of spaces or line breaks alone counts as empty; otherwise the text is kept
    // untrimmed.
    if (!item->toPlainText().trimmed().isEmpty()) {
        m_commit();
    } else if (m_history.references(item)) {
        // An emptied text the history still shows: it keeps its wording and is hidden as one
        // step, so undo brings it back.
        item->setPlainText(m_editingStartText);
        item->hide();
        m_commit();
    } else {
        // removeItem hands ownership back, hence the delete. The history holds no reference here,
        // so no step is recorded.
        scene->removeItem(item);
        delete item;
    }
}
