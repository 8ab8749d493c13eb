#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""vellumor as a screen reader meets it.

Runs the real program in the X server and session bus it is given, switches
accessibility on as a screen reader does, and drives the whole program through
AT-SPI and key presses alone: sets the roughness (and is held to its limits),
shades and hears the new description, finds Copy and Save as the drawing
window's actions and saves through them, opens the drawing window's menu from
the keyboard, walks the basic colours with the arrow keys, picks one and hears
the swatch, and ends the program with Exit. Then it starts the program again
for a French user, and finds the panel, the drawing window's commands and Qt's
own file dialog in French.

Usage: screen-reader.py VELLUMOR (under dbus-run-session and xvfb-run)
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 15  # seconds for anything the program is asked to do
NAMED_COLOUR = re.compile(r"[a-z ]+: red \d+, green \d+, blue \d+")  # "dark orange: red 255, …"
heard = []  # (type, source name, detail, source) of every event the program sent


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


def pump(seconds=0.0):
    """Lets the bus deliver what it has, for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, condition):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        try:
            result = condition()
        except Exception:  # the tree may be changing under us
            result = None
        if result:
            print(f"ok: {what}")
            return result
        time.sleep(0.05)
    raise Failure(f"timed out: {what}")


def find(root, role, name=None):
    """The first object below `root` with this role (and name)."""
    return pyatspi.findDescendant(
        root, lambda o: o.getRole() == role and (name is None or o.name == name)
    )


def focused_name():
    """The name of the object that announced the keyboard focus last."""
    for event_type, name, detail, _ in reversed(heard):
        if event_type == "object:state-changed:focused" and detail == 1:
            return name
    return None


def focused_since(since):
    """The object that took the keyboard focus after event `since`, if any."""
    for event_type, _, detail, source in reversed(heard[since:]):
        if event_type == "object:state-changed:focused" and detail == 1:
            return source
    return None


def shown_menu(since):
    """The menu that announced itself shown after event `since`."""
    for event_type, _, detail, source in heard[since:]:
        if event_type == "object:state-changed:showing" and detail == 1 \
                and source.getRole() == pyatspi.ROLE_POPUP_MENU:
            return source
    return None


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "50", *names], check=True)


def focus_window(title):
    # What switching windows does: the X input focus goes to the window.
    subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$", "windowfocus", "--sync"],
        check=True,
    )


def action_index(obj, name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return i
    raise Failure(f"{obj.name!r} has no action {name!r}: {[action.getName(i) for i in range(action.nActions)]}")


def do_action(obj, name):
    obj.queryAction().doAction(action_index(obj, name))


def switch_screen_reader_on():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
        GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
        None, Gio.DBusCallFlags.NONE, 5000, None,
    )


def listen(event):
    try:
        name = event.source.name
    except Exception:
        name = None
    heard.append((event.type, name, event.detail1, event.source))


def run(binary, workdir):
    switch_screen_reader_on()
    pyatspi.Registry.registerEventListener(
        listen,
        "object:state-changed:focused",
        "object:state-changed:showing",
        "object:property-change:accessible-description",
    )
    env = dict(os.environ)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # only the screen reader's switch
    env.pop("QT_ACCESSIBILITY", None)
    program = subprocess.Popen([binary], env=env, cwd=workdir)
    try:
        steps(binary, workdir, program)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    # And once more for a user whose language is French.
    program = subprocess.Popen([binary], env=dict(env, LANGUAGE="fr"), cwd=workdir)
    try:
        in_french(program)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def in_french(program):
    """The panel, the drawing window's commands and Qt's own file dialog in French."""
    desktop = pyatspi.Registry.getDesktop(0)
    panel = wait_for("the panel, named in French", lambda: next(
        (frame for app in desktop if app is not None and app.name == "vellumor"
         for frame in [find(app, pyatspi.ROLE_FRAME, "Panneau de commande")] if frame), None))
    for name in ("Couleur…", "Ombrer", "Quitter"):
        check(find(panel, pyatspi.ROLE_PUSH_BUTTON, name) is not None, f"the panel has {name!r}")
    check(find(panel, pyatspi.ROLE_SPIN_BUTTON, "Rugosité") is not None, "the roughness box is Rugosité")
    drawing = find(panel.parent, pyatspi.ROLE_FRAME, "Vellumor")
    do_action(drawing, "Enregistrer l’image sous…")
    dialog = wait_for("Save opens Qt's file dialog, in French", lambda: next(
        (window for window in panel.parent
         if window is not None and window.name == "Enregistrer l’image sous"), None))
    wait_for("with Qt's own button, Annuler",
             lambda: find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Annuler") is not None)


def steps(binary, workdir, program):
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for(
        "the program is on the accessibility bus",
        lambda: next((a for a in desktop if a is not None and a.name == "vellumor"), None),
    )
    panel = wait_for("the panel", lambda: find(app, pyatspi.ROLE_FRAME, "Control Panel"))
    drawing = wait_for("the drawing window, a frame named by its title",
                       lambda: find(app, pyatspi.ROLE_FRAME, "Vellumor"))
    picture = find(drawing, pyatspi.ROLE_IMAGE, "Shaded surface")
    check(picture is not None, "the picture keeps a name of its own")
    check("blank" in picture.description.lower(), f"before a shading it is blank: {picture.description!r}")
    extents = picture.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check((extents.width, extents.height) == (256, 256), "the picture measures 256 x 256")

    # The roughness: every route keeps the box's rules.
    box = find(panel, pyatspi.ROLE_SPIN_BUTTON, "Roughness")
    value = box.queryValue()
    check(value.currentValue == 20, "the roughness starts at 20")
    value.currentValue = 300
    wait_for("300 is held to 255", lambda: value.currentValue == 255)
    do_action(box, "Increase")
    pump(0.2)
    check(value.currentValue == 255, "Increase at 255 stays at 255")
    do_action(box, "Decrease")
    wait_for("Decrease steps by 5", lambda: value.currentValue == 250)
    value.currentValue = -7
    wait_for("-7 is held to 0", lambda: value.currentValue == 0)
    box.queryEditableText().setTextContents("300")
    wait_for("text written from outside is held too", lambda: value.currentValue == 255)
    value.currentValue = 40
    wait_for("the roughness is 40", lambda: value.currentValue == 40)

    # A shading is heard.
    do_action(find(panel, pyatspi.ROLE_PUSH_BUTTON, "Area Shading"), "Press")
    spoken = "Picture after shading 1: roughness 40, red 200, green 180, blue 80"
    wait_for(f"the shading is announced: {spoken!r}",
             lambda: any(e[:2] == ("object:property-change:accessible-description", "Shaded surface")
                         for e in heard) and picture.description == spoken)

    # Copy and Save are the drawing window's actions, with their shortcuts.
    actions = drawing.queryAction()
    bindings = {actions.getName(i): actions.getKeyBinding(i) for i in range(actions.nActions)}
    check(bindings.get("Copy Picture") == "Ctrl+C", f"Copy Picture with Ctrl+C: {bindings}")
    check(bindings.get("Save Picture As…") == "Ctrl+S", "Save Picture As… with Ctrl+S")
    since = len(heard)
    do_action(drawing, "Save Picture As…")
    dialog = wait_for("Save opens its dialog",
                      lambda: find(app, pyatspi.ROLE_DIALOG, "Save Picture As"))
    wait_for("the file name takes the focus",
             lambda: focused_since(since) and focused_since(since).getRole() == pyatspi.ROLE_TEXT)
    saved = os.path.join(workdir, "heard.png")
    focused_since(since).queryEditableText().setTextContents(saved)
    key("Return")
    wait_for("the picture is saved", lambda: os.path.exists(saved) and not dialog.getState().contains(pyatspi.STATE_VISIBLE))
    expected = os.path.join(workdir, "expected.png")
    subprocess.run([binary, "--shade", "40", "--output", expected], check=True)
    with open(saved, "rb") as a, open(expected, "rb") as b:
        check(a.read() == b.read(), "the saved picture is the shading's, byte for byte")

    # The drawing window's menu opens from the keyboard, on the picture.
    focus_window("Vellumor")
    wait_for("the picture takes the keyboard focus", lambda: focused_name() == "Shaded surface")
    for opener in ("shift+F10", "Menu"):
        since = len(heard)
        key(opener)
        wait_for(f"{opener} opens the menu", lambda: shown_menu(since))
        wait_for("on its first command", lambda: focused_name() == "Copy Picture")
        for item in ("Save Picture As…", "Copy Command Line"):
            key("Down")
            wait_for(f"Down reaches {item}", lambda: focused_name() == item)
        key("Escape")
        wait_for("Escape gives the focus back to the picture",
                 lambda: focused_name() == "Shaded surface")

    # A colour picked by ear from the basic colours.
    focus_window("Control Panel")
    do_action(find(panel, pyatspi.ROLE_PUSH_BUTTON, "Color Change"), "Press")
    colours = wait_for("Color Change opens the colour dialog",
                       lambda: find(find(app, pyatspi.ROLE_DIALOG), pyatspi.ROLE_LIST, "Basic colors"))
    check(colours.childCount == 48, f"the basic colours are 48 items: {colours.childCount}")
    check(all(c.getRole() == pyatspi.ROLE_LIST_ITEM and NAMED_COLOUR.fullmatch(c.name) for c in colours),
          "each a list item named by its colour")
    custom = find(find(app, pyatspi.ROLE_DIALOG), pyatspi.ROLE_LIST, "Custom colors")
    check(custom[0].name == "empty custom colour", "an empty custom colour says so")
    walked = []
    for step in ("Right", "Right", "Down"):
        before = len(heard)
        key(step)
        walked.append(wait_for(f"{step} announces the swatch",
                               lambda: len(heard) > before and focused_name()
                               and NAMED_COLOUR.fullmatch(focused_name()) and focused_name()))
    check(len(set(walked)) == 3, f"each step a new swatch: {walked}")
    key("Return")
    swatch = find(panel, pyatspi.ROLE_IMAGE, "Shading colour")
    wait_for(f"the swatch says {walked[-1]!r}",
             lambda: swatch.description == f"Shading colour: {walked[-1]}")

    # Exit.
    do_action(find(panel, pyatspi.ROLE_PUSH_BUTTON, "Exit"), "Press")
    wait_for("Exit ends the program", lambda: program.poll() is not None)
    check(program.returncode == 0, f"with status 0: {program.returncode}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        with tempfile.TemporaryDirectory() as workdir:
            run(os.path.abspath(sys.argv[1]), workdir)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
