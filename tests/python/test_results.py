"""The arrays of quarn.analyse against the numbers the fixed-format report prints
for the bundled examples, each within the precision of its last printed digit;
the engine's errors and warnings as Python sees them."""

import numpy as np
import pytest

import quarn
import report_text
from conftest import example, read_example


def _mismatches(pairs):
    return [(where, p.text, value) for where, p, value in pairs if p is not None and not p.matches(value)]


def test_node_tables_and_case_summaries_print_as_the_report(example_run):
    result, report = example_run
    blocks = report_text.load_cases(report)
    assert [b.number for b in blocks] == [c.number for c in result.cases]
    for block, case in zip(blocks, result.cases):
        nodes = case.nodes
        assert len(block.rows) >= 20
        pairs = []
        for row in block.rows:
            # The printed row belongs to the node at its printed depth.
            index = int(np.argmin(np.abs(nodes.depth - row["depth"].value)))
            for column in report_text.NODE_COLUMNS:
                pairs.append(((case.number, row["depth"].text, column), row[column], nodes[column][index]))
        summary = block.summary
        pairs += [
            ("head deflection", summary["deflection"], case.head["deflection"]),
            ("head slope", summary["slope"], case.head["slope"]),
            ("max moment", summary["max_moment"], case.maxima["moment"]),
            ("max shear", summary["max_shear"], case.maxima["shear"]),
            ("max moment depth", summary["max_moment_depth"], case.maxima["moment_depth"]),
            ("max shear depth", summary["max_shear_depth"], case.maxima["shear_depth"]),
            ("iterations", summary["iterations"], case.iterations),
            ("zero deflection points", summary["zero_deflection_points"], case.zero_deflection_points),
        ]
        assert _mismatches(pairs) == []
        assert case.converged
        # Every node is in the arrays, head to tip, whatever the print increment.
        assert nodes.depth[0] == 0.0 and np.all(np.diff(nodes.depth) > 0.0)
        assert len(nodes) > len(block.rows)


def test_summary_table_prints_as_the_report(example_run):
    result, report = example_run
    rows = report_text.summary_rows(report)
    table = result.summary
    assert len(rows) == len(table) == len(result.cases)
    pairs = []
    for i, row in enumerate(rows):
        for column, printed in row.items():
            pairs.append(((i + 1, column), printed, table[column][i]))
    assert _mismatches(pairs) == []


def test_section_and_py_tables_print_as_the_report(example_run):
    result, report = example_run
    blocks = report_text.moment_curvature(report)
    # The report prints the tables of the nonlinear sections (those with a capacity Mn);
    # an elastic section has its straight line in the result only.
    nonlinear = [mc for mc in result.moment_curvature if mc.nominal_moment > 0.0]
    assert len(blocks) == len(nonlinear)
    pairs = []
    for block, mc in zip(blocks, nonlinear):
        assert block.section == mc.section
        assert len(block.curvature) == len(mc.table)
        pairs.append(((mc.section, "thrust"), block.thrust, mc.axial_thrust))
        pairs.append(((mc.section, "Mn"), block.nominal_moment, mc.nominal_moment))
        for name, printed in (("curvature", block.curvature), ("moment", block.moment),
                              ("bending_stiffness", block.stiffness)):
            pairs += [((mc.section, name, k), p, v) for k, (p, v) in enumerate(zip(printed, mc.table[name]))]
    curves = report_text.py_curves(report)
    assert len(curves) == len(result.py_curves)
    for block, curve in zip(curves, result.py_curves):
        assert block.layer == curve.layer
        pairs += [(("y", k), p, v) for k, (p, v) in enumerate(zip(block.y, curve.table.y))]
        pairs += [(("p", k), p, v) for k, (p, v) in enumerate(zip(block.p, curve.table.p))]
    for combination, section, capacity, moment in report_text.lrfd_rows(report):
        table = result.lrfd_performance
        row = int(np.nonzero((table.combination == combination) & (table.section == section))[0][0])
        pairs += [(("capacity", combination), capacity, table.factored_capacity[row]),
                  (("moment", combination), moment, table.max_moment[row])]
    assert _mismatches(pairs) == []


@pytest.mark.parametrize("name, units", [
    ("soft-clay-pipe-pile", {"length": "in", "force": "lbs", "moment": "in-lbs", "section_moment": "in-kip"}),
    ("prestressed-square-pile-lrfd-si", {"length": "m", "force": "kN", "moment": "kN-m", "section_moment": "kN-m"}),
])
def test_tables_carry_the_units_of_the_report(name, units):
    result = quarn.analyse(example(name))
    for quantity, unit in units.items():
        assert result.units[quantity] == unit
    nodes = result.cases[0].nodes
    assert nodes.units["depth"] == units["length"]
    assert nodes.units["moment"] == units["moment"]
    assert nodes.units["shear"] == units["force"]
    assert nodes.units["slope"] == "rad"
    assert result.summary.units["max_moment"] == units["moment"]
    frame = nodes.to_pandas()
    assert frame.attrs["units"]["deflection"] == units["length"]
    assert np.array_equal(frame["moment"].to_numpy(), nodes.moment)


def _edit(text, old, new):
    assert old in text
    return text.replace(old, new, 1)


PIPE = read_example("soft-clay-pipe-pile")
SHAFT = read_example("cased-drilled-shaft-clay-over-sand")


@pytest.mark.parametrize("source, number, code, kind, says", [
    (_edit(PIPE, "Increments 100", "Increments 30"), 55, 155, "input error",
     "The number of pile increments is less than 40."),
    (_edit(PIPE, "UseLRFD NO", "UseLRFD MAYBE"), 95, 195, "input error",
     "Unrecognized command for LRFD analysis option"),
    (PIPE.replace("END\n", ""), 99, 199, "input error",
     "The input data file ended after line 52 before its END line was read."),
    ("/nonexistent/folder/pile.qin", 7, 207, "runtime error", "/nonexistent/folder/pile.qin"),
], ids=["too-few-increments", "bad-option", "no-END", "missing-file"])
def test_an_engine_error_raises_with_its_number(source, number, code, kind, says):
    with pytest.raises(quarn.QuarnError) as caught:
        quarn.analyse(source)
    error = caught.value
    assert (error.number, error.code, error.kind) == (number, code, kind)
    assert error.result.return_code == code
    assert says in error.text
    assert str(error).startswith(f"{kind} {number} (return code {code}): ")
    # Without the check the same run comes back as a result carrying the error.
    result = quarn.analyse(source, check=False)
    assert [e.number for e in result.errors] == [number]


def test_the_examples_end_without_warnings(example_run):
    result, report = example_run
    assert result.warnings == [] and result.return_code == 0
    assert "The analysis ended normally." in report


def test_warnings_are_a_list_on_the_result():
    # 66 kN of wind makes Strength III (1.25 DL + 1.4 W) develop more moment than the
    # factored capacity of the pile: the LRFD table fails that row and the run warns (-400).
    windy = quarn.analyse(read_example("prestressed-square-pile-lrfd-si").replace("3 5 40.0 30.0", "3 5 66.0 30.0"))
    assert [(w.number, w.code, w.count) for w in windy.warnings] == [(400, -400, 1)]
    assert windy.return_code == -400 and windy.ok
    table = windy.lrfd_performance
    assert list(table.passes) == [True, False, True]
    assert abs(table.max_moment[1]) >= table.factored_capacity[1]
    assert windy.warnings[0].text.strip()
