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

Parameters of `vary` (values in the units of the input file):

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
import os
import re
from typing import Any, Callable, Dict, Iterable, List, Mapping, Optional, Sequence, Tuple, Union

import numpy as np

from .inputs import InputText
from .model import Model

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


def _is_model_edit(name: Any) -> bool:
    # A path of the input model ("soilLayers[0].top", "loadCases[1].shear"),
    # as against the named parameters below, which have neither dot nor bracket.
    return isinstance(name, times) or (isinstance(name, str) and ("." in name or "[" in name))


def _apply_to_model(model: Model, name: Union[str, times], value: Any) -> None:
    if isinstance(name, times):
        model.scale(name.path, float(value))
    else:
        model.set(name, value)


def _apply(deck: InputText, name: Union[str, Callable], value: Any) -> None:
    if callable(name):
        name(deck, value)
        return
    match = re.fullmatch(r"layer(\d+)_strength(_factor)?", name)
    if match:
        layer = int(match.group(1))
        if match.group(2):
            deck.scale_layer_strength(layer, float(value))
        elif isinstance(value, (tuple, list)):
            deck.set_layer_strength(layer, float(value[0]), float(value[1]))
        else:
            deck.set_layer_strength(layer, float(value))
    elif name == "length":
        deck.set_pile_length(float(value))
    elif name == "diameter":
        deck.set_diameter(float(value))
    elif name == "sections":
        deck.replace_section("SECTIONS", value)
    elif name in ("shear", "moment", "axial"):
        deck.set_head_load(**{name: float(value)})
    elif name == "load_factor":
        deck.set_head_load(factor=float(value))
    else:
        raise ValueError(f"unknown study parameter {name!r}")


def _column_name(name: Union[str, Callable]) -> str:
    return name if isinstance(name, str) else getattr(name, "__name__", "parameter")


def variants(source: Source, vary: Mapping[Union[str, Callable], Any]) -> List[Tuple[Dict[str, Any], str]]:
    """Every combination of the varied parameters: (parameter values, input text)."""
    text, _ = _read(source)
    names = list(vary)
    choices = []
    for name in names:
        values = vary[name]
        if name == "sections" and isinstance(values, Mapping):
            values = list(values.items())
        choices.append(list(values))
    runs = []
    base = Model.from_text(text) if any(_is_model_edit(name) for name in names) else None
    for combination in itertools.product(*choices):
        params: Dict[str, Any] = {_column_name(name): value for name, value in zip(names, combination)}
        # The edits of the model first (the text is then the engine's writing
        # of the edited model), then the named edits of the text.
        varied = text
        if base is not None:
            model = base.copy()
            for name, value in zip(names, combination):
                if _is_model_edit(name):
                    _apply_to_model(model, name, value)
            varied = model.to_text()
        deck = InputText(varied)
        for name, value in zip(names, combination):
            if _is_model_edit(name):
                continue
            if name == "sections" and isinstance(value, tuple):
                label, value = value
                params["sections"] = label
            _apply(deck, name, value)
        runs.append((params, deck.text()))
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
