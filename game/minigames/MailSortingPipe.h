#pragma once
// One item of the mail sorting: its picture ("MSItem<home column>_<home row>"), the cell it belongs
// in and the cell it lies in, and the spline paths of its flights. Going, it takes its picture off
// its parent.
#include "core2/Container.h"
#include "core2/Holder.h"
#include "core2/RefCount.h"
#include "core2/ShaSpline.h"
#include "core2/Vector2.h"
#include <cstdint>
#include <memory>
#include <string>

namespace Minigames {

class CMailSortingPipe : public Core::CRefCount {
public:
    static constexpr float kColumnStep = 91.0f;
    static constexpr float kRowStep = 92.0f;
    static constexpr std::uint32_t kHighlight = 0x88888888u;
    static constexpr std::uint32_t kPlain = 0xFFFFFFFFu;

    CMailSortingPipe(const Core::Vector2& home, const Core::Vector2& at);
    ~CMailSortingPipe() override;

    Core::THolder<Core::CContainer> GetPicture() const { return picture; }
    void PlaceItem(const Core::Vector2& origin, std::int32_t layer);
    void SetHighlight(bool on);
    static std::string PictureName(std::int32_t column, std::int32_t row);

    Core::THolder<Core::CContainer> picture;
    Core::Vector2 homeCell{0, 0};
    Core::Vector2 cell{0, 0};
    std::string name;
    std::shared_ptr<ShaSpline> path = std::make_shared<ShaSpline>();
    std::shared_ptr<ShaSpline> scalePath = std::make_shared<ShaSpline>();
};

} // namespace Minigames
