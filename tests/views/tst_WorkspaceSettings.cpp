// The workspace window's settings entry, diagnostics export and update busy check, with the
// real application object, view models and virtual camera. Qt's own file dialog is answered
// from a timer; revealing goes to an xdg-open stand-in that records its arguments.

#include "app/Application.h"
#include "services/ConfigService.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/MainWindow.h"
#include "views/SettingsDialog.h"
#include "views/ui/ToastWidget.h"
#include "views/workspace/WorkspaceMenus.h"
#include "views/workspace/WorkspaceSettingsEntry.h"

#include "RzTestEnv.h"
#include "RzWait.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QtTest>

#include <functional>

namespace {

struct ToastRecord
{
    QString text;
    QString level;
    int durationMs;
    QPointer<ToastWidget> toast;
    QWidget* parent;
};

class ToastRecorder : public QObject
{
public:
    QList<ToastRecord> records;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* toast = qobject_cast<ToastWidget*>(watched)) {
                auto* label = toast->findChild<QLabel*>(QStringLiteral("toastText"));
                records.append({label ? label->text() : QString(), toast->property("level").toString(),
                                toast->property("durationMs").toInt(), toast, toast->parentWidget()});
            }
        }
        return false;
    }
};

// Runs `answer` on the next modal widget of type T that shows up (polling, so it works from
// inside any nested event loop).
template <typename T>
void whenModal(std::function<void(T*)> answer)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            if (!dialog->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

} // namespace

class TestWorkspaceSettings : public QObject
{
    Q_OBJECT

private:
    MainWindow* w = nullptr;
    ToastRecorder toasts;
    QString stubLog;

    WhiteboardViewModel* vm() const { return w->whiteboardViewModel(); }
    const ToastRecord* toast(const QString& text) const
    {
        for (const ToastRecord& record : toasts.records)
            if (record.text == text)
                return &record;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // An xdg-open that only records what it was asked to open.
        const QString bin = QDir::homePath() + "/bin";
        QVERIFY(QDir().mkpath(bin));
        stubLog = QDir::homePath() + "/xdg-open.log";
        QFile stub(bin + "/xdg-open");
        QVERIFY(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" + QFile::encodeName(stubLog) + "\"\n");
        stub.close();
        QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(bin) + ":" + qgetenv("PATH"));

        QVERIFY(Application::instance()->initialize());
        w = Application::instance()->mainWindow();
        QVERIFY(w);
        qApp->installEventFilter(&toasts);
        Application::instance()->showMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(rztest::waitUntil([&] { return vm() && vm()->previewAvailable(); }));
    }
    void init() { toasts.records.clear(); }

    // The save dialog starts in the home folder with a dated name; the package is written
    // where the user said, and the toast's action reveals its folder.
    void exportWritesThePackageAndReveals()
    {
        const QString target = QDir::homePath() + "/exports/diag.zip";
        QVERIFY(QDir().mkpath(QDir::homePath() + "/exports"));
        QString proposed;
        QWidget* dialogParent = nullptr;
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialogParent = dialog->parentWidget();
            proposed = dialog->directory().absolutePath() + "/" + dialog->findChild<QLineEdit*>()->text();
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        w->settingsEntry->onExportLogsClicked(nullptr);

        QCOMPARE(dialogParent, static_cast<QWidget*>(w));
        QVERIFY2(QRegularExpression(QStringLiteral("^%1/ZorviRizadadore-Diagnostics_\\d{8}_\\d{6}\\.zip$")
                                        .arg(QRegularExpression::escape(QDir::homePath())))
                     .match(proposed)
                     .hasMatch(),
                 qPrintable(proposed));
        QVERIFY(QFileInfo(target).size() > 0);
        const ToastRecord* done = toast(QStringLiteral("诊断信息已导出"));
        QVERIFY(done);
        QCOMPARE(done->level, QStringLiteral("success"));
        QCOMPARE(done->durationMs, 2500);
        QCOMPARE(done->parent, static_cast<QWidget*>(w));
        QVERIFY(done->toast);
        auto* action = done->toast->findChild<QPushButton*>(QStringLiteral("toastAction"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("在文件夹中显示"));
        action->click();
        QVERIFY(rztest::waitUntil([&] {
            QFile log(stubLog);
            return log.open(QIODevice::ReadOnly) && log.readAll().contains(QFile::encodeName(QDir::homePath() + "/exports"));
        }));
    }

    void cancellingShowsNothing()
    {
        const int before = int(QDir::home().entryList({"*.zip"}, QDir::Files).size());
        whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        w->settingsEntry->onExportLogsClicked(nullptr);
        QTest::qWait(100);
        QVERIFY(toasts.records.isEmpty());
        QCOMPARE(int(QDir::home().entryList({"*.zip"}, QDir::Files).size()), before);
    }

    // A target that cannot be written (its "folder" is a file: the tests run as any user,
    // root included, so permissions alone would not stop the write).
    void unwritableFolderIsReported()
    {
        QFile blocker(QDir::homePath() + "/not-a-folder");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>()->setText(blocker.fileName() + "/diag.zip");
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Diagnostics export failed: archive-write")));
        w->settingsEntry->onExportLogsClicked(nullptr);
        const ToastRecord* failed = toast(QStringLiteral("导出失败，请检查目标路径是否可写"));
        QVERIFY(failed);
        QCOMPARE(failed->level, QStringLiteral("error"));
        QCOMPARE(failed->durationMs, 2000);
    }

    // From the settings dialog: the update entry stays hidden, the export belongs to the
    // dialog, and a saved language is applied at once.
    void settingsDialogDrivesExportAndLanguage()
    {
        bool savedFromSettings = false;
        bool updateHidden = false;
        whenModal<SettingsDialog>([&](SettingsDialog* settings) {
            updateHidden = settings->localUpdateButton() && !settings->localUpdateButton()->isVisibleTo(settings);
            whenModal<QFileDialog>([&](QFileDialog* dialog) {
                savedFromSettings = dialog->parentWidget() == settings;
                dialog->reject();
            });
            emit settings->exportDiagnosticsRequested();
            Application::instance()->configService()->setValue(QStringLiteral("System/language"), 3);
            emit settings->settingsChanged();
            settings->reject();
        });
        w->settingsEntry->openSettings(true);
        QVERIFY(updateHidden);
        QVERIFY(savedFromSettings);
        QCOMPARE(QCoreApplication::translate("MainWindow", "设置"), QStringLiteral("Settings"));

        // Ctrl+, opens the dialog from the rebuilt menu bar.
        QVERIFY(rztest::waitUntil([&] { return w->menus->macMenuBar->actions().value(0) && w->menus->macMenuBar->actions().at(0)->text() == QStringLiteral("Preferences"); }));
        bool opened = false;
        whenModal<SettingsDialog>([&](SettingsDialog* settings) {
            opened = true;
            settings->reject();
        });
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w->windowHandle(), Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(rztest::waitUntil([&] { return opened; }));
        w->menus->languageEntries.at(1).action->trigger();
        QCOMPARE(QCoreApplication::translate("MainWindow", "设置"), QStringLiteral("设置"));
    }

    // A photo whose save has not run yet keeps the workspace busy for the updater; the busy
    // predicate reports busy once the window is gone.
    void pendingSaveBlocksUpdates()
    {
        QVERIFY(!w->settingsEntry->workspaceBlocksUpdate());
        // A photo's save runs on the pool for a while (effect, composition, JPEG encoding):
        // right after the capture it is still pending, and the workspace is busy with it.
        const std::function<bool()> busy = w->settingsEntry->workspaceBusyPredicate();
        bool seenPending = false;
        QVERIFY(rztest::waitUntil([&] {
            vm()->captureScreen();
            if (vm()->hasPendingSaves()) {
                seenPending = true;
                return w->settingsEntry->workspaceBlocksUpdate() && busy();
            }
            return false;
        }));
        QVERIFY(seenPending);
        QVERIFY(rztest::waitUntil([&] { return !vm()->hasPendingSaves(); }));
        QVERIFY(!w->settingsEntry->workspaceBlocksUpdate());
        QVERIFY(!busy());

        // A window that is gone counts as busy.
        std::function<bool()> orphan;
        {
            MainWindow other(nullptr, Application::instance()->workspaceServices());
            orphan = other.settingsEntry->workspaceBusyPredicate();
            QVERIFY(!orphan());
        }
        QVERIFY(orphan());
    }

    void recordingBlocksUpdates()
    {
        vm()->setCaptureMode(CaptureMode::Record);
        QVERIFY(rztest::waitUntil([&] { return vm()->captureMode() == CaptureMode::Record; }));
        vm()->toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return vm()->isRecording(); }, 30000));
        QVERIFY(w->settingsEntry->workspaceBlocksUpdate());
        vm()->toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return !vm()->isRecording() && !vm()->isFinalizing() && !vm()->hasPendingSaves(); }, 30000));
        QVERIFY(!w->settingsEntry->workspaceBlocksUpdate());
        vm()->setCaptureMode(CaptureMode::Photo);
    }
};

RZ_TEST_MAIN_WITH(Application, TestWorkspaceSettings)
#include "tst_WorkspaceSettings.moc"
