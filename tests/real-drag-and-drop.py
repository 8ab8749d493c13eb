#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drag and drop with another program, over real X, the pointer moved as a
person moves it. In: a GTK window offers a picture file as a file manager
does (its address, and the same as text), it is dropped on the control
panel's roughness box, and the windows go on from the picture. Out: the
picture dragged from the drawing window onto a GTK window gives it the PNG
that Save writes, as data and as a file, which is gone once the program has
ended. tests/real-drag-and-drop.py PROGRAM"""
import os
import subprocess
import sys
import tempfile
import threading
import time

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
    """A window at (700, 500) whose button offers `uri` by drag, as files are offered."""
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


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp()
    picture = os.path.join(folder, "dropped.png")
    run(program, "--shade", "20x2", "--shade", "35:10,200,90", "--output", picture)
    expected = os.path.join(folder, "expected.png")
    run(program, "--shade", "20x2", "--shade", "35x2:10,200,90", "--output", expected)
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    environment = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=folder)
    environment.pop("QT_QPA_PLATFORM", None)
    vellumor = subprocess.Popen([program], env=environment, cwd=folder)
    try:
        panel = wait_for("the panel opens", lambda: window("Control Panel"))
        wait_for("the drawing window opens", lambda: window("Vellumor"))
        source = source_window("file://" + picture)
        wait_for("the drag source shows", lambda: (Gtk.main_iteration_do(False), window("Drag source"))[1])
        time.sleep(0.5)

        # Pressed on the source, and moved in steps onto the roughness box.
        pointer = move_pointer((760, 530), ((750, 520), (700, 480), (600, 400), (400, 250),
                                            (220, 165), (218, 164)))
        iterate_until(lambda: window("dropped.png — Vellumor"))
        pointer.join()
        source.destroy()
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
        received = {}
        target = target_window(received)
        wait_for("the drop target shows", lambda: (Gtk.main_iteration_do(False), window("Drop target"))[1])
        time.sleep(0.5)
        pointer = move_pointer((448, 228), ((460, 240), (500, 300), (600, 400), (700, 500),
                                            (760, 540), (762, 542)))
        iterate_until(lambda: "file bytes" in received)
        pointer.join()
        target.destroy()
        with open(expected, "rb") as file:
            saved = file.read()
        if received.get("png") != saved:
            raise SystemExit("FAIL: the picture dragged out is not the PNG Save writes")
        if received.get("file bytes") != saved:
            raise SystemExit("FAIL: the file dragged out is not the PNG Save writes")
        print(f"ok: dragged out, the PNG Save writes, as data and as {received['file']}")

        # Exit: nothing is left of the file dragged out.
        run("xdotool", "mousemove", str(6 + 176), str(104 + 96), "click", "1")
        if vellumor.wait(10) != 0:
            raise SystemExit(f"FAIL: the program ended with status {vellumor.returncode}")
        if os.path.exists(received["file"]):
            raise SystemExit(f"FAIL: {received['file']} is left behind")
        print("ok: once the program has ended, the file dragged out is gone")
    finally:
        if vellumor.poll() is None:
            vellumor.terminate()
            vellumor.wait(10)


main()
