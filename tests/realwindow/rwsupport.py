"""Helpers of the real-window tests.

They run inside the session that run-in-session.sh prepares (Xvfb, a D-Bus
session with the accessibility bus, a private home) and see Tidewell the
way a screen reader does: through AT-SPI. Keys go to the X server with
xdotool, as if typed. Every wait has a time limit; nothing waits for a
person.
"""

import os
import re
import signal
import subprocess
import sys
import time
import traceback
import urllib.parse

import pyatspi
from gi.repository import GLib


# Seconds a test may take before it stops itself with a clear message;
# below the session's limit (run-in-session.sh) and CTest's, so that the
# test, not a kill from outside, says what it was waiting for.
TEST_TIME_LIMIT = 130


class Failure(Exception):
    """A check that the rest of the test cannot do without failed."""


# --- Reporting -------------------------------------------------------------

class Checks:
    """Collects named checks, prints each as PASS or FAIL, and gives the
    exit status at the end."""

    def __init__(self, title):
        self.title = title
        self.passed = 0
        self.failed = []
        print(f"=== {title} ===")

    def check(self, ok, what, detail=""):
        if ok:
            self.passed += 1
            print(f"PASS: {what}")
        else:
            self.failed.append(what)
            print(f"FAIL: {what}" + (f"\n      {detail}" if detail else ""))
        return ok

    def require(self, ok, what, detail=""):
        if not self.check(ok, what, detail):
            raise Failure(what)

    def run(self, scenario):
        """Runs scenario(self) and returns the process exit status."""
        limit = TEST_TIME_LIMIT

        def out_of_time(signum, frame):
            raise Failure(f"the test took longer than {limit} s")

        signal.signal(signal.SIGALRM, out_of_time)
        signal.alarm(limit)
        started = time.monotonic()
        try:
            scenario(self)
        except Failure as stop:
            if str(stop) not in self.failed:
                self.failed.append(str(stop))
                print(f"FAIL: {stop}")
            print("(the remaining checks were not run)")
        except Exception as error:
            traceback.print_exc(file=sys.stdout)
            self.failed.append(f"the test broke off: {error!r}")
            print(f"FAIL: the test broke off: {error!r}")
        finally:
            signal.alarm(0)
        seconds = time.monotonic() - started
        if self.failed:
            print(f"=== {self.title}: FAILED ({len(self.failed)} of "
                  f"{self.passed + len(self.failed)} checks failed, {seconds:.1f} s) ===")
            for what in self.failed:
                print(f"    failed: {what}")
            return 1
        print(f"=== {self.title}: PASSED (all {self.passed} checks, {seconds:.1f} s) ===")
        return 0


def wait_for(probe, timeout, what, interval=0.2):
    """Calls probe() until it gives a true value, and returns that value.
    Raises Failure naming `what` when `timeout` seconds pass first; `what`
    may be a function, asked at that moment, so the message can tell how
    things stand then. A probe that raises (an accessible object that went
    away) counts as not yet."""
    deadline = time.monotonic() + timeout
    while True:
        pump_events()
        try:
            value = probe()
        except (Failure, KeyboardInterrupt):
            raise
        except Exception:
            value = None
        if value:
            return value
        if time.monotonic() >= deadline:
            if callable(what):
                what = what()
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


# --- Environment of the session --------------------------------------------

PROGRAM = os.path.abspath(os.environ["TIDEWELL_PROGRAM"]) if os.environ.get("TIDEWELL_PROGRAM") else ""
ARTEFACTS = os.environ.get("TIDEWELL_ARTEFACTS", ".")
BROWSER_LOG = os.environ.get("TIDEWELL_BROWSER_LOG", "")


def scratch_folder():
    """The program's scratch folder in the private home."""
    return os.path.join(os.environ["XDG_DATA_HOME"], "tidewell")


def session_folders():
    """The folders of the running copies of the program, one each, where
    their step files and preview pages are."""
    sessions = os.path.join(scratch_folder(), "sessions")
    try:
        names = sorted(os.listdir(sessions))
    except FileNotFoundError:
        return []
    return [os.path.join(sessions, n) for n in names if os.path.isdir(os.path.join(sessions, n))]


def session_folder():
    """The folder of the one running copy of the program."""
    folders = session_folders()
    if len(folders) != 1:
        raise Failure(f"expected one session folder of the program, found {folders}")
    return folders[0]


def browser_requests():
    """The addresses the stand-in browser was asked to show, in order."""
    try:
        with open(BROWSER_LOG) as log:
            return [line.rstrip("\n") for line in log if line.strip()]
    except FileNotFoundError:
        return []


def as_path(address):
    """A path or a file: URL, as a local path."""
    if address.startswith("file:"):
        return urllib.parse.unquote(urllib.parse.urlparse(address).path)
    return address


def stop_process(process):
    """Ends a child process politely, then firmly if it will not go."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=10)


# --- Keyboard ---------------------------------------------------------------

def press_keys(*keys):
    """Presses key combinations such as "alt+n" or "Return" on the X server,
    on whichever window has the keyboard."""
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True, timeout=20)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True, timeout=60)


# --- The accessible tree ----------------------------------------------------

def descendants(root):
    """Every object under root, depth first (root itself excluded)."""
    stack = [root]
    while stack:
        node = stack.pop()
        try:
            count = node.childCount
        except Exception:
            continue
        children = []
        for i in range(count):
            try:
                child = node.getChildAtIndex(i)
            except Exception:
                child = None
            if child is not None:
                children.append(child)
        for child in reversed(children):
            yield child
        stack.extend(reversed(children))


def role(obj):
    try:
        return obj.getRole()
    except Exception:
        return None


def name(obj):
    try:
        return obj.name or ""
    except Exception:
        return ""


def description(obj):
    try:
        return obj.description or ""
    except Exception:
        return ""


def has_state(obj, state):
    try:
        return obj.getState().contains(state)
    except Exception:
        return False


def text_of(obj):
    try:
        return obj.queryText().getText(0, -1)
    except Exception:
        return None


def message_text(window):
    """The text a message box shows (its label), or its description."""
    texts = [name(o) for o in descendants(window) if role(o) == pyatspi.ROLE_LABEL and name(o)]
    return max(texts, key=len) if texts else description(window)


def press(obj):
    """Runs the object's "Press" action, as a screen reader's activate
    command does."""
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, action_name in enumerate(names):
        if action_name.lower() == "press":
            if not action.doAction(i):
                raise Failure(f"the Press action of {name(obj)!r} was refused")
            return
    raise Failure(f"{name(obj)!r} has no Press action (it has {names})")


# --- The program ------------------------------------------------------------

class Program:
    """Tidewell, started in the session, and its accessible application."""

    def __init__(self, log_name="program.log", cwd=None, args=(), env=None):
        """cwd: the folder the program starts in (the file dialogs open
        there); the test's own by default. args: options of the program;
        env: variables added to the session's environment."""
        if not PROGRAM:
            raise Failure("TIDEWELL_PROGRAM is not set: run through run-in-session.sh")
        self.log_path = os.path.join(ARTEFACTS, log_name)
        self._log = open(self.log_path, "w")
        environment = dict(os.environ, **(env or {}))
        self.process = subprocess.Popen([PROGRAM, *args], stdin=subprocess.DEVNULL, cwd=cwd,
                                        env=environment,
                                        stdout=self._log, stderr=subprocess.STDOUT)
        self.app = None

    def find_application(self, timeout=30):
        """Waits until the program's application object is on the
        accessibility bus, with its main window in it."""
        def probe():
            if self.process.poll() is not None:
                raise Failure(f"the program ended at start-up with status "
                              f"{self.process.returncode} (log: {self.log_path})")
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == self.process.pid:
                    if self.main_window(app) is not None:
                        return app
            return None
        self.app = wait_for(probe, timeout, "the program on the accessibility bus")
        return self.app

    @staticmethod
    def main_window(app):
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and role(child) == pyatspi.ROLE_FRAME \
                    and name(child).startswith("Tidewell"):
                return child
        return None

    def fresh(self):
        """The application with the client-side cache of names, states and
        children dropped, so that the next reads ask the program."""
        self.app.clear_cache()
        return self.app

    def objects(self):
        return list(descendants(self.fresh()))

    def find(self, predicate):
        for obj in descendants(self.fresh()):
            if predicate(obj):
                return obj
        return None

    def find_all(self, predicate):
        return [obj for obj in descendants(self.fresh()) if predicate(obj)]

    # Objects of the main window, found as a screen reader user finds them.

    def button(self, button_name):
        return self.find(lambda o: role(o) == pyatspi.ROLE_PUSH_BUTTON and name(o) == button_name)

    def text_box(self):
        return self.find(lambda o: role(o) == pyatspi.ROLE_TEXT and name(o) == "Text entry area")

    def step_label(self):
        """The label that shows "Step 1" to "Step 6"."""
        return self.find(lambda o: role(o) == pyatspi.ROLE_LABEL
                         and re.fullmatch(r"Step [1-6]", name(o)))

    def current_step(self):
        label = self.step_label()
        return name(label) if label is not None else None

    def focused(self):
        return self.find(lambda o: has_state(o, pyatspi.STATE_FOCUSED))

    def wait_for_step(self, caption, timeout=20):
        return wait_for(lambda: self.current_step() == caption, timeout,
                        lambda: f"the step label to read {caption!r} "
                                f"(it reads {self.current_step()!r})")

    def wait_for_focus(self, timeout=15):
        """Waits until the window has the keyboard, that is until one of its
        controls has the focus."""
        return wait_for(self.focused, timeout, "a control of the window to have the keyboard focus")

    def wait_for_focus_on(self, control_name, timeout=15):
        """Waits until the control of that name has the keyboard focus."""
        def probe():
            focus = self.focused()
            return focus if focus is not None and name(focus) == control_name else None
        return wait_for(probe, timeout, lambda: f"the focus to be on {control_name!r} "
                                                f"(it is on {name(self.focused())!r})")

    def x_window(self):
        """The X window id of the program's main window."""
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "^Tidewell 2[.]0"],
                               capture_output=True, text=True, timeout=20)
        windows = found.stdout.split()
        if not windows:
            raise Failure("the program's main window is not on the X server")
        return windows[0]

    def message_box(self, text_start):
        """The open message box of the program whose text begins so, if any."""
        for window in self.fresh():
            if window is not None and role(window) in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) \
                    and message_text(window).startswith(text_start):
                return window
        return None

    def take_keyboard(self):
        """Gives the program's main window the keyboard, as a window manager
        does when the user comes back to it (the session has none): after a
        message box has closed, or from another program's window."""
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", "^Tidewell 2[.]0"],
                               capture_output=True, text=True, timeout=20)
        windows = found.stdout.split()
        if not windows:
            raise Failure("the program's main window is not on the X server")
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True, timeout=20)

    def open_menu(self, keys, item_name, press_with=None, attempts=3, timeout=10):
        """Opens a menu by its keys (such as "alt+f") and waits until it
        shows the item, so that the item's access key reaches it. On a busy
        machine the keys sometimes reach the window only half (the Alt
        alone, which just highlights the menu bar): then Escape, and the
        keys again, as a person would do on hearing nothing open."""
        press_with = press_with or press_keys
        for attempt in range(1, attempts + 1):
            press_with(keys)
            try:
                return wait_for(lambda: self.find(lambda o: role(o) == pyatspi.ROLE_MENU_ITEM
                                                  and name(o) == item_name
                                                  and has_state(o, pyatspi.STATE_SHOWING)),
                                timeout, f"the menu item {item_name!r} to be shown after {keys}")
            except Failure:
                if attempt == attempts:
                    raise
                press_with("Escape")

    def stop(self):
        stop_process(self.process)
        self._log.close()


# --- Accessibility events ----------------------------------------------------

def pump_events():
    """Hands the accessibility events that have arrived to their listeners.
    The events wait on the bus until this runs; wait_for runs it on every
    round, so a listener sees each event soon after it happened."""
    context = GLib.MainContext.default()
    for _ in range(10000):
        if not context.pending():
            break
        context.iteration(False)
