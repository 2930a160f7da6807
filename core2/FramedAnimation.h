#pragma once
// A flip-book: one sprite whose texture rectangle moves from frame to frame of a sequence. The
// description (sequences and atlas files) is read once per path and kept in the current profile.
#include "core2/Animation.h"
#include "core2/Delegate.h"
#include "core2/Event.h"
#include "core2/FramedAnimationDescription.h"
#include "core2/Sprite.h"
#include <string>

class CFramedAnimation;

using SequenceFinishedDelegate = Core::IDelegate2<void, Core::THolder<CFramedAnimation>, std::string>;
using SequenceFinishedEvent = Core::CEvent<SequenceFinishedDelegate>;

class CFramedAnimation : public Core::CAnimation {
public:
    // hitMode: that of the frame sprite's texture (0 never, 1 box, 2 alpha). A description that
    // cannot be read is logged and gives an animation with no sequence (never cached).
    static Core::THolder<CFramedAnimation> Create(const std::string& path, std::int32_t hitMode);

    // False for an unknown sequence and for one without frames; randomStart picks rand() % frames.
    bool SetSequence(const std::string& name, bool randomStart);
    void Update(const float& dt) override;
    void StepFrame(float dt);

    SequenceFinishedEvent& GetSequenceFinishedEvent() { return m_sequenceFinished; }
    const FramedAnimationDescription& GetDescription() const { return m_description; }
    const std::string& GetCurrentSequenceName() const { return m_sequenceName; }
    std::int32_t GetFrameIndex() const { return m_frameIndex; }
    float GetFrameTime() const { return m_frameTime; }
    Core::THolder<Core::CSprite> GetSprite() const { return m_sprite; }

private:
    CFramedAnimation() = default;
    void Init(const std::string& path, std::int32_t hitMode);
    void ShowFrame();

    SequenceFinishedEvent m_sequenceFinished;
    std::string m_path;
    FramedAnimationDescription m_description;
    Core::THolder<Core::CSprite> m_sprite;
    float m_frameTime = 0.1f;
    float m_elapsed = 0;
    std::int32_t m_frameIndex = 0;
    std::string m_sequenceName;
    FrameSequence m_sequence;
};
