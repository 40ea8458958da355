#include "modules/ModuleManager.h"
#include "services/CameraService.h"
#include "services/ConfigService.h"
#include "services/SettingsKeys.h"
#include "services/SystemPermissionService.h"
#include "utils/AppPaths.h"
#include "views/SettingsDialog.h"

#include "RzTestEnv.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QtTest/QtTest>

namespace {

// The settings file a fresh install writes when it quits, the same in every version so far;
// <photos> and <recordings> stand for the application's own folders.
constexpr char kFreshFile[] = R"({
    "Modules": {
        "Whiteboard": {
            "capture_sound_enabled": true,
            "include_annotations": true,
            "name_prefix": "IMG",
            "naming_method": 0,
            "output_effect": 0,
            "output_format": 2,
            "recording_audio_enabled": false,
            "recording_format": 5,
            "recording_include_annotations": true,
            "recording_save_path": "<recordings>",
            "save_path": "<photos>"
        }
    },
    "config_version": 1
})";

QJsonObject freshFile()
{
    QByteArray text(kFreshFile);
    text.replace("<photos>", AppPaths::dataPath().toUtf8());
    text.replace("<recordings>", AppPaths::recordingPath().toUtf8());
    return QJsonDocument::fromJson(text).object();
}

QJsonObject storedFile()
{
    QFile file(AppPaths::configFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject whiteboardOf(const QJsonObject& settings)
{
    return settings.value("Modules").toObject().value(SettingsKeys::kWhiteboardModule).toObject();
}

template <typename T>
QJsonValue defaultOf(const SettingsKeys::Key<T>& key)
{
    return QJsonValue(key.fallback());
}

// The whiteboard's keys with their defaults; a folder's empty default stands for the folder that
// a fresh install writes out.
struct WhiteboardRow
{
    const char* name;
    QJsonValue tableDefault;
    QString folder;
};

QList<WhiteboardRow> whiteboardRows()
{
    const auto row = [](const auto& key, const QString& folder = QString()) {
        return WhiteboardRow{key.name, defaultOf(key), folder};
    };
    return {row(SettingsKeys::kOutputEffect),
            row(SettingsKeys::kOutputFormat),
            row(SettingsKeys::kNamingMethod),
            row(SettingsKeys::kNamePrefix),
            row(SettingsKeys::kSavePath, AppPaths::dataPath()),
            row(SettingsKeys::kRecordingSavePath, AppPaths::recordingPath()),
            row(SettingsKeys::kRecordingFormat),
            row(SettingsKeys::kIncludeAnnotations),
            row(SettingsKeys::kRecordingIncludeAnnotations),
            row(SettingsKeys::kCaptureSound),
            row(SettingsKeys::kRecordingAudio)};
}

} // namespace

class TestSettingsKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::configFile()); }

    // The whole file, so that a renamed key, a changed type or a new key shows up here first.
    void freshInstallWritesTheKnownFile()
    {
        {
            ConfigService config;
            CameraService camera(nullptr);
            SystemPermissionService permissions(nullptr);
            ModuleManager::initialize(&camera, &config, &permissions);
            ModuleManager::destroy();
        } // the settings store writes the file as it goes
        QCOMPARE(storedFile(), freshFile());
    }

    void whiteboardDefaultsAreTheFreshFile_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("tableDefault");
        QTest::addColumn<QString>("folder");
        for (const WhiteboardRow& row : whiteboardRows())
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.tableDefault << row.folder;
    }
    void whiteboardDefaultsAreTheFreshFile()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, tableDefault);
        QFETCH(QString, folder);
        const QJsonValue fresh = whiteboardOf(freshFile()).value(key);
        if (folder.isEmpty()) {
            QCOMPARE(fresh, tableDefault);
        } else {
            QCOMPARE(tableDefault, QJsonValue(QString()));
            QCOMPARE(fresh, QJsonValue(folder));
        }
    }

    void everyStoredKeyIsInTheTable()
    {
        QStringList table;
        for (const WhiteboardRow& row : whiteboardRows())
            table << QString::fromLatin1(row.name);
        table.sort();
        QCOMPARE(table, whiteboardOf(freshFile()).keys());
    }

    // The keys a fresh file leaves out are first written by the settings window; closed unchanged,
    // it writes the table's defaults ("follow the system" for the language).
    void settingsWindowWritesTheDefaults()
    {
        ConfigService config;
        {
            SettingsDialog dialog(&config, nullptr, nullptr, false);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
        config.waitForSaves();
        const QJsonObject stored = storedFile();
        QCOMPARE(stored.value("System").toObject().value("language"), defaultOf(SettingsKeys::kLanguage));
        QCOMPARE(stored.value("UI").toObject().value("Theme"), defaultOf(SettingsKeys::kTheme));
    }
};

RZ_TEST_WIDGETS_MAIN(TestSettingsKeys)
#include "tst_SettingsKeys.moc"
