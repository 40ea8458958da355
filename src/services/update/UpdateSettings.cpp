/*
 * Reads platform, edition and signing key out of the colon-separated channel afresh on each call;
 * a missing field reads as empty instead of raising an error.
 */
#include "services/update/UpdateSettings.h"

#include <QStringList>

namespace {

QString channelField(const QString& channel, int index)
{
    // Empty parts are kept so that later fields hold their index: in "a::cn:k", "cn" is still
    // field 2.
    const QStringList fields = channel.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    return index < fields.size() ? fields.at(index) : QString();
}

QByteArray keyFromHex(const QByteArray& hex)
{
    // fromHex skips characters that are not hex digits, so a damaged key could otherwise still
    // decode to 32 bytes.
    for (char c : hex) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return {};
    }
    const QByteArray key = QByteArray::fromHex(hex);
    return key.size() == 32 ? key : QByteArray();
}

} // namespace

QString UpdateSettings::platform() const
{
    return channelField(channel, 1) + QLatin1Char('-') + channelField(channel, 2);
}

QString UpdateSettings::edition() const
{
    return channelField(channel, 2);
}

QByteArray UpdateSettings::signingKey() const
{
    return keyFromHex(channelField(channel, 3).toLatin1());
}

QByteArray UpdateSettings::sealKey() const
{
    return keyFromHex(sealKeyHex);
}

QString UpdateSettings::baseUrl() const
{
    return serviceAddress + QStringLiteral("/software/ZorviRizadadore/") + platform() + QLatin1Char('/');
}
