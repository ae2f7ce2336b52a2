"""The shipped figure files are what their generator draws: data/tools/gen_figures.py run into
a scratch folder gives "MAIN.PLT" and "Volumes.plt" byte for byte.
Run: python3 tests/data/test_figures.py (from the source tree)."""
import filecmp
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
with tempfile.TemporaryDirectory() as scratch:
    subprocess.run([sys.executable, os.path.join(root, "data", "tools", "gen_figures.py"), scratch], check=True)
    stale = [name for name in ("MAIN.PLT", "Volumes.plt")
             if not filecmp.cmp(os.path.join(scratch, name), os.path.join(root, "data", name), shallow=False)]
if stale:
    sys.exit(f"figure files differ from their generator: {', '.join(stale)}")
print("figure files match data/tools/gen_figures.py")
