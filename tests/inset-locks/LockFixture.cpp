/*
 * Builds the look doubles and runs the puzzles that use them. Each double creates its named pieces
 * in its constructor and returns them from the getters its puzzle class calls. A test starts a
 * scene, joins a puzzle to the host control and then feeds it one pointer frame per Step, while
 * its reports and the sounds played are counted. The scene must be started before a puzzle joins,
 * as the puzzle is given that scene's player.
 */
#include "LockFixture.h"
#include "core2/Delegate.h"
#include "core2/InputManager.h"

namespace insetlocks {

namespace {

// Makes a part that has only a name and a place, which is enough for a puzzle to move it.
Core::THolder<Core::CComponent> Piece(const std::wstring& name, float x, float y)
{
    Core::THolder<Core::CAnimation> piece = Core::CAnimation::Create();
    piece->SetName(name);
    piece->SetPositionXY(x, y);
    return Core::THolder<Core::CComponent>(piece);
}

// The look's timeline: moves its targets' x from one end of the track to the other.
class CTrackAnimator : public Core::IUpdateble {
public:
    CTrackAnimator(Core::THolder<Core::CComponent> target, float from, float to)
        : m_target(std::move(target)), m_from(from), m_to(to)
    {}
    // Position is a fraction of the way: 0.5 between -170 and 40 gives -65. Only x is set, so the
    // target keeps its y.
    void Update(const float& position) override { m_target->SetX(m_from + (m_to - m_from) * position); }

private:
    Core::THolder<Core::CComponent> m_target;
    float m_from, m_to;
};

} // namespace

Core::THolder<CPictureDouble> CPictureDouble::Create(const std::wstring& name, float width, float height)
{
    Core::THolder<CPictureDouble> picture(new CPictureDouble());
    picture->SetName(name);
    picture->width = width;
    picture->height = height;
    return picture;
}

bool CPictureDouble::HitTest(const Core::Vector2& point)
{
    // Only the origin is converted, while the size is added as it is, so the box follows moves but
    // not scaling or rotation. The edges count as inside: button0 at (100, 200) takes x 100 to 206
    // and y 200 to 378.
    const Core::Vector2 origin = LocalToWorld(Core::Vector2{0.0f, 0.0f});
    return origin.x <= point.x && point.x <= origin.x + width && origin.y <= point.y && point.y <= origin.y + height;
}

CSafeLockDouble::CSafeLockDouble()
{
    lock = Piece(L"Lock", kCentreX, kCentreY);
    spot = Piece(L"SkipSpot", 600.0f, 560.0f);
    skip = Core::THolder<Core::UI::CControlBase>(new Core::UI::CControlBase());
    skip->SetName(L"skip");
    skip->SetHitRect(Core::Rect(600, 700, 500, 540));
    for (const PartHolder& part : {lock, spot, PartHolder(skip)})
        AddChild(part);
}

CNauticalLockDouble::CNauticalLockDouble()
{
    SetHitRect(Core::Rect(0, 800, 0, 600));
    // Buttons stand 120 apart and are 106 wide, which leaves 14 between them. The last ends at x
    // 686, within the lock's hit rectangle.
    for (int column = 0; column < kColumns; ++column) {
        const float x = ButtonX(column);
        auto button = CPictureDouble::Create(L"button" + std::to_wstring(column), 106, 178);
        button->SetPositionXY(x, kButtonY);
        buttons["button" + std::to_string(column)] = PartHolder(button);
        AddChild(PartHolder(button));
    }
    backLock = Piece(L"backlock", 0, 0);
    AddChild(backLock);
}

bool CCursorDouble::HitTest(const Core::Vector2& point)
{
    // Unlike CPictureDouble, the position is the middle of the box, so a cursor at x 640 is hit
    // from 625 to 655.
    const Core::Vector2 centre = LocalToWorld(Core::Vector2{0.0f, 0.0f});
    return std::abs(point.x - centre.x) <= 15.0f && std::abs(point.y - centre.y) <= 15.0f;
}

CSliderDouble::CSliderDouble(float x)
{
    SetPositionXY(x, kY);
    cursor = Core::THolder<Core::UI::CControlBase>(new CCursorDouble());
    cursor->SetName(L"Cursor");
    bottom = Piece(L"Bottom", kStartX, 0);
    top = Piece(L"Top", 0, -40);
    for (const PartHolder& part : {PartHolder(cursor), bottom, top})
        AddChild(part);
    // Cursor and bottom each get an animator over the same range and so stay together, while the
    // top piece has none and keeps its place.
    AddAnimator(Core::THolder<Core::IUpdateble>(new CTrackAnimator(PartHolder(cursor), kStartX, kEndX)));
    AddAnimator(Core::THolder<Core::IUpdateble>(new CTrackAnimator(bottom, kStartX, kEndX)));
    // The timeline runs from 0 to 1 so that its position can serve directly as the animators'
    // fraction.
    SetLength(1.0f);
    SetEnd(1.0f);
}

void LockTest::TearDown()
{
    // The host goes first, since the puzzle on it still refers to the player that the base class
    // takes down.
    host = nullptr;
    SceneTest::TearDown();
}

void LockTest::StartScene(const std::string& key)
{
    // Splits at the last underscore, so "Deck_0" gives location "Deck" and chapter 0. A key must
    // end in a number, or std::stoi throws.
    const auto cut = key.rfind('_');
    Scenario().Location(key.substr(0, cut), std::stoi(key.substr(cut + 1))).Scene(key, 0);
    Folder(key).Write();
    StartPlayer(key);
}

void LockTest::Join(Core::THolder<ISpy::CInsetSpecialBase> special)
{
    host = Root(Core::THolder<Core::UI::CControlBase>(new Core::UI::CControlBase()));
    special->Activate();
    // The puzzle joins twice, as a child and as a control of the host, like the two roles it has
    // in an inset.
    host->AddChild(Core::THolder<Core::CComponent>(special));
    host->AddControl(Core::THolder<Core::UI::CControlBase>(special));
    special->Screen = &Player();
}

void LockTest::Step(float x, float y, bool press, bool release, float dt)
{
    testsupport::ControlTestBase::Frame(*host, testsupport::Step{x, y, press, release}, dt);
}

int LockTest::Played(const std::string& sound)
{
    auto& layer = Sound();
    int count = 0;
    for (const std::string& line : layer.Log()) {
        if (line.rfind("play ", 0) != 0) continue;
        // The number after "play " counts samples from 1, so "play 3" refers to Samples()[2],
        // whose name is then searched for the text.
        const int sample = std::stoi(line.substr(5));
        if (sample >= 1 && sample <= static_cast<int>(layer.Samples().size()) &&
            layer.Samples()[sample - 1].find(sound) != std::string::npos)
            ++count;
    }
    return count;
}

void LockTest::CountReports(ISpy::CInsetSpecialBase& special)
{
    // Subscribing the same puzzle twice would count each report double.
    special.SolvedEvent.Add(Core::MakeDelegate(this, &LockTest::OnReport));
}

} // namespace insetlocks
