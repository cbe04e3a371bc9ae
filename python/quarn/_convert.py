"""The result dictionary of the compiled module turned into the result objects.

The module names every value, unit and axis label from the engine's field
lists; here the dictionaries only become the dataclasses of ``_tables``."""

from __future__ import annotations

from ._tables import HeadStiffness, LengthStudy, LoadCase, Message, MomentCurvature, PyCurve, Result, SoilLayer

# The lists of records of the result, by the class of their elements.
_LISTS = {"cases": LoadCase, "soil_layers": SoilLayer, "py_curves": PyCurve, "length_studies": LengthStudy,
          "warnings": Message, "errors": Message}


def result_from_dict(raw: dict, source: str = "") -> Result:
    fields = dict(raw)
    for name, kind in _LISTS.items():
        fields[name] = [kind(**item) for item in raw[name]]
    sections = fields.pop("moment_curvature")
    # One entry per section and axial thrust.
    fields["moment_curvature"] = [MomentCurvature(section=s["section"], **t) for s in sections for t in s["tables"]]
    # Where one pile section ends and the next begins.
    fields["section_depths"] = [s["bottom"] for s in sections[:-1]]
    if raw["head_stiffness"] is not None:
        fields["head_stiffness"] = HeadStiffness(**raw["head_stiffness"])
    if not len(raw["lrfd_performance"]):
        fields["lrfd_performance"] = None
    return Result(**fields, source=source)
