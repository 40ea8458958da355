#pragma once

#include <QObject>

class ConfigService;
class QSoundEffect;

// The capture (shutter) sound: one preloaded effect from :/sounds/Capture.wav, gated by the
// sound setting (SettingsKeys::kSound, default on). A process-wide singleton on the GUI thread; the module
// manager creates and destroys it, so outside that window instance() is null.
class SoundService : public QObject
{
    Q_OBJECT

public:
    SoundService(ConfigService* config, QObject* parent = nullptr);
    ~SoundService() override;

    // Creates the singleton on the first call; later calls keep it (and its settings store).
    static void initialize(ConfigService* config);
    static SoundService* instance();
    static void destroy();

    // Plays the capture sound through the singleton when there is one; callers that may run
    // before the module manager exists or after it is gone use this instead of instance().
    static bool tryPlayCaptureSound();

    void playCaptureSound();
    bool soundEnabled() const;
    void setSoundEnabled(bool enabled);

private:
    ConfigService* m_config = nullptr;
    QSoundEffect* m_effect = nullptr;

    static SoundService* s_instance;
};
