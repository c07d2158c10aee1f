#!/usr/bin/env bash
# The NSIS installer under Wine, silent as an administrator deploys it: it installs for
# the user without asking for rights, with a Start-menu entry; the program starts from
# the installed folder (window_check.sh); an update keeps what the user changed and
# deleted and brings what the user left alone; the uninstaller leaves nothing behind.
#   installer_test.sh INSTALLER SHIPPED
# SHIPPED is the folder of the data the installer holds. Runs in the Wine prefix
# WINEPREFIX on the X display DISPLAY, with the Wine program WINE.
set -euo pipefail
installer=$(readlink -f "$1")
shipped=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")
wine=${WINE:?the Wine program, as scripts/windows.sh names it}
user=$(id -un)
installed="$WINEPREFIX/drive_c/users/$user/AppData/Local/Programs/Vadoredizavoz"
menu="$WINEPREFIX/drive_c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vadoredizavoz"
key='HKCU\Software\Vadoredizavoz\Ausgeliefert'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; else echo "FEHLER: $1"; failures=$((failures + 1)); fi
}

install() {
  "$wine" "$installer" /S
}

# What a version shipped before this one left: the file with older bytes and time
# stamp, and that time stamp in the installer's record, as GetFileTime gives it.
older_version() {  # older_version REL BYTES
  local file="$installed/${1//\\//}" seconds=1600000000
  printf '%s' "$2" > "$file"
  touch -d "@$seconds" "$file"
  local time=$(( (seconds + 11644473600) * 10000000 ))
  "$wine" reg add "$key" /v "$1" /d "$((time >> 32)).$((time & 0xFFFFFFFF))" /f > /dev/null 2>&1
}

# An installer that asks for no rights says so in its manifest: it runs as the user who
# starts it ("asInvoker"), where one that wants them says "requireAdministrator".
check "der Installer verlangt keine Administratorrechte" \
  grep -aq 'requestedExecutionLevel level="asInvoker"' "$installer"
install
check "installiert ohne Administratorrechte in AppData\\Local\\Programs" \
  test -f "$installed/vadoredizavoz.exe" -a -f "$installed/maps/index.txt" -a -f "$installed/000.bmp"
check "die Lizenz der Schrift, die die Programme tragen, liegt bei ihnen" \
  grep -q "LIBERATION font software" "$installed/Liberation-Lizenz.txt"
check "Eintrag im Startmenü" test -f "$menu/Vadoredizavoz.lnk"
check "das Programm startet aus dem installierten Ordner" \
  bash "$here/window_check.sh" "$installed" "$work/installed.png"

# An update over the user's data: "gemischt" left alone, "kasten" changed, "raute"
# deleted, the catalogue changed (one map less, one of the user's own more).
older_version 'maps\gemischt.ini' "alt"
older_version 'maps\kasten.ini' "alt"
printf 'vom Benutzer\r\n' > "$installed/maps/kasten.ini"
older_version 'maps\raute.ini' "alt"
rm "$installed/maps/raute.ini"
older_version 'maps\index.txt' "alt"
printf 'kasten\r\nmeine\r\n' > "$installed/maps/index.txt"
install
check "eine Karte, die der Benutzer ließ, wird erneuert" \
  cmp -s "$installed/maps/gemischt.ini" "$shipped/maps/gemischt.ini"
check "eine geänderte Karte bleibt" test "$(cat "$installed/maps/kasten.ini")" = "vom Benutzer"$'\r'
check "eine gelöschte Karte kommt nicht wieder" test ! -e "$installed/maps/raute.ini"
check "der geänderte Katalog behält seine Zeilen und erhält die fehlenden Namen" \
  test "$(tr -d '\r' < "$installed/maps/index.txt")" = \
       "$(printf 'kasten\nmeine\n'; tr -d '\r' < "$shipped/maps/index.txt" | grep -vx kasten)"

# The uninstaller runs from a copy of itself and returns at once.
"$wine" "$installed/Uninstall.exe" /S
waited=0
while [ -e "$installed" ] && [ "$waited" -lt 60 ]; do sleep 1; waited=$((waited + 1)); done
check "die Deinstallation entfernt den Ordner" test ! -e "$installed"
check "die Deinstallation entfernt das Startmenü" test ! -e "$menu"
check "die Deinstallation entfernt die Einträge in der Registry" \
  bash -c "! '$wine' reg query 'HKCU\\Software\\Vadoredizavoz' > /dev/null 2>&1"
echo "Installer: $failures Fehler"
[ "$failures" -eq 0 ]
