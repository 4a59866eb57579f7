/*
 * Collects textured and plain triangles over a frame and sends them to SDL in as few calls as the
 * drawing order allows. Add looks back for a batch to extend and otherwise has Open start one, and
 * Flush draws them in order and empties the queue. The batches stay allocated, so old contents
 * remain in the slots beyond used_.
 */
#include "backends/sdl/GeometryBatches.h"

#include <SDL.h>
#include <algorithm>

namespace partida {

namespace {

// How far back a piece looks for a batch to join: enough for the few textures of a screen,
// and a bound on the work a frame of many small batches can cost.
constexpr std::size_t kLookBack = 16;

} // namespace

GeometryBatches::GeometryBatches() = default;

GeometryBatches::~GeometryBatches() = default;

void GeometryBatches::Bounds::Include(const Bounds& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

bool GeometryBatches::Overlaps(const Batch& batch, const Bounds& bounds) const {
    // The box around the whole batch is a cheap first test. It may span gaps, so a hit is
    // confirmed against the single pieces.
    if (!batch.all.Overlaps(bounds)) return false;
    return std::any_of(batch.pieces.begin(), batch.pieces.end(),
                       [&](const Bounds& piece) { return piece.Overlaps(bounds); });
}

GeometryBatches::Batch& GeometryBatches::Open(SDL_Texture* texture) {
    if (used_ == batches_.size()) batches_.emplace_back();
    // The reference lasts only until the next Open, which may grow the vector.
    Batch& batch = batches_[used_++];
    batch.texture = texture;
    batch.vertices.clear();
    batch.indices.clear();
    batch.pieces.clear();
    return batch;
}

void GeometryBatches::Add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                          std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    // Starts from a real vertex, since a box starting at zero would always include the origin.
    Bounds bounds{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x,
                  vertices[0].position.y};
    for (const auto& vertex : vertices) {
        bounds.Include(
            Bounds{vertex.position.x, vertex.position.y, vertex.position.x, vertex.position.y});
    }
    Batch* target = nullptr;
    // With 20 batches queued this is 4, so batches 19 down to 4 are looked at.
    const std::size_t oldest = used_ > kLookBack ? used_ - kLookBack : 0;
    for (std::size_t i = used_; i > oldest; --i) {
        Batch& batch = batches_[i - 1];
        // Tested before overlap, because a piece appended to its own batch is still drawn after
        // the pieces already there.
        if (batch.texture == texture) {
            target = &batch;
            break;
        }
        // Joining anything earlier would draw this piece beneath the one it overlaps.
        if (Overlaps(batch, bounds)) break;
    }
    if (!target) target = &Open(texture);
    // Indices are shifted to the batch's own vertices: after 4 queued vertices, 0, 1, 2 become 4,
    // 5, 6.
    const int first = static_cast<int>(target->vertices.size());
    target->vertices.insert(target->vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices)
        target->indices.push_back(first + index);
    // A reused batch still holds the box of its former contents, so the first piece replaces it.
    target->all = target->pieces.empty() ? bounds : target->all;
    target->all.Include(bounds);
    target->pieces.push_back(bounds);
}

std::size_t GeometryBatches::Flush(SDL_Renderer& renderer) {
    const std::size_t calls = used_;
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& batch = batches_[i];
        SDL_RenderGeometry(&renderer, batch.texture, batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }
    used_ = 0;
    return calls;
}

} // namespace partida
