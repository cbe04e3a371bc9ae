"""An independent layered (fibre) moment-curvature computation of concrete sections.

Concrete: the parabola f'c (2x - x^2), x = eps/eps0, to the peak at eps0 = 1.7 f'c/Ec, then a line
down to 0.85 f'c at 0.0038, crushed (no stress) beyond (Hognestad 1951, with the peak at f'c);
Ec = 57000 sqrt(f'c) psi and the modulus of rupture fr = 7.5 sqrt(f'c) psi (ACI 318-19, 19.2.2 and
19.2.3). In tension the same parabola carries stress until it reaches fr; from the first curvature
at which the extreme fibre passes that strain the section is taken as cracked and its concrete
carries no tension (no tension stiffening). Bars: elastic-perfectly plastic, each a point at its
centre, displacing the concrete of its area. The stored moment never decreases along the curve.

Units: inches and kips (stresses in ksi), as the sections' tables of the JSON.
Geometry: depth d measured from the compression face; the section is cut into n strips of equal
depth whose areas are exact (circular segments for a circle).
"""
import math

import numpy as np


def segment_area(D, depth):
    """Area of a circle of diameter D above a line `depth` below its top."""
    depth = np.clip(depth, 0.0, D)
    r = D / 2
    h = depth
    return r * r * np.arccos((r - h) / r) - (r - h) * np.sqrt(np.maximum(2 * r * h - h * h, 0.0))


class Section:
    def __init__(self, H, strip_area_fn, bars, fc_ksi, fy_ksi, Es_ksi, n=1000, spread=False, steel=(),
                 bar_law=None, prestrain=0.0, rupture=0.0075):
        """strip_area_fn(top, bottom) -> areas of strips between depths top and bottom.

        bars: list of (depth below the compression face, area, diameter). With spread, each bar's
        area is shared among the strips it crosses (by the segments of the circle of its area) and
        taken at the strips' centres, as a program that slices the bars with the section does: the
        difference between spread=True with 100 strips and a fine cut estimates that program's
        slicing error. steel: further elastic-perfectly plastic components cut like the concrete,
        each (strip_area_fn, fy, E), such as a casing. bar_law: the stress of the bars (strands)
        as a function of their total strain, which is the section's strain plus `prestrain`
        (negative: the tension of prestressing). rupture: the modulus of rupture in ksi per
        sqrt(psi) (0.0075 for 7.5 sqrt(f'c)).
        """
        self.bar_law, self.prestrain = bar_law, prestrain
        self.H, self.fc, self.fy, self.Es = H, fc_ksi, fy_ksi, Es_ksi
        edges = np.linspace(0.0, H, n + 1)
        self.d = 0.5 * (edges[:-1] + edges[1:])
        self.A = strip_area_fn(edges[:-1], edges[1:])
        if spread:
            bd, bA = [], []
            for depth, area, _dia in bars:
                deq = math.sqrt(4 * area / math.pi)
                top = depth - deq / 2
                parts = (segment_area(deq, np.clip(edges[1:] - top, 0, deq))
                         - segment_area(deq, np.clip(edges[:-1] - top, 0, deq)))
                for j in np.nonzero(parts > 0)[0]:
                    bd.append(self.d[j])
                    bA.append(parts[j])
            bars = [(a, b, 0.0) for a, b in zip(bd, bA)]
        self.bd = np.array([b[0] for b in bars], dtype=float)
        self.bA = np.array([b[1] for b in bars], dtype=float)
        self.components = [(fn(edges[:-1], edges[1:]), fy, E) for fn, fy, E in steel]
        s = math.sqrt(1000.0 * fc_ksi)
        self.Ec = 57.0 * s
        self.fr = -rupture * s
        self.eps0 = 1.7 * fc_ksi / self.Ec
        self.epscr = -(1.0 - math.sqrt(self.fr / fc_ksi + 1.0)) * self.eps0

    def concrete(self, eps, cracked):
        fc, e0 = self.fc, self.eps0
        x = np.abs(eps) / e0
        comp = np.where(x < 1.0, fc * (2 * x - x * x), fc - 0.15 * fc * (eps - e0) / (0.0038 - e0))
        comp = np.where(eps > 0.0038, 0.0, comp)
        tens = np.where(cracked, 0.0, -fc * (2 * x - x * x))
        tens = np.where(tens < self.fr, 0.0, tens)
        return np.where(eps > 0, comp, tens)

    def steel(self, eps):
        if self.bar_law is not None:
            return self.bar_law(eps + self.prestrain)
        return np.clip(self.Es * eps, -self.fy, self.fy)

    def forces(self, c, phi, cracked):
        ec = (c - self.d) * phi
        eb = (c - self.bd) * phi
        sc = self.concrete(ec, cracked)
        sb = self.steel(eb) - self.concrete(eb, cracked)   # the bar displaces its area of concrete
        F = np.sum(sc * self.A) + np.sum(sb * self.bA)
        M = np.sum(sc * self.A * (self.H / 2 - self.d)) + np.sum(sb * self.bA * (self.H / 2 - self.bd))
        for A, fy, E in self.components:
            st = np.clip(E * ec, -fy, fy)
            F += np.sum(st * A)
            M += np.sum(st * A * (self.H / 2 - self.d))
        return F, M

    def neutral_axis(self, phi, P, cracked, guess=None):
        """Depth c of the neutral axis with F(c) = P, F growing with c near the answer.

        From the guess (the previous point's c, or mid-depth) the bracket is widened step by step
        until F - P changes sign, then halved. Searching outward from the guess finds the root of
        the loaded section: far out F falls again, once the whole section is crushed, and a wide
        fixed bracket could close on that second root.
        """
        g = self.H / 2 if guess is None else guess

        def f(c):
            return self.forces(c, phi, cracked)[0] - P
        step = 0.02 * self.H
        fg = f(g)
        lo = hi = g
        if fg < 0:
            while True:
                hi = lo + step
                if f(hi) >= 0:
                    break
                lo, step = hi, step * 1.6
        else:
            while True:
                lo = hi - step
                if f(lo) < 0:
                    break
                hi, step = lo, step * 1.6
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            if f(mid) < 0:
                lo = mid
            else:
                hi = mid
            if hi - lo < 1e-11 * self.H:
                break
        return 0.5 * (lo + hi)

    def curve(self, phis, P=0.0):
        """Moments at the curvatures phis (ascending), with the cracked state carried along."""
        cracked, out, cs, mmax, c = False, [], [], -math.inf, None
        for phi in phis:
            c = self.neutral_axis(phi, P, cracked, c)
            if not cracked and (c - self.H) * phi < self.epscr:
                cracked = True
                c = self.neutral_axis(phi, P, cracked, c)
            M = self.forces(c, phi, cracked)[1]
            mmax = max(mmax, M)
            out.append(mmax)
            cs.append(c)
        return np.array(out), np.array(cs)

    def cracking_curvature(self, P=0.0):
        """Curvature at which the extreme tension fibre of the uncracked section reaches the cracking strain."""
        lo, hi = 1e-9, 2e-4
        for _ in range(50):
            mid = math.sqrt(lo * hi)
            c = self.neutral_axis(mid, P, False)
            if (c - self.H) * mid < self.epscr:
                hi = mid
            else:
                lo = mid
        phi = math.sqrt(lo * hi)
        c = self.neutral_axis(phi, P, False)
        return phi, self.forces(c, phi, False)[1]

    def first_yield(self, P=0.0):
        """(phi, M) of the cracked section where the first bar or steel component reaches its yield strain."""
        def yielded(phi):
            c = self.neutral_axis(phi, P, True)
            if len(self.bd) and np.max(np.abs((c - self.bd) * phi)) >= self.fy / self.Es:
                return True
            return any(np.any((A > 0) & (np.abs((c - self.d) * phi) >= fy / E)) for A, fy, E in self.components)
        lo, hi = 1e-7, 0.01
        for _ in range(50):
            mid = math.sqrt(lo * hi)
            if yielded(mid):
                hi = mid
            else:
                lo = mid
        phi = math.sqrt(lo * hi)
        c = self.neutral_axis(phi, P, True)
        return phi, self.forces(c, phi, True)[1], c

    def at_strain(self, target, which, P=0.0):
        """(phi, M) of the cracked section where the compression strain (which='concrete') or the
        strain of the deepest bar (which='bar', tension positive) reaches `target`."""
        lo, hi = 1e-7, 0.01
        dmax = float(np.max(self.bd)) if len(self.bd) else self.H
        for _ in range(50):
            mid = math.sqrt(lo * hi)
            c = self.neutral_axis(mid, P, True)
            strain = c * mid if which == "concrete" else (dmax - c) * mid
            if strain > target:
                hi = mid
            else:
                lo = mid
        phi = math.sqrt(lo * hi)
        c = self.neutral_axis(phi, P, True)
        return phi, self.forces(c, phi, True)[1], c


def circle(D, bars, fc, fy, Es, n=1000, spread=False, **kw):
    return Section(D, lambda t, b: segment_area(D, b) - segment_area(D, t), bars, fc, fy, Es, n, spread, **kw)


def pci270(eps):
    """Stress (ksi) of a 270 ksi low-relaxation strand (PCI Design Handbook): 28 500 eps up to a strain
    of 0.0086, then 270 - 0.04/(eps - 0.007); the same in compression."""
    a = np.abs(eps)
    f = np.where(a <= 0.0086, 28500.0 * a, np.minimum(270.0, 270.0 - 0.04 / np.maximum(a - 0.007, 1e-12)))
    return np.sign(eps) * f


def cased_circle(D, t, fyc, Ec, bars, fc, fy, Es, n=1000, spread=False):
    """A circle of concrete of diameter D - 2t inside a steel casing of outside diameter D and wall t."""
    Di = D - 2 * t

    def inner(a, b):
        return segment_area(Di, b - t) - segment_area(Di, a - t)

    def ring(a, b):
        return segment_area(D, b) - segment_area(D, a) - inner(a, b)
    return Section(D, inner, bars, fc, fy, Es, n, spread, steel=[(ring, fyc, Ec)])


def rectangle(B, H, bars, fc, fy, Es, n=1000, spread=False):
    return Section(H, lambda t, b: B * (b - t), bars, fc, fy, Es, n, spread)


def aci_block_circle(D, bars, fc, fy, Es, beta1, P=0.0):
    """Nominal moment by the equivalent rectangular stress block (ACI 318-19, 22.2.2), circle."""
    return _aci_block(D, lambda a: segment_area(D, a), lambda a: _segment_moment(D, a), bars, fc, fy, Es, beta1, P)


def aci_block_rectangle(B, H, bars, fc, fy, Es, beta1, P=0.0):
    return _aci_block(H, lambda a: B * min(a, H), lambda a: B * min(a, H) * (H / 2 - min(a, H) / 2),
                      bars, fc, fy, Es, beta1, P)


def _segment_moment(D, a):
    """First moment about the centre of the circular segment of depth a (lever positive towards the top)."""
    r = D / 2
    a = min(a, D)
    # Integrate strips numerically with a fine exact rule: the segment moment has a closed form
    # (2/3) (2 r h - h^2)^(3/2), h the segment depth.
    return 2.0 / 3.0 * (2 * r * a - a * a) ** 1.5


def _aci_block(H, area, moment, bars, fc, fy, Es, beta1, P, extra=None):
    """extra: (depths, areas, yield stress) of further steel, such as the strips of a casing."""
    bd = np.array([b[0] for b in bars])
    bA = np.array([b[1] for b in bars])
    bfy = np.full(len(bd), fy)
    if extra is not None:
        bd = np.concatenate([bd, extra[0]])
        bA = np.concatenate([bA, extra[1]])
        bfy = np.concatenate([bfy, np.full(len(extra[0]), extra[2])])

    def resultants(c):
        a = beta1 * c
        eps = 0.003 * (c - bd) / c
        fs = np.clip(Es * eps, -bfy, bfy)
        # Bars inside the block displace concrete of 0.85 f'c.
        fs = np.where(bd < a, fs - 0.85 * fc, fs)
        F = 0.85 * fc * area(a) + np.sum(fs * bA)
        M = 0.85 * fc * moment(a) + np.sum(fs * bA * (H / 2 - bd))
        return F, M

    lo, hi = 1e-6, 3 * H
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if resultants(mid)[0] > P:
            hi = mid
        else:
            lo = mid
    c = 0.5 * (lo + hi)
    return resultants(c)[1], c
