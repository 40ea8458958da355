/*
 * Moves a cursor over a list of snapshots that never becomes empty, so reading the current one
 * needs no check.
 */
#include "views/whiteboard/AnnotationHistory.h"

AnnotationHistory::AnnotationHistory()
{
    m_states.append(QSet<QGraphicsItem*>());
}

bool AnnotationHistory::commit(const QSet<QGraphicsItem*>& visible)
{
    if (visible == m_states.at(m_cursor))
        return false;
    // With snapshots 0 to 3 and the cursor on 1, this drops 2 and 3, and the new one becomes 2.
    m_states.resize(m_cursor + 1);
    m_states.append(visible);
    m_cursor = m_states.size() - 1;
    return true;
}

const QSet<QGraphicsItem*>* AnnotationHistory::undo()
{
    if (!canUndo())
        return nullptr;
    --m_cursor;
    return &m_states.at(m_cursor);
}

const QSet<QGraphicsItem*>* AnnotationHistory::redo()
{
    if (!canRedo())
        return nullptr;
    ++m_cursor;
    return &m_states.at(m_cursor);
}

bool AnnotationHistory::references(const QGraphicsItem* item) const
{
    // The set stores non-const pointers; the cast serves the lookup only.
    auto* key = const_cast<QGraphicsItem*>(item);
    for (const auto& state : m_states) {
        if (state.contains(key))
            return true;
    }
    return false;
}
