/*
 * Paints a push button in layers: body, focus ring, then label. paintEvent reads the live state
 * through currentBodyState, has bodyColors turn kind and state into theme colour names, and looks
 * the colours up only then, so each repaint uses the current theme. A "caption" property hands
 * icon and text to paintCaption instead of the style, and "captionLayout" chooses between two
 * layouts whose measures captionRoom and paintCaption share.
 */
#include "views/workspace/SmoothRoundedButton.h"

#include "views/ui/ThemeManager.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

QColor tokenColor(const QString& token)
{
    // No name means nothing to draw: the transparent colour has alpha 0, which paintEvent tests
    // before filling or stroking.
    return token.isEmpty() ? QColor(Qt::transparent) : ThemeManager::instance()->color(token);
}

QString pressedOrHover(bool pressed)
{
    return pressed ? QStringLiteral("bg-active") : QStringLiteral("bg-hover");
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(const QColor& color)
{
    // Undoes the sRGB curve of a channel, since the weights below apply to linear light.
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The order of the colours does not matter, and the 0.05 keeps black from dividing by zero.
    // White on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The focus ring's colour: the primary colour where it stands out at 3:1 against what the ring
// is drawn on, else whichever text colour stands out more (the capture buttons are primary-like).
QColor focusRingColor(const QColor& under)
{
    const QColor primary = tokenColor(QStringLiteral("primary"));
    if (contrast(primary, under) >= 3.0)
        return primary;
    const QColor text = tokenColor(QStringLiteral("text"));
    const QColor onPrimary = tokenColor(QStringLiteral("text-on-primary"));
    return contrast(text, under) >= contrast(onPrimary, under) ? text : onPrimary;
}

QPainterPath roundedPath(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

} // namespace

SmoothRoundedButton::SmoothRoundedButton(QWidget* parent, int kind, int radius)
    : SmoothRoundedButton(QString(), parent, kind, radius)
{
}

SmoothRoundedButton::SmoothRoundedButton(const QString& text, QWidget* parent, int kind, int radius)
    : QPushButton(text, parent)
    , m_kind(kind)
    , m_radius(radius)
{
    setAttribute(Qt::WA_StyledBackground, false);
    // A click never takes the focus, so the window's keys keep working after a click; the
    // ring shows after Tab.
    setFocusPolicy(Qt::TabFocus);
}

SmoothRoundedButton::~SmoothRoundedButton() = default;

// The order of the tests within a kind decides which state wins, and it differs between kinds. A
// pressed button takes the pressed colour even while hovered.
SmoothRoundedButton::BodyColors SmoothRoundedButton::bodyColors(int kind, const BodyState& s)
{
    const QString primaryLight = QStringLiteral("primary-light");
    const QString primary = QStringLiteral("primary");
    // A disabled button counts as neither active nor checked, so it falls through to the resting
    // colours of its kind.
    const bool active = s.enabled && (s.pressed || s.hovered);
    const bool checked = s.enabled && s.checked;
    BodyColors c;

    switch (kind) {
    case 0:
        // Checked wins here: hovering over a checked button changes nothing.
        if (checked)
            return {primaryLight, primary};
        if (active)
            c.fill = pressedOrHover(s.pressed);
        return c;
    case 1:
    case 2:
        // Kind 2 has no resting fill. Checked is applied last for both kinds and so overrides
        // hover and press.
        if (kind == 1 && s.enabled)
            c.fill = QStringLiteral("bg-control");
        if (active)
            c.fill = pressedOrHover(s.pressed);
        if (checked)
            c = {primaryLight, primary};
        return c;
    case 4:
    case 5:
        // Kind 5 shows no body at rest. Once hovered or pressed, both kinds get a fill and a
        // border.
        if (kind == 4)
            c = {QStringLiteral("bg-card"), QStringLiteral("border")};
        if (checked)
            return {primaryLight, primary};
        if (active)
            c = {pressedOrHover(s.pressed), QStringLiteral("border-input")};
        return c;
    case 6:
        c = {QStringLiteral("bg-control"), QStringLiteral("border-input")};
        // Disabled keeps the plain control colours, even while recording.
        if (!s.enabled)
            return c;
        if (s.recording)
            c.fill = s.pressed ? QStringLiteral("danger-pressed")
                               : (s.hovered ? QStringLiteral("danger-hover") : QStringLiteral("danger"));
        else
            c.fill = s.pressed ? QStringLiteral("capture-pressed")
                               : (s.hovered ? QStringLiteral("capture-hover") : QStringLiteral("capture-accent"));
        c.border = QStringLiteral("bg-black");
        return c;
    case 7:
    case 8:
        // A disabled kind 8 has no body, while kind 7 keeps its card.
        if (kind == 7 || s.enabled)
            c = {QStringLiteral("bg-card"), QStringLiteral("border-input")};
        if (checked)
            c = {primaryLight, primary};
        // Only the fill is replaced, so a checked button under the mouse shows the hover fill
        // inside its primary border.
        if (active)
            c.fill = pressedOrHover(s.pressed);
        return c;
    default: // 3 and any unknown kind: a card
        c = {QStringLiteral("bg-card"), QStringLiteral("border")};
        if (checked)
            c = {primaryLight, primary};
        // Replaces both colours, so hover and press hide the checked look of these kinds.
        if (active)
            c = {pressedOrHover(s.pressed), s.primaryHoverBorder ? primary : QStringLiteral("border-input")};
        return c;
    }
}

SmoothRoundedButton::BodyState SmoothRoundedButton::currentBodyState() const
{
    BodyState s;
    s.enabled = isEnabled();
    s.checked = isChecked();
    s.pressed = isDown();
    s.hovered = underMouse();
    s.recording = property("recording").toBool();
    const QString name = objectName();
    // Chosen by object name: renaming either button silently loses its primary hover border.
    s.primaryHoverBorder = name == QLatin1String("rizadadoreRecentMaterials")
        || (name == QLatin1String("cameraEntryButton") && property("deviceOnline").toBool());
    return s;
}

void SmoothRoundedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();

    // Body: the fill, and a 1 px border one pixel inside the fill's edge.
    const BodyColors colors = bodyColors(m_kind, currentBodyState());
    const QColor fill = tokenColor(colors.fill);
    const QColor border = tokenColor(colors.border);
    // The half pixel offset centres the path on the pixels. The radii shrink with the inset, so
    // radius 10 gives 9.5 for the fill and 8.5 for the border and the curves stay parallel.
    const QRectF body(0.5, 0.5, w - 1, h - 1);
    if (body.width() > 0 && body.height() > 0 && (fill.alpha() > 0 || border.alpha() > 0)) {
        if (fill.alpha() > 0)
            painter.fillPath(roundedPath(body, std::max(0.0, m_radius - 0.5)), fill);
        const QRectF inner(1.5, 1.5, w - 3, h - 3);
        if (border.alpha() > 0 && inner.width() > 0 && inner.height() > 0) {
            painter.setPen(QPen(border, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(roundedPath(inner, std::max(0.0, m_radius - 1.5)));
        }
    }

    if (hasFocus() && isEnabled()) {
        // Without a fill the ring is judged against the card colour, taken as what lies behind the
        // button.
        const QColor under = fill.alpha() > 0 ? fill : tokenColor(QStringLiteral("bg-card"));
        painter.setPen(QPen(focusRingColor(under), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // The ring runs 3.5 inside the edge and its 2 pixel pen covers 2.5 to 4.5, clear of the
        // border. Radius 10 becomes 7; below 4 the corners are square.
        const qreal ringRadius = m_radius >= 4 ? m_radius - 3 : 0;
        painter.drawRoundedRect(QRectF(3.5, 3.5, w - 7, h - 7), ringRadius, ringRadius);
    }

    // Label: the style draws only the label (never the bevel); a captioned button draws its
    // icon and caption itself.
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = property("caption").toString();
    QIcon captionIcon;
    if (!caption.isEmpty()) {
        // The icon is saved before the option is emptied; otherwise the style would draw it, and
        // the text, beneath the caption.
        captionIcon = option.icon;
        option.text.clear();
        option.icon = QIcon();
    }
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
    if (!caption.isEmpty())
        paintCaption(painter, caption, captionIcon);
}

bool SmoothRoundedButton::captionStacked() const
{
    return property("captionLayout").toString() == QLatin1String("stacked");
}

int SmoothRoundedButton::captionRoom() const
{
    // Stacked leaves 5 on either side; side by side, the caption starts at 36 and leaves 6 on the
    // right. A width of 100 gives 90 or 58.
    return std::max(0, width() - (captionStacked() ? 10 : 42));
}

QFont SmoothRoundedButton::captionFont() const
{
    const QString caption = property("caption").toString();
    const int room = captionRoom();
    // Whole when eliding leaves it as it is: the elision measures in fractions of a pixel.
    const auto whole = [&](const QFont& font) {
        return QFontMetrics(font).elidedText(caption, Qt::ElideRight, room) == caption;
    };
    // Tries the button's own font, then one and two pixels less, such as 14, 13 and 12. If none
    // fits, the own size returns and paintCaption shortens the text.
    const QFont own = font();
    if (whole(own))
        return own;
    for (int less = 1; less <= 2; ++less) {
        QFont smaller = own;
        if (own.pixelSize() > 0)
            smaller.setPixelSize(own.pixelSize() - less);
        else
            smaller.setPointSizeF(own.pointSizeF() - 0.75 * less);
        if (whole(smaller))
            return smaller;
    }
    return own;
}

void SmoothRoundedButton::paintCaption(QPainter& painter, const QString& caption, const QIcon& icon)
{
    const int w = width();
    const int h = height();
    const bool stacked = captionStacked();
    const int s = stacked ? iconSize().width() : 22;
    // Taken from the button's own font, not the reduced one, so a smaller caption does not shift
    // the icon.
    const int f = fontMetrics().height();

    QRect iconRect;
    QRect captionRect;
    int alignment = 0;
    if (stacked) {
        // Centres icon, gap of 3 and caption as one block: height 60, icon 24 and text 16 give y =
        // 8 and the caption at 35. The lower bound keeps the icon from starting above a button
        // that is too low.
        const int y = std::max(0, (h - s - f - 3) / 2);
        iconRect = QRect((w - s) / 2, y, s, s);
        captionRect = QRect(5, y + s + 3, captionRoom(), f);
        alignment = Qt::AlignCenter;
    } else {
        iconRect = QRect(8, (h - s) / 2, s, s);
        // The icon ends at 8 + 22 = 30, which leaves a gap of 6.
        captionRect = QRect(36, 0, captionRoom(), h);
        alignment = Qt::AlignLeft | Qt::AlignVCenter;
    }

    icon.paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
               isChecked() ? QIcon::On : QIcon::Off);

    const QString token = !isEnabled() ? QStringLiteral("text-disabled")
                                       : (isChecked() ? QStringLiteral("primary") : QStringLiteral("text"));
    painter.setPen(ThemeManager::instance()->color(token));
    // Measured and drawn with the same font, so a caption that captionFont found to fit is not
    // shortened here.
    const QFont shown = captionFont();
    painter.setFont(shown);
    painter.drawText(captionRect, alignment,
                     QFontMetrics(shown).elidedText(caption, Qt::ElideRight, captionRect.width()));
}
