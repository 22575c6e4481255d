#!/usr/bin/env bash
# The benchmark of the real program, against the bare toolkit on the same
# machine in the same run: start-up, the name prompt after the start-up
# timer, key to screen, peak memory and idle CPU over whole scripted games,
# and the core's own benchmark. Prints the median and the spread of every
# figure beside the figure it must reach. Not run by CI.
#
#   bash bench/run.sh
#
# RUNS (start-up and prompt runs after one warm-up, default 7), GAMES (whole
# games, default 3) and IDLE (seconds of each idle measurement, default 10)
# may be set in the environment. Everything is built in build-bench; the raw
# figures are left in build-bench/results.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
build=$root/build-bench
results=$build/results
RUNS=${RUNS:-7}
GAMES=${GAMES:-3}
IDLE=${IDLE:-10}

# ---------------------------------------------------------------- packages
# The program's own, then what only the benchmark needs: a screen without a
# monitor, X tools and headers for the watcher, a sound server with a null
# sink for the music, and perf for the probe on the start-up timer.
bash "$root/tools/install-deps.sh"
PACKAGES=(xvfb xauth x11-utils xdotool libx11-dev libxdamage-dev libxtst-dev libbenchmark-dev
          pulseaudio pulseaudio-utils linux-perf)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# ---------------------------------------------------------------- build
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARVEL_BENCH=ON -DZARVEL_TESTS=OFF >/dev/null
cmake --build "$build"
game=$build/game
zarvel=$game/zarvel
floor=$build/bench/floor/floor
xwatch=$build/bench/xwatch
rm -rf "$results"
mkdir -p "$results"

# ---------------------------------------------------------------- screen and sound
runtime=$(mktemp -d /tmp/zarvel-bench-XXXXXX)
chmod 700 "$runtime"
xvfb_pid="" pulse_pid="" probe=""
cleanup() {
  [ -n "$probe" ] && perf probe -q -d "$probe" >/dev/null 2>&1 || true
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$results/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo -display "$display" >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; exit 1; }

export DISPLAY=$display XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY PULSE_SERVER || true
# A sound server that plays into nothing, in real time, as a desktop's would.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L module-native-protocol-unix -L "module-null-sink sink_name=bench" >"$results/pulseaudio.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "the sound server did not start; the music stays off" >&2; pulse_pid=""; }

# ---------------------------------------------------------------- machine
{
  echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), nproc $(nproc)"
  echo "memory: $(awk '/MemTotal/{printf "%.1f GiB", $2/1048576}' /proc/meminfo), load: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "qt: $(pkg-config --modversion Qt6Widgets 2>/dev/null || echo '?'), fluidsynth: $(pkg-config --modversion fluidsynth)"
} | tee "$results/machine.txt"

value() { awk -v k="$1" '$1 == k { print $2 }' "$2"; }

# ---------------------------------------------------------------- 1: start-up
echo "start-up: the floor and the game in turn, one warm-up and $RUNS runs each"
cd "$game"
for i in $(seq 0 "$RUNS"); do
  "$xwatch" startup --settle 1000 -- "$floor" >"$results/floor.$i" 2>/dev/null
  "$xwatch" startup --settle 1000 -- "$zarvel" >"$results/startup.$i" 2>/dev/null
  [ "$i" -eq 0 ] && continue
  value paint_ms "$results/floor.$i" >>"$results/floor_paint_ms"
  value hwm_kib "$results/floor.$i" >>"$results/floor_hwm_kib"
  value paint_ms "$results/startup.$i" >>"$results/startup_paint_ms"
done

# ---------------------------------------------------------------- 2: the name prompt
# The start-up timer's tick is caught by a probe on the game's own handler,
# on the clock the watcher uses; without perf only the tick's due time
# (3000 ms after the start-up screen appeared) is known.
sym=$(nm "$zarvel" | awk '$3 == "_ZN6zarvel3App14IntroTimerTickEv" { print $1 }')
perf probe -q -d probe_zarvel:zarvel_bench_tick >/dev/null 2>&1 || true
if [ -n "$sym" ] && perf probe -q -x "$zarvel" -a "zarvel_bench_tick=0x$sym" >/dev/null 2>&1; then
  probe=probe_zarvel:zarvel_bench_tick
fi
echo "name prompt: one warm-up and $RUNS runs${probe:+, the tick of the timer caught by a probe}"
for i in $(seq 0 "$RUNS"); do
  if [ -n "$probe" ]; then
    "$xwatch" game --until-prompt -- perf record -q -k CLOCK_MONOTONIC -e "$probe" -o "$results/tick.$i.data" \
      -- "$zarvel" >"$results/prompt.$i" 2>/dev/null
  else
    "$xwatch" game --until-prompt -- "$zarvel" >"$results/prompt.$i" 2>/dev/null
  fi
  [ "$i" -eq 0 ] && continue
  value prompt_map_after_timer_ms "$results/prompt.$i" >>"$results/prompt_after_due_ms"
  if [ -n "$probe" ]; then
    tick=$(perf script -i "$results/tick.$i.data" -F time 2>/dev/null | head -1 | tr -d ' :')
    if [ -n "$tick" ]; then
      awk -v t="$tick" -v p="$(value prompt_map_abs_ms "$results/prompt.$i")" \
        -v s="$(value intro_map_abs_ms "$results/prompt.$i")" \
        'BEGIN { printf "%.3f\n", p - t * 1000; printf "%.3f\n", t * 1000 - s - 3000 > "/dev/stderr" }' \
        >>"$results/prompt_after_tick_ms" 2>>"$results/tick_late_ms"
    fi
  fi
done

# ---------------------------------------------------------------- 3 to 5: whole games
echo "whole games: $GAMES, each with $IDLE s of rest with the music on and $IDLE s with it off"
for g in $(seq 1 "$GAMES"); do
  rm -f "$game"/Data/scores*.dat
  "$xwatch" game --idle "$IDLE" ${pulse_pid:+--sound-server "$pulse_pid"} --samples "$results/samples.$g" \
    -- "$zarvel" >"$results/game.$g" 2>"$results/game.$g.log" || { echo "game $g failed:"; tail -3 "$results/game.$g.log"; }
  awk '$1 == "key" { print $2 }' "$results/samples.$g" >>"$results/key_ms"
  awk '$1 == "check" { print $2 }' "$results/samples.$g" >>"$results/check_ms"
  awk '$1 == "key" { print $6 }' "$results/samples.$g" >>"$results/key_pixels"
  value key_p99_ms "$results/game.$g" >>"$results/key_p99_per_game_ms"
  value peak_rss_kib "$results/game.$g" >>"$results/game_hwm_kib"
  value idle_cpu_music_on_pct "$results/game.$g" >>"$results/idle_on_pct"
  value idle_cpu_music_off_pct "$results/game.$g" >>"$results/idle_off_pct"
  value idle_cpu_music_on_pct_sound_server "$results/game.$g" >>"$results/idle_on_server_pct"
  value idle_cpu_music_on_pct_stat "$results/game.$g" >>"$results/idle_on_stat_pct"
  value idle_cpu_music_off_pct_stat "$results/game.$g" >>"$results/idle_off_stat_pct"
  grep "by thread" "$results/game.$g.log" >>"$results/idle_threads.txt" || true
done
rm -f "$game"/Data/scores*.dat

# The soundfont the game looks for first.
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
[ -f "$soundfont" ] || soundfont=/usr/share/sounds/sf2/default-GM.sf2
for i in 1 2 3; do
  (cd "$runtime" && "$build/bench/floor/synth_floor" "$soundfont" "$game/Geluid/tamorel.mid" 2) 2>/dev/null |
    awk '$1 == "hwm_kib" { print $2 }' >>"$results/synth_hwm_kib"
done

# ---------------------------------------------------------------- 6: the core
echo "core benchmark"
"$build/bench/core_bench" --benchmark_min_time=1 --benchmark_out="$results/core_bench.json" \
  --benchmark_out_format=json 2>&1 | grep -E "^(WholeGame|GuessCheck|Benchmark|-)" | tee "$results/core_bench.txt"

# ---------------------------------------------------------------- summary
# stats FILE: median min max p99 n
stats() {
  [ -s "$1" ] || { echo "nan nan nan nan 0"; return; }
  sort -g "$1" | awk '{ v[NR] = $1 } END {
    n = NR; m = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    i = 0.99 * (n - 1) + 1; lo = int(i); hi = (lo < n) ? lo + 1 : lo
    printf "%s %s %s %s %d\n", m, v[1], v[n], v[lo] + (v[hi] - v[lo]) * (i - lo), n }'
}
row() { # label file unit [p99]
  read -r med min max p99 n < <(stats "$2")
  if [ "${4:-}" = p99 ]; then
    printf "  %-52s median %8.2f %-4s p99 %8.2f  [%.2f .. %.2f]  n=%d\n" "$1" "$med" "$3" "$p99" "$min" "$max" "$n"
  else
    printf "  %-52s median %8.2f %-4s [%.2f .. %.2f]  n=%d\n" "$1" "$med" "$3" "$min" "$max" "$n"
  fi
}
med() { stats "$1" | cut -d' ' -f1; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN { if (v == "nan" || v == "") print "NOT MEASURED"; else print (v < t ? "reached" : "MISSED") }'; }

{
  echo
  echo "== Zarvel benchmark ($(date -u '+%Y-%m-%d %H:%M UTC'), Release, Xvfb 1280x1024, no window manager)"
  cat "$results/machine.txt"
  echo
  echo "1. start -> first pixels (X map and damage of the first window)"
  row "floor: maximised window, 15 menus, 60 labels" "$results/floor_paint_ms" ms
  row "zarvel: start-up screen" "$results/startup_paint_ms" ms
  ratio=$(awk -v a="$(med "$results/startup_paint_ms")" -v b="$(med "$results/floor_paint_ms")" 'BEGIN { printf "%.2f", a / b }')
  echo "     zarvel / floor = $ratio (must be within 1.5): $(verdict "$ratio" 1.5)"
  echo
  echo "2. start-up timer's tick -> name prompt shown (map)"
  row "from the tick (probe on the handler)" "$results/prompt_after_tick_ms" ms
  row "from 3000 ms after the start-up screen's map" "$results/prompt_after_due_ms" ms
  row "the tick's lateness against that due time" "$results/tick_late_ms" ms
  echo "     must be under 100 ms: $(verdict "$(med "$results/prompt_after_tick_ms")" 100)"
  echo
  echo "3. key to screen over $GAMES whole games (XTest press -> damage of the cell or row)"
  row "letter key -> its input cell" "$results/key_ms" ms p99
  row "  99th percentile per game" "$results/key_p99_per_game_ms" ms
  row "  pixels repainted per key" "$results/key_pixels" px
  row "\"juist ?\" released -> the coloured row" "$results/check_ms" ms p99
  p99=$(stats "$results/key_ms" | cut -d' ' -f4)
  echo "     key p99 must be under 16 ms: $(verdict "$p99" 16)"
  echo
  echo "4. peak resident memory (VmHWM), whole game with the music on"
  row "zarvel" "$results/game_hwm_kib" KiB
  row "floor" "$results/floor_hwm_kib" KiB
  row "synthesiser alone (the tune's instruments loaded)" "$results/synth_hwm_kib" KiB
  limit=$(awk -v a="$(med "$results/floor_hwm_kib")" -v b="$(med "$results/synth_hwm_kib")" 'BEGIN { printf "%.0f", 1.5 * (a + b) }')
  echo "     must be under 1.5 x (floor + synthesiser) = $limit KiB: $(verdict "$(med "$results/game_hwm_kib")" "$limit")"
  echo
  echo "5. idle CPU over $IDLE s between word searches (% of one core, every thread, from the scheduler's account)"
  row "music off" "$results/idle_off_pct" %
  row "  the same from /proc/PID/stat's clock ticks" "$results/idle_off_stat_pct" %
  row "music on" "$results/idle_on_pct" %
  row "  the same from /proc/PID/stat's clock ticks" "$results/idle_on_stat_pct" %
  row "  the sound server meanwhile (not counted)" "$results/idle_on_server_pct" %
  echo "     music off must be under 0.5 %: $(verdict "$(med "$results/idle_off_pct")" 0.5)"
  echo "     music on must be under 2 %: $(verdict "$(med "$results/idle_on_pct")" 2)"
  [ -n "$pulse_pid" ] || echo "     (no sound server: the music could not play, so 'music on' is not what a player hears)"
  echo
  echo "6. core benchmark: see above (games/s per CPU second; wall time includes the score file's fsync)"
} | tee "$results/summary.txt"
