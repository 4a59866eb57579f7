/*
 * Builds the web program from the page's parameters and hands it, with its loop, to the page's
 * script. A game that did not load ends main with 1 instead.
 */
#include "app/web/WebProgram.h"
#include "backends/web/PageText.h"
#include "backends/web/WebBridge.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

std::optional<std::string> Parameter(const char* name) {
    return partida::PageText::Take(partida_js_page_parameter(name));
}

// Accepts one to nine digits: at most 999999999, which fits 32 bits, so stoul cannot throw. "42"
// gives 42, while "12a" or ten digits give a random seed.
std::uint32_t SeedFrom(const std::optional<std::string>& text) {
    if (text && !text->empty() && text->find_first_not_of("0123456789") == std::string::npos &&
        text->size() <= 9)
        return static_cast<std::uint32_t>(std::stoul(*text));
    return std::random_device{}();
}

} // namespace

int main() {
    partida::WebProgram::Options options;
    options.platform.seed = SeedFrom(Parameter("seed"));
    options.platform.version = PARTIDA_VERSION;
    options.platform.remoteConfigUrl =
        Parameter("remote-config").value_or(PARTIDA_REMOTE_CONFIG_URL);
    options.scripted = Parameter("scripted").has_value();
    // The page owns the program from here on, for as long as it is open.
    auto program = std::make_unique<partida::WebProgram>(options);
    if (!program->Loaded()) return 1;
    // Giving up ownership keeps the program alive after main returns; a failed load above still
    // destroys it.
    partida::WebProgram* page = program.release();
    partida_js_started(page, &page->Loop());
    return 0;
}
