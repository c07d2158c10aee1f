#!/usr/bin/env bash
# The browser's build, made here on Debian 13: its emscripten and a static Qt for
# WebAssembly built from its own Qt source, kept in a cache outside the clone; then the
# site (build-web/site/: a start page, the program's and the editor's pages and all they
# load) and its ZIP, "mapmaker show" as the browser's
# evaluation runs it under Node against Linux's, and the pages in headless Chromium.
# Every stage prints its time; the last line counts the checks.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
source scripts/cross_build.sh

# The pages need Qt 6.8's WebAssembly platform (text from input methods, the widgets
# mirrored for screen readers) and the emscripten it is built with: Debian 13's.
if [ "$(. /etc/os-release && echo "$VERSION_CODENAME")" != trixie ]; then
  echo "web.sh: Die Seiten für den Browser werden mit Qt 6.8 und emscripten 3.1.69 aus Debian 13" >&2
  echo "(trixie) gebaut; dieses System ist $(. /etc/os-release && echo "$PRETTY_NAME")." >&2
  echo "Bitte in einem Debian 13 ausführen, etwa in einem mit debootstrap gemachten Root" >&2
  echo "(siehe README, „Im Browser“)." >&2
  exit 2
fi

total_start=$SECONDS
stage "Pakete" bash scripts/install-deps.sh web
versions

# Qt's configuration for the browser: the static libraries of Core, Gui and Widgets with
# the WebAssembly platform plugin, which draws through WebGL (so OpenGL ES and EGL stay
# on), and the bundled zlib, libpng, PCRE2, FreeType and HarfBuzz. Everything the
# programs do not use is left out, as for Windows, except the ZIP writer, which comes
# with the ODF writer: the editor's page hands an exported map over as a ZIP.
qt_flags=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_thread=OFF -DFEATURE_vulkan=OFF -DFEATURE_testlib=OFF
  -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF
  "${qt_unused_features[@]}" -DFEATURE_textodfwriter=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
)
qt_patches=(scripts/web/qt-accessible-text.patch)

# Debian 13 builds its Qt so that a program links no plugin unless it asks for it
# (enable_skip_plugins.patch); a page's program then starts without the WebAssembly
# platform and stops at once. This Qt takes its plugins as Qt itself does. emscripten
# provides EGL in JavaScript, so Qt's search for its library finds none; an empty
# library stands in, and links to nothing.
qt_prepare() {
  patch -d source -R -p1 -s < source/debian/patches/enable_skip_plugins.patch
  mkdir -p "$qt_prefix/lib"
  echo 'void vadoredizavoz_egl_is_javascript(void) {}' > "$qt_prefix/lib/egl.c"
  emcc -c "$qt_prefix/lib/egl.c" -o "$qt_prefix/lib/egl.o"
  emar rcs "$qt_prefix/lib/libEGL.a" "$qt_prefix/lib/egl.o"
}

emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
qt_key=$( { echo "${qt_flags[*]}"; echo "$emscripten_version"; cat "${qt_patches[@]}"; declare -f qt_prepare; } |
          sha256sum | cut -c1-12)
qt_prefix=$cache/qt-web-$qt_version-$qt_key

# Qt looks for emscripten in an SDK's folder ($EMSDK, whose .emscripten names the root
# below it, and runs emcc from there); Debian's emscripten is laid out as one.
emsdk() {
  EMSDK=$cache/emsdk-$emscripten_version
  export EMSDK
  mkdir -p "$EMSDK/upstream/emscripten"
  echo "EMSCRIPTEN_ROOT = '/upstream/emscripten'" > "$EMSDK/.emscripten"
  ln -sfn /usr/share/emscripten/* "$EMSDK/upstream/emscripten/"
  ln -sfn /usr/bin/emcc /usr/bin/em++ "$EMSDK/upstream/emscripten/"
}

emsdk
# emscripten's optimizer needs Debian's acorn, which node finds here.
export NODE_PATH=/usr/share/nodejs
stage "Qt $qt_version für WebAssembly" qt_build "$qt_prefix" qt_prepare \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  "${qt_flags[@]}" -DEGL_LIBRARY="$qt_prefix/lib/libEGL.a"
stage "Linux: mapmaker und die Karten" linux_tool

site() {
  boost_headers
  export VADO_QT_WEB=$qt_prefix VADO_BOOST_WEB=$boost_root
  cmake --preset web --fresh > /dev/null
  nice -n 19 cmake --build --preset web
}
stage "Seiten für den Browser" site
ls -l build-web/vadoredizavoz-*-web.zip

# Playwright as the lock file pins it, checked against its hashes; it drives Debian's
# Chromium and downloads no browser of its own. The registry is trusted as the system
# trusts it (Debian's certificates, and those the machine adds for a network of its own).
browser_tests() {
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error --cafile=/etc/ssl/certs/ca-certificates.crt &&
   node --test browser_test.mjs)
}

check "mapshow unter Node gegen mapmaker show, Punkt und Komma" \
  bash tests/web/show_compare.sh build-tool/mapmaker build-web/mapshow.js build-tool/run/maps
check "Die Seiten in Chromium" browser_tests
echo "=== web: alles: $((SECONDS - total_start)) s"
echo "web: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
