# Shared by the project's scripts: installing missing Debian packages and building presets.
# shellcheck shell=bash

ZORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# This machine's Debian release: 12 or 13 (what /etc/os-release says otherwise).
debian_release() {
  (
    # shellcheck disable=SC1091
    . /etc/os-release
    echo "${VERSION_ID:-unknown}"
  )
}

# Packages every build needs; the UI and the test tools add their own lists.
ZORVANE_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libhwy-dev)
ZORVANE_UI_PACKAGES=(qt6-base-dev qt6-qpa-plugins libxcb1-dev libgl-dev fonts-dejavu-core)
# The report opens in the desktop's text editor through xdg-open.
ZORVANE_UI_PACKAGES+=(xdg-utils)
ZORVANE_TEST_PACKAGES=(googletest libgtest-dev)
# The report tests compile a small locale with a "," decimal separator from its charmaps.
ZORVANE_TEST_PACKAGES+=(locales)
# The window's end-to-end test: a virtual display, a window manager, input and read-back tools.
ZORVANE_TEST_PACKAGES+=(xvfb xauth openbox xdotool x11-utils imagemagick)
# The report's end-to-end test checks Primes.txt against a sieve of its own, in Python.
ZORVANE_TEST_PACKAGES+=(python3)
# The accessibility end-to-end test: a private session bus, the accessibility bus and its
# registry, and pyatspi to read the program as a screen reader does.
ZORVANE_TEST_PACKAGES+=(dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0)
# The screen reader's end-to-end test runs Debian's Orca, speaking through speech-dispatcher and
# espeak-ng into a silent sound device; what Orca says is read from its own log.
ZORVANE_TEST_PACKAGES+=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
# The window's end-to-end tests under GNOME's and KDE's window managers (mutter; KWin with its
# Breeze frame; xrdb sets the scale), the program as a native Wayland client, and Qt's GTK theme
# plugin, which a GNOME desktop makes Qt load. Installed without what they only recommend, which
# would be whole desktops: some 700 packages for KWin alone.
ZORVANE_DESKTOP_TEST_PACKAGES=(mutter kwin-x11 kwin-style-breeze qt6-wayland qt6-gtk-platformtheme
  x11-xserver-utils)
# KWin's Alt+Tab goes through KDE's shortcut daemon: KWin 5 (Debian 12) depends on its own,
# KWin 6's (Debian 13) is a package of its own that KWin only recommends.
if [ "$(debian_release)" = 13 ]; then
  ZORVANE_DESKTOP_TEST_PACKAGES+=(kglobalacceld)
fi
# The Windows build: the mingw-w64 cross compiler (posix thread model) and 64-bit Wine to run
# its tests; icoutils makes the program's icon. GoogleTest is built from the googletest sources.
ZORVANE_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine icoutils googletest
  locales)
# Info-ZIP's zip packs the download the same way on every build.
ZORVANE_WINDOWS_PACKAGES+=(zip)
# The format check and clang-tidy, run with Debian 13's versions.
ZORVANE_FORMAT_PACKAGES=(clang-format)
ZORVANE_TIDY_PACKAGES=(clang-tidy)
# The quality gates: format and lint checks, fuzzing, desktop-file validation and the .deb.
ZORVANE_GATE_PACKAGES=(clang libclang-rt-dev appstream desktop-file-utils
  "${ZORVANE_FORMAT_PACKAGES[@]}" "${ZORVANE_TIDY_PACKAGES[@]}")
# The reproducibility check clones the commit it builds, and release files take their time
# stamp from it.
ZORVANE_GATE_PACKAGES+=(git)
# The .deb: CPack's library scan (dpkg-dev, file) and Debian's policy check, lintian.
ZORVANE_PACKAGE_PACKAGES=(dpkg-dev file lintian)
ZORVANE_GATE_PACKAGES+=("${ZORVANE_PACKAGE_PACKAGES[@]}")

# The other Debian release's system is made from Debian's packages with mmdebstrap.
ZORVANE_SYSTEM_PACKAGES=(mmdebstrap)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "error: installing packages needs root or sudo: $*" >&2
    return 1
  fi
}

package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Installs, with apt-get, those of the given packages that are not installed yet; with
# --no-install-recommends first, without the packages they only recommend.
ensure_packages() {
  local missing=() package options=()
  if [ "${1:-}" = --no-install-recommends ]; then
    options+=(--no-install-recommends)
    shift
  fi
  for package in "$@"; do
    if ! package_installed "$package"; then
      missing+=("$package")
    fi
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${options[@]}" "${missing[@]}"
}

# Everything the Linux gates of scripts/test need.
ensure_linux_test_packages() {
  ensure_packages "${ZORVANE_BUILD_PACKAGES[@]}" "${ZORVANE_UI_PACKAGES[@]}" \
    "${ZORVANE_TEST_PACKAGES[@]}" "${ZORVANE_GATE_PACKAGES[@]}"
  ensure_packages --no-install-recommends "${ZORVANE_DESKTOP_TEST_PACKAGES[@]}"
}

# Build folders live under ZORVANE_BUILD_DIR (default build/), one per preset, so several
# checkouts or people can build side by side.
ZORVANE_BUILD_DIR="${ZORVANE_BUILD_DIR:-$ZORVANE_ROOT/build}"

preset_dir() { echo "$ZORVANE_BUILD_DIR/$1"; }

# The .deb of each release that scripts/package-test built, inside the checkout, where the
# other release's system sees it too.
ZORVANE_DEB_DIR="$ZORVANE_ROOT/build/debs"

# The version in the top-level CMakeLists.txt.
project_version() {
  sed -n 's/^project(Zorvane VERSION \([0-9.]*\) .*/\1/p' "$ZORVANE_ROOT/CMakeLists.txt"
}

# Two build jobs at a time, as on the two-core CI machine, for every script (Ninja would
# otherwise start as many as the cores and two more).
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-2}"

# Configures the preset $3 of the source tree $1 in the build folder $2.
configure_tree() {
  local first=false status=0
  [ -f "$2/CMakeCache.txt" ] || first=true
  cmake --preset "$3" -S "$1" -B "$2" >/dev/null || status=$?
  # A first configure that fails (the cross compiler not installed yet, say) leaves a half-made
  # cache, which the next configure would take as it is: an unoptimized build with the host's
  # archiver. The next run starts afresh instead.
  if [ "$status" -ne 0 ] && $first; then
    rm -rf "$2/CMakeCache.txt" "$2/CMakeFiles"
  fi
  return "$status"
}

# Configures and builds the preset $3 of the source tree $1 in the build folder $2; further
# arguments go to cmake --build (--target NAME, say).
build_tree() {
  local source="$1" build="$2" preset="$3"
  shift 3
  configure_tree "$source" "$build" "$preset" && cmake --build "$build" "$@"
}

# Configures and builds one preset of this checkout in its own build folder.
build_preset() {
  local preset="$1"
  shift
  build_tree "$ZORVANE_ROOT" "$(preset_dir "$preset")" "$preset" "$@"
}

# Runs the tests of one built preset.
test_preset() {
  ctest --test-dir "$(preset_dir "$1")" --output-on-failure "${@:2}"
}
