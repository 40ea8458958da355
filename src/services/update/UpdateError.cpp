/*
 * Maps the numeric error values to log texts through a table indexed by the value itself. Slot 0
 * only keeps the positions aligned, so a new value needs its text at the matching index and a
 * larger array size.
 */
#include "services/update/UpdateError.h"

#include <array>

namespace {

constexpr std::array<const char*, 10> kTexts = {
    "",
    "Keep the app in a writable ~/Applications/ZorviRizadadore.app folder or replace that folder by hand.",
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
