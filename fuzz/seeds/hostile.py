#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the hostile seeds beside the good ones: the shapes of file that
# strangers send, each made from a good 3 x 2 seed. Run it from this folder
# after changing it; its output is kept in the repository.
import struct
import zlib

def chunk(kind, data, checksum_right=True):
    crc = zlib.crc32(kind + data) + (0 if checksum_right else 1)
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', crc & 0xffffffff)

def after_header(png, *chunks):
    return png[:33] + b''.join(chunks) + png[33:]

def header_only(width, height, depth, colour):
    ihdr = struct.pack('>IIBBBBB', width, height, depth, colour, 0, 0, 0)
    palette = chunk(b'PLTE', b'\x7f' * 6) if colour == 3 else b''
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr) + palette
            + chunk(b'IDAT', zlib.compress(b'\0' * 64)) + chunk(b'IEND', b''))

def write(name, data):
    with open(name, 'wb') as f:
        f.write(data)

png = open('picturefile/small.png', 'rb').read()
ppm = open('picturefile/small.ppm', 'rb').read()
recipe = b'--shade 20x2 --shade 30:9,9,9'
key = b'Recipe\0'
long_recipe = b'--shade 255:255,255,255 --shade 254:254,254,254 ' * 22000
control = b'--shade 20\0\x1b]0;title\x07\x1b[2J\xff\xfe'

write('picturefile/huge-palette.png', header_only(89478485, 1, 1, 3))
write('picturefile/huge-rgba16.png', header_only(89478485, 1, 16, 6))
write('picturefile/tall.png', header_only(1, 89478485, 8, 2))
write('picturefile/huge.bmp', b'BM' + struct.pack('<IIIIiiHHIIiiII', 0, 0, 54, 40, 65536, -65536,
                                                  1, 24, 0, 0, 0, 0, 0, 0))
write('picturefile/huge.ppm', b'P6\n99999999 99999999\n255\n' + b'x' * 64)
write('picturefile/long-recipe.png',
      after_header(png, chunk(b'zTXt', key + b'\0' + zlib.compress(long_recipe, 9))))
write('picturefile/control.png', after_header(png, chunk(b'tEXt', key + control)))
write('picturefile/control.ppm', ppm.replace(b'P6\n', b'P6\n# ' + control.replace(b'\0', b'') + b'\n', 1))
write('picturefile/two-recipes.png', after_header(png, chunk(b'tEXt', key + recipe),
                                                  chunk(b'zTXt', key + b'\0' + zlib.compress(b'--shade 1'))))
write('picturefile/two-recipes.ppm', ppm.replace(b'P6\n', b'P6\n# --shade 1\n# --shade 2\n', 1))
write('picturefile/itxt.png', after_header(png, chunk(b'iTXt', key + b'\0\0en\0\0' + recipe),
                                           chunk(b'iTXt', key + b'\1\0\0\0' + zlib.compress(recipe))))
write('picturefile/bad-checksum.png', after_header(png, chunk(b'tEXt', key + recipe, False)))
write('picturefile/no-end.png', png[:-12])
write('picturefile/trailing.ppm', ppm + b'\n')

write('recipe/plain.txt', recipe)
write('recipe/control.txt', control)
write('recipe/long.txt', b'--shade 255:255,255,255 --shade 254:254,254,254 ' * 1000)
write('recipe/counts.txt', b'--shade 255x999999999:1,2,3 --shade 0x1\t--shade 007\n')
