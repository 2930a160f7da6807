/*
 * Gives strategies defaults that subscribe to nothing and do nothing, so a subclass overrides only
 * what it needs.
 */
#include "game/scene/ScreenStrategyBase.h"

namespace ISpy {

CScreenStrategyBase::~CScreenStrategyBase() { m_screen = nullptr; }

std::list<ScreenValueType> CScreenStrategyBase::GetValueTypes() { return {}; }

void CScreenStrategyBase::OnValue(ScreenValueType, const CScreenValueData&) {}

void CScreenStrategyBase::Leave() {}

void CScreenStrategyBase::StoreState() {}

void CScreenStrategyBase::Update(float) {}

bool CScreenStrategyBase::Start() { return true; }

bool CScreenStrategyBase::Attach(CISpyScreen* screen)
{
    // Stored before Start, so that an overriding Start can already use GetScreen.
    m_screen = screen;
    return Start();
}

} // namespace ISpy
