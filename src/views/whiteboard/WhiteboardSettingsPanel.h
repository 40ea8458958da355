#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WhiteboardViewModel;

// Compact side panel of the whiteboard workflow: output effect, output format (photo or video),
// microphone, naming method and prefix, and one action button that takes a photo or starts and
// stops a recording, with the recording time under it. It edits the bound view model directly
// and follows its recording state; it keeps no workflow state of its own beyond copies of the
// model's flags. GUI thread only.
class WhiteboardSettingsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit WhiteboardSettingsPanel(QWidget* parent = nullptr);
    ~WhiteboardSettingsPanel() override;

    // Follows `viewModel` (null unbinds) and shows its settings.
    void bindViewModel(WhiteboardViewModel* viewModel);
    // Shows the bound model's settings without calling back into it.
    void updateUIFromViewModel();
    void setPreviewAvailable(bool available);
    // Back to idle without asking the model.
    void resetState();

    // "hh:mm:ss" of whole seconds; the hours grow past two digits when needed.
    static QString formatDuration(qint64 ms);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onOutputEffectChanged(int index);
    void onOutputFormatChanged(int index);
    void onMicrophoneToggled(bool checked);
    void onNamingMethodChanged(int index);
    void onNamePrefixChanged();
    void onActionButtonClicked();
    void onRecordingStateChanged();
    void onDurationChanged();

private:
    void retranslateUI();
    void fillEffectBox();
    void fillNamingBox();
    void updateButtonAppearance();
    // The check box shows the model's microphone flag, whatever the user clicked.
    void syncMicrophoneCheck();
    bool busy() const;

    QPointer<WhiteboardViewModel> m_viewModel;

    QLabel* m_effectLabel = nullptr;
    QComboBox* m_effectCombo = nullptr;
    QLabel* m_formatLabel = nullptr;
    QComboBox* m_formatCombo = nullptr;
    QCheckBox* m_microphoneCheck = nullptr;
    QLabel* m_namingLabel = nullptr;
    QComboBox* m_namingCombo = nullptr;
    QLabel* m_prefixLabel = nullptr;
    QLineEdit* m_prefixEdit = nullptr;
    QWidget* m_actionArea = nullptr;
    QPushButton* m_actionButton = nullptr;
    QLabel* m_durationLabel = nullptr;

    bool m_recordingFormat = false;
    bool m_recordingPreparing = false;
    bool m_recording = false;
    bool m_finalizing = false;
    bool m_microphoneRequesting = false;
    bool m_previewAvailable = false;
};
