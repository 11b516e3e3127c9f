"""Checks the tool's JSON descriptions against docs/nodes.schema.json.

usage: validate.py SCHEMA TOOL
Runs `TOOL describe --all --json`, `TOOL list --json` and `TOOL describe ID --json` for a few
identifiers, validates each against its definition in the schema, and checks that the reference
holds every listed node once.
"""
import json
import subprocess
import sys

import jsonschema


def run(tool, *args):
    out = subprocess.run([tool, *args], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def validate(schema, instance, definition):
    rooted = dict(schema)
    rooted.pop("$id", None)  # resolve "#/$defs/..." inside this document
    rooted["$ref"] = "#/$defs/" + definition
    jsonschema.validate(instance, rooted, cls=jsonschema.Draft202012Validator)


def main():
    schema_path, tool = sys.argv[1], sys.argv[2]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    jsonschema.Draft202012Validator.check_schema(schema)
    reference = run(tool, "describe", "--all", "--json")
    validate(schema, reference, "reference")
    listed = run(tool, "list", "--json")
    validate(schema, listed, "list")
    ids = [node["id"] for node in reference["nodes"]]
    assert ids == [entry["id"] for entry in listed], "the reference and the list differ"
    assert sorted(sum((f["nodes"] for f in reference["families"]), [])) == sorted(ids)
    for node_id in ("SettingsAudioCompressor", "$$RESIZE$$", "TransitionWithEffects", "Parser"):
        node = run(tool, "describe", node_id, "--json")
        validate(schema, node, "node")
        assert node == reference["nodes"][ids.index(node_id)], node_id
    # Exact integer ends survive the trip through JSON.
    radio = reference["nodes"][ids.index("SettingsAudioRadio")]
    crackle = next(k for k in radio["keys"] if k["key"] == "crackle_precision")
    assert crackle["ranges"][0]["high"] == 4294967295, crackle["ranges"]
    print(f"{len(ids)} nodes valid")


if __name__ == "__main__":
    main()
