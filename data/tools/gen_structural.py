"""Structural shapes files of the Structural menu (angles, I-beams, channels).

Writes: Structural_US.dat (in, in2, in4, lb/ft) and Structural_SI.dat (mm, mm2, mm4, kg/m)
Run from anywhere: python3 data/tools/gen_structural.py

Method and sources
- Steel W, S, C and MC shapes and single angles: AISC Shapes Database v15.0 (shared/reference/
  steel_shapes/Shapes-US.csv and Shapes-SI.csv), values as published.  The SI file uses AISC's
  own metric table; its moments of inertia are given in 10^6 mm4 and are written in mm4 here.
- Steel angles carry five dimensions: legs, thickness, fillet radius r1 and toe radius r2.
  AISC gives kdes, the distance from the heel to the toe of the fillet, so r1 = kdes - t.
  AISC does not list a toe radius; r2 is taken as r1 / 2, the proportion that rolled-angle
  standards use (EN 10056-1) and that brings the areas computed from the five dimensions
  closest to AISC's published areas (checked below).
- Aluminium shapes: Aluminum Association / Aluminum Design Manual section tables, from
  shared/reference/aluminum_shapes (efficalc export, U.S. units).  There is no SI table: the
  SI file converts the U.S. values with the exact factors (1 in = 25.4 mm, 1 lb = 0.45359237 kg)
  and rounds to four significant figures; designations stay the U.S. nominal ones.
- Section records as the shape windows read them:
    angles    Leg 1, Leg 2, thickness, r1, r2 (Leg 1 is the first leg of the designation)
    I-beams   designation, weight, depth, web thickness, flange width, flange thickness,
              area, I x-x, I y-y
    channels  designation, height, weight, web thickness, flange width, flange thickness,
              area, I x-x, I y-y, x (centroid from the back of the web)
"""

import csv
import math
import os
from decimal import Decimal

from recordfile import write_lines
from units import IN_MM, FT_M, LB_KG, fmt

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
REF = os.path.normpath(os.path.join(DATA, '..', '..', 'shared', 'reference'))

TOE_TO_FILLET = Decimal('0.5')      # r2 = r1 x this, for AISC angles

LB_FT_KG_M = LB_KG / FT_M           # kg/m per lb/ft


def plain(d):
    """Decimal -> plain text without exponent or trailing zeros."""
    d = d.normalize()
    text = format(d, 'f')
    return text


def load_aisc(units):
    path = os.path.join(REF, 'steel_shapes', 'Shapes-%s.csv' % units)
    with open(path, newline='', encoding='utf-8') as f:
        return list(csv.DictReader(f))


def load_alum(name):
    path = os.path.join(REF, 'aluminum_shapes', 'alum_shapes_%s.csv' % name)
    with open(path, newline='', encoding='utf-8') as f:
        return list(csv.DictReader(f))


# ------------------------------------------------------------------ angle check
def angle_area(a, b, t, r1, r2):
    """Area of an angle from its five dimensions (rectangles + fillet - toe roundings)."""
    c1 = 1 - math.pi / 4
    return t * (a - t) + t * b + c1 * r1 * r1 - 2 * c1 * r2 * r2


# ------------------------------------------------------------------ steel
def steel_sections(units):
    rows = load_aisc(units)
    scale_i = 6 if units == 'SI' else 0          # SI: I in 10^6 mm4
    beams = {'W': [], 'S': []}
    channels = []
    equal, unequal = [], []
    for r in rows:
        typ = r['Type']
        if typ in ('W', 'S', 'C', 'MC', 'L'):
            for key in ('W', 'A', 'd'):
                assert r[key] and float(r[key]) > 0, (r['AISC_Manual_Label'], key)
        if typ in ('W', 'S'):
            beams[typ].append([r['AISC_Manual_Label'], r['W'], r['d'], r['tw'], r['bf'], r['tf'],
                               r['A'], plain(Decimal(r['Ix']).scaleb(scale_i)),
                               plain(Decimal(r['Iy']).scaleb(scale_i))])
        elif typ in ('C', 'MC'):
            channels.append([r['AISC_Manual_Label'], r['d'], r['W'], r['tw'], r['bf'], r['tf'],
                             r['A'], plain(Decimal(r['Ix']).scaleb(scale_i)),
                             plain(Decimal(r['Iy']).scaleb(scale_i)), r['x']])
        elif typ == 'L':
            long_leg, short_leg = Decimal(r['b']), Decimal(r['d'])
            t = Decimal(r['t'])
            r1 = Decimal(r['kdes']) - t
            r2 = r1 * TOE_TO_FILLET
            assert long_leg >= short_leg and r1 > 0, r['AISC_Manual_Label']
            # the five dimensions must give back the published area closely
            area = angle_area(float(long_leg), float(short_leg), float(t), float(r1), float(r2))
            assert abs(area / float(r['A']) - 1) < 0.02, (r['AISC_Manual_Label'], area, r['A'])
            rec = [plain(long_leg), plain(short_leg), plain(t), plain(r1), plain(r2)]
            (equal if long_leg == short_leg else unequal).append(rec)
    return beams, channels, equal, unequal


# ------------------------------------------------------------------ aluminium
def alum_name(size):
    return ' '.join(size.replace(' X ', ' x ').split())


def si_len(x):
    return fmt(float(x) * IN_MM, sigfig=4)


def si_area(x):
    return fmt(float(x) * IN_MM ** 2, sigfig=4)


def si_inertia(x):
    return fmt(float(x) * IN_MM ** 4, sigfig=4)


def si_weight(x):
    return fmt(float(x) * LB_FT_KG_M, sigfig=4)


def alum_sections(metric):
    length = si_len if metric else str
    area = si_area if metric else str
    inertia = si_inertia if metric else str
    weight = si_weight if metric else str

    angles = load_alum('L')
    equal, unequal = [], []
    for r in sorted(angles, key=lambda r: (float(r['d']), float(r['b']), float(r['t']))):
        a, b = float(r['d']), float(r['b'])
        assert a >= b, r['Size']
        area_5 = angle_area(a, b, float(r['t']), float(r['R1']), float(r['R2']))
        assert abs(area_5 / float(r['A']) - 1) < 0.01, (r['Size'], area_5, r['A'])
        rec = [length(r['d']), length(r['b']), length(r['t']), length(r['R1']), length(r['R2'])]
        (equal if a == b else unequal).append(rec)

    def beam(r):
        return [alum_name(r['Size']), weight(r['W']), length(r['d']), length(r['tw']),
                length(r['b']), length(r['tf']), area(r['A']), inertia(r['Ix']),
                inertia(r['Iy'])]

    def chan(r):
        return [alum_name(r['Size']), length(r['d']), weight(r['W']), length(r['tw']),
                length(r['b']), length(r['tf']), area(r['A']), inertia(r['Ix']),
                inertia(r['Iy']), length(r['x'])]

    def by_size(rows):
        return sorted(rows, key=lambda r: (float(r['d']), float(r['W'])))

    wf = load_alum('wf')
    ch = load_alum('channel')
    types_wf = {r['Type'] for r in wf}
    types_ch = {r['Type'] for r in ch}
    assert types_wf == {'Aluminum Association', 'American Standard', 'Wide Flange Beam',
                        'Army-Navy Series'}, types_wf
    assert types_ch == {'Aluminum Association', 'American Standard'}, types_ch
    aa_beams = [beam(r) for r in by_size(r for r in wf if r['Type'] == 'Aluminum Association')]
    std_beams = [beam(r) for t in ('American Standard', 'Wide Flange Beam', 'Army-Navy Series')
                 for r in by_size(r for r in wf if r['Type'] == t)]
    aa_chan = [chan(r) for r in by_size(r for r in ch if r['Type'] == 'Aluminum Association')]
    std_chan = [chan(r) for r in by_size(r for r in ch if r['Type'] == 'American Standard')]
    return equal, unequal, aa_chan, std_chan, aa_beams, std_beams


# ------------------------------------------------------------------ file
def headings(metric):
    if metric:
        L, A, I, W = 'mm', 'mm2', 'mm4', 'kg/m'
    else:
        L, A, I, W = 'in', 'in2', 'in4', 'lb/ft'
    angle = 'Leg 1 (%s),Leg 2 (%s),Thickness (%s),Fillet radius r1 (%s),Toe radius r2 (%s)' % (
        L, L, L, L, L)
    beam = ('Designation,Weight (%s),Depth (%s),Web thickness (%s),Flange width (%s),'
            'Flange thickness (%s),Area (%s),I x-x (%s),I y-y (%s)' % (W, L, L, L, L, A, I, I))
    chan = ('Designation,Height (%s),Weight (%s),Web thickness (%s),Flange width (%s),'
            'Flange thickness (%s),Area (%s),I x-x (%s),I y-y (%s),x (%s)' % (
                L, W, L, L, L, A, I, I, L))
    return angle, beam, chan


def build(metric):
    units = 'SI' if metric else 'US'
    s_beams, s_chan, s_eq, s_uneq = steel_sections(units)
    a_eq, a_uneq, a_aa_chan, a_std_chan, a_aa_beams, a_std_beams = alum_sections(metric)
    angle_h, beam_h, chan_h = headings(metric)
    aisc = 'AISC Shapes Database v15.0 (%s)' % ('metric' if metric else 'U.S.')
    alum = 'Aluminum Association / Aluminum Design Manual section tables'
    conv = ', converted from in. with exact factors (1 in = 25.4 mm, 1 lb = 0.45359237 kg)' \
        if metric else ''
    toe = 'r1 = kdes - t; toe radius not published by AISC, taken as r2 = r1/2'
    sections = [
        ('[ALUMINUM EQUAL ANGLES]', alum + conv, angle_h, a_eq),
        ('[ALUMINUM UNEQUAL ANGLES]', alum + conv, angle_h, a_uneq),
        ('[ALUMINUM ASSOCIATION CHANNELS]', alum + conv, chan_h, a_aa_chan),
        ('[ALUMINUM STANDARD CHANNELS]', alum + ' (American Standard channels)' + conv,
         chan_h, a_std_chan),
        ('[ALUMINUM ASSOCIATION I-BEAMS]', alum + conv, beam_h, a_aa_beams),
        ('[ALUMINUM STANDARD W-BEAMS]',
         alum + ' (American Standard I-beams S, wide flange WF, Army-Navy WF(A-N))' + conv,
         beam_h, a_std_beams),
        ('[STEEL EQUAL ANGLES]', aisc + ' single angles; ' + toe, angle_h, s_eq),
        ('[STEEL UNEQUAL ANGLES]', aisc + ' single angles; ' + toe, angle_h, s_uneq),
        ('[STEEL CHANNELS]', aisc + ' C and MC channels', chan_h, s_chan),
        ('[STEEL S-BEAMS]', aisc + ' S shapes', beam_h, s_beams['S']),
        ('[STEEL W-BEAMS]', aisc + ' W shapes', beam_h, s_beams['W']),
    ]
    if metric:
        top = ('Structural shapes, SI units (mm, mm2, mm4, kg/m). Steel: AISC Shapes Database '
               'v15.0 metric values. Aluminium: Aluminum Association section tables converted '
               'from U.S. units with exact factors; their designations stay the U.S. nominal ones '
               '(depth in. x weight lb/ft). Generated by data/tools/gen_structural.py')
    else:
        top = ('Structural shapes, U.S. units (in, in2, in4, lb/ft). Steel: AISC Shapes '
               'Database v15.0. Aluminium: Aluminum Association section tables. Generated by '
               'data/tools/gen_structural.py')
    lines = [top]
    for name, source, head, records in sections:
        assert records, name
        lines += [name, 'Source: ' + source, head]
        lines += records
    return lines


def main():
    write_lines(os.path.join(DATA, 'Structural_US.dat'), build(False))
    write_lines(os.path.join(DATA, 'Structural_SI.dat'), build(True))


if __name__ == '__main__':
    main()
