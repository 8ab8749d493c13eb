// SPDX-License-Identifier: MIT
#include "moduleload.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

// Builds the module's path by text alone, then compares the file's size with the furthest byte its
// ELF headers claim. coversWhatItMaps() opens the file and hands its descriptor and size to
// headersCovered(), which reads each header through readAt(). A file that cannot be opened or is
// of another kind gives true, so that the loader reports it.
std::string fileBeside(std::string_view program, std::string_view relative)
{
    std::string folder(program.substr(0, program.rfind('/')));
    // From /usr/bin/vellumor, "../lib/x" cuts the folder /usr/bin to /usr and gives /usr/lib/x. An
    // empty folder stands for the root and stays empty.
    while (relative.starts_with("../")) {
        const std::size_t slash = folder.rfind('/');
        folder.erase(slash == std::string::npos ? 0 : slash);
        relative.remove_prefix(3);
    }
    return folder + '/' + std::string(relative);
}

namespace {

template<typename T>
bool readAt(int fd, std::uint64_t offset, T *value)
{
    return ::pread(fd, value, sizeof(T), off_t(offset)) == ssize_t(sizeof(T));
}

bool headersCovered(int fd, std::uint64_t size, std::string *why)
{
    const auto cutShort = [&](std::uint64_t needed) {
        *why = "it is cut short: it holds " + std::to_string(size) + " bytes of the "
                + std::to_string(needed) + " it needs";
        return false;
    };
    ElfW(Ehdr) header = {};
    if (size < sizeof header || !readAt(fd, 0, &header))
        return cutShort(sizeof header);
    constexpr unsigned char Class = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;
    constexpr unsigned char Order =
            __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
    // The entry size must match too, as the loop below steps through the table by sizeof segment.
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != Class
        || header.e_ident[EI_DATA] != Order || header.e_phentsize != sizeof(ElfW(Phdr)))
        return true; // the loader says what it is not
    const std::uint64_t headersEnd =
            std::uint64_t(header.e_phoff) + std::uint64_t(header.e_phnum) * sizeof(ElfW(Phdr));
    if (headersEnd > size)
        return cutShort(headersEnd);
    std::uint64_t needed = headersEnd;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment = {};
        if (!readAt(fd, header.e_phoff + i * sizeof segment, &segment))
            return cutShort(headersEnd);
        // Counts the bytes in the file, not in memory: the loader fills the rest with zeros.
        // Offset 0x2000 with 0x500 bytes needs a file of 0x2500.
        if (segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC)
            needed = std::max<std::uint64_t>(
                    needed, std::uint64_t(segment.p_offset) + std::uint64_t(segment.p_filesz));
    }
    return needed <= size || cutShort(needed);
}

} // namespace

bool coversWhatItMaps(const std::string &path, std::string *why)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct stat file = {};
    // The size is compared for regular files only; otherwise `why` stays untouched.
    const bool covered = ::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)
            || headersCovered(fd, std::uint64_t(file.st_size), why);
    ::close(fd);
    return covered;
}
