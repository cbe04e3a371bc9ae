"""The result dictionary of the compiled module turned into tables with units."""

from __future__ import annotations

from typing import Dict, List, Optional

import numpy as np

from ._tables import (HeadStiffness, LengthStudy, LoadCase, Message, MomentCurvature, PyCurve, Result,
                      SoilLayer, Table)


def _node_units(u: Dict[str, str]) -> Dict[str, str]:
    return {
        "depth": u["length"], "deflection": u["length"], "moment": u["moment"], "shear": u["force"],
        "slope": "rad", "stress": u["stress"], "bending_stiffness": u["bending_stiffness"],
        "soil_reaction": u["force_per_length"], "soil_modulus": u["soil_modulus"],
        "spring": u["force_per_length"], "distributed_load": u["force_per_length"],
        "section": "", "layer": "",
    }


NODE_LABELS = {
    "depth": "Depth below pile head", "deflection": "Lateral deflection y", "moment": "Bending moment M",
    "shear": "Shear force V", "slope": "Slope S", "stress": "Total stress",
    "bending_stiffness": "Bending stiffness EI", "soil_reaction": "Soil reaction p",
    "soil_modulus": "Secant soil modulus Es", "spring": "Soil spring Es*h",
    "distributed_load": "Distributed lateral load", "section": "Pile section", "layer": "Soil layer",
}


# Display names of the p-y criteria by code, as the report's soil tables print them.
CRITERION_NAMES = {
    1: "Soft Clay", 2: "Stiff Clay with Free Water", 3: "Stiff Clay w/o Free Water",
    4: "Stiff Clay w/o Free Water, using k", 5: "Sand (Reese, et al.)", 6: "API Sand", 7: "Liquefied Sand",
    8: "Weak Rock", 9: "Vuggy Limestone", 10: "Piedmont Residual", 11: "Cemented Silt", 12: "Loess",
    13: "Elastic Subgrade", 14: "User Input p-y Curves", 15: "Soft Clay with User-defined J", 16: "Massive Rock",
    17: "Frozen Soil",
}


def _messages(raw: List[dict]) -> List[Message]:
    return [Message(number=m["number"], code=m["code"], text=m["text"], count=m["count"]) for m in raw]


def _load_case(raw: dict, u: Dict[str, str]) -> LoadCase:
    section_units = {"section": "", "moment": u["moment"], "moment_depth": u["length"], "shear": u["force"],
                     "shear_depth": u["length"]}
    return LoadCase(
        number=raw["number"], name=raw["name"].strip(), lrfd=raw["lrfd"], load_type=raw["load_type"],
        load_type_text=raw["load_type_text"], condition1=raw["condition1"], condition2=raw["condition2"],
        head=dict(raw["head"]), nodes=Table(raw["nodes"], _node_units(u), NODE_LABELS),
        maxima=dict(raw["maxima"]), section_maxima=Table(raw["section_maxima"], section_units),
        iterations=raw["iterations"], converged=raw["converged"],
        zero_deflection_points=raw["zero_deflection_points"])


def _lrfd_performance(rows: List[dict], u: Dict[str, str]) -> Optional[Table]:
    if not rows:
        return None
    columns = {key: [row[key] for row in rows] for key in rows[0]}
    columns["factored_capacity"] = [np.nan if v is None else v for v in columns["factored_capacity"]]
    units = {"factored_capacity": u["moment"], "max_moment": u["moment"], "max_shear": u["force"],
             "head_deflection": u["length"], "head_rotation": "rad"}
    return Table(columns, units)


def result_from_dict(raw: dict, source: str = "") -> Result:
    u = raw["units"]
    summary_units = {"load_case": "", "load_type": "", "condition1": "", "condition2": "",
                     "axial_load": u["force"], "head_deflection": u["length"], "max_moment": u["moment"],
                     "max_shear": u["force"], "head_rotation": "rad"}
    mc_units = {"curvature": u["curvature"], "moment": u["section_moment"],
                "bending_stiffness": u["section_stiffness"]}
    mc_labels = {"curvature": "Curvature", "moment": "Bending moment", "bending_stiffness": "Bending stiffness EI"}
    stiffness = raw["stiffness"]
    head_stiffness = None
    if stiffness is not None:
        levels = stiffness["levels"]
        st_units = {"shear": u["force"], "moment": u["moment"], "deflection": u["length"], "rotation": "rad",
                    "K22": f"{u['force']}/{u['length']}", "K23": f"{u['force']}/rad",
                    "K32": f"{u['moment']}/{u['length']}", "K33": f"{u['moment']}/rad"}
        head_stiffness = HeadStiffness(stiffness["status"], stiffness["thrust"], Table(levels, st_units))
    ls_units = {"pile_length": u["pile_length"], "head_deflection": u["length"], "head_shear": u["force"],
                "max_moment": u["moment"], "max_shear": u["force"]}
    names = {l["layer"]: CRITERION_NAMES.get(l["criterion_code"], l["criterion"].strip()) for l in raw["soil_layers"]}
    return Result(
        return_code=raw["return_code"], outcome_text=raw["outcome_text"], version=raw["version"],
        title=[line.rstrip() for line in raw["title"]], units=dict(u), lrfd=raw["lrfd"],
        bending_stiffness_only=raw["bending_stiffness_only"],
        cases=[_load_case(c, u) for c in raw["cases"]],
        summary=Table(raw["summary"], summary_units),
        lrfd_performance=_lrfd_performance(raw["lrfd_performance"], u),
        moment_curvature=[
            MomentCurvature(section=m["section"], axial_thrust=m["axial_thrust"],
                            nominal_moment=m["nominal_moment"], nominal_moment_strain=m["nominal_moment_strain"],
                            table=Table({k: m[k] for k in ("curvature", "moment", "bending_stiffness")}, mc_units,
                                        mc_labels),
                            flags=list(m["flags"]))
            for m in raw["moment_curvature"]],
        soil_layers=[SoilLayer(l["layer"], CRITERION_NAMES.get(l["criterion_code"], l["criterion"].strip()),
                               l["criterion_code"], l["top"], l["bottom"], l["criterion"].strip())
                     for l in raw["soil_layers"]],
        py_curves=[PyCurve(c["depth"], c["layer"], names.get(c["layer"], c["criterion"].strip()),
                           Table({"y": c["y"], "p": c["p"]}, {"y": u["py_deflection"], "p": u["py_reaction"]},
                                 {"y": "Lateral deflection y", "p": "Soil reaction p"}))
                   for c in raw["py_curves"]],
        head_stiffness=head_stiffness,
        length_studies=[LengthStudy(s["load_case"], Table({k: v for k, v in s.items() if k != "load_case"}, ls_units))
                        for s in raw["length_studies"]],
        warnings=_messages(raw["warnings"]), errors=_messages(raw["errors"]),
        report_text=raw["report_text"], plot_text=raw["plot_text"], message_text=raw["message_text"],
        source=source)
