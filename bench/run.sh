#!/usr/bin/env bash
# Builds the benchmarks (Release, into build-bench/), runs every one of them and prints
# one table of medians with the floors, the ratios and the targets. Not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh tests
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVADO_BENCHMARKS=ON > /dev/null
ninja -C build-bench -j2 model_bench mapdata_bench window_bench editor_bench startup_bench

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Qt wants a private runtime folder and warns on every start without one.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$out}"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

for bench in model_bench mapdata_bench window_bench editor_bench; do
  echo "== $bench" >&2
  build-bench/$bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$bench.csv" --benchmark_out_format=csv >&2
done
echo "== startup_bench" >&2
(cd build-bench && ./startup_bench) > "$out/startup.csv"

echo
echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')," \
     "$(free -h | awk '/^Mem:/ {print $2}') memory; load average $load_before before," \
     "$(cut -d' ' -f1-3 /proc/loadavg) after"
echo "Medians of 9 repetitions (start-up: of 41 alternating runs, its instructions of one run each);" \
     "wall time, then CPU time."
echo
awk -F, '
  function unquote(s) { gsub(/"/, "", s); return s }
  function us(value, unit) { return value * (unit == "ns" ? 1e-3 : unit == "ms" ? 1e3 : unit == "s" ? 1e6 : 1) }
  function shown(t) { return t < 1 ? sprintf("%.1f ns", t * 1e3) : t < 1000 ? sprintf("%.1f µs", t) : sprintf("%.2f ms", t / 1e3) }
  function row(label, wall, cpu, against, ratio, target, met) {
    printf "| %s | %s | %s | %s | %s | %s | %s |\n", label, wall, cpu, against, ratio, target, met
  }
  function bench(label, name) { row(label, shown(wall[name]), shown(cpu[name]), "", "", "", "") }
  function under(label, name, limit) {
    row(label, shown(wall[name]), shown(cpu[name]), "", "", "< " shown(limit), wall[name] < limit ? "met" : "missed")
  }
  function within(label, name, floorLabel, floorName, limit,   r) {
    r = wall[name] / wall[floorName]
    row(label, shown(wall[name]), shown(cpu[name]), floorLabel " " shown(wall[floorName]),
        sprintf("%.2f / %.2f", r, cpu[name] / cpu[floorName]), "≤ " limit "x", r <= limit ? "met" : "missed")
  }
  FILENAME ~ /startup/ && $1 != "name" {
    wall["start:" $1] = $2 * 1e3; cpu["start:" $1] = $3 * 1e3; peak[$1] = $4 / 1024; counted[$1] = $5
  }
  unquote($1) ~ /_median$/ { name = unquote($1); sub(/_median$/, "", name); wall[name] = us($3, $5); cpu[name] = us($4, $5) }
  END {
    print "| Measurement | Median wall | Median CPU | Compared with | Ratio wall / CPU | Target | |"
    print "|---|---|---|---|---|---|---|"
    bench("GaugeDistance, box", "BM_GaugeDistance/1")
    bench("GaugeDistance, diamond", "BM_GaugeDistance/2")
    bench("Objective, 255 sites", "BM_Objective255")
    within("Evaluate, 255 sites x 255 candidates", "BM_Evaluate255x255",
           "arithmetic floor", "BM_EvaluateFloor255x255", 2)
    bench("MinimalCandidates, 255 candidates", "BM_MinimalCandidates255")
    bench("ReadMapFile, full map", "BM_ReadMapFileFull")
    bench("Weights text round trip, 255 sites", "BM_WeightsRoundTrip255")
    under("ComboBox1Change, full map, to the repaint", "BM_ComboBox1Change", 10000)
    under("Image0MouseDown, to the repaint", "BM_Image0MouseDown", 1000)
    under("Button1Click (apply), to the repaint", "BM_ButtonClick/Button1", 10000)
    under("Button2Click (reset), to the repaint", "BM_ButtonClick/Button2", 10000)
    under("Kartenwerkstatt: a drag step on gross, to the repaint", "BM_DragStep/iterations:200", 16000)
    under("Kartenwerkstatt: opening gross and drawing it", "BM_OpenAndDraw", 50000)
    bench("Level curves of gross", "BM_LevelCurves")
    bench("f at every pixel of gross", "BM_ObjectiveAtEveryPixel")
    bench("Start-up to the shown window: bare window", "start:bare_window")
    bench("Start-up to the shown window: toolkit floor", "start:toolkit_floor")
    within("Start-up to the shown window: program", "start:vadoredizavoz",
           "toolkit floor", "start:toolkit_floor", 1.1)
    r = wall["start:vadoredizavoz"] / wall["start:bare_window"]
    row("Start-up, program against the bare window", "", "", "bare window",
        sprintf("%.2f / %.2f", r, cpu["start:vadoredizavoz"] / cpu["start:bare_window"]), "", "")
    r = counted["vadoredizavoz"] / counted["toolkit_floor"]
    row("Start-up instructions (callgrind): bare window / toolkit floor / program",
        sprintf("%.1f / %.1f / %.1f million", counted["bare_window"] / 1e6,
                counted["toolkit_floor"] / 1e6, counted["vadoredizavoz"] / 1e6), "",
        "toolkit floor", sprintf("%.3f", r), "≤ 1.05x", r <= 1.05 ? "met" : "missed")
    for (k = 1; k <= 3; ++k) {
      split("bare_window toolkit_floor vadoredizavoz", names, " ")
      split("bare window,toolkit floor,program", labels, ",")
      if (k < 3) {
        row("Peak resident memory: " labels[k], sprintf("%.1f MiB", peak[names[k]]), "", "", "", "", "")
      } else {
        r = peak[names[3]] / peak[names[2]]
        row("Peak resident memory: program", sprintf("%.1f MiB", peak[names[3]]), "",
            sprintf("toolkit floor %.1f MiB, bare window %.1f MiB", peak[names[2]], peak[names[1]]),
            sprintf("%.3f, %.2f against the bare window", r, peak[names[3]] / peak[names[1]]),
            "≤ 1.02x", r <= 1.02 ? "met" : "missed")
      }
    }
  }
' "$out"/model_bench.csv "$out"/mapdata_bench.csv "$out"/window_bench.csv "$out"/editor_bench.csv "$out"/startup.csv
echo
echo "CPU time of a start-up runs to the program's end, the window shown and closed again; the"
echo "start-ups' callgrind profiles are left in build-bench/ as NAME.callgrind."
