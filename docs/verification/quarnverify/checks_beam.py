"""Group 1: the pile as a beam (beam-column) on an elastic foundation, against Hetenyi's solutions."""
import math

import numpy as np

from . import beam
from .common import ROUNDOFF, nodes, point_row, profile_figure, profile_row, fd_tolerance
from .manual import Check, Row, cite, svg

# The pile and the soil of the inputs elastic-*.qin (an elastic section and the elastic
# subgrade criterion, whose spring is Es = k b at every deflection).
E, I, WIDTH, K_SUBGRADE = 29.0e6, 2549.3, 24.0, 50.0
EI = E * I                # lb-in^2
KH = K_SUBGRADE * WIDTH   # Es, lb/in^2

INTRO = f"""<p>An elastic pile in a soil whose spring does not depend on the deflection is a beam on an
elastic (Winkler) foundation, EI y'''' + Q y'' + E<sub>s</sub> y = 0, whose exact solutions are sums of
exponentials ({cite('hetenyi1946')}). The inputs use an elastic section (EI = 29 000 000 psi × 2549.3 in⁴ =
{EI:.6e} lb-in²) and the elastic-subgrade criterion with k = 50 pci on a 24 in width, so
E<sub>s</sub> = {KH:g} lb/in² at every depth and every deflection; β = (E<sub>s</sub>/4EI)<sup>1/4</sup> =
{beam.beta(EI, KH):.6e} 1/in. Quarn solves the same equation by central finite differences on 500
increments; the run on 250 increments of the same input gives the Richardson estimate of its
discretisation error ({cite('richardson1911')}).</p>
<p>Signs: depth x downward from the pile head, M = EI y'', V = EI y''' + Q y', a positive head shear
deflects the head positively and the slope y' of the head is then negative.</p>"""

TOL_FD = (f"Twice the Richardson estimate of the finite-difference error, |v<sub>250</sub> − v<sub>500</sub>|/3 "
          f"for a second-order scheme, plus a round-off floor of {ROUNDOFF:g} of the quantity (the difference "
          f"operator of 500 increments has a condition number near (βh)<sup>−4</sup> ≈ 10<sup>7</sup>). "
          f"The factor 2 covers the O(h<sup>4</sup>) remainder that the estimate leaves out.")


def _compare(result, coarse, case, ref, what):
    """Rows for the head values and the profiles of one load case."""
    n, n2 = nodes(result, case), nodes(coarse, case)
    x = n["depth"]
    r = ref(x)
    rows = []
    head = {"y": ("head deflection", "in", n["deflection"][0], n2["deflection"][0], r["y"][0]),
            "S": ("head slope", "rad", n["slope"][0], n2["slope"][0], r["S"][0]),
            "M": ("head moment", "in-lbs", n["moment"][0], n2["moment"][0], r["M"][0])}
    for key in what:
        label, unit, f, c, v = head[key]
        rows.append(point_row(label, unit, f, c, v))
    rows.append(profile_row("deflection", "in", x, n["deflection"], n2["deflection"], r["y"]))
    rows.append(profile_row("slope", "rad", x, n["slope"], n2["slope"], r["S"], skip_tip=True))
    rows.append(profile_row("moment", "in-lbs", x, n["moment"], n2["moment"], r["M"]))
    rows.append(profile_row("shear", "lbs", x, n["shear"], n2["shear"], r["V"], skip_tip=True))
    im = 2 * int(np.argmax(np.abs(r["M"][::2])))   # a node of both meshes
    rows.append(point_row(f"moment at {x[im] / 12:.3g} ft, the largest of the closed form", "in-lbs",
                          n["moment"][im], n2["moment"][im // 2], r["M"][im]))
    fig = profile_figure(x / 12.0, [("deflection (in)", n["deflection"], r["y"]),
                                    ("slope (rad)", n["slope"], r["S"]),
                                    ("moment (in-lbs)", n["moment"], r["M"])],
                         "Quarn (500 increments, every 10th node) and the closed form")
    return rows, svg(fig)


def checks(runner):
    out = []
    long_ = runner.run("elastic-long-pile.qin")
    long2 = runner.run("elastic-long-pile.qin", {"Increments": 250})
    for res in (long_, long2):
        n = nodes(res, 1)
        if abs(n["bendingStiffness"][5] - EI) > 1e-6 * EI or abs(n["soilModulus"][5] - KH) > 1e-9 * KH:
            raise RuntimeError("elastic-long-pile.qin does not hold the pile and soil of checks_beam.py")
    L = 1200.0
    b = beam.beta(EI, KH)
    finite = beam.FiniteBeam(EI, KH, L)
    longref = "elastic-long-pile.qin (and the same with <code>Increments 250</code>)"

    # The long-pile formulas are those of the semi-infinite beam; the pile is 100 ft long
    # (beta L = 9.58). The finite-length effect is bounded, without the formula under test, by the
    # difference between the exact free-tipped beams of 100 ft and of 200 ft.
    finite2 = beam.FiniteBeam(EI, KH, 2 * L)

    def length_effect(head, v1, v2):
        x = np.linspace(0, L, 501)
        a, c = finite.solve(head, v1, v2)(x), finite2.solve(head, v1, v2)(x)
        return {k: float(np.max(np.abs(a[k] - c[k]))) for k in ("y", "S", "M", "V")}

    cases = [
        ("B1", 1, "Long pile, free head, head shear", beam.long_free_head(EI, KH, 1.0e4, 0.0),
         ("moment", 1.0e4, 0.0), ("y", "S"),
         "y<sub>0</sub> = P/(2EIβ³), θ<sub>0</sub> = −P/(2EIβ²); profile y = (P/2EIβ³) e<sup>−βx</sup> cos βx"),
        ("B2", 2, "Long pile, free head, head moment", beam.long_free_head(EI, KH, 0.0, 1.0e6),
         ("moment", 0.0, 1.0e6), ("y", "S"),
         "y<sub>0</sub> = M/(2EIβ²), θ<sub>0</sub> = −M/(EIβ); profile y = (M/2EIβ²) e<sup>−βx</sup> (cos βx − sin βx)"),
        ("B3", 3, "Long pile, fixed head, head shear", beam.long_fixed_head(EI, KH, 1.0e4),
         ("slope", 1.0e4, 0.0), ("y", "M"),
         "y<sub>0</sub> = P/(4EIβ³), M<sub>0</sub> = −P/(2β); profile y = (P/4EIβ³) e<sup>−βx</sup> (cos βx + sin βx)"),
    ]
    for cid, case, title, semi, fin, what, formula in cases:
        rows, fig = _compare(long_, long2, case, semi, what)
        trunc = length_effect(*fin)
        unitkey = {"in": "y", "rad": "S", "in-lbs": "M", "lbs": "V"}
        for r in rows:
            r.tolerance += trunc[unitkey[r.unit]]
        out.append(Check(
            cid, title,
            "Deflection, slope, moment and shear along a long elastic pile under a load at its head, "
            "and the head values, against the closed form of the semi-infinite beam.",
            cite("hetenyi1946", "the semi-infinite beam loaded at its end") + ": " + formula + ".",
            ["hetenyi1946", "richardson1911"], [longref + f", load case {case}"], rows,
            TOL_FD + f" Plus the finite-length effect: the pile is 100 ft long (βL = {b * L:.2f}); the exact "
            "solutions of the free-tipped beams of 100 ft and of 200 ft differ by at most "
            f"{trunc['y']:.2e} in in deflection and {trunc['M']:.2e} in-lbs in moment, and that bound is added.",
            figure=fig))

    # Pile-head stiffness terms.
    st, st2 = long_["stiffness"], long2["stiffness"]
    terms = beam.long_head_terms(EI, KH)
    fterms, fterms2 = finite.head_stiffness(), finite2.head_stiffness()
    rows = []
    formulas = {"K22": "4EIβ³", "K23": "2EIβ²", "K32": "2EIβ²", "K33": "2EIβ"}
    units = {"K22": "lb/in", "K23": "lbs/rad", "K32": "in-lbs/in", "K33": "in-lbs/rad"}
    for key in ("K22", "K23", "K32", "K33"):
        q = st["levels"][0][key]
        q2 = st2["levels"][0][key]
        spread = max(abs(lv[key] - q) for lv in st["levels"])
        tol = float(fd_tolerance(q, q2, terms[key])) + abs(fterms2[key] - fterms[key]) + spread
        rows.append(Row(f"{key} = {formulas[key]} (load level 1 of 10)", units[key], q, terms[key], tol))
    out.append(Check(
        "B4", "Pile-head stiffness terms of a long pile",
        "The stiffness terms K22, K23, K32 and K33 that Quarn computes from its twenty runs with the head "
        "held against rotation or against deflection (option ComputeKmatrix), for a linear pile and soil, "
        "against the stiffness matrix of the semi-infinite beam.",
        cite("hetenyi1946", "the semi-infinite beam") + ": inverting the head flexibilities y = P/(2EIβ³) + M/(2EIβ²), "
        "θ = −P/(2EIβ²) − M/(EIβ) gives K22 = 4EIβ³, K23 = K32 = 2EIβ², K33 = 2EIβ.",
        ["hetenyi1946", "richardson1911"], [longref + ", ComputeKmatrix YES"], rows,
        TOL_FD + " Plus the finite-length effect (the difference between the terms of the exact beams of 100 ft "
        "and 200 ft) and the spread of the ten load levels (zero for a linear system up to round-off)."))

    # Finite pile.
    fin_ = runner.run("elastic-finite-pile.qin")
    fin2 = runner.run("elastic-finite-pile.qin", {"Increments": 250})
    Lf = 300.0
    fb = beam.FiniteBeam(EI, KH, Lf)
    finref = "elastic-finite-pile.qin (and the same with <code>Increments 250</code>)"
    for cid, case, title, ref, what in (
            ("B5", 1, "Short pile (βL = 2.4), free head, shear and moment", fb.solve("moment", 1.0e4, 5.0e5), ("y", "S")),
            ("B6", 2, "Short pile (βL = 2.4), fixed head, shear", fb.solve("slope", 1.0e4, 0.0), ("y", "M"))):
        rows, fig = _compare(fin_, fin2, case, ref, what)
        out.append(Check(
            cid, title,
            "Deflection, slope, moment and shear of a 25 ft elastic pile whose tip moves and rotates (a short "
            "pile), against the exact solution of the beam of finite length with a free end.",
            cite("hetenyi1946", "beams of finite length") + ": y = Σ C<sub>i</sub> e<sup>r<sub>i</sub>x</sup> "
            "over the four roots of EI r⁴ + E<sub>s</sub> = 0, the constants from the two head conditions and "
            "M = V = 0 at the tip, solved here exactly.",
            ["hetenyi1946", "richardson1911"], [finref + f", load case {case}"], rows, TOL_FD, figure=fig))
    st, st2 = fin_["stiffness"], fin2["stiffness"]
    fterms = fb.head_stiffness()
    rows = []
    for key in ("K22", "K23", "K32", "K33"):
        q, q2 = st["levels"][0][key], st2["levels"][0][key]
        spread = max(abs(lv[key] - q) for lv in st["levels"])
        rows.append(Row(f"{key} (load level 1 of 10)", units[key], q, fterms[key],
                        float(fd_tolerance(q, q2, fterms[key])) + spread))
    out.append(Check(
        "B7", "Pile-head stiffness terms of a short pile",
        "K22, K23, K32 and K33 of the 25 ft pile, where the long-pile formulas no longer hold, against the "
        "stiffness of the exact finite beam (head deflection and rotation under a unit shear with the head "
        "held against rotation, and under a unit moment with the head held against deflection).",
        cite("hetenyi1946", "beams of finite length") + f"; for comparison the long-pile values would be K22 = 4EIβ³ = "
        f"{terms['K22']:.5g} lb/in and K33 = 2EIβ = {terms['K33']:.5g} in-lbs/rad.",
        ["hetenyi1946", "richardson1911"], [finref + ", ComputeKmatrix YES"], rows,
        TOL_FD + " Plus the spread of the ten load levels."))

    # P-delta.
    Q = 4.0e6
    fq = beam.FiniteBeam(EI, KH, L, Q)
    rows, fig = _compare(long_, long2, 4, fq.solve("moment", 1.0e4, 0.0), ("y", "S"))
    amp = fq.solve("moment", 1.0e4, 0.0)(0.0)["y"][0] / finite.solve("moment", 1.0e4, 0.0)(0.0)["y"][0]
    out.append(Check(
        "B8", "Axial compression on a long pile (P-delta)",
        f"The beam-column term Q y'': a free-headed long pile with 10 kips of shear and Q = 4000 kips of "
        f"axial compression ({Q / math.sqrt(KH * EI):.3f} of √(E<sub>s</sub>EI)) deflects {amp:.4f} times "
        "as much as without it.",
        cite("hetenyi1946", "beams on elastic foundation under axial forces") +
        ": the four roots of EI r⁴ + Q r² + E<sub>s</sub> = 0, the same end conditions with "
        "V = EI y''' + Q y'; solved here exactly.",
        ["hetenyi1946", "richardson1911"], [longref + ", load case 4"], rows, TOL_FD, figure=fig))

    out.append(_buckling(runner, L))
    return out


def _buckling(runner, L):
    """Bisect on the axial thrust for the load at which Quarn stops with runtime error 12."""
    qcr = beam.critical_thrust(EI, KH, L)
    base = "1 1 10000.0 0.0 9000000.0 1"

    def stops(Q, increments):
        res = runner.run("elastic-buckling.qin", {"Increments": increments},
                         replace=[(base, f"1 1 10000.0 0.0 {Q:.6f} 1")])
        numbers = [e["number"] for e in res["errors"]]
        if res["returnCode"] <= 0 and not numbers:
            return False
        if res["returnCode"] == 212:
            return True
        raise RuntimeError(f"buckling run at Q = {Q}: return code {res['returnCode']} {numbers}")

    found = {}
    for inc in (500, 250):
        lo, hi = 0.9 * qcr, 1.1 * qcr
        if stops(lo, inc) or not stops(hi, inc):
            found[inc] = (math.nan, math.nan)
            continue
        for _ in range(14):
            mid = 0.5 * (lo + hi)
            if stops(mid, inc):
                hi = mid
            else:
                lo = mid
        found[inc] = (lo, hi)
    (lo, hi), (lo2, hi2) = found[500], found[250]
    q, q2 = 0.5 * (lo + hi), 0.5 * (lo2 + hi2)
    tol = float(fd_tolerance(q, q2, qcr)) + (hi - lo) + (hi2 - lo2)
    rows = [Row("critical axial thrust (bisection between a run that ends normally and one that stops)", "lbs",
                q, qcr, tol)]
    return Check(
        "B9", "Buckling of a long pile under axial compression",
        "The thrust at which the pile with its soil loses stability: below it the run ends normally, above it "
        "the run stops with runtime error 12 (the case converges on a system that is not stable). Quarn's "
        "critical thrust is found by bisection on the thrust of the input (14 halvings from ±10 %).",
        cite("hetenyi1946", "beams under axial forces") + " and " + cite("timoshenko1961", "2.10") + ": the smallest Q at "
        "which the homogeneous end conditions of the finite beam-column (free head, free tip) have a "
        "nontrivial solution, found here by bisection on the determinant of the exact 4×4 system; for a "
        "semi-infinite beam with a free end the determinant vanishes at Q = √(kEI) (the roots are then "
        "r = −e<sup>±iπ/3</sup>(k/EI)<sup>1/4</sup>).",
        ["hetenyi1946", "timoshenko1961", "richardson1911"],
        ["elastic-buckling.qin (its thrust varied; also with <code>Increments 250</code>)"], rows,
        TOL_FD + " Plus the widths of the two bisection brackets.",
        notes=f"Quarn's brackets: 500 increments [{lo:.6e}, {hi:.6e}] lbs, 250 increments [{lo2:.6e}, {hi2:.6e}] lbs. "
        f"The semi-infinite beam with a free end buckles at √(E<sub>s</sub>EI) = {math.sqrt(KH * EI):.6e} lbs, "
        f"{(math.sqrt(KH * EI) / qcr - 1):.2%} above the 100 ft pile: at that thrust the buckling mode decays from a "
        "free end only as exp(−0.71 βx), so the modes of the two free ends of a 100 ft pile (βL = 9.6) still interact "
        "by about 10<sup>−3</sup>.")
