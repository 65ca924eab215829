#!/usr/bin/env bash
# run-unprivileged.sh PROGRAM DATA_FOLDER [ARGS...]
#
# Runs a test program as an unprivileged user (nobody), as a user meets the
# program, with a folder that belongs to another user (root) handed to it
# in TIDEWELL_OTHER_USERS_FOLDER. The program and the data folder are copied
# to a place the user may read; its home and temporary folder are its own.
# Needs root and setpriv; without them the test is skipped (status 77).
set -euo pipefail
program="$1"; data="$2"; shift 2
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to become another user"; exit 77; }
command -v setpriv >/dev/null || { echo "SKIP: setpriv is missing"; exit 77; }
user_id=65534   # nobody

work="$(mktemp -d "${TMPDIR:-/tmp}/tidewell-unprivileged.XXXXXX")"
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
cp "$program" "$work/test"
cp -r "$data" "$work/data"
chmod -R a+rX "$work/test" "$work/data"
mkdir -p "$work/home" "$work/tmp" "$work/others/tidewell"
chown "$user_id:$user_id" "$work/home" "$work/tmp"
chmod 0700 "$work/home" "$work/tmp"
chmod 0755 "$work/others/tidewell"   # root's, readable by all

cd "$work/home"
exec setpriv --reuid="$user_id" --regid="$user_id" --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp" \
        QT_QPA_PLATFORM=offscreen TIDEWELL_DATA_DIR="$work/data" \
        TIDEWELL_OTHER_USERS_FOLDER="$work/others/tidewell" \
        "$work/test" "$@"
