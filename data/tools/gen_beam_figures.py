#!/usr/bin/python3
"""Writes data/beams.dat: the pen-command figures of the 32 beam cases of the beam case calculator.

Each figure is drawn here from the case's description: the beam, its supports (pin triangles,
hatched walls), its loads in red (arrows, distributed loads, applied moments), the dimension
lines in blue with the letters the case names (L, a, b, c, x, l), and the reaction names.  The
letters are drawn with a small stroke font, since the pen-command format has no text.

Format (read by the program): a line "[Case nn]" and on the next line the commands
"SPn;" (pen), "PU;", "PD;", "PAx,y;" (y upwards).  Pens: 1 black, 2 red, 4 blue, 6 grey.
Run: /usr/bin/python3 data/tools/gen_beam_figures.py
"""
import math
import os
import sys

BLACK, RED, BLUE, GREY = 1, 2, 4, 6
BEAM_Y, BEAM_TOP = 24.0, 26.0
LETTER_H = 4.0
SHIFT = 6.0  # room left of the beam for the name of a support at its left end

# Strokes of the letters in a box 0.6 wide and 1 high (baseline y = 0).
GLYPHS = {
    "L": [[(0, 1), (0, 0), (0.55, 0)]],
    "P": [[(0, 0), (0, 1), (0.42, 1), (0.58, 0.86), (0.58, 0.64), (0.42, 0.5), (0, 0.5)]],
    "W": [[(0, 1), (0.15, 0), (0.3, 0.6), (0.45, 0), (0.6, 1)]],
    "M": [[(0, 0), (0, 1), (0.3, 0.45), (0.6, 1), (0.6, 0)]],
    "R": [[(0, 0), (0, 1), (0.42, 1), (0.58, 0.86), (0.58, 0.64), (0.42, 0.5), (0, 0.5)], [(0.25, 0.5), (0.6, 0)]],
    "1": [[(0.1, 0.8), (0.3, 1), (0.3, 0)], [(0.1, 0), (0.5, 0)]],
    "2": [[(0.02, 0.8), (0.17, 1), (0.43, 1), (0.58, 0.82), (0.58, 0.62), (0, 0), (0.6, 0)]],
    "w": [[(0, 0.6), (0.15, 0), (0.3, 0.42), (0.45, 0), (0.6, 0.6)]],
    "a": [[(0.55, 0.6), (0.55, 0)],
          [(0.55, 0.45), (0.4, 0.6), (0.15, 0.6), (0, 0.45), (0, 0.15), (0.15, 0), (0.4, 0), (0.55, 0.15)]],
    "b": [[(0, 1), (0, 0)], [(0, 0.45), (0.15, 0.6), (0.4, 0.6), (0.55, 0.45), (0.55, 0.15), (0.4, 0), (0.15, 0),
                            (0, 0.15)]],
    "c": [[(0.55, 0.48), (0.4, 0.6), (0.15, 0.6), (0, 0.45), (0, 0.15), (0.15, 0), (0.4, 0), (0.55, 0.12)]],
    "x": [[(0, 0.6), (0.55, 0)], [(0, 0), (0.55, 0.6)]],
    "l": [[(0.2, 1), (0.2, 0.1), (0.3, 0), (0.4, 0)]],
    "-": [[(0.08, 0.5), (0.5, 0.5)]],
}


class Figure:
    def __init__(self):
        self.cmds = []
        self.pen = None

    def poly(self, pen, pts):
        if pen != self.pen:
            self.cmds.append("SP%d" % pen)
            self.pen = pen
        self.cmds.append("PU")
        x, y = pts[0]
        self.cmds.append("PA%s,%s" % (num(x + SHIFT), num(y)))
        self.cmds.append("PD")
        for x, y in pts[1:]:
            self.cmds.append("PA%s,%s" % (num(x + SHIFT), num(y)))
        self.cmds.append("PU")

    def text(self, pen, s, x, y, h=LETTER_H, centre=True):
        """Letters with their baseline at y, centred on x (or starting at x)."""
        step = 0.75 * h
        width = step * len(s) - 0.15 * h
        x0 = x - width / 2 if centre else x
        for i, ch in enumerate(s):
            for stroke in GLYPHS[ch]:
                self.poly(pen, [(x0 + i * step + u * h, y + v * h) for u, v in stroke])

    def line(self):
        return ";".join(self.cmds) + ";"


def num(v):
    t = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if t in ("-0", "") else t


def beam(f, x0, x1):
    f.poly(BLACK, [(x0, BEAM_Y), (x1, BEAM_Y), (x1, BEAM_TOP), (x0, BEAM_TOP), (x0, BEAM_Y)])


def pin(f, x, name=None):
    f.poly(BLACK, [(x, BEAM_Y), (x - 3, BEAM_Y - 5), (x + 3, BEAM_Y - 5), (x, BEAM_Y)])
    f.poly(GREY, [(x - 4.5, BEAM_Y - 5), (x + 4.5, BEAM_Y - 5)])
    for i in range(4):
        hx = x - 4 + i * 2.5
        f.poly(GREY, [(hx + 1.5, BEAM_Y - 5), (hx, BEAM_Y - 6.5)])
    if name:
        f.text(BLACK, name, x - 5.5 - 0.75 * LETTER_H * len(name) / 2, BEAM_Y - 4.5)


def wall(f, x, side, name=None):
    """A fixed end at x; side -1 puts the wall to the left of the beam end, +1 to the right."""
    f.poly(BLACK, [(x, BEAM_Y - 7), (x, BEAM_TOP + 7)])
    y = BEAM_Y - 7
    while y < BEAM_TOP + 7:
        f.poly(GREY, [(x, y), (x + side * 2.2, y + 2.2)])
        y += 2.2
    if name:
        f.text(BLACK, name, x + side * 6.5, BEAM_Y - 11)


def arrow(f, x, top, tip=BEAM_TOP, pen=RED):
    f.poly(pen, [(x, top), (x, tip + 0.3)])
    f.poly(pen, [(x - 1.1, tip + 2.8), (x, tip + 0.3), (x + 1.1, tip + 2.8)])


def point_load(f, x, name="P"):
    arrow(f, x, BEAM_TOP + 12)
    f.text(RED, name, x, BEAM_TOP + 13.2)


def spread(f, x0, x1, h0, h1, name, arrows=None):
    """A distributed load from x0 to x1 with heights h0 and h1 above the beam."""
    n = arrows or max(2, int(round((x1 - x0) / 8.0)) + 1)
    f.poly(RED, [(x0, BEAM_TOP + h0), (x1, BEAM_TOP + h1)])
    for i in range(n):
        t = i / (n - 1)
        h = h0 + (h1 - h0) * t
        x = x0 + (x1 - x0) * t
        if h > 2.9:
            arrow(f, x, BEAM_TOP + h)
        elif h > 0:
            f.poly(RED, [(x, BEAM_TOP + h), (x, BEAM_TOP + 0.3)])
    top = max(h0, h1)
    f.text(RED, name, (x0 + x1) / 2, BEAM_TOP + top + 1.2)


def moment(f, x, clockwise, name="M"):
    """An applied moment: an arc round x with an arrowhead."""
    r = 6.0
    cy = (BEAM_Y + BEAM_TOP) / 2
    a0, a1 = (160, 20) if clockwise else (20, 160)
    pts = []
    for i in range(13):
        a = math.radians(a0 + (a1 - a0) * i / 12)
        pts.append((x + r * math.cos(a), cy + r * math.sin(a)))
    f.poly(RED, pts)
    ex, ey = pts[-1]
    # head along the tangent at the end
    a = math.radians(a1)
    tx, ty = (math.sin(a), -math.cos(a)) if clockwise else (-math.sin(a), math.cos(a))
    nx, ny = -ty, tx
    f.poly(RED, [(ex - 2.4 * tx + 1.1 * nx, ey - 2.4 * ty + 1.1 * ny), (ex, ey),
                 (ex - 2.4 * tx - 1.1 * nx, ey - 2.4 * ty - 1.1 * ny)])
    f.text(RED, name, x, cy + r + 1.5)


def dim(f, x0, x1, y, name):
    """A dimension line from x0 to x1 at height y with its letter above the middle."""
    f.poly(BLUE, [(x0, y - 1.5), (x0, y + 1.5)])
    f.poly(BLUE, [(x1, y - 1.5), (x1, y + 1.5)])
    f.poly(BLUE, [(x0, y), (x1, y)])
    if x1 - x0 > 5:
        f.poly(BLUE, [(x0 + 2, y + 0.8), (x0, y), (x0 + 2, y - 0.8)])
        f.poly(BLUE, [(x1 - 2, y + 0.8), (x1, y), (x1 - 2, y - 0.8)])
    f.text(BLUE, name, (x0 + x1) / 2, y + 0.9)


ROW_SEG, ROW_L, ROW_X = 9.0, 2.0, 47.0


def x_dim(f, x0, x1):
    """The distance x, shown above the loads, with a mark down to the point."""
    dim(f, x0, x1, ROW_X, "x")
    f.poly(BLUE, [(x1, ROW_X - 1.5), (x1, BEAM_TOP + 1)])


def simple(f, x0=10, x1=110, r1=10, r2=110, names=("R1", "R2")):
    beam(f, x0, x1)
    pin(f, r1, names[0])
    pin(f, r2, names[1])


def draw(n):
    f = Figure()
    X0, X1 = 10.0, 110.0
    if n in range(1, 14):
        simple(f)
    if n == 1:
        point_load(f, 60)
        dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 38)
    elif n == 2:
        point_load(f, 35), point_load(f, 85)
        dim(f, X0, 35, ROW_SEG, "a"), dim(f, 85, X1, ROW_SEG, "a"), dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 55)
    elif n == 3:
        point_load(f, 72)
        dim(f, X0, 72, ROW_SEG, "a"), dim(f, 72, X1, ROW_SEG, "b"), dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 40)
    elif n in (4, 5):
        point_load(f, 35, "P1" if n == 4 else "P"), point_load(f, 80, "P2" if n == 4 else "P")
        dim(f, X0, 35, ROW_SEG, "a"), dim(f, 35, 80, ROW_SEG, "b"), dim(f, 80, X1, ROW_SEG, "c")
        dim(f, X0, X1, ROW_L, "L")
        if n == 5:
            x_dim(f, X0, 58)
    elif n == 6:
        spread(f, X0, X1, 8, 8, "w")
        dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 40)
    elif n == 7:
        spread(f, X0, X1, 0, 12, "W")
        dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 40)
    elif n == 8:
        spread(f, X0, 60, 0, 12, ""), spread(f, 60, X1, 12, 0, "")
        f.text(RED, "W", 60, BEAM_TOP + 13.2)
        dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 35)
    elif n == 9:
        spread(f, X0, 50, 8, 8, "w")
        dim(f, X0, 50, ROW_SEG, "a"), dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 75)
    elif n == 10:
        spread(f, 40, 75, 8, 8, "w")
        dim(f, X0, 40, ROW_SEG, "a"), dim(f, 40, 75, ROW_SEG, "b"), dim(f, 75, X1, ROW_SEG, "c")
        dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 90)
    elif n == 11:
        spread(f, X0, 40, 8, 8, "w1"), spread(f, 78, X1, 8, 8, "w2")
        dim(f, X0, 40, ROW_SEG, "a"), dim(f, 40, 78, ROW_SEG, "b"), dim(f, 78, X1, ROW_SEG, "c")
        dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 60)
    elif n == 12:
        moment(f, X0, True), moment(f, X1, False)
        dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 45)
    elif n == 13:
        moment(f, 50, False)
        dim(f, X0, 50, ROW_SEG, "a"), dim(f, 50, X1, ROW_SEG, "b"), dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 80)
    elif 14 <= n <= 18:  # free end at the left, wall at the right
        beam(f, X0, X1)
        wall(f, X1, 1, "R")
        if n == 14:
            point_load(f, X0 + 1)
        elif n == 15:
            moment(f, X0, False, "-M")
        elif n == 16:
            spread(f, X0, X1, 8, 8, "w")
        elif n == 17:
            spread(f, X0, X1, 0, 12, "W")
        else:
            point_load(f, 45)
            dim(f, X0, 45, ROW_SEG, "a"), dim(f, 45, X1, ROW_SEG, "b")
        dim(f, X0, X1, ROW_L, "L"), x_dim(f, X0, 70 if n != 18 else 30)
    elif n == 19:
        simple(f, r1=30, r2=90)
        spread(f, X0, X1, 8, 8, "w")
        dim(f, X0, 30, ROW_SEG, "a"), dim(f, 30, 90, ROW_SEG, "l"), dim(f, 90, X1, ROW_SEG, "a")
        dim(f, X0, X1, ROW_L, "L")
    elif n in (20, 21, 23, 24):  # span L from R1 to R2, overhang beyond R2
        simple(f, r1=X0, r2=85)
        if n == 20:
            point_load(f, X1 - 1)
            dim(f, 85, X1, ROW_SEG, "a"), x_dim(f, X0, 50)
        elif n == 21:
            point_load(f, 55)
            dim(f, X0, 55, ROW_SEG, "a"), dim(f, 55, 85, ROW_SEG, "b"), dim(f, 85, X1, ROW_SEG, "c")
            x_dim(f, X0, 35)
        elif n == 23:
            spread(f, 85, X1, 8, 8, "w")
            dim(f, 85, X1, ROW_SEG, "a")
        else:
            spread(f, X0, 85, 8, 8, "w")
            dim(f, 85, X1, ROW_SEG, "a")
        dim(f, X0, 85, ROW_L, "L")
    elif n == 22:
        simple(f, r1=30, r2=90)
        point_load(f, X0 + 1), point_load(f, X1 - 1)
        dim(f, X0, 30, ROW_SEG, "a"), dim(f, 90, X1, ROW_SEG, "a"), dim(f, 30, 90, ROW_L, "L")
    elif 25 <= n <= 27:
        beam(f, X0, X1)
        wall(f, X0, -1, "R1"), wall(f, X1, 1, "R2")
        if n == 25:
            spread(f, X0, X1, 8, 8, "w")
        else:
            point_load(f, 60 if n == 26 else 72)
        if n == 27:
            dim(f, X0, 72, ROW_SEG, "a"), dim(f, 72, X1, ROW_SEG, "b")
        else:
            x_dim(f, X0, 38)
        dim(f, X0, X1, ROW_L, "L")
    elif 28 <= n <= 30:  # simple support R1 at the left, wall R2 at the right
        beam(f, X0, X1)
        pin(f, X0, "R1"), wall(f, X1, 1, "R2")
        if n == 28:
            spread(f, X0, X1, 8, 8, "w"), x_dim(f, X0, 40)
        elif n == 29:
            point_load(f, 60), x_dim(f, X0, 38)
        else:
            point_load(f, 45)
            dim(f, X0, 45, ROW_SEG, "a"), dim(f, 45, X1, ROW_SEG, "b")
        dim(f, X0, X1, ROW_L, "L")
    elif n in (31, 32):  # overhang at the left beyond R1, wall R2 at the right
        beam(f, X0, X1)
        pin(f, 35, "R1"), wall(f, X1, 1, "R2")
        if n == 31:
            point_load(f, X0 + 1)
        else:
            spread(f, X0, 35, 8, 8, "w")
        dim(f, X0, 35, ROW_SEG, "a"), dim(f, 35, X1, ROW_L, "L")
    assert len(f.cmds) <= 1000, (n, len(f.cmds))
    return f.line()


def main():
    lines = ["Beam case figures of the beam case calculator; drawn by data/tools/gen_beam_figures.py "
             "from the case descriptions (pen 1 black, 2 red loads, 4 blue dimensions, 6 grey)"]
    for n in range(1, 33):
        lines.append("[Case %02d]" % n)
        lines.append(draw(n))
    path = sys.argv[1] if len(sys.argv) > 1 else \
        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "beams.dat")
    with open(path, "w", newline="\r\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
