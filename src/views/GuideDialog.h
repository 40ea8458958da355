#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class GuideButton;
class PanelCloseButton;

// The onboarding card: a rounded panel with a close button, a progress line, one segment per
// step, the step's icon, title and text, and the buttons skip, previous and next. It shows
// either the invitation (welcome mode) or step N of M, and only reports the user's choices;
// its owner decides what happens and shows, hides, places and destroys it.
class GuideDialog : public QWidget
{
    Q_OBJECT
public:
    explicit GuideDialog(QWidget* parent = nullptr);
    ~GuideDialog() override;

    // Welcome mode; an empty start text keeps the card's own start label.
    void setWelcome(const QString& title, const QString& summary, const QString& startText);
    // Step mode: a count below 2 becomes 1, the index is clamped into the steps, an empty icon
    // path shows the guide icon.
    void setStep(int index, int count, const QString& title, const QString& summary, const QString& iconPath);
    // Titles named by the step segments' tooltips.
    void setStepTitles(const QList<QString>& titles);
    // Upper bound of the card's height (at least 1); a longer text scrolls inside the card.
    void setAvailableHeight(int height);

signals:
    void nextGuide();
    void previousGuide();
    void exitGuide();
    void stepRequested(int index);
    // Size or texts changed: the owner places the card again.
    void geometryChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateMetrics();
    void updateTheme();
    void updateLabels();
    void updateCardHeight();
    void rebuildSteps();
    void showContentTop();

    QLabel* progressLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* summaryLabel = nullptr;
    QLabel* illustration = nullptr;
    GuideButton* nextButton = nullptr;
    GuideButton* previousButton = nullptr;
    GuideButton* skipButton = nullptr;
    PanelCloseButton* closeButton = nullptr;
    QScrollArea* contentScroll = nullptr;
    QWidget* contentWidget = nullptr;
    QWidget* headerWidget = nullptr;
    QWidget* footerWidget = nullptr;
    QWidget* stepBar = nullptr;
    QWidget* titleRow = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    QHBoxLayout* stepBarLayout = nullptr;
    QButtonGroup* stepGroup = nullptr;
    QStringList stepTitles;
    QString iconPath;
    QString startText;
    bool welcome = true;
    bool updatingHeight = false;
    int stepIndex = 0;
    int stepCount = 1;
    int availableHeight = 600;
};
