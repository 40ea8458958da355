// The committed translation sources: every language translates every message it holds, keeps
// the placeholders and key hints of the source, and matches the freeze refusals on the same
// words the window looks for. Messages of the source tree that a file does not hold yet are
// listed as warnings (they show in Chinese until the next translation round).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

namespace {

const char* const kLanguages[] = {"en",    "zh_TW", "jp",    "ru_RU", "de_DE", "it_IT", "fr",    "es_ES",
                                  "nl_NL", "pl_PL", "pt_PT", "sv_SE", "cs_CZ", "ro_RO", "tr_TR", "ko_KR"};

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: empty when finished
};

QList<Message> readTs(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            current = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText();
            messages.append(current);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return messages;
}

QString tsFolder()
{
    return QStringLiteral(RZ_SOURCE_DIR "/translations");
}

// %n and %1..%99 in order of appearance, sorted (a translation may reorder them).
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(n|\\d{1,2})"));
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages)
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // No unfinished, empty or vanished message; placeholders, key hints and the degree sign
    // survive; the freeze refusals hold the window's translation of 冻结状态.
    void everyMessageTranslated()
    {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages = readTs(tsFolder() + "/" + language + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());

        QStringList faults;
        QString freezeWords;
        QStringList freezeRefusals;
        for (const Message& m : messages) {
            const QString where = m.context + " \"" + m.source + "\": ";
            if (!m.type.isEmpty())
                faults << where + m.type;
            else if (m.translation.trimmed().isEmpty())
                faults << where + "empty";
            if (placeholders(m.source) != placeholders(m.translation))
                faults << where + "placeholders " + placeholders(m.translation).join(',');
            for (const char* hint : {"(Space)", "(F)", "(R)", "90°"})
                if (m.source.contains(QString::fromUtf8(hint)) && !m.translation.contains(QString::fromUtf8(hint)))
                    faults << where + "lost " + QString::fromUtf8(hint);
            if (m.context == QLatin1String("MainWindow") && m.source == QStringLiteral("冻结状态"))
                freezeWords = m.translation;
            if (m.context == QLatin1String("WhiteboardViewModel") && m.source.contains(QStringLiteral("冻结状态")))
                freezeRefusals << m.translation;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

        QVERIFY2(!freezeWords.isEmpty(), "MainWindow \"冻结状态\" missing");
        QCOMPARE(freezeRefusals.size(), 2);
        for (const QString& refusal : std::as_const(freezeRefusals))
            QVERIFY2(refusal.contains(freezeWords), qPrintable(refusal + " lacks " + freezeWords));
    }

    // Texts every language says in its own words, never in English: the about page's rights
    // line and the name of the space bar in the shortcut list.
    void ownWordsNotEnglish()
    {
        const struct
        {
            const char* context;
            const char* source;
        } texts[] = {{"SettingsDialog", "© Zorvi。保留所有权利。"}, {"QShortcut", "Space"}};
        QString error;
        const QList<Message> english = readTs(tsFolder() + "/en.ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const auto& text : texts) {
            const QString source = QString::fromUtf8(text.source);
            QString inEnglish;
            for (const Message& m : english)
                if (m.context == QLatin1String(text.context) && m.source == source)
                    inEnglish = m.translation;
            if (inEnglish.isEmpty()) {
                faults << QStringLiteral("en %1 \"%2\" missing").arg(QString::fromLatin1(text.context), source);
                continue;
            }
            for (const char* language : kLanguages) {
                if (qstrcmp(language, "en") == 0)
                    continue;
                const QList<Message> messages = readTs(tsFolder() + "/" + language + ".ts", &error);
                QString translation;
                for (const Message& m : messages)
                    if (m.context == QLatin1String(text.context) && m.source == source)
                        translation = m.translation;
                if (translation.isEmpty() || translation == inEnglish)
                    faults << QStringLiteral("%1 %2 \"%3\": \"%4\"")
                                  .arg(QString::fromLatin1(language), QString::fromLatin1(text.context), source, translation);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // No shipped text names what only macOS has: the disk image, the Command key, the Finder,
    // System Preferences. Read from every translation file (sources and translations) and from
    // the source tree, where the English accessible texts live.
    void noMacOnlyWords()
    {
        static const QRegularExpression words(QStringLiteral(
            "\\bDMG\\b|⌘|\\bFinder\\b|System Preferences|\\bCmd\\+|\\bCommand\\+|访达|系统偏好设置|系統偏好設定"));
        QStringList found;
        for (const char* language : kLanguages) {
            QString error;
            const QList<Message> messages = readTs(tsFolder() + "/" + language + ".ts", &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            for (const Message& m : messages)
                for (const QString& text : {m.source, m.translation})
                    if (const QRegularExpressionMatch match = words.match(text); match.hasMatch())
                        found << QString::fromLatin1(language) + " " + m.context + ": " + text;
        }
        QDirIterator files(QStringLiteral(RZ_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.qss", "*.in"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = words.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                found << file.fileName() + ":" + QString::number(text.left(match.capturedStart()).count('\n') + 1);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Every translation file compiles into the folders the program and the tests read.
    void compiledFilesShip()
    {
        for (const char* language : kLanguages) {
            const QString name = QString::fromLatin1(language) + ".qm";
            QVERIFY2(QFile::exists(qEnvironmentVariable("RZ_BUILD_DIR") + "/ZorviRizadadore.app/Contents/Resources/translations/" + name),
                     qPrintable(name));
            QVERIFY2(QFile::exists(QCoreApplication::applicationDirPath() + "/../Resources/translations/" + name),
                     qPrintable(name));
        }
    }

    // Messages of the source tree that the files do not hold yet: a warning per message, so a
    // text added after the last translation round does not fail the build.
    void sourceMessagesListed()
    {
        const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate";
        if (!QFile::exists(lupdate))
            QSKIP("lupdate is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString scanned = dir.filePath("scan.ts");
        QProcess process;
        process.start(lupdate, {"-silent", "-locations", "none", "-source-language", "zh_CN",
                                QStringLiteral(RZ_SOURCE_DIR "/src"), "-ts", scanned});
        QVERIFY(process.waitForFinished(120000));
        QString error;
        const QList<Message> source = readTs(scanned, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!source.isEmpty());

        for (const char* language : kLanguages) {
            const QList<Message> messages = readTs(tsFolder() + "/" + language + ".ts", &error);
            QSet<QString> held;
            for (const Message& m : messages)
                held.insert(m.context + '\n' + m.source);
            int missing = 0;
            for (const Message& m : source) {
                if (!held.contains(m.context + '\n' + m.source)) {
                    ++missing;
                    qWarning().noquote() << language << "lacks" << m.context << m.source;
                }
            }
            if (missing)
                qWarning().noquote() << language << ":" << missing
                                     << "new messages; run update_translations and scripts/translations.py";
        }
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"
