// SPDX-License-Identifier: MIT
// The floor for the command line's speed: what `--shade R --output FILE`
// costs with nothing around the picture. The arguments are taken by hand,
// the picture is rendered by the core, and the file is written with stdio as
// a PPM, or through libpng as a PNG with the program's own settings (zlib's
// fastest level, no row filter), as FILE's extension says. No recipe, no
// checks, no safe replacing: a yardstick, not a program (bench/floor.py).

#include "picture.h"
#include "shading.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 5 || std::strcmp(argv[1], "--shade") != 0 || std::strcmp(argv[3], "--output") != 0)
        return 2;
    shading::NoiseGenerator noise;
    shading::Picture picture;
    shading::shadeArea(noise, std::atoi(argv[2]), shading::StartColor, picture);
    std::FILE *file = std::fopen(argv[4], "wb");
    if (!file)
        return 1;
    const std::size_t length = std::strlen(argv[4]);
    if (length > 4 && std::strcmp(argv[4] + length - 4, ".png") == 0) {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (setjmp(png_jmpbuf(png)))
            return 1;
        png_init_io(png, file);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_bgr(png);
        png_set_IHDR(png, info, shading::ImageSize, shading::ImageSize, 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = 0; y < shading::ImageSize; ++y)
            png_write_row(png, picture.rowBytes(y));
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
    } else {
        std::fprintf(file, "P6\n%d %d\n255\n", shading::ImageSize, shading::ImageSize);
        unsigned char row[3 * shading::ImageSize];
        for (int y = 0; y < shading::ImageSize; ++y) {
            const std::uint8_t *bgr = picture.rowBytes(y);
            for (int x = 0; x < shading::ImageSize; ++x) {
                row[3 * x] = bgr[3 * x + 2];
                row[3 * x + 1] = bgr[3 * x + 1];
                row[3 * x + 2] = bgr[3 * x];
            }
            std::fwrite(row, 1, sizeof row, file);
        }
    }
    return std::fclose(file) == 0 ? 0 : 1;
}
