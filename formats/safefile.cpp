// SPDX-License-Identifier: MIT
#include "safefile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// As many symbolic links as the system itself follows in one name.
constexpr int MostLinks = 40;

bool fail(int error, std::string *reason)
{
    *reason = std::strerror(error);
    return false;
}

bool closeChecked(int fd, std::string *reason)
{
    // After close() the descriptor is gone even when it reports an error.
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno, reason);
    return true;
}

// An open descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) { }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Reads what the descriptor gives, to its end, refusing more than `limit` bytes.
bool readAll(int fd, std::size_t limit, std::string *bytes, std::string *reason, Refusal *refusal)
{
    const auto tooLarge = [&] {
        *reason = "larger than " + std::to_string(limit) + " bytes";
        *refusal = Refusal::TooLarge;
        return false;
    };
    struct stat file = {};
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        if (std::uint64_t(file.st_size) > limit)
            return tooLarge();
        bytes->reserve(std::size_t(file.st_size));
    }
    constexpr std::size_t Chunk = 64 << 10;
    for (;;) {
        if (bytes->size() > limit)
            return tooLarge();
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

// Where a picture goes: a name in a folder that is open, so that every step
// after the first look means the same folder, whatever is renamed meanwhile.
struct Place
{
    Descriptor folder;
    std::string name; // one name in it, no slash
};

// The rule the kernel keeps where fs.protected_symlinks is set, kept here
// whether or not it is: a symbolic link in a sticky folder that everyone may
// write is followed only for its owner, or where it is the folder owner's
// own. Another user could have planted it in /tmp to turn a save onto a file
// of yours.
bool mayFollow(int folder, const struct stat &link, std::string *reason)
{
    struct stat holder = {};
    if (::fstatat(folder, ".", &holder, 0) != 0)
        return fail(errno, reason);
    const bool shared = (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
    if (!shared || link.st_uid == ::geteuid() || link.st_uid == holder.st_uid)
        return true;
    *reason = "a symbolic link of another user in a folder shared by all, not followed";
    return false;
}

// The text of the symbolic link `name` in `folder`.
bool linkText(int folder, const std::string &name, std::string *text, std::string *reason)
{
    text->assign(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), text->data(), text->size());
        if (length < 0)
            return fail(errno, reason);
        if (std::size_t(length) < text->size()) {
            text->resize(std::size_t(length));
            return true;
        }
        text->resize(text->size() * 2);
    }
}

// The names of a path, last first, to be taken from the back.
void pushNames(std::string_view path, std::vector<std::string> *names)
{
    std::vector<std::string> mine;
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        if (slash > at)
            mine.emplace_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    names->insert(names->end(), mine.rbegin(), mine.rend());
}

// Opens the folder `path`, looked up from `from`, one name at a time, so that
// each symbolic link on the way is followed only where mayFollow() allows;
// `links` counts those followed, up to MostLinks.
bool openFolder(int from, std::string_view path, Descriptor *folder, int *links,
                std::string *reason)
{
    Descriptor here;
    int at = from;
    const auto fromRoot = [&] {
        here = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        at = here.get();
        return here.valid();
    };
    if (path.starts_with('/') && !fromRoot())
        return fail(errno, reason);
    std::vector<std::string> names;
    pushNames(path, &names);
    std::string text;
    while (!names.empty()) {
        const std::string name = std::move(names.back());
        names.pop_back();
        if (name == ".")
            continue;
        struct stat entry = {};
        if (name != ".." && ::fstatat(at, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISLNK(entry.st_mode)) {
            if (!mayFollow(at, entry, reason))
                return false;
            if (++*links > MostLinks)
                return fail(ELOOP, reason);
            if (!linkText(at, name, &text, reason))
                return false;
            if (text.starts_with('/') && !fromRoot())
                return fail(errno, reason);
            pushNames(text, &names);
            continue;
        }
        // Never through a link: one put in its place meanwhile is refused.
        Descriptor next(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid())
            return fail(errno, reason);
        here = std::move(next);
        at = here.get();
    }
    if (!here.valid())
        here = Descriptor(::openat(from, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    *folder = std::move(here);
    return folder->valid() || fail(errno, reason);
}

// Opens the folder of `path`, looked up from `from`, and says the name in it.
bool placeOf(int from, std::string_view path, Place *place, int *links, std::string *reason)
{
    using namespace std::string_view_literals;
    const std::size_t slash = path.rfind('/');
    // A name that ends in a slash names a folder, or nothing.
    const bool folderOnly = slash == path.size() - 1;
    const std::string_view folder = folderOnly ? path
            : slash == std::string_view::npos  ? "."sv
            : slash == 0                       ? "/"sv
                                               : path.substr(0, slash);
    place->name.assign(folderOnly                                ? "."sv
                               : slash == std::string_view::npos ? path
                                                                 : path.substr(slash + 1));
    return openFolder(from, folder, &place->folder, links, reason);
}

// Opens a file to write it in place: an existing one as it is, as cp does,
// so that no rule about making files applies; a new one made. `follow` says
// whether a symbolic link there is followed, as for one the checks above let
// through to a device or to a file yet to be made.
bool writeInPlace(const Content &content, const Place &place, bool follow, std::string *reason)
{
    const int flags = O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | (follow ? O_CREAT : O_NOFOLLOW);
    const int fd = ::openat(place.folder.get(), place.name.c_str(), flags, 0666);
    if (fd < 0)
        return fail(errno, reason);
    if (!content(fd, reason)) {
        ::close(fd);
        return false;
    }
    return closeChecked(fd, reason);
}

// A temporary file's name in the place's folder.
std::string temporaryName()
{
    std::uint32_t random = 0;
    if (::getrandom(&random, sizeof random, 0) != sizeof random)
        random = std::uint32_t(::getpid()) ^ std::uint32_t(std::time(nullptr));
    std::string name = TemporaryPrefix;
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
    explicit NamedTemporary(int folder) : m_folder(folder)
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
            m_pending.folder = m_folder;
            m_pending.name = name;
            pending.store(&m_pending);
        }
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        errno = error;
        return made;
    }
    // Renamed or removed: nothing to remove any more.
    void forget() { pending.store(nullptr); }

private:
    struct Pending
    {
        int folder = -1;
        std::string name;
    };
    static constexpr std::array Signals = { SIGINT, SIGTERM, SIGHUP };
    static std::atomic<const Pending *> pending;
    static_assert(std::atomic<const Pending *>::is_always_lock_free);

    // Removes the name, then ends the program as the signal would have.
    static void interrupted(int signal)
    {
        if (const Pending *named = pending.exchange(nullptr))
            ::unlinkat(named->folder, named->name.c_str(), 0);
        ::signal(signal, SIG_DFL);
        ::raise(signal);
    }

    int m_folder;
    Pending m_pending;
    std::array<struct sigaction, Signals.size()> m_before = {};
    std::array<bool, Signals.size()> m_installed = {};
};

std::atomic<const NamedTemporary::Pending *> NamedTemporary::pending = nullptr;

// Makes a new file in the place's folder with a name held by `guard`, and
// returns its descriptor, or -1 with errno set.
int createNamedTemporary(const Place &place, NamedTemporary &guard, std::string *temporary)
{
    for (int attempt = 0; attempt < TemporaryTries; ++attempt) {
        *temporary = temporaryName();
        int fd = -1;
        // Made with the usual permissions, as a new file of the user's would be.
        guard.name(*temporary, [&] {
            fd = ::openat(place.folder.get(), temporary->c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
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

// Gives the complete temporary file, named `temporary` in the place's
// folder, the place's name.
Placed place(const std::string &temporary, const Place &target, const struct stat *existing,
             NamedTemporary &guard, std::string *reason)
{
    const int folder = target.folder.get();
    const bool renamed = ::renameat(folder, temporary.c_str(), folder, target.name.c_str()) == 0;
    const int error = errno;
    if (!renamed)
        ::unlinkat(folder, temporary.c_str(), 0);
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
std::optional<Placed> replaceUnnamed(const Content &content, const Place &target,
                                     const struct stat *existing, NamedTemporary &guard,
                                     std::string *reason)
{
    const int folder = target.folder.get();
    const Descriptor file(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!file.valid())
        return std::nullopt;
    if (!fill(file.get(), content, existing, reason))
        return Placed::Failed;
    // Named through /proc, which needs no privilege, as linkat() with
    // AT_EMPTY_PATH would.
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    const auto link = [&](const std::string &name) {
        return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    if (!existing)
        return link(target.name) ? std::optional(Placed::Done) : std::nullopt;
    for (int attempt = 0; attempt < TemporaryTries; ++attempt) {
        const std::string temporary = temporaryName();
        if (guard.name(temporary, [&] { return link(temporary); }))
            return place(temporary, target, existing, guard, reason);
        if (errno != EEXIST)
            break;
    }
    return std::nullopt;
}

// The temporary file with a name from the start, where it cannot do without.
Placed replaceNamed(const Content &content, const Place &target, const struct stat *existing,
                    NamedTemporary &guard, std::string *reason)
{
    std::string temporary;
    const int fd = createNamedTemporary(target, guard, &temporary);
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
        ::unlinkat(target.folder.get(), temporary.c_str(), 0);
        guard.forget();
        return Placed::Failed;
    }
    return place(temporary, target, existing, guard, reason);
}

// Replaces the regular file `existing` at `target`, or makes it where it is null.
bool replace(const Content &content, const Place &target, const struct stat *existing,
             std::string *reason)
{
    NamedTemporary guard(target.folder.get());
    std::optional<Placed> placed = replaceUnnamed(content, target, existing, guard, reason);
    if (!placed)
        placed = replaceNamed(content, target, existing, guard, reason);
    switch (*placed) {
    case Placed::Done:
        return true;
    case Placed::Failed:
        return false;
    case Placed::InPlace:
        break;
    }
    return writeInPlace(content, target, false, reason);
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
    // Each symbolic link is followed one step at a time, from the folder it
    // stands in, so that the file finally written is in a folder that is
    // open, and every link on the way was allowed.
    Place target;
    std::string text;
    int from = AT_FDCWD;
    std::string_view name = path;
    for (int links = 0;;) {
        Place next;
        if (!placeOf(from, name, &next, &links, reason))
            return false;
        target = std::move(next);
        const int folder = target.folder.get();
        struct stat here = {};
        if (::fstatat(folder, target.name.c_str(), &here, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return fail(errno, reason);
            return replace(content, target, nullptr, reason);
        }
        if (S_ISDIR(here.st_mode))
            return fail(EISDIR, reason);
        if (S_ISREG(here.st_mode))
            return replace(content, target, &here, reason);
        if (!S_ISLNK(here.st_mode))
            return writeInPlace(content, target, false, reason);
        if (!mayFollow(folder, here, reason))
            return false;
        // What the link leads to, as the system would follow it: a regular
        // file is replaced where it is; anything else, such as a device, a
        // file yet to be made or one of /proc's descriptors, is written
        // through the link, never replaced.
        struct stat end = {};
        const bool ends = ::fstatat(folder, target.name.c_str(), &end, 0) == 0;
        if (ends && S_ISDIR(end.st_mode))
            return fail(EISDIR, reason);
        if (!ends || !S_ISREG(end.st_mode))
            return writeInPlace(content, target, true, reason);
        if (++links > MostLinks)
            return fail(ELOOP, reason);
        if (!linkText(folder, target.name, &text, reason))
            return false;
        from = folder;
        name = text;
    }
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
              Reading reading, Refusal *refusal)
{
    Refusal ignored;
    if (!refusal)
        refusal = &ignored;
    // The system's refusal, unless one of the file's kind or size is said.
    *refusal = Refusal::System;
    const auto regularOnly = [&](const struct stat &file) {
        if (refuseUnlessRegular(file, reason))
            return true;
        *refusal = Refusal::NotRegularFile;
        return false;
    };
    int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC;
    if (reading == Reading::RegularFileOnly) {
        // Looked at before it is opened, since opening a FIFO waits for a
        // writer and opening a device may do something; and opened without
        // waiting, in case it was replaced meanwhile.
        struct stat file = {};
        if (::stat(path.c_str(), &file) != 0)
            return fail(errno, reason);
        if (!regularOnly(file))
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
            whole = regularOnly(file);
    }
    whole = whole && readAll(fd, limit, bytes, reason, refusal);
    ::close(fd);
    if (whole)
        *refusal = Refusal::None;
    return whole;
}

} // namespace picturefile
