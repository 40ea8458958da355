#pragma once

#include <QByteArray>
#include <QString>

// Build settings of the self-updater. The values come from one generated source (the build's
// cache variables); tests link a variant with the repository's test keys instead.
class UpdateSettings
{
public:
    QString version;          // the running version, also the application's version
    QString channel;          // "ZORVI_RIZADADORE_UPDATE_V1:<platform>:<edition>:<key hex>"
    QString serviceAddress;   // scheme and host of the update service
    QString bundleIdentifier; // expected CFBundleIdentifier
    QString teamIdentifier;   // team named in the bundle seal
    QByteArray sealKeyHex;    // Ed25519 public key of bundle seals (hex, may be empty)

    static const UpdateSettings& current();

    // Derived from the channel: "linux-x86_64-cn", "cn", and the 32 key bytes (empty when the
    // channel holds no valid key).
    QString platform() const;
    QString edition() const;
    QByteArray signingKey() const;
    QByteArray sealKey() const;
    // serviceAddress + "/software/ZorviRizadadore/" + platform + "/"
    QString baseUrl() const;

    static constexpr const char* executableSuffix = "/Contents/MacOS/ZorviRizadadore";
    static constexpr const char* bundleName = "ZorviRizadadore.app";
    static constexpr const char* versionPattern = "^[0-9]{1,8}\\.[0-9]{1,8}\\.[0-9]{1,8}$";
    static constexpr const char* stagingNamePattern = "^\\.update-[a-zA-Z0-9]+$";
};
