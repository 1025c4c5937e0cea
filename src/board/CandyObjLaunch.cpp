// The contraptions a hit charges instead of removing: the colour collector credits the matched
// colour, and the two launchers charge three times, then shoot at plain pieces once the board is
// idle (the colour launcher turns them yellow, the special launcher into striped or cross
// specials).
#include <algorithm>

#include "board/BoardHooks.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/SkillEffectView.h"
#include "core/DataManager.h"

namespace bonbon {
namespace {

constexpr int kLauncherFull = 3;
constexpr double kShotSeconds = 0.6;
constexpr float kShotLift = 0.3f;
constexpr double kPoll = 0.01;
constexpr double kAfterVolley = 0.02;

// What differs between the colour launcher ("202") and the special launchers ("208").
struct LauncherKind {
    double readyDelay;  // from the third charge to the start of shooting
    double firstWait;   // before the routine looks at the board
    double emptyWait;   // before it looks again when nothing can be targeted
    bool spareYellow;   // pieces already yellow ("B") are no target
    double leaveDelay;  // the projectile leaves this long after the shot
    float startLift;    // and starts this high above the launcher
};

constexpr LauncherKind kColourLauncher{1.52, 0.01, 0.02, true, 0.0, 0.0f};
constexpr LauncherKind kSpecialLauncher{1.02, 0.1, 0.05, false, 0.17, 0.3f};

bool IsSpecialLauncher(const CandyObj& piece) {
    return piece.specialtype == "208";
}

const LauncherKind& KindOf(const CandyObj& piece) {
    return IsSpecialLauncher(piece) ? kSpecialLauncher : kColourLauncher;
}

// A plain piece a shot may change: no special, a colour kind, not targeted already.
bool Targetable(const CandyObj& piece, bool spareYellow) {
    if (piece.candy.skillType != SkillType::NONE) return false;
    if (spareYellow && piece.candy.Key == "B") return false;
    return DataManager::Get().tables.Piece(piece.candy.Key).type <= 6;
}

// Every target, rows from 0 upwards and columns from 0 rightwards.
std::vector<engine::Handle<CandyObj>> Targets(bool spareYellow) {
    std::vector<engine::Handle<CandyObj>> list;
    if (CandySpawner::spawn == nullptr) return list;
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int row = 0; row < grid.Height(); ++row) {
        for (int col = 0; col < grid.Width(); ++col) {
            CandyObj* piece = LivePieceAt(row, col);
            if (piece != nullptr && !piece->issuoding && Targetable(*piece, spareYellow))
                list.push_back(piece->GetHandle<CandyObj>());
        }
    }
    return list;
}

bool BoardIdle() {
    BoardHooks& hooks = BoardHooks::Current();
    return hooks.isCanUseSkill(true) && !hooks.isWinFlag() && !hooks.isRestChange();
}

// The special a special launcher's shot makes: a third each of horizontal, vertical, cross.
SkillType DrawnSpecial() {
    const int r = DataManager::Get().random.Range(0, 300);
    if (r <= 99) return SkillType::H_SKILL;
    if (r <= 199) return SkillType::V_SKILL;
    return SkillType::T_SKILL;
}

}  // namespace

bool AnyShotInFlight() {
    if (CandySpawner::spawn == nullptr) return false;
    const auto& grid = CandySpawner::spawn->CandyObjArray;
    for (int row = 0; row < grid.Height(); ++row) {
        for (int col = 0; col < grid.Width(); ++col) {
            const CandyObj* piece = grid.At(row, col).Get();
            if (piece != nullptr && piece->ShotsInFlight() > 0) return true;
        }
    }
    return false;
}

int CandyObj::LauncherShots() const {
    if (!IsSpecialLauncher(*this)) return 4;
    if (candy.Key == "JNFSQ1") return 1;
    if (candy.Key == "JNFSQ2") return 2;
    return 3;
}

void CandyObj::AddCandyFM(const std::string& key) {
    candy.State = CandyState::NONE;
    const bool colour = key.size() == 1 && key[0] >= 'A' && key[0] <= 'F';
    BoardHooks::Current().RemoveTarget(colour ? key + "F" : std::string(), candy.row, candy.col);
}

void CandyObj::AddCandyFSQ() {
    Charge(fsqCount, isFSQReady);
}

void CandyObj::AddJNFSQ() {
    Charge(jnfsqCount, isJNFSQReady);
}

void CandyObj::Charge(int& count, bool& ready) {
    candy.State = CandyState::NONE;
    if (ready) return;
    PlaySound("Candy_launcher_1", 0);
    ++count;
    chargeShown = count;
    if (count >= kLauncherFull) {
        count = 0;
        ready = true;
        After(KindOf(*this).readyDelay, [this] { StartRoutine(Shooting()); });
    }
    RefreshPicture();
}

engine::Routine CandyObj::Shooting() {
    const LauncherKind& kind = KindOf(*this);
    while (true) {
        co_await engine::WaitSeconds{kind.firstWait};
        while (!BoardIdle())
            co_await engine::WaitSeconds{kPoll};
        std::vector<engine::Handle<CandyObj>> list = Targets(kind.spareYellow);
        if (list.empty()) {
            co_await engine::WaitSeconds{kind.emptyWait};
            continue;
        }
        for (int shot = 0; shot < LauncherShots() && !list.empty(); ++shot) {
            // The draw leaves out the last entry, as the game always drew; one entry is taken.
            const int count = static_cast<int>(list.size());
            const int at = count == 1 ? 0 : DataManager::Get().random.Range(0, count - 1);
            Shoot(list[static_cast<size_t>(at)]);
            list.erase(list.begin() + at);
        }
        co_await engine::WaitSeconds{kAfterVolley};
        co_return;
    }
}

void CandyObj::Shoot(engine::Handle<CandyObj> target) {
    CandyObj* piece = target.Get();
    if (piece == nullptr) return;
    const LauncherKind& kind = KindOf(*this);
    const bool special = IsSpecialLauncher(*this);
    (special ? isJNFSQReady : isFSQReady) = false;
    (special ? isJNFSQShooting : isFSQShooting) = true;
    chargeShown = 0;
    RefreshPicture();
    PlaySound("Candy_launcher_2", 0);
    piece->issuoding = true;
    const int row = piece->candy.row;
    const int col = piece->candy.col;
    effects::Fly(candy.row, candy.col, row, col, "Pictures/effects/star", kind.leaveDelay,
                 kShotSeconds, kShotLift + kind.startLift);
    ++shotsInFlight_;
    After(kind.leaveDelay + kShotSeconds, [this, target, row, col, special] {
        --shotsInFlight_;
        if (CandyObj* aimed = target.Get()) aimed->issuoding = false;
        if (!special) isFSQShooting = false;
        CandyObj* hit = LivePieceAt(row, col);
        if (hit == nullptr || !Targetable(*hit, !special) || hit->candy.CandyType >= 7) return;
        effects::Sparkle(row, col);
        hit->issuoding = false;
        if (special) {
            isJNFSQShooting = false;
            hit->ChangeToSkill(DrawnSpecial(), false, false, true);
        } else {
            hit->SetKey("B");
            hit->ChangeCandyType(2);
        }
    });
}

}  // namespace bonbon
