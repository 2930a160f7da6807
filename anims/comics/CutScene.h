#pragma once
#include "game/screens/CutScene.h" // the cut-scene base moved to the front-end screens
