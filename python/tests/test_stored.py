"""Stored nodes from a script: a node or an animated node as one line, read back the same, and
the refusals of texts a library cannot read."""

import pytest

import korvel_settings as ks

COMPRESSOR = "SettingsAudioCompressor"


def test_a_node_round_trips_through_its_stored_text():
    node = ks.Node(COMPRESSOR, "ratio=4:detection=1")
    text = ks.store_node(node)
    assert text.startswith(f"node={COMPRESSOR}:version=1:options=")
    assert "\n" not in text
    read = ks.read_stored_node(text)
    assert read.node.write(full=True) == node.write(full=True)
    assert read.animation is None and read.stored_version == 1
    assert read.node is read.node  # one object, kept
    assert repr(read) == f"StoredNode('{COMPRESSOR}', stored_version=1)"


def test_an_animated_node_round_trips_with_its_animation():
    animation = ks.animate(ks.Node(COMPRESSOR, "attack=10"), 'ratio="0=2;100~=4"')
    read = ks.read_stored_node(ks.store_node(animation))
    assert read.animation == animation
    assert read.node.write() == "attack=10"
    assert read.animation.evaluate(100).write() == "ratio=4:attack=10"


def test_the_resizer_comes_back_as_a_resizer():
    read = ks.read_stored_node(ks.store_node(ks.Node("$$RESIZE$$", "640x480")))
    assert type(read.node) is ks.Resizer


def test_every_description_gives_its_schema_version():
    assert {n.schema_version for n in ks.nodes()} == {1}
    assert ks.describe(COMPRESSOR).schema_version == 1


@pytest.mark.parametrize(
    "text, error, description",
    [
        (
            f'node={COMPRESSOR}:version=2:options=""',
            ks.SettingsException,
            f"Can't read stored node {COMPRESSOR}: it was written with version 2, and this "
            "library knows versions up to 1",
        ),
        (
            f'node={COMPRESSOR}:version=x:options=""',
            ks.SettingsException,
            "Can't read stored node: the version 'x' is not a positive integer",
        ),
        (
            'node=Nope:version=1:options=""',
            ks.SettingsException,
            "Can't read stored node: unknown class identifier 'Nope'",
        ),
        (f'node={COMPRESSOR}:version=1:options="ratio=30"', ks.EffectException, "Invalid ratio!"),
    ],
)
def test_refused_texts(text, error, description):
    with pytest.raises(error) as caught:
        ks.read_stored_node(text)
    assert caught.value.description == description


def test_a_conversion_error_in_the_options_is_a_value_error():
    with pytest.raises(ValueError, match="stof"):
        ks.read_stored_node(f'node={COMPRESSOR}:version=1:options="ratio=abc"')


def test_store_node_takes_a_node_or_an_animation_only():
    with pytest.raises(TypeError, match="Node or an Animation"):
        ks.store_node("ratio=4")


def test_rename_key_renames_in_options_and_animation_texts():
    assert ks.rename_key("level=2:ratio=4", "level", "gain") == "gain=2:ratio=4"
    assert ks.rename_key('level="0=1;10=2"', "level", "gain") == 'gain="0=1;10=2"'
