#pragma once

#include "views/settings/SettingsPage.h"

// The shortcuts page: the workspace's keys, for reading only, named as the interface language
// names keys.
class ShortcutSettingsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit ShortcutSettingsPage(QWidget* parent);

    void retranslateUI() override;
};
