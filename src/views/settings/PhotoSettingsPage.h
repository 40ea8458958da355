#pragma once

#include "views/settings/SettingsPage.h"

class QCheckBox;
class QComboBox;
class QJsonObject;
class QLineEdit;

// The photo page: where photos go, their format, whether annotations go into them, how they are
// named and whether the shutter sounds.
class PhotoSettingsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit PhotoSettingsPage(QWidget* parent);

    // Reads and writes the page's keys of the whiteboard's settings.
    void loadSettings(const QJsonObject& module);
    void saveSettings(QJsonObject& module) const;
    void retranslateUI() override;

private:
    QLineEdit* m_photoFolderEdit = nullptr;
    QComboBox* m_photoFormatCombo = nullptr;
    QComboBox* m_annotationOutputCombo = nullptr;
    QComboBox* m_namingCombo = nullptr;
    QLineEdit* m_prefixEdit = nullptr;
    QCheckBox* m_captureSoundCheck = nullptr;
};
