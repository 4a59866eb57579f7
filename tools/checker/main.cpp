/*
 * Reads the two folders from the command line, each with a default, and hands them to
 * ContentChecker, whose Run result becomes the exit code.
 */
#include "engine/resources/ResourceStore.h"
#include "tools/checker/ContentChecker.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: partida_check_content [--resources DIR] [--code DIR]\n"
    "  --resources DIR  the content to check (default: the program's resources folder)\n"
    "  --code DIR       the game's sources, scanned for the text keys they name\n";

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path resources = partida::ResourceStore::FindRoot(argv[0]);
    std::filesystem::path code = PARTIDA_GAME_SOURCES;
    for (int at = 1; at < argc; ++at) {
        const std::string_view option = argv[at];
        // An option given last without its value fails this test and ends in the usage text.
        const bool hasValue = at + 1 < argc;
        if (option == "--resources" && hasValue) {
            resources = argv[++at];
        } else if (option == "--code" && hasValue) {
            code = argv[++at];
        } else {
            const bool help = option == "--help";
            (help ? std::cout : std::cerr) << kUsage;
            // Asking for help succeeds with 0 on standard output; a bad argument gives 2 on
            // standard error.
            return help ? 0 : 2;
        }
    }
    return partida::ContentChecker(resources, code).Run(std::cout, std::cerr);
}
