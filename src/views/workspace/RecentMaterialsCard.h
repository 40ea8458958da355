#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

class ModuleManager;
class PopupPanel;
class QPushButton;
class QWidget;

// The recent-materials entry over the picture (with the number of materials) and the card it
// opens: the latest pictures and recordings, and the two folders. Its texts are the window's.
class RecentMaterialsCard : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // The entry lies in `previewContainer`; the card opens over `window`.
    RecentMaterialsCard(QWidget* window, QWidget* previewContainer, ModuleManager* manager);

    QPushButton* button() const { return rizadadoreRecentMaterials; }
    // The open card, else null.
    PopupPanel* popover() const { return recentMaterialsPopover; }
    void showRecentMaterials();
    void refreshRecentMaterialsCount();

private:
    QWidget* window;
    QPointer<ModuleManager> moduleManager;
    QPushButton* rizadadoreRecentMaterials = nullptr;
    PopupPanel* recentMaterialsPopover = nullptr;
};
