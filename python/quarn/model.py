"""The input as Python objects: `Model`, over the JSON input model.

A model is the JSON input model (see ``schema/quarn-input.schema.json``) held
as plain Python objects: every JSON object is a `Record` whose attributes are
its JSON names, every JSON array of objects a list of records. What each field
is, its label, its unit in each unit system and its limits come from the
engine's own description of the input (`quarn.input_fields()`), read once when
the module is imported; the text form is read and written by the engine
(`quarn.input_to_json`, `quarn.input_from_json`), and a model is checked by the
same engine code that checks a JSON input, so Python holds no second copy of
the format.

>>> import quarn
>>> model = quarn.Model.read("examples/soft-clay-pipe-pile.qin")   # .qin or .json
>>> layer = model.soilLayers[0]
>>> layer.criterion, layer.undrainedShearStrength
('softClay', [400.0, 600.0])
>>> info = model.field("soilLayers[0].undrainedShearStrength")
>>> info.label, info.unit, info.above      # above: the value must exceed it
('Undrained shear strength (cohesion)', 'psf', 0.0)
>>> model.scale("soilLayers[0].undrainedShearStrength", 0.8)     # both ends of the layer
>>> model.get("soilLayers[0].undrainedShearStrength")
[320.0, 480.0]
>>> result = quarn.analyse(model)

A model built from nothing: records take their fields as keyword arguments
and refuse names their kind of record does not have.

>>> pile = quarn.Model(title="24 in pipe pile in soft clay", units="USCS")
>>> pile.add("sections", type="steelPipe", length=60.0, diameter=24.0, wallThickness=0.5,
...          yieldStress=36000.0, elasticModulus=29.0e6)
Record(sections[0]: type='steelPipe', length=60.0, diameter=24.0, ...)
>>> pile.add("soilLayers", criterion="softClay", top=0.0, bottom=60.0, unitWeight=[50.0, 50.0],
...          undrainedShearStrength=[400.0, 800.0], epsilonFifty=[0.02, 0.02])
Traceback (most recent call last):
...
quarn.model.ModelError: soilLayers[0].epsilonFifty: unknown field of a softClay soil layer (fields: top, bottom, unitWeight, undrainedShearStrength, epsilon50)

`validate()` raises `ModelError` naming the field path of the first fault
(``soilLayers[0].bottom``); `write(path)` writes the text form, or JSON for a
path ending in ``.json``.
"""

from __future__ import annotations

import copy
import functools
import json
import os
import re
from dataclasses import dataclass
from typing import Any, Dict, Iterator, List, Optional, Tuple, Union

# The keys whose value picks the kind of a record ("criterion" of a soil layer,
# "type" of a section), in the order the field paths give them.
_DISCRIMINATORS = ("type", "shape", "arrangement", "placement", "criterion", "headCondition")
_TOP_LEVEL = ("format", "formatVersion", "title", "units")
_UNIT_SYSTEMS = ("USCS", "SI", "general")


class ModelError(ValueError):
    """A model that is not a valid input. ``path`` is the field path
    (``soilLayers[0].bottom``), ``problem`` what is wrong, ``code`` the engine's
    return code for the input error when the engine found it (0 otherwise)."""

    def __init__(self, path: str, problem: str, code: int = 0):
        self.path, self.problem, self.code = path, problem, code
        super().__init__(f"{path}: {problem}" if path else problem)


@dataclass(frozen=True)
class Field:
    """One input field as the engine describes it: ``unit`` is the unit in the
    model's unit system, ``units`` the units in each."""

    path: str
    key: str
    label: str
    kind: str
    quantity: str
    units: Dict[str, str]
    required: bool
    minimum: Optional[float] = None
    maximum: Optional[float] = None
    above: Optional[float] = None
    unit: str = ""


@functools.lru_cache(maxsize=None)
def _catalogue() -> Dict[str, Dict[str, Field]]:
    """The engine's field descriptions by the pattern of their record
    (``/soilLayers/*[criterion=softClay]``), then by JSON name."""
    from . import input_fields

    out: Dict[str, Dict[str, Field]] = {}
    for item in input_fields()["fields"]:
        record, _, key = item["path"].rpartition("/")
        out.setdefault(record, {})[key] = Field(
            path=item["path"], key=key, label=item["label"], kind=item["kind"], quantity=item["quantity"],
            units=dict(item["units"]), required=bool(item.get("required")), minimum=item.get("minimum"),
            maximum=item.get("maximum"), above=item.get("above"))
    return out


def _holds_records(pattern: str, value: list) -> bool:
    # An array of records is a RecordList, an empty one too, so that
    # `model.sections.add(...)` works on a new model.
    if value:
        return all(isinstance(v, dict) for v in value)
    return any(p.startswith(pattern + "/*") for p in _catalogue())


def _discriminated(data: dict) -> str:
    return "".join(f"[{k}={data[k]}]" for k in _DISCRIMINATORS if isinstance(data.get(k), str))


def _dotted(pointer: str) -> str:
    """``/soilLayers/0/bottom`` as ``soilLayers[0].bottom``."""
    out = ""
    for part in pointer.strip("/").split("/") if pointer.strip("/") else []:
        out += f"[{part}]" if part.isdigit() else (f".{part}" if out else part)
    return out


_STEP = re.compile(r"\.?([A-Za-z_][A-Za-z0-9_]*)|\[(\d+)\]")


def _steps(path: str) -> List[Union[str, int]]:
    """``soilLayers[0].undrainedShearStrength`` as ["soilLayers", 0, "undrainedShearStrength"]."""
    steps, at = [], 0
    while at < len(path):
        match = _STEP.match(path, at)
        if not match or match.end() == at:
            raise ModelError(path, "not a field path (names and [index], as soilLayers[0].top)")
        steps.append(match.group(1) if match.group(1) else int(match.group(2)))
        at = match.end()
    if not steps:
        raise ModelError(path, "empty field path")
    return steps


class Record:
    """One JSON object of the model: its fields are attributes by their JSON
    names; nested objects are records and arrays of objects lists of records.
    `fields()` gives the descriptions of the fields this kind of record has."""

    def __init__(self, data: dict, pattern: str, path: str, units: Optional["Model"] = None):
        object.__setattr__(self, "_data", data)
        object.__setattr__(self, "_pattern", pattern)
        object.__setattr__(self, "_path", path)
        object.__setattr__(self, "_root", units)

    # The pattern of this record with and without its own kind: the shared
    # fields of a reinforcement are described on ".../reinforcement", those of
    # a circle of bars on ".../reinforcement[arrangement=circle]".
    def _patterns(self) -> List[str]:
        own = self._pattern + _discriminated(self._data)
        return [own, self._pattern] if own != self._pattern else [own]

    def fields(self) -> Dict[str, Field]:
        """The fields this record can hold, by JSON name, with labels, units and limits."""
        out: Dict[str, Field] = {}
        system = self._root.units if self._root is not None else "USCS"
        for pattern in reversed(self._patterns()):
            for key, item in _catalogue().get(pattern, {}).items():
                out[key] = Field(**{**item.__dict__, "unit": item.units.get(system, "")})
        # Nested records and arrays of records are fields too (without a unit).
        for pattern in self._patterns():
            prefix = pattern + "/"
            for record in _catalogue():
                if record.startswith(prefix):
                    key = re.match(r"[A-Za-z0-9]+", record[len(prefix):]).group(0)
                    out.setdefault(key, Field(path=prefix + key, key=key, label=key, kind="record",
                                              quantity="none", units={}, required=False))
        return out

    def _known(self, key: str) -> bool:
        return key in _DISCRIMINATORS or key in self.fields()

    def _wrap(self, key: str, value: Any) -> Any:
        child = f"{self._pattern}{_discriminated(self._data)}/{key}"
        if isinstance(value, dict):
            return Record(value, child, f"{self._path}.{key}" if self._path else key, self._root)
        if isinstance(value, list) and _holds_records(child, value):
            return RecordList(value, child + "/*", f"{self._path}.{key}" if self._path else key, self._root)
        return value

    def __getattr__(self, key: str) -> Any:
        if key.startswith("_"):
            raise AttributeError(key)
        if key not in self._data:
            if self._known(key):
                return None
            raise AttributeError(f"{self._where(key)}: no such field")
        return self._wrap(key, self._data[key])

    def __setattr__(self, key: str, value: Any) -> None:
        self.set_field(key, value)

    def __getitem__(self, key: str) -> Any:
        return self.__getattr__(key)

    def __setitem__(self, key: str, value: Any) -> None:
        self.set_field(key, value)

    def __contains__(self, key: str) -> bool:
        return key in self._data

    def __eq__(self, other: object) -> bool:
        return isinstance(other, Record) and self._data == other._data

    def _where(self, key: str) -> str:
        return f"{self._path}.{key}" if self._path else key

    def _kind(self) -> str:
        kind = next((self._data[k] for k in _DISCRIMINATORS if isinstance(self._data.get(k), str)), "")
        noun = re.sub(r"([A-Z])", r" \1", self._pattern.rstrip("/*").rsplit("/", 1)[-1]).lower().rstrip("s")
        return f"{kind} {noun}".strip() if kind else noun

    def set_field(self, key: str, value: Any) -> None:
        """Set a field by its JSON name; a name this kind of record does not
        have is refused (ModelError naming the path and the fields it has)."""
        if not self._known(key):
            names = ", ".join(k for k in self.fields())
            raise ModelError(self._where(key), f"unknown field of a {self._kind()} (fields: {names})")
        if isinstance(value, Record):
            value = value.to_json()
        elif isinstance(value, (list, tuple)):
            value = [v.to_json() if isinstance(v, Record) else v for v in value]
        self._data[key] = value

    def to_json(self) -> dict:
        """A copy of the record as JSON data."""
        return copy.deepcopy(self._data)

    def __repr__(self) -> str:
        shown = ", ".join(f"{k}={v!r}" for k, v in list(self._data.items())[:4])
        more = ", ..." if len(self._data) > 4 else ""
        return f"Record({self._path}: {shown}{more})"


class RecordList:
    """An array of records (sections, soil layers, load cases): indexable,
    iterable; `add` appends a record."""

    def __init__(self, items: list, pattern: str, path: str, root: Optional["Model"]):
        self._items, self._pattern, self._path, self._root = items, pattern, path, root

    def __len__(self) -> int:
        return len(self._items)

    def __getitem__(self, index: int) -> Any:
        if not -len(self._items) <= index < len(self._items):
            raise IndexError(f"{self._path}[{index}]: there are {len(self._items)}")
        index %= len(self._items)
        value = self._items[index]
        return Record(value, self._pattern, f"{self._path}[{index}]", self._root) if isinstance(value, dict) else value

    def __iter__(self) -> Iterator[Any]:
        return (self[i] for i in range(len(self._items)))

    def __delitem__(self, index: int) -> None:
        del self._items[index]

    def add(self, **fields: Any) -> Record:
        """Append a record; its kind ("criterion", "type", "headCondition") first."""
        data: dict = {k: fields.pop(k) for k in _DISCRIMINATORS if k in fields}
        self._items.append(data)
        record = self[len(self._items) - 1]
        try:
            for key, value in fields.items():
                record.set_field(key, value)
        except ModelError:
            self._items.pop()
            raise
        return record

    def __repr__(self) -> str:
        return f"RecordList({self._path}: {len(self._items)} records)"


class Model(Record):
    """An input: title, unit system, options, sections, soil layers, loads and
    the optional tables, as the JSON input model holds them (values in the
    units of the unit system, as a person types them in the text form)."""

    def __init__(self, data: Optional[dict] = None, *, title: str = "", units: str = "USCS",
                 options: Optional[dict] = None):
        super().__init__({}, "", "", None)
        object.__setattr__(self, "_root", self)
        if data is not None:
            object.__setattr__(self, "_data", data)
            return
        # A new model has its sections and soil layers empty; the loads are load
        # cases or LRFD load groups, whichever `add` is given first. The run
        # options have no defaults here (the engine requires each): they are
        # given or set.
        self._data.update({"format": "quarn-input", "formatVersion": 1, "title": title, "units": "USCS",
                           "options": {}, "sections": [], "soilLayers": []})
        self.units = units
        for key, value in (options or {}).items():
            self.options.set_field(key, value)

    @property
    def units(self) -> str:
        return self._data.get("units", "USCS")

    @units.setter
    def units(self, value: str) -> None:
        if value not in _UNIT_SYSTEMS:
            raise ModelError("units", f"{value!r} is none of the unit systems ({', '.join(_UNIT_SYSTEMS)})")
        self._data["units"] = value

    def _known(self, key: str) -> bool:
        return key in _TOP_LEVEL or super()._known(key)

    def __getattr__(self, key: str) -> Any:
        if key in self._data and isinstance(self._data[key], list) and _holds_records(f"/{key}", self._data[key]):
            return RecordList(self._data[key], f"/{key}/*", key, self)
        if key in self._data and isinstance(self._data[key], dict):
            return Record(self._data[key], f"/{key}", key, self)
        return super().__getattr__(key)

    def _wrap(self, key: str, value: Any) -> Any:
        # Records and arrays of records are wrapped by __getattr__ above; what
        # comes here is a plain value (the title, the list of notes).
        return value

    def __setattr__(self, key: str, value: Any) -> None:
        if key == "units":
            Model.units.fset(self, value)
        else:
            self.set_field(key, value)

    # --- Reading and writing -------------------------------------------------

    @classmethod
    def from_json(cls, data: Union[dict, str]) -> "Model":
        """A model of JSON data (a dictionary, copied, or JSON text)."""
        return cls(json.loads(data) if isinstance(data, str) else copy.deepcopy(data))

    @classmethod
    def from_text(cls, text: str) -> "Model":
        """A model of an input in the text form, read by the engine's reader."""
        from . import input_to_json

        return cls(_engine_call(input_to_json, text))

    @classmethod
    def read(cls, path: Union[str, os.PathLike]) -> "Model":
        """Read an input file: JSON when it starts with "{", else the text form."""
        with open(os.fspath(path), encoding="utf-8", newline="") as handle:
            text = handle.read()
        return cls.from_json(text) if text.lstrip().startswith("{") else cls.from_text(text)

    def to_text(self) -> str:
        """The text form, written by the engine (checks the model first)."""
        from . import input_from_json

        return _engine_call(input_from_json, self._data)

    def write(self, path: Union[str, os.PathLike]) -> None:
        """Write the model: JSON for a path ending in .json, else the text form.
        An invalid model raises ModelError and writes nothing."""
        name = os.fspath(path)
        if name.lower().endswith(".json"):
            self.validate()
            text = json.dumps(self._data, indent=2) + "\n"
        else:
            text = self.to_text()
        with open(name, "w", encoding="utf-8", newline="") as handle:
            handle.write(text)

    def validate(self) -> None:
        """Raise ModelError naming the field path of the first fault, as the
        engine's check of a JSON input finds it."""
        self.to_text()

    def copy(self) -> "Model":
        return Model.from_json(self._data)

    # --- Fields by path --------------------------------------------------------

    def _locate(self, path: str) -> Tuple[Any, Union[str, int]]:
        steps = _steps(path)
        container: Any = self._data
        walked = ""
        for step in steps[:-1]:
            try:
                container = container[step]
            except (KeyError, IndexError, TypeError):
                raise ModelError(path, f"{walked or 'the model'} has no {step!r}") from None
            walked += f"[{step}]" if isinstance(step, int) else (f".{step}" if walked else step)
        return container, steps[-1]

    def get(self, path: str) -> Any:
        """The value at a field path (``soilLayers[0].undrainedShearStrength``)."""
        container, last = self._locate(path)
        try:
            return copy.deepcopy(container[last])
        except (KeyError, IndexError, TypeError):
            raise ModelError(path, "no such field in this model") from None

    def set(self, path: str, value: Any) -> None:
        """Set the value at a field path; the field must be one its record can hold."""
        steps = _steps(path)
        if isinstance(steps[-1], int):
            raise ModelError(path, "a path ends at a field name")
        self._record(steps[:-1], path).set_field(steps[-1], value)

    def scale(self, path: str, factor: float) -> None:
        """Multiply the number (or both numbers of a top and bottom pair) at a path."""
        value = self.get(path)
        if isinstance(value, bool) or not (isinstance(value, (int, float)) or (
                isinstance(value, list) and all(isinstance(v, (int, float)) for v in value))):
            raise ModelError(path, f"{value!r} is not a number or a pair of numbers")
        self.set(path, [v * factor for v in value] if isinstance(value, list) else value * factor)

    def field(self, path: str) -> Field:
        """The description of the field at a path: label, unit, limits."""
        steps = _steps(path)
        if isinstance(steps[-1], int):
            raise ModelError(path, "a path ends at a field name")
        fields = self._record(steps[:-1], path).fields()
        if steps[-1] not in fields:
            raise ModelError(path, "no such field")
        return fields[steps[-1]]

    def _record(self, steps: List[Union[str, int]], path: str) -> Record:
        record: Any = self
        for step in steps:
            try:
                record = record[step]
            except (AttributeError, IndexError, KeyError, TypeError):
                raise ModelError(path, f"no record at {step!r}") from None
        if not isinstance(record, Record):
            raise ModelError(path, "does not lead to a record")
        return record

    def add(self, table: str, **fields: Any) -> Record:
        """Append a record to a table of the model (``"sections"``,
        ``"soilLayers"``, ``"loadCases"``, ...) and return it."""
        if not any(p.startswith(f"/{table}/*") for p in _catalogue()):
            raise ModelError(table, "not a table of the model")
        self._data.setdefault(table, [])
        return self.__getattr__(table).add(**fields)

    def __repr__(self) -> str:
        counts = ", ".join(f"{len(v)} {k}" for k, v in self._data.items() if isinstance(v, list))
        return f"Model({self._data.get('title', '')!r}, {self.units}: {counts})"


def _engine_call(function, argument):
    """Call the engine's converter, its refusal as ModelError with the field path."""
    try:
        return function(argument)
    except ValueError as error:
        args = error.args
        if len(args) == 3 and isinstance(args[0], int):
            code, pointer, line = args
            problem = line.split(": ", 1)[1] if line.startswith(pointer + ": ") else line
            raise ModelError(_dotted(pointer), problem, code) from None
        raise
