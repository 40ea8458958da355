#include "views/settings/ShortcutSettingsPage.h"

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
    const struct
    {
        const char* description;
        QStringList keys;
    } rows[] = {
        {QT_TRANSLATE_NOOP("SettingsDialog", "拍照"), {QStringLiteral("Space")}},
        {QT_TRANSLATE_NOOP("SettingsDialog", "冻结 / 恢复"), {QStringLiteral("F")}},
        {QT_TRANSLATE_NOOP("SettingsDialog", "开始 / 停止录像"), {QStringLiteral("R")}},
        {QT_TRANSLATE_NOOP("SettingsDialog", "画笔"), {QStringLiteral("P")}},
        {QT_TRANSLATE_NOOP("SettingsDialog", "橡皮擦"), {QStringLiteral("E")}},
        {QT_TRANSLATE_NOOP("SettingsDialog", "撤销"), {QStringLiteral("Ctrl+Z")}},
        {QT_TRANSLATE_NOOP("SettingsDialog", "重做"), {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")}},
        {QT_TRANSLATE_NOOP("SettingsDialog", "关闭浮层"), {QStringLiteral("Esc")}},
    };
    for (const auto& row : rows)
        addSettingRow(row.description, createKeyLabel(row.keys, this));

    pageLayout()->addStretch(1);
}

void ShortcutSettingsPage::retranslateUI()
{
    SettingsPage::retranslateUI();
    for (QLabel* label : findChildren<QLabel*>(QStringLiteral("rizadadoreShortcutKey")))
        label->setText(keysText(label->property(kKeysProperty).toStringList()));
}
