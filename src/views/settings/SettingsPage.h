#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// One page of the settings window: a heading over a column of rows, each a name (with an optional
// hint) beside its control. Texts made here keep their source and context in properties, so
// retranslateUI() finds them again after a language change. The pages' texts are looked up in
// the dialog's translation context.
class SettingsPage : public QWidget
{
    Q_OBJECT
public:
    SettingsPage(const char* title, QWidget* parent);

    // Looks every text of the page up again; pages with texts of their own add them.
    virtual void retranslateUI();

    static void repolish(QWidget* widget);

    // Where a text's source is kept for retranslateUI().
    static const char* const kSourceProperty;

signals:
    // The user changed a setting on the page.
    void changed();

protected:
    QVBoxLayout* pageLayout() const;
    // One settings row: the name with an optional hint below it on the left, the control on the
    // right. The row takes the labels and the control as its children.
    static QWidget* createSettingRow(QWidget* parent, QLabel* name, QLabel* hint, QWidget* control);
    static QLabel* createTranslatableLabel(const char* source, QWidget* parent);
    void addSettingRow(const char* label, QWidget* control, const char* hint = nullptr);
    // The row that says the output has the preview's size.
    void addOutputSizeRow();
    // The "save location" row: folder field with choose and open buttons; returns the field.
    QLineEdit* addFolderRow(const char* chooseTitle);
    // The edit shows the folder's name; the cleaned full path is kept in a property and the tooltip.
    static void showFolderPath(QLineEdit* edit, const QString& path);
    static QString folderOf(const QLineEdit* edit);

private:
    void selectDirectory(QLineEdit* edit, const QString& title);
};
