#!/usr/bin/env bash
# Installs the Debian packages that a task needs (12 or 13: the names are the same; the
# browser's build runs on Debian 13), only those missing. The tasks:
#   program  building and starting the program and its maps
#   tests    the program, its tests and its benchmarks
#   fuzz     Qt and clang with libFuzzer, for the fuzz targets
#   package  building, checking and installing the Debian package
#   windows  the Windows build: mingw-w64, Qt's build from its Debian source, Wine, NSIS
#   web      the browser's build: emscripten, Qt's build from its Debian source, Node, Chromium
set -euo pipefail

[ $# -gt 0 ] || { sed -n '2,9p' "$0" >&2; exit 2; }
packages=()
for task in "$@"; do
  case "$task" in
    program) packages+=(cmake ninja-build g++ qt6-base-dev libxkbcommon-dev fonts-liberation libboost-dev
                        qt6-translations-l10n) ;;
    tests) packages+=(cmake ninja-build g++ qt6-base-dev libxkbcommon-dev fonts-liberation libboost-dev
                      qt6-translations-l10n libgtest-dev libbenchmark-dev poppler-utils valgrind) ;;
    fuzz) packages+=(cmake ninja-build qt6-base-dev libxkbcommon-dev fonts-liberation libboost-dev clang) ;;
    package) packages+=(dpkg-dev file lintian desktop-file-utils) ;;
    windows) packages+=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgtest-dev libboost-dev dpkg-dev
                        xz-utils patch perl g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
                        wine64 fonts-wine xvfb xauth x11-apps x11-utils xdotool netpbm poppler-utils fonts-liberation nsis zip unzip
                        qt6-translations-l10n) ;;
    web) packages+=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libboost-dev dpkg-dev xz-utils patch
                    fonts-liberation qt6-translations-l10n emscripten nodejs chromium zip unzip ca-certificates
                    gzip brotli)
         # Debian's npm, unless the machine's Node brings one of its own, as some do.
         command -v npm > /dev/null || packages+=(npm) ;;
    *) echo "install-deps.sh: unbekannte Aufgabe $task" >&2; exit 2 ;;
  esac
done

missing() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install() {
  [ $# -eq 0 ] && return
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installiere: $*"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@"
}

install $(missing "${packages[@]}")

# libFuzzer's runtime is the one of the clang that is installed, whichever version that is.
if [[ " $* " == *" fuzz "* ]]; then
  major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  install $(missing "libclang-rt-$major-dev")
fi
