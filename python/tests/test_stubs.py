"""The stubs beside the module describe it: every public name of the module has a stub and every
stub a name, classes with the same members, and functions and methods with the same parameters."""

import ast
import builtins
import pathlib

import pytest

import korvel_settings as ks

STUB = pathlib.Path(ks.__file__).with_name("korvel_settings.pyi")
# Type aliases the stubs declare for themselves.
STUB_ONLY = {"Value"}


def public(names):
    return {n for n in names if not n.startswith("_")}


def stub_tree():
    return ast.parse(STUB.read_text(encoding="utf-8"))


def stub_classes():
    return {n.name: n for n in stub_tree().body if isinstance(n, ast.ClassDef)}


def stub_functions():
    return {n.name: n for n in stub_tree().body if isinstance(n, ast.FunctionDef)}


def class_members(node, classes):
    """Names a stub class declares, with those of its stub bases."""
    names = set()
    for item in node.body:
        if isinstance(item, ast.FunctionDef):
            names.add(item.name)
        elif isinstance(item, ast.AnnAssign):
            names.add(item.target.id)
    for base in node.bases:
        if isinstance(base, ast.Name) and base.id in classes:
            names |= class_members(classes[base.id], classes)
    return names


def split_top_level(text):
    parts, depth, current = [], 0, ""
    for char in text:
        if char in "[(":
            depth += 1
        elif char in "])":
            depth -= 1
        if char == "," and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += char
    if current.strip():
        parts.append(current)
    return [p.strip() for p in parts]


def bound_parameters(function):
    """(name, has default) of a bound function, from the signature pybind11 writes first."""
    line = function.__doc__.splitlines()[0]
    inside = line[line.index("(") + 1 : line.rindex(") ->")]
    return [(p.split(":")[0].strip(), "=" in p) for p in split_top_level(inside)]


def stub_parameters(node):
    args = node.args.args
    defaults = len(node.args.defaults)
    return [(a.arg, i >= len(args) - defaults) for i, a in enumerate(args)]


def test_every_public_name_has_a_stub_and_every_stub_a_name():
    tree = stub_tree()
    stubbed = set()
    for node in tree.body:
        if isinstance(node, (ast.ClassDef, ast.FunctionDef)):
            stubbed.add(node.name)
        elif isinstance(node, ast.Assign):
            stubbed |= {t.id for t in node.targets}
    assert public(dir(ks)) == stubbed - STUB_ONLY


@pytest.mark.parametrize("name", sorted(stub_classes()))
def test_a_class_has_the_members_of_its_stub(name):
    classes = stub_classes()
    cls = getattr(ks, name)
    declared = class_members(classes[name], classes)
    if issubclass(cls, BaseException):
        builtin = next(b for b in cls.__mro__ if b.__name__ in dir(builtins))
        actual = public(dir(cls())) - public(dir(builtin()))
    else:
        actual = public(dir(cls))
    assert public(declared) == actual
    for dunder in declared - public(declared):
        assert dunder in dir(cls), dunder


@pytest.mark.parametrize("name", sorted(stub_functions()))
def test_a_function_takes_the_parameters_of_its_stub(name):
    assert bound_parameters(getattr(ks, name)) == stub_parameters(stub_functions()[name])


def method_cases():
    for class_name, node in stub_classes().items():
        cls = getattr(ks, class_name)
        if issubclass(cls, BaseException):
            continue
        for item in node.body:
            if isinstance(item, ast.FunctionDef) and not any(
                isinstance(d, ast.Name) and d.id == "property" for d in item.decorator_list
            ):
                yield class_name, item.name


@pytest.mark.parametrize("class_name, method", sorted(method_cases()))
def test_a_method_takes_the_parameters_of_its_stub(class_name, method):
    node = next(i for i in stub_classes()[class_name].body if getattr(i, "name", None) == method)
    assert bound_parameters(getattr(getattr(ks, class_name), method)) == stub_parameters(node)


def test_properties_are_properties():
    classes = stub_classes()
    for class_name, node in classes.items():
        cls = getattr(ks, class_name)
        if issubclass(cls, BaseException):
            continue
        for item in node.body:
            if isinstance(item, ast.FunctionDef) and item.decorator_list:
                assert isinstance(cls.__dict__[item.name], property), (class_name, item.name)
