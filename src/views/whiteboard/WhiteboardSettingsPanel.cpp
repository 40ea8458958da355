/*
 * Builds the side panel in code and keeps its widgets in step with a bound view model. User
 * choices go through the combo box, check box and line edit handlers into the model's setters;
 * model signals come back and refresh the widgets with their signals blocked, so an update does
 * not loop. Each recording signal makes the panel copy the model's flags again, and the button
 * text, its style and what is enabled are derived from those copies in one place. The action
 * button captures a picture for image formats and starts or stops a recording for video formats.
 * Without a bound model the handlers return without effect on any model.
 */
#include "views/whiteboard/WhiteboardSettingsPanel.h"

#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/ui/FittingComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Format box: item index = the model's output-format index; 4 to 6 are video formats.
const char* const kFormatNames[] = {"BMP", "PNG", "JPG", "TIF", "AVI", "MP4", "FLV"};
// These two bounds are positions in the name table above, so a name inserted before AVI or between
// AVI and FLV shifts them and the extension choice in onActionButtonClicked.
constexpr int kAviIndex = 4;
constexpr int kFlvIndex = 6;

// Both ends are included: 3 (TIF) is a picture format, 4, 5 and 6 are video, and -1 for an empty
// selection counts as no video.
bool isVideoFormatIndex(int index)
{
    return index >= kAviIndex && index <= kFlvIndex;
}

// Selects the item carrying `data`, keeping the box's signals quiet.
void selectData(QComboBox* box, int data)
{
    const QSignalBlocker blocker(box);
    // findData returns -1 for a value no item carries, and setCurrentIndex(-1) then leaves the box
    // without a selection.
    box->setCurrentIndex(box->findData(data));
}

} // namespace

// The settings sit in a scroll area that takes all spare height, while the action area below has a
// fixed height, so the button stays visible in a low window. Every widget has a Qt parent and is
// deleted with the panel.
WhiteboardSettingsPanel::WhiteboardSettingsPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(15, 10, 15, 10);
    form->setSpacing(6);

    m_effectLabel = new QLabel(tr("输出效果"), content);
    m_effectCombo = new FittingComboBox(content);
    m_effectCombo->setObjectName(QStringLiteral("settingsCombo"));
    fillEffectBox();

    m_formatLabel = new QLabel(tr("输出格式"), content);
    m_formatCombo = new FittingComboBox(content);
    m_formatCombo->setObjectName(QStringLiteral("settingsCombo"));
    // Each item's data equals its position. onOutputFormatChanged hands the position straight to
    // the model, while the updates from the model search by data, so the two must stay equal.
    for (int i = 0; i < int(std::size(kFormatNames)); ++i)
        m_formatCombo->addItem(QString::fromLatin1(kFormatNames[i]), i);

    m_microphoneCheck = new QCheckBox(tr("录制麦克风"), content);
    m_microphoneCheck->setObjectName(QStringLiteral("recordingMicrophoneCheck"));
    m_microphoneCheck->setToolTip(tr("开启后，录像将包含系统默认麦克风声音"));

    m_namingLabel = new QLabel(tr("命名方式"), content);
    m_namingCombo = new FittingComboBox(content);
    m_namingCombo->setObjectName(QStringLiteral("settingsCombo"));
    fillNamingBox();

    m_prefixLabel = new QLabel(tr("命名前缀"), content);
    m_prefixEdit = new QLineEdit(QStringLiteral("IMG"), content);
    m_prefixEdit->setObjectName(QStringLiteral("settingsEdit"));

    for (QWidget* widget : {static_cast<QWidget*>(m_effectLabel), static_cast<QWidget*>(m_effectCombo),
                            static_cast<QWidget*>(m_formatLabel), static_cast<QWidget*>(m_formatCombo),
                            static_cast<QWidget*>(m_microphoneCheck), static_cast<QWidget*>(m_namingLabel),
                            static_cast<QWidget*>(m_namingCombo), static_cast<QWidget*>(m_prefixLabel),
                            static_cast<QWidget*>(m_prefixEdit)}) {
        form->addWidget(widget);
    }
    form->addStretch();
    scroll->setWidget(content);
    root->addWidget(scroll, 1);

    m_actionArea = new QWidget(this);
    m_actionArea->setObjectName(QStringLiteral("photoButtonWidget"));
    m_actionArea->setFixedHeight(100);
    auto* actionLayout = new QVBoxLayout(m_actionArea);
    actionLayout->setContentsMargins(10, 10, 10, 10);
    actionLayout->setSpacing(8);
    m_actionButton = new QPushButton(tr("拍照"), m_actionArea);
    m_actionButton->setObjectName(QStringLiteral("photoButton"));
    // A checkable button flips its own state on each click, before clicked is emitted;
    // onActionButtonClicked sets it back to the recording state.
    m_actionButton->setCheckable(true);
    m_actionButton->setChecked(false);
    m_actionButton->setFixedHeight(80);
    m_durationLabel = new QLabel(QStringLiteral("00:00:00"), m_actionArea);
    m_durationLabel->setObjectName(QStringLiteral("durationLabel"));
    m_durationLabel->setAlignment(Qt::AlignCenter);
    m_durationLabel->hide();
    actionLayout->addWidget(m_actionButton);
    actionLayout->addWidget(m_durationLabel);
    root->addWidget(m_actionArea);

    // activated: user choices only; changes made from the model do not call back.
    connect(m_effectCombo, &QComboBox::activated, this, &WhiteboardSettingsPanel::onOutputEffectChanged);
    // The connections follow the filling of the boxes, so building the panel calls no handler.
    connect(m_formatCombo, &QComboBox::activated, this, &WhiteboardSettingsPanel::onOutputFormatChanged);
    connect(m_namingCombo, &QComboBox::activated, this, &WhiteboardSettingsPanel::onNamingMethodChanged);
    // Unlike activated, toggled also fires when code calls setChecked. Code that copies the
    // model's flag into this box therefore has to block its signals.
    connect(m_microphoneCheck, &QCheckBox::toggled, this, &WhiteboardSettingsPanel::onMicrophoneToggled);
    // editingFinished comes on Return or when the field loses focus, so the model does not receive
    // every keystroke.
    connect(m_prefixEdit, &QLineEdit::editingFinished, this, &WhiteboardSettingsPanel::onNamePrefixChanged);
    connect(m_actionButton, &QPushButton::clicked, this, &WhiteboardSettingsPanel::onActionButtonClicked);

    // With no video format chosen and no preview yet, this first call shows the photo text,
    // disables the button and hides the microphone box.
    updateButtonAppearance();
}

WhiteboardSettingsPanel::~WhiteboardSettingsPanel() = default;

// Serves both the first fill and a language change. The selection is remembered by item data,
// since the texts differ after a change of language. On the first call the box is empty, the
// remembered value is invalid, and Qt selects the first item added.
void WhiteboardSettingsPanel::fillEffectBox()
{
    const QSignalBlocker blocker(m_effectCombo);
    const QVariant current = m_effectCombo->currentData();
    m_effectCombo->clear();
    m_effectCombo->addItem(tr("原图"), 0);
    m_effectCombo->addItem(tr("灰度"), 1);
    m_effectCombo->addItem(tr("黑白(二值化)"), 2);
    m_effectCombo->addItem(tr("黑白(去底色)"), 3);
    if (current.isValid() && m_effectCombo->findData(current) >= 0)
        m_effectCombo->setCurrentIndex(m_effectCombo->findData(current));
}

// Works like fillEffectBox: the chosen method survives the rebuild through its data value, not its
// text.
void WhiteboardSettingsPanel::fillNamingBox()
{
    const QSignalBlocker blocker(m_namingCombo);
    const QVariant current = m_namingCombo->currentData();
    m_namingCombo->clear();
    m_namingCombo->addItem(tr("序列号"), 0);
    m_namingCombo->addItem(tr("日期时间"), 1);
    m_namingCombo->addItem(tr("无后缀"), 2);
    if (current.isValid() && m_namingCombo->findData(current) >= 0)
        m_namingCombo->setCurrentIndex(m_namingCombo->findData(current));
}

void WhiteboardSettingsPanel::bindViewModel(WhiteboardViewModel* viewModel)
{
    // Cuts every connection from the old model to this panel, the lambdas included because they
    // use the panel as context. Binding the same model twice therefore does not run a handler
    // twice per signal.
    if (m_viewModel)
        disconnect(m_viewModel, nullptr, this, nullptr);
    m_viewModel = viewModel;
    // After unbinding, the widgets keep the values last shown.
    if (!viewModel)
        return;
    connect(viewModel, &WhiteboardViewModel::recordingStateChanged, this,
            &WhiteboardSettingsPanel::onRecordingStateChanged);
    // A pending microphone request counts as busy, so it needs the same refresh of flags and
    // enabled states as a recording change.
    connect(viewModel, &WhiteboardViewModel::microphoneRequestingChanged, this,
            &WhiteboardSettingsPanel::onRecordingStateChanged);
    connect(viewModel, &WhiteboardViewModel::recordingDurationChanged, this,
            &WhiteboardSettingsPanel::onDurationChanged);
    // The box is set with its signals blocked and the format flag is derived from the same index,
    // so a change made in the model reaches the button without being sent back.
    connect(viewModel, &WhiteboardViewModel::outputFormatChanged, this, [this](int index) {
        selectData(m_formatCombo, index);
        m_recordingFormat = isVideoFormatIndex(index);
        updateButtonAppearance();
    });
    connect(viewModel, &WhiteboardViewModel::microphoneEnabledChanged, this,
            &WhiteboardSettingsPanel::syncMicrophoneCheck);
    // A refused or denied switch leaves the flag as it was, without a change signal.
    connect(viewModel, &WhiteboardViewModel::microphoneRequestingChanged, this, [this] {
        // While the request is still pending the box is left alone; once it ends, the box takes
        // whatever flag the model settled on.
        if (m_viewModel && !m_viewModel->microphoneRequesting())
            syncMicrophoneCheck();
    });
    updateUIFromViewModel();
}

void WhiteboardSettingsPanel::updateUIFromViewModel()
{
    if (!m_viewModel)
        return;
    // The blockers last until the function returns. Without the one on the check box, setChecked
    // would emit toggled and write the value back through onMicrophoneToggled.
    const QSignalBlocker effectBlocker(m_effectCombo);
    const QSignalBlocker formatBlocker(m_formatCombo);
    const QSignalBlocker namingBlocker(m_namingCombo);
    const QSignalBlocker prefixBlocker(m_prefixEdit);
    const QSignalBlocker microphoneBlocker(m_microphoneCheck);
    m_effectCombo->setCurrentIndex(m_effectCombo->findData(m_viewModel->outputEffectIndex()));
    m_formatCombo->setCurrentIndex(m_formatCombo->findData(m_viewModel->outputFormatIndex()));
    m_namingCombo->setCurrentIndex(m_namingCombo->findData(m_viewModel->namingMethodIndex()));
    m_prefixEdit->setText(m_viewModel->namePrefix());
    m_microphoneCheck->setChecked(m_viewModel->microphoneEnabled());
    m_recordingFormat = isVideoFormatIndex(m_viewModel->outputFormatIndex());
    updateButtonAppearance();
}

// Losing the preview during a recording does not disable the button, because
// updateButtonAppearance also accepts a running or preparing recording; stopping stays possible.
void WhiteboardSettingsPanel::setPreviewAvailable(bool available)
{
    if (available == m_previewAvailable)
        return;
    m_previewAvailable = available;
    updateButtonAppearance();
}

// Clears the panel's copies of the flags without telling the model; the next recording signal from
// a bound model overwrites them.
void WhiteboardSettingsPanel::resetState()
{
    m_recordingPreparing = false;
    m_recording = false;
    m_finalizing = false;
    m_microphoneRequesting = false;
    m_actionButton->setChecked(false);
    m_durationLabel->hide();
    m_durationLabel->setText(QStringLiteral("00:00:00"));
    updateButtonAppearance();
}

QString WhiteboardSettingsPanel::formatDuration(qint64 ms)
{
    // The division drops the part below a second: 59999 ms shows 00:00:59. For 3725000 ms, 3725
    // seconds give 3725 / 3600 = 1, then 125 / 60 = 2, and a rest of 5, so the text is 01:02:05.
    const int seconds = int(ms / 1000);
    const QChar zero(u'0');
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg((seconds % 3600) / 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

// The settings that must not change under a recording are locked while one of these flags is set,
// from preparation until saving ends.
bool WhiteboardSettingsPanel::busy() const
{
    return m_recordingPreparing || m_recording || m_finalizing || m_microphoneRequesting;
}

// The order of the tests sets the priority. A picture format shows the photo text whatever the
// recording flags say, and saving wins over recording, so a stop in progress is not offered as
// another stop.
void WhiteboardSettingsPanel::updateButtonAppearance()
{
    QString variant;
    QString text;
    if (!m_recordingFormat) {
        variant = QStringLiteral("primary");
        text = tr("拍照");
    } else if (m_finalizing) {
        variant = QStringLiteral("warning");
        text = tr("正在保存...");
    } else if (m_recordingPreparing || m_recording) {
        variant = QStringLiteral("warning");
        text = tr("停止录制");
    } else {
        variant = QStringLiteral("danger");
        text = tr("开始录制");
    }
    m_actionButton->setText(text);
    // Qt style sheets do not re-evaluate a property selector when the property changes; unpolish
    // and polish force that. The comparison avoids this work on calls that leave the variant as it
    // was.
    if (m_actionButton->property("action-variant").toString() != variant) {
        m_actionButton->setProperty("action-variant", variant);
        m_actionButton->style()->unpolish(m_actionButton);
        m_actionButton->style()->polish(m_actionButton);
    }
    // Starting needs a preview, stopping does not. Saving and a pending microphone request disable
    // the button in every case.
    m_actionButton->setEnabled(!m_finalizing && !m_microphoneRequesting
                               && (m_previewAvailable || m_recordingPreparing || m_recording));
    m_microphoneCheck->setVisible(m_recordingFormat);
    m_microphoneCheck->setEnabled(m_recordingFormat && !busy());
}

void WhiteboardSettingsPanel::onOutputEffectChanged(int index)
{
    if (m_viewModel)
        m_viewModel->setOutputEffectIndex(m_effectCombo->itemData(index).toInt());
}

// The old flag is saved first because the model's setter may emit outputFormatChanged, whose
// handler also writes m_recordingFormat. Setting the flag here keeps the button right even without
// a model.
void WhiteboardSettingsPanel::onOutputFormatChanged(int index)
{
    const bool wasRecordingFormat = m_recordingFormat;
    m_recordingFormat = isVideoFormatIndex(index);
    if (m_viewModel)
        m_viewModel->setOutputFormatIndex(index);
    if (m_recordingFormat != wasRecordingFormat)
        updateButtonAppearance();
}

void WhiteboardSettingsPanel::onMicrophoneToggled(bool checked)
{
    if (!m_viewModel)
        return;
    // The model may refuse the change or first ask for permission. With no request pending the
    // answer is already known, so the box is read back at once; otherwise the handler bound in
    // bindViewModel does it when the request ends.
    m_viewModel->setMicrophoneEnabled(checked);
    if (!m_viewModel->microphoneRequesting())
        syncMicrophoneCheck();
}

void WhiteboardSettingsPanel::syncMicrophoneCheck()
{
    if (!m_viewModel)
        return;
    // Without the blocker, putting the box back would emit toggled and send a new switch request
    // to the model.
    const QSignalBlocker blocker(m_microphoneCheck);
    m_microphoneCheck->setChecked(m_viewModel->microphoneEnabled());
}

void WhiteboardSettingsPanel::onNamingMethodChanged(int index)
{
    if (m_viewModel)
        m_viewModel->setNamingMethodIndex(m_namingCombo->itemData(index).toInt());
}

void WhiteboardSettingsPanel::onNamePrefixChanged()
{
    if (m_viewModel)
        m_viewModel->setNamePrefix(m_prefixEdit->text());
}

// The format flag picks the action first, then the recording flags. A click during preparation
// stops the recording as well, matching the button text shown then.
void WhiteboardSettingsPanel::onActionButtonClicked()
{
    if (!m_viewModel)
        return;
    if (!m_recordingFormat) {
        m_viewModel->captureScreen();
    } else if (m_recordingPreparing || m_recording) {
        m_viewModel->stopRecording();
    } else {
        const int formatIndex = m_formatCombo->currentIndex();
        // Within the video range the remaining index is 5, so the last case stands for MP4.
        const QString extension = formatIndex == kAviIndex ? QStringLiteral(".avi")
            : formatIndex == kFlvIndex                     ? QStringLiteral(".flv")
                                                           : QStringLiteral(".mp4");
        // An empty save path falls back to Videos under the home directory for this recording; the
        // model's path is not changed.
        QString folder = m_viewModel->savePath();
        if (folder.isEmpty())
            folder = QDir::homePath() + QStringLiteral("/Videos");
        // Creates missing parent folders too and accepts a folder that already exists.
        QDir().mkpath(folder);
        QString prefix = m_prefixEdit->text();
        if (prefix.isEmpty())
            prefix = QStringLiteral("IMG");
        // A single arg call with three strings fills all markers in one pass, so a prefix that
        // itself contains %2 is kept as typed. Prefix IMG with MP4 gives IMG_, the date, an
        // underscore, the 24-hour time and .mp4.
        const QString name = QStringLiteral("%1_%2%3").arg(
            prefix, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")), extension);
        m_viewModel->startRecording(QDir(folder).absoluteFilePath(name));
    }
    // The click toggled the checkable button; it shows the model's state, checked while recording.
    m_actionButton->setChecked(m_recording);
}

// Handles several signals by reading all four flags anew, so it does not matter which one arrived
// or in what order.
void WhiteboardSettingsPanel::onRecordingStateChanged()
{
    if (!m_viewModel)
        return;
    m_recordingPreparing = m_viewModel->isPreparing();
    m_recording = m_viewModel->isRecording();
    m_finalizing = m_viewModel->isFinalizing();
    m_microphoneRequesting = m_viewModel->microphoneRequesting();

    m_actionButton->setChecked(m_recording);
    // The label stays visible during saving because onDurationChanged uses it for the saving text.
    m_durationLabel->setVisible(m_recording || m_finalizing);
    const bool editable = !busy();
    m_effectCombo->setEnabled(editable);
    m_formatCombo->setEnabled(editable);
    m_namingCombo->setEnabled(editable);
    m_microphoneCheck->setEnabled(editable);
    if (!m_recording && !m_finalizing)
        m_durationLabel->setText(QStringLiteral("00:00:00"));
    // Runs last because it decides the microphone box finally: besides not being busy, that box
    // needs a video format.
    updateButtonAppearance();
}

void WhiteboardSettingsPanel::onDurationChanged()
{
    if (!m_viewModel)
        return;
    m_durationLabel->setText(m_viewModel->isFinalizing() ? tr("正在保存...")
                                                         : formatDuration(m_viewModel->recordingDuration()));
}

// Texts already set do not follow a new translator, so each is assigned again and the two
// translated boxes are rebuilt. The format names are plain file types and stay.
void WhiteboardSettingsPanel::retranslateUI()
{
    m_effectLabel->setText(tr("输出效果"));
    m_formatLabel->setText(tr("输出格式"));
    m_namingLabel->setText(tr("命名方式"));
    m_prefixLabel->setText(tr("命名前缀"));
    m_microphoneCheck->setText(tr("录制麦克风"));
    m_microphoneCheck->setToolTip(tr("开启后，录像将包含系统默认麦克风声音"));
    m_prefixEdit->setPlaceholderText(tr("输入前缀"));
    fillEffectBox();
    fillNamingBox();
    updateButtonAppearance();
}

// Qt sends LanguageChange when a translator is installed or removed; the event still goes on to
// the base class.
void WhiteboardSettingsPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUI();
    QWidget::changeEvent(event);
}
