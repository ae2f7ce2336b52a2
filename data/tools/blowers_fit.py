#!/usr/bin/python3
"""Writes the blower wheel catalogues BLOWERS.dat and BLOWERS2.dat (the same wheels; the second
file's names are the ones for SI users) from published wheel performance points.

Shipped wheels: the backward-inclined double-width centrifugal fans sizes 12, 13, 15, 16 and 18 of
one maker's double-width performance supplement, as restated in the Modelica Buildings Library
(lbl-srg/modelica-buildings, 3-clause BSD licence), records
Buildings/Fluid/Movers/Data/Fans/Greenheck/BIDW12 .. BIDW18.  The library's authors digitised the
flow, static pressure and shaft power of each fan at the highest speed its chart shows, and left
out the points to the left of each pressure curve's peak, so every curve starts at its peak and
ends at free delivery.  The library's records of other makers with the same power at every flow
(rounded, not read from a curve) are not used.

Each point table is a CSV file (the shipped one is data/tools/blower_tables/): its first line names
the source, its second line heads the columns and states their units, then one line per point:
    wheel name, wheel name for SI users, rpm, flow, static pressure, power
flow in cfm or m3/s, static pressure in in H2O or Pa, power in hp, W or kW, as the heading says
(e.g. "wheel,wheel (SI name),rpm,flow cfm,static pressure in H2O,power hp").  A wheel needs at
least five points, all at one speed.

Every point is carried to 1725 rpm by the fan laws (flow ~ N, pressure ~ N^2, power ~ N^3; AMCA
Publication 201), and SP(q) and HP(q) are fitted by least-squares quartics.  One catalogue line
per wheel: name, c4, c3, c2, c1, c0, d4, d3, d2, d1, d0, q0 (cfm, in H2O, hp at 1725 rpm; q0 is the
first point's flow at 1725 rpm: the fit holds from there on, not below it).  The script prints
each wheel's largest deviation from its points: pressure in % of the curve's highest pressure,
power in % of the point's power.

Units: 1 cfm = 0.3048^3/60 m3/s; 1 in H2O = 0.0254 m x 1000 kg/m3 x 9.80665 m/s2 = 249.08891 Pa
(the conventional inch of water); 1 hp = 550 ft lbf/s = 745.69987 W.

Run: /usr/bin/python3 data/tools/blowers_fit.py [OUTPUT_FOLDER] [--tables FOLDER]
The catalogues go to data/ unless a folder is given; --tables reads the point tables of that
folder instead of the shipped ones (a user's own wheels: copy the two catalogues it writes into
the program's data folder).
"""
import argparse
import csv
import glob
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

CATALOGUE_RPM = 1725.0
M3S_PER_CFM = 0.3048 ** 3 / 60
PA_PER_INH2O = 0.0254 * 1000 * 9.80665
W_PER_HP = 0.3048 * 0.45359237 * 9.80665 * 550

FLOW_UNITS = {"cfm": 1.0, "m3/s": 1 / M3S_PER_CFM}
PRESSURE_UNITS = {"in h2o": 1.0, "pa": 1 / PA_PER_INH2O}
POWER_UNITS = {"hp": 1.0, "w": 1 / W_PER_HP, "kw": 1000 / W_PER_HP}


def unit_factor(heading, units, path):
    """The factor to cfm, in H2O or hp of a column whose heading ends with one of units."""
    text = heading.strip().lower()
    for name, factor in units.items():
        if text.endswith(" " + name):
            return factor
    raise SystemExit(f"{path}: the column '{heading}' names none of the units {', '.join(units)}")


def read_table(path):
    """(source, {(name, si_name): [(rpm, cfm, in H2O, hp)]}) of one point table."""
    with open(path, newline="") as f:
        source = f.readline().strip()
        rows = list(csv.reader(f))
    if not rows or len(rows[0]) != 6:
        raise SystemExit(f"{path}: the second line must head the six columns")
    head = rows[0]
    to_cfm = unit_factor(head[3], FLOW_UNITS, path)
    to_inh2o = unit_factor(head[4], PRESSURE_UNITS, path)
    to_hp = unit_factor(head[5], POWER_UNITS, path)
    wheels = {}
    for row in rows[1:]:
        if not row or not "".join(row).strip():
            continue
        if len(row) != 6:
            raise SystemExit(f"{path}: {row} is not six fields")
        key = (row[0].strip(), row[1].strip())
        if "," in key[0] + key[1] or not key[0] or not key[1]:
            raise SystemExit(f"{path}: a wheel needs a name without commas: {row}")
        rpm, flow, pressure, power = (float(v) for v in row[2:])
        wheels.setdefault(key, []).append((rpm, flow * to_cfm, pressure * to_inh2o, power * to_hp))
    return source, wheels


def at_catalogue_speed(points):
    """The points carried by the fan laws to 1725 rpm: arrays of cfm, in H2O and hp."""
    speeds = {p[0] for p in points}
    if len(speeds) != 1 or not min(speeds) > 0:
        raise SystemExit(f"the points of one wheel must be at one speed, not {sorted(speeds)}")
    r = CATALOGUE_RPM / speeds.pop()
    q = np.array([p[1] for p in points]) * r
    sp = np.array([p[2] for p in points]) * r ** 2
    hp = np.array([p[3] for p in points]) * r ** 3
    return q, sp, hp


def fit_wheel(points):
    """(c4..c0, d4..d0, first flow, largest pressure and power deviation in %)."""
    if len(points) < 5:
        raise SystemExit("a wheel needs at least five points for its quartics")
    q, sp, hp = at_catalogue_speed(sorted(points, key=lambda p: p[1]))
    c = np.polyfit(q, sp, 4)
    d = np.polyfit(q, hp, 4)
    sp_dev = 100 * np.max(np.abs(np.polyval(c, q) - sp)) / np.max(sp)
    hp_dev = 100 * np.max(np.abs(np.polyval(d, q) - hp) / hp)
    return list(c), list(d), float(q[0]), sp_dev, hp_dev


def main():
    parser = argparse.ArgumentParser(description="Fits blower wheel catalogues to published points.")
    parser.add_argument("output", nargs="?", default=DATA, help="folder for BLOWERS.dat and BLOWERS2.dat")
    parser.add_argument("--tables", default=os.path.join(HERE, "blower_tables"), help="folder of point tables")
    args = parser.parse_args()

    sources, us_lines, si_lines = [], [], []
    paths = sorted(glob.glob(os.path.join(args.tables, "*.csv")))
    if not paths:
        raise SystemExit(f"no point tables (*.csv) in {args.tables}")
    for path in paths:
        source, wheels = read_table(path)
        sources.append(source)
        for (name, si_name), points in wheels.items():
            c, d, first, sp_dev, hp_dev = fit_wheel(points)
            print(f"{name}: from {first:.0f} cfm at 1725 rpm; pressure within {sp_dev:.2f} % of its peak, "
                  f"power within {hp_dev:.2f} %", file=sys.stderr)
            numbers = ",".join(f"{v:.10g}" for v in c + d + [first])
            us_lines.append(f"{name},{numbers}")
            si_lines.append(f"{si_name},{numbers}")
    heading = ("Blower wheels at 1725 rpm (name; SP c4..c0 in H2O; power d4..d0 hp; vs cfm; first flow of the "
               "published curve cfm): quartics fitted to " + " / ".join(sources))
    for name, lines in (("BLOWERS.dat", us_lines), ("BLOWERS2.dat", si_lines)):
        with open(os.path.join(args.output, name), "w", newline="\r\n") as f:
            f.write(heading.replace(",", ";") + "\n")
            for line in lines:
                f.write(line + "\n")


if __name__ == "__main__":
    main()
