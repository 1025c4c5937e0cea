/*
 * Runs each request on a thread of its own, through libcurl functions bound at run time, and
 * brings the result back to the polling thread. Start files the callback and the worker under one
 * id, Run performs the transfer and queues an answer with that id, and Poll joins the worker and
 * calls the callback. Workers share stopping_, which is atomic, and answers_, which mutex_ guards;
 * the two maps have no lock, so Start, Poll and the destructor belong on one thread.
 */
#include "engine/HttpGet.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>
#include <mutex>

namespace bonbon::engine {
namespace {

constexpr size_t kMaxBody = 1 << 20;

struct Transfer {
    std::string body;
    bool tooLong = false;
    const std::atomic<bool>* stopping = nullptr;
};

// curl hands over the body in pieces. With 1000000 bytes held, a piece of 50000 would make
// 1050000, above the 1048576 of kMaxBody, so it is refused whole and the earlier pieces stay in
// body.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > kMaxBody) {
        transfer->tooLong = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A nonzero result makes curl abort the transfer, which is how a running request notices the
// destructor.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

// The libcurl functions the requests use, from the library opened at the first request (a
// start that asks nothing never loads it nor the dozens of libraries it needs).
struct Curl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
    std::string problem;  // why it could not be loaded; "" when every function is there
};

template <class F>
void Bind(void* library, const char* name, F& function, std::string& problem) {
    function = reinterpret_cast<F>(dlsym(library, name));
    if (!function && problem.empty()) problem = std::string("libcurl lacks ") + name;
}

// Threads that arrive during the loading wait in call_once, so none sees a half-filled table. A
// failure is kept and not tried again; the library stays open because the pointers lead into it.
const Curl& LoadCurlOnce() {
    static Curl curl{};
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            curl.problem = std::string("libcurl cannot be loaded: ") + (why ? why : "not found");
            return;
        }
        Bind(library, "curl_global_init", curl.global_init, curl.problem);
        Bind(library, "curl_easy_init", curl.easy_init, curl.problem);
        Bind(library, "curl_easy_cleanup", curl.easy_cleanup, curl.problem);
        Bind(library, "curl_easy_setopt", curl.easy_setopt, curl.problem);
        Bind(library, "curl_easy_perform", curl.easy_perform, curl.problem);
        Bind(library, "curl_easy_getinfo", curl.easy_getinfo, curl.problem);
        Bind(library, "curl_easy_strerror", curl.easy_strerror, curl.problem);
        if (curl.problem.empty()) curl.global_init(CURL_GLOBAL_DEFAULT);
    });
    return curl;
}

}  // namespace

// The flag must be set before the joins, or each would last until its transfer ends or times out.
// The joins are needed because Run uses members of this object. Callbacks not yet run are dropped.
HttpGet::~HttpGet() {
    stopping_ = true;
    for (auto& [id, worker] : workers_)
        worker.join();
}

void HttpGet::Start(HttpRequest request, Done done) {
    LoadCurlOnce();
    const int id = nextId_++;
    callbacks_.emplace(id, std::move(done));
    workers_.emplace(id,
                     std::thread([this, id, request = std::move(request)] { Run(id, request); }));
}

void HttpGet::Run(int id, const HttpRequest& request) {
    Transfer transfer;
    transfer.stopping = &stopping_;
    HttpResponse response;
    const Curl& lib = LoadCurlOnce();
    const auto curl_easy_setopt = lib.easy_setopt;
    // After a load problem easy_cleanup may be null; the handle is then null too, and unique_ptr
    // calls no deleter for a null pointer.
    std::unique_ptr<CURL, void (*)(CURL*)> curl(lib.problem.empty() ? lib.easy_init() : nullptr,
                                                lib.easy_cleanup);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURLcode rc = CURLE_FAILED_INIT;
    if (curl) {
        CURL* c = curl.get();
        curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
        // Redirects have a protocol list of their own, so the limit on the first URL would not
        // cover them.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, request.caFile.c_str());
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
        // curl leaves the progress callback off by default; without this line Progress would not
        // run and stopping_ would go unseen.
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
        rc = lib.easy_perform(c);
        lib.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    }
    if (!lib.problem.empty()) {
        response.error = lib.problem;
    } else if (rc != CURLE_OK) {
        // The size limit comes first because curl itself would report it as a mere write error.
        response.error = transfer.tooLong      ? "answer longer than 1 MiB"
                         : errorBuffer[0] != 0 ? errorBuffer
                                               : lib.easy_strerror(rc);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    response.body = std::move(transfer.body);
    {
        std::lock_guard lock(mutex_);
        answers_.push_back({id, std::move(response)});
    }
    answered_.notify_all();
}

int HttpGet::Poll() {
    std::deque<Answer> ready;
    {
        std::lock_guard lock(mutex_);
        // The swap keeps the lock short and lets callbacks run without it; an answer queued
        // meanwhile waits for the next Poll.
        ready.swap(answers_);
    }
    for (Answer& answer : ready) {
        // The worker has queued its last piece of work; joining waits only for its return.
        if (auto worker = workers_.find(answer.id); worker != workers_.end()) {
            worker->second.join();
            workers_.erase(worker);
        }
        // Taken out of the map before it runs, so Pending no longer counts it and it may call
        // Start itself.
        auto callback = callbacks_.extract(answer.id);
        if (!callback.empty() && callback.mapped()) callback.mapped()(answer.response);
    }
    return static_cast<int>(ready.size());
}

int HttpGet::PollWait(std::chrono::milliseconds limit) {
    WaitAnswered(limit);
    return Poll();
}

bool HttpGet::WaitAnswered(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The predicate returns at once for an answer queued before the call and absorbs spurious
    // wakeups.
    return answered_.wait_for(lock, limit, [this] { return !answers_.empty(); });
}

}  // namespace bonbon::engine
