"""The design report of each bundled example: every part present, the demand
and capacity numbers those of the result, one depth unit, nothing fetched."""

import glob
import os
import re
import shutil
import subprocess
import sys

import numpy as np
import pytest

import quarn
from conftest import SOURCE_DIR, example
from quarn import design, report

EXAMPLES = sorted(glob.glob(os.path.join(SOURCE_DIR, "examples", "*.qin")) +
                  glob.glob(os.path.join(SOURCE_DIR, "docs", "examples", "*.qin")))


@pytest.fixture(scope="module", params=EXAMPLES, ids=lambda p: os.path.basename(p)[:-4])
def page(request):
    result = quarn.analyse(request.param)
    return result, report.html(result, os.path.basename(request.param), date="2026-12-13")


def cells(page, heading):
    """The rows of the first table after a heading, as lists of cell texts."""
    start = page.index(f">{heading}</h")
    table = page[start:page.index("</table>", start)]
    return [[re.sub(r"<[^>]+>", "", c) for c in re.findall(r"<td[^>]*>(.*?)</td>", row)]
            for row in re.findall(r"<tr>(.*?)</tr>", table)][1:]


def test_every_part_is_there(page):
    result, text = page
    for part in ("Input summary", "Pile sections", "Soil layers", "Run options", "Soil profile and pile",
                 "Summary of pile responses", "Demand and capacity", "Warnings", "Pile response along the pile",
                 "Node tables"):
        assert f">{part}</h" in text, part
    assert "Load cases</h3>" in text or "LRFD load groups</h3>" in text
    assert '<svg xmlns="http://www.w3.org/2000/svg" class="profile"' in text
    assert text.count("<details>") == len(result.cases)
    for line in (line for line in result.title if line.strip()):
        assert report.html_module.escape(line.strip()) in text
    assert "<th>Engine</th><td>" + result.version in text and "<th>Date</th><td>2026-12-13" in text
    model = quarn.Model.read(result.source)
    # Each layer in the drawing, with its criterion.
    for index, layer in enumerate(model.soilLayers):
        assert f"Layer {index + 1}: {layer.criterion}, {layer.top:g} to {layer.bottom:g}" in text


def test_demand_and_capacity_are_the_result_s(page):
    result, text = page
    rows = cells(text, "Demand and capacity")
    assert len(rows) == sum(len(case.section_maxima) for case in result.cases)
    to_section = design.convert(result.units["moment"], result.units["section_moment"])
    lrfd = result.lrfd_performance
    at = 0
    for case in result.cases:
        for i in range(len(case.section_maxima)):
            row = rows[at]
            at += 1
            section = int(case.section_maxima.section[i])
            assert row[0] == case.label and row[1] == str(section)
            assert row[3] == report.number(abs(case.section_maxima.moment[i]) * to_section)
            # Mn: that of the section's table at the case's axial thrust.
            tables = [m for m in result.moment_curvature if m.section == section]
            thrust = case.head["axial"] * design.convert(result.units["force"], result.units["section_thrust"])
            mn = min(tables, key=lambda m: abs(m.axial_thrust - thrust)).nominal_moment
            assert row[4] == ("elastic" if mn <= 0 else report.number(mn))
            if lrfd is not None:
                k = [k for k in range(len(lrfd)) if lrfd.combination[k] == case.number and lrfd.section[k] == section]
                if k and not np.isnan(lrfd.factored_capacity[k[0]]):
                    assert row[6].startswith(report.number(lrfd.factored_capacity[k[0]]) + " (")
                    # The engine's fraction of the capacity mobilised, to the printed digits.
                    assert float(row[6].split("(")[1].rstrip(")")) == pytest.approx(
                        lrfd.fraction_mobilized[k[0]], abs=6e-4)
            assert row[7] == report.number(abs(case.section_maxima.shear[i]))
            assert row[8].startswith(report.number(abs(case.head["deflection"])))


def test_the_uncased_section_of_the_shaft_shows_its_share():
    result = quarn.analyse(example("cased-drilled-shaft-clay-over-sand"))
    rows = cells(report.html(result), "Demand and capacity")
    # Case 1: the uncased shaft below the casing carries 2,390 of its 11,915 in-kip.
    assert rows[1][:6] == ["Load case 1", "2", "200.00", "2,389.5", "11,915", "0.201"]


def test_one_depth_unit_throughout(page):
    result, text = page
    _, unit = design.depth_unit(result)
    assert unit in ("ft", "m")
    # Every column heading that names a depth, in every table of the page.
    headings = [re.sub(r"<[^>]+>", "", h) for h in re.findall(r"<th>(.*?)</th>", text)]
    units = {re.findall(r"\(([^)]+)\)", h)[-1] for h in headings if "depth" in h.lower()}
    assert units == {unit}, units
    # The axes of the figures too.
    assert f"Depth below pile head ({unit})" in text


def test_the_page_fetches_nothing(page):
    _, text = page
    assert not re.search(r"<script|<link|<img|<iframe|src=|@import|url\((?!#)", text)
    assert not re.search(r"https?://(?!www\.w3\.org/)", text)


@pytest.mark.skipif(not shutil.which("chromium"), reason="headless Chromium is not installed")
def test_the_report_command_prints_a_pdf(tmp_path):
    output = tmp_path / "page.html"
    pdf = tmp_path / "page.pdf"
    done = subprocess.run([sys.executable, "-m", "quarn", "report", example("soft-clay-pipe-pile"), "-o", str(output),
                           "--pdf", str(pdf)], capture_output=True, text=True, env=dict(os.environ), timeout=300)
    assert done.returncode == 0, done.stderr
    data = pdf.read_bytes()
    assert data.startswith(b"%PDF-")
    # Each part of the report begins a page: more pages than the page has parts minus one.
    assert len(re.findall(rb"/Type\s*/Page(?!s)", data)) >= 5


def test_the_drawing_labels_each_layer_with_a_strength_it_has():
    path = os.path.join(SOURCE_DIR, "docs", "examples", "h-pile-elastic-plastic-silts.qin")
    text = report.html(quarn.analyse(path))
    # Loess by its cone resistance, cemented silt by its cohesion, the residual soil
    # by its SPT blow count (its cone and dilatometer values are zeros: tests not made).
    for label in ("qc = 300.00 to 400.00 psi", "c = 500.00 psf", "N60 = 15.000 to 25.000 blows/ft"):
        assert label in text
    assert "qc = 0 psf" not in text


def test_the_node_tables_hold_every_node_in_the_page_s_depth_unit():
    result = quarn.analyse(example("cased-drilled-shaft-clay-over-sand"))
    text = report.html(result)
    tables = re.findall(r"<details>(.*?)</details>", text, re.S)
    assert len(tables) == len(result.cases)
    for case, table in zip(result.cases, tables):
        assert f"<summary>Load case {case.number} ({len(case.nodes)} nodes)</summary>" in table
        rows = [[re.sub(r"<[^>]+>", "", c) for c in re.findall(r"<td[^>]*>(.*?)</td>", row)]
                for row in re.findall(r"<tr>(.*?)</tr>", table)][1:]
        assert len(rows) == len(case.nodes)
        heads = re.findall(r"<th>(.*?)</th>", table)
        assert heads[0] == "Depth (ft)"
        moment = next(i for i, h in enumerate(heads) if h.startswith("Bending moment") or h.startswith("Moment"))
        for i in (0, len(rows) // 2, len(rows) - 1):
            assert rows[i][0] == report.number(case.nodes.depth[i] / 12.0)  # inches to feet
            assert rows[i][moment] == report.number(case.nodes.moment[i])


def test_a_model_analysed_from_python_brings_its_input_to_the_report():
    model = quarn.Model.read(example("soft-clay-pipe-pile"))
    model.title = "Built in Python"
    text = report.html(quarn.analyse(model))
    assert ">Input summary</h2>" in text and 'class="profile"' in text
    assert "Layer 2: softClay, 20 to 70 ft" in text
    # Input text without a file: the page has no input to show, and says nothing false.
    with open(example("soft-clay-pipe-pile"), encoding="latin-1") as handle:
        bare = report.html(quarn.analyse(handle.read()))
    assert ">Input summary</h2>" not in bare and ">Demand and capacity</h2>" in bare
