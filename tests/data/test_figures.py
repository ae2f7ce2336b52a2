"""The shipped figure files are what their generator draws: data/tools/gen_figures.py run into
a scratch folder gives "MAIN.PLT" and "Volumes.plt" byte for byte.
Run: python3 tests/data/test_figures.py (from the source tree)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from regenerate import regenerates  # noqa: E402


class Figures(unittest.TestCase):
    def test_generator_rewrites_the_same_files(self):
        regenerates(self, 'gen_figures.py', 'MAIN.PLT', 'Volumes.plt')


if __name__ == '__main__':
    unittest.main()
