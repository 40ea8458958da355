#pragma once

#include "services/update/UpdatePreparation.h"

#include <QJsonObject>
#include <QProcess>
#include <QString>

#include <memory>
#include <vector>

// Sealed bundles, releases and an installation in the test home for the install tests: the
// 2.0.1 and 2.0.2 test bundles of the build and small stubs, sealed and released by
// scripts/make_release.py and served by update_server.py.
class UpdateInstallFixture
{
public:
    ~UpdateInstallFixture();

    // Seals the 2.0.1 and 2.0.2 bundles, installs 2.0.1, accepts its location in this process,
    // starts the server and releases 2.0.2 as "main" with a delta from 2.0.1. Returns an error
    // text, empty on success.
    QString prepare();
    // A copy of the 2.0.2 bundle whose executable is the stub in the given mode, sealed.
    QString makeStub(const QString& mode);
    // Releases `bundle` (a sealed template name) as `version` under the server's folder `name`,
    // with a delta from the sealed 2.0.1 (or the template `base`) when asked.
    QString makeRelease(const QString& name, const QString& bundle, const QString& version, bool delta,
                        const QString& base = QStringLiteral("2.0.1"));
    QString releaseFile(const QString& name, const QString& relative) const;

    // A fresh copy of a sealed template at the installed path; the state folder is emptied and
    // every running copy of the application ended.
    bool install(const QString& bundle);
    // Fetches the release's manifest and prepares the update as the application does; the
    // staging folder is left for the helper. Empty on failure.
    QString stage(const QString& release, bool fullRoute);
    // Starts the installed executable as the installer helper; its output goes to helperLog().
    QProcess* startHelper(const QString& stage, const QString& parent);
    // A process that ends on its own after `seconds`; its id serves as the helper's parent.
    qint64 startParent(int seconds);
    // Starts the installed executable as the user would.
    QProcess* startApplication(const QStringList& arguments = {});

    QString helperLog() const;
    QString applicationLog() const;
    // How many starts of `version` the application log shows.
    int starts(const QString& version) const;
    QJsonObject notification() const;
    QString installedVersion() const;
    QList<qint64> runningApplications() const;
    void endApplications();

    // A file's bytes; empty when it cannot be read.
    static QByteArray readFile(const QString& path);
    // Changes the character at `index` of a staging folder's manifest copy.
    static void alterManifest(const QString& stage, int index);

    QString home;
    QString templates;
    QString installed;
    QString executable;
    QString stateDir;

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
    QProcess m_server;
    QString m_releases;
    QString m_serverAddress;
};
