// A level-play fixture for the stalemate, hint and shuffle tests: the board is dealt as usual
// and then laid out exactly (pieces recoloured in place, covers that hold their piece added),
// since the first deal never leaves a board without a move.
#pragma once

#include <map>

#include "PlayFixture.h"
#include "board/BoardText.h"
#include "board/BoosterHand.h"
#include "board/BoosterInventory.h"
#include "board/CandyObj.h"
#include "board/CandySpawner.h"
#include "board/SkillLevel.h"
#include "board/TopSpawner.h"

namespace bonbon::testing {

class ShuffleTest : public PlayTest {
  protected:
    // Deals a board of `rows` (top row first, colours "A".."E", "A/H_SKILL" a special) and
    // then gives every piece the colour its token names. `moves` is the move budget.
    void Lay(const std::vector<std::string>& rows, int moves = 20) {
        std::vector<std::string> random;
        for (const std::string& row : rows) {
            std::string line;
            for (int i = 0; i < ParseBoardRows({row}).Width(); ++i)
                line += i == 0 ? "@" : " @";
            random.push_back(line);
        }
        Start(PlayLevel(random, Json::array({Json{{"A", 50}}}), 1, moves));
        const Grid<std::string> tokens = ParseBoardRows(rows);
        for (int row = 0; row < tokens.Height(); ++row) {
            for (int col = 0; col < tokens.Width(); ++col) {
                const std::string& token = tokens.At(row, col);
                CandyObj* piece = CandySpawner::spawn->PieceAt(row, col);
                ASSERT_NE(piece, nullptr) << row << "," << col;
                const size_t slash = token.find('/');
                piece->candy.Key = token.substr(0, slash);
                piece->ChangeCandyType(token[0] - 'A' + 1);
                if (slash != std::string::npos) {
                    piece->candy.skillType = SkillTypeFromName(token.substr(slash + 1));
                }
            }
        }
    }

    // A lock cover ("Z": the piece keeps its cell and cannot be dragged) on the cell.
    void Lock(int row, int col) {
        auto top = std::make_shared<Top>();
        top->Key = "Z";
        top->row = row;
        top->col = col;
        top->downmove = false;
        top->downremove = false;
        TopSpawner::spawn->TopObjArray.Set(row, col, std::move(top));
        TopSpawner::spawn->RefreshColumns();
    }

    // The shuffle booster as the player uses it: one owned, opened, aimed at a piece; true when
    // it was spent.
    bool PlayShuffleBooster() {
        auto owned = std::make_shared<MemoryBoosterInventory>();
        owned->Add(Put_SkillType::skill_xipai, 1);
        SkillLevel::action->SetInventory(owned);
        return PlayBooster(*runtime_, Put_SkillType::skill_xipai, 0, 0);
    }

    std::map<std::string, int> KeyCounts() const {
        std::map<std::string, int> counts;
        for (const std::string& row : PieceLayerRows()) {
            const Grid<std::string> tokens = ParseBoardRows({row});
            for (int col = 0; col < tokens.Width(); ++col)
                ++counts[tokens.At(0, col)];
        }
        return counts;
    }

    CandyObj* At(int row, int col) const { return CandySpawner::spawn->PieceAt(row, col); }
};

}  // namespace bonbon::testing
