#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each for a bounded time on its
# corpus (and its dictionary, tests/fuzz/TARGET.dict, where there is one). Fails when a target
# crashes or finds an input that breaks it. One line of figures per target: executions,
# coverage (edges, features) and the corpus size.
#   scripts/fuzz.sh [SECONDS] [TARGET...]    (default 20 seconds, every target)
#   FUZZ_JOBS=N     build jobs (default: every core)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-20}
if ! [[ "$SECONDS_PER_TARGET" =~ ^[0-9]+$ ]] || (( SECONDS_PER_TARGET < 1 )); then
  echo "fuzz.sh: the time budget must be a whole number of seconds, not '$SECONDS_PER_TARGET'" >&2
  exit 2
fi
shift $(( $# > 0 ? 1 : 0 ))
# every reader of outside input: the save file, the language files, level definitions, the
# editor's layout slots, the services' settings, driver scripts and the notification store
ALL_TARGETS=(kv_store lang_file level_definition layout_slot service_settings script notification_store)
TARGETS=("${@:-${ALL_TARGETS[@]}}")
for target in "${TARGETS[@]}"; do
  if [[ ! " ${ALL_TARGETS[*]} " == *" $target "* ]]; then
    echo "fuzz.sh: no fuzz target '$target' (known: ${ALL_TARGETS[*]})" >&2
    exit 2
  fi
done
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-$(nproc)}" --target "${TARGETS[@]/#/fuzz_}"

BUILD=build/fuzz
status=0
for target in "${TARGETS[@]}"; do
  exe=$(find "$BUILD" -type f -name "fuzz_$target" -perm -u+x | head -n 1)
  if [[ -z "$exe" ]]; then
    echo "fuzz.sh: fuzz_$target was not built" >&2
    exit 1
  fi
  corpus=tests/fuzz/corpus/$target
  dict=()
  [[ -f tests/fuzz/$target.dict ]] && dict=(-dict="tests/fuzz/$target.dict")
  # new inputs go to a scratch folder; the committed corpus is only read
  scratch=$(mktemp -d)
  artifacts=$(mktemp -d)
  echo "== fuzz_$target for ${SECONDS_PER_TARGET}s"
  if ! "$exe" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 "${dict[@]}" \
       -artifact_prefix="$artifacts/" -print_final_stats=1 "$scratch" "$corpus" >"$artifacts/log.txt" 2>&1; then
    echo "fuzz.sh: fuzz_$target failed; the input that broke it:" >&2
    tail -n 40 "$artifacts/log.txt" >&2
    ls "$artifacts" >&2
    status=1
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$artifacts/log.txt" | tail -n 1)
    last=$(grep -E "^#[0-9]+" "$artifacts/log.txt" | tail -n 1)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    corp=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<<"$last")
    echo "fuzz_$target: ${runs:-?} runs in ${SECONDS_PER_TARGET}s, no finding; coverage ${cov:-?} edges, ${ft:-?} features; corpus ${corp:-?} inputs"
    rm -rf "$artifacts"
  fi
  rm -rf "$scratch"
done
exit $status
