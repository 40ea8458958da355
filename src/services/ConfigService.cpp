#include "services/ConfigService.h"

#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

const QString kVersionKey = QStringLiteral("config_version");
const QString kModulesKey = QStringLiteral("Modules");
const QString kAsideSuffix = QStringLiteral(".bad");
const QString kBesideSuffix = QStringLiteral(".new");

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

QString ConfigService::savePath() const
{
    return m_saveBeside ? besidePath() : m_filePath;
}

bool ConfigService::load()
{
    m_saveBeside = false;
    if (loadBesideFile())
        return true;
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
        keepAside(QStringLiteral("Unreadable"), Aside::Move);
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

// Keeps the settings file beside itself as settings.json.bad before a later save replaces it;
// when that fails, the file is left as it is and saves go beside it.
void ConfigService::keepAside(const QString& what, Aside how)
{
    const QString aside = m_filePath + kAsideSuffix;
    QFile::remove(aside);
    if (how == Aside::Copy ? QFile::copy(m_filePath, aside) : QFile::rename(m_filePath, aside)) {
        qWarning().noquote() << what << "config kept as" << aside;
        return;
    }
    qWarning().noquote() << "Could not keep the" << what.toLower() << "config as" << aside
                         << "; it stays as it is and settings are saved to" << besidePath();
    m_saveBeside = true;
}

QString ConfigService::besidePath() const
{
    return m_filePath + kBesideSuffix;
}

// Settings saved beside a stored file that could not be kept aside are newer than that file:
// they are read instead, and the stored file gets another chance to be kept aside.
bool ConfigService::loadBesideFile()
{
    const QString beside = besidePath();
    QFile file(beside);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (file.error() != QFileDevice::NoError || error.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "Ignoring damaged config" << beside;
        return false;
    }
    qInfo() << "Config read from" << beside;
    m_settings = document.object();
    if (!m_settings.contains(kVersionKey))
        m_settings.insert(kVersionKey, 1);
    const QFileInfo stored(m_filePath);
    if (stored.exists() || stored.isSymLink()) {
        if (QFile(m_filePath).open(QIODevice::ReadOnly))
            keepAside(QStringLiteral("Older"));
        else
            keepAside(QStringLiteral("Older"), Aside::Move);
    }
    return true;
}

bool ConfigService::save()
{
    if (!m_settings.contains(kVersionKey))
        m_settings.insert(kVersionKey, 1);
    const QByteArray text = QJsonDocument(m_settings).toJson(QJsonDocument::Indented);
    const QString target = savePath();
    QString error;
    if (!CheckedFileSave::write(target, text, &error)) {
        qWarning() << "Cannot save config:" << target << error;
        return false;
    }
    // Once settings.json holds them again, nothing must read the older ones first.
    const QString beside = besidePath();
    if (!m_saveBeside && (QFileInfo::exists(beside) || QFileInfo(beside).isSymLink()) && !QFile::remove(beside))
        qWarning() << "Could not remove" << beside;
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
