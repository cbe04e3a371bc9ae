"""Parametric studies: many analyses through a Dask cluster.

A study runs a list of inputs, or one input with parameters varied, and gives
one row per run: the parameter values, the outcome and, per load case, the
pile-head deflection and rotation and the largest moment and shear with their
depths.

>>> from quarn import study
>>> table = study.run("examples/soft-clay-pipe-pile.qin", vary={"length": [20, 30, 40]}, workers=2)
>>> table[["length", "head_deflection_1", "max_moment_1"]]    # doctest: +SKIP
   length  head_deflection_1  max_moment_1
...
>>> [f"{d:.3f}" for d in table["head_deflection_1"]], table.attrs["units"]["head_deflection_1"]
(['2.823', '0.723', '0.714'], 'in')

The runs go to a Dask cluster: by default a local one with one worker process
per core (distributed.LocalCluster), started and closed by the call; pass
``client=`` (a distributed.Client) or ``scheduler="tcp://host:8786"`` to use
a cluster of many machines unchanged. The workers must be able to import
quarn (PYTHONPATH, or the package installed on every machine). A script that
starts a local cluster runs its study under ``if __name__ == "__main__":``,
since the worker processes import the script again.

Parameters of `vary` (values in the units of the input file), each applied
to the input model (`quarn.Model`) in the order given, but ``sections`` and a
function of the deck, which edit the input text:

=============================  ===================================================
``length``                     pile length (ft or m); the lowest section changes
``diameter``                   diameter or width of every section (in or mm);
                               elastic sections get area and inertia recomputed
``sections``                   whole SECTIONS blocks: a dict {label: block text}
``layerN_strength_factor``     factor on the strength of soil layer N (cohesion,
                               friction angle, rock strength) at top and bottom
``layerN_strength``            the strength of soil layer N, top and bottom
                               (a number, or a (top, bottom) pair)
``shear``, ``moment``,         the pile-head shear, moment or axial thrust of
``axial``                      every load case
``load_factor``                factor on shear, moment and axial thrust
a function f(deck, value)      any edit of the `quarn.inputs.InputText` deck
a path of the input model      the field at that path set to each value:
                               ``"loadCases[0].shear"``, ``"sections[0].length"``
``times(path)``                the number or pair at a model path times each value:
                               ``times("soilLayers[0].undrainedShearStrength")``
=============================  ===================================================

The source may also be a `quarn.Model`. A path the model does not have, or a
value its field refuses, raises `quarn.ModelError` naming the path before any
run starts.

Several parameters make a grid: every combination of their values is run.
The table is a pandas DataFrame when pandas is installed (units in
``table.attrs["units"]``), else a numpy record array (units in ``table.units``).
"""

from __future__ import annotations

import itertools
import math
import os
import re
from typing import Any, Callable, Dict, Iterable, List, Mapping, Optional, Sequence, Tuple, Union

import numpy as np

from .inputs import InputText
from .model import Model, ModelError

Source = Union[str, os.PathLike]

_CASE_VALUES = ("head_deflection", "head_rotation", "max_moment", "max_moment_depth", "max_shear",
                "max_shear_depth", "iterations", "converged")


def _read(source: Union[Source, Model]) -> Tuple[str, str]:
    """Input text and a name for it."""
    if isinstance(source, Model):
        return source.to_text(), source.title or "(model)"
    if isinstance(source, str) and ("\n" in source or source.startswith("QUARNX")):
        return source, "(text)"
    path = os.fspath(source)
    with open(path, encoding="latin-1") as handle:
        return handle.read(), os.path.basename(path)


class times:
    """A study parameter: the number, or the top and bottom pair, at a model
    path (`quarn.Model.get`) times each value. Its column in the table is
    "PATH factor".

    >>> rows = variants("examples/soft-clay-pipe-pile.qin",
    ...                 {times("soilLayers[0].undrainedShearStrength"): [0.5, 2.0]})
    >>> [params for params, _ in rows]
    [{'soilLayers[0].undrainedShearStrength factor': 0.5}, {'soilLayers[0].undrainedShearStrength factor': 2.0}]
    """

    def __init__(self, path: str):
        self.path = path
        self.__name__ = f"{path} factor"

    def __repr__(self) -> str:
        return f"times({self.path!r})"


def _is_text_edit(name: Any) -> bool:
    # A whole SECTIONS block and a function of the InputText deck edit the
    # input text; every other parameter edits the input model.
    return callable(name) and not isinstance(name, times) or name == "sections"


def _strength_field(model: Model, layer: int) -> Tuple[str, str]:
    """The path of soil layer `layer` (counted from 1) and the JSON name of its strength."""
    from . import _quarn

    layers = model.soilLayers
    if not 1 <= layer <= len(layers):
        raise ModelError(f"soilLayers[{layer - 1}]", f"the input has {len(layers)} soil layers, not a layer {layer}")
    criterion = layers[layer - 1].criterion
    strength = next((c["strength_field"] for c in _quarn.criteria().values() if c["json_key"] == criterion), None)
    if strength is None:
        raise ModelError(f"soilLayers[{layer - 1}]",
                         f"soil layer {layer} (criterion {criterion}) has no strength value to vary")
    return f"soilLayers[{layer - 1}]", strength


def _set_pile_length(model: Model, length: float) -> None:
    # The lowest section takes up the change; micropile sections add no length.
    piles = [i for i, section in enumerate(model.sections) if section.type != "micropile"]
    if not piles:
        raise ModelError("sections", "the input has no pile section")
    above = sum(model.sections[i].length for i in piles[:-1])
    if length <= above:
        raise ModelError(f"sections[{piles[-1]}].length", f"a pile length of {length:g} leaves no length for "
                         f"the lowest section (the sections above it are {above:g} long)")
    model.sections[piles[-1]].length = length - above


def _set_diameter(model: Model, width: float) -> None:
    # Elastic sections are given by their area and inertia, which the engine
    # takes as entered: a new width brings both along (at top and bottom).
    for index, section in enumerate(model.sections):
        path = f"sections[{index}]"
        if section.type in ("elastic", "elasticPlastic"):
            shape = section.shape
            areas, inertias = [], []
            for end in (0, 1):
                if shape in ("circular", "embeddedPole"):
                    areas.append(math.pi * width ** 2 / 4.0)
                    inertias.append(math.pi * width ** 4 / 64.0)
                elif shape == "circularPipe":
                    inner = width - 2.0 * section.wallThickness[end]
                    if inner < 0.0:
                        raise ModelError(f"{path}.width", f"a pipe of width {width:g} is thinner than twice its wall")
                    areas.append(math.pi * (width ** 2 - inner ** 2) / 4.0)
                    inertias.append(math.pi * (width ** 4 - inner ** 4) / 64.0)
                elif shape == "rectangular":
                    depth = section.sectionDepth[end]
                    areas.append(width * depth)
                    inertias.append(width * depth ** 3 / 12.0)
                else:
                    raise ModelError(f"{path}.shape", f"an elastic section of shape {shape} has no diameter to vary")
            section.width, section.area, section.inertia = [width, width], areas, inertias
        elif "diameter" in section.fields():
            section.diameter = width
        elif "width" in section.fields():
            section.width = width
        else:
            raise ModelError(path, f"a section of type {section.type} has no diameter to vary")


# The head conditions whose shear, and whose moment, is given at the pile head.
_SHEAR_GIVEN = ("shearMoment", "shearSlope", "shearRotationalStiffness")
_MOMENT_GIVEN = ("shearMoment", "deflectionMoment")


def _set_head_load(model: Model, name: str, value: float) -> None:
    if model.options.useLrfd:
        raise ModelError("options.useLrfd", "the head loads of an LRFD input are its LRFD load groups; vary "
                         "those by path instead (lrfdLoads[0].shear)")
    for case in model.loadCases if "loadCases" in model else []:
        condition = case.headCondition
        if name == "load_factor":
            if condition in _SHEAR_GIVEN:
                case.shear *= value
            if condition in _MOMENT_GIVEN:
                case.moment *= value
            case.axialThrust *= value
        elif name == "shear" and condition in _SHEAR_GIVEN:
            case.shear = value
        elif name == "moment" and condition in _MOMENT_GIVEN:
            case.moment = value
        elif name == "axial":
            case.axialThrust = value


def _apply_to_model(model: Model, name: Union[str, times], value: Any) -> None:
    if isinstance(name, times):
        model.scale(name.path, float(value))
        return
    match = re.fullmatch(r"layer(\d+)_strength(_factor)?", name)
    if match:
        layer, strength = _strength_field(model, int(match.group(1)))
        if match.group(2):
            model.scale(f"{layer}.{strength}", float(value))
        elif isinstance(value, (tuple, list)):
            model.set(f"{layer}.{strength}", [float(value[0]), float(value[1])])
        else:
            model.set(f"{layer}.{strength}", [float(value), float(value)])
    elif name == "length":
        _set_pile_length(model, float(value))
    elif name == "diameter":
        _set_diameter(model, float(value))
    elif name in ("shear", "moment", "axial", "load_factor"):
        _set_head_load(model, name, float(value))
    elif "." in name or "[" in name:
        model.set(name, value)
    else:
        raise ValueError(f"unknown study parameter {name!r}")


def _apply_to_text(deck: InputText, name: Union[str, Callable], value: Any) -> None:
    if name == "sections":
        deck.replace_section("SECTIONS", value)
    else:
        name(deck, value)


def _column_name(name: Union[str, Callable]) -> str:
    return name if isinstance(name, str) else getattr(name, "__name__", "parameter")


def variants(source: Union[Source, Model], vary: Mapping[Union[str, Callable], Any]) -> List[Tuple[Dict[str, Any], str]]:
    """Every combination of the varied parameters: (parameter values, input text).

    The parameters are applied in their order, each to the input model, but a
    SECTIONS block and a function of the deck, which edit the input text."""
    text, _ = _read(source)
    names = list(vary)
    choices = []
    for name in names:
        values = vary[name]
        if name == "sections" and isinstance(values, Mapping):
            values = list(values.items())
        choices.append(list(values))
    base = source.copy() if isinstance(source, Model) else Model.from_text(text)
    runs = []
    for combination in itertools.product(*choices):
        params: Dict[str, Any] = {}
        current: Union[Model, str] = base.copy()
        for name, value in zip(names, combination):
            if name == "sections" and isinstance(value, tuple):
                label, value = value
                params["sections"] = label
            else:
                params[_column_name(name)] = value
            if _is_text_edit(name):
                deck = InputText(current.to_text() if isinstance(current, Model) else current)
                _apply_to_text(deck, name, value)
                current = deck.text()
            else:
                if not isinstance(current, Model):
                    current = Model.from_text(current)
                _apply_to_model(current, name, value)
        runs.append((params, current.to_text() if isinstance(current, Model) else current))
    return runs


def summarise(result) -> Dict[str, Any]:
    """The row of one result: outcome, warnings and the head and maximum values per case."""
    error = result.errors[0] if result.errors else None
    row: Dict[str, Any] = {
        "return_code": result.return_code,
        "error": error.number if error else 0,
        "error_text": error.text.strip().splitlines()[0] if error and error.text.strip() else "",
        "warnings": sum(w.count for w in result.warnings),
    }
    for case in result.cases:
        n = case.number
        row[f"head_deflection_{n}"] = case.head["deflection"]
        row[f"head_rotation_{n}"] = case.head["slope"]
        row[f"max_moment_{n}"] = case.maxima["moment"]
        row[f"max_moment_depth_{n}"] = case.maxima["moment_depth"]
        row[f"max_shear_{n}"] = case.maxima["shear"]
        row[f"max_shear_depth_{n}"] = case.maxima["shear_depth"]
        row[f"iterations_{n}"] = case.iterations
        row[f"converged_{n}"] = case.converged
    return row


def _units(result) -> Dict[str, str]:
    # The units of the summary's columns of the same names; depths are node depths.
    summary, depth = result.summary.units, result.units["length"]
    per_case = {"head_deflection": summary["head_deflection"], "head_rotation": summary["head_rotation"],
                "max_moment": summary["max_moment"], "max_moment_depth": depth, "max_shear": summary["max_shear"],
                "max_shear_depth": depth}
    units = {}
    for case in result.cases:
        for key, unit in per_case.items():
            units[f"{key}_{case.number}"] = unit
    return units


def analyse_one(text: str, name: str, keep: bool) -> Tuple[Dict[str, Any], Dict[str, str], Any]:
    """One run on a worker: its row, the units of its columns and, when `keep`, its whole result."""
    import quarn

    result = quarn.analyse(text, check=False)
    result.source = name
    return summarise(result), _units(result), (result if keep else None)


def _table(rows: List[Dict[str, Any]], units: Dict[str, str], as_pandas: Optional[bool]):
    columns: List[str] = []
    for row in rows:
        columns += [c for c in row if c not in columns]
    if as_pandas is None or as_pandas:
        try:
            import pandas as pd
        except ImportError:
            if as_pandas:
                raise
        else:
            frame = pd.DataFrame(rows, columns=columns)
            frame.attrs["units"] = units
            return frame
    arrays = []
    for column in columns:
        values = [row.get(column) for row in rows]
        if any(isinstance(v, str) for v in values):
            arrays.append(np.array(["" if v is None else str(v) for v in values]))
        else:
            arrays.append(np.array([np.nan if v is None else v for v in values], dtype=float))
    records = np.rec.fromarrays(arrays, names=columns).view(StudyRecords)
    records.units = units
    return records


class StudyRecords(np.recarray):
    """A numpy record array with the unit of each column in ``units``."""

    units: Dict[str, str] = {}

    def __array_finalize__(self, obj):
        self.units = getattr(obj, "units", {})


def run(source: Union[Source, Sequence[Source]], vary: Optional[Mapping[Union[str, Callable], Any]] = None, *,
        client=None, scheduler: Optional[str] = None, workers: Optional[int] = None, results: bool = False,
        as_pandas: Optional[bool] = None):
    """Run a study and return its table, one row per run.

    `source` is an input (path or text) to vary with `vary`, or a list of
    inputs to run as they are. `client` is a distributed.Client to use;
    `scheduler` the address of a Dask scheduler to connect to; without either
    a local cluster of `workers` processes (default: one per core) is started
    for the call and closed after it. With `results`, the function returns
    (table, list of quarn.Result) instead of the table alone."""
    if vary:
        if not isinstance(source, (str, os.PathLike, Model)):
            raise ValueError("parameters are varied on one input; give a single path, text or model")
        runs = [(params, text, _read(source)[1]) for params, text in variants(source, vary)]
    else:
        sources = [source] if isinstance(source, (str, os.PathLike, Model)) else list(source)
        runs = []
        for item in sources:
            text, name = _read(item)
            runs.append(({"input": name}, text, name))

    own_client = None
    cluster = None
    if client is None:
        from distributed import Client, LocalCluster

        if scheduler:
            client = own_client = Client(scheduler)
        else:
            cluster = LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                                   dashboard_address=None)
            client = own_client = Client(cluster)
    try:
        futures = client.map(analyse_one, [text for _, text, _ in runs], [name for _, _, name in runs],
                             [results] * len(runs), pure=False)
        outcomes = client.gather(futures)
    finally:
        if own_client is not None:
            own_client.close()
        if cluster is not None:
            cluster.close()

    rows, units, kept = [], {}, []
    for index, ((params, _, _), (row, row_units, result)) in enumerate(zip(runs, outcomes)):
        rows.append({"run": index + 1, **params, **row})
        units.update(row_units)
        kept.append(result)
    table = _table(rows, units, as_pandas)
    return (table, kept) if results else table
