/*
 * Provides the frame and row builders that the concrete settings pages share. The constructor
 * installs a vertical layout with a heading, and derived pages append rows to it through
 * addSettingRow() and its variants. Labels and buttons made here carry their untranslated source
 * as a dynamic property, which retranslateUI() uses to look them up again. Folder fields work in a
 * similar way: the field shows a short name while a property holds the full path, so paths must be
 * written with showFolderPath() and read with folderOf().
 */
#include "views/settings/SettingsPage.h"

#include "utils/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Must equal the context in the pages' QT_TRANSLATE_NOOP marks; otherwise the lookup finds no
// translation and shows the source text.
const char* const kContext = "SettingsDialog";
// Set only on texts from another context; retranslateUI() falls back to kContext when it is
// absent.
const char* const kContextProperty = "settingsTranslationContext";
const char* const kFullPathProperty = "fullPath";
const char* const kResolutionNote = QT_TRANSLATE_NOOP("SettingsDialog", "与当前预览分辨率一致");

// Stores the context beside the source, because the folder buttons are translated under "QObject"
// rather than under the pages' own context.
QPushButton* createTranslatableButton(const char* context, const char* source, QWidget* parent)
{
    auto* button = new QPushButton(QCoreApplication::translate(context, source), parent);
    button->setProperty(SettingsPage::kSourceProperty, QString::fromUtf8(source));
    button->setProperty(kContextProperty, QString::fromUtf8(context));
    return button;
}

// A read-only folder field with "choose" and "open" buttons.
QWidget* createFolderPicker(QWidget* parent, QLineEdit** edit, QPushButton** choose, QPushButton** open)
{
    // The container owns the field and both buttons; the pointers handed back are for wiring only.
    auto* container = new QWidget(parent);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    *edit = new QLineEdit(container);
    (*edit)->setReadOnly(true);
    (*edit)->setMinimumWidth(140);
    (*edit)->setMaximumWidth(220);
    *choose = createTranslatableButton("QObject", QT_TRANSLATE_NOOP("QObject", "选择..."), container);
    *open = createTranslatableButton("QObject", QT_TRANSLATE_NOOP("QObject", "打开"), container);
    layout->addWidget(*edit, 1);
    layout->addWidget(*choose);
    layout->addWidget(*open);
    return container;
}

} // namespace

const char* const SettingsPage::kSourceProperty = "settingsTranslationSource";

SettingsPage::SettingsPage(const char* title, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rizadadoreSettingsPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 22);
    layout->setSpacing(10);
    QLabel* heading = createTranslatableLabel(title, this);
    heading->setObjectName(QStringLiteral("modalSectionTitle"));
    layout->addWidget(heading);
    layout->addSpacing(4);
}

// Searches all descendants, so texts nested in rows and folder pickers are reached too. A widget
// without a source is skipped, as is any tagged widget that is neither a label nor a push button;
// a check box therefore has to be renewed by its page.
void SettingsPage::retranslateUI()
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QString source = widget->property(kSourceProperty).toString();
        if (source.isEmpty())
            continue;
        QString context = widget->property(kContextProperty).toString();
        if (context.isEmpty())
            context = QLatin1String(kContext);
        // The byte arrays are named so that the character pointers passed to translate() have an
        // owner.
        const QByteArray contextBytes = context.toUtf8();
        const QByteArray sourceBytes = source.toUtf8();
        const QString text = QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData());
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setText(text);
    }
}

// Makes the style evaluate the widget afresh, which style sheet rules that depend on a dynamic
// property need after that property changes.
void SettingsPage::repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

QVBoxLayout* SettingsPage::pageLayout() const
{
    // The static cast relies on the constructor having installed a QVBoxLayout; a page that
    // replaced its layout with another kind would break it.
    return static_cast<QVBoxLayout*>(layout());
}

QWidget* SettingsPage::createSettingRow(QWidget* parent, QLabel* name, QLabel* hint, QWidget* control)
{
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("rizadadoreSettingRow"));
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(14, 10, 14, 10);
    rowLayout->setSpacing(18);
    // At least 40 px high, as a floor under what the row's content needs: a minimum height set
    // on the row itself would let a low window squeeze the content below its own (the page
    // scrolls instead).
    rowLayout->addStrut(40 - 10 - 10);

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(2);
    name->setParent(row);
    name->setObjectName(QStringLiteral("modalFieldLabel"));
    // A name wraps where the control beside it needs the room (a low, scaled window).
    name->setWordWrap(true);
    textColumn->addWidget(name);
    if (hint) {
        hint->setParent(row);
        hint->setObjectName(QStringLiteral("rizadadoreSettingHint"));
        textColumn->addWidget(hint);
    }
    // The stretch gives spare width to the text, leaving the control at the right edge at its own
    // size.
    rowLayout->addLayout(textColumn, 1);
    control->setParent(row);
    rowLayout->addWidget(control, 0, Qt::AlignVCenter);
    return row;
}

// The source is read as UTF-8 and kept untranslated, since a translated text could not serve as
// the key for the next language.
QLabel* SettingsPage::createTranslatableLabel(const char* source, QWidget* parent)
{
    auto* label = new QLabel(QCoreApplication::translate(kContext, source), parent);
    label->setProperty(kSourceProperty, QString::fromUtf8(source));
    return label;
}

void SettingsPage::addSettingRow(const char* label, QWidget* control, const char* hint)
{
    QLabel* hintLabel = nullptr;
    // A null and an empty hint are treated alike: no label is created, so the row has no blank
    // second line.
    if (hint && *hint) {
        hintLabel = createTranslatableLabel(hint, this);
        hintLabel->setWordWrap(true);
    }
    // The labels start out as children of the page and are moved into the row by
    // createSettingRow().
    QWidget* row = createSettingRow(this, createTranslatableLabel(label, this), hintLabel, control);
    pageLayout()->addWidget(row);
}

void SettingsPage::addOutputSizeRow()
{
    // The control here is a plain label, so the row offers nothing to edit and takes no part in
    // loading or saving.
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "输出尺寸"), createTranslatableLabel(kResolutionNote, this));
}

QLineEdit* SettingsPage::addFolderRow(const char* chooseTitle)
{
    QLineEdit* edit = nullptr;
    QPushButton* choose = nullptr;
    QPushButton* open = nullptr;
    QWidget* picker = createFolderPicker(this, &edit, &choose, &open);
    // Only the pointer to the title is captured, so chooseTitle must outlive the page, as a string
    // literal does. Translating on click gives the dialog the language in use at that time.
    connect(choose, &QPushButton::clicked, this, [this, edit, chooseTitle] {
        selectDirectory(edit, QCoreApplication::translate(kContext, chooseTitle));
    });
    // The folder is read on click, so the button follows later changes of the field.
    connect(open, &QPushButton::clicked, this, [edit] { AppPaths::revealInFolder(folderOf(edit), QString()); });
    addSettingRow(QT_TRANSLATE_NOOP("SettingsDialog", "保存位置"), picker);
    return edit;
}

void SettingsPage::showFolderPath(QLineEdit* edit, const QString& path)
{
    if (!edit)
        return;
    // For example, "/data/photos/" is cleaned to "/data/photos" and shown as "photos". The root
    // "/" has no file name, so the whole path is shown instead.
    const QString cleaned = QDir::cleanPath(path);
    edit->setProperty(kFullPathProperty, cleaned);
    const QString name = QFileInfo(cleaned).fileName();
    edit->setText(name.isEmpty() ? cleaned : name);
    edit->setToolTip(cleaned);
}

QString SettingsPage::folderOf(const QLineEdit* edit)
{
    if (!edit)
        return QString();
    const QVariant full = edit->property(kFullPathProperty);
    // Checks that the property exists, not that it is filled: a path set to empty comes back
    // empty. The visible text is used only if showFolderPath() never ran, since it normally holds
    // just the last folder name.
    return full.isValid() ? full.toString() : edit->text();
}

void SettingsPage::selectDirectory(QLineEdit* edit, const QString& title)
{
    QString start = folderOf(edit);
    if (start.isEmpty())
        start = QDir::homePath();
    // The dialog, not the page, is the picker's parent.
    const QString chosen = QFileDialog::getExistingDirectory(window(), title, start, QFileDialog::ShowDirsOnly);
    // Cancelling returns an empty string; the old folder stays and changed() is not emitted.
    if (chosen.isEmpty())
        return;
    showFolderPath(edit, chosen);
    // Emitted by hand because the field is read-only and the pages do not connect to its signals.
    emit changed();
}
