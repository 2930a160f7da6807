/*
 * Plays a named sequence by moving one texture's source rectangle over a sheet. Init fills
 * m_description from the cache or the reader and then makes the sprite; SetSequence has to succeed
 * before any frame can step. From then on Update feeds time to StepFrame, which advances
 * m_frameIndex, and ShowFrame turns the index into a frame name and the name into a rectangle.
 */
#include "core2/FramedAnimation.h"
#include "core2/FrameDescriptionReader.h"
#include "core2/TextureResource.h"
#include "core2/Xml/XmlException.h"
#include "platform/EngineInterface.h"
#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int32_t BlendTextureAlpha = 2;

// Holds an engine reference just for this message and releases it; without an engine the text is
// dropped.
void LogToEngine(const std::string& text)
{
    if (EngineInterface* engine = hgeCreate(ENGINE_VERSION)) {
        engine->System_Log(text.c_str());
        engine->Release();
    }
}

} // namespace

Core::THolder<CFramedAnimation> CFramedAnimation::Create(const std::string& path, std::int32_t hitMode)
{
    Core::THolder<CFramedAnimation> animation(new CFramedAnimation());
    animation->Init(path, hitMode);
    return animation;
}

void CFramedAnimation::Init(const std::string& path, std::int32_t hitMode)
{
    SetLength(1);
    SetLoops(-1);
    m_path = path;
    float largestWidth = 0, largestHeight = 0;
    bool described = true;
    FrameDescriptionCache& cache = Core::CurrentFrameDescriptionCache();
    if (auto cached = cache.find(path); cached != cache.end()) {
        m_description = cached->second;
        // The cache keeps the rectangles but not the largest sizes, so a hit works them out again.
        for (const auto& [name, frame] : m_description.frames) {
            largestWidth = std::max(largestWidth, frame.right - frame.left);
            largestHeight = std::max(largestHeight, frame.bottom - frame.top);
        }
    } else {
        try {
            auto read = Core::ReadFrameDescription(path);
            m_description = read.description;
            largestWidth = read.largestWidth;
            largestHeight = read.largestHeight;
            // A read that throws jumps past this line, so a broken file is tried again by the next
            // animation on the same path.
            cache.insert_or_assign(path, read.description);
        } catch (const Core::Xml::CXmlException& e) {
            // A missing or broken effect shows nothing rather than ending the program.
            LogToEngine(e.what());
            m_description = FramedAnimationDescription();
            m_description.path = path;
            described = false;
        }
    }
    // Without a description there is no sheet to look up: the sprite has no texture and draws
    // nothing, instead of reporting a nameless missing texture at every frame.
    Core::THolder<Core::CTextureResource> resource;
    if (described) {
        resource =
            Core::CTextureResource::Create(m_description.sheetPath, Core::Rect(), hitMode, AddressClamp, AddressClamp);
        resource->SetSourceRect(Core::Rect(0, largestWidth, 0, largestHeight));
    }
    m_sprite = Core::CSprite::CreateWithBlendType(resource, BlendTextureAlpha, 0xFFFFFFFF);
    // The sprite takes the largest width and the largest height separately: frames of 32x48 and
    // 40x20 give 40x48.
    m_sprite->SetTransform(0, 0, largestWidth, largestHeight, 0, 1);
    AddChild(m_sprite);
}

// When this returns false nothing has changed, and the sequence set before stays in place.
bool CFramedAnimation::SetSequence(const std::string& name, bool randomStart)
{
    auto it = m_description.sequences.find(name);
    if (it == m_description.sequences.end() || it->second.frameNames.empty()) return false;
    const auto frames = static_cast<std::int32_t>(it->second.frameNames.size());
    m_sequenceName = name;
    m_frameIndex = randomStart ? std::rand() % frames : 0;
    m_frameTime = it->second.frameTime;
    m_elapsed = 0;
    m_sequence = it->second;
    // With a positive frame time this zero step returns at the elapsed test; with a frame time of
    // 0 it already moves on one frame.
    StepFrame(0);
    ShowFrame();
    Play();
    return true;
}

void CFramedAnimation::Update(const float& dt)
{
    CAnimation::Update(dt);
    StepFrame(dt);
}

// Advances at most one frame per call and drops the time left over: with 0.1 second frames, a step
// of 0.35 moves one frame and starts again from 0.
void CFramedAnimation::StepFrame(float dt)
{
    if (m_sequenceName.empty() || m_sequence.frameNames.empty()) return;
    m_elapsed += dt;
    if (m_elapsed < m_frameTime) return;
    ++m_frameIndex;
    m_elapsed = 0;
    // Of four frames, index 4 wraps to 0 before the handlers run, so they already see the first
    // frame.
    if (m_frameIndex >= static_cast<std::int32_t>(m_sequence.frameNames.size())) {
        m_frameIndex = 0;
        // Handlers run before the stop, so a sequence chosen there is stopped again at once.
        Core::THolder<CFramedAnimation> self(this);
        // The holder keeps this object counted while handlers run and through Stop. The name goes
        // out as a copy because a handler may call SetSequence, which overwrites the member.
        m_sequenceFinished.Invoke(self, std::string(m_sequenceName));
        Stop();
    }
    ShowFrame();
    SetScaleXY(m_sequence.mirrorX, m_sequence.mirrorY);
}

void CFramedAnimation::ShowFrame()
{
    if (!m_sprite->GetResource() || m_frameIndex < 0 ||
        m_frameIndex >= static_cast<std::int32_t>(m_sequence.frameNames.size()))
        return;
    // A frame no atlas defines gets the zero rectangle, which draws the whole sheet.
    Core::Rect rect;
    auto frame = m_description.frames.find(m_sequence.frameNames[static_cast<std::size_t>(m_frameIndex)]);
    if (frame != m_description.frames.end())
        rect = Core::Rect(frame->second.left, frame->second.right, frame->second.top, frame->second.bottom);
    m_sprite->GetResource()->SetSourceRect(rect);
}
