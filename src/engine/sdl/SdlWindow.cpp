#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/QuietBeat.h"
#include "engine/sdl/SdlRenderer.h"

namespace bonbon::engine {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> drawer;
    WindowOptions options;
    bool quit = false;
    bool exposed = true;  // the window needs a redraw whatever the node tree says
    uint64_t drawnRevision = 0;
    uint64_t framesDrawn = 0;
    bool rested = false;  // the renderer was told the screen rests, and nothing was drawn since
    QuietBeat quietBeat;
    uint32_t wakeEvent = 0;
    uint64_t openedAt = 0;  // performance counter when the window opened
};

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::Open(const WindowOptions& options, const Resources& resources) {
    Close();
    impl_->options = options;
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Touches arrive as touch events; the mouse copies SDL would make of them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log(std::string("window: SDL video cannot start: ") + SDL_GetError());
        return false;
    }
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        Log(std::string("window: cannot be created: ") + SDL_GetError());
        Close();
        return false;
    }
    const Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, flags);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
    if (!impl_->renderer) {
        Log(std::string("window: no renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    SDL_RenderSetLogicalSize(impl_->renderer, static_cast<int>(kScreenWidth),
                             static_cast<int>(kScreenHeight));
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    IMG_Init(IMG_INIT_PNG);
    impl_->drawer = std::make_unique<SdlRenderer>(impl_->renderer, resources);
    impl_->wakeEvent = SDL_RegisterEvents(1);
    impl_->quit = false;
    impl_->exposed = true;
    impl_->openedAt = SDL_GetPerformanceCounter();
    return true;
}

void SdlWindow::Close() {
    if (!impl_) return;
    impl_->drawer.reset();
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->renderer || impl_->window) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    impl_->renderer = nullptr;
    impl_->window = nullptr;
}

bool SdlWindow::IsOpen() const {
    return impl_->window != nullptr;
}

void SdlWindow::RequestQuit() {
    impl_->quit = true;
}

uint64_t SdlWindow::FramesDrawn() const {
    return impl_->framesDrawn;
}

namespace {

// The renderer's logical size maps mouse coordinates already; touch comes normalised 0..1 over
// the window, so it is mapped through the letterbox by hand.
Vec2 TouchToLogical(SDL_Renderer* renderer, SDL_Window* window, float nx, float ny) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    float lx = 0.0f;
    float ly = 0.0f;
    SDL_RenderWindowToLogical(renderer, static_cast<int>(nx * static_cast<float>(w)),
                              static_cast<int>(ny * static_cast<float>(h)), &lx, &ly);
    return {lx, ly};
}

// Sleeps until an event arrives (true) or `slices` of 10 ms have passed (false). Where the video
// driver can block on its connection (x11, wayland) SDL_WaitEventTimeout sleeps for real; the
// others (offscreen, dummy) would poll it every millisecond, so they sleep in 10 ms slices.
bool WaitForEvent(int slices) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0)) {
        return SDL_WaitEventTimeout(nullptr, slices * 10) == 1;
    }
    for (int slice = 0; slice < slices; ++slice) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return true;
        SDL_Delay(10);
    }
    return false;
}

// While only polling objects and ambient tweens are awake, their steps run in batches of this
// many seconds: game time still advances (the board's hint timer) and a breathing button still
// breathes, but the process wakes ten times a second, not 60, and draws as often or, when only
// idle clips move, half as often (QuietBeat).
constexpr double kQuietBatchSeconds = 0.1;

}  // namespace

bool SdlWindow::PumpEvents(Runtime& runtime) {
    Input& input = runtime.GetInput();
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(impl_->renderer, &scaleX, &scaleY);
    runtime.SetPixelScale(std::min(scaleX, scaleY));
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                impl_->quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) impl_->quit = true;
                if ((e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                     e.window.event == SDL_WINDOWEVENT_MINIMIZED) &&
                    impl_->options.onBackground) {
                    impl_->options.onBackground();
                }
                impl_->exposed = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    input.Press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID) {
                    input.Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    input.Release({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Vec2 p =
                    TouchToLogical(impl_->renderer, impl_->window, e.tfinger.x, e.tfinger.y);
                // Finger ids never collide with the mouse's pointer 0.
                const int pointer = 1 + static_cast<int>(e.tfinger.fingerId & 0x3fffffff);
                if (e.type == SDL_FINGERDOWN) input.Press(p, pointer);
                if (e.type == SDL_FINGERMOTION) input.Move(p, pointer);
                if (e.type == SDL_FINGERUP) input.Release(p, pointer);
                break;
            }
            case SDL_MOUSEWHEEL: {
                const float notches = static_cast<float>(e.wheel.y);
                input.Wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat) input.PressKey(SDL_GetKeyName(e.key.keysym.sym));
                break;
            default:
                break;
        }
    }
    return !impl_->quit;
}

void SdlWindow::Draw(const Runtime& runtime) {
    if (!impl_->drawer) return;
    // After an expose or a resize the back buffer holds nothing worth keeping.
    bool drew = true;
    if (impl_->exposed) {
        impl_->drawer->Draw(runtime);
    } else {
        drew = impl_->drawer->DrawChanged(runtime) != SdlRenderer::Redrawn::Nothing;
    }
    impl_->drawnRevision = runtime.Nodes().Revision();
    impl_->exposed = false;
    impl_->rested = false;
    // A change smaller than a window pixel (a breathing figure between two pixel rows) leaves
    // the screen as it is: presenting it would only send the same pixels to the display.
    if (!drew) return;
    SDL_RenderPresent(impl_->renderer);
    ++impl_->framesDrawn;
    if (impl_->options.afterPresent) impl_->options.afterPresent();
}

void SdlWindow::Run(Runtime& runtime, const std::function<void()>& onQuit) {
    if (!IsOpen()) return;
    const uint32_t wakeEvent = impl_->wakeEvent;
    runtime.SetWakeHook([wakeEvent] {
        SDL_Event e{};
        e.type = wakeEvent;
        SDL_PushEvent(&e);
    });
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Game time runs from the window's opening: what the caller did before the loop (building
    // the first scene, drawing its first frame, probing the audio device) counts toward the
    // first steps, which then come at once, rather than holding every later step back.
    uint64_t last = impl_->openedAt;
    double accumulated = 0.0;
    while (PumpEvents(runtime)) {
        int maxSteps = impl_->options.maxStepsPerFrame;
        const bool atRest = runtime.IsQuiet() && !impl_->exposed;
        if (atRest) {
            runtime.Audio().ReleaseIfSilent(static_cast<double>(SDL_GetPerformanceCounter()) /
                                            frequency);
        }
        if (runtime.IsIdle() && !impl_->exposed && !impl_->quietBeat.Pending()) {
            // Nothing moves by itself: sleep until something happens. Game time does not run
            // meanwhile, which nothing can notice since nothing is waiting on it. A change held
            // back is drawn first.
            if (!impl_->rested) impl_->drawer->Rest(runtime);
            impl_->rested = true;
            if (!WaitForEvent(25)) continue;
            last = SDL_GetPerformanceCounter();
            accumulated = kStepSeconds;  // the event is handled on the next step, at once
            continue;
        }
        if (atRest) {
            WaitForEvent(static_cast<int>(kQuietBatchSeconds * 100));
            maxSteps = std::max(maxSteps, StepsForSeconds(kQuietBatchSeconds) + 1);
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        accumulated += static_cast<double>(now - last) / frequency;
        last = now;
        int steps = 0;
        while (accumulated >= kStepSeconds && steps < maxSteps) {
            runtime.Step();
            accumulated -= kStepSeconds;
            ++steps;
        }
        // Falling behind (a slow machine, a debugger): drop the backlog rather than spiral.
        if (steps == maxSteps) accumulated = std::min(accumulated, kStepSeconds);
        // A picture stretched while its size animated is drawn again, sharp, once it rests.
        const bool changed = impl_->exposed ||
                             runtime.Nodes().Revision() != impl_->drawnRevision ||
                             (steps > 0 && impl_->drawer->Settling());
        if (changed && impl_->quietBeat.DrawNow(runtime, atRest)) {
            Draw(runtime);
        } else if (steps > 0) {
            impl_->drawer->Rest(runtime);
        }
        // A batch that leaves the runtime quiet is paced by the next batch's wait: sleeping
        // here as well would wake the process twice a batch.
        if (runtime.IsQuiet() && !impl_->exposed) continue;
        // Sleep until the next step is due. A plain delay, not SDL_WaitEventTimeout, which polls
        // every millisecond on these drivers; input waits at most one step.
        const double untilNext = std::max(0.0, kStepSeconds - accumulated);
        SDL_Delay(std::max(1, static_cast<int>(untilNext * 1000.0)));
    }
    runtime.SetWakeHook({});
    if (onQuit) onQuit();
}

namespace {

// Reads `rect` of the whole output (not the logical viewport only) in window pixels.
int ReadOutput(SDL_Renderer* renderer, const SDL_Rect* rect, void* pixels, int pitch) {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    float sx = 1.0f;
    float sy = 1.0f;
    SDL_RenderGetScale(renderer, &sx, &sy);
    SDL_RenderSetScale(renderer, 1.0f, 1.0f);
    const int read = SDL_RenderReadPixels(renderer, rect, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    SDL_RenderSetScale(renderer, sx, sy);
    SDL_RenderSetViewport(renderer, &viewport);
    return read;
}

}  // namespace

bool SdlWindow::ReadPixel(int x, int y, uint32_t* argb) {
    const SDL_Rect one{x, y, 1, 1};
    return impl_->renderer && ReadOutput(impl_->renderer, &one, argb, 4) == 0;
}

size_t SdlWindow::CachedTextures() const {
    return impl_->drawer ? impl_->drawer->CachedTextures() : 0;
}

bool SdlWindow::Screenshot(const std::filesystem::path& file) {
    if (!impl_->renderer) {
        Log("screenshot " + file.string() + ": no window");
        return false;
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log("screenshot " + file.string() + ": " + SDL_GetError());
        return false;
    }
    const int read = ReadOutput(impl_->renderer, nullptr, surface->pixels, surface->pitch);
    bool ok = read == 0 && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) Log("screenshot " + file.string() + ": " + (read ? SDL_GetError() : IMG_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace bonbon::engine
