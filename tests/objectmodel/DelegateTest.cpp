/*
 * Binds member functions to objects as reference-counted delegates and checks what a call passes
 * on, when two delegates are equal and how the counts change. The small listener types record what
 * reached them, so each test calls through a delegate and then looks at its target. The last test
 * binds members of a second base class, where the address of the object and that of the base part
 * differ.
 */
#include "core2/Delegate.h"
#include <gtest/gtest.h>
#include <string>

namespace {

struct Listener {
    int calls = 0;
    int lastInt = 0;
    std::wstring lastText;
    float lastFloat = 0;
    void Ping() { ++calls; }
    void Pong() { calls += 100; }
    void TakeInt(int v) { lastInt = v; }
    void Two(int v, const float& f)
    {
        lastInt = v;
        lastFloat = f;
    }
    void Three(int v, std::wstring& text, const float& f)
    {
        lastInt = v;
        lastFloat = f;
        text += L"!"; // a handler may change a text passed by reference
    }
};

struct Counted : Core::CRefCount {};

struct HolderTaker {
    int seenCount = 0;
    // The parameter is taken by value, so the holder made for the call adds one to the count seen
    // here.
    void Take(Core::THolder<Counted> h) { seenCount = h->GetRefCount(); }
};

// A member function of a second base, called through the derived class.
struct First {
    virtual ~First() = default;
    int firstValue = 1;
};
struct Second {
    virtual ~Second() = default;
    int hits = 0;
    void Hit() { ++hits; }
    // The two versions add different amounts, 10 here and 1000 in the override, so the total shows
    // which one ran.
    virtual void Virt() { hits += 10; }
};
struct Both : First, Second {
    void Virt() override { hits += 1000; }
    void Own() { firstValue = 7; }
};

TEST(Delegate, InvokesEveryArityWithItsArguments)
{
    Listener l;
    Core::MakeDelegate(&l, &Listener::Ping)->Invoke();
    EXPECT_EQ(l.calls, 1);
    Core::MakeDelegate(&l, &Listener::TakeInt)->Invoke(5);
    EXPECT_EQ(l.lastInt, 5);
    Core::MakeDelegate(&l, &Listener::Two)->Invoke(6, 1.5f);
    EXPECT_EQ(l.lastInt, 6);
    EXPECT_FLOAT_EQ(l.lastFloat, 1.5f);
    std::wstring text = L"hi";
    Core::MakeDelegate(&l, &Listener::Three)->Invoke(7, text, 2.5f);
    EXPECT_EQ(text, L"hi!");
    EXPECT_EQ(l.lastInt, 7);
}

TEST(Delegate, FactoryGivesCountOne)
{
    Listener l;
    Core::THolder<Core::IDelegate0<void>> out;
    Core::CMethodDelegate0<Listener, void>::Create(out, &l, &Listener::Ping);
    EXPECT_EQ(out->GetRefCount(), 1);
    EXPECT_EQ(out->GetTarget(), &l);
    auto value = Core::CMethodDelegate0<Listener, void>::Create(&l, &Listener::Ping);
    EXPECT_EQ(value->GetRefCount(), 1);
}

TEST(Delegate, EqualityIsByTargetAndMethod)
{
    Listener a, b;
    auto ping = Core::MakeDelegate(&a, &Listener::Ping);
    struct Case {
        const char* what;
        Core::THolder<Core::IDelegate0<void>> other;
        bool equal;
    };
    // The first row needs a second delegate object with the same binding: it fails if Equals
    // compares only the addresses of the delegates.
    const Case cases[] = {
        {"separate object, same binding", Core::CMethodDelegate0<Listener, void>::Create(&a, &Listener::Ping), true},
        {"itself", ping, true},
        {"other target", Core::MakeDelegate(&b, &Listener::Ping), false},
        {"other method", Core::MakeDelegate(&a, &Listener::Pong), false},
        {"null", nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ping->Equals(c.other), c.equal) << c.what;
        // Equality is checked in both directions, except for the null row, which has no object to
        // call.
        if (c.other) {
            EXPECT_EQ(c.other->Equals(ping), c.equal) << c.what;
        }
    }
}

TEST(Delegate, EqualsDoesNotKeepTheOtherCount)
{
    Listener l;
    auto a = Core::MakeDelegate(&l, &Listener::Ping);
    auto b = Core::MakeDelegate(&l, &Listener::Ping);
    EXPECT_TRUE(a->Equals(b));
    // Equals receives the other delegate as a holder; any count taken for the comparison must be
    // given back by now.
    EXPECT_EQ(b->GetRefCount(), 1);
}

TEST(Delegate, HolderArgumentIsCountedForTheCall)
{
    HolderTaker taker;
    Core::THolder<Counted> h(new Counted);
    Core::MakeDelegate(&taker, &HolderTaker::Take)->Invoke(h);
    // One count is h itself and one the parameter of Take; afterwards only h is left.
    EXPECT_EQ(taker.seenCount, 2);
    EXPECT_EQ(h->GetRefCount(), 1);
}

TEST(Delegate, MemberOfSecondBaseThroughDerivedObject)
{
    Both both;
    auto viaBase = Core::MakeDelegate(&both, &Second::Hit); // bound as Second
    viaBase->Invoke();
    EXPECT_EQ(both.hits, 1);
    // Second comes after First inside Both, so the stored target is the address of the Second part
    // and not that of the whole object.
    EXPECT_EQ(viaBase->GetTarget(), static_cast<Second*>(&both));

    // Bound as the derived class: the member pointer carries the this-adjustment.
    auto viaDerived = Core::CMethodDelegate0<Both, void>::Create(&both, &Both::Hit);
    viaDerived->Invoke();
    EXPECT_EQ(both.hits, 2);
    auto again = Core::CMethodDelegate0<Both, void>::Create(&both, &Both::Hit);
    EXPECT_TRUE(viaDerived->Equals(again));
    EXPECT_FALSE(viaDerived->Equals(Core::CMethodDelegate0<Both, void>::Create(&both, &Both::Own)));

    auto virt = Core::CMethodDelegate0<Both, void>::Create(&both, &Both::Virt);
    virt->Invoke();
    // The two hits so far plus 1000 from the override.
    EXPECT_EQ(both.hits, 1002);
    auto baseVirt = Core::MakeDelegate(&both, &Second::Virt); // virtual call reaches the override
    baseVirt->Invoke();
    // Bound through the base, the call still adds 1000; the base version would have given 1012.
    EXPECT_EQ(both.hits, 2002);
    EXPECT_EQ(viaDerived->GetMethodSize(), sizeof(void(Both::*)()));
}

} // namespace
