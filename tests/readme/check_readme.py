"""The README as a newcomer runs it: its command-line examples print what the README shows, and
its C++ snippets compile as shown.

usage: check_readme.py README TOOL CXX SOURCE_DIR [INCLUDE_DIR...]

In each ```sh block, a line beginning with "korvel-settings " is a command (a trailing "\\"
continues it); the lines after it, up to the next command, are what it prints, where "…" stands
for the rest. A command shown without output is not run. Each ```cpp block is compiled alone.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile


def blocks(text, language):
    return re.findall(r"^```" + language + r"\n(.*?)^```$", text, re.S | re.M)


def commands(block):
    """(arguments, expected lines) for each command shown with its output."""
    found = []
    lines = block.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if not line.startswith("korvel-settings "):
            i += 1
            continue
        while line.endswith("\\") and i + 1 < len(lines):
            i += 1
            line = line[:-1] + lines[i]
        i += 1
        expected = []
        while i < len(lines) and not lines[i].startswith("korvel-settings "):
            expected.append(lines[i])
            i += 1
        while expected and expected[-1] == "":
            expected.pop()
        if expected:
            found.append((shlex.split(line, comments=True)[1:], expected))
    return found


def main():
    readme, tool, cxx, source_dir = sys.argv[1:5]
    includes = sys.argv[5:]
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    failures = []
    ran = 0
    for block in blocks(text, "sh"):
        for args, expected in commands(block):
            result = subprocess.run([tool, *args], capture_output=True, text=True, cwd=source_dir)
            got = result.stdout.rstrip("\n").split("\n")
            ran += 1
            for n, line in enumerate(expected):
                if line == "…":
                    break
                if n >= len(got) or got[n] != line:
                    failures.append(f"korvel-settings {shlex.join(args)}\n  README: {line!r}\n"
                                    f"  prints: {got[n] if n < len(got) else '(nothing)'!r}")
                    break
            else:
                if len(got) != len(expected):
                    failures.append(f"korvel-settings {shlex.join(args)}: prints "
                                    f"{len(got)} lines, the README shows {len(expected)}")
    compiled = 0
    with tempfile.TemporaryDirectory() as work:
        for n, block in enumerate(blocks(text, "cpp")):
            path = os.path.join(work, f"snippet{n}.cpp")
            with open(path, "w", encoding="utf-8") as f:
                f.write(block)
            flags = ["-std=c++17", "-fsyntax-only", "-Wall", "-Wextra", "-Werror",
                     "-I" + source_dir] + ["-I" + d for d in includes]
            result = subprocess.run([cxx, *flags, path], capture_output=True, text=True)
            compiled += 1
            if result.returncode != 0:
                failures.append(f"C++ snippet {n + 1} does not compile:\n{block}\n{result.stderr}")
    for failure in failures:
        print("FAIL:", failure)
    if failures or ran == 0 or compiled == 0:
        sys.exit(1)
    print(f"ok: {ran} commands, {compiled} snippets")


if __name__ == "__main__":
    main()
