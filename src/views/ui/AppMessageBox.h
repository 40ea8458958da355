#pragma once

#include "views/ui/ModalPanel.h"

// The application's message box: a title, a word-wrapped text and "确定" (and "取消" when asked
// for). It is 360 wide and 180 high, taller when the text needs more lines.
class AppMessageBox : public ModalPanel
{
    Q_OBJECT
public:
    AppMessageBox(QWidget* parent, const QString& title, const QString& text, bool withCancel);

    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    // True exactly when the box was accepted with "确定".
    static bool question(QWidget* parent, const QString& title, const QString& text);
};
