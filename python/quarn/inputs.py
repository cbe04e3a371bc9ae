"""Reading and editing QUARNX6 input text in place.

Studies edit the input model (`quarn.Model`) for their named parameters; this
positional editing of the text is kept for a study parameter that is a
function of the deck, for a whole SECTIONS block, and for scripts written
against it.

An input file is a tag line, keyword sections and an END line. ``InputText``
splits it into its sections and changes single values in place, leaving every
other line as written, so that a varied input differs from its base only where
a parameter was set:

>>> deck = InputText(open("examples/soft-clay-pipe-pile.qin").read())
>>> deck.set_pile_length(50.0)        # feet in US customary input, metres in SI
>>> deck.set_diameter(30.0)           # inches (US customary) or millimetres (SI)
>>> deck.scale_layer_strength(1, 0.8) # undrained strength of layer 1 times 0.8
>>> deck.set_head_load(shear=25000.0) # every load case of the LOADING section
>>> text = deck.text()

Values are written back in the units of the input file, as a person would type
them. Lines holding a value are read as the engine reads them: one value per
line in SECTIONS, one list per line elsewhere.
"""

from __future__ import annotations

import functools
import math
import re
from typing import Dict, List, Optional, Sequence, Tuple

KEYWORDS = (
    "TITLE", "OPTIONS", "SECTIONS", "AXIAL THRUST LOADS", "SOIL LAYERS", "TIP SHEAR",
    "PILE BATTER AND SLOPE", "GROUPEFF", "LRFD LOADS", "LRFD FACTORS AND CASES", "LOADING",
    "SOIL MOVEMENTS", "GROUP EFFECT FACTORS", "DEPTHS OF PRINTED P-Y CURVES", "END",
)

# Dimension lines after the type code of each section type, by name. The names
# that `set_diameter` changes are "width"; "length" is the section length.
_SECTION_DIMENSIONS = {
    0: ("length", "width", "depth"),
    1: ("length", "width"),
    2: ("length", "width", "wall", "yield", "modulus"),
    3: ("length", "width", "wall", "yield", "modulus", "core_width", "core_wall", "extra1", "extra2"),
    4: ("length", "width", "wall", "yield", "modulus"),
    5: ("length", "width"),
    6: ("length", "width", "void"),
    7: ("length", "width", "chamfer"),
    8: ("length", "width", "void", "chamfer"),
    9: ("length", "width"),
    10: ("length", "width", "void"),
    11: ("length",),
    12: ("length",),
    13: ("length", "width"),
    14: ("length",),
}
_CONCRETE_TYPES = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}
_BAR_TYPES = {0, 1, 2, 3}
_STRAND_TYPES = {5, 6, 7, 8, 9, 10}

# Values of the elastic block by cross-section shape (the elastic-plastic block
# has its plastic moments after the modulus: two for shapes 1, 2, 3, 6, one for 4, 5).
_ELASTIC_SHAPES = {
    1: ("modulus", "width_top", "width_bottom", "depth_top", "depth_bottom", "area_top", "area_bottom",
        "inertia_top", "inertia_bottom"),
    2: ("modulus", "width_top", "width_bottom", "area_top", "area_bottom", "inertia_top", "inertia_bottom"),
    3: ("modulus", "width_top", "width_bottom", "wall_top", "wall_bottom", "area_top", "area_bottom",
        "inertia_top", "inertia_bottom"),
    4: ("modulus", "flange_width", "depth_top", "flange_thickness", "web_thickness", "area_top", "inertia_top"),
    5: ("modulus", "flange_width", "depth_top", "flange_thickness", "web_thickness", "area_top", "inertia_top"),
    6: ("modulus", "width_top", "width_bottom", "area_top", "area_bottom", "inertia_top", "inertia_bottom",
        "hole"),
}

@functools.lru_cache(maxsize=None)
def _criteria() -> Dict[int, Dict[str, object]]:
    """The engine's p-y criteria by code: key, name, values per property line,
    user p-y curves or not, and the place and name of the strength value."""
    from . import _quarn

    return _quarn.criteria()


class InputError(ValueError):
    """The input text cannot be edited as asked (its layout is not understood,
    or the parameter does not apply to it)."""


def _items(line: str) -> List[str]:
    """The items of a free-format line (blanks and commas separate them)."""
    if "'" in line or '"' in line or "*" in line or "/" in line:
        raise InputError(f"cannot edit a line with quotes, repeat counts or slashes: {line.strip()!r}")
    return [item for item in re.split(r"[\s,]+", line.strip()) if item]


def _number(item: str) -> float:
    return float(item.upper().replace("D", "E"))


def format_value(value: float) -> str:
    """A value as a person would type it: up to ten significant digits."""
    if float(value).is_integer() and abs(value) < 1e15:
        return f"{value:.1f}"
    return f"{value:.10G}"


class _Section:
    def __init__(self, keyword: str, start: int):
        self.keyword = keyword
        self.start = start  # index of the first data line
        self.end = start  # one past the last data line


class InputText:
    """A QUARNX6 input held as lines, with its sections located."""

    def __init__(self, text: str):
        self.lines = text.splitlines()
        if not self.lines or self.lines[0][:7] != "QUARNX6":
            raise InputError("not a QUARNX6 input: the first line must begin with QUARNX6")
        self._locate_sections()

    def text(self) -> str:
        return "\n".join(self.lines) + "\n"

    def copy(self) -> "InputText":
        return InputText(self.text())

    # --- structure ---------------------------------------------------------

    def _locate_sections(self) -> None:
        self.sections: Dict[str, _Section] = {}
        current: Optional[_Section] = None
        i = 1
        while i < len(self.lines):
            keyword = self.lines[i].rstrip()
            if keyword in KEYWORDS:
                if current is not None:
                    current.end = i
                if keyword == "END":
                    current = None
                    break
                current = _Section(keyword, i + 1)
                # a later section of the same kind replaces an earlier one, as in the engine
                self.sections[keyword] = current
                if keyword == "TITLE":
                    i += 6
                    current.end = i
                    current = None
                    continue
            i += 1
        if current is not None:
            current.end = len(self.lines)

    def _section(self, keyword: str) -> _Section:
        if keyword not in self.sections:
            raise InputError(f"the input has no {keyword} section")
        return self.sections[keyword]

    def option(self, name: str) -> str:
        """The value word of an OPTIONS line, e.g. option("Units") -> "USCS"."""
        section = self._section("OPTIONS")
        for line in self.lines[section.start:section.end]:
            words = line.split()
            if words and words[0] == name:
                return words[1] if len(words) > 1 else ""
        raise InputError(f"the OPTIONS section has no {name} line")

    def set_option(self, name: str, value: str) -> None:
        """Set a yes/no or word option of the OPTIONS section, e.g.
        set_option("ComputeKmatrix", "YES")."""
        section = self._section("OPTIONS")
        for index in range(section.start, section.end):
            words = self.lines[index].split()
            if words and words[0] == name and len(words) == 2:
                self.lines[index] = f"{name} {value}"
                return
        raise InputError(f"the OPTIONS section has no {name} line")

    @property
    def units(self) -> str:
        return self.option("Units")

    # --- sections ----------------------------------------------------------

    def pile_sections(self) -> List[Dict[str, object]]:
        """Each pile section: its type and the line index of each dimension value."""
        section = self._section("SECTIONS")
        lines = self.lines
        pos = section.start

        def take() -> int:
            nonlocal pos
            if pos >= section.end:
                raise InputError("the SECTIONS section ends before its last value")
            pos += 1
            return pos - 1

        def value(index: int) -> float:
            return _number(_items(lines[index])[0])

        count = int(value(take()))
        result = []
        for _ in range(max(count, 0)):
            take()  # section number
            code = int(value(take()))
            kind = 3 if code == -3 else code
            if kind not in _SECTION_DIMENSIONS:
                raise InputError(f"section type {code} is not known")
            entry: Dict[str, object] = {"type": kind, "lines": {}}
            dims: Dict[str, int] = entry["lines"]  # type: ignore[assignment]
            for name in _SECTION_DIMENSIONS[kind]:
                dims[name] = take()
            if kind in (11, 12):
                shape = int(value(take()))
                entry["shape"] = shape
                names = list(_ELASTIC_SHAPES.get(shape, ()))
                if kind == 12 and names:
                    names[1:1] = ["plastic_top", "plastic_bottom"] if shape in (1, 2, 3, 6) else ["plastic"]
                for name in names:
                    dims[name] = take()
            if kind == 13:
                for _t in range(int(value(take()))):
                    take()
                    for _p in range(int(value(take()))):
                        take()
                        take()
            if kind in _CONCRETE_TYPES:
                take()
                take()
                if lines[take()].rstrip() == "Override concrete tensile strength":
                    take()
                if lines[take()].rstrip() == "Input stress-strain curve for concrete":
                    for _p in range(int(value(take()))):
                        take()
            if kind in _BAR_TYPES and lines[take()].rstrip() != "No rebar":
                arrangement = lines[take()].rstrip()
                if arrangement == "Rebar in circle":
                    for _v in range(8):
                        take()
                elif arrangement == "Rebar in noncircular pattern":
                    take()
                    take()
                    for _b in range(int(value(take()))):
                        take()
            if kind in _STRAND_TYPES:
                placement = lines[take()].rstrip()
                if placement == "Autoposition strands":
                    for _v in range(7):
                        take()
                elif placement == "Manually-positioned strands":
                    take()
                    strands = int(value(take()))
                    take()
                    take()
                    for _s in range(strands):
                        take()
            result.append(entry)
        # Every line of the section read, no more and no fewer: the layout was understood.
        if pos != section.end:
            raise InputError(f"the SECTIONS section has {section.end - pos} lines after its last section")
        return result

    def _get(self, index: int) -> float:
        return _number(_items(self.lines[index])[0])

    def _put(self, index: int, value: float) -> None:
        self.lines[index] = format_value(value)

    def section_lengths(self) -> List[float]:
        """The length of each pile section from the head down, in the input's units
        (feet or metres)."""
        return [self._get(s["lines"]["length"]) for s in self.pile_sections()]

    def pile_length(self) -> float:
        """The pile length in the input's units (feet or metres): the sum of the section lengths."""
        return sum(self.section_lengths())

    def set_pile_length(self, length: float) -> None:
        """Make the pile `length` long (feet or metres) by changing its lowest section."""
        sections = self.pile_sections()
        if not sections:
            raise InputError("the input has no pile section")
        above = sum(self._get(s["lines"]["length"]) for s in sections[:-1])
        if length <= above:
            raise InputError(f"a pile length of {length:g} leaves no length for the lowest section "
                             f"(the sections above it are {above:g} long)")
        self._put(sections[-1]["lines"]["length"], length - above)

    def set_diameter(self, width: float, section: Optional[int] = None) -> None:
        """Set the diameter (width) of every pile section, or of section number `section`,
        in inches (US customary) or millimetres (SI). Elastic circular, pipe and
        rectangular sections get their area and moment of inertia recomputed
        from the new width, as the engine takes them as entered."""
        sections = self.pile_sections()
        chosen = sections if section is None else [sections[section - 1]]
        for entry in chosen:
            dims = entry["lines"]
            kind = entry["type"]
            if kind in (11, 12):
                self._set_elastic_width(entry, width)
            elif "width" in dims:
                self._put(dims["width"], width)
            else:
                raise InputError(f"a section of type {kind} has no diameter to vary")

    def _set_elastic_width(self, entry: Dict[str, object], width: float) -> None:
        shape = entry.get("shape")
        dims: Dict[str, int] = entry["lines"]  # type: ignore[assignment]
        for end in ("top", "bottom"):
            if shape in (2, 6):
                area = math.pi * width ** 2 / 4.0
                inertia = math.pi * width ** 4 / 64.0
            elif shape == 3:
                inner = width - 2.0 * self._get(dims[f"wall_{end}"])
                if inner < 0.0:
                    raise InputError(f"a pipe of width {width:g} is thinner than twice its wall")
                area = math.pi * (width ** 2 - inner ** 2) / 4.0
                inertia = math.pi * (width ** 4 - inner ** 4) / 64.0
            elif shape == 1:
                depth = self._get(dims[f"depth_{end}"])
                area = width * depth
                inertia = width * depth ** 3 / 12.0
            else:
                raise InputError(f"an elastic section of shape {shape} has no diameter to vary")
            self._put(dims[f"width_{end}"], width)
            self._put(dims[f"area_{end}"], area)
            self._put(dims[f"inertia_{end}"], inertia)

    def replace_section(self, keyword: str, body: str) -> None:
        """Replace the data lines of a whole section (for example SECTIONS, to try
        another pile section) with `body`."""
        section = self._section(keyword)
        self.lines[section.start:section.end] = body.strip("\n").splitlines()
        self._locate_sections()

    # --- soil layers -------------------------------------------------------

    def soil_layers(self) -> List[Dict[str, object]]:
        """Each counted soil layer: criterion code, top and bottom depth, and the
        line indices of its top and bottom property lines."""
        section = self._section("SOIL LAYERS")
        pos = section.start
        count = int(_number(_items(self.lines[pos])[0]))
        pos += 1
        layers = []
        for _ in range(max(count, 0)):
            code_line = _items(self.lines[pos])
            code, top, bottom = int(_number(code_line[0])), _number(code_line[1]), _number(code_line[2])
            pos += 1
            criterion = _criteria().get(code, {})
            if criterion.get("user_curves"):
                lines = []
                for _end in range(2):
                    lines.append(pos)
                    points = int(_number(_items(self.lines[pos])[1]))
                    pos += 1 + points
                layers.append({"code": code, "top": top, "bottom": bottom, "lines": lines})
            elif criterion.get("name"):
                lines = [pos, pos + 1] if criterion["values"] else []
                pos += len(lines)
                layers.append({"code": code, "top": top, "bottom": bottom, "lines": lines})
            # codes that name no criterion read no property lines and are not counted
        if pos != section.end:
            raise InputError(f"the SOIL LAYERS section has {section.end - pos} lines after its last layer")
        return layers

    def scale_layer_strength(self, layer: int, factor: float) -> None:
        """Multiply the strength of soil layer `layer` (counted from 1), at its top
        and at its bottom, by `factor`."""
        (top, bottom), position = self._strength_lines(layer)
        for index in (top, bottom):
            self._set_item(index, position, _number(_items(self.lines[index])[position]) * factor)

    def set_layer_strength(self, layer: int, top: float, bottom: Optional[float] = None) -> None:
        """Set the strength of soil layer `layer` at its top and bottom (in the
        input's units: psf or kPa for cohesion, degrees for friction angle, ...)."""
        (top_line, bottom_line), position = self._strength_lines(layer)
        self._set_item(top_line, position, top)
        self._set_item(bottom_line, position, top if bottom is None else bottom)

    def layer_strength_name(self, layer: int) -> str:
        return _criteria()[self._layer(layer)["code"]]["strength_name"] or "strength"

    def _layer(self, layer: int) -> Dict[str, object]:
        layers = self.soil_layers()
        if not 1 <= layer <= len(layers):
            raise InputError(f"the input has {len(layers)} soil layers, not a layer {layer}")
        return layers[layer - 1]

    def _strength_lines(self, layer: int) -> Tuple[Tuple[int, int], int]:
        """The top and bottom property lines of a layer and the place of its strength on them."""
        entry = self._layer(layer)
        position = _criteria()[entry["code"]]["strength_position"]
        if position is None:
            raise InputError(f"soil layer {layer} (criterion {entry['code']}) has no strength value to vary")
        return (entry["lines"][0], entry["lines"][1]), position

    def _set_item(self, index: int, position: int, value: float) -> None:
        items = _items(self.lines[index])
        items[position] = format_value(value)
        self.lines[index] = " ".join(items)

    # --- loads -------------------------------------------------------------

    def request_length_study(self, cases: Sequence[int] = (1,)) -> None:
        """Ask for the pile-head deflection against pile length of the load cases `cases`."""
        section = self._section("LOADING")
        count = int(_number(_items(self.lines[section.start])[0]))
        for number in cases:
            if not 1 <= number <= count:
                raise InputError(f"the LOADING section has {count} load cases, not a case {number}")
            index = section.start + number
            items = _items(self.lines[index])
            items[5] = "0"
            self.lines[index] = " ".join(items)

    def set_head_load(self, shear: Optional[float] = None, moment: Optional[float] = None,
                      axial: Optional[float] = None, cases: Optional[Sequence[int]] = None,
                      factor: Optional[float] = None) -> None:
        """Change the pile-head loads of the LOADING section, for every load case or
        for the case numbers in `cases`: `shear` sets the shear of cases of type 1
        to 3, `moment` the moment of cases of type 1 and 4, `axial` the axial
        thrust; `factor` multiplies shear, moment and axial thrust instead.
        Forces are lbs or kN, moments in-lbs or kN-m, as in the input."""
        if "LRFD LOADS" in self.sections and self.option("UseLRFD") == "YES":
            raise InputError("the head loads of an LRFD input are its LRFD load groups; vary those instead")
        section = self._section("LOADING")
        pos = section.start
        count = int(_number(_items(self.lines[pos])[0]))
        for number in range(1, count + 1):
            index = pos + number
            if cases is not None and number not in cases:
                continue
            items = _items(self.lines[index])
            kind = int(_number(items[1]))
            values = [_number(v) for v in items[2:5]]
            if factor is not None:
                if kind in (1, 2, 3):
                    values[0] *= factor
                if kind in (1, 4):
                    values[1] *= factor
                values[2] *= factor
            if shear is not None and kind in (1, 2, 3):
                values[0] = shear
            if moment is not None and kind in (1, 4):
                values[1] = moment
            if axial is not None:
                values[2] = axial
            items[2:5] = [format_value(v) for v in values]
            self.lines[index] = " ".join(items)
