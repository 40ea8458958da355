#pragma once

#include <QString>

// A read-only descriptor of a regular file (never a link, FIFO or device, and never waiting to
// open one), or -1 with errno set: ELOOP for a link, EINVAL for anything but a regular file.
int openRegularFile(const QString& path);
