/*
 * Writes a timed tone with beeps into a FIFO from a thread of its own, and finds such beeps again
 * in a recorded file. The constructor opens the pipe and starts the writer, which follows the
 * steady clock and notes under the mutex when each beep was taken. The destructor stops and joins
 * the writer before it closes the pipe. beepsIn() derives its detection length from the same
 * kBeepMs that the writer uses.
 */
#include "BeepPipe.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include "RzMediaCheck.h"

namespace sdktest {
namespace {

constexpr int kBeepMs = 50;
constexpr int kFirstBeepMs = 250;

} // namespace

BeepPipe::BeepPipe(const QString& fifo, const Options& options) : m_options(options)
{
    // Non-blocking, so that the writer still ends when the source no longer reads.
    m_fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    // A non-blocking open for writing fails while nobody has the FIFO open for reading. No thread
    // is started then, and isRunning() stays false.
    if (m_fd < 0)
        return;
    // Set before the thread starts, as the writer reads it without a lock.
    m_start = Clock::now();
    m_thread = std::thread(&BeepPipe::write, this);
}

BeepPipe::~BeepPipe()
{
    // Stop, join, close, in this order: the writer uses the descriptor until it has ended.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
}

BeepPipe::Clock::time_point BeepPipe::beepTime(int k) const
{
    // With the default spacing, beep 2 is taken 250 + 2 * 1300 = 2850 ms after the start.
    return m_start + std::chrono::milliseconds(kFirstBeepMs + int64_t(k) * m_options.beepEveryMs);
}

std::vector<BeepPipe::Clock::time_point> BeepPipe::beeps() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_beeps;
}

std::optional<BeepPipe::Clock::time_point> BeepPipe::lostAt() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lostAt;
}

void BeepPipe::write()
{
    // A source gone away makes a write fail rather than end the process.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    const int64_t rate = m_options.rate;
    // Lengths in frames. At 48000 Hz with the defaults a piece has 48000, the beeps are 62400
    // apart, the first starts at 12000 and each lasts 2400.
    const int64_t piece = rate * m_options.pieceMs / 1000;
    const int64_t every = rate * m_options.beepEveryMs / 1000;
    const int64_t first = rate * kFirstBeepMs / 1000;
    const int64_t beep = rate * kBeepMs / 1000;
    const auto timeOf = [&](int64_t frame) { return m_start + std::chrono::microseconds(frame * 1000000 / rate); };
    bool lost = false;
    bool heldUp = false;
    std::vector<int16_t> samples;
    for (int64_t from = 0; !m_stop.load(); from += piece) {
        // Sleeps in short steps so that a stop is noticed soon. A writer that is behind does not
        // wait here and so catches up.
        while (!m_stop.load() && Clock::now() < timeOf(from + piece))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        int64_t begin = from;
        if (m_options.lostMs > 0 && !lost && from * 1000 >= m_options.lostAfterMs * rate) {
            lost = true;
            // Only the start of this piece moves; frame numbers go on as before, so the sound
            // after the gap keeps its place on the clock.
            begin += rate * m_options.lostMs / 1000;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lostAt = timeOf(from);
        }
        samples.clear();
        for (int64_t i = begin; i < from + piece; ++i) {
            const bool beeping = i >= first && (i - first) % every < beep;
            // Frame 74400 starts the second beep at 48000 Hz: (74400 - 12000) % 62400 is 0. A beep
            // whose first frame is lost is not noted.
            if (i >= first && (i - first) % every == 0) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_beeps.push_back(timeOf(i));
            }
            const double hz = beeping ? 2000.0 : 440.0;
            samples.push_back(int16_t(std::lround(8000.0 * std::sin(2.0 * M_PI * hz * double(i) / double(rate)))));
        }
        size_t split = samples.size();
        if (m_options.heldUpMs > 0 && !heldUp && from * 1000 >= m_options.heldUpAfterMs * rate) {
            heldUp = true;
            // A quarter goes out now and the rest after the pause, for example 12000 of 48000
            // frames.
            split = samples.size() / 4;
        }
        if (!writeAll(samples, 0, split))
            return;
        if (split < samples.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(m_options.heldUpMs));
            if (!writeAll(samples, split, samples.size()))
                return;
        }
    }
}

bool BeepPipe::writeAll(const std::vector<int16_t>& samples, size_t from, size_t to)
{
    const auto* bytes = reinterpret_cast<const char*>(samples.data() + from);
    size_t left = (to - from) * sizeof(int16_t);
    while (left > 0 && !m_stop.load()) {
        const ssize_t n = ::write(m_fd, bytes, left);
        // The pipe is full. The short poll returns regularly, so that a stop is seen even if
        // nobody reads.
        if (n < 0 && errno == EAGAIN) {
            pollfd writable{m_fd, POLLOUT, 0};
            ::poll(&writable, 1, 20);
            continue;
        }
        if (n <= 0)
            return false;
        // A write may take only part of the data, so progress is counted in bytes, not samples.
        bytes += n;
        left -= size_t(n);
    }
    return true;
}

std::vector<double> beepsIn(const QString& file)
{
    // The beep's sample-to-sample steps are about four times those of the tone: their loudness
    // over each millisecond tells one from the other. A beep lasts; a click where the sound was
    // cut does not.
    constexpr int kRate = 48000;
    constexpr int kStep = kRate / 1000;
    // At the writer's amplitude of 8000 the root mean square step is about 326 for the tone and
    // 1477 for a beep, so the threshold lies between them.
    constexpr double kThreshold = 900.0;
    constexpr int kBeepSteps = kBeepMs / 2;
    std::vector<double> starts;
    const std::vector<qint16> samples = rztest::decodedSound(file, kRate);
    const auto count = qsizetype(samples.size());
    int loud = 0;
    // Starts at 1 because each step looks back at the sample before it.
    for (qsizetype at = 1; at + kStep <= count; at += kStep) {
        double sum = 0;
        for (int i = 0; i < kStep; ++i) {
            const double d = double(samples[at + i]) - double(samples[at + i - 1]);
            sum += d * d;
        }
        loud = std::sqrt(sum / kStep) >= kThreshold ? loud + 1 : 0;
        // Equality, not "at least", reports a long loud run once. The 25th loud millisecond
        // confirms a beep, and the start lies 24 steps back.
        if (loud == kBeepSteps)
            starts.push_back(double(at - (kBeepSteps - 1) * kStep) / kRate);
    }
    return starts;
}

} // namespace sdktest
