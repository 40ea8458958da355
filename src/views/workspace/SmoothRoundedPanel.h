#pragma once

#include <QWidget>

// A plain widget that paints an antialiased rounded card in the theme's card colours; used
// for the tool rail, the capture-mode picker and the document navigation.
class SmoothRoundedPanel : public QWidget
{
public:
    SmoothRoundedPanel(QWidget* parent, int radius);
    ~SmoothRoundedPanel() override;

    int radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_radius;
};
