"""Builds the compiled module of the Python package through the project's CMake.

pip (``pip install --no-build-isolation .``) calls this through setuptools: the
module ``quarn._quarn`` is configured and built by CMake in a folder of its own
under setuptools' build folder, for the interpreter that runs pip, then copied
into the package. The pure-Python files come from python/quarn/. The version is
the CMake project's, the same one the compiled module reports as
``quarn.__version__``.
"""

import os
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = os.path.dirname(os.path.abspath(__file__))


def project_version() -> str:
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as handle:
        match = re.search(r"project\(quarn\s+VERSION\s+([0-9.]+)", handle.read())
    if not match:
        raise RuntimeError("CMakeLists.txt has no project(quarn VERSION ...) line")
    return match.group(1)


class CMakeBuild(build_ext):
    """Builds the target quarn_python (the engine's objects and the pybind11
    module) without the tests, and puts the module where setuptools expects it."""

    def build_extension(self, ext: Extension) -> None:
        build_dir = os.path.join(os.path.abspath(self.build_temp), "cmake")
        configure = ["cmake", "-S", ROOT, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release", "-DQUARN_TESTS=OFF",
                     "-DQUARN_PYTHON=ON", f"-DPython_EXECUTABLE={sys.executable}"]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", build_dir, "--target", "quarn_python", "-j", jobs], check=True)
        package = os.path.join(build_dir, "python", "quarn")
        built = [name for name in os.listdir(package) if name.startswith("_quarn.") and name.endswith(".so")]
        if len(built) != 1:
            raise RuntimeError(f"expected one compiled module in {package}, found {built}")
        target = self.get_ext_fullpath(ext.name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copyfile(os.path.join(package, built[0]), target)


setup(version=project_version(), ext_modules=[Extension("quarn._quarn", sources=[])],
      cmdclass={"build_ext": CMakeBuild})
