#!/usr/bin/env bash
# The Debian package made by CPack: it holds the program, its data and the
# desktop files under /usr, and declares every package the program needs to
# run, by their real Debian names.
# Usage: debian_package.sh BUILD_DIR SOURCE_DIR APP_ID
source "$(dirname "$0")/common.sh"
BUILD="$1" SOURCE="$2" APP_ID="$3"

cpack -G DEB -B "$SCRATCH/cpack" --config "$BUILD/CPackConfig.cmake" >"$SCRATCH/cpack.log" 2>&1 \
    || { cat "$SCRATCH/cpack.log" >&2; fail "cpack could not make the package"; }
shopt -s nullglob
debs=("$SCRATCH"/cpack/tidewell_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one tidewell_*.deb, found: ${debs[*]:-none}"
deb="${debs[0]}"

# The control fields.
dpkg-deb -I "$deb"
[ "$(dpkg-deb -f "$deb" Package)" = tidewell ] || fail "package is not named tidewell"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
[[ "$(dpkg-deb -f "$deb" Version)" == 2.0* ]] || fail "version is not 2.0"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"

# The names the package depends on, versions and alternatives taken apart.
depends="$(dpkg-deb -f "$deb" Depends)"
mapfile -t names < <(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$')
depends_on() {
    local name
    for name in "${names[@]}"; do [ "$name" = "$1" ] && return 0; done
    return 1
}
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6printsupport6 \
              libqt6svg6 libtidy5deb1 qt6-qpa-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good xdg-utils; do
    depends_on "$needed" || fail "Depends lacks $needed: $depends"
done
# Every name is a real Debian package (the test machine has them all
# installed, as the program's run-time packages).
for name in "${names[@]}"; do
    dpkg-query -W "$name" >/dev/null 2>&1 || apt-cache show "$name" >/dev/null 2>&1 \
        || fail "Depends names $name, which is no Debian package"
done

# The contents: everything under /usr, the program and all of its data.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|; s|/$||' >"$SCRATCH/contents"
grep -v -e '^/usr' -e '^/$' -e '^$' "$SCRATCH/contents" && fail "the package puts files outside /usr"
has() { grep -qx "$1" "$SCRATCH/contents" || fail "the package lacks $1"; }
has /usr/bin/tidewell
for step in 1 2 3 4 5 6; do has "/usr/share/tidewell/prompts/step$step.wav"; done
has "/usr/share/applications/$APP_ID.desktop"
has "/usr/share/metainfo/$APP_ID.metainfo.xml"
has "/usr/share/icons/hicolor/scalable/apps/$APP_ID.svg"
has /usr/share/doc/tidewell/copyright
has /usr/share/doc/tidewell/COPYING
grep -q '^/usr/bin/tst_' "$SCRATCH/contents" && fail "the package carries test programs"

root="$SCRATCH/root"
dpkg-deb -x "$deb" "$root"
check_data_folder "$root/usr/share/tidewell" "$SOURCE"
program="$root/usr/bin/tidewell"
file "$program" | grep -q 'ELF.*, stripped' || fail "the program is not a stripped executable: $(file "$program")"

# Each library the program links is provided by a package it depends on.
ldd "$program" >"$SCRATCH/libraries"
for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path="$(awk -v lib="$library" '$1 == lib && $2 == "=>" {print $3; exit}' "$SCRATCH/libraries")"
    [ -n "$path" ] || fail "library $library of the program is not on this system"
    owner=""
    for candidate in "$path" "$(realpath "$path")" "${path#/usr}" "/usr${path}"; do
        owner="$(dpkg-query -S "$candidate" 2>/dev/null | head -n1 | cut -d: -f1)" && [ -n "$owner" ] && break
    done
    [ -n "$owner" ] || fail "no Debian package owns $path ($library)"
    depends_on "$owner" || fail "the program links $library of $owner, which Depends lacks: $depends"
done
echo "package $(basename "$deb") checked"
