/*
 * Holds the fixed knowledge about camera properties: their names, units, pages, named choices,
 * display order and the mode each one depends on. Lookups go through an index from id to table
 * position that is built at compile time, so find and the display order share one source. Ids
 * outside the table are still accepted: they have no descriptor, sort after the known ones and are
 * formatted as plain whole numbers.
 */
#include "views/shared/CameraPropertyDescriptor.h"

#include <QtGlobal>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
using Option = CameraPropertyDescriptor::Option;

// The order of this table is the display order.
constexpr CameraPropertyDescriptor kDescriptors[] = {
    {1, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "亮度"), nullptr, 0, 0, {{-1, nullptr}}},
    {2, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "对比度"), nullptr, 0, 0, {{-1, nullptr}}},
    {3, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "饱和度"), nullptr, 0, 0, {{-1, nullptr}}},
    {4, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "锐度"), nullptr, 0, 0, {{-1, nullptr}}},
    {7, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "增益"), nullptr, 0, 0, {{-1, nullptr}}},
    {6, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "伽马"), nullptr, 0, 0, {{-1, nullptr}}},
    {5, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "色调"), nullptr, 0, 0, {{-1, nullptr}}},
    {30, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "白平衡模式"), nullptr, 0, 0,
     {{0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "自动白平衡")},
      {1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "手动白平衡")},
      {-1, nullptr}}},
    {31, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "色温"), " K", 0, 0, {{-1, nullptr}}},
    {50, 0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "LED 亮度"), nullptr, 0, 0, {{-1, nullptr}}},
    {10, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "曝光模式"), nullptr, 0, 0,
     {{0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "自动")},
      {1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "手动")},
      {-1, nullptr}}},
    {11, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "曝光时间"), nullptr, 0, 0, {{-1, nullptr}}},
    {20, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "对焦模式"), nullptr, 0, 0,
     {{0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "自动对焦 (AF)")},
      {1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "手动对焦 (MF)")},
      {-1, nullptr}}},
    {21, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "对焦距离"), nullptr, 0, 0, {{-1, nullptr}}},
    {40, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "背光补偿"), nullptr, 0, 0, {{-1, nullptr}}},
    {41, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "电源频率"), nullptr, 0, 0,
     {{0, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "关闭")},
      {1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "50 Hz")},
      {2, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "60 Hz")},
      {-1, nullptr}}},
    {42, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "缩放"), nullptr, 0, 0, {{-1, nullptr}}},
    {43, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "光圈"), nullptr, 0, 0, {{-1, nullptr}}},
    {44, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "水平转动"), nullptr, 0, 0, {{-1, nullptr}}},
    {45, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "俯仰"), nullptr, 0, 0, {{-1, nullptr}}},
    {46, 1, QT_TRANSLATE_NOOP("CameraPropertiesDialog", "翻滚"), nullptr, 0, 0, {{-1, nullptr}}},
};
constexpr int kDescriptorCount = int(sizeof kDescriptors / sizeof kDescriptors[0]);

// Ties a property to the mode that must be manual before it can be adjusted. One mode may govern
// several properties, as 10 does for 11 and 7, but a lookup returns only the first match for a
// dependent id.
struct Dependency
{
    int dependent;
    int mode;
};
constexpr Dependency kDependencies[] = {{11, 10}, {7, 10}, {21, 20}, {31, 30}};

// Indexed by page number. These are source strings, only marked for translation; the context has
// to stay the dialog's class name, because its tr() looks them up there.
constexpr const char* kPageNames[] = {
    QT_TRANSLATE_NOOP("CameraPropertiesDialog", "色彩"),
    QT_TRANSLATE_NOOP("CameraPropertiesDialog", "高级"),
    QT_TRANSLATE_NOOP("CameraPropertiesDialog", "设备"),
};

// Must be at least the largest id in the table. A larger id would index past the array while the
// compiler evaluates it, and the build would fail.
constexpr int kMaxKnownId = 50;

// Position in the table for ids 1 to 50, -1 for the others.
constexpr std::array<int, kMaxKnownId + 1> makeRankIndex()
{
    std::array<int, kMaxKnownId + 1> index{};
    // Filled with -1 because 0 is a valid position, that of the first entry.
    for (int& slot : index)
        slot = -1;
    // Id 7 is the fifth entry, so index[7] becomes 4. If an id appeared twice, the later entry
    // would win.
    for (int i = 0; i < kDescriptorCount; ++i)
        index[size_t(kDescriptors[i].id)] = i;
    return index;
}
constexpr auto kRankIndex = makeRankIndex();

// The range test comes first, so negative and very large ids never reach the array.
int tableRank(int id)
{
    return id >= 1 && id <= kMaxKnownId ? kRankIndex[size_t(id)] : -1;
}

// Known ids rank by position; unknown ids after every known one, ascending, in 64 bits so
// no id can overflow or move ahead of a known one.
int64_t displayRank(int id)
{
    const int rank = tableRank(id);
    if (rank >= 0)
        return rank;
    // With 21 entries the known ranks are 0 to 20. The smallest possible int gets 21, and larger
    // unknown ids follow in order.
    return int64_t(kDescriptorCount) + (int64_t(id) - int64_t(std::numeric_limits<int>::min()));
}
} // namespace

// The pointer refers to the static table, so callers may keep it; it is null for an unknown id.
const CameraPropertyDescriptor* CameraPropertyDescriptor::find(int id)
{
    const int rank = tableRank(id);
    return rank >= 0 ? &kDescriptors[rank] : nullptr;
}

// Returns 0 for a property that depends on no mode, so 0 cannot be used as a mode id.
int CameraPropertyDescriptor::dependencyOf(int id)
{
    for (const Dependency& d : kDependencies)
        if (d.dependent == id)
            return d.mode;
    return 0;
}

// The bound must match the number of names above. The result is untranslated, and null for a page
// out of range.
const char* CameraPropertyDescriptor::pageName(int page)
{
    return page >= 0 && page < 3 ? kPageNames[page] : nullptr;
}

// Equal ids are not less than each other in either direction, as the standard sorts require.
bool propertyDisplayOrderLess(int a, int b)
{
    return displayRank(a) < displayRank(b);
}

QString formatPropertyValue(const CameraPropertyDescriptor* descriptor, double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("--");
    QString text;
    // Without a descriptor or decimals the fraction is dropped, so -3.7 becomes -3.
    if (!descriptor || descriptor->decimals < 1) {
        // Truncated toward zero; held inside the 64-bit range before converting.
        constexpr double kLimit = 9223372036854774784.0; // largest double below 2^63
        text = QString::number(qint64(std::trunc(qBound(-kLimit, value, kLimit))));
    } else {
        text = QString::number(value, 'f', descriptor->decimals);
    }
    // A unit brings its own spacing: " K" turns 5000 into "5000 K".
    if (descriptor && descriptor->unit)
        text += QString::fromUtf8(descriptor->unit);
    return text;
}
