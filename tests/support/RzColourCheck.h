#pragma once

#include <QColor>
#include <QtTest/QtTest>

namespace rztest {

// Source-over of a possibly translucent colour on an opaque one.
inline QColor over(const QColor& top, const QColor& bottom)
{
    const qreal a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

// Equal within 3 per channel, the rounding of antialiased and blended painting.
inline bool nearColour(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

} // namespace rztest

#define VERIFY_COLOUR(actual, expected)                                                                   \
    do {                                                                                                 \
        const QColor a_ = (actual), e_ = (expected);                                                     \
        QVERIFY2(rztest::nearColour(a_, e_),                                                             \
                 qPrintable(a_.name(QColor::HexArgb) + " != " + e_.name(QColor::HexArgb)));              \
    } while (false)
