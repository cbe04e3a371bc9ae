"""The input as data from Python: the JSON model of a text input, its text
form, analyses of either giving the same numbers, errors naming the JSON path,
and the field metadata."""

import pytest

import quarn
from conftest import example, read_example


def test_model_and_text_give_the_same_analysis():
    model = quarn.input_to_json(example("prestressed-square-pile-lrfd-si"))
    assert model["units"] == "SI"
    assert model["sections"][0]["type"] == "squarePrestressed"
    assert model["sections"][0]["width"] == 450.0  # mm, as the text holds it
    text = quarn.input_from_json(model)
    assert quarn.input_to_json(text) == model
    from_text = quarn.analyse(read_example("prestressed-square-pile-lrfd-si"))
    from_model = quarn.analyse(model)
    # The same report but for the line of the date and time of the run.
    def masked(text):
        return [line for line in text.splitlines() if not line.lstrip().startswith("Date:")]

    assert masked(from_model.report_text) == masked(from_text.report_text)
    assert from_model.cases[0].nodes.moment.tolist() == from_text.cases[0].nodes.moment.tolist()


def test_a_broken_model_names_the_path():
    model = quarn.input_to_json(example("soft-clay-pipe-pile"))
    model["soilLayers"][1]["undrainedShearStrength"][0] = 0
    with pytest.raises(ValueError) as raised:
        quarn.input_from_json(model)
    code, path, problem = raised.value.args
    assert (code, path) == (142, "/soilLayers/1/undrainedShearStrength/0")
    assert problem == "/soilLayers/1/undrainedShearStrength/0: 0 is not above 0"


def test_field_metadata_has_labels_units_and_limits():
    fields = {f["path"]: f for f in quarn.input_fields()["fields"]}
    diameter = fields["/sections/*[type=drilledShaft]/diameter"]
    assert diameter["units"] == {"USCS": "in", "SI": "mm", "general": "L"}
    assert diameter["above"] == 0
    cohesion = fields["/soilLayers/*[criterion=softClay]/undrainedShearStrength"]
    assert cohesion["kind"] == "pair" and cohesion["units"]["USCS"] == "psf"
