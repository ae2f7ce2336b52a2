"""Regenerates every Mechanical, Electrical and Materials table (data/*.dat) from its source.

    python3 data/tools/gen_all_mech.py
"""

import gen_electrical
import gen_fluids
import gen_hardware
import gen_materials
import gen_mech_tables
import gen_reference
import gen_wire

GENERATORS = [gen_wire, gen_mech_tables, gen_electrical, gen_hardware, gen_materials,
              gen_fluids, gen_reference]

if __name__ == '__main__':
    for module in GENERATORS:
        module.main()
        print('%s: done' % module.__name__)
