// Draws a runtime's node tree with an SDL_Renderer: World nodes through the camera, then Ui
// nodes, each space bottom first by sorting layer, order and creation. Pictures are SVG resources
// rasterised once per (resource, window pixel size) with IMG_LoadSizedSVG_RW and kept as
// textures; texts are rendered with SDL2_ttf and kept per (string, pixel size, colour); tint and
// alpha go through texture colour and alpha mod, rotation through SDL_RenderCopyEx. A missing or
// broken picture logs one line naming it and draws nothing.
//
// What a frame costs on the software renderer is mostly stretching and format conversion, so a
// picture or text at rest is rasterised at exactly the window pixels it covers and copied
// unscaled, in a texture of the window's own channel layout. Only one whose size is animating
// (Node::ResizedThisStep while the runtime is awake) is rasterised in steps of about 6 % and
// stretched, so a growing candy does not rasterise once per frame; Settling() tells the window to
// draw again after the next step so such a picture comes back sharp once it stops.
//
// DrawChanged redraws only the screen rectangles that changed since the last draw (the old and
// new bounds of every node added, removed, or drawn otherwise: another texture, other window
// pixels, turn, colour or place in the order; a move within a window pixel is no change), clipped
// to them, on renderers that keep their back buffer between presents; it falls back to a full
// redraw on the first draw, after the camera or the output scale changed, on other renderers,
// when more than a handful of rectangles changed (merging them costs more than it saves) and when
// the changed part is large.
//
// Textures are kept for the scene that drew them: the first draw after Runtime::ClearScene drops
// every texture that scene's frame did not use. Within a scene, a texture no frame drew for
// kUnusedSeconds of game time goes too (a closed panel, the stepped rasters of an animation that
// ended), except the rasters asked for ahead (NodeTree::RequestRaster), which wait for their
// first use as long as the scene lasts. The window tells it about the steps it does not draw
// (Rest), so textures age on a screen that only breathes too; once nothing moves until input,
// only what the last frame drew and those rasters stay. The pictures announced for the next
// scene (NodeTree::RequestNextSceneRaster) are rasterised on a worker thread (RasterPrefetch) and
// become textures at the first draw after they are made, kept through the scene change until
// drawn; those still unused when the screen rests are let go.
// Deciding when to draw and when the window was exposed is the window's (SdlWindow).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/sdl/RasterPrefetch.h"

namespace bonbon::engine {

class SdlRenderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, const Resources& resources);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    static constexpr Color kBackground{24, 20, 40, 255};
    // Game time after which a texture no frame drew is dropped: long enough that a picture
    // blinking or a panel hidden for a moment is not rasterised again, short enough that a
    // screen at rest holds about what it shows.
    static constexpr double kUnusedSeconds = 3.0;

    // Clears to `background` and draws every visible node (does not present).
    void Draw(const Runtime& runtime, Color background = kBackground);
    enum class Redrawn { Nothing, Some, Whole };
    // Brings the back buffer, as left by the previous draw, up to date with the node tree by
    // redrawing the changed rectangles only, or everything when that is not possible or not
    // cheaper (see above). Nodes that moved by less than a window pixel, or whose change
    // leaves their pixels as they were, draw nothing. Does not present.
    Redrawn DrawChanged(const Runtime& runtime, Color background = kBackground);
    // The window stepped `runtime` without drawing: drops the textures not drawn for
    // kUnusedSeconds of its game time, or, when it is idle (nothing moves until input), every
    // texture the last draw did not use, but the rasters asked for ahead. A still screen
    // changes nothing, and what comes next (a panel opening) answers the player, who waits
    // for one raster then.
    void Rest(const Runtime& runtime);
    size_t CachedTextures() const { return pictures_.size() + texts_.size(); }
    // Rasters made ahead for the next scene and not drawn yet.
    size_t RastersMadeAhead() const;
    // The pixel format of every texture it creates: the window's channel layout with alpha.
    uint32_t TextureFormat() const { return textureFormat_; }
    // The formats of the textures it holds.
    std::set<uint32_t> HeldFormats() const;
    // Whether the last draw stretched a picture or text whose size is animating: drawing again
    // after the next step brings it back to its exact raster once it rests.
    bool Settling() const { return settling_; }

  private:
    // One texture copy of a node, with its screen bounds (logical pixels, rotation included).
    struct Sprite {
        SDL_Texture* texture = nullptr;
        uint64_t textureId = 0;  // never reused, unlike the pointer
        SDL_FRect dst{};
        double angle = 0.0;
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        uint8_t r = 255, g = 255, b = 255, a = 255;
        std::optional<float> clipLine;  // nothing drawn above this screen line
        SDL_Rect bounds{};
    };
    struct NodeSprites {
        uint64_t creation = 0;
        size_t firstSprite = 0;  // its sprites in sprites_
        size_t spriteCount = 0;
        SDL_Rect bounds{};  // of all its sprites
        // What decides its pixels, combined: its place in the drawing order and, for each
        // sprite, the texture, the whole window pixels the copy lands on, turn, flip and
        // colour. Equal looks leave equal pixels, however the node's fractions moved.
        uint64_t look = 0;
        // Whether every copy is unstretched and unturned, so a clip may cut it anywhere and
        // leave the pixels of an uncut copy.
        bool cuttable = true;
    };
    // What a node left on screen at the last draw.
    struct Drawn {
        SDL_Rect bounds{};
        uint64_t look = 0;
    };
    // A cached texture (null: the picture could not be made; not tried again in this scene).
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t id = 0;
        uint64_t scene = 0;     // the runtime scene that last drew it
        double lastUsed = 0.0;  // the game time it was last drawn or asked for
        bool requested = false;  // rasterised ahead of use: kept for the whole scene
        bool nextScene = false;  // made for the next scene: kept, whatever the scene, until
                                 // drawn or until the screen rests
        int width = 0;
        int height = 0;
    };

    // Reads the output scale and builds every visible node's sprites, bottom first.
    void Prepare(const Runtime& runtime);
    void AddSprites(const Node& node, const Camera& camera, bool animating, NodeSprites* out);
    // Destroys the textures the current scene has not drawn, and those neither on screen (used
    // by the last draw) nor drawn in the last `keepSeconds` of game time, but the rasters asked
    // for ahead.
    void DropUnused(double keepSeconds);
    // Turns the rasters the worker has made for the next scene into textures, so its first
    // frame only copies them.
    void AdoptMadeAhead();
    // Draws every prepared sprite that meets `region` (null: the whole screen) over `background`.
    void Paint(const SDL_Rect* region, Color background);
    // Rectangles that changed since the last draw, or none when everything must be redrawn.
    std::optional<std::vector<SDL_Rect>> ChangedRegions(const Runtime& runtime) const;
    void Remember(const Runtime& runtime);
    Entry& PictureTexture(const std::string& resource, int width, int height);
    // The texture of a picture drawn `w` x `h` logical pixels: at exactly those window pixels,
    // or at its raster step when `stepped`.
    Entry& RasteredPicture(const std::string& resource, float w, float h, bool stepped);
    const Entry& TextTexture(const TextStyle& style, int pixelSize);
    // A texture of `surface` in TextureFormat(), or null; frees the surface.
    SDL_Texture* TextureOf(SDL_Surface* surface);
    // A logical span the renderer's scale turns into exactly `pixels` window pixels, and the
    // logical coordinate it turns into the window pixel nearest `logical` (it truncates toward
    // zero), so a texture of that many pixels is copied unstretched onto whole pixels.
    float LogicalSpan(int pixels) const;
    float LogicalPixel(float logical) const;
    TTF_Font* FontAt(int pixelSize);

    SDL_Renderer* renderer_;
    const Resources& resources_;
    std::filesystem::path fontFile_;
    uint32_t textureFormat_;
    uint64_t nextTextureId_ = 1;
    uint64_t scene_ = 0;  // the runtime scene being drawn
    double now_ = 0.0;    // its game time
    double drawnAt_ = 0.0;  // the game time of the last draw: what it used is on screen
    bool settling_ = false;
    std::map<std::tuple<std::string, int, int>, Entry, std::less<>> pictures_;
    std::map<std::tuple<std::string, int, uint32_t>, Entry, std::less<>> texts_;
    TTF_Font* font_ = nullptr;  // the one face, set to each text's size before rendering
    bool fontFailed_ = false;
    float outputScale_ = 1.0f;     // window pixels per logical pixel, read at each draw
    float scaleX_ = 1.0f;          // the renderer's own scale, per axis, as it places copies
    float scaleY_ = 1.0f;
    size_t rastersRequested_ = 0;  // raster requests of the node tree already done
    RasterPrefetch prefetch_;      // the next scene's rasters, made in the background
    size_t nextSceneRastersAsked_ = 0;  // of the node tree's, already handed to prefetch_
    // The frame being drawn, and what the previous one left on screen.
    std::vector<NodeSprites> frame_;
    // Every sprite of the frame, node after node: one array, cleared but not freed between
    // frames, so a frame allocates nothing per node.
    std::vector<Sprite> sprites_;
    std::unordered_map<uint64_t, Drawn> drawn_;  // by node creation index
    bool drawnOnce_ = false;
    Camera drawnCamera_;
    float drawnScale_ = 0.0f;
};

}  // namespace bonbon::engine
