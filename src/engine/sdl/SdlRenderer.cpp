#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>
#include <optional>

#include "engine/Log.h"

namespace bonbon::engine {
namespace {

int Pixels(float value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}

// Raster sizes come in steps of about 6 %: a picture or text whose drawn size changes every frame
// (a breathing button, a growing special) is rasterised once per step, not once per frame, and
// the texture is scaled to the exact size when drawn. Steps round up, so a texture is never
// magnified by more than rounding.
int RasterStep(float pixels) {
    if (pixels <= 16.0f) return Pixels(pixels);
    constexpr float kRatio = 1.06f;
    const float steps = std::ceil(std::log(pixels / 16.0f) / std::log(kRatio) - 1e-4f);
    return Pixels(16.0f * std::pow(kRatio, steps));
}

uint32_t Packed(Color c) {
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | uint32_t{c.a};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const Resources& resources)
    : renderer_(renderer), resources_(resources) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log(std::string("text: TTF_Init failed: ") + TTF_GetError());
    if (auto font = resources_.FindFont()) {
        fontFile_ = *font;
    } else {
        Log("text: no font found in " + (resources_.Root() / "fonts").string() +
            " nor the system's WenQuanYi Micro Hei; texts are not drawn");
    }
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, texture] : pictures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    for (auto& [key, entry] : texts_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

SDL_Texture* SdlRenderer::PictureTexture(const std::string& resource, int width, int height) {
    const auto key = std::make_tuple(resource, width, height);
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    auto path = resources_.Find(resource);
    if (!path) {
        LogOnce("picture " + resource,
                "picture \"" + resource + "\": not found in the data folder");
    } else if (SDL_RWops* rw = SDL_RWFromFile(path->c_str(), "rb")) {
        SDL_Surface* surface = path->extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, width, height)
                                                           : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
        if (surface) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (!texture) {
            LogOnce("picture " + resource,
                    "picture " + path->string() + ": cannot be read (" + IMG_GetError() + ")");
        }
    }
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // A failure is cached too, so a broken file is not parsed again every frame.
    pictures_.emplace(key, texture);
    return texture;
}

TTF_Font* SdlRenderer::FontAt(int pixelSize) {
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (!fontFile_.empty()) {
        font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
        if (!font) {
            LogOnce("font " + fontFile_.string(),
                    "font " + fontFile_.string() + ": cannot be opened (" + TTF_GetError() + ")");
        }
    }
    fonts_.emplace(pixelSize, font);
    return font;
}

SDL_Texture* SdlRenderer::TextTexture(const TextStyle& style, int pixelSize, int* width,
                                      int* height) {
    const auto key = std::make_tuple(style.text, pixelSize, Packed(style.color));
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TextEntry entry;
        if (TTF_Font* font = FontAt(pixelSize); font && !style.text.empty()) {
            const SDL_Color color{style.color.r, style.color.g, style.color.b, 255};
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, style.text.c_str(), color)) {
                entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                entry.width = surface->w;
                entry.height = surface->h;
                SDL_FreeSurface(surface);
            }
        }
        it = texts_.emplace(key, entry).first;
    }
    *width = it->second.width;
    *height = it->second.height;
    return it->second.texture;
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

}  // namespace

void SdlRenderer::DrawNode(const Node& node, const Camera& camera) {
    if (auto line = ClipLine(node, camera)) {
        const SDL_Rect below{0, static_cast<int>(std::lround(*line)),
                             static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight)};
        SDL_RenderSetClipRect(renderer_, &below);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const WorldTransform t = node.Transform();
    const bool world = node.GetSpace() == Space::World;
    const float unit = world ? camera.pixelsPerUnit : 1.0f;
    const Vec2 center = world ? camera.WorldToScreen(t.position) : t.position;
    // SDL turns clockwise on screen; our rotation is counter-clockwise.
    const double angle = -static_cast<double>(t.rotation);
    const Color tint = node.Tint();
    const auto alpha = static_cast<uint8_t>(
        std::clamp(std::lround(t.alpha * static_cast<float>(tint.a)), 0L, 255L));
    if (alpha == 0) return;

    if (const auto& picture = node.GetPicture()) {
        const float w = picture->size.x * std::abs(t.scale.x) * unit;
        const float h = picture->size.y * std::abs(t.scale.y) * unit;
        if (w >= 0.5f && h >= 0.5f) {
            // Rasterised at the window's own pixel size (the logical layout is scaled to fit
            // it), the longer side at its raster step, the other in the picture's proportions.
            const float longest = std::max(w, h) * outputScale_;
            const float k = static_cast<float>(RasterStep(longest)) / longest * outputScale_;
            if (SDL_Texture* texture =
                    PictureTexture(picture->resource, Pixels(w * k), Pixels(h * k))) {
                SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(texture, alpha);
                const SDL_FRect dst{center.x - w * 0.5f, center.y - h * 0.5f, w, h};
                int flip = SDL_FLIP_NONE;
                if (t.scale.x < 0.0f) flip |= SDL_FLIP_HORIZONTAL;
                if (t.scale.y < 0.0f) flip |= SDL_FLIP_VERTICAL;
                SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            }
        }
    }
    if (const auto& text = node.GetText()) {
        const float exactSize = text->size * std::abs(t.scale.y) * unit * outputScale_;
        const int pixelSize = RasterStep(exactSize);
        int tw = 0;
        int th = 0;
        if (SDL_Texture* texture = TextTexture(*text, pixelSize, &tw, &th)) {
            // Drawn at the exact size: the texture was rendered at the raster step above it, in
            // window pixels.
            const float fit = exactSize / static_cast<float>(pixelSize) / outputScale_;
            tw = Pixels(static_cast<float>(tw) * fit);
            th = Pixels(static_cast<float>(th) * fit);
            SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(texture, static_cast<uint8_t>(alpha * text->color.a / 255));
            float x = center.x - static_cast<float>(tw) * 0.5f;
            if (text->align == TextAlign::Left) x = center.x;
            if (text->align == TextAlign::Right) x = center.x - static_cast<float>(tw);
            const SDL_FRect dst{x, center.y - static_cast<float>(th) * 0.5f, static_cast<float>(tw),
                                static_cast<float>(th)};
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
        }
    }
}

void SdlRenderer::Draw(const Runtime& runtime, Color background) {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    outputScale_ = std::min(scaleX, scaleY) > 0.0f ? std::min(scaleX, scaleY) : 1.0f;
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
    const NodeTree& nodes = runtime.Nodes();
    for (Space space : {Space::World, Space::Ui}) {
        for (const Node* node : nodes.DrawList(space))
            DrawNode(*node, runtime.GetCamera());
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace bonbon::engine
