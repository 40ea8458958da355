#include "views/settings/ShortcutSettingsPage.h"

#include "views/workspace/WorkspaceShortcuts.h"

#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The key names the list shows. Qt names keys in the context "QShortcut"; the translation files
// hold these names there in every language, so the list and the menus' shortcuts say the same.
[[maybe_unused]] const char* const kKeyNames[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Space"),
    QT_TRANSLATE_NOOP("QShortcut", "Esc"),
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
    QT_TRANSLATE_NOOP("QShortcut", "Shift"),
};

// Where a key label keeps its keys, for the next language.
constexpr char kKeysProperty[] = "shortcutKeys";

QString keysText(const QStringList& portable)
{
    QStringList names;
    for (const QString& keys : portable)
        names << QKeySequence(keys, QKeySequence::PortableText).toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(" / "));
}

QLabel* createKeyLabel(const QStringList& keys, QWidget* parent)
{
    auto* label = new QLabel(keysText(keys), parent);
    label->setObjectName(QStringLiteral("rizadadoreShortcutKey"));
    label->setProperty(kKeysProperty, keys);
    return label;
}

} // namespace

ShortcutSettingsPage::ShortcutSettingsPage(QWidget* parent)
    : SettingsPage(QT_TRANSLATE_NOOP("SettingsDialog", "快捷键"), parent)
{
    for (const WorkspaceShortcuts::Shortcut& shortcut : WorkspaceShortcuts::kAll) {
        QStringList keys{QKeySequence(shortcut.keys).toString(QKeySequence::PortableText)};
        if (shortcut.alternative.key() != Qt::Key_unknown)
            keys << QKeySequence(shortcut.alternative).toString(QKeySequence::PortableText);
        addSettingRow(shortcut.action, createKeyLabel(keys, this));
    }

    pageLayout()->addStretch(1);
}

void ShortcutSettingsPage::retranslateUI()
{
    SettingsPage::retranslateUI();
    for (QLabel* label : findChildren<QLabel*>(QStringLiteral("rizadadoreShortcutKey")))
        label->setText(keysText(label->property(kKeysProperty).toStringList()));
}
