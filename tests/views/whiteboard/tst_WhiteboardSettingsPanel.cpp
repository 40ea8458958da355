// The whiteboard settings panel over a real workflow on the virtual camera: the action button
// follows the model, the controls edit it, and changes made elsewhere show without calling
// back into it.

#include "RzTestEnv.h"
#include "RzWait.h"
#include "WhiteboardCameraTest.h"
#include "WhiteboardTestRig.h"

#include "services/SystemPermissionPlatform.h"
#include "views/whiteboard/WhiteboardSettingsPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

using wbtest::Workflow;

namespace {

// Marks every text of the panel's context, so a retranslation shows.
class MarkingTranslator : public QTranslator
{
public:
    // For any other context a null string is returned, which Qt takes as "no translation here", so
    // it goes on to other translators or the source text. Only the panel's own texts get the "T:"
    // mark.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "WhiteboardSettingsPanel") != 0)
            return QString();
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
    // A translator with nothing loaded counts as empty, and Qt sends no language change when an
    // empty one is installed. Without this override the panel would never be told to retranslate.
    bool isEmpty() const override { return false; }
};

// Collects the panel's controls by object name. The pointers are not owned and are valid only
// while the panel lives.
struct PanelParts
{
    explicit PanelParts(WhiteboardSettingsPanel& panel)
    {
        // The three combo boxes share one object name and are told apart only by their order among
        // the panel's children: effect, format, naming. Rearranging them in the panel breaks this
        // lookup. value() yields a null pointer for a missing box instead of asserting, so a test
        // can check for it.
        const QList<QComboBox*> boxes = panel.findChildren<QComboBox*>(QStringLiteral("settingsCombo"));
        effect = boxes.value(0);
        format = boxes.value(1);
        naming = boxes.value(2);
        microphone = panel.findChild<QCheckBox*>(QStringLiteral("recordingMicrophoneCheck"));
        prefix = panel.findChild<QLineEdit*>(QStringLiteral("settingsEdit"));
        button = panel.findChild<QPushButton*>(QStringLiteral("photoButton"));
        duration = panel.findChild<QLabel*>(QStringLiteral("durationLabel"));
    }
    QComboBox* effect;
    QComboBox* format;
    QComboBox* naming;
    QCheckBox* microphone;
    QLineEdit* prefix;
    QPushButton* button;
    QLabel* duration;
};

// What a user chooses in a combo box.
void choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // it is sent by hand after the index has changed.
    emit box->activated(index);
}

// Packs style variant, caption and enabled state into one string, such as "danger|开始录制|on", so
// that one comparison covers all three and a failure prints the whole state.
QString buttonState(const PanelParts& parts)
{
    return QStringLiteral("%1|%2|%3")
        .arg(parts.button->property("action-variant").toString(), parts.button->text(),
             parts.button->isEnabled() ? "on" : "off");
}

} // namespace

class TestWhiteboardSettingsPanel : public WhiteboardCameraTest
{
    Q_OBJECT

public:
    TestWhiteboardSettingsPanel() : WhiteboardCameraTest(true) {}

private slots:

    void formatDuration_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00:00";
        // Milliseconds are cut off, not rounded: 59999 ms is still 59 seconds.
        QTest::newRow("just under a minute") << qint64(59999) << "00:00:59";
        // 3725000 ms is 3725 seconds: 1 hour (3600), 2 minutes (120) and 5 seconds.
        QTest::newRow("hour, minutes, seconds") << qint64(3725000) << "01:02:05";
        // The hour field has at least two digits but grows when needed and does not wrap into
        // days.
        QTest::newRow("100 hours") << qint64(360000000) << "100:00:00";
    }
    void formatDuration()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(WhiteboardSettingsPanel::formatDuration(ms), text);
    }

    // The action button through photo mode, a whole recording and a lost picture.
    void actionButtonFollowsTheModel()
    {
        // Declared before the workflow so that it is destroyed after it: the folder must exist for
        // as long as the model may write to it.
        QTemporaryDir folder;
        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        model.setSavePath(folder.path());
        // Needed for the recording part; outside record mode the model ignores a start, as
        // startOutsideRecordModeIsIgnored() shows.
        model.setCaptureMode(CaptureMode::Record);
        WhiteboardSettingsPanel panel;
        panel.bindViewModel(&model);
        PanelParts parts(panel);
        QVERIFY(parts.effect && parts.format && parts.naming && parts.microphone && parts.prefix && parts.button);

        QCOMPARE(buttonState(parts), "primary|拍照|off"); // no live picture yet
        panel.setPreviewAvailable(true);
        QCOMPARE(buttonState(parts), "primary|拍照|on");
        // The panel is never shown, so isVisible() would be false for every child. isHidden()
        // tells whether the control itself has been hidden, which is what the panel decides.
        QVERIFY(parts.microphone->isHidden());

        choose(parts.format, 5); // MP4
        QCOMPARE(model.outputFormatIndex(), 5);
        QCOMPARE(buttonState(parts), "danger|开始录制|on");
        QVERIFY(!parts.microphone->isHidden());

        // The spy has to exist before the first click, so that no completion signal can be missed.
        QSignalSpy completed(&model, &WhiteboardViewModel::recordingCompleted);
        QTest::mouseClick(parts.button, Qt::LeftButton);
        // Starting takes time, so right after the click the model may still be preparing. The
        // button already offers to stop in both states, and the format and microphone controls are
        // locked from here on.
        QVERIFY(model.isPreparing() || model.isRecording());
        QCOMPARE(buttonState(parts), "warning|停止录制|on");
        QVERIFY(!parts.format->isEnabled() && !parts.microphone->isEnabled());
        QVERIFY(rztest::waitUntil([&] { return model.isRecording(); }));
        QVERIFY(parts.button->isChecked());
        QVERIFY(!parts.duration->isHidden());
        // The label shows zero until the first full second has been counted. The pattern below
        // accepts any time under a minute, because the exact second depends on the machine.
        QVERIFY(rztest::waitUntil([&] { return parts.duration->text() != QStringLiteral("00:00:00"); }));
        QVERIFY(QRegularExpression("^00:00:\\d\\d$").match(parts.duration->text()).hasMatch());

        QTest::mouseClick(parts.button, Qt::LeftButton);
        // Stopping only begins the saving. The button stays disabled until the file is complete,
        // so no new recording can be started in between.
        QCOMPARE(buttonState(parts), "warning|正在保存...|off");
        QVERIFY(rztest::waitForCount(completed));
        QCOMPARE(buttonState(parts), "danger|开始录制|on");
        QVERIFY(!parts.button->isChecked());
        QVERIFY(parts.duration->isHidden());
        QCOMPARE(parts.duration->text(), QStringLiteral("00:00:00"));
        QVERIFY(parts.format->isEnabled() && parts.microphone->isEnabled());

        panel.setPreviewAvailable(false);
        // Losing the picture disables the button but leaves its style and caption, which follow
        // the format. That is why the switch to PNG below changes both while the button remains
        // off.
        QCOMPARE(buttonState(parts), "danger|开始录制|off");
        choose(parts.format, 1); // PNG
        QCOMPARE(buttonState(parts), "primary|拍照|off");
        QVERIFY(parts.microphone->isHidden());
    }

    // An empty prefix and photo folder: "IMG" and the home folder's Videos folder.
    void startPathWithEmptyPrefixAndFolder()
    {
        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        model.setCaptureMode(CaptureMode::Record);
        model.setOutputFormatIndex(6);
        model.setSavePath(QString());
        WhiteboardSettingsPanel panel;
        panel.bindViewModel(&model);
        panel.setPreviewAvailable(true);
        PanelParts parts(panel);
        parts.prefix->clear();

        QSignalSpy completed(&model, &WhiteboardViewModel::recordingCompleted);
        QTest::mouseClick(parts.button, Qt::LeftButton);
        // The second click has to reach a recording that has really begun, so the test waits here
        // and does not stop it during preparation.
        QVERIFY(rztest::waitUntil([&] { return model.isRecording(); }));
        QTest::mouseClick(parts.button, Qt::LeftButton);
        QVERIFY(rztest::waitForCount(completed));
        // The completion signal's first argument is the path of the saved file.
        const QFileInfo file(completed.at(0).at(0).toString());
        QCOMPARE(file.absolutePath(), QDir::homePath() + QStringLiteral("/Videos"));
        // Format index 6 gives the .flv suffix. The name is the default prefix followed by eight
        // digits, an underscore and six digits, so the test does not depend on the clock.
        QVERIFY2(QRegularExpression("^IMG_\\d{8}_\\d{6}\\.flv$").match(file.fileName()).hasMatch(),
                 qPrintable(file.fileName()));
    }

    // The panel does not look at the capture mode: a start outside record mode is the model's
    // to ignore, and the button stays as it was.
    void startOutsideRecordModeIsIgnored()
    {
        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        // A video format is chosen but record mode is not, so the button offers a recording that
        // the model will refuse.
        model.setOutputFormatIndex(5);
        WhiteboardSettingsPanel panel;
        panel.bindViewModel(&model);
        panel.setPreviewAvailable(true);
        PanelParts parts(panel);
        QTest::mouseClick(parts.button, Qt::LeftButton);
        QVERIFY(!model.isPreparing() && !model.isRecording());
        QCOMPARE(buttonState(parts), "danger|开始录制|on");
        // A click on a checkable button toggles it by itself, so the panel has to take the check
        // mark back when no recording follows.
        QVERIFY(!parts.button->isChecked());
    }

    void modelChangesShowWithoutCallingBack()
    {
        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        WhiteboardSettingsPanel panel;
        panel.bindViewModel(&model);
        PanelParts parts(panel);
        QSignalSpy formats(&model, &WhiteboardViewModel::outputFormatChanged);
        QSignalSpy microphone(&model, &WhiteboardViewModel::microphoneEnabledChanged);

        model.setOutputFormatIndex(6);
        QCOMPARE(parts.format->currentText(), QStringLiteral("FLV"));
        QCOMPARE(parts.button->text(), QStringLiteral("开始录制"));
        model.setMicrophoneEnabled(true);
        QVERIFY(parts.microphone->isChecked());
        // One signal for each change made above: updating the controls must not produce a second
        // one.
        QCOMPARE(formats.count(), 1);
        QCOMPARE(microphone.count(), 1);

        model.setOutputEffectIndex(3);
        model.setNamingMethodIndex(1);
        model.setNamePrefix(QStringLiteral("Lab"));
        // These three settings are read back after an explicit refresh, and it too must leave both
        // signal counts at 1.
        panel.updateUIFromViewModel();
        QCOMPARE(parts.effect->currentData().toInt(), 3);
        QCOMPARE(parts.naming->currentData().toInt(), 1);
        QCOMPARE(parts.prefix->text(), QStringLiteral("Lab"));
        QCOMPARE(formats.count(), 1);
        QCOMPARE(microphone.count(), 1);

        // User edits reach the model.
        choose(parts.effect, 1);
        choose(parts.naming, 2);
        parts.prefix->setText(QStringLiteral("Desk"));
        // setText() does not emit editingFinished(), which normally comes from Return or loss of
        // focus, so the signal is sent by hand.
        emit parts.prefix->editingFinished();
        // The box was checked through the model earlier, so this is a real change and emits a
        // toggle.
        parts.microphone->setChecked(false);
        QCOMPARE(model.outputEffectIndex(), 1);
        QCOMPARE(model.namingMethodIndex(), 2);
        QCOMPARE(model.namePrefix(), QStringLiteral("Desk"));
        QVERIFY(!model.microphoneEnabled());

        panel.bindViewModel(nullptr); // unbound: the model's changes no longer reach it
        model.setOutputFormatIndex(1);
        // FLV was set while the panel was bound; the model now has index 1, but the box keeps what
        // it showed last.
        QCOMPARE(parts.format->currentText(), QStringLiteral("FLV"));
    }

    // A switch the permission refuses does not leave the box checked.
    void refusedMicrophoneLeavesTheBoxUnchecked()
    {
        SystemPermissionPlatform::Functions functions;
        // The camera stays allowed and only the microphone is denied, so the refusal can come from
        // nothing but the microphone switch.
        functions.currentPermissions = [] {
            return QList<SystemPermissionInfo>{
                {SystemPermissionKind::Camera, SystemPermissionState::Allowed, SystemPermissionAction::None, false},
                {SystemPermissionKind::Microphone, SystemPermissionState::Denied,
                 SystemPermissionAction::OpenSystemSettings, false}};
        };
        // The replacement applies to the whole process, so it is installed before the workflow is
        // created and taken out again at the end for the tests that follow.
        SystemPermissionPlatform::setFunctions(functions);
        Workflow flow(m_camera->model());
        flow.model->setOutputFormatIndex(5);
        WhiteboardSettingsPanel panel;
        panel.bindViewModel(flow.model.get());
        PanelParts parts(panel);
        QSignalSpy warnings(flow.model.get(), &WhiteboardViewModel::warningOccurred);
        // click() checks the box first and only then is the model asked. The refusal gives one
        // warning, and the panel has to set the box back to match the model.
        parts.microphone->click();
        QCOMPARE(warnings.count(), 1);
        QVERIFY(!flow.model->microphoneEnabled());
        QVERIFY(!parts.microphone->isChecked());
        SystemPermissionPlatform::resetFunctions();
    }

    void retranslationKeepsTheChoices()
    {
        Workflow flow(m_camera->model());
        // Both indexes are set explicitly before the panel is bound, so the checks after the
        // language change have known choices to look for.
        flow.model->setOutputEffectIndex(2);
        flow.model->setNamingMethodIndex(1);
        WhiteboardSettingsPanel panel;
        panel.bindViewModel(flow.model.get());
        PanelParts parts(panel);
        // The placeholder is still empty at this point; the language change below is what fills it
        // in.
        QVERIFY(parts.prefix->placeholderText().isEmpty());

        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing the translator only posts the language change to the top-level widgets, so
        // the event queue has to run before the texts are checked.
        QCoreApplication::processEvents();
        QCOMPARE(parts.effect->currentData().toInt(), 2);
        QCOMPARE(parts.effect->currentText(), QStringLiteral("T:黑白(二值化)"));
        QCOMPARE(parts.naming->currentText(), QStringLiteral("T:日期时间"));
        // Format names are not translated: this one has no "T:" mark although the other texts were
        // replaced.
        QCOMPARE(parts.format->itemText(2), QStringLiteral("JPG"));
        QCOMPARE(parts.prefix->placeholderText(), QStringLiteral("T:输入前缀"));
        QCOMPARE(parts.button->text(), QStringLiteral("T:拍照"));
        // Renewing the box's texts must not be taken for a user's choice and written to the model.
        QCOMPARE(flow.model->outputEffectIndex(), 2);
        // Later tests compare untranslated captions, and the translator is a local object, so it
        // is removed before the test returns.
        QCoreApplication::removeTranslator(&translator);
    }

    void resetStateReturnsToIdleWithoutAskingTheModel()
    {
        QTemporaryDir folder;
        Workflow flow(m_camera->model());
        WhiteboardViewModel& model = *flow.model;
        model.setRecordingSavePath(folder.path());
        model.setCaptureMode(CaptureMode::Record);
        model.setOutputFormatIndex(5);
        WhiteboardSettingsPanel panel;
        panel.bindViewModel(&model);
        panel.setPreviewAvailable(true);
        PanelParts parts(panel);
        // The recording is started on the model and not through the button, so the check mark
        // below shows that the panel follows the model.
        model.toggleRecording();
        QVERIFY(rztest::waitUntil([&] { return model.isRecording(); }));
        QVERIFY(parts.button->isChecked());
        panel.resetState();
        QCOMPARE(buttonState(parts), "danger|开始录制|on");
        QVERIFY(!parts.button->isChecked());
        QVERIFY(parts.duration->isHidden());
        // Only the panel went back to idle; the recording itself goes on and has to be ended
        // separately.
        QVERIFY(model.isRecording());
        model.stopRecording();
        // All three states must be over, finalizing included, before the locals are destroyed;
        // otherwise the file could still be being written while its folder is deleted.
        QVERIFY(rztest::waitUntil([&] { return !model.isPreparing() && !model.isRecording() && !model.isFinalizing(); }));
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output has to be included after it.
RZ_TEST_WIDGETS_MAIN(TestWhiteboardSettingsPanel)
#include "tst_WhiteboardSettingsPanel.moc"
