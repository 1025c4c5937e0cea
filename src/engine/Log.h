// The game's log: single lines at two levels, each written to a sink that the program chooses
// and that tests capture. Owns nothing else; callers format.
// - Log: a warning or an error, something that went wrong and that whoever runs the game should
//   see (a data error, a refused value, a missing device). Its sink is stderr by default and in
//   the window; `bonbon sim` drops it (the sim reports through its status).
// - LogDebug: what happened, for the developer ("Win~~~", "boot: tables"). Dropped unless a
//   debug sink is set: the window writes it to a file beside the profile, or to stderr with
//   --verbose.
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
// The same for a debug line, written to the debug sink.
void LogDebug(std::string_view line);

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
// Replaces the debug sink (empty by default: debug lines are dropped); returns the previous one.
LogSink SetDebugLogSink(LogSink sink);

// Sink that writes each line to stderr.
void LogToStderr(std::string_view line);

// Captures every line logged, at either level, while it lives (restores the previous sinks on
// destruction).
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
    LogSink previousDebug_;
};

}  // namespace bonbon::engine
