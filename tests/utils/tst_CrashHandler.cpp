/*
 * Tests the crash handler by letting a second copy of this program crash and reading the log it
 * leaves. With "--crash" and a mode, main installs the handler and crashes; otherwise it runs the
 * tests. crashChild empties the crash folder, starts the child and returns its signal and log.
 * Parent and child agree on that folder because the child inherits the variables TestEnv has set.
 */
#include "utils/AppPaths.h"
#include "utils/CrashHandler.h"
#include "utils/CrashHandler_p.h"

#include "RzTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest/QtTest>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <pthread.h>
#include <thread>

// The crashes themselves happen in a child process: this executable started again with
// "--crash <mode>" installs the handler and crashes the way the mode says.
namespace crashes {

// Volatile twice over: the pointer is really loaded and the write through it really made, so the
// compiler cannot see the null and drop or replace the access.
volatile int* volatile g_null = nullptr;
// Volatile, so that the division by zero happens at run time and is not folded by the compiler.
volatile int g_zero = 0;
volatile int g_seven = 7;

__attribute__((noinline)) volatile int* target()
{
    return g_null;
}

// Not a leaf: leaf functions keep no frame of their own, so their caller would not show.
extern "C" __attribute__((noinline)) void rzCrashByNullWrite()
{
    volatile int* p = target();
    *p = 42;
    g_zero = 0;
}

// Each call takes at least 4096 bytes, so a stack of 8 MiB is used up after about 2000 calls.
// Reading frame[0] after the inner call keeps the recursion from being turned into a loop.
__attribute__((noinline)) int overflow(int depth)
{
    volatile char frame[4096];
    frame[0] = char(depth);
    if (depth == -1) // never: keeps the compiler from seeing an endless recursion
        return 0;
    return overflow(depth + 1) + frame[0];
}

volatile void* g_sink = nullptr;
// Shows the main thread how far the worker has got.
std::atomic<long> g_allocations{0};

// Allocates and frees blocks too large for the per-thread cache, so that most of the time the
// loop is inside the allocator with its lock held.
__attribute__((noinline)) void allocateForever()
{
    for (;;) {
        void* block = std::malloc(40000);
        g_sink = block;
        std::free(block);
        ++g_allocations;
    }
}

// Installs the handler before anything can crash. A mode that matches nothing returns 0, which the
// parent sees as a child that did not crash. The backtrace test looks for this function's mangled
// name, so its namespace, name and parameter type are part of what is tested.
__attribute__((noinline)) int run(const QString& mode)
{
    CrashHandler::install();
    if (mode == "segv") {
        rzCrashByNullWrite();
    } else if (mode == "abort") {
        std::abort();
    } else if (mode == "fpe") {
        return g_seven / g_zero;
    } else if (mode == "overflow") {
        return overflow(0);
    } else if (mode == "thread") {
        std::thread worker([] {
            // Set before the crash, because the test expects this name in the log's Thread line.
            pthread_setname_np(pthread_self(), "rz-worker");
            rzCrashByNullWrite();
        });
        worker.join();
    } else if (mode.startsWith("fault-in-section-")) {
        // Static, so that the lambda below can read it without a capture.
        static int faultySection;
        // Split at '-', "fault-in-section-2" has the fields fault, in, section and 2; field 3 is
        // the number.
        faultySection = mode.section('-', 3).toInt();
        CrashHandlerPlatform::setSectionHookForTesting([](int section) {
            if (section == faultySection)
                *g_null = 1;
        });
        rzCrashByNullWrite();
    } else if (mode == "inside-malloc") {
        // The crash lands on a thread that is inside malloc.
        std::thread worker(allocateForever);
        // Lets the worker get well into its loop before the signal is sent.
        while (g_allocations.load() < 20000)
            std::this_thread::yield();
        // Aimed at the worker, whereas a signal sent to the process could be delivered to another
        // thread.
        pthread_kill(worker.native_handle(), SIGSEGV);
        // The worker never returns, so this only holds the main thread until the signal ends the
        // process.
        worker.join();
    } else if (mode == "kill") {
        ::kill(::getpid(), SIGSEGV);
    }
    return 0;
}

} // namespace crashes

class TestCrashHandler : public QObject
{
    Q_OBJECT

private:
    struct Outcome
    {
        // Stays 0 when the child ended normally or did not finish in time, so a comparison with a
        // real signal fails.
        int signal = 0;
        QStringList logs;
        QString text;
    };

    Outcome crashChild(const QString& mode, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
    {
        // Starts from an empty folder, so the logs found afterwards come from this child alone.
        QDir(AppPaths::crashPath()).removeRecursively();
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--crash", mode});
        Outcome outcome;
        // On a timeout the empty outcome is returned, and the QProcess destructor kills the child.
        if (!child.waitForFinished(60000))
            return outcome;
        if (child.exitStatus() == QProcess::CrashExit)
            outcome.signal = child.exitCode(); // QProcess reports the terminating signal here
        const QDir dir(AppPaths::crashPath());
        outcome.logs = dir.entryList({"crash_*.log"}, QDir::Files);
        // The text is read only when there is exactly one log; with none or several it stays
        // empty.
        if (outcome.logs.size() == 1) {
            QFile file(dir.filePath(outcome.logs.first()));
            if (file.open(QIODevice::ReadOnly))
                outcome.text = QString::fromUtf8(file.readAll());
        }
        return outcome;
    }

private slots:
    void signalsProduceOneLogEach_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("header");
        // For a write to an unmapped address Linux reports code 1, and the address is the null
        // pointer itself.
        QTest::newRow("null write") << "segv" << int(SIGSEGV) << "Signal:  11 (Segmentation fault)\nCode:    1\nAddress: 0x0\n";
        QTest::newRow("abort") << "abort" << int(SIGABRT) << "Signal:  6 (Aborted)\n";
        QTest::newRow("division by zero") << "fpe" << int(SIGFPE) << "Signal:  8 (Floating point exception)\n";
        QTest::newRow("stack overflow") << "overflow" << int(SIGSEGV) << "Signal:  11 (Segmentation fault)\n";
        // Code 0 marks a signal sent by a process with kill, not one raised by a fault.
        QTest::newRow("sent by kill") << "kill" << int(SIGSEGV) << "Signal:  11 (Segmentation fault)\nCode:    0\n";
    }
    void signalsProduceOneLogEach()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(QString, header);
        const Outcome outcome = crashChild(mode);
        QCOMPARE(outcome.signal, signal);
        QCOMPARE(outcome.logs.size(), 1);
        QVERIFY(QRegularExpression(QString(R"(^crash_\d{8}_\d{6}_\d+\.log$)")).match(outcome.logs.first()).hasMatch());
        const QString& text = outcome.text;
        QVERIFY2(text.startsWith(header), qPrintable(text.left(300)));

        // Every section in order, pointers as 0x..., registers and images filled in.
        QRegularExpression order(R"(\nPID:     \d+\nPC:      0x[0-9a-f]+\nFP:      0x[0-9a-f]+\nSP:      0x[0-9a-f]+\n)"
                                 R"(LR:      0x0\nTime:    \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\n\nBacktrace:\n0   )"
                                 R"([\s\S]*\n\nExecutable: \S+\nThread:     \S+ \(id=0x[0-9a-f]+\)\n)"
                                 R"(Registers \(x86_64\):\n rax=0x[0-9a-f]{16}  rbx=[\s\S]*)"
                                 R"( rip=0x[0-9a-f]{16}  rflags=0x[0-9a-f]{16}  cs=0x[0-9a-f]+ fs=0x[0-9a-f]+ gs=0x[0-9a-f]+\n\n)"
                                 R"(\nLoaded modules:\n  base=0x[0-9a-f]+ slide=0x[0-9a-f]+ uuid=[0-9a-f]{40}  \S*tst_CrashHandler\n)"
                                 R"([\s\S]*libc\.so\.6\n[\s\S]*\n--\nSymbolicate with addr2line)");
        QVERIFY2(order.match(text).hasMatch(), qPrintable(text));
        // glibc prints a null pointer as "(nil)" with %p; the log has to show 0x0 instead.
        QVERIFY(!text.contains("(nil)"));
        // This is the end of the closing hint, so finding it shows that the handler got through to
        // its last line.
        QVERIFY(text.endsWith("0x4a3f2c\n"));
    }

    void backtraceStartsAtTheFaultingFunction()
    {
        const Outcome outcome = crashChild("segv");
        const QStringList lines = outcome.text.split('\n');
        const int start = lines.indexOf("Backtrace:");
        QVERIFY(start > 0);
        // Frame 0 must be the function that faulted, with no frames of the handler before it. The
        // name appears without mangling because the function is extern "C".
        const QRegularExpression frame(R"(^0   tst_CrashHandler\s+0x[0-9a-f]+ \[\+0x[0-9a-f]+\]  rzCrashByNullWrite \+ \d+$)");
        QVERIFY2(frame.match(lines.at(start + 1)).hasMatch(), qPrintable(lines.at(start + 1)));
        // The walk reaches the caller in the test program, named as the binary holds it.
        QVERIFY2(outcome.text.contains("_ZN7crashes3runERK7QString + "), qPrintable(outcome.text));
        QVERIFY(outcome.text.contains("Thread:     main (id=0x"));
    }

    void crashOnAnotherThreadNamesIt()
    {
        const Outcome outcome = crashChild("thread");
        QCOMPARE(outcome.signal, int(SIGSEGV));
        QVERIFY2(outcome.text.contains("Thread:     rz-worker (id=0x"), qPrintable(outcome.text));
        QVERIFY(outcome.text.contains("rzCrashByNullWrite + "));
    }

    // The handler allocates nothing: a crash while the allocator's lock is held still gives a
    // whole log, every time.
    void crashInsideMallocGivesAWholeLog()
    {
        // Where in the loop the signal lands is a matter of chance, and a single run could miss
        // the moment when the lock is held.
        for (int run = 0; run < 20; ++run) {
            const Outcome outcome = crashChild("inside-malloc");
            QCOMPARE(outcome.signal, int(SIGSEGV));
            QCOMPARE(outcome.logs.size(), 1);
            QVERIFY2(outcome.text.contains("\nLoaded modules:\n  base="), qPrintable(outcome.text));
            QVERIFY2(outcome.text.endsWith("0x4a3f2c\n"), qPrintable(outcome.text));
        }
    }

    // The numbers are those the handler passes to the section hook, in the order in which the
    // sections stand in the log. The second column is text that comes before the cut.
    void faultWhileWritingSkipsOnlyThatSection_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("cutAfter");
        QTest::newRow("backtrace") << 0 << "\nBacktrace:\n";
        QTest::newRow("thread") << 1 << "\n\n";
        QTest::newRow("registers") << 2 << " (id=0x";
        QTest::newRow("loaded images") << 3 << "\nLoaded modules:\n";
    }
    void faultWhileWritingSkipsOnlyThatSection()
    {
        QFETCH(int, section);
        QFETCH(QString, cutAfter);
        // The child's hook writes through a null pointer when the handler reaches this section, so
        // a second fault occurs while the first is being logged.
        const Outcome outcome = crashChild(QString("fault-in-section-%1").arg(section));
        QCOMPARE(outcome.signal, int(SIGSEGV));
        QCOMPARE(outcome.logs.size(), 1);
        const QString& text = outcome.text;
        QVERIFY2(text.startsWith("Signal:  11 (Segmentation fault)\n"), qPrintable(text));
        const int cut = text.indexOf("(this section was cut short by a fault while writing it)");
        QVERIFY2(cut > 0, qPrintable(text));
        // Exactly one note: the fault must not spoil a second section.
        QCOMPARE(text.count("cut short"), 1);
        QVERIFY(text.indexOf(cutAfter) < cut);
        // Every later section is still there.
        if (section < 1)
            QVERIFY(text.indexOf("Thread:     main") > cut);
        // For section 1, the check above does not apply, while the registers and the modules must
        // still follow the cut.
        if (section < 2)
            QVERIFY(text.indexOf("Registers (x86_64):") > cut);
        if (section < 3)
            QVERIFY(text.indexOf("\nLoaded modules:\n  base=") > cut);
        QVERIFY(text.endsWith("0x4a3f2c\n"));
    }

    void overlongCrashFolderInstallsNothing()
    {
        QString longBase = QDir::homePath() + "/long";
        // Each round adds 101 bytes until the path has at least 1100. Many short components are
        // used because a single name is usually limited to 255 bytes.
        while (longBase.toUtf8().size() < 1100)
            longBase += "/" + QString(100, QLatin1Char('d'));
        QVERIFY(QDir().mkpath(longBase));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", longBase);
        // The child still dies from the signal, now without a log. crashChild looks in the
        // parent's own crash folder, so the long one is checked separately below.
        QCOMPARE(crashChild("segv", env).signal, int(SIGSEGV));
        const QString crashes = longBase + "/Zorvi/ZorviRizadadore/crashes";
        QVERIFY(QDir(crashes).entryList(QDir::Files).isEmpty());
    }
};

int main(int argc, char** argv)
{
    // Handled before TestEnv is made: with a fresh environment of its own the child would write
    // its log where the parent does not look.
    if (argc == 3 && qstrcmp(argv[1], "--crash") == 0) {
        QCoreApplication app(argc, argv);
        return crashes::run(QString::fromLatin1(argv[2]));
    }
    rztest::TestEnv env;
    QCoreApplication app(argc, argv);
    TestCrashHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CrashHandler.moc"
