/*
 * Passes lines to one of two replaceable sinks, escaping control bytes on the way, and remembers
 * the keys of lines meant to appear once. The sinks and the key set are function-local statics,
 * built at first use, so logging also works while other globals are being initialised.
 */
#include "engine/Log.h"

#include <cstdio>
#include <set>

namespace bonbon::engine {
namespace {

LogSink& CurrentSink() {
    static LogSink sink = LogToStderr;
    return sink;
}

LogSink& DebugSink() {
    static LogSink sink;
    return sink;
}

std::set<std::string, std::less<>>& SeenOnceKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

bool IsPlain(unsigned char ch) {
    return ch >= 0x20 && ch != 0x7f;
}

// Takes the high four bits, then the low four: a line feed, 0x0a, becomes \x0a.
void AppendEscaped(std::string& out, unsigned char ch) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[ch >> 4];
    out += kHex[ch & 0xf];
}

// Writes `line` to `sink` as one line, control bytes escaped.
void WriteLine(const LogSink& sink, std::string_view line) {
    // Calling an empty std::function would throw; here it means that the line is dropped.
    if (!sink) return;
    bool plain = true;
    for (unsigned char ch : line)
        plain = plain && IsPlain(ch);
    if (plain) return sink(line);
    // Bytes of 0x80 and above pass: log lines carry the game's own UTF-8 texts.
    std::string folded;
    for (unsigned char ch : line) {
        if (IsPlain(ch))
            folded += static_cast<char>(ch);
        else
            AppendEscaped(folded, ch);
    }
    sink(folded);
}

}  // namespace

void Log(std::string_view line) {
    WriteLine(CurrentSink(), line);
}

void LogDebug(std::string_view line) {
    WriteLine(DebugSink(), line);
}

std::string QuoteInput(std::string_view text) {
    std::string out;
    // The limit counts bytes before escaping: a text of 200 bytes shows its first 80, then "...
    // (200 bytes)".
    const std::string_view shown = text.substr(0, kQuoteLimit);
    for (unsigned char ch : shown) {
        if (ch >= 0x20 && ch < 0x7f)
            out += static_cast<char>(ch);
        else
            AppendEscaped(out, ch);
    }
    if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

void LogOnce(std::string_view onceKey, std::string_view line) {
    // The key decides, not the text: a second line under a known key is dropped even if it
    // differs.
    if (SeenOnceKeys().emplace(onceKey).second) Log(line);
}

void ResetLogOnce() {
    SeenOnceKeys().clear();
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogSink SetDebugLogSink(LogSink sink) {
    LogSink previous = std::move(DebugSink());
    DebugSink() = std::move(sink);
    return previous;
}

void LogToStderr(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

// The sinks hold this object's address, so it must stay in place while it lives. Nested captures
// must end in reverse order of their start for the right sinks to come back.
LogCapture::LogCapture() {
    previous_ = SetLogSink([this](std::string_view line) { lines_.emplace_back(line); });
    previousDebug_ = SetDebugLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    SetLogSink(std::move(previous_));
    SetDebugLogSink(std::move(previousDebug_));
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace bonbon::engine
