// SPDX-License-Identifier: MIT
// Loaded into the program with LD_PRELOAD, this stands in for a few system
// calls, to interrupt a save where a slow disk would leave time for it:
//   VELLUMOR_RAISE=fsync:15   raises signal 15 as the program enters fsync()
//                             (or renameat(), or linkat()), once
//   VELLUMOR_NO_TMPFILE=1     refuses files without a name (O_TMPFILE), as
//                             file systems that cannot make them do

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

namespace {

template<typename Function>
Function *next(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

// Raises the signal asked for where `call` is the call named.
void interruptAt(const char *call)
{
    static bool raised = false;
    const char *asked = std::getenv("VELLUMOR_RAISE");
    const std::size_t length = std::strlen(call);
    if (raised || !asked || std::strncmp(asked, call, length) != 0 || asked[length] != ':')
        return;
    raised = true;
    std::raise(std::atoi(asked + length + 1));
}

bool unnamedRefused(int flags)
{
    return (flags & O_TMPFILE) == O_TMPFILE && std::getenv("VELLUMOR_NO_TMPFILE");
}

template<typename Open>
int openFile(Open *real, int folder, const char *path, int flags, mode_t mode)
{
    if (unnamedRefused(flags)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(folder, path, flags, mode);
}

} // namespace

extern "C" {

int openat(int folder, const char *path, int flags, ...)
{
    std::va_list rest;
    va_start(rest, flags);
    const auto mode = mode_t(va_arg(rest, int));
    va_end(rest);
    static auto *const real = next<int(int, const char *, int, ...)>("openat");
    return openFile(real, folder, path, flags, mode);
}

int openat64(int folder, const char *path, int flags, ...)
{
    std::va_list rest;
    va_start(rest, flags);
    const auto mode = mode_t(va_arg(rest, int));
    va_end(rest);
    static auto *const real = next<int(int, const char *, int, ...)>("openat64");
    return openFile(real, folder, path, flags, mode);
}

int fsync(int fd)
{
    interruptAt("fsync");
    static auto *const real = next<int(int)>("fsync");
    return real(fd);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    interruptAt("rename");
    static auto *const real = next<int(int, const char *, int, const char *)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    interruptAt("linkat");
    static auto *const real = next<int(int, const char *, int, const char *, int)>("linkat");
    return real(fromFolder, from, toFolder, to, flags);
}

} // extern "C"
