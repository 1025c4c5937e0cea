// Draws a runtime's node tree with an SDL_Renderer: World nodes through the camera, then Ui
// nodes, each space bottom first by sorting layer, order and creation. Pictures are SVG resources
// rasterised once per (resource, drawn pixel size) with IMG_LoadSizedSVG_RW and kept as
// textures; texts are rendered with SDL2_ttf and kept per (string, pixel size, colour); tint and
// alpha go through texture colour and alpha mod, rotation through SDL_RenderCopyEx. A missing or
// broken picture logs one line naming it and draws nothing.
//
// DrawChanged redraws only the screen rectangles that changed since the last draw (the old and
// new bounds of every node changed, added or removed), clipped to them, on renderers that keep
// their back buffer between presents; it falls back to a full redraw on the first draw, after
// the camera or the output scale changed, on other renderers, and when the changed part is large.
// Deciding when to draw and when the window was exposed is the window's (SdlWindow).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace bonbon::engine {

class SdlRenderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, const Resources& resources);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    static constexpr Color kBackground{24, 20, 40, 255};

    // Clears to `background` and draws every visible node (does not present).
    void Draw(const Runtime& runtime, Color background = kBackground);
    // Brings the back buffer, as left by the previous draw, up to date with the node tree by
    // redrawing the changed rectangles only, or everything when that is not possible or not
    // cheaper (see above). Returns whether it drew the whole screen. Does not present.
    bool DrawChanged(const Runtime& runtime, Color background = kBackground);
    size_t CachedTextures() const { return pictures_.size() + texts_.size(); }

  private:
    // One texture copy of a node, with its screen bounds (logical pixels, rotation included).
    struct Sprite {
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        double angle = 0.0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        uint8_t r = 255, g = 255, b = 255, a = 255;
        std::optional<float> clipLine;  // nothing drawn above this screen line
        SDL_Rect bounds{};
    };
    struct NodeSprites {
        uint64_t creation = 0;
        uint64_t changedAt = 0;
        std::vector<Sprite> sprites;
        SDL_Rect bounds{};  // of all its sprites
    };

    // Reads the output scale and builds every visible node's sprites, bottom first.
    void Prepare(const Runtime& runtime);
    void AddSprites(const Node& node, const Camera& camera, NodeSprites* out);
    // Draws every prepared sprite that meets `region` (null: the whole screen) over `background`.
    void Paint(const SDL_Rect* region, Color background);
    // Rectangles that changed since the last draw, or none when everything must be redrawn.
    std::optional<std::vector<SDL_Rect>> ChangedRegions(const Runtime& runtime) const;
    void Remember(const Runtime& runtime);
    SDL_Texture* PictureTexture(const std::string& resource, int width, int height);
    // The texture of a picture drawn `w` x `h` logical pixels, at its raster step.
    SDL_Texture* RasteredPicture(const std::string& resource, float w, float h);
    SDL_Texture* TextTexture(const TextStyle& style, int pixelSize, int* width, int* height);
    TTF_Font* FontAt(int pixelSize);

    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    SDL_Renderer* renderer_;
    const Resources& resources_;
    std::filesystem::path fontFile_;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> pictures_;
    std::map<std::tuple<std::string, int, uint32_t>, TextEntry> texts_;
    TTF_Font* font_ = nullptr;  // the one face, set to each text's size before rendering
    bool fontFailed_ = false;
    float outputScale_ = 1.0f;     // window pixels per logical pixel, read at each draw
    size_t rastersRequested_ = 0;  // raster requests of the node tree already done
    // The frame being drawn, and what the previous one left on screen.
    std::vector<NodeSprites> frame_;
    std::unordered_map<uint64_t, SDL_Rect> drawnBounds_;  // by node creation index
    uint64_t drawnRevision_ = 0;
    bool drawnOnce_ = false;
    Camera drawnCamera_;
    float drawnScale_ = 0.0f;
};

}  // namespace bonbon::engine
