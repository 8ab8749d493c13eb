// SPDX-License-Identifier: MIT
// Fuzzes the reading of picture files, which anyone can craft: for any bytes
// it must answer without crashing, say why when it refuses, and a picture it
// reads must be of the size asked for and write out and read back as the same
// pixels. Each input is read as a picture of 3 x 2 pixels, the size of the
// seeds, so that the fuzzer gets past the header, and as one of the
// program's own size.

#include "picturefile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(std::string_view bytes, picturefile::Size size)
{
    const picturefile::ReadPicture read = picturefile::decode(bytes, size);
    const picturefile::Picture &picture = read.picture;
    if (picture.isNull()) {
        if (read.error.empty() || read.recipe)
            std::abort(); // a refusal says why, and carries nothing
        return;
    }
    if (!read.error.empty() || picture.width != size.width || picture.height != size.height
        || picture.bgr.size() != picture.rowBytes() * picture.height)
        std::abort();
    if (read.recipe && (!read.recipeError.empty() || read.recipe->size() > (1 << 20) + 1))
        std::abort(); // a recipe that cannot be trusted is not given, nor one past the longest
    for (picturefile::Format format :
         { picturefile::Format::Png, picturefile::Format::Bmp, picturefile::Format::Ppm }) {
        const picturefile::ReadPicture again =
                picturefile::decode(picturefile::encode(picture, format), size);
        if (!(again.picture == picture))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    check(bytes, { 3, 2 });
    check(bytes, {});
    return 0;
}
