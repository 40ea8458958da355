/*
 * Reads settings by key from a JSON object or ConfigService, with the conversion picked at compile
 * time from the key's type and the table's default used when nothing is stored.
 */
#include "services/SettingsKeys.h"

#include "services/ConfigService.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

namespace SettingsKeys {

template <typename T>
T Key<T>::fallback() const
{
    if constexpr (std::is_same_v<T, QString>)
        return QString::fromLatin1(defaultValue);
    else
        return defaultValue;
}

template <typename T>
T Key<T>::read(const QJsonObject& module) const
{
    const QJsonValue value = module.value(key());
    if constexpr (std::is_same_v<T, bool>)
        return value.toBool(fallback());
    else if constexpr (std::is_same_v<T, int>)
        return value.toInt(fallback());
    else
        return value.toString(fallback());
}

template <typename T>
T Key<T>::read(const ConfigService& config) const
{
    const QVariant value = config.value(key(), fallback());
    if constexpr (std::is_same_v<T, bool>)
        return value.toBool();
    else if constexpr (std::is_same_v<T, int>)
        return value.toInt();
    else
        return value.toString();
}

// The template bodies are visible here alone, so the three types are instantiated for the rest of
// the program; reading a key of a fourth type would fail to link.
template struct Key<bool>;
template struct Key<int>;
template struct Key<QString>;

} // namespace SettingsKeys
