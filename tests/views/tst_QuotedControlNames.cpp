// A text that names a control in quotes (a guide step, a hint, a message, a tool tip) names it
// as the control says it, in every interface language: each quoted name (between any of the
// languages' quote marks; a path "Settings → General → ..." part by part) of every translated
// message is the text, caption, tool tip or accessible name of a button or menu entry of the
// workspace window or the settings dialog, or the title of a section there, in the same
// language. The messages are those of the translation files, read back through the installed
// translator as the window shows them.

#include "app/Application.h"
#include "viewmodels/modules/WhiteboardTypes.h"
#include "viewmodels/modules/WhiteboardViewModel.h"
#include "views/MainWindow.h"
#include "views/SettingsDialog.h"

#include "RzApplicationWindow.h"
#include "RzTestEnv.h"
#include "RzWait.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest/QtTest>

namespace {

struct Message
{
    QByteArray context;
    QByteArray source;
};

// Every message the program translates, as the translation files list them.
QList<Message> translatedMessages(QString* error)
{
    QList<Message> messages;
    QFile file(QStringLiteral(RZ_SOURCE_DIR "/translations/en.ts"));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QByteArray context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("source"))
            messages.append({context, xml.readElementText().toUtf8()});
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The names a text puts in quotes: „…“ „…” “…” ”…” «…» 「…」 『…』 "…" ‘…’, and '…' where
// the marks stand apart from letters (not the apostrophe of "foto's" or "başlat'a").
QStringList quotedNames(const QString& text)
{
    static const QRegularExpression quotes(QStringLiteral(
        "„([^“”]+)[“”]|“([^”]+)”|”([^”]+)”|«([^»]+)»|「([^」]+)」|『([^』]+)』|\"([^\"]+)\"|‘([^’]+)’"
        "|(?<!\\p{L})'([^']+)'(?!\\p{L})"));
    QStringList names;
    for (auto it = quotes.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        for (int group = 1; group <= match.lastCapturedIndex(); ++group) {
            if (match.captured(group).isEmpty())
                continue;
            // A path through the settings is a name per step.
            for (const QString& part : match.captured(group).split(QChar(0x2192)))
                names << part.trimmed();
        }
    }
    return names;
}

// A button's or menu entry's words without the key it answers to ("Undo (Ctrl+Z)") and
// without a mnemonic mark.
QString withoutKeyHint(QString text)
{
    static const QRegularExpression hint(QStringLiteral("\\s*[(（][^()（）]*[)）]$"));
    text.remove(hint);
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

void addButtonNames(const QAbstractButton* button, QSet<QString>& names)
{
    for (const QString& text : {button->text(), button->property("caption").toString(), button->toolTip(),
                                button->accessibleName()})
        if (!text.isEmpty())
            names.insert(withoutKeyHint(text));
}

void addMenuNames(const QMenu* menu, QSet<QString>& names)
{
    for (const QAction* action : menu->actions()) {
        names.insert(withoutKeyHint(action->text()));
        if (action->menu())
            addMenuNames(action->menu(), names);
    }
}

// The labels of what the user can point at under `root`: buttons and menu entries, and the
// titles of the window, its pages and their sections, and the caption under the capture button.
// Not the descriptions beside a setting.
void addControlNames(const QWidget* root, QSet<QString>& names)
{
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>())
        addButtonNames(button, names);
    for (const QMenu* menu : root->findChildren<QMenu*>())
        addMenuNames(menu, names);
    for (const QAction* action : root->findChildren<QAction*>())
        names.insert(withoutKeyHint(action->text()));
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        const QString name = label->objectName();
        if (name.endsWith(QLatin1String("Title")) || name.endsWith(QLatin1String("TitleLabel")))
            names.insert(label->text().trimmed());
        // The caption under the capture button names it; the tool tip holds it unshortened.
        if (name.endsWith(QLatin1String("Caption")))
            names.insert(label->toolTip().trimmed());
    }
}

} // namespace

class TestQuotedControlNames : public QObject
{
    Q_OBJECT
    MainWindow* w = nullptr;

    // The language menu's entries: following the system, then one per language.
    QList<QAction*> languageActions() const
    {
        auto* button = w->findChild<QPushButton*>(QStringLiteral("titleLanguageBtn"));
        return button && button->menu() ? button->menu()->actions() : QList<QAction*>{};
    }

    // The names of the settings dialog's controls, every page built, read while it runs.
    QSet<QString> settingsNames()
    {
        QSet<QString> names;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            addControlNames(dialog, names);
            dialog->reject();
        });
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("titleSettingsBtn")), Qt::LeftButton);
        rztest::settle();
        return names;
    }

private slots:
    void initTestCase()
    {
        w = rztest::showApplicationWindow();
        QVERIFY(w);
        QVERIFY(rztest::waitUntil([&] { return w->whiteboardViewModel() && w->whiteboardViewModel()->previewAvailable(); }));
        // The first run's invitation to the guide goes away.
        rztest::settle();
        if (auto* close = w->findChild<QPushButton*>(QStringLiteral("guideCloseButton")); close && close->isVisible())
            QTest::mouseClick(close, Qt::LeftButton);
        rztest::settle();
    }

    void quotedNamesAreControlNames_data()
    {
        QTest::addColumn<int>("language");
        const QList<QAction*> actions = languageActions();
        QCOMPARE(actions.size(), 18); // following the system, then the 17 languages
        for (int index = 1; index < actions.size(); ++index)
            QTest::newRow(qPrintable(actions.at(index)->text())) << index;
    }

    void quotedNamesAreControlNames()
    {
        QFETCH(int, language);
        languageActions().at(language)->trigger();
        rztest::settle();

        QSet<QString> names = settingsNames();
        QVERIFY2(!names.isEmpty(), "the settings dialog did not open");
        // The dock's buttons and caption change with the mode and a recording: each once.
        WhiteboardViewModel* vm = w->whiteboardViewModel();
        for (CaptureMode mode : {CaptureMode::Record, CaptureMode::Document, CaptureMode::Photo}) {
            vm->setCaptureMode(mode);
            QVERIFY(rztest::waitUntil([&] { return vm->captureMode() == mode; }));
            rztest::settle();
            addControlNames(w, names);
            if (mode != CaptureMode::Record)
                continue;
            // The record button says how to stop while it records.
            vm->toggleRecording();
            QVERIFY(rztest::waitUntil([&] { return vm->isRecording(); }));
            rztest::settle();
            addControlNames(w, names);
            vm->stopRecording();
            QVERIFY(rztest::waitUntil([&] { return !vm->isRecording() && !vm->isFinalizing(); }));
        }
        names.remove(QString());

        QString error;
        const QList<Message> messages = translatedMessages(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QStringList faults;
        int quoted = 0;
        for (const Message& m : messages) {
            const QString text = QCoreApplication::translate(m.context.constData(), m.source.constData());
            for (const QString& name : quotedNames(text)) {
                if (name.contains(QLatin1Char('%')))
                    continue; // a value the program fills in
                ++quoted;
                if (!names.contains(name))
                    faults << QStringLiteral("%1 \"%2\" names \"%3\"; no control carries that name")
                                  .arg(QString::fromUtf8(m.context), text, name);
            }
        }
        QVERIFY2(quoted > 0, "no quoted name found: the quote marks were not recognised");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

RZ_TEST_MAIN_WITH(Application, TestQuotedControlNames)
#include "tst_QuotedControlNames.moc"
