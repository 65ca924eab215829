#!/usr/bin/env bash
# Measures how long the built program takes from process start until its
# main window is mapped, and its resident memory once idle, under Xvfb.
#
#   bench/startup.sh [path/to/tidewell] [runs]
#
# Prints every run and the medians. Needs xvfb and xdotool.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
PROGRAM="${1:-$ROOT/build/bin/tidewell}"
RUNS="${2:-7}"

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

# One warm-up run fills the scratch folder and the file cache.
times=()
rss=()
for run in $(seq 0 "$RUNS"); do
    start=$(date +%s%N)
    "$PROGRAM" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Tidewell 2.0$' >/dev/null 2>&1; do
        :
    done
    mapped=$(date +%s%N)
    sleep 2
    kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    if [ "$run" -gt 0 ]; then
        ms=$(( (mapped - start) / 1000000 ))
        times+=("$ms")
        rss+=("$kb")
        echo "run $run: window mapped after ${ms} ms, idle resident memory $((kb / 1024)) MB"
    fi
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
m_time=$(median "${times[@]}")
m_rss=$(median "${rss[@]}")
echo "median: first window ${m_time} ms, idle memory $((m_rss / 1024)) MB resident"
