#include "engine/sdl/RasterPrefetch.h"

#include <SDL_image.h>

#include <algorithm>

namespace bonbon::engine {

SDL_Surface* LoadPictureSurface(const std::filesystem::path& file, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface =
        file.extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

RasterPrefetch::RasterPrefetch(uint32_t format) : format_(format) {}

RasterPrefetch::~RasterPrefetch() {
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
    }
    if (worker_.joinable()) worker_.join();
    Drop();
}

void RasterPrefetch::Ask(const Key& key, std::filesystem::path file) {
    std::lock_guard lock(mutex_);
    const bool asked = ready_.count(key) || (busy_ && working_ == key) ||
                       std::any_of(queue_.begin(), queue_.end(),
                                   [&key](const auto& queued) { return queued.first == key; });
    if (asked) return;
    queue_.emplace_back(key, std::move(file));
    if (workerRunning_) return;
    // The last worker has ended (or is ending: it needs the lock no more).
    if (worker_.joinable()) worker_.join();
    workerRunning_ = true;
    worker_ = std::thread([this] { Work(); });
}

SDL_Surface* RasterPrefetch::Take(const Key& key) {
    std::unique_lock lock(mutex_);
    const auto queued = std::find_if(queue_.begin(), queue_.end(),
                                     [&key](const auto& request) { return request.first == key; });
    if (queued != queue_.end()) {
        // Not begun: made here rather than waiting behind the others.
        const std::filesystem::path file = std::move(queued->second);
        queue_.erase(queued);
        lock.unlock();
        return Make(file, key);
    }
    made_.wait(lock, [&] { return !(busy_ && working_ == key); });
    const auto it = ready_.find(key);
    if (it == ready_.end()) return nullptr;
    SDL_Surface* surface = it->second;
    ready_.erase(it);
    return surface;
}

std::optional<std::pair<RasterPrefetch::Key, SDL_Surface*>> RasterPrefetch::TakeMade() {
    std::lock_guard lock(mutex_);
    // Failures stay: Take answers them with nothing, and the drawing side makes the picture itself.
    const auto made =
        std::find_if(ready_.begin(), ready_.end(), [](const auto& item) { return item.second; });
    if (made == ready_.end()) return std::nullopt;
    std::pair<Key, SDL_Surface*> taken = *made;
    ready_.erase(made);
    return taken;
}

void RasterPrefetch::Drop() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    made_.wait(lock, [this] { return !busy_; });
    for (auto& [key, surface] : ready_)
        SDL_FreeSurface(surface);
    ready_.clear();
}

size_t RasterPrefetch::Held() const {
    std::lock_guard lock(mutex_);
    return ready_.size();
}

SDL_Surface* RasterPrefetch::Make(const std::filesystem::path& file, const Key& key) const {
    SDL_Surface* surface = LoadPictureSurface(file, std::get<1>(key), std::get<2>(key));
    if (!surface || surface->format->format == format_) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format_, 0);
    SDL_FreeSurface(surface);
    return converted;
}

void RasterPrefetch::Work() {
    std::unique_lock lock(mutex_);
    // The thread ends with its queue: an idle one would keep its stack and its heap resident
    // for the rest of the run.
    while (!queue_.empty()) {
        auto [key, file] = std::move(queue_.front());
        queue_.pop_front();
        working_ = key;
        busy_ = true;
        lock.unlock();
        SDL_Surface* surface = Make(file, key);
        lock.lock();
        busy_ = false;
        ready_[key] = surface;
        made_.notify_all();
    }
    workerRunning_ = false;
    lock.unlock();
    // A failed load sets SDL's error text, which SDL keeps per thread and frees only for its
    // own threads: this one gives it back itself.
    SDL_TLSCleanup();
}

}  // namespace bonbon::engine
