#pragma once

#include "viewmodels/modules/WhiteboardTypes.h"

#include <QString>

#include <functional>

class AnnotationHistory;
class QColor;
class QGraphicsTextItem;
class QGraphicsView;
class QPointF;

// Text annotations: creates them and edits one at a time in place. A text becomes (or stays)
// an annotation when editing ends with some wording; an empty new text is deleted. GUI thread
// only.
class TextAnnotationEditor
{
public:
    // `view` shows the scene the texts live in and takes the keyboard focus while editing;
    // `commit` records a history step and announces it. Both outlive the editor.
    TextAnnotationEditor(QGraphicsView* view, const AnnotationHistory& history, std::function<void()> commit);

    // The item being edited, or null.
    QGraphicsTextItem* editingText() const { return m_editingText; }

    // A new empty text at `scenePos` in `color`, 5 pen widths high, at `z`, opened for editing.
    // A text already being edited is finished first; `currentTool` gives its flags back.
    void createAt(const QPointF& scenePos, const QColor& color, int penWidth, double z, AnnotationTool currentTool);
    void beginEditing(QGraphicsTextItem* item, AnnotationTool currentTool);
    // The edited text becomes movable (and selectable) again as `currentTool` wants.
    void finishEditing(AnnotationTool currentTool);

private:
    void focusEditingText(QGraphicsTextItem* item);

    QGraphicsView* m_view;
    const AnnotationHistory& m_history;
    std::function<void()> m_commit;
    QGraphicsTextItem* m_editingText = nullptr;
    QString m_editingStartText; // the wording when the edit began
};
