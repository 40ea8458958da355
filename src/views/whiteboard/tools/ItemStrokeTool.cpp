/*
 * Keeps the pointer to the item of the running stroke and guards the steps around the subclass
 * hooks: place starts a stroke, extend and finish reshape it, and letGo or cancel ends it.
 */
#include "views/whiteboard/tools/ItemStrokeTool.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

void ItemStrokeTool::place(QGraphicsScene* scene, QGraphicsItem* item, double z)
{
    scene->addItem(item);
    item->setZValue(z);
    m_item = item;
}

void ItemStrokeTool::extend(const QPointF& scenePos)
{
    if (m_item)
        reshape(scenePos);
}

bool ItemStrokeTool::finish(const QPointF& scenePos)
{
    if (!m_item)
        return false;
    reshape(scenePos);
    complete();
    return true;
}

void ItemStrokeTool::letGo()
{
    m_item = nullptr;
    release();
}

void ItemStrokeTool::cancel()
{
    if (m_item) {
        if (QGraphicsScene* scene = m_item->scene())
            scene->removeItem(m_item);
        delete m_item;
    }
    // Clears the pointer to the deleted item and lets the subclass release its stroke data.
    letGo();
}
