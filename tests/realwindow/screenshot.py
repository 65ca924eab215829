"""Screenshots of the whole X screen, taken from outside the program with
xwd (x11-apps), and what the eye makes of their pixels: colours, the
contrast ratio between two colours, a copy as PNG for a person to look at.
"""

import struct
import subprocess
import zlib


class Screenshot:
    """The screen's pixels as (red, green, blue) tuples."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self._rows = rows  # bytes per row: R G B for each pixel

    def pixel(self, x, y):
        row = self._rows[y]
        return tuple(row[3 * x:3 * x + 3])

    def region(self, x, y, width, height):
        """The pixels of a rectangle, clipped to the screen."""
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + width), min(self.height, y + height)
        return [self.pixel(px, py) for py in range(y0, y1) for px in range(x0, x1)]

    def save_png(self, path):
        raw = b"".join(b"\0" + bytes(row) for row in self._rows)

        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data
                    + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            out.write(chunk(b"IEND", b""))


def _shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift, mask


def take_screenshot():
    """The whole screen now, as the X server holds it."""
    data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True,
                          timeout=30).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size = fields[0]
    width, height = fields[4], fields[5]
    byte_order = fields[7]
    bits_per_pixel, bytes_per_line = fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32):
        raise RuntimeError(f"xwd gave {bits_per_pixel} bits a pixel; expected a screen of depth 24")
    step = bits_per_pixel // 8
    offset = header_size + 12 * ncolors
    usual = byte_order == 0 and masks == (0xFF0000, 0xFF00, 0xFF)
    channels = [_shift_of(m) for m in masks]
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + step * width]
        row = bytearray(3 * width)
        if usual:
            # Blue, green, red (and a pad byte) in memory order.
            row[0::3] = line[2::step]
            row[1::3] = line[1::step]
            row[2::3] = line[0::step]
        else:
            order = "little" if byte_order == 0 else "big"
            for x in range(width):
                value = int.from_bytes(line[step * x:step * x + step], order)
                for c, (shift, mask) in enumerate(channels):
                    row[3 * x + c] = ((value >> shift) & mask) * 255 // mask
        rows.append(row)
    return Screenshot(width, height, rows)


def luminance(rgb):
    """Relative luminance of an sRGB colour, 0 (black) to 1 (white)."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def text_and_background(pixels):
    """The background of a region of text (its most common colour) and the
    text's colour (of the pixels, the one farthest from the background, so
    the edges smoothed between the two do not count)."""
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    background = max(counts, key=counts.get)
    text = max(counts, key=lambda p: contrast(p, background))
    return text, background
