/*
 * Plays a list of full-screen pictures read from an XML file. ShowCurrentPicture fades one in,
 * OnPictureShown starts its clock, OnUpdate or OnClick ends it through HideCurrentPicture, and
 * OnPictureHidden steps the index and begins again. m_pictureShown is true only between the two
 * fades, and only then do time and clicks count. An unreadable list, an empty one and the end of
 * the list all lead to GoToLoading.
 */
#include "game/screens/SplashScreen.h"
#include "core2/ExecuteAction.h"
#include "core2/TextureResource.h"
#include "core2/UI/ScreenTransitions.h"
#include "core2/Xml/XmlDocument.h"
#include "core2/Xml/XmlElement.h"
#include "core2/Xml/XmlException.h"
#include "game/scene/ActionChain.h"
#include "game/scene/MusicPlayer.h"
#include "game/screens/NextScreens.h"

using namespace ISpy;

using namespace Core;

namespace Screens {

namespace {

const char* const kSplashFolder = ".\\images\\splashes\\";
constexpr float kSplashFadeSeconds = 0.5f;
constexpr float kWidth = 1024.0f, kHeight = 768.0f;
constexpr std::int32_t kSplashBlendType = 2;
// A first entry without its own values shows for a while and may be clicked away.
constexpr std::int32_t kDefaultTimeToShow = 3;
constexpr bool kDefaultSkip = true;

} // namespace

THolder<CSplashScreen>& CSplashScreen::Create(THolder<CSplashScreen>& out)
{
    return out = THolder<CSplashScreen>(new CSplashScreen());
}

// An entry lacking "timeToShow" or "skip" keeps the value of the entry before it.
std::vector<SplashEntry> CSplashScreen::ReadEntries(const std::string& path)
{
    Xml::CXmlDocument doc;
    doc.LoadFile(path);
    const Xml::CXmlElement root = doc.RootElement();
    std::vector<SplashEntry> entries;
    // Declared outside the loop so that its values carry over: times of 5, none and 2 are read as
    // 5, 5 and 2, and a first entry without a time gets 3.
    SplashEntry entry{std::string(), kDefaultTimeToShow, kDefaultSkip};
    for (const Xml::CXmlElement& child : root.Children()) {
        // The file name is not carried over from the entry before, unlike the other two values.
        entry.filename = child.GetAttributeOrDefault("filename", "");
        entry.timeToShow = child.GetAttributeOrDefault<std::int32_t>("timeToShow", entry.timeToShow);
        entry.skip = child.GetAttributeOrDefault<bool>("skip", entry.skip);
        entries.push_back(entry);
    }
    return entries;
}

void CSplashScreen::Init()
{
    UI::CScreenBase::Init();
    SetPositionXY(kWidth / 2.0f, kHeight / 2.0f);
    MusicPlayer::Instance().SetMode(4); // the menu track
    try {
        // When ReadEntries throws, the assignment does not happen and m_entries stays empty.
        m_entries = ReadEntries(std::string(kSplashFolder) + "splashdata.xml");
    } catch (const Xml::CXmlException&) {
        GoToLoading();
        return;
    }
    ShowCurrentPicture();
}

THolder<UI::CControlBase> CSplashScreen::WayOut() { return SelfScreen(); }

void CSplashScreen::ShowCurrentPicture()
{
    // Runs until one picture has loaded or the list is used up, so several missing pictures in a
    // row are passed over in one call.
    while (m_currentIndex < static_cast<std::int32_t>(m_entries.size())) {
        if (m_picture) m_picture->Remove(false);
        m_picture = nullptr;
        const THolder<CTextureResource> resource = CTextureResource::Create(
            std::string(kSplashFolder) + m_entries[static_cast<std::size_t>(m_currentIndex)].filename,
            Rect(0.0f, kWidth, 0.0f, kHeight), CTextureResource::HitBox, AddressClamp, AddressClamp);
        if (resource->GetSheet() && resource->GetSheet()->GetTexture()) {
            m_picture = CSprite::CreateWithBlendType(resource, kSplashBlendType, 0xFFFFFFFF);
            m_picture->SetPositionXY(0.0f, 0.0f);
            m_picture->SetScaleXY(kWidth, kHeight);
            m_picture->SetAngle(0.0f);
            // Starts fully transparent, the value the fade begins from, so the picture does not
            // flash up before it.
            m_picture->SetAlpha(0.0f);
            m_picture->SetLayer(0);
            AddChild(THolder<CComponent>(m_picture));
            QueueAction(ISpy::MakeAlphaFade(THolder<CComponent>(m_picture), kSplashFadeSeconds, 0.0f, 1.0f))
                ->AddFollowUp(CExecuteAction::Create(MakeDelegate(this, &CSplashScreen::OnPictureShown)));
            // The index stays on the picture being shown; OnPictureHidden moves it on after the
            // fade-out.
            return;
        }
        ++m_currentIndex; // a missing picture is skipped without a fade
    }
    GoToLoading();
}

void CSplashScreen::OnPictureShown()
{
    m_pictureShown = true;
    // The clock starts after the fade-in, so the fades come on top of the holding time: a time of
    // 3 with two fades of 0.5 makes about 4 in all.
    m_elapsed = 0.0f;
}

void CSplashScreen::OnUpdate(const float& dt)
{
    const THolder<CSplashScreen> keep(this); // the last fade-out's change closes this screen
    UI::CScreenBase::OnUpdate(dt);
    // Tested after the base update, which can run the fade callbacks and so change the flags and
    // the index. While m_pictureShown is true the index is within m_entries, which the lookup
    // below relies on.
    if (!m_pictureShown || m_leaving) return;
    m_elapsed += dt;
    // A time of zero or less ends the picture at the first check after its fade-in.
    if (m_elapsed >= static_cast<float>(m_entries[static_cast<std::size_t>(m_currentIndex)].timeToShow))
        HideCurrentPicture();
}

void CSplashScreen::OnClick(const Vector2& point, Input::Key key)
{
    UI::CScreenBase::OnClick(point, key);
    // The flag is tested first because the index may be past the end once the last picture has
    // gone. A click during a fade does nothing here.
    if (m_pictureShown && m_entries[static_cast<std::size_t>(m_currentIndex)].skip) HideCurrentPicture();
}

void CSplashScreen::HideCurrentPicture()
{
    // Cleared before the fade-out is queued: otherwise the next update or click would queue a
    // second one, and OnPictureHidden would run twice and skip a picture.
    m_pictureShown = false;
    QueueAction(ISpy::MakeAlphaFade(THolder<CComponent>(m_picture), kSplashFadeSeconds, 1.0f, 0.0f))
        ->AddFollowUp(CExecuteAction::Create(MakeDelegate(this, &CSplashScreen::OnPictureHidden)));
}

void CSplashScreen::OnPictureHidden()
{
    ++m_currentIndex;
    ShowCurrentPicture();
}

void CSplashScreen::GoToLoading()
{
    // Lets the screen change start only once, whichever path asks for it.
    if (m_leaving) return;
    m_leaving = true;
    ChangeScreen(THolder<UI::CScreenBase>(this), LoadingScreenFactory(), CreateNothingEffect(), true);
}

void CSplashScreen::Remove(bool unloadTextures)
{
    m_picture = nullptr; // a child as well; the tree lets it go
    UI::CScreenBase::Remove(unloadTextures);
}

} // namespace Screens
