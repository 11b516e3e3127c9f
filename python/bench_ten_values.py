#!/usr/bin/env python3
"""The ten-value compressor read from Python three ways, in one run: through the module (a new
Node, and deserialize into one), by a dictionary parse a script writes by hand, and by the C++
calls alone (timed in a loop inside C++), with an empty bound call and an empty Python call for
the cost of a call itself. The overhead of a call (its figure less the C++ call's) should be no
larger than the empty bound call: the margins say by how much it is smaller.

Run by hand after a build, with the module on the path:
    PYTHONPATH=build/python/module python3 python/bench_ten_values.py
"""

import timeit

import korvel_settings as ks

TEN_VALUES = (
    "levelIn=2:threshold=0.5:ratio=4:attack=10:release=100:makeup=2:"
    "knee=3:intensity=0.8:detection=1:link=0"
)
COMPRESSOR = "SettingsAudioCompressor"
INTEGERS = {"detection", "link"}


def parse_by_hand(options):
    """What a script writes without the library: split, convert, no checks."""
    values = {}
    for pair in options.split(":"):
        key, value = pair.split("=", 1)
        values[key] = int(value) if key in INTEGERS else float(value)
    return values


def empty():
    pass


def best(statement, number):
    """The fastest of several runs, per call, in nanoseconds."""
    return min(timeit.repeat(statement, number=number, repeat=7)) / number * 1e9


def main():
    node = ks.Node(COMPRESSOR)
    number = 100_000
    figures = {
        "Node(id, options)": best(lambda: ks.Node(COMPRESSOR, TEN_VALUES), number),
        "node.deserialize(options)": best(lambda: node.deserialize(TEN_VALUES), number),
        "pure-Python dict parse": best(lambda: parse_by_hand(TEN_VALUES), number),
        "C++ Create + Deserialize": min(
            ks._time_deserialize(COMPRESSOR, TEN_VALUES, number, True) for _ in range(7)
        )
        * 1e9,
        "C++ Create (entry found once)": min(
            ks._time_deserialize(COMPRESSOR, TEN_VALUES, number, True, True) for _ in range(7)
        )
        * 1e9,
        "C++ Deserialize": min(
            ks._time_deserialize(COMPRESSOR, TEN_VALUES, number) for _ in range(7)
        )
        * 1e9,
        "empty bound call": best(ks._empty, number * 10),
        "empty Python call": best(empty, number * 10),
    }
    # timeit calls a lambda around each statement but the last two: take that call away.
    call = figures["empty Python call"]
    for name in ("Node(id, options)", "node.deserialize(options)", "pure-Python dict parse"):
        figures[name] -= call
    for name, value in figures.items():
        print(f"{name:32s} {value:8.1f} ns")
    cpp = figures["C++ Deserialize"]
    cpp_create = figures["C++ Create + Deserialize"]
    cpp_found = figures["C++ Create (entry found once)"]
    bound = figures["empty bound call"]
    create = figures["Node(id, options)"]
    read = figures["node.deserialize(options)"]
    by_hand = figures["pure-Python dict parse"]
    print(f"{'Node / dict parse':32s} {create / by_hand:8.2f}")
    print(f"{'deserialize / dict parse':32s} {read / by_hand:8.2f}")
    print(f"{'Node / C++ Create + Deserialize':32s} {create / cpp_create:8.2f}")
    print(f"{'deserialize / C++ Deserialize':32s} {read / cpp:8.2f}")
    print(f"{'overhead of Node()':32s} {create - cpp_create:8.1f} ns")
    # Node() keeps the entry of the last identifier: against C++ that also looks it up once.
    print(f"{'  against entry found once':32s} {create - cpp_found:8.1f} ns")
    print(f"{'overhead of deserialize()':32s} {read - cpp:8.1f} ns")
    print(f"  (an empty bound call: {bound:.1f} ns, an empty Python call: {call:.1f} ns)")
    # The aim: an overhead no larger than an empty bound call's.
    print(f"{'Node() margin':32s} {bound - (create - cpp_create):8.1f} ns")
    print(f"{'  against entry found once':32s} {bound - (create - cpp_found):8.1f} ns")
    print(f"{'deserialize() margin':32s} {bound - (read - cpp):8.1f} ns")


if __name__ == "__main__":
    main()
