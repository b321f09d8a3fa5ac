// File access for the data directory: case-insensitive names, whole-file reads,
// and writes that replace a file only once the new one is complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tervolan::dictionary {

// The path of `name` in `dir`, matching an existing file regardless of letter case;
// dir / name when no file matches.
std::filesystem::path ResolveDataFile(const std::filesystem::path& dir, std::string_view name);

// Whole file as bytes; throws LoadError(name, 0, reason) when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path, const std::string& name);

// Writes to a temporary file beside `path`, then renames it into place.
// Throws LoadError(name, 0, reason) on failure; the old file is then untouched.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& name,
                         std::string_view bytes);

// Byte length of a file, or -1 when it does not exist.
std::int64_t FileLength(const std::filesystem::path& path);

}  // namespace tervolan::dictionary
