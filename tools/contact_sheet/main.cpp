/*
 * Loads the pictures, renders their contact sheet off screen and saves it as a PNG, exiting with 2
 * for a bad argument and 1 when the renderer cannot be created or the file saved.
 */
#include "backends/sdl/OffscreenRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "tools/contact_sheet/ContactSheet.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: partida_contact_sheet [--resources DIR] [--out FILE.png]\n"
    "  draws every shipped picture, labelled, into one PNG with the game's renderer\n";

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path resources = partida::ResourceStore::FindRoot(argv[0]);
    std::filesystem::path out = "contact_sheet.png";
    for (int at = 1; at < argc; ++at) {
        const std::string_view option = argv[at];
        // A trailing option without a value is treated like an unknown one.
        const bool hasValue = at + 1 < argc;
        if (option == "--resources" && hasValue) {
            resources = argv[++at];
        } else if (option == "--out" && hasValue) {
            out = argv[++at];
        } else {
            const bool help = option == "--help";
            (help ? std::cout : std::cerr) << kUsage;
            return help ? 0 : 2;
        }
    }
    // The sheet keeps a reference to the store, and its draw list points into the sheet, so both
    // must outlive the rendering.
    partida::ResourceStore store(resources);
    partida::ContactSheet sheet(store);
    // Twice the canvas, so that small pictures keep their detail.
    auto renderer = partida::OffscreenRenderer::Create(2 * partida::OffscreenRenderer::kWidth,
                                                       2 * partida::OffscreenRenderer::kHeight);
    if (!renderer) return 1;
    renderer->Render(sheet.Build());
    if (!renderer->SavePng(out)) return 1;
    std::cout << "Drew " << sheet.PictureCount() << " pictures into " << out.string() << '\n';
    return 0;
}
