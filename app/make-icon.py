#!/usr/bin/env python3
"""Draws the program icon, a page with a folded corner and a coloured suffix
tag, from one list of shapes, and writes it three ways: the Windows icon
group BatchSuffix.ico (every size Explorer and the task bar ask for at 100
to 250 % scaling, 16 to 256 pixels, 32-bit images; the 256-pixel one stored
as PNG, as Windows expects of that size), icon-SIZE.png files for the Linux
desktop (16 to 256 pixels) and icon.svg, the same shapes as a scalable
image. Standard library only.

    python3 app/make-icon.py app/BatchSuffix.ico app/icons
"""
import math
import os
import struct
import sys
import zlib

ICO_SIZES = (256, 64, 48, 40, 32, 24, 20, 16)
ICO_PNG_SIZES = (256,)  # the others as bitmaps, which every Windows reads
PNG_SIZES = (16, 24, 32, 48, 64, 128, 256)
SVG_SIZE = 256
SAMPLES = 4  # per axis, for smooth edges

PAGE = (250, 250, 250)
PAGE_EDGE = (90, 110, 140)
FOLD = (205, 215, 230)
LINES = (170, 185, 205)
TAG = (232, 120, 30)
TAG_TEXT = (255, 255, 255)


class Polygon:
    def __init__(self, colour, *points):
        self.colour, self.points = colour, points
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.box = (min(xs), min(ys), max(xs), max(ys))

    def contains(self, x, y):
        inside = False
        for (x1, y1), (x2, y2) in zip(self.points, self.points[1:] + self.points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                inside = not inside
        return inside

    def svg(self):
        points = " ".join("%s,%s" % (svg_number(x), svg_number(y)) for x, y in self.points)
        return '<polygon points="%s" fill="%s"/>' % (points, svg_colour(self.colour))


class RoundedRect:
    def __init__(self, colour, left, top, right, bottom, radius=0.0):
        self.colour, self.box, self.radius = colour, (left, top, right, bottom), radius

    def contains(self, x, y):
        left, top, right, bottom = self.box
        cx = min(max(x, left + self.radius), right - self.radius)
        cy = min(max(y, top + self.radius), bottom - self.radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= self.radius ** 2

    def svg(self):
        left, top, right, bottom = self.box
        corner = ' rx="%s"' % svg_number(self.radius) if self.radius else ""
        return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"/>' % (
            svg_number(left), svg_number(top), svg_number(right - left), svg_number(bottom - top),
            corner, svg_colour(self.colour))


class Circle:
    def __init__(self, colour, cx, cy, radius):
        self.colour, self.centre, self.radius = colour, (cx, cy), radius
        self.box = (cx - radius, cy - radius, cx + radius, cy + radius)

    def contains(self, x, y):
        return (x - self.centre[0]) ** 2 + (y - self.centre[1]) ** 2 <= self.radius ** 2

    def svg(self):
        return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
            svg_number(self.centre[0]), svg_number(self.centre[1]), svg_number(self.radius),
            svg_colour(self.colour))


def svg_number(unit):
    return ("%.2f" % (unit * SVG_SIZE)).rstrip("0").rstrip(".")


def svg_colour(rgb):
    return "#%02x%02x%02x" % rgb


def icon_shapes():
    """The shapes in the unit square, bottom one first."""
    left, top, right, bottom, fold, edge = 0.14, 0.06, 0.80, 0.94, 0.20, 0.035
    slant = edge * math.sqrt(2)  # an edge's width measured along an axis of the 45° fold
    shapes = [
        Polygon(PAGE_EDGE, (left, top), (right - fold, top), (right, top + fold), (right, bottom),
                (left, bottom)),
        Polygon(PAGE, (left + edge, top + edge), (right - fold + edge - slant, top + edge),
                (right - edge, top + fold - edge + slant), (right - edge, bottom - edge),
                (left + edge, bottom - edge)),
        Polygon(PAGE_EDGE, (right - fold, top), (right, top + fold), (right - fold, top + fold)),
        Polygon(FOLD, (right - fold + edge, top + edge + slant), (right - edge - slant, top + fold - edge),
                (right - fold + edge, top + fold - edge)),
    ]
    shapes += [RoundedRect(LINES, 0.24, line - 0.018, 0.62, line + 0.018) for line in (0.30, 0.40, 0.50)]
    # The tag, with a dot and two letter strokes standing for ".ext".
    shapes += [
        RoundedRect(TAG, 0.30, 0.58, 0.97, 0.88, 0.07),
        Circle(TAG_TEXT, 0.40, 0.80, 0.035),
        RoundedRect(TAG_TEXT, 0.50, 0.66, 0.88, 0.70),
        RoundedRect(TAG_TEXT, 0.50, 0.78, 0.88, 0.82),
    ]
    return shapes


def render(shapes, size):
    """Rows of (r, g, b, a) pixels, top row first."""
    topmost_first = shapes[::-1]
    n = SAMPLES * SAMPLES
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x0, y0, x1, y1 = px / size, py / size, (px + 1) / size, (py + 1) / size
            near = [s for s in topmost_first if s.box[0] <= x1 and x0 <= s.box[2] and s.box[1] <= y1 and y0 <= s.box[3]]
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = (px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size
                    hit = next((s.colour for s in near if s.contains(x, y)), None)
                    if hit is not None:
                        r, g, b, a = r + hit[0], g + hit[1], b + hit[2], a + 1
            row.append((r // a, g // a, b // a, 255 * a // n) if a else (0, 0, 0, 0))
        rows.append(row)
    return rows


def icon_image(rows):
    """One icon image: a bottom-up 32-bit BGRA DIB followed by its AND mask."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytes(c for row in reversed(rows) for r, g, b, a in row for c in (b, g, r, a))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + pixels + bytes(mask)


def png(rows):
    """The image as a PNG file: 8-bit RGBA, no filtering."""
    size = len(rows)
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def svg(shapes):
    body = "".join("  %s\n" % shape.svg() for shape in shapes)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- SPDX-License-Identifier: MIT -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (SVG_SIZE, SVG_SIZE, SVG_SIZE, SVG_SIZE, body))


def write_ico(path, images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in images:
        side = size % 256  # 0 stands for 256
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    with open(path, "wb") as f:
        f.write(out + b"".join(image for _, image in images))


def main(ico_path, folder):
    shapes = icon_shapes()
    rendered = {size: render(shapes, size) for size in sorted(set(PNG_SIZES + ICO_SIZES))}
    write_ico(ico_path, [(size, png(rendered[size]) if size in ICO_PNG_SIZES else icon_image(rendered[size]))
                         for size in ICO_SIZES])
    os.makedirs(folder, exist_ok=True)
    for size in PNG_SIZES:
        with open(os.path.join(folder, "icon-%d.png" % size), "wb") as f:
            f.write(png(rendered[size]))
    with open(os.path.join(folder, "icon.svg"), "w", encoding="utf-8") as f:
        f.write(svg(shapes))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make-icon.py ICO_FILE PNG_FOLDER")
    main(sys.argv[1], sys.argv[2])
