#pragma once

#include "views/settings/SettingsPage.h"

class QLabel;
class QPushButton;

// The about page: the application's logo, name, version and rights, and the update button, whose
// text the page never sets.
class AboutSettingsPage : public SettingsPage
{
    Q_OBJECT
public:
    explicit AboutSettingsPage(QWidget* parent);

    QPushButton* updateButton() const { return m_localUpdateButton; }
    // Draws the logo at the screen's pixel ratio.
    void updateAboutLogo();

signals:
    void updateRequested();

private:
    QPushButton* m_localUpdateButton = nullptr;
    QLabel* m_versionLabel = nullptr;
    QLabel* m_logoLabel = nullptr;
};
