// The workspace window's camera entry, device popover, empty-state texts, recent-materials
// card, texts and icons, with the real application object and the virtual camera.

#include "app/Application.h"
#include "modules/ModuleManager.h"
#include "services/SystemPermissionPlatform.h"
#include "utils/AppPaths.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "viewmodels/shared/ImageListViewModel.h"
#include "views/MainWindow.h"
#include "views/shared/CameraPropertiesDialog.h"
#include "views/shared/SharedPreviewWidget.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/workspace/RecentMaterialsCard.h"
#include "views/workspace/WorkspaceActionDock.h"
#include "views/workspace/WorkspaceCameraEntry.h"
#include "views/workspace/WorkspaceTitleButtons.h"
#include "views/workspace/WorkspaceToolRail.h"

#include "RzApplicationWindow.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QtTest>

namespace {

// The colour of the most covered pixels of an icon's pixmap (the glyph's tint).
QColor glyphColor(const QPixmap& pixmap)
{
    // Counts the fully opaque pixels by colour and returns the most frequent one. Antialiased edge
    // pixels have a lower alpha and are left out, so a thin glyph still reports its tint and not a
    // blend.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];
    // A strict comparison against a count starting at zero: on a tie the first colour met stays,
    // and the order of a QHash is not fixed. Meant for glyphs in a single tint, where no tie
    // arises.
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    // An icon without one opaque pixel gives an invalid colour, which equals no valid one, so a
    // blank icon fails the comparison instead of passing as black.
    return most ? QColor::fromRgb(best) : QColor();
}

QColor iconColor(const QAbstractButton* button, QIcon::Mode mode, QIcon::State state)
{
    // Renders at the button's own icon size, in the mode and state asked for, so the disabled or
    // checked look can be read without disabling or checking the button.
    return glyphColor(button->icon().pixmap(button->iconSize(), mode, state));
}

QColor token(const char* name)
{
    // Looked up at the moment of the call, so a test has to set the theme mode first and ask for
    // the expected colour afterwards.
    return ThemeManager::instance()->color(QLatin1String(name));
}

void writeFile(const QString& path, const QDateTime& time)
{
    // A failing QVERIFY in here returns from this helper alone; the calling test is marked as
    // failed but runs on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("material");
    // Closing writes the buffered bytes out before the time is set. A write that came later would
    // move the modification time to now.
    file.close();
    // setFileTime() needs an open file. ReadWrite keeps the content, where WriteOnly by itself
    // would truncate it.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

// Drives one real window that all slots share. initTestCase() opens it, and the slots then run in
// the order they are declared, each starting from what the one before left behind. A slot
// therefore has to close its popovers, clear the materials it added and put back the theme and
// device status it changed. New slots must do the same, or later ones fail for reasons that lie
// elsewhere.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    // Null until initTestCase() has run. The slots use it unchecked, because QtTest runs none of
    // them when initTestCase() fails.
    MainWindow* w = nullptr;

    WhiteboardViewModel* vm() const { return w->whiteboardViewModel(); }
    ImageListViewModel* materials() const
    {
        // The whiteboard module's own list, which the recent-materials card and the count on its
        // button show, so adding or clearing here changes what the window displays.
        return ModuleManager::instance()->imageListViewModel(ModuleManager::ModuleType::Whiteboard);
    }
    bool waitForPreview()
    {
        // Both sides have to agree: the camera entry's status and the view model's preview. vm()
        // is asked anew at each check and may still be null.
        return rztest::waitUntil([&] { return w->cameraEntry->deviceStatus == DeviceStatus::Previewing && vm() && vm()->previewAvailable(); });
    }
    // Finds a button by object name at any depth below the window. The result is null for an
    // unknown name, and callers use it unchecked.
    QPushButton* button(const char* name) const { return w->findChild<QPushButton*>(QLatin1String(name)); }
    // A click through the window system, as a user's.
    void clickEntry()
    {
        // The click goes to the native window and not to the widget, so Qt's popup handling sees
        // the press before the button does. QTest::mouseClick() on the button itself would bypass
        // that step, and with it the case of a press that closes the popover. The window has to be
        // shown for windowHandle() to exist.
        QPushButton* entry = w->cameraEntry->cameraEntryButton;
        const QPoint centre = entry->mapTo(w, entry->rect().center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    static void settle()
    {
        // Several passes, because handling one event can post another that has to be dealt with
        // before the next click.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Later slots count on a live preview, for example for the enabled settings and photo
        // buttons, so a window without one ends the run here.
        w = rztest::showApplicationWindow();
        QVERIFY(w);
        QVERIFY(waitForPreview());
    }

    // Runs after each slot and each data row, also when a failed check left the test early, so a
    // faked permission does not reach the next one.
    void cleanup() { SystemPermissionPlatform::resetFunctions(); }

    // The popover is the only parent of the camera choices, in the order of the card.
    void devicePopoverHoldsTheChoices()
    {
        PopupPanel* popover = w->cameraEntry->cameraControlPopover;
        QVERIFY(popover);
        QCOMPARE(popover->objectName(), QStringLiteral("cameraControlPopover"));
        QCOMPARE(popover->width(), 292);
        QCOMPARE(popover->findChild<QLabel*>(QStringLiteral("cameraPopoverTitle"))->text(), QStringLiteral("设备"));
        QCOMPARE(popover->findChild<QLabel*>(QStringLiteral("cameraPopoverHint"))->text(),
                 QStringLiteral("选择设备、分辨率并调整图像参数"));
        const WorkspaceCameraEntry* entry = w->cameraEntry;
        // Listed from top to bottom. The loop below demands strictly growing y positions, so
        // changing the card's layout means changing this list.
        const QList<QWidget*> order = {entry->deviceLabel, entry->deviceCombo, entry->resolutionLabel,
                                       entry->resolutionCombo, entry->cameraSettingsBtn};
        int lastY = -1;
        for (QWidget* widget : order) {
            QCOMPARE(widget->parentWidget(), static_cast<QWidget*>(popover));
            // isHidden() asks about the widget itself, so the check does not need an open popover,
            // as isVisible() would.
            QVERIFY(!widget->isHidden());
            QVERIFY(widget->geometry().y() > lastY);
            lastY = widget->geometry().y();
        }
        QCOMPARE(w->cameraEntry->deviceLabel->text(), QStringLiteral("设备选择"));
        QVERIFY(w->cameraEntry->cameraSettingsBtn->isEnabled()); // the preview runs
        QVERIFY(w->cameraEntry->cameraStatusDot->property("online").toBool());
        QVERIFY(w->cameraEntry->cameraEntryButton->property("deviceOnline").toBool());
    }

    // "更多图像参数" runs the camera properties dialog modally, parented to the window, and
    // destroys it when it returns.
    void cameraSettingsRunsThePropertiesDialog()
    {
        // Becomes null when the dialog is destroyed, which is how its end is observed. The parent
        // is compared while the dialog lives and kept as a plain bool for afterwards.
        QPointer<CameraPropertiesDialog> seen;
        bool parentedToWindow = false;
        QTimer poll;
        // The click below does not return while the modal dialog is open. This timer keeps firing
        // inside the dialog's event loop, notices the dialog and rejects it, so it has to be
        // running before the click.
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<CameraPropertiesDialog*>(QApplication::activeModalWidget())) {
                seen = dialog;
                parentedToWindow = dialog->parentWidget() == w;
                dialog->reject();
            }
        });
        poll.start(20);
        QTest::mouseClick(w->cameraEntry->cameraSettingsBtn, Qt::LeftButton);
        poll.stop();
        // Checked first because it proves that a dialog was seen at all; the null pointer on the
        // next line would also hold if none had opened.
        QVERIFY(parentedToWindow);
        QVERIFY(seen.isNull());
        QVERIFY(w->findChildren<CameraPropertiesDialog*>().isEmpty());
    }

    // The press on the entry closes an open popover (it closes on any press outside it); the
    // click that follows must not open it again.
    void entryClicksShowHideShow()
    {
        PopupPanel* popover = w->cameraEntry->cameraControlPopover;
        QVERIFY(!popover->isVisible());
        clickEntry();
        QVERIFY(popover->isVisible());
        // The free position: left edges aligned and 8 px below the entry. It holds as long as the
        // screen has room there, otherwise the popover is moved.
        const QPoint entry = w->cameraEntry->cameraEntryButton->mapToGlobal(QPoint(0, 0));
        QCOMPARE(popover->pos(), QPoint(entry.x(), entry.y() + w->cameraEntry->cameraEntryButton->height() + 8));
        settle();
        // One click, two effects to keep apart: its press closes the popover, and its release
        // completes a click on the entry that would normally open it.
        clickEntry();
        QVERIFY(!popover->isVisible());
        settle();
        clickEntry();
        QVERIFY(popover->isVisible());
        settle();

        // Closed by Esc or by a press elsewhere, the next click opens it at once.
        QTest::keyClick(popover, Qt::Key_Escape);
        QVERIFY(!popover->isVisible());
        settle();
        QTest::mouseClick(w->cameraEntry->cameraEntryButton, Qt::LeftButton);
        QVERIFY(popover->isVisible());
        settle();
        // Opening the recent-materials card has to close the device popover, so the two are not
        // open together. The entry's next click must then open at once, with no click swallowed.
        QTest::mouseClick(w->rizadadoreRecentMaterials, Qt::LeftButton);
        QVERIFY(!popover->isVisible());
        QVERIFY(w->recentMaterials->popover() && w->recentMaterials->popover()->isVisible());
        w->recentMaterials->popover()->hide();
        settle();
        QTest::mouseClick(w->cameraEntry->cameraEntryButton, Qt::LeftButton);
        QVERIFY(popover->isVisible());
        settle();
        QTest::mouseClick(w->cameraEntry->cameraEntryButton, Qt::LeftButton);
        QVERIFY(!popover->isVisible());
    }

    // The empty state's two lines come from the device status, replaced by a denied or restricted
    // camera permission except while the preview runs.
    void statusTextsWithThePermission_data()
    {
        // Status and permission are stored as ints and cast back in the test. The rows cover a
        // permission that is ignored, one that changes nothing and two that replace the status
        // texts.
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("camera");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        const QString hint = QStringLiteral("请在“设置 → 常规 → 系统权限”中查看摄像头权限；也可以打开设备诊断获取帮助。");
        QTest::newRow("previewing, denied") << 0 << int(SystemPermissionState::Denied) << "" << "";
        QTest::newRow("no device, allowed") << 2 << int(SystemPermissionState::Allowed) << "未检测到设备"
                                            << "请连接 Zorvi 视频展台，或检查 USB 连接";
        QTest::newRow("no device, restricted") << 2 << int(SystemPermissionState::Restricted)
                                               << "摄像头访问受到系统限制" << hint;
        QTest::newRow("failed, denied") << 4 << int(SystemPermissionState::Denied) << "需要摄像头访问权限" << hint;
    }
    void statusTextsWithThePermission()
    {
        QFETCH(int, status);
        QFETCH(int, camera);
        SystemPermissionPlatform::Functions functions;
        functions.currentPermissions = [camera] {
            // Starts from the platform's own list and changes the camera's state alone, so the
            // other permissions stay as they are. It asks platformFunctions() and not the
            // installed set, which would lead back into this function. A list without a camera
            // entry is returned unchanged.
            QList<SystemPermissionInfo> list = SystemPermissionPlatform::platformFunctions().currentPermissions();
            for (SystemPermissionInfo& info : list)
                if (info.kind == SystemPermissionKind::Camera)
                    info.state = SystemPermissionState(camera);
            return list;
        };
        SystemPermissionPlatform::setFunctions(functions);
        const DeviceStatus before = w->cameraEntry->deviceStatus;
        // Sets the status directly, with no change to the camera itself.
        // refreshDeviceStatusLabel() then combines it with the faked permission, and both labels
        // are read right after the call.
        w->cameraEntry->deviceStatus = DeviceStatus(status);
        w->cameraEntry->refreshDeviceStatusLabel();
        QTEST(w->cameraEntry->deviceStatusLabel->text(), "title");
        QTEST(w->cameraEntry->deviceStatusDetailLabel->text(), "detail");
        // The real functions come back before the labels are refreshed, so the restored texts rest
        // on the real permission.
        SystemPermissionPlatform::resetFunctions();
        w->cameraEntry->deviceStatus = before;
        w->cameraEntry->refreshDeviceStatusLabel();
    }

    void recentCardWithoutMaterials()
    {
        materials()->clear();
        QTest::mouseClick(w->rizadadoreRecentMaterials, Qt::LeftButton);
        // Fetched after the click, because a click builds a new card and a pointer taken earlier
        // would belong to an old one.
        PopupPanel* card = w->recentMaterials->popover();
        QVERIFY(card && card->isVisible());
        // With no names to make room for, the card has its minimum width.
        QCOMPARE(card->width(), 330);
        QCOMPARE(card->findChild<QLabel*>(QStringLiteral("cameraPopoverTitle"))->text(), QStringLiteral("最近素材"));
        auto* hint = card->findChild<QLabel*>(QStringLiteral("cameraPopoverHint"));
        QVERIFY(hint && hint->wordWrap());
        QCOMPARE(hint->text(), QStringLiteral("拍照或录像完成后，素材会显示在这里"));
        // The hint takes the place of the items, while the two folder buttons are there in either
        // case.
        QVERIFY(card->findChildren<QPushButton*>(QStringLiteral("recentMaterialItem")).isEmpty());
        auto* pictures = card->findChild<QPushButton*>(QStringLiteral("recentMaterialsPicturesFolder"));
        auto* videos = card->findChild<QPushButton*>(QStringLiteral("recentMaterialsVideosFolder"));
        QCOMPARE(pictures->text(), QStringLiteral("图片目录"));
        QCOMPARE(videos->text(), QStringLiteral("视频目录"));
        QCOMPARE(pictures->toolTip(), QDir::toNativeSeparators(ModuleManager::instance()->savePath()));
        QCOMPARE(videos->toolTip(), QDir::toNativeSeparators(ModuleManager::instance()->recordingSavePath()));
        // Above the button with an 8 px gap.
        const QPoint anchor = w->rizadadoreRecentMaterials->mapToGlobal(QPoint(0, 0));
        // The free position again, this time upwards. A button too close to the top of the screen
        // would have the card pushed down to the margin instead.
        QCOMPARE(card->pos(), QPoint(anchor.x(), anchor.y() - card->height() - 8));
        card->hide();
    }

    // Seven materials list the six newest, newest first; a long name is shortened in the middle,
    // a vanished file and a material still being saved are listed but disabled, a video shows
    // its picture under the play badge; a second click builds a new card.
    void recentCardWithMaterials()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ImageListViewModel* list = materials();
        list->clear();
        // An hour back, so that the file times lie clearly before the entries that count as new
        // now: a1.jpg is 60 minutes old, a7.jpg 54.
        const QDateTime base = QDateTime::currentDateTime().addSecs(-3600);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // Sixty extra letters make the name too wide for any item, with a distinct start and end
        // to recognise after shortening.
        const QString longName = QStringLiteral("课堂记录-") + QString(60, QLatin1Char('x')) + QStringLiteral("-末尾.jpg");
        const QStringList names = {QStringLiteral("a1.jpg"), QStringLiteral("a2.jpg"), QStringLiteral("a3.jpg"),
                                   QStringLiteral("gone.jpg"), longName, QStringLiteral("clip.mp4"),
                                   QStringLiteral("a7.jpg")};
        // The time is set before the file joins the list. All files hold the same few bytes, even
        // clip.mp4: the pictures come from the image passed to addImage(), not from the files.
        for (int i = 0; i < names.size(); ++i) {
            const QString path = folder.filePath(names.at(i));
            writeFile(path, base.addSecs(60 * i));
            list->addImage(picture, path);
        }
        // Removed after it was added, so the list keeps an entry whose file no longer exists.
        QVERIFY(QFile::remove(folder.filePath(QStringLiteral("gone.jpg"))));
        const int placeholder = list->addLoadingPlaceholder(picture);
        QVERIFY(placeholder >= 0);

        QTest::mouseClick(w->rizadadoreRecentMaterials, Qt::LeftButton);
        QPointer<PopupPanel> card = w->recentMaterials->popover();
        QVERIFY(card && card->isVisible());
        const QList<QPushButton*> items = card->findChildren<QPushButton*>(QStringLiteral("recentMaterialItem"));
        // The placeholder makes eight entries for six places. It and gone.jpg come first, then
        // four of the remaining files, so a1.jpg and a2.jpg drop out.
        QCOMPARE(items.size(), 6);
        QStringList tips;
        for (QPushButton* item : items)
            tips << item->toolTip();
        // The placeholder and the vanished file count by their entry time (now); a1.jpg, the
        // oldest of the files, is left out.
        QCOMPARE(tips.mid(2), (QStringList{QStringLiteral("a7.jpg"), QStringLiteral("clip.mp4"), longName,
                                           QStringLiteral("a3.jpg")}));
        // Looked for anywhere in the list: these two entries were made almost at the same moment,
        // so which comes first is not fixed.
        QVERIFY(tips.contains(QStringLiteral("正在处理...")));
        QVERIFY(tips.contains(QStringLiteral("gone.jpg")));
        // Finds an item by its tooltip. A text that is not there would give index -1, so the
        // checks above first make sure that each one is present.
        const auto item = [&](const QString& tip) { return items.at(int(tips.indexOf(tip))); };
        QVERIFY(!item(QStringLiteral("正在处理..."))->isEnabled());
        QVERIFY(!item(QStringLiteral("gone.jpg"))->isEnabled());
        QVERIFY(item(QStringLiteral("a7.jpg"))->isEnabled());

        QPushButton* longItem = item(longName);
        // Assistive technology gets the full name, though the visible text is cut.
        QCOMPARE(longItem->accessibleName(), longName);
        // The ellipsis character, with the start and the file extension kept around it.
        QVERIFY(longItem->text().contains(QChar(0x2026)));
        QVERIFY(longItem->text().startsWith(QStringLiteral("课堂")));
        QVERIFY(longItem->text().endsWith(QStringLiteral("末尾.jpg")));
        // The same sum as in recentItemTextWidth(): a card 330 wide leaves 330 - 64 - 44 = 222 px
        // for the text.
        QVERIFY(longItem->fontMetrics().horizontalAdvance(longItem->text()) <= card->width() - 64 - 44);
        QCOMPARE(longItem->height(), 48);
        QCOMPARE(longItem->iconSize(), QSize(40, 36));

        // The video's icon: the picture under a dark badge with a white triangle.
        const QImage video = item(QStringLiteral("clip.mp4"))->icon().pixmap(QSize(40, 36), 1.0).toImage();
        // The middle of the icon lies within the play triangle; for the photo below, the same spot
        // shows the picture's own colour, which proves there is no badge.
        QCOMPARE(video.pixelColor(video.width() / 2, video.height() / 2), QColor(Qt::white));
        const QImage photo = item(QStringLiteral("a7.jpg"))->icon().pixmap(QSize(40, 36), 1.0).toImage();
        QCOMPARE(photo.pixelColor(photo.width() / 2, photo.height() / 2), QColor(Qt::darkCyan));

        QTest::mouseClick(w->rizadadoreRecentMaterials, Qt::LeftButton);
        // Compared with the old card's address while that card may still exist. Its destruction
        // can come later, hence the wait on the next line.
        QVERIFY(w->recentMaterials->popover() && w->recentMaterials->popover() != card.data());
        QVERIFY(rztest::waitUntil([&] { return card.isNull(); }));
        w->recentMaterials->popover()->hide();
        list->clear();
    }

    void textsAfterRetranslation()
    {
        // The language stays the same, so this checks that building the texts a second time gives
        // the Chinese source texts again.
        w->retranslateUI();
        QCOMPARE(w->cameraEntry->cameraEntryButton->accessibleName(), QStringLiteral("设备"));
        QCOMPARE(w->toolRail->rizadadoreToolHeaderTitle->text(), QStringLiteral("批注"));
        QCOMPARE(w->cameraEntry->emptyStateDiagnosticsButton->text(), QStringLiteral("打开设备诊断"));
        QCOMPARE(button("tool_rotate")->property("caption").toString(), QStringLiteral("旋转90°"));
        // The caption under the button is short, while the accessible name also tells the
        // direction.
        QCOMPARE(button("tool_rotate")->accessibleName(), QStringLiteral("顺时针旋转90°"));
        QCOMPARE(button("tool_pencil")->property("caption").toString(), QStringLiteral("画笔"));
        // An invalid property means it was never set: the compact button draws no caption and
        // carries its name in the tooltip.
        QVERIFY(!button("compact_tool_pencil")->property("caption").isValid());
        QCOMPARE(button("compact_tool_pencil")->toolTip(), QStringLiteral("画笔"));
        QStringList styleTips;
        for (QPushButton* style : w->findChildren<QPushButton*>(QStringLiteral("annotationLineStyleButton")))
            styleTips << style->toolTip();
        // Order counts as well: findChildren() returns the buttons in the order of the object
        // tree.
        QCOMPARE(styleTips, (QStringList{QStringLiteral("实线"), QStringLiteral("虚线"), QStringLiteral("点线")}));
        // The number is the current count of the list, so the text is right whatever earlier slots
        // left in it.
        QCOMPARE(w->rizadadoreRecentMaterials->text(), QStringLiteral("最近素材 %1").arg(materials()->count()));
    }

    // Every glyph follows the theme and the button's state.
    void iconsFollowThemeAndState()
    {
        ThemeManager* theme = ThemeManager::instance();
        const ThemeManager::Mode before = theme->mode();
        for (ThemeManager::Mode mode : {ThemeManager::Light, ThemeManager::Dark}) {
            theme->setMode(mode);
            // Written out as numbers instead of read through token(), since the device glyph is
            // compared with colours of its own.
            const QColor device = mode == ThemeManager::Dark ? QColor(0xB8, 0xC6, 0xCB) : QColor(0x34, 0x44, 0x4C);
            QCOMPARE(glyphColor(w->cameraEntry->cameraEntryIconLabel->pixmap()), device);
            // The label shows its glyph at 44 px here and at 28 px after updateCameraEntry(), in
            // the same colour. Sizes are taken in logical pixels, so they hold on a high-density
            // screen too.
            QCOMPARE(w->cameraEntry->cameraEntryIconLabel->pixmap().deviceIndependentSize().toSize(), QSize(44, 44));
            w->cameraEntry->updateCameraEntry();
            QCOMPARE(w->cameraEntry->cameraEntryIconLabel->pixmap().deviceIndependentSize().toSize(), QSize(28, 28));
            QCOMPARE(glyphColor(w->cameraEntry->cameraEntryIconLabel->pixmap()), device);
            w->applyRizadadoreIcons();

            QPushButton* pencil = button("tool_pencil");
            QCOMPARE(pencil->iconSize(), QSize(24, 24));
            QCOMPARE(iconColor(pencil, QIcon::Normal, QIcon::Off), token("text"));
            QCOMPARE(iconColor(pencil, QIcon::Normal, QIcon::On), token("primary"));
            // Being disabled wins over being checked.
            QCOMPARE(iconColor(pencil, QIcon::Disabled, QIcon::On), token("text-disabled"));
            QPushButton* navigation = button("document_nav_0");
            // The navigation button keeps the text colour when checked, unlike the tools, which
            // turn to the primary colour.
            QCOMPARE(iconColor(navigation, QIcon::Normal, QIcon::On), token("text"));
            QCOMPARE(iconColor(w->dock->rizadadorePhotoButton, QIcon::Normal, QIcon::Off), QColor(Qt::white));
            QCOMPARE(glyphColor(w->cameraEntry->rizadadoreEmptyIcon->pixmap()), token("primary"));
            if (w->titleButtons->settingsButton())
                QCOMPARE(iconColor(w->titleButtons->settingsButton(), QIcon::Normal, QIcon::Off), token("icon"));
        }
        // The colours asked for from here on are those of the theme the test started with.
        theme->setMode(before);

        // Disabled photo and microphone; the record button's stop glyph while recording.
        w->dock->rizadadorePhotoButton->setEnabled(false);
        w->dock->rizadadoreMicrophoneButton->setEnabled(false);
        // The icons read these properties when applyRizadadoreIcons() runs. Setting one does not
        // redraw anything, so a call has to follow each change.
        w->dock->rizadadoreMicrophoneButton->setProperty("recordingAudioActive", true);
        w->dock->rizadadoreRecordButton->setProperty("recording", true);
        w->applyRizadadoreIcons();
        QCOMPARE(iconColor(w->dock->rizadadorePhotoButton, QIcon::Disabled, QIcon::Off), token("text-disabled"));
        // A microphone that is being recorded keeps the primary colour even while disabled; once
        // the property is cleared below, it fades like any other disabled button.
        QCOMPARE(iconColor(w->dock->rizadadoreMicrophoneButton, QIcon::Disabled, QIcon::Off), token("primary"));
        const QImage stop = w->dock->rizadadoreRecordButton->icon().pixmap(QSize(32, 32), 1.0).toImage();
        QCOMPARE(qAlpha(stop.pixel(16, 16)), 255); // the filled square; the camera glyph is hollow there
        w->dock->rizadadoreMicrophoneButton->setProperty("recordingAudioActive", false);
        w->applyRizadadoreIcons();
        QCOMPARE(iconColor(w->dock->rizadadoreMicrophoneButton, QIcon::Disabled, QIcon::Off), token("text-disabled"));
        w->dock->rizadadoreRecordButton->setProperty("recording", false);
        // Works out the buttons' state anew from what the window really does, which undoes the
        // photo button switched off by hand above.
        w->updateRizadadoreChromeState();
        QVERIFY(w->dock->rizadadorePhotoButton->isEnabled());

        // Collapsing the rail turns the header glyph into the expand arrow and back.
        const qreal ratio = w->toolRail->toolPanelCollapseButton->devicePixelRatioF();
        // Reads the icon afresh at each call, since collapsing the rail replaces it. Both pictures
        // are converted to one format because QImage's comparison takes the format into account.
        const auto headerGlyph = [&] {
            return w->toolRail->toolPanelCollapseButton->icon().pixmap(QSize(16, 16), ratio).toImage().convertToFormat(
                QImage::Format_ARGB32);
        };
        // Draws the expected glyph from its resource with the same size, tint and pixel ratio as
        // the button's icon; a difference in any of them would change pixels and fail the
        // comparison.
        const auto rendered = [&](const char* name) {
            return ThemeManager::svgPixmap(QStringLiteral(":/icons/rizadadore-%1.svg").arg(QLatin1String(name)),
                                           token("icon"), QSize(16, 16), QColor(), ratio)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE(headerGlyph(), rendered("collapse"));
        w->toolRail->setAnnotationPanelCollapsed(true, false);
        QCOMPARE(headerGlyph(), rendered("expand"));
        // Leaves the rail open again, as the slots after this one expect it.
        w->toolRail->setAnnotationPanelCollapsed(false, false);
        QCOMPARE(headerGlyph(), rendered("collapse"));
    }
    // With RZ_SCREENSHOT_DIR set, writes the screen with the popover and the card in both themes,
    // the empty state of every status, and a denied and a restricted camera, for a person to look at.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("RZ_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("RZ_SCREENSHOT_DIR not set");
        QVERIFY(QDir().mkpath(folder));
        const auto shot = [&](const QString& name) {
            // Gives the window time to finish painting. The whole screen is grabbed because
            // popovers are windows of their own and would be missing from a picture of the main
            // window. A failed save marks the test as failed but does not stop it.
            QTest::qWait(300);
            QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/" + name + ".png"));
        };
        // The files vanish with this folder at the end of the slot, so the materials are cleared
        // before that.
        QTemporaryDir materialsFolder;
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor(0x2F, 0x80, 0xED));
        // A photo, a video with its play badge and a name long enough to be shortened.
        for (const QString& name : {QStringLiteral("课堂照片-2024-09-01.jpg"), QStringLiteral("录像.mp4"),
                                    QStringLiteral("一个很长很长很长很长很长很长很长很长的文件名称.jpg")}) {
            const QString path = materialsFolder.filePath(name);
            writeFile(path, QDateTime::currentDateTime());
            materials()->addImage(picture, path);
        }
        ThemeManager* theme = ThemeManager::instance();
        const ThemeManager::Mode before = theme->mode();
        for (ThemeManager::Mode mode : {ThemeManager::Light, ThemeManager::Dark}) {
            const QString suffix = mode == ThemeManager::Dark ? QStringLiteral("-dark") : QStringLiteral("-light");
            theme->setMode(mode);
            clickEntry();
            shot("popover" + suffix);
            w->cameraEntry->cameraControlPopover->hide();
            QTest::mouseClick(w->rizadadoreRecentMaterials, Qt::LeftButton);
            shot("recent" + suffix);
            w->recentMaterials->popover()->hide();
        }
        theme->setMode(before);
        materials()->clear();
        QTest::mouseClick(w->rizadadoreRecentMaterials, Qt::LeftButton);
        shot("recent-empty");
        w->recentMaterials->popover()->hide();

        const DeviceStatus status = w->cameraEntry->deviceStatus;
        // Brings up the empty state by hand while the camera runs. The status is set first because
        // the labels are built from it, then the entry and the icons are redrawn, and the picture
        // is taken last.
        const auto emptyState = [&](int value, const QString& name) {
            w->cameraEntry->deviceStatus = DeviceStatus(value);
            w->previewWidget->hide();
            w->cameraEntry->rizadadoreEmptyState->show();
            w->cameraEntry->refreshDeviceStatusLabel();
            w->cameraEntry->updateCameraEntry();
            w->applyRizadadoreIcons();
            QCoreApplication::processEvents();
            shot(name);
        };
        // The four statuses other than previewing: detecting, no device, disconnected and failed.
        for (int value = 1; value <= 4; ++value)
            emptyState(value, QStringLiteral("empty-%1").arg(value));
        for (SystemPermissionState state : {SystemPermissionState::Denied, SystemPermissionState::Restricted}) {
            SystemPermissionPlatform::Functions functions;
            functions.currentPermissions = [state] {
                QList<SystemPermissionInfo> list = SystemPermissionPlatform::platformFunctions().currentPermissions();
                for (SystemPermissionInfo& info : list)
                    if (info.kind == SystemPermissionKind::Camera)
                        info.state = state;
                return list;
            };
            SystemPermissionPlatform::setFunctions(functions);
            // Status 2, no device, because the permission texts do not appear while previewing.
            emptyState(2, state == SystemPermissionState::Denied ? QStringLiteral("camera-denied")
                                                                 : QStringLiteral("camera-restricted"));
            SystemPermissionPlatform::resetFunctions();
        }
        // The real permissions are back by now, so the labels are rebuilt from them and the saved
        // status.
        w->cameraEntry->deviceStatus = status;
        w->cameraEntry->refreshDeviceStatusLabel();
        w->updateRizadadoreChromeState();
    }
};

RZ_TEST_MAIN_WITH(Application, TestMainWindow)
#include "tst_WorkspaceCardsWindow.moc"
