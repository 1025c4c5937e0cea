#include "engine/HttpGet.h"

#include <curl/curl.h>

#include <memory>

namespace bonbon::engine {
namespace {

constexpr size_t kMaxBody = 1 << 20;

struct Transfer {
    std::string body;
    bool tooLong = false;
    const std::atomic<bool>* stopping = nullptr;
};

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

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpGet::~HttpGet() {
    stopping_ = true;
    for (auto& [id, worker] : workers_)
        worker.join();
}

void HttpGet::Start(HttpRequest request, Done done) {
    InitCurlOnce();
    const int id = nextId_++;
    callbacks_.emplace(id, std::move(done));
    workers_.emplace(id,
                     std::thread([this, id, request = std::move(request)] { Run(id, request); }));
}

void HttpGet::Run(int id, const HttpRequest& request) {
    Transfer transfer;
    transfer.stopping = &stopping_;
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURLcode rc = CURLE_FAILED_INIT;
    if (curl) {
        CURL* c = curl.get();
        curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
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
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
        rc = curl_easy_perform(c);
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    }
    if (rc != CURLE_OK) {
        response.error = transfer.tooLong      ? "answer longer than 1 MiB"
                         : errorBuffer[0] != 0 ? errorBuffer
                                               : curl_easy_strerror(rc);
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
        ready.swap(answers_);
    }
    for (Answer& answer : ready) {
        // The worker has queued its last piece of work; joining waits only for its return.
        if (auto worker = workers_.find(answer.id); worker != workers_.end()) {
            worker->second.join();
            workers_.erase(worker);
        }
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
    return answered_.wait_for(lock, limit, [this] { return !answers_.empty(); });
}

}  // namespace bonbon::engine
