// The game's debug log: single lines, written to a sink that the program chooses (stderr in the
// window, nothing in `bonbon sim`) and that tests capture. Owns nothing else; callers format.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bonbon::engine {

using LogSink = std::function<void(std::string_view line)>;

// Writes one line to the current sink (a trailing newline is added by the sink, not the caller).
// Line feeds and other control bytes inside `line` are written escaped, so a log line is always
// one line whatever text a caller passes through.
void Log(std::string_view line);

// Outside input (a table key, a file's member, a command-line item) as a log line quotes it: at
// most kQuoteLimit characters, then "..." and the full length, with control bytes and bytes
// above 0x7e written as \xNN, so one hostile value can neither flood nor break the log.
inline constexpr size_t kQuoteLimit = 80;
std::string QuoteInput(std::string_view text);

// Writes the line only the first time this exact `onceKey` is seen in this process (or since the
// last ResetLogOnce), so repeated faults in a per-frame path log once.
void LogOnce(std::string_view onceKey, std::string_view line);

// Forgets every key LogOnce has seen (tests, a new level attempt that wants fresh reports).
void ResetLogOnce();

// Replaces the sink; returns the previous one. An empty sink drops lines.
LogSink SetLogSink(LogSink sink);

// Sink that writes each line to stderr.
void LogToStderr(std::string_view line);

// Captures every line logged while it lives (restores the previous sink on destruction).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // Number of captured lines that contain `fragment`.
    int Count(std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    void Clear() { lines_.clear(); }

  private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace bonbon::engine
