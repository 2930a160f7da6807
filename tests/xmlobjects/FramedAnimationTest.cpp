/*
 * Drives CFramedAnimation by hand-fed time steps on a headless engine and checks its frames,
 * mirroring, end event and description cache. The fixture writes one description and one atlas to
 * a temporary folder, and supplies the cache through a provider that a test can point at another
 * profile. Tests mostly tell the shown frame from the sprite's source rectangle, since the frames
 * lie side by side on the sheet. Animations come from Make, which keeps them so that TearDown can
 * remove them.
 */
#include "core2/FramedAnimation.h"
#include "core2/Scene.h"
#include "core2/TextureResource.h"
#include "support/HeadlessEngineScope.h"
#include "support/TempDir.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The atlas is named without a folder, so it is looked up beside the description.
std::string Description(const std::string& sequences)
{
    return "<anim><sequences>" + sequences + "</sequences><atlases><a>atlas.xml</a></atlases></anim>";
}

// The parts must stay in this order: name, frames, milliseconds, mirror x, mirror y. The last is
// left empty, which reads as not mirrored.
std::string Sequence(const std::string& name, const std::vector<std::string>& frames, int ms, bool mirrorX = false)
{
    std::string xml = "<s><n>" + name + "</n><f>";
    for (const auto& f : frames)
        xml += "<i>" + f + "</i>";
    return xml + "</f><t>" + std::to_string(ms) + "</t><mx>" + (mirrorX ? "true" : "false") + "</mx><my/></s>";
}

// Frame n starts at x = 30 * n, so a source left of 30 means f1. Only f2 is 24 high, which makes
// the largest frame 30 by 24 although f0 is 20 high.
const char* kAtlas =
    "<atlas>"
    "<f FileName=\"f0\" SheetName=\"plate.png\" Group=\"0\" Height=\"20\" Width=\"30\" X=\"0\" Y=\"0\"/>"
    "<f FileName=\"f1\" SheetName=\"plate.png\" Group=\"0\" Height=\"20\" Width=\"30\" X=\"30\" Y=\"0\"/>"
    "<f FileName=\"f2\" SheetName=\"plate.png\" Group=\"0\" Height=\"24\" Width=\"30\" X=\"60\" Y=\"0\"/>"
    "<f FileName=\"f3\" SheetName=\"plate.png\" Group=\"0\" Height=\"20\" Width=\"30\" X=\"90\" Y=\"0\"/>"
    "</atlas>";

// Collects the names of finished sequences and notes whether the animation still counted as
// playing when its handler ran.
struct Recorder {
    void OnFinished(Core::THolder<CFramedAnimation> animation, std::string name)
    {
        names.push_back(name);
        playingDuringEvent = animation->IsPlaying();
    }
    std::vector<std::string> names;
    bool playingDuringEvent = false;
};

class FramedAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda reads m_cache at each call, so changing that pointer switches the profile
        // without setting a new provider.
        Core::SetFrameDescriptionCacheProvider([this]() -> FrameDescriptionCache& { return *m_cache; });
        m_dir.Write("Images/Effects/Plate/Plate.xml",
                    Description(Sequence("DoRoll", {"f0", "f1", "f2"}, 100) +
                                Sequence("Mirror", {"f1", "f2", "f3"}, 100, true) +
                                Sequence("Four", {"f0", "f1", "f2", "f3"}, 100) + Sequence("None", {}, 100) +
                                Sequence("Ghost", {"nowhere"}, 100)));
        m_dir.Write("Images/Effects/Plate/atlas.xml", kAtlas);
    }
    void TearDown() override
    {
        // The provider captured this fixture, so it must be gone before the fixture is.
        Core::SetFrameDescriptionCacheProvider(nullptr);
        for (auto& animation : m_made)
            animation->Remove(false);
    }

    Core::THolder<CFramedAnimation> Make(const std::string& path = "Images\\Effects\\Plate\\Plate.xml")
    {
        m_made.push_back(CFramedAnimation::Create(path, 1));
        return m_made.back();
    }
    static Core::Rect Source(const Core::THolder<CFramedAnimation>& a)
    {
        return a->GetSprite()->GetResource()->GetSourceRect();
    }

    testsupport::TempDir m_dir;
    // Declared after m_dir, whose path it needs, and before m_made, so that the animations are
    // released while the engine still exists.
    testsupport::HeadlessEngineScope m_engine{1024, 768, m_dir.Str()};
    FrameDescriptionCache m_profileA, m_profileB;
    FrameDescriptionCache* m_cache = &m_profileA;
    std::vector<Core::THolder<CFramedAnimation>> m_made;
};

TEST_F(FramedAnimationTest, SpriteTakesTheLargestFrameAndTheSheet)
{
    auto a = Make();
    EXPECT_EQ(a->GetSprite()->GetScale(), Core::Vector2(30, 24));
    EXPECT_EQ(a->GetSprite()->GetResource()->GetSheet()->GetName(), "Images\\Effects\\Plate\\plate.png");
    // No sequence is set yet, so the source is the largest frame's size from the sheet's corner,
    // not f0's own 20 rows.
    EXPECT_EQ(Source(a).right, 30.0f);
    EXPECT_EQ(Source(a).bottom, 24.0f);
    EXPECT_EQ(a->GetLength(), 1.0f);
    EXPECT_EQ(a->GetLoops(), -1);
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(FramedAnimationTest, FramesChangeAtTheirIntervalsThenTheEndEventStops)
{
    auto a = Make();
    Recorder recorder;
    a->GetSequenceFinishedEvent() += Core::MakeDelegate(&recorder, &Recorder::OnFinished);
    ASSERT_TRUE(a->SetSequence("DoRoll", false));
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(Source(a).left, 0.0f);
    // Two steps of 0.05 s fill one interval of 0.1 s, so the index moves at steps 1, 3 and 5. The
    // third move runs past the last frame: it wraps to 0 and raises the event.
    const int expectedFrames[] = {0, 1, 1, 2, 2, 0};
    for (int step = 0; step < 6; ++step) {
        a->Update(0.05f);
        EXPECT_EQ(a->GetFrameIndex(), expectedFrames[step]) << step;
        EXPECT_EQ(recorder.names.size(), step == 5 ? 1u : 0u) << step;
    }
    EXPECT_EQ(recorder.names[0], "DoRoll");
    EXPECT_TRUE(recorder.playingDuringEvent); // handlers run before the stop
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_EQ(Source(a).left, 0.0f); // back on the first frame
}

TEST_F(FramedAnimationTest, OneFramePerUpdateWhateverTheDelta)
{
    auto a = Make();
    a->SetSequence("DoRoll", false);
    // 0.25 s spans two and a half intervals, yet the index moves from 0 to 1, not to 2.
    a->Update(0.25f);
    EXPECT_EQ(a->GetFrameIndex(), 1);
    EXPECT_EQ(Source(a).left, 30.0f);
}

TEST_F(FramedAnimationTest, MirrorAppliesFromTheFirstFrameChange)
{
    auto a = Make();
    // A plain scale of 1 makes the sign visible. SetSequence leaves it alone; the frame change at
    // 0.1 s turns x to -1.
    a->SetScaleXY(1, 1);
    ASSERT_TRUE(a->SetSequence("Mirror", false));
    EXPECT_EQ(a->GetScale().x, 1.0f);
    a->Update(0.1f);
    EXPECT_EQ(a->GetScale(), Core::Vector2(-1, 1));
}

TEST_F(FramedAnimationTest, RandomStartWithAFixedSeed)
{
    auto a = Make();
    // Seeding twice with the same value lets the test foresee the draw. It relies on SetSequence
    // taking its start from the next std::rand value, modulo the four frames.
    std::srand(1234);
    const int expected = std::rand() % 4;
    std::srand(1234);
    ASSERT_TRUE(a->SetSequence("Four", true));
    EXPECT_EQ(a->GetFrameIndex(), expected);
    EXPECT_EQ(Source(a).left, 30.0f * static_cast<float>(expected));
}

TEST_F(FramedAnimationTest, UnknownAndEmptySequencesAreRefused)
{
    auto a = Make();
    ASSERT_TRUE(a->SetSequence("DoRoll", false));
    a->Update(0.1f);
    EXPECT_FALSE(a->SetSequence("Nope", false));
    EXPECT_FALSE(a->SetSequence("None", true)); // no frames: refused, nothing changes
    EXPECT_EQ(a->GetCurrentSequenceName(), "DoRoll");
    EXPECT_EQ(a->GetFrameIndex(), 1);
    // Accepted because its frame list is not empty; whether an atlas knows the frame is not a
    // condition.
    ASSERT_TRUE(a->SetSequence("Ghost", false));
    EXPECT_EQ(Source(a).right, 0.0f); // a frame no atlas defines: the whole sheet
}

TEST_F(FramedAnimationTest, DescriptionIsReadOncePerProfile)
{
    auto first = Make();
    // Changed files no longer reach a profile that has the description.
    m_dir.Write("Images/Effects/Plate/Plate.xml", Description(Sequence("Other", {"f0"}, 10)));
    // Built from the cached description, so it knows DoRoll although the file on disk now lists
    // only Other.
    auto second = Make();
    EXPECT_TRUE(second->SetSequence("DoRoll", false));
    EXPECT_FALSE(second->SetSequence("Other", false));
    EXPECT_EQ(second->GetSprite()->GetScale(), Core::Vector2(30, 24));
    ASSERT_EQ(m_profileA.size(), 1u);

    // The second profile's cache is empty, so the changed file is read now and Other is found.
    m_cache = &m_profileB;
    auto third = Make();
    EXPECT_TRUE(third->SetSequence("Other", false));
    EXPECT_EQ(m_profileB.size(), 1u);
}

TEST_F(FramedAnimationTest, MissingDescriptionIsLoggedAndShowsNothing)
{
    auto a = Make("Images\\none.xml");
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->SetSequence("DoRoll", false));
    // The one line comes from the failed read; the refused SetSequence adds none.
    EXPECT_EQ(m_engine->LogLines().size(), 1u);
    EXPECT_TRUE(m_profileA.empty()); // not cached: a fixed file is read next time

    // Drawn in a scene, it looks up no texture and adds nothing to the log.
    auto scene = Core::CScene::Create();
    a->SetScene(scene);
    scene->Render();
    scene->Render();
    EXPECT_EQ(m_engine->LogLines().size(), 1u);
    EXPECT_FALSE(a->GetSprite()->HitTest({0, 0}));
}

} // namespace
