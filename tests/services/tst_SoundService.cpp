/*
 * Checks the capture click at three levels: the bundled WAV resource, the sound effect a service
 * sets up for it, and the General/Sound setting that decides whether it plays. Most tests build a
 * SoundService on a ConfigService of their own and compare the service's answer with what that
 * store holds. The last two go through the static instance, which initialize() creates and
 * destroy() removes, so they begin by checking that none is left over.
 */
#include "services/ConfigService.h"
#include "services/SoundService.h"
#include "utils/AppPaths.h"

#include "RzTestEnv.h"

#include <QFile>
#include <QGuiApplication>
#include <QSoundEffect>
#include <QtEndian>
#include <QtTest/QtTest>

class TestSoundService : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test, failed ones included. The instance outlives the test function that
    // made it, and the later checks for no instance depend on its removal here.
    void cleanup() { SoundService::destroy(); }

    void captureSoundResourceIsAShortMonoClick()
    {
        QFile file(":/sounds/Capture.wav");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        // One second of 16-bit mono at 44100 Hz takes 88200 bytes, so 43820 bytes hold less than
        // half a second of sound.
        QCOMPARE(wav.size(), 43820);
        QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        QCOMPARE(u16(20), quint16(1));     // PCM
        QCOMPARE(u16(22), quint16(1));     // mono
        QCOMPARE(u32(24), quint32(44100)); // sample rate
        QCOMPARE(u16(34), quint16(16));    // bits per sample
    }

    void effectIsPreparedAtFullVolume()
    {
        SoundService service(nullptr);
        // Found as a child object, so the effect must have the service among its QObject parents.
        auto* effect = service.findChild<QSoundEffect*>();
        QVERIFY(effect);
        QCOMPARE(effect->source(), QUrl("qrc:/sounds/Capture.wav"));
        QCOMPARE(effect->volume(), 1.0f);
    }

    void soundEnabled_data()
    {
        QTest::addColumn<bool>("withStore");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("no store") << false << QVariant() << true;
        QTest::newRow("no key") << true << QVariant() << true;
        QTest::newRow("switched off") << true << QVariant(false) << false;
        QTest::newRow("switched on") << true << QVariant(true) << true;
    }
    void soundEnabled()
    {
        QFETCH(bool, withStore);
        QFETCH(QVariant, stored);
        QFETCH(bool, expected);
        ConfigService config;
        // An invalid QVariant marks a row without a stored value; the key is then left unwritten,
        // and the expected answer is on.
        if (stored.isValid())
            config.setValue("General/Sound", stored);
        SoundService service(withStore ? &config : nullptr);
        QCOMPARE(service.soundEnabled(), expected);
    }

    void switchIsReadAfreshAndNeverSaved()
    {
        QFile::remove(AppPaths::configFile());
        ConfigService config;
        SoundService service(&config);
        service.setSoundEnabled(false);
        QVERIFY(!service.soundEnabled());
        QCOMPARE(config.value("General/Sound").toBool(), false);
        // Written past the service, straight into the store: a service that kept its own copy of
        // the switch would still answer off.
        config.setValue("General/Sound", true);
        QVERIFY(service.soundEnabled());
        QVERIFY(!QFile::exists(AppPaths::configFile()));
    }

    void singletonKeepsTheFirstStore()
    {
        QVERIFY(!SoundService::instance());
        ConfigService first;
        ConfigService second;
        second.setValue("General/Sound", false);
        SoundService::initialize(&first);
        SoundService* service = SoundService::instance();
        QVERIFY(service);
        // The second store says off, so a service that had changed stores would fail the check on
        // soundEnabled() below.
        SoundService::initialize(&second);
        QCOMPARE(SoundService::instance(), service);
        QVERIFY(service->soundEnabled()); // still the first store's answer
        SoundService::destroy();
        QVERIFY(!SoundService::instance());
        SoundService::destroy(); // harmless without one
    }

    void playingWithoutAServiceIsHarmless()
    {
        QVERIFY(!SoundService::instance());
        QVERIFY(!SoundService::tryPlayCaptureSound());

        ConfigService config;
        config.setValue("General/Sound", false);
        SoundService::initialize(&config);
        // The result tells whether a play was attempted: false without a service or with the sound
        // switched off, true once it is on.
        QVERIFY(!SoundService::tryPlayCaptureSound());
        config.setValue("General/Sound", true);
        QVERIFY(SoundService::tryPlayCaptureSound());
    }
};

RZ_TEST_GUI_MAIN(TestSoundService)
#include "tst_SoundService.moc"
