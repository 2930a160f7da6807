#pragma once
// The photo jigsaw: a level card is baked once into a texture and cut into pieces by their masks;
// the pieces lie scattered over the board and are dragged into place. Dropped under 20 px from its
// place a piece snaps there, lights up and is locked; the level is solved when all are placed.
#include "core2/ActionBase.h"
#include "core2/Component.h"
#include "core2/Holder.h"
#include "core2/TextureResource.h"
#include "core2/Vector2.h"
#include "game/minigames/LevelCore.h"
#include "game/minigames/PhotoPipe.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Minigames {

class CPhotoPuzzleCore : public TLevelCore<State::PhotoLevelState> {
public:
    using Pipe = Core::THolder<CPhotoPipe>;

    static constexpr std::int32_t kLevelCount = 3;
    static constexpr std::int32_t kMaxTextureSize = 2048;
    static constexpr float kSnapSeconds = 0.1f;
    static constexpr float kScatterSeconds = 0.3f;
    static constexpr float kSkipFinishSeconds = 3.0f;
    static constexpr std::int32_t kHeldLayer = 110;
    static constexpr float kGhostAlpha = 0.3f;
    static constexpr float kEntryLineGap = 4.0f;
    // An entry line ending higher than this would stand off the screen's top.
    static constexpr float kEntryLineLowestBottom = 90.0f;
    // The height a line between two rows of loose pieces needs: its bubble, with a gap.
    static constexpr float kEntryLineRoom = 110.0f;
    static constexpr char kSnapSound[] = "minigames/puzzle_correct";
    static constexpr char kTexturePrefix[] = "Photo";
    static constexpr char kMaskFolder[] = "images/Minigames/PhotoPuzzle/Levels/";

    CPhotoPuzzleCore() : TLevelCore(&State::GameStateRecord::photopuzzleLevels) {}

    // Bakes the three level cards and cuts every piece texture, from the new-game state's records
    // (the same for every profile).
    static void PreparePieceTextures();
    // The same for one level.
    static void PrepareLevelTextures(std::int32_t level);
    // Cuts one piece out of the baked card T (row length texW, texH rows).
    static void CutPiece(const State::PhotoPieceState& piece, const std::uint32_t* card, std::int32_t texW,
                         std::int32_t texH);
    static Core::THolder<Core::CAnimation> MakePieceComponent(const std::string& textureName,
                                                              Core::THolder<Core::CSprite>* sprite = nullptr);
    // A piece name forms a file path: only letters, digits and '_'.
    static bool IsSafePieceName(const std::string& name);
    static bool HasPieceTexture(const std::string& name);
    // Lets go of the piece textures of every level that no board or ghost holds (a later Activate
    // cuts its level again). Run by the sweep after a screen leaves, and by the closing board.
    static void FreePieceTextures();
    static Core::Vector2 TargetOf(const State::PhotoLevelState& level, const State::PhotoPieceState& piece);

    void Activate() override;
    void OnUpdate(const float& dt) override;
    void OnPress(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClick(const Core::Vector2& point, Core::Input::Key key) override;
    void OnClickOutside(const Core::Vector2& point, Core::Input::Key key) override;
    void Reset() override;
    void SaveState() override;
    void SetupLevel() override;
    void Skip() override;
    void OnClose() override;
    std::optional<float> EntryLineBottom() override;

    State::PhotoLevelState* GetLevelState() const { return CurrentLevel(); }
    void BuildPieces();
    void CheckSolved();

    const std::vector<Pipe>& Pieces() const { return m_pieces; }
    const Pipe& Held() const { return m_held; }
    const Core::THolder<Core::CComponent>& Background() const { return m_background; }
    const std::vector<Core::THolder<Core::CAnimation>>& Ghosts() const { return m_ghosts; }

protected:
    bool IsValidLevel(const State::PhotoLevelState& level) const override;

private:
    void DropHeld();
    Core::THolder<Core::CActionBase> Fly(const Pipe& pipe, const Core::Vector2& to, float seconds);
    void OnSnapped(Pipe pipe);
    void OnFlownHome(Pipe pipe);
    void RestackLayers();
    void ClearPieces();
    // Where the picture goes shows at every level: each piece lies faintly at its place, under the
    // pieces, so the picture's outline and what it shows are there before any piece is placed.
    void BuildGhosts();
    void ClearGhosts();
    static Core::Vector2 ScatterPoint();

    std::vector<Pipe> m_pieces;
    std::vector<Core::THolder<Core::CAnimation>> m_ghosts;
    Pipe m_held;
    Core::Vector2 m_grabOffset{0, 0};
    Core::Vector2 m_returnTarget{0, 0};
    Core::THolder<Core::CComponent> m_background;
    std::int32_t m_pictureWidth = 0;
    std::int32_t m_pictureHeight = 0;
};

} // namespace Minigames
