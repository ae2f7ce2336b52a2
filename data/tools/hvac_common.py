"""Shared helpers for the table generators: folders, number formatting, unit factors.

Unit factors are the exact legal definitions (NIST SP 811, appendix B), so that U.S. and
SI tables made from one calculation agree to the digits shown.
"""
import math
import os

TOOLS = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(TOOLS)
REFERENCE = os.path.normpath(os.path.join(DATA, '..', '..', 'shared', 'reference'))

# exact conversion factors
FT = 0.3048                      # m
INCH = 0.0254                    # m
LB = 0.45359237                  # kg
LBF = LB * 9.80665               # N  (4.4482216152605)
PSI = LBF / INCH ** 2            # Pa (6894.757293168...)
BTU = 1055.05585262              # J, International Table Btu
BTU_PER_LB = 2326.0              # J/kg (exact by the IT Btu definition)
BTU_PER_LB_R = 4186.8            # J/(kg K)
GALLON = 231 * INCH ** 3         # m3, U.S. liquid gallon
IN_HG = 3386.389                 # Pa, conventional inch of mercury (NIST SP 811)
ATM = 101325.0                   # Pa
PSIA_ATM = ATM / PSI             # 14.69594... psia


def f_to_k(f):
    return (f + 459.67) / 1.8


def k_to_f(k):
    return k * 1.8 - 459.67


def sig(x, n=4):
    """x rounded to n significant digits, written without an exponent where that reads
    well (1e-4 <= |x| < 1e7) and in E notation otherwise."""
    if x == 0:
        return '0'
    x = float('%.*e' % (n - 1, x))          # round to n significant digits first
    mag = math.floor(math.log10(abs(x)))
    if -4 <= mag < 7:
        return '%.*f' % (max(0, n - 1 - mag), x)
    return ('%.*E' % (n - 1, x)).replace('E+0', 'E+').replace('E-0', 'E-')


def fixed(x, decimals):
    text = '%.*f' % (decimals, x)
    if text.startswith('-') and float(text) == 0:
        text = text[1:]
    return text


def colebrook(re, rel_rough):
    """Darcy friction factor from the Colebrook equation (turbulent flow)."""
    # Swamee-Jain as the starting value, then fixed-point iteration on 1/sqrt(f)
    f = 0.25 / math.log10(rel_rough / 3.7 + 5.74 / re ** 0.9) ** 2
    x = 1 / math.sqrt(f)
    for _ in range(100):
        x_new = -2 * math.log10(rel_rough / 3.7 + 2.51 * x / re)
        if abs(x_new - x) < 1e-12:
            break
        x = x_new
    return 1 / x_new ** 2


def out(name):
    return os.path.join(DATA, name)
