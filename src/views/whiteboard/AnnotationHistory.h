#pragma once

#include <QList>
#include <QSet>

class QGraphicsItem;

// Undo history as visibility snapshots: each step is the set of annotation items visible at
// that moment. The history never owns or touches the items; the canvas does.
class AnnotationHistory
{
public:
    // One empty snapshot, on screen.
    AnnotationHistory();

    const QSet<QGraphicsItem*>& current() const { return m_states.at(m_cursor); }
    // Appends `visible` after the cursor (dropping the redo branch) unless it equals the
    // current snapshot; false when nothing changed.
    bool commit(const QSet<QGraphicsItem*>& visible);
    // The snapshot one step back (forward), now current; null at the end.
    const QSet<QGraphicsItem*>* undo();
    const QSet<QGraphicsItem*>* redo();
    bool canUndo() const { return m_cursor > 0; }
    bool canRedo() const { return m_cursor + 1 < m_states.size(); }
    // Whether any snapshot holds the item.
    bool references(const QGraphicsItem* item) const;

private:
    QList<QSet<QGraphicsItem*>> m_states;
    qsizetype m_cursor = 0;
};
