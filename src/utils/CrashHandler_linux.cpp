// The signal handler and everything it writes. It runs after memory may be corrupt, so it
// formats its text itself into fixed buffers (no stdio, no strsignal, no locale), reads stack
// words through a pipe so that a bad frame pointer cannot fault a second time, and writes with
// write(2). Nothing in it allocates: the crash may have happened inside the allocator, with its
// lock held by this very thread. Symbol names are written as the binary holds them (mangled);
// the image and offset of every frame are there for addr2line. dladdr, dl_iterate_phdr and
// backtrace are the calls it still makes into the system (the loader's lock they take is
// recursive, so a crash inside the loader does not block them); a watchdog alarm ends a handler
// that stalls anyway.

#include "utils/CrashHandler_p.h"
#include "utils/FdWrite.h"

#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr size_t kPathSize = CrashHandlerPlatform::kMaxFolderBytes + 1;
constexpr size_t kAltStackSize = 262144;
constexpr int kMaxFrames = 128;
// A caller's frame lies at most this far above its callee's; anything further is garbage.
constexpr uintptr_t kMaxFrameStep = 16u * 1024u * 1024u;
constexpr unsigned kWatchdogSeconds = 10;

char s_crashFolder[kPathSize] = {};
alignas(16) char s_altStack[kAltStackSize];
int s_probePipe[2] = {-1, -1};
long s_utcOffsetSeconds = 0;

const int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTRAP};

const char* signalDescription(int sig)
{
    switch (sig) {
    case SIGSEGV: return "Segmentation fault";
    case SIGABRT: return "Aborted";
    case SIGFPE: return "Floating point exception";
    case SIGILL: return "Illegal instruction";
    case SIGBUS: return "Bus error";
    case SIGTRAP: return "Trace/breakpoint trap";
    default: return "Unknown signal";
    }
}

// Appends text to a fixed buffer, cutting at its end (one byte is kept for a NUL).
class Text
{
public:
    Text(char* buffer, size_t capacity)
        : m_buf(buffer)
        , m_cap(capacity)
    {
        m_buf[0] = '\0';
    }

    Text& str(const char* s)
    {
        while (s && *s)
            ch(*s++);
        return *this;
    }
    Text& ch(char c)
    {
        if (m_len + 1 < m_cap) {
            m_buf[m_len++] = c;
            m_buf[m_len] = '\0';
        }
        return *this;
    }
    Text& padded(const char* s, size_t width)
    {
        const size_t start = m_len;
        str(s);
        while (m_len - start < width && m_len + 1 < m_cap)
            ch(' ');
        return *this;
    }
    Text& dec(long long value, int minDigits = 1)
    {
        char digits[24];
        int n = 0;
        unsigned long long v = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                         : static_cast<unsigned long long>(value);
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v && n < 24);
        while (n < minDigits && n < 24)
            digits[n++] = '0';
        if (value < 0)
            ch('-');
        while (n > 0)
            ch(digits[--n]);
        return *this;
    }
    Text& decPadded(long long value, size_t width)
    {
        const size_t start = m_len;
        dec(value);
        while (m_len - start < width && m_len + 1 < m_cap)
            ch(' ');
        return *this;
    }
    Text& hex(unsigned long long value, int minDigits = 1, bool upper = false)
    {
        const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
        char digits[16];
        int n = 0;
        do {
            digits[n++] = alphabet[value & 0xf];
            value >>= 4;
        } while (value && n < 16);
        while (n < minDigits && n < 16)
            digits[n++] = '0';
        while (n > 0)
            ch(digits[--n]);
        return *this;
    }
    Text& ptr(const void* p) { return str("0x").hex(reinterpret_cast<uintptr_t>(p)); }
    Text& ptr(uintptr_t p) { return str("0x").hex(p); }

    const char* data() const { return m_buf; }
    size_t size() const { return m_len; }

private:
    char* m_buf;
    size_t m_cap;
    size_t m_len = 0;
};

void writeText(int fd, const Text& text) { writeAllToFd(fd, text.data(), text.size()); }
void writeStr(int fd, const char* s) { writeAllToFd(fd, s, std::strlen(s)); }

// Copies `size` bytes from `address` without touching it directly: the kernel reports an
// unreadable address as EFAULT instead of raising a second fault.
bool safeRead(uintptr_t address, void* out, size_t size)
{
    if (s_probePipe[0] < 0) {
        std::memcpy(out, reinterpret_cast<const void*>(address), size);
        return true;
    }
    const ssize_t written = ::write(s_probePipe[1], reinterpret_cast<const void*>(address), size);
    if (written != ssize_t(size)) {
        if (written > 0) {
            char drain[64];
            while (::read(s_probePipe[0], drain, sizeof drain) > 0) {
            }
        }
        return false;
    }
    return ::read(s_probePipe[0], out, size) == ssize_t(size);
}

// The running executable's path; empty when it cannot be read.
void readExecutablePath(char (&exe)[kPathSize])
{
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    exe[n > 0 ? n : 0] = '\0';
}

const char* baseName(const char* path)
{
    if (!path || !*path)
        return "?";
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

bool resolvesToImage(uintptr_t address, Dl_info* info)
{
    return address && dladdr(reinterpret_cast<void*>(address), info) && info->dli_fname && *info->dli_fname;
}

// Local broken-down time from a precomputed UTC offset (localtime_r may take a lock).
struct CivilTime
{
    long long year;
    int month, day, hour, minute, second;
};

CivilTime localNow()
{
    const long long t = static_cast<long long>(::time(nullptr)) + s_utcOffsetSeconds;
    long long days = t / 86400;
    long long rem = t % 86400;
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Days since 1970-01-01 to a civil date (proleptic Gregorian calendar).
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    CivilTime c;
    c.day = int(doy - (153 * mp + 2) / 5 + 1);
    c.month = int(mp < 10 ? mp + 3 : mp - 9);
    c.year = yoe + era * 400 + (c.month <= 2 ? 1 : 0);
    c.hour = int(rem / 3600);
    c.minute = int(rem / 60 % 60);
    c.second = int(rem % 60);
    return c;
}

struct MachineState
{
    uintptr_t pc = 0, fp = 0, sp = 0, lr = 0;
};

MachineState machineState(const ucontext_t* uc)
{
    MachineState m;
    if (!uc)
        return m;
#if defined(__x86_64__)
    m.pc = uintptr_t(uc->uc_mcontext.gregs[REG_RIP]);
    m.fp = uintptr_t(uc->uc_mcontext.gregs[REG_RBP]);
    m.sp = uintptr_t(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    m.pc = uintptr_t(uc->uc_mcontext.pc);
    m.fp = uintptr_t(uc->uc_mcontext.regs[29]);
    m.sp = uintptr_t(uc->uc_mcontext.sp);
    m.lr = uintptr_t(uc->uc_mcontext.regs[30]);
#endif
    return m;
}

int collectFrames(const MachineState& m, void** frames)
{
    int count = 0;
    Dl_info info;
    if (m.pc && resolvesToImage(m.pc, &info))
        frames[count++] = reinterpret_cast<void*>(m.pc);

    // Frame-pointer walk: [fp] holds the caller's frame pointer, [fp + 8] the return address.
    // Each step must stay aligned, move up the stack, and by a bounded distance.
    uintptr_t fp = m.fp;
    uintptr_t previous = m.sp ? m.sp - 1 : 0;
    while (fp && count < kMaxFrames && fp > previous && fp % sizeof(void*) == 0
           && (previous == 0 || fp - previous <= kMaxFrameStep)) {
        uintptr_t words[2];
        if (!safeRead(fp, words, sizeof words))
            break;
        const uintptr_t returnAddress = words[1];
        if (!returnAddress || !resolvesToImage(returnAddress, &info))
            break;
        frames[count++] = reinterpret_cast<void*>(returnAddress);
        const uintptr_t next = words[0];
        if (next <= fp)
            break;
        previous = fp;
        fp = next;
    }

    if (count <= 2) {
        const int unwound = ::backtrace(frames, kMaxFrames);
        if (unwound > count)
            count = unwound;
    }
    return count;
}

void writeBacktrace(int fd, void* const* frames, int count)
{
    if (count == 0) {
        writeStr(fd, "(no frames captured)\n");
        return;
    }
    for (int i = 0; i < count; ++i) {
        const uintptr_t address = reinterpret_cast<uintptr_t>(frames[i]);
        Dl_info info;
        std::memset(&info, 0, sizeof info);
        const bool found = dladdr(frames[i], &info) != 0;
        const uintptr_t base = found ? reinterpret_cast<uintptr_t>(info.dli_fbase) : 0;
        char line[1024];
        Text t(line, sizeof line);
        t.decPadded(i, 3).ch(' ').padded(baseName(found ? info.dli_fname : nullptr), 28).ch(' ');
        t.ptr(address).str(" [+0x").hex(base ? address - base : 0).ch(']');
        if (found && info.dli_sname) {
            t.str("  ").str(info.dli_sname).str(" + ");
            t.dec(static_cast<long long>(address - reinterpret_cast<uintptr_t>(info.dli_saddr)));
        }
        t.ch('\n');
        writeText(fd, t);
    }
}

void writeThread(int fd)
{
    char exe[kPathSize];
    readExecutablePath(exe);

    char name[64] = {};
    const bool isMain = ::syscall(SYS_gettid) == ::getpid();
    if (!isMain)
        ::prctl(PR_GET_NAME, name, 0, 0, 0);

    char buffer[1280];
    Text t(buffer, sizeof buffer);
    t.str("Executable: ").str(exe).str("\nThread:     ").str(isMain || !name[0] ? "main" : name);
    t.str(" (id=").ptr(uintptr_t(::pthread_self())).str(")\n");
    writeText(fd, t);
}

void writeRegisters(int fd, const ucontext_t* uc)
{
    char buffer[2048];
    Text t(buffer, sizeof buffer);
#if defined(__x86_64__)
    const greg_t* g = uc->uc_mcontext.gregs;
    struct Reg { const char* label; int index; };
    static const Reg rows[5][4] = {
        {{" rax=0x", REG_RAX}, {"  rbx=0x", REG_RBX}, {"  rcx=0x", REG_RCX}, {"  rdx=0x", REG_RDX}},
        {{" rsi=0x", REG_RSI}, {"  rdi=0x", REG_RDI}, {"  rbp=0x", REG_RBP}, {"  rsp=0x", REG_RSP}},
        {{" r8 =0x", REG_R8}, {"  r9 =0x", REG_R9}, {"  r10=0x", REG_R10}, {"  r11=0x", REG_R11}},
        {{" r12=0x", REG_R12}, {"  r13=0x", REG_R13}, {"  r14=0x", REG_R14}, {"  r15=0x", REG_R15}},
        {{" rip=0x", REG_RIP}, {"  rflags=0x", REG_EFL}, {nullptr, 0}, {nullptr, 0}},
    };
    t.str("Registers (x86_64):\n");
    for (const auto& row : rows) {
        for (const Reg& reg : row) {
            if (reg.label)
                t.str(reg.label).hex(static_cast<unsigned long long>(g[reg.index]), 16);
        }
        if (&row == &rows[4]) {
            // cs, gs and fs share one word: cs in bits 0-15, gs in 16-31, fs in 32-47.
            const unsigned long long segments = static_cast<unsigned long long>(g[REG_CSGSFS]);
            t.str("  cs=0x").hex(segments & 0xffff).str(" fs=0x").hex((segments >> 32) & 0xffff);
            t.str(" gs=0x").hex((segments >> 16) & 0xffff);
        }
        t.ch('\n');
    }
    t.ch('\n');
#elif defined(__aarch64__)
    t.str("Registers (arm64):\n");
    for (int i = 0; i < 31; ++i) {
        t.str(i % 4 == 0 ? " x" : "  x").decPadded(i, 2).str("=0x");
        t.hex(uc->uc_mcontext.regs[i], 16);
        if (i % 4 == 3 || i == 30)
            t.ch('\n');
    }
    t.str(" sp=0x").hex(uc->uc_mcontext.sp, 16).str("  pc=0x").hex(uc->uc_mcontext.pc, 16);
    t.str("  pstate=0x").hex(uc->uc_mcontext.pstate, 16).str("\n\n");
#else
    (void)uc;
    return;
#endif
    writeText(fd, t);
}

struct ImageWalk
{
    int fd;
    const char* executable;
};

// Writes the GNU build-id of an image (lower-case hex, as readelf and debuginfod show it), or
// the placeholder when the image carries none.
void writeBuildId(Text& t, const dl_phdr_info* info)
{
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE)
            continue;
        uintptr_t note = info->dlpi_addr + ph.p_vaddr;
        const uintptr_t end = note + ph.p_memsz;
        while (note + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) header;
            if (!safeRead(note, &header, sizeof header))
                break;
            const uintptr_t name = note + sizeof header;
            const uintptr_t desc = name + ((header.n_namesz + 3u) & ~3u);
            const uintptr_t next = desc + ((header.n_descsz + 3u) & ~3u);
            if (next > end || next <= note)
                break;
            char owner[4];
            if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && header.n_descsz <= 64
                && safeRead(name, owner, 4) && std::memcmp(owner, "GNU", 4) == 0) {
                unsigned char id[64];
                if (safeRead(desc, id, header.n_descsz)) {
                    for (unsigned j = 0; j < header.n_descsz; ++j)
                        t.hex(id[j], 2);
                    return;
                }
            }
            note = next;
        }
    }
    t.str("????????" "-" "????" "-" "????" "-" "????" "-" "????????????");
}

int writeImage(dl_phdr_info* info, size_t, void* data)
{
    const auto* walk = static_cast<const ImageWalk*>(data);
    uintptr_t header = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type == PT_LOAD && ph.p_offset == 0) {
            header = info->dlpi_addr + ph.p_vaddr;
            break;
        }
    }
    char buffer[2048];
    Text t(buffer, sizeof buffer);
    t.str("  base=").ptr(header).str(" slide=0x").hex(info->dlpi_addr).str(" uuid=");
    if (header)
        writeBuildId(t, info);
    const char* path = info->dlpi_name && *info->dlpi_name ? info->dlpi_name : walk->executable;
    t.str("  ").str(path && *path ? path : "?").ch('\n');
    writeText(walk->fd, t);
    return 0;
}

void writeImages(int fd)
{
    writeStr(fd, "\nLoaded modules:\n");
    char exe[kPathSize];
    readExecutablePath(exe);
    ImageWalk walk{fd, exe};
    dl_iterate_phdr(&writeImage, &walk);
}

const char kFooter[] = "\n--\nSymbolicate with addr2line (the offset in brackets of a frame, its image's path):\n"
                       "  addr2line -f -C -e <image> <offset>\n"
                       "Example: addr2line -f -C -e ZorviRizadadore.app/Contents/MacOS/ZorviRizadadore 0x4a3f2c\n";

void reraise(int sig)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
    ::raise(sig);
}

// The thread writing the crash log, and where to resume when writing one section faults.
int s_writerThread = 0;
sigjmp_buf s_sectionResume;
volatile sig_atomic_t s_inSection = 0;
void (*s_sectionHook)(int) = nullptr;

void crashSignalHandler(int sig, siginfo_t* info, void* context);

void installHandler(int flags)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = &crashSignalHandler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    for (int s : kSignals)
        ::sigaction(s, &action, nullptr);
}

// Runs one section of the log. A fault inside it (the crashed code may have left the heap or the
// loader in a state the section trips over) skips the rest of the section, not the whole log.
template <typename Section>
void guarded(int fd, int index, Section&& section)
{
    if (sigsetjmp(s_sectionResume, 1) == 0) {
        s_inSection = 1;
        if (s_sectionHook)
            s_sectionHook(index);
        section();
    } else {
        writeStr(fd, "\n(this section was cut short by a fault while writing it)\n");
    }
    s_inSection = 0;
}

void crashSignalHandler(int sig, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    const int self = int(::syscall(SYS_gettid));
    if (__atomic_load_n(&s_writerThread, __ATOMIC_SEQ_CST) == self) {
        // A fault while this thread writes the log: resume after the section, or give up.
        if (s_inSection) {
            s_inSection = 0;
            siglongjmp(s_sectionResume, 1);
        }
        reraise(sig);
        return;
    }
    int expected = 0;
    if (!s_crashFolder[0] || !__atomic_compare_exchange_n(&s_writerThread, &expected, self, false,
                                                          __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST)) {
        // No folder, or another thread is already writing the log: that thread ends the process.
        if (s_crashFolder[0]) {
            for (;;)
                ::pause();
        }
        reraise(sig);
        return;
    }
    // If a call below stalls (a lock held by the crashed code), the alarm ends the process.
    ::alarm(kWatchdogSeconds);
    // Faults of the handler itself come back here (see above) instead of ending the process.
    installHandler(SA_SIGINFO | SA_ONSTACK | SA_NODEFER);
    sigset_t unblock;
    sigemptyset(&unblock);
    for (int s : kSignals)
        sigaddset(&unblock, s);
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);

    const CivilTime now = localNow();
    char fileName[1280];
    Text name(fileName, sizeof fileName);
    name.str(s_crashFolder).str("/crash_").dec(now.year, 4).dec(now.month, 2).dec(now.day, 2).ch('_');
    name.dec(now.hour, 2).dec(now.minute, 2).dec(now.second, 2).ch('_').dec(::getpid()).str(".log");

    const int fd = ::open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const auto* uc = static_cast<const ucontext_t*>(context);
        const MachineState m = machineState(uc);
        const int code = info ? info->si_code : 0;
        const void* address = info ? info->si_addr : nullptr;

        char headerBuffer[768];
        Text h(headerBuffer, sizeof headerBuffer);
        h.str("Signal:  ").dec(sig).str(" (").str(signalDescription(sig)).str(")\n");
        h.str("Code:    ").dec(code).str("\nAddress: ").ptr(address).str("\nPID:     ").dec(::getpid());
        h.str("\nPC:      ").ptr(m.pc).str("\nFP:      ").ptr(m.fp).str("\nSP:      ").ptr(m.sp);
        h.str("\nLR:      ").ptr(m.lr).str("\nTime:    ").dec(now.year, 4).ch('-').dec(now.month, 2).ch('-');
        h.dec(now.day, 2).ch(' ').dec(now.hour, 2).ch(':').dec(now.minute, 2).ch(':').dec(now.second, 2);
        h.str("\n\nBacktrace:\n");
        writeText(fd, h);

        guarded(fd, 0, [&] {
            void* frames[kMaxFrames];
            const int count = collectFrames(m, frames);
            writeBacktrace(fd, frames, count);
        });
        writeStr(fd, "\n");
        guarded(fd, 1, [&] { writeThread(fd); });
        if (uc)
            guarded(fd, 2, [&] { writeRegisters(fd, uc); });
        guarded(fd, 3, [&] { writeImages(fd); });
        writeAllToFd(fd, kFooter, sizeof kFooter - 1);
        ::fsync(fd);
        ::close(fd);
    }
    errno = savedErrno;
    reraise(sig);
}

} // namespace

namespace CrashHandlerPlatform {

void install(const char* crashFolder)
{
    std::strncpy(s_crashFolder, crashFolder, kPathSize - 1);
    s_crashFolder[kPathSize - 1] = '\0';

    // Everything the handler would otherwise set up lazily is prepared now: the local time
    // offset, the unwinder (its first use loads a library), the probe pipe.
    const time_t now = ::time(nullptr);
    struct tm local;
    if (::localtime_r(&now, &local))
        s_utcOffsetSeconds = local.tm_gmtoff;
    void* warmUp[2];
    ::backtrace(warmUp, 2);
    if (s_probePipe[0] < 0 && ::pipe2(s_probePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        s_probePipe[0] = s_probePipe[1] = -1;

    stack_t stack;
    std::memset(&stack, 0, sizeof stack);
    stack.ss_sp = s_altStack;
    stack.ss_size = kAltStackSize;
    stack.ss_flags = 0;
    ::sigaltstack(&stack, nullptr);

    installHandler(SA_SIGINFO | SA_ONSTACK | SA_RESETHAND);
}

void setSectionHookForTesting(void (*hook)(int section))
{
    s_sectionHook = hook;
}

} // namespace CrashHandlerPlatform
