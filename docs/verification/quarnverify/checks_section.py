"""Group 5: moment-curvature of concrete sections against hand calculations and a fibre computation."""
import math

import numpy as np

from . import fibre
from .manual import Check, Row, cite, plt, svg

INTRO = f"""<p>For a concrete section Quarn builds the moment-curvature relation by cutting the section into
100 slices, finding for each curvature the neutral axis that balances the axial thrust, and summing the
moments of the slices' stresses. Two independent references are used here. The first is hand
calculation: the elastic bending stiffness of the uncracked transformed section, the curvature at which
the extreme fibre reaches the cracking strain, and, for comparison, the nominal moment by the equivalent
rectangular stress block of {cite('aci318')}. The second is a fibre computation written for this manual
(<code>quarnverify/fibre.py</code>): the same material laws, the section cut into 1000 strips whose areas
are exact, each bar a point at its centre, the neutral axis found by bisection.</p>
<p>The material laws are those Quarn documents: concrete in compression follows the parabola
f'<sub>c</sub>(2x − x²), x = ε/ε<sub>0</sub>, to its peak f'<sub>c</sub> at ε<sub>0</sub> = 1.7 f'<sub>c</sub>/E<sub>c</sub>, then
a line to 0.85 f'<sub>c</sub> at 0.0038 (the shape of Hognestad's curve), with E<sub>c</sub> = 57 000 √f'<sub>c</sub> psi;
in tension the same parabola up to the modulus of rupture f<sub>r</sub> = 7.5 √f'<sub>c</sub> psi, after which the
section's concrete carries no tension; bars are elastic-perfectly plastic; the stored moment never
decreases. Note that the parabola's initial slope is 2f'<sub>c</sub>/ε<sub>0</sub> = (2/1.7) E<sub>c</sub> = 1.18 E<sub>c</sub>:
Hognestad's curve peaks at 0.85 f'<sub>c</sub> with ε<sub>0</sub> = 2(0.85 f'<sub>c</sub>)/E<sub>c</sub>, so that its initial slope
is E<sub>c</sub>; raising the peak to f'<sub>c</sub> without moving ε<sub>0</sub> makes the uncracked concrete 18 % stiffer
than E<sub>c</sub>. The hand values below use that initial slope.</p>"""


def _bracket(phis, flags, letter):
    for k, f in enumerate(flags):
        if letter in f:
            return k
    return None


def _interp_at_strain(phis, M, strains, target):
    """Quarn's rule for Mn: linear interpolation in the compression strain between the two points around it."""
    l = next(i for i, e in enumerate(strains) if e >= target)
    l = max(1, min(l, len(M) - 1))
    return M[l - 1] + (M[l] - M[l - 1]) * (target - strains[l - 1]) / (strains[l] - strains[l - 1])


def _section_check(cid, title, runner, name, make, H, bars, fc, fy, Es, beta1, block, gross_I, notes,
                   casing=None, prestressed=False):
    res = runner.run(name)
    t = res["sections"][0]["tables"][0]
    phis, Mq, flags = np.asarray(t["curvature"]), np.asarray(t["moment"]), t["flags"]
    fine = make(1000, False)
    coarse = make(100, True)
    Mf, cf = fine.curve(phis)
    Mc, _ = coarse.curve(phis)
    rows = []
    slicing = 2 * np.abs(Mc - Mf) + 1e-6 * np.max(np.abs(Mf))
    ratio = np.abs(Mq - Mf) / slicing
    i = int(np.argmax(ratio))
    rows.append(Row(f"moment along the curve, the point of largest difference relative to its tolerance "
                    f"(point {i + 1} of {len(phis)}, φ = {phis[i]:.4g} rad/in)", "in-kip", float(Mq[i]), float(Mf[i]),
                    float(slicing[i]), float(np.max(Mf))))

    # Uncracked bending stiffness by hand: transformed section with the initial slope of the concrete law.
    Et = 2 * fc / fine.eps0
    Is = sum(a * (H / 2 - d) ** 2 for d, a, _ in bars)
    As = sum(a for _, a, _ in bars)
    eps_u = 0.0
    if prestressed:
        # The uniform precompression of the section at zero curvature: the concrete's parabola over its
        # net area balances the strands, 28 500 (|prestrain| - eps_u) A_ps (one equation, by halving);
        # the uncracked stiffness then takes the parabola's slope there, (2f'c/eps0)(1 - eps_u/eps0).
        Acn = sum(fine.A) - As
        lo, hi = 0.0, fine.eps0
        for _ in range(100):
            e = 0.5 * (lo + hi)
            x = e / fine.eps0
            if fc * (2 * x - x * x) * Acn > Es * (-fine.prestrain - e) * As:
                hi = e
            else:
                lo = e
        eps_u = 0.5 * (lo + hi)
        Et = Et * (1 - eps_u / fine.eps0)
    EI_hand = Et * (gross_I - Is) + Es * Is
    if casing:
        EI_hand += casing["E"] * casing["I"]
    x1 = phis[0] * (H / 2) / fine.eps0
    rows.append(Row("bending stiffness of the first point (uncracked)", "kip-in²", float(Mq[0] / phis[0]), EI_hand,
                    EI_hand * x1 / 2 + float(slicing[0] / phis[0])))

    # Cracking: the curvature at which the extreme fibre of the uncracked (symmetric) section reaches
    # the cracking strain of the concrete law, eps_cr = eps0 (1 - sqrt(1 + fr/f'c)).
    epscr = fine.epscr
    phicr_hand = -epscr / (H / 2)
    k = _bracket(phis, flags, "C")
    if prestressed:
        # The precompression moves the cracking curvature: the fibre computation's value is the reference.
        phicr_ref = fine.cracking_curvature()[0]
        tol_cr = 0.5 * (phis[k] - phis[k - 1]) * 1.0001 + 2 * abs(coarse.cracking_curvature()[0] - phicr_ref)
        label = "cracking curvature, against the fibre computation"
    else:
        phicr_ref, tol_cr, label = phicr_hand, 0.5 * (phis[k] - phis[k - 1]) * 1.0001, "cracking curvature"
    rows.append(Row(f"{label}: Quarn's first point marked C is point {k + 1}; the value is the middle "
                    "of the step in which it cracked", "rad/in", float(0.5 * (phis[k - 1] + phis[k])), phicr_ref,
                    float(tol_cr)))

    # First yield of the steel (a section of strands marks none).
    ky = None if prestressed else _bracket(phis, flags, "Y")
    phiy = My = None
    if ky is not None:
        phiy, My, _ = fine.first_yield()
        phiy_coarse = coarse.first_yield()[0]
        rows.append(Row(f"curvature at first yield of the steel: Quarn's first point marked Y is point {ky + 1} "
                        "(middle of its step)",
                        "rad/in", float(0.5 * (phis[ky - 1] + phis[ky])), phiy,
                        float(0.5 * (phis[ky] - phis[ky - 1])) * 1.0001 + 2 * abs(phiy_coarse - phiy)))
        My_q = float(np.interp(phiy, phis, Mq))
        My_interp = float(np.interp(phiy, phis, Mf))
        coarse_y = coarse.first_yield()[1]
        rows.append(Row("moment at first yield (Quarn's curve interpolated at the fibre computation's yield curvature)",
                        "in-kip", My_q, My, 2 * (abs(My_interp - My) + abs(coarse_y - My)) + 1e-6 * My))

    # Nominal moment at a concrete strain of 0.003.
    phin, Mn_fibre, cn = fine.at_strain(0.003, "concrete")
    strains_f = cf * phis
    Mn_interp = _interp_at_strain(phis, Mf, strains_f, 0.003)
    Mn_coarse = coarse.at_strain(0.003, "concrete")[1]
    tol_n = 2 * (abs(Mn_interp - Mn_fibre) + abs(Mn_coarse - Mn_fibre)) + 1e-6 * Mn_fibre
    rows.append(Row("nominal moment M<sub>n</sub> at a concrete strain of 0.003, against the fibre computation",
                    "in-kip", t["nominalMoment"], Mn_fibre, tol_n))
    Mn_block, c_block = block if block else (None, None)

    fig, (ax1, ax2) = plt.subplots(1, 2, figsize=(9.0, 3.4))
    ax1.plot(phis, Mf, "-", color="#1f4e8c", label="fibre computation (1000 strips)")
    ax1.plot(phis, Mq, "o", ms=2.5, mfc="none", color="#d62728", label="Quarn (100 slices)")
    if block:
        ax1.plot([phin], [Mn_block], "s", color="#2ca02c", label="M$_n$, ACI stress block")
    if My is not None:
        ax1.plot([phiy], [My], "^", color="#9467bd", label="first yield (fibre)")
    ax1.set_xlabel("curvature (rad/in)")
    ax1.set_ylabel("moment (in-kip)")
    ax1.legend(fontsize=7, loc="lower right")
    n0 = k + 3
    ax2.plot(phis[:n0 + 40], Mf[:n0 + 40], "-", color="#1f4e8c")
    ax2.plot(phis[:n0 + 40], Mq[:n0 + 40], "o", ms=3, mfc="none", color="#d62728")
    ax2.axvline(phicr_ref, color="#888", ls="--", lw=0.8)
    ax2.set_xlabel("curvature (rad/in), start of the curve")
    ax2.set_title("cracking (dashed: the reference cracking curvature)", fontsize=8)
    fig.tight_layout()

    s = math.sqrt(1000 * fc)
    fr = -fine.fr
    parts = [f"E<sub>c</sub> = 57√(1000 f'<sub>c</sub>) = {fine.Ec:.1f} ksi",
             f"f<sub>r</sub> = {fr / s * 1000:g}√f'<sub>c</sub> = {fr * 1000:.1f} psi",
             f"ε<sub>0</sub> = {fine.eps0:.6f}",
             (f"uniform precompression at zero curvature ε<sub>u</sub> = {eps_u:.4e}, the parabola's slope there "
              f"(2f'<sub>c</sub>/ε<sub>0</sub>)(1 − ε<sub>u</sub>/ε<sub>0</sub>) = {Et:.1f} ksi" if prestressed else
              f"initial slope 2f'<sub>c</sub>/ε<sub>0</sub> = {Et:.1f} ksi"),
             f"ε<sub>cr</sub> = {epscr:.4e}", f"I of the concrete's outline = {gross_I:.1f} in⁴",
             f"steel: A<sub>s</sub> = {As:.3f} in², Σ A y² = {Is:.1f} in⁴",
             f"uncracked EI = {Et:.1f}·({gross_I:.1f} − {Is:.1f}) + {Es:g}·{Is:.1f}"
             + (f" + {casing['E']:g}·{casing['I']:.1f} (casing)" if casing else "") + f" = {EI_hand:.5e} kip-in²"]
    if not prestressed:
        parts.append(f"cracking curvature −ε<sub>cr</sub>/(H/2) = {phicr_hand:.4e} rad/in")
        parts.append(f"cracking moment of the gross section f<sub>r</sub> I<sub>g</sub>/y<sub>t</sub> = "
                     f"{fr * gross_I / (H / 2):.1f} in-kip (ACI 318-19, 24.2.3.5; for information: it leaves out "
                     "the steel and uses E<sub>c</sub>)")
    if block:
        parts.append(f"ACI stress block β<sub>1</sub> = {beta1:.2f}, c = {c_block:.3f} in, a = {beta1 * c_block:.3f} "
                     f"in, M<sub>n</sub> = {Mn_block:.1f} in-kip, {Mn_block / t['nominalMoment'] - 1:+.2%} from "
                     f"Quarn's M<sub>n</sub> and {Mn_block / Mn_fibre - 1:+.2%} from the fibre computation's: the block "
                     "is a simplification of the curved stress distribution (calibrated to tests, not to this law), so "
                     "it is shown, not held to a tolerance")
    parts.append(f"fibre computation: M<sub>n</sub> = {Mn_fibre:.1f} in-kip at φ = {phin:.4e} rad/in (c = {cn:.3f} in)")
    if My is not None:
        parts.append(f"first yield M<sub>y</sub> = {My:.1f} in-kip at φ = {phiy:.4e} rad/in")
    hand = "<p>Hand values: " + "; ".join(parts) + ".</p>"
    return Check(
        cid, title,
        "The moment-curvature table of the section (no axial thrust): the whole curve, its uncracked stiffness, "
        + ("where it cracks" if prestressed else "where it cracks and where the steel first yields")
        + ", and the nominal moment.",
        "Hand calculation with " + cite("aci318", "19.2.2, 19.2.3, 22.2")
        + (" and the strand law of the " + cite("pci2010") if prestressed else "")
        + ", and the fibre computation described above, from the same geometry and material laws.",
        ["aci318"] + (["pci2010"] if prestressed else []), [name], rows,
        "Along the curve and for M<sub>n</sub> and M<sub>y</sub>: twice the error of cutting the section into 100 slices, "
        "estimated by running the fibre computation itself with 100 strips and the bars spread over the strips they "
        "cross, against 1000 strips; for M<sub>n</sub> and M<sub>y</sub> also twice the error of interpolating linearly "
        "between the table's points (estimated on the fibre curve at Quarn's curvatures). Uncracked stiffness: the "
        "parabola's secant at the first point falls below its initial slope by at most x/2, x = ε/ε<sub>0</sub> at the "
        "extreme fibre. Cracking and first-yield curvatures: half the curvature step in which Quarn marks the change; for "
        "first yield also twice the shift of the yield curvature when the steel's strain is taken at the centres of "
        "100 slices instead of at the extreme fibre (the fibre computation with 100 strips against 1000).",
        figure=svg(fig), notes=hand + notes)


def checks(runner):
    out = []
    # Drilled shaft: 36 in, 12 bars of 1.0 in2 on a circle of radius 18 - 3 - 1.128/2 = 14.436 in, the first
    # on the axis of bending (angles 0, 30, ... degrees from the x axis).
    D, R = 36.0, 18.0 - 3.0 - 1.128 / 2
    bars = [(D / 2 - R * math.sin(math.radians(30 * k)), 1.0, 1.128) for k in range(12)]
    fc, fy, Es = 4.0, 60.0, 29000.0
    out.append(_section_check(
        "R1", "Reinforced circular section (drilled shaft)", runner, "section-drilled-shaft.qin",
        lambda n, spread: fibre.circle(D, bars, fc, fy, Es, n, spread), D, bars, fc, fy, Es, 0.85,
        fibre.aci_block_circle(D, bars, fc, fy, Es, 0.85), math.pi * D**4 / 64,
        "<p>The bars lie on a circle of radius 18 − 3 − 1.128/2 = 14.436 in, one every 30°, the first on the "
        "neutral axis of the uncracked section.</p>"))
    B, H = 18.0, 24.0
    bars = [(H / 2 - 9.0, 0.79, 1.0)] * 4 + [(H / 2 + 9.0, 0.79, 1.0)] * 4
    fc = 5.0
    out.append(_section_check(
        "R2", "Reinforced rectangular section", runner, "section-rectangular.qin",
        lambda n, spread: fibre.rectangle(B, H, bars, fc, fy, Es, n, spread), H, bars, fc, fy, Es, 0.80,
        fibre.aci_block_rectangle(B, H, bars, fc, fy, Es, 0.80), B * H**3 / 12,
        "<p>β<sub>1</sub> = 0.85 − 0.05 (5000 − 4000)/1000 = 0.80 for f'<sub>c</sub> = 5000 psi (ACI 318-19, Table "
        "22.2.2.4.3).</p>"))
    # Drilled shaft with a permanent casing: 36 in outside, 0.5 in wall; the bars on a circle of radius
    # 17.5 - 3 - 0.564 = 13.936 in inside the casing.
    t, fyc = 0.5, 36.0
    R = D / 2 - t - 3.0 - 1.128 / 2
    bars = [(D / 2 - R * math.sin(math.radians(30 * k)), 1.0, 1.128) for k in range(12)]
    fc = 4.0
    Icas = math.pi / 64 * (D**4 - (D - 2 * t) ** 4)
    out.append(_section_check(
        "R3", "Drilled shaft with a permanent steel casing", runner, "section-cased-shaft.qin",
        lambda n, spread: fibre.cased_circle(D, t, fyc, Es, bars, fc, fy, Es, n, spread), D, bars, fc, fy, Es, 0.85,
        _block_cased(D, t, fyc, Es, bars, fc, fy), math.pi * (D - 2 * t) ** 4 / 64,
        f"<p>The concrete fills the casing (diameter 35 in); the casing ring, I = π/64 (36⁴ − 35⁴) = {Icas:.1f} in⁴, "
        "is elastic-perfectly plastic with f<sub>y</sub> = 36 ksi and yields before the bars. The bars lie on a "
        "circle of radius 17.5 − 3 − 0.564 = 13.936 in. For the stress block the casing ring is cut into 400 "
        "strips of steel at the strain of the 0.003 profile, like the bars.</p>", casing={"E": Es, "I": Icas}))
    # Circular prestressed pile: 24 in, f'c = 6000 psi, twelve 0.5 in strands of 0.153 in2 (PCI 270) on a
    # circle of radius 12 - 3 - 0.25 = 8.75 in, jacked to 370 kips with 20 % loss: Pe = 296 kips.
    D, R, Aps1, n = 24.0, 8.75, 0.153, 12
    bars = [(D / 2 - R * math.sin(math.radians(30 * k)), Aps1, 0.5) for k in range(n)]
    fc, Pe, Aps = 6.0, 296.0, n * Aps1
    Ec = 57.0 * math.sqrt(1000 * fc)
    Ac = math.pi * D**2 / 4 - Aps
    # The strands' strain at zero load: the effective prestress over the strand modulus of the strand
    # table (28 000 ksi for the PCI strand types), plus the concrete's elastic shortening under the
    # prestress, which the section's own equilibrium takes back (the strain of decompression).
    prestrain = -(Pe / (28000.0 * Aps) + Pe / (Ec * Ac))
    out.append(_section_check(
        "R4", "Circular prestressed concrete pile", runner, "section-prestressed.qin",
        lambda k, spread: fibre.circle(D, bars, fc, 270.0, 28500.0, k, spread, bar_law=fibre.pci270,
                                       prestrain=prestrain, rupture=0.004),
        D, bars, fc, 270.0, 28500.0, 0.75, None, math.pi * D**4 / 64,
        f"<p>Strands: PCI 270 law of the {cite('pci2010')} (28 500 ε up to 0.0086, then 270 − 0.04/(ε − 0.007) "
        f"ksi). Effective prestress P<sub>e</sub> = 0.8 × 370 = 296 kips; strand strain at zero load "
        f"P<sub>e</sub>/(E<sub>ps</sub>A<sub>ps</sub>) + P<sub>e</sub>/(E<sub>c</sub>A<sub>c</sub>) = {-prestrain:.6f} with "
        f"E<sub>ps</sub> = 28 000 ksi and A<sub>c</sub> = {Ac:.3f} in² (the strain of the strands when the concrete "
        "around them is decompressed; the section's equilibrium then shortens the concrete and the strands together). "
        "Modulus of rupture 4√f'<sub>c</sub>, as Quarn takes it for prestressed concrete. Quarn marks Y on this "
        "section too, though the strand law has no yield point; that mark is not compared.</p>",
        prestressed=True))
    return out


def _block_cased(D, t, fyc, Ec, bars, fc, fy):
    """ACI stress block on the concrete inside the casing, with the casing ring cut into thin strips."""
    n = 400
    edges = np.linspace(0.0, D, n + 1)
    ring = (fibre.segment_area(D, edges[1:]) - fibre.segment_area(D, edges[:-1])
            - fibre.segment_area(D - 2 * t, edges[1:] - t) + fibre.segment_area(D - 2 * t, edges[:-1] - t))
    mid = 0.5 * (edges[1:] + edges[:-1])
    Di = D - 2 * t
    # Bars inside the block displace concrete; the casing lies outside the concrete and does not.
    return fibre._aci_block(D, lambda a: fibre.segment_area(Di, a - t), lambda a: _inner_moment(D, t, a),
                            bars, fc, fy, Ec, 0.85, 0.0, extra=(mid[ring > 0], ring[ring > 0], fyc))


def _inner_moment(D, t, a):
    Di = D - 2 * t
    h = min(max(a - t, 0.0), Di)
    # first moment of the inner segment of depth h about the centre of the section
    r = Di / 2
    return 2.0 / 3.0 * (2 * r * h - h * h) ** 1.5
