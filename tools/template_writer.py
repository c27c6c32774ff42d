"""Shared command line of the template generators: write the generated templates under assets/,
or with --check report those that differ from what is committed."""

import argparse
import json
import pathlib


def animator_state(name, length, curves=None, events=None, loop=False):
    """One state of an animator controller: its clip's length, loop flag, curves and relay calls
    given as (time, function)."""
    clip = {"length": length, "loop": loop}
    if curves:
        clip["curves"] = curves
    if events:
        clip["events"] = [{"time": t, "function": f} for t, f in events]
    return {"name": name, "clip": clip}


def render(tree):
    return json.dumps(tree, indent=1, ensure_ascii=False) + "\n"


def run(templates, assets: pathlib.Path, description, stale_message):
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for path, tree in templates.items():
        target = assets / path
        content = render(tree)
        if args.check:
            if not target.exists() or target.read_text(encoding="utf-8") != content:
                stale.append(path)
        else:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(content, encoding="utf-8")
    if stale:
        print(stale_message + ", ".join(stale))
        return 1
    return 0
