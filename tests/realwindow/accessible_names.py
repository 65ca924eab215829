"""Everything a keyboard user can reach in Tidewell tells a screen reader
what it is and what it is called: the main window with its menus, and each
window the program opens (a message box, the help viewer, the About box,
the Open and Save dialogs, the font dialog, the print dialog). Every object
that can take the keyboard focus there must have a role and a name, and
every field (text, list, spin box) a label tied to it. The objects that
lack one are listed.

Besides: Tab walks the main window in the order of its inventory, every
dialog is reached with keys alone, and when a dialog closes the keyboard is
back in the main window's text box, with no window manager to hand it on."""

import os
import sys

import pyatspi

from rwsupport import (Checks, Program, descendants, description, has_state, name, press_keys, role,
                       wait_for)
from screenreader import EventRecorder

# The main window's Tab order: its inventory, first to last.
TAB_ORDER = [
    "Text entry area", "Next Step", "Previous Step", "Finish Process", "Format as Paragraph",
    "Make Email Link", "Largest Header", "Larger Header", "Large Header", "Small Header",
    "Smaller Header", "Smallest Header", "Make HyperLink", "Cut Selected Text",
    "Copy Selected Text", "Paste Text from Clipboard", "Undo Last Keyboard Input", "Line Break",
    "Save Current Web File", "Make Image Link", "Make Text Italic", "Make Text Underlined",
    "Make Ordered List", "Make Unordered List", "New List Item", "Open Fonts Dialog",
    "Strike through text", "Insert Horizontal Rule", "Create New Web File",
    "Open Existing Web File", "Print HTML Code", "Make Text Bold",
]
# Disabled in Step 1, so Tab passes them by.
DISABLED_AT_START = {"Previous Step", "Finish Process", "Print HTML Code"}

# Objects of the main window other than its buttons (accessible_tree.py
# checks those) whose tool tip is their description: (role, name, tip).
TIPS = [
    (pyatspi.ROLE_TOOL_BAR, "Edit toolbar", "Edit toolbar"),
    (pyatspi.ROLE_TOOL_BAR, "Format toolbar", "Format toolbar"),
    (pyatspi.ROLE_IMAGE, "Graphic of water pump as Tidewell image",
     "Graphic of water pump as Tidewell image"),
    (pyatspi.ROLE_LABEL, "Step 1", "Step 1"),
]

# Roles that say nothing about what an object is.
NO_ROLE = {None, pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_FILLER,
           pyatspi.ROLE_REDUNDANT_OBJECT}
# Fields a user types into or chooses from: a screen reader names them by
# the label tied to them (a list box's own name is its current value).
FIELDS = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
          pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_PASSWORD_TEXT}
# Cells and items of lists and tables: their name is the data they show,
# and an empty one (the size of a folder) is simply empty.
DATA_ITEMS = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM,
              pyatspi.ROLE_TABLE_COLUMN_HEADER}


def labels_of(obj):
    """The names of the labels tied to obj (its "labelled by" relation)."""
    found = []
    try:
        for relation in obj.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                found += [name(relation.getTarget(i)) for i in range(relation.getNTargets())]
    except Exception:
        pass
    return [label for label in found if label]


def reachable(window):
    """The objects of a window that can take the keyboard focus now: shown,
    inside shown parents, and focusable."""
    stack = [window]
    while stack:
        node = stack.pop()
        try:
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        except Exception:
            continue
        for child in children:
            if child is None or not has_state(child, pyatspi.STATE_SHOWING):
                continue
            if has_state(child, pyatspi.STATE_FOCUSABLE):
                yield child
            stack.append(child)


def problems_of(window, where):
    """What a screen reader user would miss in the window: one line per
    focusable object without a role, a name, or (for a field) a label."""
    found = []
    for obj in reachable(window):
        obj_role = role(obj)
        obj_name = name(obj)
        labels = labels_of(obj)
        try:
            role_name = obj.getRoleName()
        except Exception:
            role_name = "?"
        inside_combo = role(obj.parent) == pyatspi.ROLE_COMBO_BOX
        what = f"{where}: {role_name} {obj_name!r}"
        if obj_role in NO_ROLE:
            found.append(f"{what} has no role that says what it is")
        if obj_role not in DATA_ITEMS and not obj_name and not labels:
            found.append(f"{what} has no name")
        if obj_role in FIELDS and not inside_combo and not labels \
                and (obj_role == pyatspi.ROLE_COMBO_BOX or not obj_name):
            found.append(f"{what} has no label tied to it")
    return found


def menu_problems(window):
    """Menu items are not focusable objects; each must still have a name."""
    found = []
    for obj in descendants(window):
        if role(obj) in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_CHECK_MENU_ITEM) \
                and not name(obj):
            found.append(f"main window menu: a {obj.getRoleName()} has no name")
    return found


def top_window(program, window_role, window_name):
    """The program's shown window of that role and name, if any."""
    for window in program.fresh():
        if window is not None and role(window) == window_role and name(window) == window_name \
                and has_state(window, pyatspi.STATE_SHOWING):
            return window
    return None


def wait_for_window(program, window_role, window_name, timeout=20):
    """Waits until the window is shown and one of its objects has the focus."""
    def probe():
        window = top_window(program, window_role, window_name)
        if window is not None and any(has_state(o, pyatspi.STATE_FOCUSED)
                                      for o in descendants(window)):
            return window
        return None
    return wait_for(probe, timeout, f"the window {window_name!r} to open with the keyboard in it")


def scenario(checks):
    program = Program(cwd=os.environ["HOME"])
    events = None
    problems = []
    try:
        program.find_application()
        events = EventRecorder(program)
        main = program.main_window(program.fresh())
        program.wait_for_focus_on("Text entry area")

        problems += problems_of(main, "main window")
        problems += menu_problems(main)
        toolbars = sorted(name(o) for o in descendants(main) if role(o) == pyatspi.ROLE_TOOL_BAR)
        checks.check(toolbars == ["Edit toolbar", "Format toolbar"],
                     "the two toolbars are tool bars to a screen reader", f"tool bars: {toolbars}")
        for tip_role, tip_name, tip in TIPS:
            obj = program.find(lambda o: role(o) == tip_role and name(o) == tip_name)
            checks.check(obj is not None and description(obj) == tip,
                         f"{tip_name!r} has its tool tip {tip!r} as its description",
                         f"found {obj is not None}, description {description(obj) if obj else None!r}")
        directions = program.find(lambda o: role(o) == pyatspi.ROLE_LABEL
                                  and name(o).startswith("Type in your metatag keywords"))
        checks.check(directions is not None and description(directions) == "Directions",
                     "the directions label has its tool tip 'Directions' as its description")
        box = program.text_box()
        checks.check(labels_of(box)[:1] == ["Step 1"] and len(labels_of(box)) == 2,
                     "the text box is labelled by the step and its directions",
                     f"labels: {labels_of(box)}")

        # Tab goes round the window in the inventory's order.
        expected = [n for n in TAB_ORDER[1:] if n not in DISABLED_AT_START] + ["Text entry area"]
        mark = events.mark()
        press_keys(*["Tab"] * len(expected))
        wait_for(lambda: len(events.focus_moves(mark)) >= len(expected), 20,
                 lambda: f"{len(expected)} focus moves (seen: {events.focus_moves(mark)})")
        walked = [n for _, n in events.focus_moves(mark)]
        checks.check(walked == expected, "Tab walks the main window in the order of its inventory",
                     f"walked: {walked}\n      expected: {expected}")

        def check_dialog(window_role, window_name, where, close_keys, focus_after="Text entry area"):
            window = wait_for_window(program, window_role, window_name)
            checks.check(True, f"{where} opens by keys alone, titled {window_name!r}")
            problems.extend(problems_of(window, where))
            press_keys(*close_keys)
            wait_for(lambda: top_window(program, window_role, window_name) is None, 15,
                     f"{where} to close")
            if focus_after:
                program.wait_for_focus_on(focus_after)
                checks.check(True, f"after {where} closes, the keyboard is back on {focus_after!r}")
            return window

        # A message box: the Step-5 guard of Ctrl+B.
        press_keys("ctrl+b")
        box = wait_for_window(program, pyatspi.ROLE_ALERT, "Tidewell 2.0")
        texts = [name(o) for o in descendants(box) if role(o) == pyatspi.ROLE_LABEL]
        checks.check("This feature is available only in Step 5." in texts,
                     "the message box shows its text to a screen reader", f"labels: {texts}")
        check_dialog(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the message box", ["Return"])

        press_keys("F1")
        check_dialog(pyatspi.ROLE_FRAME, "Tidewell Help", "the help viewer", ["Escape"])

        program.open_menu("alt+h", "About ...")
        press_keys("a")
        check_dialog(pyatspi.ROLE_DIALOG, "About Tidewell2.0", "the About box", ["Escape"])

        # Open: the confirmation, then the file dialog.
        press_keys("ctrl+o")
        check_dialog(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the Open confirmation", ["Return"],
                     focus_after=None)
        check_dialog(pyatspi.ROLE_DIALOG, "Open", "the Open dialog", ["Escape"])

        # Save As before Step 6: the not-finished warning, then the dialog.
        program.open_menu("alt+f", "Save As...")
        press_keys("a")
        check_dialog(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the not-finished warning", ["Return"],
                     focus_after=None)
        check_dialog(pyatspi.ROLE_DIALOG, "Save", "the Save dialog", ["Escape"])

        # The font and print dialogs work in Step 5.
        for step in range(2, 6):
            press_keys("alt+n")
            program.wait_for_step(f"Step {step}")
        program.wait_for_focus_on("Text entry area")
        # The font dialog has no menu item: Shift+Tab to its button, Space.
        press_keys(*["shift+Tab"] * 7)
        program.wait_for_focus_on("Open Fonts Dialog")
        press_keys("space")
        check_dialog(pyatspi.ROLE_DIALOG, "Font", "the font dialog", ["Escape"])

        press_keys("ctrl+p")
        check_dialog(pyatspi.ROLE_DIALOG, "Print", "the print dialog", ["Escape"])

        checks.check(not problems, "no focusable object lacks a role, a name or its label",
                     "\n      ".join([f"{len(problems)} found:"] + problems))
    finally:
        if events is not None:
            events.stop()
        program.stop()


if __name__ == "__main__":
    sys.exit(Checks("Real window: every reachable object has a role and a name").run(scenario))
