/*
 * Moves the process's home, XDG and temporary folders into one QTemporaryDir through environment
 * variables, and reads the application's logs back from there. TestEnv creates the folders first,
 * then sets each variable through a ScopedEnv that remembers the old value. On destruction the
 * variables are restored before the folder is removed, because m_variables is declared after
 * m_dir.
 */
#include "RzTestEnv.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

namespace rztest {

TestEnv::TestEnv()
{
    m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("RZ_KEEP_TEST_HOME"));
    const QString base = m_dir.path();
    for (const char* sub : {"home", "home/Documents", "data", "config", "cache", "state", "runtime"})
        QDir().mkpath(base + "/" + sub);
    QFile::setPermissions(base + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    set("HOME", home());
    set("XDG_DATA_HOME", dataHome());
    set("XDG_CONFIG_HOME", base + "/config");
    set("XDG_CACHE_HOME", base + "/cache");
    set("XDG_STATE_HOME", base + "/state");
    set("XDG_RUNTIME_DIR", runtimeDir());
    set("TMPDIR", runtimeDir());
}

TestEnv::~TestEnv() = default;

QString TestEnv::home() const { return m_dir.path() + "/home"; }
QString TestEnv::dataHome() const { return m_dir.path() + "/data"; }
QString TestEnv::runtimeDir() const { return m_dir.path() + "/runtime"; }

QString TestEnv::applicationLog() const
{
    QString text;
    const QDir dir(dataHome() + "/Zorvi/ZorviRizadadore/log");
    for (const QString& name : dir.entryList({"*.log"}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

QStringList TestEnv::childEnvironment() const
{
    // Read from the live environment on each call, so the variables the constructor set are
    // included.
    return QProcessEnvironment::systemEnvironment().toStringList();
}

void TestEnv::set(const char* name, const QString& value)
{
    // Held by pointer because a ScopedEnv can be neither copied nor moved, which a growing vector
    // would need.
    m_variables.push_back(std::make_unique<ScopedEnv>(name, value.toUtf8()));
}

// The old state is read in the initialisers, before the body changes it. Whether the variable was
// set is kept apart from its value, so one that was set but empty comes back empty instead of
// unset.
ScopedEnv::ScopedEnv(const char* name, const QByteArray& value)
    : m_name(name)
    , m_wasSet(qEnvironmentVariableIsSet(name))
    , m_saved(qgetenv(name))
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

ScopedEnv::~ScopedEnv()
{
    if (m_wasSet)
        qputenv(m_name.constData(), m_saved);
    else
        qunsetenv(m_name.constData());
}

} // namespace rztest
