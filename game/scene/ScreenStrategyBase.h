#pragma once
// Base of every scene strategy. The scene player attaches it (Start decides whether it takes part),
// reads its subscriptions once, hands it the value events of those types, updates it every frame
// and finally tells it to leave. Strategies reach the scene only through GetScreen.
#include "core2/RefCount.h"
#include "game/scene/ScreenValueData.h"
#include "game/scene/ScreenValueType.h"
#include <list>

namespace ISpy {

class CISpyScreen;

class CScreenStrategyBase : public Core::CRefCount {
public:
    CScreenStrategyBase() = default;
    ~CScreenStrategyBase() override;

    virtual std::list<ScreenValueType> GetValueTypes();
    virtual void OnValue(ScreenValueType type, const CScreenValueData& data);
    virtual void Leave();
    // What the strategy keeps only until the scene is left, into the profile (as Leave stores it).
    virtual void StoreState();
    virtual void Update(float dt);
    // False: nothing to do in this scene; the scene player drops the strategy.
    virtual bool Start();
    // Whether what the strategy shows stands over the screen's foot (the inventory row).
    virtual bool CoversScreenFoot() const { return false; }

    // Stores the scene player, then starts.
    bool Attach(CISpyScreen* screen);
    CISpyScreen* GetScreen() const { return m_screen; }

private:
    CISpyScreen* m_screen = nullptr;
};

} // namespace ISpy
