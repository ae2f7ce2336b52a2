"""Every table file in data/ must parse the way the table viewer reads it: the counted header,
widths and alignments, then exactly rows x columns cells.

A file counts as a table file when its third line holds four integers; other *.dat files in
data/ are left alone.  Run: python3 tests/data/test_table_files.py
"""
import glob
import os
import re
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATA = os.path.join(ROOT, 'data')
sys.path.insert(0, os.path.join(DATA, 'tools'))
import tablefile  # noqa: E402

FOUR_INTS = re.compile(r'^\s*\d+\s*,\s*\d+\s*,\s*\d+\s*,\s*\d+\s*$')
MAX_TABLE_TWIPS = 30000          # wider than any screen the viewer is meant for
MIN_TWIPS_PER_CHAR = 50          # half the grid font's average character: text would be cut


def table_files():
    out = []
    for path in sorted(glob.glob(os.path.join(DATA, '*'))):
        if not path.lower().endswith('.dat') or not os.path.isfile(path):
            continue
        with open(path, encoding='utf-8', errors='replace', newline='') as f:
            lines = f.read().replace('\r\n', '\n').split('\n')
        if len(lines) > 2 and FOUR_INTS.match(lines[2]):
            out.append(path)
    return out


class TableFiles(unittest.TestCase):
    def test_there_are_table_files(self):
        self.assertTrue(table_files(), 'no table files found in ' + DATA)

    def test_every_table_file(self):
        for path in table_files():
            name = os.path.basename(path)
            with self.subTest(file=name):
                with open(path, 'rb') as f:
                    f.read().decode('utf-8')          # plain ASCII or UTF-8 only
                source, title, r, c, fr, fc, widths, aligns, cells = tablefile.read_table(path)
                self.assertTrue(source.strip(), 'line 1 must name the source')
                self.assertTrue(title.strip(), 'line 2 is the caption')
                self.assertGreater(r, fr, 'no body rows')
                self.assertGreater(c, 0)
                self.assertLessEqual(fc, c)
                self.assertEqual(len(cells), r * c)
                self.assertTrue(all(0 <= a <= 9 for a in aligns), aligns)
                self.assertTrue(all(w > 0 for w in widths), widths)
                self.assertLessEqual(sum(widths), MAX_TABLE_TWIPS)
                for col in range(c):
                    longest = max(len(cells[row * c + col]) for row in range(r))
                    self.assertGreaterEqual(widths[col], longest * MIN_TWIPS_PER_CHAR,
                                            'column %d too narrow for its text' % col)
                for row in range(fr):     # header cells are text, never empty throughout
                    self.assertTrue(any(cells[row * c + k].strip() for k in range(c)))


if __name__ == '__main__':
    unittest.main()
