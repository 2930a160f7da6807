/*
 * Turns a name into a visual and shows it centred on a screen of its own. The name is kept for the
 * screen's whole life, so Restart can drop the old object and make a new one from it, both on
 * activation and after a click. Making and starting are separate steps joined by m_startPending:
 * Restart sets it, and the next OnUpdate clears it through StartSubject. Activate has to run
 * before Restart, which writes to the title made there.
 */
#include "game/screens/DevViewerScreen.h"
#include "game/screens/Comix.h"
#include "anims/registry/Catalogue.h"
#include "anims/registry/Folders.h"
#include "anims/registry/TextureTable.h"
#include "core2/Animation.h"
#include "core2/FontCache.h"
#include "core2/Sprite.h"
#include "core2/StringUtils.h"
#include "game/minigames/ScreenPlaces.h"
#include <utility>

using namespace Core;

namespace Screens {

namespace {

const char* const kViewerFont = "Fonts/debug_info.bin";
using Minigames::kScreenCentre;
// Above anything a generated visual draws.
constexpr std::int32_t kTitleLayer = 100000;

using FolderCreate = THolder<CContainer> (*)(std::string);

struct FolderEntry {
    const char* name;
    FolderCreate create;
};

// The name is the part of a subject's name before the slash; a folder can be shown by the viewer
// only if it has a row here.
constexpr FolderEntry kFolders[] = {
    {"CutScenes", &Anims::CutScenes::Create},
    {"JImages", &Anims::JImages::Create},
    {"Animations", &Anims::Animations::Create},
    {"AWD_NauticalLock", &Anims::AWD_NauticalLock::Create},
    {"PianoButtons", &Anims::PianoButtons::Create},
    {"SlideButtons", &Anims::SlideButtons::Create},
    {"FirstAidFitPipes", &Anims::FirstAidFitPipes::Create},
    {"RushHourPuzzle", &Anims::RushHourPuzzle::Create},
    {"FlashCards", &Anims::FlashCards::Create},
    {"MailSorting", &Anims::MailSorting::Create},
    {"MinigamesList", &Anims::MinigamesList::Create},
    {"Backs", &Anims::Backs::Create},
    {"InsetsAnim", &Anims::InsetsAnim::Create},
    {"JournalRecords", &Anims::JournalRecords::Create},
    {"Chapters", &Anims::Chapters::Create},
    {"Items", &Anims::Items::Create},
    {"Characters", &Anims::Characters::Create},
};

// The match is exact, case included, and a folder without a row gives null. The key is passed on
// unchecked.
THolder<CContainer> CreateFromFolder(const std::string& folder, const std::string& key)
{
    for (const FolderEntry& entry : kFolders) {
        if (folder == entry.name) return entry.create(key);
    }
    return nullptr;
}

THolder<CContainer> CreateFromCatalogue(const std::string& name)
{
    const Anims::CatalogueEntry* entry = Anims::FindInCatalogue(Utf8ToWide(name));
    return entry ? entry->create() : nullptr;
}

// The creator of one viewer; the screen change calls it at the transition's midpoint.
class CViewerFactory : public IContainerR {
public:
    explicit CViewerFactory(std::string name) : m_name(std::move(name)) {}
    THolder<CContainer> Create() override { return THolder<CContainer>(new CDevViewerScreen(m_name)); }

private:
    std::string m_name;
};

} // namespace

THolder<CContainer> CreateDevSubject(const std::string& name)
{
    // Only the first slash splits: "Backs/WirelessRoom_light" gives the folder "Backs" and the key
    // "WirelessRoom_light", while a second slash would stay in the key. A name without a slash is
    // looked up in the catalogue.
    const auto slash = name.find('/');
    if (slash != std::string::npos) return CreateFromFolder(name.substr(0, slash), name.substr(slash + 1));
    return CreateFromCatalogue(name);
}

THolder<IContainerR> CDevViewerScreen::Factory(const std::string& name)
{
    return THolder<IContainerR>(new CViewerFactory(name));
}

CDevViewerScreen::CDevViewerScreen(std::string name) : m_name(std::move(name)) {}

void CDevViewerScreen::Activate()
{
    CScreenBase::Activate();
    // The whole screen answers the click.
    SetHitRect(Rect(0.0f, 2.0f * kScreenCentre.x, 0.0f, 2.0f * kScreenCentre.y));
    // The ground is optional: without its texture the viewer still gets its title and subject.
    if (const THolder<CTextureResource>& ground = Anims::GetTextureEntry(Anims::TextureId::black_hole)) {
        THolder<CSprite> sprite = CSprite::CreateWithBlendType(ground, 2, 0xFF000000);
        sprite->SetTransform(kScreenCentre.x, kScreenCentre.y, 2.0f * kScreenCentre.x, 2.0f * kScreenCentre.y, 0.0f,
                             1.0f);
        sprite->SetName(L"Ground");
        AddChild(THolder<CComponent>(sprite));
    }
    m_title = CLabel::CreateWithBlendType(GetFont(kViewerFont), Utf8ToWide(m_name), 2, 0xFFFFFFFF, CLabel::AlignCenter,
                                          CLabel::AlignTop, 0.0f, true, false);
    m_title->SetPositionXY(kScreenCentre.x, 16.0f);
    m_title->SetName(L"Title");
    AddChild(THolder<CComponent>(m_title));
    m_title->SetLayer(kTitleLayer);
    // Comes last because Restart sets the title's text whether or not the name is known.
    Restart();
}

void CDevViewerScreen::Restart()
{
    // Dropping the old object also cancels its pending start, so an unknown name leaves nothing
    // waiting for the next update.
    DropSubject();
    m_subject = CreateDevSubject(m_name);
    if (!m_subject) {
        m_title->SetText(L"Unknown: " + Utf8ToWide(m_name));
        return;
    }
    m_title->SetText(Utf8ToWide(m_name));
    m_subject->SetPositionXY(kScreenCentre.x, kScreenCentre.y);
    AddChild(THolder<CComponent>(m_subject));
    // A subject that is also a control is registered with the screen besides being its child;
    // DropSubject has to undo both.
    if (THolder<UI::CControlBase> control = DynamicCast<UI::CControlBase>(m_subject)) AddControl(control);
    m_startPending = true;
}

void CDevViewerScreen::OnUpdate(const float& dt)
{
    // Started by the screen's own step, which first runs once the screen is enabled (after the
    // transition that brings it in): a comic's actions and its timeline then run from the same frame.
    if (m_startPending) StartSubject();
    CScreenBase::OnUpdate(dt);
}

void CDevViewerScreen::StartSubject()
{
    m_startPending = false;
    // The first match wins, so a comic gets Start and not Play. An animation that is already
    // playing is left as it is, and a subject of neither kind is simply shown.
    if (THolder<CComix> comic = DynamicCast<CComix>(m_subject)) {
        comic->Start();
    } else if (THolder<CAnimation> animation = DynamicCastToAnimation(THolder<CComponent>(m_subject))) {
        if (!animation->IsPlaying()) animation->Play();
    }
}

// With no subject this does nothing, so Restart can call it on first use and Remove after an
// unknown name. The control is unregistered while m_subject still holds the object.
void CDevViewerScreen::DropSubject()
{
    if (!m_subject) return;
    if (THolder<UI::CControlBase> control = DynamicCast<UI::CControlBase>(m_subject)) RemoveControl(control);
    m_subject->Remove(false);
    m_subject = nullptr;
    m_startPending = false;
}

void CDevViewerScreen::OnClick(const Vector2& point, Input::Key key)
{
    // The base handles the click while the old subject is still in place; only then is it
    // replaced.
    CScreenBase::OnClick(point, key);
    Restart();
}

void CDevViewerScreen::Remove(bool unloadTextures)
{
    DropSubject();
    m_title = nullptr;
    CScreenBase::Remove(unloadTextures);
}

} // namespace Screens
