"""Helmholtz-energy equations of state read from the CoolProp fluid files (JSON, MIT licence)
in shared/reference/fluids_coolprop.  Used by the refrigerant and air generators.

What is here:
  * Fluid(name): one pure (or pseudo-pure) fluid.  The residual Helmholtz energy is evaluated
    for the polynomial/exponential ("ResidualHelmholtzPower") terms; the ideal-gas part for the
    term types used by the air equation.
  * Fluid.psat_super(T): saturation pressure of a pure fluid from its superancillary
    (Chebyshev expansions of the equation of state's own phase equilibrium; Bell et al.),
    checked on load against the check points stored with it.
  * Fluid.pancillary(T, kind): the published vapour-pressure ancillary equations
    (pS; pL bubble and pV dew for the pseudo-pure blends of Lemmon 2003).
"""
import json
import math
import os

from hvac_common import REFERENCE

FLUIDS = os.path.join(REFERENCE, 'fluids_coolprop')


def _load(name):
    with open(os.path.join(FLUIDS, name + '.json')) as f:
        return json.load(f)


def bibtex_entry(key):
    """Title line of a BibTeX entry of the CoolProp library, as 'Authors, Title, Journal Year'."""
    with open(os.path.join(FLUIDS, 'CoolPropBibTeXLibrary.bib'), encoding='utf-8') as f:
        text = f.read()
    start = text.find('{%s,' % key)
    if start < 0:
        raise KeyError(key)
    end = text.find('\n}', start)
    body = text[start:end]
    fields = {}
    for line in body.split('\n')[1:]:
        if '=' in line:
            k, v = line.split('=', 1)
            fields[k.strip().lower()] = v.strip().rstrip(',').strip('{}').replace('{', '').replace('}', '')
    return fields


class Fluid:
    def __init__(self, name):
        self.name = name
        self.data = _load(name)
        eos = self.data['EOS'][0]
        self.eos = eos
        red = eos['STATES']['reducing']
        self.Tr = red['T']
        self.rhor = red['rhomolar']
        self.pc = red['p']
        self.R = eos['gas_constant']
        self.M = eos['molar_mass']
        self.Ttriple = eos['Ttriple']
        self.pseudo_pure = eos['pseudo_pure']
        self.reference = eos['BibTeX_EOS']
        self.power = []
        self.unsupported = []
        for term in eos['alphar']:
            if term['type'] == 'ResidualHelmholtzPower':
                self.power += list(zip(term['n'], term['d'], term['t'], term['l']))
            else:
                self.unsupported.append(term['type'])
        self.alpha0 = eos['alpha0']
        sa = eos.get('SUPERANCILLARY')
        self.super_p = sa['jexpansions_p'] if sa else None
        if sa:
            self.Tc_true = sa['meta']['Tcrittrue / K']
            for cp in sa['check_points']:
                p = self.psat_super(cp['T / K'])
                if abs(p / cp['p(mp) / Pa'] - 1) > 1e-8:
                    raise ValueError('%s: superancillary check point missed' % name)

    # ---- vapour pressure -------------------------------------------------------------
    def psat_super(self, T):
        """Saturation pressure in Pa from the superancillary; None outside its range."""
        for e in self.super_p:
            if e['xmin'] <= T <= e['xmax']:
                t = (2 * T - (e['xmax'] + e['xmin'])) / (e['xmax'] - e['xmin'])
                # Clenshaw recurrence for sum c_k T_k(t)
                b1 = b2 = 0.0
                for c in reversed(e['coef'][1:]):
                    b1, b2 = 2 * t * b1 - b2 + c, b1
                return t * b1 - b2 + e['coef'][0]
        return None

    def pancillary(self, T, kind='pS'):
        """Published ancillary p = pc exp(Tc/T sum n theta^t) (or without Tc/T); Pa."""
        a = self.data['ANCILLARIES'][kind]
        if not (a['Tmin'] <= T <= a['Tmax']):
            return None
        theta = 1 - T / a['T_r']
        s = sum(n * theta ** t for n, t in zip(a['n'], a['t']))
        if a['using_tau_r']:
            s *= a['T_r'] / T
        return a['reducing_value'] * math.exp(s)

    # ---- residual Helmholtz energy --------------------------------------------------
    def alphar(self, delta, tau):
        """Returns (a, d*a_d, d2*a_dd, t*a_t, t2*a_tt, d*t*a_dt) of the residual part."""
        if self.unsupported:
            raise NotImplementedError('%s: %s' % (self.name, self.unsupported))
        a = ad = add = at = att = adt = 0.0
        for n, d, t, l in self.power:
            if l:
                dl = delta ** l
                f = n * delta ** d * tau ** t * math.exp(-dl)
                k = d - l * dl
                add += f * (k * (k - 1) - l * l * dl)
            else:
                f = n * delta ** d * tau ** t
                k = d
                add += f * k * (k - 1)
            a += f
            ad += f * k
            at += f * t
            att += f * t * (t - 1)
            adt += f * t * k
        return a, ad, add, at, att, adt

    def tau2_alpha0_tt(self, tau):
        """tau^2 times the second tau-derivative of the ideal-gas part."""
        s = 0.0
        for term in self.alpha0:
            kind = term['type']
            if kind in ('IdealGasHelmholtzLead', 'IdealGasHelmholtzEnthalpyEntropyOffset'):
                continue
            if kind == 'IdealGasHelmholtzLogTau':
                s -= term['a']
            elif kind == 'IdealGasHelmholtzPower':
                s += sum(n * t * (t - 1) * tau ** t for n, t in zip(term['n'], term['t']))
            elif kind == 'IdealGasHelmholtzPlanckEinstein':
                # n ln(1 - exp(-theta tau))
                for n, th in zip(term['n'], term['t']):
                    e = math.exp(-th * tau)
                    s -= n * (th * tau) ** 2 * e / (1 - e) ** 2
            elif kind == 'IdealGasHelmholtzPlanckEinsteinGeneralized':
                # n ln(c + d exp(theta tau))
                for n, th, c, d in zip(term['n'], term['t'], term['c'], term['d']):
                    e = d * math.exp(th * tau)
                    s += n * (th * tau) ** 2 * c * e / (c + e) ** 2
            else:
                raise NotImplementedError(kind)
        return s

    # ---- single-phase states ---------------------------------------------------------
    def density(self, T, p, guess):
        """Molar density (mol/m3) at T, p by Newton's method from a liquid or vapour guess."""
        rho = guess
        for _ in range(100):
            delta, tau = rho / self.rhor, self.Tr / T
            _, ad, add, _, _, _ = self.alphar(delta, tau)
            pr = rho * self.R * T * (1 + ad)
            dpdrho = self.R * T * (1 + 2 * ad + add)
            if dpdrho <= 0:
                raise ArithmeticError('unstable density region')
            step = (pr - p) / dpdrho
            rho_new = rho - step
            if rho_new <= 0:
                rho_new = rho / 2
            if abs(rho_new - rho) < 1e-12 * rho:
                return rho_new
            rho = rho_new
        raise ArithmeticError('density did not converge')

    def state(self, T, p, guess=None):
        """Gas-phase properties at T (K), p (Pa): dict of rho (kg/m3), cp, cv (J/kg K), w (m/s)."""
        rho = self.density(T, p, guess or p / (self.R * T))
        delta, tau = rho / self.rhor, self.Tr / T
        _, ad, add, _, att, adt = self.alphar(delta, tau)
        cv = -(self.tau2_alpha0_tt(tau) + att)
        num = (1 + ad - adt) ** 2
        den = 1 + 2 * ad + add
        cp = cv + num / den
        w2 = self.R * T / self.M * (den - num / (-cv))
        return {'rhomolar': rho, 'rho': rho * self.M, 'cp': cp * self.R / self.M,
                'cv': cv * self.R / self.M, 'w': math.sqrt(w2),
                'drho_dp': 1 / (self.R * T * den)}
