#!/usr/bin/env bash
# Saves a program's window as a PNG picture, without a screen: builds the program's
# target and the plugin vadoinspector (tests/package/inspector.cpp), starts the program
# offscreen in a working folder with the plugin loaded, which does the steps on the
# window as a user would, saves the window and ends the program.
#
#   bash scripts/screenshot.sh [-C FOLDER] [-s STEPS] [-t TARGETS] PICTURE PROGRAM [ARGS...]
#
# PROGRAM is a file of build/ named as its target (build/vadoredizavoz); FOLDER, default
# the current one, is where it starts; TARGETS are built besides it (such as "data" for
# build/run); STEPS as the plugin reads them, such as "choose ComboBox1 kasten; press
# Image0 330 330". Paths are taken from the current folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$PWD" steps="" targets=""
while getopts "C:s:t:" option; do
  case "$option" in
    C) folder="$OPTARG" ;;
    s) steps="$OPTARG" ;;
    t) targets="$OPTARG" ;;
    *) sed -n '8p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
if [ $# -lt 2 ]; then
  sed -n '8p' "$0" >&2
  exit 2
fi
picture="$(realpath -m "$1")" program="$(realpath -m "$2")" folder="$(realpath -m "$folder")"
shift 2
cd "$root"

bash scripts/install-deps.sh tests
cmake --preset release >/dev/null
# shellcheck disable=SC2086 # the targets are words
cmake --build --preset release --target vadoinspector "$(basename "$program")" $targets

cd "$folder"
# A data folder of its own, so that no draft the editor kept of this user's work asks
# its question in the picture, and the steps' changes leave none behind.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
XDG_DATA_HOME="$data" QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH="$root/build/tests/package" \
  QT_QPA_GENERIC_PLUGINS=vadoinspector VADO_SCREENSHOT="$picture" VADO_STEPS="$steps" \
  timeout 60 "$program" "$@"
echo "$picture"
