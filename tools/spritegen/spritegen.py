#!/usr/bin/env python3
"""Generates every board sprite of Quillop as SVG into assets/sprites/.

Usage: tools/spritegen/spritegen.py [OUTPUT_DIR]
       tools/spritegen/spritegen.py --check [DIR]   exit 1 unless DIR holds what would be written

The output is deterministic: the same script writes the same bytes. Only files that this
script owns are written; other sprites in the folder are left alone."""

import os
import sys

sys.dont_write_bytecode = True   # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import achievement_popup  # noqa: E402
import cells      # noqa: E402
import devices    # noqa: E402
import editor_screen  # noqa: E402
import effects    # noqa: E402
import level_screens  # noqa: E402
import menu_screens  # noqa: E402
import shop_wheel_stats  # noqa: E402
import snake      # noqa: E402
import styles     # noqa: E402


def all_strips():
    strips = []
    for module in (snake, cells, devices, styles, effects, achievement_popup, menu_screens, level_screens,
                   shop_wheel_stats, editor_screen):
        strips += module.build()
    names = [s.name for s in strips]
    duplicates = sorted({n for n in names if names.count(n) > 1})
    if duplicates:
        raise SystemExit(f"duplicate sprite names: {', '.join(duplicates)}")
    return strips


def check(out_dir, strips):
    stale = []
    for s in strips:
        target = os.path.join(out_dir, s.file_name())
        try:
            with open(target, encoding="ascii", newline="") as f:
                same = f.read() == s.text()
        except OSError:
            same = False
        if not same:
            stale.append(s.file_name())
    for name in stale:
        print(f"spritegen: {os.path.join(out_dir, name)} is missing or differs from the generator's output",
              file=sys.stderr)
    if stale:
        print("spritegen: regenerate with tools/spritegen/spritegen.py", file=sys.stderr)
    return 1 if stale else 0


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    args = argv[1:]
    checking = bool(args) and args[0] == "--check"
    if checking:
        args = args[1:]
    if len(args) > 1:
        print(__doc__, file=sys.stderr)
        return 2
    out_dir = args[0] if args else os.path.join(here, "..", "..", "assets", "sprites")
    strips = all_strips()
    if checking:
        return check(out_dir, strips)
    os.makedirs(out_dir, exist_ok=True)
    total = 0
    for s in strips:
        # a sprite whose frame count changed must not leave its old strip file behind
        for old in os.listdir(out_dir):
            if old != s.file_name() and (old == f"{s.name}.svg" or
                                         (old.startswith(f"{s.name}_strip") and old[len(s.name) + 6:-4].isdigit())):
                os.remove(os.path.join(out_dir, old))
        total += os.path.getsize(s.write(out_dir))
    print(f"{len(strips)} sprites, {total // 1024} KiB, in {os.path.normpath(out_dir)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
