#pragma once

#include <QComboBox>

// A drop-down as wide as its longest choice needs, whichever choice is shown: the choices are
// measured in fractional pixels and the style's edit field is taken in its narrowest state (the
// focused border is wider), so no chosen text is clipped. The width follows item texts that
// change with the interface language.
class FittingComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit FittingComboBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The width the longest choice needs, with the style's frame, padding and arrow around it.
    int fittingWidth() const;

protected:
    void changeEvent(QEvent* event) override;
};
