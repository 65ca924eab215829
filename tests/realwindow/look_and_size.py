"""High contrast and larger text, as a low-vision user meets them, measured
on screenshots of the X screen taken from outside the program.

In the normal look and in high contrast, the focus ring around the text
box and around a button is at least 2 pixels wide and at least 3:1 against
the pixels on either side of it. In high contrast, the step, the
directions, a button's caption, a disabled button's caption and the typed
text are at least 7:1 against their background. Ctrl+Plus three times
makes the text larger; both choices are still there when the program
starts again (the session's own configuration folder), and Ctrl+0 brings
the normal size back."""

import os
import sys

import pyatspi

from rwsupport import (ARTEFACTS, Checks, Program, has_state, name, press_keys, role, type_text,
                       wait_for)
from screenshot import contrast, take_screenshot, text_and_background


def extents(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def shot(label):
    picture = take_screenshot()
    picture.save_png(os.path.join(ARTEFACTS, f"{label}.png"))
    return picture


def check_ring(t, picture, box, what):
    """The focus ring along the left edge of a control: its pixels against
    the window outside and the control's inside."""
    x, y, w, h = box
    mid = y + h // 2
    ring = [picture.pixel(x + i, mid) for i in range(2)]
    outside = picture.pixel(x - 2, mid)
    inner = picture.pixel(x + 4, mid)
    t.check(ring[0] == ring[1], f"{what}: the focus ring is at least 2 pixels wide", f"{ring}")
    t.check(contrast(ring[0], outside) >= 3.0,
            f"{what}: ring {ring[0]} against the outside {outside}: {contrast(ring[0], outside):.2f}:1")
    t.check(contrast(ring[0], inner) >= 3.0,
            f"{what}: ring {ring[0]} against the inside {inner}: {contrast(ring[0], inner):.2f}:1")


def check_text(t, picture, box, what, inset=5, right=0):
    """right: pixels at the right to leave out (a scroll bar)."""
    x, y, w, h = box
    front, back = text_and_background(picture.region(x + inset, y + inset, w - 2 * inset - right,
                                                     h - 2 * inset))
    ratio = contrast(front, back)
    t.check(ratio >= 7.0, f"{what}: {front} on {back}: {ratio:.2f}:1 (at least 7:1)")


def high_contrast_item(program):
    return program.find(lambda o: role(o) in (pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_MENU_ITEM)
                        and name(o) == "High Contrast")


def step_height(program):
    return extents(program.step_label())[3]


def box_font_size(program):
    """The text box's font size in points, as the box tells a screen
    reader (it needs some text in the box)."""
    attributes = program.text_box().queryText().getAttributeRun(0, True)[0]
    sizes = [a.split(":", 1)[1] for a in attributes if a.startswith("size:")]
    return float(sizes[0]) if sizes else None


def start(log):
    program = Program(log_name=log)
    program.find_application()
    program.wait_for_focus_on("Text entry area")
    return program


def scenario(t):
    program = start("program-first.log")
    try:
        picture = shot("normal")
        check_ring(t, picture, extents(program.text_box()), "normal look, text box")
        press_keys("Tab")
        program.wait_for_focus_on("Next Step")
        picture = wait_for(lambda: shot("normal-button"), 5, "a screenshot")
        check_ring(t, picture, extents(program.button("Next Step")), "normal look, Next Step")

        program.open_menu("alt+v", "High Contrast")
        press_keys("h")
        wait_for(lambda: has_state(high_contrast_item(program), pyatspi.STATE_CHECKED), 10,
                 "View > High Contrast to be checked")
        program.wait_for_focus_on("Next Step")
        picture = shot("high-contrast")
        check_ring(t, picture, extents(program.button("Next Step")), "high contrast, Next Step")
        check_text(t, picture, extents(program.step_label()), "high contrast, the step", inset=0)
        directions = program.find(lambda o: role(o) == pyatspi.ROLE_LABEL and name(o).startswith("Type in"))
        check_text(t, picture, extents(directions), "high contrast, the directions", inset=0)
        check_text(t, picture, extents(program.button("Next Step")), "high contrast, a button")
        check_text(t, picture, extents(program.button("Previous Step")), "high contrast, a disabled button")

        press_keys("shift+Tab")
        program.wait_for_focus_on("Text entry area")
        type_text("keywords")
        wait_for(lambda: "keywords" in (program.text_box().queryText().getText(0, -1)), 10, "the typed text")
        picture = shot("high-contrast-text")
        check_ring(t, picture, extents(program.text_box()), "high contrast, text box")
        check_text(t, picture, extents(program.text_box()), "high contrast, typed text", inset=6, right=30)

        normal_height = step_height(program)
        normal_size = box_font_size(program)
        t.require(normal_size is not None, "the text box tells its font size")
        for _ in range(3):
            press_keys("ctrl+plus")
        wait_for(lambda: step_height(program) > normal_height and box_font_size(program) > normal_size, 10,
                 lambda: f"the step and the text box to be shown larger (step height {step_height(program)}, "
                         f"was {normal_height}; box font {box_font_size(program)} pt, was {normal_size} pt)")
        larger_height = step_height(program)
        larger_size = box_font_size(program)
        t.check(larger_size >= 1.4 * normal_size,
                f"Ctrl+Plus three times: the box's font grew from {normal_size} to {larger_size} pt, "
                f"the step's height from {normal_height} to {larger_height}")
    finally:
        program.stop()

    program = start("program-again.log")
    try:
        t.check(has_state(high_contrast_item(program), pyatspi.STATE_CHECKED),
                "started again: View > High Contrast is still checked")
        picture = shot("high-contrast-again")
        check_text(t, picture, extents(program.step_label()), "started again, the step", inset=0)
        type_text("a")
        wait_for(lambda: box_font_size(program), 10, "the text box to tell its font size")
        t.check(step_height(program) == larger_height and box_font_size(program) == larger_size,
                f"started again: the text is as large as it was (box {box_font_size(program)} pt, "
                f"step height {step_height(program)})")
        press_keys("ctrl+0")
        wait_for(lambda: step_height(program) == normal_height and box_font_size(program) == normal_size, 10,
                 lambda: f"Ctrl+0 to bring the normal size back (box {box_font_size(program)} pt, "
                         f"step height {step_height(program)})")
        t.check(True, "Ctrl+0 brings the normal size back")
    finally:
        program.stop()


sys.exit(Checks("High contrast and larger text, measured on the screen").run(scenario))
