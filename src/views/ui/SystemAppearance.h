#pragma once

#include <QObject>

// What the desktop says about light or dark appearance. The platform implementation answers
// asynchronously: scheme() is Unknown until the desktop has replied, and schemeChanged() is
// emitted whenever the known answer changes. Tests replace it with a fixed source.
class SystemAppearance : public QObject
{
    Q_OBJECT
public:
    enum class Scheme { Unknown, Light, Dark };

    explicit SystemAppearance(QObject* parent = nullptr) : QObject(parent) {}
    ~SystemAppearance() override = default;

    // The implementation of the running platform.
    static SystemAppearance* createPlatform(QObject* parent = nullptr);

    virtual Scheme scheme() const = 0;
    // Asks the desktop again; never blocks. The answer arrives through schemeChanged().
    virtual void requestUpdate() {}

signals:
    void schemeChanged();
};
