#!/usr/bin/env bash
# The program installed into a fresh prefix runs from there: started in its
# own X server by a user with an empty home, it maps its window and fills
# the scratch folder's audio/ with the prompts of the installed data folder,
# never touching the build tree.
# Usage: installed_program.sh BUILD_DIR SOURCE_DIR APP_ID
source "$(dirname "$0")/common.sh"
BUILD="$1" SOURCE="$2" APP_ID="$3"

prefix="$SCRATCH/prefix"
cmake --install "$BUILD" --prefix "$prefix" >/dev/null
share="$prefix/share/tidewell"
check_data_folder "$share" "$SOURCE"

# Mark the installed Step 6 prompt (trailing bytes after the wave data, which
# players ignore): a copy in the scratch folder that carries the mark can only
# have come from this prefix, not from the build tree.
printf 'installed-prefix' >>"$share/prompts/step6.wav"

xvfb_pid="" program_pid=""
extra_cleanup() {
    local pid
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# An X server of our own on a free display number, which it reports itself.
exec 3>"$SCRATCH/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$SCRATCH/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$SCRATCH/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$SCRATCH/xvfb.log")"
    sleep 0.1
done
[ -s "$SCRATCH/display" ] || fail "Xvfb reported no display"
display=":$(head -n1 "$SCRATCH/display")"

# A user with an empty home, the real X platform, no data folder override.
home="$SCRATCH/home"
mkdir -p "$home" "$SCRATCH/runtime"
chmod 700 "$SCRATCH/runtime"
env -u TIDEWELL_DATA_DIR -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS \
    HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$SCRATCH/runtime" DISPLAY="$display" \
    "$prefix/bin/tidewell" >"$SCRATCH/tidewell.log" 2>&1 &
program_pid=$!

window="$(DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible --name '^Tidewell 2\.0$' 2>/dev/null | head -n1 || true)"
if [ -z "$window" ]; then
    cat "$SCRATCH/tidewell.log" >&2
    fail "the installed program mapped no window named 'Tidewell 2.0'"
fi
kill -0 "$program_pid" 2>/dev/null || fail "the installed program ended: $(cat "$SCRATCH/tidewell.log")"

# On X11 task bars tie the window to its menu entry by the window's class.
wm_class="$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$APP_ID.desktop")"
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
DISPLAY="$display" xdotool search --onlyvisible --class "^$wm_class\$" | grep -qx "$window" \
    || fail "the window's class is not $wm_class, as the desktop entry says"

scratch="$home/.local/share/tidewell"
[ "$(stat -c %a "$scratch")" = 700 ] || fail "scratch folder $scratch is not owner-only"
for step in 1 2 3 4 5 6; do
    cmp -s "$share/prompts/step$step.wav" "$scratch/audio/step$step.wav" \
        || fail "audio/step$step.wav is not the installed prompt"
done

if grep -F "$BUILD" "$SCRATCH/tidewell.log"; then
    fail "the installed program mentions the build tree"
fi
echo "installed program in $prefix started, window $window, prompts copied"
