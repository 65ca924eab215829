"""What a blind user hears: the Orca screen reader runs with Tidewell, and
after Alt+N it must say "Step 2" (and after Alt+P "Step 1" again).

Orca's spoken phrases, with the keys pressed between them, are written to
the transcript file named on the command line, so a person can read what
the user heard; Orca's whole debug log stays in the test's artefact folder.

    orca_speech.py TRANSCRIPT
"""

import os
import sys

from rwsupport import ARTEFACTS, Checks, Program
from screenreader import Orca, Transcript, run_with_transcript

# A key press is slower with Orca running: Qt waits for the screen reader
# to pass on each key.
SPEECH_TIMEOUT = 30


def scenario(checks, session):
    orca = session.orca = Orca(os.path.join(ARTEFACTS, "orca-debug.log"))
    program = None
    try:
        orca.wait_until_up()
        checks.check(True, f"Orca is up and speaking ({orca.spoken()[0]!r})")

        program = Program()
        program.find_application()
        program.wait_for_focus()
        heard = orca.wait_for_phrase(lambda p: "Step 1" in p, 0, SPEECH_TIMEOUT,
                                     "Orca to read Step 1 of the new window")
        checks.check(True, f"Orca reads the window at start: {heard[:60]!r}")

        said = len(orca.spoken())
        session.act("(test presses Alt+N)", "alt+n")
        heard = orca.wait_for_phrase(lambda p: "Step 2" in p, said, SPEECH_TIMEOUT,
                                     "Orca to say 'Step 2' after Alt+N")
        checks.check(True, f"after Alt+N Orca says {heard[:60]!r}")
        checks.check(program.current_step() == "Step 2", "the window shows Step 2",
                     f"it shows {program.current_step()!r}")
        heard = orca.wait_for_phrase(
            lambda p: "Step 2. Type in your metatag description" in p, said, SPEECH_TIMEOUT,
            "Orca to read the directions of Step 2")
        checks.check(True, "Orca reads the directions of Step 2")

        said = len(orca.spoken())
        session.act("(test presses Alt+P)", "alt+p")
        heard = orca.wait_for_phrase(lambda p: "Step 1" in p, said, SPEECH_TIMEOUT,
                                     "Orca to say 'Step 1' after Alt+P")
        checks.check(True, f"after Alt+P Orca says {heard[:60]!r}")
    finally:
        if program is not None:
            program.stop()
        orca.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    session = Transcript(sys.argv[1], "What the Orca screen reader spoke while Tidewell ran, with the keys\n"
                                      "pressed by the test")
    checks = Checks("Real window: Orca speaks the steps")
    return run_with_transcript(checks, scenario, session)


if __name__ == "__main__":
    sys.exit(main())
