# The floors of the game's sources, lowest first: a name and the folder that holds it (the longest
# matching folder wins). Every check of this folder sources this file, so that a folder added here
# is read by all of them:
#   layers           the table (check-layers.sh says who may include whom)
#   product_folders  the top folders that hold the floors, the game and its engine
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
