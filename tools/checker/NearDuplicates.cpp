#include "tools/checker/NearDuplicates.h"

#include "tools/checker/PhraseWords.h"
#include "tools/checker/ProblemText.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>

namespace partida {

namespace {

using WordIds = std::vector<std::uint32_t>;

// A phrase ready for comparing: its words as numbers (equal words, equal numbers) and where
// its own words start, after its category's formula.
struct Prepared {
    std::vector<PhraseWords::Word> words;
    WordIds ids;
    std::size_t bodyStart = 0;
    std::uint64_t textHash = 0;
    // One hash per run of NearDuplicates::kRunWords words of the body, each run once.
    std::vector<std::uint64_t> runHashes;

    std::span<const std::uint32_t> Body() const {
        return std::span<const std::uint32_t>(ids).subspan(bodyStart);
    }
};

// Two phrases that meet, by their places in the list, and the first group where they do.
struct Meeting {
    std::size_t first = 0;
    std::size_t second = 0;
    bool operator<(const Meeting& other) const {
        return std::tie(first, second) < std::tie(other.first, other.second);
    }
};

std::uint64_t HashOf(std::span<const std::uint32_t> ids) {
    std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ ids.size();
    for (const std::uint32_t id : ids) {
        hash ^= id;
        hash *= 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    return hash;
}

std::vector<Prepared> Prepare(const std::vector<CheckedPhrase>& phrases) {
    std::unordered_map<std::string, std::uint32_t> numbers;
    std::vector<Prepared> prepared;
    prepared.reserve(phrases.size());
    for (const CheckedPhrase& phrase : phrases) {
        Prepared entry;
        entry.words = PhraseWords::Of(phrase.text);
        for (const PhraseWords::Word& word : entry.words) {
            const auto [found, fresh] =
                numbers.emplace(word.folded, static_cast<std::uint32_t>(numbers.size()));
            entry.ids.push_back(found->second);
        }
        prepared.push_back(std::move(entry));
    }
    return prepared;
}

// Grows one word at a time while more than half of the category, and at least three of its
// phrases, go on with the same word and have more words after it.
WordIds FormulaOf(const std::vector<Prepared>& prepared, const std::vector<std::size_t>& members) {
    constexpr std::size_t kFewest = 3;
    WordIds formula;
    std::vector<std::size_t> sharing = members;
    for (;;) {
        const std::size_t length = formula.size();
        std::map<std::uint32_t, std::size_t> next;
        for (const std::size_t index : sharing) {
            if (prepared[index].ids.size() > length + 1) ++next[prepared[index].ids[length]];
        }
        const auto best = std::max_element(next.begin(), next.end(),
                                           [](auto a, auto b) { return a.second < b.second; });
        if (best == next.end() || best->second < kFewest || 2 * best->second <= members.size())
            return formula;
        formula.push_back(best->first);
        std::erase_if(sharing, [&](std::size_t index) {
            const WordIds& ids = prepared[index].ids;
            return ids.size() <= length + 1 || ids[length] != best->first;
        });
    }
}

void HashRuns(Prepared& entry, std::size_t run) {
    entry.textHash = HashOf(entry.ids);
    const auto body = entry.Body();
    for (std::size_t at = 0; at + run <= body.size(); ++at)
        entry.runHashes.push_back(HashOf(body.subspan(at, run)));
    std::sort(entry.runHashes.begin(), entry.runHashes.end());
    entry.runHashes.erase(std::unique(entry.runHashes.begin(), entry.runHashes.end()),
                          entry.runHashes.end());
}

void SetFormulas(const std::vector<CheckedPhrase>& phrases, std::vector<Prepared>& prepared) {
    std::map<std::string, std::vector<std::size_t>> categories;
    for (std::size_t index = 0; index < phrases.size(); ++index)
        categories[phrases[index].category].push_back(index);
    for (const auto& [category, members] : categories) {
        const WordIds formula = FormulaOf(prepared, members);
        if (formula.empty()) continue;
        for (const std::size_t index : members) {
            const WordIds& ids = prepared[index].ids;
            if (ids.size() > formula.size() &&
                std::equal(formula.begin(), formula.end(), ids.begin()))
                prepared[index].bodyStart = formula.size();
        }
    }
}

// Every pair of `buckets`' members that is not yet known meets in `group`; a bucket of
// `stock` members or more is house wording and pairs nobody.
template <typename Buckets>
void AddPairs(const Buckets& buckets, std::size_t group, std::map<Meeting, std::size_t>& found,
              std::size_t stock = SIZE_MAX) {
    for (const auto& [hash, members] : buckets) {
        if (members.size() >= stock) continue;
        for (std::size_t a = 0; a < members.size(); ++a) {
            for (std::size_t b = a + 1; b < members.size(); ++b)
                found.emplace(Meeting{members[a], members[b]}, group);
        }
    }
}

// The pairs that share a whole text or a run of `run` words in some group, with the first
// group where they do.
std::map<Meeting, std::size_t> Candidates(const std::vector<CheckedPhrase>& phrases,
                                          const std::vector<Prepared>& prepared,
                                          const DrawGroups& groups) {
    std::map<Meeting, std::size_t> found;
    for (std::size_t group = 0; group < groups.All().size(); ++group) {
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> texts;
        std::unordered_map<std::uint64_t, std::vector<std::size_t>> runs;
        for (std::size_t index = 0; index < phrases.size(); ++index) {
            if (!DrawGroups::Draws(groups.All()[group], phrases[index])) continue;
            texts[prepared[index].textHash].push_back(index);
            for (const std::uint64_t hash : prepared[index].runHashes)
                runs[hash].push_back(index);
        }
        AddPairs(texts, group, found);
        AddPairs(runs, group, found, NearDuplicates::kStockPhrases);
    }
    return found;
}

// The longest run of words two bodies share: where it starts in the first one, and its length.
std::pair<std::size_t, std::size_t> LongestSharedRun(std::span<const std::uint32_t> a,
                                                     std::span<const std::uint32_t> b) {
    std::vector<std::size_t> previous(b.size() + 1, 0);
    std::vector<std::size_t> current(b.size() + 1, 0);
    std::pair<std::size_t, std::size_t> best{0, 0};
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            current[j] = a[i - 1] == b[j - 1] ? previous[j - 1] + 1 : 0;
            if (current[j] > best.second) best = {i - current[j], current[j]};
        }
        std::swap(previous, current);
    }
    return best;
}

} // namespace

std::vector<std::string> NearDuplicates::Check(const std::vector<CheckedPhrase>& phrases,
                                               const DrawGroups& groups) {
    std::vector<Prepared> prepared = Prepare(phrases);
    SetFormulas(phrases, prepared);
    for (Prepared& entry : prepared)
        HashRuns(entry, kRunWords);
    std::vector<std::string> problems;
    for (const auto& [pair, group] : Candidates(phrases, prepared, groups)) {
        const Prepared& first = prepared[pair.first];
        const std::string names = ProblemText::Name(phrases[pair.first]) + " and " +
                                  ProblemText::Name(phrases[pair.second]);
        const std::string where = " (both drawn in " + DrawGroups::Name(groups.All()[group]) + ")";
        if (first.ids == prepared[pair.second].ids) {
            problems.push_back(names + " say the same" + where + ": " +
                               ProblemText::Excerpt(phrases[pair.first].text));
            continue;
        }
        const auto [start, length] = LongestSharedRun(first.Body(), prepared[pair.second].Body());
        // Equal hashes of different words share nothing.
        if (length < static_cast<std::size_t>(kRunWords)) continue;
        const std::size_t from = first.words[first.bodyStart + start].begin;
        const std::size_t to = first.words[first.bodyStart + start + length - 1].end;
        problems.push_back(names + " share the words " +
                           ProblemText::Excerpt(
                               std::string_view(phrases[pair.first].text).substr(from, to - from)) +
                           where);
    }
    return problems;
}

} // namespace partida
