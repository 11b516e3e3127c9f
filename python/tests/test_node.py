"""Settings objects: creation through the registry, writing, comparison, copies, item access,
and the errors of each, with the exception class and description the library gives."""

import pytest

import korvel_settings as ks

COMPRESSOR = "SettingsAudioCompressor"


def test_node_reads_its_options_and_writes_them_back_in_both_forms():
    node = ks.Node(COMPRESSOR, "link=1:ratio=4:levelIn=2")
    assert node.identifier == COMPRESSOR
    assert node.write() == "levelIn=2:ratio=4:link=1"
    assert node.write(full=True) == (
        "levelIn=2:threshold=0.125:ratio=4:attack=20:release=250:makeup=1:knee=2.82843:"
        "intensity=1:detection=0:link=1"
    )
    assert ks.Node(COMPRESSOR).write() == ""
    assert ks.Node(COMPRESSOR).write(full=True) == ks.Node(COMPRESSOR, "").write(full=True)


def test_deserialize_reads_more_into_the_same_object():
    node = ks.Node(COMPRESSOR, "ratio=4")
    node.deserialize("attack=10")
    assert node["attack"] == 10.0
    assert node.write() == "ratio=4:attack=10"  # a key left out keeps its value


def test_is_empty_follows_the_class():
    assert ks.Node("$$COLOR_BALANCE$$", "weight=100").is_empty()
    assert not ks.Node("$$COLOR_BALANCE$$", "brightness=20").is_empty()


def test_clone_is_an_independent_copy():
    node = ks.Node(COMPRESSOR, "ratio=4")
    copy = node.clone()
    assert type(copy) is ks.Node and copy is not node
    copy["ratio"] = 8
    assert node["ratio"] == 4.0 and copy["ratio"] == 8.0


def test_comparison_goes_through_the_class():
    a = ks.Resizer("640x480:resize_method=lanczos")
    assert a == a.clone() and not (a != a.clone())
    assert a.is_equal_to(a.clone())
    b = ks.Resizer("640x480")
    assert a != b and not a.is_equal_to(b)
    # Another class is unequal for ==, and a std::bad_cast for is_equal_to.
    other = ks.Node(COMPRESSOR)
    assert a != other and not (a == other)
    with pytest.raises(TypeError):
        a.is_equal_to(other)
    assert (a == "640x480") is False
    with pytest.raises(TypeError):
        hash(a)


def test_a_class_without_comparison_raises_as_in_cpp():
    node = ks.Node(COMPRESSOR)
    with pytest.raises(ks.LogicError) as caught:
        node.is_equal_to(node.clone())
    assert isinstance(caught.value, RuntimeError)
    assert caught.value.description == (
        "Not implemented comparison for settings CLASS_ID=SettingsAudioCompressor"
    )
    with pytest.raises(TypeError, match="SettingsAudioCompressor has no comparison"):
        node == node.clone()


# Failing strings across families: the exception class the library throws and its description.
FAILURES = [
    (COMPRESSOR, "ratio=30", ks.EffectException, "Invalid ratio!"),
    (COMPRESSOR, "detection=peak", ValueError, "stoi"),
    ("SettingsAudioGate", "detection=1", ks.EffectException, "Unknown value of detection type"),
    ("SettingsAudioChorus", "intensity=0.3", ks.SettingsException, "Invalid Voice"),
    (
        "SettingsAudioEqualizer",
        "freq0=-100:gain0=3",
        ks.SettingsException,
        "Invalid band frequency: it should be 0 or more",
    ),
    ("SpeechDenoiser", "duration=3000000000", OverflowError, "stoi"),
    ("$$RESIZE$$", "640x480:custom_mode=6", ks.SettingsException, "Bad custom mode"),
    ("$$RESIZE$$", "x480:size_mode=1", ValueError, "stoll"),
    ("$$FILTER_SPEED$$", "speed=-1", ks.SettingsException, "Invalid speed"),
    ("$$TransitionKenBurns$$", "zoom=-1", ks.LogicError, "Incorrect value passed"),
    ("TransitionSlice", "slices_type=11", ks.SettingsException, "Slices type must be less then: 10"),
    (
        "TransitionWithEffects",
        "transition=TransitionSlice:effect0=EffectGlitchMpeg",
        ks.SettingsException,
        "Invalid transition for deserializing: 'TransitionSlice'",
    ),
    ("EffectRemoveGrain", "m1=25", ks.EffectException, "Invalid mode value"),
    ("EffectColorCurves", "red-curve=0,,1", ValueError, "stof"),
    (
        "SettingsAnalyzerAudioDetectShift",
        "sampleRate=48000:window=5",
        ks.SettingsException,
        "Invalid window (less than 10 sec)",
    ),
    (
        "$$FILTER_CUT_CONTROLLER$$",
        "x=1",
        ks.SettingsException,
        "Not implemented fill from string for settings CLASS_ID=$$FILTER_CUT_CONTROLLER$$",
    ),
    ("NoSuchNode", "", ks.SettingsException, "Unknown class identifier NoSuchNode"),
    (
        "EffectAudioMixer",
        "",
        ks.SettingsException,
        "EffectAudioMixer is identifier-only: the library cannot create it",
    ),
]


@pytest.mark.parametrize("identifier, options, error, description", FAILURES)
def test_a_bad_string_raises_the_librarys_exception(identifier, options, error, description):
    with pytest.raises(error) as caught:
        ks.Node(identifier, options)
    assert type(caught.value) is error
    if issubclass(error, (ks.KorvelException, ks.LogicError)):
        assert caught.value.description == description
    assert str(caught.value) == description


def test_a_library_exception_says_where_it_was_thrown():
    with pytest.raises(ks.EffectException) as caught:
        ks.Node(COMPRESSOR, "ratio=30")
    e = caught.value
    assert isinstance(e, ks.ProcException) and isinstance(e, ks.KorvelException)
    assert not isinstance(e, ks.SettingsException)
    assert e.function == "void Korvel::Proc::SettingsAudioCompressor::SetRatio(float)"
    assert e.file == "Proc/Settings/SettingsAudioCompressor.cpp"
    assert isinstance(e.line, int) and e.line > 0
    assert "SetRatio" in e.call_stack
    assert e.args == ("Invalid ratio!",)


def test_a_conversion_error_keeps_the_standard_text():
    with pytest.raises(ValueError) as caught:
        ks.Node(COMPRESSOR, "ratio=abc")
    assert caught.value.args == ("stof",)
    assert not isinstance(caught.value, ks.KorvelException)


def test_the_hierarchy_mirrors_the_library():
    for name in ("SettingsException", "EffectException", "AnalyzerException"):
        assert getattr(ks, name).__mro__[1:3] == (ks.ProcException, ks.KorvelException)
    assert issubclass(ks.KorvelException, Exception)
    assert issubclass(ks.LogicError, RuntimeError)
    assert not issubclass(ks.LogicError, ks.KorvelException)


# Item access: one key read as its kind and applied through the key's row.
def test_item_access_rejects_clamps_and_accepts():
    node = ks.Node(COMPRESSOR, "ratio=4:levelIn=2")
    # Rejected: the setter's check raises and the value stays.
    with pytest.raises(ks.EffectException, match="Invalid ratio!"):
        node["ratio"] = 30
    assert node["ratio"] == 4.0
    # Clamped: the input level is raised to its floor, 1/64.
    node["levelIn"] = 0.001
    assert node["levelIn"] == 0.015625
    # Accepted, from an int, a float and a str; the other keys keep their values.
    node["ratio"] = 8
    assert node["ratio"] == 8.0
    node["ratio"] = 2.5
    node["attack"] = "10"
    assert node.write() == "levelIn=0.015625:ratio=2.5:attack=10"


@pytest.mark.parametrize(
    "identifier, options, key, expected",
    [
        (COMPRESSOR, "ratio=4", "ratio", 4.0),  # float
        (COMPRESSOR, "detection=1", "detection", 1),  # enumeration by code
        ("SettingsAudioGate", "detection=peak", "detection", "peak"),  # enumeration by name
        ("$$RESIZE$$", "640x480", "", (640, 480)),  # the leading frame size
        ("SettingsAudioRadio", "crackle_precision=4294967295", "crackle_precision", 4294967295),
        ("EffectColorCurves", "red-curve=0,0.5,1", "red-curve", [0.0, 0.5, 1.0]),
    ],
)
def test_item_reads_the_value_as_its_kind(identifier, options, key, expected):
    value = ks.Node(identifier, options)[key]
    assert value == expected and type(value) is type(expected)


def test_item_writes_each_kind():
    gate = ks.Node("SettingsAudioGate")
    gate["detection"] = "peak"
    assert gate.write() == "detection=peak"
    with pytest.raises(ks.EffectException, match="Unknown value of detection type"):
        gate["detection"] = "loud"
    resizer = ks.Resizer("640x480")
    resizer[""] = (1280, 720)
    assert resizer[""] == (1280, 720)
    curves = ks.Node("EffectColorCurves")
    curves["red-curve"] = [0, 0.25, 1]
    assert curves["red-curve"] == [0.0, 0.25, 1.0]
    curves["green-curve"] = [0, 1]  # two values are a list, not a frame size
    assert curves["green-curve"] == [0.0, 1.0]
    with pytest.raises(TypeError):
        resizer[""] = (1280, 720, 1)
    compressor = ks.Node(COMPRESSOR)
    compressor["detection"] = True
    assert compressor["detection"] == 1
    # Integers keep all their digits: 2^32 + 1 is not a double rounded to 2^32.
    radio = ks.Node("SettingsAudioRadio")
    with pytest.raises(ks.SettingsException, match="Invalid crackle precision"):
        radio["crackle_precision"] = 4294967297


def test_item_errors():
    node = ks.Node(COMPRESSOR)
    with pytest.raises(ks.SettingsException, match="Unknown key 'nope' of SettingsAudioCompressor"):
        node["nope"]
    with pytest.raises(ks.SettingsException, match="Unknown key 'nope'"):
        node["nope"] = 1
    with pytest.raises(TypeError):
        node["ratio"] = object()
    with pytest.raises(ValueError, match="stof"):
        node["ratio"] = "abc"
    with pytest.raises(ks.SettingsException):
        ks.CutController()["x"]


def test_keys_are_the_described_keys_in_order():
    node = ks.Node(COMPRESSOR)
    assert node.keys() == [key.key for key in ks.describe(COMPRESSOR).keys]
    assert node.keys()[:3] == ["levelIn", "threshold", "ratio"]
    assert ks.CutController().keys() == []


def test_repr_shows_how_to_make_the_node_again():
    node = ks.Node(COMPRESSOR, "ratio=4")
    assert repr(node) == "Node('SettingsAudioCompressor', 'ratio=4')"
    assert eval(repr(node), {"Node": ks.Node}).write() == node.write()
