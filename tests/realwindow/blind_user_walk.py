"""A blind user makes a whole page with the keyboard and the Orca screen
reader alone, in the real window: types the text of Steps 1 to 4, writes
and marks up the body in Step 5 (bold on a selection made with
Shift+arrows, a list with Shift+F2, a link with Ctrl+L), finishes (Alt+S,
Enter on the notice) and the default browser gets the preview page; saves
it with Save As from the File menu, typing the path into the Save dialog;
opens it again with Ctrl+O; and starts a new page with Ctrl+N.

After every step change and every command the test checks what a screen
reader had to go on: the announcement the program showed (an accessible
Notification, received as an AT-SPI event, exactly one per command), and
what Orca actually spoke. Orca's phrases, with the keys pressed in between,
go to the transcript file named on the command line.

    blind_user_walk.py TRANSCRIPT
"""

import os
import sys

import pyatspi

from rwsupport import (ARTEFACTS, Checks, Program, as_path, browser_requests, description, descendants,
                       has_state, name, role, session_folder, text_of, type_text, wait_for)
from screenreader import EventRecorder, Orca, Transcript, run_with_transcript, step_directions

# Key handling and speech are slower with Orca running: Qt waits for the
# screen reader to pass on each key.
TIMEOUT = 30

# What each step asks for, as the text box's description says it.
STEP_SUBJECTS = {1: "keywords", 2: "description", 3: "style sheet address", 4: "title",
                 5: "body text", 6: "finish"}

TYPED = {
    1: "tide pools, rock pools",
    2: "Small animals of the tide pools",
    3: "pools.css",
    4: "Life in a Tide Pool",
}

NOTICE = ("Please be patient while your page \r\nloads in your default web browser."
          "\r\nClick OK to continue now.")


def assembled_page(keywords, description, style_sheet, title, body):
    """The page Finish and Save write in wizard mode, byte for byte: the
    UTF-8 byte-order mark, then the 17 lines."""
    lines = ["<HTML>", "<HEAD>", "",
             f'<meta name="Keywords" Content="{keywords}">', "",
             f'<meta name="Description" Content="{description}">', "",
             f'<LINK TYPE="text/css" REL="stylesheet" HREF="{style_sheet}">', "",
             f"<Title>{title}</Title>", "</Head>", "<Body>", f"<H1>{title}</H1>", "",
             body, "</BODY>", "</HTML>"]
    return b"\xef\xbb\xbf" + "".join(line + "\r\n" for line in lines).encode("utf-8")


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class Walk:
    """The user's session: the program, Orca, the event record, and the
    checks that follow each command."""

    def __init__(self, checks, transcript):
        self.checks = checks
        self.transcript = transcript
        self.orca = None
        self.program = None
        self.events = None
        self.commands = []   # (what, event mark where it began, Orca phrases said before it)

    # --- What the user does -----------------------------------------------

    def keys(self, what, *keys):
        self.transcript.act(f"(user: {what})", *keys)

    def typed(self, text):
        """Types text into the text box and waits until it arrived."""
        box = self.program.text_box()
        before = text_of(box) or ""
        self.transcript.note(f"(user types {text!r})")
        type_text(text)
        wait_for(lambda: text_of(self.program.text_box()) == before + text, TIMEOUT,
                 lambda: f"the text box to hold {before + text!r} "
                         f"(it holds {text_of(self.program.text_box())!r})")
        self.orca.wait_until_quiet()

    def typed_path(self, path):
        """Types a path into the focused file name field of a dialog."""
        self.transcript.note(f"(user types {path!r})")
        type_text(path)
        wait_for(lambda: text_of(self.program.focused()) == path, TIMEOUT,
                 lambda: f"the file name field to hold {path!r} "
                         f"(it holds {text_of(self.program.focused())!r})")
        self.orca.wait_until_quiet()

    def selected(self):
        box = self.program.text_box()
        text = box.queryText()
        if text.getNSelections() < 1:
            return ""
        start, end = text.getSelection(0)
        return text.getText(start, end)

    def select(self, what, keys, expected):
        self.keys(what, *keys)
        wait_for(lambda: self.selected() == expected, TIMEOUT,
                 lambda: f"{expected!r} to be selected (selected: {self.selected()!r})")

    def begin(self, what):
        """Remembers where a command began, so its announcements and Orca's
        phrases can be told apart from the next one's."""
        self.commands.append((what, self.events.mark(), len(self.orca.spoken())))

    def command(self, what, *keys):
        """Runs a command by its keys."""
        self.begin(what)
        self.keys(what, *keys)

    # --- What the screen reader had -----------------------------------------

    def heard(self, expected, what):
        """The last command's announcement was shown and Orca spoke it."""
        _, mark, said = self.commands[-1]
        shown = self.events.wait_for_announcement(lambda text: text == expected, mark, TIMEOUT,
                                                  f"the announcement {expected!r} after {what}")
        spoken = self.orca.wait_for_phrase(lambda phrase: expected in phrase, said, TIMEOUT,
                                           f"Orca to speak {expected!r} after {what}")
        self.checks.check(True, f"{what}: announced and spoken: {shown[:70]!r}")
        # Orca cuts off what it is saying when it has something new to say:
        # the announcement must come after the program's other news (a
        # window active again, the focus on a control), not before it.
        self.orca.wait_until_quiet()
        phrases = self.orca.spoken()
        last = max(i for i, phrase in enumerate(phrases) if expected in phrase)
        self.checks.check(last == len(phrases) - 1, f"{what}: nothing cut the announcement off",
                          f"Orca went on with {phrases[last + 1:]}")
        return spoken

    def heard_step(self, step, what):
        """A step change: the step label, and the step with its directions
        announced and spoken."""
        caption = f"Step {step}"
        self.program.wait_for_step(caption, TIMEOUT)
        # The directions as shown: the text box's other label.
        labels = [name(label) for label in label_targets(self.program.text_box())]
        directions = next((label for label in labels if label != caption), "")
        said = f"{caption}. " + directions.replace("\r\n", "")
        self.heard(said, what)
        # Coming back to the text box later, the user hears where they are
        # in a few words, not the directions again.
        box_says = description(self.program.text_box())
        self.checks.check(box_says == f"Step {step} of 6: {STEP_SUBJECTS[step]}",
                          f"{what}: the text box's description says the step in short",
                          f"it is {box_says!r}")

    def open_window(self, window_role, window_name, what):
        """Waits until the program shows that window with the keyboard in
        it, and until Orca has read it out, as a user waits to hear it."""
        def probe():
            for window in self.program.fresh():
                if window is not None and role(window) == window_role and name(window) == window_name \
                        and any(has_state(o, pyatspi.STATE_FOCUSED) for o in descendants(window)):
                    return window
            return None
        window = wait_for(probe, TIMEOUT, f"{what} to open with the keyboard in it")
        self.orca.wait_until_quiet()
        return window

    def check_once_each(self):
        """No command announced twice, and Orca spoke no announcement twice."""
        self.orca.wait_until_quiet(quiet=1.0)  # time for a late second announcement
        end_mark = self.events.mark()
        said_end = len(self.orca.spoken())
        bounds = self.commands + [("end", end_mark, said_end)]
        doubled = []
        for (what, mark, said), (_, next_mark, next_said) in zip(bounds, bounds[1:]):
            shown = self.events.announcements(mark, next_mark)
            if len(shown) != 1:
                doubled.append(f"{what}: announced {shown}")
                continue
            spoken = [p for p in self.orca.spoken()[said:next_said] if shown[0] in p]
            if len(spoken) != 1:
                doubled.append(f"{what}: Orca spoke the announcement {len(spoken)} times")
        self.checks.check(not doubled, f"each of the {len(self.commands)} commands announced "
                                       "exactly once, and Orca spoke it once",
                          "\n      ".join(doubled))


def label_targets(obj):
    found = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            found += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return found


def scenario(checks, walk):
    orca = walk.orca = walk.transcript.orca = Orca(os.path.join(ARTEFACTS, "orca-debug.log"))
    home = os.environ["HOME"]
    try:
        orca.wait_until_up()
        checks.check(True, f"Orca is up and speaking ({orca.spoken()[0]!r})")

        program = walk.program = Program(cwd=home)
        program.find_application()
        walk.events = EventRecorder(program)
        program.wait_for_focus_on("Text entry area", TIMEOUT)
        heard = orca.wait_for_phrase(lambda p: "Step 1. Type in your metatag keywords" in p, 0,
                                     TIMEOUT, "Orca to read Step 1 and its directions at start")
        checks.check(True, f"at start Orca reads {heard[:60]!r}")

        # Steps 1 to 4: type, then Alt+N.
        for step in range(1, 5):
            walk.typed(TYPED[step])
            walk.command(f"Alt+N in Step {step}", "alt+n")
            walk.heard_step(step + 1, f"Alt+N to Step {step + 1}")
            program.wait_for_focus_on("Text entry area", TIMEOUT)

        # Step 5: the body, marked up by keys.
        walk.typed("Crabs live here")
        walk.select("Shift+Left four times", ["shift+Left"] * 4, "here")
        walk.command("Ctrl+B", "ctrl+b")
        walk.heard("Bold tags added", "Ctrl+B on 'here'")
        walk.keys("Return", "Return")
        walk.typed("Sea stars")
        walk.select("Shift+Home", ["shift+Home"], "Sea stars")
        walk.command("Shift+F2", "shift+F2")
        walk.heard("Unordered list added", "Shift+F2 on 'Sea stars'")
        walk.keys("Return", "Return")
        walk.typed("tide.example.org")
        walk.select("Shift+Home", ["shift+Home"], "tide.example.org")
        walk.command("Ctrl+L", "ctrl+l")
        walk.heard("Hyperlink added", "Ctrl+L on 'tide.example.org'")
        body_lines = ["Crabs live <B>here</B>", "<UL>", "<LI>Sea stars</LI>", "</UL>",
                      '<a href="tide.example.org">tide.example.org</a>']
        box_text = text_of(program.text_box())
        checks.check(box_text == "\n".join(body_lines), "Step 5: the text box holds the marked-up body",
                     f"it holds {box_text!r}")

        walk.command("Alt+N in Step 5", "alt+n")
        walk.heard_step(6, "Alt+N to Step 6")
        program.wait_for_focus_on("Finish Process", TIMEOUT)

        # Finish: the notice, then the browser gets the preview page.
        walk.command("Alt+S", "alt+s")
        notice = walk.open_window(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the preview notice")
        texts = [name(o) for o in descendants(notice) if role(o) == pyatspi.ROLE_LABEL]
        checks.check(NOTICE in texts, "Alt+S shows the preview notice, word for word", f"{texts}")
        orca.wait_for_phrase(lambda p: "Please be patient while your page" in p,
                             walk.commands[-1][2], TIMEOUT, "Orca to read the preview notice")
        checks.check(not browser_requests(), "the browser waits until the notice is answered")
        walk.keys("Enter on the notice", "Return")
        # The page check finds the link whose text is its address.
        walk.heard("Preview page written and opened in your browser. The page check found 1 thing "
                   "to look at; press F7 to hear it.", "Finish")
        requests = wait_for(browser_requests, TIMEOUT, "the default browser to be started")
        preview = os.path.join(session_folder(), "page1.html")
        checks.require([os.path.realpath(as_path(r)) for r in requests] == [os.path.realpath(preview)],
                       "the default browser is handed the preview page, once", f"it got {requests}")
        # The body keeps its line breaks.
        expected_page = assembled_page(TYPED[1], TYPED[2], TYPED[3], TYPED[4], "\r\n".join(body_lines))
        page = read_bytes(preview)
        checks.check(page == expected_page, "the preview page is the assembled page, byte for byte",
                     f"it is\n{page!r}\n      expected\n{expected_page!r}")
        program.wait_for_focus_on("Previous Step", TIMEOUT)
        checks.check(True, "after Finish the keyboard is on Previous")

        # Save As from the File menu, typing the path into the dialog.
        saved = os.path.join(home, "tidepool.html")
        walk.begin("Alt+F, then A for Save As")
        program.open_menu("alt+f", "Save As...", press_with=lambda keys: walk.keys(keys, keys))
        walk.keys("A", "a")
        walk.open_window(pyatspi.ROLE_DIALOG, "Save", "the Save dialog")
        # No file was chosen yet: the dialog starts in Documents (here, a
        # fresh home, the home itself), and says so.
        documents = os.path.join(home, "Documents")
        start = documents if os.path.isdir(documents) else home
        walk.orca.wait_for_phrase(lambda phrase: f"In the folder {start}" in phrase, walk.commands[-1][2],
                                  TIMEOUT, "Orca to say which folder the Save dialog shows")
        checks.check(True, f"Orca says which folder the Save dialog shows: {start}")
        asked = [e for e in walk.events.since(walk.commands[-1][1])
                 if e.role == pyatspi.ROLE_ALERT and e.type == "object:state-changed:showing"]
        checks.check(not asked, "Save As in Step 6 asks no question before its dialog")
        field = program.focused()
        checks.check(role(field) == pyatspi.ROLE_TEXT and name(field) == "File name:",
                     "the Save dialog opens with the keyboard in its file name field",
                     f"the focus is on {name(field)!r}")
        walk.typed_path(saved)
        walk.keys("Enter", "Return")
        walk.heard(f"Saved as {saved}", "Save As")
        checks.check(os.path.exists(saved) and read_bytes(saved) == expected_page,
                     "Save As wrote the same page as the preview, byte for byte")
        checks.check(name(program.main_window(program.fresh())) == f"Tidewell 2.0 - {saved}",
                     "the window's title names the saved file")

        # Open that file again.
        walk.command("Ctrl+O", "ctrl+o")
        question = walk.open_window(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the Open confirmation")
        texts = [name(o) for o in descendants(question) if role(o) == pyatspi.ROLE_LABEL]
        checks.check(any(t.startswith("You have not saved your current work!") for t in texts),
                     "Ctrl+O asks first: 'You have not saved your current work!...'", f"{texts}")
        walk.keys("Enter for OK", "Return")
        walk.open_window(pyatspi.ROLE_DIALOG, "Open", "the Open dialog")
        walk.typed_path(saved)
        walk.keys("Enter", "Return")
        lines = expected_page.count(b"\r\n")
        program.wait_for_step("Step 5", TIMEOUT)
        walk.heard(f"Opened {saved}, {lines} lines. Step 5. {step_directions(program)}", "Open")
        box_text = text_of(program.text_box())
        # The mark is the file's encoding, not a character of its text.
        checks.check(box_text == expected_page.decode("utf-8-sig").replace("\r\n", "\n"),
                     "after Open the text box holds the file", f"it holds {box_text!r}")
        checks.check(name(program.main_window(program.fresh())) == f"Tidewell 2.0 - {saved}",
                     "after Open the window's title names the file")
        program.wait_for_focus_on("Text entry area", TIMEOUT)

        # New: after the confirmation, Step 1 once.
        walk.command("Ctrl+N", "ctrl+n")
        walk.open_window(pyatspi.ROLE_ALERT, "Tidewell 2.0", "the New confirmation")
        walk.keys("Enter for OK", "Return")
        program.wait_for_step("Step 1", TIMEOUT)
        directions = walk.program.find(lambda o: role(o) == pyatspi.ROLE_LABEL
                                       and name(o).startswith("Type in your metatag keywords"))
        walk.heard("New document. Step 1. " + name(directions).replace("\r\n", ""), "New")
        checks.check(text_of(program.text_box()) == "", "after New the text box is empty")
        checks.check(name(program.main_window(program.fresh())) == "Tidewell 2.0 - New Document",
                     "after New the window's title says 'New Document'")

        walk.check_once_each()
    finally:
        if walk.events is not None:
            walk.events.stop()
        if walk.program is not None:
            walk.program.stop()
        orca.stop()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    transcript = Transcript(sys.argv[1], "What a blind user heard while making a page with Tidewell "
                                         "and the Orca screen reader,\nwith what they pressed and typed")
    checks = Checks("Real window: a whole page by keyboard and screen reader")
    walk = Walk(checks, transcript)
    return run_with_transcript(checks, lambda c, _: scenario(c, walk), transcript)


if __name__ == "__main__":
    sys.exit(main())
