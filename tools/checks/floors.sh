# The floors of the game's sources, lowest first: a name and the folder that holds it (the longest
# matching folder wins). Every check of this folder sources this file, so that a folder added here
# is read by all of them:
#   layers           the table (check-layers.sh says who may include whom)
#   product_folders  the top folders that hold the floors, the game and its engine
#   check_table_folders  fails on a top folder of sources that is neither in the table nor beside it
# Each floor is a folder of its own, and every source of the game stands on one.
read -r -d '' layers <<'EOF' || true
platform           platform/
platform-gl        platform/gl/
core2              core2/
state              state/
anims-registry     anims/registry/
anims-looks        anims/looks/
anims-controls     anims/controls/
anims-pieces       anims/pieces/
game-minigames     game/minigames/
game-scene         game/scene/
game-screens       game/screens/
families-ambience  families/ambience/
families-minigames families/minigames/
families-layouts   families/layouts/
families-insets    families/insets/
families-comics    families/comics/
families-journal   families/journal/
catalogue          catalogue/
app                app/
EOF
mapfile -t product_folders < <(awk '{ sub(/\/.*/, "", $2); if ($2 != "" && !seen[$2]++) print $2 }' <<<"$layers")

# The top folders beside the game: its tests, tools, benchmarks and fuzz programs, the build's
# helpers, the content and the build trees (build*/). They stand on no floor.
beside_folders=(tests tools bench fuzz cmake content out Testing)

# check_table_folders: fails naming each top folder that holds C or C++ sources but is neither in
# the table nor beside the game, so that a new folder of the game is checked, never passed over.
check_table_folders() {
  local dir name status=0
  for dir in */; do
    name=${dir%/}
    [ -d "$name" ] || continue
    case "$name" in build*) continue ;; esac
    case " ${product_folders[*]} ${beside_folders[*]} " in *" $name "*) continue ;; esac
    if [ -n "$(find "$name" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.c' \) -print -quit)" ]; then
      echo "$name/: holds sources but is no folder of the floor table (tools/checks/floors.sh)" >&2
      status=1
    fi
  done
  return $status
}
