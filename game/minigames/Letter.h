#pragma once
// One tile of the letter puzzle: a card picked at random among six looks, its text written on it in
// the gold font at twice its size, a tint telling wrong, chosen or right, and the spline path of
// its flights. The puzzle places, hit-tests and flies the picture.
#include "core2/Animation.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/RefCount.h"
#include "core2/ShaSpline.h"
#include "core2/Vector2.h"
#include <cstdint>
#include <memory>
#include <string>

namespace Minigames {

class CLetter : public Core::CRefCount {
public:
    enum Look : std::int32_t { Wrong = 0, Chosen = 1, Right = 2 };

    static constexpr std::uint32_t kWrongTint = 0xFFBBFFBBu;
    static constexpr std::uint32_t kChosenTint = 0xFFBBCC00u;
    static constexpr std::uint32_t kRightTint = 0xFFFFFFFFu;
    static constexpr char kFont[] = "fonts/gold.bin";

    CLetter(const std::wstring& text, const Core::Vector2& at);
    ~CLetter() override;

    Core::THolder<Core::CAnimation> GetPicture() const { return picture; }
    // 0 wrong, 1 chosen, 2 right; any other state leaves the tint as it is.
    void SetLook(std::int32_t state);
    void SetText(const std::wstring& value);

    Core::THolder<Core::CAnimation> picture;
    std::wstring text;
    Core::THolder<Core::CLabel> label;
    std::shared_ptr<ShaSpline> path = std::make_shared<ShaSpline>();
};

} // namespace Minigames
