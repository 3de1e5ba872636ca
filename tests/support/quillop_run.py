"""What the scripts that drive the built game headless share: running it, reading what it
dumps and logs, preparing its saves and settings, and failing a check with a message."""

import json
import os
import subprocess
import sys
import tempfile

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
SERVICES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "settings",
                        "services.json")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def write_text(path, text):
    with open(path, "w") as f:
        f.write(text)


def load_json(path):
    with open(path) as f:
        return json.load(f)


def headless(game, data):
    """The start of a headless command line in the user data folder `data`, seeded alike each run."""
    return [game, "--headless", "--seed", "1", "--data-dir", data]


def run_game(args, timeout, env=None):
    """Runs the game; any exit but 0 fails the check with what it wrote to stderr."""
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout, env=env)
    if done.returncode != 0:
        fail(f"quillop exited with {done.returncode}: {done.stderr.strip()}")


def analytics(log):
    return [(e["category"], e["action"]) for e in log if e.get("kind") == "analytics" and "category" in e]


def kinds(log, kind):
    return [e for e in log if e.get("kind") == kind]


def sounds(log, name):
    return [e for e in log if e["kind"] == "sound" and e.get("name") == name]


def write_save(save, path, tool, data):
    """The save map as JSON at `path`, turned into the data folder's SAVE.bin by the save file tool."""
    with open(path, "w") as f:
        json.dump(save, f)
    subprocess.run([tool, path, os.path.join(data, "SAVE.bin")], check=True)


def services_settings(path, change):
    """The shipped services settings changed by `change`, written to `path`."""
    settings = load_json(SERVICES)
    change(settings)
    with open(path, "w") as f:
        json.dump(settings, f)
    return path


def expect_pngs(folder, names):
    for name in names:
        path = os.path.join(folder, name + ".png")
        try:
            with open(path, "rb") as f:
                head = f.read(8)
        except OSError:
            fail(f"{path} was not written")
        expect(head == PNG_SIGNATURE, f"{path} is no PNG")


def run_check(doc, argv, arg_count, prefix, checks):
    """Runs checks[argv[1]](folder, *argv[2:]) in a fresh temporary folder; the usage on bad arguments."""
    if len(argv) != arg_count or argv[1] not in checks:
        print(doc, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory(prefix=prefix) as folder:
        checks[argv[1]](folder, *argv[2:])
    print("ok")
    return 0
