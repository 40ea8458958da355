#pragma once

#include <QKeyCombination>
#include <QtGlobal>

// The workspace window's keys, in the order the settings window's shortcuts page lists them.
// WorkspaceKeys acts on them (there Meta counts as Ctrl, and a held key counts once); the page
// shows each with what it does, its keys named as the interface language names keys. Texts are
// in the settings dialog's translation context.
namespace WorkspaceShortcuts {

struct Shortcut
{
    const char* action;
    QKeyCombination keys;
    // A second key that does the same, or none (Qt::Key_unknown).
    QKeyCombination alternative = {};
};

inline constexpr Shortcut kCapture{QT_TRANSLATE_NOOP("SettingsDialog", "拍照"), Qt::Key_Space};
inline constexpr Shortcut kFreeze{QT_TRANSLATE_NOOP("SettingsDialog", "冻结 / 恢复"), Qt::Key_F};
inline constexpr Shortcut kRecord{QT_TRANSLATE_NOOP("SettingsDialog", "开始 / 停止录像"), Qt::Key_R};
inline constexpr Shortcut kPencil{QT_TRANSLATE_NOOP("SettingsDialog", "画笔"), Qt::Key_P};
inline constexpr Shortcut kEraser{QT_TRANSLATE_NOOP("SettingsDialog", "橡皮擦"), Qt::Key_E};
inline constexpr Shortcut kUndo{QT_TRANSLATE_NOOP("SettingsDialog", "撤销"), Qt::ControlModifier | Qt::Key_Z};
inline constexpr Shortcut kRedo{QT_TRANSLATE_NOOP("SettingsDialog", "重做"),
                                Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y};
// Escape also ends the guide and hides its invitation.
inline constexpr Shortcut kClosePopups{QT_TRANSLATE_NOOP("SettingsDialog", "关闭浮层"), Qt::Key_Escape};

inline constexpr Shortcut kAll[] = {kCapture, kFreeze, kRecord, kPencil, kEraser, kUndo, kRedo, kClosePopups};

} // namespace WorkspaceShortcuts
