// SPDX-License-Identifier: MIT
// Fuzzes the reading of picture files, which anyone can craft: for any bytes
// it must answer without crashing, say why when it refuses, and a picture it
// reads must write out and read back as the same pixels.

#include "picturefile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const picturefile::ReadPicture read = picturefile::decode(bytes);
    const picturefile::Picture &picture = read.picture;
    if (picture.isNull()) {
        if (read.error.isEmpty())
            std::abort(); // a refusal says why
        return 0;
    }
    if (!read.error.isEmpty() || picture.bgr.size() != picture.rowBytes() * picture.height)
        std::abort();
    for (picturefile::Format format :
         { picturefile::Format::Png, picturefile::Format::Bmp, picturefile::Format::Ppm }) {
        const picturefile::ReadPicture again =
                picturefile::decode(picturefile::encode(picture, format));
        if (!(again.picture == picture))
            std::abort();
    }
    return 0;
}
