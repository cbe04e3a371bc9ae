"""The examples in the package's docstrings and the README's first session run as
written, from the root of a clone (their paths are relative to it)."""

import doctest
import importlib
import os
import pkgutil

import pytest

from conftest import SOURCE_DIR

import quarn

# The modules whose docstrings show sessions with their output. quarn.curves and
# quarn.uncertainty sketch their calls without output (and hundreds of runs):
# their own tests run them.
SESSIONS = ("model", "inputs", "study", "report", "design", "plot", "_tables", "_convert")
MODULES = ["quarn"] + sorted(f"quarn.{m.name}" for m in pkgutil.iter_modules(quarn.__path__) if m.name in SESSIONS)


@pytest.mark.parametrize("name", MODULES)
def test_docstring_examples(name, monkeypatch):
    monkeypatch.chdir(SOURCE_DIR)
    module = importlib.import_module(name)
    outcome = doctest.testmod(module, optionflags=doctest.ELLIPSIS, report=True)
    assert outcome.failed == 0, f"{outcome.failed} of the {outcome.attempted} examples of {name} failed"


def test_readme_first_session(monkeypatch):
    monkeypatch.chdir(SOURCE_DIR)
    outcome = doctest.testfile(os.path.join(SOURCE_DIR, "README.md"), module_relative=False, report=True)
    assert outcome.attempted >= 5 and outcome.failed == 0


def test_the_documented_modules_have_examples():
    # The package's front page, the input model and editing, and the studies show sessions:
    # a docstring that lost its examples would pass the test above unseen.
    for name in ("__init__", "model", "inputs", "study"):
        module = quarn if name == "__init__" else importlib.import_module(f"quarn.{name}")
        assert doctest.DocTestFinder().find(module)[0].examples, name
