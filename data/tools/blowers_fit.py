#!/usr/bin/python3
"""Writes the blower wheel catalogues BLOWERS.dat (names in inches) and BLOWERS2.dat (names in
millimetres) from published forward-curved wheel performance tables.

Each table is a CSV file in data/tools/blower_tables/: its first line names the source (maker,
catalogue, page; and, where a size is derived from a published base wheel by the fan laws, the
base wheel and the law used), then one line per rated point of one wheel at 1725 rpm:
    name in inches, name in millimetres, cfm, static pressure (in H2O), brake horsepower
The script fits SP(q) and HP(q) with least-squares quartics and writes one catalogue line per
wheel: name, c4, c3, c2, c1, c0, d4, d3, d2, d1, d0 (cfm, in H2O, hp at 1725 rpm; both files use
these units, only the names differ).

No published forward-curved wheel table at 1725 rpm has been sourced yet, so the catalogues hold
no wheels; the heading line says so and the window reports it.

Run: /usr/bin/python3 data/tools/blowers_fit.py
"""
import csv
import glob
import os

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)


def fit(points, column):
    q = np.array([p[0] for p in points])
    y = np.array([p[column] for p in points])
    return list(np.polyfit(q, y, 4))


def main():
    sources, us_lines, si_lines = [], [], []
    for path in sorted(glob.glob(os.path.join(HERE, "blower_tables", "*.csv"))):
        with open(path, newline="") as f:
            source = f.readline().strip()
            wheels = {}
            for row in csv.reader(f):
                if len(row) != 5:
                    continue
                key = (row[0].strip(), row[1].strip())
                wheels.setdefault(key, []).append(tuple(float(v) for v in row[2:]))
        sources.append(source)
        for (name_in, name_mm), points in wheels.items():
            if len(points) < 5:
                raise SystemExit(f"{path}: {name_in} needs at least five rated points")
            coefficients = fit(points, 1) + fit(points, 2)
            numbers = ",".join(f"{c:.10g}" for c in coefficients)
            us_lines.append(f"{name_in},{numbers}")
            si_lines.append(f"{name_mm},{numbers}")
    if sources:
        heading = ("Forward-curved blower wheels, SP (in H2O) and power (hp) vs cfm at 1725 rpm, quartics fitted to: "
                   + "; ".join(sources))
    else:
        heading = ("Forward-curved blower wheels at 1725 rpm (name, SP c4..c0 in H2O, power d4..d0 hp, vs cfm): "
                   "no published wheel performance has been sourced, so no wheels are listed")
    for name, lines in (("BLOWERS.dat", us_lines), ("BLOWERS2.dat", si_lines)):
        with open(os.path.join(DATA, name), "w", newline="\r\n") as f:
            f.write(heading.replace(",", ";") + "\n")
            for line in lines:
                f.write(line + "\n")


if __name__ == "__main__":
    main()
