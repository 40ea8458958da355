#include "views/settings/ShortcutSettingsPage.h"

#include "views/SettingsDialog.h"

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
    QLabel* space = createKeyLabel(SettingsDialog::tr("Space"), this);
    space->setProperty(kSourceProperty, QStringLiteral("Space"));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "拍照"), space);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "冻结 / 恢复"), createKeyLabel(QStringLiteral("F"), this));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "开始 / 停止录像"), createKeyLabel(QStringLiteral("R"), this));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "画笔"), createKeyLabel(QStringLiteral("P"), this));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "橡皮擦"), createKeyLabel(QStringLiteral("E"), this));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "撤销"), createKeyLabel(QStringLiteral("Ctrl+Z"), this));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "重做"), createKeyLabel(QStringLiteral("Ctrl+Shift+Z"), this));
    QLabel* esc = createKeyLabel(SettingsDialog::tr("Esc"), this);
    esc->setProperty(kSourceProperty, QStringLiteral("Esc"));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "关闭浮层"), esc);

    pageLayout()->addStretch(1);
}
