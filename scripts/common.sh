# Shared by scripts/run and scripts/test: install the Debian packages that
# are missing, then configure and build.

set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TIDEWELL_BUILD_DIR:-$ROOT/build}"
SANITIZE_BUILD_DIR="${TIDEWELL_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"

BUILD_PACKAGES="cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-svg-dev libgl-dev libtidy-dev espeak-ng"
RUN_PACKAGES="qt6-qpa-plugins libqt6svg6 libqt6dbus6 libtidy5deb1 gstreamer1.0-plugins-base gstreamer1.0-plugins-good xdg-utils"
TEST_PACKAGES="xvfb xauth xdotool dbus-x11 at-spi2-core python3-pyatspi orca speech-dispatcher poppler-utils desktop-file-utils appstream libbenchmark-dev dpkg-dev file x11-apps libglib2.0-bin gsettings-desktop-schemas dconf-gsettings-backend"

install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        echo "Installing: ${missing[*]}"
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q -o DPkg::Lock::Timeout=600 \
            --no-install-recommends "${missing[@]}"
    fi
}

# build_tidewell [folder [cmake options...]]: configures and builds there
# (build/ by default).
build_tidewell() {
    local folder="${1:-$BUILD_DIR}"
    shift || true
    cmake -S "$ROOT" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)"
}
