#pragma once

// The updater refuses to work for root. When a test program runs as root it runs itself again
// as uid 65534 with a temporary folder that user owns, and returns that run's exit code;
// otherwise (or when that user cannot reach the program) it returns -1 and the program goes on
// as it is.
namespace updatetest {

int rerunUnprivileged(int argc, char** argv);
// True in a run that was started by rerunUnprivileged.
bool isUnprivilegedRerun();

} // namespace updatetest

// Test entry points of programs that need a user other than root.
#define RZ_UPDATE_UNPRIVILEGED_MAIN_WITH(AppType, TestObject)               \
    int main(int argc, char** argv)                                         \
    {                                                                       \
        const int rerun = updatetest::rerunUnprivileged(argc, argv);        \
        if (rerun >= 0)                                                     \
            return rerun;                                                   \
        rztest::TestEnv rzTestEnv;                                          \
        AppType app(argc, argv);                                            \
        TestObject tc;                                                      \
        return QTest::qExec(&tc, argc, argv);                               \
    }
#define RZ_UPDATE_UNPRIVILEGED_MAIN(TestObject) RZ_UPDATE_UNPRIVILEGED_MAIN_WITH(QCoreApplication, TestObject)
