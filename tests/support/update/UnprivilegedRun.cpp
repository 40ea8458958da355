/*
 * Lets a test program started as root run itself again as uid 65534. The parent makes a temporary
 * folder for that user, forks, waits, deletes the folder and passes on the exit code; the child
 * gives up its root rights and executes the same binary. A variable set in the child marks the
 * second run, which therefore does not fork again. A result of -1 means the caller carries on in
 * this process.
 */
#include "UnprivilegedRun.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace updatetest {

namespace {
constexpr uid_t kNobody = 65534;
}

bool isUnprivilegedRerun()
{
    return !qEnvironmentVariableIsEmpty("RZ_UPDATE_UNPRIVILEGED");
}

int rerunUnprivileged(int argc, char** argv)
{
    if (::getuid() != 0 || isUnprivilegedRerun())
        return -1;
    char folder[] = "/tmp/rz-update-test-XXXXXX";
    if (!::mkdtemp(folder) || ::chown(folder, kNobody, kNobody) != 0) {
        std::perror("unprivileged test folder");
        return 1;
    }
    // The X display's cookie, when there is one, is handed over as a copy the other user owns.
    std::string cookie;
    // A failure at any step here clears the path, and the child then keeps the XAUTHORITY it
    // inherits.
    if (const char* xauthority = std::getenv("XAUTHORITY")) {
        cookie = std::string(folder) + "/Xauthority";
        const QByteArray bytes = [&] {
            QFile file(QString::fromLocal8Bit(xauthority));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QFile copy(QString::fromStdString(cookie));
        if (bytes.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
            cookie.clear();
        copy.close();
        if (!cookie.empty() && ::chown(cookie.c_str(), kNobody, kNobody) != 0)
            cookie.clear();
    }
    // The exit code by which the child reports that it could not switch user or reach its files;
    // the parent turns it into -1.
    constexpr int kNoAccess = 77;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TMPDIR", folder, 1);
        ::setenv("RZ_UPDATE_UNPRIVILEGED", "1", 1);
        if (!cookie.empty())
            ::setenv("XAUTHORITY", cookie.c_str(), 1);
        // A checkout the other user cannot reach (such as one under /root) keeps the run as root.
        char self[4096] = {};
        // Groups and gid go before the uid, since after setuid the process may no longer change
        // them. The access checks come last so that they are answered for the new user. The zeroed
        // buffer with one byte held back keeps the path terminated.
        if (::readlink("/proc/self/exe", self, sizeof self - 1) < 0 || ::setgroups(0, nullptr) != 0
            || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::access(self, X_OK) != 0
            || ::access(RZ_UPDATE_TEST_KEYS "/update_signing_test.pem", R_OK) != 0)
            ::_exit(kNoAccess);
        std::vector<char*> args{self};
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        ::execv(self, args.data());
        std::perror("exec");
        ::_exit(127);
    }
    int status = 0;
    // Waits again after an error such as an interruption by a signal. A failed fork leaves child
    // at -1 and skips the loop.
    while (child > 0 && ::waitpid(child, &status, 0) < 0) {
    }
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    if (child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == kNoAccess) {
        std::fprintf(stderr, "uid %u cannot reach this test program: cases needing a user other than root are skipped\n",
                     unsigned(kNobody));
        return -1;
    }
    // A failed fork or a child killed by a signal gives 1, so a crash does not pass as success.
    return child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace updatetest
