#pragma once

#include <cstddef>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace partida {

// Triangles waiting to be handed to SDL, in batches of one texture each. A piece joins the
// latest batch that can draw it as long as it overlaps nothing queued in the batches after
// that one: pieces that do not overlap may be drawn in any order, so a list of rows (plate,
// picture, caption, plate, ...) goes to SDL as one batch per texture instead of three calls
// a row. Plain colours make batches of their own: a rasteriser shades them for less without a
// texture to sample.
class GeometryBatches {
  public:
    GeometryBatches();
    ~GeometryBatches();
    GeometryBatches(const GeometryBatches&) = delete;
    GeometryBatches& operator=(const GeometryBatches&) = delete;

    // Queues triangles drawn from `texture`, or in plain vertex colours when it is null.
    // Indices count from the piece's first vertex.
    void Add(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
             std::span<const int> indices);
    // Hands every batch to SDL in order; answers how many calls that took.
    std::size_t Flush(SDL_Renderer& renderer);
    bool Empty() const { return used_ == 0; }

  private:
    struct Bounds {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;

        bool Overlaps(const Bounds& other) const {
            return left < other.right && other.left < right && top < other.bottom &&
                   other.top < bottom;
        }
        void Include(const Bounds& other);
    };
    struct Batch {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Bounds> pieces;
        Bounds all;
    };

    bool Overlaps(const Batch& batch, const Bounds& bounds) const;
    Batch& Open(SDL_Texture* texture);

    // Kept between frames so that their storage is reused; the first `used_` are queued.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};

} // namespace partida
