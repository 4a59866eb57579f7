#include "backends/sdl/DrawListRenderer.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace partida {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

struct Rotation {
    float centreX;
    float centreY;
    float cosine;
    float sine;

    void Apply(float& x, float& y) const {
        const float dx = x - centreX;
        const float dy = y - centreY;
        x = centreX + dx * cosine - dy * sine;
        y = centreY + dx * sine + dy * cosine;
    }
};

SDL_FPoint Pivot(const DrawCommand& command, const Rect& pixels) {
    return {pixels.x + command.pivotX * pixels.width, pixels.y + command.pivotY * pixels.height};
}

bool Apart(const SDL_FPoint& a, const SDL_FPoint& b) {
    constexpr float kTouching = 1e-3f;
    return std::abs(a.x - b.x) > kTouching || std::abs(a.y - b.y) > kTouching;
}

// The centres of a rounded rectangle's corner arcs, clockwise from the top left.
std::array<SDL_FPoint, 4> CornerCentres(const Rect& pixels, float radius) {
    const float right = pixels.x + pixels.width - radius;
    const float bottom = pixels.y + pixels.height - radius;
    return {SDL_FPoint{pixels.x + radius, pixels.y + radius}, SDL_FPoint{right, pixels.y + radius},
            SDL_FPoint{right, bottom}, SDL_FPoint{pixels.x + radius, bottom}};
}

// Filtered, so that a picture drawn at another size than its raster stays smooth; text is drawn
// at whole pixels one to one, where filtering reads exactly its own pixels. One filter for all
// keeps pictures and text in the same pages and a rasteriser to one kind of texture shader.
TextureAtlas::Options AtlasPages() {
    TextureAtlas::Options options;
    options.linear = true;
    return options;
}

SDL_Color Colour(const Color& colour, float alpha) {
    return SDL_Color{Channel(colour.r), Channel(colour.g), Channel(colour.b), Channel(alpha)};
}

// The far edge of a span, never nearer than its size: SDL's software renderer turns an upright
// quad back into a copy of `far - start` whole pixels, which must be the copy's own width.
float FarEdge(float start, float size) {
    float end = start + size;
    while (end - start < size)
        end = std::nextafter(end, std::numeric_limits<float>::infinity());
    return end;
}

} // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer& renderer, FontCache& fonts)
    : renderer_(renderer), atlas_(renderer, AtlasPages()), pictures_(renderer, atlas_),
      texts_(renderer, fonts, atlas_) {}

DrawListRenderer::~DrawListRenderer() = default;

void DrawListRenderer::Draw(const DrawList& list, const CanvasViewport& viewport) {
    viewport_ = viewport;
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    const Rect canvas = viewport.CanvasPixels();
    clips_.clear();
    clips_.push_back(ClipRect{
        static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
        static_cast<int>(std::lround(canvas.width)), static_cast<int>(std::lround(canvas.height))});
    ApplyClip(clips_.back());
    cull_.Reset();
    counts_ = Counts{list.Size(), 0, 0};
    for (const auto& command : list.Commands()) {
        if (!cull_.Visible(command)) {
            ++counts_.culled;
            continue;
        }
        switch (command.kind) {
        case DrawCommand::Kind::Image:
            if (!ClippedAway()) DrawImage(command);
            break;
        case DrawCommand::Kind::Text:
            if (!ClippedAway()) DrawText(command);
            break;
        case DrawCommand::Kind::PushClip:
            PushClip(viewport_.ToPixels(command.rect));
            break;
        case DrawCommand::Kind::PopClip:
            PopClip();
            break;
        }
    }
    Flush();
    pictures_.EndFrame();
    texts_.EndFrame();
    atlas_.EndFrame();
}

Rect DrawListRenderer::FitPicture(const DrawCommand& command, const Rect& pixels) const {
    if (!command.preserveAspect || command.picture->Width() <= 0.0f ||
        command.picture->Height() <= 0.0f || pixels.height <= 0.0f) {
        return pixels;
    }
    const float aspect = command.picture->Width() / command.picture->Height();
    Rect fitted = pixels;
    if (pixels.width / pixels.height > aspect) {
        fitted.width = pixels.height * aspect;
        fitted.x += (pixels.width - fitted.width) / 2.0f;
    } else {
        fitted.height = pixels.width / aspect;
        fitted.y += (pixels.height - fitted.height) / 2.0f;
    }
    return fitted;
}

// A plain colour over the whole canvas, outside any clip, is a screen's backdrop or a popup's
// dimming: it runs on into the bars, so a window of another shape keeps the screen's colours.
bool DrawListRenderer::IsBackdrop(const DrawCommand& command) const {
    const Rect& r = command.rect;
    return !command.picture && command.cornerRadius <= 0.0f && command.rotation == 0.0f &&
           command.fillAmount >= 1.0f && clips_.size() == 1 && r.x <= 0.0f && r.y <= 0.0f &&
           r.x + r.width >= DrawList::kCanvasWidth && r.y + r.height >= DrawList::kCanvasHeight;
}

void DrawListRenderer::DrawBackdrop(const DrawCommand& command) {
    Flush();
    SDL_RenderSetClipRect(&renderer_, nullptr);
    const Uint8 alpha = Channel(command.color.a * command.opacity);
    SDL_SetRenderDrawColor(&renderer_, Channel(command.color.r), Channel(command.color.g),
                           Channel(command.color.b), alpha);
    // An opaque backdrop under everything is the frame's clear colour: a clear costs a
    // software rasteriser far less than blending a quad over the whole output.
    if (alpha == 255 && counts_.submitted == 0) {
        SDL_RenderClear(&renderer_);
    } else {
        Fill(nullptr);
    }
    ApplyClip(clips_.back());
}

void DrawListRenderer::Fill(const SDL_FRect* rect) {
    Flush();
    SDL_RenderFillRectF(&renderer_, rect);
    ++counts_.submitted;
}

void DrawListRenderer::AddQuad(SDL_Texture* texture, const SDL_FRect& destination,
                               const SDL_FRect& coordinates, const SDL_Color& colour) {
    const float right = FarEdge(destination.x, destination.w);
    const float bottom = FarEdge(destination.y, destination.h);
    const float u1 = coordinates.x + coordinates.w;
    const float v1 = coordinates.y + coordinates.h;
    SDL_Vertex quad[] = {{{destination.x, destination.y}, colour, {coordinates.x, coordinates.y}},
                         {{right, destination.y}, colour, {u1, coordinates.y}},
                         {{right, bottom}, colour, {u1, v1}},
                         {{destination.x, bottom}, colour, {coordinates.x, v1}}};
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    batches_.Add(texture, quad, kQuad);
}

// An upright piece joins the batches; a turned one is copied on its own, as SDL turns it.
void DrawListRenderer::Draw(const TextureRegion& region, const SDL_Rect& source,
                            const SDL_FRect& destination, const SDL_Color& colour, float rotation,
                            const SDL_FPoint& pivot) {
    if (rotation == 0.0f) {
        const float width = static_cast<float>(region.textureWidth);
        const float height = static_cast<float>(region.textureHeight);
        AddQuad(
            region.texture, destination,
            SDL_FRect{static_cast<float>(source.x) / width, static_cast<float>(source.y) / height,
                      static_cast<float>(source.w) / width, static_cast<float>(source.h) / height},
            colour);
        return;
    }
    Flush();
    ++counts_.submitted;
    SDL_SetTextureColorMod(region.texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(region.texture, colour.a);
    const SDL_FPoint centre{pivot.x - destination.x, pivot.y - destination.y};
    SDL_RenderCopyExF(&renderer_, region.texture, &source, &destination, rotation, &centre,
                      SDL_FLIP_NONE);
}

void DrawListRenderer::Flush() {
    counts_.submitted += batches_.Flush(renderer_);
}

void DrawListRenderer::DrawImage(const DrawCommand& command) {
    const Rect pixels = viewport_.ToPixels(command.rect);
    const float fill = std::clamp(command.fillAmount, 0.0f, 1.0f);
    if (command.color.a * command.opacity <= 0.0f || fill <= 0.0f) return;
    if (IsBackdrop(command)) {
        DrawBackdrop(command);
        return;
    }
    if (!command.picture) {
        DrawRectangle(command, pixels);
        return;
    }
    Rect target = FitPicture(command, pixels);
    const TextureRegion region = pictures_.Get(*command.picture, target.width, target.height);
    if (!region.texture) return;
    const AtlasRect& piece = region.rect;
    const SDL_Rect source{piece.x, piece.y,
                          std::max(1, static_cast<int>(std::lround(piece.width * fill))),
                          piece.height};
    const SDL_FRect destination{target.x, target.y, target.width * fill, target.height};
    Draw(region, source, destination, Colour(command.color, command.color.a * command.opacity),
         command.rotation, Pivot(command, pixels));
}

void DrawListRenderer::BuildOutline(const Rect& pixels, float radius) {
    outline_.clear();
    const int segments = radius > 0.5f ? std::clamp(static_cast<int>(radius / 3.0f) + 2, 3, 24) : 0;
    const struct {
        float x;
        float y;
        float startDegrees;
    } corners[] = {{pixels.x + radius, pixels.y + radius, 180.0f},
                   {pixels.x + pixels.width - radius, pixels.y + radius, 270.0f},
                   {pixels.x + pixels.width - radius, pixels.y + pixels.height - radius, 0.0f},
                   {pixels.x + radius, pixels.y + pixels.height - radius, 90.0f}};
    constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
    for (const auto& corner : corners) {
        if (segments == 0) {
            // A sharp corner: its feather runs along the diagonal.
            const float angle = (corner.startDegrees + 45.0f) * kRadians;
            outline_.push_back(OutlinePoint{corner.x, corner.y, std::cos(angle) * 1.41421f,
                                            std::sin(angle) * 1.41421f});
            continue;
        }
        for (int i = 0; i <= segments; ++i) {
            const float angle = (corner.startDegrees +
                                 90.0f * static_cast<float>(i) / static_cast<float>(segments)) *
                                kRadians;
            const float nx = std::cos(angle);
            const float ny = std::sin(angle);
            outline_.push_back(
                OutlinePoint{corner.x + nx * radius, corner.y + ny * radius, nx, ny});
        }
    }
}

void DrawListRenderer::DrawRectangle(const DrawCommand& command, const Rect& pixels) {
    const SDL_Color colour{Channel(command.color.r), Channel(command.color.g),
                           Channel(command.color.b), Channel(command.color.a * command.opacity)};
    const float fill = std::clamp(command.fillAmount, 0.0f, 1.0f);
    const float radius = std::min(
        {command.cornerRadius * viewport_.Scale(), pixels.width / 2.0f, pixels.height / 2.0f});
    if (radius <= 0.5f && command.rotation == 0.0f) {
        AddQuad(nullptr, SDL_FRect{pixels.x, pixels.y, pixels.width * fill, pixels.height},
                SDL_FRect{}, colour);
        return;
    }
    vertices_.clear();
    indices_.clear();
    if (fill < 1.0f) PushClip(Rect{pixels.x, pixels.y, pixels.width * fill, pixels.height});
    BuildOutline(pixels, std::max(radius, 0.0f));
    const SDL_FPoint pivot = Pivot(command, pixels);
    const float angle = command.rotation * std::numbers::pi_v<float> / 180.0f;
    const Rotation rotation{pivot.x, pivot.y, std::cos(angle), std::sin(angle)};
    auto vertex = [&](float x, float y, Uint8 alpha) {
        rotation.Apply(x, y);
        vertices_.push_back(SDL_Vertex{{x, y}, {colour.r, colour.g, colour.b, alpha}, {0, 0}});
    };
    // A solid core inset by a pixel and a rim fading out to the edge: smooth edges that never
    // spill past the rectangle onto a neighbour's pixels.
    const int centres = 0;
    const bool cornerFans = radius >= 1.0f;
    if (cornerFans) {
        for (const auto& centre : CornerCentres(pixels, radius)) {
            vertex(centre.x, centre.y, colour.a);
        }
    } else {
        vertex(pixels.x + pixels.width / 2.0f, pixels.y + pixels.height / 2.0f, colour.a);
    }
    const int ring = static_cast<int>(vertices_.size());
    for (const auto& point : outline_) {
        vertex(point.x - point.normalX, point.y - point.normalY, colour.a);
        vertex(point.x, point.y, 0);
    }
    const int count = static_cast<int>(outline_.size());
    for (int i = 0; i < count; ++i) {
        const int inner = ring + 2 * i;
        const int nextInner = ring + 2 * ((i + 1) % count);
        indices_.insert(indices_.end(),
                        {inner, inner + 1, nextInner + 1, inner, nextInner + 1, nextInner});
    }
    if (cornerFans) {
        AddCornerCore(centres, ring, count / 4);
    } else {
        for (int i = 0; i < count; ++i) {
            indices_.insert(indices_.end(), {centres, ring + 2 * i, ring + 2 * ((i + 1) % count)});
        }
    }
    batches_.Add(nullptr, vertices_, indices_);
    if (fill < 1.0f) PopClip();
}

// The core as a fan about each corner's centre, a band between neighbouring corners and the
// rectangle between the four centres: large upright pieces that a rasteriser fills in whole
// blocks, where one fan about the middle would cut the core into long slivers. Every piece
// shares its corners with its neighbours, so no pixel is covered twice.
void DrawListRenderer::AddCornerCore(int centres, int ring, int perCorner) {
    const auto inner = [&](int corner, int step) {
        return ring + 2 * ((corner % 4) * perCorner + step);
    };
    for (int corner = 0; corner < 4; ++corner) {
        const int centre = centres + corner;
        const int next = centres + (corner + 1) % 4;
        for (int step = 0; step + 1 < perCorner; ++step) {
            indices_.insert(indices_.end(), {centre, inner(corner, step), inner(corner, step + 1)});
        }
        // A pill or a circle has no band between corners that meet, nor a middle: SDL's
        // software renderer would fill such an empty rectangle a pixel wide.
        if (Apart(vertices_[centre].position, vertices_[next].position)) {
            const int last = inner(corner, perCorner - 1);
            const int first = inner(corner + 1, 0);
            indices_.insert(indices_.end(), {centre, last, first, centre, first, next});
        }
    }
    if (Apart(vertices_[centres].position, vertices_[centres + 1].position) &&
        Apart(vertices_[centres + 1].position, vertices_[centres + 2].position)) {
        indices_.insert(indices_.end(),
                        {centres, centres + 1, centres + 2, centres, centres + 2, centres + 3});
    }
}

void DrawListRenderer::DrawText(const DrawCommand& command) {
    // A label squeezed flat (a card halfway through turning over) shows nothing.
    constexpr float kFlat = 0.01f;
    if (!command.runs || command.scaleX < kFlat || command.scaleY < kFlat) return;
    const Rect pixels = viewport_.ToPixels(command.rect);
    const float scaleX = command.scaleX;
    const float scaleY = command.scaleY;
    const bool unscaled = scaleX == 1.0f && scaleY == 1.0f;
    const int boxWidth = std::max(1, static_cast<int>(std::lround(pixels.width / scaleX)));
    const int boxHeight = std::max(1, static_cast<int>(std::lround(pixels.height / scaleY)));
    const auto& entry = texts_.Get(command, viewport_.Scale(), boxWidth, boxHeight);
    const float originX = std::round(pixels.x);
    const float originY = std::round(pixels.y);
    // Unscaled text lands on whole pixels, so it stays sharp.
    const auto place = [&](float offset, float scale) {
        return unscaled ? std::round(offset) : offset * scale;
    };
    const float opacity = command.color.a * command.opacity;
    const SDL_FPoint pivot = Pivot(command, pixels);
    const auto& runs = *command.runs;
    for (const auto& piece : entry.pieces) {
        const Color& run = runs[std::min<std::size_t>(piece.run, runs.size() - 1)].color;
        const TextureRegion region = texts_.Region(piece);
        if (!region.texture) continue;
        const SDL_Color colour =
            piece.colour
                ? SDL_Color{255, 255, 255, Channel(run.a * opacity)}
                : SDL_Color{Channel(run.r * command.color.r), Channel(run.g * command.color.g),
                            Channel(run.b * command.color.b), Channel(run.a * opacity)};
        const SDL_FRect destination{
            originX + place(piece.x, scaleX), originY + place(piece.y, scaleY),
            static_cast<float>(piece.width) * scaleX, static_cast<float>(piece.height) * scaleY};
        const AtlasRect& rect = region.rect;
        Draw(region, SDL_Rect{rect.x, rect.y, rect.width, rect.height}, destination, colour,
             command.rotation, pivot);
    }
    if (!entry.hasCaret) return;
    const float width = std::max(2.0f, std::round(4.0f * viewport_.Scale()));
    AddQuad(nullptr,
            SDL_FRect{originX + place(entry.caretX, scaleX) - std::round(width / 2.0f),
                      originY + place(entry.caretY, scaleY), width, entry.caretHeight * scaleY},
            SDL_FRect{}, Colour(command.caretColor, command.caretColor.a * command.opacity));
}

void DrawListRenderer::PushClip(const Rect& pixels) {
    // Edges round to the nearest pixel line, so content that starts where a clip ends (the
    // next page of a carousel) never shows a column of itself.
    const ClipRect& outer = clips_.back();
    const int left = std::max(outer.x, static_cast<int>(std::lround(pixels.x)));
    const int top = std::max(outer.y, static_cast<int>(std::lround(pixels.y)));
    const int right =
        std::min(outer.x + outer.width, static_cast<int>(std::lround(pixels.x + pixels.width)));
    const int bottom =
        std::min(outer.y + outer.height, static_cast<int>(std::lround(pixels.y + pixels.height)));
    clips_.push_back(ClipRect{left, top, std::max(0, right - left), std::max(0, bottom - top)});
    ApplyClip(clips_.back());
}

void DrawListRenderer::PopClip() {
    // An unmatched pop would lift the canvas clip itself.
    if (clips_.size() <= 1) return;
    clips_.pop_back();
    ApplyClip(clips_.back());
}

void DrawListRenderer::ApplyClip(const ClipRect& clip) {
    Flush();
    const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(&renderer_, &rect);
}

bool DrawListRenderer::ClippedAway() const {
    return clips_.back().width <= 0 || clips_.back().height <= 0;
}

} // namespace partida
