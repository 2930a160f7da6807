# Sources kept out of the unity batches (QUENLITH_UNITY), each compiled on its own:
# - heavy units, so that no batch takes more than 20 s on one core;
# - units whose file-local names (constants and helpers in an anonymous namespace) are the same
#   as another unit's of the same target, which a shared batch would see as redefinitions;
# - a test support unit whose static registrar must stay in its own object: it installs the item
#   doubles only in the test programs that link the inventory fixture, where a batch would carry it
#   into every program that uses the scene harness.
# Included at the end of the top CMakeLists.txt: a source property is seen only by the targets of
# the folders it is set for.
set(quenlith_unity_alone
  # heavy (10-20 s each on one core)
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
  # file-local names shared with another unit
  game/minigames/DivideWineCore.cpp
  game/minigames/DoorHandleCore.cpp
  game/minigames/FindTheCounterfeitCore.cpp
  game/minigames/FirstAidFitPuzzleCore.cpp
  game/minigames/HatFishingCore.cpp
  game/minigames/MatchstickPuzzleCore.cpp
  game/minigames/PhotoPuzzleCore.cpp
  game/minigames/PianoLockCore.cpp
  game/minigames/RALettersCore.cpp
  game/minigames/RushHourCore.cpp
  game/minigames/TrunkLockPuzzleCore.cpp
  game/minigames/TubePuzzleCore.cpp
  game/scene/InventoryStrategyFlights.cpp
  game/screens/DevViewerScreen.cpp
  game/screens/MainMenuScreen.cpp
  tests/inset-puzzle-looks/LooksTest.cpp
  tests/support/scene/InventoryFixture.cpp
  tests/menu-layouts/MainMenuLayoutTest.cpp
  tests/menu-layouts/PreBuildTest.cpp
  tests/objectmodel/HolderTest.cpp
  tests/puzzles-mail-letters-matches/MatchstickTest.cpp
  tests/puzzles-slide-trunk/TrunkLockTest.cpp
  tests/registry-glue/LiveRowsTest.cpp
  tests/scene-insets/InsetStrategyTest.cpp
  tests/scene-scripts/DemoScriptTest.cpp
  tests/scene-scripts/SceneActionsTest.cpp
  tests/scene-scripts/StartTest.cpp
)
list(TRANSFORM quenlith_unity_alone PREPEND ${CMAKE_SOURCE_DIR}/)
get_directory_property(quenlith_unity_dirs SUBDIRECTORIES)
set_source_files_properties(${quenlith_unity_alone} DIRECTORY ${CMAKE_SOURCE_DIR} ${quenlith_unity_dirs}
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
