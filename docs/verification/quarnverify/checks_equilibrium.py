"""Group 3: equilibrium of every solved case of the bundled examples, and mesh convergence."""
import numpy as np

from . import beam, checks_beam, checks_matlock
from .manual import Check, Row, cite, plt, svg

EXAMPLES = ["examples/soft-clay-pipe-pile.qin", "examples/cased-drilled-shaft-clay-over-sand.qin",
            "examples/prestressed-square-pile-lrfd-si.qin"]
# The balance of a case is a sum of some 500 products of nodal values; its round-off is a few
# units of 1e-16 per term relative to the sum of their magnitudes. The limit 1e-10 of that sum
# leaves the iteration and the printed digits out of it: both equations hold for whatever
# deflections the last solution gave.
ROUNDOFF_BALANCE = 1e-10

INTRO = """<p>Two properties that any correct solution has whatever the soil and the section:
the pile as a whole is in equilibrium under the loads at its head, the soil reactions and the
distributed loads; and the finite-difference solution approaches the exact one as the increments
shrink, at the rate of the scheme (second order for central differences).</p>
<p>Equilibrium is computed here from the node table of the JSON alone. With x along the pile from the
head (0) to the tip (L), p the soil reaction and w the distributed load per unit length, V = EI y''' + Q y'
and M = EI y'' give dV/dx = p + w and dM/dx = V − Q y'. Integrating over the pile with V = M = 0 at
the free tip:</p>
<p style="margin-left:2em">force: P<sub>t</sub> + ∫ (p + w) dx = 0<br>
moment about the tip: M<sub>t</sub> + P<sub>t</sub> L + ∫ (L − x)(p + w) dx − Q (y<sub>tip</sub> − y<sub>head</sub>) = 0</p>
<p>where P<sub>t</sub>, M<sub>t</sub> are the head shear and moment of the case (computed ones for a fixed
or restrained head) and Q its axial thrust. The integrals use the trapezoidal rule on the nodes: the
difference equations of all nodes, summed with the trapezoidal weights, telescope to exactly these two
balances, so they hold to round-off and not only to O(h²).</p>"""


def _balance(case):
    n = {k: np.asarray(v, dtype=float) for k, v in case["nodes"].items()}
    x, q, y = n["depth"], n["soilReaction"] + n["distributedLoad"], n["deflection"]
    L = x[-1]
    Pt, Mt, Q = case["head"]["shear"], case["head"]["moment"], case["head"]["axial"]
    force = Pt + np.trapz(q, x)
    fscale = abs(Pt) + np.trapz(np.abs(q), x)
    moment = Mt + Pt * L + np.trapz((L - x) * q, x) - Q * (y[-1] - y[0])
    mscale = abs(Mt) + abs(Pt) * L + np.trapz((L - x) * np.abs(q), x) + abs(Q) * (abs(y[-1]) + abs(y[0]))
    return force, fscale, moment, mscale


def checks(runner):
    out = []
    for i, name in enumerate(EXAMPLES, 1):
        res = runner.run(name)
        if res["returnCode"] > 0:
            raise RuntimeError(f"{name} stopped with return code {res['returnCode']}")
        u = res["units"]
        rows = []
        for case in res["cases"]:
            f, fs, m, ms = _balance(case)
            label = f"combination {case['number']}" if case["lrfd"] else f"load case {case['number']}"
            rows.append(Row(f"{label}: force balance", u["force"], float(f), 0.0, ROUNDOFF_BALANCE * fs, fs))
            rows.append(Row(f"{label}: moment balance about the tip", u["moment"], float(m), 0.0,
                            ROUNDOFF_BALANCE * ms, ms))
        out.append(Check(
            f"E{i}", f"Equilibrium of every case of {name.split('/')[-1]}",
            "The force and moment balance of the whole pile, from the head values and the node table that "
            "Quarn writes (soil reaction, distributed load, deflection), for every solved case of a bundled "
            "example (nonlinear soil and, where the example has one, nonlinear sections).",
            "Statics of the pile as a free body: the two balances above, evaluated here from the JSON.",
            [], [name], rows,
            f"{ROUNDOFF_BALANCE:g} of the sum of the magnitudes of the terms (shown as 'of the largest'): the "
            "balances hold exactly for the discrete solution, so only round-off remains (about 500 terms, "
            "each exact to 10<sup>−16</sup> relative; the residuals found are near 10<sup>−12</sup>). A wrong reaction, load or head value at any node "
            "shows as a residual of its own size."))
    out += _convergence(runner)
    return out


def _order_check(cid, title, name, meshes, errors_of, coarse_bh2, fine_bh2, what, ref_text, cites, scale_text):
    """Observed order from the errors against an exact solution on meshes from 40 to 500 increments."""
    errs = {}
    for n in meshes:
        errs[n] = errors_of(runner_cache[0].run(name, {"Increments": n}))
    h = 1.0 / np.array(meshes, dtype=float)
    rows, series = [], {}
    for key, label in what:
        e = np.array([errs[n][key] for n in meshes])
        p = np.polyfit(np.log(h), np.log(e), 1)[0]
        rows.append(Row(f"observed order of the {label} (least-squares slope of log error over log h, "
                        f"{meshes[0]} to {meshes[-1]} increments)", "–", float(p), 2.0, coarse_bh2))
        local = np.log(e[:-1] / e[1:]) / np.log(h[:-1] / h[1:])
        rows.append(Row(f"observed order of the {label} between {meshes[-2]} and {meshes[-1]} increments "
                        "(the finest pair)", "–", float(local[-1]), 2.0, fine_bh2))
        series[label] = e
    fig, ax = plt.subplots(figsize=(5.2, 3.6))
    for label, e in series.items():
        ax.loglog(meshes, e, "o-", ms=4, label=label)
    e0 = list(series.values())[0]
    ax.loglog(meshes, e0[0] * (np.array(meshes) / meshes[0]) ** -2.0, "k--", lw=0.8, label="slope −2")
    ax.set_xlabel("number of increments")
    ax.set_ylabel("|Quarn − exact|")
    ax.legend(fontsize=7)
    ax.set_title("Error against the number of increments", fontsize=9)
    fig.tight_layout()
    return Check(
        cid, title,
        "The finite-difference error falls as h²: the error of Quarn against the exact solution on "
        f"{len(meshes)} meshes from {meshes[0]} to {meshes[-1]} increments, and its observed order.",
        ref_text, cites, [name + " with <code>Increments</code> " + ", ".join(map(str, meshes))], rows,
        "The error of a second-order scheme expands as c₂h² + c₄h⁴ + …, so its observed order is "
        f"2 + O({scale_text}). The tolerance is that quantity at the coarser mesh of the comparison: {coarse_bh2:.3f} "
        f"for the fit over all meshes (set by the coarsest), {fine_bh2:.1e} for the finest pair. A first-order term "
        "(a boundary condition or a load taken at the wrong node) would give an order near 1.",
        figure=svg(fig))


runner_cache = [None]


def _convergence(runner):
    runner_cache[0] = runner
    meshes = [40, 50, 80, 100, 125, 160, 200, 250, 320, 400, 500]
    EI, KH = checks_beam.EI, checks_beam.KH
    fb = beam.FiniteBeam(EI, KH, 1200.0).solve("moment", 1.0e4, 0.0)

    def long_errors(res):
        c = res["cases"][0]
        x = np.asarray(c["nodes"]["depth"])
        return {"y": abs(c["head"]["deflection"] - fb(0.0)["y"][0]),
                "M": float(np.max(np.abs(np.asarray(c["nodes"]["moment"]) - fb(x)["M"])))}

    bh = beam.beta(EI, KH) * 1200.0 / meshes[0]
    c1 = _order_check("C1", "Order of convergence: constant subgrade modulus", "elastic-long-pile.qin", meshes,
                      long_errors, bh**2, (beam.beta(EI, KH) * 1200.0 / meshes[-2]) ** 2,
                      [("y", "head deflection"), ("M", "moment along the pile (largest error)")],
                      cite("hetenyi1946") + ": the exact solution of the 100 ft beam (load case 1 of check B1).",
                      ["hetenyi1946"], "(βh)²")

    T, ZMAX = checks_matlock.T, checks_matlock.ZMAX

    def matlock_errors(res):
        c = res["cases"][0]
        z = np.asarray(c["nodes"]["depth"]) / T
        A, _ = beam.matlock_reese_series(ZMAX, z)
        ay = c["head"]["deflection"] * checks_matlock.EI / (1.0e4 * T**3)
        am = np.asarray(c["nodes"]["moment"]) / (1.0e4 * T)
        return {"y": abs(ay - A["y"][0]), "M": float(np.max(np.abs(am - A["m"])))}

    c2 = _order_check("C2", "Order of convergence: subgrade modulus proportional to depth",
                      "elastic-linear-subgrade.qin", meshes, matlock_errors,
                      (ZMAX / meshes[0]) ** 2, (ZMAX / meshes[-2]) ** 2,
                      [("y", "head deflection coefficient A<sub>y</sub>"),
                       ("M", "moment coefficient A<sub>m</sub> (largest error)")],
                      cite("matlock1960") + ": the exact series solution of check M2.", ["matlock1960"], "(h/T)²")
    return [c1, c2, _examples_study(runner, meshes)]


def _examples_study(runner, meshes):
    """Head deflection and largest moment of the bundled examples from 40 to 500 increments."""
    fig, axes = plt.subplots(1, 2, figsize=(9.0, 3.4))
    rows = []
    for name in EXAMPLES:
        vals = {}
        for n in meshes:
            res = runner.run(name, {"Increments": n, "MaxIterations": 1000})
            if res["returnCode"] > 0:
                continue
            vals[n] = [(c["head"]["deflection"], c["maxMoment"]) for c in res["cases"]]
            units = res["units"]
        ref = vals[max(vals)]
        short = name.split("/")[-1].replace(".qin", "")
        for ci in range(len(ref)):
            ns = sorted(vals)
            y = np.array([vals[n][ci][0] for n in ns])
            m = np.array([vals[n][ci][1] for n in ns])
            axes[0].plot(ns, (y / y[-1] - 1) * 100, "o-", ms=3, label=f"{short} {ci + 1}")
            axes[1].plot(ns, (m / m[-1] - 1) * 100, "o-", ms=3)
            i100 = ns.index(100)
            rows.append(Row(f"{short}, case {ci + 1}: head deflection at 100 increments against 500", units["length"],
                            float(y[i100]), float(y[-1]), 0.0))
            rows.append(Row(f"{short}, case {ci + 1}: largest moment at 100 increments against 500", units["moment"],
                            float(m[i100]), float(m[-1]), 0.0))
    for ax, t in zip(axes, ("head deflection", "largest moment")):
        ax.set_xlabel("number of increments")
        ax.set_ylabel("% from 500 increments")
        ax.set_title(t, fontsize=9)
        ax.axhline(0, color="#888", lw=0.6)
    axes[0].legend(fontsize=6)
    fig.tight_layout()
    return Check(
        "S1", "Mesh study of the bundled examples",
        "How the head deflection and the largest moment of every case of the three examples change from "
        "40 to 500 increments (with up to 1000 iterations, the examples' own tolerances).",
        "No exact solution: the values at 500 increments.", [], EXAMPLES, rows,
        "None: a study, not a check.", figure=svg(fig), study=True,
        notes="The examples converge, but not at a clean second order: their changes from one mesh to the "
        "next are not monotone, and their observed orders from triplets of meshes (n, 2n, 4n) scatter widely, "
        "from below 0 to about 5. Three causes, each first-order or worse in h: a layer boundary or a section boundary that falls "
        "between two nodes moves by up to half an increment as the mesh changes (the property jumps there); "
        "nonlinear sections get the bending stiffness of node 2 at nodes 1 to 3; and the nonlinear iteration stops "
        "when the largest change of deflection is below the tolerance (10<sup>−5</sup> in), which is of the size "
        "of the differences between fine meshes. Below about 10<sup>−6</sup> in the fixed-point iteration of the "
        "soft-clay example no longer converges at some meshes (its largest change stalls near that size). The "
        "spread from 100 to 500 increments is the practical measure: a few hundredths of a per cent to a few "
        "tenths.")
