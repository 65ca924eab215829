#!/usr/bin/env bash
# Measures how long the built program takes from process start until its
# main window is mapped, and its resident memory once idle, under Xvfb.
#
#   bench/startup.sh [--reference] [path/to/tidewell] [runs]
#
# Prints every run and the medians (11 runs unless told otherwise).
# --reference measures an empty Qt window (tidewell_bare_window, built
# beside the program) the same way first, as the floor of this machine. Needs xvfb; the wait for the window uses
# tidewell_startwait from the same build (event-driven, no polling), or
# polls with xdotool when that is missing.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
REFERENCE=0
if [ "${1:-}" = "--reference" ]; then
    REFERENCE=1
    shift
fi
PROGRAM="$(realpath "${1:-$ROOT/build/bin/tidewell}")"
RUNS="${2:-11}"
BIN="$(dirname "$PROGRAM")"
STARTWAIT="$BIN/tidewell_startwait"

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

exec 3<> "$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
    DISPLAY_NUMBER="$(head -n1 "$WORK/display" 2>/dev/null || true)"
    [ -n "$DISPLAY_NUMBER" ] && break
    sleep 0.1
done
export DISPLAY=":$DISPLAY_NUMBER"
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/home/data" XDG_CONFIG_HOME="$WORK/home/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Starts the program and prints "<ms until mapped> <pid>".
start_and_wait() {
    local program="$1"
    if [ -x "$STARTWAIT" ]; then
        "$STARTWAIT" "$program"
        return
    fi
    local start mapped pid
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Tidewell 2.0$' >/dev/null 2>&1; do
        sleep 0.005
    done
    mapped=$(date +%s%N)
    echo "$(( (mapped - start) / 1000000 )) $pid"
}

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
minimum() { printf '%s\n' "$@" | sort -n | head -n1; }

# Ends a started program and waits until it is gone.
stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.01; done
}

# The window times come from runs one right after the other: on a virtual
# machine a process started after a second or more of idling can take
# several times as long to start, whatever the program (even "python3 -c
# pass"), which would measure the machine rather than the program. The
# idle memory comes from separate runs that wait 2 seconds. One warm-up run
# first fills the scratch folder and the file cache.
measure() {
    local program="$1" label="$2"
    local times=() rss=() run result ms pid kb
    for run in $(seq 0 "$RUNS"); do
        result="$(start_and_wait "$program" 2>/dev/null)"
        stop "${result#* }"
        if [ "$run" -gt 0 ]; then
            times+=("${result% *}")
            echo "$label run $run: window mapped after ${result% *} ms"
        fi
    done
    for run in 1 2 3; do
        result="$(start_and_wait "$program" 2>/dev/null)"
        pid="${result#* }"
        sleep 2
        kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
        stop "$pid"
        rss+=("$kb")
        echo "$label idle run $run: resident memory $((kb / 1024)) MB"
    done
    echo "$label median: first window $(median "${times[@]}") ms (fastest $(minimum "${times[@]}") ms), idle memory $(( $(median "${rss[@]}") / 1024 )) MB resident"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors"
if [ "$REFERENCE" = 1 ]; then
    measure "$BIN/tidewell_bare_window" "empty Qt window"
fi
measure "$PROGRAM" "tidewell"
