#!/usr/bin/env bash
# Installs the Debian 12 or 13 packages Quenvale needs to build, run and test, if any are missing.
set -euo pipefail

# Names that differ between the releases.
case $(. /etc/os-release && echo "${VERSION_ID:-}") in
  12) pkgconfig=pkg-config ;;
  # pkg-config is only a transitional package there.
  *) pkgconfig=pkgconf ;;
esac

packages=(
  # Build
  build-essential cmake ninja-build "$pkgconfig" ccache
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  # Translations: Qt's lupdate and lrelease with their CMake functions, and gettext's msgfmt for
  # the desktop entry and the metainfo (with AppStream's ITS rules, from appstream below)
  qt6-tools-dev qt6-l10n-tools gettext
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev libjpeg62-turbo-dev
  # The virtual camera's PipeWire stream
  libpipewire-0.3-dev
  # Run: Qt's window system plugins and the GStreamer plugins the camera streams through, PipeWire's
  # among them for cameras that only reach programs through PipeWire (see the README on libcamera)
  qt6-qpa-plugins libqt6svg6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-pipewire
  # Qt's own translations, for the texts Qt draws
  qt6-translations-l10n
  # Tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  gstreamer1.0-tools
  xvfb xdotool x11-utils openbox fonts-dejavu-core
  # The tests' private PipeWire session
  pipewire wireplumber dbus-daemon
  # Japanese, Chinese and Korean glyphs, and Hindi's (Devanagari), for the translations' text
  # fitting and screenshots; DejaVu has Arabic, Persian, Hebrew and Greek
  fonts-wqy-microhei fonts-lohit-deva
  # CI's format check
  clang-format
  # Packaging checks: desktop entry, AppStream, man page, the .deb and lintian
  desktop-file-utils appstream man-db groff-base bsdextrautils file binutils dpkg-dev lintian
  # Whole-program benchmark: GStreamer's videodiff and ximagesink, and stress-ng for a laptop's
  # memory load beside it (MEMORY_LOAD=1)
  gstreamer1.0-plugins-bad gstreamer1.0-x stress-ng
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
