"""Tables of the Electrical menu and the motor frame viewer.

Writes: 3PH-FLA.DAT, 3PH-FLC.DAT, fla-1ph.DAT, NEMAFRAM.DAT, starters.DAT,
        ACMOTORS.dat, IECframe.dat, IEC_NEMA.dat
"""

import os
from fractions import Fraction

from twoheader import write as write_table
from units import in_to_mm, fmt

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
HP_KW = 0.745699872          # kW per mechanical horsepower (550 ft lbf/s)


def F(text):
    text = text.strip()
    if '-' in text:
        whole, part = text.split('-')
        return float(int(whole) + Fraction(part))
    return float(Fraction(text))


# ------------------------------------------------------------- full-load amps
# NEC (NFPA 70) Table 430.250, full-load current of three-phase induction motors (squirrel
# cage and wound rotor), amperes at rated voltage 115, 200, 208, 230, 460, 575, 2300 V.
FLA_3PH = [
    ('1/2', 4.4, 2.5, 2.4, 2.2, 1.1, 0.9, None),
    ('3/4', 6.4, 3.7, 3.5, 3.2, 1.6, 1.3, None),
    ('1', 8.4, 4.8, 4.6, 4.2, 2.1, 1.7, None),
    ('1-1/2', 12.0, 6.9, 6.6, 6.0, 3.0, 2.4, None),
    ('2', 13.6, 7.8, 7.5, 6.8, 3.4, 2.7, None),
    ('3', None, 11.0, 10.6, 9.6, 4.8, 3.9, None),
    ('5', None, 17.5, 16.7, 15.2, 7.6, 6.1, None),
    ('7-1/2', None, 25.3, 24.2, 22, 11, 9, None),
    ('10', None, 32.2, 30.8, 28, 14, 11, None),
    ('15', None, 48.3, 46.2, 42, 21, 17, None),
    ('20', None, 62.1, 59.4, 54, 27, 22, None),
    ('25', None, 78.2, 74.8, 68, 34, 27, None),
    ('30', None, 92, 88, 80, 40, 32, None),
    ('40', None, 120, 114, 104, 52, 41, None),
    ('50', None, 150, 143, 130, 65, 52, None),
    ('60', None, 177, 169, 154, 77, 62, 16),
    ('75', None, 221, 211, 192, 96, 77, 20),
    ('100', None, 285, 273, 248, 124, 99, 26),
    ('125', None, 359, 343, 312, 156, 125, 31),
    ('150', None, 414, 396, 360, 180, 144, 37),
    ('200', None, 552, 528, 480, 240, 192, 49),
    ('250', None, None, None, None, 302, 242, 60),
    ('300', None, None, None, None, 361, 289, 72),
    ('350', None, None, None, None, 414, 336, 83),
    ('400', None, None, None, None, 477, 382, 95),
    ('450', None, None, None, None, 515, 412, 103),
    ('500', None, None, None, None, 590, 472, 118),
]
# NEC Table 430.248, single-phase motors, amperes at 115, 200, 208, 230 V.
FLA_1PH = [
    ('1/6', 4.4, 2.5, 2.4, 2.2), ('1/4', 5.8, 3.3, 3.2, 2.9), ('1/3', 7.2, 4.1, 4.0, 3.6),
    ('1/2', 9.8, 5.6, 5.4, 4.9), ('3/4', 13.8, 7.9, 7.6, 6.9), ('1', 16, 9.2, 8.8, 8.0),
    ('1-1/2', 20, 11.5, 11, 10), ('2', 24, 13.8, 13.2, 12), ('3', 34, 19.6, 18.7, 17),
    ('5', 56, 32.2, 30.8, 28), ('7-1/2', 80, 46, 44, 40), ('10', 100, 57.5, 55, 50),
]


def amps(x):
    return '-' if x is None else str(x)


def fla_tables():
    volts = ['115 V', '200 V', '208 V', '230 V', '460 V', '575 V', '2300 V']
    us = [['HP'] + volts]
    si = [['kW', 'HP'] + volts]
    for row in FLA_3PH:
        us.append([row[0]] + [amps(a) for a in row[1:]])
        kw = F(row[0]) * HP_KW
        si.append([fmt(kw, sigfig=3), row[0]] + [amps(a) for a in row[1:]])
    src = ('Source: NEC (NFPA 70) Table 430.250, full-load current in amperes, three-phase '
           'induction-type squirrel-cage and wound-rotor motors')
    write_table(os.path.join(DATA, '3PH-FLA.DAT'), src,
                'Full-Load Current - Three Phase AC Motors (amperes)', us, fixed_rows=1,
                fixed_cols=1)
    write_table(os.path.join(DATA, '3PH-FLC.DAT'),
                src + '; no standard kW table exists, so the NEC hp ratings are shown with their '
                'kW equivalent (1 hp = 0.7457 kW), currents unchanged',
                'Full-Load Current - Three Phase AC Motors (amperes)', si, fixed_rows=1,
                fixed_cols=1)
    out = [['HP', 'kW', '115 V', '200 V', '208 V', '230 V']]
    for row in FLA_1PH:
        out.append([row[0], fmt(F(row[0]) * HP_KW, sigfig=3)] + [amps(a) for a in row[1:]])
    write_table(os.path.join(DATA, 'fla-1ph.DAT'),
                'Source: NEC (NFPA 70) Table 430.248, full-load current in amperes, single-phase '
                'alternating-current motors; kW = hp x 0.7457',
                'Full-Load Current - Single Phase AC Motors (amperes)', out, fixed_rows=1,
                fixed_cols=1)


# ------------------------------------------------------------------ starters
# NEMA ICS 2 magnetic motor starter sizes: continuous current (A), maximum hp at 200, 230,
# 460, 575 V three-phase, and at 115 / 230 V single-phase (sizes 00 to 3 only).
STARTERS = [
    ('00', 9, '1-1/2', '1-1/2', '2', '2', '1/3', '1'),
    ('0', 18, '3', '3', '5', '5', '1', '2'),
    ('1', 27, '7-1/2', '7-1/2', '10', '10', '2', '3'),
    ('2', 45, '10', '15', '25', '25', '3', '7-1/2'),
    ('3', 90, '25', '30', '50', '50', '7-1/2', '15'),
    ('4', 135, '40', '50', '100', '100', None, None),
    ('5', 270, '75', '100', '200', '200', None, None),
    ('6', 540, '150', '200', '400', '400', None, None),
    ('7', 810, None, '300', '600', '600', None, None),
    ('8', 1215, None, '450', '900', '900', None, None),
    ('9', 2250, None, '800', '1600', '1600', None, None),
]


def starters():
    out = [['NEMA size', 'Cont. amps', '3-ph 200 V hp', '3-ph 230 V hp', '3-ph 460 V hp',
            '3-ph 575 V hp', '1-ph 115 V hp', '1-ph 230 V hp']]
    for row in STARTERS:
        out.append([row[0], '%d' % row[1]] + [x if x else '-' for x in row[2:]])
    write_table(os.path.join(DATA, 'starters.DAT'),
                'Source: NEMA ICS 2, ratings of across-the-line magnetic motor starters by NEMA '
                'size: continuous current and maximum horsepower',
                'NEMA Starter Sizes', out, fixed_rows=1, fixed_cols=1)


# -------------------------------------------------------------- NEMA frames
# NEMA MG 1 foot-mounted frame dimensions, inches: D shaft height, 2E, 2F, BA, H hole or slot,
# U shaft dia., N-W shaft extension, V min. usable shaft length, key S x S (flat for 42/48),
# R bottom of keyseat to opposite side, ES min. usable key length.
NEMA = [
    # frame, D, 2E, 2F, BA, H, U, N-W, V, key, R, ES
    ('42', '2-5/8', '3-1/2', '1-11/16', '2-1/16', '9/32 slot', '3/8', '1-1/8', None, 'flat',
     None, None),
    ('48', '3', '4-1/4', '2-3/4', '2-1/2', '11/32 slot', '1/2', '1-1/2', None, 'flat', None,
     None),
    ('48H', '3', '4-1/4', '4-3/4', '2-1/2', '11/32 slot', '1/2', '1-1/2', None, 'flat', None,
     None),
    ('56', '3-1/2', '4-7/8', '3', '2-3/4', '11/32 slot', '5/8', '1-7/8', None, '3/16', 0.517,
     1.41),
    ('56H', '3-1/2', '4-7/8', '3 & 5', '2-3/4', '11/32 slot', '5/8', '1-7/8', None, '3/16',
     0.517, 1.41),
    ('143T', '3-1/2', '5-1/2', '4', '2-1/4', '11/32', '7/8', '2-1/4', '2', '3/16', 0.771, 1.41),
    ('145T', '3-1/2', '5-1/2', '5', '2-1/4', '11/32', '7/8', '2-1/4', '2', '3/16', 0.771, 1.41),
    ('182T', '4-1/2', '7-1/2', '4-1/2', '2-3/4', '13/32', '1-1/8', '2-3/4', '2-1/2', '1/4',
     0.986, 1.78),
    ('184T', '4-1/2', '7-1/2', '5-1/2', '2-3/4', '13/32', '1-1/8', '2-3/4', '2-1/2', '1/4',
     0.986, 1.78),
    ('213T', '5-1/4', '8-1/2', '5-1/2', '3-1/2', '13/32', '1-3/8', '3-3/8', '3-1/8', '5/16',
     1.201, 2.41),
    ('215T', '5-1/4', '8-1/2', '7', '3-1/2', '13/32', '1-3/8', '3-3/8', '3-1/8', '5/16', 1.201,
     2.41),
    ('254T', '6-1/4', '10', '8-1/4', '4-1/4', '17/32', '1-5/8', '4', '3-3/4', '3/8', 1.416,
     2.91),
    ('256T', '6-1/4', '10', '10', '4-1/4', '17/32', '1-5/8', '4', '3-3/4', '3/8', 1.416, 2.91),
    ('284T', '7', '11', '9-1/2', '4-3/4', '17/32', '1-7/8', '4-5/8', '4-3/8', '1/2', 1.591,
     3.28),
    ('284TS', '7', '11', '9-1/2', '4-3/4', '17/32', '1-5/8', '3-1/4', '3', '3/8', 1.416, 1.91),
    ('286T', '7', '11', '11', '4-3/4', '17/32', '1-7/8', '4-5/8', '4-3/8', '1/2', 1.591, 3.28),
    ('286TS', '7', '11', '11', '4-3/4', '17/32', '1-5/8', '3-1/4', '3', '3/8', 1.416, 1.91),
    ('324T', '8', '12-1/2', '10-1/2', '5-1/4', '21/32', '2-1/8', '5-1/4', '5', '1/2', 1.845,
     3.91),
    ('324TS', '8', '12-1/2', '10-1/2', '5-1/4', '21/32', '1-7/8', '3-3/4', '3-1/2', '1/2', 1.591,
     2.03),
    ('326T', '8', '12-1/2', '12', '5-1/4', '21/32', '2-1/8', '5-1/4', '5', '1/2', 1.845, 3.91),
    ('326TS', '8', '12-1/2', '12', '5-1/4', '21/32', '1-7/8', '3-3/4', '3-1/2', '1/2', 1.591,
     2.03),
    ('364T', '9', '14', '11-1/4', '5-7/8', '21/32', '2-3/8', '5-7/8', '5-5/8', '5/8', 2.021,
     4.28),
    ('364TS', '9', '14', '11-1/4', '5-7/8', '21/32', '1-7/8', '3-3/4', '3-1/2', '1/2', 1.591,
     2.03),
    ('365T', '9', '14', '12-1/4', '5-7/8', '21/32', '2-3/8', '5-7/8', '5-5/8', '5/8', 2.021,
     4.28),
    ('365TS', '9', '14', '12-1/4', '5-7/8', '21/32', '1-7/8', '3-3/4', '3-1/2', '1/2', 1.591,
     2.03),
    ('404T', '10', '16', '12-1/4', '6-5/8', '13/16', '2-7/8', '7-1/4', '7', '3/4', 2.450, 5.65),
    ('404TS', '10', '16', '12-1/4', '6-5/8', '13/16', '2-1/8', '4-1/4', '4', '1/2', 1.845, 2.78),
    ('405T', '10', '16', '13-3/4', '6-5/8', '13/16', '2-7/8', '7-1/4', '7', '3/4', 2.450, 5.65),
    ('405TS', '10', '16', '13-3/4', '6-5/8', '13/16', '2-1/8', '4-1/4', '4', '1/2', 1.845, 2.78),
    ('444T', '11', '18', '14-1/2', '7-1/2', '13/16', '3-3/8', '8-1/2', '8-1/4', '7/8', 2.880,
     6.91),
    ('444TS', '11', '18', '14-1/2', '7-1/2', '13/16', '2-3/8', '4-3/4', '4-1/2', '5/8', 2.021,
     3.03),
    ('445T', '11', '18', '16-1/2', '7-1/2', '13/16', '3-3/8', '8-1/2', '8-1/4', '7/8', 2.880,
     6.91),
    ('445TS', '11', '18', '16-1/2', '7-1/2', '13/16', '2-3/8', '4-3/4', '4-1/2', '5/8', 2.021,
     3.03),
    ('447T', '11', '18', '20', '7-1/2', '13/16', '3-3/8', '8-1/2', '8-1/4', '7/8', 2.880, 6.91),
    ('447TS', '11', '18', '20', '7-1/2', '13/16', '2-3/8', '4-3/4', '4-1/2', '5/8', 2.021, 3.03),
    ('449T', '11', '18', '25', '7-1/2', '13/16', '3-3/8', '8-1/2', '8-1/4', '7/8', 2.880, 6.91),
    ('449TS', '11', '18', '25', '7-1/2', '13/16', '2-3/8', '4-3/4', '4-1/2', '5/8', 2.021, 3.03),
]
NEMA_SRC = 'NEMA MG 1 section 4, dimensions of foot-mounted machines'


def dec(text, places=3):
    return ('%.*f' % (places, F(text))).rstrip('0').rstrip('.')


def nema_frames():
    out = [['Frame', 'D', '2E', '2F', 'BA', 'H', 'U', 'N-W', 'Key']]
    for r in NEMA:
        frame, d, e2, f2, ba, h, u, nw, v, key = r[:10]
        key_text = key if key == 'flat' else '%s sq.' % key
        out.append([frame, d, e2, f2, ba, h, u, nw, key_text])
    write_table(os.path.join(DATA, 'NEMAFRAM.DAT'),
                'Source: ' + NEMA_SRC + ' (inches); 56H has two sets of 2F holes; key = square '
                'key width, flat = flat on shaft',
                'NEMA Standard Motor Frame Dimensions (inches)', out, fixed_rows=1, fixed_cols=1)


def ac_motors():
    out = [['Frame', 'D in.', 'E in.', 'F in.', 'BA in.', 'U in.', 'V min. in.', 'R in.',
            'ES min. in.', 'S in.']]
    for r in NEMA:
        frame, d, e2, f2, ba, h, u, nw, v, key, rr, es = r
        if not frame[0].isdigit() or 'T' not in frame:
            continue
        out.append([frame, dec(d), '%g' % (F(e2) / 2),
                    '%g' % (F(f2) / 2), dec(ba), dec(u), dec(v), '%.3f' % rr, '%.2f' % es,
                    dec(key)])
    write_table(os.path.join(DATA, 'ACMOTORS.dat'),
                'Source: ' + NEMA_SRC + '; E = 2E/2 and F = 2F/2 (from shaft centre line), '
                'V = minimum usable shaft length, S = key width, R = keyseat bottom to opposite '
                'side of shaft, ES = minimum usable key seat length',
                'AC Motor Dimensions - NEMA T Frames (inches)', out, fixed_rows=1, fixed_cols=1)


# ---------------------------------------------------------------- IEC frames
# IEC 60072-1 foot-mounted frames (mm): H shaft height, A and B fixing hole spacing, C shaft
# shoulder to nearest fixing holes; shaft end D x E as assigned by EN 50347 (2-pole / 4-pole
# and slower where they differ).
IEC = [
    ('56M', 56, 90, 71, 36, (9, 20), None),
    ('63M', 63, 100, 80, 40, (11, 23), None),
    ('71M', 71, 112, 90, 45, (14, 30), None),
    ('80M', 80, 125, 100, 50, (19, 40), None),
    ('90S', 90, 140, 100, 56, (24, 50), None),
    ('90L', 90, 140, 125, 56, (24, 50), None),
    ('100L', 100, 160, 140, 63, (28, 60), None),
    ('112M', 112, 190, 140, 70, (28, 60), None),
    ('132S', 132, 216, 140, 89, (38, 80), None),
    ('132M', 132, 216, 178, 89, (38, 80), None),
    ('160M', 160, 254, 210, 108, (42, 110), None),
    ('160L', 160, 254, 254, 108, (42, 110), None),
    ('180M', 180, 279, 241, 121, (48, 110), None),
    ('180L', 180, 279, 279, 121, (48, 110), None),
    ('200L', 200, 318, 305, 133, (55, 110), None),
    ('225S', 225, 356, 286, 149, (55, 110), (60, 140)),
    ('225M', 225, 356, 311, 149, (55, 110), (60, 140)),
    ('250M', 250, 406, 349, 168, (60, 140), (65, 140)),
    ('280S', 280, 457, 368, 190, (65, 140), (75, 140)),
    ('280M', 280, 457, 419, 190, (65, 140), (75, 140)),
    ('315S', 315, 508, 406, 216, (65, 140), (80, 170)),
    ('315M', 315, 508, 457, 216, (65, 140), (80, 170)),
    ('315L', 315, 508, 508, 216, (65, 140), (80, 170)),
    ('355S', 355, 610, 500, 254, (75, 140), (95, 170)),
    ('355M', 355, 610, 560, 254, (75, 140), (95, 170)),
    ('355L', 355, 610, 630, 254, (75, 140), (95, 170)),
]


def iec_frames():
    out = [['Frame', 'H mm', 'A mm', 'B mm', 'C mm', 'D mm', 'E mm']]
    for frame, h, a, b, c, de2, de4 in IEC:
        if de4:
            d = '%d / %d' % (de2[0], de4[0])
            e = '%d / %d' % (de2[1], de4[1])
        else:
            d, e = '%d' % de2[0], '%d' % de2[1]
        out.append([frame, '%d' % h, '%d' % a, '%d' % b, '%d' % c, d, e])
    write_table(os.path.join(DATA, 'IECframe.dat'),
                'Source: IEC 60072-1 frame dimensions H, A, B, C; shaft end D x E as assigned '
                'in EN 50347 (where two values: 2-pole / 4-pole and slower)',
                'IEC Motor Frame Dimensions (mm)', out, fixed_rows=1, fixed_cols=1)


def iec_nema():
    """Pairs each NEMA T frame with the IEC frame of nearest shaft height, then nearest
    foot-hole spacing along the shaft (NEMA 2F against IEC B)."""
    out = [['NEMA frame', 'NEMA D mm', 'IEC frame', 'IEC H mm', 'NEMA 2F mm', 'IEC B mm',
            'NEMA U mm', 'IEC D mm']]
    for r in NEMA:
        frame = r[0]
        if not frame.endswith('T'):
            continue
        d_mm = F(r[1]) * 25.4
        f2_mm = F(r[3]) * 25.4
        best_h = min(set(i[1] for i in IEC), key=lambda h: abs(h - d_mm))
        cands = [i for i in IEC if i[1] == best_h]
        iec = min(cands, key=lambda i: abs(i[3] - f2_mm))
        shaft = iec[5][0] if iec[6] is None else '%d / %d' % (iec[5][0], iec[6][0])
        out.append([frame, in_to_mm(F(r[1]), 1), iec[0], '%d' % iec[1], in_to_mm(F(r[3]), 1),
                    '%d' % iec[3], in_to_mm(F(r[6]), 2), '%s' % shaft])
    write_table(os.path.join(DATA, 'IEC_NEMA.dat'),
                'Source: derived from NEMA MG 1 and IEC 60072-1 / EN 50347 frame dimensions: each '
                'NEMA T frame beside the IEC frame of nearest shaft height and foot spacing; '
                'frames so paired are close, not interchangeable',
                'IEC vs NEMA Frame Comparison', out, fixed_rows=1, fixed_cols=1)


def main():
    fla_tables()
    starters()
    nema_frames()
    ac_motors()
    iec_frames()
    iec_nema()


if __name__ == '__main__':
    main()
