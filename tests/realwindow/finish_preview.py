"""A whole page made with the keyboard alone, in the real window: type a
text in each of Steps 1 to 5, Alt+N after each, Alt+S in Step 6, Enter on
the preview notice; the default browser (the session's stand-in) must be
handed page1.html of the program's own scratch folder, and the page must hold what was
typed, each text in its place."""

import os
import sys

import pyatspi

from rwsupport import (Checks, Program, as_path, browser_requests, descendants, has_state, message_text,
                       name, press_keys, session_folder, text_of, type_text, wait_for)

TYPED = {
    1: "tide pools, rock pools, seashore",
    2: "A page about the small animals of tide pools",
    3: "styles/tidewell.css",
    4: "Life in a Tide Pool",
    5: "<P>Crabs, snails and sea stars live between the tides.</P>",
}

NOTICE = ("Please be patient while your page \r\nloads in your default web browser."
          "\r\nClick OK to continue now.")


def scenario(checks):
    program = Program()
    try:
        program.find_application()
        program.wait_for_focus()

        checks.require(program.current_step() == "Step 1", "the wizard starts at Step 1",
                       f"it is at {program.current_step()!r}")
        for step in range(1, 6):
            caption = f"Step {step}"
            program.wait_for_focus_on("Text entry area")
            type_text(TYPED[step])
            wait_for(lambda: text_of(program.text_box()) == TYPED[step], 20,
                     lambda: f"the text box to hold {TYPED[step]!r} "
                             f"(it holds {text_of(program.text_box())!r})")
            press_keys("alt+n")
            program.wait_for_step(f"Step {step + 1}")
            checks.check(True, f"{caption}: typed {TYPED[step]!r}, Alt+N went on")

        box = program.text_box()
        checks.check(text_of(box) == "" and not has_state(box, pyatspi.STATE_EDITABLE),
                     "Step 6: the text box is empty and read-only",
                     f"text {text_of(box)!r}, editable {has_state(box, pyatspi.STATE_EDITABLE)}")
        focus = program.wait_for_focus_on("Finish Process")
        checks.check(has_state(focus, pyatspi.STATE_ENABLED), "Step 6: Finish has the focus and can be pressed")

        press_keys("alt+s")
        notice = wait_for(lambda: program.message_box("Please be patient while your page"), 20,
                          "the preview notice to open")
        checks.check(message_text(notice) == NOTICE, "Alt+S shows the preview notice, word for word",
                     f"it reads {message_text(notice)!r}")
        checks.check(name(notice) == "Tidewell 2.0", "the notice is titled 'Tidewell 2.0'",
                     f"it is titled {name(notice)!r}")
        checks.check(not browser_requests(), "the browser is not started before the notice is answered",
                     f"it was asked for {browser_requests()}")

        wait_for(lambda: any(has_state(o, pyatspi.STATE_FOCUSED) for o in descendants(notice)),
                 10, "the notice to have the keyboard")
        press_keys("Return")
        wait_for(lambda: program.message_box("Please be patient while your page") is None, 15,
                 "Enter to close the preview notice")
        checks.check(True, "Enter closes the preview notice")

        requests = wait_for(browser_requests, 20, "the default browser to be started")
        page_path = os.path.join(session_folder(), "page1.html")
        opened = [os.path.realpath(as_path(r)) for r in requests]
        checks.require(opened == [os.path.realpath(page_path)],
                       "the default browser is handed page1.html of the program's scratch folder, once",
                       f"it was handed {requests}; expected {page_path}")

        with open(page_path, "rb") as page_file:
            raw = page_file.read()
        checks.check(raw.startswith(b"\xef\xbb\xbf<HTML>\r\n"), "the page starts with the UTF-8 byte-order mark",
                     f"it starts with {raw[:16]!r}")
        page = raw.decode("utf-8-sig")
        lines = page.split("\r\n")
        expected_lines = {
            f'<meta name="Keywords" Content="{TYPED[1]}">': "the keywords",
            f'<meta name="Description" Content="{TYPED[2]}">': "the description",
            f'<LINK TYPE="text/css" REL="stylesheet" HREF="{TYPED[3]}">': "the style sheet address",
            f"<Title>{TYPED[4]}</Title>": "the title",
            f"<H1>{TYPED[4]}</H1>": "the title as heading",
            TYPED[5]: "the body, unchanged",
        }
        for line, what in expected_lines.items():
            checks.check(line in lines, f"the page holds {what}: {line!r}",
                         f"the page is:\n{page}")
        checks.check(page.startswith("<HTML>\r\n") and page.endswith("\r\n</HTML>\r\n")
                     and "\n" not in page.replace("\r\n", ""),
                     "the page runs from <HTML> to </HTML> with CR LF line ends",
                     f"the page is {page!r}")

        finish = program.button("Finish Process")
        checks.check(not has_state(finish, pyatspi.STATE_ENABLED),
                     "after Finish the Finish button is disabled")
        program.take_keyboard()
        program.wait_for_focus_on("Previous Step")
        checks.check(True, "after Finish the focus is on Previous")
    finally:
        program.stop()


if __name__ == "__main__":
    sys.exit(Checks("Real window: six steps by keyboard, Finish opens the preview").run(scenario))
