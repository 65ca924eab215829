#!/usr/bin/env bash
# Runs one real-window test of Tidewell in a desktop session of its own:
# a private X server (Xvfb, no window manager), a private D-Bus session bus
# with the accessibility bus started on it, a private home folder whose
# default web browser is a stand-in that only writes down what it was asked
# to open. Nothing is shared with the user's desktop or with a test running
# beside it.
#
#   run-in-session.sh PROGRAM DATA_DIR ARTEFACT_DIR TEST_SCRIPT [ARGS...]
#
# The test script (Python, run with the system's python3, which has pyatspi)
# finds everything through environment variables:
#   TIDEWELL_PROGRAM       the program to start
#   TIDEWELL_DATA_DIR      its data folder (prompts, help, icons)
#   TIDEWELL_ARTEFACTS     a folder for logs a person may want to read later
#   TIDEWELL_BROWSER_LOG   one line per address the stand-in browser received
#   XDG_DATA_HOME          the program's scratch folder is its tidewell/
#
# TIDEWELL_SCREEN_SIZE (such as 1024x768) sets the size of the X screen;
# 1280x1024 by default.

set -uo pipefail

SESSION_TIMEOUT=150      # seconds for the whole session, test included
XVFB_START_TIMEOUT=20    # seconds for the X server to come up

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ $# -ge 4 ] || fail "usage: $0 PROGRAM DATA_DIR ARTEFACT_DIR TEST_SCRIPT [ARGS...]"
program=$1
data_dir=$2
artefacts=$3
script=$4
shift 4

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python=/usr/bin/python3   # the system's python: pyatspi comes from Debian

[ -x "$program" ] || fail "the program $program is not built"
[ -d "$data_dir" ] || fail "the data folder $data_dir is missing"
[ -f "$script" ] || fail "the test script $script is missing"
for tool in Xvfb dbus-run-session dbus-send xdotool xdg-open timeout flock; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/test installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "$python cannot import pyatspi (package python3-pyatspi)"

mkdir -p "$artefacts" || fail "cannot create $artefacts"
artefacts="$(cd "$artefacts" && pwd)"
rm -f "$artefacts"/*.log "$artefacts"/*.txt

# Short paths under /tmp: the sockets of the buses live in here, and a
# socket path may not be longer than 107 bytes.
session="$(mktemp -d /tmp/tidewell-rw.XXXXXX)" || fail "cannot create a session folder"
# Every process of this session inherits the token, so the clean-up can
# find what the buses started on their own (accessibility registry, dconf,
# speech-dispatcher) and stop exactly those.
token="$(basename "$session")"
export TIDEWELL_RW_SESSION="$token"
xvfb_pid=""

session_processes() {
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$pid" = "$$" ] && continue
        [ "$pid" = "$BASHPID" ] && continue
        [ "$pid" = "$xvfb_pid" ] && continue
        { tr '\0' '\n' < "/proc/$pid/environ"; } 2>/dev/null \
            | grep -qx "TIDEWELL_RW_SESSION=$token" && echo "$pid"
    done
}

cleanup() {
    local left
    left="$(session_processes)"
    if [ -n "$left" ]; then
        echo "Stopping what the session left running: $(ps -o comm= -p "${left//$'\n'/,}" | tr '\n' ' ')"
        kill -TERM $left 2>/dev/null
        sleep 1
        left="$(session_processes)"
        [ -n "$left" ] && kill -KILL $left 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    cp "$session/session.log" "$artefacts/session.log" 2>/dev/null
    cp "$session/xvfb.log" "$artefacts/xvfb.log" 2>/dev/null
    rm -rf "$session"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- A private home, as a fresh user account has it ----------------------
export HOME="$session/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$session/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/applications" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export LANG=C.UTF-8
unset LANGUAGE LC_ALL

# No desktop environment: xdg-open takes its generic path and asks
# xdg-mime for the default handler, which mimeapps.list below names. No
# BROWSER either, so no program of the machine is asked first.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID \
      KDE_FULL_SESSION MATE_DESKTOP_SESSION_ID LXQT_SESSION_CONFIG BROWSER DEFAULT_BROWSER \
      WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
export DE=generic

# --- The stand-in browser ---------------------------------------------------
export TIDEWELL_BROWSER_LOG="$artefacts/browser.log"
: > "$TIDEWELL_BROWSER_LOG"
cat > "$session/fake-browser" <<EOF
#!/bin/sh
# Writes down what it was asked to open, one argument a line.
for arg in "\$@"; do printf '%s\n' "\$arg" >> '$TIDEWELL_BROWSER_LOG'; done
EOF
chmod 755 "$session/fake-browser"
cat > "$XDG_DATA_HOME/applications/tidewell-test-browser.desktop" <<EOF
[Desktop Entry]
Type=Application
Name=Test Browser
Exec=$session/fake-browser %u
MimeType=text/html;application/xhtml+xml;x-scheme-handler/file;x-scheme-handler/http;x-scheme-handler/https;
NoDisplay=true
EOF
{
    echo "[Default Applications]"
    for type in text/html application/xhtml+xml x-scheme-handler/file x-scheme-handler/http x-scheme-handler/https; do
        echo "$type=tidewell-test-browser.desktop"
    done
} > "$XDG_CONFIG_HOME/mimeapps.list"

# --- The X server -------------------------------------------------------------
# A display number nobody uses, picked at random from a high range: X
# servers started by hand or by other tools usually take the low numbers,
# and this session should not take theirs. The choice and the start are
# made under a lock shared by all test sessions, so two sessions starting at
# the same moment cannot pick the same free number.
display_in_use() {
    [ -e "/tmp/.X11-unix/X$1" ] || [ -e "/tmp/.X$1-lock" ] \
        || grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

start_xvfb() {
    local display tries
    for tries in 1 2 3 4 5 6 7 8; do
        display=$((200 + RANDOM % 800))
        display_in_use "$display" && continue
        : > "$session/display"
        # -displayfd: the server writes the display number once it is ready.
        # -noreset: the server would otherwise reset whenever its last client
        # leaves (the accessibility bus launcher is a short-lived one) and
        # refuse a program that connects at that moment.
        Xvfb ":$display" -displayfd 5 -noreset -screen 0 "${screen_size}x24" -nolisten tcp \
            5>"$session/display" 6>&- >"$session/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq $((XVFB_START_TIMEOUT * 10))); do
            [ -s "$session/display" ] && return 0
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=""
    done
    return 1
}

screen_size="${TIDEWELL_SCREEN_SIZE:-1280x1024}"
[[ "$screen_size" =~ ^[0-9]+x[0-9]+$ ]] || fail "TIDEWELL_SCREEN_SIZE must be WIDTHxHEIGHT, not $screen_size"
exec 6>/tmp/tidewell-rw-xvfb.lock
flock -w 60 6 || fail "another test session held the X server lock for 60 s"
start_xvfb || { cat "$session/xvfb.log" >&2; fail "Xvfb did not start"; }
exec 6>&-
export DISPLAY=":$(head -n1 "$session/display" | tr -d '[:space:]')"

# --- The program's view of the session -----------------------------------------
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export TIDEWELL_PROGRAM="$program"
export TIDEWELL_DATA_DIR="$data_dir"
export TIDEWELL_ARTEFACTS="$artefacts"
export PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}"
export PYTHONUNBUFFERED=1
export PYTHONDONTWRITEBYTECODE=1   # keep the source folder clean

echo "Session: display $DISPLAY, home $HOME, artefacts $artefacts"

# Everything the session starts writes to files: a daemon left holding the
# output pipe of the test would keep the test runner waiting.
test_output="$artefacts/test-output.txt"
timeout --kill-after=10 "$SESSION_TIMEOUT" dbus-run-session -- /bin/sh -c '
    # Qt does not start the accessibility bus itself, it waits for one to
    # appear: started here, before the program, it is there from the first
    # moment the program runs.
    dbus-send --session --print-reply --reply-timeout=20000 --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null || {
            echo "FAIL: the accessibility bus (at-spi-bus-launcher) did not start" >"$0"; exit 1; }
    exec "$@" >"$0" 2>&1
' "$test_output" "$python" "$script" "$@" </dev/null >"$session/session.log" 2>&1
status=$?

cat "$test_output" 2>/dev/null
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    fail "the test did not finish within $SESSION_TIMEOUT s (see $artefacts)"
fi
exit "$status"
