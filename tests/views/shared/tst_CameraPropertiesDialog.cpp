// The camera properties dialog on the real camera service and view model: virtual cameras
// with the default or a hand-made property table, and a V4L2 node on a fake device tree.

#include "services/CameraService.h"
#include "viewmodels/shared/SharedCameraViewModel.h"
#include "views/shared/CameraPropertiesDialog.h"
#include "views/shared/CameraPropertyDescriptor.h"

#include "CameraTestSupport.h"
#include "FakeSysfs.h"
#include "RzTestEnv.h"
#include "RzWait.h"
#include "SharedCameraRig.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <linux/videodev2.h>

using cameratest::LogCapture;

using Table = QList<qxsdk_property_info>;
using RawValues = QList<QPair<int, double>>;
// QTest data tables hold their cells as metatypes, so both list aliases must be registered before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(RawValues)

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The default for hand-made records; rows that must lack write access pass the readable flag
// alone.
constexpr unsigned kRW = QXSDK_PROPERTY_FLAG_READABLE | QXSDK_PROPERTY_FLAG_WRITABLE;

// The braces zero whatever members are not assigned below, so a record differs from an empty one
// only by these arguments.
qxsdk_property_info record(int id, int type, double min, double max, double def = 0,
                           double step = 1, unsigned flags = kRW)
{
    qxsdk_property_info info{};
    info.id = id;
    info.type = type;
    info.flags = flags;
    info.min_value = min;
    info.max_value = max;
    info.step = step;
    info.default_value = def;
    return info;
}

// The fourth argument is the default and the fifth the step: range(42, 0, 2000000, 7) starts at 7
// and steps by 1.
qxsdk_property_info range(int id, double min, double max, double def = 0, double step = 1)
{
    return record(id, QXSDK_PROPERTY_TYPE_RANGE, min, max, def, step);
}

// Relies on the grid being the first item of the page's own layout. The callers use the result
// directly, so a page layout with something above the grid needs a change here.
QGridLayout* gridOf(QWidget* page)
{
    return qobject_cast<QGridLayout*>(page->layout()->itemAt(0)->layout());
}

// What one row shows: a slider's value text, a combo's items and selection, a label's text.
QString rowText(QWidget* row)
{
    // Tested from the most specific row to the plainest: the battery row holds a label too, so
    // falling through to the last line would lose its bar value.
    if (auto* combo = row->findChild<QComboBox*>()) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // "a|b@b" reads as two choices with the second one selected, so a single string checks
        // both the offer and the selection.
        return items.join(QLatin1Char('|')) + QLatin1Char('@') + combo->currentText();
    }
    // Bar value and label text are kept apart because they can differ: a reading that is not a
    // number gives "0 --".
    if (auto* bar = row->findChild<QProgressBar*>())
        return QStringLiteral("%1 %2").arg(bar->value()).arg(
            row->findChild<QLabel*>(QStringLiteral("modalBatteryLabel"))->text());
    return row->findChild<QLabel*>()->text();
}

// The dialog as text: each page's name followed by its rows, "name=value".
QStringList describe(CameraPropertiesDialog& dialog)
{
    QStringList out;
    auto* stack = dialog.findChild<QStackedWidget*>();
    // Navigation buttons are told from footer buttons by being checkable. They are matched to
    // pages by position, so their creation order has to follow the order of the pages in the
    // stack.
    QStringList navTexts;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isCheckable())
            navTexts << button->text();
    // A dialog without a stack gives an empty list, which is how the tests recognise that no page
    // was built.
    for (int i = 0; stack && i < stack->count(); ++i) {
        out << QStringLiteral("[%1]").arg(navTexts.value(i));
        QGridLayout* grid = gridOf(stack->widget(i));
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem* name = grid->itemAtPosition(row, 0);
            QLayoutItem* value = grid->itemAtPosition(row, 1);
            // A grid reports at least one row even when nothing was added, so a page whose records
            // were all dropped yields its heading alone.
            if (!name || !value)
                continue;
            out << qobject_cast<QLabel*>(name->widget())->text() + QLatin1Char('=')
                       + rowText(value->widget());
        }
    }
    return out;
}

// The value widget of the row with that name.
template <typename Widget>
Widget* control(CameraPropertiesDialog& dialog, const QString& name)
{
    // Direct children of the stack are its pages; a recursive search would also return the widgets
    // inside them. The stack must exist, so call this only on a dialog that has pages.
    for (auto* stackPage : dialog.findChild<QStackedWidget*>()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        QGridLayout* grid = stackPage->layout() ? gridOf(stackPage) : nullptr;
        for (int row = 0; grid && row < grid->rowCount(); ++row) {
            QLayoutItem* label = grid->itemAtPosition(row, 0);
            // Compares the text on screen, so the name must be in the language currently shown.
            // The result is also null when the row exists but holds another kind of control.
            if (label && qobject_cast<QLabel*>(label->widget())->text() == name)
                return grid->itemAtPosition(row, 1)->widget()->findChild<Widget*>();
        }
    }
    return nullptr;
}

// Finds a button by its present text, so a renamed button is found under its new name only. Null
// means no such button, which tests use to check a rename.
QPushButton* footerButton(CameraPropertiesDialog& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (!button->isCheckable() && button->text() == text)
            return button;
    return nullptr;
}

// Hidden labels are found as well. Null therefore means the hint was never created, while a hint
// waiting for its moment is returned and has to be checked with isHidden().
QLabel* hintLabel(CameraPropertiesDialog& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>(QStringLiteral("modalHintLabel")))
        if (label->text() == text)
            return label;
    return nullptr;
}

// Mean grey value from 0 to 255 over 64 x 48 = 3072 samples. Rows are read through constScanLine()
// because image rows may be padded. The frame must not be null, or there are no samples to divide
// by.
double meanLevel(const QImage& frame)
{
    const QImage small = frame.scaled(64, 48).convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            sum += small.constScanLine(y)[x];
    return sum / (small.width() * small.height());
}

// Starts from NaN and drops the result code: if a failed read leaves the value untouched, the
// comparison with an expected number fails by itself.
double propertyOf(qxsdk_device_handle device, int id)
{
    double value = kNaN;
    qxsdk_get_property(device, id, &value);
    return value;
}

// Translates the dialog's texts into English-looking ones so a language change is visible.
class MarkTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report empty, and Qt announces no
    // language change for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string makes Qt go on to its other sources, so texts from other contexts keep
        // their usual form.
        if (QByteArray(context) != "CameraPropertiesDialog")
            return {};
        return QStringLiteral("T:") + QString::fromUtf8(source);
    }
};
} // namespace

// Runs the dialog against the SDK's test hooks. A test usually plugs cameras, opens the first
// through the view model, shapes the property table, and only then builds the dialog, which loads
// its rows on construction. Checks compare the dialog's text with the expected rows, and read the
// device and the SDK call counters to see what was written. The rig, the view model pointer and
// the captured log are shared, and init() and cleanup() renew them around each test.
class TestCameraPropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    // Installed once for the whole run; init() empties the capture so that counts cover one test.
    void initTestCase() { LogCapture::install(); }
    void init();
    void cleanup();

    void descriptorTable();
    void displayOrder_data();
    void displayOrder();
    void valueText_data();
    void valueText();

    void defaultVirtualTable();
    void withoutCamera();
    void badTablesAndValues_data();
    void badTablesAndValues();
    void menusOfferOnlyTheDeviceChoices_data();
    void menusOfferOnlyTheDeviceChoices();
    void titleIsPlainText();
    void dragWritesEveryStepAndBrightensThePicture();
    void resetLogsAndRereads_data();
    void resetLogsAndRereads();
    void languageChangeKeepsSelections();
    void unplugOfTheBoundCamera();
    void anotherCameraOpenedMeanwhile();
    void v4l2Node();

private:
    qxsdk_device_handle plug(const char* id, const char* name = "Desk Camera",
                             bool generateFrames = false);
    // The count must equal the number of cameras plugged so far, otherwise the wait runs out.
    void openFirstCamera(int expectedCount = 1);

    SharedCameraRig m_camera;
    // Borrowed from the rig and valid between init() and cleanup(); it must be fetched again
    // whenever the rig's model is restarted, as v4l2Node() does.
    SharedCameraViewModel* m_vm = nullptr;
};

void TestCameraPropertiesDialog::init()
{
    m_camera.init();
    m_vm = m_camera.model();
    // Cleared after the rig has started, so messages from its start-up are not counted in a test.
    LogCapture::clear();
}

void TestCameraPropertiesDialog::cleanup()
{
    // Dropped before the rig goes down, so no stale pointer remains. v4l2Node() also calls this in
    // mid-test.
    m_vm = nullptr;
    m_camera.cleanup();
}

qxsdk_device_handle TestCameraPropertiesDialog::plug(const char* id, const char* name,
                                                     bool generateFrames)
{
    // The last argument is the inverse of generateFrames: only the drag test asks for pictures,
    // the others need properties alone.
    qxsdk_device_handle handle = cameratest::plugCamera(id, name, QXSDK_TRANSPORT_VIRTUAL,
                                                        !generateFrames);
    return m_camera.adopt(handle);
}

void TestCameraPropertiesDialog::openFirstCamera(int expectedCount)
{
    m_vm->refreshDevices();
    // The list is filled asynchronously. Waiting for the exact count, not just a non-empty list,
    // keeps index 0 from being chosen while a second camera is still to appear.
    QVERIFY(rztest::waitUntil([&] { return m_vm->deviceList().size() == expectedCount; }));
    m_vm->setCurrentDeviceIndex(0);
    // The dialog takes its camera from the service when it is built, so a device must be open
    // before any test goes on.
    QVERIFY(m_camera.service()->currentDevice());
}

void TestCameraPropertiesDialog::descriptorTable()
{
    // Ids without a descriptor must give null; that is what sends them down the "Prop <id>" path
    // in the dialog.
    for (int id : {0, 8, 47, 51, -1, 99})
        QVERIFY2(!CameraPropertyDescriptor::find(id), qPrintable(QString::number(id)));
    QCOMPARE(QString::fromUtf8(CameraPropertyDescriptor::find(5)->label), QStringLiteral("色调"));
    QCOMPARE(CameraPropertyDescriptor::find(50)->page, 0);
    QCOMPARE(CameraPropertyDescriptor::find(46)->page, 1);

    const auto optionCount = [](int id) {
        int n = 0;
        // The options end at the first negative value, so the loop counts up to that mark. The
        // descriptor is used unchecked, so pass known ids only.
        for (const auto& option : CameraPropertyDescriptor::find(id)->options) {
            if (option.value < 0)
                break;
            ++n;
        }
        return n;
    };
    QCOMPARE(optionCount(41), 3);
    QCOMPARE(optionCount(10), 2);
    QCOMPARE(optionCount(20), 2);
    QCOMPARE(optionCount(30), 2);

    // Maps a setting to the mode that gates it: 11 and 7 both follow mode 10. A result of 0 means
    // no dependency, which is unambiguous because 0 has no descriptor.
    QCOMPARE(CameraPropertyDescriptor::dependencyOf(11), 10);
    QCOMPARE(CameraPropertyDescriptor::dependencyOf(7), 10);
    QCOMPARE(CameraPropertyDescriptor::dependencyOf(21), 20);
    QCOMPARE(CameraPropertyDescriptor::dependencyOf(31), 30);
    QCOMPARE(CameraPropertyDescriptor::dependencyOf(10), 0);
}

void TestCameraPropertiesDialog::displayOrder_data()
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("less");
    // Known ids follow the order of the descriptor table, not their numbers: 7 comes before 6, and
    // 6 before 5. Unknown ids come after all known ones, by number.
    QTest::newRow("table order 7 before 6") << 7 << 6 << true;
    QTest::newRow("table order 6 before 5") << 6 << 5 << true;
    QTest::newRow("known before unknown 8") << 46 << 8 << true;
    QTest::newRow("unknown 8 before 51") << 8 << 51 << true;
    QTest::newRow("51 not before 8") << 51 << 8 << false;
    // Sorting needs a strict order, so an id must not be less than itself.
    QTest::newRow("equal ids") << 5 << 5 << false;
    QTest::newRow("largest id after known") << kMax << 1 << false;
    QTest::newRow("known before largest id") << 46 << kMax << true;
    QTest::newRow("negative id after known") << -5 << 46 << false;
    QTest::newRow("negative before positive unknown") << -5 << 99 << true;
    // The difference between these two does not fit in an int, so a comparison made by subtracting
    // would give the wrong sign here.
    QTest::newRow("smallest id before largest") << kMin << kMax << true;
    QTest::newRow("smallest id after known") << kMin << 1 << false;
}

void TestCameraPropertiesDialog::displayOrder()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, less);
    QCOMPARE(propertyDisplayOrderLess(a, b), less);
}

void TestCameraPropertiesDialog::valueText_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Decimals are cut, not rounded: 12.9 shows as 12, and -0.5 shows as a plain 0 without a minus
    // sign.
    QTest::newRow("truncated") << 0 << 12.9 << "12";
    QTest::newRow("toward zero") << 0 << -0.5 << "0";
    QTest::newRow("unit") << 31 << 5600.0 << "5600 K";
    // Converting 1e300 to a 64-bit integer would be undefined, so it is clamped first. The text is
    // 2^63 - 1024, the largest double below 2^63.
    QTest::newRow("huge") << 0 << 1e300 << "9223372036854774784";
    QTest::newRow("huge negative") << 0 << -1e300 << "-9223372036854774784";
    QTest::newRow("not a number") << 0 << kNaN << "--";
    // A value that is not finite shows no unit either, although id 31 otherwise adds " K".
    QTest::newRow("infinite") << 31 << kInf << "--";
}

void TestCameraPropertiesDialog::valueText()
{
    QFETCH(int, id);
    QFETCH(double, value);
    QFETCH(QString, text);
    // Id 0 has no descriptor, so these rows also check that a null descriptor is accepted and adds
    // no unit.
    QCOMPARE(formatPropertyValue(CameraPropertyDescriptor::find(id), value), text);
}

void TestCameraPropertiesDialog::defaultVirtualTable()
{
    plug("props:default");
    openFirstCamera();
    // Reset right before construction so that the next check covers the loading alone: filling
    // sliders and combos must not be taken for user input and written back.
    qxsdk_test_reset_call_counts();
    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_set_property"), 0L);

    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("modalTitleLabel"))->text(),
             QStringLiteral("Desk Camera 属性"));
    QCOMPARE(describe(dialog),
             (QStringList{"[色彩]", "亮度=0", "对比度=50", "饱和度=50", "锐度=3", "增益=0",
                          "伽马=100", "色调=0", "白平衡模式=自动白平衡|手动白平衡@自动白平衡",
                          "色温=4600 K", "LED 亮度=50",
                          "[高级]", "曝光模式=自动|手动@自动", "曝光时间=156",
                          "对焦模式=自动对焦 (AF)|手动对焦 (MF)@自动对焦 (AF)", "对焦距离=0",
                          "背光补偿=关|开@关", "电源频率=关闭|50 Hz|60 Hz@50 Hz", "缩放=100",
                          "[设备]", "电量=80 80%"}));

    // Dependent rows follow their mode; the mode change itself is written.
    auto* exposureTime = control<QSlider>(dialog, "曝光时间");
    auto* gain = control<QSlider>(dialog, "增益");
    // Both rows depend on the exposure mode, which starts on automatic, so they begin disabled
    // while an independent row such as 亮度 stays usable.
    QVERIFY(!exposureTime->isEnabled() && !gain->isEnabled());
    QVERIFY(control<QSlider>(dialog, "亮度")->isEnabled());
    // One selection must do two things at once: release the gated rows and write value 1 to the
    // device. Neither check waits.
    control<QComboBox>(dialog, "曝光模式")->setCurrentIndex(1);
    QVERIFY(exposureTime->isEnabled() && gain->isEnabled());
    QCOMPARE(propertyOf(m_camera.service()->currentDevice(), QXSDK_PROP_EXPOSURE_MODE), 1.0);
    // The exposure change must not release the colour temperature, which waits for its own white
    // balance mode.
    QVERIFY(!control<QSlider>(dialog, "色温")->isEnabled());
    control<QComboBox>(dialog, "白平衡模式")->setCurrentIndex(1);
    QVERIFY(control<QSlider>(dialog, "色温")->isEnabled());
    // With a focus distance row there is no focus hint.
    QVERIFY(!hintLabel(dialog, "此设备不支持对焦距离调节"));

    // The battery is read when the values are loaded, never on a timer.
    qxsdk_test_set_battery(m_camera.service()->currentDevice(), 35);
    // Gives the event loop 50 ms in which a refresh could run. The label must still show the 80
    // read on construction, not the new 35.
    QTest::qWait(50);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("modalBatteryLabel"))->text(),
             QStringLiteral("80%"));
}

void TestCameraPropertiesDialog::withoutCamera()
{
    // A null service is valid input: the dialog gets a general title and no pages, and its footer
    // still works.
    CameraPropertiesDialog noService(nullptr, nullptr);
    QCOMPARE(noService.findChild<QLabel*>(QStringLiteral("modalTitleLabel"))->text(),
             QStringLiteral("设备属性"));
    QVERIFY(describe(noService).isEmpty());
    QSignalSpy accepted(&noService, &ModalPanel::accepted);
    // The button stays clickable without a device; the click ends in a log line instead of a
    // reset.
    footerButton(noService, "恢复默认")->click();
    QVERIFY(LogCapture::contains("[CameraProperties][Reset] ignored: device is not open"));
    footerButton(noService, "确定")->click();
    QCOMPARE(accepted.count(), 1);

    // A service with no open device must look the same as no service at all.
    CameraPropertiesDialog nothingOpen(m_camera.service(), nullptr);
    QVERIFY(describe(nothingOpen).isEmpty());
}

void TestCameraPropertiesDialog::badTablesAndValues_data()
{
    constexpr int kMax = std::numeric_limits<int>::max();
    QTest::addColumn<Table>("table");
    QTest::addColumn<RawValues>("values");
    QTest::addColumn<int>("countFault"); // answer of the lying list calls; 0: none
    // A positive number makes that many calls give the wrong answer; -1 stands for one honest
    // answer followed by one wrong one.
    QTest::addColumn<int>("countFaultTimes");
    QTest::addColumn<QStringList>("shown");
    const RawValues none;

    // Only 40 and 99 can be listed. 98 would have 1001 choices and 94 would have 257, one more
    // than the limit of 256; 97 and 95 have bounds that are not finite, and the minimum of 96 does
    // not fit in an int.
    QTest::newRow("switch and menus without options")
        << Table{record(40, QXSDK_PROPERTY_TYPE_SWITCH, 0, 1),
                 record(99, QXSDK_PROPERTY_TYPE_MENU, 0, 3, 2),
                 record(98, QXSDK_PROPERTY_TYPE_MENU, 0, 1000),
                 record(97, QXSDK_PROPERTY_TYPE_MENU, kNaN, 3),
                 record(96, QXSDK_PROPERTY_TYPE_MENU, -3e9, 0),
                 record(95, QXSDK_PROPERTY_TYPE_MENU, -kInf, kInf),
                 record(94, QXSDK_PROPERTY_TYPE_MENU, 1, 257)}
        << none << 0 << 0
        << QStringList{"[高级]", "背光补偿=关|开@关", "Prop 99=0|1|2|3@2"};
    // Ranges that are empty, leave int or span too much are dropped. 42 survives with a span of
    // 2000000 while 11 fails with 3000000. 45 passes with a span of 360000, but 44 fails at
    // 360001, so the limit depends on the id. The colour page remains although all its rows are
    // gone.
    QTest::newRow("range rules")
        << Table{range(1, 5, 5), range(2, 0, 2147483648.0), range(3, -2147483649.0, 0),
                 range(11, 0, 3000000), range(45, -180000, 180000), range(44, 0, 360001),
                 range(46, -3e9, -3e9 + 10), range(42, 0, 2000000, 7)}
        << none << 0 << 0
        << QStringList{"[色彩]", "[高级]", "缩放=7", "俯仰=0"};
    // One bound that is not finite is enough to drop a row; only 0 to 10 survives.
    QTest::newRow("non-finite bounds")
        << Table{range(1, kNaN, 100), range(2, 0, kInf), range(3, -kInf, kInf),
                 range(4, kNaN, kNaN), range(6, 0, 10)}
        << none << 0 << 0 << QStringList{"[色彩]", "伽马=0"};
    // Bad defaults and steps do not cost a row its place. 1e300 ends at the maximum 100 and -1e300
    // at the minimum -10; with both reading and default NaN, the minimum 0 is shown. A step of
    // 1e300 or NaN leaves the value 5 alone.
    QTest::newRow("defaults and steps outside reason")
        << Table{range(1, 0, 100, 1e300), range(2, 0, 100, -kInf), range(3, 0, 100, kNaN),
                 range(4, 0, 10, 5, 1e300), range(6, 0, 10, 5, kNaN), range(7, -10, 10, -1e300)}
        << RawValues{{1, 1e300}, {2, -kInf}, {3, kNaN}, {7, -1e300}} << 0 << 0
        << QStringList{"[色彩]", "亮度=100", "对比度=0", "饱和度=0", "锐度=5", "增益=-10",
                       "伽马=5"};
    // A reading of 1e300 is clamped to 64, while NaN falls back to the default 50. A menu reading
    // of 7 matches no choice and shows the first one, not the default 1. Read-only rows are not
    // truncated: 1.5 stays 1.5, and infinity becomes "--".
    QTest::newRow("read values clamped or refused")
        << Table{range(1, -64, 64, 3), range(2, 0, 100, 50),
                 record(41, QXSDK_PROPERTY_TYPE_MENU, 0, 2, 1),
                 record(60, QXSDK_PROPERTY_TYPE_READ_ONLY, 0, 10, 0, 1,
                        QXSDK_PROPERTY_FLAG_READABLE),
                 record(61, QXSDK_PROPERTY_TYPE_READ_ONLY, 0, 10, 0, 1,
                        QXSDK_PROPERTY_FLAG_READABLE)}
        << RawValues{{1, 1e300}, {2, kNaN}, {41, 7}, {60, kInf}, {61, 1.5}} << 0 << 0
        << QStringList{"[色彩]", "亮度=64", "对比度=50", "[高级]",
                       "电源频率=关闭|50 Hz|60 Hz@关闭", "Prop 60=--", "Prop 61=1.5"};
    QTest::newRow("duplicate ids keep the first record")
        << Table{range(1, 0, 100, 10), range(1, 0, 10, 5), range(1, kNaN, kNaN)}
        << none << 0 << 0 << QStringList{"[色彩]", "亮度=10"};
    // The first record claims its id even when its range is refused, so the valid second one is
    // not used in its place.
    QTest::newRow("duplicate id first record dropped")
        << Table{range(1, 5, 5), range(1, 0, 10, 5)}
        << none << 0 << 0 << QStringList{"[色彩]"};
    // Unknown ids land on the advanced page behind the known 42, sorted from the smallest int to
    // the largest, whatever their order in the table.
    QTest::newRow("unknown ids after known ones")
        << Table{range(kMax, 0, 10, 1), range(-5, 0, 10, 2), range(99, 0, 10, 3),
                 range(42, 0, 10, 4), range(std::numeric_limits<int>::min(), 0, 10, 5)}
        << none << 0 << 0
        << QStringList{"[高级]", "缩放=4", "Prop -2147483648=5", "Prop -5=2", "Prop 99=3",
                       "Prop 2147483647=1"};
    // Two records for one id must still give one battery row. The reading of 150 is clamped to 100
    // in both the bar and the label.
    QTest::newRow("battery readings")
        << Table{record(51, QXSDK_PROPERTY_TYPE_READ_ONLY, 0, 100, 0, 1,
                        QXSDK_PROPERTY_FLAG_READABLE),
                 record(51, QXSDK_PROPERTY_TYPE_READ_ONLY, 0, 100)}
        << RawValues{{51, 150}} << 0 << 0 << QStringList{"[设备]", "电量=100 100%"};
    QTest::newRow("battery below zero")
        << Table{record(51, QXSDK_PROPERTY_TYPE_READ_ONLY, 0, 100)}
        << RawValues{{51, -3}} << 0 << 0 << QStringList{"[设备]", "电量=0 0%"};
    // The bar needs some number and takes 0; the label says "--" so this is not read as an empty
    // battery.
    QTest::newRow("battery not a number")
        << Table{record(51, QXSDK_PROPERTY_TYPE_READ_ONLY, 0, 100)}
        << RawValues{{51, kNaN}} << 0 << 0 << QStringList{"[设备]", "电量=0 --"};
    QTest::newRow("battery huge")
        << Table{record(51, QXSDK_PROPERTY_TYPE_READ_ONLY, 0, 100)}
        << RawValues{{51, 1e300}} << 0 << 0 << QStringList{"[设备]", "电量=100 100%"};

    const Table three{record(10, QXSDK_PROPERTY_TYPE_MENU, 0, 1), range(11, 1, 5000, 156),
                      range(42, 100, 500, 100)};
    const QStringList threeShown{"[高级]", "曝光模式=自动|手动@自动", "曝光时间=156", "缩放=100"};
    // However large the claimed count, and whether it is claimed once or twice, just the three
    // real records may become rows.
    QTest::newRow("count claimed huge once") << three << none << kMax << 1 << threeShown;
    QTest::newRow("count claimed huge twice") << three << none << kMax << 2 << threeShown;
    QTest::newRow("count claimed 2000 twice") << three << none << 2000 << 2 << threeShown;
    // A negative answer leaves the dialog without pages, whether it comes first or, as in the next
    // row, after an honest count.
    QTest::newRow("count claimed negative") << three << none << -7 << 2 << QStringList{};
    QTest::newRow("second answer negative")
        << three << none << -7 << -1 << QStringList{};
    // The later, smaller answer wins: with 2, the records for 10 and 11 are shown and 42 is left
    // out.
    QTest::newRow("second answer smaller")
        << three << none << 2 << -1
        << QStringList{"[高级]", "曝光模式=自动|手动@自动", "曝光时间=156"};
}

void TestCameraPropertiesDialog::badTablesAndValues()
{
    QFETCH(Table, table);
    QFETCH(RawValues, values);
    QFETCH(int, countFault);
    QFETCH(int, countFaultTimes);
    QFETCH(QStringList, shown);

    qxsdk_device_handle cam = plug("props:table");
    openFirstCamera();
    // Replaced after the camera is open but before the dialog exists, because the dialog reads the
    // table while it is being built.
    QCOMPARE(qxsdk_test_set_camera_properties(cam, table.constData(), int(table.size())),
             QXSDK_OK);
    // The test hook stores values that no slider could produce, such as NaN. The table goes in
    // first, since the values belong to its ids.
    for (const auto& [id, value] : values)
        QCOMPARE(qxsdk_test_set_property_value(cam, id, value), QXSDK_OK);
    if (countFault != 0 && countFaultTimes > 0) {
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_PROPERTY_COUNT, countFault, countFaultTimes);
    } else if (countFault != 0) {
        // Only the second call lies: the first answers honestly.
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_PROPERTY_COUNT, int(table.size()), 1);
        // Queued behind the honest answer; each of the two is used up by one call.
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_PROPERTY_COUNT, countFault, 1);
    }
    qxsdk_test_reset_call_counts();
    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    QCOMPARE(describe(dialog), shown);
    // Corrections are for display only: a reading of 1e300 shown as 64 must not be written back to
    // the camera.
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_set_property"), 0L);
}

void TestCameraPropertiesDialog::menusOfferOnlyTheDeviceChoices_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<QStringList>("shown");
    // Default comes before step, as in record(): menu(41, 0, 2, 2, 2) runs from 0 to 2, starts at
    // 2 and steps by 2.
    const auto menu = [](int id, double min, double max, double def, double step) {
        return record(id, QXSDK_PROPERTY_TYPE_MENU, min, max, def, step);
    };
    // Stepping by 2 reaches 0 and 2, so the option with value 1, 50 Hz, is not offered.
    QTest::newRow("power line without 50 Hz (step 2)")
        << Table{menu(41, 0, 2, 2, 2)} << QStringList{"[高级]", "电源频率=关闭|60 Hz@60 Hz"};
    QTest::newRow("power line without off")
        << Table{menu(41, 1, 2, 1, 1)} << QStringList{"[高级]", "电源频率=50 Hz|60 Hz@50 Hz"};
    // A step of 0 cannot advance from the minimum, yet both 0 and 1 have to be listed.
    QTest::newRow("power line without 60 Hz")
        << Table{menu(41, 0, 1, 0, 0)} << QStringList{"[高级]", "电源频率=关闭|50 Hz@关闭"};
    // 3 to 5 match none of the named options 0 to 2, so the plain numbers are listed instead of an
    // empty menu.
    QTest::newRow("power line naming none of its options")
        << Table{menu(41, 3, 5, 4, 1)} << QStringList{"[高级]", "电源频率=3|4|5@4"};
    QTest::newRow("power line with a range that is none")
        << Table{menu(41, kNaN, 2, 0, 1), range(42, 0, 10, 3)}
        << QStringList{"[高级]", "缩放=3"};
    QStringList tens; // 256 choices, the most a menu without options lists
    // 2550 / 10 + 1 = 256 entries, exactly at the limit.
    for (int value = 0; value <= 2550; value += 10)
        tens << QString::number(value);
    // 98 fits with 256 choices, 97 has 257 and is dropped, and 96 is dropped because its minimum
    // lies above its maximum. 99 counts 1, 3, 5 up to 11 and starts on 5.
    QTest::newRow("menu without options steps from its minimum")
        << Table{menu(99, 1, 11, 5, 2), menu(98, 0, 2550, 0, 10), menu(97, 0, 2560, 0, 10),
                 menu(96, 3, 1, 3, 1)}
        << QStringList{"[高级]", "Prop 98=" + tens.join(QLatin1Char('|')) + "@0",
                       "Prop 99=1|3|5|7|9|11@5"};
    // The only item sits at index 0 but carries value 1, so gating has to look at the value and
    // not at the index.
    QTest::newRow("exposure mode offering manual only")
        << Table{menu(10, 1, 1, 1, 1), range(11, 1, 5000, 156)}
        << QStringList{"[高级]", "曝光模式=手动@手动", "曝光时间=156"};
}

// Every item a menu shows is a value the device keeps as written.
void TestCameraPropertiesDialog::menusOfferOnlyTheDeviceChoices()
{
    QFETCH(Table, table);
    QFETCH(QStringList, shown);
    qxsdk_device_handle cam = plug("props:menus");
    openFirstCamera();
    QCOMPARE(qxsdk_test_set_camera_properties(cam, table.constData(), int(table.size())),
             QXSDK_OK);
    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    QCOMPARE(describe(dialog), shown);

    for (const qxsdk_property_info& info : std::as_const(table)) {
        const CameraPropertyDescriptor* descriptor = CameraPropertyDescriptor::find(info.id);
        // Rows of known ids carry the descriptor's label and the others "Prop <id>", so the lookup
        // has to build the same name as the dialog.
        auto* combo = control<QComboBox>(dialog, descriptor ? QString::fromUtf8(descriptor->label)
                                                            : QStringLiteral("Prop %1").arg(info.id));
        // The combo is null for dropped records and for sliders; those are skipped.
        for (int i = 0; combo && i < combo->count(); ++i) {
            // Choosing the item that is already current emits no change, so for that item the
            // check covers the loaded value, and for the others the written one.
            combo->setCurrentIndex(i);
            QCOMPARE(propertyOf(cam, info.id), combo->itemData(i).toDouble());
        }
    }
    // The mode's one choice is manual: the time it gates can be set.
    if (auto* exposureTime = control<QSlider>(dialog, "曝光时间"))
        QVERIFY(exposureTime->isEnabled());
}

void TestCameraPropertiesDialog::titleIsPlainText()
{
    plug("props:title", "<b>Cam</b> &amp; <i>Co</i>");
    openFirstCamera();
    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    auto* title = dialog.findChild<QLabel*>(QStringLiteral("modalTitleLabel"));
    QCOMPARE(title->text(), QStringLiteral("<b>Cam</b> &amp; <i>Co</i> 属性"));
    // A label left on automatic detection would render the tags as markup; the camera's name must
    // appear exactly as the device gives it.
    QCOMPARE(title->textFormat(), Qt::PlainText);
}

void TestCameraPropertiesDialog::dragWritesEveryStepAndBrightensThePicture()
{
    plug("props:drag", "Desk Camera", true);
    m_vm->refreshDevices();
    QVERIFY(rztest::waitUntil([&] { return m_vm->deviceList().size() == 1; }));
    m_vm->setCurrentDeviceIndex(0);
    m_vm->startPreview();
    QVERIFY(rztest::waitUntil([&] { return m_vm->isPreviewRunning(); }));
    // Preview can be running before a picture has arrived, and meanLevel() needs one for the
    // starting level.
    QVERIFY(rztest::waitUntil([&] { return !m_vm->currentFrame().isNull(); }));
    const double before = meanLevel(m_vm->currentFrame());

    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    auto* slider = control<QSlider>(dialog, "亮度");
    QVERIFY(slider);
    qxsdk_test_reset_call_counts();
    // Holding the slider down imitates a drag, so writes must happen during the movement and not
    // just on release.
    slider->setSliderDown(true);
    for (int i = 0; i < 48; ++i)
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    slider->setSliderDown(false);
    // 48 single steps from 0 give 48 writes: none is merged, and the release adds none.
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_set_property"), 48L);
    QCOMPARE(propertyOf(m_camera.service()->currentDevice(), QXSDK_PROP_BRIGHTNESS), 48.0);
    QCOMPARE(control<QSlider>(dialog, "亮度")->value(), 48);
    QCOMPARE(describe(dialog).at(1), QStringLiteral("亮度=48"));

    // Frames already under way still have the old brightness, so the level is polled until it has
    // risen by more than 20 of 255.
    QVERIFY2(rztest::waitUntil([&] { return meanLevel(m_vm->currentFrame()) > before + 20; }),
             qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(meanLevel(m_vm->currentFrame()))));
    m_vm->stopPreview();
}

void TestCameraPropertiesDialog::resetLogsAndRereads_data()
{
    QTest::addColumn<int>("fault");
    // 0 means no fault is injected; any other value becomes the result of the next reset call.
    QTest::newRow("reset works") << 0;
    QTest::newRow("reset fails") << -7;
}

void TestCameraPropertiesDialog::resetLogsAndRereads()
{
    QFETCH(int, fault);
    qxsdk_device_handle cam = plug("props:reset");
    openFirstCamera();
    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    // Manual mode comes first because automatic exposure keeps the time row disabled. Both values
    // differ from their defaults, so a reset has something to undo.
    control<QComboBox>(dialog, "曝光模式")->setCurrentIndex(1);
    control<QSlider>(dialog, "曝光时间")->setValue(300);
    // A value the dialog has not seen: the reset re-reads it from the device.
    QCOMPARE(qxsdk_set_property(cam, QXSDK_PROP_BRIGHTNESS, 20), QXSDK_OK);
    if (fault)
        qxsdk_test_inject_fault(QXSDK_TEST_FAULT_RESET_PROPERTIES, fault, 1);
    // Leaves only the lines of the click below for the exact counts.
    LogCapture::clear();
    footerButton(dialog, "恢复默认")->click();

    QCOMPARE(LogCapture::count("[CameraProperties][Reset] begin device= \"props:reset\"",
                               QtInfoMsg),
             1);
    // 17 is the 10 colour rows plus the 7 advanced rows of the default table; the battery row is
    // not among them. Both lists are logged even when the reset fails.
    QCOMPARE(LogCapture::count("[CameraProperties][Reset] before prop=", QtInfoMsg), 17);
    QCOMPARE(LogCapture::count("[CameraProperties][Reset] after prop=", QtInfoMsg), 17);
    QVERIFY(LogCapture::contains("[CameraProperties][Reset] before prop= 10 value= 1 default= 0 "
                                 "min= 0 max= 1 step= 1 getResult= 0"));
    if (fault) {
        QCOMPARE(LogCapture::count("[CameraProperties][Reset] SDK reset failed result= -7",
                                   QtWarningMsg), 1);
        // 20 was written behind the dialog's back, so seeing it shows that the values are read
        // again after a failed reset too.
        QCOMPARE(control<QSlider>(dialog, "亮度")->value(), 20);
        QCOMPARE(control<QComboBox>(dialog, "曝光模式")->currentIndex(), 1);
        QVERIFY(control<QSlider>(dialog, "曝光时间")->isEnabled());
    } else {
        QVERIFY(LogCapture::contains("[CameraProperties][Reset] after prop= 10 value= 0 "));
        QCOMPARE(LogCapture::count("[CameraProperties][Reset] SDK reset completed", QtInfoMsg), 1);
        QCOMPARE(control<QSlider>(dialog, "亮度")->value(), 0);
        QCOMPARE(control<QSlider>(dialog, "曝光时间")->value(), 156);
        QCOMPARE(control<QComboBox>(dialog, "曝光模式")->currentIndex(), 0);
        // Back on automatic, the gating has to be applied again after the reread, not just the
        // values.
        QVERIFY(!control<QSlider>(dialog, "曝光时间")->isEnabled());
    }
}

void TestCameraPropertiesDialog::languageChangeKeepsSelections()
{
    qxsdk_device_handle cam = plug("props:language");
    // Each default differs from the first choice or the minimum, so a selection lost while the
    // texts are renewed would show.
    const Table table{record(41, QXSDK_PROPERTY_TYPE_MENU, 0, 2, 2),
                      record(99, QXSDK_PROPERTY_TYPE_MENU, 0, 2, 1), range(1, 0, 10, 4)};
    openFirstCamera();
    QCOMPARE(qxsdk_test_set_camera_properties(cam, table.constData(), int(table.size())),
             QXSDK_OK);
    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    qxsdk_test_reset_call_counts();
    MarkTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing the translator only queues the event for the dialog; this delivers it now,
    // without running the event loop.
    QCoreApplication::sendPostedEvents(&dialog, QEvent::LanguageChange);
    // Taken while the translator is still installed, and compared only after its removal, so a
    // failed check cannot leave it active.
    QStringList shown = describe(dialog);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, (QStringList{"[T:色彩]", "T:亮度=4", "[T:高级]",
                                 "T:电源频率=T:关闭|T:50 Hz|T:60 Hz@T:60 Hz",
                                 "Prop 99=0|1|2@1"}));
    // Removing the translator queues another change event that has not been delivered yet, so the
    // marked text is still on the button.
    QVERIFY(footerButton(dialog, "T:恢复默认"));
    // Renewing the item texts must not count as a new selection, which would write to the camera.
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_set_property"), 0L);
}

void TestCameraPropertiesDialog::unplugOfTheBoundCamera()
{
    qxsdk_device_handle bound = plug("props:bound");
    qxsdk_device_handle other = plug("props:other");
    openFirstCamera(2);
    // The test hands the view model its removals itself: two unplugs in a row can otherwise
    // arrive in any order.
    m_camera.deliverEventsByHand();
    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    QSignalSpy rejected(&dialog, &ModalPanel::rejected);
    QSignalSpy removed(m_vm, &SharedCameraViewModel::deviceRemoved);
    auto* brightness = control<QSlider>(dialog, "亮度");
    // The hint exists from the start and is kept hidden, so the pointer stays usable for the
    // checks after the unplug.
    QLabel* hint = hintLabel(dialog, "设备已断开，无法继续调节属性");
    QVERIFY(hint && hint->isHidden());

    // Another camera leaving changes nothing.
    QCOMPARE(qxsdk_test_unplug_camera(other), QXSDK_OK);
    QMetaObject::invokeMethod(m_vm, "handleDeviceRemoved", Q_ARG(QString, "props:other"));
    // Proves that the removal really was announced, so the unchanged state below is the dialog's
    // decision and not a missing signal.
    QCOMPARE(removed.count(), 1);
    QVERIFY(brightness->isEnabled());
    QVERIFY(footerButton(dialog, "确定"));
    QVERIFY(hint->isHidden());

    QCOMPARE(qxsdk_test_unplug_camera(bound), QXSDK_OK);
    QMetaObject::invokeMethod(m_vm, "handleDeviceRemoved", Q_ARG(QString, "props:bound"));
    QCOMPARE(removed.count(), 2);
    QVERIFY(!hint->isHidden());
    QVERIFY(!brightness->isEnabled());
    QVERIFY(!control<QComboBox>(dialog, "曝光模式")->isEnabled());
    QVERIFY(!footerButton(dialog, "恢复默认")->isEnabled());
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isCheckable())
            QVERIFY(!button->isEnabled());
    // The confirm button changes its text and is the one control left enabled, so the user can
    // still close the dialog.
    QPushButton* ok = footerButton(dialog, "知道了");
    QVERIFY(ok && ok->isEnabled());
    // The dialog does not close at once; the user first gets time to read the hint.
    QCOMPARE(rejected.count(), 0);

    // Nothing reaches a device any more, and a repeated removal does nothing.
    qxsdk_test_reset_call_counts();
    // Disabling a slider does not stop setValue() from code, so this checks the dialog's own guard
    // on writes.
    brightness->setValue(30);
    footerButton(dialog, "恢复默认")->click();
    // Sends the recorded second signal again, for the camera that has already been reported gone.
    emit m_vm->deviceRemoved(removed.at(1).at(0).value<DeviceInfo>());
    QCoreApplication::sendPostedEvents(&dialog, QEvent::LanguageChange);
    // Reads and listings count as well: even the language change above must renew the texts
    // without asking the device.
    for (const char* call : {"qxsdk_set_property", "qxsdk_get_property", "qxsdk_reset_properties",
                             "qxsdk_list_properties"})
        QCOMPARE(qxsdk_test_get_call_count(call), 0L);

    QVERIFY(rztest::waitForCount(rejected, 1));
    // A second closing timer, started by the repeated removal, would get 900 ms here to reject
    // once more.
    QTest::qWait(900);
    QCOMPARE(rejected.count(), 1);
}

void TestCameraPropertiesDialog::anotherCameraOpenedMeanwhile()
{
    plug("props:first");
    qxsdk_device_handle second = plug("props:second");
    openFirstCamera(2);
    CameraPropertiesDialog dialog(m_camera.service(), nullptr);
    QSignalSpy rejected(&dialog, &ModalPanel::rejected);

    // The window opens the other camera without the first one being reported gone.
    m_vm->setCurrentDeviceIndex(1);
    QCOMPARE(m_camera.service()->currentDevice(), second);
    // Marker values in the second camera, both different from its defaults, so a stray write or
    // reset would show. They are set before the counters are cleared, so these two calls are not
    // counted.
    QCOMPARE(qxsdk_set_property(second, QXSDK_PROP_BRIGHTNESS, 10), QXSDK_OK);
    QCOMPARE(qxsdk_set_property(second, QXSDK_PROP_EXPOSURE_MODE, 1), QXSDK_OK);
    qxsdk_test_reset_call_counts();

    // With no removal reported, it is use of the controls that must make the dialog notice the
    // change of camera; nothing may reach the newly opened one.
    control<QSlider>(dialog, "亮度")->setValue(40);
    footerButton(dialog, "恢复默认")->click();
    control<QComboBox>(dialog, "曝光模式")->setCurrentIndex(1);
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_set_property"), 0L);
    QCOMPARE(qxsdk_test_get_call_count("qxsdk_reset_properties"), 0L);
    QCOMPARE(propertyOf(second, QXSDK_PROP_BRIGHTNESS), 10.0);
    QCOMPARE(propertyOf(second, QXSDK_PROP_EXPOSURE_MODE), 1.0);
    QVERIFY(footerButton(dialog, "知道了"));
    QVERIFY(!hintLabel(dialog, "设备已断开，无法继续调节属性")->isHidden());
    QVERIFY(rztest::waitForCount(rejected, 1));
}

void TestCameraPropertiesDialog::v4l2Node()
{
    // The V4L2 backend alone, on a fake tree with an emulated node.
    cleanup();
    sdktest::FakeSysfs tree;
    const QString usb = tree.addUsbDevice("3-1", "1d6b", "0102", "DOC42", "Document Camera");
    tree.addNode(usb + "/3-1:1.0", 0, "Document Camera", 0, ":capture:");
    // The node keeps raw pointers into this array and the next one, so both must live as long as
    // the node is in use.
    const QByteArray devnode = tree.sysRoot() + "/dev/video0";
    // YUYV takes two bytes per pixel: 64 * 48 * 2 = 6144 bytes for one frame.
    const QByteArray frame(64 * 48 * 2, '\x80');
    qxsdk_test_v4l2_device node{};
    node.devnode = devnode.constData();
    node.fourcc = V4L2_PIX_FMT_YUYV;
    node.width = 64;
    node.height = 48;
    node.frame = reinterpret_cast<const uint8_t*>(frame.constData());
    node.frame_size = int(frame.size());
    node.frames_before_error = -1;
    node.deliver_frames = 1;
    // The reset goes first so that it cannot undo the roots, backend and node set after it; all of
    // this precedes startModel().
    qxsdk_test_reset();
    qxsdk_test_set_sysfs_root(tree.sysRoot(), tree.udevRoot());
    qxsdk_test_set_backends("v4l2");
    qxsdk_test_set_fake_v4l2_device(&node);
    m_camera.startModel();
    m_vm = m_camera.model();
    openFirstCamera();

    {
        CameraPropertiesDialog dialog(m_camera.service(), nullptr);
        QCOMPARE(describe(dialog),
                 (QStringList{"[色彩]", "亮度=0", "[高级]", "曝光模式=自动|手动@自动", "曝光时间=250",
                              "对焦模式=自动对焦 (AF)|手动对焦 (MF)@自动对焦 (AF)",
                              "电源频率=关闭|60 Hz@60 Hz"}));
        QLabel* focusHint = hintLabel(dialog, "此设备不支持对焦距离调节");
        // The hint is present because the table has no focus distance row, but it stays hidden
        // while focus is automatic.
        QVERIFY(focusHint && focusHint->isHidden());

        control<QComboBox>(dialog, "对焦模式")->setCurrentIndex(1);
        QVERIFY(!focusHint->isHidden());
        QCOMPARE(propertyOf(m_camera.service()->currentDevice(), QXSDK_PROP_FOCUS_MODE), 1.0);
        uint32_t cid = 0;
        int32_t v4l2Value = -1;
        QCOMPARE(qxsdk_test_property_to_v4l2_value(QXSDK_PROP_FOCUS_MODE, 1.0, &cid, &v4l2Value),
                 QXSDK_OK);
        QCOMPARE(cid, uint32_t(V4L2_CID_FOCUS_AUTO));
        // The two sides count in opposite directions: manual focus is 1 in the SDK and 0 in the
        // V4L2 autofocus control.
        QCOMPARE(v4l2Value, 0);

        control<QSlider>(dialog, "亮度")->setValue(-20);
        QCOMPARE(propertyOf(m_camera.service()->currentDevice(), QXSDK_PROP_BRIGHTNESS), -20.0);

        // The node refuses 50 Hz: every choice offered is one it keeps.
        auto* power = control<QComboBox>(dialog, "电源频率");
        // The combo starts on index 1, so beginning with 0 makes each step a real change and
        // therefore a write.
        for (int i : {0, 1, 0}) {
            power->setCurrentIndex(i);
            QCOMPARE(propertyOf(m_camera.service()->currentDevice(), QXSDK_PROP_POWER_FREQUENCY),
                     power->itemData(i).toDouble());
        }
    }
    // The camera is closed first, and only then is the node withdrawn, before the local data
    // behind it goes out of scope.
    cleanup();
    qxsdk_test_set_fake_v4l2_device(nullptr);
    // The framework calls cleanup() once more after this test, so the rig has to be running again.
    init();
}

RZ_TEST_WIDGETS_MAIN(TestCameraPropertiesDialog)
#include "tst_CameraPropertiesDialog.moc"
