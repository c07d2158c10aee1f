# Shared by the cross builds, scripts/windows.sh and scripts/web.sh, which source it from
# the clone's top: their stages and checks, and the static Qt each builds from Debian's
# own source of the Qt the Linux build uses, kept in a cache outside the clone that a new
# machine fills once.

cache=/var/cache/vadoredizavoz
qt_patches=()

# The features of Qt that no program here uses, left out of every cross-built Qt: image
# formats beyond BMP, PNG and XPM (drag and drop needs XPM for its cursors), rich-text
# export and import, the tray icon, and the widgets and dialogs the programs never show.
qt_unused_features=(
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_movie=OFF
  -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_systemtrayicon=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_undoview=OFF -DFEATURE_splashscreen=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_toolbox=OFF -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF
)

# The versions the cross builds follow, once the packages are there: Qt's (its source is
# Debian's of the same version) and Boost's (its headers are Debian's).
versions() {
  qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
  boost_root=$cache/boost-$(dpkg-query -W -f='${Version}' libboost-dev)
}

# A stage's status is its command's: a caller may test it as a condition, where a
# failing command would not stop the function.
stage() {  # stage NAME COMMAND...
  local start=$SECONDS status=0 script
  script=$(basename "$0" .sh)
  echo "=== $script: $1"
  "${@:2}" || status=$?
  echo "=== $script: $1: $((SECONDS - start)) s"
  return "$status"
}

passed=0 failed=0
check() {  # check NAME COMMAND...: a stage that checks; a failure is counted, the run goes on
  if stage "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "=== $(basename "$0" .sh): $1: FEHLER"
  fi
}

logged() {  # logged LOG COMMAND...: the output into LOG, its end shown if the command fails
  "${@:2}" > "$1" 2>&1 || { local status=$?; tail -n 40 "$1"; echo "(ganz in $PWD/$1)"; return $status; }
}

# apt-get with a sources list and package lists of its own, so that fetching a source
# package leaves the machine's apt configuration and its binary package lists alone.
private_apt() {
  local dir=$cache/apt
  mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/cache/archives/partial"
  bash "$repo/scripts/apt-archives.sh" | while read -r uri suite; do
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\n' "$uri" "$suite"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
  done > "$dir/sources.list.d/debian-src.sources"
  [ -s "$dir/sources.list.d/debian-src.sources" ] ||
    { echo "apt kennt kein Archiv für $(. /etc/os-release && echo "$VERSION_CODENAME")" >&2; return 1; }
  apt_opts=(-o APT::Sandbox::User=root -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$dir/sources.list.d"
            -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache")
  apt-get "${apt_opts[@]}" update -qq
}

# Builds Qt into PREFIX unless it is there already: the source with qt_patches applied,
# the command PREPARE (which may put files into PREFIX that the configuration names),
# then CMake with the arguments. The mark "complete" is written last, so a build that
# stopped half way is made again. Another run that builds the same Qt waits for this
# one and then takes it from the cache.
qt_build() {  # qt_build PREFIX PREPARE CMAKE-ARGUMENTS...
  local prefix=$1 prepare=$2 lock
  mkdir -p "$cache"
  exec {lock}> "$prefix.lock"
  flock "$lock"
  if [ -f "$prefix/complete" ]; then
    echo "Qt $qt_version aus dem Zwischenspeicher: $prefix"
    exec {lock}>&-
    return
  fi
  local work=$prefix.build
  rm -rf "$work" "$prefix" && mkdir -p "$work" && cd "$work"
  # apt checks every file of the source package against the archive's signed index;
  # dpkg-source then finds no keyring for its own signature check and says so (gpgv).
  # The private lists are shared by every run on the machine, one at a time.
  ( flock 9 && private_apt && apt-get "${apt_opts[@]}" source -qq --download-only "qt6-base=$qt_version" ) \
    9> "$cache/apt.lock"
  dpkg-source -x -q qt6-base_*.dsc source
  local patch
  for patch in "${qt_patches[@]}"; do patch -d source -p1 -s < "$repo/$patch"; done
  "$prepare"
  logged configure.log cmake -G Ninja -S source -B build -DCMAKE_INSTALL_PREFIX="$prefix" "${@:3}"
  logged build.log nice -n 19 cmake --build build
  logged install.log cmake --install build
  touch "$prefix/complete"
  cd "$repo" && rm -rf "$work"
  exec {lock}>&-
}

# Boost's headers for a cross build, which uses only its header-only parts (the exact
# rationals), so Debian's headers serve every system; a cross build looks for packages
# only below the roots it is given, and this one holds just them.
boost_headers() {
  mkdir -p "$boost_root/include"
  ln -sfn /usr/include/boost "$boost_root/include/boost"
}

# A cross build's data comes from the Linux map tool, which also gives the text the
# cross-built evaluation is compared with.
linux_tool() {
  cmake --preset tool > /dev/null
  nice -n 19 cmake --build --preset tool --target mapmaker data
}
