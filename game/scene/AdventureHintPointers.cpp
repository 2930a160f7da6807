// The three hint pointers: the "Hint" particle in the shape of an object's picture, the fading copy
// of an object (the mask hint) and the "Hint_HO" effect on a revealed hidden object. A missing
// emitter, object or inset part skips only its own effect. Copies are taken apart when they go,
// since their parts hold them.
#include "game/scene/InsetAnim.h"
#include "core2/MP_Emitter.h"
#include "core2/MP_Manager.h"
#include "core2/RemoveComponentAction.h"
#include "core2/Sprite.h"
#include "game/scene/ActionChain.h"
#include "game/scene/AdventureHintStrategy.h"
#include "game/scene/ISpyScreen.h"

namespace ISpy {

namespace {

constexpr int kBytesPerPixel = 1;
constexpr int kShapeThreshold = 100;
constexpr std::int32_t kSceneParticleLayer = 100;
constexpr std::int32_t kRevealLayer = 150;

// A running copy of a loaded emitter, or empty when the effect is not loaded.
Core::THolder<MP_Emitter> Duplicate(const char* name)
{
    MP_Manager& manager = MP_Manager::GetInstance();
    Core::THolder<MP_Emitter> loaded = manager.FindEmitterByName(name);
    if (!loaded) return nullptr;
    const int copy = manager.DuplicateEmitter(loaded->GetId());
    return copy != 0 ? manager.GetEmitter(copy) : nullptr;
}

// Down the first-child chain of containers to the first sprite, or empty.
Core::THolder<Core::CSprite> FirstSprite(Core::THolder<Core::CComponent> part)
{
    while (part) {
        if (Core::THolder<Core::CSprite> sprite = Core::DynamicCast<Core::CSprite>(part)) return sprite;
        Core::THolder<Core::CContainer> container = Core::DynamicCast<Core::CContainer>(part);
        if (!container || container->GetChildren().empty()) return nullptr;
        part = container->GetChildren().front();
    }
    return nullptr;
}

std::string WithoutMask(std::string name)
{
    for (std::size_t at; (at = name.find("_mask")) != std::string::npos;)
        name.erase(at, 5);
    return name;
}

// The part of an open inset a hint points at: the puzzle control for "Helper", else the part of that name.
Core::THolder<Core::CComponent> InsetPart(ISpy::CInsetAnim& inset, const std::string& name)
{
    Core::THolder<Core::CComponent> part;
    if (name == "Helper") return inset.GetHelper(part);
    const auto& parts = inset.GetNamedChildren();
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : found->second;
}

} // namespace

void CAdventureHintStrategy::ShowHintParticle(const std::string& name, bool inInset)
{
    Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    if (!scene) return;
    Core::THolder<Core::CSprite> picture;
    Core::Vector2 position{0, 0};
    std::int32_t layer = kSceneParticleLayer;
    if (!inInset) {
        Core::THolder<CISpyGameObject> object = GetScreen()->FindGameObject(name);
        if (!object || !object->GetVisual() || object->GetVisual()->GetChildren().empty()) return;
        picture = Core::DynamicCast<Core::CSprite>(object->GetVisual()->GetChildren().front());
        position = object->GetPosition();
    } else {
        auto inset = Core::DynamicCast<ISpy::CInsetAnim>(m_openInset);
        Core::THolder<Core::CComponent> part = inset ? InsetPart(*inset, name) : nullptr;
        if (!part) return;
        picture = FirstSprite(part);
        if (picture) position = scene->WorldToLocal(picture->LocalToWorld(Core::Vector2{0, 0}));
        layer = part->GetLayer() + kSceneParticleLayer;
    }
    if (!picture) return;
    Core::THolder<MP_Emitter> emitter = Duplicate("Hint");
    if (!emitter) return;
    emitter->SetImageFromSprite(picture, kBytesPerPixel, kShapeThreshold);
    emitter->SetPosition(position);
    emitter->SetLayer(layer);
    emitter->SetState(MP_Emitter::Running);
    scene->AddChild(Core::THolder<Core::CComponent>(emitter));
}

void CAdventureHintStrategy::ShowMaskHint(const std::string& objectName)
{
    Core::THolder<CISpyGameObject> object = GetScreen()->FindGameObject(objectName);
    if (object && object->HasMask) object = GetScreen()->FindGameObject(WithoutMask(objectName));
    Core::THolder<Core::CContainer> root = GetScreen()->GetRoot();
    if (!object || !object->GetVisual() || !root) return;
    Core::THolder<Core::CContainer> copy = Core::CContainer::Create();
    copy->CopyChildrenFrom(*object->GetVisual());
    copy->SetLayer(object->GetLayer() + 1);
    // The copy goes into the root container, where the scene sits half a screen up and left.
    copy->SetPosition(object->GetPosition() - Core::Vector2{512, 384});
    copy->SetVisible(true);
    copy->SetAlpha(0.0f);
    root->AddChild(copy);
    Core::THolder<Core::CComponent> shown(copy);
    CActionChain()
        .Fade(shown, 0.5f, 0.0f, 0.5f)
        .Wait(2.0f)
        .Fade(shown, 1.0f, 0.5f, 0.0f)
        .Then(Core::CRemoveComponentAction::Create(shown, root, true))
        .Run(GetScreen()->GetActions());
}

void CAdventureHintStrategy::ShowHiddenObjectHint(const Core::THolder<CISpyGameObject>& object)
{
    Core::THolder<CSceneAnimation> scene = GetScreen()->GetSceneAnimation();
    if (!object || !object->GetVisual() || !scene) return;
    Core::THolder<Core::CComponent> copy = object->GetVisual()->Clone();
    if (!copy) return;
    copy->SetAlpha(0.0f);
    copy->SetLayer(kRevealLayer);
    copy->SetPosition(object->GetPosition());
    scene->AddChild(copy);
    Core::THolder<MP_Emitter> emitter = Duplicate("Hint_HO");
    auto copyContainer = Core::DynamicCast<Core::CContainer>(copy);
    if (emitter) {
        if (!object->GetVisual()->GetChildren().empty())
            if (auto picture = Core::DynamicCast<Core::CSprite>(object->GetVisual()->GetChildren().front()))
                emitter->SetImageFromSprite(picture, kBytesPerPixel, kShapeThreshold);
        emitter->SetPosition(copy->GetPosition());
        emitter->SetState(MP_Emitter::Running);
        if (copyContainer && !copyContainer->GetChildren().empty())
            emitter->SetLayer(copyContainer->GetChildren().front()->GetLayer());
        scene->AddChild(Core::THolder<Core::CComponent>(emitter));
    }
    CActionChain()
        .Fade(copy, 0.4f, 0.0f, 1.0f)
        .Wait(2.5f)
        .Fade(copy, 0.5f, 1.0f, 0.0f)
        .Wait(0.5f)
        .Then(Core::CRemoveComponentAction::Create(copy, Core::THolder<Core::CContainer>(scene), true))
        .Run(GetScreen()->GetActions());
}

} // namespace ISpy
