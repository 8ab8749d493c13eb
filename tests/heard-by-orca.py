#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a blind user hears of vellumor: the words the Orca screen reader speaks.

Starts a window manager and Orca, with speech going to speech-dispatcher's
silent output, in the X server and session bus it is given, then runs the
real program and drives it from the keyboard alone, as such a user does. At
each step it reads what Orca spoke from Orca's debug file (its "SPEECH OUTPUT"
lines) and checks it: the panel and its colour, a shading heard from the
panel, the roughness box as a spin box and its steps, the colour dialog on
opening, on a move, on Space, on Return and on OK, the drawing window's menu
opened from the keyboard with its shortcuts, undo, redo and paste in either
window, and a run started on a picture, and on a missing one. Everything Orca
said is printed, step by step.

Usage: heard-by-orca.py VELLUMOR (under dbus-run-session and xvfb-run)
"""

import os
import re
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30  # seconds for Orca to say what a step should make it say
# "SPEECH OUTPUT: 'Exit push button.'{'established': False}": the phrase in
# quotes, and the voice it is spoken in, if not the default.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")
# The last line of a phrase of several lines, which its line breaks cut.
PHRASE_END = re.compile(r"(.*)'\s*(\{.*\})?$")


class Failure(Exception):
    pass


# Orca itself, as installed, but with its debug file written line by line:
# Orca leaves it to a buffer, which would hold the last phrases back until
# it filled.
ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
sys.argv = ["orca", "--replace", "--debug-file=" + log]
real_open = builtins.open
def open_log_by_lines(file, mode="r", *args, **kwargs):
    if file == log:
        kwargs["buffering"] = 1
    return real_open(file, mode, *args, **kwargs)
builtins.open = open_log_by_lines
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Orca:
    """Orca, speaking into a debug file, which this reads as it grows."""

    def __init__(self, workdir):
        self.log = os.path.join(workdir, "orca-debug.txt")
        self.heard = []  # every phrase spoken so far, in order
        self._read_to = 0
        self._pending = None  # the lines so far of a phrase spoken over several
        open(self.log, "w").close()
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-c", ORCA, self.log],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        )

    def _read(self):
        with open(self.log, "rb") as log:
            log.seek(self._read_to)
            text = log.read()
        # Only whole lines: Orca may be half way through writing one.
        whole = text.rfind(b"\n") + 1
        self._read_to += whole
        for line in text[:whole].decode("utf-8", errors="replace").splitlines():
            if self._pending is not None:
                # A phrase of several lines goes on, indented, to its closing quote.
                match = PHRASE_END.match(line.strip())
                self._pending.append((match.group(1) if match else line).strip())
                if match:
                    self.heard.append(" ".join(" ".join(self._pending).split()))
                    self._pending = None
                continue
            match = SPOKEN.search(line)
            if match:
                self.heard.append(match.group(1).strip())
            elif "SPEECH OUTPUT: '" in line:
                self._pending = [line.split("SPEECH OUTPUT: '", 1)[1]]

    def expect(self, what, since, *phrases):
        """Waits until the phrases have been spoken after phrase `since`, in
        this order; each must be a whole phrase, or part of one where it
        ends in "…". Returns what was spoken since."""
        end = time.monotonic() + TIMEOUT
        while True:
            if self.process.poll() is not None:
                raise Failure(f"Orca ended with status {self.process.returncode}")
            self._read()
            spoken = self.heard[since:]
            if _in_order(spoken, phrases):
                print(f"ok: {what}")
                for phrase in spoken:
                    print(f"    heard: {phrase!r}")
                return spoken
            if time.monotonic() >= end:
                raise Failure(f"{what}: expected {list(phrases)}, heard {spoken}")
            time.sleep(0.05)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def _matches(spoken, phrase):
    if phrase.endswith("…"):
        return phrase[:-1] in spoken
    return spoken.rstrip(".") == phrase.rstrip(".")


def _in_order(spoken, phrases):
    position = 0
    for phrase in phrases:
        while position < len(spoken) and not _matches(spoken[position], phrase):
            position += 1
        if position == len(spoken):
            return False
        position += 1
    return True


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def activate(title):
    subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$",
         "windowactivate", "--sync"],
        check=True,
    )


def click(title, point):
    """Clicks at `point` in the window's client area."""
    window = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
        check=True, capture_output=True, text=True,
    ).stdout.split()[0]
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True,
                          text=True).stdout
    x, y = (int(re.search(rf"Absolute upper-left {axis}:\s*(-?\d+)", info).group(1))
            for axis in "XY")
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + point[0]), str(y + point[1]),
                    "click", "1"], check=True)


def private_home(workdir):
    """A home of its own: no settings of the user's, and speech-dispatcher
    set to its silent output, so that a machine without sound will do."""
    home = os.path.join(workdir, "home")
    config = os.path.join(home, ".config")
    runtime = os.path.join(workdir, "runtime")
    os.makedirs(os.path.join(config, "speech-dispatcher"))
    os.makedirs(runtime, mode=0o700)
    with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
    os.environ.update(HOME=home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                      XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                      XDG_CACHE_HOME=os.path.join(home, ".cache"))
    for name in ("QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
        os.environ.pop(name, None)  # only the screen reader switches it on


PANEL_SAYS_COLOUR = "Chooses the colour of the next shading, now {}"
DARK_KHAKI = "dark khaki: red 200, green 180, blue 80"
BISQUE = "bisque: red 255, green 223, blue 191"
NONE_OF_THE_SWATCHES = ("notification The current colour, {}, is none of the swatches; "
                        "the arrow keys start at the first basic colour.")
LIGHT_SALMON = "light salmon: red 255, green 191, blue 127"
FIRST_PICTURE = "Picture after shading 1: roughness 20, red 200, green 180, blue 80"

# The roughness box's arrows, in the panel.
UP_ARROW = (226, 54)
DOWN_ARROW = (226, 65)

# What the user does, in turn, and what Orca must say after it: a step's
# keys, a window to switch to, or a window and a point in it to click, and
# the phrases heard, in order.
STEPS = [
    ("Tab: Area Shading", ["Tab"], ["Area Shading push button"]),
    ("Space on Area Shading: the new picture, heard in the panel", ["space"],
     [f"notification {FIRST_PICTURE}"]),
    ("Tab, Tab: the roughness box, a spin box with its label and value", ["Tab", "Tab"],
     ["Roughness (0..255) 20 spin button"]),
    ("Up: the new value", ["Up"], ["25"]),
    ("Down: the new value", ["Down"], ["20"]),
    ("Page Up: the new value", ["Page_Up"], ["70"]),
    ("Page Down: the new value", ["Page_Down"], ["20"]),
    ("a click on the up arrow: the new value", ("Control Panel", UP_ARROW), ["25"]),
    ("a click on the down arrow: the new value", ("Control Panel", DOWN_ARROW), ["20"]),
    ("Tab: back to Color Change", ["Tab"], ["Color Change push button"]),
    ("Space: the dialog opens on the basic colours, none of which is taken, and says so", ["space"],
     ["Color dialog", "List with 48 items", NONE_OF_THE_SWATCHES.format(DARK_KHAKI)]),
    ("Return at once: the colour stays as it was", ["Return"],
     ["Control Panel frame", "Color Change push button", PANEL_SAYS_COLOUR.format(DARK_KHAKI)]),
    ("Space: the dialog again", ["space"],
     ["Color dialog", "List with 48 items", NONE_OF_THE_SWATCHES.format(DARK_KHAKI)]),
    ("Right: the first swatch, by name and numbers", ["Right"],
     ["light pink: red 255, green 191, blue 191"]),
    ("Right: the next", ["Right"], [BISQUE]),
    ("Space: the picked colour", ["space"], [f"notification Picked {BISQUE}"]),
    ("Return: confirmed, the colour of the next shading", ["Return"],
     [PANEL_SAYS_COLOUR.format(BISQUE)]),
    ("Space: the dialog opens on the current colour's swatch", ["space"],
     ["Color dialog", "List with 48 items", BISQUE]),
    ("Down: the swatch below", ["Down"], [LIGHT_SALMON]),
    ("Space: picked", ["space"], [f"notification Picked {LIGHT_SALMON}"]),
    ("Tab: the custom colours", ["Tab"], ["Custom colors:", "List with 16 items"]),
    ("Tab: Define Custom Colors", ["Tab"], ["Define custom colors push button"]),
    ("Tab: OK", ["Tab"], ["OK push button"]),
    ("Space on OK: confirmed, the colour of the next shading", ["space"],
     [PANEL_SAYS_COLOUR.format(LIGHT_SALMON)]),
    # Its title marks the picture not yet saved: "Vellumor*".
    ("the drawing window: the picture, and what it shows", r"Vellumor\*",
     ["Shaded surface image", FIRST_PICTURE]),
    ("Menu: the menu opens on its first command, said with its shortcut", ["Menu"],
     ["Copy Picture Ctrl+C"]),
    ("Down, Down, Down: Undo, named by the step it undoes, with its shortcut",
     ["Down", "Down", "Down"], ["Undo Shading Ctrl+Z"]),
    ("Escape, Ctrl+Z: the shading undone, heard in the drawing window", ["Escape", "ctrl+z"],
     ["notification Undone. Blank picture: no shading yet."]),
    ("Ctrl+Shift+Z: redone", ["ctrl+shift+z"], [f"notification Redone. {FIRST_PICTURE}."]),
    ("Ctrl+Shift+C, Ctrl+V: the command line copied, pasted, gone on from",
     ["ctrl+shift+c", "ctrl+v"], [f"notification Pasted. {FIRST_PICTURE}."]),
    ("Ctrl++: the picture zoomed, the new size heard", ["ctrl+plus"],
     ["notification Zoomed to 2 times the picture's size"]),
    ("Ctrl+0: back to its own size", ["ctrl+0"], ["notification Actual size"]),
    ("the panel", "Control Panel", ["Control Panel frame"]),
    ("F1: the help, its text read from the start", ["F1"],
     ["Vellumor Help dialog.", "vellumor draws the picture of a rough, shaded surface…"]),
    # (The frame is said, or not, as Orca sees the window change.)
    ("Escape: back to the panel, where the focus was", ["Escape"], ["Color Change push button"]),
    ("Ctrl+Z in the panel: the paste undone, heard there", ["ctrl+z"],
     [f"notification Undone. {FIRST_PICTURE}."]),
    ("Ctrl+Z again", ["ctrl+z"], ["notification Undone. Blank picture: no shading yet."]),
]

# Runs started on a picture's name, and what Orca must say of each.
STARTS = [
    ("started on a picture: the open is heard", "start.ppm",
     ["notification Opened start.ppm. Picture after shading 1: roughness 9, red 0, green 0, "
      "blue 255"]),
    ("started on a missing picture: the failure is heard", "missing.ppm",
     ["alert Vellumor",
      "missing.ppm could not be opened. vellumor goes on only from the pictures it saved as "
      "PNG, PPM or PGM, which keep the recipe that made them. Why: No such file or "
      "directory"]),
]


def steps(orca, program):
    orca.expect("the panel opens on Color Change, which tells the colour", 0,
                "Control Panel frame", "Color Change push button",
                PANEL_SAYS_COLOUR.format(DARK_KHAKI))
    activate("Control Panel")
    for what, action, phrases in STEPS:
        mark = len(orca.heard)
        if isinstance(action, str):
            activate(action)
        elif isinstance(action, tuple):
            click(*action)
        else:
            key(*action)
        orca.expect(what, mark, *phrases)
    if program.poll() is not None:
        raise Failure(f"the program ended on its own, status {program.returncode}")


def run(binary, workdir):
    private_home(workdir)
    manager = subprocess.Popen(["openbox", "--sm-disable"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = None
    program = None
    try:
        orca = Orca(workdir)
        orca.expect("Orca is on", 0, "Screen reader on")
        program = subprocess.Popen([binary], cwd=workdir)
        steps(orca, program)
        subprocess.run([binary, "--shade", "9:0,0,255", "--output", "start.ppm"], cwd=workdir,
                       check=True)
        for what, picture, phrases in STARTS:
            program.kill()
            program.wait()
            mark = len(orca.heard)
            program = subprocess.Popen([binary, picture], cwd=workdir)
            orca.expect(what, mark, *phrases)
    finally:
        for process in (program, orca, manager):
            if isinstance(process, Orca):
                process.stop()
            elif process is not None and process.poll() is None:
                process.kill()
                process.wait()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with tempfile.TemporaryDirectory() as workdir:
            run(os.path.abspath(sys.argv[1]), workdir)
    except (Failure, subprocess.CalledProcessError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
