#!/usr/bin/python3
"""Expected values of the plane-figure, solid and triangle tests (tests/core/geometry_test.cpp).

Independent of the program's formulas: areas from vertex coordinates (shoelace) or integration,
volumes by integrating cross-sections, surface areas from face geometry or surface integrals,
triangles from the law of cosines and vertex coordinates.  Run with the system python
(/usr/bin/python3, sympy 1.11) and paste the printed values into the test's tables.
"""
import mpmath as mp
import sympy as sp

mp.mp.dps = 30
pi = sp.pi


def show(name, *values):
    print(f"{name}: " + ", ".join(f"{sp.N(v, 17)}" for v in values))


def shoelace(points):
    n = len(points)
    return abs(sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1]
                   for i in range(n))) / 2


def regular_polygon(n, R):
    pts = [(R * sp.cos(2 * pi * k / n), R * sp.sin(2 * pi * k / n)) for k in range(n)]
    side = sp.sqrt((pts[1][0] - pts[0][0]) ** 2 + (pts[1][1] - pts[0][1]) ** 2)
    mid = ((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2)
    r = sp.sqrt(mid[0] ** 2 + mid[1] ** 2)
    return sp.nsimplify(sp.simplify(side)), sp.simplify(r), sp.simplify(shoelace(pts))


x, y, z, t = sp.symbols("x y z t", real=True)

# ---- plane figures -------------------------------------------------------------------------
show("square s=2 (d, area)", sp.sqrt(2 * 2 ** 2), shoelace([(0, 0), (2, 0), (2, 2), (0, 2)]))
show("rectangle 3x4 (d, area)", sp.sqrt(3 ** 2 + 4 ** 2), shoelace([(0, 0), (3, 0), (3, 4), (0, 4)]))
show("heron 13,14,15 by coordinates (area, h on 14)", shoelace([(0, 0), (14, 0), (5, 12)]), 12)
# Trapezium: base from 0 to a+b+c, vertex at height H above x=c, at height h above x=c+a.
a_, b_, c_, h_, H_ = 3, 2, 1, 2, 4
show("trapezium a3 b2 c1 h2 H4 area", shoelace([(0, 0), (a_ + b_ + c_, 0), (c_ + a_, h_), (c_, H_)]))
show("hexagon R=1 (s, r, area)", *regular_polygon(6, 1))
show("square polygon R=sqrt2 (s, r, area)", *regular_polygon(4, sp.sqrt(2)))
show("circle area 100 (r)", sp.sqrt(100 / pi))
# Segment of radius 1 cut by a 90 degree chord: area by integration over the cap.
cap = sp.integrate(2 * sp.sqrt(1 - y ** 2), (y, sp.cos(pi / 4), 1))
show("segment r=1 a=90 (h, c, area)", 1 - sp.cos(pi / 4), 2 * sp.sin(pi / 4), sp.simplify(cap))
major = pi - cap
show("segment r=1 a=270 (h, area)", 1 + sp.cos(pi / 4), sp.simplify(major))
show("segment c=sqrt3 h=0.5 (r, a deg, L, area)", 1, 120, 2 * pi / 3,
     sp.integrate(2 * sp.sqrt(1 - y ** 2), (y, sp.Rational(1, 2), 1)))
show("ring 10/6 area", pi * (25 - 9))
show("fillet r=1 (c, area)", sp.sqrt(2), 1 - sp.integrate(sp.sqrt(1 - x ** 2), (x, 0, 1)))

# ---- solids --------------------------------------------------------------------------------
def face_area(p, q, r):
    u = sp.Matrix(q) - sp.Matrix(p)
    v = sp.Matrix(r) - sp.Matrix(p)
    return u.cross(v).norm() / 2

apex = (0, 0, 1)
base = [(-1, -1, 0), (1, -1, 0), (1, 1, 0), (-1, 1, 0)]
lateral = sum(face_area(base[i], base[(i + 1) % 4], apex) for i in range(4))
show("pyramid 2x2 h1 (total area, volume)", sp.simplify(lateral + 4),
     sp.integrate((2 * (1 - z)) ** 2, (z, 0, 1)))
s6, r6, a6 = regular_polygon(6, 1)
show("hexagonal prism s1 h2 (total, volume)", 6 * 2 * s6 + 2 * a6, 2 * a6)
show("frustum A1=1 A2=4 h=3", sp.integrate((1 + z / 3) ** 2, (z, 0, 3)))
# Wedge: base a x b, top edge c, height h; cross-section at height z is a trapezoid-like
# rectangle of length a + (c - a) z/h and width b (1 - z/h).
show("wedge a4 b2 c2 h3", sp.integrate((4 + (2 - 4) * z / 3) * 2 * (1 - z / 3), (z, 0, 3)))
show("cylinder r1 h2 (lateral, end, total, volume)", 2 * pi * 2, pi, 6 * pi, 2 * pi)
# Ungula: chord at y = -b, plane z = h (y + b) / (r + b), over the part of the circle y >= -b.
def ungula(r, b, h):
    vol = mp.quad(lambda yy: 2 * mp.sqrt(r * r - yy * yy) * h * (yy + b) / (r + b), [-b, r])
    phi0 = mp.asin(-b / r)  # points of the arc: (r cos phi, r sin phi), y >= -b
    lat = mp.quad(lambda ph: h * (r * mp.sin(ph) + b) / (r + b) * r, [phi0, mp.pi - phi0])
    return vol, lat
show("ungula r1 b0 h1 (volume, lateral)", *ungula(1, 0, 1))
show("ungula r1 b0.5 h1 (volume, lateral)", *ungula(1, mp.mpf("0.5"), 1))
show("ungula r2 b-1 h3 (volume, lateral)", *ungula(2, -1, 3))
show("cone r3 H4 (slant, area, volume)", 5, pi * 3 * 5, sp.integrate(pi * (3 * (1 - z / 4)) ** 2, (z, 0, 4)))
show("cone frustum R2 r1 h1 (slant, area, volume)", sp.sqrt(2), pi * sp.sqrt(2) * 3,
     sp.integrate(pi * (2 - z) ** 2, (z, 0, 1)))
show("sphere D2 (area, volume)", 4 * pi, sp.integrate(pi * (1 - z ** 2), (z, -1, 1)))
# Sphere of radius 2: a cap of height 1 lies between z = 1 and z = 2.
capv = sp.integrate(pi * (4 - z ** 2), (z, 1, 2))
show("segment r2 h1 (c, area, volume)", 2 * sp.sqrt(3), 2 * pi * 2 * 1, capv)
show("sector r2 h1 (area, volume)", pi * 2 * (sp.sqrt(3) + 2), capv + pi * 3 * 1 / 3)
show("zone C1=8 C2=10 h=3 (r, area, volume)", 5, 2 * pi * 5 * 3, sp.integrate(pi * (25 - z ** 2), (z, 0, 3)))
show("spherical wedge 90 r1 (area, volume)", pi, pi / 3)
show("hollow sphere 1/2", sp.Rational(4, 3) * pi * (8 - 1))
# Torus by Pappus: area 2 pi R x 2 pi r, volume 2 pi R x pi r^2.
show("torus R4 r1 (area, volume)", 2 * pi * 4 * 2 * pi, 2 * pi * 4 * pi)

# ---- triangles -----------------------------------------------------------------------------
def angles(a, b, c):
    al = sp.acos((b ** 2 + c ** 2 - a ** 2) / (2 * b * c)) * 180 / pi
    be = sp.acos((a ** 2 + c ** 2 - b ** 2) / (2 * a * c)) * 180 / pi
    return al, be, 180 - al - be

show("SSS 3 4 5 (alpha, beta, gamma)", *angles(3, 4, 5))
show("SSS 13 14 15", *angles(13, 14, 15))
d = sp.pi / 180
show("AAS b5 a30 b45 (gamma, c, a)", 105, 5 * sp.sin(105 * d) / sp.sin(45 * d), 5 * sp.sin(30 * d) / sp.sin(45 * d))
show("ASA b5 alpha30 gamma45 (beta, c, a)", 105, 5 * sp.sin(45 * d) / sp.sin(105 * d),
     5 * sp.sin(30 * d) / sp.sin(105 * d))
show("SAS b4 c3 alpha90 (a, beta, gamma)", 5, *angles(5, 4, 3)[1:])
# SSA b4 c5 beta40: a^2 - 2 a c cos(beta) + c^2 - b^2 = 0 gives both third sides.
be = 40 * d
for a in sp.solve(t ** 2 - 2 * t * 5 * sp.cos(be) + 25 - 16, t):
    al, _, ga = angles(a, 4, 5)
    show("SSA b4 c5 beta40 (gamma, alpha, a)", ga, al, a)
