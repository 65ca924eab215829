"""Two copies of Tidewell at once, for the same user: each keeps its steps
in a folder of its own, and each one's Finish publishes its own page, with
none of the other's text. The keys go to one window, then to the other, as
a user switches between them."""

import os
import sys

from rwsupport import (Checks, Program, as_path, browser_requests, press_keys, session_folders, text_of,
                       type_text, wait_for)

FIRST = ["first keywords", "first description", "first.css", "First Title", "<P>first body</P>"]
SECOND = ["second keywords", "second description", "second.css", "Second Title", "<P>second body</P>"]


def type_step(program, step, text):
    """In the program's window: types the step's text, then Alt+N."""
    program.take_keyboard()
    program.wait_for_focus_on("Text entry area")
    type_text(text)
    wait_for(lambda: text_of(program.text_box()) == text, 20,
             lambda: f"the text box to hold {text!r} (it holds {text_of(program.text_box())!r})")
    press_keys("alt+n")
    program.wait_for_step(f"Step {step + 1}")


def finish(program, requests_before):
    """Finish in the program's window, the notice answered; the page the
    browser was handed."""
    program.take_keyboard()
    program.wait_for_focus_on("Finish Process")
    press_keys("alt+s")
    wait_for(lambda: program.message_box("Please be patient while your page"), 20, "the preview notice")
    press_keys("Return")
    requests = wait_for(lambda: browser_requests()[requests_before:] or None, 20,
                        "the default browser to be handed the page")
    return as_path(requests[0])


def scenario(checks):
    first = Program("first-copy.log")
    second = None
    try:
        first.find_application()
        first.wait_for_focus()
        second = Program("second-copy.log")
        second.find_application()
        second.wait_for_focus()
        checks.check(len(session_folders()) == 2, "each running copy has a scratch folder of its own",
                     f"the session folders: {session_folders()}")

        # Step by step, in turns: each store goes to its own copy's files.
        for step in range(1, 6):
            type_step(first, step, FIRST[step - 1])
            type_step(second, step, SECOND[step - 1])
        checks.check(True, "both copies walked to Step 6, in turns")

        first_page = finish(first, 0)
        second_page = finish(second, 1)
        checks.require(os.path.realpath(first_page) != os.path.realpath(second_page),
                       "the two copies write their preview pages to different files",
                       f"both wrote {first_page}")
        for page, own, other, who in ((first_page, FIRST, SECOND, "first"), (second_page, SECOND, FIRST, "second")):
            with open(page, encoding="utf-8") as f:
                text = f.read()
            checks.check(all(t in text for t in own), f"the {who} copy's page holds all of its own text",
                         f"the page is:\n{text}")
            checks.check(not any(t in text for t in other), f"the {who} copy's page holds none of the other's",
                         f"the page is:\n{text}")
    finally:
        first.stop()
        if second is not None:
            second.stop()


if __name__ == "__main__":
    sys.exit(Checks("Real window: two copies at once keep their pages apart").run(scenario))
