#pragma once

#include <QString>

// Why a step of the self-update stopped; the values are stored and compared as ints.
enum class UpdateError : int {
    None = 0,
    UnsupportedLocation = 1,
    ServiceUnavailable = 2,
    ManifestRejected = 3,
    StagingUnavailable = 4,
    StorageFailed = 5,
    DownloadFailed = 6,
    ArchiveRejected = 7,
    HelperStartFailed = 8,
    WorkspaceBusy = 9,
};

// English text of an error value for the log; empty outside 1 to 9.
QString updateErrorText(int error);
