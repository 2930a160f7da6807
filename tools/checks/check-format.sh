#!/usr/bin/env bash
# The format check: every C++ file of the tree as clang-format would write it with the tree's
# .clang-format. Fails naming each file whose formatting differs (clang-format -i FILE mends it).
#   bash tools/checks/check-format.sh [ROOT]     ROOT defaults to this checkout (tests pass a fixture)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="${1:-$here/../..}"
cd "$root"
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (bash tools/install-deps.sh)" >&2; exit 2; }
[ -f .clang-format ] || { echo "check-format: no .clang-format in $root" >&2; exit 2; }
# The tracked sources in a checkout (build folders hold generated ones), else every one (a fixture).
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.c')
else
  mapfile -t files < <(find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) | sed 's|^\./||' | sort)
fi
[ ${#files[@]} -gt 0 ] || exit 0
# One clang-format for all files: it names each change it would make as "FILE:LINE:COL: warning".
report=$(printf '%s\0' "${files[@]}" | xargs -0 clang-format --style=file --dry-run 2>&1 >/dev/null || true)
if grep -q ': error:' <<<"$report"; then
  echo "$report" >&2
  exit 2
fi
unformatted=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: warning:' <<<"$report" | sed -E 's/:[0-9]+:[0-9]+: warning:$//' | sort -u || true)
[ -z "$unformatted" ] && exit 0
echo "Not formatted as .clang-format says (clang-format -i FILE):" >&2
echo "$unformatted" >&2
exit 1
