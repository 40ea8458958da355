#pragma once

#include <QPoint>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// Base of the workspace window: the window's own 44 px title band (title centred, the
// subclass's widgets at its two ends) above the content widget. On this platform the window
// keeps the window manager's decoration; the band lies below its title bar, dragging the band
// moves the window and a double click toggles the maximised state.
class FramelessWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FramelessWindow(QWidget* parent = nullptr);
    ~FramelessWindow() override;

    void setTitleBarVisible(bool visible);
    // Sets the window title and the text of the title band.
    void setWindowTitle(const QString& title);
    // Brings the native window's look in line with the theme (nothing to do on this platform).
    void applyMacAppearance(bool dark);

    static int nativeTitleBarHeight() { return 44; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The subclass's widgets at the left and at the right end of the band.
    QHBoxLayout* titleBarLeadingLayout = nullptr;
    QHBoxLayout* titleBarTrailingLayout = nullptr;
    QWidget* contentWidget = nullptr;

private:
    void setupUI();
    void setupTitleBar();
    void applyMacNativeTitleBar();
    void handleMacTitleBarDoubleClick();
    void beginTitleBarDrag();
    void teardownMacDragMonitor();
    void applyTitleLabelColor();
    void equalizeTitleBarSides();

    QWidget* titleBar = nullptr;
    QLabel* titleLabel = nullptr;
    QWidget* titleBarLeadingBox = nullptr;
    QWidget* titleBarTrailingBox = nullptr;
    bool nativeTitleBarApplied = false;
    // A left press on the empty band that may become a drag.
    bool titleBarPressed = false;
    QPoint titleBarPressPos;
};
