// SPDX-License-Identifier: MIT
#include "safefile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace picturefile {

namespace {

// A temporary file's name: short, so that a file whose own name is as long as
// the file system allows can still be replaced.
constexpr char TemporaryPrefix[] = ".vellumor-";
constexpr int TemporaryTries = 100;

bool fail(int error, std::string *reason)
{
    *reason = std::strerror(error);
    return false;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file a path names once every symbolic link is followed.
std::string resolved(const std::string &path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : path;
}

bool closeChecked(int fd, std::string *reason)
{
    // After close() the descriptor is gone even when it reports an error.
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno, reason);
    return true;
}

// Reads what the descriptor gives, to its end, refusing more than `limit` bytes.
bool readAll(int fd, std::size_t limit, std::string *bytes, std::string *reason)
{
    struct stat file = {};
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        if (std::uint64_t(file.st_size) > limit) {
            *reason = "larger than " + std::to_string(limit) + " bytes";
            return false;
        }
        bytes->reserve(std::size_t(file.st_size));
    }
    constexpr std::size_t Chunk = 64 << 10;
    for (;;) {
        if (bytes->size() > limit) {
            *reason = "larger than " + std::to_string(limit) + " bytes";
            return false;
        }
        const std::size_t had = bytes->size();
        bytes->resize(had + Chunk);
        const ssize_t got = ::read(fd, bytes->data() + had, Chunk);
        bytes->resize(had + std::size_t(std::max<ssize_t>(got, 0)));
        if (got == 0)
            return true;
        if (got < 0 && errno != EINTR)
            return fail(errno, reason);
    }
}

// Opens a file to write it in place: an existing one as it is, as cp does,
// so that no rule about making files applies; a new one made.
bool writeInPlace(const Content &content, const std::string &path, bool exists, std::string *reason)
{
    const int flags = O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | (exists ? 0 : O_CREAT);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0)
        return fail(errno, reason);
    if (!content(fd, reason)) {
        ::close(fd);
        return false;
    }
    return closeChecked(fd, reason);
}

// A temporary file's name beside `path`.
std::string temporaryName(const std::string &path)
{
    std::uint32_t random = 0;
    if (::getrandom(&random, sizeof random, 0) != sizeof random)
        random = std::uint32_t(::getpid()) ^ std::uint32_t(std::time(nullptr));
    std::string name = folderOf(path) + '/' + TemporaryPrefix;
    do {
        name += "0123456789abcdefghijklmnopqrstuvwxyz"[random % 36];
        random /= 36;
    } while (random != 0);
    return name;
}

// While a temporary file has a name, a signal that would end the program
// removes it first: SIGINT, SIGTERM and SIGHUP, where the program leaves them
// to end it. One save runs at a time, from the thread that saves.
class NamedTemporary
{
public:
    NamedTemporary()
    {
        for (std::size_t i = 0; i < Signals.size(); ++i) {
            struct sigaction removing = {};
            removing.sa_handler = &NamedTemporary::interrupted;
            sigemptyset(&removing.sa_mask);
            m_installed[i] = ::sigaction(Signals[i], nullptr, &m_before[i]) == 0
                    && m_before[i].sa_handler == SIG_DFL
                    && ::sigaction(Signals[i], &removing, nullptr) == 0;
        }
    }
    ~NamedTemporary()
    {
        forget();
        for (std::size_t i = 0; i < Signals.size(); ++i)
            if (m_installed[i])
                ::sigaction(Signals[i], &m_before[i], nullptr);
    }
    NamedTemporary(const NamedTemporary &) = delete;
    NamedTemporary &operator=(const NamedTemporary &) = delete;

    // Makes the file `name` by `make`, which says whether it did: from then
    // on, the signals remove it. Those signals wait while it is made, so that
    // they neither leave a name made nor remove another's that `make` found.
    template<typename Make>
    bool name(const std::string &name, Make make)
    {
        sigset_t blocked, before;
        sigemptyset(&blocked);
        for (int signal : Signals)
            sigaddset(&blocked, signal);
        ::pthread_sigmask(SIG_BLOCK, &blocked, &before);
        const bool made = make();
        const int error = errno;
        if (made) {
            m_name = name;
            pending.store(m_name.c_str());
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        errno = error;
        return made;
    }
    // Renamed or removed: nothing to remove any more.
    void forget() { pending.store(nullptr); }

private:
    static constexpr std::array Signals = { SIGINT, SIGTERM, SIGHUP };
    static std::atomic<const char *> pending;
    static_assert(std::atomic<const char *>::is_always_lock_free);

    // Removes the name, then ends the program as the signal would have.
    static void interrupted(int signal)
    {
        if (const char *name = pending.exchange(nullptr))
            ::unlink(name);
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }

    std::string m_name;
    std::array<struct sigaction, Signals.size()> m_before = {};
    std::array<bool, Signals.size()> m_installed = {};
};

std::atomic<const char *> NamedTemporary::pending = nullptr;

// Makes a new file beside `path` with a name held by `guard`, and returns its
// descriptor, or -1 with errno set.
int createNamedTemporary(const std::string &path, NamedTemporary &guard, std::string *temporary)
{
    for (int attempt = 0; attempt < TemporaryTries; ++attempt) {
        *temporary = temporaryName(path);
        int fd = -1;
        // Made with the usual permissions, as a new file of the user's would be.
        guard.name(*temporary, [&] {
            fd = ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC,
                        0666);
            return fd >= 0;
        });
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The replacement keeps the file's permissions and, where allowed, its owner.
bool keepAttributes(int fd, const struct stat &existing, std::string *reason)
{
    if (::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail(errno, reason);
    // Only root may give a file away; anyone else keeps the new file as theirs.
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
        return fail(errno, reason);
    return true;
}

// Writes the temporary file's contents, on disk before it takes the old
// file's place, so that a crash leaves one or the other.
bool fill(int fd, const Content &content, const struct stat *existing, std::string *reason)
{
    bool written = !existing || keepAttributes(fd, *existing, reason);
    written = written && content(fd, reason);
    if (written && ::fsync(fd) != 0)
        written = fail(errno, reason);
    return written;
}

enum class Placed { Done, Failed, InPlace };

// Gives the complete temporary file, named `temporary`, the place of `path`.
Placed place(const std::string &temporary, const std::string &path, const struct stat *existing,
             NamedTemporary &guard, std::string *reason)
{
    const bool renamed = ::rename(temporary.c_str(), path.c_str()) == 0;
    const int error = errno;
    if (!renamed)
        ::unlink(temporary.c_str());
    guard.forget();
    if (renamed)
        return Placed::Done;
    // A file the user may write but not replace, such as one of another
    // owner in a sticky folder: written in place, as cp would.
    if (existing && (error == EPERM || error == EACCES))
        return Placed::InPlace;
    fail(error, reason);
    return Placed::Failed;
}

// The temporary file without a name while it is written (O_TMPFILE), named
// only once complete: the new file at once by its own name, a replacement
// for the moment between its naming and its rename. Nothing is tried where
// the file system or the system cannot make such a file or name it.
std::optional<Placed> replaceUnnamed(const Content &content, const std::string &path,
                                     const struct stat *existing, NamedTemporary &guard,
                                     std::string *reason)
{
    const int fd = ::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return std::nullopt;
    if (!fill(fd, content, existing, reason)) {
        ::close(fd);
        return Placed::Failed;
    }
    // Named through /proc, which needs no privilege, as linkat() with
    // AT_EMPTY_PATH would.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const auto link = [&](const std::string &name) {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    std::optional<Placed> placed;
    if (!existing) {
        if (link(path))
            placed = Placed::Done;
    } else {
        for (int attempt = 0; attempt < TemporaryTries; ++attempt) {
            const std::string temporary = temporaryName(path);
            if (guard.name(temporary, [&] { return link(temporary); })) {
                placed = place(temporary, path, existing, guard, reason);
                break;
            }
            if (errno != EEXIST)
                break;
        }
    }
    // Its contents are on disk already; the descriptor has nothing more to say.
    ::close(fd);
    return placed;
}

// The temporary file with a name from the start, where it cannot do without.
Placed replaceNamed(const Content &content, const std::string &path, const struct stat *existing,
                    NamedTemporary &guard, std::string *reason)
{
    std::string temporary;
    const int fd = createNamedTemporary(path, guard, &temporary);
    if (fd < 0) {
        // A file the user may write in a folder they may not: only in place.
        if (existing && (errno == EACCES || errno == EPERM))
            return Placed::InPlace;
        fail(errno, reason);
        return Placed::Failed;
    }
    bool written = fill(fd, content, existing, reason);
    if (written)
        written = closeChecked(fd, reason);
    else
        ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        guard.forget();
        return Placed::Failed;
    }
    return place(temporary, path, existing, guard, reason);
}

bool replace(const Content &content, const std::string &path, const struct stat *existing,
             std::string *reason)
{
    NamedTemporary guard;
    std::optional<Placed> placed = replaceUnnamed(content, path, existing, guard, reason);
    if (!placed)
        placed = replaceNamed(content, path, existing, guard, reason);
    switch (*placed) {
    case Placed::Done:
        return true;
    case Placed::Failed:
        return false;
    case Placed::InPlace:
        break;
    }
    return writeInPlace(content, path, true, reason);
}

} // namespace

bool save(std::string_view bytes, const std::string &path, std::string *reason)
{
    return save([bytes](int fd, std::string *why) { return writeAll(fd, bytes, why); }, path,
                reason);
}

bool save(const Content &content, const std::string &path, std::string *reason)
{
    if (path.empty())
        return fail(ENOENT, reason);
    struct stat target = {};
    if (::stat(path.c_str(), &target) == 0) {
        if (S_ISDIR(target.st_mode))
            return fail(EISDIR, reason);
        if (!S_ISREG(target.st_mode))
            return writeInPlace(content, path, true, reason);
        return replace(content, resolved(path), &target, reason);
    }
    if (errno != ENOENT)
        return fail(errno, reason);
    struct stat link = {};
    if (::lstat(path.c_str(), &link) == 0)
        return writeInPlace(content, path, false,
                            reason); // a link to a file yet to be made: make it
    return replace(content, path, nullptr, reason);
}

bool writeAll(int fd, std::string_view bytes, std::string *reason)
{
    const char *data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno, reason);
        }
        data += written;
        left -= std::size_t(written);
    }
    return true;
}

namespace {

// What a file is, where it is not a regular file.
const char *kindOf(const struct stat &file)
{
    if (S_ISDIR(file.st_mode))
        return "a folder";
    if (S_ISFIFO(file.st_mode))
        return "a named pipe (FIFO)";
    if (S_ISSOCK(file.st_mode))
        return "a socket";
    if (S_ISCHR(file.st_mode) || S_ISBLK(file.st_mode))
        return "a device";
    return "a special file";
}

bool refuseUnlessRegular(const struct stat &file, std::string *reason)
{
    if (S_ISREG(file.st_mode))
        return true;
    *reason = std::string("not a regular file but ") + kindOf(file);
    return false;
}

} // namespace

bool readFile(const std::string &path, std::size_t limit, std::string *bytes, std::string *reason,
              Reading reading)
{
    int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC;
    if (reading == Reading::RegularFileOnly) {
        // Looked at before it is opened, since opening a FIFO waits for a
        // writer and opening a device may do something; and opened without
        // waiting, in case it was replaced meanwhile.
        struct stat file = {};
        if (::stat(path.c_str(), &file) != 0)
            return fail(errno, reason);
        if (!refuseUnlessRegular(file, reason))
            return false;
        flags |= O_NONBLOCK;
    }
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return fail(errno, reason);
    bool whole = true;
    if (reading == Reading::RegularFileOnly) {
        struct stat file = {};
        if (::fstat(fd, &file) != 0)
            whole = fail(errno, reason);
        else
            whole = refuseUnlessRegular(file, reason);
    }
    whole = whole && readAll(fd, limit, bytes, reason);
    ::close(fd);
    return whole;
}

} // namespace picturefile
