#pragma once

#include <QPushButton>

// The round red close button of panel title bars, painted from the theme. The cross shows when
// the button is hovered, pressed or holds focus that arrived by the keyboard.
class PanelCloseButton : public QPushButton
{
public:
    explicit PanelCloseButton(QWidget* parent);
    ~PanelCloseButton() override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool keyboardFocus = false;
};
