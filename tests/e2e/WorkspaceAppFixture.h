#pragma once

#include "RzTestEnv.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

// The real program on an X server of its own, for tests that drive it as a user would: keys and
// mouse through xdotool, the picture read back from the screen, results checked in the files it
// writes. Owns a temporary HOME, the X server (and a compositor when asked), an xdg-open that
// only records what it was asked to open, and the virtual cameras' control FIFO.
//
// There is no window manager on that server, so nothing hands the input focus to a window that
// appears: tests give it with focusWindow() before they press keys.
//
// Set-up calls return an error text, empty on success.
class WorkspaceAppFixture
{
public:
    WorkspaceAppFixture();
    ~WorkspaceAppFixture();
    WorkspaceAppFixture(const WorkspaceAppFixture&) = delete;
    WorkspaceAppFixture& operator=(const WorkspaceAppFixture&) = delete;

    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;
    static constexpr int kTitleBand = 44; // the window's own title band above the workspace
    // A settings file whose guide is already handled: the workspace starts without its invitation.
    static constexpr const char* kGuideHandledSettings = R"({"config_version": 1, "UI": {"OnboardingHandled": true}})";

    // Starts the X server, the compositor when asked, and prepares the stub and the FIFO.
    QString prepare(bool compositor);
    // Kills the X server under the program, as a broken connection to the display does.
    void killDisplay();
    // A new X server after killDisplay(); the program is started on it afterwards.
    QString restartDisplay();
    // Writes the settings file the program reads at start.
    QString writeSettings(const QByteArray& json) const;
    // Starts the program and waits until it reports its start-up finished. `environment` adds
    // NAME=value entries, replacing inherited ones of the same name.
    QString startApplication(const QStringList& environment = {});
    // The environment startApplication() gives the program, for a second start of it.
    QStringList applicationEnvironment(const QStringList& environment = {}) const;
    // SIGTERM, then waits for the end; the exit is checked by the caller through application().
    bool terminateApplication();
    // Ends the program, the compositor and the X server; also done by the destructor.
    void stop();

    rztest::TestEnv& env() const { return *m_env; }
    QProcess& application() { return m_app; }
    QString display() const { return m_display; }
    QString stubLog() const { return m_stubLog; }
    QString root() const;
    QString settingsFile() const;
    QString captureFolder() const;
    QString moviesFolder() const;
    QString log() const;
    bool waitForLog(const QString& text, int count = 1) const;

    // Runs a program against the display and returns its trimmed standard output.
    QByteArray run(const QString& program, const QStringList& arguments) const;
    void xdotool(const QStringList& arguments) const;
    // Presses keys on whatever window holds the input focus.
    void key(const QString& keys) const;
    void click(const QPoint& screen) const;
    QImage grab(const QRect& rect) const;
    // Saves the whole screen under RZ_SCREENSHOT_DIR when that is set.
    void shot(const QString& name) const;
    // One line to the virtual cameras' control FIFO.
    bool control(const QByteArray& line) const;

    // The program's visible top-level windows with their screen rectangles.
    QList<QPair<QString, QRect>> windows() const;
    // The same for any process on the display.
    QList<QPair<QString, QRect>> windowsOf(qint64 pid) const;
    QRect mainWindow() const;
    QString mainWindowId() const;
    // The window's _NET_WM_WINDOW_TYPE as xprop prints it (dialogs, menus and toasts differ).
    QByteArray windowType(const QString& id) const;
    QString focusedWindow() const;
    // Gives the input focus to the window and waits until the server reports it there.
    bool focusWindow(const QString& id) const;

private:
    QString startDisplay();

    std::unique_ptr<rztest::TestEnv> m_env;
    QProcess m_xvfb;
    QProcess m_compositor;
    QProcess m_app;
    QString m_display;
    QString m_fifo;
    QString m_stubLog;
    QString m_bin;
};
