/*
 * Drives the real update window against a local Python HTTP server that serves several prepared
 * release folders. The folders are published and the server is started once; a test then picks its
 * release by changing the service address, opens the window, and follows the controller's phase
 * while clicking the action button. The server's printed log is the evidence for which requests
 * were made, and a record file written by a stub application is the evidence that the install
 * helper was started. The release must be chosen before the window is opened, and cleanup() shuts
 * the window down after each test.
 */
#include "RzTestEnv.h"
#include "RzWait.h"
#include "UnprivilegedRun.h"
#include "UpdateFixture.h"
#include "UpdateTestSettings.h"

#include "services/update/LocalUpdate.h"
#include "services/update/LocalUpdateController.h"
#include "services/update/LocalUpdatePanel.h"
#include "services/update/UpdateCrypto.h"
#include "services/update/UpdateError.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdateSettings.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

using namespace updatetest;
using Controller = LocalUpdateController;

namespace {

// A file that cannot be opened reads as empty, so the waits below can poll for a record that does
// not exist yet: their conditions simply stay false until the file appears.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The update window and its controller on a local update service: the phase table, busy
// refusals, every error, the install action, the last result and a download seen again.
class tst_LocalUpdateWindow : public QObject
{
    Q_OBJECT

    QProcess m_server;
    // Grows over the whole run and is not cleared between tests, so a test compares two counts or
    // remembers an offset into it.
    QByteArray m_serverLog;
    // The server's base address without a trailing slash; release names are appended to it.
    QString m_address;
    QString m_releases;
    QWidget m_anchor;
    // What the busy callback answers. Tests change it while the window is open to switch between a
    // free and a busy workspace.
    bool m_busy = false;

    // Null while no controller exists; window() passes that null on instead of dereferencing it.
    Controller* controller() const { return Controller::existing(); }
    LocalUpdatePanel* window() const { return controller() ? controller()->window : nullptr; }

    // The callback captures this and reads m_busy when it is called, so a later change counts for
    // the next click without opening the window again.
    void open()
    {
        LocalUpdate::openWindow(&m_anchor, [this] { return m_busy; });
    }

    // A missing controller counts as "not yet". The result has to be checked by the caller, which
    // is why the tests wrap it in QVERIFY.
    bool waitForPhase(int phase)
    {
        return rztest::waitUntil([&] { return controller() && controller()->phase == phase; });
    }

    // Moves pending server output into the log before counting. The count covers everything since
    // the server started, so only a difference between two calls says something about one test.
    // Some tests call it merely to bring the log up to date.
    int manifestRequests()
    {
        m_serverLog += m_server.readAllStandardOutput();
        return m_serverLog.count("/manifest.json");
    }

    // A release folder with a signed manifest naming `latest` and a full archive of `size` bytes.
    void publish(const QString& name, const QString& latest, int size)
    {
        const QString folder = m_releases + "/" + name + "/software/ZorviRizadadore/"
            + UpdateSettings::current().platform();
        QByteArray archive(size, '\0');
        // A cheap repeatable pattern: indexes 0, 1, 2 and 3 give 0, 16, 32 and 49. The product
        // must fit an int; the largest archive here, 4,194,304 bytes, reaches 549,453,693, and
        // sizes beyond about 16 million bytes would overflow.
        for (int i = 0; i < size; ++i)
            archive[i] = char((i * 131) >> 3);
        writeFile(folder + "/full/" + latest + ".tar.gz", archive);
        // The nested object is a copy, so it has to be inserted into the payload again after
        // editing. Digest and size come from the bytes just written, and the delta is removed so
        // that only the full archive is offered. Signing comes last because later edits to the
        // payload would not be part of the envelope.
        QJsonObject payload = validManifestPayload();
        QJsonObject update = payload.value("self_update").toObject();
        update.insert("full", QJsonObject{{"sha256", QString::fromLatin1(UpdateCrypto::sha256(archive).toHex())},
                                          {"size", double(size)}});
        update.remove("delta");
        payload.insert("self_update", update);
        payload.insert("latest_version", latest);
        writeFile(folder + "/manifest.json", signedEnvelope(payload));
    }

    // Changes only the address, so it has to run before the check that should use it.
    void useRelease(const QString& name) { setServiceAddress(m_address + "/" + name); }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test of the class, not only this function.
        if (::getuid() == 0)
            QSKIP("running as root, which the updater refuses");
        // The version all releases are measured against: "newer" offers 2.1.0, "current" the same
        // 2.0.1 and "older" 2.0.0. The texts expected in the phase table name it too.
        QCoreApplication::setApplicationVersion("2.0.1");
        // The installed application is a stub that records the arguments it was started with.
        const QString apps = QDir::homePath() + "/Applications";
        // The mode of a new folder depends on the umask, so it is set explicitly afterwards.
        QDir().mkpath(apps);
        ::chmod(QFile::encodeName(apps).constData(), 0755);
        const QString bundle = apps + "/ZorviRizadadore.app";
        const UpdateSettings& settings = UpdateSettings::current();
        writeInfoPlist(bundle, settings.bundleIdentifier, "2.0.1", settings.edition());
        writeFile(bundle + "/Contents/MacOS/ZorviRizadadore", readAll(RZ_UPDATE_BUNDLES "/rz_update_stub"), 0755);
        writeFile(bundle + "/Contents/Resources/stub-mode", "record\n");
        // Comes after the last file of the bundle is written and before locateInstallation() has
        // to accept the result.
        sealBundle(bundle);
        QVERIFY(UpdateLocation::locateInstallation(bundle + "/Contents/MacOS/ZorviRizadadore"));
        // Child processes inherit the environment by default, which is how the stub learns where
        // to write its record.
        qputenv("RZ_STUB_RECORD", QFile::encodeName(QDir::homePath() + "/helper-arguments"));

        m_releases = QDir::homePath() + "/releases";
        publish("newer", "2.1.0", 1000);
        publish("current", "2.0.1", 1000);
        // 4 << 20 is 4,194,304 bytes, large enough for a download to be still running while its
        // test closes and reopens the window.
        publish("slow", "2.1.0", 4 << 20);
        publish("older", "2.0.0", 1000);
        // A manifest whose payload was changed after signing.
        publish("tampered", "2.1.0", 1000);
        const QString tampered = m_releases + "/tampered/software/ZorviRizadadore/" + UpdateSettings::current().platform()
            + "/manifest.json";
        QJsonObject envelope = QJsonDocument::fromJson(readAll(tampered)).object();
        const QByteArray payload = QByteArray::fromBase64(envelope.value("payload").toString().toLatin1());
        // Replacing works in place, so it runs on a copy of the constant payload. Only the payload
        // field is exchanged; the other fields of the envelope, made for the 2.1.0 text, stay as
        // they were.
        envelope.insert("payload", QString::fromLatin1(QByteArray(payload).replace("2.1.0", "2.1.1").toBase64()));
        writeFile(tampered, QJsonDocument(envelope).toJson(QJsonDocument::Compact));
        // With -u Python does not buffer its output, so request lines reach the log at once
        // instead of when a buffer fills.
        m_server.start("/usr/bin/python3", {"-u", RZ_UPDATE_TEST_TOOLS "/update_server.py", "--root", m_releases,
                                            "--pause-ms", "100"});
        QVERIFY(m_server.waitForStarted());
        // A started process is not yet a listening server. The first complete line is awaited
        // because the port is read from it.
        QVERIFY(rztest::waitUntil([&] {
            m_serverLog += m_server.readAllStandardOutput();
            return m_serverLog.contains('\n');
        }));
        m_address = "http://127.0.0.1:" + QString::fromLatin1(m_serverLog.left(m_serverLog.indexOf('\n')).split(' ').last());
        // The anchor is shown so that it has a native window, which anchorFollowsDialogs()
        // compares with the transient parent.
        m_anchor.resize(800, 600);
        m_anchor.show();
    }

    void cleanupTestCase()
    {
        // Waiting after the kill lets the process end before the QProcess member is destroyed.
        m_server.kill();
        m_server.waitForFinished();
    }

    // Runs before every data row as well, so a test that needs another release or a busy workspace
    // sets it itself.
    void init()
    {
        m_busy = false;
        useRelease("newer");
    }

    void cleanup()
    {
        // The "another version" row leaves its notification file in place; it is removed here so
        // that no later test reads it.
        LocalUpdate::shutdownWindow();
        QFile::remove(UpdateLocation::resultNotificationPath());
    }

    // The phase column holds the raw enum values, and 11 lies past the last one, for which blank
    // texts are expected. An empty hint or action also means that the widget is hidden.
    void phaseTable_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("versions");
        QTest::newRow("idle") << 0 << "检查更新" << "" << "" << "" << false;
        QTest::newRow("checking") << 1 << "检查中…" << "正在检查更新…" << "" << "" << false;
        QTest::newRow("available") << 2 << "发现新版" << "有可用更新" << "" << "下载更新" << true;
        QTest::newRow("downloading") << 3 << "下载中 37%" << "正在下载更新" << "关闭此窗口后下载仍会继续。" << ""
                                     << true;
        QTest::newRow("ready") << 4 << "待安装" << "更新已就绪" << "" << "重启并安装" << true;
        QTest::newRow("installing") << 5 << "安装中…" << "正在重启以安装更新…" << "" << "" << true;
        QTest::newRow("up to date") << 6 << "已是最新版" << "当前已是最新版本" << "" << "重新检查" << false;
        QTest::newRow("check failed") << 7 << "检查失败" << "无法检查更新" << "" << "重新检查" << false;
        QTest::newRow("update failed") << 8 << "更新失败" << "下载或校验失败" << "" << "重试" << true;
        QTest::newRow("rolled back") << 9 << "已恢复旧版" << "已恢复到 2.0.1" << "新版未能启动，已重新打开原版本。"
                                     << "重新检查" << false;
        QTest::newRow("updated") << 10 << "更新完成" << "已更新到 2.0.1" << "" << "重新检查" << false;
        QTest::newRow("beyond the table") << 11 << "" << "" << "" << "" << false;
    }
    // Lets a real check finish first, so that no running check can change the phase afterwards.
    // Then it writes the controller's fields directly and calls refresh(), which reaches every
    // phase without a download or an installation.
    void phaseTable()
    {
        QFETCH(int, phase);
        QFETCH(QString, entry);
        QFETCH(QString, status);
        QFETCH(QString, hint);
        QFETCH(QString, action);
        QFETCH(bool, versions);
        useRelease("current");
        QPushButton button;
        LocalUpdate::bindEntry(&button);
        open();
        QVERIFY(waitForPhase(Controller::UpToDate));
        Controller* c = controller();
        // The "current" release offers 2.0.1, so the newer version shown in the version line is
        // put in by hand.
        c->check.latest = "2.1.0";
        c->work->progress = 37;
        c->phase = phase;
        c->error = 0;
        c->refresh();
        LocalUpdatePanel* w = window();
        QCOMPARE(button.text(), entry);
        QCOMPARE(w->statusLabel->text(), status);
        QCOMPARE(w->hintLabel->text(), hint);
        QCOMPARE(w->hintLabel->isVisible(), !hint.isEmpty());
        QCOMPARE(w->actionButton->text(), action);
        QCOMPARE(w->actionButton->isVisible(), !action.isEmpty());
        QCOMPARE(w->versionLabel->isVisible(), versions);
        if (versions)
            QCOMPARE(w->versionLabel->text(), QString("当前版本 2.0.1  →  可用版本 2.1.0"));
        // The bar is visible only while downloading, but its value is expected to follow the
        // progress in every phase.
        QCOMPARE(w->progressBar->isVisible(), phase == 3);
        QCOMPARE(w->progressBar->value(), 37);
        QCOMPARE(w->installing, phase == 5);
        QCOMPARE(w->findChild<QPushButton*>("modalCloseBtn")->isEnabled(), phase != 5);
        // Phases 2 and 4 have a fixed height of 192. The others get at least 230 and more if the
        // layout needs it: a layout minimum of 210 gives 230, one of 260 gives 260. The maximum
        // height is checked because a fixed height left over from before would also limit it.
        if (phase == 2 || phase == 4) {
            QCOMPARE(w->height(), 192);
        } else {
            QCOMPARE(w->height(), qMax(230, w->layout()->minimumSize().height()));
            QVERIFY(w->maximumHeight() > 192);
        }
        // A failure in the same phase releases the fixed height and shows its hint.
        c->fail(int(UpdateError::DownloadFailed), phase);
        // An error hint takes precedence over the phase's own: in phase 9 the rollback text gives
        // way to the download error. Phase 0 and the value beyond the table are left out of the
        // text check but still have to reach the height.
        if (phase <= 10 && phase != 0)
            QCOMPARE(w->hintLabel->text(), QString("下载中断，当前版本未更改。请重试。"));
        QVERIFY(w->height() >= 230);
    }

    // Codes 4 and 5 share one hint. Code 12 stands for a value without a hint of its own, where
    // the label must be hidden.
    void errorTexts_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("hint");
        QTest::newRow("1") << 1 << "请将应用放在可写的 ~/Applications/ZorviRizadadore.app 文件夹中，或手动用新版本替换该文件夹。";
        QTest::newRow("2") << 2 << "无法连接更新服务，请稍后重试。";
        QTest::newRow("3") << 3 << "更新信息未通过校验，未安装任何更新。";
        QTest::newRow("4") << 4 << "无法写入更新文件，请检查目录权限和可用空间。";
        QTest::newRow("5") << 5 << "无法写入更新文件，请检查目录权限和可用空间。";
        QTest::newRow("6") << 6 << "下载中断，当前版本未更改。请重试。";
        QTest::newRow("7") << 7 << "更新文件未通过校验，当前版本未更改。请重新下载。";
        QTest::newRow("8") << 8 << "安装程序未能启动。当前版本未更改，请重试。";
        QTest::newRow("9") << 9 << "请结束正在进行的拍照、扫描或录像，再继续更新。";
        QTest::newRow("unknown") << 12 << "";
    }
    void errorTexts()
    {
        QFETCH(int, error);
        QFETCH(QString, hint);
        m_busy = true; // the window opens without starting a check
        open();
        // Has to be registered before fail() logs the text; Qt Test fails the test if the
        // announced message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(updateErrorText(error)));
        controller()->fail(error, Controller::UpdateFailed);
        QCOMPARE(window()->hintLabel->text(), hint);
        QCOMPARE(window()->hintLabel->isVisible(), !hint.isEmpty());
        // The text written to the log is also the status label's accessible description, so it is
        // there even when the visible hint is empty.
        QCOMPARE(window()->statusLabel->accessibleDescription(), updateErrorText(error));
        QCOMPARE(window()->actionButton->text(), QString("重试"));
    }

    void busyWorkspaceRefuses()
    {
        QPushButton button;
        LocalUpdate::bindEntry(&button);
        m_busy = true;
        open();
        // Checked without waiting, because the refusal happens inside open(). A busy refusal also
        // differs from the CheckFailed row of the phase table: the entry keeps its idle text and
        // the status names the running capture.
        QCOMPARE(controller()->phase, int(Controller::CheckFailed));
        QCOMPARE(controller()->error, 9);
        QCOMPARE(button.text(), QString("检查更新"));
        QCOMPARE(window()->statusLabel->text(), QString("采集正在进行"));
        QCOMPARE(window()->hintLabel->text(), QString("请结束正在进行的拍照、扫描或录像，再继续更新。"));

        // Checking again once the workspace is free finds the newer version; a download and an
        // installation asked for while it is busy again keep their phase.
        m_busy = false;
        window()->actionButton->click();
        QVERIFY(waitForPhase(Controller::Available));
        // Without a hint the window is back at its fixed height; the refusal below has to release
        // it again to make room for the text.
        QCOMPARE(window()->height(), 192);
        m_busy = true;
        window()->actionButton->click();
        QCOMPARE(controller()->phase, int(Controller::Available));
        QCOMPARE(controller()->error, 9);
        QVERIFY(window()->height() >= 230);
        // Set by hand, so the install click can be tested without downloading an archive first.
        controller()->phase = Controller::Ready;
        window()->actionButton->click();
        QCOMPARE(controller()->phase, int(Controller::Ready));
        QCOMPARE(controller()->error, 9);
    }

    void installActionStartsTheHelperAndHoldsTheWindow()
    {
        open();
        QVERIFY(waitForPhase(Controller::Available));
        window()->actionButton->click();
        QVERIFY(waitForPhase(Controller::Ready));
        const QString stage = controller()->prepared.stage->path();
        QVERIFY(UpdateLocation::validateStagingDir(stage));
        // A record left by an earlier test would satisfy the wait below before this helper has
        // written anything.
        QFile::remove(QDir::homePath() + "/helper-arguments");
        window()->actionButton->click();
        QCOMPARE(controller()->phase, int(Controller::Installing));
        // Another process writes the record, so the final newline is awaited rather than the mere
        // existence of the file.
        QVERIFY(rztest::waitUntil([] { return readAll(QDir::homePath() + "/helper-arguments").endsWith('\n'); }));
        const QList<QByteArray> arguments = readAll(QDir::homePath() + "/helper-arguments").split('\n');
        // Element 0 comes before the arguments and is not compared. The three after it are the
        // option, the staging folder and the id of this process.
        QCOMPARE(arguments.mid(1, 3), (QList<QByteArray>{"--local-update-helper", QFile::encodeName(stage),
                                                        QByteArray::number(QCoreApplication::applicationPid())}));

        // While installing, the Escape key, close() and the close button must all leave the window
        // open.
        QTest::keyClick(window(), Qt::Key_Escape);
        QVERIFY(window()->isVisible());
        window()->close();
        QVERIFY(window()->isVisible());
        QVERIFY(!window()->findChild<QPushButton*>("modalCloseBtn")->isEnabled());
        QVERIFY(QFile::exists(stage)); // the helper owns it now
    }

    void lastResultIsReadOnceForThisVersion_data()
    {
        QTest::addColumn<QByteArray>("notification");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("entry");
        QTest::newRow("rolled back") << QByteArray(R"({"version":"2.0.1","rollback":true})") << 9 << "已恢复旧版";
        QTest::newRow("updated") << QByteArray(R"({"version":"2.0.1","rollback":false})") << 10 << "更新完成";
        QTest::newRow("another version") << QByteArray(R"({"version":"2.0.0","rollback":false})") << 0
                                         << "检查更新";
    }
    // The notification is written before the entry is bound, since binding alone has to pick it
    // up; the window is never opened here. A result for the running version sets the phase and is
    // deleted, while one for 2.0.0 leaves the phase at 0 and the file in place.
    void lastResultIsReadOnceForThisVersion()
    {
        QFETCH(QByteArray, notification);
        QFETCH(int, phase);
        QFETCH(QString, entry);
        QDir().mkpath(UpdateLocation::stateDir());
        ::chmod(QFile::encodeName(UpdateLocation::stateDir()).constData(), 0700);
        writeFile(UpdateLocation::resultNotificationPath(), notification, 0600);
        QPushButton button;
        LocalUpdate::bindEntry(&button);
        QCOMPARE(controller()->phase, phase);
        QCOMPARE(button.text(), entry);
        QCOMPARE(QFile::exists(UpdateLocation::resultNotificationPath()), phase == 0);
    }

    void downloadContinuesBehindAClosedWindow()
    {
        useRelease("slow");
        QPushButton button;
        LocalUpdate::bindEntry(&button);
        open();
        QVERIFY(waitForPhase(Controller::Available));
        window()->actionButton->click();
        QCOMPARE(controller()->phase, int(Controller::Downloading));
        window()->close();
        QVERIFY(!window()->isVisible());
        // Progress is awaited while the window is closed, which shows that the download does not
        // depend on it being visible.
        QVERIFY(rztest::waitUntil([&] { return controller()->work->progress > 0; }));
        open();
        QVERIFY(window()->isVisible());
        QCOMPARE(controller()->phase, int(Controller::Downloading));
        // Progress keeps moving, so separate comparisons could see a new number next to a label
        // not yet updated. Each poll reads it once and wants bar and entry to agree with that
        // value; 37 gives "下载中 37%".
        QVERIFY(rztest::waitUntil([&] {
            const int progress = controller()->work->progress;
            return window()->progressBar->value() == progress
                && button.text() == QString("下载中 %1%").arg(progress) && progress > 0;
        }));
        QVERIFY(window()->progressBar->isVisible());
    }

    // Opens the window again during the check and once more after it has found a version. The
    // difference in manifest requests must still be 1.
    void secondOpenStartsNoCheck()
    {
        const int before = manifestRequests();
        open();
        QCOMPARE(controller()->phase, int(Controller::Checking));
        open();
        QVERIFY(waitForPhase(Controller::Available));
        open();
        // Gives a wrongly started second check time to reach the server's log before the requests
        // are counted.
        QTest::qWait(200);
        QCOMPARE(manifestRequests() - before, 1);
    }

    void quittingEndsARunningCheck()
    {
        // The service answers the first bytes of the manifest and then holds the connection.
        setServiceAddress(m_address + "/stall/30000");
        open();
        QCOMPARE(controller()->phase, int(Controller::Checking));
        // manifestRequests() is called here only to bring the log up to date; its count is not
        // used.
        QVERIFY(rztest::waitUntil([&] { manifestRequests(); return m_serverLog.contains("REQUEST /stall/"); }));
        // Quitting waits for the check to end, while the pool threads still receive their
        // timers; the application's destructor would otherwise wait for the pool for ever.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        // The quit queued above takes effect because this loop is running; a direct quit() before
        // exec() would be lost.
        QCoreApplication::exec();
        QVERIFY(controller()->checkWatcher.isFinished());
    }

    // Code 0 means the helper was started and 21 that nothing newer is offered, which includes an
    // older version. Code 20 covers the checks that were refused or failed. The "missing" release
    // is never published.
    void headlessCheckEndsTheEventLoop_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("code");
        QTest::newRow("no newer version") << "current" << false << 21;
        QTest::newRow("service unavailable") << "missing" << false << 20;
        QTest::newRow("older version") << "older" << false << 21;
        QTest::newRow("tampered manifest") << "tampered" << false << 20;
        QTest::newRow("busy") << "newer" << true << 20;
        QTest::newRow("newer: helper started") << "newer" << false << 0;
    }
    void headlessCheckEndsTheEventLoop()
    {
        QFETCH(QString, release);
        QFETCH(bool, busy);
        QFETCH(int, code);
        useRelease(release);
        const QString record = QDir::homePath() + "/helper-arguments";
        // With the old record gone, a record found after the run can only come from this run.
        QFile::remove(record);
        manifestRequests();
        // Output still waiting was added to the log just before, so what follows this offset
        // belongs to this run.
        const qsizetype logStart = m_serverLog.size();
        // The headless check ends the application's event loop with its code.
        QTimer::singleShot(0, [busy] { LocalUpdate::checkAutomatically([busy] { return busy; }); });
        // The warning is announced only for code 20, because an announced message that never comes
        // would fail the other rows.
        if (code == 20)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Local update: "));
        QCOMPARE(QCoreApplication::exec(), code);
        if (code != 0) {
            QVERIFY(!QFile::exists(record));
            // No archive was asked for.
            manifestRequests();
            QVERIFY(!m_serverLog.mid(logStart).contains("/" + release.toLatin1() + "/software/ZorviRizadadore/"
                                          + UpdateSettings::current().platform().toLatin1() + "/full/"));
        }
        if (code == 0) {
            // Three arguments, both streams appended to the staging folder's helper.log.
            QVERIFY(rztest::waitUntil([&] { return readAll(record).count('\n') == 4; }));
            const QList<QByteArray> arguments = readAll(record).split('\n');
            QCOMPARE(arguments.at(1), QByteArray("--local-update-helper"));
            QVERIFY(UpdateLocation::validateStagingDir(QFile::decodeName(arguments.at(2))));
            QVERIFY(QFile::exists(QFile::decodeName(arguments.at(2)) + "/helper.log"));
            // The stub only records its arguments, so the test removes the staging folder itself.
            QDir(QFile::decodeName(arguments.at(2))).removeRecursively();
        }
    }

    // A raised cancel flag stops the headless check before anything is fetched.
    void headlessCheckCancelled()
    {
        useRelease("newer");
        const QString record = QDir::homePath() + "/helper-arguments";
        QFile::remove(record);
        manifestRequests();
        const qsizetype logStart = m_serverLog.size();
        // Passed by address, so it has to outlive the check; exec() below returns only when the
        // check has ended the loop.
        std::atomic<bool> cancel{true};
        QTimer::singleShot(0, [&cancel] { LocalUpdate::checkAutomatically({}, &cancel); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Local update: "));
        QCOMPARE(QCoreApplication::exec(), 20);
        QVERIFY(!QFile::exists(record));
        manifestRequests();
        QVERIFY(!m_serverLog.mid(logStart).contains("/full/"));
    }

    void anchorFollowsDialogs()
    {
        QWidget dialog;
        dialog.resize(300, 200);
        dialog.show();
        open();
        QCOMPARE(controller()->anchor.data(), &m_anchor);
        QCOMPARE(window()->windowHandle()->transientParent(), m_anchor.windowHandle());
        // The first widget gives up the window and the second takes over, both as the anchor and
        // as the native transient parent.
        LocalUpdate::releaseWindowAnchor(&m_anchor, &dialog);
        QCOMPARE(controller()->anchor.data(), &dialog);
        QCOMPARE(window()->windowHandle()->transientParent(), dialog.windowHandle());
        // Another widget than the anchor changes nothing.
        LocalUpdate::releaseWindowAnchor(&m_anchor, nullptr);
        QCOMPARE(controller()->anchor.data(), &dialog);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Window Server order"));
        QVERIFY(!LocalUpdate::isNativeWindowAbove(window(), &dialog));
    }
};

// The tests create widgets, so they need a QApplication rather than a core application.
RZ_UPDATE_UNPRIVILEGED_MAIN_WITH(QApplication, tst_LocalUpdateWindow)

#include "tst_LocalUpdateWindow.moc"
