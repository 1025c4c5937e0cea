// One data table in memory and the reader of the table text format. A table maps a row key to a
// row, a row maps a column name to its text; values stay text and the reader of a column converts
// them. The format: line 0 is free text and never read; line 1 is the header; every later line is
// a row; every line is cut at each comma and its last field is never data (shipped files end each
// line with a dummy field). A carriage return never reaches a key or a value.
//
// Faults of outside text never stop a load: a file without a header gives an empty table, a
// duplicate key keeps its first row, fields beyond the header are dropped; each gives one
// "DATA ERROR" line naming the file and the line (counted from 1, as an editor shows it). A
// missing column of an existing row reads as "" and is reported once per table and column.
//
// Called by GameTables (all shipped tables) and by whoever reads a column. Loading resources and
// the set of tables are GameTables' business.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bonbon {

// Hashes any text form, so lookups by string_view or literal build no std::string.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Board rules read cells many times a step: rows and columns are found by hash, not by a
// chain of string comparisons.
using TableRow = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

class DataTable {
  public:
    DataTable() = default;
    explicit DataTable(std::string fileName) : fileName_(std::move(fileName)) {}

    // Resource name used in messages ("Data/GameObj").
    const std::string& FileName() const { return fileName_; }

    bool Has(std::string_view key) const { return rows_.find(key) != rows_.end(); }
    // The row, or nullptr when the table has no such key.
    const TableRow* Row(std::string_view key) const;
    // Row keys in file order.
    const std::vector<std::string>& Keys() const { return keys_; }
    size_t Size() const { return keys_.size(); }
    // Header column names after the key column, in file order.
    const std::vector<std::string>& Columns() const { return columns_; }

    // The text of a cell: "" when the row or the column is missing. A missing column of an
    // existing row is logged once per table and column; a missing row is the caller's question
    // (test Has first) and reads as "" silently.
    const std::string& Text(std::string_view key, std::string_view column) const;
    // The cell as a whole number: 0 for "" (an empty cell holds no number); other text that is
    // not a number gives 0 and one "DATA ERROR" line per table, column and text.
    int Int(std::string_view key, std::string_view column) const;
    // The cell as a flag: "Y" is yes, anything else no.
    bool Flag(std::string_view key, std::string_view column) const {
        return Text(key, column) == "Y";
    }

    // Adds a row; false (and nothing stored) when the key is already there.
    bool Insert(std::string key, TableRow row);
    void SetColumns(std::vector<std::string> columns) { columns_ = std::move(columns); }

  private:
    std::string fileName_;
    std::unordered_map<std::string, TableRow, TextHash, std::equal_to<>> rows_;
    std::vector<std::string> keys_;
    std::vector<std::string> columns_;
};

// Parses table text; `fileName` names the source in error lines.
DataTable ParseTable(std::string_view text, std::string fileName);

}  // namespace bonbon
