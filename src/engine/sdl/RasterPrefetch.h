// RasterPrefetch: rasterises pictures on a worker thread ahead of their first draw, so a scene
// that opens with large pictures (the map's full-screen tiles after the boot bar) finds them
// ready instead of rasterising them all in its first frame. Owned by SdlRenderer, which asks
// for the pictures the node tree announced for the next scene (NodeTree::RequestNextSceneRaster)
// and turns each surface into a texture once made (TakeMade), or at its first draw (Take). A
// picture is asked for by its cache key (resource, window pixel width and height); the surface
// comes in the given pixel format, so the texture is made from it without a conversion on the
// main thread. What fails to rasterise here comes back as nothing, and the renderer loads it
// itself (and logs the failure then).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include <SDL.h>

namespace bonbon::engine {

// The picture file rasterised at `width` x `height` window pixels (an SVG at that size, another
// image at its own), or null with the reason in SDL's error. Safe on any thread.
SDL_Surface* LoadPictureSurface(const std::filesystem::path& file, int width, int height);

class RasterPrefetch {
  public:
    using Key = std::tuple<std::string, int, int>;  // resource, width, height

    explicit RasterPrefetch(uint32_t format);
    ~RasterPrefetch();  // stops the worker and frees the surfaces never taken
    RasterPrefetch(const RasterPrefetch&) = delete;
    RasterPrefetch& operator=(const RasterPrefetch&) = delete;

    // Queues `file` for `key`; a key already asked for is not asked again.
    void Ask(const Key& key, std::filesystem::path file);
    // The surface made for `key` (the caller frees it): waits while the worker is on it, and
    // makes it on the calling thread when the worker has not begun it (rather than waiting
    // behind the others); null when it was never asked for (or taken already) or could not be
    // made.
    SDL_Surface* Take(const Key& key);
    // A surface the worker has finished and its key (the caller frees it), without waiting;
    // none when no finished one is waiting.
    std::optional<std::pair<Key, SDL_Surface*>> TakeMade();
    // Forgets the queued requests and frees every surface not taken, the one being made too
    // (once it is made).
    void Drop();
    // Surfaces made and not yet taken.
    size_t Held() const;

  private:
    SDL_Surface* Make(const std::filesystem::path& file, const Key& key) const;
    void Work();

    const uint32_t format_;
    mutable std::mutex mutex_;
    std::condition_variable made_;  // the worker finished a picture
    std::deque<std::pair<Key, std::filesystem::path>> queue_;
    std::map<Key, SDL_Surface*> ready_;  // null: it failed
    Key working_;                        // the request the worker is rasterising
    bool busy_ = false;
    bool workerRunning_ = false;  // until its queue is empty
    std::thread worker_;          // started by a request when none runs
};

}  // namespace bonbon::engine
