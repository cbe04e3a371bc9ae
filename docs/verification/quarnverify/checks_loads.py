"""Group 6: LRFD factored loads against hand arithmetic; the pile-length study against the finite beam."""

import numpy as np

from . import beam, checks_beam
from .common import fd_tolerance
from .manual import Check, Row, cite, plt, svg
from .run import input_path

INTRO = """<p>Two derived computations: the factored loads of the load combinations of an LRFD analysis,
with the factored moment capacity each is checked against, and the study of pile-head deflection
against pile length, which analyses the pile again at 20 shorter lengths.</p>"""

LOAD_TYPES = ["DL", "LL", "EQ", "IM", "W", "HW", "Ice", "Hs", "Lr", "rain", "snow", "Tm", "Sp"]


def parse_lrfd(text):
    """The unfactored load groups and the combinations, read here from the input text."""
    lines = [l for l in text.splitlines()]
    i = lines.index("LRFD LOADS") + 1
    n = int(lines[i].split()[0])
    groups, i = [], i + 1
    for _ in range(n):
        f = lines[i].replace(",", " ").split()
        groups.append({"type": int(f[1]), "H": float(f[2]), "M": float(f[3]), "P": float(f[4])})
        i += 1 + int(f[5])
    i = lines.index("LRFD FACTORS AND CASES") + 1
    m = int(lines[i].split()[0])
    combos, i = [], i + 1
    for _ in range(m):
        f = [float(v) for v in lines[i].replace(",", " ").split()]
        combos.append({"factors": f[1:14], "phi": f[14] if f[14] > 0 else 0.75, "name": lines[i + 1].strip()})
        i += 2
    return groups, combos


def lrfd(runner):
    name = "examples/prestressed-square-pile-lrfd-si.qin"
    res = runner.run(name)
    groups, combos = parse_lrfd(input_path(name).read_text())
    u = res["units"]
    rows, table = [], []
    passes_ok = True
    for j, (combo, case, perf) in enumerate(zip(combos, res["cases"], res["lrfdPerformance"]), 1):
        g = combo["factors"]
        H = sum(g[q["type"] - 1] * q["H"] for q in groups)
        M = sum(g[q["type"] - 1] * q["M"] for q in groups)
        P = sum(g[q["type"] - 1] * q["P"] for q in groups)
        terms = " + ".join(f"{g[q['type'] - 1]:g}·{LOAD_TYPES[q['type'] - 1]}" for q in groups if g[q["type"] - 1])
        table.append(f"<tr><td class='q'>{j} {combo['name']}</td><td class='q'>{terms}</td><td>{H:g}</td>"
                     f"<td>{M:g}</td><td>{P:g}</td></tr>")
        for label, q, ref, unit in (("shear", case["head"]["shear"], H, u["force"]),
                                    ("moment", case["head"]["moment"], M, u["moment"]),
                                    ("axial thrust", case["head"]["axial"], P, u["force"])):
            rows.append(Row(f"combination {j} ({combo['name']}): factored head {label}", unit, float(q), float(ref),
                            1e-9 * max(abs(ref), 1.0)))
        # The factored capacity: the resistance factor times Mn of the section's table at the combination's thrust.
        tables = res["sections"][perf["section"] - 1]["tables"]
        Mn = next(t["nominalMoment"] for t in tables if abs(t["axialThrust"] - P) <= 1e-9 * max(1.0, abs(P)))
        rows.append(Row(f"combination {j}: factored moment capacity φ M<sub>n</sub> = {combo['phi']:g} × {Mn:.4f}",
                        u["moment"], float(perf["factoredCapacity"]), combo["phi"] * Mn, 1e-9 * Mn))
        passes_ok &= perf["passes"] == (abs(perf["maxMoment"]) <= combo["phi"] * Mn)
    notes = ("<p>Hand arithmetic, Q = Σ γ<sub>i</sub> Q<sub>i</sub> over the load groups of the input:</p><table><tr>"
             "<th class='q'>Combination</th><th class='q'>Factors</th><th>shear (kN)</th><th>moment (kN-m)</th>"
             "<th>axial (kN)</th></tr>" + "".join(table) + "</table>")
    return Check(
        "L1", "LRFD factored loads and factored capacities",
        "The factored pile-head shear, moment and axial thrust of every load combination of the LRFD example, the "
        "factored moment capacity each combination is checked against, and the verdict of the check.",
        cite("aashto2017", "3.4.1") + ": the factored load Q = Σ η<sub>i</sub> γ<sub>i</sub> Q<sub>i</sub> (η<sub>i</sub> = 1), "
        "with the load factors of each combination in the input; the factored resistance φ M<sub>n</sub> with the "
        "combination's flexure resistance factor and the nominal moment of the section's table at that thrust.",
        ["aashto2017"], [name], rows,
        "10<sup>−9</sup> of the value: sums of a few products of numbers given in the input, exact but for round-off.",
        notes=notes, condition=("the verdict of every combination (passes) equals |M<sub>max</sub>| ≤ φ M<sub>n</sub>",
                                bool(passes_ok)))


def length_study(runner):
    name = "elastic-length-study.qin"
    res = runner.run(name)
    res2 = runner.run(name, {"Increments": 50})
    EI, KH = checks_beam.EI, checks_beam.KH
    rows, fig_data = [], []
    for study, study2, (head, v2), label in zip(res["lengthStudies"], res2["lengthStudies"],
                                                (("moment", 0.0), ("slope", 0.0)), ("free head", "fixed head")):
        Ls, yq, yr, mq, mr = [], [], [], [], []
        worst_y = worst_m = None
        for p, p2 in zip(study["points"], study2["points"]):
            L = p["pileLength"] * 12.0
            f = beam.FiniteBeam(EI, KH, L).solve(head, 1.0e4, v2)
            x = np.linspace(0.0, L, 4001)
            prof = f(x)
            y0 = float(prof["y"][0])
            im = int(np.argmax(np.abs(prof["M"])))
            m0 = float(prof["M"][im])
            # Round-off: the difference equations hold the soil spring as Es h^4 beside beam terms of
            # order EI; their condition number is about 16 EI / (Es h^4) (largest over smallest
            # eigenvalue of the operator), and the solution's relative error is bounded by that
            # number times the unit roundoff 1.1e-16.
            h = L / 100.0
            roundoff = 16.0 * 1.1e-16 * EI / (KH * h**4)
            ty = float(fd_tolerance(p["headDeflection"], p2["headDeflection"], y0)) + roundoff * abs(y0)
            tm = float(fd_tolerance(p["maxMoment"], p2["maxMoment"], m0)) + roundoff * abs(m0)
            ry = Row(f"{label}, L = {p['pileLength']:.4g} ft: head deflection", "in", p["headDeflection"], y0, ty)
            rm = Row(f"{label}, L = {p['pileLength']:.4g} ft: largest moment", "in-lbs", p["maxMoment"], m0, tm)
            for r, kind in ((ry, "y"), (rm, "m")):
                score = abs(r.difference) / r.tolerance
                cur = worst_y if kind == "y" else worst_m
                if cur is None or score > abs(cur.difference) / cur.tolerance:
                    if kind == "y":
                        worst_y = r
                    else:
                        worst_m = r
            Ls.append(p["pileLength"])
            yq.append(p["headDeflection"])
            yr.append(y0)
            mq.append(p["maxMoment"])
            mr.append(m0)
        worst_y.quantity += f" (the worst of {len(Ls)} lengths relative to its tolerance)"
        worst_m.quantity += f" (the worst of {len(Ls)} lengths relative to its tolerance)"
        full = Row(f"{label}: number of trial lengths recorded", "–", float(len(Ls)), 20.0, 0.0)
        rows += [worst_y, worst_m, full]
        fig_data.append((label, Ls, yq, yr))
    fig, ax = plt.subplots(figsize=(5.4, 3.6))
    for (label, Ls, yq, yr), c in zip(fig_data, ("#1f4e8c", "#2ca02c")):
        Lf = np.linspace(min(Ls), max(Ls), 200)
        head = "moment" if label == "free head" else "slope"
        ax.plot(Lf, [beam.FiniteBeam(EI, KH, L * 12).solve(head, 1e4, 0.0)(0.0)["y"][0] for L in Lf], "-", color=c,
                label=f"{label}: closed form")
        ax.plot(Ls, yq, "o", ms=4, mfc="none", color="#d62728")
    ax.plot([], [], "o", mfc="none", color="#d62728", label="Quarn (length study)")
    ax.set_xlabel("pile length (ft)")
    ax.set_ylabel("head deflection (in)")
    ax.set_yscale("log")
    ax.legend(fontsize=7)
    fig.tight_layout()
    return Check(
        "L2", "Pile-head deflection against pile length",
        "The length study of an elastic 40 ft pile under 10 kips (free and fixed head): the head deflection and the "
        "largest moment of each of the 20 trial lengths, from 40 ft down to 2 ft.",
        cite("hetenyi1946", "beams of finite length") + ": the exact solution of the free-tipped beam of each trial length.",
        ["hetenyi1946", "richardson1911"], [name + " (and with <code>Increments 50</code>)"], rows,
        "Twice the Richardson estimate of the finite-difference error from the study run on 100 and on 50 "
        "increments (each trial keeps the number of increments, so both meshes shrink with the pile), plus the "
        "round-off bound of the difference equations: their condition number, about 16 EI/(E<sub>s</sub>h⁴), times the "
        "unit roundoff 1.1·10<sup>−16</sup>, relative to the value. For the 2 ft trial on 100 increments that bound is "
        f"{16 * 1.1e-16 * EI / (KH * (24.0 / 100) ** 4):.1e}; on 500 increments it would be "
        f"{16 * 1.1e-16 * EI / (KH * (24.0 / 500) ** 4):.1%}, which is why this input uses 100.",
        figure=svg(fig),
        notes="Not compared: the largest <i>shear</i> of the trials. Round-off grows as h shrinks: the same study on 500 "
        "increments (h = 0.048 in for the 2 ft trial) gives a head deflection of 1.3957 in against the exact 1.3889 in "
        "(+0.49 %), and a shear at node 2 of 18.4 kips against about 10 kips at nodes 1 and 3, which then stands as the "
        "largest shear of the trial. The shear, a third difference over h³, is the most exposed quantity.")


def checks(runner):
    return [lrfd(runner), length_study(runner)]
