"""What a blind user hears: the Orca screen reader runs with Tidewell.

Every way of changing the step (Alt+N, Tab to Next Step and Enter or
Space, Alt+P, F2 for the directions again, New, Open) must make Orca say
the step's directions exactly once, whole: nothing said after them cuts
them off. The keys go at a person's pace. Then F10 opens the File menu,
every cancel is heard, the help's links and topics are read, and a pass
at machine speed presses the access keys
as fast as the X server takes them: the focus must never go to the menu
bar (which Orca would read as "File").

The desktop reports the screen reader on the accessibility bus, as it does
when the user turns Orca on; the recorded voice prompts then stay silent.

Orca's spoken phrases, with the keys pressed between them, are written to
the transcript file named on the command line, so a person can read what
the user heard; Orca's whole debug log stays in the test's artefact folder.

    orca_speech.py TRANSCRIPT
"""

import os
import subprocess
import sys

import pyatspi

from rwsupport import ARTEFACTS, Checks, Program, has_state, name, role, type_text, wait_for
from screenreader import (EventRecorder, Orca, Transcript, press_keys_at_human_pace, report_screen_reader,
                          run_with_transcript, step_directions)

# A key press is slower with Orca running: Qt waits for the screen reader
# to pass on each key.
SPEECH_TIMEOUT = 30

MENU_ROLES = (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM)


class Listener:
    """What the user does and what Orca says after it."""

    def __init__(self, checks, session, orca, program):
        self.checks, self.session, self.orca, self.program = checks, session, orca, program

    def keys(self, what, *chords):
        self.session.note(f"(test presses {what})")
        press_keys_at_human_pace(*chords)

    def step_heard_once(self, step, what, do):
        """Runs do(), then: the window shows the step, and Orca said its
        directions once and said nothing after them."""
        said = len(self.orca.spoken())
        do()
        self.program.wait_for_step(f"Step {step}", SPEECH_TIMEOUT)
        directions = step_directions(self.program)
        self.orca.wait_for_phrase(lambda p: directions in p, said, SPEECH_TIMEOUT,
                                  f"Orca to read the directions of Step {step} after {what}")
        self.orca.wait_until_quiet(quiet=1.0)
        phrases = self.orca.spoken()[said:]
        times = [i for i, p in enumerate(phrases) if directions in p]
        self.checks.check(len(times) == 1, f"{what}: Orca says the directions of Step {step} once",
                          f"it said them {len(times)} times: {phrases}")
        self.checks.check(times and times[-1] == len(phrases) - 1,
                          f"{what}: nothing cuts the directions off",
                          f"Orca went on with {phrases[times[-1] + 1:] if times else phrases}")

    def heard(self, expected, what, said):
        phrase = self.orca.wait_for_phrase(lambda p: expected in p, said, SPEECH_TIMEOUT,
                                           f"Orca to say {expected!r} after {what}")
        self.checks.check(True, f"{what}: Orca says {phrase[:70]!r}")

    def focus_on(self, control):
        self.program.wait_for_focus_on(control, SPEECH_TIMEOUT)
        self.orca.wait_until_quiet()

    def dialog_up(self, window_role, window_name, what):
        def probe():
            focus = self.program.focused()
            for window in self.program.fresh():
                if window is not None and role(window) == window_role and name(window) == window_name \
                        and focus is not None:
                    return window
            return None
        wait_for(probe, SPEECH_TIMEOUT, f"{what} to open")
        self.orca.wait_until_quiet()


def scenario(checks, session):
    home = os.environ["HOME"]
    page = os.path.join(home, "shore.html")
    with open(page, "wb") as out:
        out.write(b"<html>\r\n<body>\r\nShore\r\n</body>\r\n</html>\r\n")
    report_screen_reader(True)
    orca = session.orca = Orca(os.path.join(ARTEFACTS, "orca-debug.log"))
    program = None
    events = None
    try:
        orca.wait_until_up()
        checks.check(True, f"Orca is up and speaking ({orca.spoken()[0]!r})")

        program = Program(cwd=home)
        program.find_application()
        events = EventRecorder(program)
        program.wait_for_focus_on("Text entry area", SPEECH_TIMEOUT)
        heard = orca.wait_for_phrase(lambda p: "Step 1" in p, 0, SPEECH_TIMEOUT,
                                     "Orca to read Step 1 of the new window")
        checks.check(True, f"Orca reads the window at start: {heard[:60]!r}")
        orca.wait_until_quiet()
        you = Listener(checks, session, orca, program)

        you.step_heard_once(2, "Alt+N", lambda: you.keys("Alt+N", "alt+n"))
        you.keys("Tab to Next Step", "Tab")
        you.focus_on("Next Step")
        you.step_heard_once(3, "Enter on Next Step", lambda: you.keys("Enter", "Return"))
        you.keys("Tab to Next Step", "Tab")
        you.focus_on("Next Step")
        you.step_heard_once(4, "Space on Next Step", lambda: you.keys("Space", "space"))
        you.step_heard_once(3, "Alt+P", lambda: you.keys("Alt+P", "alt+p"))
        you.step_heard_once(3, "F2", lambda: you.keys("F2", "F2"))

        def new():
            you.keys("Ctrl+N", "ctrl+n")
            you.dialog_up(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the New question")
            you.keys("Enter for OK", "Return")
        you.step_heard_once(1, "New", new)

        # Machine speed: the access keys as fast as the X server takes them.
        mark = events.mark()
        said = len(orca.spoken())
        for chord in ("alt+n", "alt+n", "alt+p"):
            session.note(f"(test presses {chord} at machine speed)")
            subprocess.run(["xdotool", "key", "--delay", "0", chord], check=True, timeout=20)
        program.wait_for_step("Step 2", SPEECH_TIMEOUT)
        orca.wait_until_quiet(quiet=1.0)
        to_menus = [(r, n) for r, n in events.focus_moves(mark) if r in MENU_ROLES]
        checks.check(not to_menus, "at machine speed, the access keys never move the focus to the menu bar",
                     f"the focus went to {to_menus}")
        spoken = orca.spoken()[said:]
        checks.check(not any(p.strip() in ("File", "File menu") for p in spoken),
                     "at machine speed, Orca never says 'File'", f"it said {spoken}")
        checks.check(name(program.focused()) == "Text entry area",
                     "after the access keys the keyboard is still in the text box",
                     f"it is on {name(program.focused())!r}")

        def open_page():
            you.keys("Ctrl+O", "ctrl+o")
            you.dialog_up(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the Open question")
            you.keys("Enter for OK", "Return")
            you.dialog_up(pyatspi.ROLE_DIALOG, "Open", "the Open dialog")
            session.note(f"(test types {page!r})")
            type_text(page)
            wait_for(lambda: name(program.focused()) == "File name:" and page in
                     (program.focused().queryText().getText(0, -1)), SPEECH_TIMEOUT,
                     "the file name to be typed")
            you.keys("Enter", "Return")
        you.step_heard_once(5, "Open", open_page)

        # F10 opens the File menu.
        said = len(orca.spoken())
        you.keys("F10", "F10")
        you.heard("New", "F10", said)
        checks.check(program.find(lambda o: role(o) == pyatspi.ROLE_MENU_ITEM and name(o) == "New"
                                  and has_state(o, pyatspi.STATE_SHOWING)) is not None,
                     "F10 opens the File menu")
        # Escape closes the menu, a second one leaves the menu bar.
        you.keys("Escape twice", "Escape", "Escape")
        you.focus_on("Text entry area")

        # Cancels are heard.
        said = len(orca.spoken())
        you.keys("Ctrl+P", "ctrl+p")
        you.dialog_up(pyatspi.ROLE_DIALOG, "Print", "the Print dialog")
        you.keys("Escape", "Escape")
        you.heard("Print cancelled", "Escape in the Print dialog", said)
        said = len(orca.spoken())
        you.keys("Ctrl+N", "ctrl+n")
        you.dialog_up(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the New question")
        you.keys("Escape", "Escape")
        you.heard("New cancelled", "Escape at the New question", said)
        you.focus_on("Text entry area")

        # About reads its text once; Enter on OK closes it.
        said = len(orca.spoken())
        program.open_menu("alt+h", "About ...", press_with=lambda keys: you.keys(keys, keys))
        you.keys("A for About", "a")
        you.heard("user-friendly application", "About", said)
        orca.wait_until_quiet(quiet=1.0)
        times = sum(p.count("user-friendly application") for p in orca.spoken()[said:])
        checks.check(times == 1, "About: Orca reads its text once", f"it read it {times} times")
        you.keys("Enter on OK", "Return")
        you.focus_on("Text entry area")

        # The help: Tab reaches a link and Orca says it, Enter follows it,
        # and the list of topics is reachable and read.
        said = len(orca.spoken())
        you.keys("F1", "F1")
        you.heard("Help text", "F1", said)
        orca.wait_until_quiet()
        said = len(orca.spoken())
        you.keys("Tab", "Tab")
        you.heard("Link: Getting started", "Tab in the help", said)
        said = len(orca.spoken())
        you.keys("Enter on the link", "Return")
        you.heard("Getting started", "Enter on the link", said)
        orca.wait_until_quiet()
        caret = program.find(lambda o: name(o) == "Help text").queryText()
        line = caret.getTextAtOffset(caret.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0].strip()
        checks.check(line == "Getting started", "Enter on the link takes the reading to its topic",
                     f"the caret is on {line!r}")
        said = len(orca.spoken())
        you.keys("Alt+O", "alt+o")
        you.heard("Topics", "Alt+O in the help", said)
        said = len(orca.spoken())
        you.keys("Down", "Down")
        topic = you.orca.wait_for_phrase(lambda p: p.strip(" .") != "", said, SPEECH_TIMEOUT,
                                         "Orca to read the next topic")
        checks.check(True, f"Orca reads the topic list: {topic!r}")
        you.keys("Escape", "Escape")
    finally:
        if events is not None:
            events.stop()
        if program is not None:
            program.stop()
        orca.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    session = Transcript(sys.argv[1], "What the Orca screen reader spoke while Tidewell ran, with the keys\n"
                                      "pressed by the test")
    checks = Checks("Real window: Orca hears each step once, and every outcome")
    return run_with_transcript(checks, scenario, session)


if __name__ == "__main__":
    sys.exit(main())
