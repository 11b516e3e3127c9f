"""Shared paths: the source tree, and what ctest passes of the build (the tool, the build folder)."""

import os
import pathlib

import pytest

SOURCE_DIR = pathlib.Path(os.environ.get("KORVEL_SOURCE_DIR", pathlib.Path(__file__).parents[2]))


def build_path(variable):
    value = os.environ.get(variable)
    if not value:
        pytest.skip(f"{variable} is not set (ctest sets it)")
    return pathlib.Path(value)


@pytest.fixture
def source_dir():
    return SOURCE_DIR


@pytest.fixture
def tool():
    return build_path("KORVEL_TOOL")


@pytest.fixture
def build_dir():
    return build_path("KORVEL_BUILD_DIR")
