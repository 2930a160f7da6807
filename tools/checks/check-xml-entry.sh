#!/usr/bin/env bash
# Every XML text reaches the XML library through platform/XmlParse.cpp (padding, depth limit):
# fail when any other source calls the library's parser or file loader itself. Tests are left
# out: they probe the raw library on purpose.
#   bash tools/checks/check-xml-entry.sh [source root]   (default: this checkout)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "${1:-$here/../..}"
# The folders of the game and its engine, and the programs built beside it.
source "$here/floors.sh"
table=0
check_table_folders || table=1
entry=platform/XmlParse.cpp
hits=""
while IFS= read -r file; do
  [ "$file" = "$entry" ] && continue
  found=$(grep -nE '(\.|->)\s*(Parse|LoadFile)\s*\(' "$file" || true)
  [ -n "$found" ] && hits+="$file: $found"$'\n'
done < <(grep -rlE '#\s*include\s*[<"]tinyxml' --include='*.h' --include='*.hpp' --include='*.cpp' \
           "${product_folders[@]}" tools bench fuzz 2>/dev/null | sort)
if [ -n "$hits" ]; then
  echo "XML parsed outside $entry (use platform::ParseXml or Core::Xml::CXmlDocument):" >&2
  printf '%s' "$hits" >&2
  exit 1
fi
exit $table
