#!/usr/bin/env bash
# Runs every benchmark of a bench build and prints medians: the Google Benchmark
# program with repetitions, then each whole-process benchmark five times.
set -euo pipefail
build=${1:-build-bench}

if [[ -x "$build/bench/atelier_bench" ]]; then
  "$build/bench/atelier_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_display_aggregates_only=true 2>&1 | grep -E '^(Benchmark|-|.*_median)'
fi

for peer in "$build"/bench/*; do
  # bare_peer and spawn_peer are yardsticks that startup_peer runs itself.
  case "$(basename "$peer")" in atelier_bench | bare_peer | spawn_peer) continue ;; esac
  [[ -x "$peer" && -f "$peer" ]] || continue
  echo "== $(basename "$peer") (five runs)"
  for _ in 1 2 3 4 5; do "$peer"; done
done
