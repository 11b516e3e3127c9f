"""The registry's list and the descriptions, as Python objects."""

import math

import pytest

import korvel_settings as ks


def test_nodes_lists_every_identifier_sorted_with_its_class():
    nodes = ks.nodes()
    identifiers = [n.identifier for n in nodes]
    assert identifiers == sorted(identifiers) and len(set(identifiers)) == len(identifiers)
    by_id = {n.identifier: n for n in nodes}
    compressor = by_id["SettingsAudioCompressor"]
    assert compressor.class_name == "SettingsAudioCompressor"
    assert not compressor.identifier_only and compressor.has_options
    assert compressor.family == "audio dynamics" and compressor.label == "Compressor"
    assert by_id["$$RESIZE$$"].class_name == "SettingsResizer"
    assert by_id["EffectAudioMixer"].identifier_only
    # Every node that is not identifier-only can be created; the others cannot.
    for node in nodes:
        if node.identifier_only:
            with pytest.raises(ks.SettingsException, match="identifier-only"):
                ks.Node(node.identifier)
        else:
            assert ks.Node(node.identifier).identifier == node.identifier


def test_describe_gives_keys_with_kind_ranges_and_typed_defaults():
    node = ks.describe("SettingsAudioCompressor")
    assert (node.identifier, node.class_name, node.family) == (
        "SettingsAudioCompressor",
        "SettingsAudioCompressor",
        "audio dynamics",
    )
    assert node.meaning and not node.identifier_only and node.has_options
    keys = {k.key: k for k in node.keys}
    level = keys["levelIn"]
    assert level.kind == "float" and level.unit == "factor" and level.label
    assert [r.text for r in level.ranges] == ["[0, 64] rejects", "[0.015625, inf] clamps"]
    floor = level.ranges[1]
    assert (floor.low, floor.high, floor.outside) == (0.015625, math.inf, "clamps")
    assert floor.low_included and floor.high_included
    assert level.default == 1.0 and level.default_text == "1"
    assert level.animatable == "interpolated"
    detection = keys["detection"]
    assert detection.kind == "enumeration" and not detection.by_name
    assert detection.choices == [(0, "rms"), (1, "peak")]
    assert detection.unlisted == "rejected" and detection.default == 0
    assert detection.animatable == "held"
    # Ends of integer kinds are exact ints.
    assert isinstance(detection.ranges[0].low, int)


def test_describe_defaults_have_each_kind():
    gate = {k.key: k for k in ks.describe("SettingsAudioGate").keys}
    assert gate["detection"].by_name and gate["detection"].default == "rms"
    assert gate["range"].default is None and gate["range"].default_text is None
    resizer = {k.key: k for k in ks.describe("$$RESIZE$$").keys}
    assert resizer[""].kind == "frame size" and resizer[""].default == (800, 600)
    radio = {k.key: k for k in ks.describe("SettingsAudioRadio").keys}
    precision = radio["crackle_precision"]
    assert precision.kind == "unsigned" and precision.ranges[0].high == 4294967295
    effects = {k.key: k for k in ks.describe("TransitionWithEffects").keys}
    assert effects["transition"].kind == "nested" and effects["transition"].accepts


def test_every_typed_default_reads_back_as_its_text():
    for info in ks.nodes():
        if info.identifier_only or not info.has_options:
            continue
        for key in ks.describe(info.identifier).keys:
            if key.default is None:
                continue
            node = ks.Node(info.identifier)
            node[key.key] = key.default
            assert ks.Node(info.identifier).write(full=True) == node.write(full=True), key.key


def test_describe_an_identifier_only_node_and_errors():
    mixer = ks.describe("EffectAudioMixer")
    assert mixer.identifier_only and mixer.keys == []
    with pytest.raises(ks.SettingsException, match="Unknown class identifier NoSuchNode"):
        ks.describe("NoSuchNode")
    with pytest.raises(TypeError):
        ks.describe(3)
