#!/usr/bin/env bash
# Fills the eleven other languages with copies of the English texts until they are
# translated. Leaves a language alone once its file differs from English.
set -euo pipefail
dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../assets/lang" && pwd)"
for lang in spanish portuguese french italian dutch frisian german russian chinese korean japanese; do
  for suffix in "" Ach; do
    target="$dir/$lang$suffix.lang"
    if [[ -e "$target" ]] && ! cmp -s "$target" "$dir/english$suffix.lang"; then
      echo "kept $lang$suffix.lang (already translated)"
      continue
    fi
    cp "$dir/english$suffix.lang" "$target"
  done
done
