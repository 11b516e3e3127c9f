"""Node(identifier, options) and node.deserialize(options) in every form a script may call them:
the arguments each accepts or refuses, what a failure leaves behind, the classes and subclasses
they serve, and the references they hold."""

import ctypes
import sys
import weakref

import pytest

import korvel_settings as ks

COMPRESSOR = "SettingsAudioCompressor"
GATE = "SettingsAudioGate"


@pytest.mark.parametrize(
    "args, kwargs",
    [
        ((COMPRESSOR, "ratio=4"), {}),
        ((COMPRESSOR,), {"options": "ratio=4"}),
        ((), {"identifier": COMPRESSOR, "options": "ratio=4"}),
        ((), {"options": "ratio=4", "identifier": COMPRESSOR}),
        # Keywords spelt by a string built at run time, not the interned one.
        ((), {"".join(["identi", "fier"]): COMPRESSOR, "".join(["opt", "ions"]): "ratio=4"}),
    ],
)
def test_node_takes_its_arguments_by_position_and_by_keyword(args, kwargs):
    node = ks.Node(*args, **kwargs)
    assert type(node) is ks.Node
    assert node.identifier == COMPRESSOR
    assert node.write() == "ratio=4"


@pytest.mark.parametrize(
    "args, kwargs",
    [
        ((), {}),
        ((None,), {}),
        ((1,), {}),
        ((COMPRESSOR, 4), {}),
        ((COMPRESSOR, None), {}),
        ((COMPRESSOR, "", ""), {}),
        ((COMPRESSOR,), {"identifier": COMPRESSOR}),
        ((COMPRESSOR, ""), {"options": ""}),
        ((COMPRESSOR,), {"option": ""}),
        ((), {"options": "ratio=4"}),
        # No UTF-8 form.
        (("Settings\ud800",), {}),
        ((COMPRESSOR, "ratio=\ud800"), {}),
    ],
)
def test_node_refuses_other_arguments_with_a_type_error(args, kwargs):
    with pytest.raises(TypeError, match="incompatible constructor arguments"):
        ks.Node(*args, **kwargs)


def test_the_identifier_of_each_call_is_the_one_used():
    # The same identifier again, another one, an equal str that is another object, a str subclass.
    class Name(str):
        pass

    for identifier in (COMPRESSOR, COMPRESSOR, GATE, COMPRESSOR, "".join(COMPRESSOR), Name(GATE)):
        assert ks.Node(identifier).identifier == identifier
    assert ks.Node(GATE, "threshold=0.5").write() == "threshold=0.5"
    assert ks.Node(COMPRESSOR, "ratio=5").write() == "ratio=5"


def test_a_refused_identifier_is_not_remembered():
    for identifier, description in (
        ("NoSuchNode", "Unknown class identifier NoSuchNode"),
        ("EffectAudioMixer", "EffectAudioMixer is identifier-only: the library cannot create it"),
    ):
        for _ in range(2):
            with pytest.raises(ks.SettingsException) as caught:
                ks.Node(identifier)
            assert caught.value.description == description
    assert ks.Node(COMPRESSOR, "ratio=4").write() == "ratio=4"
    with pytest.raises(ks.SettingsException, match="Unknown class identifier NoSuchNode"):
        ks.Node("NoSuchNode")


def test_a_refused_option_string_leaves_no_node_behind():
    def refused(options):
        with pytest.raises((ks.EffectException, ValueError)):
            ks.Node(COMPRESSOR, options)

    for options in ("ratio=30", "ratio=abc"):
        for _ in range(100):
            refused(options)
        blocks = sys.getallocatedblocks()
        for _ in range(1000):
            refused(options)
        # A node left behind by each refusal would be a thousand blocks.
        assert sys.getallocatedblocks() - blocks < 100


def test_the_calls_hold_no_reference_to_their_arguments():
    options = "".join(["ratio=", "4"])
    identifier = "".join(["SettingsAudio", "Gate"])
    counts = sys.getrefcount(options), sys.getrefcount(identifier)
    node = ks.Node(COMPRESSOR, options)
    for _ in range(100):
        ks.Node(COMPRESSOR, options)
        node.deserialize(options)
        ks.Node(identifier)
    # The last identifier created may be kept, once.
    assert sys.getrefcount(options) == counts[0]
    assert sys.getrefcount(identifier) - counts[1] in (0, 1)
    ks.Node(COMPRESSOR)
    assert sys.getrefcount(identifier) == counts[1]


def test_a_node_is_freed_with_its_last_reference():
    node = ks.Node(COMPRESSOR, "ratio=4")
    copy = node.clone()
    alive = weakref.ref(node)
    del node
    assert alive() is None
    assert copy.write() == "ratio=4"


def test_deserialize_reads_into_every_kind_of_node():
    class Compressor(ks.Node):
        def __init__(self, options):
            super().__init__(COMPRESSOR, options)

    compressor = Compressor("ratio=4")
    compressor.deserialize("attack=10")
    assert type(compressor) is Compressor
    assert compressor.write() == "ratio=4:attack=10"

    resizer = ks.Resizer("100x50")
    resizer.deserialize("200x100")
    assert resizer.output_frame_size(ks.FrameInfo(10, 10)) == ks.FrameInfo(200, 100)

    with pytest.raises(ks.SettingsException, match="Not implemented fill from string"):
        ks.CutController().deserialize("x=1")


def test_deserialize_refuses_what_is_not_a_node_or_not_a_str():
    node = ks.Node(COMPRESSOR, "ratio=4")
    for options in (None, 4, b"ratio=5", ["ratio=5"]):
        with pytest.raises(TypeError, match="takes the options as a str"):
            node.deserialize(options)
    with pytest.raises(UnicodeEncodeError):
        node.deserialize("ratio=\ud800")
    with pytest.raises(TypeError):
        node.deserialize()
    with pytest.raises(TypeError):
        node.deserialize("ratio=5", "attack=10")
    with pytest.raises(TypeError):
        ks.Node.deserialize(ks.FrameInfo(1, 1), "ratio=5")
    assert node.write() == "ratio=4"


@pytest.mark.parametrize("cls", [ks.Node, ks.Resizer, ks.CutController])
def test_deserialize_refuses_a_node_whose_init_never_ran(cls):
    with pytest.raises(TypeError, match="needs a Node"):
        cls.__new__(cls).deserialize("")


def test_a_subclass_that_skips_init_is_refused():
    class Forgetful(ks.Node):
        def __init__(self):
            pass

    with pytest.raises(TypeError, match="__init__\\(\\) must be called"):
        Forgetful()


def test_a_freed_node_frees_its_object():
    # The C heap's bytes in use, which the library's objects come from.
    libc = ctypes.CDLL(None)
    if not hasattr(libc, "mallinfo2"):
        pytest.skip("no mallinfo2 in this C library")

    class MallInfo2(ctypes.Structure):
        _fields_ = [(name, ctypes.c_size_t) for name in (
            "arena", "ordblks", "smblks", "hblks", "hblkhd", "usmblks", "fsmblks", "uordblks",
            "fordblks", "keepcost")]

    libc.mallinfo2.restype = MallInfo2

    def in_use():
        return libc.mallinfo2().uordblks

    for make in (lambda: ks.Node(COMPRESSOR, "ratio=4"), lambda: ks.Node(identifier=GATE)):
        make()
        before = in_use()
        for _ in range(20000):
            make()
        # An object kept by each node would be more than a megabyte.
        assert in_use() - before < 200_000


def test_a_second_init_leaves_the_node_as_it_was():
    made_by_the_fast_call = ks.Node(COMPRESSOR, "ratio=4")
    made_by_the_bound_init = ks.Node(COMPRESSOR.encode(), b"ratio=4")
    for node in (made_by_the_fast_call, made_by_the_bound_init):
        assert ks.Node.__init__(node, GATE, "threshold=0.5") is None
        assert node.identifier == COMPRESSOR
        assert node.write() == "ratio=4"
    fresh = ks.Node.__new__(ks.Node)
    ks.Node.__init__(fresh, GATE, options="threshold=0.5")
    assert fresh.write() == "threshold=0.5"


def test_text_beyond_ascii_arrives_as_utf8():
    # Two-, three- and four-byte characters, through both calls.
    node = ks.Node("EffectHumanMatting", "nnm_file=mödel€.bin")
    assert node["nnm_file"] == "mödel€.bin"
    node.deserialize("nnm_file=ñ\U0001f600.bin")
    assert node.write() == "nnm_file=ñ\U0001f600.bin"
