#!/usr/bin/env bash
# Builds the Debian package (none without dpkg-shlibdeps; its Depends names the Qt
# libraries; lintian has nothing to say), installs it, starts the installed launcher
# offscreen with a fresh HOME, checks the window and the shipped maps, checks that a
# newer version's data reaches the user's folder without overwriting the user's
# changes, and removes the package again. Needs root; runs after scripts/test.sh has
# built build/; installs what it needs itself.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash scripts/install-deps.sh package
cmake --build build
fail() { echo "Pakettest: $*" >&2; exit 1; }

# Without dpkg-shlibdeps no package is built: hidden here in a mount namespace of its
# own, behind a file that cannot be run.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
: > "$scratch/leer"
if unshare -m sh -c 'mount --bind "$1/leer" /usr/bin/dpkg-shlibdeps && cd build &&
                     cpack -G DEB -B "$1/ohne" >"$1/ohne.log" 2>&1' sh "$scratch"; then
  fail "ohne dpkg-shlibdeps wurde ein Paket gebaut"
fi
grep -q "dpkg-shlibdeps fehlt" "$scratch/ohne.log" || fail "ohne dpkg-shlibdeps: $(tail -n 3 "$scratch/ohne.log")"

(cd build && cpack -G DEB -B package >"$scratch/cpack.log" 2>&1) || fail "cpack: $(tail -n 3 "$scratch/cpack.log")"
deb=$(ls build/package/vadoredizavoz_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation; do
  grep -qw "$library" <<<"$depends" || fail "Depends nennt $library nicht: $depends"
done
report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $report"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null

home=$(mktemp -d)
trap 'rm -rf "$scratch" "$home"; apt-get remove -y -qq vadoredizavoz >/dev/null 2>&1 || true' EXIT
user="$home/.local/share/vadoredizavoz"
start() {  # start [COMMAND [ARGUMENTS...]], by default the program
  env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen \
    QT_PLUGIN_PATH="$PWD/build/tests/package" QT_QPA_GENERIC_PLUGINS=vadoinspector \
    timeout 60 "${@:-vadoredizavoz}" 2>/dev/null
}

out=$(start) || fail "das installierte Programm startete nicht"
grep -qx "Fenster: Vadoredizavoz" <<<"$out" || fail "kein Fenster: $out"
while IFS= read -r name; do
  name=${name%$'\r'}
  grep -qxF "Karte: $name" <<<"$out" || fail "Karte $name fehlt in der Auswahl"
  [ -f "$user/maps/$name.ini" ] && [ -f "$user/maps/$name.bmp" ] || fail "Karte $name nicht kopiert"
done < data/maps/index.txt
[ -f "$user/000.bmp" ] && [ -f "$user/cursor.bmp" ] || fail "Start- oder Nadelbild fehlt"
grep -q "^Exec=vadoredizavoz$" /usr/share/applications/vadoredizavoz.desktop || fail "Desktop-Eintrag"
for entry in vadoredizavoz kartenwerkstatt; do
  report=$(desktop-file-validate /usr/share/applications/$entry.desktop 2>&1)
  [ -z "$report" ] || fail "desktop-file-validate: $report"
done
# The map editor opens a map of the user's folder that the program's start copied there.
out=$(start kartenwerkstatt "$user/maps/kasten.ini") || fail "die Kartenwerkstatt startete nicht"
grep -qx "Fenster: kasten.ini – Kartenwerkstatt" <<<"$out" || fail "Kartenwerkstatt: $out"
[ -f /usr/share/icons/hicolor/32x32/apps/vadoredizavoz.png ] || fail "Symbol fehlt"

# A newer version: a new map, a changed one the user changed too, a changed one the
# user left alone, and one the user deleted.
shipped=/usr/share/vadoredizavoz/maps
echo "; vom Benutzer" >> "$user/maps/kasten.ini"
rm "$user/maps/null.ini"
printf '; neu\r\n' >> "$shipped/kasten.ini"
printf '; neu\r\n' >> "$shipped/raute.ini"
cp "$shipped/raute.ini" "$shipped/neu.ini"
cp "$shipped/raute.bmp" "$shipped/neu.bmp"
printf 'neu\r\n' >> "$shipped/index.txt"
out=$(start) || fail "zweiter Start"
rm "$shipped/neu.ini" "$shipped/neu.bmp"
grep -qxF "Karte: neu" <<<"$out" || fail "neue Karte nicht in der Auswahl"
[ -f "$user/maps/neu.ini" ] || fail "neue Karte nicht kopiert"
tail -n1 "$user/maps/kasten.ini" | grep -q "vom Benutzer" || fail "Änderung des Benutzers überschrieben"
cmp -s "$shipped/raute.ini" "$user/maps/raute.ini" || fail "unveränderte Karte nicht erneuert"
[ ! -e "$user/maps/null.ini" ] || fail "gelöschte Karte zurückgebracht"

apt-get remove -y -qq vadoredizavoz >/dev/null
[ ! -e /usr/bin/vadoredizavoz ] && [ ! -e /usr/share/vadoredizavoz/maps/kasten.ini ] ||
  fail "Paket nicht sauber entfernt"
echo "Pakettest: 1 passed, 0 failed"
