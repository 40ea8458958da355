#pragma once

#include <QtGlobal>

#include <functional>

class QKeyEvent;
class WhiteboardViewModel;

// The workspace window's keys: Escape for the guide and the open popups, undo and redo (Ctrl+Y
// too), and the single-letter tools and actions, with a held key taken once.
class WorkspaceKeys
{
public:
    // What the keys ask of the window around them.
    struct Hooks
    {
        std::function<WhiteboardViewModel*()> whiteboardViewModel;
        std::function<bool()> guideRunning;
        std::function<bool()> guideInvitationVisible;
        std::function<void()> hideGuide;
        std::function<void()> closePopups; // the picker, the device popover and the recent materials
    };

    explicit WorkspaceKeys(Hooks keyHooks);

    // Handles the press and accepts it; false for a key the window passes on.
    bool keyPress(QKeyEvent* event);
    // Records the release, for telling a held key from a new press.
    void keyRelease(const QKeyEvent* event);

private:
    bool isKeyRepeat(const QKeyEvent* event) const;

    Hooks hooks;
    struct KeyRelease {
        int key = 0;
        quint64 timestamp = 0;
    };
    KeyRelease lastKeyRelease;
};
