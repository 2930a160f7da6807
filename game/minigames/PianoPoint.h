#pragma once
// One button of the piano-key lock: its kind (0, 1 or 2), the picture of that kind and the
// highlight drawn over it while its ring is pointed at.
#include "core2/Animation.h"
#include "core2/Container.h"
#include "core2/Holder.h"
#include <cstdint>
#include <string>

namespace Anims {
class Cpianoglow;
}

namespace Minigames {

class CPianoPoint : public Core::CAnimation {
public:
    // The picture is the class `name` + decimal `state` of the piano keys' folder.
    CPianoPoint(std::int32_t state, const std::string& name);
    ~CPianoPoint() override;

    static Core::THolder<CPianoPoint> Create(std::int32_t state, const std::string& name);

    const Core::THolder<Core::CContainer>& GetLook() const { return look; }
    const Core::THolder<Anims::Cpianoglow>& GetGlow() const { return glow; }
    const std::string& GetLookName() const { return lookName; }

    Core::THolder<Core::CContainer> look;
    Core::THolder<Anims::Cpianoglow> glow;
    std::int32_t state = 0;
    std::string lookName;
};

} // namespace Minigames
