/*
 * Turns lines of text arriving on a named pipe into calls on the virtual backend and the fault
 * hooks. start() opens the pipe and an eventfd, then hands readLoop() to the worker; readLoop()
 * sleeps in poll on both, gathers bytes up to a newline and passes each line to execute(). The
 * pipe brings the work and the eventfd only ends the wait, so the destructor can wake a sleeping
 * reader. No lock guards the descriptors: they are set before the reader starts and closed after
 * it is stopped.
 */
#include "virtual/VirtualControl.h"

#include "core/Log.h"
#include "core/TestHooks.h"
#include "virtual/VirtualBackend.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qxsdk {

namespace {

// Any run of whitespace separates words and quotes mean nothing, so "plug a My Cam" gives four
// words and "Cam" is taken as the picture path.
std::vector<std::string> splitWords(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

// Accepts a whole decimal number or nothing: "12x" stops at the x, an empty text moves no pointer,
// and 2147483648 exceeds INT_MAX. On false, *value is left as it was.
bool parseInt(const std::string& text, int* value)
{
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    *value = int(parsed);
    return true;
}

} // namespace

VirtualControl::VirtualControl(VirtualBackend& backend, std::string path)
    : m_backend(backend)
    , m_path(std::move(path))
{
}

VirtualControl::~VirtualControl()
{
    // The stop flag goes up before the wake-up, and the descriptors are closed only after stop(),
    // because readLoop() polls both of them.
    m_reader.requestStop();
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
    }
    m_reader.stop();
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool VirtualControl::start()
{
    // Read and write: the FIFO then never reports the end of input when a writer closes, and
    // opening it does not wait for a writer.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    struct stat info{};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !S_ISFIFO(info.st_mode)) {
        logf(QXSDK_LOG_WARNING, "virtual", "control: %s is not a FIFO; ignored", m_path.c_str());
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        logf(QXSDK_LOG_WARNING, "virtual", "control: no wake-up descriptor (errno %d)", errno);
        // m_fd stays open on this path; the destructor closes it.
        return false;
    }
    logf(QXSDK_LOG_INFO, "virtual", "control: reading commands from %s", m_path.c_str());
    m_reader.start([this] { readLoop(); });
    return true;
}

void VirtualControl::readLoop()
{
    std::string pending;
    char buffer[512];
    while (!m_reader.stopRequested()) {
        pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            logf(QXSDK_LOG_WARNING, "virtual", "control: poll failed (errno %d)", errno);
            return;
        }
        if (fds[1].revents || m_reader.stopRequested())
            return;
        // Drains the pipe. O_NONBLOCK makes read() return -1 once it is empty, which ends this
        // loop instead of blocking where the eventfd could not wake it.
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            pending.append(buffer, size_t(n));
        }
        // A line that never ends is not kept growing without bound.
        if (pending.size() > 64 * 1024) {
            log(QXSDK_LOG_WARNING, "virtual", "control: line too long; dropped");
            pending.clear();
        }
        size_t newline;
        // One read can bring several lines or part of one. After "unplug a\nunpl" the first line
        // runs and "unpl" waits in pending for its remaining bytes.
        while ((newline = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            execute(line);
        }
    }
}

void VirtualControl::execute(const std::string& line)
{
    DeferredLog deferLog;
    const std::vector<std::string> words = splitWords(line);
    if (words.empty())
        return;
    const std::string& command = words[0];

    if (command == "plug" && (words.size() == 3 || words.size() == 4)) {
        qxsdk_test_camera_config config;
        qxsdk_test_default_camera_config(&config);
        // config borrows its characters from words, which live until execute() returns.
        config.id = words[1].c_str();
        config.name = words[2].c_str();
        if (words.size() == 4)
            config.picture_path = words[3].c_str();
        std::string key;
        const qxsdk_error_code rc = m_backend.plug(config, &key);
        if (rc != QXSDK_OK)
            logf(QXSDK_LOG_WARNING, "virtual", "control: plug %s failed: %d", words[1].c_str(), rc);
        return;
    }
    if (command == "unplug" && words.size() == 2) {
        const qxsdk_error_code rc = m_backend.unplug("virtual:" + words[1]);
        if (rc != QXSDK_OK)
            logf(QXSDK_LOG_WARNING, "virtual", "control: unplug %s failed: %d", words[1].c_str(), rc);
        return;
    }
    int code = 0;
    int times = 0;
    // A zero count or a non-number fails this test and falls through to the warning below.
    if (command == "fault" && words.size() == 4 && (words[1] == "open" || words[1] == "start")
        && parseInt(words[2], &code) && parseInt(words[3], &times) && times >= 1) {
        testhooks::injectFault(words[1] == "open" ? QXSDK_TEST_FAULT_OPEN : QXSDK_TEST_FAULT_START_PREVIEW, code,
                               times);
        return;
    }
    logf(QXSDK_LOG_WARNING, "virtual", "control: ignored bad command line \"%.200s\"", line.c_str());
}

} // namespace qxsdk
