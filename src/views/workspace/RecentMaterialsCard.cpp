/*
 * Keeps the entry button over the preview and builds a new card each time the card is shown. The
 * order of building matters: the folder buttons come first because their size hints go into the
 * card's width, the material rows follow because their names are shortened to that width, and the
 * position comes last because it needs the finished size. Buttons and card belong to their parent
 * widgets; recentMaterialsPopover remembers the card so the next showing can close it.
 */
#include "views/workspace/RecentMaterialsCard.h"

#include "modules/ModuleManager.h"
#include "utils/AppPaths.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/workspace/AvailableScreenArea.h"
#include "views/workspace/RecentThumbnail.h"
#include "views/workspace/SmoothRoundedButton.h"
#include "views/workspace/WorkspaceGeometry.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

RecentMaterialsCard::RecentMaterialsCard(QWidget* window, QWidget* previewContainer, ModuleManager* manager)
    : QObject(window)
    , window(window)
    , moduleManager(manager)
{
    rizadadoreRecentMaterials = new SmoothRoundedButton(tr("最近素材"), previewContainer, 3, 10);
    // SmoothRoundedButton compares this object name to give the entry its primary-coloured border
    // on hover, so the two spellings must agree.
    rizadadoreRecentMaterials->setObjectName(QStringLiteral("rizadadoreRecentMaterials"));
    rizadadoreRecentMaterials->setFixedHeight(40);
    rizadadoreRecentMaterials->setCursor(Qt::PointingHandCursor);
    connect(rizadadoreRecentMaterials, &QPushButton::clicked, this, &RecentMaterialsCard::showRecentMaterials);
}

void RecentMaterialsCard::refreshRecentMaterialsCount()
{
    if (!rizadadoreRecentMaterials)
        return;
    ImageListViewModel* list = moduleManager ? moduleManager->imageListViewModel(ModuleManager::ModuleType::Whiteboard)
                                             : nullptr;
    // Without a materials list (no module manager) the entry keeps its plain caption.
    rizadadoreRecentMaterials->setText(list ? tr("最近素材 %1").arg(list->count()) : tr("最近素材"));
}

void RecentMaterialsCard::showRecentMaterials()
{
    if (!rizadadoreRecentMaterials || !moduleManager)
        return;
    // The old card goes first, so its contents are never reused. deleteLater leaves the deletion
    // to the event loop, after the events now being handled.
    if (recentMaterialsPopover) {
        recentMaterialsPopover->close();
        recentMaterialsPopover->deleteLater();
        recentMaterialsPopover = nullptr;
    }

    auto* popover = new PopupPanel(window);
    recentMaterialsPopover = popover;
    popover->setObjectName(QStringLiteral("recentMaterialsPopover"));
    auto* layout = new QVBoxLayout(popover);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    auto* title = new QLabel(tr("最近素材"), popover);
    title->setObjectName(QStringLiteral("cameraPopoverTitle"));
    layout->addWidget(title);

    const auto folderButton = [popover](const char* name, const QString& text) {
        auto* button = new QPushButton(text, popover);
        button->setObjectName(QLatin1String(name));
        button->setCursor(Qt::PointingHandCursor);
        // Applies the style sheet now, because the size hints read below would otherwise be
        // measured with the unstyled font and padding.
        button->ensurePolished();
        return button;
    };
    QPushButton* pictures = folderButton("recentMaterialsPicturesFolder", tr("图片目录"));
    QPushButton* videos = folderButton("recentMaterialsVideosFolder", tr("视频目录"));
    auto* folderRow = new QHBoxLayout;
    folderRow->setSpacing(8);

    const QMargins panelMargins = popover->contentsMargins();
    const QMargins layoutMargins = layout->contentsMargins();
    // The panel's own margins and those of the layout both narrow the content; the layout accounts
    // for 16 + 16 = 32.
    const int sideMargins = panelMargins.left() + panelMargins.right() + layoutMargins.left() + layoutMargins.right();
    const int width = WorkspaceGeometry::recentCardWidth(
        sideMargins, pictures->sizeHint().width() + videos->sizeHint().width() + folderRow->spacing());
    popover->setFixedWidth(width);

    pictures->setToolTip(QDir::toNativeSeparators(moduleManager->savePath()));
    videos->setToolTip(QDir::toNativeSeparators(moduleManager->recordingSavePath()));
    // The path is read again at the click, so a folder changed while the card is open is
    // respected, although the tooltip still shows the earlier one. The manager is checked again
    // because it may be gone by then.
    connect(pictures, &QPushButton::clicked, this, [this] {
        if (moduleManager)
            AppPaths::revealInFolder(moduleManager->savePath());
    });
    connect(videos, &QPushButton::clicked, this, [this] {
        if (moduleManager)
            AppPaths::revealInFolder(moduleManager->recordingSavePath());
    });

    ImageListViewModel* list = moduleManager->imageListViewModel(ModuleManager::ModuleType::Whiteboard);
    // No list and an empty list end alike, with the hint instead of rows. At most six materials
    // are asked for.
    const QList<ImageListItem> items = list ? list->recentMaterials(6) : QList<ImageListItem>();
    const ThemeManager* theme = ThemeManager::instance();
    // The colours are read once per card, so a theme change reaches these thumbnails when the card
    // is next built.
    const QColor background = theme->color(QStringLiteral("bg-control"));
    const QColor foreground = theme->color(QStringLiteral("text"));
    const int textWidth = WorkspaceGeometry::recentItemTextWidth(width, sideMargins);
    for (const ImageListItem& item : items) {
        auto* button = new QPushButton(popover);
        button->setObjectName(QStringLiteral("recentMaterialItem"));
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedHeight(48);
        // Polished before its font metrics are used, so the name is shortened with the font it is
        // shown in.
        button->ensurePolished();
        const QString path = item.filePath;
        // An item without a path is still being processed: it shows this notice and stays disabled
        // below.
        const QString name = path.isEmpty() ? tr("正在处理...") : QFileInfo(path).fileName();
        // Cutting in the middle keeps the start of the name and its suffix visible; the tooltip
        // and the accessible name carry it whole.
        button->setText(button->fontMetrics().elidedText(name, Qt::ElideMiddle, textWidth));
        button->setToolTip(name);
        button->setAccessibleName(name);
        const QImage thumbnail =
            paintRecentThumbnail(item.thumbnail.isNull() ? ImageListViewModel::picture(item, QSize(200, 200)) : item.thumbnail,
                                 ImageListViewModel::isVideoFile(path), background, foreground,
                                 button->devicePixelRatioF());
        button->setIcon(thumbnail.isNull() ? QIcon() : QIcon(QPixmap::fromImage(thumbnail)));
        button->setIconSize(QSize(40, 36));
        // Checked once, while the card is built; a file deleted later leaves its row enabled.
        button->setEnabled(!path.isEmpty() && QFileInfo::exists(path));
        // The path is captured by value, as the loop's item is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [path] {
            if (!path.isEmpty())
                QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        });
        layout->addWidget(button);
    }
    if (items.isEmpty()) {
        auto* hint = new QLabel(tr("拍照或录像完成后，素材会显示在这里"), popover);
        hint->setObjectName(QStringLiteral("cameraPopoverHint"));
        hint->setWordWrap(true);
        layout->addWidget(hint);
    }
    // Created first for their size hints, the folder buttons enter the layout only now and so lie
    // below the materials.
    folderRow->addWidget(pictures);
    folderRow->addWidget(videos);
    layout->addLayout(folderRow);

    // Must precede the move, which works with the card's final size.
    popover->adjustSize();
    const QPoint anchor = rizadadoreRecentMaterials->mapToGlobal(QPoint(0, 0));
    // The entry's top left corner is both the anchor and the point that selects the screen; the
    // area has no value without a screen.
    popover->move(WorkspaceGeometry::recentCardPosition(anchor, popover->size(), availableScreenArea(anchor)));
    popover->show();
    popover->raise();
    popover->activateWindow();
    // The card itself holds the focus, as the other popovers do: no button starts with its ring.
    popover->setFocus(Qt::OtherFocusReason);
}
