"""quarn.Model: inputs built in Python equal to the same inputs written by hand
as text, every bundled input read and written back unchanged, and models with
faults refused with the path of the faulty field."""

import glob
import os

import pytest

import quarn
from conftest import SOURCE_DIR

DOCS = os.path.join(SOURCE_DIR, "docs", "examples")
BUNDLED = sorted(glob.glob(os.path.join(SOURCE_DIR, "examples", "*.qin")) + glob.glob(os.path.join(DOCS, "*.qin")))


def masked(report: str):
    # Everything but the line of the date and time of the run.
    return [line for line in report.splitlines() if not line.lstrip().startswith("Date:")]


def hand_written(name: str) -> str:
    with open(os.path.join(DOCS, name + ".qin"), encoding="utf-8", newline="") as handle:
        return handle.read()


def run_options(units: str, **changes):
    options = dict(useLrfd=False, computeHeadStiffness=False, useTipShear=False, useSoilMovement=False,
                   usePyModifiers=False, bendingStiffnessOnly=False, loading="static", numberOfCycles=0.0,
                   maxIterations=200, maxDeflection=5.0 if units == "USCS" else 0.25,
                   convergenceTolerance=1e-05 if units == "USCS" else 2.54e-07, numberOfIncrements=100,
                   printSummaryOnly=True, printIncrement=5, printPyCurves=False, computeInteraction=False)
    options.update(changes)
    return options


def pair(top, bottom=None):
    return [float(top), float(top if bottom is None else bottom)]


# One model per family of sections and of p-y criteria, each the Python form of
# a hand-written input of docs/examples.
def steel_pipe_in_rock():
    m = quarn.Model(title="30 in steel pipe pile in weak rock over massive rock", units="USCS",
                    options=run_options("USCS"))
    m.add("sections", type="steelPipe", length=40.0, diameter=30.0, wallThickness=0.75, yieldStress=50000.0,
          elasticModulus=29.0e6)
    m.add("soilLayers", criterion="weakRock", top=0.0, bottom=20.0, unitWeight=pair(80), compressiveStrength=pair(800, 1000),
          rockModulus=pair(80000, 100000), rqd=pair(50, 60), krm=pair(0.0005))
    m.add("soilLayers", criterion="vuggyLimestone", top=20.0, bottom=30.0, unitWeight=pair(85),
          compressiveStrength=pair(2000))
    m.add("soilLayers", criterion="massiveRock", top=30.0, bottom=50.0, unitWeight=pair(90),
          compressiveStrength=pair(5000), rockType=[1, 1], gsi=pair(60), poissonRatio=pair(0.25))
    m.add("loadCases", headCondition="shearMoment", shear=50000.0, moment=1.0e6, axialThrust=100000.0,
          lengthStudy=False)
    return m


def h_pile_elastic_plastic_silts():
    m = quarn.Model(title="HP14x89 with a plastic moment in loess, cemented silt and residual soil",
                    options=run_options("USCS"))
    m.add("sections", type="elasticPlastic", shape="strongHPile", length=50.0, elasticModulus=29.0e6,
          plasticMoment=7.0e6, flangeWidth=14.7, sectionDepth=13.8, flangeThickness=0.615, webThickness=0.615,
          area=26.1, inertia=904.0)
    m.add("soilLayers", criterion="loess", top=0.0, bottom=10.0, unitWeight=pair(100), coneTipResistance=pair(300, 400))
    m.add("soilLayers", criterion="cementedSilt", top=10.0, bottom=25.0, unitWeight=pair(110),
          undrainedShearStrength=pair(500), frictionAngle=pair(30), epsilon50=pair(0.005), subgradeModulus=pair(100))
    m.add("soilLayers", criterion="piedmont", top=25.0, bottom=60.0, unitWeight=pair(115), fieldTest=[1, 1],
          sptN60=pair(15, 25), coneTipResistance=pair(0), dilatometerModulus=pair(0), pressuremeterModulus=pair(0))
    m.add("loadCases", headCondition="shearMoment", shear=10000.0, moment=0.0, axialThrust=50000.0, lengthStudy=False)
    return m


def prestressed_octagonal_pile_sand():
    m = quarn.Model(title="24 in octagonal prestressed pile in sand", options=run_options("USCS"))
    m.add("sections", type="octagonalPrestressed", length=60.0, width=24.0,
          concrete={"compressiveStrength": 6000.0, "maxAggregateSize": 0.75},
          strands={"placement": "auto", "strandType": 1, "sizeCode": 3, "count": 16, "jackingForce": 500000.0,
                   "lossFraction": 0.2, "cover": 3.0, "pattern": 0})
    m.add("soilLayers", criterion="sand", top=0.0, bottom=10.0, unitWeight=pair(115), frictionAngle=pair(32, 34),
          subgradeModulus=pair(0))
    m.add("soilLayers", criterion="liquefiedSand", top=10.0, bottom=18.0, unitWeight=pair(55))
    m.add("soilLayers", criterion="sand", top=18.0, bottom=80.0, unitWeight=pair(60), frictionAngle=pair(36),
          subgradeModulus=pair(0))
    for condition, second in (("shearMoment", {"moment": 0.0}), ("shearSlope", {"slope": 0.0})):
        m.add("loadCases", headCondition=condition, shear=20000.0, **second, axialThrust=200000.0, lengthStudy=False)
    return m


def rectangular_pile_placed_bars():
    m = quarn.Model(title="18 in square reinforced concrete pile, bars at their coordinates",
                    options=run_options("USCS"))
    section = m.add("sections", type="rectangularConcrete", length=40.0, width=18.0, sectionDepth=18.0,
                    concrete={"compressiveStrength": 5000.0, "maxAggregateSize": 0.75})
    section.reinforcement = {"arrangement": "placed", "sameAsSectionAbove": False, "yieldStress": 60000.0,
                             "elasticModulus": 29.0e6, "bars": []}
    for x, y in ((-6, -6), (6, -6), (-6, 6), (6, 6), (0, -6), (0, 6)):
        section.reinforcement.bars.add(code=8, diameter=1.0, area=0.79, x=float(x), y=float(y))
    m.add("soilLayers", criterion="softClay", top=0.0, bottom=15.0, unitWeight=pair(50),
          undrainedShearStrength=pair(300, 500), epsilon50=pair(0.02))
    m.add("soilLayers", criterion="stiffClayFreeWater", top=15.0, bottom=50.0, unitWeight=pair(60),
          undrainedShearStrength=pair(2000, 3000), epsilon50=pair(0.005, 0.004), subgradeModulus=pair(0))
    m.add("loadCases", headCondition="shearMoment", shear=15000.0, moment=0.0, axialThrust=100000.0, lengthStudy=False)
    m.add("loadCases", headCondition="deflectionSlope", deflection=0.5, slope=0.0, axialThrust=100000.0,
          lengthStudy=False)
    return m


def cased_shaft_stiff_clay_over_sand_lrfd_si():
    m = quarn.Model(title="Cased drilled shaft, 1.2 m, stiff clay over sand, LRFD", units="SI",
                    options=run_options("SI", useLrfd=True, numberOfIncrements=120))
    cage = {"arrangement": "circle", "sameAsSectionAbove": False, "yieldStress": 420000.0, "elasticModulus": 2.0e8,
            "groups": 20, "bundleSize": 1, "barDiameter": 32.0, "barArea": 804.0, "cover": 100.0, "offset": 0.0}
    concrete = {"compressiveStrength": 28000.0, "maxAggregateSize": 19.0}
    m.add("sections", type="casedShaft", length=6.0, diameter=1200.0, casingThickness=12.0,
          casingYieldStress=240000.0, casingModulus=2.0e8, concrete=concrete, reinforcement=cage)
    m.add("sections", type="drilledShaft", length=14.0, diameter=1200.0, concrete=concrete,
          reinforcement={**cage, "sameAsSectionAbove": True})
    m.add("soilLayers", criterion="stiffClayNoFreeWater", top=0.0, bottom=8.0, unitWeight=pair(19),
          undrainedShearStrength=pair(100, 150), epsilon50=pair(0.005))
    m.add("soilLayers", criterion="apiSand", top=8.0, bottom=25.0, unitWeight=pair(10), frictionAngle=pair(36),
          subgradeModulus=pair(0))
    for kind, shear, moment, axial in (("dead", 100, 200, 2000), ("live", 150, 300, 800), ("wind", 250, 500, 0)):
        m.add("lrfdLoads", loadType=kind, shear=float(shear), moment=float(moment), axialForce=float(axial))
    for name, factors in (("Strength I", {0: 1.25, 1: 1.75}), ("Strength III", {0: 1.25, 4: 1.4})):
        m.add("lrfdCombinations", name=name, loadFactors=[factors.get(i, 0.0) for i in range(13)],
              flexureResistanceFactor=0.9, shearResistanceFactor=0.75)
    return m


def user_stiffness_user_py_curves():
    m = quarn.Model(title="Pile of user-defined bending stiffness on user p-y curves", units="SI",
                    options=run_options("SI"))
    section = m.add("sections", type="userEi", length=15.0, diameter=600.0, curves=[])
    curve = section.curves.add(axialThrust=0.0, points=[])
    for moment, stiffness in ((50, 2.0e5), (500, 1.8e5), (1000, 0.8e5)):
        curve.points.add(moment=float(moment), bendingStiffness=stiffness)
    m.add("soilLayers", criterion="softClayJ", top=0.0, bottom=4.0, unitWeight=pair(7), undrainedShearStrength=pair(20, 30),
          epsilon50=pair(0.01), jFactor=pair(0.25))

    def curve_of(ultimate, middle):
        return {"unitWeight": 9.0, "points": [{"y": 0.0, "p": 0.0}, {"y": 0.005, "p": middle}, {"y": 0.05, "p": ultimate}]}

    m.add("soilLayers", criterion="userPy", top=4.0, bottom=10.0, topCurve=curve_of(120.0, 60.0),
          bottomCurve=curve_of(200.0, 100.0))
    m.add("soilLayers", criterion="elasticSubgrade", top=10.0, bottom=20.0, unitWeight=pair(10),
          subgradeModulus=pair(50000))
    m.add("loadCases", headCondition="shearMoment", shear=80.0, moment=0.0, axialThrust=0.0, lengthStudy=False)
    return m


BUILT = [steel_pipe_in_rock, h_pile_elastic_plastic_silts, prestressed_octagonal_pile_sand,
         rectangular_pile_placed_bars, cased_shaft_stiff_clay_over_sand_lrfd_si, user_stiffness_user_py_curves]


@pytest.mark.parametrize("build", BUILT, ids=lambda f: f.__name__)
def test_a_model_built_in_python_is_the_input_written_by_hand(build):
    model = build()
    model.validate()
    text = hand_written(build.__name__.replace("_", "-"))
    from_model = quarn.analyse(model)
    from_text = quarn.analyse(text)
    assert from_model.ok and from_text.ok
    assert masked(from_model.report_text) == masked(from_text.report_text)
    assert from_model.plot_text == from_text.plot_text
    # The same input, not merely the same answer: the text written from the
    # model is the engine's rewriting of the hand-written one.
    assert model.to_text() == quarn.Model.from_text(text).to_text()


def test_the_families_of_sections_and_criteria_are_all_built():
    models = [build() for build in BUILT]
    sections = {(s.type, s.shape) for m in models for s in m.sections}
    criteria = {layer.criterion for m in models for layer in m.soilLayers}
    assert {"steelPipe", "elasticPlastic", "octagonalPrestressed", "rectangularConcrete", "casedShaft",
            "drilledShaft", "userEi"} <= {t for t, _ in sections}
    assert {"weakRock", "vuggyLimestone", "massiveRock", "loess", "cementedSilt", "piedmont", "sand",
            "liquefiedSand", "softClay", "stiffClayFreeWater", "stiffClayNoFreeWater", "apiSand", "softClayJ",
            "userPy", "elasticSubgrade"} <= criteria


@pytest.mark.parametrize("path", BUNDLED, ids=lambda p: os.path.basename(p)[:-4])
def test_each_bundled_input_read_and_written_back_gives_the_same_report(path, tmp_path):
    with open(path, encoding="utf-8", newline="") as handle:
        original = quarn.analyse(handle.read(), check=False)
    model = quarn.Model.read(path)
    model.write(tmp_path / "again.qin")
    model.write(tmp_path / "again.json")
    for name in ("again.qin", "again.json"):
        back = quarn.Model.read(tmp_path / name)
        assert back == model, name
        with open(tmp_path / name, encoding="utf-8", newline="") as handle:
            again = quarn.analyse(handle.read(), check=False)
        assert masked(again.report_text) == masked(original.report_text), name


def soft_clay():
    return quarn.Model.read(os.path.join(SOURCE_DIR, "examples", "soft-clay-pipe-pile.qin"))


def unknown_field(m):
    m.soilLayers[0].friction = 30.0


def unknown_field_by_path(m):
    m.set("sections[0].wallThicknes", 0.5)


def bad_path(m):
    m.scale("soilLayers[7].undrainedShearStrength", 2.0)


def strength_not_above_zero(m):
    m.soilLayers[1].undrainedShearStrength = [0.0, 500.0]


def negative_length(m):
    m.set("sections[0].length", -5.0)


def unknown_criterion(m):
    m.soilLayers[0].set_field("criterion", "quicksand")


def missing_option(m):
    m.set_field("options", {})


def unknown_unit_system(m):
    m.units = "imperial"


def scaling_a_word(m):
    m.scale("options.loading", 2.0)


def setting_a_whole_record(m):
    m.set("sections[0]", 5.0)


BAD = [
    (unknown_field, "soilLayers[0].friction", 0, "unknown field of a softClay soil layer"),
    (unknown_field_by_path, "sections[0].wallThicknes", 0, "unknown field of a"),
    (bad_path, "soilLayers[7].undrainedShearStrength", 0, "has no 7"),
    (strength_not_above_zero, "soilLayers[1].undrainedShearStrength[0]", 142, "0 is not above 0"),
    (negative_length, "sections[0].length", 142, "-5 is not above 0"),
    (unknown_criterion, "soilLayers[0].criterion", 141, '"quicksand" is none of the p-y criteria'),
    (missing_option, "options.useLrfd", 141, "missing"),
    (unknown_unit_system, "units", 0, "none of the unit systems"),
    (scaling_a_word, "options.loading", 0, "not a number"),
    (setting_a_whole_record, "sections[0]", 0, "a path ends at a field name"),
]


@pytest.mark.parametrize("edit,path,code,problem", BAD, ids=[b[0].__name__ for b in BAD])
def test_a_faulty_model_is_refused_with_the_path_of_the_field(edit, path, code, problem, tmp_path):
    model = soft_clay()
    with pytest.raises(quarn.ModelError) as raised:
        edit(model)
        model.validate()
    assert raised.value.path == path
    assert raised.value.code == code
    assert problem in raised.value.problem
    assert str(raised.value).startswith(path + ": ")
    if code:
        # Nothing half-written: the refused model leaves no file behind.
        with pytest.raises(quarn.ModelError):
            model.write(tmp_path / "bad.qin")
        assert not (tmp_path / "bad.qin").exists()


def test_fields_carry_the_labels_units_and_limits_of_the_unit_system():
    si = quarn.Model.read(os.path.join(DOCS, "cased-shaft-stiff-clay-over-sand-lrfd-si.qin"))
    assert si.field("sections[0].diameter").unit == "mm"
    assert si.field("soilLayers[0].top").unit == "m"
    uscs = quarn.Model.read(os.path.join(SOURCE_DIR, "examples", "cased-drilled-shaft-clay-over-sand.qin"))
    diameter = uscs.field("sections[0].diameter")
    assert (diameter.unit, diameter.above) == ("in", 0.0)
    assert diameter.units == {"USCS": "in", "SI": "mm", "general": "L"}
    # The fields a record offers are those of its kind.
    assert "frictionAngle" in si.soilLayers[1].fields() and "frictionAngle" not in si.soilLayers[0].fields()


def test_edits_by_path_change_the_analysis():
    model = soft_clay()
    base = quarn.analyse(model).cases[0].head["deflection"]
    model.scale("soilLayers[0].undrainedShearStrength", 0.5)
    model.scale("soilLayers[1].undrainedShearStrength", 0.5)
    weaker = quarn.analyse(model).cases[0].head["deflection"]
    assert weaker > base * 1.1
