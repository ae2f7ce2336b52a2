"""Shared by the data checks: a shipped file is exactly what its generator writes.

regenerates(test, 'gen_sheaves.py', 'SHEAVES.dat') runs data/tools/gen_sheaves.py with the path
of a scratch file as its argument and compares the result with data/SHEAVES.dat byte for byte.
With several names the argument is a scratch folder that the generator fills with all of them.
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATA = os.path.join(ROOT, 'data')


def regenerates(test, generator, *names):
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, names[0]) if len(names) == 1 else tmp
        subprocess.run([sys.executable, os.path.join(DATA, 'tools', generator), target], check=True)
        for name in names:
            with open(os.path.join(tmp, name), 'rb') as a, open(os.path.join(DATA, name), 'rb') as b:
                test.assertEqual(a.read(), b.read(), '%s differs from what %s writes' % (name, generator))
