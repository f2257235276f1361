#!/usr/bin/env python3
"""Starts the program on the X server of DISPLAY, reads the whole screen as a remote
desktop would (xwd -root) and checks that the Quick Start dialog is painted there.

Usage: quickstartonscreen.py PROGRAM [PNG]. Exit 0 when painted, 1 when not, 77 when the
X tools are missing."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TITLE = "New Model Initialization"


def geometry(title):
    """Left, top, width, height of the mapped window with that title, or None."""
    done = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True)
    if done.returncode != 0 or "IsViewable" not in done.stdout:
        return None
    values = {}
    for line in done.stdout.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


def root_image(region=None):
    """The screen, or the region (left, top, width, height) of it, as rows of (r, g, b), read
    through xwd -root."""
    data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    h = struct.unpack(">25I", data[:100])
    header, width, height, lsb_first = h[0], h[4], h[5], h[7] == 0
    bytes_per_pixel, per_line, colours = h[11] // 8, h[12], h[19]
    masks = h[14:17]
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    start = header + colours * 12
    left, top, width, height = region or (0, 0, width, height)
    rows = []
    for y in range(top, top + height):
        line = data[start + y * per_line:start + (y + 1) * per_line]
        row = []
        for x in range(left, left + width):
            raw = line[x * bytes_per_pixel:(x + 1) * bytes_per_pixel]
            pixel = int.from_bytes(raw, "little" if lsb_first else "big")
            row.append(tuple((pixel & m) >> s for m, s in zip(masks, shifts)))
        rows.append(row)
    return rows


def save_png(rows, path):
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" +
                  chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def painted(rows, box):
    """A painted dialog is mostly its light face, with text and a logo on it."""
    left, top, width, height = box
    pixels = [rows[y][x] for y in range(top, top + height) for x in range(left, left + width)]
    black = sum(1 for p in pixels if p == (0, 0, 0))
    light = sum(1 for p in pixels if min(p) >= 200)
    return black < len(pixels) // 20 and light > len(pixels) // 2 and len(set(pixels)) > 16


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    if not all(shutil.which(tool) for tool in ("xwd", "xwininfo")) or not os.environ.get("DISPLAY"):
        print("xwd, xwininfo or an X display is missing")
        return 77
    work = tempfile.mkdtemp(prefix="tervox-screen-")
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=work, XDG_CONFIG_HOME=work)
    program = subprocess.Popen([os.path.abspath(sys.argv[1])], cwd=work, env=env)
    try:
        box = None
        # A loaded machine (the whole suite in parallel) may take seconds to map it.
        for _ in range(300):
            box = geometry(TITLE)
            if box or program.poll() is not None:
                break
            time.sleep(0.1)
        if not box:
            ended = program.poll()
            print("the Quick Start dialog did not appear" +
                  ("" if ended is None else "; the program ended with %d" % ended))
            return 1
        # Give the program time to paint, looking again a few times; a dialog left black
        # stays black for minutes.
        # Only the dialog's part of the screen is decoded: pixel by pixel it is slow.
        inside = (0, 0, box[2], box[3])
        for _ in range(5):
            time.sleep(2)
            rows = root_image(box)
            if painted(rows, inside):
                break
        if len(sys.argv) > 2:
            save_png(root_image(), sys.argv[2])
        if not painted(rows, inside):
            print("the Quick Start dialog at %s is not painted on the screen" % (box,))
            return 1
        return 0
    finally:
        program.kill()
        program.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
