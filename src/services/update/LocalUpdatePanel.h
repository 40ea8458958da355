#pragma once

#include "views/ui/ModalPanel.h"

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

// The update window: a modal-style panel used without modality or backdrop, showing the
// versions, the state of the update, a hint, the download progress and one action. While the
// update installs it cannot be closed.
class LocalUpdatePanel : public ModalPanel
{
public:
    LocalUpdatePanel();
    ~LocalUpdatePanel() override;

    QLabel* versionLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* hintLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* actionButton = nullptr;
    bool installing = false;
    // Runs after a language change so that every text is set again.
    std::function<void()> onLanguageChanged;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onCloseRequested() override;
};
