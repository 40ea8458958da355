#pragma once

#include "views/ui/FramelessPanel.h"

// Base of the popovers: a frameless tool window that paints its card with a soft shadow inside
// 6 px margins and hides itself on a mouse press outside it, on focus loss and on Escape.
// Hiding does not delete it.
class PopupPanel : public FramelessPanel
{
    Q_OBJECT
public:
    explicit PopupPanel(QWidget* parent = nullptr);
    ~PopupPanel() override;

    // Shows the panel with its bottom edge on the anchor's y, centred on its x.
    virtual void showAt(const QPoint& anchor);

    // True for the panel itself and its descendants.
    bool isInternalObject(const QObject* object) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
