"""The figures of quarn.plot and the HTML page: what is drawn, on which axes,
with which labels; the page holds everything inline."""

import os
import re
import subprocess
import sys

import numpy as np
import pytest

import quarn
from quarn import plot, report
from quarn.inputs import InputText
from conftest import example, read_example


def _data_lines(ax):
    return [line for line in ax.get_lines() if not line.get_label().startswith("_")]


def _levels(ax):
    """Depths of the horizontal lines drawn across an axis (ground surface, boundaries)."""
    return sorted({round(float(line.get_ydata()[0]), 6) for line in ax.get_lines()
                   if line.get_label().startswith("_") and len(set(line.get_ydata())) == 1
                   and list(line.get_xdata()) == [0, 1]})


@pytest.fixture(scope="module")
def pipe():
    return quarn.analyse(example("soft-clay-pipe-pile"))


@pytest.fixture(scope="module")
def shaft():
    return quarn.analyse(example("cased-drilled-shaft-clay-over-sand"))


def test_profiles_overlay_every_case_depth_downward_with_units(pipe):
    fig = plot.profiles(pipe)
    axes = fig.axes
    # Moments of millions of in-lbs and shears of tens of thousands of lbs read in powers of ten.
    assert [ax.get_xlabel() for ax in axes] == ["Lateral deflection y (in)", "Bending moment M ($10^{6}$ in-lbs)",
                                               "Shear force V ($10^{3}$ lbs)", "Soil reaction p (lb/in)"]
    ticks = [float(t.get_text().replace("\u2212", "-")) for t in axes[1].get_xticklabels()]
    assert len(ticks) >= 3 and max(abs(t) for t in ticks) <= 10.0
    assert axes[0].get_ylabel() == "Depth below pile head (ft)"
    for ax, name in zip(axes, ("deflection", "moment", "shear", "soil_reaction")):
        lines = _data_lines(ax)
        assert [line.get_label() for line in lines] == ["Load case 1", "Load case 2"]
        for line, case in zip(lines, pipe.cases):
            assert np.array_equal(line.get_xdata(), case.nodes[name])
            assert np.allclose(line.get_ydata(), case.nodes.depth / 12.0)
        assert ax.yaxis_inverted()
        # Ground surface at the pile head, the soft clay layers meeting at 20 ft.
        assert _levels(ax) == [0.0, 20.0]
    top, bottom = axes[0].get_ylim()
    assert top > 60.0 and bottom < 0.0


def test_section_boundaries_and_layers_of_the_cased_shaft(shaft):
    fig = plot.profiles(shaft)
    # The casing ends at 10 ft, the stiff clay meets the sand at 15 ft.
    assert _levels(fig.axes[1]) == [0.0, 10.0, 15.0]
    assert len(_data_lines(fig.axes[1])) == 3


def test_py_and_moment_curvature_figures_of_the_cased_shaft(shaft):
    fig = plot.py_curves(shaft)
    assert len([ax for ax in fig.axes if ax.get_visible()]) == 2
    titles = [ax.get_title() for ax in fig.axes[:2]]
    assert titles[0].startswith("5 ft: layer 1") and titles[1].startswith("20 ft: layer 2")
    assert fig.axes[0].get_xlabel() == "Lateral deflection y (in)"
    assert fig.axes[0].get_ylabel() == "Soil reaction p (lb/in)"
    assert np.array_equal(_data_lines(fig.axes[1])[0].get_ydata(), shaft.py_curves[1].table.p)

    fig = plot.moment_curvature(shaft)
    left, right = fig.axes
    assert left.get_xlabel() == "Curvature ($10^{-6}$ rad/in)"
    assert left.get_ylabel() == right.get_xlabel() == "Bending moment ($10^{3}$ in-kip)"
    assert right.get_ylabel() == "Bending stiffness EI ($10^{6}$ kip-in$^2$)"
    labels = [line.get_label() for line in _data_lines(left)]
    assert labels == [f"Section {mc.section}, thrust 200 kips: Mn = {mc.nominal_moment:.6g} in-kip"
                      for mc in shaft.moment_curvature]
    assert labels[0].endswith("Mn = 35872.5 in-kip")
    # Mn marked on both panels at each section's nominal moment capacity.
    marked = sorted(float(line.get_ydata()[0]) for line in left.get_lines() if line.get_linestyle() == "--")
    assert marked == sorted(mc.nominal_moment for mc in shaft.moment_curvature)


def test_stiffness_terms_and_length_study_when_asked_for():
    deck = InputText(read_example("soft-clay-pipe-pile"))
    deck.set_option("ComputeKmatrix", "YES")
    deck.request_length_study([1])
    result = quarn.analyse(deck.text())
    assert result.head_stiffness is not None and len(result.head_stiffness.table) == 10
    assert len(result.length_studies) == 1
    titles = [title for title, _ in plot.figures(result)]
    assert titles == ["Pile response along the pile", "Pile-head stiffness terms",
                      "Pile-head deflection against pile length"]
    fig = plot.head_stiffness(result)
    k22 = _data_lines(fig.axes[0])[0]
    assert np.array_equal(k22.get_ydata(), result.head_stiffness.table.K22)
    assert fig.axes[0].get_ylabel().startswith("K22 (") and fig.axes[0].get_ylabel().endswith(" lbs/in)")
    # K23 of this pile changes in its seventh digit only: drawn flat, not as magnified round-off.
    k23 = result.head_stiffness.table.K23
    assert np.ptp(k23) < 1e-4 * np.abs(k23).max()
    low, high = fig.axes[1].get_ylim()
    assert high - low == pytest.approx(0.2 * abs(k23.mean()))
    fig = plot.length_study(result)
    assert fig.axes[0].get_xlabel() == "Pile length (ft)"
    assert fig.axes[0].get_ylabel() == "Pile-head deflection (in)"


def test_the_page_holds_summary_warnings_and_every_figure_inline(shaft):
    page = report.html_page(shaft, "cased-drilled-shaft-clay-over-sand.qin")
    # Every figure, and the drawing of the soil profile with the pile.
    assert page.count("<svg") == len(plot.figures(shaft)) + 1 == 4
    # Nothing to fetch: no scripts, no style sheets, no images by address (the SVG's
    # clip paths refer to their own ids, url(#...)).
    assert not re.search(r"<script|<link|<img|src=|url\((?!#)", page)
    assert "The run gave no warnings." in page
    ids = re.findall(r' id="([^"]+)"', page)
    assert len(ids) == len(set(ids))
    assert set(re.findall(r'(?:href="#|url\(#)([^")]+)', page)) <= set(ids)
    # The same result gives the same page, byte for byte.
    assert report.html_page(shaft, "cased-drilled-shaft-clay-over-sand.qin") == page
    # The summary rows: every case's head deflection and maximum moment, to 5 significant digits.
    for case in shaft.cases:
        assert f"<td>{report.number(case.head['deflection'])}</td>" in page
        assert f"<td>{report.number(case.maxima['moment'])}</td>" in page
    assert report.number(2799026.4) == "2,799,026" and report.number(0.0801441) == "0.080144"
    assert report.number(-7.954e-4) == "-7.9540e-04"


@pytest.mark.parametrize("text_edit, status", [(None, 0), (("Increments 100", "Increments 30"), 1)])
def test_the_report_command(tmp_path, text_edit, status):
    source = example("soft-clay-pipe-pile")
    if text_edit:
        source = tmp_path / "bad.qin"
        source.write_text(read_example("soft-clay-pipe-pile").replace(*text_edit))
    output = tmp_path / "page.html"
    done = subprocess.run([sys.executable, "-m", "quarn", "report", str(source), "-o", str(output)],
                          capture_output=True, text=True, env=dict(os.environ))
    assert done.returncode == status, done.stderr
    page = output.read_text()
    if status == 0:
        # The profiles; the elastic pipe has its constant EI in words (29e6 psi x 2549.3 in4).
        assert page.count("<svg") == 2  # the profiles and the drawing of the pile in its soil
        assert "Section 1 is elastic: its bending stiffness is EI = 73,929,700 kip-in^2" in page
        assert "Load case 2" in page
    else:
        assert "Error 55 (return code 155)" in page
        assert "The number of pile increments is less than 40." in page
