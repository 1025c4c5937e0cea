#include "app/SimCommand.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "board/BoardConstruction.h"
#include "board/BoardText.h"
#include "board/LevelManager.h"
#include "core/DataManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/TextNumber.h"

#ifndef BONBON_SOURCE_DATA_DIR
#define BONBON_SOURCE_DATA_DIR "data"
#endif

namespace bonbon {
namespace {

constexpr int kBadInput = 2;

struct SimOptions {
    std::string level;
    int number = 200;
    uint64_t seed = 1;
    std::optional<std::string> moves;
    bool trace = false;
    std::string dataDir;
};

struct BadInput {
    std::string subject;  // the file or the argument
    std::string problem;
};

SimOptions ParseOptions(const std::vector<std::string>& args, const std::string& defaultDataDir) {
    SimOptions options;
    options.dataDir = defaultDataDir;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw BadInput{arg, "needs a value"};
            return args[++i];
        };
        if (arg == "--level") {
            options.level = value();
        } else if (arg == "--number") {
            const std::string& text = value();
            auto number = engine::TryParseInt(text);
            if (!number || *number < 1) throw BadInput{"--number " + text, "not a level number"};
            options.number = *number;
        } else if (arg == "--seed") {
            const std::string& text = value();
            auto seed = engine::TryParseInt64(text);
            if (!seed || *seed < 0) throw BadInput{"--seed " + text, "not a seed (0 or more)"};
            options.seed = static_cast<uint64_t>(*seed);
        } else if (arg == "--moves") {
            options.moves = value();
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--data") {
            options.dataDir = value();
        } else {
            throw BadInput{arg, "unknown option"};
        }
    }
    if (options.level.empty()) throw BadInput{"--level", "is required"};
    return options;
}

nlohmann::ordered_json Objectives(const LevelManager& level) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const auto& targets =
        level.levelTpye == LevelsType::WOLF ? level.ObjWolfTarget : level.ObjTarget;
    for (const LevelObject& target : targets) {
        // Nothing has been removed yet: every target is still open in full.
        list.push_back(
            {{"key", target.key}, {"target", target.value}, {"remaining", target.value}});
    }
    return list;
}

int Run(const SimOptions& options, std::ostream& out) {
    auto text = engine::ReadWholeFile(options.level);
    if (!text) throw BadInput{options.level, "cannot be read"};
    if (options.moves) throw BadInput{"--moves", "moves are not supported yet"};

    DataManager::Reset(options.dataDir, options.seed);
    LevelManager::Reset();
    DataManager& dm = DataManager::Get();
    dm.tables.LocalStaticLoadData(*dm.resources);
    dm.board.iSelectNowLv = options.number;
    engine::TestClock clock;  // the day only names a profile counter
    LevelManager& level = LevelManager::Get();
    level.SetClock(&clock);

    engine::Runtime runtime;
    SpawnBoardControllers(nullptr);
    if (!level.LoadLevelData(true, *text)) throw BadInput{options.level, level.LastError()};
    if (!BuildBoard()) {
        throw BadInput{options.level, "deal failed lv" + std::to_string(options.number)};
    }
    runtime.Step();

    nlohmann::ordered_json result;
    result["result"] = "playing";
    result["moves_left"] = level.iNowMove;
    result["moves_made"] = 0;
    result["refused"] = 0;
    result["score"] = 0;
    result["stars"] = 0;
    result["shuffles"] = 0;
    result["board"] = PieceLayerRows();
    result["top"] = TopLayerRows();
    result["barrier"] = BarrierLayerRows();
    result["objectives"] = Objectives(level);
    if (options.trace) result["trace"] = nlohmann::ordered_json::array();
    out << result.dump() << '\n';
    return 0;
}

}  // namespace

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::string& defaultDataDir) {
    // The debug log never reaches stdout; the sim reports through its status and one line.
    engine::LogSink previous = engine::SetLogSink({});
    int status = 0;
    try {
        status = Run(ParseOptions(args, defaultDataDir), out);
    } catch (const BadInput& bad) {
        err << "bonbon sim: " << bad.subject << ": " << bad.problem << '\n';
        status = kBadInput;
    }
    engine::SetLogSink(std::move(previous));
    return status;
}

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunSim(args, out, err, BONBON_SOURCE_DATA_DIR);
}

}  // namespace bonbon
