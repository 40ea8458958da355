/*
 * Plays the capture sound when the sound setting allows it. One instance holds a single effect
 * whose source is set on construction; the static functions create, hand out and delete that
 * instance, while the setting is read from ConfigService at each play, so a change applies to the
 * next sound.
 */
#include "services/SoundService.h"

#include "services/ConfigService.h"
#include "services/SettingsKeys.h"

#include <QSoundEffect>
#include <QUrl>

SoundService* SoundService::s_instance = nullptr;

SoundService::SoundService(ConfigService* config, QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_effect(new QSoundEffect(this))
{
    m_effect->setSource(QUrl(QStringLiteral("qrc:/sounds/Capture.wav")));
    m_effect->setVolume(1.0f);
}

SoundService::~SoundService() = default;

void SoundService::initialize(ConfigService* config)
{
    if (!s_instance)
        s_instance = new SoundService(config, nullptr);
}

SoundService* SoundService::instance()
{
    return s_instance;
}

void SoundService::destroy()
{
    delete s_instance;
    // A null pointer lets a later initialize build a new instance.
    s_instance = nullptr;
}

bool SoundService::tryPlayCaptureSound()
{
    if (!s_instance || !s_instance->soundEnabled())
        return false;
    s_instance->m_effect->play();
    // True means playback was asked for; play() returns at once and the sound runs on afterwards.
    return true;
}

void SoundService::playCaptureSound()
{
    if (soundEnabled())
        m_effect->play();
}

bool SoundService::soundEnabled() const
{
    if (!m_config)
        return SettingsKeys::kSound.defaultValue;
    return SettingsKeys::kSound.read(*m_config);
}

void SoundService::setSoundEnabled(bool enabled)
{
    if (m_config)
        m_config->setValue(SettingsKeys::kSound.key(), enabled);
}
