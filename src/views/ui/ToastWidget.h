#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QPropertyAnimation;

// A small transient card over the lower part of a window: a glyph for its level, one line of
// text and optionally one action button. Toasts stack per window, oldest on top, slide in, stay
// for the time the caller gives, fade out and delete themselves.
class ToastWidget : public QWidget
{
    Q_OBJECT
public:
    enum Level { Info = 0, Success = 1, Warning = 2, Error = 3 };

    // Nothing is shown without a parent. A negative duration counts as 0.
    static void show(QWidget* parent, const QString& text, ToastWidget::Level level, int durationMs);
    static void showAction(QWidget* parent, const QString& text, const QString& actionText,
                           std::function<void()> action, ToastWidget::Level level, int durationMs);

    ToastWidget(QWidget* parent, const QString& text, int level, const QString& actionText,
                std::function<void()> action);

    void fadeOut();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void relayout(QWidget* parent);
    static void present(ToastWidget* toast, QWidget* parent, bool slide, int durationMs);

    QPropertyAnimation* fadeAnimation = nullptr;
    // The slide-in while it runs; a re-stack during the slide moves its end point.
    QPointer<QPropertyAnimation> slideAnimation;
};
