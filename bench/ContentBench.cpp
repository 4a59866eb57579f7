#include "engine/core/HeadlessPlatform.h"
#include "game/content/TextManager.h"
#include "game/model/Player.h"
#include "game/startup/GameManager.h"
#include "game/startup/GameState.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace partida {
namespace {

const std::filesystem::path kResources = PARTIDA_SOURCE_DIR "/resources";

// A content folder holding one category of 500 phrases, a third of them for couples only.
class LargeCategory {
  public:
    LargeCategory()
        : root_(std::filesystem::temp_directory_path() /
                ("partida-bench-" + std::to_string(::getpid()))) {
        std::string file = R"({"truth": [)";
        for (int i = 0; i < 500; ++i) {
            const char* games = i % 3 == 0 ? "couple" : "classic hammered hot flash xxl";
            file += (i ? "," : "") + std::string(R"({"text": "{turn} answers question )") +
                    std::to_string(i) + R"( about {otherPlayer}", "games": ")" + games + "\"}";
        }
        std::filesystem::create_directories(root_ / "Texts/LocalizedPhrases");
        std::ofstream(root_ / "Texts/LocalizedPhrases/en_US.json") << file << "]}";
    }
    ~LargeCategory() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& Root() const { return root_; }

  private:
    std::filesystem::path root_;
};

class Roster {
  public:
    Roster() {
        GameManager::colors =
            std::make_shared<const GameManager::Palette>(GameManager::Palette{Color::White()});
        for (const char* name : {"Ana", "Luis", "Eva", "Jon"})
            Player::AddPlayer(std::make_unique<Player>(name, 0));
    }
    ~Roster() { GameState::Reset(); }
};

// A board draw: filter the free pool by board, draw, remove, fill both placeholders. A pool
// runs dry every 333 draws and is refilled inside the draw, so refills are part of the figure.
void BoardDrawFrom500(benchmark::State& state) {
    LargeCategory content;
    HeadlessPlatform platform(HeadlessPlatform::Options::WithResources(content.Root()));
    Roster roster;
    TextManager phrases;
    phrases.LoadPhrases("en_US");
    for (auto _ : state)
        benchmark::DoNotOptimize(phrases.GetPhraseFromCategoryBoard("truth", "hot", 1));
}
BENCHMARK(BoardDrawFrom500);

void ModeDrawFrom500(benchmark::State& state) {
    LargeCategory content;
    HeadlessPlatform platform(HeadlessPlatform::Options::WithResources(content.Root()));
    platform.Analytics().Enable();
    Roster roster;
    TextManager phrases;
    phrases.LoadPhrases("en_US");
    for (auto _ : state)
        benchmark::DoNotOptimize(phrases.GetPhraseFromCategoryMode("truth", "Ana"));
}
BENCHMARK(ModeDrawFrom500);

// One lookup of the shipped English texts, once they are loaded.
void TextLookup(benchmark::State& state) {
    HeadlessPlatform platform(HeadlessPlatform::Options::WithResources(kResources));
    GameManager::SetLanguage("en_US");
    GameManager::GetLocalizedText("truth");
    const std::string key = state.range(0) ? "level_classic_title" : "no_such_key";
    for (auto _ : state)
        benchmark::DoNotOptimize(GameManager::GetLocalizedText(key));
    GameState::Reset();
}
BENCHMARK(TextLookup)->Arg(1)->Arg(0);

// Reading and parsing the five shipped phrase files into fresh pools, as a launch and four
// language changes do.
void LoadFivePhraseFiles(benchmark::State& state) {
    HeadlessPlatform platform(HeadlessPlatform::Options::WithResources(kResources));
    std::int64_t bytes = 0;
    for (const char* lang : {"es_ES", "en_US", "de_DE", "fr_FR", "es_419"})
        bytes += static_cast<std::int64_t>(
            platform.Resources().LoadText(std::string("Texts/LocalizedPhrases/") + lang)->size());
    for (auto _ : state) {
        TextManager phrases;
        for (const char* lang : {"es_ES", "en_US", "de_DE", "fr_FR", "es_419"})
            phrases.LoadPhrases(lang);
        benchmark::DoNotOptimize(phrases);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(LoadFivePhraseFiles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace partida
