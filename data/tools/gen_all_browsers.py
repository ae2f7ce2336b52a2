"""Regenerates the data files of the structural shapes, screw thread, periodic chart, unit
conversion and sheet metal windows.

    python3 data/tools/gen_all_browsers.py

Writes Structural_US.dat, Structural_SI.dat, screwthd.dat, screwmet.dat, PERIODIC.DAT,
Conversion_Factors.dat, sheetmtl.dat and Sheetcmp.DAT.  Each generator names its sources.
"""

import gen_conversions
import gen_periodic
import gen_sheetmetal
import gen_structural
import gen_threads

GENERATORS = [gen_structural, gen_threads, gen_periodic, gen_conversions, gen_sheetmetal]

if __name__ == '__main__':
    for module in GENERATORS:
        module.main()
        print('%s: done' % module.__name__)
