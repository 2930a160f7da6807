#include "core2/UI/WarmUpQueue.h"
#include "core2/Device.h"
#include "core2/Scene.h"
#include "core2/UI/ControlBase.h"
#include <algorithm>
#include <utility>
#include <vector>

WarmUpQueue::WarmUpQueue() = default;
WarmUpQueue::~WarmUpQueue() = default;

WarmUpQueue& WarmUpQueue::Instance()
{
    static WarmUpQueue queue;
    return queue;
}

void WarmUpQueue::Enqueue(Core::THolder<Core::CContainer> component)
{
    if (component) m_queue.push_back(std::move(component));
}

void WarmUpQueue::ProcessOne()
{
    m_queue.remove_if([](const Core::THolder<Core::CContainer>& queued) { return queued->IsBuildDropped(); });
    if (m_queue.empty()) return;
    Core::THolder<Core::CContainer> front = m_queue.front();
    if (!front->IsBuildReady()) {
        front->BuildNextStep();
        return;
    }
    m_queue.pop_front();
    JoinFinishedControls(front);
    WarmUp(front);
    m_builtEvent.Invoke(front);
}

void WarmUpQueue::WarmUp(const Core::THolder<Core::CContainer>& component)
{
    if (!m_scene) {
        m_scene = Core::CScene::Create();
        Core::CDevice::Instance().AddLayer(m_scene);
    }
    Core::THolder<Core::CScene> former = component->GetScene();
    // The own alpha is kept (not the world alpha): restoring a world alpha as the own one would
    // darken a component whose ancestors are not opaque.
    const float alpha = component->GetAlpha();
    component->SetAlpha(0.0f);
    component->SetScene(m_scene);
    m_scene->Render();
    component->SetAlpha(alpha);
    component->SetScene(former);
}

bool WarmUpQueue::HasQueuedPart(const Core::CContainer& root) const
{
    for (const auto& queued : m_queue)
        for (Core::THolder<Core::CContainer> node = queued; node; node = Core::ParentContainerOf(*node))
            if (node.Get() == &root) return true;
    return false;
}

// A control built stepwise was activated before it had children, and its parent control's
// activation before it existed: once its whole tree is built it joins its parent control, as
// activation joins the children of a control built at once, and is initialised as a finished one.
void WarmUpQueue::JoinFinishedControls(const Core::THolder<Core::CContainer>& finished)
{
    for (Core::THolder<Core::CContainer> node = finished; node; node = Core::ParentContainerOf(*node)) {
        if (HasQueuedPart(*node)) return;
        auto control = Core::DynamicCast<Core::UI::CControlBase>(node);
        if (!control || control->GetParentControl()) continue;
        if (auto parent = Core::DynamicCast<Core::UI::CControlBase>(Core::ParentContainerOf(*node)))
            parent->AddControl(control);
    }
}

std::size_t WarmUpQueue::GetQueuedCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_queue.begin(), m_queue.end(), [](const auto& queued) { return !queued->IsBuildDropped(); }));
}

int WarmUpQueue::RemainingSteps() const
{
    int steps = 0;
    for (const auto& component : m_queue)
        steps += component->GetRemainingBuildSteps();
    return steps;
}

void WarmUpQueue::Release()
{
    // Never finished now: each queued tree is taken apart from its root, so that no child is left
    // holding its parent.
    std::list<Core::THolder<Core::CContainer>> queued;
    queued.swap(m_queue);
    std::vector<Core::THolder<Core::CContainer>> roots;
    for (const auto& component : queued)
        if (!Core::ParentContainerOf(*component)) roots.push_back(component);
    for (const auto& root : roots)
        root->Remove(false);
    if (!m_scene) return;
    Core::CDevice::Instance().RemoveLayer(m_scene);
    m_scene->Clear();
    m_scene = nullptr;
}
