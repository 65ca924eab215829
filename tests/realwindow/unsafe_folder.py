"""The program's usual folder is not the user's own (here a link planted in
its place, leading to another folder): at start-up the program says why,
once, in a message box; it then works in a fresh private folder, and
nothing is written where the link leads."""

import os
import sys

import pyatspi

from rwsupport import (Checks, Program, descendants, has_state, message_text, press_keys, scratch_folder,
                       text_of, type_text, wait_for)


def scenario(checks):
    elsewhere = os.path.join(os.environ["HOME"], "elsewhere")
    os.makedirs(elsewhere)
    os.makedirs(os.path.dirname(scratch_folder()), exist_ok=True)
    os.symlink(elsewhere, scratch_folder())

    program = Program()
    try:
        program.find_application()
        box = wait_for(lambda: program.message_box("Tidewell does not use its folder"), 30,
                       "the message about the unsafe folder")
        text = message_text(box)
        checks.check("it is a link to another place" in text and scratch_folder() in text,
                     "the message names the folder and why it is not used", f"it reads {text!r}")
        wait_for(lambda: any(has_state(o, pyatspi.STATE_FOCUSED) for o in descendants(box)), 10,
                 "the message to have the keyboard")
        press_keys("Return")
        wait_for(lambda: program.message_box("Tidewell does not use its folder") is None, 15,
                 "Enter to close the message")
        program.take_keyboard()
        program.wait_for_focus_on("Text entry area")
        type_text("keywords")
        wait_for(lambda: text_of(program.text_box()) == "keywords", 20, "the typed keywords")
        press_keys("alt+n")
        program.wait_for_step("Step 2")
        checks.check(program.message_box("") is None, "the reason is told once: no other message follows")
        checks.check(os.listdir(elsewhere) == [], "nothing was written where the planted link leads",
                     f"it holds {os.listdir(elsewhere)}")
    finally:
        program.stop()


if __name__ == "__main__":
    sys.exit(Checks("Real window: a scratch folder that is not the user's own").run(scenario))
