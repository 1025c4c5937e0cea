#include "core/DataTable.h"

#include "core/TextSplit.h"
#include "engine/Log.h"
#include "engine/TextNumber.h"

namespace bonbon {
namespace {

const std::string kEmpty;

// Equivalent to keeping the carriage return inside the discarded last field, except for a line
// of one field, whose key must not carry it either.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

const TableRow* DataTable::Row(std::string_view key) const {
    auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

const std::string& DataTable::Text(std::string_view key, std::string_view column) const {
    const TableRow* row = Row(key);
    if (row == nullptr) return kEmpty;
    auto it = row->find(column);
    if (it != row->end()) return it->second;
    engine::LogOnce(fileName_ + "\x1f" + std::string(column),
                    "DATA ERROR " + fileName_ + ": column '" + engine::QuoteInput(column) +
                        "' missing (row '" + engine::QuoteInput(key) + "' and maybe others)");
    return kEmpty;
}

int DataTable::Int(std::string_view key, std::string_view column) const {
    const std::string& text = Text(key, column);
    if (text.empty()) return 0;
    // The message context is built only for text that is not a number.
    if (auto value = engine::TryParseInt(text)) return *value;
    return engine::ParseIntOr(text, 0, fileName_ + "." + std::string(column));
}

bool DataTable::Insert(std::string key, TableRow row) {
    if (Has(key)) return false;
    keys_.push_back(key);
    rows_.emplace(std::move(key), std::move(row));
    return true;
}

DataTable ParseTable(std::string_view text, std::string fileName) {
    DataTable table(fileName);
    auto lines = SplitView(text, '\n');
    if (lines.size() < 2 || WithoutCarriageReturn(lines[1]).empty()) {
        engine::Log("DATA ERROR " + fileName + " line 2: no header line");
        return table;
    }
    auto header = SplitView(WithoutCarriageReturn(lines[1]), ',');
    // Header fields 0 .. n-2 name the columns (0 is the key column); field n-1 is discarded.
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < header.size(); ++i)
        names.emplace_back(header[i]);
    table.SetColumns(names.empty() ? names
                                   : std::vector<std::string>(names.begin() + 1, names.end()));

    for (size_t lineIndex = 2; lineIndex < lines.size(); ++lineIndex) {
        const std::string where = fileName + " line " + std::to_string(lineIndex + 1);
        auto fields = SplitView(WithoutCarriageReturn(lines[lineIndex]), ',');
        std::string key(fields[0]);
        TableRow row;
        if (fields.size() >= 3) {
            // Fields 1 .. m-2 are data; a field needs a header name at its position.
            size_t last = fields.size() - 2;
            if (last + 1 > names.size()) {
                engine::Log("DATA ERROR " + where + ": row '" + engine::QuoteInput(key) + "' has " +
                            std::to_string(fields.size()) + " fields, the header has " +
                            std::to_string(header.size()) + "; extra fields dropped");
                last = names.size() == 0 ? 0 : names.size() - 1;
            }
            for (size_t i = 1; i <= last; ++i)
                row.emplace(names[i], std::string(fields[i]));
        }
        if (!table.Insert(key, std::move(row))) {
            engine::Log("DATA ERROR " + where + ": duplicate key '" + engine::QuoteInput(key) +
                        "'; the first row is kept");
        }
    }
    return table;
}

}  // namespace bonbon
