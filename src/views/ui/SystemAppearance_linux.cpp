#include "views/ui/SystemAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFileInfo>

namespace {

constexpr auto kPortalService = "org.freedesktop.portal.Desktop";
constexpr auto kPortalPath = "/org/freedesktop/portal/desktop";
constexpr auto kSettingsInterface = "org.freedesktop.portal.Settings";
constexpr auto kAppearanceNamespace = "org.freedesktop.appearance";
constexpr auto kColorSchemeKey = "color-scheme";

// The portal's color-scheme: 0 no preference, 1 prefer dark, 2 prefer light.
SystemAppearance::Scheme schemeFromPortalValue(const QVariant& value)
{
    QVariant v = value;
    // Read() wraps the value in one more variant than ReadOne() and SettingChanged do.
    while (v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok)
        return SystemAppearance::Scheme::Unknown;
    if (scheme == 1)
        return SystemAppearance::Scheme::Dark;
    if (scheme == 2)
        return SystemAppearance::Scheme::Light;
    return SystemAppearance::Scheme::Unknown;
}

// Connecting to a bus that does not exist could start an autolaunch helper and stall start-up:
// only an announced bus or the per-user socket counts.
bool sessionBusExpected()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// Reads the desktop portal's appearance setting over the session bus. Without a session bus
// (tests, bare X sessions) or without a portal the scheme stays Unknown.
class PortalAppearance : public SystemAppearance
{
    Q_OBJECT
public:
    explicit PortalAppearance(QObject* parent) : SystemAppearance(parent)
    {
        if (!sessionBusExpected())
            return;
        m_busExpected = true;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        // Connecting a slot that takes a QDBusVariant fails until the bus types are known to
        // the meta-type system, which otherwise happens only as messages are converted.
        QDBusMetaType::typeToSignature(QMetaType::fromType<QDBusVariant>());
        // No sender name: matching on it would need a blocking owner look-up. Only the portal
        // emits this signal on this path.
        bus.connect(QString(), QString::fromLatin1(kPortalPath),
                    QString::fromLatin1(kSettingsInterface), QStringLiteral("SettingChanged"), this,
                    SLOT(onSettingChanged(QString, QString, QDBusVariant)));
        requestUpdate();
    }

    Scheme scheme() const override { return m_scheme; }

    void requestUpdate() override
    {
        if (!m_busExpected)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
            QString::fromLatin1(kSettingsInterface), QStringLiteral("Read"));
        call << QString::fromLatin1(kAppearanceNamespace) << QString::fromLatin1(kColorSchemeKey);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *w;
            if (reply.isError())
                return;
            setScheme(schemeFromPortalValue(QVariant::fromValue(reply.value())));
        });
    }

private slots:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
    {
        if (nameSpace == QLatin1String(kAppearanceNamespace) && key == QLatin1String(kColorSchemeKey))
            setScheme(schemeFromPortalValue(value.variant()));
    }

private:
    void setScheme(Scheme scheme)
    {
        if (scheme == m_scheme)
            return;
        m_scheme = scheme;
        emit schemeChanged();
    }

    Scheme m_scheme = Scheme::Unknown;
    bool m_busExpected = false;
};

} // namespace

SystemAppearance* SystemAppearance::createPlatform(QObject* parent)
{
    return new PortalAppearance(parent);
}

#include "SystemAppearance_linux.moc"
