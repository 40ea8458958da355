/*
 * Runs the program under test on a private Xvfb display and drives it from outside through
 * command-line tools. prepare() has to come first: it starts the display and creates the stub
 * folder and the control FIFO, whose paths applicationEnvironment() later hands to the program.
 * From then on tests act through xdotool, import and xprop, which all go through run(), and learn
 * the outcome from the log, the window list and the screen. A killed display can be replaced while
 * the other prepared paths stay valid.
 */
#include "WorkspaceAppFixture.h"

#include "RzWait.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcessEnvironment>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Besides start-up, this limits the waits for log lines, for the end after SIGTERM and for the
// input focus.
constexpr int kStartMs = 30000;
// Cut off before the duration, which differs from run to run, so that the line can be counted as
// fixed text.
const QString kStarted = QStringLiteral("Application initialized successfully in");

// "PATH=/bin" gives "PATH". An entry without '=' comes back whole, because left() returns the
// entire string for a negative length.
QString variableName(const QString& entry)
{
    return entry.left(entry.indexOf(QLatin1Char('=')));
}

} // namespace

WorkspaceAppFixture::WorkspaceAppFixture()
    : m_env(std::make_unique<rztest::TestEnv>())
{
}

WorkspaceAppFixture::~WorkspaceAppFixture()
{
    // The destructor body runs before the members are destroyed, so the processes are gone before
    // m_env is released.
    stop();
}

QString WorkspaceAppFixture::startDisplay()
{
    // With -displayfd the server picks a free display number itself and writes it to descriptor 1,
    // its standard output, so tests running side by side do not compete for a number.
    m_xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0",
                                         QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight), "-nolisten", "tcp"});
    if (!m_xvfb.waitForStarted())
        return QStringLiteral("Xvfb did not start");
    if (!rztest::waitUntil([&] { return m_xvfb.canReadLine(); }))
        return QStringLiteral("Xvfb named no display");
    // The server prints the bare number: "99" and a newline become ":99".
    m_display = QStringLiteral(":") + QString::fromLatin1(m_xvfb.readLine().trimmed());
    return QString();
}

void WorkspaceAppFixture::killDisplay()
{
    // SIGKILL leaves the server no chance to say goodbye to its clients. The wait matters for
    // restartDisplay(), as a QProcess that is still running cannot be started again.
    m_xvfb.kill();
    m_xvfb.waitForFinished();
}

// The new server may get another number. m_display follows it, but a program or compositor started
// earlier keeps the old one.
QString WorkspaceAppFixture::restartDisplay()
{
    killDisplay();
    return startDisplay();
}

QString WorkspaceAppFixture::prepare(bool compositor)
{
    const QString display = startDisplay();
    if (!display.isEmpty())
        return display;
    // The compositor is a client of the new display, so it can start only once m_display is known.
    if (compositor) {
        QProcessEnvironment compositorEnv = QProcessEnvironment::systemEnvironment();
        compositorEnv.insert(QStringLiteral("DISPLAY"), m_display);
        m_compositor.setProcessEnvironment(compositorEnv);
        m_compositor.start(QStringLiteral("xcompmgr"), {});
        if (!m_compositor.waitForStarted())
            return QStringLiteral("xcompmgr did not start");
    }

    m_bin = m_env->root() + "/bin";
    if (!QDir().mkpath(m_bin))
        return QStringLiteral("cannot create ") + m_bin;
    m_stubLog = m_env->root() + "/xdg-open.log";
    QFile stub(m_bin + "/xdg-open");
    if (!stub.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + stub.fileName();
    // Each call appends its arguments, joined by spaces, as one line. The log file does not exist
    // until the first call.
    stub.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" + QFile::encodeName(m_stubLog) + "\"\n");
    // Closing flushes QFile's buffer, so the script is complete before anything can run it.
    stub.close();
    if (!stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("cannot make the xdg-open stub executable");

    m_fifo = m_env->root() + "/camera-control";
    // mkfifo() fails on a path that already exists, so prepare() succeeds once per fixture.
    if (::mkfifo(QFile::encodeName(m_fifo).constData(), 0600) != 0)
        return QStringLiteral("cannot create ") + m_fifo;
    return QString();
}

// Creates the folder too, because the program may not have run yet. The file is truncated, so
// `json` becomes its whole content.
QString WorkspaceAppFixture::writeSettings(const QByteArray& json) const
{
    if (!QDir().mkpath(root() + "/config"))
        return QStringLiteral("cannot create the config folder");
    QFile settings(settingsFile());
    if (!settings.open(QIODevice::WriteOnly) || settings.write(json) != json.size())
        return QStringLiteral("cannot write ") + settingsFile();
    return QString();
}

QString WorkspaceAppFixture::startApplication(const QStringList& environment)
{
    // The log outlives a single start. With one start already logged, the wait below asks for two
    // such lines and cannot be satisfied by the old one.
    const int startsBefore = int(log().count(kStarted));
    m_app.setEnvironment(applicationEnvironment(environment));
    m_app.setProcessChannelMode(QProcess::ForwardedChannels);
    m_app.start(qEnvironmentVariable("RZ_APP_EXECUTABLE"), {});
    if (!m_app.waitForStarted())
        return QStringLiteral("the program did not start: ") + m_app.errorString();
    if (!waitForLog(kStarted, startsBefore + 1))
        return QStringLiteral("the program did not finish its start-up:\n") + log();
    return QString();
}

// Builds the list in layers: inherited entries whose names are not dropped, then the fixture's
// own, then those of the caller.
QStringList WorkspaceAppFixture::applicationEnvironment(const QStringList& environment) const
{
    QStringList own{"DISPLAY=" + m_display,
                    "PATH=" + m_bin + ":" + qEnvironmentVariable("PATH"),
                    QStringLiteral("QXSDK_BACKENDS=virtual"),
                    QStringLiteral("QXSDK_VIRTUAL_CAMERA=1"),
                    "QXSDK_VIRTUAL_CONTROL=" + m_fifo,
                    QStringLiteral("LIBGL_ALWAYS_SOFTWARE=1")};
    own << environment;
    // The desktop of the machine running the tests must not reach the program: no platform
    // theme, no other display, no scaling (the tests compute screen positions).
    QStringList dropped{"XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY",
                        "QT_SCALE_FACTOR"};
    // Dropping applies to inherited entries only. A caller's "QT_QPA_PLATFORM=offscreen" therefore
    // still gets through, although that name is on the list.
    for (const QString& entry : own)
        dropped << variableName(entry);
    QStringList result;
    for (const QString& entry : m_env->childEnvironment())
        if (!dropped.contains(variableName(entry)))
            result << entry;
    // A later entry of the same name wins.
    for (int i = 0; i < own.size(); ++i) {
        // With "PATH=a" followed by "PATH=b", the first finds a later namesake and is skipped, so
        // just "PATH=b" is appended.
        bool replaced = false;
        for (int j = i + 1; j < own.size(); ++j)
            replaced = replaced || variableName(own.at(j)) == variableName(own.at(i));
        if (!replaced)
            result << own.at(i);
    }
    return result;
}

// A program that has already ended counts as success. On a timeout the result is false and the
// process is left running for stop().
bool WorkspaceAppFixture::terminateApplication()
{
    if (m_app.state() == QProcess::NotRunning)
        return true;
    ::kill(pid_t(m_app.processId()), SIGTERM);
    return m_app.waitForFinished(kStartMs);
}

void WorkspaceAppFixture::stop()
{
    // The clients go before the server, so the program can shut down with its display still there.
    // Processes that are not running are skipped, which makes a repeated call harmless.
    for (QProcess* process : {&m_app, &m_compositor, &m_xvfb}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(10000)) {
                process->kill();
                process->waitForFinished();
            }
        }
    }
}

QString WorkspaceAppFixture::root() const
{
    return m_env->dataHome() + "/Zorvi/ZorviRizadadore";
}

QString WorkspaceAppFixture::settingsFile() const
{
    return root() + "/config/settings.json";
}

QString WorkspaceAppFixture::captureFolder() const
{
    return m_env->home() + "/Documents/ZorviRizadadore/Capture";
}

QString WorkspaceAppFixture::moviesFolder() const
{
    return m_env->home() + "/Documents/ZorviRizadadore/Movies";
}

QString WorkspaceAppFixture::log() const
{
    return m_env->applicationLog();
}

// Counts over the whole log, including lines from before the call and from earlier starts, so
// `count` is a running total.
bool WorkspaceAppFixture::waitForLog(const QString& text, int count) const
{
    return rztest::waitUntil([&] { return log().count(text) >= count; }, kStartMs);
}

// Blocks until the tool ends, for at most 30 seconds. The exit code is not reported: a tool that
// fails shows up as empty or unexpected output.
QByteArray WorkspaceAppFixture::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    process.waitForFinished(30000);
    return process.readAllStandardOutput().trimmed();
}

void WorkspaceAppFixture::xdotool(const QStringList& arguments) const
{
    run(QStringLiteral("xdotool"), arguments);
}

void WorkspaceAppFixture::key(const QString& keys) const
{
    // Modifiers still held down are released for the key press, so "space" does not arrive as a
    // shortcut.
    xdotool({"key", "--clearmodifiers", keys});
}

void WorkspaceAppFixture::click(const QPoint& screen) const
{
    xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y()), "click", "1"});
}

// QRect(760, 344, 400, 300) becomes the geometry "400x300+760+344". The trimming in run() leaves
// the PNG intact, since its first and last bytes are not white space. Output that is no PNG gives
// a null image.
QImage WorkspaceAppFixture::grab(const QRect& rect) const
{
    return QImage::fromData(run(QStringLiteral("import"),
                                {"-window", "root", "-crop",
                                 QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()),
                                 "png:-"}),
                            "PNG");
}

void WorkspaceAppFixture::shot(const QString& name) const
{
    const QString folder = qEnvironmentVariable("RZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        grab(QRect(0, 0, kScreenWidth, kScreenHeight)).save(folder + "/" + name + ".png");
}

bool WorkspaceAppFixture::control(const QByteArray& line) const
{
    // Without O_NONBLOCK the open would hang until somebody reads the FIFO. With it, the call
    // fails at once when there is no reader, and the caller can try again.
    const int fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    const QByteArray text = line + "\n";
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    ::close(fd);
    return written;
}

QList<QPair<QString, QRect>> WorkspaceAppFixture::windows() const
{
    // A process that is not running has the id 0, which is no use for a search.
    if (m_app.state() != QProcess::Running)
        return {};
    return windowsOf(m_app.processId());
}

QList<QPair<QString, QRect>> WorkspaceAppFixture::windowsOf(qint64 pid) const
{
    QList<QPair<QString, QRect>> found;
    const QList<QByteArray> ids =
        run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", QString::number(pid)}).split('\n');
    // Empty output still splits into one empty element, which is skipped here.
    for (const QByteArray& id : ids) {
        if (id.isEmpty())
            continue;
        // The tool prints NAME=value lines: "WIDTH=1920" is stored as 1920 under "WIDTH".
        const QByteArray shell = run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::fromLatin1(id)});
        QHash<QByteArray, int> values;
        for (const QByteArray& line : shell.split('\n')) {
            const int equals = line.indexOf('=');
            if (equals > 0)
                values.insert(line.left(equals), line.mid(equals + 1).toInt());
        }
        // A window that vanished between the two calls has no values and gets a 0x0 rectangle,
        // which mainWindow() cannot pick.
        found.append({QString::fromLatin1(id),
                      QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"))});
    }
    return found;
}

// Takes the window with the largest area. The comparison is strict, so the first of two equals
// wins, and without windows the rectangle stays empty.
QRect WorkspaceAppFixture::mainWindow() const
{
    QRect largest;
    for (const auto& window : windows())
        if (window.second.width() * window.second.height() > largest.width() * largest.height())
            largest = window.second;
    return largest;
}

// Chooses as mainWindow() does, but from a fresh window list. The id is empty when there is no
// window.
QString WorkspaceAppFixture::mainWindowId() const
{
    QPair<QString, QRect> largest;
    for (const auto& window : windows())
        if (window.second.width() * window.second.height() > largest.second.width() * largest.second.height())
            largest = window;
    return largest.first;
}

QByteArray WorkspaceAppFixture::windowType(const QString& id) const
{
    return run(QStringLiteral("xprop"), {"-id", id, "_NET_WM_WINDOW_TYPE"});
}

QString WorkspaceAppFixture::focusedWindow() const
{
    return QString::fromLatin1(run(QStringLiteral("xdotool"), {"getwindowfocus"}));
}

bool WorkspaceAppFixture::focusWindow(const QString& id) const
{
    // mainWindowId() yields an empty id when no window is up; returning at once saves polling
    // until the timeout.
    if (id.isEmpty())
        return false;
    // Asked again until it holds: a window that has just been mapped may not take it yet. (No
    // --sync: it would wait for good on a window that goes away meanwhile.)
    return rztest::waitUntil([&] {
        xdotool({"windowfocus", id});
        return focusedWindow() == id;
    }, kStartMs);
}
