# Sources kept out of the unity batches (QUENLITH_UNITY), each compiled on its own:
# - heavy units, so that no batch takes more than 20 s on one core;
# - a test support unit whose static registrar must stay in its own object: it installs the item
#   doubles only in the test programs that link the inventory fixture, where a batch would carry it
#   into every program that uses the scene harness;
# - the test support units that include Xlib, whose macros must not reach the batch's other sources.
# Included at the end of the top CMakeLists.txt: a source property is seen only by the targets of
# the folders it is set for.
set(quenlith_unity_alone
  # heavy: each near the limit of a unit's compile time on its own
  catalogue/Backs.cpp
  catalogue/CutScenes.cpp
  catalogue/InsetsAnim.cpp
  catalogue/Items.cpp
  catalogue/MinigamesList.cpp
  game/scene/InteractiveItemsFeedback.cpp
  state/GameData.cpp
  state/GameDataWrite.cpp
  state/ProfileManager.cpp
  state/RecordIO.cpp
  state/SaveImage.cpp
  # its registrar must stay in its own object (see above)
  tests/support/scene/InventoryFixture.cpp
  # Xlib's macros (None, Status, Bool) would rename what the batch's other sources declare
  tests/support/GameUnderXvfb.cpp
  tests/support/XServer.cpp
)
list(TRANSFORM quenlith_unity_alone PREPEND ${CMAKE_SOURCE_DIR}/)
get_directory_property(quenlith_unity_dirs SUBDIRECTORIES)
set_source_files_properties(${quenlith_unity_alone} DIRECTORY ${CMAKE_SOURCE_DIR} ${quenlith_unity_dirs}
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
