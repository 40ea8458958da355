/*
 * Checks where an installation is accepted and how the state folder beside it is guarded, using
 * real folders, modes and links in the test home. The order of the methods matters: the refused
 * locations come first, while no path is set, then acceptedLocationAndState() locates the bundle
 * and leaves a valid state folder. The staging, lock and removal tests work inside that folder and
 * cannot run without it. The last two methods check small helpers that need no installation.
 */
#include "RzTestEnv.h"
#include "UnprivilegedRun.h"

#include "services/update/UpdateLocation.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

using UpdateLocation::UpdateLock;

namespace {

// Sets the mode with chmod because mkpath() is subject to the umask. Only the last folder of the
// path gets the mode; parents that are created on the way do not. A folder that already exists is
// given the new mode.
void makeDir(const QString& path, mode_t mode)
{
    QDir().mkpath(path);
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// A bundle at `parent`/ZorviRizadadore.app with its executable; returns the executable path.
QString makeBundle(const QString& parent, const QString& name = "ZorviRizadadore.app")
{
    const QString bundle = parent + "/" + name;
    // makeDir() sets the mode of MacOS only, so the bundle and Contents get theirs separately.
    // With a umask of 002 they would otherwise be 0775, which is refused for a bundle.
    makeDir(bundle + "/Contents/MacOS", 0755);
    ::chmod(QFile::encodeName(bundle).constData(), 0755);
    ::chmod(QFile::encodeName(bundle + "/Contents").constData(), 0755);
    // An empty file will do, as nothing here runs it.
    QFile exe(bundle + "/Contents/MacOS/ZorviRizadadore");
    exe.open(QIODevice::WriteOnly);
    exe.close();
    ::chmod(QFile::encodeName(exe.fileName()).constData(), 0755);
    return exe.fileName();
}

} // namespace

// The locate decision is taken once per process, so each case that needs a fresh decision runs
// in a fresh home folder and compares the result only where it is the first success.
class tst_UpdateLocation : public QObject
{
    Q_OBJECT

    QString m_home;

private slots:
    void initTestCase()
    {
        if (::getuid() == 0)
            QSKIP("running as root, which the updater refuses");
        m_home = QDir::homePath();
        makeDir(m_home + "/Applications", 0755);
    }

    void refusedLocations_data()
    {
        // The word selects the branch in refusedLocations() that spoils one thing about an
        // otherwise good installation.
        QTest::addColumn<QString>("setup");
        QTest::newRow("other bundle name") << "name";
        QTest::newRow("copy in downloads") << "downloads";
        QTest::newRow("reached through a link") << "linked";
        QTest::newRow("bundle mode 0775") << "groupwrite";
        QTest::newRow("parent world-writable") << "parentwrite";
        QTest::newRow("parent group-writable") << "parentgroupwrite";
        QTest::newRow("parent not writable") << "parentreadonly";
        QTest::newRow("executable with another suffix") << "suffix";
    }

    void refusedLocations()
    {
        QFETCH(QString, setup);
        const QString apps = m_home + "/Applications";
        QString exe;
        if (setup == "name") {
            exe = makeBundle(apps, "ZorviRizadadore 2.app");
        } else if (setup == "downloads") {
            exe = makeBundle(m_home + "/Downloads");
        } else if (setup == "linked") {
            makeBundle(m_home + "/Elsewhere");
            QVERIFY(QFile::link(m_home + "/Elsewhere/ZorviRizadadore.app", apps + "/ZorviRizadadore.app"));
            // The path is spelled exactly like a good one; only the bundle itself is a link to a
            // folder elsewhere.
            exe = apps + "/ZorviRizadadore.app/Contents/MacOS/ZorviRizadadore";
        } else if (setup == "suffix") {
            // makeBundle() creates the program without the "2", so the path given here names a
            // file that does not exist inside a good bundle.
            exe = makeBundle(apps) + "2";
        } else {
            // These cases differ from a good bundle in a single mode. A parent with 0555 is
            // refused too: the state folder has to be created in it.
            exe = makeBundle(apps);
            const QString bundle = apps + "/ZorviRizadadore.app";
            if (setup == "groupwrite")
                ::chmod(QFile::encodeName(bundle).constData(), 0775);
            else if (setup == "parentwrite")
                ::chmod(QFile::encodeName(apps).constData(), 0777);
            else if (setup == "parentgroupwrite")
                ::chmod(QFile::encodeName(apps).constData(), 0775);
            else if (setup == "parentreadonly")
                ::chmod(QFile::encodeName(apps).constData(), 0555);
        }
        // The answer is kept and checked only after the clean-up. A failing QVERIFY returns at
        // once and would leave the changed modes and the bundle to the next row; a parent still at
        // 0555 could not even be emptied.
        const bool accepted = UpdateLocation::locateInstallation(exe);
        ::chmod(QFile::encodeName(apps).constData(), 0755);
        QDir(apps).removeRecursively();
        QFile::remove(apps + "/ZorviRizadadore.app");
        makeDir(apps, 0755);
        QVERIFY(!accepted);
        // A refusal must leave no path behind, so that the later accepted case is the first
        // success in this process.
        QVERIFY(UpdateLocation::bundlePath().isEmpty());
    }

    // Runs last among the location cases: from here on the paths are set.
    void acceptedLocationAndState()
    {
        const QString exe = makeBundle(m_home + "/Applications");
        QVERIFY(UpdateLocation::locateInstallation(exe));
        const QString bundle = m_home + "/Applications/ZorviRizadadore.app";
        QCOMPARE(UpdateLocation::bundlePath(), bundle);
        const QString state = m_home + "/Applications/.zorvivisualizer-update-" + QString::number(::getuid());
        QCOMPARE(UpdateLocation::stateDir(), state);
        QCOMPARE(UpdateLocation::journalPath(), state + "/.update-journal.json");
        QCOMPARE(UpdateLocation::resultNotificationPath(), state + "/last-update-result.json");

        // State folder: missing, 0755, a link to a 0700 folder, then right.
        QVERIFY(!UpdateLocation::validateStateDir());
        makeDir(state, 0755);
        QVERIFY(!UpdateLocation::validateStateDir());
        QDir(state).removeRecursively();
        makeDir(m_home + "/private-state", 0700);
        QVERIFY(QFile::link(m_home + "/private-state", state));
        QVERIFY(!UpdateLocation::validateStateDir());
        // The link has to go first: mkpath() would accept it as an existing folder and chmod would
        // follow it, changing private-state while the state path remained a link.
        QVERIFY(QFile::remove(state));
        makeDir(state, 0700);
        QVERIFY(UpdateLocation::validateStateDir());
    }

    // A valid name is .update- followed by at least one character, letters and digits only,
    // directly inside the state folder and with mode 0700. Each bad row breaks one of these rules.
    void stagingFolders_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("valid");
        QTest::newRow("good") << "/.update-Ab12Cd" << 0700 << true;
        QTest::newRow("underscore") << "/.update-Ab_2Cd" << 0700 << false;
        QTest::newRow("nested") << "/.update-outer/.update-inner" << 0700 << false;
        QTest::newRow("mode 0750") << "/.update-mode50" << 0750 << false;
        QTest::newRow("no suffix") << "/.update-" << 0700 << false;
    }

    void stagingFolders()
    {
        QFETCH(QString, relative);
        QFETCH(int, mode);
        QFETCH(bool, valid);
        // Were the state folder unset, the path would begin at the root of the file system, and
        // makeDir() would try to create /.update-Ab12Cd there.
        QVERIFY(!UpdateLocation::stateDir().isEmpty());
        const QString path = UpdateLocation::stateDir() + relative;
        // The chmod that follows gives the parent 0700 as well. In the nested row the parent is
        // .update-outer, whose mode came from the umask, so the refusal is due to the nesting and
        // not to that mode.
        makeDir(path, mode_t(mode));
        ::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0700);
        QCOMPARE(UpdateLocation::validateStagingDir(path), valid);
    }

    void lock()
    {
        const QString lockPath = UpdateLocation::stateDir() + "/.update.lock";
        UpdateLock first = UpdateLocation::acquireUpdateLock();
        QCOMPARE(first.state, UpdateLock::Acquired);
        QVERIFY(first.fd >= 0);
        QFileInfo info(lockPath);
        // Qt's permission flags are hexadecimal digits, not octal ones: 0x0070 stands for the
        // group and 0x0007 for others. The result 0 means that only the owner has access.
        QCOMPARE(int(info.permissions() & 0x0077), 0);
        first.release();
        QCOMPARE(first.fd, -1);

        // Another process holding the lock gives Busy at once.
        QProcess holder;
        // flock runs the shell only once it has the lock, so "held" arriving on the pipe proves
        // that the lock is taken. The shell then waits in read, until closing its input ends it
        // and frees the lock.
        holder.start("/usr/bin/flock", {"--exclusive", lockPath, "/bin/sh", "-c", "echo held; read line"});
        QVERIFY(holder.waitForStarted(30000));
        QVERIFY(holder.waitForReadyRead(30000));
        UpdateLock busy = UpdateLocation::acquireUpdateLock();
        QCOMPARE(busy.state, UpdateLock::Busy);
        // release() is called after Busy and Failed as well, not only after Acquired.
        busy.release();
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        UpdateLock again = UpdateLocation::acquireUpdateLock();
        QCOMPARE(again.state, UpdateLock::Acquired);
        again.release();

        // A lock file that is a link or open to others is refused.
        QVERIFY(QFile::remove(lockPath));
        // The target has mode 0600, so the link is the only reason left to refuse it.
        QFile target(m_home + "/lock-target");
        target.open(QIODevice::WriteOnly);
        target.close();
        ::chmod(QFile::encodeName(target.fileName()).constData(), 0600);
        QVERIFY(QFile::link(target.fileName(), lockPath));
        UpdateLock linked = UpdateLocation::acquireUpdateLock();
        QCOMPARE(linked.state, UpdateLock::Failed);
        linked.release();
        QVERIFY(QFile::remove(lockPath));
        QFile open(lockPath);
        open.open(QIODevice::WriteOnly);
        open.close();
        ::chmod(QFile::encodeName(lockPath).constData(), 0644);
        // The lock file stays behind with mode 0644, so a test added after this one must remove it
        // before it can take the lock.
        UpdateLock readable = UpdateLocation::acquireUpdateLock();
        QCOMPARE(readable.state, UpdateLock::Failed);
        readable.release();
    }

    // Remains inside the state folder go whole, folders the owner cannot read, enter or change
    // included; a link inside is removed, not followed, and nothing outside changes. A path
    // outside the state folder is refused.
    void removeRemains()
    {
        QVERIFY(!UpdateLocation::stateDir().isEmpty());
        const QString remains = UpdateLocation::stateDir() + "/.update-Remain/replacement";
        const QString outside = m_home + "/outside";
        // The outside folder gets mode 0500 and a file, so that a removal that followed the link
        // would show, either in the missing file or in a changed mode.
        makeDir(outside + "/closed", 0755);
        QFile(outside + "/closed/kept").open(QIODevice::WriteOnly);
        ::chmod(QFile::encodeName(outside + "/closed").constData(), 0500);
        makeDir(remains + "/a/closed/inner", 0755);
        QFile(remains + "/a/closed/inner/file").open(QIODevice::WriteOnly);
        // The modes below are taken away from the inside out, because once an outer folder is
        // closed the paths beneath it can no longer be reached. Removal has to open the folders
        // again from the outside in.
        QVERIFY(QFile::link(outside, remains + "/a/out"));
        ::chmod(QFile::encodeName(remains + "/a/closed/inner").constData(), 0555);
        ::chmod(QFile::encodeName(remains + "/a/closed").constData(), 0);
        ::chmod(QFile::encodeName(remains + "/a").constData(), 0500);

        QVERIFY(!UpdateLocation::removeRemains(outside));
        QVERIFY(UpdateLocation::removeRemains(remains));
        QVERIFY(!QFileInfo::exists(remains));
        // Only the named folder goes; the staging folder that held it remains.
        QVERIFY(QFileInfo::exists(UpdateLocation::stateDir() + "/.update-Remain"));
        QVERIFY(QFileInfo::exists(outside + "/closed/kept"));
        struct stat info{};
        QCOMPARE(::stat(QFile::encodeName(outside + "/closed").constData(), &info), 0);
        // The mask 07777 drops the file type bits from st_mode and keeps the permissions.
        QCOMPARE(info.st_mode & 07777, mode_t(0500));
        ::chmod(QFile::encodeName(outside + "/closed").constData(), 0755);
    }

    void readSmallFile()
    {
        const QString path = m_home + "/small";
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(129, 'h'));
        file.close();
        // A file of 129 bytes against a limit of 128 gives nothing, not its first 128 bytes; a
        // file of exactly the limit is read whole. A missing file also reads as empty, so callers
        // cannot tell it from one that is too large.
        QCOMPARE(UpdateLocation::readSmallFile(path, 128), QByteArray());
        QCOMPARE(UpdateLocation::readSmallFile(path, 129), QByteArray(129, 'h'));
        QCOMPARE(UpdateLocation::readSmallFile(m_home + "/missing", 128), QByteArray());
    }

    void samePath()
    {
        // "b/.." cancels out and the closing slash is dropped, which leaves /a/c. Upper and lower
        // case remain distinct.
        QVERIFY(UpdateLocation::samePath("/a/b/../c/", "/a/c"));
        QVERIFY(!UpdateLocation::samePath("/a/C", "/a/c"));
    }
};

RZ_UPDATE_UNPRIVILEGED_MAIN(tst_UpdateLocation)

#include "tst_UpdateLocation.moc"
