#include "game/minigames/PhotoPuzzleCore.h"
#include "anims/pieces/RushHourPhotoPieces.h"
#include "core2/ComponentPictures.h"
#include "core2/ContainerRImplement.h"
#include "core2/Device.h"
#include "core2/DoLineStrategy.h"
#include "core2/ExecuteAction.h"
#include "core2/ExecuteAction1.h"
#include "core2/FlyAction.h"
#include "core2/LoadedSheets.h"
#include "core2/PointerInput.h"
#include "core2/Scene.h"
#include "core2/SoundByName.h"
#include "core2/WaitAction.h"
#include "game/minigames/BoardReach.h"
#include "game/minigames/GameRand.h"
#include "platform/EngineLog.h"
#include "game/minigames/ScreenPlaces.h"
#include <algorithm>
#include <cmath>
#include <set>

using namespace State;

namespace Minigames {

using Core::THolder;
using Core::Vector2;

namespace {

using Minigames::kScreenCentre;
using Minigames::kBackgroundLayer;
constexpr float kPhotoFadeSeconds = 0.3f;
constexpr float kBusyRelease = 0.5f;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

THolder<Core::IContainerR> CardCreator(std::int32_t level)
{
    switch (level) {
    case 0: return Core::ContainerRImplement<Anims::CPhoto0>::Make();
    case 1: return Core::ContainerRImplement<Anims::CPhoto1>::Make();
    case 2: return Core::ContainerRImplement<Anims::CPhoto2>::Make();
    default: return nullptr;
    }
}

bool IsTextureSize(std::int32_t w, std::int32_t h)
{
    return w > 0 && h > 0 && w <= CPhotoPuzzleCore::kMaxTextureSize && h <= CPhotoPuzzleCore::kMaxTextureSize;
}

// A piece's place on its card: the card's size bounds it, so the target's sums cannot overflow.
bool IsOnCard(std::int32_t v)
{
    return v >= -CPhotoPuzzleCore::kMaxTextureSize && v <= CPhotoPuzzleCore::kMaxTextureSize;
}

bool InsidePlayArea(const Vector2& q) { return q.x >= -512 && q.x < 512 && q.y >= -300 && q.y < 250; }

} // namespace

bool CPhotoPuzzleCore::IsSafePieceName(const std::string& name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

Vector2 CPhotoPuzzleCore::TargetOf(const PhotoLevelState& level, const PhotoPieceState& piece)
{
    return {static_cast<float>(piece.x + piece.width / 2 - level.pictureWidth / 2),
            static_cast<float>(piece.y + piece.height / 2 - level.pictureHeight / 2)};
}

void CPhotoPuzzleCore::PreparePieceTextures()
{
    for (std::int32_t level = 0; level < kLevelCount; ++level)
        PrepareLevelTextures(level);
}

void CPhotoPuzzleCore::PrepareLevelTextures(std::int32_t level)
{
    const auto& levels = CGameData::Instance().newGameState.photopuzzleLevels;
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) return;
    const PhotoLevelState& record = levels[static_cast<std::size_t>(level)];
    const std::int32_t w = record.pictureWidth, h = record.pictureHeight;
    EngineInterface* engine = Core::CDevice::Instance().GetEngine();
    if (!engine || !IsTextureSize(w, h)) return;
    THolder<Core::CTextureResource> card = Core::CTextureResource::CreateBlank(
        w, h, Core::Rect(0, static_cast<float>(w), 0, static_cast<float>(h)), Core::CTextureResource::HitBox);
    const HTEXTURE texture = card->GetSheet()->GetTexture();
    if (!texture) return;
    const std::int32_t texW = engine->Texture_GetWidth(texture), texH = engine->Texture_GetHeight(texture);
    if (std::uint32_t* pixels = card->LockPixels(false)) {
        std::fill(pixels, pixels + static_cast<std::size_t>(texW) * static_cast<std::size_t>(texH), kWhite);
        card->UnlockPixels();
    }
    if (THolder<Core::IContainerR> creator = CardCreator(level)) {
        THolder<Core::CContainer> picture = creator->Create();
        THolder<Core::CScene> scene = Core::CScene::Create();
        if (picture) {
            picture->SetScene(scene);
            Core::CDevice::Instance().BakeToTexture(scene, card);
            // The card holds what the pieces need; the photo's own pictures would otherwise stay
            // until the screen leaves, beside the next level's.
            Core::FreePictures(*picture);
            picture->Remove(false);
        }
        scene->Clear();
    }
    const std::uint32_t* pixels = card->LockPixels(true);
    if (!pixels) return;
    for (const PhotoPieceState& piece : record.pieceStates)
        CutPiece(piece, pixels, texW, texH);
    card->UnlockPixels();
}

void CPhotoPuzzleCore::CutPiece(const PhotoPieceState& piece, const std::uint32_t* card, std::int32_t texW,
                                std::int32_t texH)
{
    const std::int32_t w = piece.width, h = piece.height;
    if (!card || !IsSafePieceName(piece.name) || !IsTextureSize(w, h) || !IsOnCard(piece.x) || !IsOnCard(piece.y))
        return;
    const Core::Rect whole(0, static_cast<float>(w), 0, static_cast<float>(h));
    THolder<Core::CTextureResource> out = Core::CTextureResource::CreateNamedBlank(
        w, h, whole, kTexturePrefix + piece.name, Core::CTextureResource::HitAlpha);
    std::uint32_t* target = out->LockPixels(false);
    if (!target) return;
    THolder<Core::CTextureResource> mask = Core::CTextureResource::Create(
        kMaskFolder + piece.name + ".png", whole, Core::CTextureResource::HitNever, AddressClamp, AddressClamp);
    const std::uint32_t* shape = mask->LockPixels(true);
    const std::int32_t maskW = mask->GetSheet()->GetWidth(), maskH = mask->GetSheet()->GetHeight();
    // Without its mask a piece keeps its whole rectangle, so the level stays playable.
    if (!shape) platform::LogLine("photo puzzle: no mask for the piece " + piece.name);
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            std::uint32_t& pixel =
                target[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            const std::int32_t cx = piece.x + x, cy = piece.y + y;
            const bool onCard = cx >= 0 && cy >= 0 && cx < texW && cy < texH;
            const bool onMask = !shape || (x < maskW && y < maskH);
            if (!onCard || !onMask) {
                pixel = 0;
                continue;
            }
            const std::uint32_t colour =
                card[static_cast<std::size_t>(cy) * static_cast<std::size_t>(texW) + static_cast<std::size_t>(cx)];
            std::uint32_t alpha = colour >> 24;
            if (shape)
                alpha = std::min(alpha, shape[static_cast<std::size_t>(y) * static_cast<std::size_t>(maskW) +
                                              static_cast<std::size_t>(x)] >>
                                            24);
            pixel = (colour & 0x00FFFFFFu) | alpha << 24;
        }
    out->UnlockPixels();
    if (shape) mask->UnlockPixels();
    // Each mask is read once, here: its picture goes now rather than with the screen.
    if (mask->GetSheet()) Core::CLoadedSheets::Instance().FreeLoaded(*mask->GetSheet());
}

void CPhotoPuzzleCore::FreePieceTextures()
{
    for (const PhotoLevelState& level : CGameData::Instance().newGameState.photopuzzleLevels)
        for (const PhotoPieceState& piece : level.pieceStates) {
            const THolder<Core::CSheet> sheet = Core::CDevice::Instance().GetTexture(kTexturePrefix + piece.name);
            // Held by the cache and here alone: no board or ghost draws it.
            if (sheet->GetKind() == Core::CSheet::Blank && sheet->GetRefCount() <= 2) sheet->Free();
        }
}

bool CPhotoPuzzleCore::HasPieceTexture(const std::string& name)
{
    const THolder<Core::CSheet> sheet = Core::CDevice::Instance().GetTexture(kTexturePrefix + name);
    return sheet->GetKind() == Core::CSheet::Blank && sheet->GetLoadedTexture() != 0;
}

THolder<Core::CAnimation> CPhotoPuzzleCore::MakePieceComponent(const std::string& textureName,
                                                               THolder<Core::CSprite>* sprite)
{
    THolder<Core::CTextureResource> resource = Core::CTextureResource::Create(
        textureName, Core::Rect(0, 0, 0, 0), Core::CTextureResource::HitAlpha, AddressClamp, AddressClamp);
    const auto w = static_cast<float>(resource->GetSheet()->GetWidth());
    const auto h = static_cast<float>(resource->GetSheet()->GetHeight());
    resource->SetSourceRect(Core::Rect(0, w, 0, h));
    THolder<Core::CSprite> face = Core::CSprite::Create(resource, 1, 6, kWhite);
    // A piece's place is its whole-pixel middle (its width halved, rounded down): a piece of odd size
    // drawn about that point would stand half a pixel off and leave a seam of the ground showing
    // beside its neighbour. Its face is set over by that half pixel so that it covers whole pixels.
    face->SetPositionXY(std::fmod(w, 2.0f) / 2, std::fmod(h, 2.0f) / 2);
    face->SetScaleXY(w, h);
    THolder<Core::CAnimation> component = Core::CAnimation::Create();
    component->AddChild(face);
    if (sprite) *sprite = face;
    return component;
}

// A record the board cannot show (a picture or piece size no texture can take, a piece name that
// is no plain file name, a stacking order that is no permutation, a place on the card or a saved
// position off any board) fails here.
bool CPhotoPuzzleCore::IsValidLevel(const PhotoLevelState& level) const
{
    if (!IsTextureSize(level.pictureWidth, level.pictureHeight)) return false;
    const auto n = static_cast<std::int32_t>(level.pieceStates.size());
    std::vector<bool> orders(static_cast<std::size_t>(n), false);
    std::set<std::string> names;
    for (const PhotoPieceState& piece : level.pieceStates) {
        if (!IsSafePieceName(piece.name) || !IsTextureSize(piece.width, piece.height)) return false;
        if (!IsOnCard(piece.x) || !IsOnCard(piece.y) || !Minigames::WithinReach(piece.savedX, piece.savedY))
            return false;
        if (!names.insert(piece.name).second || piece.order < 0 || piece.order >= n) return false;
        if (orders[static_cast<std::size_t>(piece.order)]) return false;
        orders[static_cast<std::size_t>(piece.order)] = true;
    }
    return true;
}

void CPhotoPuzzleCore::Activate()
{
    TLevelCore::Activate();
    // A layout built stepwise activates again once its frame exists; the board is made once.
    if (!FrameAnim() || !CurrentLevel() || m_background) return;
    const PhotoLevelState& level = *CurrentLevel();
    // The loading screen bakes the pieces; a texture lost since (or never made) is baked again here.
    if (std::any_of(level.pieceStates.begin(), level.pieceStates.end(),
                    [](const PhotoPieceState& piece) { return !HasPieceTexture(piece.name); }))
        PrepareLevelTextures(LevelIndex());
    if (LevelIndex() == 0)
        m_background = Anims::CphotopuzzleBack_0::Create();
    else
        m_background = Anims::CphotopuzzleBack_1::Create();
    if (m_background) {
        m_background->SetLayer(BaseLayer() + kBackgroundLayer);
        AddChild(m_background);
        m_background->SetPositionXY(0, 0);
    }
    m_pictureWidth = level.pictureWidth;
    m_pictureHeight = level.pictureHeight;
    BuildGhosts();
    SetupLevel();
    SetBusy(IsSolved());
}

void CPhotoPuzzleCore::SetupLevel()
{
    if (!CurrentLevel()) return;
    BuildPieces();
    m_held = nullptr;
    SetBusy(false);
    AddAction(Core::CWaitAction::Create(kBusyRelease))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::ClearBusy)));
}

Vector2 CPhotoPuzzleCore::ScatterPoint()
{
    const int r1 = GameRand();
    const int r2 = GameRand();
    return {static_cast<float>(r2 % 800 - 400), static_cast<float>(r1 % 500 - 250)};
}

void CPhotoPuzzleCore::BuildPieces()
{
    ClearPieces();
    const PhotoLevelState& level = *CurrentLevel();
    m_pieces.assign(level.pieceStates.size(), nullptr);
    for (const PhotoPieceState& state : level.pieceStates) {
        THolder<Core::CSprite> sprite;
        THolder<Core::CAnimation> component = MakePieceComponent(kTexturePrefix + state.name, &sprite);
        Pipe pipe = Core::Make<CPhotoPipe>(component, sprite, TargetOf(level, state), state.name);
        const bool laidOut = state.savedX != 0 || state.savedY != 0;
        component->SetPosition(laidOut ? Vector2{static_cast<float>(state.savedX), static_cast<float>(state.savedY)}
                                       : ScatterPoint());
        pipe->placed = state.placed != 0;
        if (pipe->placed) {
            pipe->LightUp();
            component->SetPosition(pipe->target);
            component->SetAngle(0);
            component->SetLayer(BaseLayer());
        } else {
            component->SetLayer(BaseLayer() + state.order + 1);
        }
        AddChild(component);
        m_pieces[static_cast<std::size_t>(state.order)] = pipe;
    }
}

void CPhotoPuzzleCore::OnUpdate(const float& dt)
{
    TLevelCore::OnUpdate(dt);
    if (IsClosed() || !m_held || !m_held->component) return;
    m_held->component->SetPosition(Core::Input::MousePosition() - kScreenCentre - m_grabOffset);
}

// Only the left button raises presses.
void CPhotoPuzzleCore::OnPress(const Vector2& point, Core::Input::Key)
{
    if (IsBusy() || m_held || m_pieces.empty() || !m_pieces.front()->component ||
        m_pieces.front()->component->GetWorldAlpha() < kLiveAlpha)
        return;
    for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it) {
        const Pipe pipe = *it;
        if (pipe->placed || !pipe->component || !pipe->component->HitTest(point)) continue;
        const Vector2 at = pipe->component->GetPosition();
        m_grabOffset = point - kScreenCentre - at;
        m_pieces.erase(std::next(it).base());
        m_pieces.push_back(pipe);
        m_held = pipe;
        pipe->component->SetLayer(BaseLayer() + kHeldLayer);
        m_returnTarget = at;
        return;
    }
}

void CPhotoPuzzleCore::OnClick(const Vector2& point, Core::Input::Key key)
{
    TLevelCore::OnClick(point, key);
    DropHeld();
}

void CPhotoPuzzleCore::OnClickOutside(const Vector2& point, Core::Input::Key key)
{
    TLevelCore::OnClickOutside(point, key);
    DropHeld();
}

THolder<Core::CActionBase> CPhotoPuzzleCore::Fly(const Pipe& pipe, const Vector2& to, float seconds)
{
    return AddAction(Core::CFlyAction::Create(pipe->component, seconds,
                                              Core::DoLineStrategy<Vector2>::Create(pipe->component->GetPosition(), to),
                                              Core::MakeDoNothingStrategyVector2(), Core::MakeDoNothingStrategyFloat(),
                                              Core::MakeDoNothingStrategyFloat(), false));
}

void CPhotoPuzzleCore::DropHeld()
{
    if (!m_held) return;
    const Pipe pipe = m_held;
    m_held = nullptr;
    const Vector2 q = pipe->component->GetPosition();
    if (InsidePlayArea(q)) {
        if (!pipe->TrySnap()) {
            CheckSolved();
            return;
        }
        SetBusy(true);
        Core::PlaySoundByName(kSnapSound, false, 0.0f);
        Fly(pipe, pipe->target, kSnapSeconds)
            ->AddFollowUp(Core::CExecuteAction1<Pipe>::Create(MakeDelegate(this, &CPhotoPuzzleCore::OnSnapped), pipe));
        return;
    }
    SetBusy(true);
    m_returnTarget = {std::clamp(q.x, -450.0f, 450.0f), std::clamp(q.y, -300.0f, 250.0f)};
    Fly(pipe, m_returnTarget, kSnapSeconds)
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CPhotoPuzzleCore::CheckSolved)));
}

void CPhotoPuzzleCore::OnSnapped(Pipe pipe)
{
    pipe->LightUp();
    CheckSolved();
}

void CPhotoPuzzleCore::OnFlownHome(Pipe pipe) { pipe->LightUp(); }

void CPhotoPuzzleCore::RestackLayers()
{
    for (std::size_t k = 0; k < m_pieces.size(); ++k)
        if (m_pieces[k]->component)
            m_pieces[k]->component->SetLayer(m_pieces[k]->placed ? BaseLayer()
                                                                 : BaseLayer() + static_cast<std::int32_t>(k) + 1);
}

void CPhotoPuzzleCore::CheckSolved()
{
    PhotoLevelState* level = CurrentLevel();
    // A solved level stays locked (a flight that lands after the win changes nothing).
    if (!level || IsSolved()) return;
    SetBusy(false);
    RestackLayers();
    if (!std::all_of(m_pieces.begin(), m_pieces.end(), [](const Pipe& p) { return p->placed; })) return;
    level->solved = 1;
    Win();
}

void CPhotoPuzzleCore::Reset()
{
    if (!CurrentLevel() || m_held) return;
    SetBusy(true);
    bool flying = false;
    // The bottom piece keeps its state and place.
    for (std::size_t k = 1; k < m_pieces.size(); ++k) {
        const Pipe& pipe = m_pieces[k];
        pipe->placed = false;
        pipe->component->SetLayer(BaseLayer() + 1 + static_cast<std::int32_t>(k));
        pipe->Dim();
        Fly(pipe, ScatterPoint(), kScatterSeconds)
            ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CPhotoPuzzleCore::CheckSolved)));
        flying = true;
    }
    // Nothing to scatter: no flight would release the board.
    if (!flying) SetBusy(false);
}

void CPhotoPuzzleCore::Skip()
{
    PhotoLevelState* level = CurrentLevel();
    if (!level) {
        TLevelCore::Skip();
        return;
    }
    level->solved = 1;
    // "Solved!" comes at once, as every puzzle's skip shows it, over the pieces flying home.
    ShowSkippedEnd();
    Leave();
    if (FramePanel())
        AddAction(Core::MakeFadeAction(FramePanel(), kPhotoFadeSeconds,
                                       Core::DoLineStrategy<float>::Create(FramePanel()->GetWorldAlpha(), 0.0f),
                                       false));
    for (const Pipe& pipe : m_pieces) {
        pipe->placed = true;
        Fly(pipe, pipe->target, kPhotoFadeSeconds)
            ->AddFollowUp(
                Core::CExecuteAction1<Pipe>::Create(MakeDelegate(this, &CPhotoPuzzleCore::OnFlownHome), pipe));
    }
    m_held = nullptr;
    AddAction(Core::CWaitAction::Create(kSkipFinishSeconds))
        ->AddFollowUp(Core::CExecuteAction::Create(MakeDelegate(this, &CMiniGameCoreBase::Finish)));
}

void CPhotoPuzzleCore::SaveState()
{
    PhotoLevelState* level = CurrentLevel();
    if (!level) return;
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        const Pipe& pipe = m_pieces[i];
        for (PhotoPieceState& state : level->pieceStates) {
            if (state.name != pipe->GetName()) continue;
            const Vector2 at = pipe->component->GetPosition();
            state.order = static_cast<std::int32_t>(i);
            state.savedX = Minigames::StoredCoordinate(at.x);
            state.savedY = Minigames::StoredCoordinate(at.y);
            state.placed = pipe->placed ? 1 : 0;
        }
    }
}

void CPhotoPuzzleCore::ClearPieces()
{
    m_held = nullptr;
    m_pieces.clear();
}

void CPhotoPuzzleCore::BuildGhosts()
{
    ClearGhosts();
    const PhotoLevelState& level = *CurrentLevel();
    for (const PhotoPieceState& state : level.pieceStates) {
        THolder<Core::CAnimation> ghost = MakePieceComponent(kTexturePrefix + state.name);
        ghost->SetPosition(TargetOf(level, state));
        ghost->SetAlpha(kGhostAlpha);
        ghost->SetLayer(BaseLayer() - 1);
        AddChild(ghost);
        m_ghosts.push_back(ghost);
    }
}

void CPhotoPuzzleCore::ClearGhosts()
{
    for (const auto& ghost : m_ghosts)
        ghost->Remove(false);
    m_ghosts.clear();
}

// Loose pieces laid below the picture lie where a remark at the foot would stand: the entry line then
// ends above every loose piece, over the screen's top, while the buttons have not come yet. Pieces
// laid in a row over the picture too leave no room there: the line stands between the two rows,
// over the picture's middle, ending above the lower row.
std::optional<float> CPhotoPuzzleCore::EntryLineBottom()
{
    // The picture's foot: where its faint pieces end.
    std::optional<float> pictureBottom;
    for (const auto& ghost : m_ghosts)
        if (ghost) pictureBottom = std::max(pictureBottom.value_or(0.0f), ghost->GetBounds().bottom);
    if (!pictureBottom) return std::nullopt;
    bool belowBoard = false;
    float highest = kScreenCentre.y * 2, upperRowBottom = 0, lowerRowTop = kScreenCentre.y * 2;
    for (const Pipe& pipe : m_pieces) {
        if (!pipe || pipe->placed || !pipe->component) continue;
        const Core::Rect b = pipe->component->GetBounds();
        belowBoard = belowBoard || b.bottom > *pictureBottom;
        highest = std::min(highest, b.top);
        if (b.top < kScreenCentre.y)
            upperRowBottom = std::max(upperRowBottom, b.bottom);
        else
            lowerRowTop = std::min(lowerRowTop, b.top);
    }
    if (!belowBoard) return std::nullopt;
    if (highest - kEntryLineGap >= kEntryLineLowestBottom) return highest - kEntryLineGap;
    if (lowerRowTop - upperRowBottom < kEntryLineRoom) return std::nullopt;
    return lowerRowTop - kEntryLineGap;
}

void CPhotoPuzzleCore::OnClose()
{
    TLevelCore::OnClose();
    ClearPieces();
    ClearGhosts();
    if (m_background) m_background->Remove(false);
    m_background = nullptr;
    // Nothing draws the pieces once the board is gone: their textures (3.6 MB for the three levels)
    // would otherwise stay for the rest of the run. The next visit cuts its level again (Activate).
    FreePieceTextures();
}

} // namespace Minigames
