#pragma once
#include "core2/Container.h"
#include "core2/Event.h"
#include "core2/Holder.h"
#include <list>

namespace Core {
class CScene;
}

// Builds big stepwise component trees one piece per frame. A finished tree is drawn once,
// invisibly, into a scene of the queue's own so that its textures load before it is first shown,
// and the built event is raised with it. A control whose whole tree is built joins its parent
// control then. A tree taken apart before it was built (its build dropped) counts no more: the
// next step lets go of it without building, drawing or announcing it.
class WarmUpQueue {
public:
    using BuiltEvent = Core::CEvent<Core::IDelegate1<void, Core::THolder<Core::CComponent>>>;

    WarmUpQueue();
    ~WarmUpQueue();
    WarmUpQueue(const WarmUpQueue&) = delete;
    WarmUpQueue& operator=(const WarmUpQueue&) = delete;

    static WarmUpQueue& Instance();

    void Enqueue(Core::THolder<Core::CContainer> component);
    // One step of work; called once a frame while the game runs.
    void ProcessOne();
    // The build steps still to run over all queued components (0 when none is queued).
    int RemainingSteps() const;
    bool IsEmpty() const { return GetQueuedCount() == 0; }
    BuiltEvent& GetBuiltEvent() { return m_builtEvent; }
    // At shutdown: the queued components are dropped, the warm-up scene leaves the device and is
    // emptied.
    void Release();

    const Core::THolder<Core::CScene>& GetScene() const { return m_scene; }
    std::size_t GetQueuedCount() const;

private:
    void WarmUp(const Core::THolder<Core::CContainer>& component);
    bool HasQueuedPart(const Core::CContainer& root) const;
    void JoinFinishedControls(const Core::THolder<Core::CContainer>& finished);

    BuiltEvent m_builtEvent;
    std::list<Core::THolder<Core::CContainer>> m_queue;
    Core::THolder<Core::CScene> m_scene;
};
