#pragma once

// What a left release with the text tool does, decided at the press.
class TextEditInteraction
{
public:
    enum Action : int {
        NoAction = 0,
        PressOutsideImage = 1,   // nothing on release
        CreateOnRelease = 2,     // a text is created at the release point inside the picture
        PassToEditingText = 3,   // press and release go to the text being edited
        FinishedEditing = 4,     // editing ended at the press; nothing on release
    };

    // Stores and returns the action for a press.
    int beginPress(bool hasEditingText, bool pressInsideEditingText, bool pressInsideImage);
    // The pending action, which is reset to NoAction.
    int takeReleaseAction();
    void reset() { m_pendingReleaseAction = NoAction; }

private:
    int m_pendingReleaseAction = NoAction;
};
