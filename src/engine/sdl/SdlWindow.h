// The desktop window: an SDL2 window in portrait with the 720 x 1280 reference layout scaled to
// fit (letterboxed), the main loop that steps a Runtime as wall time passes, and screenshots.
// Mouse and touch events are mapped to logical pixels and queued on the runtime's Input. The loop
// draws only when the node tree changed, and then only the changed part of the screen (see
// SdlRenderer::DrawChanged), and blocks in SDL_WaitEventTimeout while the runtime is
// idle, so a still screen costs almost no CPU; steps it does not draw go to SdlRenderer::Rest,
// so a still screen holds only the textures it shows. A screen at rest where only ambient work
// runs steps in quiet batches ten times a second (QuietBeat picks the ones drawn), presents only
// what changed a window pixel, and tells the audio device it may let go of a silent device. Works under SDL_VIDEODRIVER=offscreen (no display)
// with the software renderer. The game's scenes and saving are the caller's (onQuit, and
// WindowOptions::onBackground when the window goes to the background).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace bonbon::engine {

class SdlRenderer;

struct WindowOptions {
    std::string title = "Bonbon";
    int width = 405;           // window pixels
    int height = 720;          // window pixels
    int maxStepsPerFrame = 5;  // wall-time catch-up cap
    bool software = true;      // SDL_RENDERER_SOFTWARE (no GPU needed)
    // Called after each present (start-up timing); may be empty.
    std::function<void()> afterPresent;
    // Called when the window loses the input focus or is minimised: the desktop's form of a
    // phone sending the game to the background (the game records its pause). May be empty.
    std::function<void()> onBackground;
};

class SdlWindow {
  public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts SDL video and opens the window; false and one log line when it cannot.
    bool Open(const WindowOptions& options, const Resources& resources);
    void Close();
    bool IsOpen() const;

    // Runs until the window is closed or RequestQuit: steps `runtime`, draws on change.
    // `onQuit` runs once before returning (save the profile there).
    void Run(Runtime& runtime, const std::function<void()>& onQuit);
    void RequestQuit();

    // Pumps pending window events into the runtime's input (Run does this itself); false when
    // the window was asked to close.
    bool PumpEvents(Runtime& runtime);
    // Draws the runtime's node tree now and presents it.
    void Draw(const Runtime& runtime);
    // Writes what the window shows (its pixels) to a PNG file; false and a log line on failure.
    bool Screenshot(const std::filesystem::path& file);
    // Reads one window pixel (ARGB) of what was last drawn; waits for every queued copy.
    bool ReadPixel(int x, int y, uint32_t* argb);
    // Pictures and texts the renderer holds as textures.
    size_t CachedTextures() const;
    // Number of frames presented since Open (draws are skipped while nothing changes, and so
    // are presents of changes that leave every pixel as it was).
    uint64_t FramesDrawn() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bonbon::engine
