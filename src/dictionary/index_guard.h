// What a stored index was built from, kept in inex.guard beside inex.txt, so that a changed
// vocabulary or alphabet always causes a rebuild and each data folder answers for itself.
// DescribeIndexSource(vocabularyBytes, alphabetBytes) ==
//     "mufrodat.txt 1234 9a0f...\r\nAbjad.txt 84 51c2...\r\n"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tervolan::dictionary {

inline constexpr std::string_view kIndexGuardFile = "inex.guard";

// 64-bit FNV-1a of the bytes: cheap (a few ms for a 2 MB vocabulary) and sees every edit,
// including those that keep the length or the modification time.
std::uint64_t ContentHash(std::string_view bytes);

// One guard line: "name length hash\r\n".
std::string GuardLine(std::string_view name, std::string_view bytes);

// The guard text for the two files the stored index depends on.
std::string DescribeIndexSource(std::string_view vocabularyBytes, std::string_view alphabetBytes);

}  // namespace tervolan::dictionary
