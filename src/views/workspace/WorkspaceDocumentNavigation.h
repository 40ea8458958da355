#pragma once

#include <QCoreApplication>
#include <QList>

#include <functional>

class QPushButton;
class QSize;
class QWidget;

// The document navigation: the column of zoom in, zoom out, fit and rotate buttons shown in
// Document mode in place of the tool rail. Its widgets live in the window's picture container;
// its texts are the window's.
class WorkspaceDocumentNavigation
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
    friend class TestMainWindow;
    friend class TestNothingCutOff;

public:
    // What the navigation asks of the window around it.
    struct Hooks
    {
        std::function<void(float)> zoomPreview; // zooms the picture about its centre
        std::function<void()> fitPreview;
        std::function<void()> rotatePreview;    // a quarter turn clockwise
    };

    // `window` is the context of every connection, so the window's teardown cuts them.
    WorkspaceDocumentNavigation(QWidget* window, QWidget* container, Hooks navigationHooks);

    // Shown in Document mode; every button follows `enabled`.
    void refreshCaptureMode(bool visible, bool enabled);
    // Zoom out and fit, which need a picture zoomed in.
    void refreshZoom(bool enabled);

    void applyTexts();
    void applyIcons();
    void place(const QSize& container);

    QWidget* widget() const { return documentNavigation; }

private:
    Hooks hooks;
    QWidget* documentNavigation = nullptr;
    QList<QPushButton*> buttons; // zoom in, zoom out, fit, rotate
};
