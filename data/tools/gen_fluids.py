"""Fluid property tables computed from the reference equations of state.

Writes: Therm_Prop_Gas_US.dat, Therm_Prop_Gas_SI.dat, Therm_Prop_Liq_US.dat,
        Therm_Prop_Liq_SI.dat, Cryogens.dat, Heats_of_Combustion.dat
"""

import csv
import os

from fluid_eos import Fluid, P_ATM
from twoheader import write as write_table
from units import (LB_FT3_KG_M3, BTU_LBF_KJ_KGK, BTU_LB_KJ_KG, FT_M, PSI_PA, BTU_J, LB_KG, LBF_N,
                   fmt, k_to_f)

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
REF = os.path.normpath(os.path.join(DATA, '..', '..', 'shared', 'reference'))
T25 = 298.15
R_UNIV = 8.314462618
EOS_SRC = ('reference Helmholtz equations of state (CoolProp fluid files, each citing its '
           'original EOS paper), evaluated by data/tools/fluid_eos.py')

GASES = [
    ('Air', 'Air', '-'), ('Ammonia', 'Ammonia', 'NH3'), ('Argon', 'Argon', 'Ar'),
    ('Carbon dioxide', 'CarbonDioxide', 'CO2'), ('Ethane', 'Ethane', 'C2H6'),
    ('Helium', 'Helium', 'He'), ('Hydrogen', 'Hydrogen', 'H2'), ('Isobutane', 'IsoButane', 'C4H10'),
    ('Methane', 'Methane', 'CH4'), ('n-Butane', 'n-Butane', 'C4H10'),
    ('Nitrogen', 'Nitrogen', 'N2'), ('Oxygen', 'Oxygen', 'O2'), ('Propane', 'n-Propane', 'C3H8'),
    ('Propylene', 'Propylene', 'C3H6'), ('R-134a', 'R134a', 'CH2FCF3'),
    ('R-22', 'R22', 'CHClF2'), ('Sulfur dioxide', 'SulfurDioxide', 'SO2'),
]
LIQUIDS = [
    ('Water', 'Water', 'H2O'), ('Acetone', 'Acetone', 'C3H6O'), ('Ammonia', 'Ammonia', 'NH3'),
    ('Benzene', 'Benzene', 'C6H6'), ('Carbon dioxide', 'CarbonDioxide', 'CO2'),
    ('Ethanol', 'Ethanol', 'C2H5OH'), ('Isobutane (R-600a)', 'IsoButane', 'C4H10'),
    ('Methanol', 'Methanol', 'CH3OH'), ('n-Butane', 'n-Butane', 'C4H10'),
    ('Propane (R-290)', 'n-Propane', 'C3H8'), ('R-11', 'R11', 'CCl3F'),
    ('R-12', 'R12', 'CCl2F2'), ('R-123', 'R123', 'CHCl2CF3'), ('R-134a', 'R134a', 'CH2FCF3'),
    ('R-22', 'R22', 'CHClF2'), ('R-32', 'R32', 'CH2F2'), ('Sulfur dioxide', 'SulfurDioxide', 'SO2'),
    ('Toluene', 'Toluene', 'C7H8'),
]
CRYOGENS = [
    ('Helium-4', 'Helium', 'He'), ('Hydrogen (normal)', 'Hydrogen', 'H2'),
    ('Nitrogen', 'Nitrogen', 'N2'), ('Argon', 'Argon', 'Ar'), ('Oxygen', 'Oxygen', 'O2'),
    ('Methane (LNG)', 'Methane', 'CH4'),
]


def gases():
    us = [['Gas', 'Formula', 'Molar mass', 'R ft lbf/(lb R)', 'Density lb/ft3',
           'cp Btu/(lb F)', 'cv Btu/(lb F)', 'k = cp/cv', 'Sound speed ft/s']]
    si = [['Gas', 'Formula', 'Molar mass', 'R J/(kg K)', 'Density kg/m3', 'cp kJ/(kg K)',
           'cv kJ/(kg K)', 'k = cp/cv', 'Sound speed m/s']]
    for name, fid, formula in GASES:
        f = Fluid(fid)
        rho = f.density(T25, P_ATM, 'gas')
        cv, cp = f.cv_cp(T25, rho)
        w = f.speed_of_sound(T25, rho)
        M = f.M
        r_gas = R_UNIV / M
        cpm, cvm = cp / M / 1000.0, cv / M / 1000.0
        r_us = r_gas * LB_KG * 5 / 9 / (FT_M * LBF_N)          # ft lbf/(lb R)
        us.append([name, formula, '%.3f' % (M * 1000), fmt(r_us, sigfig=4),
                   fmt(rho * M / LB_FT3_KG_M3, sigfig=4), fmt(cpm / BTU_LBF_KJ_KGK, sigfig=4),
                   fmt(cvm / BTU_LBF_KJ_KGK, sigfig=4), '%.3f' % (cp / cv), '%.0f' % (w / FT_M)])
        si.append([name, formula, '%.3f' % (M * 1000), fmt(r_gas, sigfig=4),
                   fmt(rho * M, sigfig=4), fmt(cpm, sigfig=4), fmt(cvm, sigfig=4),
                   '%.3f' % (cp / cv), '%.0f' % w])
    src = ('Source: ' + EOS_SRC + '; real-gas values at 1 atm and 25 C (77 F); R = 8.314463 J/'
           '(mol K) / molar mass')
    write_table(os.path.join(DATA, 'Therm_Prop_Gas_US.dat'), src,
                'Thermal Properties of Gases at 1 atm, 77 F', us, fixed_rows=1, fixed_cols=1)
    write_table(os.path.join(DATA, 'Therm_Prop_Gas_SI.dat'), src,
                'Thermal Properties of Gases at 1 atm, 25 C', si, fixed_rows=1, fixed_cols=1)


def liquids():
    us = [['Liquid', 'Formula', 'Density lb/ft3', 'cp Btu/(lb F)', 'Vapor press. psia',
           'Normal b.p. F', 'Latent heat Btu/lb', 'Triple point F', 'Critical temp. F']]
    si = [['Liquid', 'Formula', 'Density kg/m3', 'cp kJ/(kg K)', 'Vapor press. kPa',
           'Normal b.p. C', 'Latent heat kJ/kg', 'Triple point C', 'Critical temp. C']]
    for name, fid, formula in LIQUIDS:
        f = Fluid(fid)
        psat, rl, _ = f.saturation(T25)
        if psat < P_ATM:                      # compressed liquid at 1 atm
            rl = f.density(T25, P_ATM, 'liquid')
        cv, cp = f.cv_cp(T25, rl)
        if f._anc_p(f.Ttriple * 1.0005) < P_ATM:
            tb = f.tsat(P_ATM)
            hfg = f.hvap(tb) / f.M / 1000.0
        else:
            tb = hfg = None               # triple point above 1 atm: no liquid at 1 atm
        M = f.M
        dens = rl * M
        cpm = cp / M / 1000.0
        us.append([name, formula, fmt(dens / LB_FT3_KG_M3, sigfig=4),
                   fmt(cpm / BTU_LBF_KJ_KGK, sigfig=4), fmt(psat / PSI_PA, sigfig=4),
                   '%.1f' % k_to_f(tb) if tb else '-',
                   fmt(hfg / BTU_LB_KJ_KG, sigfig=4) if hfg else '-',
                   '%.1f' % k_to_f(f.Ttriple), '%.1f' % k_to_f(f.Tc)])
        si.append([name, formula, fmt(dens, sigfig=4), fmt(cpm, sigfig=4),
                   fmt(psat / 1000.0, sigfig=4), '%.2f' % (tb - 273.15) if tb else '-',
                   fmt(hfg, sigfig=4) if hfg else '-',
                   '%.2f' % (f.Ttriple - 273.15), '%.2f' % (f.Tc - 273.15)])
    src = ('Source: ' + EOS_SRC + '; liquid at 25 C (77 F): at 1 atm where the vapor pressure '
           'is below 1 atm, else saturated liquid; latent heat at the normal boiling point; '
           'carbon dioxide has no liquid at 1 atm (triple point 5.18 bar)')
    write_table(os.path.join(DATA, 'Therm_Prop_Liq_US.dat'), src,
                'Thermal Properties of Liquids at 77 F', us, fixed_rows=1, fixed_cols=1)
    write_table(os.path.join(DATA, 'Therm_Prop_Liq_SI.dat'), src,
                'Thermal Properties of Liquids at 25 C', si, fixed_rows=1, fixed_cols=1)


def cryogens():
    out = [['Cryogen', 'Formula', 'Boiling point K', 'Boiling point F', 'Liquid density kg/m3',
            'Liquid density lb/ft3', 'Latent heat kJ/kg', 'Latent heat Btu/lb',
            'Gas/liquid ratio']]
    for name, fid, formula in CRYOGENS:
        f = Fluid(fid)
        tb = f.tsat(P_ATM)
        _, rl, _ = f.saturation(tb)
        hfg = f.hvap(tb) / f.M / 1000.0
        gas15 = f.density(288.15, P_ATM, 'gas')
        out.append([name, formula, '%.3f' % tb, '%.1f' % k_to_f(tb), fmt(rl * f.M, sigfig=4),
                    fmt(rl * f.M / LB_FT3_KG_M3, sigfig=4), fmt(hfg, sigfig=4),
                    fmt(hfg / BTU_LB_KJ_KG, sigfig=4), '%.0f' % (rl / gas15)])
    write_table(os.path.join(DATA, 'Cryogens.dat'),
                'Source: ' + EOS_SRC + '; saturated liquid at 1 atm; volume ratio = gas at 15 C '
                'and 1 atm per volume of boiling liquid',
                'Cryogen Data', out, fixed_rows=1, fixed_cols=1)


# --------------------------------------------------------------- combustion
# Standard enthalpies of formation at 25 C, kJ/mol (CRC Handbook, NBS tables).
DHF = {'CO2': -393.5, 'H2O(l)': -285.8, 'H2O(g)': -241.8, 'SO2': -296.8,
       'H2': 0.0, 'CO': -110.5, 'CH4': -74.6, 'C2H6': -84.0, 'C3H8': -103.8,
       'n-C4H10': -125.6, 'i-C4H10': -134.2, 'C2H4': 52.4, 'C3H6': 20.0, 'C2H2': 227.4,
       'H2S': -20.6}
# fuel: (name, key, C atoms, H atoms, S atoms, O atoms)
FUELS = [
    ('Hydrogen', 'H2', 0, 2, 0, 0), ('Carbon monoxide', 'CO', 1, 0, 0, 1),
    ('Methane', 'CH4', 1, 4, 0, 0), ('Ethane', 'C2H6', 2, 6, 0, 0),
    ('Propane', 'C3H8', 3, 8, 0, 0), ('n-Butane', 'n-C4H10', 4, 10, 0, 0),
    ('Isobutane', 'i-C4H10', 4, 10, 0, 0), ('Ethylene', 'C2H4', 2, 4, 0, 0),
    ('Propylene', 'C3H6', 3, 6, 0, 0), ('Acetylene', 'C2H2', 2, 2, 0, 0),
    ('Hydrogen sulfide', 'H2S', 0, 2, 1, 0),
]


def atomic_weights():
    out = {}
    path = os.path.join(REF, 'periodic_table', 'mendeleev_elements.csv')
    with open(path, newline='') as f:
        for r in csv.DictReader(f):
            out[r['symbol']] = float(r['atomic_weight [Da]'])
    return out


def combustion():
    aw = atomic_weights()
    vm_si = R_UNIV * 288.15 / 101325.0                       # m3/mol, 15 C, 101.325 kPa
    vm_us = R_UNIV * (273.15 + 15.5555555556) / (14.696 * PSI_PA) / FT_M ** 3   # ft3/mol, 60 F
    out = [['Gas', 'Formula', 'HHV MJ/kg', 'LHV MJ/kg', 'HHV MJ/m3', 'LHV MJ/m3', 'HHV Btu/lb',
            'LHV Btu/lb', 'HHV Btu/ft3', 'LHV Btu/ft3']]
    for name, key, c, h, s, o in FUELS:
        M = c * aw['C'] + h * aw['H'] + s * aw['S'] + o * aw['O']       # g/mol
        products = c * DHF['CO2'] + s * DHF['SO2']
        hhv = -(products + h / 2 * DHF['H2O(l)'] - DHF[key])           # kJ/mol
        lhv = -(products + h / 2 * DHF['H2O(g)'] - DHF[key])
        formula = key.split('-')[-1]
        row = [name, formula, fmt(hhv / M, sigfig=4), fmt(lhv / M, sigfig=4),
               fmt(hhv / 1000 / vm_si, sigfig=4), fmt(lhv / 1000 / vm_si, sigfig=4),
               fmt(hhv / M / BTU_LB_KJ_KG * 1000, sigfig=4),
               fmt(lhv / M / BTU_LB_KJ_KG * 1000, sigfig=4),
               fmt(hhv * 1000 / BTU_J / vm_us, sigfig=4), fmt(lhv * 1000 / BTU_J / vm_us, sigfig=4)]
        out.append(row)
    write_table(os.path.join(DATA, 'Heats_of_Combustion.dat'),
                'Source: computed from standard enthalpies of formation at 25 C (CRC Handbook / '
                'NBS tables) and IUPAC atomic weights; HHV with liquid water, LHV with water '
                'vapor; volume basis ideal gas at 15 C and 101.325 kPa (SI) and 60 F and 14.696 '
                'psia (U.S.)',
                'Fuel Gases - Heats of Combustion', out, fixed_rows=1, fixed_cols=1)


def main():
    gases()
    liquids()
    cryogens()
    combustion()


if __name__ == '__main__':
    main()
