#!/usr/bin/env python3
"""Draws the house builder's selector pictures as XPM files.

Main Selectors shows a small picture (80 x 69 pixels) beside six of its
choices, and the outside-dimension dialogs show the entry mode and the
walkout type. The pictures are simple line drawings: elevations, plans and
sections of a house, with letters where a picture names something; the
pictures with words come in English and French. Run it from the source
tree's root: it rewrites app/res/lumiva/builder_*.xpm.
"""
import math
import os

OUT = os.path.join("app", "res", "lumiva")

COLOURS = {
    ".": "#FFFFFF",  # background
    "k": "#000000",  # lines and letters
    "w": "#B4462D",  # walls above grade
    "r": "#5A5A5A",  # roof
    "g": "#3C8C3C",  # grade and ground
    "s": "#A08C6E",  # soil
    "c": "#9A9A9A",  # concrete
    "b": "#6EA0DC",  # glass, arrows
    "y": "#F0D264",  # insulation, highlight
}

# A 5 x 7 font for the letters the pictures use.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "É": ["00010", "11111", "10000", "11110", "10000", "10000", "11111"],
    "Ê": ["00100", "11111", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "d": ["00001", "00001", "01101", "10011", "10001", "10011", "01101"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "%": ["11001", "11010", "00010", "00100", "01000", "01011", "10011"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [["."] * width for _ in range(height)]

    def dot(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c="k"):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c)

    def rect(self, x0, y0, x1, y1, fill=None, edge="k"):
        if fill:
            for y in range(int(y0), int(y1) + 1):
                for x in range(int(x0), int(x1) + 1):
                    self.dot(x, y, fill)
        if edge:
            self.line(x0, y0, x1, y0, edge)
            self.line(x1, y0, x1, y1, edge)
            self.line(x1, y1, x0, y1, edge)
            self.line(x0, y1, x0, y0, edge)

    def poly(self, points, fill=None, edge="k"):
        if fill:
            ys = [p[1] for p in points]
            for y in range(int(min(ys)), int(max(ys)) + 1):
                xs = []
                for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                    if (ya <= y + 0.5 < yb) or (yb <= y + 0.5 < ya):
                        xs.append(xa + (y + 0.5 - ya) * (xb - xa) / (yb - ya))
                xs.sort()
                for a, b in zip(xs[::2], xs[1::2]):
                    for x in range(int(round(a)), int(round(b)) + 1):
                        self.dot(x, y, fill)
        if edge:
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                self.line(xa, ya, xb, yb, edge)

    def text(self, x, y, s, c="k"):
        for ch in s:
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.dot(x + gx, y + gy, c)
            x += 6

    def centred(self, y, s, c="k"):
        self.text((self.w - 6 * len(s) + 1) // 2, y, s, c)

    def arrow(self, x0, y0, x1, y1, c="b"):
        self.line(x0, y0, x1, y1, c)
        dx, dy = x1 - x0, y1 - y0
        n = max((dx * dx + dy * dy) ** 0.5, 1)
        ux, uy = dx / n, dy / n
        for s in (1, -1):
            self.line(x1, y1, x1 - 5 * ux + 3 * s * uy, y1 - 5 * uy - 3 * s * ux, c)

    def save(self, name):
        used = sorted({c for row in self.px for c in row})
        lines = ['/* XPM */', 'static const char* picture[] = {',
                 '"%d %d %d 1",' % (self.w, self.h, len(used))]
        lines += ['"%s c %s",' % (c, COLOURS[c]) for c in used]
        lines += ['"%s"%s' % ("".join(row), "," if i < self.h - 1 else "") for i, row in enumerate(self.px)]
        lines.append("};")
        with open(os.path.join(OUT, name), "w") as f:
            f.write("\n".join(lines) + "\n")


W, H = 80, 69
GRADE = 58


def ground(c):
    c.rect(0, GRADE, W - 1, H - 1, fill="s", edge=None)
    c.line(0, GRADE, W - 1, GRADE, "g")


# --- Number of floors: elevations --------------------------------------------------

def floors(storeys, half, kneewall):
    c = Canvas(W, H)
    ground(c)
    storey = 12
    top = GRADE - storey * storeys
    c.rect(16, top, 63, GRADE, fill="w")
    for k in range(1, storeys):
        c.line(16, GRADE - storey * k, 63, GRADE - storey * k)
    if half:
        wall = 4 if kneewall else 0
        c.rect(16, top - wall, 63, top, fill="w") if wall else None
        eave = top - wall
        c.poly([(12, eave), (40, eave - 18), (67, eave)], fill="r")
        c.rect(36, eave - 9, 43, eave - 3, fill="b")
    else:
        c.poly([(12, top), (40, top - 12), (67, top)], fill="r")
    for k in range(storeys):
        y = GRADE - storey * k - 9
        c.rect(22, y, 29, y + 5, fill="b")
        c.rect(50, y, 57, y + 5, fill="b")
    return c


# --- Plan shapes ---------------------------------------------------------------------

def plan(points):
    c = Canvas(W, H)
    c.poly(points, fill="w")
    c.arrow(40, 66, 40, 58, "k")
    return c


# --- Foundation types: sections ------------------------------------------------------

def house_above(c, floor_y):
    c.rect(20, floor_y - 22, 59, floor_y, fill="w")
    c.poly([(16, floor_y - 22), (40, floor_y - 34), (63, floor_y - 22)], fill="r")


def basement(depth, walkout=None):
    c = Canvas(W, H)
    grade = 38
    c.rect(0, grade, W - 1, H - 1, fill="s", edge=None)
    c.line(0, grade, W - 1, grade, "g")
    floor_y = grade - 4
    house_above(c, floor_y)
    c.rect(20, floor_y, 59, floor_y + depth, fill="c")
    c.rect(23, floor_y + 2, 56, floor_y + depth - 2, fill=".", edge="k")
    if walkout:
        # The walkout's side on a small plan, the front at the bottom.
        c.rect(2, 2, 16, 14, fill="w")
        side = {"front": (2, 14, 16, 14), "back": (2, 2, 16, 2), "left": (2, 2, 2, 14), "right": (16, 2, 16, 14)}
        x0, y0, x1, y1 = side[walkout]
        for d in (-1, 0, 1):
            c.line(x0 + (d if x0 == x1 else 0), y0 + (d if y0 == y1 else 0), x1 + (d if x0 == x1 else 0),
                   y1 + (d if y0 == y1 else 0), "b")
        c.rect(23, floor_y + depth - 12, 31, floor_y + depth - 2, fill="b")
        c.poly([(0, floor_y + depth - 1), (20, floor_y + depth - 1), (20, grade), (0, grade)], fill=".", edge=None)
        c.line(0, floor_y + depth - 1, 20, floor_y + depth - 1, "g")
        c.line(20, grade, 20, floor_y + depth - 1, "g")
    return c


def crawl(kind):
    c = Canvas(W, H)
    grade = 52
    c.rect(0, grade, W - 1, H - 1, fill="s", edge=None)
    c.line(0, grade, W - 1, grade, "g")
    floor_y = grade - 10
    house_above(c, floor_y)
    if kind == "open":
        for x in (21, 39, 57):
            c.rect(x, floor_y, x + 2, grade, fill="c")
    else:
        c.rect(20, floor_y, 23, grade + 3, fill="c")
        c.rect(56, floor_y, 59, grade + 3, fill="c")
        if kind == "vented":
            for x in (20, 56):
                c.rect(x, floor_y + 3, x + 3, floor_y + 5, fill="b", edge=None)
    return c


def slab():
    c = Canvas(W, H)
    grade = 52
    c.rect(0, grade, W - 1, H - 1, fill="s", edge=None)
    c.line(0, grade, W - 1, grade, "g")
    house_above(c, grade - 2)
    c.rect(18, grade - 2, 61, grade + 3, fill="c")
    return c


def unknown():
    c = Canvas(W, H)
    c.rect(8, 8, 71, 60)
    c.text(37, 31, "?")
    return c


# --- Glass allocation: the facades in plan -------------------------------------------

def glass(share, spread):
    c = Canvas(W, H)
    c.rect(22, 18, 57, 49, fill="w")
    c.text(2, 2, share + "%")
    front_back = {"even": 2, "most": 3, "all": 4}[spread]
    sides = {"even": 2, "most": 1, "all": 0}[spread]
    size = 4 if share == "15" else 3
    for k in range(front_back):
        x = 25 + k * (30 // front_back)
        c.rect(x, 47, x + size + 2, 50, fill="b")
        c.rect(x, 17, x + size + 2, 20, fill="b")
    for k in range(sides):
        y = 24 + k * 12
        c.rect(20, y, 23, y + size + 2, fill="b")
        c.rect(56, y, 59, y + size + 2, fill="b")
    c.arrow(40, 66, 40, 56, "k")
    return c


def library_glass():
    c = Canvas(W, H)
    c.rect(20, 14, 59, 54, fill="y")
    c.line(39, 14, 39, 54)
    for y in (22, 30, 38, 46):
        c.line(24, y, 35, y)
        c.line(43, y, 55, y)
    c.centred(58, "LIB")
    return c


def words_picture(lines):
    c = Canvas(W, H)
    c.rect(2, 2, W - 3, H - 3)
    y = (H - len(lines) * 10) // 2
    for line in lines:
        c.centred(y, line)
        y += 10
    return c


# --- Ceiling type: the share under a flat roof ---------------------------------------

def ceiling(flat_tenths):
    c = Canvas(W, H)
    ground(c)
    c.rect(10, 30, 69, GRADE, fill="w")
    split = 10 + round(59 * flat_tenths / 10)
    if split > 10:
        c.rect(10, 26, split, 30, fill="r")
    if split < 69:
        peak = (split + 69) / 2
        c.poly([(split, 30), (peak, 12), (69, 30)], fill="r")
    c.text(2, 2, "%d%%" % (flat_tenths * 10) if 0 < flat_tenths < 10 else "")
    return c


def no_ceiling():
    c = Canvas(W, H)
    ground(c)
    c.rect(10, 30, 69, GRADE, fill="w")
    c.line(10, 30, 69, 30, "y")
    return c


# --- Front orientation: the front arrow on a compass ---------------------------------

def orientation(index, label):
    c = Canvas(W, H)
    cx, cy = 40, 36
    c.rect(32, 28, 48, 44, fill="w")
    # 0 south (down) turning through east (right) and north (up) to southwest.
    dx, dy = math.sin(math.radians(45 * index)), math.cos(math.radians(45 * index))
    ex, ey = cx + 27 * dx, cy + 27 * dy
    c.arrow(cx + 10 * dx, cy + 10 * dy, ex, ey, "b")
    c.text(2, 2, label)
    return c


# --- Outside dimensions --------------------------------------------------------------

def entry_mode(first, second):
    c = Canvas(120, 98)
    c.rect(24, 22, 95, 75, fill="w")
    c.text(57, 80, first)
    c.text(100, 45, second)
    return c


def walkout(slab_floor, pony, words):
    c = Canvas(216, 108)
    grade_hi, grade_lo = 34, 74
    # Ground: high at the back, down to the walkout at the front.
    c.poly([(0, grade_hi), (120, grade_hi), (150, grade_lo), (215, grade_lo), (215, 107), (0, 107)], fill="s",
           edge=None)
    c.line(0, grade_hi, 120, grade_hi, "g")
    c.line(120, grade_hi, 150, grade_lo, "g")
    c.line(150, grade_lo, 215, grade_lo, "g")
    top = 20 if pony else 28
    if pony:
        c.rect(30, 20, 170, 28, fill="y")
    c.rect(30, 28, 170, 90, fill="c")
    c.rect(34, 32, 166, 86, fill=".", edge="k")
    if slab_floor:
        c.rect(34, 82, 166, 86, fill="c")
    c.text(90, 93, "L1")
    c.text(176, 56, "L2")
    c.text(4, 56, "H")
    c.text(40, 36, "L3")
    if slab_floor:
        c.text(140, 36, "L4")
    c.text(124, 60, "d1")
    if not slab_floor:
        c.text(110, 44, "d2")
        if not pony:
            c.text(140, 70, "d3")
    c.text(40, 70, "d4" if not pony else "d5")
    c.text(176, 10 if pony else 16, words[0])
    c.line(14, top, 14, 90)
    return c


def main():
    for bitmap, (storeys, half, knee) in {215: (1, False, False), 385: (1, True, False), 221: (1, True, True),
                                          218: (2, False, False), 386: (2, True, False), 222: (2, True, True),
                                          223: (3, False, False)}.items():
        floors(storeys, half, knee).save("builder_%d.xpm" % bitmap)
    plan([(14, 14), (65, 14), (65, 50), (14, 50)]).save("builder_240.xpm")
    plan([(14, 10), (44, 10), (44, 30), (65, 30), (65, 52), (14, 52)]).save("builder_241.xpm")
    plan([(10, 10), (69, 10), (69, 28), (50, 28), (50, 52), (29, 52), (29, 28), (10, 28)]).save("builder_242.xpm")
    plan([(10, 14), (30, 8), (50, 14), (69, 10), (65, 36), (69, 52), (40, 48), (12, 52), (16, 32)]).save(
        "builder_243.xpm")
    basement(22).save("builder_387.xpm")
    basement(14).save("builder_388.xpm")
    for bitmap, side in {369: "front", 370: "back", 371: "left", 372: "right"}.items():
        basement(22, side).save("builder_%d.xpm" % bitmap)
    crawl("open").save("builder_275.xpm")
    crawl("vented").save("builder_277.xpm")
    crawl("closed").save("builder_294.xpm")
    slab().save("builder_390.xpm")
    unknown().save("builder_250.xpm")
    for k, (share, spread) in enumerate([("15", "even"), ("15", "most"), ("15", "all"), ("10", "even"),
                                         ("10", "most"), ("10", "all")]):
        glass(share, spread).save("builder_%d.xpm" % (282 + k))
    library_glass().save("builder_288.xpm")
    words_picture(["SEE", "WINDOW", "DETAILS"]).save("builder_312.xpm")
    words_picture(["VOIR", "LES", "FENÊTRES"]).save("builder_399.xpm")
    for k, bitmap in enumerate([368, 367, 365, 364, 363, 362, 361, 360, 359, 358, 357]):
        ceiling(10 - k).save("builder_%d.xpm" % bitmap)
    words_picture(["GEOMETRY", "DETAILS"]).save("builder_411.xpm")
    words_picture(["DÉTAILS", "GÉOMÉTRIE"]).save("builder_412.xpm")
    no_ceiling().save("builder_281.xpm")
    for k, label in enumerate(["S", "SE", "E", "NE", "N", "NW", "W", "SW"]):
        orientation(k, label).save("builder_%d.xpm" % (304 + k))
    orientation(5, "NO").save("builder_396.xpm")
    orientation(6, "O").save("builder_398.xpm")
    orientation(7, "SO").save("builder_397.xpm")
    entry_mode("W", "D").save("builder_425.xpm")
    entry_mode("L", "P").save("builder_440.xpm")
    entry_mode("P", "A").save("builder_426.xpm")
    entry_mode("P", "S").save("builder_441.xpm")
    for (bitmap_en, bitmap_fr), (slab_floor, pony) in {(437, 432): (False, False), (427, 431): (True, False),
                                                       (430, 434): (False, True), (429, 433): (True, True)}.items():
        walkout(slab_floor, pony, ["GRADE"]).save("builder_%d.xpm" % bitmap_en)
        walkout(slab_floor, pony, ["SOL"]).save("builder_%d.xpm" % bitmap_fr)


if __name__ == "__main__":
    main()
