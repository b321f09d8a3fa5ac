// Lookup and start-up speed at the capacity limit (110,001 entries), each figure beside
// its plain reference measured in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "dictionary/dictionary.h"
#include "dictionary/index_guard.h"
#include "dictionary/settings_store.h"
#include "lookup/affix_rules.h"
#include "lookup/find_entries.h"
#include "lookup/word_index.h"
#include "vocab_generator.h"

namespace fs = std::filesystem;
using namespace tervolan;

namespace {

// Loaded: one prepared dictionary for one vocabulary shape. It holds the directory the files were
// written to, the dictionary loaded from that directory, and 32 seven-letter words that find no
// entry, which the miss benchmarks use.
struct Loaded {
    fs::path dir;
    std::unique_ptr<dictionary::Dictionary> dict;
    std::vector<std::u16string> misses;
};

// which selects the shape: 0 is one form per record, 1 is three forms per record, and it must be
// one of these two cache slots. Each shape is built on its first use and kept for the rest of the
// run, so every benchmark on that shape shares the same files and dictionary.
Loaded& Data(int which) {
    static std::unique_ptr<Loaded> cache[2];
    if (cache[which]) return *cache[which];
    auto l = std::make_unique<Loaded>();
    l->dir = fs::temp_directory_path() / ("tervolan-bench-" + std::to_string(which));
    // The directory is emptied first so that files left by an earlier run, an old inex.txt among
    // them, cannot mix with the vocabulary written next.
    fs::remove_all(l->dir);
    bench::WriteVocabulary(l->dir, which == 0 ? bench::kOneFormEach : bench::kThreeFormsEach);
    dictionary::Dictionary first(l->dir);
    dictionary::LoadAtStartup(first);  // rebuilds inex.txt
    // The dictionary that is kept is a second load over the same directory. It therefore starts
    // with the index the first load wrote, as a restart would.
    l->dict = std::make_unique<dictionary::Dictionary>(l->dir);
    dictionary::LoadAtStartup(*l->dict);
    // A fixed seed gives the same miss list on every run.
    std::mt19937 rng(7);
    const std::u16string letters = u"\u0627\u0644\u064A\u0645\u0648\u0646\u0631\u062A\u0639\u0628";
    // Random seven-letter words are drawn from ten letters, and only those that find nothing are
    // kept. The loop ends once 32 are kept, so it depends on most such words missing.
    while (l->misses.size() < 32) {
        std::u16string w;
        for (int i = 0; i < 7; ++i) w += letters[rng() % letters.size()];
        if (lookup::FindEntries(*l->dict, w).MatchCount == 0) l->misses.push_back(w);
    }
    cache[which] = std::move(l);
    return *cache[which];
}

// The cascade and scan done by walking each stretch key by key: the reference the key map
// must beat.
int PlainArabicLookup(const dictionary::Dictionary& d, std::u16string word) {
    // CheckIndex narrows the key to a stretch of IndexList, from through to inclusive. Each
    // position in it is then compared with the key exactly. With firstOnly the walk stops at the
    // first equal key, because the cascade only asks whether a key exists. If from is greater than
    // to, the count is zero.
    auto scan = [&](const std::u16string& key, bool firstOnly) {
        int32_t from = 0, to = 0;
        d.CheckIndex(key, from, to);
        int hits = 0;
        // This linear walk over the stretch is the cost that the plain reference measures.
        for (int32_t p = from; p <= to; ++p) {
            if (d.IndexList[p].Key == key) {
                ++hits;
                if (firstOnly) break;
            }
        }
        return hits;
    };
    // Affix rules are tried in table order. The first candidate that the index holds replaces the
    // word and ends the cascade. The one exception is kConditionalRow, which keeps going while the
    // new word has six letters or fewer. For example, a 5-letter result from that row goes on
    // through the later rules.
    for (int r = 0; r < lookup::kAffixRuleCount; ++r) {
        const auto& rule = lookup::AffixRules[r];
        auto c =
            lookup::MakeCandidate(word, rule.sAwal, rule.sAkhir, rule.TambahAwal, rule.TambahAkhir);
        // c is empty when the rule does not apply to the word, and that rule is skipped.
        if (c && scan(*c, true)) {
            word = *c;
            if (r != lookup::kConditionalRow || word.size() > 6) break;
        }
    }
    // The final count walks the whole stretch for the word, which is either replaced by the
    // cascade or left as given.
    return scan(word, false);
}

// range(0) is the vocabulary shape. The 32 misses are cycled so that each iteration looks up the
// next one.
void BM_ArabicMiss(benchmark::State& state) {
    Loaded& l = Data(static_cast<int>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) {
        // DoNotOptimize keeps the result alive, so the lookup cannot be dropped as unused.
        auto r = lookup::FindEntries(*l.dict, l.misses[i++ % l.misses.size()]);
        benchmark::DoNotOptimize(r);
    }
}

// Misses that match every proclitic and enclitic run the second look can peel: the most
// splits it ever tries.
void BM_ArabicMissStackedClitics(benchmark::State& state) {
    // The three words are built to fit every clitic run, so each one costs the most splits while
    // still finding nothing.
    Loaded& l = Data(static_cast<int>(state.range(0)));
    const std::u16string words[] = {
        u"\u0627\u0641\u0628\u062B\u0638\u063A\u0636\u0646\u0643\u0645\u0648\u0647"
        u"\u0627",  // افبثظغضنكموها
        u"\u0648\u0644\u062B\u0638\u063A\u0636\u0646\u0647\u0645\u0627",  // ولثظغضنهما
        u"\u0641\u0633\u062B\u0638\u063A\u0636\u062A\u0645\u0648\u0647\u0627",  // فسثظغضتموها
    };
    // Any word that turns out to match reports the run as an error instead of timing a hit.
    for (const auto& w : words)
        if (lookup::FindEntries(*l.dict, w).MatchCount != 0) state.SkipWithError("not a miss");
    size_t i = 0;
    for (auto _ : state) {
        auto r = lookup::FindEntries(*l.dict, words[i++ % 3]);
        benchmark::DoNotOptimize(r);
    }
}

// The same shape and the same misses go through PlainArabicLookup, so its figure sits beside
// BM_ArabicMiss.
void BM_ArabicMissPlainScan(benchmark::State& state) {
    Loaded& l = Data(static_cast<int>(state.range(0)));
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainArabicLookup(*l.dict, l.misses[i++ % l.misses.size()]));
}

// Only shape 0 is used. The matches counter comes from one extra call after the timed loop, so
// that call is not timed.
void BM_IndonesianScan(benchmark::State& state) {
    Loaded& l = Data(0);
    for (auto _ : state) benchmark::DoNotOptimize(lookup::FindEntries(*l.dict, u"tasa"));
    state.counters["matches"] = lookup::FindEntries(*l.dict, u"tasa").MatchCount;
}

// The reference counts the EntryList lines that contain the pattern as a plain substring, one pass
// over every line per iteration.
void BM_IndonesianPlainSubstring(benchmark::State& state) {
    Loaded& l = Data(0);
    for (auto _ : state) {
        int n = 0;
        for (const auto& e : l.dict->EntryList) n += e.find(u"tasa") != std::u16string::npos;
        benchmark::DoNotOptimize(n);
    }
}

// The pattern is twenty "*a" pairs followed by "*b", 42 characters in all, so it has 21 stars to
// place against each line.
void BM_IndonesianPathological(benchmark::State& state) {
    Loaded& l = Data(0);
    std::u16string pattern;
    for (int i = 0; i < 20; ++i) pattern += u"*a";
    pattern += u"*b";
    for (auto _ : state) benchmark::DoNotOptimize(lookup::FindEntries(*l.dict, pattern));
}

// Each iteration constructs a dictionary and loads it from a directory that already holds
// inex.txt, as written by Data.
void BM_StartupLoad(benchmark::State& state) {
    Loaded& l = Data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        dictionary::Dictionary d(l.dir);
        benchmark::DoNotOptimize(dictionary::LoadAtStartup(d));
    }
}

// inex.txt is deleted with the timer paused, so each timed load has to rebuild it. The last load
// writes it again, so later benchmarks still find it.
void BM_Rebuild(benchmark::State& state) {
    Loaded& l = Data(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(l.dir / "inex.txt");
        state.ResumeTiming();
        dictionary::Dictionary d(l.dir);
        benchmark::DoNotOptimize(dictionary::LoadAtStartup(d));
    }
}

// The guard's hash runs over the whole vocabulary at every start.
void BM_GuardHash(benchmark::State& state) {
    // Shape 1's mufrodat.txt is read into memory once, before timing, so the loop times only the
    // hash.
    Loaded& l = Data(1);
    std::ifstream in(l.dir / "mufrodat.txt", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string vocabulary = bytes.str();
    for (auto _ : state) benchmark::DoNotOptimize(dictionary::ContentHash(vocabulary));
    // The byte count is iterations times file size, which lets the library report throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * vocabulary.size()));
}

// Words builds the WordIndex for a shape on first use and caches it like Data does. Building it
// loads that shape's dictionary first if needed.
const lookup::WordIndex& Words(int which) {
    static std::unique_ptr<lookup::WordIndex> cache[2];
    if (!cache[which]) cache[which] = std::make_unique<lookup::WordIndex>(*Data(which).dict);
    return *cache[which];
}

// Built once per load: beside the window on a second thread, or in the CLI when asked.
void BM_WordIndexBuild(benchmark::State& state) {
    Loaded& l = Data(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(lookup::WordIndex(*l.dict));
    // The counters come from a separate build after the loop, so the timed builds stay untouched.
    const lookup::WordIndex index(*l.dict);
    state.counters["arabic"] = static_cast<double>(index.ArabicWordCount());
    state.counters["meaning"] = static_cast<double>(index.MeaningWordCount());
}

// Suggestions for words that find nothing: random misses, and listed keys with a letter
// swapped for a confusable one (the search the weighting is for).
void BM_SuggestArabic(benchmark::State& state) {
    // The inputs are the 32 misses plus altered IndexList keys, up to 64 words in all.
    Loaded& l = Data(static_cast<int>(state.range(0)));
    const lookup::WordIndex& index = Words(static_cast<int>(state.range(0)));
    std::vector<std::u16string> words = l.misses;
    // Every 997th key is sampled. With 110,001 entries that gives about 111 candidates, and the
    // loop stops once 64 words are held.
    for (size_t p = 0; words.size() < 64 && p < l.dict->IndexList.size(); p += 997) {
        std::u16string w = l.dict->IndexList[p].Key;
        for (char16_t& c : w)
            if (c == u'\u0633')
                c = u'\u0635';  // س → ص
            else if (c == u'\u062A')
                c = u'\u0637';                             // ت → ط
        // A letter is doubled at index 2, so a 4-letter key becomes 5 letters. Keys shorter than
        // four letters keep only the swaps.
        if (w.size() >= 4) w.insert(w.begin() + 2, w[2]);  // and a doubled letter
        // A changed key that still finds an entry is dropped, so every input really needs
        // suggestions.
        if (!lookup::FindEntries(*l.dict, w).Found) words.push_back(w);
    }
    size_t i = 0, offered = 0;
    for (auto _ : state) {
        auto s = index.Suggest(words[i++ % words.size()]);
        offered += s.size();
        benchmark::DoNotOptimize(s);
    }
    // kAvgIterations divides the total by the iteration count, giving the mean number of
    // suggestions per call.
    state.counters["offered"] =
        benchmark::Counter(static_cast<double>(offered), benchmark::Counter::kAvgIterations);
}

void BM_SuggestIndonesian(benchmark::State& state) {
    const lookup::WordIndex& index = Words(0);
    const std::u16string words[] = {u"mkanrasa", u"bertasaku", u"pmenkan", u"sunyaraa",
                                    u"tasakan bukuseter"};
    // range(0) from DenseRange(0, 4) picks one of the five Indonesian inputs, one per benchmark
    // run.
    const std::u16string& word = words[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(index.Suggest(word));
    state.counters["offered"] = static_cast<double>(index.Suggest(word).size());
}

// One keystroke's list; two letters is the widest prefix the box asks for.
void BM_Complete(benchmark::State& state) {
    const lookup::WordIndex& index = Words(0);
    const std::u16string words[] = {u"ma",           u"ka",           u"ber",
                                    u"\u0627\u0644", u"\u0645\u0646", u"\u064A\u062A\u0628"};
    size_t i = 0;
    // The six prefixes, Latin and Arabic, are cycled in turn against shape 0.
    for (auto _ : state) benchmark::DoNotOptimize(index.Complete(words[i++ % std::size(words)]));
}

}  // namespace

// Arg sets range(0), the vocabulary shape passed to Data and Words. Unit only sets the unit the
// time is reported in.
BENCHMARK(BM_WordIndexBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestArabic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestIndonesian)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Complete)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GuardHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArabicMiss)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArabicMissStackedClitics)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArabicMissPlainScan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndonesianScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndonesianPlainSubstring)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndonesianPathological)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The rebuild runs exactly five iterations, and each one deletes and rewrites the index.
BENCHMARK(BM_Rebuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
