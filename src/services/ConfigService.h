#pragma once

#include "utils/CheckedFileSave.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVariant>

#include <optional>

// The application's settings store: one JSON object in memory, loaded once from settings.json
// and written back when asked and when the store is destroyed. Keys are "Group/Name" (split at
// every slash); each module keeps its own object under "Modules". GUI thread only; the files
// are written on a thread of the store's own, so a large settings file never holds up the window.
class ConfigService : public QObject
{
    Q_OBJECT

public:
    explicit ConfigService(QObject* parent = nullptr);
    ~ConfigService() override;

    // Replaces the settings from the file. False when the file is missing, unreadable or damaged;
    // a damaged file (or one holding a list, accepted as empty settings) is first copied aside
    // to settings.json.bad, an unreadable one moved there (the next ones to .bad.2, .bad.3 ...:
    // nothing kept aside is ever deleted). When that fails, the file stays as it is and saves
    // go to settings.json.new instead, which the next load reads first (and then tries again to
    // keep settings.json aside). A settings.json that is a link is written through only when
    // what it leads to was read as settings; else the first save replaces the link itself.
    bool load();
    // Hands a copy of the settings to the store's writer thread and returns at once; a newer
    // save replaces one that has not started. The writer puts the whole object through a
    // checked save (the old file stays untouched when anything fails); a failure is logged, and
    // the first one of the session is announced by saveFailed.
    void save();
    // The same, written on the calling thread after the saves handed over before; false when
    // it fails.
    bool saveNow();
    // Returns once every save handed over is written (or has failed).
    void waitForSaves();

    // Saves go to settings.json.new because the stored settings.json could not be kept aside.
    bool savesBesideStoredFile() const { return m_saveBeside; }
    QString savePath() const;

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);

    QJsonObject moduleConfig(const QString& name) const;
    void setModuleConfig(const QString& name, const QJsonObject& object);

    int configVersion() const;

signals:
    void configChanged(const QString& key);
    // The first failed save of this session (the changes live on in memory only); `reason` is
    // the log's English text. Later failures are only logged.
    void saveFailed(const QString& reason);

private:
    QJsonValue getNestedValue(const QString& key) const;
    void setNestedValue(const QString& key, const QJsonValue& value);
    // How a stored file is kept aside: copied (it stays readable where it is) or moved (a file
    // that cannot be read cannot be copied).
    enum class Aside { Copy, Move };
    void keepAside(const QString& what, Aside how = Aside::Copy);
    QString besidePath() const;
    bool loadBesideFile();

    // One save's worth: what to write where; written on any thread.
    struct SaveJob
    {
        QJsonObject settings;
        QString path;
        CheckedFileSave::Link link = CheckedFileSave::Link::Replace;
        QString obsoleteBeside; // removed once the save succeeded (empty: nothing)
    };
    SaveJob saveJob();
    static bool write(const SaveJob& job, QString* error);
    void writeQueued();
    void reportFailure(const QString& reason);

    QJsonObject m_settings;
    QString m_filePath;
    // The stored file could not be kept aside after a failed load: saving over it would lose
    // it, so saves go to the file beside it.
    bool m_saveBeside = false;
    // What settings.json leads to was read as settings in this session: a link there is
    // written through. Otherwise a link is replaced by the file itself.
    bool m_followLink = false;
    bool m_failureAnnounced = false;

    QMutex m_queueMutex; // guards the two members below
    std::optional<SaveJob> m_queued;
    bool m_writerRunning = false;
    QThreadPool m_writer; // one thread: saves are written in order
};
