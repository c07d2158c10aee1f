#!/usr/bin/env bash
# Makes the README's pictures: docs/window.png, the window after choosing the map
# "kasten" and pressing on the map at (4.50 / 4.50), and docs/editor.png, the map editor
# on the shipped source "gross" with its level curves, docs/warum-hier.png and
# docs/gewicht.png, the editor's panels after clicks on a candidate and on a site, and
# docs/see.png, the proof on the lake's shore of the map "see".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/screenshot.sh -C build/run -t data -s "choose ComboBox1 kasten; press Image0 330 330" \
  docs/window.png build/vadoredizavoz
# The editor as on a school laptop's screen of 1366 x 768.
bash scripts/screenshot.sh -s "size 1366 768" docs/editor.png build/kartenwerkstatt data/maps/gross.ini
bash scripts/screenshot.sh -s "size 1366 768; press mapArea 300 480" docs/warum-hier.png \
  build/kartenwerkstatt data/maps/gross.ini
bash scripts/screenshot.sh -s "size 1366 768; press mapArea 330 360; press mapArea 360 300" \
  docs/gewicht.png build/kartenwerkstatt data/maps/gross.ini
bash scripts/screenshot.sh -s "size 1366 768; press mapArea 360 192" docs/see.png \
  build/kartenwerkstatt data/maps/see.ini
