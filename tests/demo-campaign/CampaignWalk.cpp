#include "CampaignWalk.h"

namespace campaigntest {

// The opening cut scene skipped, the opening dialog and the help page, the door to the
// hidden-object level and its finds, the key taken and used on the box, the wooden panel's
// blueprints, then the door once more, out of the prologue.
Core::THolder<CGameScreen> CampaignWalk::PlayPrologue()
{
    if (!ClickNamed(L"ButtonPlay")) return nullptr;
    THolder<CGameScreen> room = NextRoom(nullptr);
    if (!room || room->GetPlayer()->GetSceneName() != "ProfessorsRoom_0") return nullptr;
    EXPECT_FALSE(room->HudPart(L"MapButton")->IsVisible());
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_door"));

    const THolder<CGameScreen> level = NextRoom(room);
    if (!level || level->GetPlayer()->GetSceneName() != "ProfessorsRoom_HO_0") return nullptr;
    FindEverything(*level);

    room = NextRoom(level);
    if (!room || room->GetPlayer()->GetSceneName() != "ProfessorsRoom_0") return nullptr;
    RunFrames(20);
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_key"));
    RunFrames(60);
    UseItem(*room, "key", "it_box");

    const auto inset = Strategy<ISpy::CInsetStrategy>(*room);
    if (!inset || !inset->GetInset()) return nullptr;
    met.insert("InsetsAnim/" + inset->GetInsetName());
    CheckPixels("inset " + inset->GetInsetName());
    const auto part = [&](const std::string& name) { return Centre(*inset->GetInset()->GetNamedChildren().find(name)->second); };
    ClickAt(part("woodenpanel"));
    RunFrames(10);
    ClickAt(part("blueprints"));
    RunUntil([&] { return !inset->GetInset(); }, 60);
    RunFrames(40);
    EXPECT_TRUE(Profile().inventory.contains("blueprints"));
    EXPECT_EQ(Profile().chapter, 0);
    ClickAt(LayerCentre("ProfessorsRoom_0", "it_door")); // out to the ship
    return NextRoom(room);
}

} // namespace campaigntest
