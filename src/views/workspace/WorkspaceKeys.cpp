#include "views/workspace/WorkspaceKeys.h"

#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"

#include <QKeyEvent>

WorkspaceKeys::WorkspaceKeys(Hooks keyHooks)
    : hooks(std::move(keyHooks))
{
}

bool WorkspaceKeys::keyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (hooks.guideRunning()) {
        if (key == Qt::Key_Escape)
            hooks.hideGuide();
        event->accept();
        return true;
    }
    if (key == Qt::Key_Escape && hooks.guideInvitationVisible()) {
        hooks.hideGuide();
        event->accept();
        return true;
    }

    WhiteboardViewModel* viewModel = hooks.whiteboardViewModel();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool command = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    // Redo is Ctrl+Shift+Z, and Ctrl+Y as well.
    const bool redo = command && ((key == Qt::Key_Z && (modifiers & Qt::ShiftModifier))
                                  || (key == Qt::Key_Y && !(modifiers & Qt::ShiftModifier)));
    if (viewModel && (redo || (key == Qt::Key_Z && command))) {
        if (redo)
            viewModel->redo();
        else
            viewModel->undo();
        event->accept();
        return true;
    }

    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_F:
    case Qt::Key_R:
        // A held key repeats: one photo, one freeze toggle, one recording start per press.
        if (viewModel && !isKeyRepeat(event)) {
            if (key == Qt::Key_Space)
                viewModel->captureScreen();
            else if (key == Qt::Key_F)
                viewModel->toggleFreeze();
            else
                viewModel->toggleRecording();
        }
        event->accept();
        return true;
    case Qt::Key_E:
    case Qt::Key_P:
        if (viewModel)
            viewModel->setCurrentTool(key == Qt::Key_E ? int(AnnotationTool::Eraser) : int(AnnotationTool::Pencil));
        event->accept();
        return true;
    case Qt::Key_Escape:
        hooks.closePopups();
        event->accept();
        return true;
    default:
        return false;
    }
}

void WorkspaceKeys::keyRelease(const QKeyEvent* event)
{
    lastKeyRelease = {event->key(), event->timestamp()};
}

// X delivers a held key as release and press pairs that share one time stamp. Qt marks the
// press of such a pair as a repeat only when both are already read from the connection; a pair
// split between two reads comes as a new press. A press stamped with the time of the same key's
// release is the key still held.
bool WorkspaceKeys::isKeyRepeat(const QKeyEvent* event) const
{
    if (event->isAutoRepeat())
        return true;
    return event->timestamp() != 0 && event->key() == lastKeyRelease.key
        && event->timestamp() == lastKeyRelease.timestamp;
}
