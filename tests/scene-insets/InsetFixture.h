#pragma once
// Fixture of the inset strategy's tests: a scene player with the strategy, a double inset
// "insetDouble" (parts "lock" and "lid", a frame with its close button) entered into the
// "InsetsAnim" folder, and its records in the game data and the profile.
#include "game/scene/InsetSpecialBase.h"
#include "game/scene/InsetStrategy.h"
#include "support/scene/SceneHarness.h"
#include <string>
#include <vector>

namespace sceneinsets {

using namespace testsupport::scene;

inline const std::string kDoubleName = "insetDouble";

// The double's "Helper": solved when told, remembering the argument it was configured with.
class CHelperDouble : public ISpy::CInsetSpecialBase {
public:
    bool IsSolved() override { return solved; }
    void Configure(std::int32_t argument) override { configured = argument; }
    bool solved = false;
    std::int32_t configured = -1;
};

// Records every part the strategy hands to the script; parts in `accepting` take the click.
class ProbeInsetStrategy : public ISpy::CInsetStrategy {
public:
    static Core::THolder<ProbeInsetStrategy> Create()
    {
        return Core::THolder<ProbeInsetStrategy>(new ProbeInsetStrategy());
    }
    bool ClickPart(const Core::THolder<Core::CComponent>& part, const std::string& name) override;
    void OnHelperComplete(bool solved) override { helperReports.push_back(solved); }
    std::vector<std::string> clicked;
    std::vector<bool> helperReports;
    bool useScript = false; // hand the click on to the real script
    std::vector<std::string> accepting;
};

class InsetTest : public SceneTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The scene player with the probe strategy; the inset records exist unless told otherwise.
    void Start(bool withRecords = true);
    std::vector<int> Types() { return Recorder().Types(); }
    Core::THolder<ProbeInsetStrategy> strategy;
};

} // namespace sceneinsets
