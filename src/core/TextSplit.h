// Splitting of outside text at one separator character, the way every data format of the game
// cuts its lines and cells: no quoting, no trimming, empty pieces kept. Used by the table reader,
// the level cell accessors and the tutorial column lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bonbon {

// Every piece between separators, in order; "a,,b" gives "a", "", "b" and "" gives one "".
inline std::vector<std::string_view> SplitView(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Piece `index` of the text split at `separator`, or "" when the text has fewer pieces.
// Level cells are read this way on every refill, so no list of pieces is built.
inline std::string FieldAt(std::string_view text, char separator, size_t index) {
    size_t start = 0;
    for (; index > 0; --index) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) return {};
        start = at + 1;
    }
    return std::string(text.substr(start, text.find(separator, start) - start));
}

}  // namespace bonbon
