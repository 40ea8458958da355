#include "views/workspace/WorkspaceKeys.h"

#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/workspace/WorkspaceShortcuts.h"

#include <QKeyEvent>

WorkspaceKeys::WorkspaceKeys(Hooks keyHooks)
    : hooks(std::move(keyHooks))
{
}

bool WorkspaceKeys::keyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (hooks.guideRunning()) {
        if (key == WorkspaceShortcuts::kClosePopups.keys.key())
            hooks.hideGuide();
        event->accept();
        return true;
    }
    if (key == WorkspaceShortcuts::kClosePopups.keys.key() && hooks.guideInvitationVisible()) {
        hooks.hideGuide();
        event->accept();
        return true;
    }

    WhiteboardViewModel* viewModel = hooks.whiteboardViewModel();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool command = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    // Redo is Ctrl+Shift+Z, and Ctrl+Y as well.
    const bool redo = command
        && ((key == WorkspaceShortcuts::kRedo.keys.key() && (modifiers & Qt::ShiftModifier))
            || (key == WorkspaceShortcuts::kRedo.alternative.key() && !(modifiers & Qt::ShiftModifier)));
    if (viewModel && (redo || (key == WorkspaceShortcuts::kUndo.keys.key() && command))) {
        if (redo)
            viewModel->redo();
        else
            viewModel->undo();
        event->accept();
        return true;
    }

    switch (key) {
    case WorkspaceShortcuts::kCapture.keys.key():
    case WorkspaceShortcuts::kFreeze.keys.key():
    case WorkspaceShortcuts::kRecord.keys.key():
        // A held key repeats: one photo, one freeze toggle, one recording start per press.
        if (viewModel && !isKeyRepeat(event)) {
            if (key == WorkspaceShortcuts::kCapture.keys.key())
                viewModel->captureScreen();
            else if (key == WorkspaceShortcuts::kFreeze.keys.key())
                viewModel->toggleFreeze();
            else
                viewModel->toggleRecording();
        }
        event->accept();
        return true;
    case WorkspaceShortcuts::kEraser.keys.key():
    case WorkspaceShortcuts::kPencil.keys.key():
        if (viewModel)
            viewModel->setCurrentTool(key == WorkspaceShortcuts::kEraser.keys.key() ? int(AnnotationTool::Eraser)
                                                                                      : int(AnnotationTool::Pencil));
        event->accept();
        return true;
    case WorkspaceShortcuts::kClosePopups.keys.key():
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
