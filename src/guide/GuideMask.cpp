/*
 * Covers the screen with dark rectangles that leave the given holes open. MaskAround cuts the
 * screen into horizontal bands at the hole edges, DarkSpans finds what stays dark across each
 * band, and spans that repeat in the next band grow into one taller rectangle. The rectangles do
 * not overlap, so a translucent mask keeps an even shade.
 */
#include "guide/GuideMask.h"

#include <algorithm>
#include <utility>

namespace bonbon {
namespace {

struct Span {
    float from, to;
};

float Top(const engine::Box& b) {
    return b.center.y - b.size.y / 2;
}
float Bottom(const engine::Box& b) {
    return b.center.y + b.size.y / 2;
}
float Left(const engine::Box& b) {
    return b.center.x - b.size.x / 2;
}
float Right(const engine::Box& b) {
    return b.center.x + b.size.x / 2;
}

// The dark spans of one band: [0, width] minus the holes crossing the whole band.
std::vector<Span> DarkSpans(const std::vector<engine::Box>& holes, float top, float bottom,
                            float width) {
    std::vector<Span> open;
    for (const engine::Box& hole : holes) {
        if (Top(hole) <= top && Bottom(hole) >= bottom) {
            // Holes reaching past the sides are clipped to the screen width.
            open.push_back({std::max(Left(hole), 0.0f), std::min(Right(hole), width)});
        }
    }
    std::sort(open.begin(), open.end(), [](Span a, Span b) { return a.from < b.from; });
    std::vector<Span> dark;
    float x = 0.0f;
    for (const Span& span : open) {
        if (span.from > x) dark.push_back({x, span.from});
        // The maximum handles overlapping and nested holes: at width 100, holes 20-40 and 30-60
        // leave 0-20 and 60-100 dark.
        x = std::max(x, span.to);
    }
    if (x < width) dark.push_back({x, width});
    return dark;
}

}  // namespace

std::vector<engine::Box> MaskAround(const std::vector<engine::Box>& holes, engine::Vec2 screen) {
    // Cut the screen into bands at every hole edge; inside a band each hole spans it fully.
    std::vector<float> edges{0.0f, screen.y};
    for (const engine::Box& hole : holes) {
        edges.push_back(std::clamp(Top(hole), 0.0f, screen.y));
        edges.push_back(std::clamp(Bottom(hole), 0.0f, screen.y));
    }
    std::sort(edges.begin(), edges.end());
    // Dropping equal edges avoids bands of no height. Without holes a single band remains, and the
    // whole screen is dark.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    // Dark spans of consecutive bands that line up are drawn as one taller rectangle.
    struct Open {
        Span span;
        float top;
    };
    std::vector<Open> running;
    std::vector<engine::Box> out;
    auto close = [&out](const Open& open, float bottom) {
        out.push_back({{(open.span.from + open.span.to) / 2, (open.top + bottom) / 2},
                       {open.span.to - open.span.from, bottom - open.top}});
    };
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const float top = edges[i], bottom = edges[i + 1];
        std::vector<Open> next;
        for (const Span& span : DarkSpans(holes, top, bottom, screen.x)) {
            auto same = std::find_if(running.begin(), running.end(), [&](const Open& o) {
                // Exact float comparison works because the same holes yield the same edge values
                // in each band.
                return o.span.from == span.from && o.span.to == span.to;
            });
            if (same != running.end()) {
                next.push_back(*same);
                running.erase(same);
            } else {
                next.push_back({span, top});
            }
        }
        // Spans left in running have no match in this band, so they end where it starts. A 20 x 20
        // hole centred on a 100 x 100 screen closes the full-width span at 40, then the two side
        // spans at 60.
        for (const Open& ended : running)
            close(ended, top);
        running = std::move(next);
    }
    // Whatever reached the last band ends at the screen's bottom.
    for (const Open& ended : running)
        close(ended, screen.y);
    return out;
}

}  // namespace bonbon
