"""Quarn: lateral analysis of a single pile or drilled shaft by the p-y method.

>>> import quarn
>>> result = quarn.analyse("examples/soft-clay-pipe-pile.qin")
>>> case = result.cases[0]
>>> case.nodes.depth, case.nodes.units["depth"]          # numpy array, "in"
>>> case.nodes.moment.max(), case.nodes.units["moment"]  # ..., "in-lbs"
>>> result.warnings                                      # [] or [Message(number=..., text=...)]

An input the engine rejects, or a run it stops, raises `QuarnError` with the
engine's number and text. `quarn.plot` draws the results (matplotlib),
`quarn.report` writes them as one HTML page, `quarn.curve` gives the pile-head
response curve of a load case as its load grows, `quarn.uncertainty` runs
sensitivity studies (tornado charts), Monte Carlo and Latin hypercube studies
and variants side by side, and `quarn.study` runs many analyses through a Dask
cluster.
"""

from __future__ import annotations

import json
import os
from typing import Union

from ._tables import (HeadStiffness, LengthStudy, LoadCase, Message, MomentCurvature, PyCurve, Result,
                      SoilLayer, Table)

__all__ = ["analyse", "QuarnError", "Result", "Table", "LoadCase", "Message", "MomentCurvature", "PyCurve",
           "HeadStiffness", "LengthStudy", "SoilLayer", "version", "input_to_json", "input_from_json",
           "input_fields", "curve", "ResponseCurve"]

class QuarnError(Exception):
    """The engine stopped the run on an error.

    ``number`` is the engine's error number (input error 18, runtime error 7),
    ``code`` the return code of the run (118, 207), ``kind`` the outcome of the
    run ("input error", "runtime error" or "soil lookup error"), ``text`` the
    error block the report prints, and ``result`` what the run produced up to
    the stop (its report text included)."""

    def __init__(self, result: Result):
        error = result.errors[0] if result.errors else None
        self.code = result.return_code
        self.number = error.number if error else 0
        self.kind = result.outcome
        self.text = result.error_text(error) if error else result.outcome_text
        self.result = result
        first = next((line for line in self.text.splitlines() if line.startswith("Problem:")),
                     self.text.splitlines()[0] if self.text else "")
        super().__init__(f"{self.kind} {self.number} (return code {self.code}): {first}")


def _is_input_text(source: str) -> bool:
    return "\n" in source or source.startswith("QUARNX") or source.lstrip().startswith("{")


def analyse(source: Union[str, os.PathLike, dict], *, check: bool = True) -> Result:
    """Analyse an input: a path to an input file (text or JSON), the input text
    itself, or the JSON input model as a dictionary (see `input_to_json`).

    Returns a `Result`. Raises `QuarnError` when the run stops on an error
    (unless `check` is False: the result is then returned as it is, with its
    return code and ``errors``)."""
    from . import _quarn
    from ._convert import result_from_dict

    if isinstance(source, dict):
        source = json.dumps(source)
    if isinstance(source, str) and _is_input_text(source):
        raw = _quarn.analyse_text(source)
        name = ""
    else:
        name = os.fspath(source)
        raw = _quarn.analyse_file(name)
    result = result_from_dict(raw, source=name)
    if check and not result.ok:
        raise QuarnError(result)
    return result


def version() -> str:
    """The engine version text of the report's banner."""
    from . import _quarn

    return _quarn.version()


def _input_text(source: Union[str, os.PathLike]) -> str:
    if isinstance(source, str) and _is_input_text(source):
        return source
    with open(os.fspath(source), encoding="utf-8", newline="") as f:
        return f.read()


def input_to_json(source: Union[str, os.PathLike]) -> dict:
    """The JSON input model of a text input (a path or the text itself), read by
    the engine's own reader: values in the units of the input's unit system,
    exactly as the text holds them. Raises ValueError (``quarn._quarn.InputError``,
    its args the return code, the JSON path and the problem) when the reader
    stops on the input."""
    from . import _quarn

    return json.loads(_quarn.input_to_json(_input_text(source)))


def input_from_json(model: Union[dict, str]) -> str:
    """The text form of a JSON input model (a dictionary or JSON text). Raises
    ValueError naming the JSON path, the rule and the value of the first fault."""
    from . import _quarn

    return _quarn.input_from_json(model if isinstance(model, str) else json.dumps(model))


def input_fields() -> dict:
    """Every input field: its path, JSON name, label, unit in each unit system and
    limits (``{"fields": [...], "quantities": [...]}``), for forms and checks."""
    from . import _quarn

    return json.loads(_quarn.input_field_metadata())


from .curves import ResponseCurve, curve  # noqa: E402  (uses _input_text above)
