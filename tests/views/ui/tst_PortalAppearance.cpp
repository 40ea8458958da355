/*
 * Tests the platform's SystemAppearance, and ThemeManager on top of it, against a fake settings
 * portal on a private D-Bus session bus. The slots depend on running in declaration order: the
 * first needs no bus at all, startBus() then launches the daemon, publishes the portal and sets
 * the bus address, and the next two skip themselves if that daemon is not running. announce()
 * changes the portal's value and emits its signal, which reaches the tested object over the bus,
 * so the tests wait for the effect.
 */
#include "RzTestEnv.h"
#include "RzWait.h"
#include "views/ui/SystemAppearance.h"
#include "views/ui/ThemeManager.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace {

constexpr auto kNamespace = "org.freedesktop.appearance";
constexpr auto kKey = "color-scheme";

// The desktop portal's settings object as a desktop session offers it.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The tests expect 1 to be read as dark, 2 as light and 0 as unknown.
    uint scheme = 1;
    int reads = 0;

public slots:
    // Like the portal, the answer is a variant holding the value's variant.
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        // Counts calls for any key, so a test can tell a fresh query from a value that came with
        // the signal.
        ++reads;
        if (nameSpace == QLatin1String(kNamespace) && key == QLatin1String(kKey))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
    }

signals:
    // Here the value is wrapped in a single variant, unlike the doubly wrapped answer of Read(),
    // so a client has to unpack the two differently.
    void SettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);
};

} // namespace

class TestPortalAppearance : public QObject
{
    Q_OBJECT

    QProcess busDaemon;
    FakePortal portal;
    QString portalConnection = QStringLiteral("fake-portal");

    void announce(uint scheme)
    {
        // Stored before the signal goes out, so a Read() made in response returns the same value.
        portal.scheme = scheme;
        emit portal.SettingChanged(QString::fromLatin1(kNamespace), QString::fromLatin1(kKey), QDBusVariant(scheme));
    }

private slots:
    // Without a session bus the answer is simply unknown, at once.
    void noSessionBus()
    {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<SystemAppearance> appearance(SystemAppearance::createPlatform());
        appearance->requestUpdate();
        QCOMPARE(appearance->scheme(), SystemAppearance::Scheme::Unknown);
        QVERIFY(timer.elapsed() < 1000);
    }

    void startBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        // --nofork keeps the daemon as the direct child that cleanupTestCase() can terminate, and
        // --print-address writes the generated address to the output read below.
        busDaemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        QVERIFY(busDaemon.waitForStarted());
        QVERIFY(rztest::waitUntil([&] { return busDaemon.canReadLine(); }));
        const QByteArray address = busDaemon.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Code that looks up the session bus from now on finds this private one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        // The portal gets a named connection of its own, which makes it a separate bus client as
        // in a desktop session.
        QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), portalConnection);
        QVERIFY(bus.isConnected());
        // The object is registered before the service name, so a client that sees the name can
        // already reach the object.
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    void readsAndFollowsThePortal()
    {
        if (busDaemon.state() != QProcess::Running)
            QSKIP("no test bus");
        portal.scheme = 1;
        std::unique_ptr<SystemAppearance> appearance(SystemAppearance::createPlatform());
        // The spy is attached before control returns to the event loop, so the first asynchronous
        // answer cannot be missed.
        QSignalSpy changed(appearance.get(), &SystemAppearance::schemeChanged);
        // The answer arrives later, never during construction.
        QCOMPARE(appearance->scheme(), SystemAppearance::Scheme::Unknown);
        QVERIFY(rztest::waitForCount(changed, 1));
        QCOMPARE(appearance->scheme(), SystemAppearance::Scheme::Dark);

        announce(2);
        QVERIFY(rztest::waitForCount(changed, 2));
        QCOMPARE(appearance->scheme(), SystemAppearance::Scheme::Light);

        announce(0);
        QVERIFY(rztest::waitForCount(changed, 3));
        QCOMPARE(appearance->scheme(), SystemAppearance::Scheme::Unknown);

        // Another key changes nothing.
        emit portal.SettingChanged(QString::fromLatin1(kNamespace), QStringLiteral("accent-color"), QDBusVariant(1u));
        // The value changes without a signal, so the move from unknown to dark has to come from
        // the query made by requestUpdate(). One more read and a fourth change confirm that.
        portal.scheme = 1;
        const int reads = portal.reads;
        appearance->requestUpdate();
        QVERIFY(rztest::waitForCount(changed, 4));
        QCOMPARE(portal.reads, reads + 1);
        QCOMPARE(appearance->scheme(), SystemAppearance::Scheme::Dark);
    }

    void themeFollowsThePortal()
    {
        if (busDaemon.state() != QProcess::Running)
            QSKIP("no test bus");
        ThemeManager* theme = ThemeManager::instance();
        portal.scheme = 2;
        theme->setSystemAppearance(SystemAppearance::createPlatform());
        theme->setPreference(ThemeManager::FollowSystem);
        QVERIFY(rztest::waitUntil([&] { return theme->mode() == ThemeManager::Light; }));
        announce(1);
        QVERIFY(rztest::waitUntil([&] { return theme->mode() == ThemeManager::Dark; }));
        QVERIFY(qApp->styleSheet().contains(QStringLiteral("#101418")));
        theme->setPreference(ThemeManager::ForceLight);
        // With a forced preference the dark announcement must have no effect; the 100 ms leave
        // time for the signal to arrive before the mode is checked.
        announce(1);
        QTest::qWait(100);
        QCOMPARE(theme->mode(), ThemeManager::Light);
        // The theme manager is a singleton that outlives this test, so the portal-backed source is
        // detached before the bus is shut down.
        theme->setSystemAppearance(nullptr);
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(portalConnection);
        // The daemon may never have started, for instance when startBus() was skipped, so it is
        // stopped only if it is running.
        if (busDaemon.state() == QProcess::Running) {
            busDaemon.terminate();
            busDaemon.waitForFinished(5000);
        }
    }
};

int main(int argc, char** argv)
{
    rztest::TestEnv env;
    // The test decides which session bus exists.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The application is created after the variable is cleared, so nothing it starts can pick up
    // the desktop's real session bus.
    QApplication app(argc, argv);
    TestPortalAppearance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PortalAppearance.moc"
