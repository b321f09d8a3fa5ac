// Deterministic large vocabularies for benchmarks: Arabic forms drawn with a realistic
// letter distribution, Indonesian-looking meanings. Same seed, same files.
#pragma once

#include <filesystem>
#include <string>

namespace tervolan::bench {

struct VocabularyShape {
    int records;
    int formsPerRecord;
};

inline constexpr VocabularyShape kOneFormEach{110000, 1};
inline constexpr VocabularyShape kThreeFormsEach{36667, 3};  // 110,001 index entries

// Writes mufrodat.txt, Abjad.txt and Dict.txt (Windows-1256, CR LF) into dir.
void WriteVocabulary(const std::filesystem::path& dir, VocabularyShape shape, unsigned seed = 1);

}  // namespace tervolan::bench
