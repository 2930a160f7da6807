/*
 * Builds the view, scroll and portrait doubles as small node trees with fixed names and positions,
 * and registers the portrait double under speaker ids. Each node is added to its parent and also
 * kept in a member, so a test can read it directly after the window has moved or changed it.
 */
#include "DialogDoubles.h"
#include "anims/registry/Folders.h"
#include "core2/ContainerRImplement.h"

namespace dialogtest {

namespace {

// The parent and the returned holder refer to the same node, so what the window does to the child
// shows through the double's member.
Core::THolder<Core::CContainer> Node(Core::CContainer& parent, const wchar_t* name, float x, float y)
{
    auto node = Core::CContainer::Create();
    node->SetName(name);
    node->SetPositionXY(x, y);
    parent.AddChild(node);
    return node;
}

Core::THolder<Core::CLabel> Label(Core::CContainer& parent, const wchar_t* name)
{
    Core::THolder<Core::CLabel> label(new Core::CLabel);
    label->SetName(name);
    parent.AddChild(label);
    return label;
}

// Deriving from the folder class gives Put access to AddCreator; each key gets a maker for
// PortraitDouble.
struct CharactersInjector : Anims::Characters {
    void Put(const char* key) { AddCreator(key, Core::ContainerRImplement<PortraitDouble>::Make()); }
};

} // namespace

Core::THolder<ViewDouble> ViewDouble::Create()
{
    Core::THolder<ViewDouble> view(new ViewDouble);
    view->skip = Anims::CButtonBase::Create();
    view->skip->SetName(L"SkipButton");
    // Fills skipLabel through the reference, so the test can read the text the window puts on the
    // button.
    view->skip->GetLabel(view->skipLabel);
    view->AddChild(view->skip);
    view->left = Node(*view, L"SpeakerPlaceLeft", 100, 400);
    view->right = Node(*view, L"SpeakerPlaceRight", 900, 400);
    return view;
}

Core::THolder<ScrollDouble> ScrollDouble::Create()
{
    Core::THolder<ScrollDouble> scroll(new ScrollDouble);
    scroll->back = Node(*scroll, L"Back", 0, 0);
    scroll->name = Label(*scroll, L"Name");
    scroll->text = Label(*scroll, L"Text");
    scroll->text->SetPositionXY(0, 30);
    scroll->leftPos = Node(*scroll, L"LeftPos", -50, 10);
    scroll->rightPos = Node(*scroll, L"RightPos", 50, 10);
    return scroll;
}

Core::THolder<PortraitDouble> PortraitDouble::Create()
{
    Core::THolder<PortraitDouble> portrait(new PortraitDouble);
    portrait->mouth = Node(*portrait, L"Mouth", 10, 20);
    return portrait;
}

void RegisterPortraits(std::initializer_list<const char*> speakers)
{
    Anims::Characters::Create("");
    CharactersInjector injector;
    for (const char* speaker : speakers)
        injector.Put(speaker);
}

} // namespace dialogtest
