"""Wire gauge, sheet gauge and conductor tables.

Writes: Wire_Gauges.dat, Wire_Gauges_m.dat, Sheet_Gauges.dat, Sheet_Gauges_m.dat,
        COPRWIRE.dat, CoprWirM.dat, alumWIRE.dat, AlumWirM.dat
Run from anywhere: python3 data/tools/gen_wire.py
"""

import csv
import math
import os

from twoheader import write as write_table
from units import IN_MM, FT_M, LB_KG, fmt, sig

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
REF = os.path.normpath(os.path.join(DATA, '..', '..', 'shared', 'reference'))

GAUGE_ORDER = ['7/0', '6/0', '5/0', '4/0', '3/0', '2/0', '1/0'] + [str(n) for n in range(1, 51)]


def awg_diameter_in(gauge):
    """ASTM B258: d = 0.005 in x 92^((36 - n)/39); n/0 gauges count as 1 - n."""
    if '/' in gauge:
        n = 1 - int(gauge.split('/')[0])
    else:
        n = int(gauge)
    return 0.005 * 92 ** ((36 - n) / 39.0)


def load_gauge_csv():
    """{system: {gauge label: diameter in inches}} from the exported wire gauge table."""
    out = {}
    path = os.path.join(REF, 'gauges', 'wire_gauges_fluids.csv')
    with open(path, newline='') as f:
        for row in csv.DictReader(f):
            label = row['gauge_label'].replace(' (0)', '')
            out.setdefault(row['system'], {})[label] = float(row['diameter_in'])
    return out


# ---------------------------------------------------------------- wire gauges

def wire_gauges():
    g = load_gauge_csv()
    # The exported AWG column is rounded to 4 figures; the defining formula is used instead
    # and checked against it.
    for label, d in g['AWG'].items():
        exact = awg_diameter_in(label)
        assert abs(exact - d) <= max(5.1e-5, 6e-4 * exact), (label, exact, d)
    systems = [('AWG', None), ('SWG', 'SWG'), ('BSWG', 'BSWG'), ('BWG', 'BWG')]
    head_us = ['Gauge', 'AWG (B&S) in.', 'Steel Wire (W&M) in.', 'Imperial SWG in.',
               'Birmingham BWG in.']
    head_si = ['Gauge', 'AWG (B&S) mm', 'Steel Wire (W&M) mm', 'Imperial SWG mm',
               'Birmingham BWG mm']
    rows_us, rows_si = [head_us], [head_si]
    for gauge in GAUGE_ORDER:
        us, si = [gauge], [gauge]
        for name, key in systems:
            if name == 'AWG':
                d = awg_diameter_in(gauge) if gauge != '7/0' else None
            else:
                d = g[key].get(gauge)
            if d is None:
                us.append('-')
                si.append('-')
            else:
                us.append(fmt(d, None, sigfig=4) if name == 'AWG' else '%g' % d)
                si.append(fmt(d * IN_MM, None, sigfig=4))
        rows_us.append(us)
        rows_si.append(si)
    src = ('Source: AWG by ASTM B258 (d = 0.005 in. x 92^((36-n)/39)); Steel Wire Gauge '
           '(Washburn & Moen), Imperial Standard Wire Gauge (BS 3737) and Birmingham Wire Gauge '
           "per Machinery's Handbook, from the python fluids wire_schedules table")
    write_table(os.path.join(DATA, 'Wire_Gauges.dat'), src, 'Standard Wire Gauges (inches)',
                rows_us, fixed_rows=1, fixed_cols=1)
    write_table(os.path.join(DATA, 'Wire_Gauges_m.dat'), src + '; mm = in. x 25.4',
                'Standard Wire Gauges (millimeters)', rows_si, fixed_rows=1, fixed_cols=1)


# --------------------------------------------------------------- sheet gauges
# Manufacturers' Standard Gauge for uncoated steel sheet is defined by weight: gauge -> lb/ft2.
# Thickness = weight / 41.82 lb/ft2 per inch (0.0014945 in. per oz/ft2).  The U.S. Standard
# Gauge of 1893 used the same weights with 40 lb/ft2 per inch (wrought iron); stainless sheet
# is still ordered by it.  Galvanized sheet gauge adds 2.5 oz/ft2 of coating to the steel weight.
# Aluminium sheet is ordered by the Brown & Sharpe (AWG) gauge.
MSG_WEIGHT_LB_FT2 = {
    3: 10.0, 4: 9.375, 5: 8.75, 6: 8.125, 7: 7.5, 8: 6.875, 9: 6.25, 10: 5.625, 11: 5.0,
    12: 4.375, 13: 3.75, 14: 3.125, 15: 2.8125, 16: 2.5, 17: 2.25, 18: 2.0, 19: 1.75,
    20: 1.5, 21: 1.375, 22: 1.25, 23: 1.125, 24: 1.0, 25: 0.875, 26: 0.75, 27: 0.6875,
    28: 0.625, 29: 0.5625, 30: 0.5, 31: 0.4375, 32: 0.40625, 33: 0.375, 34: 0.34375,
    35: 0.3125, 36: 0.28125, 37: 0.265625, 38: 0.25,
}
# Galvanized Sheet Gauge thicknesses as published (in.), gauges 8 to 32.
GSG_IN = {
    8: 0.1681, 9: 0.1532, 10: 0.1382, 11: 0.1233, 12: 0.1084, 13: 0.0934, 14: 0.0785,
    15: 0.0710, 16: 0.0635, 17: 0.0575, 18: 0.0516, 19: 0.0456, 20: 0.0396, 21: 0.0366,
    22: 0.0336, 23: 0.0306, 24: 0.0276, 25: 0.0247, 26: 0.0217, 27: 0.0202, 28: 0.0187,
    29: 0.0172, 30: 0.0157, 31: 0.0142, 32: 0.0134,
}


def sheet_gauges():
    head_us = ['Gauge', 'Steel (MSG) in.', 'Steel lb/ft2', 'Galvanized in.',
               'Stainless (U.S. Std.) in.', 'Aluminum (B&S) in.']
    head_si = ['Gauge', 'Steel (MSG) mm', 'Steel kg/m2', 'Galvanized mm',
               'Stainless (U.S. Std.) mm', 'Aluminum (B&S) mm']
    rows_us, rows_si = [head_us], [head_si]
    for gauge in range(3, 39):
        w = MSG_WEIGHT_LB_FT2[gauge]
        msg = w / 41.82
        uss = w / 40.0
        gsg = GSG_IN.get(gauge)
        if gsg is not None:
            # published galvanized values follow (steel oz/ft2 + 2.5) x 0.0014945 in.
            assert abs((w * 16 + 2.5) * 0.0014945 - gsg) < 0.00006, gauge
        al = awg_diameter_in(str(gauge)) if gauge <= 30 else None
        rows_us.append([str(gauge), '%.4f' % msg, fmt(w, None, sigfig=4),
                        '%.4f' % gsg if gsg else '-', '%.4f' % uss,
                        '%.4f' % al if al else '-'])
        rows_si.append([str(gauge), '%.3f' % (msg * IN_MM),
                        fmt(w * LB_KG / FT_M ** 2, None, sigfig=4),
                        '%.3f' % (gsg * IN_MM) if gsg else '-', '%.3f' % (uss * IN_MM),
                        '%.3f' % (al * IN_MM) if al else '-'])
    src = ("Source: Manufacturers' Standard Gauge for steel sheet (AISI; thickness = lb/ft2 / "
           '41.82), Galvanized Sheet Gauge (steel + 2.5 oz/ft2), U.S. Standard Gauge of 1893 '
           '(lb/ft2 / 40) used for stainless sheet, Brown & Sharpe (AWG, ASTM B258) for aluminum')
    write_table(os.path.join(DATA, 'Sheet_Gauges.dat'), src, 'Standard Sheet Metal Gauges (inches)',
                rows_us, fixed_rows=1, fixed_cols=1)
    write_table(os.path.join(DATA, 'Sheet_Gauges_m.dat'), src + '; mm = in. x 25.4',
                'Standard Sheet Metal Gauges (millimeters)', rows_si, fixed_rows=1, fixed_cols=1)


# ----------------------------------------------------------------- conductors
# Resistivity at 20 C in ohm-cmil/ft: annealed copper 100 % IACS (ASTM B3/B193, 1/58 ohm mm2/m);
# EC-grade aluminium 61 % IACS (ASTM B230/B233).  Temperature coefficients at 20 C: 0.00393/K
# (copper), 0.00403/K (aluminium).  Densities 8.89 and 2.705 g/cm3.
CONDUCTORS = {
    'copper': dict(rho20=10.371, alpha=0.00393, density=8.89, iacs='100 % IACS annealed copper',
                   files=('COPRWIRE.dat', 'CoprWirM.dat'), name='Copper'),
    'aluminum': dict(rho20=17.002, alpha=0.00403, density=2.705, iacs='61 % IACS EC aluminum',
                     files=('alumWIRE.dat', 'AlumWirM.dat'), name='Aluminum'),
}
AWG_SIZES = ['4/0', '3/0', '2/0', '1/0'] + [str(n) for n in range(1, 41)]
KCMIL_SIZES = [250, 300, 350, 400, 500, 600, 700, 750, 800, 900, 1000]

LB_PER_IN3_PER_G_CM3 = LB_KG ** -1 * (IN_MM / 10.0) ** 3 / 1000.0   # g/cm3 -> lb/in3


def conductor_rows(metal):
    c = CONDUCTORS[metal]
    rho75 = c['rho20'] * (1 + c['alpha'] * 55.0)
    lb_in3 = c['density'] * LB_PER_IN3_PER_G_CM3
    us = [['Size', 'Dia. in.', 'Area cmil', 'Area in2', 'R at 20 C Ohm/1000 ft',
           'R at 75 C Ohm/1000 ft', 'Weight lb/1000 ft', 'Length at 20 C ft/Ohm']]
    si = [['Size', 'Dia. mm', 'Area mm2', 'R at 20 C Ohm/km', 'R at 75 C Ohm/km', 'Mass kg/km',
           'Length at 20 C m/Ohm']]
    sizes = [(s + ' AWG', awg_diameter_in(s)) for s in AWG_SIZES]
    sizes += [('%d kcmil' % k, math.sqrt(k * 1000.0) / 1000.0) for k in KCMIL_SIZES]
    for label, d in sizes:
        cmil = (d * 1000.0) ** 2
        area_in2 = math.pi / 4 * d * d
        r20 = c['rho20'] * 1000.0 / cmil          # ohm per 1000 ft
        r75 = rho75 * 1000.0 / cmil
        wt = area_in2 * 12000.0 * lb_in3          # lb per 1000 ft
        us.append([label, fmt(d, None, sigfig=4), fmt(cmil, None, sigfig=4),
                   fmt(area_in2, None, sigfig=4), fmt(r20, None, sigfig=4),
                   fmt(r75, None, sigfig=4), fmt(wt, None, sigfig=4),
                   fmt(1000.0 / r20, None, sigfig=4)])
        r20_km = r20 / (1000.0 * FT_M) * 1000.0
        r75_km = r75 / (1000.0 * FT_M) * 1000.0
        area_mm2 = area_in2 * IN_MM ** 2
        si.append([label, fmt(d * IN_MM, None, sigfig=4), fmt(area_mm2, None, sigfig=4),
                   fmt(r20_km, None, sigfig=4), fmt(r75_km, None, sigfig=4),
                   fmt(area_mm2 * c['density'], None, sigfig=4),
                   fmt(1000.0 / r20_km, None, sigfig=4)])
    return us, si


def conductors():
    for metal, c in CONDUCTORS.items():
        us, si = conductor_rows(metal)
        src = ('Source: solid round conductors; AWG diameter per ASTM B258 (0.005 in. x '
               '92^((36-n)/39)), kcmil sizes as the solid diameter of that area; resistance from '
               '%s, %.3f ohm-cmil/ft at 20 C, temperature coefficient %.5f/K; density %.3f g/cm3'
               % (c['iacs'], c['rho20'], c['alpha'], c['density']))
        write_table(os.path.join(DATA, c['files'][0]), src,
                    '%s Wire - Solid Conductor Data (U.S. units)' % c['name'], us,
                    fixed_rows=1, fixed_cols=1)
        write_table(os.path.join(DATA, c['files'][1]), src + '; SI by exact conversion',
                    '%s Wire - Solid Conductor Data (SI units)' % c['name'], si,
                    fixed_rows=1, fixed_cols=1)


def main():
    wire_gauges()
    sheet_gauges()
    conductors()


if __name__ == '__main__':
    main()
