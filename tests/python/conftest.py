import glob
import os
import sys

import pytest

SOURCE_DIR = os.environ.get("QUARN_SOURCE_DIR", os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
EXAMPLES = sorted(glob.glob(os.path.join(SOURCE_DIR, "examples", "*.qin")))

sys.path.insert(0, os.path.dirname(__file__))


def example(name: str) -> str:
    return os.path.join(SOURCE_DIR, "examples", name + ".qin")


def read_example(name: str) -> str:
    with open(example(name), encoding="latin-1") as handle:
        return handle.read()


@pytest.fixture(scope="session", params=EXAMPLES, ids=lambda p: os.path.basename(p)[:-4])
def example_run(request):
    """Each bundled example analysed once for the session: (result, its report text)."""
    import quarn

    result = quarn.analyse(request.param)
    assert result.report_text, "the result carries the text of its report"
    return result, result.report_text
