"""Small evaluator for the fluid equations of state kept as JSON coefficient files
(reduced Helmholtz energy alpha = alpha0(ideal gas) + alphar(residual), in tau = Tr/T and
delta = rho/rhor), for the material property tables: pressure, density from (T, p),
saturation states by the Maxwell criterion, heat capacities, speed of sound and enthalpy of
vaporisation.  Derivatives of the residual part are taken by central differences, which keeps
the term code short and is accurate to about 1e-7 relative for these table values.

Coefficient files: ../shared/reference/fluids_coolprop/<name>.json (CoolProp, MIT).
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FLUID_DIR = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'shared', 'reference',
                                          'fluids_coolprop'))
P_ATM = 101325.0


def _power(t, tau, delta):
    s = 0.0
    for n, d, ti, l in zip(t['n'], t['d'], t['t'], t['l']):
        v = n * delta ** d * tau ** ti
        if l > 0:
            v *= math.exp(-delta ** l)
        s += v
    return s


def _gaussian(t, tau, delta):
    s = 0.0
    for n, d, ti, eta, eps, beta, gam in zip(t['n'], t['d'], t['t'], t['eta'], t['epsilon'],
                                             t['beta'], t['gamma']):
        s += n * delta ** d * tau ** ti * math.exp(-eta * (delta - eps) ** 2
                                                   - beta * (tau - gam) ** 2)
    return s


def _gaob(t, tau, delta):
    s = 0.0
    for n, d, ti, eta, eps, beta, gam, b in zip(t['n'], t['d'], t['t'], t['eta'], t['epsilon'],
                                                t['beta'], t['gamma'], t['b']):
        s += n * delta ** d * tau ** ti * math.exp(eta * (delta - eps) ** 2
                                                   + 1.0 / (beta * (tau - gam) ** 2 + b))
    return s


def _exponential(t, tau, delta):
    s = 0.0
    for n, d, ti, g, l in zip(t['n'], t['d'], t['t'], t['g'], t['l']):
        s += n * delta ** d * tau ** ti * math.exp(-g * delta ** l)
    return s


def _double_exponential(t, tau, delta):
    s = 0.0
    for n, d, ti, gd, ld, gt, lt in zip(t['n'], t['d'], t['t'], t['gd'], t['ld'], t['gt'],
                                        t['lt']):
        s += n * delta ** d * tau ** ti * math.exp(-gd * delta ** ld - gt * tau ** lt)
    return s


def _lemmon2005(t, tau, delta):
    s = 0.0
    for n, d, ti, l, m in zip(t['n'], t['d'], t['t'], t['l'], t['m']):
        v = n * delta ** d * tau ** ti
        if l > 0:
            v *= math.exp(-delta ** l)
        if m > 0:
            v *= math.exp(-tau ** m)
        s += v
    return s


def _nonanalytic(t, tau, delta):
    s = 0.0
    dd = (delta - 1.0) ** 2
    for n, a, b, beta, A, B, C, D in zip(t['n'], t['a'], t['b'], t['beta'], t['A'], t['B'],
                                         t['C'], t['D']):
        theta = (1.0 - tau) + A * dd ** (1.0 / (2.0 * beta))
        big_delta = theta ** 2 + B * dd ** a
        psi = math.exp(-C * dd - D * (tau - 1.0) ** 2)
        if big_delta > 0:
            s += n * big_delta ** b * delta * psi
    return s


_RESIDUAL = {
    'ResidualHelmholtzPower': _power,
    'ResidualHelmholtzGaussian': _gaussian,
    'ResidualHelmholtzGaoB': _gaob,
    'ResidualHelmholtzExponential': _exponential,
    'ResidualHelmholtzDoubleExponential': _double_exponential,
    'ResidualHelmholtzLemmon2005': _lemmon2005,
    'ResidualHelmholtzNonAnalytic': _nonanalytic,
}


class Fluid:
    def __init__(self, name):
        with open(os.path.join(FLUID_DIR, name + '.json')) as f:
            data = json.load(f)
        self.name = name
        eos = data['EOS'][0]
        self.eos = eos
        self.R = eos['gas_constant']            # J/(mol K)
        self.M = eos['molar_mass']              # kg/mol
        red = eos['STATES']['reducing']
        self.Tr = red['T']
        self.rhor = red['rhomolar']             # mol/m3
        crit = data['STATES']['critical']
        self.Tc = crit['T']
        self.pc = crit['p']
        self.Ttriple = eos['Ttriple']
        for term in eos['alphar']:
            if term['type'] not in _RESIDUAL:
                raise ValueError('%s: residual term %s not handled' % (name, term['type']))
        self.anc = data.get('ANCILLARIES', {})

    # ---- Helmholtz energy -------------------------------------------------
    def alphar(self, tau, delta):
        return sum(_RESIDUAL[t['type']](t, tau, delta) for t in self.eos['alphar'])

    def _d(self, tau, delta):
        """alphar and its derivatives (delta, deltadelta, tau, tautau, deltatau)."""
        f = self.alphar
        hd = 1e-4 * delta
        ht = 1e-4 * tau
        f0 = f(tau, delta)
        fdp, fdm = f(tau, delta + hd), f(tau, delta - hd)
        ftp, ftm = f(tau + ht, delta), f(tau - ht, delta)
        ad = (fdp - fdm) / (2 * hd)
        add = (fdp - 2 * f0 + fdm) / hd ** 2
        at = (ftp - ftm) / (2 * ht)
        att = (ftp - 2 * f0 + ftm) / ht ** 2
        adt = (f(tau + ht, delta + hd) - f(tau + ht, delta - hd)
               - f(tau - ht, delta + hd) + f(tau - ht, delta - hd)) / (4 * hd * ht)
        return f0, ad, add, at, att, adt

    def cv0_over_R(self, T):
        """Ideal-gas isochoric heat capacity over R, i.e. -tau^2 d2(alpha0)/dtau2."""
        s = 0.0
        for t in self.eos['alpha0']:
            typ = t['type']
            if typ == 'IdealGasHelmholtzLogTau':
                s += t['a']
            elif typ == 'IdealGasHelmholtzPower':
                tau = self.Tr / T
                for n, ti in zip(t['n'], t['t']):
                    s += -n * ti * (ti - 1) * tau ** ti
            elif typ == 'IdealGasHelmholtzPlanckEinstein':
                tau = self.Tr / T
                for n, ti in zip(t['n'], t['t']):
                    x = ti * tau
                    s += n * x * x * math.exp(x) / (math.exp(x) - 1) ** 2
            elif typ == 'IdealGasHelmholtzPlanckEinsteinFunctionT':
                for n, v in zip(t['n'], t['v']):
                    x = v / T
                    s += n * x * x * math.exp(x) / (math.exp(x) - 1) ** 2
            elif typ == 'IdealGasHelmholtzPlanckEinsteinGeneralized':
                tau = self.Tr / T
                for n, c, d, ti in zip(t['n'], t['c'], t['d'], t['t']):
                    e = math.exp(ti * tau)
                    s += -n * c * d * ti * ti * tau * tau * e / (c + d * e) ** 2
            elif typ == 'IdealGasHelmholtzCP0Constant':
                s += t['cp_over_R']
            elif typ == 'IdealGasHelmholtzCP0PolyT':
                for c, ti in zip(t['c'], t['t']):
                    s += c * T ** ti
            elif typ in ('IdealGasHelmholtzLead', 'IdealGasHelmholtzEnthalpyEntropyOffset'):
                pass
            else:
                raise ValueError('%s: ideal-gas term %s not handled' % (self.name, typ))
        return s

    # ---- state functions (molar density rho in mol/m3) ---------------------
    def pressure(self, T, rho):
        tau, delta = self.Tr / T, rho / self.rhor
        _, ad, _, _, _, _ = self._d(tau, delta)
        return rho * self.R * T * (1 + delta * ad)

    def dpdrho(self, T, rho):
        tau, delta = self.Tr / T, rho / self.rhor
        _, ad, add, _, _, _ = self._d(tau, delta)
        return self.R * T * (1 + 2 * delta * ad + delta * delta * add)

    def density(self, T, p, phase):
        """Molar density at (T, p); phase 'gas' or 'liquid' picks the starting point."""
        if phase == 'gas':
            rho = p / (self.R * T)
        else:
            rho = self._anc('rhoL', min(T, 0.99 * self.Tc)) * 1.02
        for _ in range(200):
            step = (self.pressure(T, rho) - p) / self.dpdrho(T, rho)
            if phase == 'liquid':
                step = max(min(step, 0.1 * rho), -0.1 * rho)
            rho -= step
            if abs(step) < 1e-11 * rho:
                return rho
        raise RuntimeError('%s: density did not converge at T=%g p=%g' % (self.name, T, p))

    def cv_cp(self, T, rho):
        """Molar isochoric and isobaric heat capacities, J/(mol K)."""
        tau, delta = self.Tr / T, rho / self.rhor
        _, ad, add, at, att, adt = self._d(tau, delta)
        cv = self.R * (self.cv0_over_R(T) - tau * tau * att)
        cp = cv + self.R * (1 + delta * ad - delta * tau * adt) ** 2 / (
            1 + 2 * delta * ad + delta * delta * add)
        return cv, cp

    def speed_of_sound(self, T, rho):
        cv, cp = self.cv_cp(T, rho)
        return math.sqrt(cp / cv * self.dpdrho(T, rho) / self.M)

    # ---- saturation -------------------------------------------------------
    def _anc(self, key, T):
        a = self.anc[key]
        theta = 1.0 - T / a['T_r']
        s = sum(n * theta ** t for n, t in zip(a['n'], a['t']))
        if a['type'] in ('pL', 'pV', 'rhoV'):
            if a.get('using_tau_r'):
                s *= a['T_r'] / T
            return a['reducing_value'] * math.exp(s)
        if a['type'] == 'rhoLnoexp':
            return a['reducing_value'] * (1 + s)
        raise ValueError(a['type'])

    def _anc_p(self, T):
        return self._anc('pS' if 'pS' in self.anc else 'pV', T)

    def saturation(self, T):
        """(p, rhoL, rhoV) at T from equal pressure and equal Gibbs energy (Newton in the two
        densities, started from the ancillary curves)."""
        rl, rv = self._anc('rhoL', T), self._anc('rhoV', T)
        tau = self.Tr / T

        def resid(rl, rv):
            dl, dv = rl / self.rhor, rv / self.rhor
            al = self._d(tau, dl)
            av = self._d(tau, dv)
            jl, jv = dl * (1 + dl * al[1]), dv * (1 + dv * av[1])
            kl = dl * al[1] + al[0] + math.log(dl)
            kv = dv * av[1] + av[0] + math.log(dv)
            return jl - jv, kl - kv

        for _ in range(100):
            f1, f2 = resid(rl, rv)
            hl, hv = 1e-6 * rl, 1e-6 * rv
            a1, a2 = resid(rl + hl, rv)
            b1, b2 = resid(rl, rv + hv)
            j11, j21 = (a1 - f1) / hl, (a2 - f2) / hl
            j12, j22 = (b1 - f1) / hv, (b2 - f2) / hv
            det = j11 * j22 - j12 * j21
            dl = (f1 * j22 - f2 * j12) / det
            dv = (j11 * f2 - j21 * f1) / det
            rl -= dl
            rv -= dv
            if abs(dl) < 1e-9 * rl and abs(dv) < 1e-9 * rv:
                return self.pressure(T, rl), rl, rv
        raise RuntimeError('%s: saturation did not converge at %g K' % (self.name, T))

    def tsat(self, p):
        """Saturation temperature at p: bisection on ln(psat/p), on the ancillary curve until
        the bracket is 2 K wide, then on the equation of state itself."""
        lo, hi = self.Ttriple * 1.0005, self.Tc * 0.995
        flo = math.log(self._anc_p(lo) / p)
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            if hi - lo < 2.0:
                fm = math.log(self.saturation(mid)[0] / p)
            else:
                fm = math.log(self._anc_p(mid) / p)
            if (fm < 0) == (flo < 0):
                lo, flo = mid, fm
            else:
                hi = mid
            if hi - lo < 1e-8:
                return 0.5 * (lo + hi)
        raise RuntimeError('%s: no saturation temperature at %g Pa' % (self.name, p))

    def hvap(self, T):
        """Molar enthalpy of vaporisation at T, J/mol."""
        _, rl, rv = self.saturation(T)
        tau = self.Tr / T

        def hres(rho):
            delta = rho / self.rhor
            _, ad, _, at, _, _ = self._d(tau, delta)
            return self.R * T * (tau * at + delta * ad)

        return hres(rv) - hres(rl)
