#!/usr/bin/env bash
# An install into a fresh prefix holds a valid desktop entry, valid AppStream
# metainfo and the application icon, all under the one desktop id, and that
# id is the one the program announces to the desktop.
# Usage: desktop_files.sh BUILD_DIR SOURCE_DIR APP_ID
source "$(dirname "$0")/common.sh"
BUILD="$1" SOURCE="$2" APP_ID="$3"

prefix="$SCRATCH/prefix"
cmake --install "$BUILD" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/$APP_ID.desktop"
metainfo="$prefix/share/metainfo/$APP_ID.metainfo.xml"
icon="$prefix/share/icons/hicolor/scalable/apps/$APP_ID.svg"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
[ -s "$icon" ] || fail "no hicolor icon at $icon"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"
# The whole tree: the metainfo's launchable must be the installed desktop
# entry, whose icon must be found in the tree.
appstreamcli validate-tree --no-net --explain "$prefix" || fail "appstreamcli rejects the installed tree"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "tidewell" ] || fail "desktop entry starts '$(entry Exec)', not tidewell"
[ -x "$prefix/bin/tidewell" ] || fail "the program is not installed in $prefix/bin"
[ "$(entry Icon)" = "$APP_ID" ] || fail "desktop entry names icon '$(entry Icon)', not $APP_ID"
categories="$(entry Categories)"
for category in Development WebDevelopment Accessibility; do
    [[ ";$categories" == *";$category;"* ]] || fail "category $category missing from '$categories'"
done
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $APP_ID.desktop"
for element in summary description screenshots content_rating releases; do
    grep -q "<$element" "$metainfo" || fail "metainfo has no <$element>"
done

# Wayland shells and task bars find the desktop entry by the name the
# program gives itself.
grep -q "setDesktopFileName(QStringLiteral(\"$APP_ID\"))" "$SOURCE/app/main.cpp" \
    || fail "app/main.cpp does not announce the desktop id $APP_ID"

# The icon on its own is the same picture as the window icon.
cmp -s "$icon" "$SOURCE/data/icons/tidewell.svg" || fail "hicolor icon differs from the window icon"
echo "desktop entry, metainfo and icon of $APP_ID: valid"
