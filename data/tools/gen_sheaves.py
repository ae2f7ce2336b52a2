# Source: Browning "Single groove sheaves, combination groove for 4L or A and 5L or B belts, cast iron sheaves BK", Table No. 1 (catalogue page at manualmachine.com/browning/bk/16897548-catalog-page: part no., O.D., A/4L and B/5L pitch diameters); variable-pitch sheave: NSN 3020-00-992-1206 item record (nsn-now.com); H bushing: Browning "H-3/4" (Popular Woodworking/nxtbook 1972 parts list). The page's stock-bore columns are not legible, so the BK sheaves are entered with bore and keyway "-" (not listed: the window offers them for any shaft and names no bore or bushing); BK24-BK32 (no dimensions on the page) and the A record of BK140 (A pitch 14.00 above its 13.75 O.D., a misprint) are left out; bushings other than H-3/4 could not be sourced and are left out.
"""Writes data/SHEAVES.dat, the V-belt window's sheave catalogue.

Run from the repository root: python3 data/tools/gen_sheaves.py
Record layout: type, section, PD1, PD2, OD, bore ("H": takes an H bushing; "-": stock bores not
listed; for a BUSHING the shaft it fits), keyway, part number.  A BK sheave carries an A or a B belt, so it is listed once
for each section with the pitch diameter the page gives for that belt.
"""
import sys
from pathlib import Path

# part, O.D., pitch diameter with an A belt, with a B belt (inches), as on the catalogue page.
BK = [
    ("BK34", 3.55, 2.80, 3.20), ("BK36", 3.75, 3.00, 3.40), ("BK40", 3.95, 3.20, 3.60),
    ("BK45", 4.25, 3.50, 3.90), ("BK47", 4.45, 3.70, 4.10), ("BK50", 4.75, 4.00, 4.40),
    ("BK52", 4.95, 4.20, 4.60), ("BK55", 5.25, 4.50, 4.90), ("BK57", 5.45, 4.70, 5.10),
    ("BK60", 5.75, 5.00, 5.40), ("BK62", 5.95, 5.20, 5.60), ("BK65", 6.25, 5.50, 5.90),
    ("BK67", 6.45, 5.70, 6.10), ("BK70", 6.75, 6.00, 6.40), ("BK72", 6.95, 6.20, 6.60),
    ("BK75", 7.25, 6.50, 6.90), ("BK77", 7.45, 6.70, 7.10), ("BK80", 7.75, 7.00, 7.40),
    ("BK85", 8.25, 7.50, 7.90), ("BK90", 8.75, 8.00, 8.40), ("BK95", 9.25, 8.50, 8.90),
    ("BK100", 9.75, 9.00, 9.40), ("BK105", 10.25, 9.50, 9.90), ("BK110", 10.75, 10.00, 10.40),
    ("BK115", 11.25, 10.50, 10.90), ("BK120", 11.75, 11.00, 11.40), ("BK130", 12.75, 12.00, 12.40),
    ("BK140", 13.75, None, 13.40), ("BK160", 15.75, 15.00, 15.40), ("BK190", 18.75, 18.00, 18.40),
]

# Variable pitch, A (4L) belts: pitch 2.7 to 4.1 in, O.D. 4.15 in, 0.625 in bore, 0.188 in keyway.
VARIABLE = [("A", 2.7, 4.1, 4.15, "5/8", "3/16", "NSN 3020-00-992-1206")]

BUSHINGS = [("3/4", "H-3/4")]


def num(x):
    return f"{x:g}"


def records():
    for part, od, pd_a, pd_b in BK:
        for section, pd in (("A", pd_a), ("B", pd_b)):
            if pd is not None:
                yield ["FIXED", section, num(pd), num(pd), num(od), "-", "-", part]
    for section, pd1, pd2, od, bore, key, part in VARIABLE:
        yield ["VARIABLE", section, num(pd1), num(pd2), num(od), bore, key, part]
    for bore, part in BUSHINGS:
        yield ["BUSHING", "", "0", "0", "0", bore, "", part]


def main():
    lines = ["SHEAVES: stock A and B section sheaves and their bushings",
             "TYPE,SECTION,PD1,PD2,OD,BORE,KEYWAY,PART NUMBER"]
    lines += [",".join(f'"{f}"' if "," in f else f for f in r) for r in records()]
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "SHEAVES.dat"
    out.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))


if __name__ == "__main__":
    main()
