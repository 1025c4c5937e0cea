#include "engine/Log.h"

#include <cstdio>
#include <set>

namespace bonbon::engine {
namespace {

LogSink& CurrentSink() {
    static LogSink sink = LogToStderr;
    return sink;
}

std::set<std::string, std::less<>>& SeenOnceKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

}  // namespace

void Log(std::string_view line) {
    if (CurrentSink()) CurrentSink()(line);
}

void LogOnce(std::string_view onceKey, std::string_view line) {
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

void LogToStderr(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() {
    previous_ = SetLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    SetLogSink(std::move(previous_));
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& line : lines_) {
        if (line.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace bonbon::engine
