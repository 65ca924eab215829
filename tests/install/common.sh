# Shared by the install checks: failing with a message, a scratch folder
# removed on exit, and the checks on an installed data folder.

set -euo pipefail
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND" >&2' ERR

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A scratch folder for this check, removed however the check ends. Other
# clean-up (processes) goes in extra_cleanup, which a check may redefine.
SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/tidewell-install.XXXXXX")"
extra_cleanup() { :; }
cleanup() {
    extra_cleanup || true
    rm -rf "$SCRATCH"
}
trap cleanup EXIT

# The pictures the program loads from its data folder.
ARTWORK="tidewell waterpump new open save cut copy paste undo print font image email"

# check_data_folder SHARE SOURCE: SHARE (an installed share/tidewell) holds
# the six spoken prompts, the artwork, and every help file and picture of the
# source folder SOURCE/data, unchanged.
check_data_folder() {
    local share="$1" source="$2"
    local step name file
    for step in 1 2 3 4 5 6; do
        [ -s "$share/prompts/step$step.wav" ] || fail "prompt step$step.wav missing in $share/prompts"
    done
    for name in $ARTWORK; do
        [ -s "$share/icons/$name.svg" ] || fail "picture $name.svg missing in $share/icons"
    done
    for file in "$source"/data/help/* "$source"/data/icons/*; do
        [ -f "$file" ] || continue
        local relative="${file#"$source"/data/}"
        cmp -s "$file" "$share/$relative" || fail "$relative missing or different in $share"
    done
}
