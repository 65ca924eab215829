"""Key echo in a large page, with and without a screen reader.

Measures what a key press in the text box costs while the accessibility
bridge is on (always, in this session) and, with --orca, while the Orca
screen reader runs and asks the program about the text after every key.

For each size (in MB, default 1 and 10) the script writes a page of short
CR LF lines of that size into the session's home folder, opens it with
Ctrl+O as a user does, goes to its end (Ctrl+End) and types 20 letters
250 ms apart. It prints, per key:

- the program's CPU time (user + system, from /proc/PID/stat);
- with --orca, Orca's CPU time as well;
- the echo: from sending the key to the program's "text inserted" event
  arriving on the accessibility bus (median and worst), which includes
  starting xdotool (a few milliseconds).

The target: with Orca running, every key echoed within 50 ms at 1 MB and
at 10 MB. Run it in a session of its own (Xvfb, D-Bus, accessibility bus),
from the project folder, after building; Orca runs once per user, so hold
the lock that the Orca tests hold:

    flock /tmp/tidewell-orca.lock bash tests/realwindow/run-in-session.sh \\
        build/bin/tidewell build/share/tidewell build/bench-keyecho \\
        bench/keyecho_screenreader.py --orca 1 10
"""

import os
import statistics
import subprocess
import sys
import time

import pyatspi

from rwsupport import ARTEFACTS, Program, press_keys, pump_events, type_text, wait_for
from screenreader import Orca, report_screen_reader

KEYS = 20
PAUSE = 0.25          # seconds between keys, as a quick typist
LINE = "The tide comes in over the flat sand and goes out again.\r\n"
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def write_page(path, megabytes):
    count = megabytes * 1024 * 1024 // len(LINE)
    with open(path, "w", newline="") as out:
        out.write(LINE * count)


class Inserts:
    """The times at which the program's text-inserted events arrive."""

    def __init__(self, pid):
        self.pid, self.times = pid, []
        pyatspi.Registry.registerEventListener(self._on_event, "object:text-changed:insert")

    def _on_event(self, event):
        try:
            if event.source.get_process_id() == self.pid:
                self.times.append(time.monotonic())
        except Exception:
            pass

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, "object:text-changed:insert")


def open_page(program, path):
    press_keys("ctrl+o")
    time.sleep(1.5)
    press_keys("Return")           # the "not saved" question: OK
    wait_for(lambda: program.focused() is not None and program.focused().name == "File name:", 60,
             "the Open dialog")
    type_text(path)
    press_keys("Return")
    wait_for(lambda: program.current_step() == "Step 5", 300, "the page to open")
    program.wait_for_focus_on("Text entry area", 120)
    press_keys("ctrl+End")
    time.sleep(2)


def measure(program, orca, megabytes):
    path = os.path.join(os.environ["HOME"], f"page-{megabytes}mb.html")
    write_page(path, megabytes)
    open_page(program, path)
    inserts = Inserts(program.process.pid)
    echoes = []
    cpu_before = cpu_seconds(program.process.pid)
    orca_before = cpu_seconds(orca.process.pid) if orca else 0
    for i in range(KEYS):
        seen = len(inserts.times)
        sent = time.monotonic()
        subprocess.run(["xdotool", "key", "x"], check=True)
        wait_for(lambda: len(inserts.times) > seen, 30, "the key's echo", interval=0.002)
        echoes.append((inserts.times[seen] - sent) * 1000)
        rest = PAUSE - (time.monotonic() - sent)
        if rest > 0:
            time.sleep(rest)
        pump_events()
    time.sleep(1)
    cpu = (cpu_seconds(program.process.pid) - cpu_before) * 1000 / KEYS
    orca_cpu = (cpu_seconds(orca.process.pid) - orca_before) * 1000 / KEYS if orca else None
    inserts.stop()
    line = (f"{megabytes:>3} MB: program {cpu:6.1f} ms CPU per key; echo median "
            f"{statistics.median(echoes):6.1f} ms, worst {max(echoes):6.1f} ms")
    if orca_cpu is not None:
        line += f"; Orca {orca_cpu:6.1f} ms CPU per key"
    print(line, flush=True)


def main():
    args = sys.argv[1:]
    with_orca = "--orca" in args
    sizes = [int(a) for a in args if a != "--orca"] or [1, 10]
    orca = None
    if with_orca:
        report_screen_reader(True)
        orca = Orca(os.path.join(ARTEFACTS, "orca-debug.log"))
        orca.wait_until_up()
    print(f"Key echo, {KEYS} keys {int(PAUSE * 1000)} ms apart, "
          f"{'with Orca' if with_orca else 'without a screen reader'}:", flush=True)
    try:
        for megabytes in sizes:
            program = Program(cwd=os.environ["HOME"])
            # For a profiler to attach to (perf record -p).
            with open(os.path.join(ARTEFACTS, "program.pid"), "w") as pid:
                pid.write(f"{program.process.pid}\n")
            try:
                program.find_application()
                program.wait_for_focus_on("Text entry area", 60)
                measure(program, orca, megabytes)
            finally:
                program.stop()
    finally:
        if orca:
            orca.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
