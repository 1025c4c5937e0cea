#include "shell/TextLayout.h"

#include <algorithm>

namespace bonbon {
namespace {

constexpr float kLatinWidth = 0.48f;  // of the line height
constexpr float kWideWidth = 1.0f;

// Length in bytes of the UTF-8 sequence starting with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Characters of `text` as UTF-8 pieces.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();) {
        const size_t n =
            std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// CJK, kana and Hangul start at U+2E80, whose UTF-8 sequences are three bytes from 0xE2 0xBA.
bool IsWide(std::string_view ch) {
    if (ch.size() < 3) return false;
    const auto b0 = static_cast<unsigned char>(ch[0]);
    const auto b1 = static_cast<unsigned char>(ch[1]);
    return b0 > 0xE2 || (b0 == 0xE2 && b1 >= 0xBA);
}

float CharWidth(std::string_view ch, float size) {
    return (IsWide(ch) ? kWideWidth : kLatinWidth) * size;
}

void WrapLine(std::string_view line, float size, float maxWidth, std::vector<std::string>& out) {
    std::string current;
    float width = 0.0f;
    std::string word;  // the run since the last place a line may break
    float wordWidth = 0.0f;
    auto flushWord = [&] {
        if (width + wordWidth > maxWidth && !current.empty()) {
            // Break before the word; the space that ended the line is dropped.
            while (!current.empty() && current.back() == ' ')
                current.pop_back();
            out.push_back(current);
            current.clear();
            width = 0.0f;
            if (!word.empty() && word.front() == ' ') {
                word.erase(0, 1);
                wordWidth -= kLatinWidth * size;
            }
        }
        current += word;
        width += wordWidth;
        word.clear();
        wordWidth = 0.0f;
    };
    for (std::string_view ch : Characters(line)) {
        if (ch == " " || IsWide(ch)) flushWord();
        word += ch;
        wordWidth += CharWidth(ch, size);
        if (IsWide(ch)) flushWord();
    }
    flushWord();
    out.push_back(current);
}

}  // namespace

float EstimateTextWidth(std::string_view text, float size) {
    float width = 0.0f;
    for (std::string_view ch : Characters(text))
        width += CharWidth(ch, size);
    return width;
}

float FitTextSize(std::string_view text, float size, float maxWidth) {
    const float width = EstimateTextWidth(text, size);
    if (width <= maxWidth || width <= 0.0f) return size;
    return std::max(size * maxWidth / width, size / 2);
}

std::vector<std::string> WrapText(std::string_view text, float size, float maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        WrapLine(text.substr(start, end - start), size, maxWidth, lines);
        start = end + 1;
    }
    return lines;
}

}  // namespace bonbon
