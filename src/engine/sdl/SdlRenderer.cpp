#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unordered_set>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

int Pixels(float value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}

// Raster sizes of animating pictures and texts come in steps of about 6 %: one whose drawn size
// changes every frame (a breathing button, a growing special) is rasterised once per step, not
// once per frame, and the texture is scaled to the exact size when drawn. Steps round up, so a
// texture is never magnified by more than rounding.
int RasterStep(float pixels) {
    if (pixels <= 16.0f) return Pixels(pixels);
    constexpr float kRatio = 1.06f;
    const float steps = std::ceil(std::log(pixels / 16.0f) / std::log(kRatio) - 1e-4f);
    return Pixels(16.0f * std::pow(kRatio, steps));
}

uint32_t Packed(Color c) {
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | uint32_t{c.a};
}

// The renderer's texture format with alpha whose colour channels sit where the window's do, so
// blending a texture onto the window moves no channel (SVG rasters come as ABGR, windows are
// mostly XRGB); ARGB8888 when the window's format is unknown or has no such twin.
uint32_t WindowTextureFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    SDL_RendererInfo info;
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (!window || SDL_GetRendererInfo(renderer, &info) != 0 ||
        !SDL_PixelFormatEnumToMasks(SDL_GetWindowPixelFormat(window), &bpp, &r, &g, &b, &a))
        return SDL_PIXELFORMAT_ARGB8888;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const uint32_t format = info.texture_formats[i];
        int fbpp = 0;
        Uint32 fr = 0, fg = 0, fb = 0, fa = 0;
        if (SDL_ISPIXELFORMAT_ALPHA(format) &&
            SDL_PixelFormatEnumToMasks(format, &fbpp, &fr, &fg, &fb, &fa) && fbpp == bpp &&
            fr == r && fg == g && fb == b)
            return format;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const Resources& resources)
    : renderer_(renderer),
      resources_(resources),
      textureFormat_(WindowTextureFormat(renderer)),
      prefetch_(textureFormat_) {
#ifdef __GLIBC__
    // Texture pixels are the few large blocks of the game, made and freed as screens come and
    // go. glibc raises its mapping threshold to the largest block freed (a full-screen
    // background), after which they all land in the heap between small long-lived blocks and a
    // freed one stays resident. A fixed threshold keeps each in a mapping of its own, returned
    // whole when its texture goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The few threads besides the main one (the rasters made ahead, a network request) each
    // would get a heap of their own, resident for the rest of the run after a moment's work.
    mallopt(M_ARENA_MAX, 1);
#endif
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log(std::string("text: TTF_Init failed: ") + TTF_GetError());
    if (auto font = resources_.FindFont()) {
        fontFile_ = *font;
    } else {
        Log("text: no font found in " + (resources_.Root() / "fonts").string() +
            " nor the system's WenQuanYi Micro Hei; texts are not drawn");
    }
}

namespace {

// Destroys the textures of the cache entries `drop` picks and forgets them; returns how many.
template <class Cache, class Pick>
size_t DropEntries(Cache& cache, Pick drop) {
    return std::erase_if(cache, [&drop](const auto& item) {
        if (!drop(item.second)) return false;
        if (item.second.texture) SDL_DestroyTexture(item.second.texture);
        return true;
    });
}

}  // namespace

SdlRenderer::~SdlRenderer() {
    const auto all = [](const Entry&) { return true; };
    DropEntries(pictures_, all);
    DropEntries(texts_, all);
    if (font_) TTF_CloseFont(font_);
}

SDL_Texture* SdlRenderer::TextureOf(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* converted = surface->format->format == textureFormat_
                                 ? surface
                                 : SDL_ConvertSurfaceFormat(surface, textureFormat_, 0);
    SDL_Texture* texture = nullptr;
    if (converted) {
        texture = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC,
                                    converted->w, converted->h);
        if (texture && SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch)) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        if (converted != surface) SDL_FreeSurface(converted);
    }
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

SdlRenderer::Entry& SdlRenderer::PictureTexture(const std::string& resource, int width,
                                                      int height) {
    // Looked up by a view of the name: a frame finds every texture it draws without copying a
    // string for each.
    auto it = pictures_.find(std::make_tuple(std::string_view(resource), width, height));
    if (it == pictures_.end()) {
        const auto key = std::make_tuple(resource, width, height);
        Entry entry;
        auto path = resources_.Find(resource);
        if (!path) {
            LogOnce("picture " + resource,
                    "picture \"" + resource + "\": not found in the data folder");
        } else {
            SDL_Surface* surface = prefetch_.Take(key);
            if (!surface) surface = LoadPictureSurface(*path, width, height);
            entry.texture = TextureOf(surface);
            if (!entry.texture) {
                LogOnce("picture " + resource,
                        "picture " + path->string() + ": cannot be read (" + IMG_GetError() + ")");
            }
        }
        if (entry.texture)
            SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
        entry.id = nextTextureId_++;
        // A failure is cached too, so a broken file is not parsed again every frame.
        it = pictures_.emplace(key, entry).first;
    }
    it->second.scene = scene_;
    it->second.lastUsed = now_;
    it->second.nextScene = false;  // the scene drawing it keeps it from now on
    return it->second;
}

void SdlRenderer::AdoptMadeAhead() {
    while (auto made = prefetch_.TakeMade()) {
        Entry entry;
        entry.texture = TextureOf(made->second);
        // One that fails here is made again, and its failure logged, where it is drawn.
        if (!entry.texture) continue;
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
        entry.id = nextTextureId_++;
        entry.scene = scene_;
        entry.lastUsed = now_;
        entry.nextScene = true;
        if (!pictures_.emplace(made->first, entry).second) SDL_DestroyTexture(entry.texture);
    }
}

size_t SdlRenderer::RastersMadeAhead() const {
    return prefetch_.Held() + static_cast<size_t>(std::count_if(
                                  pictures_.begin(), pictures_.end(),
                                  [](const auto& item) { return item.second.nextScene; }));
}

TTF_Font* SdlRenderer::FontAt(int pixelSize) {
    // One face for every size: each opened face of the CJK font holds its own tables, about a
    // megabyte apiece, and the texts of a screen come in a dozen sizes.
    if (!font_ && !fontFile_.empty() && !fontFailed_) {
        font_ = TTF_OpenFont(fontFile_.c_str(), pixelSize);
        if (!font_) {
            fontFailed_ = true;
            Log("font " + fontFile_.string() + ": cannot be opened (" + TTF_GetError() + ")");
        }
    }
    if (font_ && TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
    return font_;
}

const SdlRenderer::Entry& SdlRenderer::TextTexture(const TextStyle& style, int pixelSize) {
    auto it = texts_.find(
        std::make_tuple(std::string_view(style.text), pixelSize, Packed(style.color)));
    if (it == texts_.end()) {
        Entry entry;
        if (TTF_Font* font = FontAt(pixelSize); font && !style.text.empty()) {
            const SDL_Color color{style.color.r, style.color.g, style.color.b, 255};
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, style.text.c_str(), color)) {
                entry.width = surface->w;
                entry.height = surface->h;
                entry.texture = TextureOf(surface);
            }
        }
        entry.id = nextTextureId_++;
        it = texts_.emplace(std::make_tuple(style.text, pixelSize, Packed(style.color)), entry)
                 .first;
    }
    it->second.scene = scene_;
    it->second.lastUsed = now_;
    return it->second;
}

// A 64th of a pixel inside the whole number, so the renderer's truncation cannot fall short.
constexpr float kInside = 1.0f / 64.0f;

float SdlRenderer::LogicalSpan(int pixels) const {
    return (static_cast<float>(pixels) + kInside) / outputScale_;
}

float SdlRenderer::LogicalPixel(float logical) const {
    const float pixel = std::round(logical * outputScale_);
    return (pixel + (pixel < 0.0f ? -kInside : kInside)) / outputScale_;
}

namespace {

// The screen line above which `node` may not draw (its nearest ancestor's clip), if any.
std::optional<float> ClipLine(const Node& node, const Camera& camera) {
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (n->ClipAbove() && n->GetSpace() == Space::World)
            return camera.WorldToScreen(n->ToSpace({0.0f, *n->ClipAbove()})).y;
    }
    return std::nullopt;
}

// Whole logical pixels around `dst` turned by `degrees` about its centre, with a margin for the
// rounding to window pixels and the linear filter's reach.
SDL_Rect TurnedBounds(const SDL_FRect& dst, double degrees) {
    constexpr float kMargin = 3.0f;
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const auto c = static_cast<float>(std::abs(std::cos(radians)));
    const auto s = static_cast<float>(std::abs(std::sin(radians)));
    const float halfW = (dst.w * c + dst.h * s) * 0.5f + kMargin;
    const float halfH = (dst.w * s + dst.h * c) * 0.5f + kMargin;
    const float cx = dst.x + dst.w * 0.5f;
    const float cy = dst.y + dst.h * 0.5f;
    const int x0 = static_cast<int>(std::floor(cx - halfW));
    const int y0 = static_cast<int>(std::floor(cy - halfH));
    return {x0, y0, static_cast<int>(std::ceil(cx + halfW)) - x0,
            static_cast<int>(std::ceil(cy + halfH)) - y0};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_RectEmpty(&a)) return b;
    if (SDL_RectEmpty(&b)) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Folds `value` into the running hash `seed`.
uint64_t Mix(uint64_t seed, uint64_t value) {
    uint64_t x = seed ^ (value + 0x9e3779b97f4a7c15u + (seed << 6) + (seed >> 2));
    x ^= x >> 31;
    x *= 0xbf58476d1ce4e5b9u;
    return x ^ (x >> 29);
}

// What the software renderer makes of a logical coordinate: it scales it and truncates to a
// whole window pixel after adding the viewport's whole offset. The pixel below and whether it
// was whole settle the result for any offset, so equal keys land on the same pixel.
uint64_t WindowPixelKey(float logical, float scale) {
    const float pixels = logical * scale;
    const float below = std::floor(pixels);
    return static_cast<uint64_t>(static_cast<int64_t>(below) * 2 + (below == pixels ? 1 : 0));
}

int64_t Area(const SDL_Rect& r) {
    return int64_t{r.w} * r.h;
}

const SDL_Rect kScreen{0, 0, static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)};

}  // namespace

void SdlRenderer::AddSprites(const Node& node, const Camera& camera, bool animating,
                             NodeSprites* out) {
    const WorldTransform t = node.Transform();
    const bool world = node.GetSpace() == Space::World;
    const float unit = world ? camera.pixelsPerUnit : 1.0f;
    const Vec2 center = world ? camera.WorldToScreen(t.position) : t.position;
    const Color tint = node.Tint();
    const auto alpha = static_cast<uint8_t>(
        std::clamp(std::lround(t.alpha * static_cast<float>(tint.a)), 0L, 255L));
    if (alpha == 0) return;
    Sprite sprite;
    // SDL turns clockwise on screen; our rotation is counter-clockwise.
    sprite.angle = -static_cast<double>(t.rotation);
    sprite.r = tint.r;
    sprite.g = tint.g;
    sprite.b = tint.b;
    sprite.clipLine = ClipLine(node, camera);
    out->look = Mix(Mix(out->look, static_cast<uint64_t>(node.Layer())),
                    static_cast<uint64_t>(node.Order()));
    auto add = [&](const Entry& texture, SDL_FRect dst, uint8_t a, SDL_RendererFlip flip) {
        Sprite s = sprite;
        s.texture = texture.texture;
        s.textureId = texture.id;
        s.dst = dst;
        s.a = a;
        s.flip = flip;
        s.bounds = TurnedBounds(s.dst, s.angle);
        out->bounds = Union(out->bounds, s.bounds);
        const auto pixelsWide = static_cast<int>(dst.w * scaleX_);
        const auto pixelsHigh = static_cast<int>(dst.h * scaleY_);
        out->cuttable = out->cuttable && s.angle == 0.0 && flip == SDL_FLIP_NONE &&
                        pixelsWide == texture.width && pixelsHigh == texture.height;
        uint64_t angleBits = 0;
        std::memcpy(&angleBits, &s.angle, sizeof angleBits);
        const uint64_t clip =
            s.clipLine ? static_cast<uint64_t>(std::lround(*s.clipLine)) : ~uint64_t{0};
        for (uint64_t v : {texture.id, WindowPixelKey(dst.x, scaleX_),
                           WindowPixelKey(dst.y, scaleY_), static_cast<uint64_t>(pixelsWide),
                           static_cast<uint64_t>(pixelsHigh), angleBits,
                           static_cast<uint64_t>(flip),
                           uint64_t{Packed(Color{s.r, s.g, s.b, s.a})}, clip})
            out->look = Mix(out->look, v);
        sprites_.push_back(s);
        ++out->spriteCount;
    };

    if (const auto& picture = node.GetPicture()) {
        const float w = picture->size.x * std::abs(t.scale.x) * unit;
        const float h = picture->size.y * std::abs(t.scale.y) * unit;
        if (w >= 0.5f && h >= 0.5f) {
            // Rasterised at the window's own pixel size (the logical layout is scaled to fit
            // it); a picture that names its end scale at that scale, once.
            const bool fixed = picture->rasterScale > 0.0f;
            float rw = w;
            float rh = h;
            if (fixed) {
                const Vec2 parent =
                    node.Parent() ? node.Parent()->Transform().scale : Vec2{1.0f, 1.0f};
                rw = picture->size.x * std::abs(parent.x) * picture->rasterScale * unit;
                rh = picture->size.y * std::abs(parent.y) * picture->rasterScale * unit;
            }
            const Entry& texture = RasteredPicture(picture->resource, rw, rh, animating && !fixed);
            if (texture.texture) {
                SDL_FRect dst{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
                // At rest the raster is the drawn size to the pixel (unless the file's own
                // proportions differ): copy it unstretched.
                if (!animating && !fixed &&
                    std::abs(texture.width - Pixels(w * outputScale_)) <= 1 &&
                    std::abs(texture.height - Pixels(h * outputScale_)) <= 1) {
                    dst = {LogicalPixel(center.x - w * 0.5f), LogicalPixel(center.y - h * 0.5f),
                           LogicalSpan(texture.width), LogicalSpan(texture.height)};
                }
                int flip = SDL_FLIP_NONE;
                if (t.scale.x < 0.0f) flip |= SDL_FLIP_HORIZONTAL;
                if (t.scale.y < 0.0f) flip |= SDL_FLIP_VERTICAL;
                add(texture, dst, alpha, static_cast<SDL_RendererFlip>(flip));
            }
        }
    }
    if (const auto& text = node.GetText()) {
        const float exactSize = text->size * std::abs(t.scale.y) * unit * outputScale_;
        const int pixelSize = animating ? RasterStep(exactSize) : Pixels(exactSize);
        const Entry& texture = TextTexture(*text, pixelSize);
        if (texture.texture) {
            float tw = LogicalSpan(texture.width);
            float th = LogicalSpan(texture.height);
            if (animating) {
                // Rendered at the raster step above the exact size, drawn at the exact size.
                const float fit = exactSize / static_cast<float>(pixelSize) / outputScale_;
                tw = static_cast<float>(Pixels(static_cast<float>(texture.width) * fit));
                th = static_cast<float>(Pixels(static_cast<float>(texture.height) * fit));
            }
            float x = center.x - tw * 0.5f;
            if (text->align == TextAlign::Left) x = center.x;
            if (text->align == TextAlign::Right) x = center.x - tw;
            float y = center.y - th * 0.5f;
            if (!animating) {
                x = LogicalPixel(x);
                y = LogicalPixel(y);
            }
            add(texture, {x, y, tw, th}, static_cast<uint8_t>(alpha * text->color.a / 255),
                SDL_FLIP_NONE);
        }
    }
}

SdlRenderer::Entry& SdlRenderer::RasteredPicture(const std::string& resource, float w,
                                                       float h, bool stepped) {
    float k = outputScale_;
    if (stepped) {
        const float longest = std::max(w, h) * outputScale_;
        k = static_cast<float>(RasterStep(longest)) / longest * outputScale_;
    }
    return PictureTexture(resource, Pixels(w * k), Pixels(h * k));
}

void SdlRenderer::Prepare(const Runtime& runtime) {
    scene_ = runtime.SceneIndex();
    now_ = runtime.Time();
    drawnAt_ = now_;
    SDL_RenderGetScale(renderer_, &scaleX_, &scaleY_);
    outputScale_ = std::min(scaleX_, scaleY_) > 0.0f ? std::min(scaleX_, scaleY_) : 1.0f;
    const auto& requests = runtime.Nodes().RasterRequests();
    for (; rastersRequested_ < requests.size(); ++rastersRequested_) {
        const Picture& picture = requests[rastersRequested_];
        const float scale = picture.rasterScale > 0.0f ? picture.rasterScale : 1.0f;
        const float unit = runtime.GetCamera().pixelsPerUnit * scale;
        RasteredPicture(picture.resource, picture.size.x * unit, picture.size.y * unit, false)
            .requested = true;
    }
    const auto& ahead = runtime.Nodes().NextSceneRasters();
    for (; nextSceneRastersAsked_ < ahead.size(); ++nextSceneRastersAsked_) {
        const Picture& picture = ahead[nextSceneRastersAsked_];
        const float scale =
            (picture.rasterScale > 0.0f ? picture.rasterScale : 1.0f) * outputScale_;
        const int width = Pixels(picture.size.x * scale);
        const int height = Pixels(picture.size.y * scale);
        if (pictures_.count(std::make_tuple(picture.resource, width, height))) continue;
        if (auto path = resources_.Find(picture.resource))
            prefetch_.Ask({picture.resource, width, height}, *path);
    }
    AdoptMadeAhead();
    // A size changed by the last step animates only while the runtime runs on: once it sleeps,
    // the size is final.
    const bool awake = !runtime.IsIdle();
    settling_ = false;
    frame_.clear();
    sprites_.clear();
    const NodeTree& nodes = runtime.Nodes();
    for (Space space : {Space::World, Space::Ui}) {
        for (const Node* node : nodes.DrawList(space)) {
            const bool animating = awake && node->ResizedThisStep();
            NodeSprites entry{node->CreationIndex(), sprites_.size(), 0, {}, 0, true};
            AddSprites(*node, runtime.GetCamera(), animating, &entry);
            settling_ = settling_ || (animating && entry.spriteCount > 0);
            frame_.push_back(entry);
        }
    }
    DropUnused(kUnusedSeconds);
}

void SdlRenderer::Rest(const Runtime& runtime) {
    if (runtime.SceneIndex() != scene_) return;  // the next draw starts the new scene
    // What the last draw used is still on screen, so in use until now.
    now_ = runtime.Time();
    const auto onScreenUntilNow = [this](auto& cache) {
        for (auto& [key, entry] : cache) {
            if (entry.lastUsed >= drawnAt_) entry.lastUsed = now_;
        }
    };
    onScreenUntilNow(pictures_);
    onScreenUntilNow(texts_);
    drawnAt_ = now_;
    DropUnused(runtime.IsIdle() ? 0.0 : kUnusedSeconds);
    // A scene at rest has shown what it opens with: rasters made ahead and not drawn by now
    // were for a scene that did not come.
    if (runtime.IsIdle()) {
        prefetch_.Drop();
        DropEntries(pictures_, [](const Entry& entry) { return entry.nextScene; });
    }
}

std::set<uint32_t> SdlRenderer::HeldFormats() const {
    std::set<uint32_t> formats;
    auto add = [&formats](const auto& cache) {
        for (const auto& [key, entry] : cache) {
            uint32_t format = 0;
            if (entry.texture &&
                SDL_QueryTexture(entry.texture, &format, nullptr, nullptr, nullptr) == 0)
                formats.insert(format);
        }
    };
    add(pictures_);
    add(texts_);
    return formats;
}

void SdlRenderer::DropUnused(double keepSeconds) {
    const auto unused = [this, keepSeconds](const Entry& entry) {
        if (entry.nextScene) return false;
        return entry.scene != scene_ || (!entry.requested && entry.lastUsed < drawnAt_ &&
                                         now_ - entry.lastUsed > keepSeconds);
    };
    if (DropEntries(pictures_, unused) + DropEntries(texts_, unused) == 0) return;
#ifdef __GLIBC__
    // Textures under the mapping threshold (pieces, texts) leave holes among long-lived heap
    // blocks: without a trim their freed pages stay resident.
    malloc_trim(0);
#endif
}

void SdlRenderer::Paint(const SDL_Rect* region, Color background) {
    SDL_RenderSetClipRect(renderer_, region);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    if (region) {
        SDL_RenderFillRect(renderer_, nullptr);  // clipped to the region
    } else {
        SDL_RenderClear(renderer_);
    }
    for (const NodeSprites& node : frame_) {
        if (region && !SDL_HasIntersection(&node.bounds, region)) continue;
        for (size_t i = 0; i < node.spriteCount; ++i) {
            const Sprite& s = sprites_[node.firstSprite + i];
            if (region && !SDL_HasIntersection(&s.bounds, region)) continue;
            SDL_Rect below;
            const SDL_Rect* clip = region;
            if (s.clipLine) {
                below = {0, static_cast<int>(std::lround(*s.clipLine)),
                         static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)};
                if (region && !SDL_IntersectRect(&below, region, &below)) continue;
                clip = &below;
            }
            SDL_RenderSetClipRect(renderer_, clip);
            SDL_SetTextureColorMod(s.texture, s.r, s.g, s.b);
            SDL_SetTextureAlphaMod(s.texture, s.a);
            SDL_RenderCopyExF(renderer_, s.texture, nullptr, &s.dst, s.angle, nullptr, s.flip);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::Draw(const Runtime& runtime, Color background) {
    Prepare(runtime);
    Paint(nullptr, background);
    Remember(runtime);
}

SdlRenderer::Redrawn SdlRenderer::DrawChanged(const Runtime& runtime, Color background) {
    Prepare(runtime);
    const auto regions = ChangedRegions(runtime);
    if (regions) {
        for (const SDL_Rect& region : *regions)
            Paint(&region, background);
    } else {
        Paint(nullptr, background);
    }
    Remember(runtime);
    if (!regions) return Redrawn::Whole;
    return regions->empty() ? Redrawn::Nothing : Redrawn::Some;
}

std::optional<std::vector<SDL_Rect>> SdlRenderer::ChangedRegions(const Runtime& runtime) const {
    // Only the software renderer is known to keep the back buffer as it was between presents
    // on these drivers; the others may hand out any old buffer.
    SDL_RendererInfo info;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool keepsBuffer =
        SDL_GetRendererInfo(renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0 &&
        driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "offscreen") == 0);
    const Camera& camera = runtime.GetCamera();
    if (!keepsBuffer || !drawnOnce_ || outputScale_ != drawnScale_ ||
        camera.center != drawnCamera_.center || camera.pixelsPerUnit != drawnCamera_.pixelsPerUnit)
        return std::nullopt;

    // More than a handful of changed rectangles: merging them costs more than it saves.
    constexpr size_t kHandful = 8;
    std::vector<SDL_Rect> changed;
    auto add = [&changed](const SDL_Rect& r) {
        SDL_Rect onScreen;
        if (SDL_IntersectRect(&r, &kScreen, &onScreen)) changed.push_back(onScreen);
        return changed.size() <= kHandful;
    };
    size_t stillThere = 0;
    for (const NodeSprites& node : frame_) {
        const auto old = drawn_.find(node.creation);
        if (old == drawn_.end()) {
            if (!add(node.bounds)) return std::nullopt;
            continue;
        }
        ++stillThere;
        if (node.look != old->second.look ||
            !SDL_RectEquals(&old->second.bounds, &node.bounds)) {
            if (!add(old->second.bounds) || !add(node.bounds)) return std::nullopt;
        }
    }
    // Nodes drawn last time and gone now (destroyed, hidden, faded out) leave their old place.
    if (stillThere != drawn_.size()) {
        std::unordered_set<uint64_t> now;
        for (const NodeSprites& node : frame_)
            now.insert(node.creation);
        for (const auto& [creation, drawn] : drawn_) {
            if (!now.count(creation) && !add(drawn.bounds)) return std::nullopt;
        }
    }

    // A scaled copy cut by the clip samples its texture a fraction of a pixel off, so a small
    // stretched or turned node the rectangles cut into is taken in whole (large ones, the
    // backgrounds, are cut: they would make every rectangle the whole screen). A copy at its
    // own pixel size is cut exactly: taking those in whole too let a rectangle grow from cell to
    // overlapping cell over the whole board. Overlapping rectangles merge, so no pixel is
    // painted twice.
    const int64_t small = Area(kScreen) / 16;
    for (bool merged = true; merged;) {
        merged = false;
        for (SDL_Rect& region : changed) {
            for (const NodeSprites& node : frame_) {
                SDL_Rect whole;
                if (node.cuttable || Area(node.bounds) > small ||
                    !SDL_HasIntersection(&node.bounds, &region) ||
                    !SDL_IntersectRect(&node.bounds, &kScreen, &whole))
                    continue;
                const SDL_Rect grown = Union(region, whole);
                if (!SDL_RectEquals(&grown, &region)) {
                    region = grown;
                    merged = true;
                }
            }
        }
        for (size_t i = 0; i < changed.size() && !merged; ++i) {
            for (size_t j = i + 1; j < changed.size(); ++j) {
                if (SDL_HasIntersection(&changed[i], &changed[j])) {
                    changed[i] = Union(changed[i], changed[j]);
                    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    // Past about a third of the screen, drawing everything costs hardly more and clips nothing.
    int64_t area = 0;
    for (const SDL_Rect& r : changed)
        area += Area(r);
    if (area * 3 > Area(kScreen)) return std::nullopt;
    return changed;
}

void SdlRenderer::Remember(const Runtime& runtime) {
    drawn_.clear();
    for (const NodeSprites& node : frame_)
        drawn_.emplace(node.creation, Drawn{node.bounds, node.look});
    drawnCamera_ = runtime.GetCamera();
    drawnScale_ = outputScale_;
    drawnOnce_ = true;
}

}  // namespace bonbon::engine
