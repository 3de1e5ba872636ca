#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each for a bounded time on its
# corpus. Fails when a target crashes or finds an input that breaks it.
#   scripts/fuzz.sh [SECONDS]     (default 20 per target)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-20}
if ! [[ "$SECONDS_PER_TARGET" =~ ^[0-9]+$ ]] || (( SECONDS_PER_TARGET < 1 )); then
  echo "fuzz.sh: the time budget must be a whole number of seconds, not '$SECONDS_PER_TARGET'" >&2
  exit 2
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_kv_store fuzz_lang_file fuzz_level_definition fuzz_layout_slot

BUILD=build/fuzz
status=0
for target in kv_store lang_file level_definition layout_slot; do
  exe=$(find "$BUILD" -type f -name "fuzz_$target" -perm -u+x | head -n 1)
  if [[ -z "$exe" ]]; then
    echo "fuzz.sh: fuzz_$target was not built" >&2
    exit 1
  fi
  corpus=tests/fuzz/corpus/$target
  # new inputs go to a scratch folder; the committed corpus is only read
  scratch=$(mktemp -d)
  artifacts=$(mktemp -d)
  echo "== fuzz_$target for ${SECONDS_PER_TARGET}s"
  if ! "$exe" -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$artifacts/" -print_final_stats=0 "$scratch" "$corpus" >"$artifacts/log.txt" 2>&1; then
    echo "fuzz.sh: fuzz_$target failed; the input that broke it:" >&2
    tail -n 40 "$artifacts/log.txt" >&2
    ls "$artifacts" >&2
    status=1
  else
    grep -E "^Done|DONE" "$artifacts/log.txt" | tail -n 1 || true
    rm -rf "$artifacts"
  fi
  rm -rf "$scratch"
done
exit $status
