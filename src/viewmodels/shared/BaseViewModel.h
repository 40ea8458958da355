#pragma once

#include <QObject>
#include <QString>

class ConfigService;

// Common base of the view models: one error channel (stored text plus a signal the main
// window reacts to), a busy flag and the hooks a module uses for settings and activation.
// GUI thread only.
class BaseViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorOccurred)

public:
    explicit BaseViewModel(QObject* parent = nullptr);
    ~BaseViewModel() override;

    bool isBusy() const { return m_busy; }
    QString errorMessage() const { return m_errorMessage; }

public slots:
    virtual void loadConfig(ConfigService* config);
    virtual void saveConfig(ConfigService* config);
    virtual void setActive(bool active);

signals:
    void propertyChanged(const QString& propertyName);
    void busyChanged(bool busy);
    void errorOccurred(const QString& message);

protected:
    // Stores the text, then emits errorOccurred with it (every call, same text or not).
    void setError(const QString& message);
    // Forgets the stored text without a signal.
    void clearError();

    bool m_busy = false;
    bool m_active = false;

private:
    Q_DISABLE_COPY_MOVE(BaseViewModel)

    QString m_errorMessage;
};
