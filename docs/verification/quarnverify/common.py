"""Helpers shared by the checks: node columns, two-mesh error estimates, figures."""
import numpy as np

from .manual import Row, plt

# Round-off floor of a linear solution, relative to the largest value of a profile: the
# difference operator of 500 increments has a condition number near (beta h)^-4 ~ 1e7, times
# the double-precision unit 1.1e-16, with a margin of 100.
ROUNDOFF = 1e-7


def nodes(result, case):
    """The node table of load case `case` (1-based) as numpy arrays."""
    c = result["cases"][case - 1]
    return {k: np.asarray(v, dtype=float) for k, v in c["nodes"].items()}


def fd_estimate(fine, coarse):
    """Discretisation error of the fine value from two meshes with h and h/2 (order 2).

    For a central-difference scheme v(h) = v* + c h^2 + O(h^4), so
    v(h) - v(h/2) = 3 (v(h/2) - v*): the error of the finer result is |v(h) - v(h/2)| / 3
    (Richardson 1911).
    """
    return abs(np.asarray(coarse) - np.asarray(fine)) / 3.0


def fd_tolerance(fine, coarse, scale):
    """Twice the Richardson estimate (the O(h^4) remainder and the estimate's own error) plus round-off."""
    return 2.0 * fd_estimate(fine, coarse) + ROUNDOFF * abs(scale)


def point_row(quantity, unit, fine, coarse, reference, scale=None):
    scale = reference if scale is None else scale
    return Row(quantity, unit, float(fine), float(reference), float(fd_tolerance(fine, coarse, scale)))


def profile_row(quantity, unit, x, fine, coarse, reference, skip_tip=False, depth_unit="ft", depth_scale=12.0):
    """Largest difference along the pile against the largest two-mesh error estimate.

    `fine` is on every node of the fine mesh, `coarse` on the coarse mesh (every second
    fine node), `reference` on the fine nodes. The row shows Quarn and the reference at the
    node of the largest difference; the tolerance is twice the largest Richardson estimate
    over the common nodes plus the round-off floor of the profile's largest value.
    """
    n = len(fine) - (1 if skip_tip else 0)
    d = np.abs(fine[:n] - reference[:n])
    i = int(np.argmax(d))
    common = min(len(coarse), (n + 1) // 2)
    est = np.max(fd_estimate(fine[:2 * common:2], coarse[:common]))
    tol = 2.0 * est + ROUNDOFF * np.max(np.abs(reference))
    where = f"{quantity}, largest difference along the pile (at {x[i] / depth_scale:.3g} {depth_unit})"
    return Row(where, unit, float(fine[i]), float(reference[i]), float(tol), float(np.max(np.abs(reference))))


def profile_figure(x_ft, panels, title):
    """Panels side by side: (label, quarn values, reference values); depth downward."""
    fig, axes = plt.subplots(1, len(panels), figsize=(2.6 * len(panels), 3.6), sharey=True)
    for ax, (label, q, ref) in zip(np.atleast_1d(axes), panels):
        ax.plot(ref, x_ft, "-", color="#1f4e8c", label="reference")
        step = max(1, len(x_ft) // 40)
        ax.plot(q[::step], x_ft[::step], "o", ms=3, mfc="none", color="#d62728", label="Quarn")
        ax.set_xlabel(label)
        ax.axvline(0, color="#888", lw=0.6)
    axes = np.atleast_1d(axes)
    axes[0].set_ylabel("depth below pile head (ft)")
    axes[0].invert_yaxis()
    axes[0].legend(loc="lower right", fontsize=7)
    fig.suptitle(title, fontsize=9)
    fig.tight_layout()
    return fig
