#pragma once
// A line of white words on a dark plate that fits them: read plainly over any board, pale or busy.
// The plate goes with the words; an empty line shows nothing.
#include "anims/registry/TextureTable.h"
#include "core2/Container.h"
#include "core2/FontCache.h"
#include "core2/Holder.h"
#include "core2/Label.h"
#include "core2/Rect.h"
#include "core2/RefCount.h"
#include "core2/Sprite.h"
#include "core2/Vector2.h"
#include <cstdint>
#include <optional>
#include <string>

namespace Minigames {

// The lowest a line lying in `component` may end on the screen: above the inventory row (or the
// screen's foot) when it lies in a puzzle; none elsewhere.
std::optional<float> LinesFloorFor(const Core::CComponent& component);

inline constexpr char kBackedLineFont[] = "fonts/DialogText.bin";

class CBackedLine : public Core::CRefCount {
public:
    static constexpr std::uint32_t kPlateColour = 0xEB10161Eu;
    static constexpr float kPadding = 8.0f;

    // How the line looks: the plate reaches `padding` beyond the words all round.
    struct Style {
        float padding = kPadding;
        const char* font = kBackedLineFont;
        std::uint32_t plate = kPlateColour;
        std::uint32_t ink = 0xFFFFFFFFu;
    };

    // Centred on `place` of the owner, wrapped at `width`, on `layer` of the owner's children.
    CBackedLine(Core::CContainer& owner, const Core::Vector2& place, float width, std::int32_t layer,
                const Style& style);
    CBackedLine(Core::CContainer& owner, const Core::Vector2& place, float width, std::int32_t layer)
        : CBackedLine(owner, place, width, layer, Style{})
    {}
    ~CBackedLine() override;

    void SetText(const std::wstring& text);
    void Clear() { SetText(L""); }
    void MoveTo(const Core::Vector2& place);
    bool IsShown() const;
    // Where the plate lies on the screen (empty while the line is).
    Core::Rect PlateBounds() const;
    const Core::THolder<Core::CLabel>& Label() const { return m_label; }
    const Core::THolder<Core::CSprite>& Plate() const { return m_plate; }
    const Core::THolder<Core::CContainer>& Root() const { return m_root; }

private:
    void FitPlate();

    Core::THolder<Core::CContainer> m_root;
    Core::THolder<Core::CSprite> m_plate;
    Core::THolder<Core::CLabel> m_label;
    float m_padding = kPadding;
    // Where the line was put; it stands there unless that reaches below the floor.
    Core::Vector2 m_place{0, 0};
};

inline CBackedLine::CBackedLine(Core::CContainer& owner, const Core::Vector2& place, float width, std::int32_t layer,
                                const Style& style)
    : m_padding(style.padding), m_place(place)
{
    m_root = Core::Make<Core::CContainer>();
    m_root->SetLayer(layer);
    m_root->SetPosition(place);
    m_plate = Core::CSprite::Create(Anims::GetTextureEntry(Anims::TextureId::black_hole), 1, 6, style.plate);
    if (m_plate) {
        m_plate->SetLayer(0);
        m_root->AddChild(m_plate);
    }
    m_label = Core::CLabel::Create(Core::GetFont(style.font), L"", 1, 6, style.ink, Core::CLabel::AlignCenter,
                                   Core::CLabel::AlignMiddle, width, false, true);
    if (m_label) {
        m_label->SetLayer(1);
        m_root->AddChild(Core::THolder<Core::CComponent>(m_label));
    }
    owner.AddChild(m_root);
    FitPlate();
}

inline CBackedLine::~CBackedLine()
{
    if (m_root) m_root->Remove(false);
}

inline void CBackedLine::SetText(const std::wstring& text)
{
    if (m_label) m_label->SetText(text);
    FitPlate();
}

inline void CBackedLine::MoveTo(const Core::Vector2& place)
{
    m_place = place;
    FitPlate();
}

inline bool CBackedLine::IsShown() const { return m_label && !m_label->GetText().empty(); }

inline Core::Rect CBackedLine::PlateBounds() const
{
    if (!IsShown() || !m_plate) return {};
    return m_plate->GetBounds();
}

// The plate takes the words' own box, a little wider all round, in the root's space. A line that
// would reach below the floor of the puzzle's words (over the inventory row) rises to end on it.
inline void CBackedLine::FitPlate()
{
    m_root->SetPosition(m_place);
    if (!m_plate) return;
    const bool shown = IsShown() && m_label->GetTextBlock();
    m_plate->SetVisible(shown);
    if (!shown) return;
    const Core::Rect words = m_label->GetTextBlock()->GetBounds();
    const Core::Vector2 origin = m_root->LocalToWorld({0, 0});
    m_plate->SetPositionXY((words.left + words.right) / 2 - origin.x, (words.top + words.bottom) / 2 - origin.y);
    m_plate->SetScaleXY(words.Width() + 2 * m_padding, words.Height() + 2 * m_padding);
    const std::optional<float> floor = LinesFloorFor(*m_root);
    const float over = floor ? m_plate->GetBounds().bottom - *floor : 0.0f;
    if (over > 0) m_root->SetPositionXY(m_root->GetPosition().x, m_root->GetPosition().y - over);
}

} // namespace Minigames
