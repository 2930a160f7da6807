#!/usr/bin/env bash
# Moves the state floor (records, game data, dialog data, profiles and the save file, engine state,
# the cheat flags, the shell hooks) from app/ to state/ and rewrites every path that names them.
#   bash tools/move-state-floor.sh            git mv the files, then rewrite the paths
#   bash tools/move-state-floor.sh --rewrite  only rewrite the paths (for code written against the
#                                             old places, e.g. a branch merged after the move)
set -euo pipefail
cd "$(dirname "$0")/.."
names=(CheatClass DialogData EngineState GameData GameDataRecords GameDataWrite ProfileManager ProfileManagerSave
       ProfileManagerWallpaper ProfileRanges RecordComparer RecordFields RecordIO RecordReader
       RecordStream RecordTraits RecordWriter Records SaveImage ShellHooks)
if [ "${1:-}" != "--rewrite" ]; then
  mkdir -p state
  for n in "${names[@]}"; do
    for ext in h cpp; do
      if [ -f "app/$n.$ext" ]; then git mv "app/$n.$ext" "state/$n.$ext"; fi
    done
  done
  # Its own library over core2, under the game's.
  if ! grep -q 'quenlith_layer(state state)' CMakeLists.txt; then
    sed -i -E 's#^(target_link_libraries\(core2 PUBLIC .*\))$#\1\n\nquenlith_layer(state state)\ntarget_link_libraries(state PUBLIC core2)#' CMakeLists.txt
    sed -i -E 's#^target_link_libraries\(app PUBLIC core2\)$#target_link_libraries(app PUBLIC state core2)#' CMakeLists.txt
  fi
fi
pattern=$(IFS='|'; echo "${names[*]}")
git ls-files -z -- '*.h' '*.hpp' '*.cpp' '*.c' '*.inc' '*.txt' '*.cmake' '*.md' '*.sh' '*.py' \
  | xargs -0 grep -lE "\bapp/($pattern)\.(h|cpp)\b" \
  | xargs -r sed -i -E "s#\bapp/($pattern)\.(h|cpp)\b#state/\1.\2#g"
