#!/usr/bin/python3
"""Draws the figure files of the plane-figure and solid calculators.

MAIN.PLT   the fifteen plane figures, opcode format (3 x y move, 4 x y line, 5 p pen, 2 end)
Volumes.plt the twenty solids, pen-command format (SPn; PU; PD; PAx,y;)

Each drawing is a clean line drawing in three colours: the outline (black), dimension lines,
arrows and dimension letters (light red), hidden edges and construction lines (grey).  The
letters are drawn as strokes by the small stroke font below, since the formats carry only
lines.  Coordinates are drawing units with y upwards; a plane figure is shown at ten units a
pixel, a solid is scaled to its picture box, so every solid spans the same frame.

Run:  /usr/bin/python3 data/tools/gen_figures.py data
"""
import math
import sys

# ---- stroke font: glyphs on a grid 3 wide, capitals 6 high, x-height 4 ---------------------
BOWL = [(3, 3), (2, 4), (1, 4), (0, 3), (0, 1), (1, 0), (2, 0), (3, 1)]
GLYPHS = {
    "a": [[(3, 4), (3, 0)], BOWL],
    "b": [[(0, 6), (0, 0)], [(0, 3), (1, 4), (2, 4), (3, 3), (3, 1), (2, 0), (1, 0), (0, 1)]],
    "c": [BOWL],
    "d": [[(3, 6), (3, 0)], BOWL],
    "h": [[(0, 6), (0, 0)], [(0, 3), (1, 4), (2, 4), (3, 3), (3, 0)]],
    "r": [[(0, 4), (0, 0)], [(0, 3), (1, 4), (2, 4), (3, 3.4)]],
    "s": [[(3, 3.4), (2.2, 4), (0.8, 4), (0, 3.2), (0.4, 2.3), (2.6, 1.7), (3, 0.8), (2.2, 0), (0.8, 0), (0, 0.6)]],
    "t": [[(1, 5.5), (1, 0.7), (1.6, 0), (2.6, 0.3)], [(0, 4), (2.6, 4)]],
    "A": [[(0, 0), (1.5, 6), (3, 0)], [(0.6, 2.3), (2.4, 2.3)]],
    "C": [[(3, 5), (2, 6), (1, 6), (0, 5), (0, 1), (1, 0), (2, 0), (3, 1)]],
    "D": [[(0, 6), (0, 0), (1.8, 0), (3, 1.4), (3, 4.6), (1.8, 6), (0, 6)]],
    "H": [[(0, 6), (0, 0)], [(3, 6), (3, 0)], [(0, 3), (3, 3)]],
    "I": [[(1.5, 0), (1.5, 6)], [(0.5, 6), (2.5, 6)], [(0.5, 0), (2.5, 0)]],
    "L": [[(0, 6), (0, 0), (3, 0)]],
    "O": [[(1, 0), (0, 1), (0, 5), (1, 6), (2, 6), (3, 5), (3, 1), (2, 0), (1, 0)]],
    "R": [[(0, 0), (0, 6), (2, 6), (3, 5), (3, 4), (2, 3), (0, 3)], [(1.4, 3), (3, 0)]],
    "S": [[(3, 5), (2, 6), (1, 6), (0, 5), (0, 4), (1, 3), (2, 3), (3, 2), (3, 1), (2, 0), (1, 0), (0, 1)]],
    "1": [[(0.5, 5), (1.5, 6), (1.5, 0)], [(0.5, 0), (2.5, 0)]],
    "2": [[(0, 5), (1, 6), (2, 6), (3, 5), (3, 4), (0, 0), (3, 0)]],
    ".": [[(0.2, 0), (0.6, 0), (0.6, 0.4), (0.2, 0.4), (0.2, 0)]],
    "-": [[(0.2, 2.5), (2.8, 2.5)]],
    " ": [],
}
WIDTH = {".": 0.8, " ": 1.5}
GRID = 30          # drawing units a grid step: capitals 180 units (18 pixels) high
ADVANCE = 1.4      # gap between letters, in grid steps

BLACK, RED, GREY = "outline", "dimension", "hidden"


class Drawing:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.strokes = []  # (colour, [points])

    # ---- primitives ----------------------------------------------------------------------
    def poly(self, points, colour=BLACK):
        pts = [(float(x), float(y)) for x, y in points]
        if len(pts) >= 2:
            self.strokes.append((colour, pts))

    def line(self, p, q, colour=BLACK):
        self.poly([p, q], colour)

    def dashed(self, p, q, colour=GREY, dash=90, gap=60):
        length = math.dist(p, q)
        if length == 0:
            return
        ux, uy = (q[0] - p[0]) / length, (q[1] - p[1]) / length
        s = 0.0
        while s < length:
            e = min(length, s + dash)
            self.line((p[0] + ux * s, p[1] + uy * s), (p[0] + ux * e, p[1] + uy * e), colour)
            s = e + gap

    def ellipse_points(self, cx, cy, rx, ry, a0, a1, steps=None, tilt=0.0):
        span = a1 - a0
        n = steps or max(6, int(abs(span) / 360 * 48))
        ct, st = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
        out = []
        for i in range(n + 1):
            a = math.radians(a0 + span * i / n)
            x, y = rx * math.cos(a), ry * math.sin(a)
            out.append((cx + x * ct - y * st, cy + x * st + y * ct))
        return out

    def arc(self, cx, cy, r, a0, a1, colour=BLACK):
        self.poly(self.ellipse_points(cx, cy, r, r, a0, a1), colour)

    def ellipse(self, cx, cy, rx, ry, a0=0, a1=360, colour=BLACK, tilt=0.0):
        self.poly(self.ellipse_points(cx, cy, rx, ry, a0, a1, tilt=tilt), colour)

    def dashed_ellipse(self, cx, cy, rx, ry, a0, a1, colour=GREY):
        pts = self.ellipse_points(cx, cy, rx, ry, a0, a1, steps=max(4, int(abs(a1 - a0) / 15)))
        for i in range(0, len(pts) - 1, 2):
            self.line(pts[i], pts[i + 1], colour)

    def arrowhead(self, tip, toward, colour=RED, size=110):
        length = math.dist(tip, toward)
        if length == 0:
            return
        ux, uy = (toward[0] - tip[0]) / length, (toward[1] - tip[1]) / length
        wing = size * 0.35
        left = (tip[0] + ux * size - uy * wing, tip[1] + uy * size + ux * wing)
        right = (tip[0] + ux * size + uy * wing, tip[1] + uy * size - ux * wing)
        self.poly([left, tip, right], colour)

    # ---- letters and dimensions -----------------------------------------------------------
    def text_width(self, text):
        w = sum(WIDTH.get(ch, 3) for ch in text) + ADVANCE * (len(text) - 1)
        return w * GRID

    def text(self, text, x, y, colour=RED):
        """Text centred on (x, y): capitals' middle at y."""
        left = x - self.text_width(text) / 2
        base = y - 3 * GRID
        for ch in text:
            for stroke in GLYPHS[ch]:
                self.poly([(left + gx * GRID, base + gy * GRID) for gx, gy in stroke], colour)
            left += (WIDTH.get(ch, 3) + ADVANCE) * GRID

    def dim(self, p, q, label, offset=0, text_side=1, extend=True, text_gap=150):
        """A dimension from p to q, drawn `offset` to the left of p->q, with its letter beside."""
        length = math.dist(p, q)
        ux, uy = (q[0] - p[0]) / length, (q[1] - p[1]) / length
        nx, ny = -uy, ux
        a = (p[0] + nx * offset, p[1] + ny * offset)
        b = (q[0] + nx * offset, q[1] + ny * offset)
        if offset and extend:
            sign = 1 if offset > 0 else -1
            self.line((p[0] + nx * sign * 40, p[1] + ny * sign * 40), (a[0] + nx * sign * 60, a[1] + ny * sign * 60), RED)
            self.line((q[0] + nx * sign * 40, q[1] + ny * sign * 40), (b[0] + nx * sign * 60, b[1] + ny * sign * 60), RED)
        self.line(a, b, RED)
        self.arrowhead(a, b)
        self.arrowhead(b, a)
        side = text_side if text_side else 1
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        w = self.text_width(label)
        gap = text_gap + abs(nx) * w / 2
        self.text(label, mx + nx * side * gap, my + ny * side * gap)

    def radius(self, centre, angle, r, label, text_at=0.55, text_off=150):
        """A radius line from the centre with an arrow at the rim and its letter beside."""
        a = math.radians(angle)
        tip = (centre[0] + r * math.cos(a), centre[1] + r * math.sin(a))
        self.line(centre, tip, RED)
        self.arrowhead(tip, centre)
        mx, my = centre[0] + r * text_at * math.cos(a), centre[1] + r * text_at * math.sin(a)
        self.text(label, mx - math.sin(a) * text_off, my + math.cos(a) * text_off)

    def angle(self, centre, a0, a1, r, label, text_r=None):
        self.arc(centre[0], centre[1], r, a0, a1, RED)
        mid = math.radians((a0 + a1) / 2)
        tr = text_r or r + 140
        self.text(label, centre[0] + tr * math.cos(mid), centre[1] + tr * math.sin(mid))

    # ---- output ---------------------------------------------------------------------------
    def opcodes(self):
        pens = {BLACK: 1, RED: 5, GREY: 9}
        out, pen = [], None
        for colour, pts in self.strokes:
            if pens[colour] != pen:
                pen = pens[colour]
                out.append(f"5,{pen}")
            out.append("3,%d,%d" % tuple(round(v) for v in pts[0]))
            out += ["4,%d,%d" % tuple(round(v) for v in p) for p in pts[1:]]
        out.append("2")
        lines, row = [], []
        for item in out:
            row.append(item)
            if len(row) == 12:
                lines.append(",".join(row))
                row = []
        if row:
            lines.append(",".join(row))
        self.check()
        return "\n".join(lines)

    def pen_commands(self):
        pens = {BLACK: 1, RED: 2, GREY: 6}
        cmds, pen = [], None
        for colour, pts in self.strokes:
            if pens[colour] != pen:
                pen = pens[colour]
                cmds.append(f"SP{pen}")
            cmds.append("PU")
            cmds.append("PA%d,%d" % tuple(round(v) for v in pts[0]))
            cmds.append("PD")
            cmds += ["PA%d,%d" % tuple(round(v) for v in p) for p in pts[1:]]
        # The frame's far corner fixes the scale, so every solid is drawn at the same size.
        # Its dot is grey: a pen put down and lifted again without a line sets the colour.
        cmds += ["SP6", "PD", "PU", "PA%d,%d" % (self.width, self.height)]
        assert len(cmds) <= 1000, f"{len(cmds)} pen commands"
        self.check()
        return ";".join(cmds) + ";"

    def check(self):
        for _, pts in self.strokes:
            for x, y in pts:
                assert 0 <= x <= self.width and 0 <= y <= self.height, (x, y)


# ---- plane figures (3200 x 2900 units: 320 x 290 pixels) ----------------------------------
PW, PH = 3200, 2900


def plane(fn):
    d = Drawing(PW, PH)
    fn(d)
    return d


def square(d):
    x0, y0, s = 800, 650, 1600
    d.poly([(x0, y0), (x0 + s, y0), (x0 + s, y0 + s), (x0, y0 + s), (x0, y0)])
    d.dim((x0, y0), (x0 + s, y0), "s", offset=-280, text_side=-1)
    d.line((x0, y0), (x0 + s, y0 + s), RED)
    d.arrowhead((x0, y0), (x0 + s, y0 + s))
    d.arrowhead((x0 + s, y0 + s), (x0, y0))
    d.text("d", x0 + s / 2 - 150, y0 + s / 2 + 150)


def rectangle(d):
    x0, y0, w, h = 500, 750, 2000, 1300
    d.poly([(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h), (x0, y0)])
    d.dim((x0, y0), (x0 + w, y0), "a", offset=-280, text_side=-1)
    d.dim((x0 + w, y0), (x0 + w, y0 + h), "b", offset=-280, text_side=-1)
    d.line((x0, y0), (x0 + w, y0 + h), RED)
    d.arrowhead((x0, y0), (x0 + w, y0 + h))
    d.arrowhead((x0 + w, y0 + h), (x0, y0))
    d.text("d", x0 + w / 2 - 120, y0 + h / 2 + 170)


def parallelogram(d):
    y0, y1 = 850, 2100
    pts = [(400, y0), (2200, y0), (2800, y1), (1000, y1), (400, y0)]
    d.poly(pts)
    d.dim((400, y0), (2200, y0), "a", offset=-280, text_side=-1)
    d.dashed((1000, y0), (1000, y1))
    d.dim((1000, y0), (1000, y1), "b", offset=0, text_side=-1, text_gap=140)


def right_triangle(d):
    a, b, c = (600, 750), (2600, 750), (600, 2350)
    d.poly([a, b, c, a])
    d.poly([(600, 900), (750, 900), (750, 750)])
    d.dim(a, b, "b", offset=-280, text_side=-1)
    d.dim(c, a, "c", offset=-280, text_side=-1)
    d.dim(b, c, "a", offset=-200, text_side=-1)


def acute(d):
    p, q, apex = (500, 750), (2700, 750), (1300, 2350)
    d.poly([p, q, apex, p])
    d.dim(p, q, "b", offset=-280, text_side=-1)
    d.text("a", 750, 1650)
    d.text("c", 2150, 1650)
    d.dashed(apex, (1300, 750), RED)
    d.arrowhead((1300, 750), apex)
    d.text("h", 1450, 1300)


def obtuse(d):
    p, q, apex = (1300, 750), (2800, 750), (500, 2300)
    d.poly([p, q, apex, p])
    d.dashed((500, 750), p)
    d.dim(p, q, "b", offset=-280, text_side=-1)
    d.text("a", 750, 1350)
    d.text("c", 1800, 1750)
    d.dashed(apex, (500, 750), RED)
    d.arrowhead((500, 750), apex)
    d.arrowhead(apex, (500, 750))
    d.text("h", 350, 1500)


def trapezoid(d):
    y0, y1 = 750, 2150
    d.poly([(400, y0), (2800, y0), (2200, y1), (1000, y1), (400, y0)])
    d.dim((400, y0), (2800, y0), "b", offset=-280, text_side=-1)
    d.dim((1000, y1), (2200, y1), "a", offset=250, text_side=1)
    d.dashed((1000, y0), (1000, y1))
    d.dim((1000, y0), (1000, y1), "h", offset=0, text_side=-1, text_gap=140)


def trapezium(d):
    # Base line split into c, a and b; the vertices above its ends of c and a at heights H and h.
    k, x0, y0 = 380, 450, 800
    c, a, b, big_h, h = 1, 3, 2, 1450, 850
    p0, p3 = (x0, y0), (x0 + (a + b + c) * k, y0)
    v1, v2 = (x0 + c * k, y0 + big_h), (x0 + (c + a) * k, y0 + h)
    d.poly([p0, p3, v2, v1, p0])
    d.dashed(v1, (v1[0], y0))
    d.dashed(v2, (v2[0], y0))
    d.dim(p0, (v1[0], y0), "c", offset=-280, text_side=-1)
    d.dim((v1[0], y0), (v2[0], y0), "a", offset=-280, text_side=-1)
    d.dim((v2[0], y0), p3, "b", offset=-280, text_side=-1)
    d.dim((v1[0], y0), v1, "H", offset=0, text_side=-1, text_gap=140)
    d.dim((v2[0], y0), v2, "h", offset=0, text_side=1, text_gap=140)


def polygon(d):
    cx, cy, big_r = 1450, 1450, 950
    r = big_r * math.cos(math.pi / 6)
    verts = [(cx + big_r * math.cos(math.radians(60 * k)), cy + big_r * math.sin(math.radians(60 * k))) for k in range(7)]
    d.poly(verts)
    d.arc(cx, cy, big_r, 0, 360, GREY)
    d.arc(cx, cy, r, 0, 360, GREY)
    d.radius((cx, cy), 120, big_r, "R", text_at=0.6, text_off=-140)
    d.radius((cx, cy), 90, r, "r", text_at=0.6, text_off=-130)
    d.line((cx, cy), verts[0], GREY)
    d.line((cx, cy), verts[5], GREY)
    d.angle((cx, cy), -60, 0, 260, "a", text_r=390)
    d.angle(verts[4], 0, 120, 200, "b", text_r=330)
    d.text("s", (verts[0][0] + verts[5][0]) / 2 + 220, (verts[0][1] + verts[5][1]) / 2 - 120)
    d.dim((cx - big_r, cy - big_r), (cx - big_r, cy + big_r), "D", offset=250, text_side=1, extend=False)
    d.dashed((cx - big_r - 300, cy - big_r), (cx, cy - big_r))
    d.dashed((cx - big_r - 300, cy + big_r), (cx, cy + big_r))
    d.dim((cx + big_r, cy - r), (cx + big_r, cy + r), "d", offset=-280, text_side=-1, extend=False)
    d.dashed((cx, cy - r), (cx + big_r + 330, cy - r))
    d.dashed((cx, cy + r), (cx + big_r + 330, cy + r))


def circle(d):
    cx, cy, r = 1550, 1400, 1050
    d.arc(cx, cy, r, 0, 360)
    d.dim((cx - r, cy), (cx + r, cy), "D", offset=0, text_side=-1, text_gap=170)
    d.radius((cx, cy), 50, r, "r", text_at=0.55, text_off=150)


def sector(d):
    cx, cy, r, a0, a1 = 700, 600, 2000, 15, 75
    d.poly([(cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))), (cx, cy),
            (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))])
    d.arc(cx, cy, r, a0, a1)
    d.text("r", cx + 0.5 * r * math.cos(math.radians(a0)) + 40, cy + 0.5 * r * math.sin(math.radians(a0)) - 170)
    d.angle((cx, cy), a0, a1, 380, "a", text_r=540)
    d.arc(cx, cy, r + 230, a0, a1, RED)
    mid = math.radians(45)
    d.text("L", cx + (r + 400) * math.cos(mid), cy + (r + 400) * math.sin(mid))
    for a in (a0, a1):
        t = math.radians(a)
        d.line((cx + (r + 60) * math.cos(t), cy + (r + 60) * math.sin(t)),
               (cx + (r + 300) * math.cos(t), cy + (r + 300) * math.sin(t)), RED)


def segment(d):
    cx, cy, r, a0, a1 = 1600, 300, 1800, 35, 145
    p = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    q = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    d.arc(cx, cy, r, a0, a1)
    d.line(p, q)
    d.dashed(p, (cx, cy))
    d.dashed(q, (cx, cy))
    d.angle((cx, cy), a0, a1, 300, "a", text_r=450)
    d.text("r", 2250, 850)
    d.dim(q, p, "c", offset=0, text_side=-1, text_gap=150)
    top = (cx, cy + r)
    d.line((cx, p[1]), top, RED)
    d.arrowhead(top, (cx, p[1]))
    d.text("h", cx + 150, (p[1] + top[1]) / 2 + 120)
    d.text("L", cx + (r + 200) * math.cos(math.radians(62)), cy + (r + 200) * math.sin(math.radians(62)))


def ring(d):
    cx, cy, big_r, r = 1600, 1200, 1100, 620
    d.arc(cx, cy, big_r, 0, 360)
    d.arc(cx, cy, r, 0, 360)
    d.dim((cx - big_r, cy + big_r), (cx + big_r, cy + big_r), "O.D.", offset=220, text_side=1, extend=False)
    d.dashed((cx - big_r, cy), (cx - big_r, cy + big_r + 330))
    d.dashed((cx + big_r, cy), (cx + big_r, cy + big_r + 330))
    d.dim((cx - r, cy), (cx + r, cy), "I.D.", offset=0, text_side=1, text_gap=160)


def ring_segment(d):
    cx, cy, big_r, r, a0, a1 = 500, 500, 2200, 1200, 10, 70
    def at(rad, ang):
        return (cx + rad * math.cos(math.radians(ang)), cy + rad * math.sin(math.radians(ang)))
    d.arc(cx, cy, big_r, a0, a1)
    d.arc(cx, cy, r, a0, a1)
    d.line(at(r, a0), at(big_r, a0))
    d.line(at(r, a1), at(big_r, a1))
    d.dashed((cx, cy), at(r, a0))
    d.dashed((cx, cy), at(r, a1))
    d.angle((cx, cy), a0, a1, 400, "a", text_r=560)
    d.radius((cx, cy), 52, big_r, "R", text_at=0.72, text_off=-140)
    d.radius((cx, cy), 28, r, "r", text_at=0.75, text_off=140)
    d.arc(cx, cy, big_r + 220, a0, a1, RED)
    d.text("L", *at(big_r + 420, 40))


def fillet(d):
    x0, y0, r = 700, 700, 1500
    d.line((x0, y0), (x0 + 2200, y0))
    d.line((x0, y0), (x0, y0 + 2100))
    c = (x0 + r, y0 + r)
    d.arc(c[0], c[1], r, 180, 270)
    d.dashed(c, (x0, c[1]))
    d.dashed(c, (c[0], y0))
    d.radius(c, 258, r, "r", text_at=0.45, text_off=-150)
    d.dim((x0, c[1]), (c[0], y0), "c", offset=0, text_side=1, text_gap=170)
    # Hatching of the fillet area: 45 degree lines from edge to edge, clear of the arc while
    # they stay within 0.586 r of the corner along the edges.
    for k in range(1, 6):
        t = k * 0.11 * r
        d.line((x0 + t, y0), (x0, y0 + t), GREY)


# ---- solids (3600 x 3200 units) -----------------------------------------------------------
SW, SH = 3600, 3200


def solid(fn):
    d = Drawing(SW, SH)
    fn(d)
    return d


OX, OY = 0.45, 0.32  # oblique depth direction per unit of depth


def cube(d):
    x0, y0, s, k = 800, 600, 1600, 0.5
    dx, dy = s * k * 0.8, s * k * 0.6
    d.poly([(x0, y0), (x0 + s, y0), (x0 + s, y0 + s), (x0, y0 + s), (x0, y0)])
    d.poly([(x0, y0 + s), (x0 + dx, y0 + s + dy), (x0 + s + dx, y0 + s + dy), (x0 + s, y0 + s)])
    d.poly([(x0 + s + dx, y0 + s + dy), (x0 + s + dx, y0 + dy), (x0 + s, y0)])
    d.dashed((x0, y0), (x0 + dx, y0 + dy))
    d.dashed((x0 + dx, y0 + dy), (x0 + s + dx, y0 + dy))
    d.dashed((x0 + dx, y0 + dy), (x0 + dx, y0 + s + dy))
    d.dim((x0, y0), (x0 + s, y0), "s", offset=-280, text_side=-1)


def box3d(d, x0, y0, w, h, dx, dy):
    d.poly([(x0, y0), (x0 + w, y0), (x0 + w, y0 + h), (x0, y0 + h), (x0, y0)])
    d.poly([(x0, y0 + h), (x0 + dx, y0 + h + dy), (x0 + w + dx, y0 + h + dy), (x0 + w, y0 + h)])
    d.poly([(x0 + w + dx, y0 + h + dy), (x0 + w + dx, y0 + dy), (x0 + w, y0)])
    d.dashed((x0, y0), (x0 + dx, y0 + dy))
    d.dashed((x0 + dx, y0 + dy), (x0 + w + dx, y0 + dy))
    d.dashed((x0 + dx, y0 + dy), (x0 + dx, y0 + h + dy))


def rect_prism(d):
    x0, y0, w, h, dx, dy = 500, 600, 2000, 1300, 650, 500
    box3d(d, x0, y0, w, h, dx, dy)
    d.dim((x0, y0), (x0 + w, y0), "a", offset=-280, text_side=-1)
    d.dim((x0 + w, y0), (x0 + w + dx, y0 + dy), "b", offset=-250, text_side=-1)
    d.dim((x0, y0), (x0, y0 + h), "c", offset=250, text_side=1)


def polygon_outline(cx, cy, big_r, n, squash, start):
    return [(cx + big_r * math.cos(math.radians(start + 360 / n * k)),
             cy + squash * big_r * math.sin(math.radians(start + 360 / n * k))) for k in range(n + 1)]


def prism(d):
    cx, y0, big_r, h, sq = 1700, 900, 1050, 1550, 0.42
    bot = polygon_outline(cx, y0, big_r, 6, sq, 0)
    top = polygon_outline(cx, y0 + h, big_r, 6, sq, 0)
    d.poly(top)
    front = [p for p in bot if p[1] <= y0 + 1]
    d.poly(front)
    for p, q in zip(bot[1:3], bot[2:4]):
        d.dashed(p, q)
    for k in range(6):
        p, q = bot[k], top[k]
        if bot[k][1] <= y0 + 1:
            d.line(p, q)
        else:
            d.dashed(p, q)
    d.line((cx, y0 + h), top[0], RED)
    d.arrowhead(top[0], (cx, y0 + h))
    d.text("R", cx + 560, y0 + h - 160)
    mid = ((top[0][0] + top[1][0]) / 2, (top[0][1] + top[1][1]) / 2)
    d.line((cx, y0 + h), mid, RED)
    d.arrowhead(mid, (cx, y0 + h))
    d.text("r", cx + 80, y0 + h + 300)
    d.dim(bot[4], bot[5], "s", offset=-250, text_side=-1)
    d.dim((cx + big_r, y0), (cx + big_r, y0 + h), "h", offset=-300, text_side=-1)


def pyramid_rb(d):
    x0, y0, w, dx, dy, h = 500, 600, 2000, 800, 600, 2000
    apex = (x0 + (w + dx) / 2, y0 + dy / 2 + h)
    base = [(x0, y0), (x0 + w, y0), (x0 + w + dx, y0 + dy), (x0 + dx, y0 + dy)]
    d.poly([base[0], base[1], base[2]])
    d.dashed(base[2], base[3])
    d.dashed(base[3], base[0])
    d.line(base[0], apex)
    d.line(base[1], apex)
    d.line(base[2], apex)
    d.dashed(base[3], apex)
    centre = (x0 + (w + dx) / 2, y0 + dy / 2)
    d.dashed(centre, apex, RED)
    d.arrowhead(centre, apex)
    d.arrowhead(apex, centre)
    d.text("h", centre[0] + 140, centre[1] + h * 0.4)
    d.dim(base[0], base[1], "a", offset=-280, text_side=-1)
    d.dim(base[1], base[2], "b", offset=-250, text_side=-1)


def pyramid(d):
    cx, y0, big_r, h, sq = 1700, 800, 1300, 2100, 0.45
    bot = polygon_outline(cx, y0, big_r, 6, sq, 0)
    apex = (cx, y0 + h)
    front = [p for p in bot if p[1] <= y0 + 1]
    d.poly(front)
    for p, q in zip(bot[1:3], bot[2:4]):
        d.dashed(p, q)
    for k in range(6):
        if bot[k][1] <= y0 + 1:
            d.line(bot[k], apex)
        else:
            d.dashed(bot[k], apex)
    d.dashed((cx, y0), apex, RED)
    d.arrowhead((cx, y0), apex)
    d.arrowhead(apex, (cx, y0))
    d.text("h", cx + 140, y0 + h * 0.55)
    d.line((cx, y0), bot[3], RED)
    d.arrowhead(bot[3], (cx, y0))
    d.text("R", cx - 600, y0 + 150)
    mid = ((bot[4][0] + bot[5][0]) / 2, (bot[4][1] + bot[5][1]) / 2)
    d.line((cx, y0), mid, RED)
    d.arrowhead(mid, (cx, y0))
    d.text("r", cx - 130, y0 - 230)
    d.dim(bot[5], bot[0], "s", offset=-250, text_side=-1)


def pyramid_frustum(d):
    x0, y0, w, dx, dy, h, k = 150, 600, 2000, 800, 650, 1700, 0.45
    base = [(x0, y0), (x0 + w, y0), (x0 + w + dx, y0 + dy), (x0 + dx, y0 + dy)]
    cx, cy = x0 + (w + dx) / 2, y0 + dy / 2
    top = [(cx + (px - cx) * k, cy + h + (py - cy) * k) for px, py in base]
    d.poly([base[0], base[1], base[2]])
    d.dashed(base[2], base[3])
    d.dashed(base[3], base[0])
    d.poly(top + [top[0]])
    for i in range(3):
        d.line(base[i], top[i])
    d.dashed(base[3], top[3])
    d.text("A1", cx, cy + h)
    d.text("A2", cx, cy - 120)
    d.dim((x0 + w + dx + 150, cy), (x0 + w + dx + 150, cy + h), "h", offset=-200, text_side=-1)
    d.dashed((cx + (w + dx) / 2 * k + 100, cy + h), (x0 + w + dx + 420, cy + h))
    d.dashed((x0 + w + dx - 100, cy), (x0 + w + dx + 420, cy))


def wedge(d):
    x0, y0, a, dx, dy, c, h = 500, 700, 2200, 700, 550, 1200, 1700
    base = [(x0, y0), (x0 + a, y0), (x0 + a + dx, y0 + dy), (x0 + dx, y0 + dy)]
    mx, my = dx / 2, dy / 2
    t0 = (x0 + (a - c) / 2 + mx, y0 + my + h)
    t1 = (t0[0] + c, t0[1])
    d.poly([base[0], base[1], base[2]])
    d.dashed(base[2], base[3])
    d.dashed(base[3], base[0])
    d.poly([base[0], t0, t1, base[1]])
    d.line(base[2], t1)
    d.dashed(base[3], t0)
    d.dim(base[0], base[1], "a", offset=-280, text_side=-1)
    d.dim(base[1], base[2], "b", offset=-250, text_side=-1)
    d.dim(t0, t1, "c", offset=220, text_side=1)
    foot = (t0[0], y0 + my)
    d.dashed(foot, t0, RED)
    d.arrowhead(foot, t0)
    d.arrowhead(t0, foot)
    d.text("h", t0[0] - 150, y0 + my + h * 0.45)


def cylinder_body(d, cx, y0, r, h, sq=0.3):
    d.ellipse(cx, y0 + h, r, r * sq)
    d.ellipse(cx, y0, r, r * sq, 180, 360)
    d.dashed_ellipse(cx, y0, r, r * sq, 0, 180)
    d.line((cx - r, y0), (cx - r, y0 + h))
    d.line((cx + r, y0), (cx + r, y0 + h))


def cylinder(d):
    cx, y0, r, h = 1600, 800, 950, 1800
    cylinder_body(d, cx, y0, r, h)
    d.radius((cx, y0 + h), 0, r, "r", text_at=0.5, text_off=140)
    d.dim((cx - r, y0), (cx + r, y0), "d", offset=-r * 0.3 - 250, text_side=-1)
    d.dim((cx + r, y0), (cx + r, y0 + h), "h", offset=-300, text_side=-1)


def cylinder_portion1(d):
    cx, y0, r, h1, h2, sq = 1600, 800, 900, 1100, 2000, 0.3
    d.ellipse(cx, y0, r, r * sq, 180, 360)
    d.dashed_ellipse(cx, y0, r, r * sq, 0, 180)
    # The cut: an ellipse through the tops of the two side lines.
    pts = [(cx + r * math.cos(t), y0 + (h1 + h2) / 2 + (h2 - h1) / 2 * math.cos(t) + r * sq * math.sin(t))
           for t in [math.radians(7.5 * i) for i in range(49)]]
    d.poly(pts)
    d.line((cx - r, y0), (cx - r, y0 + h1))
    d.line((cx + r, y0), (cx + r, y0 + h2))
    d.radius((cx, y0), 180, r, "r", text_at=0.5, text_off=-140)
    d.dim((cx - r, y0), (cx + r, y0), "d", offset=-r * sq - 250, text_side=-1)
    d.dim((cx - r, y0), (cx - r, y0 + h1), "h1", offset=300, text_side=1)
    d.dim((cx + r, y0), (cx + r, y0 + h2), "h2", offset=-300, text_side=-1)


def cylinder_portion2(d):
    # Base circle in the ground plane, depth drawn upwards at `sq`; the chord x = -b across it,
    # the cut plane rising from the chord to the height h at x = r.
    cx, y0, r, h, sq = 1700, 1000, 1250, 1850, 0.35
    b = 0.4 * r
    a = math.sqrt(r * r - b * b)
    phi1 = math.degrees(math.acos(-b / r))

    def at(x, y, z=0.0):
        return (cx + x, y0 + y * sq + z)

    d.ellipse(cx, y0, r, r * sq, -phi1, 0)
    d.dashed_ellipse(cx, y0, r, r * sq, 0, phi1)
    d.dashed(at(-b, -a), at(-b, a))
    rim = []
    for i in range(49):
        phi = math.radians(-phi1 + 2 * phi1 * i / 48)
        x, y = r * math.cos(phi), r * math.sin(phi)
        rim.append(at(x, y, h * (x + b) / (r + b)))
    d.poly(rim)
    d.line(at(r, 0), at(r, 0, h))
    d.dim(at(r, 0), at(r, 0, h), "h", offset=-300, text_side=-1)
    d.line(at(0, 0), at(-b, 0), RED)
    d.arrowhead(at(-b, 0), at(0, 0))
    d.text("b", cx - b / 2, y0 + 150)
    d.line(at(-b, 0), at(-b, -a), RED)
    d.arrowhead(at(-b, -a), at(-b, 0))
    d.text("a", cx - b - 150, y0 - a * sq / 2)
    rim_point = at(r * math.cos(math.radians(-50)), r * math.sin(math.radians(-50)))
    d.line(at(0, 0), rim_point, RED)
    d.arrowhead(rim_point, at(0, 0))
    d.text("r", cx + 0.5 * r * math.cos(math.radians(-50)) + 130, y0 - 0.5 * r * sq * 0.77 + 40)
    d.dim((cx - r, y0), (cx + r, y0), "d", offset=-r * sq - 280, text_side=-1)


def hollow_cylinder(d):
    cx, y0, big_r, r, h, sq = 1650, 950, 1200, 650, 1450, 0.3
    cylinder_body(d, cx, y0, big_r, h, sq)
    d.ellipse(cx, y0 + h, r, r * sq)
    d.radius((cx, y0 + h), 196, big_r, "R", text_at=0.8, text_off=150)
    d.radius((cx, y0 + h), 0, r, "r", text_at=0.5, text_off=130)
    d.text("t", cx + (r + big_r) / 2, y0 + h + 150)
    d.dim((cx - big_r, y0), (cx + big_r, y0), "D", offset=-big_r * sq - 220, text_side=-1)
    d.dashed((cx - r, y0 + h), (cx - r, y0 + h + 450))
    d.dashed((cx + r, y0 + h), (cx + r, y0 + h + 450))
    d.dim((cx - r, y0 + h + 380), (cx + r, y0 + h + 380), "d", offset=0, text_side=1, text_gap=140)
    d.dim((cx + big_r, y0), (cx + big_r, y0 + h), "h", offset=-300, text_side=-1)


def cone(d):
    cx, y0, r, h, sq = 1700, 800, 1000, 2000, 0.3
    d.ellipse(cx, y0, r, r * sq, 180, 360)
    d.dashed_ellipse(cx, y0, r, r * sq, 0, 180)
    apex = (cx, y0 + h)
    d.line((cx - r, y0), apex)
    d.line((cx + r, y0), apex)
    d.dashed((cx, y0), apex, RED)
    d.arrowhead((cx, y0), apex)
    d.arrowhead(apex, (cx, y0))
    d.text("H", cx - 150, y0 + h * 0.45)
    d.radius((cx, y0), 0, r, "r", text_at=0.55, text_off=-150)
    d.text("S", cx + r / 2 + 200, y0 + h / 2 + 100)
    d.dim((cx - r, y0), (cx + r, y0), "D", offset=-r * sq - 260, text_side=-1)


def cone_frustum(d):
    cx, y0, big_r, r, h, sq = 1700, 800, 1050, 550, 1600, 0.3
    d.ellipse(cx, y0, big_r, big_r * sq, 180, 360)
    d.dashed_ellipse(cx, y0, big_r, big_r * sq, 0, 180)
    d.ellipse(cx, y0 + h, r, r * sq)
    d.line((cx - big_r, y0), (cx - r, y0 + h))
    d.line((cx + big_r, y0), (cx + r, y0 + h))
    d.dashed((cx, y0), (cx, y0 + h), RED)
    d.arrowhead((cx, y0), (cx, y0 + h))
    d.arrowhead((cx, y0 + h), (cx, y0))
    d.text("h", cx - 140, y0 + h * 0.5)
    d.radius((cx, y0), 0, big_r, "R", text_at=0.6, text_off=-150)
    d.radius((cx, y0 + h), 0, r, "r", text_at=0.55, text_off=140)
    d.text("s", cx + (big_r + r) / 2 + 210, y0 + h / 2)
    d.dim((cx - big_r, y0), (cx + big_r, y0), "D", offset=-big_r * sq - 240, text_side=-1)
    d.dashed((cx - r, y0 + h), (cx - r, y0 + h + 450))
    d.dashed((cx + r, y0 + h), (cx + r, y0 + h + 450))
    d.dim((cx - r, y0 + h + 380), (cx + r, y0 + h + 380), "d", offset=0, text_side=1, text_gap=140)


def sphere(d):
    cx, cy, r = 1800, 1750, 1150
    d.arc(cx, cy, r, 0, 360)
    d.ellipse(cx, cy, r, r * 0.28, 180, 360, GREY)
    d.dashed_ellipse(cx, cy, r, r * 0.28, 0, 180)
    d.radius((cx, cy), 55, r, "r", text_at=0.5, text_off=150)
    d.dim((cx - r, cy - r), (cx + r, cy - r), "D", offset=-200, text_side=-1, extend=False)
    d.dashed((cx - r, cy), (cx - r, cy - r - 270))
    d.dashed((cx + r, cy), (cx + r, cy - r - 270))


def cap(d, cx, cy, r, z0, sq=0.28):
    """The part of a sphere (centre cx, cy) above the plane at height z0, with its base circle."""
    rho = math.sqrt(r * r - z0 * z0)
    a0 = math.degrees(math.asin(z0 / r))
    d.arc(cx, cy, r, a0, 180 - a0)
    d.ellipse(cx, cy + z0, rho, rho * sq, 180, 360)
    d.dashed_ellipse(cx, cy + z0, rho, rho * sq, 0, 180)
    return rho


def spherical_sector(d):
    cx, cy, r, z0 = 1600, 800, 1700, 1000
    rho = cap(d, cx, cy, r, z0)
    d.line((cx, cy), (cx - rho, cy + z0))
    d.line((cx, cy), (cx + rho, cy + z0))
    d.text("r", cx - rho / 2 - 160, cy + z0 / 2)
    d.dim((cx + rho, cy + z0), (cx + rho, cy + r), "h", offset=-300, text_side=-1, extend=False)
    d.dashed((cx, cy + r), (cx + rho + 380, cy + r))
    d.dim((cx - rho, cy + z0), (cx + rho, cy + z0), "c", offset=0, text_side=1, text_gap=150)


def spherical_segment(d):
    cx, cy, r, z0 = 1550, 600, 1650, 800
    rho = cap(d, cx, cy, r, z0)
    d.dim((cx - rho, cy + z0), (cx + rho, cy + z0), "c", offset=0, text_side=-1, text_gap=320)
    d.dim((cx + rho, cy + z0), (cx + rho, cy + r), "h", offset=-300, text_side=-1, extend=False)
    d.dashed((cx, cy + r), (cx + rho + 380, cy + r))
    d.dashed((cx, cy), (cx, cy + r), GREY)
    d.radius((cx, cy), 62, r, "r", text_at=0.8, text_off=150)


def spherical_zone(d):
    cx, cy, r, z1, z2, sq = 1800, 1450, 1300, 800, -330, 0.28
    rho1, rho2 = math.sqrt(r * r - z1 * z1), math.sqrt(r * r - z2 * z2)
    a1, a2 = math.degrees(math.asin(z1 / r)), math.degrees(math.asin(z2 / r))
    d.arc(cx, cy, r, a2, a1)
    d.arc(cx, cy, r, 180 - a1, 180 - a2)
    d.ellipse(cx, cy + z1, rho1, rho1 * sq)
    d.ellipse(cx, cy + z2, rho2, rho2 * sq, 180, 360)
    d.dashed_ellipse(cx, cy + z2, rho2, rho2 * sq, 0, 180)
    d.arc(cx, cy, r, a1, 180 - a1, GREY)
    d.arc(cx, cy, r, 180 - a2, 360 + a2, GREY)
    d.dim((cx - rho1, cy + z1 + rho1 * sq + 250), (cx + rho1, cy + z1 + rho1 * sq + 250), "C1", offset=0,
          text_side=1, text_gap=150)
    d.dim((cx - rho2, cy + z2 - rho2 * sq - 250), (cx + rho2, cy + z2 - rho2 * sq - 250), "C2", offset=0,
          text_side=-1, text_gap=150)
    d.dim((cx + rho2 + 300, cy + z2), (cx + rho2 + 300, cy + z1), "h", offset=0, text_side=-1, text_gap=150)
    d.dashed((cx + rho1, cy + z1), (cx + rho2 + 380, cy + z1))
    d.dashed((cx + rho2, cy + z2), (cx + rho2 + 380, cy + z2))
    d.radius((cx, cy), 200, r, "r", text_at=0.5, text_off=-150)


def spherical_wedge(d):
    cx, cy, r = 1800, 1550, 1350
    d.arc(cx, cy, r, 0, 360)
    top, bottom = (cx, cy + r), (cx, cy - r)
    d.ellipse(cx, cy, r * 0.15, r, -90, 90)
    d.ellipse(cx, cy, r * 0.85, r, -90, 90)
    d.ellipse(cx, cy, r, r * 0.25, 180, 360, GREY)
    d.dashed((cx, cy - r), (cx, cy + r))
    d.line((cx, cy), (cx + r * 0.15, cy), GREY)
    d.line((cx, cy), (cx + r * 0.85, cy), GREY)
    d.angle(top, -81.5, -49.6, 450, "a", text_r=640)
    d.radius((cx, cy), 200, r, "r", text_at=0.5, text_off=-150)
    del bottom


def hollow_sphere(d):
    cx, cy, big_r, r = 1800, 1750, 1300, 780
    d.arc(cx, cy, big_r, 0, 360)
    d.arc(cx, cy, r, 0, 360, GREY)
    d.radius((cx, cy), 120, big_r, "R", text_at=0.78, text_off=-150)
    d.radius((cx, cy), 60, r, "r", text_at=0.55, text_off=150)
    d.dim((cx - big_r, cy - big_r - 150), (cx + big_r, cy - big_r - 150), "D", offset=0, text_side=-1, text_gap=150)
    d.dashed((cx - big_r, cy), (cx - big_r, cy - big_r - 230))
    d.dashed((cx + big_r, cy), (cx + big_r, cy - big_r - 230))
    d.dim((cx - r, cy), (cx + r, cy), "d", offset=0, text_side=-1, text_gap=140)


def torus(d):
    cx, cy, big_r, r = 1700, 1650, 950, 420
    for side in (-1, 1):
        d.arc(cx + side * big_r, cy, r, 0, 360)
    d.line((cx - big_r, cy + r), (cx + big_r, cy + r))
    d.line((cx - big_r, cy - r), (cx + big_r, cy - r))
    d.dashed((cx - big_r, cy - r - 250), (cx - big_r, cy + r + 750), GREY)
    d.dashed((cx, cy - r - 250), (cx, cy + r + 750), GREY)
    d.dim((cx - big_r, cy + r + 650), (cx, cy + r + 650), "R", offset=0, text_side=1, text_gap=150)
    d.dim((cx - big_r - r, cy - r - 550), (cx + big_r + r, cy - r - 550), "O.D.", offset=0, text_side=-1, text_gap=150)
    d.dashed((cx - big_r - r, cy), (cx - big_r - r, cy - r - 620))
    d.dashed((cx + big_r + r, cy), (cx + big_r + r, cy - r - 620))
    d.dim((cx - big_r + r, cy - r - 200), (cx + big_r - r, cy - r - 200), "I.D.", offset=0, text_side=1, text_gap=150)
    d.dashed((cx - big_r + r, cy), (cx - big_r + r, cy - r - 270))
    d.dashed((cx + big_r - r, cy), (cx + big_r - r, cy - r - 270))
    d.dim((cx + big_r + r + 250, cy - r), (cx + big_r + r + 250, cy + r), "d", offset=0, text_side=-1, text_gap=140)
    d.dashed((cx + big_r, cy + r), (cx + big_r + r + 330, cy + r))
    d.dashed((cx + big_r, cy - r), (cx + big_r + r + 330, cy - r))
    d.radius((cx + big_r, cy), 135, r, "r", text_at=0.6, text_off=130)


PLANE = [
    ("SQUARE", square), ("RECTANG2", rectangle), ("PARAGRAM", parallelogram), ("RIGHTTRI", right_triangle),
    ("ACUTE", acute), ("OBTUSE", obtuse), ("TRPZOID2", trapezoid), ("TRAPZIUM", trapezium),
    ("POLYGON", polygon), ("CIRCLE", circle), ("SECTOR", sector), ("SEGMENT", segment),
    ("CIRCRING", ring), ("RINGSECT", ring_segment), ("FILLET", fillet),
]
SOLIDS = [
    ("CUBE", cube), ("RECTANGULAR PRISM", rect_prism), ("PRISM", prism), ("PYRAMID RB", pyramid_rb),
    ("PYRAMID", pyramid), ("PYRAMID FRUSTRUM", pyramid_frustum), ("WEDGE", wedge), ("CYLINDER", cylinder),
    ("CYLINDER PORTION 1", cylinder_portion1), ("CYLINDER PORTION 2", cylinder_portion2),
    ("CYLINDER HOLLOW", hollow_cylinder), ("CONE", cone), ("CONE FRUSTRUM", cone_frustum), ("SPHERE", sphere),
    ("SPHERICAL SECTOR", spherical_sector), ("SPHERICAL SEGMENT", spherical_segment),
    ("SPHERICAL ZONE", spherical_zone), ("SPHERICAL WEDGE", spherical_wedge), ("HOLLOW SPHERE", hollow_sphere),
    ("TORUS", torus),
]


def main(folder):
    with open(f"{folder}/MAIN.PLT", "w", newline="\r\n") as f:
        f.write("Plane figures of the areas calculator, drawn by data/tools/gen_figures.py\n")
        for name, fn in PLANE:
            f.write(f"[{name}]\n{plane(fn).opcodes()}\n")
    with open(f"{folder}/Volumes.plt", "w", newline="\r\n") as f:
        f.write("Solids of the volumes calculator, drawn by data/tools/gen_figures.py\n")
        for name, fn in SOLIDS:
            f.write(f"[{name}]\n{solid(fn).pen_commands()}\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data")
