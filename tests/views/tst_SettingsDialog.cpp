#include "services/ConfigService.h"
#include "services/DiagnosticsService.h"
#include "services/SystemPermissionPlatform.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"
#include "views/SettingsDialog.h"

#include "DiagnosticProbeFixtures.h"
#include "views/ui/ThemeManager.h"

#include "PlayedPermissionSystem.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

#include <qxsdk/qxsdk.h>
#include <qxsdk/qxsdk_test.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

using Kind = SystemPermissionKind;
using State = SystemPermissionState;
using Action = SystemPermissionAction;

Q_DECLARE_METATYPE(QJsonObject)

namespace {

// A permission system whose answers the test sets; a request's completion is kept until the
// test answers it, from the GUI thread or from a thread of its own.
struct PlayedPermissions : PlayedPermissionSystem
{
    // The starting answers: camera allowed, microphone left to the system. A test that needs
    // others changes these before it opens the dialog, and diagnosticsTexts relies on the defaults
    // for its last two summary lines.
    SystemPermissionInfo camera{Kind::Camera, State::Allowed, Action::None, false};
    SystemPermissionInfo microphone{Kind::Microphone, State::SystemManaged, Action::None, false};

    // The installed functions keep a pointer to this object, so it must live until cleanup() has
    // called resetFunctions().
    void install()
    {
        SystemPermissionPlatform::Functions f;
        f.currentPermissions = [this] {
            // An answer may come from another thread and change the microphone entry, so reading
            // takes the lock. The order of the list, camera then microphone, is also the order of
            // the rows the tests index.
            QMutexLocker lock(&mutex);
            return QList<SystemPermissionInfo>{camera, microphone};
        };
        f.performAction = [this](Kind, SystemPermissionPlatform::Completion done) {
            // The call is counted even when it is refused. With startResult false the right side
            // is not evaluated: the completion is dropped and the caller gets false, as when the
            // system cannot start a request.
            ++performCalls;
            return startResult && hold(std::move(done));
        };
        SystemPermissionPlatform::setFunctions(f);
    }
    // The user answers the system's prompt.
    void answer(State microphoneState, bool fromAnotherThread)
    {
        // The new state is set as part of completing the request. The action becomes None because
        // an answered request leaves nothing to offer, which is why permissionRows ends with one
        // action button instead of two.
        complete(fromAnotherThread, [&] {
            microphone.state = microphoneState;
            microphone.action = Action::None;
        });
    }
};


// One fully described camera and one with nothing known. The first must show as "1A2B:00C3", in
// upper case and padded to four digits; the second has no name, flags or numbers and so brings out
// the fallback texts.
const qxsdk_probe_device_info kTwoCameras[] = {
    probefixture::entry("Desk camera", QXSDK_PROBE_FLAG_USB | QXSDK_PROBE_FLAG_VID_PID | QXSDK_PROBE_FLAG_SUPPORTED,
               0x1a2b, 0x00c3, 1),
    probefixture::entry("", 0, 0, 0, 0),
};

// Translates every text of the dialog's contexts into "<context>|<source>", so a test can tell
// which texts follow the language and in which context each was looked up.
class MarkingTranslator : public QTranslator
{
public:
    // A translator that has loaded no file counts as empty, and Qt may then skip the language
    // change event that the dialog must react to.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QByteArray ctx(context);
        // A null string tells Qt that there is no translation here, so texts of other contexts
        // stay as they are.
        if (ctx != "SettingsDialog" && ctx != "QObject" && ctx != "QShortcut")
            return QString();
        return QString::fromUtf8(ctx) + QLatin1Char('|') + QString::fromUtf8(sourceText);
    }
};

// Joins the texts of the toasts under the host, one per line. With no toast the result is an empty
// string, which is how a test checks that nothing was announced.
QString toastTexts(QWidget* host)
{
    QStringList texts;
    for (QLabel* label : host->findChildren<QLabel*>(QStringLiteral("toastText")))
        texts << label->text();
    return texts.join(QLatin1Char('\n'));
}

// Counts toasts with exactly this text, so a message shown twice fails as well as one that is
// missing.
int toastCount(QWidget* host, const QString& text)
{
    int n = 0;
    for (QLabel* label : host->findChildren<QLabel*>(QStringLiteral("toastText")))
        n += label->text() == text;
    return n;
}

QJsonObject storedFile(ConfigService& config)
{
    // Saves may still be under way when a control has changed, so they must finish before the file
    // is read. A missing or unreadable file gives an empty object, not a failure.
    config.waitForSaves();
    QFile file(AppPaths::configFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Missing levels turn into empty objects on the way down, so a test sees an absent key and not an
// error.
QJsonObject storedWhiteboard(ConfigService& config)
{
    return storedFile(config).value("Modules").toObject().value("Whiteboard").toObject();
}

// Records what the desktop was asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot: QDesktopServices finds the handler by the name passed to setUrlHandler.
    void open(const QUrl& url) { urls << url; }
};

// Emits the refresh timer's timeout by hand, so a test need not wait 1.5 seconds. It first checks
// that the timer runs at that interval, since emitting the signal alone would work on a stopped
// timer too.
void tick(SettingsDialog* dialog)
{
    QTimer* timer = dialog->findChild<QTimer*>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<ConfigService> config;
    std::unique_ptr<SystemPermissionService> permissionService;
    std::unique_ptr<DiagnosticsService> diagnostics;
    // Refers to the three services above through plain pointers, so it has to be destroyed before
    // them.
    std::unique_ptr<SettingsDialog> dialog;
    std::unique_ptr<PlayedPermissions> playedSystem;

    // Builds the dialog from the present services without showing it. The fixture owns it; a
    // second call destroys the previous dialog, so widget pointers taken from that one must not be
    // used afterwards.
    SettingsDialog* open(bool recordingBusy = false)
    {
        dialog = std::make_unique<SettingsDialog>(config.get(), diagnostics.get(), permissionService.get(),
                                                  recordingBusy);
        return dialog.get();
    }
    // The rows of one page, found by the page's title.
    QWidget* page(int index)
    {
        // Pages go by their position in the stack: 0 has language and theme, 1 photos, 2
        // recording, 3 the shortcut keys, 4 the diagnostics. The rows sit in the widget inside the
        // page's scroll area.
        auto* stack = dialog->findChild<QStackedWidget*>();
        return qobject_cast<QScrollArea*>(stack->widget(index))->widget();
    }
    // Finds a row by its label and returns the combo box that shares the label's parent, or null
    // when no label matches. The page index is needed because "格式" occurs on both page 1 and page
    // 2. After a language change the translated label must be passed.
    QComboBox* combo(int pageIndex, const QString& rowText)
    {
        for (QLabel* label : page(pageIndex)->findChildren<QLabel*>(QStringLiteral("modalFieldLabel")))
            if (label->text() == rowText)
                return label->parentWidget()->findChild<QComboBox*>();
        return nullptr;
    }
    // The second check box on the recording page; value(1) gives null instead of failing when
    // there are fewer than two.
    QCheckBox* microphoneBox() { return page(2)->findChildren<QCheckBox*>().value(1); }
    QTreeWidget* deviceList() { return dialog->findChild<QTreeWidget*>(QStringLiteral("rizadadoreDiagnosticDevices")); }
    QLabel* countLabel() { return dialog->findChild<QLabel*>(QStringLiteral("rizadadoreDiagnosticCount")); }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QJsonObject>();
        // The device library is started once for the whole run and shut down in cleanupTestCase().
        // Only its test data is reset between the tests.
        QCOMPARE(qxsdk_initialize(), QXSDK_OK);
    }
    void cleanupTestCase() { qxsdk_uninitialize(); }

    void init()
    {
        // The order matters: the old file goes before the new store is built, the probe entries
        // are set before a dialog can read them, and the played functions are in place before the
        // permission service is created.
        QFile::remove(AppPaths::configFile());
        qxsdk_test_reset();
        qxsdk_test_set_probe_entries(kTwoCameras, 2);
        playedSystem = std::make_unique<PlayedPermissions>();
        playedSystem->install();
        config = std::make_unique<ConfigService>();
        permissionService = std::make_unique<SystemPermissionService>();
        diagnostics = std::make_unique<DiagnosticsService>(nullptr, permissionService.get());
    }
    void cleanup()
    {
        // Users go before what they use: the dialog, then the diagnostics, which was given the
        // permission service, then that service and the store. The played functions are taken out
        // last, while the object they point to still exists.
        dialog.reset();
        diagnostics.reset();
        permissionService.reset();
        config.reset();
        SystemPermissionPlatform::resetFunctions();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // saveFailureIsAnnouncedOnce puts a folder where the settings file belongs. QFile::remove
        // in init() cannot delete a folder, so it is cleared here, or later tests could not save.
        const QFileInfo file(AppPaths::configFile());
        if (file.isDir())
            QDir(file.filePath()).removeRecursively();
    }

    // What is stored shows in the controls, and closing stores what is shown.
    void loadAndSave_data()
    {
        // Language and theme are variants so that a row can leave them out: an invalid variant
        // means that the key is not written, which differs from storing 0 or an empty text.
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QVariant>("theme");
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<QString>("shownFormat");
        QTest::addColumn<int>("shownNaming");
        QTest::addColumn<int>("savedLanguage");
        QTest::addColumn<QString>("savedTheme");
        QTest::addColumn<QJsonObject>("saved");

        // What closing the dialog must write when nothing usable was stored. The rows below state
        // their expected result as these values plus the differences.
        const QJsonObject defaults{
            {"output_format", 2},
            {"save_path", QDir::cleanPath(AppPaths::dataPath())},
            {"recording_save_path", QDir::cleanPath(AppPaths::recordingPath())},
            {"recording_format", 5},
            {"include_annotations", true},
            {"naming_method", 0},
            {"name_prefix", "IMG"},
            {"capture_sound_enabled", true},
            {"recording_include_annotations", true},
            {"recording_audio_enabled", false}};
        // Copies the defaults and overwrites or adds the given keys, so with({{"output_format",
        // 0}}) is the default object with one value changed.
        auto with = [&](std::initializer_list<QPair<QString, QJsonValue>> changes) {
            QJsonObject o = defaults;
            for (const auto& c : changes)
                o.insert(c.first, c.second);
            return o;
        };

        QTest::newRow("nothing stored") << QVariant() << QVariant() << QJsonObject() << "JPG" << 0 << 1
                                        << "system" << defaults;
        // The values 0, -1 and 19 are not accepted as languages and come back as 1, the same
        // result as with nothing stored. The later row with 7 shows a value that is kept.
        QTest::newRow("language 0") << QVariant(0) << QVariant() << QJsonObject() << "JPG" << 0 << 1 << "system"
                                    << defaults;
        QTest::newRow("language -1") << QVariant(-1) << QVariant() << QJsonObject() << "JPG" << 0 << 1
                                     << "system" << defaults;
        QTest::newRow("language 19") << QVariant(19) << QVariant() << QJsonObject() << "JPG" << 0 << 1
                                     << "system" << defaults;
        // Theme names are read without regard to case or surrounding spaces: " DARK " is stored
        // again as "dark". An unknown name, as in the next row, becomes "system".
        QTest::newRow("language 7, theme text") << QVariant(7) << QVariant(" DARK ") << QJsonObject() << "JPG" << 0
                                                << 7 << "dark" << defaults;
        QTest::newRow("unknown theme") << QVariant() << QVariant("sepia") << QJsonObject() << "JPG" << 0 << 1
                                       << "system" << defaults;
        // A format number without an entry falls back to JPG, and closing the dialog then writes
        // JPG's number, 2, over the 7.
        QTest::newRow("output_format 7") << QVariant() << QVariant("light") << QJsonObject{{"output_format", 7}}
                                         << "JPG" << 0 << 1 << "light" << defaults;
        QTest::newRow("output_format 0 and 3")
            << QVariant() << QVariant() << QJsonObject{{"output_format", 0}} << "BMP" << 0 << 1 << "system"
            << with({{"output_format", 0}});
        QTest::newRow("TIF") << QVariant() << QVariant() << QJsonObject{{"output_format", 3}} << "TIF" << 0 << 1
                             << "system" << with({{"output_format", 3}});
        // Photo format and naming method treat unknown numbers differently. Here the box shows no
        // selection, index -1, and 0 is written when the dialog closes.
        QTest::newRow("naming 5 saved as 0") << QVariant() << QVariant() << QJsonObject{{"naming_method", 5}}
                                             << "JPG" << -1 << 1 << "system" << defaults;
        QTest::newRow("naming 2, prefix trimmed")
            << QVariant() << QVariant() << QJsonObject{{"naming_method", 2}, {"name_prefix", "  Lab 3  "}} << "JPG"
            << 2 << 1 << "system" << with({{"naming_method", 2}, {"name_prefix", "Lab 3"}});
        // Paths are tidied on the way through: "/tmp/photos/" becomes "/tmp/photos" and
        // "/tmp//movies" becomes "/tmp/movies". The empty name prefix is a valid choice and must
        // not be replaced by "IMG".
        QTest::newRow("stored values")
            << QVariant() << QVariant()
            << QJsonObject{{"save_path", "/tmp/photos/"},
                           {"recording_save_path", "/tmp//movies"},
                           {"recording_format", 6},
                           {"include_annotations", false},
                           {"capture_sound_enabled", false},
                           {"recording_include_annotations", false},
                           {"recording_audio_enabled", true},
                           {"name_prefix", ""}}
            << "JPG" << 0 << 1 << "system"
            << with({{"save_path", "/tmp/photos"},
                     {"recording_save_path", "/tmp/movies"},
                     {"recording_format", 6},
                     {"include_annotations", false},
                     {"capture_sound_enabled", false},
                     {"recording_include_annotations", false},
                     {"recording_audio_enabled", true},
                     {"name_prefix", ""}});
        // A value of the wrong type counts as not stored, with no conversion: the text "4" is not
        // read as the number 4, nor 1 as true, and 1.5 is no naming method. The whole result is
        // therefore the defaults.
        QTest::newRow("wrong JSON types")
            << QVariant() << QVariant()
            << QJsonObject{{"save_path", 5},
                           {"recording_save_path", QJsonArray{"/tmp"}},
                           {"recording_format", "4"},
                           {"output_format", "1"},
                           {"include_annotations", 0},
                           {"naming_method", 1.5},
                           {"name_prefix", 7},
                           {"capture_sound_enabled", "no"},
                           {"recording_include_annotations", QJsonValue()},
                           {"recording_audio_enabled", 1}}
            << "JPG" << 0 << 1 << "system" << defaults;
        // An empty folder means the default folder. Keys the dialog does not know must survive its
        // save, or settings kept there by others would be lost.
        QTest::newRow("empty folders, unknown keys kept")
            << QVariant() << QVariant()
            << QJsonObject{{"save_path", ""}, {"recording_save_path", ""}, {"output_effect", 3}, {"future", "x"}}
            << "JPG" << 0 << 1 << "system" << with({{"output_effect", 3}, {"future", "x"}});
    }
    void loadAndSave()
    {
        QFETCH(QVariant, language);
        QFETCH(QVariant, theme);
        QFETCH(QJsonObject, stored);
        QFETCH(QString, shownFormat);
        QFETCH(int, shownNaming);
        QFETCH(int, savedLanguage);
        QFETCH(QString, savedTheme);
        QFETCH(QJsonObject, saved);

        if (language.isValid())
            config->setValue("System/language", language);
        if (theme.isValid())
            config->setValue("UI/Theme", theme);
        config->setModuleConfig("Whiteboard", stored);

        SettingsDialog* d = open();
        // The spy starts after the dialog has loaded, so the one signal expected below comes from
        // closing it.
        QSignalSpy changed(d, &SettingsDialog::settingsChanged);
        QCOMPARE(combo(1, "格式")->currentText(), shownFormat);
        QCOMPARE(combo(1, "命名方式")->currentIndex(), shownNaming);
        auto* photoFolder = page(1)->findChild<QLineEdit*>();
        // The field shows just the last folder name, while the tool tip holds the whole path.
        QCOMPARE(photoFolder->toolTip(), saved.value("save_path").toString());
        QCOMPARE(photoFolder->text(), QFileInfo(saved.value("save_path").toString()).fileName());
        QVERIFY(!QFile::exists(AppPaths::configFile())); // opening writes nothing

        QTest::keyClick(d, Qt::Key_Escape);
        QCOMPARE(changed.count(), 1);
        const QJsonObject file = storedFile(*config);
        // The fallback -100 is not used by any row, so a missing key cannot pass for a saved
        // language.
        QCOMPARE(file.value("System").toObject().value("language").toInt(-100), savedLanguage);
        QCOMPARE(file.value("UI").toObject().value("Theme").toString(), savedTheme);
        QCOMPARE(storedWhiteboard(*config), saved);
        // The theme must not only be written but also be in force in the theme manager, in its
        // normalised form.
        QCOMPARE(ThemeManager::preferenceToString(ThemeManager::instance()->preference()), savedTheme);
    }

    // Each change is stored and announced once; loading announces nothing.
    void oneSavePerChange()
    {
        config->setModuleConfig("Whiteboard", QJsonObject{{"name_prefix", "IMG"}});
        SettingsDialog* d = open();
        QSignalSpy changed(d, &SettingsDialog::settingsChanged);
        QCOMPARE(changed.count(), 0);

        // The position in the box is not the stored number. JPG, PNG, BMP and TIF are listed in
        // that order but stored as 2, 1, 0 and 3; PNG is the one place among the first three where
        // the two agree.
        combo(1, "格式")->setCurrentIndex(1); // PNG
        QCOMPARE(changed.count(), 1);
        QCOMPARE(storedWhiteboard(*config).value("output_format").toInt(), 1);

        // Looks up the entry by the language number it carries, so the check does not depend on
        // the order of the list.
        combo(0, "语言")->setCurrentIndex(combo(0, "语言")->findData(3));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(storedFile(*config).value("System").toObject().value("language").toInt(), 3);

        auto* prefix = page(1)->findChildren<QLineEdit*>().value(1);
        prefix->setText(" Class ");
        // Setting the text from code does not emit editingFinished, so it is emitted by hand, as
        // when the user leaves the field. The save happens on this signal and drops the spaces
        // around "Class".
        emit prefix->editingFinished();
        QCOMPARE(changed.count(), 3);
        QCOMPARE(storedWhiteboard(*config).value("name_prefix").toString(), QStringLiteral("Class"));

        page(1)->findChild<QCheckBox*>()->click(); // capture sound off
        QCOMPARE(changed.count(), 4);
        QCOMPARE(storedWhiteboard(*config).value("capture_sound_enabled").toBool(true), false);

        // Position 2 on the recording page is stored as 6, again a number of its own and not the
        // index.
        combo(2, "格式")->setCurrentIndex(2); // FLV
        QCOMPARE(changed.count(), 5);
        QCOMPARE(storedWhiteboard(*config).value("recording_format").toInt(), 6);
    }

    // Escape and the close button both store once, announce once and accept.
    void closeAccepts_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<bool>("withConfig");
        QTest::newRow("escape") << true << true;
        QTest::newRow("close button") << false << true;
        QTest::newRow("escape without settings store") << true << false;
    }
    void closeAccepts()
    {
        QFETCH(bool, escape);
        QFETCH(bool, withConfig);
        if (!withConfig) {
            // The store goes first and the file after it, so nothing can write the file again. The
            // last check of the test can then prove that a dialog without a store leaves no file
            // behind.
            config.reset();
            QFile::remove(AppPaths::configFile());
        }
        SettingsDialog* d = open();
        QSignalSpy changed(d, &SettingsDialog::settingsChanged);
        QSignalSpy accepted(d, &ModalPanel::accepted);
        QSignalSpy rejected(d, &ModalPanel::rejected);
        // exec() does not return until the dialog closes, so the closing action is queued
        // beforehand and runs inside the dialog's own event loop.
        QTimer::singleShot(0, d, [d, escape] {
            if (escape)
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->findChild<QPushButton*>(QStringLiteral("modalCloseBtn"))->click();
        });
        // 1 is QDialog's value for accepted. Escape normally rejects a dialog; here it must
        // accept, because closing keeps the settings.
        QCOMPARE(d->exec(), 1);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(rejected.count(), 0);
        QCOMPARE(changed.count(), withConfig ? 1 : 0);
        if (withConfig)
            config->waitForSaves();
        QCOMPARE(QFile::exists(AppPaths::configFile()), withConfig);
    }

    // While a recording is busy the microphone box is disabled and its key never written.
    void recordingBusyKeepsMicrophone_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("busy") << true;
        QTest::newRow("idle") << false;
    }
    void recordingBusyKeepsMicrophone()
    {
        QFETCH(bool, busy);
        config->setModuleConfig("Whiteboard", QJsonObject{{"recording_audio_enabled", true}});
        open(busy);
        QCheckBox* box = microphoneBox();
        QCOMPARE(box->text(), QStringLiteral("录制麦克风声音"));
        QCOMPARE(box->isEnabled(), !busy);
        QVERIFY(box->isChecked());
        // Changing the box from code works even while it is disabled. The format change after it
        // causes a save, so a busy dialog that wrote the box's state would be found out.
        box->setChecked(false);
        combo(1, "格式")->setCurrentIndex(3);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        // Stored was true and the box now says false. Busy: the key is left alone and stays true.
        // Idle: false is written. The expected value therefore equals the busy flag.
        QCOMPARE(storedWhiteboard(*config).value("recording_audio_enabled").toBool(), busy);
    }

    // Ticking the microphone box goes through the microphone permission first.
    void microphoneGate_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("startResult");
        QTest::addColumn<int>("answer");     // -1: no request is made
        QTest::addColumn<bool>("answerFromThread");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("toast");

        const int allowed = int(State::Allowed);
        QTest::newRow("allowed") << allowed << 0 << true << -1 << false << true << QString();
        QTest::newRow("managed by the system") << int(State::SystemManaged) << 0 << true << -1 << false << true
                                               << QString();
        QTest::newRow("denied") << int(State::Denied) << 2 << true << -1 << false << false
                                << QStringLiteral("麦克风权限未允许，请在“系统权限”中允许访问");
        QTest::newRow("restricted") << int(State::Restricted) << 0 << true << -1 << false << false
                                    << QStringLiteral("当前无法使用麦克风");
        // The request is tried but cannot be started, so no answer will come. The answer column is
        // -1 and the refusal must show as soon as the click returns.
        QTest::newRow("never asked, request fails") << int(State::NotRequested) << 1 << false << -1 << false
                                                    << false << QStringLiteral("无法请求麦克风权限");
        QTest::newRow("never asked, user allows") << int(State::NotRequested) << 1 << true << allowed << false
                                                  << true << QString();
        // The same outcome as the row above, but the completion is called outside the GUI thread,
        // so the result has to find its way back before the box changes.
        QTest::newRow("never asked, user allows, answered on another thread")
            << int(State::NotRequested) << 1 << true << allowed << true << true << QString();
        QTest::newRow("never asked, user refuses") << int(State::NotRequested) << 1 << true << int(State::Denied)
                                                   << false << false << QStringLiteral("麦克风权限未允许，已保持关闭");
        QTest::newRow("never asked, then restricted")
            << int(State::NotRequested) << 1 << true << int(State::Restricted) << true << false
            << QStringLiteral("麦克风受系统或组织限制");
    }
    void microphoneGate()
    {
        QFETCH(int, state);
        QFETCH(int, action);
        QFETCH(bool, startResult);
        QFETCH(int, answer);
        QFETCH(bool, answerFromThread);
        QFETCH(bool, ticked);
        QFETCH(QString, toast);

        // Set before open(), so the dialog starts from this state.
        playedSystem->microphone = {Kind::Microphone, State(state), Action(action), false};
        playedSystem->startResult = startResult;
        open();
        QCheckBox* box = microphoneBox();
        QSignalSpy toggled(box, &QCheckBox::toggled);
        box->click();

        if (answer >= 0) {
            // While the system is asking, the tick is taken back and the box locked. It must not
            // look switched on before the answer, and a second click cannot start a second
            // request.
            QVERIFY(!box->isChecked());
            QVERIFY(!box->isEnabled());
            QCOMPARE(playedSystem->performCalls, 1);
            QVERIFY(!storedWhiteboard(*config).contains("recording_audio_enabled")); // left alone while asking
            // The row shows the request under way.
            QVERIFY(rztest::waitUntil([&] {
                // The last status label belongs to the microphone, which follows the camera in the
                // list. The wait allows for rows that are updated after the click has returned.
                return !dialog->findChildren<QLabel*>(QStringLiteral("rizadadorePermissionStatus")).isEmpty()
                       && dialog->findChildren<QLabel*>(QStringLiteral("rizadadorePermissionStatus"))
                                  .last()
                                  ->text()
                              == QStringLiteral("正在请求…");
            }));
            playedSystem->answer(State(answer), answerFromThread);
            // The box is enabled again once the answer has been handled, so this is the sign that
            // its final state can be checked. It covers answers from another thread too.
            QVERIFY(rztest::waitUntil([&] { return box->isEnabled(); }));
        }
        QCOMPARE(box->isChecked(), ticked);
        QVERIFY(box->isEnabled());
        if (toast.isEmpty())
            QCOMPARE(toastTexts(dialog.get()), QString());
        else
            QCOMPARE(toastCount(dialog.get(), toast), 1);
        // A refused tick never reached the save as true; an accepted one did.
        QCOMPARE(storedWhiteboard(*config).value("recording_audio_enabled").toBool(), ticked);
        // A refusal unticks without a second toggled signal.
        if (!ticked && answer < 0)
            QCOMPARE(toggled.count(), 1);
    }

    // The dialog closed before the system answered: the answer is simply not seen.
    void microphoneAnswerAfterClose()
    {
        playedSystem->microphone = {Kind::Microphone, State::NotRequested, Action::RequestAccess, false};
        config->setModuleConfig("Whiteboard", QJsonObject{{"recording_audio_enabled", false}});
        open();
        microphoneBox()->click();
        QCOMPARE(playedSystem->performCalls, 1);
        // Closes with the request still open. The played system keeps the completion, so it can be
        // called below after the dialog has been destroyed.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        dialog.reset();
        playedSystem->answer(State::Allowed, true);
        // Gives an answer sent from the other thread time to arrive and be processed before the
        // stored value is checked.
        QTest::qWait(50);
        // The fallback is true, so a missing key fails the test just as a wrongly stored true
        // would.
        QCOMPARE(storedWhiteboard(*config).value("recording_audio_enabled").toBool(true), false);
    }

    void permissionRows()
    {
        playedSystem->camera = {Kind::Camera, State::Denied, Action::OpenSystemSettings, false};
        playedSystem->microphone = {Kind::Microphone, State::NotRequested, Action::RequestAccess, false};
        // Makes the played system refuse, so the first two clicks below bring up the failure
        // toasts. It is set to true later for the request that does start.
        playedSystem->startResult = false;
        open();
        auto* section = dialog->findChild<QWidget*>(QStringLiteral("rizadadorePermissionSection"));
        // Asks isHidden() and not isVisible(): the dialog is never shown here, so nothing in it
        // would count as visible.
        QVERIFY(!section->isHidden());
        const auto statuses = section->findChildren<QLabel*>(QStringLiteral("rizadadorePermissionStatus"));
        QCOMPARE(statuses.size(), 2);
        QCOMPARE(statuses.at(0)->text(), QStringLiteral("未允许"));
        QCOMPARE(statuses.at(0)->property("permissionState").toString(), QStringLiteral("denied"));
        QCOMPARE(statuses.at(1)->text(), QStringLiteral("尚未请求"));
        // "Not asked yet" has the style value "pending". The value stays the same while a request
        // runs, when only the text changes.
        QCOMPARE(statuses.at(1)->property("permissionState").toString(), QStringLiteral("pending"));
        const auto names = section->findChildren<QLabel*>(QStringLiteral("modalFieldLabel"));
        QCOMPARE(names.at(0)->text(), QStringLiteral("摄像头"));
        QCOMPARE(names.at(1)->text(), QStringLiteral("麦克风"));
        const auto actions = section->findChildren<QPushButton*>(QStringLiteral("rizadadorePermissionAction"));
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("打开系统设置"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("请求访问"));

        // Actions the system refuses.
        actions.at(0)->click();
        actions.at(1)->click();
        QCOMPARE(toastCount(dialog.get(), QStringLiteral("无法打开系统权限设置")), 1);
        QCOMPARE(toastCount(dialog.get(), QStringLiteral("无法请求系统权限")), 1);

        // A request under way: its row reads "requesting", its button is disabled, the style
        // property still follows the state; the summary follows the list as well.
        playedSystem->startResult = true;
        // Looks the button up again instead of using the earlier list, since the rows may have
        // been rebuilt after the refused clicks.
        section->findChildren<QPushButton*>(QStringLiteral("rizadadorePermissionAction")).at(1)->click();
        QVERIFY(rztest::waitUntil([&] {
            const auto now = section->findChildren<QLabel*>(QStringLiteral("rizadadorePermissionStatus"));
            return now.size() == 2 && now.at(1)->text() == QStringLiteral("正在请求…");
        }));
        const auto pendingStatus = section->findChildren<QLabel*>(QStringLiteral("rizadadorePermissionStatus")).at(1);
        QCOMPARE(pendingStatus->property("permissionState").toString(), QStringLiteral("pending"));
        QVERIFY(!section->findChildren<QPushButton*>(QStringLiteral("rizadadorePermissionAction")).at(1)->isEnabled());
        playedSystem->answer(State::Allowed, false);
        QVERIFY(rztest::waitUntil([&] {
            // The summary also names the permissions, so its new line shows that the answer has
            // reached the diagnostics page as well as the rows.
            return dialog->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("麦克风权限：已允许"));
        }));
        // The camera's button remains; the microphone's is gone, because answer() sets its action
        // to None.
        QCOMPARE(section->findChildren<QPushButton*>(QStringLiteral("rizadadorePermissionAction")).size(), 1);
    }

    void withoutServices()
    {
        // The diagnostics service was given the permission service, so it goes first. The settings
        // store stays, which lets the test check that a stored microphone choice shows without any
        // permission check.
        diagnostics.reset();
        permissionService.reset();
        config->setModuleConfig("Whiteboard", QJsonObject{{"recording_audio_enabled", true}});
        open();
        QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("rizadadorePermissionSection"))->isHidden());
        QVERIFY(microphoneBox()->isChecked()); // shown as stored
        QVERIFY(dialog->findChild<QPlainTextEdit*>()->toPlainText().isEmpty());
        QCOMPARE(deviceList()->topLevelItemCount(), 0);
        // A known text on the clipboard shows whether the copy button wrote anything. Without a
        // diagnostics service, not even an empty text may replace it.
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("复制设备信息"))
                b->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    }

    void permissionTexts()
    {
        open();
        // Numbers outside the enumerations stand for values the dialog does not know. They must
        // give a neutral text or an empty one, never the text of another entry.
        QCOMPARE(dialog->permissionName(Kind(7)), QStringLiteral("未知权限"));
        QCOMPARE(dialog->permissionDescription(Kind(7)), QString());
        QCOMPARE(dialog->permissionStateText(State::Restricted), QStringLiteral("受系统或组织限制"));
        QCOMPARE(dialog->permissionStateText(State::SystemManaged), QStringLiteral("由系统管理"));
        QCOMPARE(dialog->permissionStateText(State(42)), QStringLiteral("无法确定"));
        QCOMPARE(dialog->permissionActionText(Action::None), QString());
        QCOMPARE(dialog->permissionStateProperty(State::SystemManaged), QStringLiteral("managed"));
        QCOMPARE(dialog->permissionStateProperty(State(42)), QStringLiteral("unknown"));
    }

    // The count line and the rows for what the probe reports.
    void diagnosticsCounts_data()
    {
        QTest::addColumn<QList<int>>("queued");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("rows");
        QTest::newRow("no device") << QList<int>{} << 0 << QStringLiteral("未检测到连接设备") << 0;
        QTest::newRow("two devices") << QList<int>{} << 2 << QStringLiteral("共 2 个") << 2;
        // Counted 1, then ever more found while filling: the last fill lists 4 of 5.
        QTest::newRow("more reported than listed") << QList<int>{1, 3, 4, 5} << 3 << QStringLiteral("显示 4 个，共 5 个")
                                                   << 4;
        QTest::newRow("probe unavailable") << QList<int>{int(QXSDK_ERR_NOT_INITIALIZED)} << 2
                                           << QStringLiteral("诊断接口不可用") << 0;
    }
    void diagnosticsCounts()
    {
        QFETCH(QList<int>, queued);
        QFETCH(int, entries);
        QFETCH(QString, count);
        QFETCH(int, rows);
        // Three devices are ready and the entries column says how many of them the probe reports:
        // none, two or three.
        const qxsdk_probe_device_info three[] = {kTwoCameras[0], kTwoCameras[1],
                                                 probefixture::entry("Capture card", 0, 0, 0, 4)};
        qxsdk_test_set_probe_entries(three, entries);
        // Queued results replace the probe's own return values, so that a count can change between
        // two calls. They have to be queued before open(), which already reads the device list.
        for (int result : queued)
            qxsdk_test_queue_probe_result(result);
        open();
        QCOMPARE(countLabel()->text(), count);
        QCOMPARE(deviceList()->topLevelItemCount(), rows);
    }

    void diagnosticsTexts()
    {
        open();
        QTreeWidget* list = deviceList();
        QCOMPARE(list->columnCount(), 4);
        QCOMPARE(list->headerItem()->text(3), QStringLiteral("VID:PID"));
        const QStringList first{list->topLevelItem(0)->text(0), list->topLevelItem(0)->text(1),
                                list->topLevelItem(0)->text(2), list->topLevelItem(0)->text(3)};
        QCOMPARE(first, (QStringList{"Desk camera", "受支持", "USB（已确认）", "1A2B:00C3"}));
        const QStringList second{list->topLevelItem(1)->text(0), list->topLevelItem(1)->text(1),
                                 list->topLevelItem(1)->text(2), list->topLevelItem(1)->text(3)};
        QCOMPARE(second, (QStringList{"未命名设备", "其他视频设备", "未知", "不可用"}));

        const QString summary = dialog->findChild<QPlainTextEdit*>()->toPlainText();
        const QStringList lines = summary.split('\n');
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("应用：")));
        // The expected system name ties this test to Linux.
        QVERIFY(lines.at(1).startsWith(QStringLiteral("操作系统：Linux")));
        QVERIFY(lines.at(4).startsWith(QStringLiteral("QXSDK：")));
        QCOMPARE(lines.at(5), QStringLiteral("摄像头权限：已允许"));
        QCOMPARE(lines.at(6), QStringLiteral("麦克风权限：由系统管理"));
        // The summary can be read and copied by the user, so the path of the log folder must not
        // appear in it.
        QVERIFY(!summary.contains(AppPaths::logPath()));
        QCOMPARE(dialog->findChild<QPlainTextEdit*>()->maximumHeight(), 108 + 2 * 16);
    }

    // An unchanged probe keeps the items and the selection; a change shows at the next tick.
    void diagnosticsTicks()
    {
        open();
        QTreeWidget* list = deviceList();
        // Kept as a pointer on purpose: comparing it after the tick tells an untouched item from a
        // new one with the same texts. A rebuilt list would also lose the user's selection.
        QTreeWidgetItem* second = list->topLevelItem(1);
        list->setCurrentItem(second);
        tick(dialog.get());
        QCOMPARE(list->topLevelItem(1), second);
        QCOMPARE(list->currentItem(), second);

        // The same array with a count of one, so only the first camera is left. The list and the
        // count line must both follow at the next tick.
        qxsdk_test_set_probe_entries(kTwoCameras, 1); // one camera unplugged
        tick(dialog.get());
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(countLabel()->text(), QStringLiteral("共 1 个"));
    }

    void copyDeviceInformation()
    {
        open();
        QPushButton* copy = nullptr;
        // The button has no object name to go by here, so it is found by its text, which works
        // while no translator is installed.
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("复制设备信息"))
                copy = b;
        QVERIFY(copy);
        copy->click();
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Diagnostic format: 4")));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Desk camera")));
        QCOMPARE(toastCount(dialog.get(), QStringLiteral("设备信息已复制")), 1);

        // For the export the dialog just sends a signal, once per click; the test connects nothing
        // but the spy to it.
        QSignalSpy exportRequested(dialog.get(), &SettingsDialog::exportDiagnosticsRequested);
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("导出诊断包"))
                b->click();
        QCOMPARE(exportRequested.count(), 1);
    }

    void showDiagnosticsPage()
    {
        open();
        dialog->showDiagnosticsPage();
        QCOMPARE(dialog->findChild<QStackedWidget*>()->currentIndex(), 4);
        const auto nav = dialog->findChild<QWidget*>(QStringLiteral("modalNavPanel"))->findChildren<QPushButton*>();
        QCOMPARE(nav.size(), 6);
        // One entry, and no other, must be marked: switching pages from code has to move the mark
        // in the navigation along with the page.
        for (int i = 0; i < nav.size(); ++i)
            QCOMPARE(nav.at(i)->isChecked(), i == 4);
        QSignalSpy update(dialog.get(), &SettingsDialog::localUpdateRequested);
        QVERIFY(dialog->localUpdateButton()->text().isEmpty());
        QCOMPARE(dialog->localUpdateButton()->objectName(), QStringLiteral("localUpdateCheck"));
        dialog->localUpdateButton()->click();
        QCOMPARE(update.count(), 1);
    }

    // "Open" shows the folder; "choose" stores a picked folder, a cancelled pick changes nothing.
    void folders()
    {
        const QString picked = QDir::cleanPath(QDir::homePath() + "/Pictures/Class");
        // The folder must exist, as the file dialog is asked to accept it as a typed path.
        QVERIFY(QDir().mkpath(picked));
        open();
        QSignalSpy changed(dialog.get(), &SettingsDialog::settingsChanged);
        QWidget* photoPage = page(1);
        QLineEdit* edit = photoPage->findChild<QLineEdit*>();
        QPushButton* choose = nullptr;
        QPushButton* openButton = nullptr;
        for (QPushButton* b : photoPage->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("选择..."))
                choose = b;
            else if (b->text() == QStringLiteral("打开"))
                openButton = b;
        }
        QVERIFY(choose && openButton);

        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        openButton->click();
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first().toLocalFile(), QDir::cleanPath(AppPaths::dataPath()));
        // Opening the folder also has to leave a real folder at that path, or the desktop would
        // have nothing to show.
        QVERIFY(QFileInfo(AppPaths::dataPath()).isDir());
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        // The click that opens the file dialog blocks until it is closed, so the answer is
        // arranged first. A timer looks every 20 ms for the active modal file dialog, fills it in
        // or cancels it, and then deletes itself. An empty folder stands for cancelling.
        auto answerFileDialog = [](const QString& folder) {
            QTimer* poll = new QTimer;
            // Captures by value, because this function has long returned when the timer fires.
            QObject::connect(poll, &QTimer::timeout, poll, [poll, folder] {
                auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!fd)
                    return;
                poll->deleteLater();
                if (folder.isEmpty()) {
                    fd->reject();
                } else {
                    // Typed as an absolute path: no wait for the folder listing.
                    fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(folder);
                    // QFileDialog declares accept() as protected, while in QDialog it is public.
                    // Since it is virtual, the call through the base class still runs the file
                    // dialog's own version.
                    static_cast<QDialog*>(fd)->accept();
                }
            });
            poll->start(20);
        };
        // A native dialog would be no QFileDialog widget with a name field to find, and the timer
        // would wait for it in vain.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        answerFileDialog(QString());
        choose->click();
        QCOMPARE(changed.count(), 0);
        // The whole path is also kept in a property of the field, as its visible text is only the
        // folder's name. Cancelling must leave it unchanged.
        QCOMPARE(edit->property("fullPath").toString(), QDir::cleanPath(AppPaths::dataPath()));

        answerFileDialog(picked);
        choose->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(edit->text(), QStringLiteral("Class"));
        QCOMPARE(edit->toolTip(), picked);
        QCOMPARE(storedWhiteboard(*config).value("save_path").toString(), picked);
    }

    // A language change re-translates the texts that follow the language and leaves the rest.
    void retranslation()
    {
        open();
        auto translator = std::make_unique<MarkingTranslator>();
        QCoreApplication::installTranslator(translator.get());
        // Builds the text the marking translator gives for a source text looked up in the dialog's
        // own context.
        auto tr = [](const char* s) { return QStringLiteral("SettingsDialog|") + QString::fromUtf8(s); };

        const auto nav = dialog->findChild<QWidget*>(QStringLiteral("modalNavPanel"))->findChildren<QPushButton*>();
        // The texts change when the language event is handled, which can be after the translator
        // is installed. Once the navigation entry has changed, the others are checked.
        QVERIFY(rztest::waitUntil([&] { return nav.at(4)->text() == tr("设备诊断"); }));
        QCOMPARE(page(0)->findChild<QLabel*>(QStringLiteral("modalSectionTitle"))->text(), tr("常规"));
        QCOMPARE(combo(0, tr("语言"))->itemText(0), tr("跟随系统"));
        // Language names stay in their own language, so that users can find theirs again whatever
        // the interface shows. File format names are not translated either.
        QCOMPARE(combo(0, tr("语言"))->itemText(2), QStringLiteral("English"));
        QCOMPARE(combo(0, tr("主题"))->itemText(2), tr("深色"));
        QCOMPARE(combo(1, tr("格式"))->itemText(0), QStringLiteral("JPG"));
        QCOMPARE(combo(1, tr("命名方式"))->itemText(1), tr("日期时间"));
        QCOMPARE(microphoneBox()->text(), tr("录制麦克风声音"));
        QVERIFY(page(2)->findChildren<QLabel*>(QStringLiteral("rizadadoreSettingHint")).first()->text().startsWith(
            QStringLiteral("SettingsDialog|")));
        QStringList buttons;
        for (QPushButton* b : page(1)->findChildren<QPushButton*>())
            buttons << b->text();
        // These two are expected from the "QObject" context, unlike the other texts. A lookup in
        // the dialog's context would show up here as a different mark.
        QCOMPARE(buttons, (QStringList{"QObject|选择...", "QObject|打开"}));

        QStringList keys;
        for (QLabel* key : page(3)->findChildren<QLabel*>(QStringLiteral("rizadadoreShortcutKey")))
            keys << key->text();
        // Key names as Qt names them, in the interface language; redo has two keys.
        const auto key = [](const char* s) { return QStringLiteral("QShortcut|") + QString::fromUtf8(s); };
        // Key names and the plus sign are translated one by one, letters not at all. Undo
        // therefore reads "QShortcut|Ctrl", "QShortcut|+" and "Z" run together.
        const QString ctrl = key("Ctrl") + key("+");
        QCOMPARE(keys, (QStringList{key("Space"), "F", "R", "P", "E", ctrl + "Z",
                                    ctrl + key("Shift") + key("+") + "Z / " + ctrl + "Y", key("Esc")}));

        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("modalAboutAppName"))->text(),
                 QStringLiteral("ZorviRizadadore"));
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("modalAboutVersion"))->text().startsWith(
            QStringLiteral("v%1 · Linux ").arg(QCoreApplication::applicationVersion())));

        // Rows and lists built from data are rebuilt in the new language.
        const auto statuses = dialog->findChildren<QLabel*>(QStringLiteral("rizadadorePermissionStatus"));
        QCOMPARE(statuses.size(), 2);
        QCOMPARE(statuses.at(0)->text(), tr("已允许"));
        // The number is filled in after the translation, so the translator sees the text with its
        // placeholder.
        QCOMPARE(countLabel()->text(), tr("共 %1 个").arg(2));
        QCOMPARE(deviceList()->topLevelItem(1)->text(0), tr("未命名设备"));
        QCOMPARE(deviceList()->headerItem()->text(0), tr("设备"));
        QCOMPARE(deviceList()->headerItem()->text(3), QStringLiteral("VID:PID"));

        QCoreApplication::removeTranslator(translator.get());
        // Removing the translator is a language change too, and the plain source texts must come
        // back.
        QVERIFY(rztest::waitUntil([&] { return nav.at(4)->text() == QStringLiteral("设备诊断"); }));
        QCOMPARE(page(3)->findChildren<QLabel*>(QStringLiteral("rizadadoreShortcutKey")).first()->text(),
                 QStringLiteral("Space"));
    }

    // The logo fills 72 x 72 logical pixels at the screen's ratio (run again at QT_SCALE_FACTOR=2).
    void aboutLogo()
    {
        open();
        QLabel* logo = dialog->findChild<QWidget*>(QStringLiteral("rizadadoreAboutProduct"))->findChild<QLabel*>();
        const qreal expectedRatio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                        : 1.0;
        QCOMPARE(logo->devicePixelRatioF(), expectedRatio);
        QPixmap pixmap = logo->pixmap();
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.devicePixelRatio(), expectedRatio);
        // The picture is drawn in device pixels: 72 by 72 at ratio 1, 144 by 144 at ratio 2.
        // Rounding covers ratios that give no whole number.
        QCOMPARE(pixmap.size(), QSize(1, 1) * int(std::lround(72 * expectedRatio)));

        // A screen change renders it again.
        logo->clear();
        // Sends the event Qt uses for a move to another screen, without needing a second one. The
        // logo was emptied first, so a pixmap that is present again proves that it was rendered
        // anew.
        QEvent screenChange(QEvent::ScreenChangeInternal);
        QApplication::sendEvent(dialog.get(), &screenChange);
        QVERIFY(rztest::waitUntil([&] { return !logo->pixmap().isNull(); }));
    }

    // A settings file that cannot be written: the store announces it once in the session (the
    // window shows that as a toast), not at every change or opening; the changes are still
    // announced and live on in memory.
    void saveFailureIsAnnouncedOnce()
    {
        QFile::remove(AppPaths::configFile());
        QVERIFY(QDir().mkpath(AppPaths::configFile())); // the file's place is taken by a folder
        QSignalSpy failed(config.get(), &ConfigService::saveFailed);
        // Opens the dialog twice with two changes each, so several saves fail in the session and
        // one announcement is expected. Both rounds count two changes: the first starts at JPG,
        // index 0, the second at BMP, index 2, because the unsaved value lives on in memory.
        for (int opening = 0; opening < 2; ++opening) {
            open();
            QSignalSpy changed(dialog.get(), &SettingsDialog::settingsChanged);
            combo(1, "格式")->setCurrentIndex(1);
            combo(1, "格式")->setCurrentIndex(2);
            QCOMPARE(changed.count(), 2);
            QCOMPARE(config->moduleConfig("Whiteboard").value("output_format").toInt(), 0); // BMP, in memory
        }
        // The failure is reported some time after the change, so the test waits for it, for up to
        // 30 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 30000);
        // Lets the remaining saves finish and delivers signals still queued, so that a second
        // announcement would be counted by the last check.
        config->waitForSaves();
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), 1);
    }
};

RZ_TEST_WIDGETS_MAIN(TestSettingsDialog)
#include "tst_SettingsDialog.moc"
