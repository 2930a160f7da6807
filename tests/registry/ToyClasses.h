#pragma once
// Test-only generated classes: each is one line over a small constant look, as the real generated
// classes are.
#include "anims/registry/Generated.h"
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/UI/ControlBase.h"
#include <new>
#include <string>
#include <vector>

namespace toy {

// Counts live objects of the classes below that derive from it.
template <class Base>
class Counted : public Base {
public:
    Counted() { ++Alive(); }
    ~Counted() override { --Alive(); }
    static int& Alive()
    {
        static int alive = 0;
        return alive;
    }
};

using CountedContainer = Counted<Core::CContainer>;

// A control base that counts its activations.
class CountingControl : public Core::UI::CControlBase {
public:
    void Activate() override
    {
        ++activations;
        CControlBase::Activate();
    }
    int activations = 0;
};

// The build log: "<asset name>:<step>" for every piece built.
inline std::vector<std::string>& BuildLog()
{
    static std::vector<std::string> log;
    return log;
}

struct Piece {
    const wchar_t* name;
    int keptSlot; // -1: not kept
    Core::THolder<Core::CComponent> (*make)(bool stepwise);
};

struct ToyLook {
    const Piece* pieces;
    int count;
    int& (*failAt)() = nullptr; // the step that throws, when it gives one
};

// What the creation glue asks of a look, for the toy form.
constexpr std::size_t LookRowCount(const ToyLook& look) { return static_cast<std::size_t>(look.count); }
constexpr std::size_t LookKeptCount(const ToyLook& look)
{
    std::size_t kept = 0;
    for (int i = 0; i < look.count; ++i)
        if (look.pieces[i].keptSlot >= 0) ++kept;
    return kept;
}
constexpr std::size_t LookListCount(const ToyLook&) { return 0; }
constexpr std::size_t LookMapCount(const ToyLook&) { return 0; }
constexpr bool LookAnimates(const ToyLook&) { return false; }

inline Core::THolder<Core::CComponent> PlainPiece(bool)
{
    return Core::THolder<CountedContainer>(new CountedContainer);
}

// The toy builder: one piece per step; with stepwise set only the current step's piece. Kept
// pieces go to the class's parts, as the real builder files them.
template <class Self>
void BuildLook(Self& self, const ToyLook& look, bool stepwise, Anims::IGeneratedParts* parts)
{
    for (int i = 0; i < look.count; ++i) {
        if (stepwise && i != self.GetCurrentBuildStep()) continue;
        if (look.failAt && look.failAt() == i) throw std::bad_alloc();
        std::string entry;
        for (wchar_t c : self.GetAssetName())
            entry.push_back(static_cast<char>(c));
        BuildLog().push_back(entry + ":" + std::to_string(i));
        Core::THolder<Core::CComponent> child = look.pieces[i].make(stepwise);
        child->SetName(look.pieces[i].name);
        self.AddChild(child);
        if (look.pieces[i].keptSlot >= 0) parts->KeepChild(static_cast<std::size_t>(look.pieces[i].keptSlot), child);
    }
}

inline constexpr Piece kCursorPieces[] = {{L"Arrow", 0, PlainPiece}, {L"Shadow", -1, PlainPiece}};
inline constexpr ToyLook kCursorLook{kCursorPieces, 2};
QUENLITH_GENERATED_CLASS(CCursor, Core::CContainer, kCursorLook);

inline constexpr Piece kCheckBoxPieces[] = {{L"Box", 0, PlainPiece}, {L"Tick", 1, PlainPiece}};
inline constexpr ToyLook kCheckBoxLook{kCheckBoxPieces, 2};
QUENLITH_GENERATED_CLASS(CCheckBox, CountingControl, kCheckBoxLook);

inline constexpr Piece kLightPieces[] = {{L"Glow", 0, PlainPiece}};
inline constexpr ToyLook kLightLook{kLightPieces, 1};
QUENLITH_GENERATED_CLASS(CCR_Light_1, Core::CAnimation, kLightLook);

inline constexpr ToyLook kCaseLook{nullptr, 0};
QUENLITH_GENERATED_CLASS(Cj_case, Core::CContainer, kCaseLook);

// A stepwise family: the parent makes three kids through their child factory.
inline constexpr Piece kKidPieces[] = {{L"Left", 0, PlainPiece}, {L"Right", 1, PlainPiece}};
inline constexpr ToyLook kKidLook{kKidPieces, 2};
QUENLITH_GENERATED_CLASS(CKid, Core::CContainer, kKidLook);

inline Core::THolder<Core::CComponent> KidPiece(bool stepwise) { return CKid::CreateChild(stepwise); }
inline constexpr Piece kParentPieces[] = {{L"Kid0", 0, KidPiece}, {L"Kid1", 1, KidPiece}, {L"Kid2", 2, KidPiece}};
inline constexpr ToyLook kParentLook{kParentPieces, 3};
QUENLITH_GENERATED_CLASS(CParent, Core::CContainer, kParentLook);

// Fails at the step FailingStep() names.
inline int& FailingStep()
{
    static int step = -1;
    return step;
}
inline constexpr Piece kFailingPieces[] = {{L"A", 0, PlainPiece}, {L"B", -1, PlainPiece}, {L"C", 1, PlainPiece}};
inline constexpr ToyLook kFailingLook{kFailingPieces, 3, &FailingStep};
QUENLITH_GENERATED_CLASS(CFailing, CountedContainer, kFailingLook);

// Kept pieces that note their destruction, for the release order of the kept holders.
inline std::vector<std::wstring>& DeathLog()
{
    static std::vector<std::wstring> log;
    return log;
}
class LoggedPiece : public Core::CContainer {
public:
    ~LoggedPiece() override { DeathLog().push_back(GetName()); }
};
inline Core::THolder<Core::CComponent> LoggedPieceMaker(bool) { return Core::THolder<LoggedPiece>(new LoggedPiece); }
inline constexpr Piece kOrderPieces[] = {
    {L"First", 0, LoggedPieceMaker}, {L"Second", 1, LoggedPieceMaker}, {L"Third", 2, LoggedPieceMaker}};
inline constexpr ToyLook kOrderLook{kOrderPieces, 3};
QUENLITH_GENERATED_CLASS(CReleaseOrder, Core::CContainer, kOrderLook);

// A screen layout that a hand-written class derives from.
inline constexpr Piece kLayoutPieces[] = {{L"OkButton", 0, PlainPiece}, {L"Text", 1, PlainPiece}};
inline constexpr ToyLook kLayoutLook{kLayoutPieces, 2};
QUENLITH_GENERATED_LAYOUT(CToyScreenLayout, Core::CContainer, kLayoutLook);

class ToyScreen : public CToyScreenLayout {
public:
    ToyScreen() { constructedAfterLayout = GetChildCount(); }
    std::size_t constructedAfterLayout = 0;
};

} // namespace toy
