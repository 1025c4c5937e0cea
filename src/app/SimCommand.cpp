/*
 * Plays one level without a window from command-line arguments and prints the outcome as a single
 * JSON line. The arguments become a SimOptions, the level file and the move list are read before
 * any game state is reset, and then profile, runtime, board and attempt are set up in that order.
 * Every move played is followed by a run to rest, so the next one meets a settled board. Failures
 * travel as thrown structs, which RunSim turns into a line on the error stream and an exit status;
 * the JSON is written last, so a failed run prints none.
 */
#include "app/SimCommand.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/GameWiring.h"
#include "app/SimProfile.h"
#include "board/BoardConstruction.h"
#include "board/BoardText.h"
#include "board/BoosterHand.h"
#include "board/GameLogicDriver.h"
#include "board/LevelManager.h"
#include "board/SkillLevel.h"
#include "core/BoardRunState.h"
#include "core/DataManager.h"
#include "core/TextSplit.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TextNumber.h"
#include "play/ExtraMovesOffer.h"
#include "play/PassLevel.h"
#include "play/PreLevelBoosters.h"
#include "profile/UserManager.h"
#include "profile/Util.h"
#include "shell/AttemptStake.h"

#ifndef BONBON_SOURCE_DATA_DIR
// Used when the build defines no folder: a path relative to the working directory, so a run
// started elsewhere needs --data.
#define BONBON_SOURCE_DATA_DIR "data"
#endif

namespace bonbon {
namespace {

// Exit statuses besides 0. A level that ends lost still gives 0, since its outcome stands in the
// JSON's `result`.
constexpr int kBadInput = 2;
constexpr int kNoRest = 3;
constexpr int kStartRefused = 4;

// One player action of --moves: a swap, or the shuffle booster.
struct SimMove {
    std::string text;     // as given, for the trace
    std::string subject;  // how an error line names it
    // Row and column stay 0 for the shuffle, where they are filler and no cell.
    int row = 0;
    int col = 0;
    OrientationType dir = OrientationType::NONE;
    Put_SkillType booster = Put_SkillType::NONE;  // a booster action instead of a swap
};

// Thrown when the driver's frame budget runs out before the board settles. The subject is the
// level file, even when a later move set the board going.
struct NoRest {
    std::string subject;
};

// The initial values are what a run gets when an option is absent; only `level` has to be given.
struct SimOptions {
    std::string level;
    int number = 200;
    uint64_t seed = 1;
    std::optional<std::string> moves;
    bool trace = false;
    std::string dataDir;
    std::optional<std::string> profile;  // the profile file; none: a fresh one in memory
    std::optional<int64_t> clock;        // Unix time the attempt's clock starts at
    std::vector<Put_SkillType> pre;      // pre-level boosters chosen (--pre)
    // Zero also switches off the offerPending test in Run, so rest is then judged without waiting
    // for an offer.
    int continues = 0;                   // extra-moves offers to accept at most
};

// Plain data and no std::exception, so a handler for std::exception does not see it; RunSim
// catches it by type.
struct BadInput {
    std::string subject;  // the file or the argument
    std::string problem;
};

// A start the profile refuses.
struct StartRefused {
    std::string subject;
    std::string problem;
};

// "play1,play3": the pre-level boosters of --pre.
std::vector<Put_SkillType> ParsePre(const std::string& list) {
    // Order and repeats are kept. "play1,play1" gives two entries, and ChoosePre then sets the
    // same flag twice, which changes nothing.
    std::vector<Put_SkillType> chosen;
    for (const std::string_view item : SplitView(list, ',')) {
        if (item == "play1") {
            chosen.push_back(Put_SkillType::play1);
        } else if (item == "play2") {
            chosen.push_back(Put_SkillType::play2);
        } else if (item == "play3") {
            chosen.push_back(Put_SkillType::play3);
        } else {
            throw BadInput{"--pre " + list,
                           "unknown pre-level booster '" + std::string(item) + "'"};
        }
    }
    return chosen;
}

// Chooses the --pre boosters as the pre-level panel would: a profile file must own each and
// have it unlocked; the in-memory profile owns one of each, unlocked.
void ChoosePre(const SimOptions& options, const SimProfile& profile) {
    DataManager& dm = DataManager::Get();
    for (const Put_SkillType kind : options.pre) {
        // Numbers the boosters from 1 by their distance from play1. This relies on the enum
        // listing play1, play2 and play3 in a row, so that play3 gives 3.
        const int k = static_cast<int>(kind) - static_cast<int>(Put_SkillType::play1) + 1;
        const std::string name = "play" + std::to_string(k);
        if (profile.FromFile()) {
            if (profile::UserManager::IsSkillLocked(kind))
                throw StartRefused{"--pre " + name, "is still locked at the profile's progress"};
            if (profile::UserManager::getSkill(kind) < 1)
                throw StartRefused{"--pre " + name, "is not owned"};
        } else {
            // Opens the booster by storing 0 under its lock key. The next line adds one only if
            // none is held, so a name given twice adds no second.
            dm.SaveDBKey("DB_SkillOpen_" + std::to_string(profile::UserManager::LockFlag(kind)), 0);
            if (profile::UserManager::getSkill(kind) < 1) profile::UserManager::AddSkill(1, kind);
        }
        dm.preLevel.Of(k) = true;
    }
}

// Walks the arguments once. A later use of an option replaces the earlier one, --pre included,
// since its list is assigned and not appended to. Only form and range are checked here; the files
// named are opened later.
SimOptions ParseOptions(const std::vector<std::string>& args, const std::string& defaultDataDir) {
    SimOptions options;
    options.dataDir = defaultDataDir;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves `i` on to the option's value, so the loop does not read it as an option itself.
        // The next word is taken whatever it looks like: `--level --trace` names a level file
        // called --trace.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw BadInput{engine::QuoteInput(arg), "needs a value"};
            return args[++i];
        };
        if (arg == "--level") {
            options.level = value();
        } else if (arg == "--number") {
            const std::string& text = value();
            auto number = engine::TryParseInt(text);
            if (!number || *number < 1) {
                throw BadInput{"--number " + engine::QuoteInput(text), "not a level number"};
            }
            options.number = *number;
        } else if (arg == "--seed") {
            const std::string& text = value();
            auto seed = engine::TryParseInt64(text);
            if (!seed || *seed < 0) {
                throw BadInput{"--seed " + engine::QuoteInput(text), "not a seed (0 or more)"};
            }
            // The check above keeps negatives out of this cast, which would turn -1 into
            // 18446744073709551615.
            options.seed = static_cast<uint64_t>(*seed);
        } else if (arg == "--moves") {
            options.moves = value();
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--data") {
            options.dataDir = value();
        } else if (arg == "--profile") {
            options.profile = value();
        } else if (arg == "--pre") {
            options.pre = ParsePre(value());
        } else if (arg == "--clock") {
            const std::string& text = value();
            auto start = engine::TryParseInt64(text);
            // A start of 2147483647 is the last one accepted; the clock counts on from there in
            // 64-bit milliseconds.
            if (!start || *start < 0 || *start > INT32_MAX) {
                throw BadInput{"--clock " + text, "not a Unix time (0 to 2147483647)"};
            }
            options.clock = *start;
        } else if (arg == "--continue") {
            const std::string& text = value();
            auto count = engine::TryParseInt(text);
            if (!count || *count < 0)
                throw BadInput{"--continue " + text, "not a count (0 or more)"};
            options.continues = *count;
        } else {
            throw BadInput{engine::QuoteInput(arg), "unknown option"};
        }
    }
    // Tested after the loop, so --level may stand anywhere among the arguments; an empty value
    // counts as missing.
    if (options.level.empty()) throw BadInput{"--level", "is required"};
    return options;
}

// Matches the exact spelling: "up" gives no direction, and ParseMove then reports the whole item
// as not R,C,DIR.
std::optional<OrientationType> ParseDirection(std::string_view text) {
    if (text == "Up") return OrientationType::Up;
    if (text == "Down") return OrientationType::Down;
    if (text == "Left") return OrientationType::Left;
    if (text == "Right") return OrientationType::Right;
    return std::nullopt;
}

// A booster action: "skill_xipai", or "BOOSTER@R,C" for the four aimed boosters.
SimMove ParseBooster(std::string_view item, const std::string& subject) {
    // Without an '@' this is npos, and substr(0, npos) takes the whole item as the name.
    const size_t at = item.find('@');
    const std::string_view name = item.substr(0, at);
    const std::optional<Put_SkillType> kind = InLevelBoosterNamed(name);
    if (!kind) throw BadInput{subject, "unknown booster"};
    SimMove move{std::string(item), subject, 0, 0, OrientationType::NONE, *kind};
    if (*kind == Put_SkillType::skill_xipai) {
        if (at != std::string_view::npos) throw BadInput{subject, "skill_xipai takes no cell"};
        return move;
    }
    if (at == std::string_view::npos) throw BadInput{subject, "not BOOSTER@R,C"};
    // For a booster ending in "@2,5" the fields are "2" and "5". Any other number of fields leaves
    // row and column unset and is refused below. Whether the cell lies on the board is checked in
    // Run, once the level is loaded.
    const std::vector<std::string_view> fields = SplitView(item.substr(at + 1), ',');
    auto row = fields.size() == 2 ? engine::TryParseInt(fields[0]) : std::nullopt;
    auto col = fields.size() == 2 ? engine::TryParseInt(fields[1]) : std::nullopt;
    if (!row || !col) throw BadInput{subject, "not BOOSTER@R,C"};
    move.row = *row;
    move.col = *col;
    return move;
}

// One action, "R,C,DIR" or a booster; `origin` names where it came from in an error line.
SimMove ParseMove(std::string_view item, const std::string& origin) {
    const std::string subject = origin + engine::QuoteInput(item);
    // An '@' or the skill_ prefix marks a booster, so a misspelt name before an '@' is reported as
    // an unknown booster and not as a malformed swap. "2,3,Up" has neither and goes on to the
    // three-field form.
    if (item.find('@') != std::string_view::npos || item.starts_with("skill_")) {
        return ParseBooster(item, subject);
    }
    const std::vector<std::string_view> fields = SplitView(item, ',');
    if (fields.size() != 3) throw BadInput{subject, "not R,C,DIR"};
    auto row = engine::TryParseInt(fields[0]);
    auto col = engine::TryParseInt(fields[1]);
    auto dir = ParseDirection(fields[2]);
    if (!row || !col || !dir) throw BadInput{subject, "not R,C,DIR"};
    // `booster` is left at its default NONE, which is how Run tells a swap from a booster.
    return {std::string(item), subject, *row, *col, *dir};
}

// A move list file is read whole, so only a plain file of a sane size is taken: a device or a
// FIFO would never end.
constexpr std::uintmax_t kMaxMovesFile = 16u << 20;

std::string ReadMovesFile(const std::string& path, const std::string& subject) {
    // With an error_code these filesystem calls report failure through it; the overloads without
    // one throw filesystem_error, which RunSim has no handler for.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw BadInput{subject, "cannot be read"};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw BadInput{subject, "cannot be read"};
    // The limit is inclusive: 16 << 20 is 16777216 bytes, and a file of exactly that size passes.
    if (size > kMaxMovesFile) throw BadInput{subject, "is larger than 16 MB"};
    auto text = engine::ReadWholeFile(path);
    if (!text) throw BadInput{subject, "cannot be read"};
    return std::move(*text);
}

// The --moves list: actions separated by ';' (a final ';' is allowed), or "@FILE", whose actions
// are separated by ';' or line breaks (blank lines and a final separator are allowed).
std::vector<SimMove> ParseMoves(const std::string& list) {
    std::vector<SimMove> moves;
    if (list.starts_with('@')) {
        const std::string path = list.substr(1);
        const std::string origin = "--moves @" + engine::QuoteInput(path);
        std::string text = ReadMovesFile(path, origin);
        // Both line-break characters become separators. A CR LF pair therefore leaves an empty
        // item between two ';', which the loop below skips just as it skips a blank line.
        std::replace(text.begin(), text.end(), '\n', ';');
        std::replace(text.begin(), text.end(), '\r', ';');
        for (std::string_view item : SplitView(text, ';')) {
            if (!item.empty()) moves.push_back(ParseMove(item, origin + ": "));
        }
        return moves;
    }
    std::vector<std::string_view> items = SplitView(list, ';');
    // Drops one final empty item only. "2,3,Up;" is one action, while an empty item in the middle,
    // as in "2,3,Up;;4,4,Left", reaches ParseMove and is refused there.
    if (items.back().empty()) items.pop_back();
    for (std::string_view item : items)
        moves.push_back(ParseMove(item, "--moves "));
    return moves;
}

// Takes the counts from the running attempt if there is one. Otherwise it lists the level's own
// targets, where `remaining` equals `target`.
nlohmann::ordered_json Objectives(const LevelManager& level) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (PassLevel::action != nullptr) {
        for (const auto& box : PassLevel::action->Objectives()) {
            list.push_back(
                {{"key", box.key}, {"target", box.target}, {"remaining", box.remaining}});
        }
        return list;
    }
    const auto& targets =
        level.levelTpye == LevelsType::WOLF ? level.ObjWolfTarget : level.ObjTarget;
    for (const LevelObject& target : targets) {
        list.push_back(
            {{"key", target.key}, {"target", target.value}, {"remaining", target.value}});
    }
    return list;
}

// Run goes on with the move list only while this says "playing", which is also the answer when
// there is no attempt.
std::string ResultText() {
    return PassLevel::action != nullptr ? PassLevel::action->ResultText() : "playing";
}

// The camera centred on the board, as the game screen places it.
void CentreCamera(engine::Runtime& runtime, const LevelManager& level) {
    const float width = static_cast<float>(level.GribVisibleSize.width);
    const float height = static_cast<float>(level.GribVisibleSize.height);
    // Measured from the centre of cell 0 to that of the last cell: a board 9 wide has its middle
    // at 4 cells, one 8 wide at 3.5. The sizes are floats so that the half survives the division.
    runtime.GetCamera().center = {kCandySzie * (width - 1) / 2, kCandySzie * (height - 1) / 2};
}

int Run(const SimOptions& options, std::ostream& out, std::ostream& err) {
    auto text = engine::ReadWholeFile(options.level);
    if (!text) throw BadInput{options.level, "cannot be read"};
    const std::vector<SimMove> moves =
        options.moves ? ParseMoves(*options.moves) : std::vector<SimMove>{};

    // The singletons start afresh before the profile is built, because SimProfile puts its clock
    // and store into this DataManager and hands the clock to this LevelManager.
    DataManager::Reset(options.dataDir, options.seed);
    LevelManager::Reset();
    WireGame();
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    dm.board.iSelectNowLv = options.number;
    LevelManager& level = LevelManager::Get();
    // Declared before the runtime and so destroyed after it: the store closes once the runtime is
    // gone.
    SimProfile profile(options.profile, options.clock, err);
    // Has to come before StartUp, which may write to the profile. The message reads
    // options.profile, which relies on an in-memory profile having a life to start with.
    if (!profile.CanStart()) {
        throw StartRefused{*options.profile,
                           "no life to start the level (the profile is unchanged)"};
    }
    profile.StartUp();
    ChoosePre(options, profile);

    engine::Runtime runtime;
    // Until here the clock stands at its start value; from now on it advances with the runtime's
    // time.
    profile.Clock().Follow(runtime);
    SpawnBoardControllers(nullptr);
    if (!level.LoadLevelData(true, *text)) throw BadInput{options.level, level.LastError()};
    // Cells can be checked only once the level is loaded, and the check comes before the deal, so
    // one bad cell stops the run with no move played. For a swap only the starting cell is
    // checked, not the one it moves towards.
    for (const SimMove& move : moves) {
        if (move.booster == Put_SkillType::skill_xipai) continue;
        if (!level.obj.Contains(move.row, move.col)) {
            throw BadInput{move.subject, "is outside the board"};
        }
    }
    if (!BuildBoard()) {
        throw BadInput{options.level, "deal failed lv" + std::to_string(options.number)};
    }
    CentreCamera(runtime, level);
    PassLevel& attempt = runtime.Spawn<PassLevel>(nullptr);
    runtime.Spawn<AttemptStake>();
    runtime.Spawn<PreLevelBoosters>();
    if (SkillLevel::action != nullptr) SkillLevel::action->SetInventory(profile.Inventory());

    // The extra-moves offer, answered at once: bought while offers are left to accept and the
    // gold pays, declined otherwise.
    int continues = 0;
    // Holds the latest offer only: each opening replaces the one before, so offerPending judges
    // the most recent answer.
    std::optional<ExtraMovesOffer> offer;
    attempt.openLoseBuyStep = [&](PassLevel&) {
        offer.emplace(ExtraMovesOffer::Hooks{});
        // The count is tested first, so no gold is spent once the allowance is used up. With
        // --continue 2 at most two offers are bought and the next is declined.
        if (continues < options.continues &&
            offer->BuyWithGold(profile::Util::GetNowTime()) == ExtraMovesOffer::Buy::Bought) {
            ++continues;
            return;
        }
        offer->Decline();
    };
    // Moves used up with boxes open is a rest only once the offer of that moment is answered.
    auto offerPending = [&] {
        // Bought() counts as pending because that offer belongs to an earlier moment. When the
        // bought moves run out too, the board keeps stepping until the hook has opened the next
        // offer; once that one is declined, the test is false and the board can rest.
        return options.continues > 0 && LevelManager::Get().iNowMove <= 0 && !attempt.CheckPass() &&
               !attempt.isLoseFlag && (!offer || !offer->Answered() || offer->Bought());
    };
    // Rest needs more than a still board: the attempt must be settled, no offer pending and the
    // pre-level boosters done. The `action` pointers are read anew on each call, and a null one
    // holds nothing up.
    GameLogicDriver driver(runtime, [&] {
        return (PassLevel::action == nullptr ||
                (PassLevel::action->IsSettled() && !offerPending())) &&
               (PreLevelBoosters::action == nullptr || PreLevelBoosters::action->Done());
    });
    // Lets the deal and the chosen pre-level boosters play out before the first move.
    if (!driver.RunToRest()) throw NoRest{options.level};
    int made = 0;
    int refused = 0;
    nlohmann::ordered_json trace = nlohmann::ordered_json::array();
    for (const SimMove& move : moves) {
        // Once the attempt is decided, the moves left in the list are neither played, counted nor
        // traced.
        if (ResultText() != "playing") break;
        bool accepted = false;
        if (move.booster != Put_SkillType::NONE) {
            // Without a profile file every booster is owned: one is added before each use.
            profile.TopUp(move.booster);
            accepted = PlayBooster(runtime, move.booster, move.row, move.col);
        } else {
            accepted = driver.PlaySwap(move.row, move.col, move.dir);
        }
        // An accepted booster enters neither count: one good swap, one shuffle and one refused
        // swap give moves_made 1 and refused 1.
        if (!accepted) {
            ++refused;
        } else if (move.booster == Put_SkillType::NONE) {
            ++made;
        }
        if (!driver.RunToRest()) throw NoRest{options.level};
        // Recorded after the run to rest, so a row shows the board once the action's cascades have
        // ended. Refused actions get a row too.
        if (options.trace) {
            trace.push_back({{"action", move.text},
                             {"accepted", accepted},
                             {"moves_left", level.iNowMove},
                             {"score", level.LevelScore},
                             {"board", PieceLayerRows()}});
        }
    }

    // ordered_json prints the keys in the order they are set below; the library's default object
    // would sort them by name.
    nlohmann::ordered_json result;
    result["result"] = ResultText();
    result["moves_left"] = level.iNowMove;
    result["moves_made"] = made;
    result["refused"] = refused;
    result["score"] = level.LevelScore;
    result["stars"] = level.iStarResult;
    result["shuffles"] = PassLevel::action != nullptr ? PassLevel::action->iShuffleCount : 0;
    result["board"] = PieceLayerRows();
    result["top"] = TopLayerRows();
    result["barrier"] = BarrierLayerRows();
    result["gold"] = profile.Gold();
    result["lives"] = profile.Lives();
    result["continues"] = continues;
    result["objectives"] = Objectives(level);
    if (options.trace) result["trace"] = std::move(trace);
    // dump() without an indent keeps the whole object on one line.
    out << result.dump() << '\n';
    return 0;
}

}  // namespace

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& defaultDataDir) {
    // The debug log never reaches stdout; the sim reports through its status and one line.
    engine::LogSink previous = engine::SetLogSink({});
    int status = 0;
    // Parsing runs inside the try as well, so a bad option and a bad level file end the same way.
    try {
        status = Run(ParseOptions(args, defaultDataDir), out, err);
    } catch (const BadInput& bad) {
        err << "bonbon sim: " << bad.subject << ": " << bad.problem << '\n';
        status = kBadInput;
    } catch (const StartRefused& refused) {
        err << "bonbon sim: " << refused.subject << ": " << refused.problem << '\n';
        status = kStartRefused;
    } catch (const NoRest& stuck) {
        err << "bonbon sim: " << stuck.subject << ": the board found no rest within "
            << GameLogicDriver::kStepBudget << " frames\n";
        status = kNoRest;
    }
    engine::SetLogSink(std::move(previous));
    return status;
}

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunSim(args, out, err, BONBON_SOURCE_DATA_DIR);
}

}  // namespace bonbon
