#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the application and the tests need.
# Installs only what is missing; refreshes the package lists first when it installs anything.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config ccache git
  # Qt 6
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev
  qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-image-formats-plugins qt6-qpa-plugins libgl-dev libegl-dev
  # Qt's own texts (colour and file dialogs) in the interface languages
  qt6-translations-l10n
  # image algorithms, frame conversion, hot-plug
  libopencv-dev libturbojpeg0-dev libjpeg62-turbo-dev libudev-dev zlib1g-dev
  # recorder
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libpulse-dev pulseaudio pulseaudio-utils
  # updater
  libsodium-dev libssl-dev openssl xdelta3
  # the window icon is packed at build time
  icoutils
  # tests and benchmarks
  libgtest-dev libbenchmark-dev ffmpeg xvfb xauth xdotool x11-utils xcompmgr
  fonts-noto-cjk fonts-dejavu-core zip unzip python3 dbus-x11 imagemagick
)

# One query for all packages; a package dpkg does not know at all counts as missing.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null \
  | awk '$NF == "installed" && $(NF-1) == "ok" { sub(/:.*/, "", $1); print $1 }' || true)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! grep -qxF -- "$p" <<<"$installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps: these packages are missing: ${missing[*]}" >&2
    echo "install-deps: sudo is not available; run this as root, then start again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
echo "install-deps: installing ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
