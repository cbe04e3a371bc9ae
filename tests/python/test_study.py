"""Parametric studies: the input edits, and a length sweep on a local Dask
cluster of two worker processes against the same runs made one at a time."""

import glob
import os

import numpy as np
import pytest

import quarn
from quarn import study
from quarn.inputs import InputError, InputText
from conftest import SOURCE_DIR, example, read_example

PIPE = read_example("soft-clay-pipe-pile")


def test_a_pipe_of_the_entered_diameter_gets_the_entered_area_and_inertia():
    # The example's 24 in pipe with a 0.5 in wall was entered with A = 36.914 in2 and
    # I = 2549.3 in4; the edit recomputes both from the diameter and the wall.
    deck = InputText(PIPE)
    deck.set_diameter(24.0)
    dims = deck.pile_sections()[0]["lines"]
    assert float(deck.lines[dims["area_top"]]) == pytest.approx(36.914, abs=5e-4)
    assert float(deck.lines[dims["inertia_bottom"]]) == pytest.approx(2549.3, abs=0.1)
    # A 36 in drilled shaft changes only its diameter lines.
    shaft = InputText(read_example("cased-drilled-shaft-clay-over-sand"))
    shaft.set_diameter(42.0)
    changed = [a for a, b in zip(shaft.lines, InputText(read_example("cased-drilled-shaft-clay-over-sand")).lines)
               if a != b]
    assert changed == ["42.0", "42.0"]


def test_edits_reach_the_analysis():
    deck = InputText(PIPE)
    deck.set_pile_length(45.0)
    deck.scale_layer_strength(2, 0.5)
    deck.set_head_load(shear=25000.0, cases=[1])
    result = quarn.analyse(deck.text())
    assert result.pile_length == pytest.approx(45.0 * 12.0)
    # The echo of layer 2 shows the halved cohesion (800 and 1200 psf entered).
    assert result.report_text.count("Undrained cohesion at top of layer                  =         400.000 psf") == 2
    assert result.report_text.count("Undrained cohesion at bottom of layer               =         600.000 psf") == 2
    assert result.cases[0].head["shear"] == pytest.approx(25000.0)
    assert result.cases[1].head["shear"] == pytest.approx(30000.0)


def test_a_shorter_pile_answers_as_the_engine_own_length_study():
    # The engine's pile-length study shortens the same pile in the same soil; an input
    # edited to the shorter length must give the same head deflection.
    deck = InputText(PIPE)
    deck.request_length_study([1, 2])
    engine = {s.load_case: s.table for s in quarn.analyse(deck.text()).length_studies}
    for length in (24.0, 36.0, 45.0):
        short = InputText(PIPE)
        short.set_pile_length(length)
        result = quarn.analyse(short.text())
        for case in result.cases:
            table = engine[case.number]
            index = int(np.argmin(np.abs(table.pile_length - length)))
            assert table.pile_length[index] == pytest.approx(length, rel=1e-6)
            # Both runs iterate to the input's tolerance on deflections (1.0E-5 in) from
            # different starting points (a trial pile starts from the longer one before it).
            assert case.head["deflection"] == pytest.approx(table.head_deflection[index], abs=1e-5)


@pytest.mark.parametrize("edit, message", [
    (lambda d: d.set_pile_length(0.0), "no length"),
    (lambda d: d.scale_layer_strength(3, 2.0), "2 soil layers"),
    (lambda d: d.set_diameter(0.8), "wall"),
])
def test_edits_that_do_not_apply_say_why(edit, message):
    with pytest.raises(InputError, match=message):
        edit(InputText(PIPE))


@pytest.fixture(scope="module")
def two_workers():
    distributed = pytest.importorskip("distributed")
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, distributed.Client(cluster) as client:
        yield client


def test_a_length_sweep_on_two_workers_equals_the_runs_made_one_at_a_time(two_workers):
    assert len(two_workers.scheduler_info()["workers"]) == 2
    lengths = [35.0, 45.0, 60.0]
    table, results = study.run(example("soft-clay-pipe-pile"), vary={"length": lengths}, client=two_workers,
                               results=True)
    assert list(table["length"]) == lengths
    assert list(table["return_code"]) == [0, 0, 0]
    runs = study.variants(example("soft-clay-pipe-pile"), {"length": lengths})
    for row, (params, text), remote in zip(table.to_dict("records"), runs, results):
        alone = quarn.analyse(text)
        assert alone.pile_length == pytest.approx(params["length"] * 12.0)
        assert remote.pile_length == alone.pile_length
        expected = study.summarise(alone)
        assert {k: row[k] for k in expected} == expected
        for remote_case, case in zip(remote.cases, alone.cases):
            for column in case.nodes.columns:
                assert np.array_equal(remote_case.nodes[column], case.nodes[column]), column


def test_several_parameters_make_a_grid():
    runs = study.variants(example("soft-clay-pipe-pile"),
                          {"length": [40.0, 50.0], "layer1_strength_factor": [0.8, 1.2], "shear": [25000.0]})
    assert [params for params, _ in runs] == [
        {"length": l, "layer1_strength_factor": f, "shear": 25000.0} for l in (40.0, 50.0) for f in (0.8, 1.2)]
    deck = InputText(runs[1][1])  # 40 ft, layer 1 at 1.2 times 400 and 600 psf
    assert deck.pile_length() == 40.0
    top, bottom = deck.soil_layers()[0]["lines"]
    numbers = [[float(v) for v in deck.lines[i].split()] for i in (top, bottom)]
    assert numbers == [[50.0, 480.0, 0.02], [50.0, 720.0, 0.02]]


def test_a_list_of_inputs_gives_one_row_each_as_records_with_units(two_workers):
    inputs = [example("soft-clay-pipe-pile"), example("cased-drilled-shaft-clay-over-sand"),
              PIPE.replace("Increments 100", "Increments 30")]
    # Through the scheduler's address, as for a cluster of many machines.
    records = study.run(inputs, scheduler=two_workers.scheduler.address, as_pandas=False)
    assert isinstance(records, np.recarray)
    assert list(records.input) == ["soft-clay-pipe-pile.qin", "cased-drilled-shaft-clay-over-sand.qin", "(text)"]
    assert list(records.return_code) == [0, 0, 155]
    assert list(records.error) == [0, 0, 55]
    assert records.units["max_moment_1"] == "in-lbs"
    shaft = quarn.analyse(inputs[1])
    assert records.head_deflection_3[1] == shaft.cases[2].head["deflection"]
    assert np.isnan(records.head_deflection_3[0])  # the pipe pile has two cases


def test_model_paths_vary_the_fields_they_name(two_workers):
    # A factor on the strength of the top layer and a head shear set by path,
    # on a model: each run's input holds exactly the varied values.
    model = quarn.Model.read(example("soft-clay-pipe-pile"))
    strength = "soilLayers[0].undrainedShearStrength"
    vary = {study.times(strength): [0.5, 1.0, 2.0], "loadCases[0].shear": [20000.0]}
    runs = study.variants(model, vary)
    assert [params for params, _ in runs] == [
        {f"{strength} factor": f, "loadCases[0].shear": 20000.0} for f in (0.5, 1.0, 2.0)]
    top, bottom = model.get(strength)
    for (params, text) in runs:
        varied = quarn.Model.from_text(text)
        factor = params[f"{strength} factor"]
        assert varied.get(strength) == [top * factor, bottom * factor]
        assert varied.get("loadCases[0].shear") == 20000.0
        assert varied.get("soilLayers[1]") == model.get("soilLayers[1]")
    table = study.run(model, vary=vary, client=two_workers)
    deflections = list(table["head_deflection_1"])
    # A weaker top layer lets the head move further; the factor 1 run is the input itself.
    assert deflections[0] > deflections[1] > deflections[2]
    assert deflections[1] == quarn.analyse(model).cases[0].head["deflection"]


def test_a_path_the_model_lacks_stops_the_study_before_any_run():
    with pytest.raises(quarn.ModelError) as raised:
        study.variants(example("soft-clay-pipe-pile"), {study.times("soilLayers[5].undrainedShearStrength"): [2.0]})
    assert raised.value.path == "soilLayers[5].undrainedShearStrength"


# The named parameters edit the input model; the positional edits of the input
# text (InputText, kept for functions of the deck) are a second implementation
# of the same edits: both give the same report, or both refuse.
NAMED_EDITS = {
    "length": (55.0, lambda deck, v: deck.set_pile_length(v)),
    "diameter": (31.0, lambda deck, v: deck.set_diameter(v)),
    "layer1_strength_factor": (0.7, lambda deck, v: deck.scale_layer_strength(1, v)),
    "layer2_strength": ((40.0, 45.0), lambda deck, v: deck.set_layer_strength(2, *v)),
    "shear": (12000.0, lambda deck, v: deck.set_head_load(shear=v)),
    "moment": (250000.0, lambda deck, v: deck.set_head_load(moment=v)),
    "axial": (30000.0, lambda deck, v: deck.set_head_load(axial=v)),
    "load_factor": (1.3, lambda deck, v: deck.set_head_load(factor=v)),
}
BUNDLED = sorted(glob.glob(os.path.join(SOURCE_DIR, "examples", "*.qin")) +
                 glob.glob(os.path.join(SOURCE_DIR, "docs", "examples", "*.qin")))


def flat(value, path=""):
    """Every value of a JSON input model by its path."""
    if isinstance(value, dict):
        return {k: v for key, item in value.items() for k, v in flat(item, f"{path}/{key}").items()}
    if isinstance(value, list):
        return {k: v for i, item in enumerate(value) for k, v in flat(item, f"{path}/{i}").items()}
    return {path: value}


def masked(report):
    return [line for line in report.splitlines() if not line.lstrip().startswith("Date:")]


@pytest.mark.parametrize("path", BUNDLED, ids=lambda p: os.path.basename(p)[:-4])
def test_named_parameters_edit_the_model_as_the_text_edits_do(path):
    with open(path, encoding="latin-1") as handle:
        text = handle.read()
    compared = 0
    for name, (value, by_text) in NAMED_EDITS.items():
        deck = InputText(text)
        try:
            by_text(deck, value)
        except InputError:
            with pytest.raises(ValueError):
                study.variants(path, {name: [value]})
            continue
        ((params, varied),) = study.variants(path, {name: [value]})
        assert params == {name: value}
        assert quarn.input_to_json(varied) != quarn.input_to_json(text), name
        # The text edits write a computed area and inertia with the digits a
        # person would type; the model keeps every digit: equal to those digits.
        by_model, by_deck = flat(quarn.input_to_json(varied)), flat(quarn.input_to_json(deck.text()))
        assert by_model.keys() == by_deck.keys(), name
        assert by_model == {k: pytest.approx(v, rel=1e-9) if isinstance(v, float) else v
                            for k, v in by_deck.items()}, name
        if by_model == by_deck:
            expected = quarn.analyse(deck.text(), check=False)
            got = quarn.analyse(varied, check=False)
            assert got.return_code == expected.return_code, name
            assert masked(got.report_text) == masked(expected.report_text), name
        compared += 1
    assert compared >= 3
