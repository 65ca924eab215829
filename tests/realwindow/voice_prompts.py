"""The voice prompts give way to a screen reader: the desktop reports on
the accessibility bus (org.a11y.Status ScreenReaderEnabled) whether one
runs, and by default the program plays its recorded prompts only while
none does, following the report as it changes.

With a screen reader reported, a step change plays no prompt and F2 has
the directions announced. With none reported, the prompt plays again: F2
then says nothing over it, or, on a computer without sound output, the
program says once that voice prompts are off.
"""

import sys

from rwsupport import Checks, Program, press_keys, wait_for
from screenreader import EventRecorder, report_screen_reader

TIMEOUT = 20
NO_SOUND = "Voice prompts are off: this computer has no sound output. "


def scenario(checks):
    report_screen_reader(True)
    program = Program()
    events = None
    try:
        program.find_application()
        events = EventRecorder(program)
        program.wait_for_focus_on("Text entry area", TIMEOUT)

        mark = events.mark()
        press_keys("alt+n")
        said = events.wait_for_announcement(lambda t: t.startswith("Step 2. "), mark, TIMEOUT,
                                            "Step 2 to be announced")
        checks.check(not said.startswith(NO_SOUND),
                     "screen reader reported: a step change plays no prompt", f"announced {said!r}")
        mark = events.mark()
        press_keys("F2")
        events.wait_for_announcement(lambda t: t.startswith("Step 2. "), mark, TIMEOUT,
                                     "F2 to have the directions announced")
        checks.check(True, "screen reader reported: F2 has the directions announced")

        # The screen reader is turned off: the prompts play again.
        report_screen_reader(False)
        mark = events.mark()
        press_keys("alt+n")
        said = events.wait_for_announcement(lambda t: "Step 3. " in t, mark, TIMEOUT,
                                            "Step 3 to be announced")
        no_sound = said.startswith(NO_SOUND)
        if no_sound:
            checks.check(True, "no screen reader: the prompt would play, and the program says "
                               "there is no sound output")
        else:
            mark = events.mark()
            press_keys("F2")
            try:
                wait_for(lambda: events.announcements(mark), 3, "an announcement after F2")
                heard = events.announcements(mark)
            except Exception:
                heard = []
            checks.check(not heard, "no screen reader: F2 plays the prompt and announces nothing over it",
                         f"announced {heard}")
    finally:
        if events is not None:
            events.stop()
        program.stop()


def main():
    checks = Checks("Real window: voice prompts give way to a screen reader")
    return checks.run(scenario)


if __name__ == "__main__":
    sys.exit(main())
