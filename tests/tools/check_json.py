#!/usr/bin/env python3
"""The JSON of quarn --json against its schema and against the report.

For every input given: runs quarn with --json, validates the JSON with the
schema, then reads the numbers the report prints (the node tables of every
case, the summary of pile responses, the moment-curvature tables and the
p-y curves) and checks that the JSON holds the same values within the
precision the report prints them with (half a unit of the last printed
digit). Exit status 0 when everything agrees.

usage: check_json.py QUARN SCHEMA WORKDIR INPUT...
"""
import json
import math
import pathlib
import re
import shutil
import subprocess
import sys

import jsonschema

NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[EeDd][-+]?\d+)?"
failures = []


def half_unit(text):
    """Half a unit of the last digit of a printed number."""
    m = re.fullmatch(r"([-+]?\d*\.?\d*)(?:[EeDd]([-+]?\d+))?", text)
    mantissa, exponent = m.group(1), int(m.group(2) or 0)
    decimals = len(mantissa.split(".")[1]) if "." in mantissa else 0
    return 0.5 * 10.0 ** (exponent - decimals)


def value(text):
    return float(text.replace("D", "E").replace("d", "e"))


def agree(where, printed, actual):
    tolerance = half_unit(printed) * (1 + 1e-9) + 1e-300
    if actual is None or not math.isfinite(actual) or abs(actual - value(printed)) > tolerance:
        failures.append(f"{where}: report {printed}, JSON {actual}")


def node_tables(report):
    """Rows of every printed node table, table by table."""
    tables, lines, i = [], report.splitlines(), 0
    rule = "---------- ---------- ----------"
    while i < len(lines):
        if lines[i].startswith(rule):
            rows, i = [], i + 1
            while i < len(lines) and re.fullmatch(r"(\s+" + NUMBER + r"){10}\s*", lines[i]):
                rows.append(lines[i].split())
                i += 1
            tables.append(rows)
        i += 1
    return tables


def summary_rows(report):
    pattern = re.compile(
        r"\s*(\d+)\s+(\d+)\s+[VY]\s*=\s*(" + NUMBER + r")\s+[MSR]\s*=\s*(" + NUMBER + r")" +
        (r"\s+(" + NUMBER + r")") * 5 + r"\s*")
    part = report[report.index("Summary of Pile Response(s)"):]
    return [m.groups() for m in map(pattern.fullmatch, part.splitlines()) if m]


def curvature_tables(report):
    tables, lines, i = [], report.splitlines(), 0
    while i < len(lines):
        if re.match(r"\s+Curvature\s+Moment\s+Stiffness", lines[i]):
            rows, i = [], i + 1
            while i < len(lines) and not re.match(r"\s+" + NUMBER, lines[i]):
                i += 1
            while i < len(lines) and re.match(r"\s+" + NUMBER + r"\s+" + NUMBER, lines[i]):
                fields = lines[i].split()
                flags = "".join(f for f in fields if re.fullmatch(r"[CTYZ]+", f))
                rows.append((fields[0], fields[1], fields[2], flags))
                i += 1
            tables.append(rows)
        i += 1
    return tables


def py_curves(report):
    curves, lines, i = [], report.splitlines(), 0
    while i < len(lines):
        if lines[i].startswith("----------------    -----------------"):
            rows, i = [], i + 1
            while i < len(lines) and re.fullmatch(r"\s+(" + NUMBER + r")\s+(" + NUMBER + r").*", lines[i]):
                rows.append(lines[i].split()[:2])
                i += 1
            curves.append(rows)
        i += 1
    return curves


def check(quarn, schema, work, source):
    name = source.stem
    folder = work / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    inp = folder / source.name
    shutil.copy(source, inp)
    subprocess.run([quarn, str(inp), "--json", str(folder / "result.json"), "-q"], check=True)
    result = json.loads((folder / "result.json").read_text())
    report = (folder / (name + ".rpt")).read_text(errors="replace")
    jsonschema.Draft202012Validator(schema).validate(result)
    counts = {}

    # Node tables: every printed row is the node of the same depth.
    tables = node_tables(report)
    if len(tables) != len(result["cases"]):
        failures.append(f"{name}: {len(tables)} node tables printed, {len(result['cases'])} cases")
    columns = ["deflection", "moment", "shear", "slope", "stress", "bendingStiffness",
               "soilReaction", "spring", "distributedLoad"]
    rows_checked = 0
    for case, rows in zip(result["cases"], tables):
        nodes = case["nodes"]
        for row in rows:
            depth = value(row[0])
            k = min(range(len(nodes["depth"])), key=lambda j: abs(nodes["depth"][j] - depth))
            where = f"{name} case {case['number']} depth {row[0]}"
            agree(where + " depth", row[0], nodes["depth"][k])
            for column, printed in zip(columns, row[1:]):
                agree(f"{where} {column}", printed, nodes[column][k])
            rows_checked += 1
    counts["node rows"] = rows_checked

    # Summary of pile responses.
    rows = summary_rows(report)
    if len(rows) != len(result["summary"]):
        failures.append(f"{name}: {len(rows)} summary rows printed, {len(result['summary'])} in JSON")
    for row, s in zip(rows, result["summary"]):
        where = f"{name} summary case {row[0]}"
        if int(row[0]) != s["loadCase"] or int(row[1]) != s["loadType"]:
            failures.append(f"{where}: case or load type differ")
        keys = ["condition1", "condition2", "axialLoad", "headDeflection", "maxMoment",
                "maxShear", "headRotation"]
        for key, printed in zip(keys, row[2:]):
            agree(f"{where} {key}", printed, s[key])
    counts["summary rows"] = len(rows)

    # Moment-curvature tables, section by section and thrust by thrust.
    printed = curvature_tables(report)
    mc = [t for s in result["sections"] for t in s["tables"]]
    # An elastic section's table follows from EI alone and is not printed.
    elastic = "derived from elastic section properties" in report
    if len(printed) != len(mc) and not (elastic and not printed):
        failures.append(f"{name}: {len(printed)} moment-curvature tables printed, {len(mc)} in JSON")
    points = 0
    for n, (rows, table) in enumerate(zip(printed, mc)):
        if len(rows) != len(table["curvature"]):
            failures.append(f"{name} M-phi table {n + 1}: {len(rows)} rows, {len(table['curvature'])} points")
        for k, (phi, moment, ei, flags) in enumerate(rows[: len(table["curvature"])]):
            where = f"{name} M-phi table {n + 1} point {k + 1}"
            agree(where + " curvature", phi, table["curvature"][k])
            agree(where + " moment", moment, table["moment"][k])
            agree(where + " EI", ei, table["bendingStiffness"][k])
            if flags != table["flags"][k]:
                failures.append(f"{where} flags: report {flags!r}, JSON {table['flags'][k]!r}")
            points += 1
    counts["moment-curvature points"] = points

    # p-y curves at the requested depths.
    printed = py_curves(report)
    if len(printed) != len(result["pyCurves"]):
        failures.append(f"{name}: {len(printed)} p-y curves printed, {len(result['pyCurves'])} in JSON")
    for n, (rows, curve) in enumerate(zip(printed, result["pyCurves"])):
        for k, (y, p) in enumerate(rows):
            agree(f"{name} p-y curve {n + 1} point {k + 1} y", y, curve["y"][k])
            agree(f"{name} p-y curve {n + 1} point {k + 1} p", p, curve["p"][k])
    counts["p-y curves"] = len(printed)
    print(name, counts)
    if min(counts["node rows"], counts["summary rows"]) == 0:
        failures.append(f"{name}: nothing compared")


def main():
    quarn, schema_path, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    schema = json.loads(schema_path.read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    for source in sys.argv[4:]:
        check(quarn, schema, work, pathlib.Path(source))
    for failure in failures[:40]:
        print("MISMATCH", failure)
    print(f"{len(failures)} mismatches")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
