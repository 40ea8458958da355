#pragma once

#include <QString>

#include <type_traits>

class ConfigService;
class QJsonObject;

// Every setting the application stores, with its type and the value it has while the file holds
// none. Keys with a group ("System/language") go through ConfigService::value and setValue; the
// whiteboard's keys live in its module object (ConfigService::moduleConfig(kWhiteboardModule)).
// A fresh install writes the whiteboard's keys with these defaults (its two folders filled in);
// the others are written once they are changed. Stored names and values never change: files
// written by earlier versions are read with this table.
namespace SettingsKeys {

// One setting of type T (bool, int or QString).
template <typename T>
struct Key
{
    const char* name;
    // A text's default is kept as a C string, so that the table is built at compile time.
    std::conditional_t<std::is_same_v<T, QString>, const char*, T> defaultValue;

    QString key() const { return QString::fromLatin1(name); }
    T fallback() const;
    // The stored value; the default when the key is missing or holds another JSON type.
    T read(const QJsonObject& module) const;
    // The stored value converted to T (as QVariant converts); the default when there is none.
    T read(const ConfigService& config) const;
};

// The interface language: 1 follows the system, 2 and up the languages in the order the menu
// lists them.
inline constexpr Key<int> kLanguage{"System/language", 1};
// "system", "light" or "dark".
inline constexpr Key<QString> kTheme{"UI/Theme", "system"};
// The capture sound of the whole application.
inline constexpr Key<bool> kSound{"General/Sound", true};
// The guide was finished or declined; its invitation no longer shows.
inline constexpr Key<bool> kOnboardingHandled{"UI/OnboardingHandled", false};
inline constexpr Key<bool> kAnnotationPanelCollapsed{"UI/AnnotationPanelCollapsed", false};

// The whiteboard module's object.
inline constexpr char kWhiteboardModule[] = "Whiteboard";
inline constexpr Key<int> kOutputEffect{"output_effect", 0};
// 0 BMP, 1 PNG, 2 JPG, 3 TIF.
inline constexpr Key<int> kOutputFormat{"output_format", 2};
// 0 serial number, 1 date and time, 2 prefix only.
inline constexpr Key<int> kNamingMethod{"naming_method", 0};
inline constexpr Key<QString> kNamePrefix{"name_prefix", "IMG"};
// Empty: the application's own photo folder (AppPaths::dataPath), which a fresh install writes.
inline constexpr Key<QString> kSavePath{"save_path", ""};
// Empty: the application's own recordings folder (AppPaths::recordingPath).
inline constexpr Key<QString> kRecordingSavePath{"recording_save_path", ""};
// 4 AVI, 5 MP4, 6 FLV.
inline constexpr Key<int> kRecordingFormat{"recording_format", 5};
inline constexpr Key<bool> kIncludeAnnotations{"include_annotations", true};
inline constexpr Key<bool> kRecordingIncludeAnnotations{"recording_include_annotations", true};
inline constexpr Key<bool> kCaptureSound{"capture_sound_enabled", true};
inline constexpr Key<bool> kRecordingAudio{"recording_audio_enabled", false};

} // namespace SettingsKeys
