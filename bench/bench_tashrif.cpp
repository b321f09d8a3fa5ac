// Tashrif engine speed: one full table (analysis, six rows, amr, nouns) and every verb of the
// shipped vocabulary conjugated with its unvowelled forms derived, as the import does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "dictionary/data_check.h"
#include "morphology/tashrif.h"

namespace {

using tervolan::morphology::Conjugate;

// Five vowelled entries are cycled, one of them with only two dash-separated parts, so successive
// calls conjugate different verb shapes.
void BM_OneTashrif(benchmark::State& state) {
    const std::u16string verbs[] = {u"نَصَرَ – يَنْصُرُ – نَصْرًا", u"قَالَ – يَقُولُ – قَوْلًا",
                                    u"رَمَى – يَرْمِي – رَمْيًا", u"اِسْتَقَامَ – يَسْتَقِيمُ", u"رَأَى – يَرَى – رُؤْيَةً"};
    size_t i = 0;
    for (auto _ : state) {
        auto r = Conjugate(verbs[i++ % 5]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_OneTashrif)->Unit(benchmark::kMicrosecond);

// Every .tsv in the vocabulary directory is read in sorted path order, since directory_iterator
// gives no fixed order. Only entries of kind 1 are kept. Parse problems are collected and not used
// further.
std::vector<tervolan::dictionary::TsvEntry> VocabularyVerbs() {
    std::vector<tervolan::dictionary::Problem> problems;
    std::vector<tervolan::dictionary::TsvEntry> verbs;
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(TERVOLAN_VOCABULARY_DIR))
        if (f.path().extension() == ".tsv") files.push_back(f.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        for (auto& e : tervolan::dictionary::ReadTsv(f, problems))
            if (e.kind == 1) verbs.push_back(std::move(e));
    return verbs;
}

// The verbs are read once before timing. Each iteration conjugates every verb with its root and
// adds up the unvowelled forms of the tables that were produced.
void BM_AllVocabularyVerbsWithForms(benchmark::State& state) {
    const auto verbs = VocabularyVerbs();
    size_t forms = 0;
    for (auto _ : state) {
        // forms is reset on each pass, so the counter reports one full pass rather than a sum over
        // iterations.
        forms = 0;
        for (const auto& v : verbs) {
            auto r = Conjugate(v.headword, v.root);
            if (r.table) forms += tervolan::morphology::UnvowelledForms(*r.table).size();
        }
        benchmark::DoNotOptimize(forms);
    }
    state.counters["verbs"] = static_cast<double>(verbs.size());
    state.counters["forms"] = static_cast<double>(forms);
}
BENCHMARK(BM_AllVocabularyVerbsWithForms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
