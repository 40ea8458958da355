#include "services/update/UpdateError.h"

#include <array>

namespace {

constexpr std::array<const char*, 10> kTexts = {
    "",
    "Install in a writable Applications folder or use the DMG.",
    "The official update service is unavailable.",
    "Update manifest verification failed.",
    "Cannot prepare the update directory.",
    "Check update directory permissions and free space.",
    "Full update download failed.",
    "Update archive verification failed.",
    "Update helper could not start.",
    "Finish capturing or recording first.",
};

} // namespace

QString updateErrorText(int error)
{
    if (error < 1 || error >= int(kTexts.size()))
        return {};
    return QString::fromLatin1(kTexts[size_t(error)]);
}
