"""Tidewell as a screen reader reads it: the accessible tree of the real
window under X, its buttons, the text box, and what changes when Next is
pressed, once through the accessibility action and once with Alt+N."""

import sys

import pyatspi

from rwsupport import (Checks, Program, description, has_state, name, press,
                       press_keys, role, wait_for)

# Every button of the main window: the name a screen reader speaks (the
# caption without its access-key marker) and the description (the tool tip).
BUTTONS = {
    "Print HTML Code": "Print current document",
    "Open Existing Web File": "Open existing document",
    "Create New Web File": "Create new document",
    "Save Current Web File": "Save your work",
    "Undo Last Keyboard Input": "Undo last change",
    "Paste Text from Clipboard": "Paste text",
    "Copy Selected Text": "Copy text",
    "Cut Selected Text": "Cut text",
    "Finish Process": "Create finished web file",
    "Previous Step": "Go to previous step",
    "Next Step": "Go to next step",
    "Make Text Bold": "Bold text",
    "Insert Horizontal Rule": "Insert Horizontal Rule",
    "Strike through text": "Strikethru text",
    "Open Fonts Dialog": "Change font attributes",
    "New List Item": "Insert new List Item",
    "Make Unordered List": "Create Unordered List",
    "Make Ordered List": "Create Ordered List",
    "Make Text Underlined": "Underline text",
    "Make Text Italic": "Italics text",
    "Make Image Link": "Insert image",
    "Line Break": "Create line break",
    "Make HyperLink": "Create hyperlink",
    "Smallest Header": "Smallest headline",
    "Smaller Header": "Smaller headline",
    "Small Header": "Small headliine",
    "Large Header": "Large headline",
    "Larger Header": "Larger headline",
    "Largest Header": "Largest headline",
    "Make Email Link": "Create email link",
    "Format as Paragraph": "Paragraph format",
}


def announcement(program, prefix):
    """The shown notification whose text starts with prefix, if any."""
    return program.find(lambda o: role(o) == pyatspi.ROLE_NOTIFICATION
                        and name(o).startswith(prefix)
                        and has_state(o, pyatspi.STATE_SHOWING))


def check_step_change(checks, program, step, how):
    caption = f"Step {step}"
    program.wait_for_step(caption)
    checks.check(True, f"{how}: the step label reads {caption!r}")
    box = program.text_box()
    checks.check(box is not None and description(box).startswith(f"{caption} of 6: "),
                 f"{how}: the text box description says {caption + ' of 6'!r} in short",
                 f"it is {description(box)!r}")
    note = wait_for(lambda: announcement(program, caption + ". "), 10,
                    f"an announcement starting {caption + '. '!r}")
    checks.check("\r" not in name(note) and "\n" not in name(note),
                  f"{how}: the announcement {name(note)[:50]!r}... is shown, in one line",
                  f"it is {name(note)!r}")
    stale = program.find_all(lambda o: role(o) == pyatspi.ROLE_NOTIFICATION
                             and has_state(o, pyatspi.STATE_SHOWING)
                             and not name(o).startswith(caption + ". ") and name(o))
    checks.check(not stale, f"{how}: no announcement of another step is shown",
                 f"shown: {[name(o) for o in stale]}")


def scenario(checks):
    program = Program()
    try:
        program.find_application()
        checks.check(True, "the program is on the accessibility bus with its main window")
        window = program.main_window(program.fresh())
        checks.check(name(window) == "Tidewell 2.0", "the window is named 'Tidewell 2.0'",
                     f"it is {name(window)!r}")

        buttons = program.find_all(lambda o: role(o) == pyatspi.ROLE_PUSH_BUTTON)
        seen = {name(b): description(b) for b in buttons}
        missing = sorted(set(BUTTONS) - set(seen))
        checks.check(not missing, f"all {len(BUTTONS)} buttons are there by their names",
                     f"missing: {missing}; present: {sorted(seen)}")
        wrong = {n: (seen[n], d) for n, d in BUTTONS.items() if n in seen and seen[n] != d}
        checks.check(not wrong, "every button's description is its tool tip",
                     f"(found, expected): {wrong}")
        unnamed = [f"{name(b)!r}/{description(b)!r}" for b in buttons
                   if not name(b) or not description(b) or "&" in name(b)]
        checks.check(not unnamed, "no button lacks a name or a description, or shows a '&'",
                     f"{unnamed}")

        box = program.text_box()
        checks.require(box is not None, "the text box is named 'Text entry area'")
        checks.check(description(box) == "Step 1 of 6: keywords",
                     "the text box description says the step in short: 'Step 1 of 6: keywords'",
                     f"it is {description(box)!r}")
        checks.check(has_state(box, pyatspi.STATE_EDITABLE), "the text box is editable")
        checks.check(program.current_step() == "Step 1", "the step label reads 'Step 1'")
        program.wait_for_focus()
        checks.check(program.focused() is not None and name(program.focused()) == "Text entry area",
                     "the text box has the keyboard focus at start",
                     f"the focus is on {name(program.focused())!r}")
        enabled = {n: has_state(program.button(n), pyatspi.STATE_ENABLED)
                   for n in ("Next Step", "Previous Step", "Finish Process", "Print HTML Code")}
        checks.check(enabled == {"Next Step": True, "Previous Step": False,
                                 "Finish Process": False, "Print HTML Code": False},
                     "at start only Next of the step buttons, and not Print, can be pressed",
                     f"enabled: {enabled}")

        # Next through the accessibility action, as a screen reader's
        # "activate" command presses it.
        press(program.button("Next Step"))
        check_step_change(checks, program, 2, "Press action on Next")
        checks.check(has_state(program.button("Previous Step"), pyatspi.STATE_ENABLED),
                     "in Step 2 Previous can be pressed")

        # Next with its access key, typed on the keyboard.
        program.wait_for_focus()
        press_keys("alt+n")
        check_step_change(checks, program, 3, "Alt+N")
    finally:
        program.stop()


if __name__ == "__main__":
    sys.exit(Checks("Real window: accessible tree and step changes").run(scenario))
