/*
 * Builds the photo page's rows and moves their values between the widgets and a JSON settings
 * object. The constructor fills the combo boxes and forwards edits to changed(). loadSettings()
 * then puts stored values into the widgets, and saveSettings() reads them back out. The format box
 * is matched by its text through a shared table, while the annotation and naming boxes carry their
 * stored values as item data, so item order, data and loading must agree.
 */
#include "views/settings/PhotoSettingsPage.h"

#include "services/SettingsKeys.h"
#include "utils/AppPaths.h"
#include "views/SettingsDialog.h"
#include "views/ui/FittingComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Photo formats as listed, with the number each is stored as.
struct PhotoFormat
{
    const char* text;
    int stored;
};
// Row order is display order and is independent of the stored numbers: JPG is row 0 but is stored
// as 2. The fallback in photoFormatIndexFor() relies on JPG staying first.
constexpr PhotoFormat kPhotoFormats[] = {{"JPG", 2}, {"PNG", 1}, {"BMP", 0}, {"TIF", 3}};
constexpr int kDefaultPhotoFormat = SettingsKeys::kOutputFormat.defaultValue;

// Searches by stored number, not by position: 2 gives index 0 and 1 gives index 1. A number
// missing from the table, such as 9, selects the first row.
int photoFormatIndexFor(int stored)
{
    for (int i = 0; i < int(std::size(kPhotoFormats)); ++i) {
        if (kPhotoFormats[i].stored == stored)
            return i;
    }
    return 0; // JPG
}

// The inverse lookup works on the visible text, which is possible because format names are never
// translated. Text that matches no row, such as that of an empty selection, yields the default.
int storedPhotoFormatFor(const QString& text)
{
    for (const PhotoFormat& format : kPhotoFormats) {
        if (text == QLatin1String(format.text))
            return format.stored;
    }
    return kDefaultPhotoFormat;
}

} // namespace

PhotoSettingsPage::PhotoSettingsPage(QWidget* parent)
    : SettingsPage(QT_TRANSLATE_NOOP("SettingsDialog", "拍照"), parent)
{
    m_photoFolderEdit = addFolderRow(QT_TRANSLATE_NOOP("SettingsDialog", "选择拍照保存位置"));

    m_photoFormatCombo = new FittingComboBox(this);
    for (const PhotoFormat& format : kPhotoFormats)
        m_photoFormatCombo->addItem(QLatin1String(format.text));
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "格式"), m_photoFormatCombo);

    m_annotationOutputCombo = new FittingComboBox(this);
    // loadSettings() picks these two items by position, so true must stay at index 0 and false at
    // index 1.
    m_annotationOutputCombo->addItem(SettingsDialog::tr("画面 + 批注"), true);
    m_annotationOutputCombo->addItem(SettingsDialog::tr("仅原始画面"), false);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "批注输出"), m_annotationOutputCombo);

    addOutputSizeRow();

    // Here each item's data equals its index, which lets loadSettings() use the stored number
    // directly as the index.
    m_namingCombo = new FittingComboBox(this);
    m_namingCombo->addItem(SettingsDialog::tr("序列号"), 0);
    m_namingCombo->addItem(SettingsDialog::tr("日期时间"), 1);
    m_namingCombo->addItem(SettingsDialog::tr("仅前缀"), 2);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "命名方式"), m_namingCombo);

    m_prefixEdit = new QLineEdit(this);
    m_prefixEdit->setMaximumWidth(220);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "文件名前缀"), m_prefixEdit);

    m_captureSoundCheck = new QCheckBox(SettingsDialog::tr("拍照时播放快门声音"), this);
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "提示音"), m_captureSoundCheck);

    pageLayout()->addStretch(1);

    // Connected after the boxes are filled, because adding the first item already changes the
    // current index.
    connect(m_photoFormatCombo, &QComboBox::currentIndexChanged, this, &SettingsPage::changed);
    connect(m_annotationOutputCombo, &QComboBox::currentIndexChanged, this, &SettingsPage::changed);
    connect(m_namingCombo, &QComboBox::currentIndexChanged, this, &SettingsPage::changed);
    connect(m_prefixEdit, &QLineEdit::editingFinished, this, &SettingsPage::changed);
    connect(m_captureSoundCheck, &QCheckBox::toggled, this, &SettingsPage::changed);
}

void PhotoSettingsPage::loadSettings(const QJsonObject& module)
{
    const QString photoFolder = SettingsKeys::kSavePath.read(module);
    // An empty stored folder shows the default path, and a later save writes that path out
    // explicitly.
    showFolderPath(m_photoFolderEdit, photoFolder.isEmpty() ? AppPaths::dataPath() : photoFolder);

    m_photoFormatCombo->setCurrentIndex(
        photoFormatIndexFor(SettingsKeys::kOutputFormat.read(module)));
    m_annotationOutputCombo->setCurrentIndex(SettingsKeys::kIncludeAnnotations.read(module) ? 0 : 1);
    // An index outside the list leaves the box without a selection.
    m_namingCombo->setCurrentIndex(SettingsKeys::kNamingMethod.read(module));
    m_prefixEdit->setText(SettingsKeys::kNamePrefix.read(module));
    m_captureSoundCheck->setChecked(SettingsKeys::kCaptureSound.read(module));
}

void PhotoSettingsPage::saveSettings(QJsonObject& module) const
{
    module.insert(SettingsKeys::kOutputFormat.key(), storedPhotoFormatFor(m_photoFormatCombo->currentText()));
    module.insert(SettingsKeys::kSavePath.key(), folderOf(m_photoFolderEdit));
    module.insert(SettingsKeys::kIncludeAnnotations.key(), m_annotationOutputCombo->currentData().toBool());
    // Without a selection the data is invalid and toInt() gives 0, so a stored 7 loads as no
    // selection and is saved as 0.
    module.insert(SettingsKeys::kNamingMethod.key(), m_namingCombo->currentData().toInt());
    module.insert(SettingsKeys::kNamePrefix.key(), m_prefixEdit->text().trimmed());
    module.insert(SettingsKeys::kCaptureSound.key(), m_captureSoundCheck->isChecked());
}

void PhotoSettingsPage::retranslateUI()
{
    // The base class renews labels and push buttons only. Combo items and the check box are
    // renewed here, by the indexes the constructor gave them; item data and selection stay
    // untouched.
    SettingsPage::retranslateUI();
    m_annotationOutputCombo->setItemText(0, SettingsDialog::tr("画面 + 批注"));
    m_annotationOutputCombo->setItemText(1, SettingsDialog::tr("仅原始画面"));
    m_namingCombo->setItemText(0, SettingsDialog::tr("序列号"));
    m_namingCombo->setItemText(1, SettingsDialog::tr("日期时间"));
    m_namingCombo->setItemText(2, SettingsDialog::tr("仅前缀"));
    m_captureSoundCheck->setText(SettingsDialog::tr("拍照时播放快门声音"));
}
