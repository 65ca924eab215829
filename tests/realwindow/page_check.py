"""Check Page heard through Orca: a page with two findings (a quotation
mark in the description, a picture without alternative text in the body),
F7, the findings read one by one from the list, Enter to the picture's
place in Step 5, and the count of findings in Finish's announcement.

    page_check.py TRANSCRIPT
"""

import os
import sys
import time

import pyatspi

from rwsupport import (ARTEFACTS, Checks, Program, browser_requests, descendants, has_state, name,
                       role, text_of, type_text, wait_for)
from screenreader import Orca, Transcript, run_with_transcript

# Key handling and speech are slower with Orca running.
TIMEOUT = 30

STEPS = {
    1: "pumps, wells",
    2: 'The "best" pumps',
    3: "pumps.css",
    4: "Village Pumps",
}
BODY_LINES = ["<P>Our pumps.</P>", "<P>The hand pump:", '<IMG SRC="pump.jpg"></P>']
IMAGE_TAG = '<IMG SRC="pump.jpg">'

FIRST = "Step 2: the description holds a quotation mark, which ends the description early; the rest is lost."
SECOND = ("Step 5, line 3: the picture pump.jpg has no alternative text; "
          "a screen reader will read only its file name.")
FINISHED = ("Preview page written and opened in your browser. "
            "The page check found 2 things to look at; press F7 to hear them.")


def selected_text(box):
    text = box.queryText()
    if text.getNSelections() < 1:
        return ""
    start, end = text.getSelection(0)
    return text.getText(start, end)


def scenario(checks, session):
    orca = session.orca = Orca(os.path.join(ARTEFACTS, "orca-debug.log"))
    program = None

    def key(what, keys):
        # Keys a little apart, as a person presses them: Qt passes each key
        # to the screen reader and back before it acts on it.
        session.act(f"(test presses {what})", keys)
        time.sleep(0.15)

    def typed(text):
        box = program.text_box()
        before = text_of(box) or ""
        session.note(f"(test types {text!r})")
        type_text(text)
        wait_for(lambda: text_of(program.text_box()) == before + text, TIMEOUT,
                 lambda: f"the text box to hold {before + text!r} (it holds {text_of(program.text_box())!r})")
        orca.wait_until_quiet()

    try:
        orca.wait_until_up()
        checks.check(True, f"Orca is up and speaking ({orca.spoken()[0]!r})")
        program = Program()
        program.find_application()
        program.wait_for_focus_on("Text entry area", TIMEOUT)

        for step in range(1, 5):
            typed(STEPS[step])
            key("Alt+N", "alt+n")
            program.wait_for_step(f"Step {step + 1}", TIMEOUT)
            program.wait_for_focus_on("Text entry area", TIMEOUT)
        for i, line in enumerate(BODY_LINES):
            if i:
                key("Return", "Return")
            typed(line)
        key("Alt+N", "alt+n")
        program.wait_for_step("Step 6", TIMEOUT)
        program.wait_for_focus_on("Finish Process", TIMEOUT)
        orca.wait_until_quiet()

        # F7: the Page check window, the keyboard in its list; Orca reads
        # the first finding.
        said = len(orca.spoken())
        key("F7", "F7")

        def check_window():
            for window in program.fresh():
                if window is not None and name(window) == "Page check":
                    return window
            return None
        window = wait_for(check_window, TIMEOUT, "the Page check window")
        checks.check(role(window) == pyatspi.ROLE_DIALOG, "F7 opens the Page check window")
        focus = program.wait_for_focus_on("Findings", TIMEOUT)
        checks.check(role(focus) == pyatspi.ROLE_LIST, "the keyboard is in the list of findings")
        items = [focus.getChildAtIndex(i) for i in range(focus.childCount)]
        checks.check([name(o) for o in items] == [FIRST, SECOND], "the list holds the two findings",
                     f"it holds {[name(o) for o in items]}")
        current = [name(o) for o in items if has_state(o, pyatspi.STATE_SELECTED)]
        checks.check(current == [FIRST], "the first finding is the current line", f"selected: {current}")
        heard = orca.wait_for_phrase(lambda p: FIRST in p, said, TIMEOUT,
                                     "Orca to speak the first finding when the list gets the keyboard")
        checks.check(True, f"Orca speaks the first finding: {heard[:70]!r}")
        orca.wait_until_quiet()

        said = len(orca.spoken())
        key("Down", "Down")
        heard = orca.wait_for_phrase(lambda p: SECOND in p, said, TIMEOUT,
                                     "Orca to speak the second finding after Down")
        checks.check(True, f"after Down Orca speaks the next finding: {heard[:70]!r}")
        orca.wait_until_quiet()

        # Enter: Step 5, the picture's tag selected in the text box.
        said = len(orca.spoken())
        key("Enter", "Return")
        program.wait_for_step("Step 5", TIMEOUT)
        box = program.wait_for_focus_on("Text entry area", TIMEOUT)
        wait_for(lambda: selected_text(program.text_box()) == IMAGE_TAG, TIMEOUT,
                 lambda: f"the picture's tag to be selected (selected: {selected_text(program.text_box())!r})")
        checks.check(True, "Enter goes to Step 5 with the picture's tag selected")
        checks.check(has_state(box, pyatspi.STATE_FOCUSED), "the keyboard is in the text box")
        heard = orca.wait_for_phrase(lambda p: "Step 5" in p, said, TIMEOUT, "Orca to say Step 5 after Enter")
        checks.check(True, f"after Enter Orca says {heard[:60]!r}")
        checks.check(check_window() is not None, "the Page check window stays open")
        orca.wait_until_quiet()

        # Finish: after the notice, the announcement names the count.
        key("Alt+N", "alt+n")
        program.wait_for_step("Step 6", TIMEOUT)
        program.wait_for_focus_on("Finish Process", TIMEOUT)
        orca.wait_until_quiet()
        key("Alt+S", "alt+s")

        def notice():
            for w in program.fresh():
                if w is not None and role(w) == pyatspi.ROLE_ALERT and \
                        any(has_state(o, pyatspi.STATE_FOCUSED) for o in descendants(w)):
                    return w
            return None
        wait_for(notice, TIMEOUT, "the preview notice")
        orca.wait_until_quiet()
        said = len(orca.spoken())
        key("Enter on the notice", "Return")
        heard = orca.wait_for_phrase(lambda p: FINISHED in p, said, TIMEOUT,
                                     "Orca to speak Finish's announcement with the count")
        checks.check(True, f"Finish's announcement names the count: {heard[:100]!r}")
        wait_for(browser_requests, TIMEOUT, "the default browser to be started")
    finally:
        if program is not None:
            program.stop()
        orca.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    session = Transcript(sys.argv[1], "What the Orca screen reader spoke during Check Page, with the keys\n"
                                      "pressed by the test")
    checks = Checks("Real window: Check Page heard through Orca")
    return run_with_transcript(checks, scenario, session)


if __name__ == "__main__":
    sys.exit(main())
