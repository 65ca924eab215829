"""Tidewell fits the screen it is shown on. Run on a small screen (1024 x
768) and on a large one at twice the scale (1920 x 1080 with
QT_SCALE_FACTOR=2, as a low-vision user sets it): with the window in the
screen's corner, every button, the text box and the status line lie wholly
inside the screen and inside the window, none over another; the help
window, a message box and the Open dialog open no larger than the screen;
and the status line does not go
on saying the help is open once it has closed.

The screen's size comes from TIDEWELL_SCREEN_SIZE (run-in-session.sh), the
scale from TIDEWELL_TEST_SCALE."""

import os
import subprocess
import sys

import pyatspi

from rwsupport import Checks, Program, descendants, has_state, name, press_keys, role, wait_for


def extents(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def x_geometry(window):
    """Position and size of an X window, in the screen's pixels."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                         capture_output=True, text=True, check=True, timeout=20).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))


def scenario(t):
    width, height = (int(v) for v in os.environ.get("TIDEWELL_SCREEN_SIZE", "1280x1024").split("x"))
    scale = os.environ.get("TIDEWELL_TEST_SCALE", "1")
    screen = (0, 0, width, height)
    program = Program(env={"QT_SCALE_FACTOR": scale})
    try:
        app = program.find_application()
        program.wait_for_focus()
        window = program.x_window()
        # No window manager places the window: put it in the corner.
        subprocess.run(["xdotool", "windowmove", "--sync", window, "0", "0"], check=True, timeout=20)
        placed = x_geometry(window)
        t.check(inside(placed, screen), f"the window ({placed}) fits the {width} x {height} screen")

        # The accessibility layer may give positions in the program's own
        # (scaled) pixels: measure that against the X window.
        frame = Program.main_window(program.fresh())
        wait_for(lambda: extents(Program.main_window(program.fresh()))[0:2] == (0, 0), 10,
                 "the window's new place to be known")
        frame = Program.main_window(program.fresh())
        ratio = placed[2] / extents(frame)[2]

        def on_screen(obj):
            return tuple(round(v * ratio) for v in extents(obj))

        # Something in the status line: the text size, told after Ctrl+0.
        press_keys("ctrl+0")
        status = wait_for(lambda: program.find(lambda o: role(o) == pyatspi.ROLE_NOTIFICATION
                                               and has_state(o, pyatspi.STATE_SHOWING) and name(o)),
                          10, "the status line to show the text size")

        buttons = [o for o in descendants(Program.main_window(program.fresh()))
                   if role(o) == pyatspi.ROLE_PUSH_BUTTON and has_state(o, pyatspi.STATE_SHOWING)]
        t.require(len(buttons) >= 30, f"the window shows its buttons ({len(buttons)} found)")
        controls = [(name(b), on_screen(b)) for b in buttons]
        controls.append(("text box", on_screen(program.text_box())))
        controls.append(("status line", on_screen(status)))
        window_box = on_screen(frame)
        outside = [f"{n} {box}" for n, box in controls if not inside(box, screen)]
        t.check(not outside, "every button, the text box and the status line lie inside the screen",
                "outside: " + "; ".join(outside))
        cut = [f"{n} {box}" for n, box in controls if not inside(box, window_box)]
        t.check(not cut, "and inside the window", "cut off by the window's edge: " + "; ".join(cut))
        crossing = [f"{a} / {b}" for i, (a, ba) in enumerate(controls)
                    for (b, bb) in controls[i + 1:] if overlap(ba, bb)]
        t.check(not crossing, "no control lies over another", "; ".join(crossing))

        def status_now():
            line = program.find(lambda o: role(o) == pyatspi.ROLE_NOTIFICATION)
            return name(line) if line is not None and has_state(line, pyatspi.STATE_SHOWING) else ""

        # The help window: no larger than the screen.
        press_keys("F1")
        help_window = wait_for(lambda: program.find(lambda o: role(o) in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)
                                                    and name(o) == "Tidewell Help"
                                                    and has_state(o, pyatspi.STATE_SHOWING)),
                               15, "the help window")
        wait_for(lambda: program.find(lambda o: name(o) == "Help text" and has_state(o, pyatspi.STATE_FOCUSED)),
                 15, "the help text to have the keyboard")
        box = on_screen(help_window)
        t.check(inside(box, screen), f"the help window {box} fits the screen")
        wait_for(lambda: "Help" in status_now(), 10,
                 lambda: f"the status line to tell of the help while it is open (it says {status_now()!r})")
        press_keys("Escape")
        program.wait_for_focus_on("Text entry area")

        try:
            wait_for(lambda: "Help" not in status_now(), 10, "the status line to drop the help message")
            t.check(True, "with the help closed, the status line no longer says it is open")
        except Exception:
            t.check(False, "with the help closed, the status line no longer says it is open",
                    f"it says {status_now()!r}")

        # A message box and the Open dialog: inside the screen too.
        press_keys("ctrl+o")
        question = wait_for(lambda: program.find(lambda o: role(o) == pyatspi.ROLE_ALERT
                                                 and has_state(o, pyatspi.STATE_SHOWING)),
                            15, "the question before Open")
        box = on_screen(question)
        t.check(inside(box, screen), f"the message box {box} fits the screen")
        press_keys("Return")
        dialog = wait_for(lambda: program.find(lambda o: role(o) == pyatspi.ROLE_DIALOG and name(o) == "Open"
                                               and has_state(o, pyatspi.STATE_SHOWING)),
                          15, "the Open dialog")
        box = on_screen(dialog)
        t.check(inside(box, screen), f"the Open dialog {box} fits the screen")
        press_keys("Escape")
        program.wait_for_focus_on("Text entry area")
    finally:
        program.stop()


sys.exit(Checks(f"Tidewell fits the screen ({os.environ.get('TIDEWELL_SCREEN_SIZE')}, "
                f"scale {os.environ.get('TIDEWELL_TEST_SCALE', '1')})").run(scenario))
