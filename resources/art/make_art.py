#!/usr/bin/env python3
"""Draws the program's icons and cursors and writes them as .ico and .cur files.

The mark is a 3 x 3 mosaic of tiles, one of them lifted out, inside a viewfinder frame: a
screenshot is a tile cut out of the screen. Run from resources/art/ to regenerate.
"""
import struct

TILE_COLOURS = [(0x2f, 0x6f, 0xb3), (0x3f, 0x8f, 0xd0), (0x5a, 0xa8, 0xe6)]
LIFTED = (0xf2, 0xa3, 0x2c)


def mark(size):
    """RGBA rows, top row first."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    margin = max(1, size // 16)
    gap = max(1, size // 24)
    cell = (size - 2 * margin - 2 * gap) // 3
    for row in range(3):
        for col in range(3):
            colour = LIFTED if (row, col) == (0, 2) else TILE_COLOURS[(row + col) % 3]
            x0 = margin + col * (cell + gap)
            y0 = margin + row * (cell + gap)
            if (row, col) == (0, 2):  # the cut-out tile sits slightly raised
                x0 = min(size - cell, x0 + gap)
                y0 = max(0, y0 - gap)
            for y in range(y0, y0 + cell):
                for x in range(x0, x0 + cell):
                    edge = x in (x0, x0 + cell - 1) or y in (y0, y0 + cell - 1)
                    r, g, b = colour
                    if edge:
                        r, g, b = r * 3 // 4, g * 3 // 4, b * 3 // 4
                    pixels[y][x] = (r, g, b, 255)
    return pixels


def dib(pixels, hotspot=None):
    """A 32-bit icon image: BITMAPINFOHEADER, BGRA rows bottom-up, then the AND mask."""
    size = len(pixels)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b''.join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = b''
    for row in reversed(pixels):
        bits = 0
        line = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(line)
    return header + colour + mask


def write_icon(path, images, kind=1, hotspots=None):
    count = len(images)
    out = struct.pack('<HHH', 0, kind, count)
    offset = 6 + 16 * count
    blobs = []
    for i, pixels in enumerate(images):
        size = len(pixels)
        blob = dib(pixels)
        if kind == 1:
            planes, bits = 1, 32
        else:
            planes, bits = hotspots[i]
        out += struct.pack('<BBBBHHII', size % 256, size % 256, 0, 0, planes, bits, len(blob), offset)
        offset += len(blob)
        blobs.append(blob)
    with open(path, 'wb') as f:
        f.write(out + b''.join(blobs))


def crosshair(size=32):
    """The selection cursor: a thin cross with a hollow centre, outlined for any background."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    c = size // 2 - 1
    for i in range(size - 1):
        if abs(i - c) <= 2:
            continue
        for (x, y) in ((i, c), (c, i)):
            pixels[y][x] = (0, 0, 0, 255)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < size and 0 <= ny < size and pixels[ny][nx][3] == 0:
                    pixels[ny][nx] = (255, 255, 255, 255)
    return pixels, (c, c)


def hand(size=32):
    """The link cursor: a pointing finger above a rounded palm."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    def fill(x0, y0, x1, y1):
        for y in range(y0, y1):
            for x in range(x0, x1):
                edge = x in (x0, x1 - 1) or y in (y0, y1 - 1)
                pixels[y][x] = (0, 0, 0, 255) if edge else (255, 255, 255, 255)
    fill(6, 0, 11, 14)     # finger
    fill(4, 11, 20, 24)    # palm
    fill(10, 8, 14, 13)
    fill(14, 9, 18, 13)
    return pixels, (8, 0)


if __name__ == '__main__':
    write_icon('../tessellum.ico', [mark(s) for s in (16, 24, 32, 48)])
    write_icon('../tray.ico', [mark(s) for s in (16, 20, 24, 32)])
    for name, (pixels, spot) in (('../rect.cur', crosshair()), ('../click.cur', hand())):
        write_icon(name, [pixels], kind=2, hotspots=[spot])


# The four image buttons of the main window's left column, each in three states.
BUTTON_SIZE = 32
FACE = (0xf0, 0xf0, 0xf0)
HOVER = (0xdc, 0xea, 0xf8)
PRESSED = (0xc4, 0xd8, 0xee)
INK = (0x2f, 0x5f, 0x9a)
RED = (0xc0, 0x39, 0x2b)


def blank(colour):
    return [[colour] * BUTTON_SIZE for _ in range(BUTTON_SIZE)]


def plot(p, x, y, colour):
    if 0 <= x < BUTTON_SIZE and 0 <= y < BUTTON_SIZE:
        p[y][x] = colour


def rect_outline(p, x0, y0, x1, y1, colour, width=2):
    for y in range(y0, y1):
        for x in range(x0, x1):
            if x < x0 + width or x >= x1 - width or y < y0 + width or y >= y1 - width:
                plot(p, x, y, colour)


def glyph_preview(p, colour):
    rect_outline(p, 6, 8, 26, 24, colour)            # a picture frame
    for i in range(8):                               # with a mountain inside
        for x in range(10 + i, 22 - i):
            plot(p, x, 21 - i // 2 - (0 if x < 16 else 0), colour)


def glyph_settings(p, colour):
    import math
    cx, cy = 15.5, 15.5
    for y in range(BUTTON_SIZE):
        for x in range(BUTTON_SIZE):
            r = math.hypot(x - cx, y - cy)
            angle = math.atan2(y - cy, x - cx)
            tooth = 13 if int((angle + math.pi) / (math.pi / 8)) % 2 == 0 else 9.5
            if 4.5 <= r <= tooth:
                plot(p, x, y, colour)


def glyph_close(p, colour):
    for i in range(8, 24):
        for w in (-1, 0, 1):
            plot(p, i + w, i, colour)
            plot(p, 31 - i + w, i, colour)


def glyph_quit(p, colour):
    import math
    cx, cy = 15.5, 17
    for y in range(BUTTON_SIZE):
        for x in range(BUTTON_SIZE):
            r = math.hypot(x - cx, y - cy)
            top_gap = abs(x - cx) < 4 and y < cy
            if 8 <= r <= 10.5 and not top_gap:
                plot(p, x, y, colour)
    for y in range(5, 17):
        for x in (15, 16):
            plot(p, x, y, colour)


def write_bmp(path, pixels):
    """A 24-bit BMP, rows bottom-up."""
    width, height = len(pixels[0]), len(pixels)
    stride = (width * 3 + 3) // 4 * 4
    rows = b''
    for row in reversed(pixels):
        line = b''.join(bytes((b, g, r)) for (r, g, b) in row)
        rows += line + b'\0' * (stride - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(rows), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(header + info + rows)


def buttons():
    glyphs = {'preview': (glyph_preview, INK), 'settings': (glyph_settings, INK),
              'close': (glyph_close, INK), 'quit': (glyph_quit, RED)}
    for name, (draw, ink) in glyphs.items():
        for state, face in (('normal', FACE), ('hover', HOVER), ('pressed', PRESSED), ('disabled', FACE)):
            p = blank(face)
            if state == 'disabled':  # a pale glyph: the button has nothing to do now
                draw(p, (0xb8, 0xb8, 0xb8))
                write_bmp(f'../button_{name}_{state}.bmp', p)
                continue
            if state != 'normal':
                rect_outline(p, 0, 0, BUTTON_SIZE, BUTTON_SIZE, (0x7a, 0xa7, 0xd8), 1)
            draw(p, ink)
            if state == 'pressed':  # the glyph sinks by a pixel
                p = [[face] * BUTTON_SIZE] + [row[:] for row in p[:-1]]
                p = [[face] + row[:-1] for row in p]
                rect_outline(p, 0, 0, BUTTON_SIZE, BUTTON_SIZE, (0x5a, 0x87, 0xb8), 1)
            write_bmp(f'../button_{name}_{state}.bmp', p)


LANGUAGE_WIDTH, LANGUAGE_HEIGHT = 16, 11


def language_pictures():
    """The pictures beside the two items of the language list: a banded one and a crossed one."""
    white, blue, red, navy = (0xff, 0xff, 0xff), (0x1c, 0x4f, 0xa8), (0xd2, 0x2b, 0x2b), (0x1f, 0x2f, 0x6b)
    banded = [[(white, blue, red)[min(y * 3 // LANGUAGE_HEIGHT, 2)]] * LANGUAGE_WIDTH
              for y in range(LANGUAGE_HEIGHT)]
    crossed = [[navy] * LANGUAGE_WIDTH for _ in range(LANGUAGE_HEIGHT)]
    for y in range(LANGUAGE_HEIGHT):
        for x in range(LANGUAGE_WIDTH):
            if abs(x - 7.5) < 2.5 or abs(y - 5) < 2:
                crossed[y][x] = white
            if abs(x - 7.5) < 1 or abs(y - 5) < 1:
                crossed[y][x] = red
    for picture in (banded, crossed):  # a thin grey frame keeps white parts apart from the list
        for x in range(LANGUAGE_WIDTH):
            picture[0][x] = picture[-1][x] = (0x80, 0x80, 0x80)
        for row in picture:
            row[0] = row[-1] = (0x80, 0x80, 0x80)
    write_bmp('../language_0.bmp', banded)
    write_bmp('../language_1.bmp', crossed)


MENU_SIZE = 16


def menu_pictures():
    """The pictures of the tray menu's items; the corner pixel's colour stands for the menu's own."""
    back = (0xff, 0x00, 0xff)

    def canvas():
        return [[back] * MENU_SIZE for _ in range(MENU_SIZE)]

    def box(p, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                p[y][x] = colour

    settings = canvas()  # a slider panel: three tracks with their knobs
    for row, knob in ((3, 10), (8, 4), (13, 8)):
        box(settings, 1, row - 1 + 1, 15, row + 1, INK)
        box(settings, knob, row - 2, knob + 3, row + 2, RED if row == 8 else INK)
    mode = canvas()  # a cycle of four squares
    for x0, y0 in ((2, 2), (9, 2), (9, 9), (2, 9)):
        box(mode, x0, y0, x0 + 5, y0 + 5, INK)
    box(mode, 9, 9, 14, 14, RED)
    about = canvas()  # an "i" in a disc
    for y in range(MENU_SIZE):
        for x in range(MENU_SIZE):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56:
                about[y][x] = INK
    box(about, 7, 3, 9, 5, (0xff, 0xff, 0xff))
    box(about, 7, 6, 9, 13, (0xff, 0xff, 0xff))
    quit_ = canvas()  # a cross
    for i in range(2, 14):
        for d in (0, 1):
            quit_[i][min(i + d, 15)] = RED
            quit_[i][max(15 - i - d, 0)] = RED
    for name, picture in (('settings', settings), ('mode', mode), ('about', about), ('quit', quit_)):
        write_bmp(f'../menu_{name}.bmp', picture)


if __name__ == '__main__':
    buttons()
    language_pictures()
    menu_pictures()
