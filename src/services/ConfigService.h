#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariant>

// The application's settings store: one JSON object in memory, loaded once from settings.json
// and written back when asked and when the store is destroyed. Keys are "Group/Name" (split at
// every slash); each module keeps its own object under "Modules". GUI thread only.
class ConfigService : public QObject
{
    Q_OBJECT

public:
    explicit ConfigService(QObject* parent = nullptr);
    ~ConfigService() override;

    // Replaces the settings from the file. False when the file is missing, unreadable or damaged;
    // a damaged file (or one holding a list, accepted as empty settings) is first copied aside
    // to settings.json.bad, an unreadable one moved there. When that fails, the file stays as it
    // is and saves go to settings.json.new instead, which the next load reads first (and then
    // tries again to keep settings.json aside).
    bool load();
    // Writes the whole object to a temporary file beside the file saves go to, checks it and
    // renames it over that file; false (and the old file untouched) when anything fails.
    bool save();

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

private:
    QJsonValue getNestedValue(const QString& key) const;
    void setNestedValue(const QString& key, const QJsonValue& value);
    // How a stored file is kept aside: copied (it stays readable where it is) or moved (a file
    // that cannot be read cannot be copied).
    enum class Aside { Copy, Move };
    void keepAside(const QString& what, Aside how = Aside::Copy);
    QString besidePath() const;
    bool loadBesideFile();

    QJsonObject m_settings;
    QString m_filePath;
    // The stored file could not be kept aside after a failed load: saving over it would lose
    // it, so saves go to the file beside it.
    bool m_saveBeside = false;
};
