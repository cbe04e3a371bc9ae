"""Sensitivity, sampling studies and their execution, against closed forms and
the deterministic runs."""

import math
import os
import subprocess
import sys
import textwrap
from statistics import NormalDist

import numpy as np
import pytest

import quarn
from quarn import uncertainty as uq
from conftest import SOURCE_DIR, example, read_example

SOFT_CLAY = example("soft-clay-pipe-pile")


def elastic_long_pile():
    """100 ft elastic pile (EI = 29e6 x 2549.3 lb-in2) on an elastic subgrade of
    k = 50 pci (Es = k b = 1200 psi), free head, 10 kip shear: beta L = 9.6."""
    model = uq.model_of(os.path.join(SOURCE_DIR, "docs", "verification", "inputs", "elastic-long-pile.qin"))
    model["loadCases"] = model["loadCases"][:1]
    model["options"]["computeHeadStiffness"] = False
    return model


def test_with_no_variation_every_realisation_is_the_deterministic_run_bit_for_bit():
    run = quarn.analyse(SOFT_CLAY)
    study = uq.sample(SOFT_CLAY, {"soilLayers[0].undrainedShearStrength": uq.LogNormal(1.0, 0.0),
                                  "soilLayers[1].epsilon50": uq.Normal(1.0, 0.0)},
                      n=4, method="mc", seed=3)
    for n, case in enumerate(run.cases, start=1):
        assert list(study.values(f"head_deflection_{n}")) == [case.head["deflection"]] * 4
        assert list(study.values(f"max_moment_{n}")) == [case.maxima["moment"]] * 4
    np.testing.assert_array_equal(study.profiles[1][1][0], run.cases[0].nodes.deflection)


def test_head_deflection_under_a_lognormal_subgrade_follows_the_closed_form():
    # y0 = 2 H beta / Es with beta = (Es / 4EI)^(1/4): y0 is proportional to
    # k^(-3/4), so ln y0 = const - 0.75 ln k is normal with sd 0.75 sigma_ln k.
    k = uq.LogNormal(1.0, 0.3)
    study = uq.sample(elastic_long_pile(), {"soilLayers[0].subgradeModulus": k}, n=200, method="lhs", seed=7)
    ln_k = np.log(study.values("soilLayers[0].subgradeModulus"))
    ln_y = np.log(np.abs(study.values("head_deflection_1")))
    slope = np.polyfit(ln_k, ln_y, 1)[0]
    assert slope == pytest.approx(-0.75, abs=2e-4)  # the finite-difference error hardly varies with k
    # A Latin hypercube of 200 reproduces the sd of ln k to well under 1 %.
    assert np.std(ln_y, ddof=1) == pytest.approx(0.75 * k.sigma, rel=0.01)
    # P(y0 > y*) for y* the deflection at k = exp(mu - sigma): P(k < exp(mu - sigma)) = Phi(-1).
    base = quarn.analyse(elastic_long_pile()).cases[0].head["deflection"]
    y_star = abs(base) * math.exp(-0.75 * (k.mu - k.sigma))  # base is at k factor 1: ln 1 = 0
    mc = uq.sample(elastic_long_pile(), {"soilLayers[0].subgradeModulus": k}, n=400, method="mc", seed=11,
                   profiles=False)
    p, se = mc.exceedance("head_deflection_1", y_star)
    expected = NormalDist().cdf(-1.0)
    assert se == pytest.approx(math.sqrt(p * (1 - p) / 400))
    assert abs(p - expected) < 3 * se, (p, se, expected)


def test_a_seed_reproduces_the_table_and_correlation_is_imposed():
    params = {"soilLayers[0].undrainedShearStrength": uq.LogNormal(1.0, 0.3),
              "soilLayers[1].undrainedShearStrength": uq.Normal(1.0, 0.2, truncate=(0.6, 1.4))}
    corr = [[1.0, 0.8], [0.8, 1.0]]
    a = uq.sample(SOFT_CLAY, params, n=60, seed=5, correlation=corr, profiles=False)
    b = uq.sample(SOFT_CLAY, params, n=60, seed=5, correlation=corr, profiles=False)
    assert a.table.equals(b.table)
    x, y = (a.values(p) for p in params)
    assert y.min() >= 0.6 and y.max() <= 1.4
    rank = a.rank_correlations(["soilLayers[1].undrainedShearStrength"]).iloc[0, 1]
    assert rank == pytest.approx(0.8, abs=0.08)
    # Latin hypercube: one value in each of the 60 strata of the first parameter.
    strata = np.floor(np.array([uq.NormalDist().cdf((math.log(v) - params["soilLayers[0].undrainedShearStrength"].mu)
                                                     / params["soilLayers[0].undrainedShearStrength"].sigma)
                                for v in x]) * 60)
    assert sorted(strata) == list(range(60))


def test_a_failing_case_keeps_the_others_and_its_full_problem_text():
    # Case 1 (free head, 20 kips) deflects 0.71 in, past a limit of 0.6 in; case 2 (fixed head) 0.37 in.
    text = read_example("soft-clay-pipe-pile").replace("MaxDeflection 10.0", "MaxDeflection 0.6")
    study = uq.sample(text, {"soilLayers[0].undrainedShearStrength": uq.LogNormal(1.0, 0.0)}, n=2, seed=1,
                      profiles=False)
    row = study.table.iloc[0]
    assert row["return_code_1"] == 209
    assert "Runtime Error No. 9" in row["error_1"] and "Solution:" in row["error_1"]
    assert math.isnan(row["head_deflection_1"])
    assert row["return_code_2"] == 0 and row["error_2"] == ""
    assert row["head_deflection_2"] == quarn.analyse(SOFT_CLAY).cases[1].head["deflection"]
    # The failed run counts as exceeding any limit.
    assert study.exceedance("head_deflection_1", 100.0) == (1.0, 0.0)


def test_sensitivity_ranks_by_swing_and_a_parameter_without_effect_comes_last():
    s = uq.sensitivity(SOFT_CLAY, {"loadCases[1].axialThrust": (0.5, 1.5),           # case 2 only
                                   "soilLayers[0].undrainedShearStrength": (0.7, 1.3),
                                   "soilLayers[1].undrainedShearStrength": (0.7, 1.3)},
                       outputs=("head_deflection_1", "max_moment_1"))
    ranked = s.ranked("head_deflection_1")
    assert ranked["parameter"].iloc[-1] == "loadCases[1].axialThrust"
    assert ranked["swing_head_deflection_1"].iloc[-1] == 0.0
    # Stronger clay, smaller deflection; the top layer governs a free-head pile.
    assert ranked["parameter"].iloc[0] == "soilLayers[0].undrainedShearStrength"
    assert ranked["swing_head_deflection_1"].iloc[0] < 0
    import matplotlib
    matplotlib.use("Agg")
    ax = s.tornado("head_deflection_1", unit="in")
    assert len(ax.patches) == 6


def test_a_random_field_without_variation_changes_nothing():
    run = quarn.analyse(SOFT_CLAY)
    study = uq.sample(SOFT_CLAY, {}, n=2, seed=2, profiles=False,
                      random_fields=[uq.RandomField(layer=0, cov=0.0, correlation_length=5.0)])
    assert list(study.values("head_deflection_1")) == [run.cases[0].head["deflection"]] * 2
    varied = uq.sample(SOFT_CLAY, {}, n=8, seed=2, profiles=False,
                       random_fields=[uq.RandomField(layer=0, cov=0.4, correlation_length=5.0)])
    assert np.std(varied.values("head_deflection_1")) > 0


def _script(body: str, guard: bool) -> str:
    code = textwrap.dedent(f"""
        import quarn
        from quarn import uncertainty as uq
        def main():
            s = uq.sample({SOFT_CLAY!r}, {{"soilLayers[0].undrainedShearStrength": uq.LogNormal(1.0, 0.2)}},
                          n=8, seed=1, dask=True, workers=2, profiles=False)
            print("rows", len(s.table))
        """)
    return code + ("if __name__ == '__main__':\n    main()\n" if guard else "main()\n")


def test_a_script_without_the_main_guard_fails_at_once_with_what_to_add(tmp_path):
    script = tmp_path / "study.py"
    script.write_text(_script("", guard=False))
    env = dict(os.environ, PYTHONPATH=os.environ.get("PYTHONPATH", ""))
    proc = subprocess.run([sys.executable, str(script)], capture_output=True, text=True, timeout=120, env=env)
    assert proc.returncode != 0
    assert 'if __name__ == "__main__":' in proc.stderr
    # Piped to the interpreter, the same study runs (its workers are threads).
    piped = subprocess.run([sys.executable, "-"], input=_script("", guard=False), capture_output=True,
                           text=True, timeout=300, env=env)
    assert piped.returncode == 0, piped.stderr[-2000:]
    assert "rows 8" in piped.stdout
