#include "shell/TextLayout.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace bonbon {
namespace {

// Advance widths of the printable ASCII characters (from the space), in hundredths of the line
// height, as the shipped face draws them.
constexpr std::array<uint8_t, 95> kAsciiWidths = {
    26, 27, 40, 65, 55, 83, 70, 23, 30, 30, 55, 55, 25, 32, 27, 37, 55, 55, 55, 55, 55, 55, 55, 55,
    55, 55, 27, 27, 55, 55, 55, 43, 87, 61, 62, 60, 68, 53, 49, 69, 70, 34, 36, 58, 49, 87, 73, 74,
    58, 74, 59, 52, 52, 70, 57, 88, 55, 53, 54, 30, 37, 30, 53, 43, 58, 53, 59, 46, 59, 54, 37, 52,
    59, 26, 30, 50, 26, 90, 59, 58, 59, 59, 40, 45, 34, 59, 48, 75, 50, 49, 44, 35, 55, 35, 55};
// Accented Latin letters (two-byte sequences) are about as wide as the plain lower case.
constexpr float kAccentedWidth = 0.58f;
// The face draws general punctuation (curly quotes, the ellipsis), CJK, kana and Hangul square.
constexpr float kWideWidth = 1.0f;
constexpr float kHyphenWidth = 0.32f;

constexpr std::string_view kSoftHyphen = "\xC2\xAD";  // U+00AD: a break that shows a hyphen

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

// The code point of one UTF-8 character (0 for a broken sequence).
char32_t CodePoint(std::string_view ch) {
    const auto byte = [&ch](size_t i) { return static_cast<char32_t>(ch[i] & 0x3F); };
    const auto lead = static_cast<unsigned char>(ch[0]);
    switch (ch.size()) {
        case 1:
            return lead;
        case 2:
            return (static_cast<char32_t>(lead & 0x1F) << 6) | byte(1);
        case 3:
            return (static_cast<char32_t>(lead & 0x0F) << 12) | (byte(1) << 6) | byte(2);
        case 4:
            return (static_cast<char32_t>(lead & 0x07) << 18) | (byte(1) << 12) | (byte(2) << 6) |
                   byte(3);
        default:
            return 0;
    }
}

bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xAC00 && c <= 0xD7A3);
}

// Chinese and Japanese, which break between any two characters.
bool IsIdeographic(char32_t c) {
    return c >= 0x2E80 && !IsHangul(c);
}

// Marks that may not begin a line (closing brackets, stops, small kana, the long vowel mark).
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U")]}.,!?:;%\u00BB\u2019\u201D\u2026\u2025\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015"
        U"\u3017\u3019\u301F\u3005\u303B\u309D\u309E\u30FD\u30FE\u30FB\u30FC\u3041\u3043\u3045"
        U"\u3047\u3049\u3063\u3083\u3085\u3087\u308E\u3095\u3096\u30A1\u30A3\u30A5\u30A7\u30A9"
        U"\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F"
        U"\uFF3D\uFF5D\uFF05\uFF60\u2103";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Marks that may not end a line (opening brackets and quotes).
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"([{\u00AB\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B"
        U"\uFF5B\uFF5F";
    return kOpening.find(c) != std::u32string_view::npos;
}

float CharWidth(std::string_view ch, float size) {
    if (ch == kSoftHyphen) return 0.0f;
    if (ch.size() == 1) {
        const auto c = static_cast<unsigned char>(ch[0]);
        if (c >= 0x20 && c < 0x7F) return kAsciiWidths[c - 0x20] / 100.0f * size;
        return kAccentedWidth * size;
    }
    return (ch.size() == 2 ? kAccentedWidth : kWideWidth) * size;
}

// Whether a line may break between `before` and `after` (neither of them a space).
bool MayBreakBetween(std::string_view before, std::string_view after) {
    if (before == kSoftHyphen) return true;
    const char32_t a = CodePoint(before);
    const char32_t b = CodePoint(after);
    if (IsClosing(b) || IsOpening(a)) return false;
    return IsIdeographic(a) || IsIdeographic(b);
}

// One run that stays on one line, with the space before it (dropped at a line's start).
struct Segment {
    std::string text;
    float width = 0.0f;
    bool spaceBefore = false;
};

std::vector<Segment> Segments(std::string_view line, float size) {
    std::vector<Segment> out;
    std::string_view previous;
    bool pendingSpace = false;
    const std::vector<std::string_view> characters = Characters(line);
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::string_view ch = characters[i];
        if (ch == " ") {
            // French sets a space before "!", "?", ":" and "»": that space does not break.
            const bool beforeClosing =
                i + 1 < characters.size() && IsClosing(CodePoint(characters[i + 1]));
            if (!beforeClosing || out.empty()) {
                pendingSpace = true;
                continue;
            }
        }
        if (out.empty() || pendingSpace || (ch != " " && MayBreakBetween(previous, ch))) {
            out.push_back({"", 0.0f, pendingSpace});
        }
        pendingSpace = false;
        Segment& segment = out.back();
        segment.text += ch;
        // A soft hyphen that ends a line is drawn as a hyphen: count it where it may be.
        segment.width += ch == kSoftHyphen ? kHyphenWidth * size : CharWidth(ch, size);
        previous = ch;
    }
    return out;
}

// `text` with its soft hyphens dropped, or the last one shown as "-" when `atEnd`.
std::string Shown(std::string text, bool hyphenAtEnd) {
    const bool endsWithHyphen = text.ends_with(kSoftHyphen);
    std::string out;
    for (size_t at = 0;;) {
        const size_t next = text.find(kSoftHyphen, at);
        out.append(text, at, next == std::string::npos ? std::string::npos : next - at);
        if (next == std::string::npos) break;
        at = next + kSoftHyphen.size();
    }
    if (hyphenAtEnd && endsWithHyphen) out += '-';
    return out;
}

void WrapLine(std::string_view line, float size, float maxWidth, std::vector<std::string>& out) {
    const float space = CharWidth(" ", size);
    std::string current;
    float width = 0.0f;
    for (const Segment& segment : Segments(line, size)) {
        const float lead = segment.spaceBefore && !current.empty() ? space : 0.0f;
        if (!current.empty() && width + lead + segment.width > maxWidth) {
            out.push_back(Shown(std::move(current), true));
            current.clear();
            width = 0.0f;
        } else if (lead > 0.0f) {
            current += ' ';
            width += lead;
        }
        current += segment.text;
        width += segment.width;
    }
    out.push_back(Shown(std::move(current), false));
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

FittedLabel FitLabel(std::string_view text, float size, float maxWidth, int maxLines) {
    const auto fits = [maxWidth](const std::vector<std::string>& lines, float at) {
        return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return EstimateTextWidth(line, at) <= maxWidth;
        });
    };
    const std::string plain = Shown(std::string(text), false);
    const float oneLine = FitTextSize(plain, size, maxWidth);
    if (oneLine >= size * kLeastLabelScale || maxLines < 2) return {oneLine, {plain}};
    // Two lines at the least size; smaller only for a word longer than the box.
    for (float at = size * kLeastLabelScale; at > size / 2; at -= size * 0.05f) {
        std::vector<std::string> lines = WrapText(text, at, maxWidth);
        if (lines.size() > 2 || !fits(lines, at)) continue;
        // Balanced: the narrowest width that still takes two lines, so the second line is not
        // a lone character.
        float low = 0.0f, high = maxWidth;
        for (int i = 0; i < 12; ++i) {
            const float mid = (low + high) / 2;
            std::vector<std::string> narrower = WrapText(text, at, mid);
            if (narrower.size() <= 2 && fits(narrower, at) &&
                EstimateTextWidth(narrower.front(), at) <= mid) {
                high = mid;
                lines = std::move(narrower);
            } else {
                low = mid;
            }
        }
        return {at, std::move(lines)};
    }
    return {size / 2, WrapText(text, size / 2, maxWidth)};
}

}  // namespace bonbon
