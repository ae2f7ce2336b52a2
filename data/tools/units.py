"""Exact unit conversion factors and number formatting shared by the table generators."""

import math

IN_MM = 25.4                       # mm per inch (exact)
FT_M = 0.3048                      # m per foot (exact)
LB_KG = 0.45359237                 # kg per pound mass (exact)
LBF_N = 4.4482216152605            # N per pound force (exact)
PSI_PA = LBF_N / (0.0254 ** 2)     # Pa per psi
KSI_MPA = PSI_PA * 1000 / 1e6      # MPa per ksi
BTU_J = 1055.05585262              # International Table Btu (exact)
BTU_LB_KJ_KG = 2.326               # kJ/kg per Btu/lb (exact)
BTU_LBF_KJ_KGK = 4.1868            # kJ/(kg K) per Btu/(lb F) (exact)
# W/(m K) per Btu/(h ft F)
BTU_H_FT_F_W_MK = BTU_J / 3600.0 / FT_M / (5.0 / 9.0)
# W/(m K) per Btu in/(h ft2 F)
BTU_IN_H_FT2_F_W_MK = BTU_H_FT_F_W_MK / 12.0
LB_FT3_KG_M3 = LB_KG / FT_M ** 3   # kg/m3 per lb/ft3
LB_IN3_KG_M3 = LB_KG / 0.0254 ** 3 # kg/m3 per lb/in3
TON_SHORT_KN = 2000 * LBF_N / 1000  # kN per short ton force


def c_to_f(c):
    return c * 9.0 / 5.0 + 32.0


def f_to_c(f):
    return (f - 32.0) * 5.0 / 9.0


def k_to_f(k):
    return c_to_f(k - 273.15)


def sig(x, n):
    """x rounded to n significant figures."""
    if x == 0:
        return 0.0
    return round(x, n - 1 - int(math.floor(math.log10(abs(x)))))


def fmt(x, decimals=None, sigfig=None):
    """Plain decimal text (never exponent notation): fixed decimals, or n significant figures."""
    if x is None:
        return '-'
    if decimals is not None:
        return '%.*f' % (decimals, x)
    if sigfig is None:
        sigfig = 4
    if x == 0:
        return '0'
    mag = int(math.floor(math.log10(abs(x))))
    nd = sigfig - 1 - mag
    if nd <= 0:
        return '%d' % int(round(sig(x, sigfig)))
    return '%.*f' % (nd, sig(x, sigfig))


def frac(x, denom=64):
    """Inch value as a mixed fraction text ('1-3/8', '7/16'); x must be a multiple of 1/denom."""
    n = int(round(x * denom))
    whole, rest = divmod(n, denom)
    d = denom
    while rest and rest % 2 == 0 and d > 1:
        rest //= 2
        d //= 2
    if rest == 0:
        return '%d' % whole
    if whole == 0:
        return '%d/%d' % (rest, d)
    return '%d-%d/%d' % (whole, rest, d)


def round_half_up(x, places):
    """Text of x rounded half away from zero at the given decimal places (no binary artefacts)."""
    from decimal import Decimal, ROUND_HALF_UP
    q = Decimal(1).scaleb(-places)
    return str(Decimal(repr(x)).quantize(q, rounding=ROUND_HALF_UP))


def in_to_mm(x, places=2):
    """Inches to millimetres as text, exact product rounded half up."""
    from decimal import Decimal, ROUND_HALF_UP
    q = Decimal(1).scaleb(-places)
    return str((Decimal(repr(x)) * Decimal('25.4')).quantize(q, rounding=ROUND_HALF_UP))
