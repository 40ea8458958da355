/*
 * Ties the translation files to system languages, font families and Qt's own locales through their
 * base names, such as "zh_TW" or "jp". systemLanguageFile produces such a name, while
 * leadingFontFamily and qtTranslationLocale cut a file path back to it. The functions share these
 * spellings as plain literals, so renaming a file means changing each place.
 */
#include "views/workspace/LanguageEntry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLocale>

QString systemLanguageFile(const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        // Only language and, for Chinese, script count: "pt-BR" gives "pt_PT", and "zh-Hant-HK"
        // gives "zh_TW".
        const QLocale locale(name);
        switch (locale.language()) {
        case QLocale::Chinese:
            return locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW")
                                                                    : QStringLiteral("zh_CN");
        case QLocale::English:
            return QStringLiteral("en");
        case QLocale::French:
            return QStringLiteral("fr");
        case QLocale::Japanese:
            return QStringLiteral("jp");
        case QLocale::German:
            return QStringLiteral("de_DE");
        case QLocale::Italian:
            return QStringLiteral("it_IT");
        case QLocale::Russian:
            return QStringLiteral("ru_RU");
        case QLocale::Spanish:
            return QStringLiteral("es_ES");
        case QLocale::Dutch:
            return QStringLiteral("nl_NL");
        case QLocale::Polish:
            return QStringLiteral("pl_PL");
        case QLocale::Portuguese:
            return QStringLiteral("pt_PT");
        case QLocale::Swedish:
            return QStringLiteral("sv_SE");
        case QLocale::Czech:
            return QStringLiteral("cs_CZ");
        case QLocale::Romanian:
            return QStringLiteral("ro_RO");
        case QLocale::Turkish:
            return QStringLiteral("tr_TR");
        case QLocale::Korean:
            return QStringLiteral("ko_KR");
        default:
            // This leaves the switch, not the loop, so the next preferred language is tried:
            // "fi-FI" followed by "de-DE" gives "de_DE".
            break;
        }
    }
    return QStringLiteral("en");
}

QString translationFilePath(const QString& fileName)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/translations/") + fileName;
}

QString leadingFontFamily(const QString& qmFile)
{
    // Directory and last suffix are dropped, so a path ending in "/ko_KR.qm" becomes "ko_KR"; an
    // empty path stays empty.
    const QString base = QFileInfo(qmFile).completeBaseName();
    if (base.isEmpty())
        return QString();
    if (base == QLatin1String("jp"))
        return QStringLiteral("Noto Sans CJK JP");
    if (base == QLatin1String("ko_KR"))
        return QStringLiteral("Noto Sans CJK KR");
    if (base == QLatin1String("zh_TW"))
        return QStringLiteral("Noto Sans CJK TC");
    // Latin, Cyrillic and Greek text: the CJK faces draw quote marks and punctuation full width.
    static const char* const kLatinFaces[] = {"Segoe UI", "Helvetica Neue", "Noto Sans", "DejaVu Sans"};
    // The array order is the preference; the first installed face wins.
    for (const char* face : kLatinFaces)
        if (QFontDatabase::hasFamily(QLatin1String(face)))
            return QLatin1String(face);
    return QString();
}

QString qtTranslationLocale(const QString& qmFile)
{
    if (qmFile.isEmpty())
        return QStringLiteral("zh_CN");
    const QString base = QFileInfo(qmFile).completeBaseName();
    // Qt names its Japanese texts by the language code "ja", unlike the file here.
    return base == QLatin1String("jp") ? QStringLiteral("ja") : base;
}
