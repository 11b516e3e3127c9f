"""The module as installed: cmake --install into an empty prefix, then a python that knows only
that prefix imports it, with its stubs beside it and the library of the same prefix."""

import os
import subprocess
import sys

SCRIPT = r"""
import pathlib, sys
import korvel_settings as ks
prefix = pathlib.Path(sys.argv[1]).resolve()
module = pathlib.Path(ks.__file__).resolve()
assert prefix in module.parents, module
assert module.with_name("korvel_settings.pyi").is_file()
libraries = {line.split()[-1] for line in open("/proc/self/maps") if "libkorvel-settings" in line}
assert len(libraries) == 1 and prefix in pathlib.Path(libraries.pop()).resolve().parents, libraries
node = ks.Node("SettingsAudioCompressor", "ratio=4")
node["attack"] = 10
try:
    node["ratio"] = 30
except ks.EffectException as e:
    assert e.description == "Invalid ratio!"
print(node.write())
"""


def test_the_installed_module_imports_from_its_prefix(build_dir, tmp_path):
    prefix = tmp_path / "prefix"
    subprocess.run(
        ["cmake", "--install", str(build_dir), "--prefix", str(prefix)],
        check=True,
        capture_output=True,
    )
    relative = os.environ["KORVEL_PYTHON_INSTALL_DIR"]
    environment = {
        k: v for k, v in os.environ.items() if k not in ("PYTHONPATH", "LD_LIBRARY_PATH")
    }
    environment["PYTHONPATH"] = str(prefix / relative)
    result = subprocess.run(
        [sys.executable, "-c", SCRIPT, str(prefix)],
        cwd=tmp_path,
        env=environment,
        capture_output=True,
        text=True,
    )
    assert result.returncode == 0, result.stderr
    assert result.stdout == "ratio=4:attack=10\n"
