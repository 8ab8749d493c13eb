#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drag and drop with another program, over real X, the pointer moved as a
person moves it. In: a GTK window offers a picture file as a file manager
does (its address, and the same as text), it is dropped on the control
panel's roughness box, and the windows go on from the picture; a name that
is no UTF-8 opens too, and a file of another computer is refused. Out: the
picture dragged from the drawing window onto a GTK window gives it the PNG
that Save writes, as data and as a file in the user's runtime folder, which
is gone once the program has ended, by a termination too; after a kill, the
next run removes it. And a clipboard owner that never answers costs a paste
one wait. tests/real-drag-and-drop.py PROGRAM"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from Xlib import X, display as xdisplay  # noqa: E402

import gi
gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout.strip()


def wait_for(what, check, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = check()
        if result:
            return result
        time.sleep(0.1)
    raise SystemExit(f"FAIL: {what}")


def window(title):
    try:
        return run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").split()[0]
    except subprocess.CalledProcessError:
        return None


def screen_rgb(x, y, width, height):
    """The screen's pixels there, as red, green, blue bytes."""
    return subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                           "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def file_rgb(path):
    return subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout


def source_window(uri):
    """A window at (700, 500) whose button offers `uri` (text, its bytes
    percent-encoded) by drag, as files are offered."""
    window = Gtk.Window(title="Drag source")
    button = Gtk.Button(label="dropped.png")
    window.add(button)
    window.set_default_size(120, 60)
    targets = Gtk.TargetList.new([])
    targets.add_uri_targets(0)
    targets.add_text_targets(1)
    button.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
    button.drag_source_set_target_list(targets)

    def give(_widget, _context, data, info, _time):
        if info == 0:
            data.set_uris([uri])
        else:
            data.set_text(uri, -1)
    button.connect("drag-data-get", give)
    window.move(700, 500)
    window.show_all()
    return window


def target_window(received):
    """A window at (700, 500) that takes a picture dropped on it, as PNG data
    and as a file, into `received`."""
    window = Gtk.Window(title="Drop target")
    label = Gtk.Label(label="drop here")
    window.add(label)
    window.set_default_size(160, 100)
    png = Gdk.Atom.intern("image/png", False)
    uris = Gdk.Atom.intern("text/uri-list", False)
    window.drag_dest_set(Gtk.DestDefaults.MOTION | Gtk.DestDefaults.HIGHLIGHT,
                         [Gtk.TargetEntry.new("image/png", 0, 0),
                          Gtk.TargetEntry.new("text/uri-list", 0, 1)], Gdk.DragAction.COPY)

    def dropped(widget, context, _x, _y, time):
        received["offered"] = [target.name() for target in context.list_targets()]
        widget.drag_get_data(context, png, time)
        return True

    def taken(widget, context, _x, _y, data, info, time):
        if info == 0:
            received["png"] = bytes(data.get_data())
            widget.drag_get_data(context, uris, time)
            return
        uri = data.get_uris()[0]
        received["file"] = GLib.filename_from_uri(uri)[0]
        with open(received["file"], "rb") as file:
            received["file bytes"] = file.read()
        Gtk.drag_finish(context, True, False, time)
    window.connect("drag-drop", dropped)
    window.connect("drag-data-received", taken)
    window.move(700, 500)
    window.show_all()
    return window


def move_pointer(start, path):
    """Presses at `start`, moves along `path` and lets go, while GTK answers."""
    def drag():
        run("xdotool", "mousemove", *map(str, start), "mousedown", "1")
        for x, y in path:
            time.sleep(0.2)
            run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.5)
        run("xdotool", "mouseup", "1")
    pointer = threading.Thread(target=drag)
    pointer.start()
    return pointer


def iterate_until(done, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and not done():
        while Gtk.events_pending():
            Gtk.main_iteration_do(False)
        time.sleep(0.02)


def drop_file(uri, until):
    """Drops `uri` from a GTK window onto the roughness box, until `until()`."""
    source = source_window(uri)
    wait_for("the drag source shows", lambda: (Gtk.main_iteration_do(False), window("Drag source"))[1])
    time.sleep(0.5)
    # Pressed on the source, and moved in steps onto the roughness box.
    pointer = move_pointer((760, 530), ((750, 520), (700, 480), (600, 400), (400, 250),
                                        (220, 165), (218, 164)))
    iterate_until(until)
    pointer.join()
    source.destroy()
    iterate_until(lambda: not window("Drag source"), 5)


def drag_out():
    """Drags the picture out onto a GTK window; what it received."""
    received = {}
    target = target_window(received)
    wait_for("the drop target shows", lambda: (Gtk.main_iteration_do(False), window("Drop target"))[1])
    time.sleep(0.5)
    pointer = move_pointer((448, 228), ((460, 240), (500, 300), (600, 400), (700, 500),
                                        (760, 540), (762, 542)))
    iterate_until(lambda: "file bytes" in received)
    pointer.join()
    target.destroy()
    iterate_until(lambda: not window("Drop target"), 5)
    if "file bytes" not in received:
        raise SystemExit("FAIL: nothing was dragged out")
    return received


def dismiss_message():
    """Waits for the program's message box, and presses Return on it."""
    box = wait_for("a message box shows", lambda: window("Vellumor"))
    run("xdotool", "windowfocus", "--sync", box, "key", "--clearmodifiers", "Return")
    wait_for("the message box goes", lambda: not window("Vellumor"))


def silent_clipboard_owner():
    """An X client that takes the clipboard and never answers an ask."""
    connection = xdisplay.Display()
    owner = connection.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard = connection.intern_atom("CLIPBOARD")
    owner.set_selection_owner(clipboard, X.CurrentTime)
    connection.sync()
    return connection


def asks_of(connection):
    """How many times the clipboard's owner was asked for something."""
    asks = 0
    while connection.pending_events():
        if connection.next_event().type == X.SelectionRequest:
            asks += 1
    return asks


def start(program, environment, folder):
    vellumor = subprocess.Popen([program], env=environment, cwd=folder)
    wait_for("the panel opens", lambda: window("Control Panel"))
    wait_for("the drawing window opens", lambda: window("Vellumor"))
    return vellumor


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp()
    picture = os.path.join(folder, "dropped.png")
    run(program, "--shade", "20x2", "--shade", "35:10,200,90", "--output", picture)
    expected = os.path.join(folder, "expected.png")
    run(program, "--shade", "20x2", "--shade", "35x2:10,200,90", "--output", expected)
    not_text = os.path.join(folder.encode(), b"bad\xff.png")
    run(program, "--shade", "9:1,2,3", "--output", not_text)
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    drags = os.path.join(runtime, "vellumor", "run-*")
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=folder)
    environment.pop("QT_QPA_PLATFORM", None)
    vellumor = start(program, environment, folder)
    try:
        drop_file("file://" + picture, lambda: window("dropped.png — Vellumor"))
        wait_for("the picture dropped opens: its name in the drawing window's title",
                 lambda: window("dropped.png — Vellumor"))
        print("ok: dropped on the roughness box, the picture opens")

        # The box took the file's roughness, not the file's address as text:
        # one more shading is the file's recipe and one more of its last.
        run("xdotool", "mousemove", str(6 + 60), str(104 + 96), "click", "1")
        wait_for("the next shading goes on from the file",
                 lambda: screen_rgb(320, 100, 256, 256) == file_rgb(expected))
        print("ok: the next shading goes on from the picture dropped")

        # Out: pressed on the picture, and moved in steps onto the target.
        received = drag_out()
        with open(expected, "rb") as file:
            saved = file.read()
        if received.get("png") != saved:
            raise SystemExit("FAIL: the picture dragged out is not the PNG Save writes")
        if received.get("file bytes") != saved:
            raise SystemExit("FAIL: the file dragged out is not the PNG Save writes")
        # No other type of picture, which would carry no recipe.
        images = sorted(t for t in received["offered"] if t.startswith("image/"))
        if images != ["image/png"] or "text/uri-list" not in received["offered"]:
            raise SystemExit(f"FAIL: the drag offers {received['offered']}")
        if glob.glob(os.path.join(drags, "dropped.png")) != [received["file"]]:
            raise SystemExit(f"FAIL: the file dragged out is {received['file']}, not in {drags}")
        print(f"ok: dragged out, the PNG Save writes, as data and as {received['file']}, "
              f"and no other picture type")

        # A name that is no UTF-8, as its address's bytes: it opens.
        drop_file("file://" + urllib.parse.quote(not_text), lambda: window("bad.*png — Vellumor"))
        wait_for("the picture whose name is no UTF-8 opens", lambda: window("bad.*png — Vellumor"))
        print("ok: a name that is no UTF-8, dropped, opens")

        # A file of another computer: refused, with a message.
        drop_file("file://elsewhere.example" + picture, lambda: window("Vellumor"))
        dismiss_message()
        if not window("bad.*png — Vellumor"):
            raise SystemExit("FAIL: a file of another computer changed the picture")
        print("ok: a file of another computer, dropped, is refused with a message")

        # A clipboard owner that never answers: Paste waits once, then says so.
        owner = silent_clipboard_owner()
        drawing = window("bad.*png — Vellumor")
        run("xdotool", "windowfocus", "--sync", drawing, "key", "--clearmodifiers", "ctrl+v")
        dismiss_message()
        asks = asks_of(owner)
        if asks != 1:
            raise SystemExit(f"FAIL: a paste asked the silent clipboard owner {asks} times")
        owner.close()
        print("ok: a paste asks a clipboard owner that never answers once, then says so")

        # A termination (as at logout) ends the windows as Exit does: the
        # file dragged out is gone, and its folder.
        vellumor.send_signal(signal.SIGTERM)
        if vellumor.wait(10) != 128 + signal.SIGTERM:
            raise SystemExit(f"FAIL: terminated, the program ended with status {vellumor.returncode}")
        if os.path.exists(received["file"]) or glob.glob(drags):
            raise SystemExit(f"FAIL: {received['file']} is left behind")
        print("ok: terminated, the program leaves nothing of the file dragged out")

        # Killed outright, a run leaves its drag's folder; the next run removes it.
        vellumor = start(program, environment, folder)
        drag_out()
        left = glob.glob(drags)
        vellumor.kill()
        vellumor.wait(10)
        if len(left) != 1 or glob.glob(drags) != left:
            raise SystemExit(f"FAIL: a killed run left {glob.glob(drags)}, not its own {left}")
        vellumor = start(program, environment, folder)
        wait_for("the next run removes what a killed one left", lambda: not glob.glob(drags))
        print("ok: what a killed run left of its drag, the next run removes")

        # Exit.
        run("xdotool", "mousemove", str(6 + 176), str(104 + 96), "click", "1")
        if vellumor.wait(10) != 0:
            raise SystemExit(f"FAIL: the program ended with status {vellumor.returncode}")
    finally:
        if vellumor.poll() is None:
            vellumor.terminate()
            vellumor.wait(10)
        shutil.rmtree(folder)


main()
