#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class GuideDialog;

// The translucent layer the guide lays over its host window: it dims everything but rounded
// cut-outs around the highlighted rectangles, outlines them, hosts and centres the guide card,
// and while shown holds the window's keys: Esc leaves, Left and Right step, Tab and Shift+Tab
// move between the card's buttons, and no other key or shortcut reaches the window behind.
class GuideOverlay : public QWidget
{
    Q_OBJECT
public:
    // The overlay is a child of the host and follows its size; it starts hidden.
    explicit GuideOverlay(QWidget* host);
    ~GuideOverlay() override;

    GuideDialog* guideDialog() const { return card; }
    // The cut-outs in force, in the host's coordinates.
    const QList<QRect>& highlights() const { return highlightRects; }

    // Keeps the valid rectangles (right >= left, bottom >= top) in order; none dims everything.
    void setHighlights(const QList<QRect>& rects);
    // Sizes the card to the overlay and centres it.
    void refreshLayout();
    // Whether the object is a widget in the overlay's own window.
    bool belongsToHost(QObject* object) const;
    // Focuses the next or previous card button that Tab reaches, wrapping around.
    void moveFocus(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    GuideDialog* card = nullptr;
    QList<QRect> highlightRects;
    bool layingOut = false;
};
