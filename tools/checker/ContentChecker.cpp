/*
 * Reads the game's content folder into memory and gathers a list of problem lines about its texts,
 * examples, phrases, levels, avatars, pictures and wiring. Loading comes first, because the later
 * rules look files up by relative path instead of opening them. The passes over levels and
 * languages then fill shared key sets, counts and phrase lists, and the cross-file rules compare
 * those once they are complete. A problem doesn't stop the run: a rule that can't read its file
 * returns early and the next one goes on. The list's being empty at the end decides the result.
 */
#include "tools/checker/ContentChecker.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/startup/GameScene.h"
#include "tools/checker/CallWiring.h"
#include "tools/checker/DrawGroups.h"
#include "tools/checker/HotReach.h"
#include "tools/checker/NearDuplicates.h"
#include "tools/checker/PlaceholderReach.h"
#include "tools/checker/ProblemText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <ostream>
#include <regex>
#include <sstream>

namespace partida {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Paths are relative to the resources folder, use forward slashes and must match the names
// LoadDocument gives its files. The first three are folders that FileOf completes with a language,
// so "Texts/LocalizedTexts" and "fr_FR" give "Texts/LocalizedTexts/fr_FR.json".
const char* const kTexts = "Texts/LocalizedTexts";
const char* const kExamples = "Texts/LocalizedExamples";
const char* const kPhrases = "Texts/LocalizedPhrases";
const char* const kLevels = "Parameters/LevelsInfo.json";
const char* const kAvatars = "Parameters/AvatarsInfo.json";

std::string Quoted(std::string_view text) {
    // Appended, not prepended: g++ 12 at -O3 takes an insert at the front for an overlap.
    std::string quoted;
    // The 2 is for the quotes, so the appends below need no further allocation. Quotes inside the
    // text are not escaped, as the result is for reading and not for parsing.
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string FileOf(const std::string& folder, const std::string& language) {
    return folder + "/" + language + ".json";
}

// Empty text counts as blank too, because all_of holds for an empty range. The lambda takes
// unsigned char since std::isspace is undefined for negative values, which the bytes of accented
// UTF-8 letters can be as plain char.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Works byte by byte, so it suits ids of plain ASCII letters. Board ids pass through it before
// they are used for phrase counts and dice folders, while mode ids are used as written.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The placeholders the game fills: the phrases name players; interface texts may name one.
const std::vector<std::string_view> kPhrasePlaceholders{"{turn}", "{otherPlayer}"};
const std::vector<std::string_view> kTextPlaceholders{"{name}"};

// The first brace that is not one of `placeholders`, quoted with what follows it up to its
// closing brace.
std::optional<std::string> StrayBrace(std::string_view text,
                                      const std::vector<std::string_view>& placeholders) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A closing brace met here has no opener, since the branches below either jump over a
        // whole placeholder or return.
        if (text[at] == '}') return Quoted("}");
        if (text[at] != '{') continue;
        const std::string_view rest = text.substr(at);
        const auto known = std::find_if(placeholders.begin(), placeholders.end(),
                                        [&](std::string_view p) { return rest.starts_with(p); });
        if (known != placeholders.end()) {
            // Stops on the placeholder's last byte because the loop adds one more. For "{turn}" at
            // 0 the size is 6, so `at` becomes 5 and the scan goes on at 6, past the closing brace
            // that would otherwise be reported.
            at += known->size() - 1;
            continue;
        }
        // The search starts at 1 to pass the opening brace itself. Meeting another "{" first means
        // this one was never closed: "{nam}" is quoted whole, but "{nam {name}" is quoted from its
        // first brace for at most 20 bytes, enough to find the place without copying a long text
        // into the report.
        const std::size_t close = rest.find_first_of("{}", 1);
        const bool closed = close != std::string_view::npos && rest[close] == '}';
        return Quoted(rest.substr(0, closed ? close + 1 : std::min<std::size_t>(rest.size(), 20)));
    }
    return std::nullopt;
}

// French sets ? ! : ; and » after a space and « before one; a plain space there lets a line
// break leave the mark alone at the start of a line. The first such pair, quoted.
std::optional<std::string> BreakableFrenchSpace(std::string_view text) {
    constexpr std::string_view kOpen = "«";
    constexpr std::string_view kClose = "»";
    constexpr std::string_view kMarks = "?!:;";
    // The scan goes by bytes of UTF-8. A no-break space is encoded without the byte of a plain
    // space, so correctly set text never matches. "Quoi ?" with a plain space returns the quoted
    // pair " ?".
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(kOpen) && rest.substr(kOpen.size()).starts_with(' '))
            return Quoted(rest.substr(0, kOpen.size() + 1));
        if (text[at] != ' ') continue;
        const std::string_view next = rest.substr(1);
        // The closing guillemet takes more than one byte, so it is compared as a string, while the
        // marks below are single bytes and one character is enough.
        if (next.starts_with(kClose)) return Quoted(rest.substr(0, 1 + kClose.size()));
        if (!next.empty() && kMarks.find(next.front()) != std::string_view::npos)
            return Quoted(rest.substr(0, 2));
    }
    return std::nullopt;
}

// Null stands for both an absent member and one that is not a string, so callers need a single
// test. The pointer leads into the parsed document and is good only while that document stays
// unchanged.
const std::string* StringMember(const json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string()) return nullptr;
    return &found->get_ref<const std::string&>();
}

// Keeps a name from content inside the folder it is joined to: "a/b" and ".." are refused,
// "fox.small" is accepted. An empty name passes, so callers rule that out themselves.
bool IsPlainName(const std::string& name) {
    return name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// The JSON library starts its messages with a bracketed exception id. Cutting after the first "] "
// leaves the part with the position and the cause; a message without that mark is kept whole.
std::string ParseMessage(const std::string& what) {
    const auto cut = what.find("] ");
    return cut == std::string::npos ? what : what.substr(cut + 2);
}

} // namespace

// The order matters beyond printing: FirstLanguageWith searches in it, so an earlier language is
// the one named as having a key that another lacks.
const std::vector<std::string>& ContentChecker::Languages() {
    static const std::vector<std::string> languages{"es_ES", "en_US", "de_DE", "fr_FR", "es_419"};
    return languages;
}

// The store is built from the member and not from the parameter, which has been moved from by
// then. Members are initialised in the order of their declaration, so resources_ has to be
// declared before store_.
ContentChecker::ContentChecker(fs::path resources, fs::path code, PhraseMinimums minimums)
    : resources_(std::move(resources)), code_(std::move(code)), minimums_(minimums),
      store_(resources_) {}

// The order of calls is part of the logic. Levels come before languages so that the boards are set
// when phrases are counted, and the same-keys rules wait until all languages have been read.
// Nothing is cleared at the start, so an object is good for one call: a second would find each
// level already in levels_ and report it as a repeat.
bool ContentChecker::Check() {
    LoadDocuments();
    LoadLevels();
    for (const std::string& language : Languages()) {
        CheckTexts(language);
        CheckExamples(language);
        CheckPhrases(language);
    }
    CheckSameKeys(kTexts, "text key", textKeys_);
    CheckSameKeys(kExamples, "examples key", exampleKeys_);
    CheckSameKeys(kPhrases, "phrase category", categories_);
    CheckNamedKeys();
    CheckLevelExamples();
    for (const std::string& language : Languages()) {
        CheckPhraseMinimums(language);
        CheckDraws(language);
    }
    CheckAvatars();
    CheckPictures();
    CheckWiring();
    return problems_.empty();
}

// The counts are printed even when the check fails, so a shortage can be read beside its problem
// line. Counts and the success line go to `out`, problems and the failure line to `err`; the
// result is 0 or 1. The number of JSON files covers those that parsed.
int ContentChecker::Run(std::ostream& out, std::ostream& err) {
    const bool passed = Check();
    counts_.Print(out, minimums_);
    for (const std::string& problem : problems_)
        err << problem << '\n';
    if (passed) {
        out << "\nContent check passed: " << documents_.size() << " JSON files, "
            << Languages().size() << " languages.\n";
        return 0;
    }
    err << "Content check failed: " << problems_.size() << " problem"
        << (problems_.size() == 1 ? "" : "s") << ".\n";
    return 1;
}

// Fills a fresh registry with the components the game itself registers, so a layout is measured
// against what the game offers. The registry is a local that outlives the temporary CallWiring,
// which keeps a reference to it and to documents_.
void ContentChecker::CheckWiring() {
    ComponentRegistry registry;
    GameScene::RegisterComponents(registry);
    CallWiring(registry, store_, documents_)
        .Check(
            [this](const std::string& file, const std::string& problem) { Report(file, problem); });
}

void ContentChecker::Report(const std::string& file, const std::string& problem) {
    problems_.push_back(file + ": " + problem);
}

void ContentChecker::LoadDocuments() {
    std::error_code error;
    // With the folder missing, loading stops here but Check goes on, so each file that a later
    // rule asks for is reported as missing as well.
    if (!fs::is_directory(resources_, error)) {
        Report(resources_.string(), "the content folder is missing");
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(resources_, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes the problem lines come out in the
    // same order on each machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        LoadDocument(file);
}

void ContentChecker::LoadDocument(const fs::path& file) {
    // The generic form uses forward slashes on every platform, which the path constants and the
    // "Texts/" test in CheckNamedKeys rely on.
    const std::string name = fs::relative(file, resources_).generic_string();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The parser keeps only the last of two equal members, so a repeated key would vanish
    // silently; the callback sees every key as it is read.
    std::vector<std::set<std::string>> objects;
    // One set of keys per open object, innermost last, so equal keys in nested or sibling objects
    // don't clash. In {"a": {"a": 1}, "a": 2} the inner "a" goes into its own set, which is
    // dropped at the inner brace; the last "a" then meets the first one in the outer set and is
    // reported.
    const auto watch = [&](int, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::object_start) objects.emplace_back();
        if (event == json::parse_event_t::object_end && !objects.empty()) objects.pop_back();
        if (event == json::parse_event_t::key && !objects.empty() &&
            !objects.back().insert(parsed.get<std::string>()).second) {
            Report(name, "member " + Quoted(parsed.get<std::string>()) + " appears twice");
        }
        // The parser discards a value when its callback returns false, so this stays true even for
        // a repeated key.
        return true;
    };
    try {
        // The right side of an assignment is evaluated first, so a parse that throws leaves no
        // entry in documents_. Document then returns null for the file, and unreadable_ keeps it
        // from calling the file missing too. A file that can't be opened gives empty text, which
        // ends up in the handler as invalid JSON.
        documents_[name] = json::parse(text.str(), watch);
    } catch (const json::exception& failure) {
        unreadable_.insert(name);
        Report(name, "invalid JSON: " + ParseMessage(failure.what()));
    }
}

// Each call for an absent file adds a line, so a rule asks once and keeps the pointer. Null means
// the reason has already been reported and the caller can simply return.
const json* ContentChecker::Document(const std::string& file) {
    if (const auto found = documents_.find(file); found != documents_.end()) return &found->second;
    if (!unreadable_.contains(file)) Report(file, "file is missing");
    return nullptr;
}

void ContentChecker::LoadLevels() {
    const json* levels = Document(kLevels);
    if (!levels) return;
    if (!levels->is_array()) {
        Report(kLevels, "the root is not a list of levels");
        return;
    }
    int number = 0;
    for (const json& entry : *levels)
        LoadLevel(entry, ++number);
    std::vector<std::string> boards;
    for (const Level& level : levels_) {
        if (level.board) boards.push_back(Lower(level.id));
    }
    // Only levels that LoadLevel accepted are in levels_, so a rejected board takes no part in the
    // phrase counts or minimums.
    counts_.SetBoards(std::move(boards));
}

// An entry without a usable id, with a repeated id or with an unknown type is dropped, since later
// rules couldn't name or classify it. Other gaps are reported but the level is kept, with its
// empty fields skipped by the rules that need them.
void ContentChecker::LoadLevel(const json& entry, int number) {
    const std::string label = "level #" + std::to_string(number);
    if (!entry.is_object()) {
        Report(kLevels, label + " is not an object");
        return;
    }
    const std::string* id = StringMember(entry, "id");
    if (!id || IsBlank(*id)) {
        Report(kLevels, label + " has no id");
        return;
    }
    const std::string name = "level " + Quoted(*id);
    if (std::any_of(levels_.begin(), levels_.end(), [&](const Level& l) { return l.id == *id; })) {
        Report(kLevels, name + " appears twice");
        return;
    }
    Level level;
    level.id = *id;
    if (const auto type = entry.find("type"); type != entry.end()) {
        // The type may be written as a name or as its number: "BOARD" or 0, "MODE" or 1. Without a
        // type member the level keeps the default value of `board`.
        level.board = *type == "BOARD" || *type == 0;
        if (!level.board && *type != "MODE" && *type != 1) {
            Report(kLevels, name + " has type " + type->dump() + ", not BOARD or MODE");
            return;
        }
    }
    for (const char* member : {"titleKey", "infoKey", "examplesKey", "buttonSpriteName"}) {
        const std::string* value = StringMember(entry, member);
        if (!value || IsBlank(*value)) Report(kLevels, name + " has no " + member);
    }
    // These two name interface texts and are looked up later by CheckNamedKeys. The examples key
    // belongs to other files, so it is stored in the level for CheckLevelExamples.
    for (const char* member : {"titleKey", "infoKey"}) {
        if (const std::string* key = StringMember(entry, member)) namedKeys_.Add(*key, kLevels);
    }
    if (const std::string* key = StringMember(entry, "examplesKey")) level.examplesKey = *key;
    if (const std::string* sprite = StringMember(entry, "buttonSpriteName"))
        level.buttonSpriteName = *sprite;
    CheckColor(entry, "popupColor", name);
    CheckColor(entry, "gradientColor", name);
    levels_.push_back(std::move(level));
}

void ContentChecker::CheckColor(const json& entry, const char* member, const std::string& level) {
    // regex_match needs the whole string to fit: "#FFAA00" and "#FFAA0080" pass, "#FFF" and
    // "FFAA00" don't. The pattern is static so that it is compiled once and not for each level.
    static const std::regex hex("#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?");
    const std::string* color = StringMember(entry, member);
    if (!color || !std::regex_match(*color, hex)) {
        Report(kLevels, level + " has " + member + " " +
                            (color ? Quoted(*color) : std::string("missing")) +
                            ", not #RRGGBB or #RRGGBBAA");
    }
}

// Gives at most one line per text, because the search stops at the first pair; a text with several
// shows the next one after the first is corrected.
void ContentChecker::CheckFrenchSpaces(const std::string& language, const std::string& file,
                                       const std::string& name, std::string_view text) {
    if (language != "fr_FR") return;
    if (const auto pair = BreakableFrenchSpace(text))
        Report(file, name + " has a breaking space in " + *pair +
                         "; French takes a no-break space (U+00A0) there");
}

void ContentChecker::CheckTexts(const std::string& language) {
    const std::string file = FileOf(kTexts, language);
    const json* texts = Document(file);
    if (!texts) return;
    if (!texts->is_object()) {
        Report(file, "the root is not an object of texts");
        return;
    }
    // Taking the reference creates the language's entry even for an empty object, so CheckSameKeys
    // then lists every key it lacks. A file that couldn't be read returns above and gets no entry,
    // which spares it that list.
    std::set<std::string>& keys = textKeys_[language];
    for (const auto& [key, value] : texts->items()) {
        // Recorded before the value is looked at, so a key with a bad value isn't reported a
        // second time as missing. The chain below stops at the first fault of a text.
        keys.insert(key);
        const std::string name = "text " + Quoted(key);
        if (!value.is_string()) {
            Report(file, name + " is not a string");
        } else if (IsBlank(value.get_ref<const std::string&>())) {
            Report(file, name + " is empty");
        } else if (const auto brace =
                       StrayBrace(value.get_ref<const std::string&>(), kTextPlaceholders)) {
            Report(file, name + " has " + *brace + ", but the only placeholder of texts is {name}");
        } else {
            CheckFrenchSpaces(language, file, name, value.get_ref<const std::string&>());
        }
    }
}

void ContentChecker::CheckExamples(const std::string& language) {
    const std::string file = FileOf(kExamples, language);
    const json* examples = Document(file);
    if (!examples) return;
    if (!examples->is_object()) {
        Report(file, "the root is not an object of example lists");
        return;
    }
    for (const auto& [key, list] : examples->items()) {
        exampleKeys_[language].insert(key);
        const std::string name = "examples " + Quoted(key);
        if (!list.is_array()) {
            Report(file, name + " is not a list of texts");
            continue;
        }
        // Creates the count at 0 before any example is read, and CheckLevelExamples recognises an
        // empty list by that 0. A value that is not a list never gets here and so has no count.
        int& count = exampleCounts_[language][key];
        int number = 0;
        for (const json& example : list) {
            // The number follows the place in the list while `count` takes only usable texts: for
            // ["", "a"] the fault is in #1, and the list ends with number 2 and count 1.
            const std::string item = name + " #" + std::to_string(++number);
            if (!example.is_string() || IsBlank(example.get_ref<const std::string&>())) {
                Report(file, item + " is empty or not a text");
                continue;
            }
            ++count;
            // With no placeholders allowed, any brace at all is a stray one.
            if (const auto brace = StrayBrace(example.get_ref<const std::string&>(), {}))
                Report(file, item + " has " + *brace + ", but examples are shown as written");
            CheckFrenchSpaces(language, file, item, example.get_ref<const std::string&>());
        }
    }
}

void ContentChecker::CheckPhrases(const std::string& language) {
    const std::string file = FileOf(kPhrases, language);
    const json* phrases = Document(file);
    if (!phrases) return;
    if (!phrases->is_object()) {
        Report(file, "the root is not an object of categories");
        return;
    }
    for (const auto& [category, list] : phrases->items()) {
        // The category is recorded even if its list turns out malformed, so the same-keys rule
        // doesn't also call it missing.
        categories_[language].insert(category);
        counts_.AddCategory(language, category);
        CheckCategory(language, file, category, list);
    }
}

void ContentChecker::CheckCategory(const std::string& language, const std::string& file,
                                   const std::string& category, const json& phrases) {
    if (!phrases.is_array()) {
        Report(file, "category " + Quoted(category) + " is not a list of phrases");
        return;
    }
    std::map<std::string, int> seen;
    int number = 0;
    for (const json& phrase : phrases) {
        // Rejected phrases use up a number too, so "#7" is the seventh entry of the list in the
        // file.
        const std::string name = Quoted(category) + " #" + std::to_string(++number);
        const std::string* text = phrase.is_object() ? StringMember(phrase, "text") : nullptr;
        const std::string* games = phrase.is_object() ? StringMember(phrase, "games") : nullptr;
        if (!text || !games) {
            Report(file, name + " needs a string \"text\" and a string \"games\"");
            continue;
        }
        if (IsBlank(*text)) {
            Report(file, name + " is empty");
            continue;
        }
        if (const auto brace = StrayBrace(*text, kPhrasePlaceholders)) {
            Report(file, name + " has " + *brace +
                             ", but the only placeholders are {turn} and {otherPlayer}");
        }
        CheckFrenchSpaces(language, file, name, *text);
        // emplace leaves an existing entry alone, so repeats point to the first occurrence: if #2,
        // #5 and #9 are equal, both later ones are said to repeat #2. The comparison is exact and
        // stays within one category.
        const auto [first, fresh] = seen.emplace(*text, number);
        if (!fresh) {
            Report(file, name + " repeats #" + std::to_string(first->second) + ": " +
                             ProblemText::Excerpt(*text));
            // A repeat is neither counted nor kept for the draw rules, so copies can't help a
            // category reach its minimum. A phrase with a stray brace does go on to both.
            continue;
        }
        counts_.AddPhrase(language, category, *games);
        phrases_[language].push_back({category, number, *text, *games});
    }
}

// An empty result means that no language has the key; callers test for that.
std::string ContentChecker::FirstLanguageWith(const KeysByLanguage& keys,
                                              const std::string& key) const {
    for (const std::string& language : Languages()) {
        const auto own = keys.find(language);
        if (own != keys.end() && own->second.contains(key)) return language;
    }
    return {};
}

void ContentChecker::CheckSameKeys(const std::string& folder, const std::string& noun,
                                   const KeysByLanguage& keys) {
    // The union of all languages' keys is the standard, so no language is the master. If es_ES and
    // fr_FR have a key and de_DE doesn't, de_DE gets one line naming es_ES, the first that has it.
    std::set<std::string> all;
    for (const auto& language : keys)
        all.insert(language.second.begin(), language.second.end());
    for (const std::string& language : Languages()) {
        const auto own = keys.find(language);
        if (own == keys.end()) continue;
        for (const std::string& key : all) {
            if (own->second.contains(key)) continue;
            Report(FileOf(folder, language), "missing " + noun + " " + Quoted(key) + " that " +
                                                 FirstLanguageWith(keys, key) + " has");
        }
    }
}

// Joins the keys that LoadLevel stored with those named here, in layouts and in code, then looks
// each up in the text files. Files under "Texts/" are left out because they define keys instead of
// using them.
void ContentChecker::CheckNamedKeys() {
    for (const std::string card : {"drink", "nhie", "truth", "dare", "event", "hot"})
        namedKeys_.Add(card, "the board's card titles");
    for (const std::string key :
         {"email", "need_help", "write_problem", "instagram_link", "tiktok_link"})
        namedKeys_.Add(key, "the settings popup");
    for (const auto& [file, document] : documents_) {
        if (!file.starts_with("Texts/")) namedKeys_.AddFromLayout(document, file);
    }
    namedKeys_.AddFromCode(code_, code_.filename().string());
    // A key some language has but another lacks is already one line of the same-keys rule.
    for (const auto& [key, source] : namedKeys_.Keys()) {
        // With no text file read, every key would seem unknown; the first condition keeps that one
        // cause from flooding the report.
        if (!textKeys_.empty() && FirstLanguageWith(textKeys_, key).empty())
            Report(source, "text key " + Quoted(key) + " is in none of the text files");
    }
}

void ContentChecker::CheckLevelExamples() {
    for (const Level& level : levels_) {
        if (level.examplesKey.empty()) continue;
        const std::string key = Quoted(level.examplesKey);
        if (!exampleKeys_.empty() && FirstLanguageWith(exampleKeys_, level.examplesKey).empty()) {
            Report(kLevels, "level " + Quoted(level.id) + " names examples " + key +
                                ", which are in none of the example files");
            continue;
        }
        for (const auto& [language, counts] : exampleCounts_) {
            const auto count = counts.find(level.examplesKey);
            // A language whose file lacks the key has no count and is left to the same-keys rule;
            // only a list that exists without a usable text is reported here.
            if (count != counts.end() && count->second == 0) {
                Report(FileOf(kExamples, language),
                       "examples " + key + " of level " + Quoted(level.id) + " are empty");
            }
        }
    }
}

void ContentChecker::CheckPhraseMinimums(const std::string& language) {
    // A language without recorded categories is skipped, so an unreadable phrase file doesn't also
    // produce a line for each minimum.
    if (!categories_.contains(language)) return;
    std::set<std::string> required(PhraseMinimums::ModeDecks().begin(),
                                   PhraseMinimums::ModeDecks().end());
    for (const std::string& board : counts_.Boards()) {
        const auto& categories = PhraseMinimums::CategoriesOf(board);
        required.insert(categories.begin(), categories.end());
        for (const std::string& category : categories)
            CheckMinimum(language, category, board);
    }
    for (const std::string& deck : PhraseMinimums::ModeDecks())
        CheckMinimum(language, deck, std::string(PhraseMinimums::kModeColumn));
    for (const auto& [category, required] : minimums_.CategoryTotals())
        CheckMinimum(language, category, std::string(PhraseMinimums::kAllColumn));
    // A category some language has is already a line of the same-keys rule.
    for (const std::string& category : required) {
        // This catches a category that no language has, which the same-keys rule can't see because
        // it is in no set.
        if (FirstLanguageWith(categories_, category).empty())
            Report(FileOf(kPhrases, language),
                   "no category " + Quoted(category) + ", which a board or a mode deck draws");
    }
}

// The column selects what is counted: a board's id for that board's phrases, or one of the two
// special columns for mode draws and for the whole category. An absent category returns quietly,
// as other rules cover it. Reaching the minimum exactly is enough: with 40 required, 40 passes and
// 39 is reported.
void ContentChecker::CheckMinimum(const std::string& language, const std::string& category,
                                  const std::string& column) {
    if (!counts_.HasCategory(language, category)) return;
    const std::string file = FileOf(kPhrases, language);
    const int count = column == PhraseMinimums::kAllColumn
                          ? counts_.Total(language, category)
                          : counts_.Count(language, category, column);
    const int required = minimums_.Required(category, column);
    if (count >= required) return;
    const std::string found = std::to_string(count) + " " + Quoted(category) + " phrases";
    const std::string needs = " (needs " + std::to_string(required) + ")";
    if (column == PhraseMinimums::kModeColumn) {
        Report(file, "a mode draw has " + found + " without \"couple\"" + needs);
    } else if (column == PhraseMinimums::kAllColumn) {
        Report(file, "the category has " + found + " in all" + needs);
    } else {
        Report(file, "board " + Quoted(column) + " has " + found + needs);
    }
}

void ContentChecker::CheckDraws(const std::string& language) {
    const auto phrases = phrases_.find(language);
    if (phrases == phrases_.end()) return;
    std::vector<std::string> decks;
    for (const Level& level : levels_) {
        if (!level.board) decks.push_back(level.id);
    }
    const DrawGroups groups(counts_.Boards(), decks);
    // The list deduces one function pointer type, so a further rule must share this signature: it
    // takes the language's accepted phrases and the draw groups, and returns problem lines without
    // a file name, which is added here.
    for (const auto rule : {NearDuplicates::Check, PlaceholderReach::Check, HotReach::Check}) {
        for (const std::string& problem : rule(phrases->second, groups))
            Report(FileOf(kPhrases, language), problem);
    }
}

void ContentChecker::CheckAvatars() {
    const json* avatars = Document(kAvatars);
    if (!avatars) return;
    if (!avatars->is_array() || avatars->empty()) {
        Report(kAvatars, "the root is not a list of avatars, or holds none");
        return;
    }
    int number = 0;
    for (const json& avatar : *avatars) {
        const std::string name = "avatar #" + std::to_string(++number);
        const std::string* sprite =
            avatar.is_object() ? StringMember(avatar, "spriteName") : nullptr;
        if (!sprite || IsBlank(*sprite)) {
            Report(kAvatars, name + " has no spriteName");
            continue;
        }
        RequirePicture("Avatars", *sprite, kAvatars, name);
    }
}

// Works from levels_, so it needs LoadLevels to have run. A mode needs a card background named by
// its id; a board needs a dice folder named by its id in lower case.
void ContentChecker::CheckPictures() {
    for (const Level& level : levels_) {
        const std::string name = "level " + Quoted(level.id);
        if (!level.buttonSpriteName.empty())
            RequirePicture("LevelButtons", level.buttonSpriteName, kLevels, name);
        if (!level.board) {
            RequirePicture("Cards/Background", level.id, kLevels, "mode " + name);
            continue;
        }
        const std::string dice = "Dices/" + Lower(level.id);
        const std::size_t faces = store_.LoadAllPictures(dice).size();
        if (faces != 7) {
            Report(dice, "holds " + std::to_string(faces) +
                             " pictures; a die needs 7 (faces 1 to 6, then the idle face)");
        }
    }
    // CheckNamedKeys holds the same six names as text keys. The lists are separate, so a change to
    // one doesn't reach the other.
    for (const std::string style : {"drink", "nhie", "truth", "dare", "event", "hot"}) {
        RequirePicture("Cards/Front", style, "Cards/Front", "card style " + Quoted(style));
        RequirePicture("Cards/Back", style, "Cards/Back", "card style " + Quoted(style));
    }
    for (const std::string& language : Languages())
        RequirePicture("LanguageSprites", language, "LanguageSprites", "language " + language);
}

// The name is tested before the store is asked, so a name with path parts is reported for what it
// is and no picture outside `folder` is looked up. `file` is where the problem is listed, which is
// the file naming the picture or, for fixed names, the picture folder.
void ContentChecker::RequirePicture(const std::string& folder, const std::string& name,
                                    const std::string& file, const std::string& what) {
    const std::string path = folder + "/" + name;
    if (!IsPlainName(name)) {
        Report(file, what + " names " + Quoted(name) + ", which is not a plain file name");
    } else if (!store_.LoadPicture(path)) {
        Report(file, what + " needs the picture " + path + " (.svg or .png), which is missing");
    }
}

} // namespace partida
