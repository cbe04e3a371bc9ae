"""What the engine's result gives Python beyond the report's numbers: the
pile-head stiffness runs in full, the outcome, the names and units of the
head conditions, the criterion names of the layers, the section depths and
the fraction of the LRFD capacity mobilized."""

import numpy as np
import pytest

import quarn
from quarn.inputs import InputText
from conftest import example, read_example


def test_stiffness_table_holds_both_runs_of_every_level():
    deck = InputText(read_example("soft-clay-pipe-pile"))
    deck.set_option("ComputeKmatrix", "YES")
    table = quarn.analyse(deck.text()).head_stiffness.table
    assert len(table.columns) == 12
    # The shear run prescribes the head shear, the moment run the head moment:
    # the reactions at the head give them back.
    assert np.allclose(table.shear_run_shear, table.shear, rtol=1e-9)
    assert np.allclose(table.moment_run_moment, table.moment, rtol=1e-9)
    assert np.allclose(table.K22, table.shear / table.deflection, rtol=1e-9)
    assert table.units["shear_run_moment"] == "in-lbs" and table.units["K23"] == "lbs/rad"


def test_conditions_layers_and_sections_of_the_cased_shaft():
    result = quarn.analyse(example("cased-drilled-shaft-clay-over-sand"))
    assert result.outcome == "normal"
    restrained = result.cases[2]
    assert (restrained.condition1_name, restrained.condition1_unit) == ("Shear", "lbs")
    assert (restrained.condition2_name, restrained.condition2_unit) == ("Rotational Restraint", "in-lbs/rad")
    assert [(layer.criterion, layer.key) for layer in result.soil_layers] == [
        ("Stiff Clay w/o Free Water", "StfClyAW"), ("API Sand", "API Sand")]
    assert [curve.criterion for curve in result.py_curves] == [
        result.soil_layers[curve.layer - 1].criterion for curve in result.py_curves]
    # The casing ends 10 ft below the head: the nodes change section there.
    assert result.section_boundaries() == [120.0]
    nodes = result.cases[0].nodes
    assert nodes.section[nodes.depth < 120.0].max() == 1 and nodes.section[nodes.depth > 120.0].min() == 2


def test_lrfd_rows_carry_the_fraction_of_the_capacity_mobilized():
    table = quarn.analyse(example("prestressed-square-pile-lrfd-si")).lrfd_performance
    assert np.allclose(table.fraction_mobilized, np.abs(table.max_moment) / table.factored_capacity, rtol=1e-12)
    assert list(table.passes) == list(table.fraction_mobilized < 1.0)


@pytest.mark.parametrize("edit, outcome", [
    (("Increments 100", "Increments 30"), "input error"),
    (("ComputeKmatrix NO", "ComputeKmatrix YES"), "normal"),
])
def test_the_outcome_is_the_engine_s(edit, outcome):
    result = quarn.analyse(read_example("soft-clay-pipe-pile").replace(*edit), check=False)
    assert result.outcome == outcome
    if outcome != "normal":
        with pytest.raises(quarn.QuarnError) as caught:
            quarn.analyse(read_example("soft-clay-pipe-pile").replace(*edit))
        assert caught.value.kind == outcome
