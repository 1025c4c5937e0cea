// Asynchronous HTTPS GET requests. Owns the worker threads that talk to the network (libcurl,
// TLS peer and host verified, https only, a timeout per request) and the queue that hands each
// answer back: the main loop calls Poll() once per step and the answer's callback runs there, so
// no game code ever runs on a worker thread. libcurl is opened at the first request, so a start
// pays its loading only when it asks the network (a request then fails with the reason when it
// cannot be opened). Callers decide what an answer means.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace bonbon::engine {

struct HttpRequest {
    std::string url;                          // must be https://
    std::chrono::milliseconds timeout{5000};  // whole transfer, connection included
    std::string caFile;                       // extra trusted certificates (tests); "" = system
};

struct HttpResponse {
    bool ok = false;    // transfer completed with a 2xx status
    long status = 0;    // HTTP status, 0 when none was received
    std::string body;   // at most 1 MiB
    std::string error;  // why it failed, "" when ok
};

class HttpGet {
  public:
    using Done = std::function<void(const HttpResponse&)>;

    HttpGet() = default;
    // Aborts the transfers still running and waits for their threads.
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    // Starts the request on a worker thread and returns at once; `done` runs later in Poll().
    void Start(HttpRequest request, Done done);

    // Runs, on the calling thread, the callbacks of every request answered since the last call;
    // returns how many ran. Never blocks.
    int Poll();

    // Waits up to `limit` for at least one answer, then polls (tools and tests that have no
    // frame loop). Returns the number of callbacks run.
    int PollWait(std::chrono::milliseconds limit);

    // Waits up to `limit` until an answer is queued for the next Poll, running no callback
    // (tests of a frame loop that polls). True when one is queued.
    bool WaitAnswered(std::chrono::milliseconds limit);

    // Requests started whose callback has not run yet.
    int Pending() const { return static_cast<int>(callbacks_.size()); }

  private:
    struct Answer {
        int id;
        HttpResponse response;
    };
    void Run(int id, const HttpRequest& request);

    int nextId_ = 1;
    std::map<int, Done> callbacks_;       // main thread only
    std::map<int, std::thread> workers_;  // main thread only
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;  // guards answers_
    std::condition_variable answered_;
    std::deque<Answer> answers_;
};

}  // namespace bonbon::engine
