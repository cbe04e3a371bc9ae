"""Response curves from Python: the engine's curve as numpy columns with units."""

import numpy as np
import pytest

import quarn
from conftest import example, read_example


def test_the_curve_of_the_soft_clay_example_is_the_engines_with_units():
    c = quarn.curve(example("soft-clay-pipe-pile"), max_factor=2.0, steps=4)
    assert c.limit == "maximumLoad"
    assert len(c) == 5
    np.testing.assert_array_equal(c["condition1"], 20000.0 * np.array([0, 0.5, 1.0, 1.5, 2.0]))
    assert c.labels["condition1"] == "Shear" and c.units["condition1"] == "lbs"
    assert c.units["headDeflection"] == "in"
    # The point at factor 1 is the example's own first case.
    run = quarn.analyse(example("soft-clay-pipe-pile"))
    assert c["headDeflection"][2] == run.cases[0].head["deflection"]
    # Deflection grows with the load, faster than in proportion (the soil softens).
    y = np.abs(c["headDeflection"])
    assert np.all(np.diff(y) > 0)
    assert y[4] / y[2] > 2.0
    frame = c.to_frame()
    assert "Head deflection (in)" in frame.columns


def test_a_limit_ends_the_curve_and_bad_requests_raise():
    c = quarn.curve(example("soft-clay-pipe-pile"), max_factor=20, allowable_deflection=1.0)
    assert c.limit == "deflection"
    assert abs(c["headDeflection"][-1]) <= 1.0 and c.limit_factor > c["factor"][-1]
    assert "passes the allowable deflection 1 in" in c.limit_text
    with pytest.raises(ValueError):
        quarn.curve(example("soft-clay-pipe-pile"), case=3)
    with pytest.raises(ValueError):
        quarn.curve(read_example("soft-clay-pipe-pile").replace("UseLRFD NO", "UseLRFD MAYBE"))
    broken = quarn.curve(read_example("soft-clay-pipe-pile").replace("UseLRFD NO", "UseLRFD MAYBE"),
                         check=False)
    assert broken.return_code > 100 and len(broken) == 0


def test_the_plot_draws_the_curve_and_marks_the_limit():
    import matplotlib
    matplotlib.use("Agg")
    c = quarn.curve(example("cased-drilled-shaft-clay-over-sand"), max_factor=10, steps=10)
    assert c.limit == "nominalMoment"
    ax = c.plot()
    line = ax.lines[0]
    np.testing.assert_array_equal(line.get_xdata(), np.abs(c["headDeflection"]))
    assert ax.get_xlabel() == "Head deflection (in)"
    assert ax.get_ylabel() == "Shear (lbs)"
