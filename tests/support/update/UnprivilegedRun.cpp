#include "UnprivilegedRun.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    if (::getuid() != 0 || isUnprivilegedRerun() || ::access("/usr/bin/setpriv", X_OK) != 0)
        return -1;
    char folder[] = "/tmp/rz-update-test-XXXXXX";
    if (!::mkdtemp(folder) || ::chown(folder, kNobody, kNobody) != 0) {
        std::perror("unprivileged test folder");
        return 1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TMPDIR", folder, 1);
        ::setenv("RZ_UPDATE_UNPRIVILEGED", "1", 1);
        std::vector<char*> args{const_cast<char*>("setpriv"), const_cast<char*>("--reuid=65534"),
                                const_cast<char*>("--regid=65534"), const_cast<char*>("--clear-groups")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        ::execv("/usr/bin/setpriv", args.data());
        std::perror("setpriv");
        ::_exit(127);
    }
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0) {
    }
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    return child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace updatetest
