#include "services/ConfigService.h"

#include "utils/AppPaths.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace {

const QString kVersionKey = QStringLiteral("config_version");
const QString kModulesKey = QStringLiteral("Modules");

// Stores `value` at `parts[index..]` below `object`, replacing anything on the way that is not
// an object, and hands the changed object back so the caller can write it into its parent.
QJsonObject withNested(QJsonObject object, const QStringList& parts, int index, const QJsonValue& value)
{
    const QString& part = parts.at(index);
    if (index == parts.size() - 1) {
        object.insert(part, value);
        return object;
    }
    const QJsonValue child = object.value(part);
    object.insert(part, withNested(child.isObject() ? child.toObject() : QJsonObject(), parts, index + 1, value));
    return object;
}

} // namespace

ConfigService::ConfigService(QObject* parent)
    : QObject(parent)
    , m_filePath(AppPaths::configFile())
{
    QDir().mkpath(AppPaths::configPath());
    qInfo() << "Config file:" << m_filePath;
}

ConfigService::~ConfigService()
{
    save();
}

bool ConfigService::load()
{
    m_keepStoredFile = false;
    QFile file(m_filePath);
    const QFileInfo info(m_filePath);
    if (!info.exists() && !info.isSymLink()) {
        m_settings = QJsonObject{{kVersionKey, 1}};
        return false;
    }
    QByteArray text;
    bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        text = file.readAll();
        readable = file.error() == QFileDevice::NoError;
        file.close();
    }
    if (!readable) {
        // A file that is there but cannot be read is moved aside (a copy would need to read
        // it), so the next save does not replace settings the user may still get back.
        qWarning() << "Config file cannot be read:" << m_filePath << file.errorString();
        const QString aside = m_filePath + QStringLiteral(".bad");
        QFile::remove(aside);
        if (QFile::rename(m_filePath, aside)) {
            qWarning() << "Unreadable config kept as" << aside;
        } else {
            qWarning() << "Could not keep the unreadable config as" << aside << "; it will not be overwritten";
            m_keepStoredFile = true;
        }
        m_settings = QJsonObject{{kVersionKey, 1}};
        return false;
    }

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || (!document.isObject() && !document.isArray())) {
        const QString reason = error.error != QJsonParseError::NoError
                                   ? error.errorString()
                                   : QStringLiteral("top level is neither an object nor an array");
        qWarning() << "Config parse error:" << reason;
        keepAside(QStringLiteral("Damaged"));
        m_settings = QJsonObject();
        return false;
    }

    if (document.isArray()) {
        // Accepted as empty settings, but what it holds is not ours to throw away.
        qWarning() << "Config holds a list instead of settings; starting from empty settings";
        keepAside(QStringLiteral("Replaced"));
    }
    m_settings = document.object(); // empty for a top-level array
    if (!m_settings.contains(kVersionKey))
        m_settings.insert(kVersionKey, 1);
    return true;
}

// Copies the settings file beside itself as settings.json.bad before a later save replaces it;
// when that fails, the file is left as it is for good.
void ConfigService::keepAside(const QString& what)
{
    const QString aside = m_filePath + QStringLiteral(".bad");
    QFile::remove(aside);
    if (QFile::copy(m_filePath, aside)) {
        qWarning().noquote() << what << "config kept as" << aside;
    } else {
        qWarning().noquote() << "Could not keep the" << what.toLower() << "config as" << aside
                             << "; it will not be overwritten";
        m_keepStoredFile = true;
    }
}

bool ConfigService::save()
{
    if (m_keepStoredFile) {
        qWarning() << "Config not saved: the stored file could not be kept aside";
        return false;
    }
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Cannot save config:" << m_filePath << file.errorString();
        return false;
    }
    if (!m_settings.contains(kVersionKey))
        m_settings.insert(kVersionKey, 1);
    const QByteArray text = QJsonDocument(m_settings).toJson(QJsonDocument::Indented);
    if (file.write(text) != text.size() || !file.commit()) {
        qWarning() << "Cannot save config:" << m_filePath << file.errorString();
        return false;
    }
    return true;
}

QVariant ConfigService::value(const QString& key, const QVariant& defaultValue) const
{
    const QJsonValue stored = getNestedValue(key);
    if (stored.isUndefined() || stored.isNull())
        return defaultValue;
    return stored.toVariant();
}

void ConfigService::setValue(const QString& key, const QVariant& value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    const QJsonValue stored = getNestedValue(key);
    if (!stored.isUndefined() && stored == json)
        return;
    setNestedValue(key, json);
    emit configChanged(key);
}

QJsonObject ConfigService::moduleConfig(const QString& name) const
{
    const QJsonValue modules = m_settings.value(kModulesKey);
    if (!modules.isObject())
        return QJsonObject();
    const QJsonValue module = modules.toObject().value(name);
    return module.isObject() ? module.toObject() : QJsonObject();
}

void ConfigService::setModuleConfig(const QString& name, const QJsonObject& object)
{
    const QJsonValue modulesValue = m_settings.value(kModulesKey);
    QJsonObject modules = modulesValue.isObject() ? modulesValue.toObject() : QJsonObject();
    modules.insert(name, object);
    m_settings.insert(kModulesKey, modules);
    emit configChanged(kModulesKey + QLatin1Char('/') + name);
}

int ConfigService::configVersion() const
{
    return m_settings.value(kVersionKey).toInt(0);
}

QJsonValue ConfigService::getNestedValue(const QString& key) const
{
    QJsonValue current = m_settings;
    for (const QString& part : key.split(QLatin1Char('/'))) {
        if (!current.isObject())
            return QJsonValue(QJsonValue::Null);
        current = current.toObject().value(part);
    }
    return current;
}

void ConfigService::setNestedValue(const QString& key, const QJsonValue& value)
{
    m_settings = withNested(m_settings, key.split(QLatin1Char('/')), 0, value);
}
