/*
 * Turns a component tree into lines of text that can be read or compared. DescribeTree hands one
 * output vector to Describe, which walks depth first: a component's own line, then its tracks if
 * it is an animation, then its children, indented two spaces more per level. The small helpers
 * above it turn numbers, names, textures and keys into text, so two trees with equal values give
 * equal lines.
 */
#include "anims/registry/TreeDump.h"
#include "anims/registry/AssetName.h"
#include "anims/registry/TextureTable.h"
#include "core2/Animation.h"
#include "core2/ClipRect.h"
#include "core2/Container.h"
#include "core2/KeyAnimator.h"
#include "core2/Label.h"
#include "core2/Sprite.h"
#include <cstdio>

namespace Anims {

namespace {

// Nine significant digits are enough to tell two different float values apart, so a tiny
// difference between trees still shows. The longest results, such as -1.17549435e-38, fit the
// buffer easily.
std::string Num(float v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
    return buffer;
}

std::string Narrow(const std::wstring& text) { return NarrowAssetName(text); }

// Finds the entry by the identity of the resource object, not by its path, so a separate resource
// made from the same image reads as "(own texture)". The extra test of the resource keeps an empty
// one from matching a table entry that is still empty.
std::string TexturePath(const Core::THolder<Core::CTextureResource>& resource)
{
    for (std::size_t i = 0; i < TextureEntryCount; ++i)
        if (GetTextureEntry(static_cast<TextureId>(i)).Get() == resource.Get() && resource)
            return GetTextureEntryData(static_cast<TextureId>(i)).path;
    return resource ? "(own texture)" : "(none)";
}

// The first cast that succeeds decides, so the order matters: a class that would also pass a later
// test has to be tested before it.
std::string Kind(Core::CComponent& c)
{
    if (dynamic_cast<Core::CSprite*>(&c)) return "sprite";
    if (dynamic_cast<Core::CLabel*>(&c)) return "label";
    if (dynamic_cast<Core::CClipRect*>(&c)) return "clip";
    if (dynamic_cast<Core::CAnimation*>(&c)) return "animation";
    if (dynamic_cast<Core::CContainer*>(&c)) return "container";
    return "component";
}

std::string Key(const Core::CTransformKey& k)
{
    return Num(k.x) + "," + Num(k.y) + "," + Num(k.scaleX) + "," + Num(k.scaleY) + "," + Num(k.angle) + "," +
           Num(k.alpha);
}

void Describe(Core::CComponent& c, const std::string& indent, std::vector<std::string>& out)
{
    const Core::Vector2 pos = c.GetPosition();
    const Core::Vector2 scale = c.GetScale();
    std::string line = indent + "\"" + Narrow(c.GetName()) + "\" " + Kind(c) + " layer " +
                       std::to_string(c.GetLayer()) + " at " + Num(pos.x) + "," + Num(pos.y) + " scale " +
                       Num(scale.x) + "," + Num(scale.y) + " angle " + Num(c.GetAngle()) + " alpha " +
                       Num(c.GetAlpha());
    if (auto* sprite = dynamic_cast<Core::CSprite*>(&c)) {
        line += " blend " + std::to_string(sprite->GetBlendSource()) + "," + std::to_string(sprite->GetBlendDest()) +
                " colour " + std::to_string(sprite->GetColor()) + " " + TexturePath(sprite->GetResource());
    }
    auto* label = dynamic_cast<Core::CLabel*>(&c);
    if (label) {
        const Core::Vector2 box = label->GetBoxSize();
        line += " text \"" + Narrow(label->GetText()) + "\" box " + Num(box.x) + "x" + Num(box.y) + " align " +
                std::to_string(label->GetHAlign()) + "," + std::to_string(label->GetVAlign()) + " wrap " +
                std::to_string(label->GetWrap()) + " markup-off " + std::to_string(label->GetNoMarkup()) + " blend " +
                std::to_string(label->GetBlendSource()) + "," + std::to_string(label->GetBlendDest()) + " colour " +
                std::to_string(label->GetColor());
    }
    auto* container = dynamic_cast<Core::CContainer*>(&c);
    if (container && !container->GetAssetName().empty()) line += " asset \"" + Narrow(container->GetAssetName()) + "\"";
    // Length, speed, start and end are joined by slashes. The component's line is pushed inside
    // this branch, before the tracks, so that they follow their owner.
    if (auto* animation = dynamic_cast<Core::CAnimation*>(&c)) {
        line += " timeline " + Num(animation->GetLength()) + "/" + Num(animation->GetSpeed()) + "/" +
                Num(animation->GetStart()) + "/" + Num(animation->GetEnd()) + " loops " +
                std::to_string(animation->GetLoops()) + (animation->IsPlaying() ? " playing" : " stopped");
        out.push_back(line);
        for (const auto& updater : animation->GetAnimators()) {
            auto* keys = dynamic_cast<Core::CKeyAnimator*>(updater.Get());
            // An updater of another kind still gets a bare "track" line, which keeps the number
            // and order of updaters visible.
            std::string track = indent + "  track";
            if (keys) {
                track += " of \"" + Narrow(keys->GetTarget() ? keys->GetTarget()->GetName() : L"") + "\":";
                // A key at time 0.5 with x 10, y 20, both scales 1, angle 0 and alpha 1 prints as
                // 0.5(10,20,1,1,0,1).
                for (const auto& frame : keys->GetStrategy().GetKeys())
                    track.append(" ").append(Num(frame.time)).append("(").append(Key(frame.key)).append(")");
            }
            out.push_back(track);
        }
    } else {
        out.push_back(line);
    }
    // A label's text block is its own business.
    if (container && !label)
        for (const auto& child : container->GetChildren())
            if (child) Describe(*child, indent + "  ", out);
}

} // namespace

// An empty root gives an empty list.
std::vector<std::string> DescribeTree(const Core::THolder<Core::CComponent>& root)
{
    std::vector<std::string> out;
    if (root) Describe(*root, "", out);
    return out;
}

} // namespace Anims
