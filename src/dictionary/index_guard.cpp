/*
 * Turns file bytes into guard lines of name, decimal byte count and 64-bit FNV-1a hash. The
 * vocabulary's line always comes before the alphabet's, so two guards can be compared as plain
 * text.
 */
#include "index_guard.h"

#include <cstdio>

namespace tervolan::dictionary {

std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string GuardLine(std::string_view name, std::string_view bytes) {
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(ContentHash(bytes)));
    return std::string(name) + ' ' + std::to_string(bytes.size()) + ' ' + hash + "\r\n";
}

std::string DescribeIndexSource(std::string_view vocabularyBytes, std::string_view alphabetBytes) {
    return GuardLine("mufrodat.txt", vocabularyBytes) + GuardLine("Abjad.txt", alphabetBytes);
}

}  // namespace tervolan::dictionary
