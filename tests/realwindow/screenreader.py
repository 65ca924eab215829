"""What a screen reader meets: the accessibility events it acts on, and
Orca itself, whose debug log says every phrase it speaks.

Used by the real-window tests beside rwsupport.
"""

import collections
import datetime
import os
import pty
import re
import subprocess
import threading
import time
import tty

import pyatspi

from rwsupport import ARTEFACTS, Failure, name, press_keys, pump_events, role, stop_process, wait_for


# --- Events, as a screen reader receives them -------------------------------

Event = collections.namedtuple("Event", "time type detail role name")

class EventRecorder:
    """Keeps the accessibility events of one program that a screen reader
    acts on: an object shown or hidden (a Notification shown is what Orca
    speaks as an announcement), the keyboard focus arriving on an object,
    a window becoming active. The role and name are read as the event is
    handed over, since the object may change later."""

    KINDS = ("object:state-changed:showing", "object:state-changed:focused", "window:activate")

    def __init__(self, program):
        self._pid = program.process.pid
        self.events = []
        pyatspi.Registry.registerEventListener(self._on_event, *self.KINDS)

    def _on_event(self, event):
        source = event.source
        try:
            if source is None or source.get_process_id() != self._pid:
                return
        except Exception:
            return
        self.events.append(Event(time.monotonic(), event.type, event.detail1,
                                 role(source), name(source)))

    def mark(self):
        """A point in the record; the methods below look at what came after."""
        pump_events()
        return len(self.events)

    def since(self, mark):
        pump_events()
        return self.events[mark:]

    def announcements(self, mark, until=None):
        """The texts of the Notifications shown after mark (and before the
        mark until, if given), in order."""
        events = self.since(mark)
        if until is not None:
            events = events[:until - mark]
        return [e.name for e in events
                if e.type == "object:state-changed:showing" and e.detail == 1
                and e.role == pyatspi.ROLE_NOTIFICATION]

    def focus_moves(self, mark):
        """The (role, name) of each object that received the focus after mark."""
        return [(e.role, e.name) for e in self.since(mark)
                if e.type == "object:state-changed:focused" and e.detail == 1]

    def wait_for_announcement(self, predicate, mark, timeout, what):
        """Waits for a Notification shown after mark whose text satisfies
        predicate, and returns the text."""
        def probe():
            return next((text for text in self.announcements(mark) if predicate(text)), None)
        return wait_for(probe, timeout, lambda: f"{what} (announced since: "
                                                f"{self.announcements(mark)})")

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, *self.KINDS)


# --- The screen reader -------------------------------------------------------

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{[^{}]*\})?\s*$", re.S)


def speech_entries(lines):
    """(time of day, phrase) for each "SPEECH OUTPUT:" entry of Orca's
    debug log. A phrase with line breaks (the text of a message box) goes
    on over the following, indented, lines of the log."""
    found = []
    pending = None
    for line in lines:
        if pending is not None:
            if line.startswith(" "):
                pending += "\n" + line.lstrip()
                match = SPEECH.search(pending)
                if match:
                    found.append((pending.split(" ", 1)[0], match.group(1)))
                    pending = None
                continue
            pending = None
        if "SPEECH OUTPUT: '" in line:
            match = SPEECH.search(line)
            if match:
                found.append((line.split(" ", 1)[0], match.group(1)))
            else:
                pending = line
    return found


class Orca:
    """The Orca screen reader, started with its debug log, which holds one
    "SPEECH OUTPUT:" line for every phrase it speaks.

    Orca writes that log through an ordinary buffered file; given a
    terminal instead, it writes line by line. So the log goes to a pseudo
    terminal, and a reader thread copies it to the debug log file and keeps
    the lines for the test."""

    def __init__(self, debug_log_path, wait_for_others=90):
        self.debug_log_path = debug_log_path
        self.lines = []
        self._lock = threading.Lock()
        self._wait_for_others = wait_for_others
        self._master, self._slave = pty.openpty()
        tty.setraw(self._slave)
        self._debug_log = open(debug_log_path, "w")
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self._output = open(os.path.join(ARTEFACTS, "orca-output.log"), "w")
        self._launch()

    def _launch(self):
        self._wait_until_alone(self._wait_for_others)
        self.process = subprocess.Popen(
            ["orca", "--debug-file", os.ttyname(self._slave)],
            stdin=subprocess.DEVNULL, stdout=self._output, stderr=subprocess.STDOUT)

    @staticmethod
    def _other_orcas():
        found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                               capture_output=True, text=True)
        return found.stdout.split()

    def _wait_until_alone(self, timeout):
        # Orca refuses to start while another Orca of the same user runs,
        # whatever its display: wait for that one to end.
        if self._other_orcas():
            print(f"(another Orca of this user is running, waiting up to {timeout} s)")
            wait_for(lambda: not self._other_orcas(), timeout,
                     "another Orca of this user to end (Orca runs once per user)", interval=1)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                break
            if not chunk:
                break
            self._debug_log.write(chunk.decode("utf-8", "replace"))
            self._debug_log.flush()
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._lock:
                self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in complete)
        if pending:
            with self._lock:
                self.lines.append(pending.decode("utf-8", "replace"))

    def speech(self):
        """Everything Orca said so far: (time of day, phrase) items."""
        with self._lock:
            lines = list(self.lines)
        return speech_entries(lines)

    def spoken(self):
        """Everything Orca said so far, one phrase per item."""
        return [phrase for _, phrase in self.speech()]

    def wait_until_up(self, timeout=60, attempts=3):
        """Orca is up when it has said its first phrase ("Screen reader on").
        An Orca that gave way to another one started at the same moment
        (each saw the other) is started again once that one has ended."""
        for attempt in range(1, attempts + 1):
            def probe():
                return self.spoken() or self.process.poll() is not None
            wait_for(probe, timeout, "Orca to start speaking")
            if self.spoken():
                return
            if attempt == attempts or not self._other_orcas():
                raise Failure(f"Orca ended with status {self.process.returncode} "
                              f"(see {os.path.join(ARTEFACTS, 'orca-output.log')})")
            self._launch()

    def wait_for_phrase(self, predicate, since, timeout, what):
        """Waits for a phrase spoken after the first `since` phrases that
        satisfies predicate, and returns it."""
        def probe():
            for phrase in self.spoken()[since:]:
                if predicate(phrase):
                    return phrase
            return None
        return wait_for(probe, timeout, what)

    def wait_until_quiet(self, quiet=0.6, timeout=30):
        """Waits until Orca has written nothing to its log for `quiet`
        seconds, that is until it has caught up with the program's events.
        Keys typed faster than Orca reads them pile up, and while Orca has
        a long backlog it drops events, announcements among them; a person
        waits for the echo of the last key, too."""
        seen = {"lines": -1, "since": time.monotonic()}

        def probe():
            with self._lock:
                count = len(self.lines)
            now = time.monotonic()
            if count != seen["lines"]:
                seen["lines"], seen["since"] = count, now
                return False
            return now - seen["since"] >= quiet
        wait_for(probe, timeout, "Orca to catch up with the program (its log to go quiet)",
                 interval=0.1)

    def stop(self):
        stop_process(self.process)
        # Closing our end of the terminal ends the reader once Orca's end is
        # closed too.
        os.close(self._slave)
        self._reader.join(timeout=5)
        os.close(self._master)
        self._debug_log.close()
        self._output.close()


class Transcript:
    """What Orca spoke while the test ran, with what the test did in
    between, written to a file a person can read: what a blind user heard."""

    def __init__(self, path, heading):
        self.path = path
        self.heading = heading
        self.actions = []   # (time of day, what was done)
        self.orca = None

    def note(self, what):
        self.actions.append((datetime.datetime.now().strftime("%H:%M:%S.%f"), what))

    def act(self, what, *keys):
        """Notes what the test does, then presses the keys."""
        self.note(what)
        press_keys(*keys)

    def write(self):
        if self.orca is None:
            return
        entries = list(self.actions)
        for when, phrase in self.orca.speech():
            entries.append((when, "Orca: " + phrase.replace("\n", " ")))
        entries.sort(key=lambda entry: entry[0])
        os.makedirs(os.path.dirname(self.path) or ".", exist_ok=True)
        with open(self.path, "w") as out:
            out.write(f"{self.heading}\n(full debug log: {self.orca.debug_log_path}).\n\n")
            for when, what in entries:
                out.write(f"{when[:12]}  {what}\n")
        print(f"(transcript: {self.path})")


def run_with_transcript(checks, scenario, transcript):
    """Runs the checks on scenario(checks, transcript) and writes the
    transcript whatever the outcome."""
    try:
        return checks.run(lambda c: scenario(c, transcript))
    finally:
        try:
            transcript.write()
        except (OSError, Failure) as error:
            print(f"(could not write the transcript: {error})")


# --- Keys at a person's pace, and the desktop's screen-reader switch ---------

HUMAN_PACE = 0.12   # seconds between key events, as a person types


def press_keys_at_human_pace(*chords):
    """Presses each chord ("alt+n", "Tab") as a person does: each key goes
    down and comes up HUMAN_PACE apart, so the program gets every event of
    the chord on its own, not all at once."""
    args = []
    for chord in chords:
        keys = chord.split("+")
        for key in keys:
            args += ["keydown", key, "sleep", str(HUMAN_PACE)]
        for key in reversed(keys):
            args += ["keyup", key, "sleep", str(HUMAN_PACE)]
    subprocess.run(["xdotool", *args], check=True, timeout=60)


def report_screen_reader(running):
    """Sets the accessibility bus's ScreenReaderEnabled, as the desktop does
    when the user turns the screen reader on or off."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:ScreenReaderEnabled", f"variant:boolean:{'true' if running else 'false'}"],
                   check=True, capture_output=True, timeout=20)


def step_directions(program):
    """The directions the window shows for its step, as one line: the text
    box's label other than the step's caption."""
    caption = program.current_step()
    labels = []
    for relation in program.text_box().getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [name(relation.getTarget(i)) for i in range(relation.getNTargets())]
    return next((label for label in labels if label != caption), "").replace("\r\n", "")
