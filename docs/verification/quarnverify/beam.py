"""Closed-form solutions of a beam (beam-column) on an elastic (Winkler) foundation.

Hetenyi's solutions are sums of exponentials: for EI y'''' + Q y'' + k y = 0
the deflection is a combination of exp(r x) over the four roots r of
EI r^4 + Q r^2 + k = 0. The semi-infinite (long) beam keeps the two decaying
roots; a beam of finite length keeps all four, their coefficients fixed by the
two conditions at each end. Both are evaluated here in closed form (no
discretisation): the only numerical step is the solution of a 2x2 or 4x4
linear system for the constants, exact to rounding.

Sign conventions (x downward from the pile head, y lateral deflection):
M = EI y'', V = EI y''' + Q y' (Q axial compression, positive), slope S = y',
soil reaction p = -k y. A positive head shear gives a positive head deflection.
"""
import math

import numpy as np


def beta(EI, k):
    """Relative stiffness factor beta = (k / 4EI)^(1/4) (1/length)."""
    return (k / (4.0 * EI)) ** 0.25


def long_free_head(EI, k, P, M):
    """Semi-infinite beam, head shear P and moment M (Hetenyi 1946).

    y(x) = exp(-b x) (C1 cos bx + C2 sin bx) with C1 = P/(2EIb^3) + M/(2EIb^2),
    C2 = -M/(2EIb^2). Returns a function of x giving (y, S, M, V, p).
    """
    b = beta(EI, k)
    C1 = P / (2 * EI * b**3) + M / (2 * EI * b**2)
    C2 = -M / (2 * EI * b**2)
    return _long_profile(EI, k, b, C1, C2)


def long_fixed_head(EI, k, P):
    """Semi-infinite beam, head shear P, head held against rotation: C1 = C2 = P/(4EIb^3)."""
    b = beta(EI, k)
    C = P / (4 * EI * b**3)
    return _long_profile(EI, k, b, C, C)


def _long_profile(EI, k, b, C1, C2):
    def f(x):
        x = np.asarray(x, dtype=float)
        e, c, s = np.exp(-b * x), np.cos(b * x), np.sin(b * x)
        y = e * (C1 * c + C2 * s)
        S = b * e * (-C1 * (c + s) + C2 * (c - s))
        M = EI * 2 * b**2 * e * (C1 * s - C2 * c)
        V = EI * 2 * b**3 * e * (C1 * (c - s) + C2 * (c + s))
        return {"y": y, "S": S, "M": M, "V": V, "p": -k * y}
    return f


def long_head_terms(EI, k):
    """Pile-head stiffness of the semi-infinite beam: K22 = 4EIb^3, K23 = K32 = 2EIb^2, K33 = 2EIb."""
    b = beta(EI, k)
    return {"K22": 4 * EI * b**3, "K23": 2 * EI * b**2, "K32": 2 * EI * b**2, "K33": 2 * EI * b}


class FiniteBeam:
    """Beam-column of length L on a Winkler foundation k with axial compression Q.

    Head (x = 0): shear V = P and either moment M (head='moment') or slope S
    (head='slope') or deflection Y with moment M (head='deflection').
    Tip (x = L): free, M = 0 and V = 0. Exact solution by the four exponentials
    exp(r (x - a)), a = 0 for decaying roots and a = L for growing ones, which
    keeps the 4x4 system well conditioned for long beams.
    """

    def __init__(self, EI, k, L, Q=0.0):
        self.EI, self.k, self.L, self.Q = EI, k, L, Q
        r = np.roots([EI, 0.0, Q, 0.0, k]).astype(complex)
        if len(set(np.round(r, 12))) < 4:
            raise ValueError("repeated roots: Q = 2 sqrt(k EI)")
        self.r = r
        self.a = np.where(r.real < 0, 0.0, L)

    def _rows(self, x):
        """Values of y, y', y'', y''' of each basis function at x (4 x 4)."""
        phi = np.exp(self.r * (x - self.a))
        return np.array([phi * self.r**n for n in range(4)])

    def _condition(self, x, what):
        d = self._rows(x)
        EI, Q = self.EI, self.Q
        return {"y": d[0], "S": d[1], "M": EI * d[2], "V": EI * d[3] + Q * d[1]}[what]

    def matrix(self, head):
        """Homogeneous system of the four end conditions."""
        h1, h2 = {"moment": ("V", "M"), "slope": ("V", "S"), "deflection": ("y", "M"),
                  "fixed": ("y", "S")}[head]
        rows = [self._condition(0.0, h1), self._condition(0.0, h2),
                self._condition(self.L, "M"), self._condition(self.L, "V")]
        return np.array(rows)

    def solve(self, head, v1, v2):
        """Constants for head conditions (v1, v2) in the order of `matrix`; returns a profile function."""
        A = self.matrix(head)
        c = np.linalg.solve(A, np.array([v1, v2, 0.0, 0.0], dtype=complex))
        EI, Q, k, r, a = self.EI, self.Q, self.k, self.r, self.a

        def f(x):
            x = np.atleast_1d(np.asarray(x, dtype=float))
            phi = np.exp(np.outer(x, r) - r * a) * c
            d = [np.real(phi @ r**n) for n in range(4)]
            return {"y": d[0], "S": d[1], "M": EI * d[2], "V": EI * d[3] + Q * d[1], "p": -k * d[0]}
        return f

    def head_stiffness(self):
        """K22, K32 (head held against rotation) and K23, K33 (head held against deflection)."""
        shear = self.solve("slope", 1.0, 0.0)(0.0)   # unit shear, zero slope
        moment = self.solve("deflection", 0.0, 1.0)(0.0)   # zero deflection, unit moment
        return {"K22": 1.0 / shear["y"][0], "K32": -shear["M"][0] / shear["y"][0],
                "K23": moment["V"][0] / moment["S"][0], "K33": -1.0 / moment["S"][0]}


def critical_thrust(EI, k, L, head="moment", lo=None, hi=None):
    """Smallest axial compression at which the free-headed (or other) beam-column loses stability.

    The homogeneous end conditions have a nontrivial solution where the
    determinant of their 4x4 matrix changes sign; found by bisection below
    2 sqrt(k EI), where the roots stay distinct.
    """
    qinf = 2.0 * math.sqrt(k * EI)
    lo = 1e-6 * qinf if lo is None else lo
    hi = 0.999 * qinf if hi is None else hi

    def det(Q):
        return np.real(np.linalg.det(FiniteBeam(EI, k, L, Q).matrix(head)) /
                       np.abs(np.linalg.det(FiniteBeam(EI, k, L, 0.5 * Q).matrix(head))))

    qs = np.linspace(lo, hi, 400)
    ds = [det(q) for q in qs]
    for q0, q1, d0, d1 in zip(qs, qs[1:], ds, ds[1:]):
        if d0 == 0 or d0 * d1 < 0:
            a, b, da = q0, q1, d0
            for _ in range(100):
                m = 0.5 * (a + b)
                dm = det(m)
                if da * dm <= 0:
                    b = m
                else:
                    a, da = m, dm
            return 0.5 * (a + b)
    return None


def matlock_reese_series(zmax, z, terms=400):
    """Nondimensional long-pile solution for Es = nh x: y'''' + Z y = 0 on 0 <= Z <= zmax.

    Exact power series: y = sum a_n Z^n with a_(n+4) = -a_(n-1) / ((n+1)(n+2)(n+3)(n+4)).
    Returns (A, B): dicts of the coefficients A_y, A_s, A_m, A_v, A_p (head shear 1,
    head moment 0) and B_y ... (head shear 0, head moment 1) at the points z.
    The tip conditions are zero moment and zero shear at zmax.
    """
    z = np.asarray(z, dtype=float)

    def basis(j):
        a = np.zeros(terms + 5)
        a[j] = 1.0 / math.factorial(j)
        for n in range(0, terms):
            if n >= 1:
                a[n + 4] += -a[n - 1] / ((n + 1) * (n + 2) * (n + 3) * (n + 4))
        return a

    def deriv(a, m):
        for _ in range(m):
            a = np.array([a[n + 1] * (n + 1) for n in range(len(a) - 1)])
        return a

    def ev(a, x):
        return np.polynomial.polynomial.polyval(x, a)

    B = [basis(j) for j in range(4)]
    D = [[deriv(b, m) for m in range(4)] for b in B]
    # y''(zmax) = 0, y'''(zmax) = 0; y''(0) = Mhead, y'''(0) = Vhead (in units of T).
    out = []
    for vhead, mhead in ((1.0, 0.0), (0.0, 1.0)):
        A = np.array([[D[j][2][0] for j in range(4)], [D[j][3][0] for j in range(4)],
                      [ev(D[j][2], zmax) for j in range(4)], [ev(D[j][3], zmax) for j in range(4)]])
        c = np.linalg.solve(A, [mhead, vhead, 0.0, 0.0])
        y = sum(c[j] * ev(D[j][0], z) for j in range(4))
        s = sum(c[j] * ev(D[j][1], z) for j in range(4))
        m = sum(c[j] * ev(D[j][2], z) for j in range(4))
        v = sum(c[j] * ev(D[j][3], z) for j in range(4))
        out.append({"y": y, "s": s, "m": m, "v": v, "p": -z * y})
    return out[0], out[1]
