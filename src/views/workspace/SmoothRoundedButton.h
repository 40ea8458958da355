#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

// A push button that paints its own antialiased rounded body, focus ring, icon and caption in
// theme colours chosen by its kind, so the workspace looks the same whatever the platform
// style does with push buttons. The style sheet still gives size, font and text colour.
//
// Kinds: 0 compact tool, 1 line-style sample, 2 compact action, 3 card button (also any value
// outside 0..8), 4 expanded tool or action, 5 capture-mode item, 6 capture button, 7 secondary
// round button, 8 capture-mode toggle.
//
// Dynamic properties read while painting: `caption` (drawn by the button itself), `captionLayout`
// ("stacked" puts it under the icon, anything else beside it), `recording` (kind 6) and
// `deviceOnline` (the camera entry only).
class SmoothRoundedButton : public QPushButton
{
public:
    SmoothRoundedButton(QWidget* parent, int kind, int radius);
    SmoothRoundedButton(const QString& text, QWidget* parent, int kind, int radius);
    ~SmoothRoundedButton() override;

    int kind() const { return m_kind; }
    int radius() const { return m_radius; }

    // What the body's colours depend on besides the kind.
    struct BodyState
    {
        bool enabled = true;
        bool checked = false;
        bool pressed = false;
        bool hovered = false;
        bool recording = false;          // kind 6: the danger family instead of the capture family
        bool primaryHoverBorder = false; // kind 3: a primary border on hover or press
    };
    // Colour tokens of the body's fill and border; an empty token means transparent.
    struct BodyColors
    {
        QString fill;
        QString border;
    };
    static BodyColors bodyColors(int kind, const BodyState& state);

    // The font the caption is drawn in: the button's own, or up to two pixels smaller where
    // that lets the caption fit without an ellipsis (a wide interface face, a long translation).
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BodyState currentBodyState() const;
    void paintCaption(QPainter& painter, const QString& caption, const QIcon& icon);
    bool captionStacked() const;
    // The caption's width: the button's less 5 px at each side stacked (inside the focus ring),
    // less the icon column and 6 px inline.
    int captionRoom() const;

    int m_kind;
    int m_radius;
};
