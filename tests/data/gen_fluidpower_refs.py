#!/usr/bin/python3
"""Independent reference values for tests/core/fluidpower_test.cpp and orifice_test.cpp.

Run with the system Python (python3-fluids, python3-sympy, python3-iapws).  Nothing here uses
the program's formulas or constants: buckling loads come from the buckling equation
E I y'' + P y = 0 solved for each pair of end conditions, the second moment of area from the
integral over the circle, pipe pressures from the thin-wall force balance, the ASME pressure
design equation and Lame's thick-cylinder solution, cylinder figures from SI units and the
unit definitions of fluids.constants, and orifice flows from Q = Cd A sqrt(2 dp / rho) with
standard air (0.075 lb/ft3) and an inch of water from the density of water at 60 F (IAPWS-97).
Prints the values pasted into the tests.
"""
import math

import sympy as sp
from fluids import constants as c
from fluids.flow_meter import C_Reader_Harris_Gallagher
import iapws

# ---- Euler buckling: the smallest root of each end condition's characteristic equation -----
x = sp.symbols('x', positive=True)  # x = k L, k^2 = P / (E I)
roots = {
    'pinned-pinned': sp.nsolve(sp.sin(x), x, 3.0),            # y(0) = y(L) = 0
    'fixed-free': sp.nsolve(sp.cos(x), x, 1.5),               # y(0) = y'(0) = 0, M(L) = 0
    'fixed-fixed': sp.nsolve(sp.sin(x / 2), x, 6.0),          # symmetric mode, kL = 2 pi
    'fixed-pinned': sp.nsolve(sp.tan(x) - x, x, 4.49),        # tan kL = kL
}
r, th, d = sp.symbols('r theta d', positive=True)
inertia = sp.integrate(sp.integrate((r * sp.sin(th)) ** 2 * r, (r, 0, d / 2)), (th, 0, 2 * sp.pi))
print('I of a round rod =', sp.simplify(inertia))
for (E, dia, L) in [(29e6, 1.0, 1000.0), (29e6, 1.0, 12.0), (199587.0, 25.4, 25400.0)]:
    I = float(inertia.subs(d, dia))
    for name, root in roots.items():
        P = float(root) ** 2 * E * I / L ** 2
        print(f'euler E={E} d={dia} L={L} {name}: kL={float(root):.6f} K={math.pi / float(root):.6f} P={P:.6g}')

# ---- Pipe bursting pressures ---------------------------------------------------------------
P, S, t, D, Y, rr, A, B = sp.symbols('P S t D Y r A B', positive=True)
# Thin wall: the pressure on a diametral section balances the wall's strength, P D = 2 S t.
barlow = sp.solve(sp.Eq(P * D, 2 * S * t), P)[0]
# ASME pressure design thickness t = P D / (2 (S + P Y)), here with Y = 0.4.
asme = sp.solve(sp.Eq(t, P * D / (2 * (S + P * Y))), P)[0].subs(Y, sp.Rational(2, 5))
# Lame: sigma_r = A - B / r^2, sigma_t = A + B / r^2; sigma_r(ri) = -P, sigma_r(ro) = 0,
# burst when sigma_t(ri) = S.
ri, ro = (D - 2 * t) / 2, D / 2
sol = sp.solve([sp.Eq(A - B / ri ** 2, -P), sp.Eq(A - B / ro ** 2, 0)], [A, B])
lame = sp.solve(sp.Eq(sol[A] + sol[B] / ri ** 2, S), P)[0]
for (od, wall, s) in [(2.375, 0.154, 50000.0), (8.625, 0.322, 42000.0), (60.3, 3.91, 50000.0), (1.0, 0.25, 30000.0)]:
    vals = {n: float(e.subs({D: od, t: wall, S: s})) for n, e in
            (('barlow', barlow), ('boardman', asme), ('lame', lame))}
    print(f'pipe D={od} t={wall} S={s}:', {k: round(v, 4) for k, v in vals.items()})

# ---- Cylinders -------------------------------------------------------------------------------
in3_per_gal = c.gallon / c.inch ** 3
in3_per_ft3 = (c.foot / c.inch) ** 3
atm_psi = c.atm / c.psi
print(f'in3 per US gal {in3_per_gal:.6f}, in3 per ft3 {in3_per_ft3:.3f}, atm {atm_psi:.4f} psi')
def cyl_si(bore_mm, rod_mm, p_bar, stroke_mm, v_mm_min, free_air):
    ae = math.pi * (bore_mm * 1e-3) ** 2 / 4           # m2
    aa = ae - math.pi * (rod_mm * 1e-3) ** 2 / 4
    p = p_bar * c.bar                                   # Pa gauge
    ratio = (p + c.bar) / c.bar if free_air else 1.0    # one bar taken as the atmosphere
    out = []
    for a in (ae, aa):
        out += [a * 1e6, p * a, stroke_mm * 1e-3 * a * 1e3, v_mm_min * 1e-3 * a * 1e3 * ratio]
    return out
def cyl_us(bore, rod, psig, stroke, v, free_air):
    ae = math.pi * bore ** 2 / 4
    aa = ae - math.pi * rod ** 2 / 4
    unit = in3_per_ft3 if free_air else in3_per_gal
    ratio = (psig + atm_psi) / atm_psi if free_air else 1.0
    out = []
    for a in (ae, aa):
        out += [a, psig * a, stroke * a / unit, v * a / unit * ratio]
    return out
print('hydraulic US 1/0.5/100/12/10:', [round(v, 5) for v in cyl_us(1, 0.5, 100, 12, 10, False)])
print('hydraulic US 4/1.75/2000/24/120:', [round(v, 5) for v in cyl_us(4, 1.75, 2000, 24, 120, False)])
print('hydraulic SI 25/12/100/12/1000:', [round(v, 6) for v in cyl_si(25, 12, 100, 12, 1000, False)])
print('pneumatic US 2/0.625/100/12/600:', [round(v, 5) for v in cyl_us(2, 0.625, 100, 12, 600, True)])
print('pneumatic SI 25/12/6/100/1000:', [round(v, 6) for v in cyl_si(25, 12, 6, 100, 1000, True)])

# ---- Orifice flow ----------------------------------------------------------------------------
rho_air = 0.075 * c.lb / c.foot ** 3                      # kg/m3, standard air
rho_water = iapws.IAPWS97(T=(60 - 32) / 1.8 + 273.15, P=0.101325).rho
inch_wc = rho_water * c.g * c.inch                         # Pa
print(f'standard air {rho_air:.5f} kg/m3, 1 in WC = {inch_wc:.4f} Pa')
def q_si(cd, area_m2, dp_pa):
    return cd * area_m2 * math.sqrt(2 * dp_pa / rho_air)
cfm = c.foot ** 3 / c.minute
for (d_in, p_inwc, cd) in [(2, 1, 1.0), (2, 1, 0.6), (6, 2.5, 0.82), (0.5, 10, 0.97)]:
    a = math.pi * (d_in * c.inch) ** 2 / 4
    print(f'orifice US d={d_in} in p={p_inwc} inWC Cd={cd}: Q={q_si(cd, a, p_inwc * inch_wc) / cfm:.4f} cfm')
for (d_m, p_pa, cd) in [(0.05, 248.6888, 1.0), (0.2, 500, 0.6)]:
    a = math.pi * d_m ** 2 / 4
    print(f'orifice SI d={d_m} m p={p_pa} Pa Cd={cd}: Q={q_si(cd, a, p_pa):.7f} m3/s')
# A sharp-edged orifice plate (beta 0.5, flange taps, air, Re about 35,000): Cd near 0.6.
print('Reader-Harris/Gallagher C =', round(C_Reader_Harris_Gallagher(D=0.1, Do=0.05, rho=1.2, mu=1.8e-5, m=0.05,
                                                                     taps='flange'), 4))
