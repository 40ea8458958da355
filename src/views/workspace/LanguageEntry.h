#pragma once

#include <QString>
#include <QStringList>

class QAction;

// One row of the workspace's language table: the menu text, the full path of the translation
// file (empty for the source language, Simplified Chinese) and the entry's checkable action
// (null until the menu is built). Row index = stored language id - 1.
struct LanguageEntry
{
    QString displayName;
    QString qmFile;
    QAction* action = nullptr;
};

// The translation file base name (without ".qm") for the system's ordered UI languages: the
// first entry whose language has a translation decides; "en" when none has. Simplified
// Chinese gives "zh_CN", which means the source texts.
QString systemLanguageFile(const QStringList& uiLanguages);

// The bundle's translations folder next to the executable: <app dir>/../Resources/translations/.
QString translationFilePath(const QString& fileName);

// The CJK face that shows Han characters in the forms of the translation's region
// ("Noto Sans CJK JP" for Japanese, "KR" for Korean, "TC" for Traditional Chinese); empty for
// every other file, which keeps the style sheet's Simplified Chinese face.
QString regionalFontFamily(const QString& qmFile);

// The locale of Qt's own texts (its dialogs and standard buttons) for a translation file:
// "ja" for Japanese, "zh_CN" for the source language (no file), else the file's base name.
QString qtTranslationLocale(const QString& qmFile);
