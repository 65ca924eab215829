#!/usr/bin/env bash
# run-on-small-disk.sh PROGRAM [ARGS...]
#
# Runs a test program with its temporary folder on a small disk of its own:
# a 32 MiB tmpfs mounted in a private mount namespace, which nobody else
# sees and which goes when the program ends. The test fills it up itself
# (TIDEWELL_SMALL_DISK names it). Needs root and unshare; without them the
# test is skipped (status 77).
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to mount a disk of its own"; exit 77; }
command -v unshare >/dev/null || { echo "SKIP: unshare is missing"; exit 77; }
disk="$(mktemp -d "${TMPDIR:-/tmp}/tidewell-small-disk.XXXXXX")"
trap 'rmdir "$disk" 2>/dev/null || true' EXIT
unshare --mount --propagation private bash -c '
    disk="$1"; shift
    mount -t tmpfs -o size=32m,mode=0700 tidewell-small-disk "$disk"
    TMPDIR="$disk" TIDEWELL_SMALL_DISK="$disk" "$@"
' bash "$disk" "$@"
