#!/usr/bin/env python3
"""Converted inputs against the JSON Schema of a JSON input.

For every text input given: converts it to JSON with `quarn convert` (inputs
the reader stops on are skipped), validates the JSON with the schema, and
checks that the schema and the engine agree: the JSON validates exactly when
`quarn convert` takes it back to text. Then a few broken forms of the first
valid input must fail both. Exit status 0 when everything agrees.

usage: check_input_schema.py QUARN SCHEMA WORKDIR INPUT...
"""
import copy
import json
import pathlib
import shutil
import subprocess
import sys

import jsonschema


def convert(quarn, source, target):
    return subprocess.run([quarn, "convert", str(source), str(target)],
                          capture_output=True, text=True).returncode == 0


def main():
    quarn, schema_path, work = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    inputs = [pathlib.Path(p) for p in sys.argv[4:]]
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    schema = json.loads(pathlib.Path(schema_path).read_text())
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures, valid, checked = [], [], 0

    def agree(name, document):
        nonlocal checked
        path = work / (name + ".json")
        path.write_text(json.dumps(document, indent=1))
        errors = list(validator.iter_errors(document))
        taken = convert(quarn, path, work / (name + ".back.qin"))
        checked += 1
        if bool(errors) == taken:
            failures.append(f"{name}: schema says {'invalid' if errors else 'valid'}, "
                            f"quarn convert {'takes' if taken else 'refuses'} it"
                            + (f" ({errors[0].message[:200]})" if errors else ""))
        return not errors

    for i, source in enumerate(inputs):
        name = f"{i:02d}-{source.parent.name}-{source.stem}"
        target = work / (name + ".json")
        if not convert(quarn, source, target):
            continue
        document = json.loads(target.read_text())
        if agree(name, document):
            valid.append(document)
    if not valid:
        failures.append("no input converted to a valid JSON input")
    else:
        base = valid[0]
        broken = []
        for edit in (lambda d: d["options"].update(maxIterations="100"),
                     lambda d: d["options"].pop("maxIterations"),
                     lambda d: d["options"].update(maxIterations=29),
                     lambda d: d.update(units="metric"),
                     lambda d: d.update(soilLayers=[d["soilLayers"][0]] * 41),
                     lambda d: d["soilLayers"][0].update(criterion="clay"),
                     lambda d: d["sections"][0].update(type="pipe"),
                     lambda d: d["sections"][0].update(unknownField=1)):
            document = copy.deepcopy(base)
            edit(document)
            broken.append(document)
        for k, document in enumerate(broken):
            if agree(f"broken-{k}", document):
                failures.append(f"broken-{k}: the schema accepts a broken input")
    for failure in failures:
        print("FAIL", failure)
    print(f"{len(valid)} converted inputs valid, {checked} documents checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
