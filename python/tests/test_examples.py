"""Every line of examples/nodes.tsv: the good ones read and write back to the same node in both
forms, and each line fails or not, with the same exception, as the command line's check says."""

import re
import subprocess

import pytest

import korvel_settings as ks

from conftest import SOURCE_DIR

# The library's exception names as the command line prints them, and their Python classes.
ERRORS = {
    "SettingsException": ks.SettingsException,
    "EffectException": ks.EffectException,
    "AnalyzerException": ks.AnalyzerException,
    "ProcException": ks.ProcException,
    "std::invalid_argument": ValueError,
    "std::out_of_range": OverflowError,
    "std::logic_error": ks.LogicError,
}


def example_lines():
    lines = []
    with open(SOURCE_DIR / "examples" / "nodes.tsv", encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#") or "\t" not in line:
                continue
            identifier, options = line.split("\t", 1)
            lines.append((number, identifier, options))
    return lines


def read(identifier, options):
    """The node, or the exception it raises."""
    try:
        return ks.Node(identifier, options)
    except Exception as e:  # noqa: BLE001 - the examples hold bad lines on purpose
        return e


GOOD = [line for line in example_lines() if not isinstance(read(line[1], line[2]), Exception)]


@pytest.mark.parametrize("number, identifier, options", GOOD)
def test_a_good_example_reads_back_in_both_forms(number, identifier, options):
    node = ks.Node(identifier, options)
    if not ks.describe(identifier).has_options:
        return  # nothing to write: the class has no option string
    for form in (False, True):
        text = node.write(full=form)
        again = ks.Node(identifier, text)
        assert again.write(full=form) == text
        assert again.write(full=not form) == node.write(full=not form)
        try:
            assert again == node
        except TypeError:
            pass  # the class has no comparison


def test_every_example_line_fails_as_the_command_line_says(tool):
    output = subprocess.run(
        [str(tool), "check", "--file", str(SOURCE_DIR / "examples" / "nodes.tsv")],
        capture_output=True,
        text=True,
    ).stdout
    verdicts = {}
    for line in output.splitlines():
        fields = line.split("\t")
        if len(fields) == 3 and fields[0].isdigit():
            verdicts[int(fields[0])] = fields[2]
    compared = 0
    for number, identifier, options in example_lines():
        verdict = verdicts[number]
        result = read(identifier, options)
        if verdict.startswith("ok"):
            assert not isinstance(result, Exception), (number, result)
            assert result.is_empty() == (verdict == "ok empty"), number
            compared += 1
            continue
        if options == "" and verdict.startswith("SettingsException: Not implemented fill"):
            # Node() creates a class without an option string without reading the empty one,
            # which its Deserialize refuses.
            assert not isinstance(result, Exception), (number, result)
            continue
        assert isinstance(result, Exception), (number, verdict)
        found = re.search(r"\((std::\w+|\w+Exception): (.*)\)$", verdict) or re.match(
            r"(\w+Exception): (.*) \(at ", verdict
        )
        if found is None:  # an unknown or identifier-only identifier
            assert type(result) is ks.SettingsException, number
            continue
        assert type(result) is ERRORS[found.group(1)], (number, verdict, result)
        assert str(result) == found.group(2), number
        compared += 1
    assert compared > 100  # the check's output was read, not skipped
