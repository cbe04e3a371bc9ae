"""Group 2: soil modulus proportional to depth, against Matlock and Reese's nondimensional solution."""
import numpy as np

from . import beam
from .common import ROUNDOFF, fd_estimate, fd_tolerance, nodes
from .manual import Check, Row, cite, plt, svg

E, I, WIDTH, K_BOTTOM, LENGTH = 29.0e6, 2549.3, 24.0, 683.0, 68.3 * 12.0
EI = E * I
NH = WIDTH * K_BOTTOM / LENGTH          # Es = nh x, lb/in^3
T = (EI / NH) ** 0.2                    # relative stiffness factor, in
ZMAX = LENGTH / T

# Long-pile (Zmax >= 5) coefficients at the ground surface as published by Matlock and Reese
# (1960) and reproduced by Reese and Van Impe (2001): free head, and the fixed-head values.
PUBLISHED = {"Ay": 2.435, "As": -1.623, "By": 1.623, "Bs": -1.750, "Am_max": 0.772,
             "Fy": 0.93, "Fm": -0.93}
DECIMALS = {"Ay": 3, "As": 3, "By": 3, "Bs": 3, "Am_max": 3, "Fy": 2, "Fm": 2}

INTRO = f"""<p>When the soil modulus grows in proportion to depth, E<sub>s</sub> = n<sub>h</sub> x, the
pile's response is a function of Z = x/T alone, with T = (EI/n<sub>h</sub>)<sup>1/5</sup>:
y = A<sub>y</sub> P T³/EI + B<sub>y</sub> M T²/EI, S = A<sub>s</sub> P T²/EI + B<sub>s</sub> M T/EI,
moment = A<sub>m</sub> P T + B<sub>m</sub> M ({cite('matlock1960')}). The input gives the elastic
subgrade a modulus k growing linearly from 0 at the surface to 683 pci at the tip on a 24 in width,
so n<sub>h</sub> = {NH:.6g} lb/in³, T = {T:.5g} in and Z<sub>max</sub> = {ZMAX:.4f}: a long pile.</p>
<p>Two references: the published coefficients of the long pile, and the exact solution of the same
nondimensional equation d⁴y/dZ⁴ + Z y = 0 computed here as a power series (y = Σ a<sub>n</sub>Z<sup>n</sup>
with a<sub>n+4</sub> = −a<sub>n−1</sub>/((n+1)(n+2)(n+3)(n+4)), 400 terms, tip conditions
y'' = y''' = 0 at Z<sub>max</sub>), which has no discretisation error.</p>"""


def checks(runner):
    res = runner.run("elastic-linear-subgrade.qin")
    res2 = runner.run("elastic-linear-subgrade.qin", {"Increments": 250})
    n1, n2, n3 = (nodes(res, c) for c in (1, 2, 3))
    c1, c2, c3 = (nodes(res2, c) for c in (1, 2, 3))
    x = n1["depth"]
    if abs(n1["soilModulus"][-1] - NH * LENGTH) > 1e-6 * NH * LENGTH or abs(n1["bendingStiffness"][3] - EI) > 1e-6 * EI:
        raise RuntimeError("elastic-linear-subgrade.qin does not hold the pile and soil of checks_matlock.py")
    P, M = 1.0e4, 1.0e6
    z = x / T
    A, B = beam.matlock_reese_series(ZMAX, z)
    # Fixed head: B-solution scaled to cancel the head slope of the A-solution.
    fm = -A["s"][0] / B["s"][0]
    F = {k: A[k] + fm * B[k] for k in A}

    def coeffs(a, b, c):
        """Nondimensional head values of Quarn's three cases."""
        am = a["moment"] / (P * T)
        i = int(np.argmax(am))
        return {"Ay": a["deflection"][0] * EI / (P * T**3), "As": a["slope"][0] * EI / (P * T**2),
                "By": b["deflection"][0] * EI / (M * T**2), "Bs": b["slope"][0] * EI / (M * T),
                "Am_max": am[i], "Z_Am_max": a["depth"][i] / T,
                "Fy": c["deflection"][0] * EI / (P * T**3), "Fm": c["moment"][0] / (P * T)}

    q, q2 = coeffs(n1, n2, n3), coeffs(c1, c2, c3)
    exact = {"Ay": A["y"][0], "As": A["s"][0], "By": B["y"][0], "Bs": B["s"][0],
             "Am_max": float(np.max(A["m"])), "Fy": F["y"][0], "Fm": fm}
    names = {"Ay": "A<sub>y</sub> at Z = 0 (free head, shear)", "As": "A<sub>s</sub> at Z = 0",
             "By": "B<sub>y</sub> at Z = 0 (free head, moment)", "Bs": "B<sub>s</sub> at Z = 0",
             "Am_max": "largest A<sub>m</sub>", "Fy": "F<sub>y</sub>: y<sub>0</sub> EI/(P T³), fixed head",
             "Fm": "F<sub>m</sub>: M<sub>0</sub>/(P T), fixed head"}
    pub_rows, exact_rows = [], []
    # The accuracy of the 1960 table, judged for each coefficient from the others of the same table:
    # the largest relative difference between a published value and the exact series, leaving the
    # coefficient itself out (so that an error in one published value cannot widen its own tolerance).
    rel = {k: abs(PUBLISHED[k] - exact[k]) / abs(exact[k]) for k in PUBLISHED}
    for key in PUBLISHED:
        fd = float(fd_tolerance(q[key], q2[key], exact[key]))
        rounding = 0.5 * 10.0 ** -DECIMALS[key]
        table_error = max(v for k, v in rel.items() if k != key) * abs(exact[key])
        pub_rows.append(Row(names[key], "–", q[key], PUBLISHED[key], fd + rounding + table_error))
        exact_rows.append(Row(names[key], "–", q[key], exact[key], fd))
    # The largest A_m is found on the nodes: its depth is known to half a node spacing.
    h = x[1] - x[0]
    exact_rows.append(Row("Z of the largest A<sub>m</sub>", "–", q["Z_Am_max"], float(z[np.argmax(A["m"])]),
                          0.5 * h / T + float(fd_estimate(q["Z_Am_max"], q2["Z_Am_max"])) * 2))

    # Profiles of the four coefficients along the pile.
    prof = []
    for label, quarn, coarse, ref in (
            ("A<sub>y</sub>(Z)", n1["deflection"] * EI / (P * T**3), c1["deflection"] * EI / (P * T**3), A["y"]),
            ("A<sub>m</sub>(Z)", n1["moment"] / (P * T), c1["moment"] / (P * T), A["m"]),
            ("B<sub>y</sub>(Z)", n2["deflection"] * EI / (M * T**2), c2["deflection"] * EI / (M * T**2), B["y"]),
            ("B<sub>m</sub>(Z)", n2["moment"] / M, c2["moment"] / M, B["m"])):
        d = np.abs(quarn - ref)
        i = int(np.argmax(d))
        est = np.max(fd_estimate(quarn[::2], coarse))
        prof.append(Row(f"{label}, largest difference along the pile (at Z = {z[i]:.3g})", "–",
                        float(quarn[i]), float(ref[i]), float(2 * est + ROUNDOFF * np.max(np.abs(ref))),
                        float(np.max(np.abs(ref)))))

    fig, axes = plt.subplots(1, 4, figsize=(10.4, 3.6), sharey=True)
    for ax, (label, qv, ref, pub) in zip(axes, (
            ("A$_y$", n1["deflection"] * EI / (P * T**3), A["y"], PUBLISHED["Ay"]),
            ("A$_m$", n1["moment"] / (P * T), A["m"], None),
            ("B$_y$", n2["deflection"] * EI / (M * T**2), B["y"], PUBLISHED["By"]),
            ("B$_m$", n2["moment"] / M, B["m"], None))):
        ax.plot(ref, z, "-", color="#1f4e8c", label="exact series")
        ax.plot(qv[::10], z[::10], "o", ms=3, mfc="none", color="#d62728", label="Quarn")
        if pub is not None:
            ax.plot([pub], [0], "s", color="#2ca02c", ms=6, label="published (Z = 0)")
        ax.set_xlabel(label)
        ax.axvline(0, color="#888", lw=0.6)
    axes[0].set_ylabel("Z = x / T")
    axes[0].set_ylim(ZMAX, 0)
    axes[0].legend(loc="lower right", fontsize=7)
    axes[1].plot([PUBLISHED["Am_max"]], [1.3], "s", color="#2ca02c", ms=6)
    fig.suptitle("Nondimensional coefficients along a long pile (Zmax = 10)", fontsize=9)
    fig.tight_layout()

    inp = ["elastic-linear-subgrade.qin (and the same with <code>Increments 250</code>), load cases 1, 2, 3"]
    tol_fd = ("Twice the Richardson estimate of the finite-difference error from the runs on 500 and 250 "
              f"increments (h = T/{T / (x[1] - x[0]):.0f}), nondimensionalised like the values, plus a "
              f"round-off floor of {ROUNDOFF:g}.")
    return [
        Check("M1", "Long-pile coefficients at the ground surface, published values",
              "Quarn's head deflection, head slope, largest moment and fixed-head values, made "
              "nondimensional with T, against the coefficients Matlock and Reese published for long piles.",
              cite("matlock1960") + ", coefficients for Z<sub>max</sub> ≥ 5 (A<sub>y</sub> = 2.435, A<sub>s</sub> = "
              "−1.623, B<sub>y</sub> = 1.623, B<sub>s</sub> = −1.750, largest A<sub>m</sub> = 0.772 near Z = 1.3; "
              "fixed head y<sub>0</sub> = 0.93 P T³/EI, M<sub>0</sub> = −0.93 P T), as reproduced in "
              + cite("reese2001") + ".",
              ["matlock1960", "reese2001", "richardson1911"], inp, pub_rows,
              "The published coefficients are rounded to three decimals (two for the fixed head): half a unit "
              "of the last digit. They were computed in 1960 by finite differences and differ from the exact "
              "solution of their own equation (check M2) by up to 0.3 %. That accuracy of the table is allowed "
              "for each coefficient as the largest relative difference between the <i>other</i> published "
              "coefficients and the exact solution (so that an error in one published value cannot widen its own "
              "tolerance), plus the finite-difference error of Quarn (twice the Richardson estimate). Quarn is "
              "held to the exact solution, without these allowances, in check M2.",
              notes="The largest differences here are those of the 1960 tables, not of Quarn: "
              + ", ".join(f"{k} published {PUBLISHED[k]}, exact {exact[k]:.4f}" for k in ("Ay", "Bs", "Fy"))
              + "."),
        Check("M2", "Long-pile coefficients along the pile, exact series solution",
              "The nondimensional deflection and moment coefficients A<sub>y</sub>, A<sub>m</sub>, B<sub>y</sub>, "
              "B<sub>m</sub> at every node, and the head values, against the exact solution of the "
              "nondimensional equation.",
              cite("matlock1960") + ": the equation d⁴y/dZ⁴ + Z y = 0 with its head and tip conditions, solved "
              f"here by power series at Z<sub>max</sub> = {ZMAX:.4f}.",
              ["matlock1960", "richardson1911"], inp, exact_rows + prof, tol_fd +
              " The depth of the largest moment is found on the nodes, so it is known to half a node spacing.",
              figure=svg(fig)),
    ]
