/*
 * Checks how TextureAtlas packs pieces into pages, borders them, refuses what does not fit and
 * takes pages back. The fixture starts SDL without video and ties a software renderer to a small
 * surface, and the tests build atlases so small that a handful of squares fills a page. Slots come
 * from Add and Use turns them into texture regions; EndFrame separates the pages drawn earlier
 * from those needed now. Single page pixels are copied back so that colours can be compared.
 */
#include "backends/sdl/TextureAtlas.h"

#include "backends/sdl/SdlLibrary.h"
#include "backends/sdl/SdlPtr.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace partida {
namespace {

// An atlas of small pages drawn by SDL's software renderer into a surface the test reads.
class TextureAtlasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        library_ = SdlLibrary::Start(SdlLibrary::Video::None);
        ASSERT_TRUE(library_);
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        ASSERT_NE(renderer_, nullptr);
    }

    TextureAtlas Atlas(int pageSize, int maxPages) {
        TextureAtlas::Options options;
        options.pageSize = pageSize;
        options.maxPages = maxPages;
        // Half a page is the largest piece taken, so with 32-pixel pages a 14 by 14 square is
        // accepted and a 20-pixel-wide piece is refused.
        options.maxPieceWidth = pageSize / 2;
        options.maxPieceHeight = pageSize / 2;
        return TextureAtlas(*renderer_, options);
    }

    // A piece of one colour with a differently coloured right column.
    static SdlPtr<SDL_Surface, SDL_FreeSurface> Piece(int width, int height, Uint32 colour,
                                                      Uint32 edge) {
        SdlPtr<SDL_Surface, SDL_FreeSurface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        for (int y = 0; y < height; ++y) {
            // The pitch counts bytes and may include padding, so the row is found on a byte
            // pointer before it is used as 32-bit pixels.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  y * surface->pitch);
            for (int x = 0; x < width; ++x)
                row[x] = x == width - 1 ? edge : colour;
        }
        return surface;
    }

    // The page's pixel at (x, y), copied one to one into the target.
    Uint32 PagePixel(const TextureRegion& region, int x, int y) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer_.get());
        // Without blending the pixel arrives unchanged, alpha included; blended, a translucent one
        // would mix with the cleared target.
        SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect source{x, y, 1, 1};
        const SDL_Rect destination{0, 0, 1, 1};
        SDL_RenderCopy(renderer_.get(), region.texture, &source, &destination);
        // SDL may queue render commands, and presenting runs them, so the surface is read only
        // after this.
        SDL_RenderPresent(renderer_.get());
        SDL_SetTextureBlendMode(region.texture, SDL_BLENDMODE_BLEND);
        return *static_cast<const Uint32*>(target_->pixels);
    }

    // Members are destroyed from the last to the first: the renderer before the surface it draws
    // into, and SDL itself at the end.
    std::unique_ptr<SdlLibrary> library_;
    SdlPtr<SDL_Surface, SDL_FreeSurface> target_;
    SdlPtr<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

TEST_F(TextureAtlasTest, PiecesShareAPageApartWithABorderOfTheirOwnEdges) {
    TextureAtlas atlas = Atlas(64, 2);
    const auto red = Piece(10, 6, 0xFFFF0000, 0xFF00FF00);
    const auto blue = Piece(12, 6, 0xFF0000FF, 0xFFFFFF00);
    AtlasSlot first = atlas.Add(*red);
    AtlasSlot second = atlas.Add(*blue);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    const TextureRegion a = atlas.Use(first);
    const TextureRegion b = atlas.Use(second);
    EXPECT_EQ(a.texture, b.texture) << "one page, so one batch";
    EXPECT_EQ(atlas.Pages(), 1u);
    EXPECT_EQ(a.textureWidth, 64);
    EXPECT_EQ(a.rect.width, 10);
    EXPECT_EQ(b.rect.height, 6);
    // Each piece has a one-pixel border, so two pixels must lie between them on at least one axis:
    // a 10-wide piece at x = 1 ends before 11 and lets a neighbour start at 13.
    const bool apart =
        a.rect.x + a.rect.width + 2 <= b.rect.x || b.rect.x + b.rect.width + 2 <= a.rect.x ||
        a.rect.y + a.rect.height + 2 <= b.rect.y || b.rect.y + b.rect.height + 2 <= a.rect.y;
    EXPECT_TRUE(apart) << "borders never touch a neighbour";
    EXPECT_EQ(PagePixel(a, a.rect.x, a.rect.y), 0xFFFF0000u);
    EXPECT_EQ(PagePixel(b, b.rect.x, b.rect.y), 0xFF0000FFu);
    EXPECT_EQ(PagePixel(a, a.rect.x - 1, a.rect.y - 1), 0xFFFF0000u) << "the corner's border";
    EXPECT_EQ(PagePixel(a, a.rect.x + a.rect.width, a.rect.y + 2), 0xFF00FF00u)
        << "the right border repeats the right column";
}

TEST_F(TextureAtlasTest, LargePiecesAndAFullAtlasLeaveTheCallerItsOwnTexture) {
    TextureAtlas atlas = Atlas(32, 1);
    EXPECT_FALSE(atlas.Add(*Piece(20, 4, 0xFFFFFFFF, 0xFFFFFFFF))) << "wider than half a page";
    std::vector<AtlasSlot> slots;
    // Four 14-pixel squares and their borders fill a 32-pixel page.
    for (int i = 0; i < 5; ++i)
        slots.push_back(atlas.Add(*Piece(14, 14, 0xFFFFFFFF, 0xFFFFFFFF)));
    EXPECT_TRUE(slots[3]);
    EXPECT_FALSE(slots[4]) << "the only page is full and filled this frame, so about to be drawn";
    EXPECT_TRUE(atlas.Valid(slots[0]));
}

TEST_F(TextureAtlasTest, AFreedPageStartsOverAndAFullAtlasTakesBackAPageNotDrawnThisFrame) {
    // Four 14-pixel squares and their borders fill a 32-pixel page.
    TextureAtlas atlas = Atlas(32, 2);
    const auto square = Piece(14, 14, 0xFFFFFFFF, 0xFFFFFFFF);
    std::vector<AtlasSlot> first;
    for (int i = 0; i < 4; ++i)
        first.push_back(atlas.Add(*square));
    std::vector<AtlasSlot> second;
    second.push_back(atlas.Add(*square));
    ASSERT_TRUE(second.back());
    EXPECT_EQ(atlas.Pages(), 2u);
    const TextureRegion before = atlas.Use(second.back());
    // Dropping its one slot empties the second page, so the next square lands where that one was.
    second.clear();
    for (int i = 0; i < 4; ++i)
        second.push_back(atlas.Add(*square));
    EXPECT_EQ(atlas.Use(second[0]).rect.x, before.rect.x) << "the given-up page starts over";
    EXPECT_EQ(atlas.Pages(), 2u);

    // Both pages were filled in the frame that ends here. Using a slot of the first page then
    // marks that page as needed in the new frame, which leaves the second to be taken back.
    atlas.EndFrame();
    atlas.Use(first[0]);
    AtlasSlot taken = atlas.Add(*square);
    ASSERT_TRUE(taken) << "the page not drawn from this frame is taken back";
    EXPECT_TRUE(atlas.Valid(first[0]));
    EXPECT_TRUE(atlas.Valid(first[3]));
    for (const auto& slot : second)
        EXPECT_FALSE(atlas.Valid(slot)) << "its holders draw theirs again";
    // A slot whose page was taken back yields a region without a texture, not the pixels of the
    // new occupant.
    EXPECT_EQ(atlas.Use(second[1]).texture, nullptr);

    AtlasSlot moved = std::move(taken);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(atlas.Valid(moved));
}

} // namespace
} // namespace partida
