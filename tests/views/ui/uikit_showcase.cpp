// A window with the UI kit's parts on screen at once (title band, controls, a popup, toasts and
// a message box), for looking at both themes under a real X server:
//   uikit_showcase light|dark [seconds] [dialogs]
// With "dialogs", Qt's own file chooser and an open combo-box list take the message box's place.
#include "views/ui/AppMessageBox.h"
#include "views/ui/FramelessWindow.h"
#include "views/ui/PopupPanel.h"
#include "views/ui/ThemeManager.h"
#include "views/ui/ToastWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds one window filled with sample controls, then lets main() lay a popup, three toasts and
// either a message box or a file chooser over it on staggered timers. The constructor only creates
// and lays out widgets, and none of them is connected to anything. main() sets the theme before
// any widget exists, shows the window, and schedules the floating parts for 300 and 600 ms later,
// once the event loop is running. The timer callbacks hold references to main()'s local variables,
// so they depend on app.exec() running while those locals are alive.
class ShowcaseWindow : public FramelessWindow
{
public:
    ShowcaseWindow()
    {
        setWindowTitle(QStringLiteral("ZorviRizadadore"));
        for (const char* name : {"titleGuideBtn", "titleSettingsBtn"}) {
            // Character 5 of the object name picks the glyph: 'G' in "titleGuideBtn" gives a
            // question mark, 'S' in "titleSettingsBtn" gives the gear. A new name in the list gets
            // the gear unless its sixth letter is also 'G'.
            auto* button = new QPushButton(QString(QChar(name[5] == 'G' ? u'?' : u'\u2699')), this);
            button->setObjectName(QString::fromLatin1(name));
            titleBarTrailingLayout->addWidget(button);
        }

        auto* layout = new QVBoxLayout(contentWidget);
        // The bottom margin is 0 so that the dock, added last, reaches the lower edge of the
        // content area.
        layout->setContentsMargins(24, 24, 24, 0);
        auto* group = new QGroupBox(QStringLiteral("常规设置"), contentWidget);
        auto* grid = new QVBoxLayout(group);
        auto* row = new QHBoxLayout;
        row->addWidget(new QPushButton(QStringLiteral("普通按钮"), group));
        auto* primary = new QPushButton(QStringLiteral("主要按钮"), group);
        // A dynamic property that a style sheet can select on. It is set before the button is
        // first shown, so the style needs no re-polish to pick it up.
        primary->setProperty("variant", QStringLiteral("primary"));
        row->addWidget(primary);
        auto* danger = new QPushButton(QStringLiteral("删除"), group);
        danger->setProperty("variant", QStringLiteral("danger"));
        row->addWidget(danger);
        auto* disabled = new QPushButton(QStringLiteral("不可用"), group);
        disabled->setEnabled(false);
        row->addWidget(disabled);
        row->addStretch();
        grid->addLayout(row);

        auto* fields = new QHBoxLayout;
        auto* edit = new QLineEdit(group);
        edit->setPlaceholderText(QStringLiteral("文件名前缀"));
        fields->addWidget(edit);
        auto* combo = new QComboBox(group);
        combo->addItems({QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP")});
        fields->addWidget(combo);
        auto* spin = new QSpinBox(group);
        spin->setValue(30);
        fields->addWidget(spin);
        fields->addStretch();
        grid->addLayout(fields);

        auto* checks = new QHBoxLayout;
        auto* check = new QCheckBox(QStringLiteral("录制麦克风"), group);
        check->setChecked(true);
        checks->addWidget(check);
        checks->addWidget(new QCheckBox(QStringLiteral("自动裁剪"), group));
        // Radio buttons with the same parent exclude each other, so this one and the date option
        // form a pair inside the group box. The check boxes in the same row stay independent.
        auto* radio = new QRadioButton(QStringLiteral("序号命名"), group);
        radio->setChecked(true);
        checks->addWidget(radio);
        checks->addWidget(new QRadioButton(QStringLiteral("日期命名"), group));
        checks->addStretch();
        grid->addLayout(checks);

        auto* slider = new QSlider(Qt::Horizontal, group);
        slider->setValue(60);
        grid->addWidget(slider);
        auto* progress = new QProgressBar(group);
        progress->setValue(45);
        grid->addWidget(progress);
        layout->addWidget(group);
        // The stretch takes all spare height, which keeps the group at the top and pushes the
        // fixed 96-pixel dock to the bottom.
        layout->addStretch();

        dock = new QWidget(contentWidget);
        dock->setObjectName(QStringLiteral("rizadadoreActionDock"));
        dock->setFixedHeight(96);
        auto* dockLayout = new QHBoxLayout(dock);
        dockLayout->addStretch();
        dockLayout->addWidget(new QLabel(QStringLiteral("操作区"), dock));
        dockLayout->addStretch();
        layout->addWidget(dock);
    }

    QWidget* dock = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Only the exact word "dark" selects the dark theme; a missing or different first argument
    // gives light.
    const bool dark = argc > 1 && QByteArray(argv[1]) == "dark";
    // Without a second argument the window stays for 6 seconds. Text that is not a number becomes
    // 0, which closes the show as soon as its last stage is up. The arguments are positional, so
    // "dialogs" works only after a seconds value.
    const int seconds = argc > 2 ? QByteArray(argv[2]).toInt() : 6;
    const bool dialogs = argc > 3 && QByteArray(argv[3]) == "dialogs";
    // A forced preference keeps the result independent of the desktop's own theme. It comes before
    // the style sheet is applied, so the sheet is applied with the requested theme already chosen.
    ThemeManager::instance()->setPreference(dark ? ThemeManager::ForceDark : ThemeManager::ForceLight);
    ThemeManager::instance()->applyStyleSheet();

    ShowcaseWindow window;
    window.setGeometry(40, 40, 1500, 900);
    window.show();

    // The popup lives on the stack although the window is its parent. It must be declared after
    // the window: it is then destroyed first and leaves the parent's child list before the window
    // deletes its children.
    PopupPanel popup(&window);
    auto* popupLayout = new QVBoxLayout(&popup);
    popupLayout->setContentsMargins(16, 14, 16, 14);
    auto* title = new QLabel(QStringLiteral("摄像头"), &popup);
    title->setObjectName(QStringLiteral("cameraPopoverTitle"));
    popupLayout->addWidget(title);
    auto* hint = new QLabel(QStringLiteral("选择设备与分辨率"), &popup);
    hint->setObjectName(QStringLiteral("cameraPopoverHint"));
    popupLayout->addWidget(hint);
    auto* devices = new QComboBox(&popup);
    devices->addItem(QStringLiteral("虚拟摄像头"));
    popupLayout->addWidget(devices);
    auto* resolution = new QComboBox(&popup);
    resolution->addItem(QStringLiteral("1920 × 1080"));
    popupLayout->addWidget(resolution);

    QTimer::singleShot(300, &window, [&] {
        popup.adjustSize();
        // adjustSize() first finds the height the layout needs; the width is then fixed at 260 and
        // that height kept.
        popup.resize(260, popup.height());
        // With the geometry requested above, right() is 40 + 1500 - 1 = 1539, so the popup starts
        // at x = 1239 and y = 100, about 40 pixels short of the window's right edge.
        popup.move(window.geometry().right() - 300, window.geometry().top() + 60);
        popup.show();
        // Each toast gets 60000 ms, far longer than the default run, so all three stay on screen
        // together.
        ToastWidget::show(&window, QStringLiteral("设备连接成功"), ToastWidget::Success, 60000);
        ToastWidget::showAction(&window, QStringLiteral("照片已保存"), QStringLiteral("在文件夹中显示"), [] {},
                                ToastWidget::Success, 60000);
        ToastWidget::show(&window, QStringLiteral("无法旋转画面，请重试"), ToastWidget::Error, 60000);
    });
    if (dialogs) {
        QTimer::singleShot(600, &window, [&] {
            auto* files = new QFileDialog(&window, QStringLiteral("选择文件夹"));
            // Qt's own dialog is built from ordinary widgets and so takes the application's style
            // sheet, which a native chooser would not.
            files->setOption(QFileDialog::DontUseNativeDialog);
            files->setGeometry(120, 320, 700, 450);
            files->show();
            // The list opens about 1.1 seconds after the start, when the file dialog is already
            // up. The search goes through all of the window's descendants, so the popup's and the
            // dialog's combo boxes are candidates too.
            QTimer::singleShot(500, &window, [&] {
                if (auto* combo = window.findChild<QComboBox*>())
                    combo->showPopup();
            });
            // The time counts from the moment the dialog opens, so the default run lasts about 6.6
            // seconds.
            QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
        });
        return app.exec();
    }
    QTimer::singleShot(600, &window, [&] {
        // The closing timer has to be started before the question is asked, because that call does
        // not return until the box is closed. Rejecting the box ends the wait, and app.quit() then
        // ends the program. If someone answers earlier, the program quits at once.
        QTimer::singleShot(seconds * 1000, &app, [] {
            if (auto* box = qobject_cast<ModalPanel*>(QApplication::activeModalWidget()))
                box->reject();
        });
        AppMessageBox::question(&window, QStringLiteral("提示"),
                                QStringLiteral("当前处于冻结状态，无法切换摄像头。是否先解除冻结，再继续切换到所选设备？"));
        app.quit();
    });
    return app.exec();
}
