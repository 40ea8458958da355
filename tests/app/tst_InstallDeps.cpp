// The dependency script on a machine where packages are missing, as a user who is not root and
// has no sudo: it must say what to run as root and stop, never try and fail half-way.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

class TestInstallDeps : public QObject
{
    Q_OBJECT

private:
    // A folder of commands for the script: the real tools it needs, and stand-ins that make
    // every package look missing and the user not root.
    static bool writeTools(const QString& bin, bool withSudo)
    {
        for (const char* tool : {"awk", "grep", "cat"}) {
            const QString real = QStandardPaths::findExecutable(tool);
            if (real.isEmpty() || !QFile::link(real, bin + "/" + tool))
                return false;
        }
        const auto script = [&](const QString& name, const QByteArray& body) {
            QFile file(bin + "/" + name);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("#!/bin/sh\n" + body);
            file.close();
            return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        };
        const QByteArray log = QFile::encodeName(bin) + "/calls.log";
        bool ok = script("dpkg-query", "exit 0\n") && script("id", "echo 1000\n")
                  && script("apt-get", "echo apt-get \"$@\" >> " + log + "\n");
        if (withSudo)
            ok = ok && script("sudo", "echo sudo \"$@\" >> " + log + "\n");
        return ok;
    }

    // Runs the script with nothing but `bin` on the PATH; true once it has finished.
    static bool runScript(QProcess& script, const QString& bin)
    {
        QProcessEnvironment env;
        env.insert("PATH", bin);
        script.setProcessEnvironment(env);
        script.start(QStandardPaths::findExecutable("bash"), {qEnvironmentVariable("RZ_SOURCE_DIR") + "/scripts/install-deps.sh"});
        return script.waitForFinished(60000);
    }

private slots:
    void notRootWithoutSudoSaysWhatToRun()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeTools(dir.path(), false));
        QProcess script;
        QVERIFY(runScript(script, dir.path()));
        const QString err = QString::fromLocal8Bit(script.readAllStandardError());
        QCOMPARE(script.exitCode(), 1);
        QVERIFY2(err.contains("sudo is not available; run this as root"), qPrintable(err));
        QVERIFY2(err.contains(QRegularExpression("\n  apt-get update && apt-get install -y --no-install-recommends build-essential .*imagemagick\n")),
                 qPrintable(err));
        QVERIFY(!QFile::exists(dir.path() + "/calls.log")); // nothing was attempted
    }

    void notRootWithSudoInstallsThroughIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeTools(dir.path(), true));
        QProcess script;
        QVERIFY(runScript(script, dir.path()));
        QCOMPARE(script.exitCode(), 0);
        QFile calls(dir.path() + "/calls.log");
        QVERIFY(calls.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(calls.readAll());
        QVERIFY2(text.startsWith("sudo apt-get update -q\nsudo apt-get install -y -q --no-install-recommends build-essential"), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestInstallDeps)
#include "tst_InstallDeps.moc"
