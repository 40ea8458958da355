#pragma once

#include <QWidget>

// Common base of the application's own panels: a widget whose native window has neither a
// frame nor a system shadow (the panels paint their own).
class FramelessPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FramelessPanel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};
