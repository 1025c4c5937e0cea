// Plain 2D value types shared by the engine: points, sizes, colours and rectangles. Owns no
// behaviour beyond arithmetic; spaces (world units, logical pixels) are the caller's concern.
#pragma once

#include <cstdint>

namespace bonbon::engine {

// The reference layout every screen is drawn in, scaled to the window.
inline constexpr float kScreenWidth = 720.0f;    // logical pixels
inline constexpr float kScreenHeight = 1280.0f;  // logical pixels

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
};

// Straight interpolation: a at t = 0, b at t = 1 (t may leave [0, 1] for overshooting easings).
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Distance between two points.
float Distance(Vec2 a, Vec2 b);

// Rotates `v` by `degrees` counter-clockwise (with y up).
Vec2 Rotate(Vec2 v, float degrees);

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};

// Axis-aligned rectangle given by its centre and full size.
struct Box {
    Vec2 center;
    Vec2 size;

    bool Contains(Vec2 p) const;
};

}  // namespace bonbon::engine
