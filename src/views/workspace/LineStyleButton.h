#pragma once

#include "views/workspace/SmoothRoundedButton.h"

// A checkable line-style choice: a kind-1 painted button with a sample line of its pen style
// drawn in the palette's button-text colour (which the style sheet sets per state).
class LineStyleButton : public SmoothRoundedButton
{
public:
    // penStyle: a Qt pen style, 1 solid, 2 dash, 3 dot.
    LineStyleButton(QWidget* parent, int penStyle);
    ~LineStyleButton() override;

    int penStyle() const { return m_penStyle; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_penStyle;
};
