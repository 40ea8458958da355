#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>
#include <vector>

namespace rztest {

// Sets one environment variable (unsets it for a null value) for as long as it lives, then puts
// back what was there before, an unset variable included.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QByteArray& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    QByteArray m_name;
    bool m_wasSet;
    QByteArray m_saved;
};

// Points HOME and every XDG_* folder at a fresh temporary folder for as long as it lives,
// so no test reads or writes the real user's files. XDG_RUNTIME_DIR gets mode 0700.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();
    TestEnv(const TestEnv&) = delete;
    TestEnv& operator=(const TestEnv&) = delete;

    QString root() const { return m_dir.path(); }
    QString home() const;
    QString dataHome() const;
    QString runtimeDir() const;
    // Everything the application has logged under this HOME so far, the daily files in order.
    QString applicationLog() const;
    // The environment a child process (the real executable) should start with.
    QStringList childEnvironment() const;

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<ScopedEnv>> m_variables;
    void set(const char* name, const QString& value);
};

} // namespace rztest

// Test entry points: the environment is prepared before the application object exists.
#define RZ_TEST_MAIN_WITH(AppType, TestObject)                 \
    int main(int argc, char** argv)                            \
    {                                                          \
        rztest::TestEnv rzTestEnv;                             \
        AppType app(argc, argv);                               \
        TestObject tc;                                         \
        QTEST_SET_MAIN_SOURCE_PATH                             \
        return QTest::qExec(&tc, argc, argv);                  \
    }

#define RZ_TEST_CORE_MAIN(TestObject) RZ_TEST_MAIN_WITH(QCoreApplication, TestObject)
#define RZ_TEST_GUI_MAIN(TestObject) RZ_TEST_MAIN_WITH(QGuiApplication, TestObject)
// Needs QtWidgets linked and <QApplication> included by the test.
#define RZ_TEST_WIDGETS_MAIN(TestObject) RZ_TEST_MAIN_WITH(QApplication, TestObject)
