/*
 * Builds a complete update scene on the local machine: sealed bundles, an installation, signed
 * releases and an HTTP server that offers them. prepare() comes first, since it sets the paths and
 * the server address the other methods use. A test then makes a release, stages it, and starts a
 * helper or the application on the installed bundle. The outcome is read from outside, through log
 * files, the notification file, the installed plist and /proc. install() puts a chosen bundle back
 * between runs.
 */
#include "UpdateInstallFixture.h"

#include "RzWait.h"
#include "UpdateFixture.h"
#include "UpdateTestSettings.h"

#include "services/update/BundleValidation.h"
#include "services/update/UpdateLocation.h"
#include "services/update/UpdateManifest.h"
#include "services/update/UpdateSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QMap>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a tool to the end; its output goes to ours.
bool run(const QString& program, const QStringList& arguments)
{
    // A failed start, a timeout, a crash and a non-zero exit code all count as failure. A tool
    // still running after the five minutes is killed when `process` is destroyed.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForStarted(30000) && process.waitForFinished(300000)
        && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool releaseTool(const QStringList& arguments)
{
    return run(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(RZ_UPDATE_RELEASE_TOOL)} + arguments);
}

bool seal(const QString& bundle)
{
    // Identifier and team come from the current settings, so the seal follows whatever settings
    // are in force.
    const UpdateSettings& settings = UpdateSettings::current();
    return releaseTool({"seal", bundle, "--key", RZ_UPDATE_TEST_KEYS "/code_seal_test.pem", "--identifier",
                        settings.bundleIdentifier, "--team", settings.teamIdentifier});
}

} // namespace

// Applications are ended first by their executable path, which also reaches ones that some other
// process started. The loop then stops what is left of the fixture's own children, such as a
// sleeping parent.
UpdateInstallFixture::~UpdateInstallFixture()
{
    endApplications();
    for (auto& process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(30000);
        }
    }
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished(30000);
    }
}

// Returns an empty string on success, otherwise the reason for the failure.
QString UpdateInstallFixture::prepare()
{
    home = QDir::homePath();
    templates = home + "/templates";
    m_releases = home + "/releases";
    const QString apps = home + "/Applications";
    // mkpath() leaves the mode to the umask, so it is set explicitly afterwards.
    QDir().mkpath(apps);
    ::chmod(QFile::encodeName(apps).constData(), 0755);
    installed = apps + "/ZorviRizadadore.app";
    executable = installed + QLatin1String(UpdateSettings::executableSuffix);
    // The bundles are copied before sealing, which leaves the source bundles unchanged and gives
    // install() and makeRelease() sealed templates to work from.
    for (const char* version : {"2.0.1", "2.0.2"}) {
        const QString target = templates + "/" + version;
        QDir().mkpath(target);
        if (!run("/bin/cp", {"-a", QStringLiteral(RZ_UPDATE_BUNDLES "/") + version + "/ZorviRizadadore.app", target})
            || !seal(target + "/ZorviRizadadore.app"))
            return QStringLiteral("cannot seal the %1 bundle").arg(version);
    }
    // stateDir is still empty here, so this first install() skips removing the state folder.
    if (!install("2.0.1"))
        return QStringLiteral("cannot install 2.0.1");
    if (!UpdateLocation::locateInstallation(executable))
        return QStringLiteral("the test installation is not accepted");
    stateDir = UpdateLocation::stateDir();

    QDir().mkpath(m_releases);
    m_server.setProcessChannelMode(QProcess::SeparateChannels);
    // The -u switch stops Python from buffering its output; otherwise the banner could sit in the
    // server's buffer while the loop below waits for it.
    m_server.start("/usr/bin/python3", {"-u", RZ_UPDATE_TEST_TOOLS "/update_server.py", "--root", m_releases});
    if (!m_server.waitForStarted(30000))
        return QStringLiteral("the update server does not start");
    QByteArray banner;
    // One read may deliver only part of the line, so pieces are collected until the newline
    // arrives.
    while (!banner.contains('\n')) {
        if (!m_server.waitForReadyRead(30000))
            return QStringLiteral("the update server gives no port");
        banner += m_server.readLine();
    }
    m_serverAddress = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(banner.trimmed().split(' ').last());
    if (makeRelease("main", "2.0.2", "2.0.2", true).isEmpty())
        return QStringLiteral("cannot release 2.0.2");
    return {};
}

// Returns the template name that makeRelease() and install() take as their bundle, or an empty
// string on failure. Mode "x" gives "stub-x".
QString UpdateInstallFixture::makeStub(const QString& mode)
{
    const QString name = "stub-" + mode;
    const QString bundle = templates + "/" + name + "/ZorviRizadadore.app";
    // QFile::copy() does not overwrite, so an earlier stub of the same mode has to go first.
    QDir(templates + "/" + name).removeRecursively();
    QDir().mkpath(bundle + "/Contents/MacOS");
    QDir().mkpath(bundle + "/Contents/Resources");
    // With the plist of 2.0.2 the stub carries that version although its executable is a different
    // one.
    QFile::copy(templates + "/2.0.2/ZorviRizadadore.app/Contents/Info.plist", bundle + "/Contents/Info.plist");
    QFile::copy(RZ_UPDATE_BUNDLES "/rz_update_stub", bundle + "/Contents/MacOS/ZorviRizadadore");
    ::chmod(QFile::encodeName(bundle + "/Contents/MacOS/ZorviRizadadore").constData(), 0755);
    QFile file(bundle + "/Contents/Resources/stub-mode");
    if (!file.open(QIODevice::WriteOnly) || file.write(mode.toUtf8() + "\n") < 0)
        return {};
    // Closing flushes the mode to disk before the bundle is sealed.
    file.close();
    return seal(bundle) ? name : QString();
}

QString UpdateInstallFixture::makeRelease(const QString& name, const QString& bundle, const QString& version,
                                          bool delta, const QString& base)
{
    QStringList arguments{"release", "--bundle", templates + "/" + bundle + "/ZorviRizadadore.app", "--version",
                          version, "--platform", UpdateSettings::current().platform(), "--key",
                          RZ_UPDATE_TEST_KEYS "/update_signing_test.pem", "--out", m_releases + "/" + name};
    // The base version is fixed, so `base` has to name a template of 2.0.1.
    if (delta)
        arguments << "--base" << templates + "/" + base + "/ZorviRizadadore.app" << "--base-version" << "2.0.1";
    // The returned name is also the release's folder below the server root, which is how stage()
    // addresses it.
    return releaseTool(arguments) ? name : QString();
}

QString UpdateInstallFixture::releaseFile(const QString& name, const QString& relative) const
{
    return m_releases + "/" + name + "/software/ZorviRizadadore/" + UpdateSettings::current().platform() + "/"
        + relative;
}

bool UpdateInstallFixture::install(const QString& bundle)
{
    // Running copies must end before the bundle is removed: Linux then marks their /proc link as
    // deleted, and runningApplications() would no longer find them.
    endApplications();
    // With the old folder still there, cp would place the new bundle inside it instead of in its
    // place.
    QDir(installed).removeRecursively();
    if (!stateDir.isEmpty())
        QDir(stateDir).removeRecursively();
    return run("/bin/cp", {"-a", templates + "/" + bundle + "/ZorviRizadadore.app", installed});
}

// Returns the path of the prepared stage folder, or an empty string if the check or the
// preparation fails. The service address stays on this release afterwards.
QString UpdateInstallFixture::stage(const QString& release, bool fullRoute)
{
    updatetest::setServiceAddress(m_serverAddress + "/" + release);
    CheckResult check = UpdateManifest::fetchManifest(nullptr);
    if (check.error != UpdateError::None)
        return {};
    // Without any delta base in the check, the preparation is left with the full package.
    if (fullRoute)
        check.deltaFrom.clear();
    const PreparedUpdate prepared = UpdatePreparation::prepareUpdate(check, {}, nullptr);
    if (prepared.error != 0 || !prepared.stage)
        return {};
    // The folder has to survive `prepared`, because the helper is started on its path later.
    prepared.stage->setAutoRemove(false);
    return prepared.stage->path();
}

// A sleeping process plays the parent whose id is handed to startHelper(); it exits by itself
// after `seconds`. Zero means it did not start.
qint64 UpdateInstallFixture::startParent(int seconds)
{
    auto process = std::make_unique<QProcess>();
    process->start("/bin/sleep", {QString::number(seconds)});
    if (!process->waitForStarted(30000))
        return 0;
    m_processes.push_back(std::move(process));
    return m_processes.back()->processId();
}

QProcess* UpdateInstallFixture::startHelper(const QString& stage, const QString& parent)
{
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(home + "/helper.log");
    // Both streams share one file. Opening it for output empties it, so each helper starts a fresh
    // log, and appending keeps the second opening from emptying it again.
    process->setStandardErrorFile(home + "/helper.log", QIODevice::Append);
    process->start(executable, {"--local-update-helper", stage, parent});
    if (!process->waitForStarted(30000))
        return nullptr;
    m_processes.push_back(std::move(process));
    // The fixture keeps ownership. Callers may hold the pointer while more processes are added,
    // because the vector moves only the owning pointers, not the processes.
    return m_processes.back().get();
}

QProcess* UpdateInstallFixture::startApplication(const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(executable, arguments);
    if (!process->waitForStarted(30000))
        return nullptr;
    m_processes.push_back(std::move(process));
    return m_processes.back().get();
}

QString UpdateInstallFixture::helperLog() const
{
    return QString::fromUtf8(readFile(home + "/helper.log"));
}

QString UpdateInstallFixture::applicationLog() const
{
    QString text;
    const QDir dir(qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvi/ZorviRizadadore/log");
    for (const QString& name : dir.entryList({"*.log"}, QDir::Files, QDir::Name))
        text += QString::fromUtf8(readFile(dir.filePath(name)));
    return text;
}

int UpdateInstallFixture::starts(const QString& version) const
{
    // The line end keeps version 2.0.1 from also counting 2.0.10. The count covers all log files
    // in the folder.
    return applicationLog().count("Initializing ZorviRizadadore " + version + "\n");
}

QJsonObject UpdateInstallFixture::notification() const
{
    // A missing or malformed file gives an empty object.
    return QJsonDocument::fromJson(readFile(UpdateLocation::resultNotificationPath())).object();
}

QString UpdateInstallFixture::installedVersion() const
{
    QMap<QString, QString> plist;
    BundleValidation::readInfoPlist(installed + "/Contents/Info.plist", &plist);
    return plist.value("CFBundleShortVersionString");
}

// Finds processes by the file they execute, so copies not started by the fixture count too. Before
// prepare() has set `executable`, nothing matches.
QList<qint64> UpdateInstallFixture::runningApplications() const
{
    QList<qint64> pids;
    const QByteArray wanted = QFile::encodeName(executable);
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (!number)
            continue;
        char target[4096] = {};
        // readlink() adds no terminator and returns the length, which is why the comparison uses
        // exactly that many bytes.
        const ssize_t length = ::readlink(QString("/proc/%1/exe").arg(pid).toLatin1().constData(), target,
                                          sizeof target - 1);
        // A killed process remains as a zombie until its parent collects it, with a stat such as
        // "123 (name) Z ". Skipping those keeps endApplications() from waiting for them.
        if (length > 0 && QByteArray(target, int(length)) == wanted
            && !readFile(QString("/proc/%1/stat").arg(pid)).contains(") Z "))
            pids.append(pid);
    }
    return pids;
}

void UpdateInstallFixture::endApplications()
{
    for (qint64 pid : runningApplications())
        ::kill(pid_t(pid), SIGKILL);
    // These may not be our children, so their end is watched through /proc instead of a QProcess.
    rztest::waitUntil([this] { return runningApplications().isEmpty(); });
}

QByteArray UpdateInstallFixture::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Changes one byte and keeps the length: 'A' becomes 'B', anything else becomes 'A', so the
// content always differs. `index` must lie within the manifest.
void UpdateInstallFixture::alterManifest(const QString& stage, int index)
{
    QByteArray manifest = readFile(stage + "/manifest.json");
    manifest[index] = manifest[index] == 'A' ? 'B' : 'A';
    updatetest::writeFile(stage + "/manifest.json", manifest, 0600);
}
