#include "views/settings/ShortcutSettingsPage.h"

#include "views/SettingsDialog.h"
#include "views/workspace/WorkspaceShortcuts.h"

#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* createKeyLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("rizadadoreShortcutKey"));
    return label;
}

} // namespace

ShortcutSettingsPage::ShortcutSettingsPage(QWidget* parent)
    : SettingsPage(QT_TRANSLATE_NOOP("SettingsDialog", "快捷键"), parent)
{
    for (const WorkspaceShortcuts::Shortcut& shortcut : WorkspaceShortcuts::kAll) {
        QLabel* keys = createKeyLabel(
            shortcut.keyName ? SettingsDialog::tr(shortcut.keyName)
                             : QKeySequence(shortcut.keys).toString(QKeySequence::PortableText),
            this);
        if (shortcut.keyName)
            keys->setProperty(kSourceProperty, QString::fromLatin1(shortcut.keyName));
        addSettingRow(shortcut.action, keys);
    }

    pageLayout()->addStretch(1);
}
