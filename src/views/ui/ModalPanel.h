#pragma once

#include "views/ui/FramelessPanel.h"

#include <QPoint>
#include <QPointer>

class PanelCloseButton;
class QButtonGroup;
class QEventLoop;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Base of the application's dialogs: a card with a soft shadow, a title bar with a round close
// button, an optional navigation column, a content area and an optional footer. exec() runs it
// application-modal over a dimming backdrop on the parent and returns 1 when accepted, 0 when
// rejected (Escape, the close button, reject(), or a close from the window manager). Return and
// Enter press the focused push button, else the primary footer button.
class ModalPanel : public FramelessPanel
{
    Q_OBJECT
public:
    explicit ModalPanel(QWidget* parent = nullptr);
    ~ModalPanel() override;

    void setTitle(const QString& title);
    void setBackdropEnabled(bool enabled);
    QWidget* contentWidget() const { return content; }

    QPushButton* addNavButton(const QString& text);
    QPushButton* addFooterButton(const QString& text, bool primary);
    void addFooterStretch();
    void addTitleBarTrailingWidget(QWidget* widget);

    int exec();
    void accept();
    void reject();

signals:
    void accepted();
    void rejected();
    void finished(int result);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // What the close button does; the base rejects.
    virtual void onCloseRequested();

private:
    void showBackdrop();
    void hideBackdrop();
    void ensureNavPanel();
    void ensureFooter();
    void retranslateCloseButton();
    void finish(int value);
    void updateShadowColor();

    QWidget* container = nullptr;
    // A child of the parent, so it may go before the panel does.
    QPointer<QWidget> backdrop;
    bool backdropEnabled = true;
    QVBoxLayout* containerLayout = nullptr;
    QWidget* titleBar = nullptr;
    QLabel* titleLabel = nullptr;
    PanelCloseButton* closeButton = nullptr;
    QWidget* body = nullptr;
    QHBoxLayout* bodyLayout = nullptr;
    QWidget* navPanel = nullptr;
    QVBoxLayout* navLayout = nullptr;
    QButtonGroup* navGroup = nullptr;
    QWidget* content = nullptr;
    QWidget* footer = nullptr;
    QHBoxLayout* footerLayout = nullptr;
    // The primary footer button: what Return and Enter press when no push button has the focus.
    QPointer<QPushButton> defaultButton;
    QPoint dragStartGlobal;
    QPoint dragStartPos;
    bool dragging = false;
    int result = 0;
    QEventLoop* eventLoop = nullptr;
    // Where exec() collects the result, so a panel deleted inside its own loop still reports it.
    int* execResult = nullptr;
};
