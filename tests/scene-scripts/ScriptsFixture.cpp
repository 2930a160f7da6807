/*
 * Registers a callback that enters two plain animation doubles into the backs folder, so that
 * scene definitions can name them; the fixture itself only runs the shared scene set-up.
 */
#include "ScriptsFixture.h"
#include "anims/registry/Folders.h"
#include "core2/Animation.h"

namespace scenescripts {

namespace {

class CTestBack : public Core::CAnimation {
public:
    static Core::THolder<CTestBack> Create() { return Core::THolder<CTestBack>(new CTestBack()); }
};

struct BackDoubles : Anims::Backs {
    void Enter()
    {
        Anims::Backs::GetNameMapSize(); // the folder's own rows first
        Add<CTestBack>("TestBackA");
        Add<CTestBack>("TestBackB");
    }
};

// The lambda runs once, during static initialisation, so SetUp doesn't register the doubles again
// for each test.
const bool kInstalled = [] {
    AddLookDoubles([] { BackDoubles().Enter(); });
    return true;
}();

} // namespace

void ScriptsTest::SetUp()
{
    InteractiveSceneTest::SetUp();
    (void)kInstalled;
}

} // namespace scenescripts
