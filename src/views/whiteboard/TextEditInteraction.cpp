/*
 * Decides at press time what the mouse release will do, and hands that decision out once.
 */
#include "views/whiteboard/TextEditInteraction.h"

int TextEditInteraction::beginPress(bool hasEditingText, bool pressInsideEditingText, bool pressInsideImage)
{
    if (hasEditingText)
        m_pendingReleaseAction = pressInsideEditingText ? PassToEditingText : FinishedEditing;
    else
        m_pendingReleaseAction = pressInsideImage ? CreateOnRelease : PressOutsideImage;
    return m_pendingReleaseAction;
}

int TextEditInteraction::takeReleaseAction()
{
    // Resetting to NoAction keeps a second release from repeating the action.
    const int action = m_pendingReleaseAction;
    m_pendingReleaseAction = NoAction;
    return action;
}
