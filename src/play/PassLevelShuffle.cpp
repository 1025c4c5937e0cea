// The shuffle of a board without moves, automatic or by the shuffle booster. The routine checks
// the board is at rest, collects the movable plain pieces (they fly to a gathering point), deals
// them at random until a deal has a move and, for the first 1000 deals, no ready-made line,
// and flies every piece to its new cell. Two boards can never be dealt into a move: one with no
// piece key three times on it, and one where every deal is rejected; both end the attempt lost.
#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/LevelManager.h"
#include "board/TopSpawner.h"
#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "play/CandyShuffleParent.h"
#include "play/PassLevel.h"

namespace bonbon {
namespace {

constexpr double kFlySeconds = 0.67;        // to the gathering point, and the base of a deal
constexpr double kFlySecondsPerUnit = 0.1;  // added to a deal's flight per world unit
constexpr double kDealEndSeconds = 1.58;    // a dealt piece is back at its own drawing order
constexpr double kAfterDealSeconds = 0.1;
constexpr double kAutoDealPause = 0.2;
constexpr double kRestChangeSeconds = 1.5;  // the shuffle's guard outlives the last flight
constexpr double kLoseEndSeconds = 0.1;
constexpr int kGatherOrder = 10;     // collected pieces draw above the board
constexpr int kDealOrder = 101;      // dealt pieces draw above everything on the board
constexpr float kFlightBend = 0.8f;  // world units the curved flights bulge sideways

std::string Stamp() {
    return engine::FormatCivil(LevelManager::Get().GetClock().LocalNow(), "yyyy-MM-dd HH:mm:ss");
}

// A piece the shuffle must wait for: moving, removing, waiting or still bouncing.
bool PieceHoldsTheShuffle(const CandyObj& piece) {
    switch (piece.candy.State) {
        case CandyState::MOVE:
        case CandyState::MOVING:
        case CandyState::REMOVE:
        case CandyState::REMOVING:
        case CandyState::REMOVEEND:
        case CandyState::WAIT:
            return true;
        default:
            return piece.candy.isShake;
    }
}

// A piece, or a jumping flea, the shuffle must wait for.
bool AnyPieceHoldsTheShuffle() {
    if (CandySpawner::spawn == nullptr) return true;
    if (TopSpawner::spawn != nullptr &&
        TopSpawner::spawn->AnyTop([](const Top& top) { return top.isJump; })) {
        return true;
    }
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int col = 0; col < grid.Width(); ++col) {
        for (int row = 0; row < grid.Height(); ++row) {
            const CandyObj* piece = grid.At(row, col).Get();
            if (piece != nullptr && PieceHoldsTheShuffle(*piece)) return true;
        }
    }
    return false;
}

// The banner's flag, or true once the banner is gone (nothing would set it any more).
bool BannerSays(bool CandyShuffleParent::*flag) {
    return CandyShuffleParent::action == nullptr || CandyShuffleParent::action->*flag;
}

// A curved flight of the piece's picture from where it is to `to`, eased in.
engine::Tween* Fly(CandyObj& piece, engine::Vec2 to, double seconds) {
    engine::Node* node = piece.GetNode();
    if (node == nullptr) return nullptr;
    const engine::Vec2 from = node->Position();
    const engine::Vec2 middle{(from.x + to.x) / 2 + kFlightBend, (from.y + to.y) / 2 + kFlightBend};
    engine::Runtime::Current().Tweens().KillNode(*node, false, engine::TweenProperty::Position);
    return &engine::Runtime::Current()
                .Tweens()
                .PathTo(*node, {middle}, to, seconds)
                .SetEase(engine::Ease::InSine)
                .SetOwner(&piece);
}

}  // namespace

void PassLevel::StartCheckStalemate(bool bauto) {
    if (LevelManager::Get().iNowMove <= 0) {
        OpenResultUI();
        return;
    }
    isRestChange = true;
    StartRoutine(Shuffle(bauto));
}

engine::Vec2 PassLevel::BoardCentre() const {
    const Size size = LevelManager::Get().GribVisibleSize;
    return {kCandySzie * static_cast<float>(size.width - 1) / 2,
            kCandySzie * static_cast<float>(size.height - 1) / 2};
}

void PassLevel::LoseByShuffle(const char* line) {
    DataManager::Get().board.bSkillIng = false;
    engine::Log(std::string(line) + Stamp());
    Lose();
}

engine::Routine PassLevel::Shuffle(bool bauto) {
    BoardRunState& board = DataManager::Get().board;
    if (!isCanUseSkill(true) || AnyPieceHoldsTheShuffle()) {
        // Not at rest after all: the idle check tries again on a later frame.
        isRestChange = false;
        board.bSkillIng = false;
        co_return;
    }
    BoardHooks::Current().PlaySound(bauto ? "candy_shuffling" : "candy_shuffle", 200);
    engine::Log("   开始洗牌   " + Stamp());
    if (!isWinFlag()) {
        if (!EnoughOfOneKind()) {
            LoseByShuffle("   死局3 游戏结束   ");
            co_return;
        }
        CandyShuffleParent* banner = CandyShuffleParent::action;
        if (banner == nullptr) banner = &GetRuntime().Spawn<CandyShuffleParent>(iconParent_);
        if (!bauto) {
            banner->ShowImgShuffle();
            banner->UpdateImgPos(BoardCentre());
            co_await engine::WaitUntil([] { return BannerSays(&CandyShuffleParent::candy_in); });
        } else {
            banner->candy_in = false;
        }
        CandyShuffle(true, bauto);
        if (shuffle_.DealList.empty()) {
            // Nothing can move: no arrival will ever end the wait, and no deal can change the
            // board.
            LoseByShuffle("   死局 游戏结束   ");
            co_return;
        }
        if (bauto) {
            co_await engine::WaitUntil([] { return BannerSays(&CandyShuffleParent::candy_in); });
        }
        engine::Log("   yc死局2  " + Stamp());
        int accepted = -1;
        for (int attempt = 0; attempt < kShuffleMaxDeals; ++attempt) {
            CandyDeal(false, bauto);
            if (ReadCandyDeal(attempt)) {
                accepted = attempt;
                break;
            }
            // The last rejected deal stays on the board: every piece keeps a cell.
            if (attempt + 1 < kShuffleMaxDeals) CandyShuffle(false, bauto);
        }
        if (accepted < 0) {
            // The attempt is over: the guard stays set, so nothing shuffles behind the panel.
            LoseByShuffle("   死局 游戏结束   ");
            co_await engine::WaitSeconds(kLoseEndSeconds);
            co_return;
        }
        engine::Log("shuffle: deal " + std::to_string(accepted + 1) + " of at most " +
                    std::to_string(kShuffleMaxDeals) + " accepted");
        if (!bauto) {
            co_await engine::WaitUntil([] { return BannerSays(&CandyShuffleParent::candy_out); });
        } else {
            co_await engine::WaitSeconds(kAutoDealPause);
        }
        CandyShuffle(false, bauto);
        CandyDeal(true, bauto);
        ++iShuffleCount;
        co_await engine::WaitSeconds(kAfterDealSeconds);
    }
    co_await ResisRestChange();
}

engine::Routine PassLevel::ResisRestChange() {
    co_await engine::WaitSeconds(kRestChangeSeconds);
    isRestChange = false;
    if (LevelManager::Get().iNowMove == 0) OpenResultUI();
}

void PassLevel::CandyShuffle(bool bFly, bool bauto) {
    ResetNowbCheckTipTime();
    shuffle_.CandyShuffle();
    const Size size = LevelManager::Get().GribVisibleSize;
    const float middle = kCandySzie * static_cast<float>(size.width - 1) / 2;
    // The booster gathers below the bottom row, the automatic shuffle in the board's centre.
    const engine::Vec2 gather = bauto ? BoardCentre() : engine::Vec2{middle, -0.96f};
    for (const auto& handle : shuffle_.DealList) {
        CandyObj* piece = handle.Get();
        if (piece == nullptr) continue;
        piece->ChangeCandySwitchHigh(true, kGatherOrder);
        if (!bFly) continue;
        engine::Tween* flight = Fly(*piece, gather, kFlySeconds);
        if (flight == nullptr || !bauto) continue;
        flight->OnComplete([] {
            if (CandyShuffleParent::action != nullptr) CandyShuffleParent::action->candy_in = true;
        });
    }
    ResetNowbCheckTipTime();
}

void PassLevel::CandyDeal(bool bFly, bool bauto) {
    (void)bauto;  // both shuffles deal alike
    ResetNowbCheckTipTime();
    const std::vector<CandyObj*> placed = shuffle_.CandyDeal(bFly, DataManager::Get().random);
    if (!bFly) return;
    for (CandyObj* piece : placed) {
        engine::Node* node = piece->GetNode();
        if (node == nullptr) continue;
        const engine::Vec2 to = GetPositionByRowCol(piece->candy.row, piece->candy.col);
        piece->ChangeCandySwitchHigh(true, kDealOrder);
        const double seconds =
            kFlySeconds + kFlySecondsPerUnit * engine::Distance(node->Position(), to);
        Fly(*piece, to, seconds);
        After(kDealEndSeconds, [this, handle = piece->GetHandle<CandyObj>()] {
            if (CandyObj* still = handle.Get()) CandyMoveDealEnd(*still);
        });
    }
}

void PassLevel::CandyMoveDealEnd(CandyObj& piece) {
    piece.ChangeCandySwitchHigh(false, 0);
    DataManager::Get().board.bSkillIng = false;
}

}  // namespace bonbon
