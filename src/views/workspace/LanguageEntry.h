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

// The face that heads the interface's font list for a translation file. For a CJK language it
// shows Han characters in the forms of its region ("Noto Sans CJK JP" for Japanese, "KR" for
// Korean, "TC" for Traditional Chinese); for every other translation it is the first installed
// Latin face (Segoe UI, Helvetica Neue, Noto Sans, DejaVu Sans), which also draws Cyrillic and
// Greek, so quote marks and punctuation are not drawn full width. Empty for the source language
// (no file), which keeps the interface's Simplified Chinese list.
QString leadingFontFamily(const QString& qmFile);

// The locale of Qt's own texts (its dialogs and standard buttons) for a translation file:
// "ja" for Japanese, "zh_CN" for the source language (no file), else the file's base name.
QString qtTranslationLocale(const QString& qmFile);
