"""The README's Python script runs as shown: its asserts hold."""

import re

from conftest import SOURCE_DIR


def test_the_readme_script_runs():
    readme = (SOURCE_DIR / "README.md").read_text(encoding="utf-8")
    blocks = re.findall(r"^```python\n(.*?)^```$", readme, re.S | re.M)
    assert blocks
    for block in blocks:
        exec(compile(block, "README.md", "exec"), {})
