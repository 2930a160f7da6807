#pragma once
// Walking the campaign as a player does, by pointer and key only: positions of scene objects come
// from the scene files, those of HUD parts, map rooms, inset parts and cut-scene buttons from their
// looks. What the walk meets (cut scenes, chapter maps, insets, puzzles) is noted for the coverage
// table, and each screen met is put through the pixel check.
#include "support/CampaignKit.h"
#include "state/SaveImage.h"
#include "core2/Xml/LayerSet.h"
#include "core2/Xml/XmlDocument.h"
#include "anims/registry/Folders.h"
#include "core2/MP_Manager.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/DialogStrategy.h"
#include "game/scene/InsetStrategy.h"
#include "game/scene/InventoryStrategy.h"
#include "game/scene/MinigameStrategy.h"
#include "game/scene/ShopperCard.h"
#include "game/scene/ShopperCardSlot.h"
#include "game/scene/ShopperCardsPanel.h"
#include "game/scene/SceneFiles.h"
#include "game/screens/CreditsScreen.h"
#include "game/screens/CutSceneScreen.h"
#include "game/screens/FrontEndGlobals.h"
#include "game/screens/HelpScreen.h"
#include "core2/StringUtils.h"
#include "platform/OsServices.h"
#include "support/PixelCheck.h"
#include "support/TextIdCheck.h"
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

namespace campaigntest {

class CampaignWalk : public CampaignRunTest {
protected:
    using Vector2 = Core::Vector2;
    template <class T>
    using THolder = Core::THolder<T>;

    static std::vector<Core::Xml::LayerRecord> Layers(const std::string& key)
    {
        const auto doc = Core::Xml::CXmlDocument::FromFile(ISpy::ScenePath(key, "_1.xml"));
        return Core::Xml::LayerSet(doc.RootElement().FirstChildElement()).layers;
    }
    static Vector2 Centre(const Core::Xml::LayerRecord& layer)
    {
        return {layer.posX + layer.layerwidth / 2, layer.posY + layer.layerheight / 2};
    }
    static Vector2 Centre(Core::CComponent& part)
    {
        const Core::Rect b = part.GetBounds();
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }
    static Vector2 LayerCentre(const std::string& key, const std::string& name)
    {
        for (const auto& layer : Layers(key))
            if (layer.name == name) return Centre(layer);
        ADD_FAILURE() << name << " is no layer of " << key;
        return {};
    }

    // The pixel check over the screen on top, once per screen met (by the name given).
    void CheckPixels(const std::string& screen)
    {
        const auto rawIds = testsupport::CheckNoRawIds(Top()); // every time: remarks come and go
        EXPECT_TRUE(rawIds.empty()) << screen << ": " << rawIds.front();
        engine->ForgetQuads(); // the walk reads the quads of the checked frame only
        if (!m_checked.insert(screen).second) return;
        // The inventory panel rolls up under the pointer: lowered, its items stand below the screen.
        if (TopAs<Screens::CGameScreen>()) Pointer(512, 740, 30);
        const auto quads = testsupport::FrameQuads(*engine, [&] { RunFrames(1); });
        testsupport::PixelCheck check(*engine, quads);
        auto faults = check.CheckScreen(Top());
        if (const auto room = TopAs<Screens::CGameScreen>()) CheckRow(check, *room, faults);
        EXPECT_TRUE(faults.empty()) << screen << ": " << faults.front();
        CheckSight(screen);
    }
    // Every item of the raised inventory row shows, none drawn over another.
    static void CheckRow(testsupport::PixelCheck& check, const Screens::CGameScreen& room,
                         std::vector<std::string>& faults);

    // What the player sees now, over one frame: the open puzzle's tracked pieces each show at their
    // hit points, a search's listed objects show, no drawn text is a text id, and every tutorial
    // box and remark stands wholly on the screen over none of those pieces and objects.
    void CheckSight(const std::string& when);
    // A puzzle move as the player aims it: the press on a tracked piece that shows there, and a drop
    // on a tracked piece (a hole, a pan, a slot) only where that piece shows; then the sight check.
    // A control of the puzzle (its measure button) is aimed at as `control`; a press that may
    // land beside every piece (the trunk lock's disc turns to face it) as `lenient`.
    enum class Aim { Piece, Lenient };
    void PuzzleClick(Vector2 at, const std::string& move, Aim aim = Aim::Piece);
    void PuzzleClick(const THolder<Core::CComponent>& control, const std::string& move);
    void PuzzleDrag(Vector2 from, Vector2 to, int steps, const std::string& move);
    // Pressed at `from`, carried to `to` in `steps` frames, released there.
    void Drag(Vector2 from, Vector2 to, int steps);
    void CheckAim(Vector2 press, std::optional<Vector2> drop, const std::string& move, Aim aim = Aim::Piece);
    // A fault told once, whatever the numbers in it.
    void Report(const std::string& when, const std::string& fault);
    // The point of the part nearest `near` where the part shows (its drawn pixels, nothing over
    // them), as the player picks it; `near` itself when it shows nowhere.
    Vector2 SeenPoint(const THolder<Core::CComponent>& part, Vector2 near);

    // A cut scene on top is noted, checked and skipped by its skip button.
    bool SkipCutSceneOnTop()
    {
        const THolder<Screens::CCutSceneScreen> cut = TopAs<Screens::CCutSceneScreen>();
        if (!cut) return false;
        Settle();
        met.insert("CutScenes/" + Screens::CurrentCutSceneName());
        CheckPixels("cut scene " + Screens::CurrentCutSceneName());
        if (cut->GetSkipButton() && cut->GetSkipButton()->IsVisible())
            ClickAt(Centre(*cut->GetSkipButton()));
        else
            RunFrames(20);
        RunFrames(2);
        return true;
    }

    // Until a game screen other than `previous` plays its scene, cut scenes on the way skipped;
    // then its dialogs, help page and tutorial boxes are pressed through.
    THolder<Screens::CGameScreen> NextRoom(const THolder<Screens::CGameScreen>& previous, int limit = 1500)
    {
        for (int i = 0; i < limit; ++i) {
            if (SkipCutSceneOnTop()) continue;
            const auto game = TopAs<Screens::CGameScreen>();
            if (game && game != previous && game->GetPlayer()) break;
            RunFrames(1);
        }
        Settle();
        const THolder<Screens::CGameScreen> room = TopAs<Screens::CGameScreen>();
        if (!room || room == previous || !room->GetPlayer()) return nullptr;
        NoteBacks(*room);
        PressThrough(*room);
        CheckPixels("scene " + room->GetPlayer()->GetSceneName());
        return room;
    }
    void PressThrough(const Screens::CGameScreen& room)
    {
        for (int i = 0; i < 80; ++i) {
            RunFrames(10);
            if (TopAs<Screens::CHelpScreen>()) {
                CheckPixels("help page");
                ClickNamed(L"OkBtn");
                Settle();
                continue;
            }
            if (!room.GetPlayer() || !room.GetPlayer()->TestFlags(32)) break;
            NoteSpeaker(room);
            CheckSight("dialog in " + room.GetPlayer()->GetSceneName());
            ClickAt(512, 300);
        }
        Settle();
    }

    // The portrait of the dialog line on show.
    void NoteSpeaker(const Screens::CGameScreen& room)
    {
        const auto dialog = Strategy<ISpy::CDialogStrategy>(room);
        if (!dialog || !dialog->GetDialogWindow()) return;
        const auto& window = dialog->GetDialogWindow();
        const std::wstring speaker = window->GetCurrentSpeaker();
        if (!speaker.empty()) met.insert("Characters/" + std::string(speaker.begin(), speaker.end()));
        // A speaker without a name text would show its text id over the scroll.
        for (const auto* scroll : {&window->BigScroll, &window->SmallScroll}) {
            const auto label = *scroll ? (*scroll)->GetNameLabel() : nullptr;
            if (!label) continue;
            EXPECT_NE(label->GetText().rfind(L"Characters.", 0), 0u) << Core::WideToUtf8(label->GetText());
        }
    }
    // The background animations the room shows.
    void NoteBacks(const Screens::CGameScreen& room)
    {
        for (const auto& child : room.GetPlayer()->GetRoot()->GetChildren()) {
            const auto back = Core::DynamicCast<Core::CAnimation>(child);
            if (!back || !back->IsVisible()) continue;
            const std::wstring name = back->GetName();
            const std::string key(name.begin(), name.end());
            const auto keys = Anims::Backs::GetRegisteredKeys();
            if (std::find(keys.begin(), keys.end(), key) != keys.end()) met.insert("Backs/" + key);
        }
    }

    // Every object to find of the level, clicked where its scene file lays it.
    void FindEverything(const Screens::CGameScreen& level)
    {
        for (const auto& layer : Layers(level.GetPlayer()->GetSceneName())) {
            if (layer.name.rfind("im_", 0) != 0 || !level.GetPlayer()) continue;
            CheckSight("search " + level.GetPlayer()->GetSceneName() + " before " + layer.name);
            ClickAt(Centre(layer));
            RunFrames(30);
        }
    }

    // The item picked from the inventory row and used on a scene object.
    void UseItem(const Screens::CGameScreen& room, const std::string& item, const std::string& target)
    {
        const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
        ASSERT_TRUE(inventory);
        const THolder<ISpy::CInventoryItem> held = inventory->GetController()->FindItem(item);
        ASSERT_TRUE(held) << item;
        Pointer(512, 740, 30); // the panel rolls up under the pointer
        ClickAt(held->LocalToWorld({0, 0}));
        RunFrames(10);
        ClickAt(LayerCentre(room.GetPlayer()->GetSceneName(), target));
        RunFrames(30);
        if (room.GetPlayer()) CheckSight(item + " used on " + target);
    }

    // The charged hint button pressed (in a hidden-object level, then the first task
    // card, whose thing the hint is to show): the name of the scene object its hint points at (where
    // the hint's particle runs), or empty.
    std::string AskHint(const Screens::CGameScreen& room, bool pickCard)
    {
        const auto hint = Strategy<ISpy::CAdventureHintStrategy>(room);
        if (!hint || !hint->IsCharged()) return {};
        Pointer(512, 740, 30); // the panel rolls up under the pointer
        ClickAt(room.HudPart(L"HintButton")->LocalToWorld({0, 0}));
        RunFrames(20);
        if (pickCard) {
            const auto inventory = Strategy<ISpy::CInventoryStrategy>(room);
            for (const auto& slot : inventory->GetCardPanel()->GetSlots())
                if (const auto card = slot->GetCard(); card && card->GetLook()) {
                    ClickAt(card->GetLook()->LocalToWorld({0, 0}));
                    break;
                }
            RunFrames(20);
        }
        EXPECT_FALSE(hint->IsCharged()) << "a hint spends the charge";
        CheckPixels("hint in " + room.GetPlayer()->GetSceneName());
        // A level's hint shows through a particle of its own.
        const std::optional<Vector2> shown = HintShown(pickCard ? "Hint_HO" : "Hint");
        if (!shown) return {};
        for (const auto& layer : Layers(room.GetPlayer()->GetSceneName()))
            if (const auto object = room.GetPlayer()->FindGameObject(layer.name))
                if (object->GetPosition() == *shown) return layer.name;
        return {};
    }
    // Where the newest copy of that hint particle runs.
    static std::optional<Vector2> HintShown(const std::string& particle)
    {
        std::optional<Vector2> found;
        MP_Manager& manager = MP_Manager::GetInstance();
        for (int id : manager.GetIdsInUse()) {
            const Core::THolder<MP_Emitter> emitter = manager.GetEmitter(id);
            if (emitter && emitter->IsCopy() && emitter->GetName() == particle) found = emitter->GetPosition();
        }
        return found;
    }

    // The game screen's map button, then the map's room button.
    void TravelTo(const Screens::CGameScreen& room, const std::string& location)
    {
        const auto button = room.HudPart(L"MapButton");
        ASSERT_TRUE(button && button->IsVisible());
        ClickAt(button->LocalToWorld({0, 0}));
        const THolder<Screens::CMapScreen> map = RunUntilTop<Screens::CMapScreen>();
        ASSERT_TRUE(map && map->GetChapterMap());
        Settle();
        met.insert("Chapters/chapter" + std::to_string(map->GetChapter()));
        CheckPixels("map " + std::to_string(map->GetChapter()));
        const auto& rooms = map->GetChapterMap()->GetRoomButtons();
        const auto it = rooms.find(location);
        ASSERT_TRUE(it != rooms.end() && it->second) << location;
        ClickAt(Centre(*it->second));
    }

    // The profile as the save file holds it now.
    std::optional<State::ProfileRecord> SavedProfile() const
    {
        const std::string path =
            platform::NativePath(Core::WideToUtf8(State::CProfileManager::GetSaveFolder() + L"Setting"));
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const State::SaveImage image = State::ReadSaveImage(bytes.str());
        const auto it = image.profiles.find(image.current);
        if (it == image.profiles.end()) return std::nullopt;
        return it->second;
    }

    // The safe clicked and its dial turned through the combination; true when the inset opened.
    bool OpenSafeAndTurn(const Screens::CGameScreen& room);
    // The scene object clicked, its puzzle solved by `solve` (given the puzzle and its origin on the
    // screen) unless it opens solved, then left by its win exit; true when the puzzle opened.
    bool SolvePuzzle(const Screens::CGameScreen& room, const char* object, const std::string& puzzle,
                     const std::function<void(Minigames::CMiniGameCoreBase&, Vector2)>& solve);
    // The demo levels 0 of the letters and the mail sorting, by their click lists.
    void SwapLetters(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    void SortMail(Minigames::CMiniGameCoreBase& puzzle, Vector2 origin);
    // The crate clicked and its tube puzzle solved by the demo's move (tube 4's upper strip), then
    // its win exit; true when the puzzle opened.
    bool OpenCrateAndSolve(const Screens::CGameScreen& room);

    // The prologue's map opened from the room and its one room clicked: the room again, or null.
    THolder<Screens::CGameScreen> OpenPrologueMap(const THolder<Screens::CGameScreen>& room);
    // From Play on the title through the prologue, as FirstChapterRun tells it, to the ship's first
    // room; that room, or null.
    THolder<Screens::CGameScreen> PlayPrologue();

    std::set<std::string> met;                      // "Folder/key" of what the walk met
    std::set<std::string> openedSolved;             // puzzles that opened solved, unplayed
    THolder<Minigames::CMiniGameCoreBase> m_puzzle; // the puzzle open now
    std::string m_puzzleKey;
    std::set<std::string> m_sightFaults; // each fault reported once
    std::set<std::string> m_checked;
};

} // namespace campaigntest
