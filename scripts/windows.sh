#!/usr/bin/env bash
# The Windows build, made here: mingw-w64 and a static Qt built from Debian's own source
# of the Qt the Linux build uses, both kept in a cache outside the clone; then the
# programs (vadoredizavoz.exe, mapmaker.exe, kartenwerkstatt.exe), the test suite under Wine, the comparison of "mapmaker show" with Linux, a
# screenshot of the window under Xvfb, the portable ZIP and the NSIS installer with its
# silent install test. Every stage prints its time; the last line counts the checks.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
source scripts/cross_build.sh

# Wine spells a Windows file name in the Unix locale's encoding, and a minimal system has
# none but ASCII: in a UTF-8 locale every name a Windows user gives can be a file.
export LC_ALL=C.UTF-8
# Wine is the cross build's emulator; the checks take its path from here.
WINE=$(sed -n 's/^set(CMAKE_CROSSCOMPILING_EMULATOR \(.*\))$/\1/p' cmake/mingw-w64.cmake)
export WINE
wine=$WINE
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

total_start=$SECONDS
stage "Pakete" bash scripts/install-deps.sh windows
versions

# Qt's configuration for Windows: the static libraries of Core, Gui, Widgets and Test
# with the Windows platform plugin (the tests run on it too, under Xvfb) and the bundled
# zlib, libpng, PCRE2 and HarfBuzz. Everything the programs do not use is left out, so
# that a machine without the cache builds it in well under an hour on two cores: the
# other plugins, FreeType, OpenGL, the modules beyond Widgets, the image formats beyond
# BMP, PNG and XPM (drag and drop needs XPM for its cursors), rich-text export and
# import, PDF, and the widgets and dialogs the programs never show.
qt_flags=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=$host_cmake_dir
  -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF
  -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF
  -DFEATURE_freetype=OFF -DINPUT_freetype=no
  "${qt_unused_features[@]}"
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
)
qt_patches=(scripts/windows/qt-no-wintab.patch scripts/windows/qt-no-opengl.patch)
compiler_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
qt_key=$( { echo "${qt_flags[*]}"; echo "$compiler_version"; cat "${qt_patches[@]}" cmake/mingw-w64.cmake; } |
          sha256sum | cut -c1-12)
qt_prefix=$cache/qt-$qt_version-$qt_key

# GoogleTest for Windows, from the source that Debian's libgtest-dev ships.
gtest_version=$(dpkg-query -W -f='${Version}' libgtest-dev)
gtest_prefix=$cache/gtest-$gtest_version-$( { echo "$compiler_version"; cat cmake/mingw-w64.cmake; } |
                                            sha256sum | cut -c1-12)

gtest_build() {
  exec {lock}> "$gtest_prefix.lock"
  flock "$lock"
  [ -f "$gtest_prefix/complete" ] && { exec {lock}>&-; return; }
  local work
  work=$(mktemp -d)
  cmake -G Ninja -S /usr/src/googletest -B "$work" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$gtest_prefix" > /dev/null
  nice -n 19 cmake --build "$work" > /dev/null
  rm -rf "$gtest_prefix"
  cmake --install "$work" > /dev/null
  touch "$gtest_prefix/complete"
  rm -rf "$work"
  exec {lock}>&-
}

# A fresh Wine prefix of its own for this run, with an X display of its own (Xvfb) for
# the windows, removed at the end. It is a Windows with its system fonts and none of
# ours: Wine would see this machine's fonts through fontconfig, and an empty
# configuration hides them; Wine's own system fonts (Tahoma, MS Sans Serif, Courier,
# from Debian's fonts-wine) go where Windows keeps them, as Debian's Wine does not find
# them in its data folder once fontconfig sees nothing, and a window without them draws
# every text as empty boxes.
wine_start() {
  WINEPREFIX=$(mktemp -d /tmp/vadoredizavoz-wine-XXXXXX)
  export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$WINEPREFIX/display" 2> /dev/null &
  xvfb_pid=$!
  trap wine_end EXIT
  local waited=0
  until [ -s "$WINEPREFIX/display" ]; do
    [ "$waited" -lt 300 ] || { echo "Xvfb hat nach 30 s keine Anzeige geöffnet" >&2; return 1; }
    sleep 0.1; waited=$((waited + 1))
  done
  export DISPLAY=:$(cat "$WINEPREFIX/display")
  printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$WINEPREFIX/no-fonts.conf"
  export FONTCONFIG_FILE=$WINEPREFIX/no-fonts.conf
  "$wine" wineboot -i > /dev/null 2>&1
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wine_separator .
  # A program that crashes ends at once, rather than waiting in Wine's debugger until its
  # test times out.
  wine_reg 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' Debugger false
}

wine_end() {
  "$(dirname "$wine")/wineserver" -k 2> /dev/null || true
  kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$WINEPREFIX"
}

# The window was designed in Windows' "MS Sans Serif" and "Courier New", whose metrics
# Wine's fonts of those names do not have; the tests that compare its text layout with
# the designed sizes run with Liberation Sans and Liberation Mono, which have them, as
# the only fonts, answering to those names (a replacement yields to a font of the name).
designed_fonts() {  # designed_fonts on|off
  local fonts=$WINEPREFIX/drive_c/windows/Fonts replacements='HKCU\Software\Wine\Fonts\Replacements'
  rm -f "$fonts"/*
  if [ "$1" = on ]; then
    cp /usr/share/fonts/truetype/liberation/Liberation{Sans,Mono}-*.ttf "$fonts/"
    wine_reg "$replacements" "MS Sans Serif" "Liberation Sans"
    wine_reg "$replacements" "Courier New" "Liberation Mono"
  else
    cp /usr/share/wine/fonts/* "$fonts/"
    "$wine" reg delete "$replacements" /f > /dev/null 2>&1 || true
  fi
  "$(dirname "$wine")/wineserver" -w
}

wine_reg() {  # wine_reg KEY NAME VALUE
  "$wine" reg add "$1" /v "$2" /d "$3" /f > /dev/null 2>&1
}

# The decimal separator of the regional settings, as a Windows user sets it.
wine_separator() {
  wine_reg 'HKCU\Control Panel\International' sDecimal "$1"
}

windows_build() {
  boost_headers
  export VADO_QT_WINDOWS=$qt_prefix VADO_GTEST_WINDOWS=$gtest_prefix VADO_BOOST_WINDOWS=$boost_root
  # Afresh each time, so that a Qt of other flags, in a folder of its own, is found.
  cmake --preset windows --fresh > /dev/null
  nice -n 19 cmake --build --preset windows
}

# The suite under Wine, its counts kept for the closing line: first every test without
# any font of ours, then those labelled designed_fonts with the designed fonts' stand-ins.
# Its windows are left unmanaged: with no window manager on the display, Wine waits two
# seconds for one whenever a managed window is hidden, as is every message box the tests
# close. The window check, which looks at the window as a person sees it, has them
# managed again. On a busy machine a test process under Wine now and then does not end
# after its test has passed, or a window is not active in time; such a test runs once
# more, and the runs that needed it are counted and named.
suite() {
  wine_reg 'HKCU\Software\Wine\X11 Driver' Managed N
  ctest --preset windows -j2 -LE designed_fonts --repeat until-pass:2 2>&1 | tee build-windows/suite.log
  designed_fonts on
  ctest --preset windows -j2 -L designed_fonts --repeat until-pass:2 2>&1 | tee build-windows/suite-designed-fonts.log
  designed_fonts off
  "$wine" reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f > /dev/null 2>&1
  local log
  for log in build-windows/suite.log build-windows/suite-designed-fonts.log; do
    local total failed
    total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log")
    failed=$(sed -n 's/.*, \([0-9]*\) tests failed out of .*/\1/p' "$log")
    # Without ctest's summary the run did not go to its end.
    [ -n "$total" ] || { total=1 failed=1; }
    suite_total=$((suite_total + total)) suite_failed=$((suite_failed + failed))
    suite_skipped=$((suite_skipped + $(grep -c '(Skipped)$' "$log" || true)))
  done
  local again
  again=$(grep -hE '\*\*\*(Failed|Timeout|Exception)' build-windows/suite.log build-windows/suite-designed-fonts.log |
          sed 's/^.*Test *#[0-9]*: \([^ ]*\).*\*\*\*\([A-Za-z]*\).*/\1 (\2)/' | sort -u || true)
  echo "Testsuite: $(printf "%s" "$again" | grep -c . || true) Tests liefen ein zweites Mal${again:+:}"
  [ -z "$again" ] || printf '%s\n' "$again" | sed 's/^/  /'
  [ "$suite_failed" -eq 0 ]
}

# The portable ZIP and the installer, and the ZIP's layout: the programs beside the
# pictures and maps\, in one folder.
packages() {
  rm -rf build-windows/package build-windows/portable
  (cd build-windows && cpack -B package > /dev/null) || return 1
  unzip -q build-windows/package/vadoredizavoz-*-windows.zip -d build-windows/portable || return 1
  local top=build-windows/portable/vadoredizavoz-$project_version-windows
  for file in vadoredizavoz.exe mapmaker.exe kartenwerkstatt.exe Liberation-Lizenz.txt 000.bmp cursor.bmp maps/index.txt maps/kasten.ini maps/kasten.bmp; do
    [ -f "$top/$file" ] || { echo "ZIP: $file fehlt"; return 1; }
  done
  ls -l build-windows/package/vadoredizavoz-*-windows.{zip,exe}
}

stage "Qt $qt_version für Windows" qt_build "$qt_prefix" true \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" "${qt_flags[@]}"
stage "GoogleTest $gtest_version für Windows" gtest_build
stage "Linux: mapmaker und die Karten" linux_tool
wine_start
stage "Programme für Windows" windows_build
project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)

suite_total=0 suite_failed=0 suite_skipped=0
stage "Testsuite unter Wine" suite || true
check "mapmaker.exe show gegen Linux, Punkt und Komma" \
  bash tests/windows/show_compare.sh build-tool/mapmaker build-windows/mapmaker.exe build-tool/run/maps
check "mapmaker.exe build jeder ausgelieferten Quelle gegen Linux" \
  bash tests/windows/picture_compare.sh build-windows/mapmaker.exe data/maps build-tool/run/maps
check "mapmaker.exe blatt jeder ausgelieferten Quelle gegen Linux" \
  bash tests/windows/worksheet_compare.sh build-tool/mapmaker build-windows/mapmaker.exe data/maps
check "ZIP und Installer" packages
check "Fenster unter Wine und Xvfb aus dem ZIP" bash tests/windows/window_check.sh \
  "build-windows/portable/vadoredizavoz-$project_version-windows" build-windows/window-windows.png
check "Installer still unter Wine" bash tests/windows/installer_test.sh \
  build-windows/package/vadoredizavoz-$project_version-windows.exe build-tool/run
passed=$((passed + suite_total - suite_failed - suite_skipped))
failed=$((failed + suite_failed))
echo "=== windows: alles: $((SECONDS - total_start)) s"
echo "windows: $passed passed, $failed failed, $suite_skipped skipped under Wine"
[ "$failed" -eq 0 ]
