#!/usr/bin/env python3
"""Draws the ten cross-section pictures of the Moment of Inertia window into data/Moment.plt.

Each figure is one pen-command line after its "[OptionN]" header (the format read by
src/core/figurefile.h): pen 1 black for the outline, pen 2 red for dimension lines and their
letters, pen 4 blue for the bending axis.  The dimension letters are the captions of the
window's boxes (b, d, h, w, a, t, s, D; OD and ID for the hollow round), drawn with a small
stroke font.  Every figure is as wide as its axis marks "X" at both ends and less tall than
wide, so in the square picture box all ten share one scale.

Run: python3 data/tools/gen_moment_figures.py [OUT]  (rewrites data/Moment.plt, or writes OUT)
"""
import math
import os
import sys

# Stroke glyphs in a cell 4 wide and 6 high (baseline at 0); lower-case letters are 4 high.
GLYPHS = {
    'b': [[(0, 6), (0, 0)], [(0, 3), (1, 4), (3, 4), (4, 3), (4, 1), (3, 0), (1, 0), (0, 1)]],
    'd': [[(4, 6), (4, 0)], [(4, 3), (3, 4), (1, 4), (0, 3), (0, 1), (1, 0), (3, 0), (4, 1)]],
    'h': [[(0, 6), (0, 0)], [(0, 3), (1, 4), (3, 4), (4, 3), (4, 0)]],
    'w': [[(0, 4), (1, 0), (2, 3), (3, 0), (4, 4)]],
    't': [[(1.5, 5.5), (1.5, 1), (2.5, 0), (3.5, 0.3)], [(0.3, 4), (3.3, 4)]],
    's': [[(4, 3.4), (3, 4), (1, 4), (0, 3.1), (1, 2.1), (3, 1.9), (4, 0.9), (3, 0), (1, 0), (0, 0.6)]],
    'a': [[(0.4, 3.5), (1.4, 4), (3, 4), (4, 3), (4, 0)], [(4, 2.2), (1, 2.2), (0, 1.2), (1, 0), (3, 0), (4, 1)]],
    'D': [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    'I': [[(0.5, 6), (2.5, 6)], [(1.5, 6), (1.5, 0)], [(0.5, 0), (2.5, 0)]],
    'O': [[(1.2, 0), (0, 1.2), (0, 4.8), (1.2, 6), (2.8, 6), (4, 4.8), (4, 1.2), (2.8, 0), (1.2, 0)]],
    'X': [[(0, 0), (4, 6)], [(0, 6), (4, 0)]],
}
WIDTH = {'I': 3}
SIZE = 1.35       # glyph units to drawing units
GAP = 1.2         # between letters, drawing units
ARROW = 2.6       # arrowhead length


class Figure:
    def __init__(self):
        self.cmds = []
        self.pen = None
        self.labels = []  # the dimension letters, in drawing order

    def num(self, v):
        text = f"{v:.2f}".rstrip('0').rstrip('.')
        return '0' if text in ('-0', '') else text

    def polyline(self, pen, pts):
        if self.pen != pen:
            self.cmds.append(f"SP{pen}")
            self.pen = pen
        self.cmds.append("PU")
        self.cmds.append(f"PA{self.num(pts[0][0])},{self.num(pts[0][1])}")
        self.cmds.append("PD")
        for x, y in pts[1:]:
            self.cmds.append(f"PA{self.num(x)},{self.num(y)}")
        self.cmds.append("PU")

    def line(self, pen, a, b):
        self.polyline(pen, [a, b])

    def text_width(self, text):
        return sum(WIDTH.get(c, 4) * SIZE for c in text) + GAP * (len(text) - 1)

    def text(self, pen, text, cx, cy):
        """Letters centred on (cx, cy)."""
        if pen == 2:
            self.labels.append(text)
        x = cx - self.text_width(text) / 2
        y = cy - 3 * SIZE if any(c.isupper() or c in 'bdht' for c in text) else cy - 2 * SIZE
        for c in text:
            for stroke in GLYPHS[c]:
                self.polyline(pen, [(x + px * SIZE, y + py * SIZE) for px, py in stroke])
            x += WIDTH.get(c, 4) * SIZE + GAP

    def arrow(self, tip, direction):
        dx, dy = direction
        for turn in (0.45, -0.45):
            c, s = math.cos(turn), math.sin(turn)
            back = (-(dx * c - dy * s) * ARROW, -(dx * s + dy * c) * ARROW)
            self.line(2, tip, (tip[0] + back[0], tip[1] + back[1]))

    def hdim(self, x1, x2, y, label, below=True, ext=None):
        """A horizontal dimension from x1 to x2 at height y; ext gives the heights the extension
        lines start from (at x1 and x2)."""
        if ext:
            for x, e in zip((x1, x2), ext):
                self.line(2, (x, e + (1.5 if y > e else -1.5)), (x, y + (1.5 if y > e else -1.5)))
        if x2 - x1 >= 3 * ARROW:
            self.line(2, (x1, y), (x2, y))
            self.arrow((x1, y), (-1, 0))
            self.arrow((x2, y), (1, 0))
        else:  # a short dimension: arrows from outside, pointing in
            self.line(2, (x1 - 7, y), (x2 + 7, y))
            self.arrow((x1, y), (1, 0))
            self.arrow((x2, y), (-1, 0))
        self.text(2, label, (x1 + x2) / 2, y - 6 if below else y + 7)

    def vdim(self, y1, y2, x, label, right=True, ext=None):
        if ext:
            for y, e in zip((y1, y2), ext):
                self.line(2, (e + (1.5 if x > e else -1.5), y), (x + (1.5 if x > e else -1.5), y))
        if y2 - y1 >= 3 * ARROW:
            self.line(2, (x, y1), (x, y2))
            self.arrow((x, y1), (0, -1))
            self.arrow((x, y2), (0, 1))
        else:
            self.line(2, (x, y1 - 7), (x, y2 + 7))
            self.arrow((x, y1), (0, 1))
            self.arrow((x, y2), (0, -1))
        off = 4.5 + self.text_width(label) / 2
        # Beside the middle of the line, clear of the bending axis that crosses it there.
        mid = (y1 + y2) / 2
        self.text(2, label, x + off if right else x - off, mid + 9 if y2 - y1 > 30 else mid)

    def axis(self, y):
        """The bending axis: a blue dash-dot line across, marked X at both ends."""
        x = 8.0
        while x < 92:
            self.line(4, (x, y), (min(x + 6, 92), y))
            if x + 8 < 92:
                self.line(4, (x + 7.5, y), (x + 8.5, y))
            x += 10
        self.text(4, 'X', 3.5, y)
        self.text(4, 'X', 96.5, y)

    def outline(self, pts):
        self.polyline(1, pts + [pts[0]])

    def circle(self, cx, cy, r, n=48):
        self.polyline(1, [(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n))
                          for i in range(n + 1)])

    def line_text(self):
        assert len(self.cmds) < 1000, len(self.cmds)
        return ";".join(self.cmds) + ";"


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def figures():
    L, R, B, T = 30, 70, 20, 80   # the section's frame
    out = {}

    f = Figure()  # Rectangle - Solid
    f.axis(50)
    f.outline(rect(L, B, R, T))
    f.hdim(L, R, 11, 'b', ext=(B, B))
    f.vdim(B, T, 80, 'd', ext=(R, R))
    out['Option1'] = f

    f = Figure()  # Rectangle - Hollow
    f.axis(50)
    f.outline(rect(L, B, R, T))
    f.outline(rect(40, 32, 60, 68))
    f.hdim(L, R, 11, 'b', ext=(B, B))
    f.vdim(B, T, 80, 'd', ext=(R, R))
    f.hdim(40, 60, 86, 'w', below=False, ext=(68, 68))
    f.vdim(32, 68, 20, 'h', right=False, ext=(40, 40))
    out['Option2'] = f

    f = Figure()  # Round - Solid
    f.axis(50)
    f.circle(50, 50, 30)
    f.hdim(20, 80, 11, 'D', ext=(50, 50))
    out['Option3'] = f

    f = Figure()  # Round - Hollow
    f.axis(50)
    f.circle(50, 50, 30)
    f.circle(50, 50, 19)
    f.hdim(20, 80, 11, 'OD', ext=(50, 50))
    f.hdim(31, 69, 86, 'ID', below=False, ext=(50, 50))
    out['Option4'] = f

    f = Figure()  # Triangle - Axis at Center
    f.axis(B + (T - B) / 3)
    f.outline([(L, B), (50, T), (R, B)])
    f.hdim(L, R, 11, 'b', ext=(B, B))
    f.vdim(B, T, 80, 'd', ext=(R, 50))
    out['Option5'] = f

    f = Figure()  # Triangle - Axis at Bottom
    f.axis(B)
    f.outline([(L, B), (50, T), (R, B)])
    f.hdim(L, R, 11, 'b', ext=(B, B))
    f.vdim(B, T, 80, 'd', ext=(R, 50))
    out['Option6'] = f

    f = Figure()  # Trapezoid: b at the bottom, a at the top
    b, a, d = 44.0, 22.0, 60.0
    f.axis(B + d * (b + 2 * a) / (3 * (a + b)))
    f.outline([(50 - b / 2, B), (50 - a / 2, T), (50 + a / 2, T), (50 + b / 2, B)])
    f.hdim(50 - b / 2, 50 + b / 2, 11, 'b', ext=(B, B))
    f.hdim(50 - a / 2, 50 + a / 2, 86, 'a', below=False, ext=(T, T))
    f.vdim(B, T, 80, 'd', ext=(50 + b / 2, 50 + a / 2))
    out['Option7'] = f

    t, s = 8.0, 8.0
    f = Figure()  # Angle: vertical leg t thick on the left, horizontal leg s thick at the bottom
    b, d = R - L, T - B
    yb = (s * s * (b - t) + d * d * t) / (2 * (s * (b - t) + d * t))
    f.axis(B + yb)
    f.outline([(L, B), (L, T), (L + t, T), (L + t, B + s), (R, B + s), (R, B)])
    f.hdim(L, R, 11, 'b', ext=(B, B))
    f.vdim(B, T, 20, 'd', right=False, ext=(L, L))
    f.hdim(L, L + t, 86, 't', below=False, ext=(T, T))
    f.vdim(B, B + s, 78, 's', ext=(R, R))
    out['Option8'] = f

    f = Figure()  # Channel: web t on the left, flanges s
    f.axis(50)
    f.outline([(L, B), (L, T), (R, T), (R, T - s), (L + t, T - s), (L + t, B + s), (R, B + s), (R, B)])
    f.hdim(L, R, 11, 'b', ext=(B, B))
    f.vdim(B, T, 20, 'd', right=False, ext=(L, L))
    f.hdim(L, L + t, 86, 't', below=False, ext=(T - s, T - s))
    f.vdim(T - s, T, 78, 's', ext=(R, R))
    out['Option9'] = f

    f = Figure()  # I - Beam: web t in the middle, flanges s
    wl, wr = 50 - t / 2, 50 + t / 2
    f.axis(50)
    f.outline([(L, B), (L, B + s), (wl, B + s), (wl, T - s), (L, T - s), (L, T), (R, T), (R, T - s), (wr, T - s),
               (wr, B + s), (R, B + s), (R, B)])
    f.hdim(L, R, 11, 'b', ext=(B, B))
    f.vdim(B, T, 20, 'd', right=False, ext=(L, L))
    f.hdim(wl, wr, 62, 't', below=False)
    f.vdim(T - s, T, 78, 's', ext=(R, R))
    out['Option10'] = f
    return out


def main(path=None):
    here = os.path.dirname(os.path.abspath(__file__))
    path = path or os.path.join(here, '..', 'Moment.plt')
    lines = ["Cross sections of the Moment of Inertia window: pen 1 outline, pen 2 dimensions, pen 4 "
             "bending axis. Drawn by data/tools/gen_moment_figures.py"]
    for name, fig in figures().items():
        lines.append(f"[{name}]")
        lines.append(fig.line_text())
    with open(path, 'w', newline='\r\n') as f:
        f.write("\n".join(lines) + "\n")


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else None)
