"""High contrast comes on by itself when the desktop asks for it: GNOME's
accessibility setting (org.gnome.desktop.a11y.interface high-contrast,
set here with gsettings in the session's own configuration), or the
--high-contrast option. The user's own choice, kept between runs, is not
changed by it."""

import subprocess
import sys

import pyatspi

from rwsupport import Checks, Program, has_state, name, role, wait_for


def high_contrast_shown(program):
    item = program.find(lambda o: role(o) in (pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_MENU_ITEM)
                        and name(o) == "High Contrast")
    return item is not None and has_state(item, pyatspi.STATE_CHECKED)


def run(t, what, expected, args=()):
    program = Program(log_name=f"program-{len(t.failed) + t.passed}.log", args=args)
    try:
        program.find_application()
        program.wait_for_focus_on("Text entry area")
        shown = high_contrast_shown(program)
        t.check(shown == expected, f"{what}: high contrast is {'on' if shown else 'off'}")
    finally:
        program.stop()


def gsettings(value):
    subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.interface", "high-contrast", value],
                   check=True, timeout=20)
    wait_for(lambda: subprocess.run(["gsettings", "get", "org.gnome.desktop.a11y.interface",
                                     "high-contrast"], capture_output=True, text=True,
                                    timeout=20).stdout.strip() == value,
             10, f"the desktop setting to read {value}")


def scenario(t):
    run(t, "a fresh start", False)
    run(t, "started with --high-contrast", True, args=["--high-contrast"])
    run(t, "started again without it", False)
    gsettings("true")
    run(t, "the desktop asks for high contrast", True)
    gsettings("false")
    run(t, "the desktop no longer asks", False)


sys.exit(Checks("High contrast when the desktop asks for it").run(scenario))
