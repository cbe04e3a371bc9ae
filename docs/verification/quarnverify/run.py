"""Runs the command-line runner on an input and reads the JSON it writes."""
import hashlib
import json
import pathlib
import re
import subprocess
import tempfile

INPUTS = pathlib.Path(__file__).resolve().parent.parent / "inputs"
ROOT = INPUTS.parent.parent.parent


def input_path(name):
    """An input of the suite (inputs/NAME) or of the repository (examples/NAME.qin)."""
    return ROOT / name if "/" in name else INPUTS / name


class Runner:
    """Runs `quarn INPUT --json FILE` in a scratch folder; each distinct input text runs once."""

    def __init__(self, quarn, workdir):
        self.quarn = str(quarn)
        self.workdir = pathlib.Path(workdir)
        self.workdir.mkdir(parents=True, exist_ok=True)
        self.cache = {}
        self.count = 0

    def run(self, name, edits=None, replace=None):
        """Result of input NAME (a file in inputs/), with OPTIONS lines replaced by `edits`.

        edits maps an option label (for example "Increments") to its new value; replace is a
        list of (old line, new line) pairs for other lines (each old line must occur once).
        """
        text = input_path(name).read_text()
        for old, new in replace or []:
            if text.count(old + "\n") != 1:
                raise KeyError(f"{name}: line {old!r} not found once")
            text = text.replace(old + "\n", new + "\n")
        for label, value in (edits or {}).items():
            text, n = re.subn(rf"(?m)^{re.escape(label)} .*$", f"{label} {value}", text, count=1)
            if n != 1:
                raise KeyError(f"{name}: no OPTIONS line {label}")
        key = hashlib.sha1(text.encode()).hexdigest()[:16]
        if key not in self.cache:
            folder = pathlib.Path(tempfile.mkdtemp(prefix=key + "-", dir=self.workdir))
            qin = folder / "input.qin"
            qin.write_text(text)
            proc = subprocess.run([self.quarn, str(qin), "--json", str(folder / "result.json"), "--quiet"],
                                  capture_output=True, text=True, timeout=300)
            path = folder / "result.json"
            if not path.exists():
                raise RuntimeError(f"{name} {edits}: quarn wrote no JSON (exit {proc.returncode}) {proc.stderr}")
            result = json.loads(path.read_text())
            result["_exit"] = proc.returncode
            result["_report"] = (folder / "input.rpt").read_text(errors="replace")
            self.cache[key] = result
            self.count += 1
        return self.cache[key]


def ok(result):
    """True when the run ended normally (warnings allowed)."""
    return result["returnCode"] <= 0 and not result["errors"]
