/*
 * Turns short flag strings into activity records and checks which of five predicates hold for each
 * one. A data row gives the flags and the expected predicate names; the test builds the record,
 * collects the names that are true and compares the two lists. That comparison depends on order,
 * so expected names follow the order used when collecting them.
 */
#include "viewmodels/modules/WhiteboardActivity.h"

#include "RzFlagNames.h"

#include <QtTest/QtTest>

namespace {

// An activity from short flags: P preview, Z frozen, S recording starting, R recording,
// F finalizing, Q microphone requested, D document scan, W photo or document being written.
WhiteboardActivity activity(const QString& flags)
{
    // The order of the letters does not matter and an unknown letter is ignored, so a mistyped
    // flag gives a record without it.
    WhiteboardActivity a;
    a.previewAvailable = flags.contains('P');
    a.frozen = flags.contains('Z');
    a.preparing = flags.contains('S');
    a.recording = flags.contains('R');
    a.finalizing = flags.contains('F');
    a.microphoneRequesting = flags.contains('Q');
    a.scanning = flags.contains('D');
    a.pendingSaves = flags.contains('W');
    return a;
}

// The predicates that hold.
QStringList holding(const WhiteboardActivity& a)
{
    return rztest::setFlagNames({{"recordingBusy", a.isRecordingBusy()},
                                 {"modeChange", a.canChangeCaptureMode()},
                                 {"blocksGuide", a.blocksGuide()},
                                 {"blocksUpdate", a.blocksUpdate()},
                                 {"rotate", a.canRotateFrame()}});
}

} // namespace

class TestWhiteboardActivity : public QObject
{
    Q_OBJECT

private slots:
    void predicates_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QStringList>("on");
        // Shared by the rows where a recording is starting, running or finalizing, including the
        // one with every flag set.
        const QStringList recordingBusy{"recordingBusy", "blocksGuide", "blocksUpdate"};
        QTest::newRow("no camera") << "" << QStringList{};
        QTest::newRow("live picture") << "P" << QStringList{"modeChange", "rotate"};
        QTest::newRow("frozen picture keeps the mode open, not the rotation") << "PZ" << QStringList{"modeChange"};
        QTest::newRow("recording starting") << "PS" << recordingBusy;
        QTest::newRow("recording") << "PR" << recordingBusy;
        QTest::newRow("recording saved after the camera left") << "F" << recordingBusy;
        QTest::newRow("microphone request leaves the rotation open")
            << "PQ" << QStringList{"recordingBusy", "blocksGuide", "blocksUpdate", "rotate"};
        // A scan closes the mode change and the rotation without counting as recordingBusy.
        QTest::newRow("document scan") << "PD" << QStringList{"blocksGuide", "blocksUpdate"};
        QTest::newRow("photo being written blocks only the update")
            << "PW" << QStringList{"modeChange", "blocksUpdate", "rotate"};
        QTest::newRow("frozen photo being written") << "PZW" << QStringList{"modeChange", "blocksUpdate"};
        QTest::newRow("write still running without a camera") << "W" << QStringList{"blocksUpdate"};
        QTest::newRow("everything at once") << "PZSRFQDW" << recordingBusy;
    }
    void predicates()
    {
        QFETCH(QString, flags);
        QFETCH(QStringList, on);
        QCOMPARE(holding(activity(flags)), on);
    }
};

// No application object is created; the predicates are plain calls that need no event loop.
QTEST_APPLESS_MAIN(TestWhiteboardActivity)
#include "tst_WhiteboardActivity.moc"
