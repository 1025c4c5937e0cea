// Draws a runtime's node tree with an SDL_Renderer: World nodes through the camera, then Ui
// nodes, each space bottom first by sorting layer, order and creation. Pictures are SVG resources
// rasterised once per (resource, drawn pixel size) with IMG_LoadSizedSVG_RW and kept as
// textures; texts are rendered with SDL2_ttf and kept per (string, pixel size, colour); tint and
// alpha go through texture colour and alpha mod, rotation through SDL_RenderCopyEx. A missing or
// broken picture logs one line naming it and draws nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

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

    // Clears to `background` and draws every visible node (does not present).
    void Draw(const Runtime& runtime, Color background = {24, 20, 40, 255});
    size_t CachedTextures() const { return pictures_.size() + texts_.size(); }

  private:
    void DrawNode(const Node& node, const Camera& camera);
    SDL_Texture* PictureTexture(const std::string& resource, int width, int height);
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
    std::map<int, TTF_Font*> fonts_;
    float outputScale_ = 1.0f;  // window pixels per logical pixel, read at each draw
};

}  // namespace bonbon::engine
