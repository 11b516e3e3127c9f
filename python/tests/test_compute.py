"""What a script computes with the library: the resizer's frames and regions, the cut
controller's marks and time mapping, and animations."""

import math

import pytest

import korvel_settings as ks

HD = ks.FrameInfo(1920, 1080)


@pytest.mark.parametrize(
    "custom_mode, output, source, padding",
    [
        (1, (640, 480), ks.Crop(), ks.Crop()),  # stretch
        (2, (640, 360), ks.Crop(), ks.Crop()),  # fit
        (3, (640, 480), ks.Crop(), ks.Crop(top=60, bottom=60)),  # letterbox
        (4, (640, 480), ks.Crop(left=238, right=240), ks.Crop()),  # crop
    ],
)
def test_resizer_output_and_regions(custom_mode, output, source, padding):
    resizer = ks.Resizer(f"640x480:custom_mode={custom_mode}")
    frame, dropped, padded = resizer.roi(HD)
    assert (frame.width, frame.height) == output
    assert resizer.output_frame_size(HD) == frame
    assert (dropped, padded) == (source, padding)


def test_resizer_size_modes_and_quad():
    assert ks.Resizer("0x0:size_mode=1").output_frame_size(HD) == ks.FrameInfo(960, 540)
    assert not ks.Resizer("0x0:size_mode=0").is_enabled()
    assert ks.Resizer("640x480").is_enabled()
    quad = ks.Resizer("640x480:custom_mode=2").coord_buffer(HD)
    assert len(quad) == 16
    assert quad[:4] == [0.0, 0.0, -1.0, -1.0]  # top-left: texture origin at the output's corner
    assert isinstance(ks.Resizer("640x480"), ks.Node)
    assert ks.FrameInfo(640, 480) != (640, 480) and ks.Crop() != 0
    assert ks.FrameInfo(640, 480, 4, 3) != ks.FrameInfo(640, 480)


def test_resizer_errors():
    with pytest.raises(ks.SettingsException, match="Bad custom mode"):
        ks.Resizer("640x480:custom_mode=6")
    with pytest.raises(OverflowError):
        ks.Resizer("4294967296x480")
    with pytest.raises(TypeError):
        ks.Resizer("640x480").output_frame_size((1920, 1080))


def test_cut_controller_marks_and_mapping():
    cut = ks.CutController()
    assert not cut.is_enabled()
    cut.add_interval(0, 100, False)
    cut.add_interval(20, 30, True)
    assert cut.is_enabled()
    assert [(i.begin, i.end, i.offset, i.deleted) for i in cut.intervals()] == [
        (0, 20, 0, False),
        (20, 30, 0, True),
        (30, 100, 10, False),
        (100, ks.CutController.OPEN_END, 10, True),
    ]
    assert cut.source_to_result(50) == 40
    assert cut.source_to_result(25) == 20  # a deleted time maps to where its cut happens
    assert cut.result_to_source(25) == 35
    assert cut.result_to_source(95) is None  # past the kept time
    assert cut.is_point_deleted(25) and not cut.is_point_deleted(30)
    assert cut.interval_index(25) == 1
    assert cut.overall_duration(1000) == 90
    copy = cut.clone()
    assert type(copy) is ks.CutController and copy == cut
    cut.cut_to_duration(50, 1000)
    assert cut.overall_duration(1000) == 50 and copy.overall_duration(1000) == 90
    copy.reset()
    assert not copy.is_enabled() and copy != cut


def test_cut_controller_has_no_option_string():
    cut = ks.CutController()
    with pytest.raises(ks.SettingsException, match="No option string can be written"):
        cut.write()
    with pytest.raises(ks.SettingsException, match="Not implemented fill from string"):
        cut.deserialize("a=1")
    assert ks.CutController.NO_TIME == -(2**63)


def test_animation_reads_evaluates_and_writes_back():
    node = ks.Node("SettingsAudioCompressor", "attack=10")
    animation = ks.animate(node, 'ratio="0=2;2000=4":detection="0|=0;1000|=1"')
    assert animation.identifier == "SettingsAudioCompressor"
    assert "attack=10" in animation.options
    assert [t.key for t in animation.tracks] == ["ratio", "detection"]
    first = animation.tracks[0].keyframes[0]
    assert (first.time, first.interpolation, first.value) == (0, "linear", "2")
    assert animation.tracks[1].keyframes[1].interpolation == "hold"
    assert [animation.evaluate(t).write() for t in (0, 500, 1000, 3000)] == [
        "attack=10",
        "ratio=2.5:attack=10",
        "ratio=3:attack=10:detection=1",
        "ratio=4:attack=10:detection=1",
    ]
    target = ks.Node("SettingsAudioCompressor")
    animation.evaluate_into(1000, target)
    assert target.write() == "ratio=3:detection=1"
    assert animation.number_at(0, 1000) == 3.0 and animation.range_of(0) == (1.0, 20.0)
    again = ks.Animation(animation.identifier, animation.options, animation.write())
    assert again == animation and animation != animation.write()
    assert ks.Animation(animation.identifier, animation.options, 'ratio="0=2"') != animation
    assert type(ks.Animation("$$RESIZE$$", "640x480", 'scale="0=1;10=2"').evaluate(5)) is ks.Resizer


@pytest.mark.parametrize(
    "text, error, description",
    [
        ('nope="0=1"', ks.SettingsException, "Unknown key 'nope' of SettingsAudioCompressor in the animation"),
        ('ratio="0=2;100=30"', ks.EffectException, "Invalid ratio! (key 'ratio', keyframe at 100)"),
        ('ratio="100=2;0=3"', ks.SettingsException, "The keyframes of 'ratio' are not in time order: 0 after 100"),
    ],
)
def test_animation_errors(text, error, description):
    with pytest.raises(error) as caught:
        ks.Animation("SettingsAudioCompressor", "", text)
    assert caught.value.description == description


def test_animation_track_index_errors():
    animation = ks.Animation("SettingsAudioCompressor", "", 'ratio="0=2"')
    with pytest.raises(IndexError):
        animation.number_at(1, 0)
    with pytest.raises(IndexError):
        animation.range_of(5)
    assert not math.isnan(animation.number_at(0, 0))
