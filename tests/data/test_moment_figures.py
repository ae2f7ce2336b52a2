"""Moment.plt and Section.dat, the drawn data of the Moment of Inertia and Section Properties
windows: the generator rewrites Moment.plt exactly; every section has its figure, short enough
for the figure reader (under 1000 commands), all as wide as their axis marks so that they share one scale,
no taller than wide, and marked with the letters of the boxes the window shows for it.  Section.dat is the
L6x4x1/2 angle of the AISC shapes table (data/Structural_US.dat), legs and thickness as listed.

Run: python3 tests/data/test_moment_figures.py
"""
import os
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATA = os.path.join(ROOT, 'data')
sys.path.insert(0, os.path.join(DATA, 'tools'))
import gen_moment_figures as gen  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from regenerate import regenerates  # noqa: E402

# The captions of T1 .. T4 for each section, as the window shows them, and the letters that
# stand for them in the picture (the diameters as D, OD and ID).
LETTERS = {
    'Option1': {'b', 'd'}, 'Option2': {'b', 'd', 'h', 'w'}, 'Option3': {'D'}, 'Option4': {'OD', 'ID'},
    'Option5': {'b', 'd'}, 'Option6': {'b', 'd'}, 'Option7': {'b', 'd', 'a'},
    'Option8': {'b', 'd', 't', 's'}, 'Option9': {'b', 'd', 't', 's'}, 'Option10': {'b', 'd', 't', 's'},
}


class MomentFigures(unittest.TestCase):
    def test_generator_rewrites_the_file(self):
        regenerates(self, 'gen_moment_figures.py', 'Moment.plt')

    def test_every_section_drawn_with_its_letters(self):
        figures = gen.figures()
        self.assertEqual(set(figures), set(LETTERS))
        widths = set()
        heights = []
        for name, fig in figures.items():
            self.assertEqual(set(fig.labels), LETTERS[name], name)
            self.assertLess(len(fig.cmds), 1000, name)
            points = [tuple(map(float, c[2:].split(','))) for c in fig.cmds if c.startswith('PA')]
            widths.add(round(max(x for x, _ in points), 6))
            self.assertGreaterEqual(min(x for x, _ in points), 0, name)
            self.assertGreaterEqual(min(y for _, y in points), 0, name)
            heights.append((max(y for _, y in points), name))
        # One width for all, set by the axis marks, and no figure taller than wide: in the square
        # picture box the width sets the scale.
        self.assertEqual(len(widths), 1, widths)
        self.assertLess(max(heights)[0], min(widths), max(heights))


class StartSection(unittest.TestCase):
    def test_section_dat_is_the_listed_angle(self):
        with open(os.path.join(DATA, 'Structural_US.dat')) as f:
            text = f.read()
        angles = text.split('[STEEL UNEQUAL ANGLES]')[1].split('[')[0].splitlines()
        self.assertIn('6,4,0.5', [','.join(l.split(',')[:3]) for l in angles])
        with open(os.path.join(DATA, 'Section.dat'), newline='') as f:
            lines = f.read().split('\r\n')
        self.assertEqual(lines[0], 'SECTION PROPERTIES')
        pts = [tuple(map(float, l.split(','))) for l in lines[2:] if l]
        self.assertEqual(pts, [(0, 0), (0, 6), (0.5, 6), (0.5, 0.5), (4, 0.5), (4, 0), (0, 0)])
        # Clockwise (a solid) with the listed legs: A = (6 + 4 - 0.5) x 0.5.
        area = -sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(pts, pts[1:])) / 2
        self.assertAlmostEqual(area, 4.75)


if __name__ == '__main__':
    unittest.main()
