#pragma once

#include "views/settings/SettingsPage.h"

// The shortcuts page: the workspace's keys, for reading only.
class ShortcutSettingsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit ShortcutSettingsPage(QWidget* parent);
};
