// The inventory tests' panel, scene and item doubles serve these tests too.
#include "../scene-inventory/InventoryFixture.cpp"
