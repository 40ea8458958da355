/*
 * Polls the diagnostics service on a timer and shows its findings as a text summary and a device
 * table. The constructor, the timer, a language change and a permission change all end in
 * refreshDiagnostics, which compares a new snapshot with the one on display and rebuilds both
 * views only if something differs or the caller forces it. Copying takes a snapshot of its own,
 * while exporting is only passed on as a signal. Texts go through SettingsDialog::tr, so they
 * share that class's translation context.
 */
#include "views/settings/DiagnosticsSettingsPage.h"

#include "views/SettingsDialog.h"
#include "views/ui/ToastWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Milliseconds between two probes, and so about the longest time a plugged or removed device stays
// unnoticed while the event loop runs freely.
constexpr int kRefreshIntervalMs = 1500;

} // namespace

DiagnosticsSettingsPage::DiagnosticsSettingsPage(DiagnosticsService* diagnostics, QWidget* parent)
    : SettingsPage(QT_TRANSLATE_NOOP("SettingsDialog", "设备诊断"), parent), m_diagnostics(diagnostics)
{
    QVBoxLayout* layout = pageLayout();
    // Item 0 must stay the page title's label: with another kind of widget there the cast gives
    // null, and retranslateUI uses the pointer without a check.
    m_diagnosticsTitle = qobject_cast<QLabel*>(layout->itemAt(0)->widget());

    m_diagnosticsHint = new QLabel(
        SettingsDialog::tr("用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。"), this);
    m_diagnosticsHint->setObjectName(QStringLiteral("rizadadoreDiagnosticHint"));
    m_diagnosticsHint->setWordWrap(true);
    layout->addWidget(m_diagnosticsHint);

    m_summaryTitle = new QLabel(SettingsDialog::tr("系统摘要"), this);
    m_summaryTitle->setObjectName(QStringLiteral("rizadadoreDiagnosticSectionTitle"));
    layout->addWidget(m_summaryTitle);

    m_summaryBox = new QPlainTextEdit(this);
    m_summaryBox->setObjectName(QStringLiteral("rizadadoreDiagnosticSummary"));
    m_summaryBox->setReadOnly(true);
    // Lets the Tab key leave the box, so that the keyboard reaches the controls after it.
    m_summaryBox->setTabChangesFocus(true);
    m_summaryBox->setMinimumHeight(90);
    m_summaryBox->setMaximumHeight(108);
    layout->addWidget(m_summaryBox);

    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 2, 0, 0);
    m_devicesTitle = new QLabel(SettingsDialog::tr("本机连接设备"), header);
    m_devicesTitle->setObjectName(QStringLiteral("rizadadoreDiagnosticSectionTitle"));
    m_deviceCountLabel = new QLabel(header);
    m_deviceCountLabel->setObjectName(QStringLiteral("rizadadoreDiagnosticCount"));
    headerLayout->addWidget(m_devicesTitle);
    headerLayout->addStretch(1);
    headerLayout->addWidget(m_deviceCountLabel);
    layout->addWidget(header);

    m_deviceList = new QTreeWidget(this);
    m_deviceList->setObjectName(QStringLiteral("rizadadoreDiagnosticDevices"));
    m_deviceList->setRootIsDecorated(false);
    m_deviceList->setItemsExpandable(false);
    m_deviceList->setAllColumnsShowFocus(true);
    m_deviceList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_deviceList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Its header and two rows at least; the rest of a low window's room goes to the buttons
    // below (a screen scaled by 2).
    m_deviceList->setMinimumHeight(96);
    // The list takes the room the page leaves, no more: asking for its usual preferred height
    // made the page taller than the dialog and put the buttons below half under its edge.
    m_deviceList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // Four columns here, four header labels, and four strings in each row made by
    // refreshDiagnostics; a new column has to be added in all of these places.
    m_deviceList->setColumnCount(4);
    m_deviceList->setHeaderLabels({SettingsDialog::tr("设备"), SettingsDialog::tr("识别结果"),
                                   SettingsDialog::tr("连接方式"), QStringLiteral("VID:PID")});
    QHeaderView* headerView = m_deviceList->header();
    headerView->setStretchLastSection(false);
    // The name column takes the width that is left over, while the other three follow their
    // contents.
    headerView->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        headerView->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The only stretch factor added here, so spare height goes to the table and the buttons stay
    // at the bottom.
    layout->addWidget(m_deviceList, 1);

    auto* buttons = new QWidget(this);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 4, 0, 0);
    buttonsLayout->addStretch(1);
    m_copyButton = new QPushButton(SettingsDialog::tr("复制设备信息"), buttons);
    connect(m_copyButton, &QPushButton::clicked, this, &DiagnosticsSettingsPage::copyDeviceInformation);
    m_exportButton = new QPushButton(SettingsDialog::tr("导出诊断包"), buttons);
    m_exportButton->setProperty("variant", QStringLiteral("primary"));
    connect(m_exportButton, &QPushButton::clicked, this, &DiagnosticsSettingsPage::exportRequested);
    buttonsLayout->addWidget(m_copyButton);
    buttonsLayout->addWidget(m_exportButton);
    layout->addWidget(buttons);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(kRefreshIntervalMs);
    // The probe runs in the interface's thread, so the window waits for as long as snapshot()
    // takes. The timer is a child of the page and ends with it; it also ticks while another page
    // is showing.
    connect(m_refreshTimer, &QTimer::timeout, this, [this] { refreshDiagnostics(false); });
    m_refreshTimer->start();

    // Fills the page at once instead of after the first interval. It has to come last, as it
    // writes into the widgets made above.
    refreshDiagnostics(true);
}

void DiagnosticsSettingsPage::redraw()
{
    // Passes the comparison by, because an unchanged snapshot says nothing about texts that depend
    // on the language.
    m_snapshotShown = false;
    refreshDiagnostics(true);
}

void DiagnosticsSettingsPage::retranslateUI()
{
    SettingsPage::retranslateUI();
    m_diagnosticsTitle->setText(SettingsDialog::tr("设备诊断"));
    m_diagnosticsHint->setText(
        SettingsDialog::tr("用于检查当前系统环境和已连接的视频设备。设备接入或移除后会自动更新。"));
    m_summaryTitle->setText(SettingsDialog::tr("系统摘要"));
    m_devicesTitle->setText(SettingsDialog::tr("本机连接设备"));
    m_copyButton->setText(SettingsDialog::tr("复制设备信息"));
    m_exportButton->setText(SettingsDialog::tr("导出诊断包"));
    m_deviceList->setHeaderLabels({SettingsDialog::tr("设备"), SettingsDialog::tr("识别结果"),
                                   SettingsDialog::tr("连接方式"), QStringLiteral("VID:PID")});

    // The summary lines, the count and the table cells are translated while they are drawn, so
    // they have to be built again and not merely renamed.
    redraw();
}

void DiagnosticsSettingsPage::refreshDiagnostics(bool force)
{
    // Without a service the headings and buttons remain, and the summary and the table stay empty.
    if (!m_diagnostics || !m_summaryBox || !m_deviceList)
        return;
    // Leaving early on an equal snapshot also keeps the user's selection and scroll position,
    // which clearing the table every 1500 ms would lose.
    DeviceDiagnosticsSnapshot snapshot = m_diagnostics->snapshot();
    // The descriptive texts are left out: only what the probe saw decides a redraw.
    if (m_snapshotShown && !force && snapshot.candidateCount == m_shownSnapshot.candidateCount
        && snapshot.probeAvailable == m_shownSnapshot.probeAvailable
        && snapshot.truncated == m_shownSnapshot.truncated && snapshot.probeError == m_shownSnapshot.probeError
        && snapshot.previewRunning == m_shownSnapshot.previewRunning
        && snapshot.permissions == m_shownSnapshot.permissions
        && snapshot.candidates == m_shownSnapshot.candidates)
        return;
    // The local snapshot is moved from here and must not be read any more; the rest of the method
    // works on the stored copy.
    m_shownSnapshot = std::move(snapshot);
    m_snapshotShown = true;
    const DeviceDiagnosticsSnapshot& s = m_shownSnapshot;

    QStringList lines{SettingsDialog::tr("应用：%1").arg(s.application), SettingsDialog::tr("操作系统：%1").arg(s.os),
                      SettingsDialog::tr("内核：%1").arg(s.kernel), SettingsDialog::tr("架构：%1").arg(s.architecture),
                      SettingsDialog::tr("QXSDK：%1").arg(s.sdkVersion)};
    // Permission names and states come from the dialog's shared functions, so they read the same
    // as on the general page.
    for (const SystemPermissionInfo& info : s.permissions)
        lines << SettingsDialog::tr("%1权限：%2").arg(SettingsDialog::permissionName(info.kind),
                                                     SettingsDialog::permissionStateText(info.state));
    m_summaryBox->setPlainText(lines.join(QLatin1Char('\n')));
    const int permissionLines = int(s.permissions.size());
    // Each permission adds a line to the five fixed ones, and 16 pixels to both limits. With two
    // permissions the box may be 122 to 140 high.
    m_summaryBox->setMinimumHeight(90 + 16 * permissionLines);
    m_summaryBox->setMaximumHeight(108 + 16 * permissionLines);

    m_deviceList->clear();
    const int listed = int(s.candidates.size());
    // The order matters: an unavailable probe is reported first, so that a count of 0 is not taken
    // for a machine without devices. If 8 of 12 devices are listed, the third case reads 显示 8 个，共
    // 12 个; the plain total is left for a complete list.
    if (!s.probeAvailable)
        m_deviceCountLabel->setText(SettingsDialog::tr("诊断接口不可用"));
    else if (s.candidateCount == 0)
        m_deviceCountLabel->setText(SettingsDialog::tr("未检测到连接设备"));
    else if (s.truncated || listed < s.candidateCount)
        m_deviceCountLabel->setText(SettingsDialog::tr("显示 %1 个，共 %2 个").arg(listed).arg(s.candidateCount));
    else
        m_deviceCountLabel->setText(SettingsDialog::tr("共 %1 个").arg(s.candidateCount));

    QList<QTreeWidgetItem*> items;
    items.reserve(listed);
    for (const DeviceDiagnosticCandidate& candidate : s.candidates) {
        QString recognition;
        // A status outside 0 to 3 leaves the cell empty, and so does a transport outside 0 to 2
        // below.
        switch (candidate.status) {
        case 0: recognition = SettingsDialog::tr("受支持"); break;
        case 1: recognition = SettingsDialog::tr("已检测，暂不支持"); break;
        case 2: recognition = SettingsDialog::tr("已检测，无法读取 VID/PID"); break;
        case 3: recognition = SettingsDialog::tr("其他视频设备"); break;
        default: break;
        }
        QString connection;
        switch (candidate.transport) {
        // The confirmation counts only for transport 0; the other values ignore it.
        case 0: connection = candidate.usbConfirmed ? SettingsDialog::tr("USB（已确认）") : SettingsDialog::tr("USB"); break;
        case 1: connection = SettingsDialog::tr("其他"); break;
        case 2: connection = SettingsDialog::tr("未知"); break;
        default: break;
        }
        // The items are made without a parent, and the tree becomes their owner when they are
        // added below.
        items << new QTreeWidgetItem(QStringList{
            candidate.name.isEmpty() ? SettingsDialog::tr("未命名设备") : candidate.name, recognition, connection,
            candidate.vidPid.isEmpty() ? SettingsDialog::tr("不可用") : candidate.vidPid});
    }
    m_deviceList->addTopLevelItems(items);
}

void DiagnosticsSettingsPage::copyDeviceInformation()
{
    if (!m_diagnostics)
        return;
    // Reports a new snapshot, not the one on display, so the copied text can already name a device
    // that the table shows only after the next tick.
    QGuiApplication::clipboard()->setText(m_diagnostics->reportText(m_diagnostics->snapshot()));
    ToastWidget::show(window(), SettingsDialog::tr("设备信息已复制"), ToastWidget::Success, 2000);
}
