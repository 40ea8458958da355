#include "services/ConfigService.h"

#include "utils/AppPaths.h"
#include "utils/CheckedFileSave.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMutexLocker>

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
    m_writer.setMaxThreadCount(1);
    QDir().mkpath(AppPaths::configPath());
    qInfo() << "Config file:" << m_filePath;
}

ConfigService::~ConfigService()
{
    saveNow();
}

QString ConfigService::savePath() const
{
    return m_saveBeside ? besidePath() : m_filePath;
}

bool ConfigService::load()
{
    waitForSaves();
    m_saveBeside = false;
    m_followLink = false;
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
    m_followLink = document.isObject();
    if (!m_settings.contains(kVersionKey))
        m_settings.insert(kVersionKey, 1);
    return true;
}

// Keeps the settings file beside itself as settings.json.bad (or the first free .bad.N) before a
// later save replaces it; when that fails, the file is left as it is and saves go beside it.
void ConfigService::keepAside(const QString& what, Aside how)
{
    QString aside = m_filePath + kAsideSuffix;
    for (int number = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++number)
        aside = m_filePath + kAsideSuffix + QLatin1Char('.') + QString::number(number);
    bool kept = false;
    QString error;
    if (how == Aside::Copy) {
        QFile file(m_filePath);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            kept = file.error() == QFileDevice::NoError && CheckedFileSave::write(aside, bytes, &error);
        } else {
            error = file.errorString();
        }
    } else {
        kept = QFile::rename(m_filePath, aside);
    }
    if (kept) {
        qWarning().noquote() << what << "config kept as" << aside;
        return;
    }
    qWarning().noquote() << "Could not keep the" << what.toLower() << "config as" << aside << error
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

ConfigService::SaveJob ConfigService::saveJob()
{
    if (!m_settings.contains(kVersionKey))
        m_settings.insert(kVersionKey, 1);
    SaveJob job;
    job.settings = m_settings; // shared, not copied: the writer only reads it
    job.path = savePath();
    job.link = !m_saveBeside && m_followLink ? CheckedFileSave::Link::Follow : CheckedFileSave::Link::Replace;
    // Once settings.json holds them again, nothing must read the older ones first.
    if (!m_saveBeside)
        job.obsoleteBeside = besidePath();
    return job;
}

// Any thread.
bool ConfigService::write(const SaveJob& job, QString* error)
{
    const QByteArray text = QJsonDocument(job.settings).toJson(QJsonDocument::Indented);
    if (!CheckedFileSave::write(job.path, text, error, -1, job.link)) {
        qWarning() << "Cannot save config:" << job.path << *error;
        return false;
    }
    const QString& beside = job.obsoleteBeside;
    if (!beside.isEmpty() && (QFileInfo::exists(beside) || QFileInfo(beside).isSymLink()) && !QFile::remove(beside))
        qWarning() << "Could not remove" << beside;
    return true;
}

void ConfigService::save()
{
    QMutexLocker lock(&m_queueMutex);
    m_queued = saveJob();
    if (m_writerRunning)
        return; // the running writer takes it next
    m_writerRunning = true;
    m_writer.start([this] { writeQueued(); });
}

// The writer thread: writes the newest queued save until none is left.
void ConfigService::writeQueued()
{
    for (;;) {
        std::optional<SaveJob> job;
        {
            QMutexLocker lock(&m_queueMutex);
            job.swap(m_queued);
            if (!job) {
                m_writerRunning = false;
                return;
            }
        }
        QString error;
        if (!write(*job, &error))
            QMetaObject::invokeMethod(this, [this, error] { reportFailure(error); }, Qt::QueuedConnection);
    }
}

bool ConfigService::saveNow()
{
    waitForSaves();
    QString error;
    if (write(saveJob(), &error))
        return true;
    reportFailure(error);
    return false;
}

void ConfigService::waitForSaves()
{
    m_writer.waitForDone();
}

void ConfigService::reportFailure(const QString& reason)
{
    if (m_failureAnnounced)
        return;
    m_failureAnnounced = true;
    emit saveFailed(reason);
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
