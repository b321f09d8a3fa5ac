// Test support: a private copy of the shipped data files (built into the stage folder), so
// that a test may load, rebuild or delete them freely.
#pragma once

#include <filesystem>

#include "support/temp_data_dir.h"

namespace tervolan::testing {

inline void CopyStagedData(const TempDataDir& dir, bool withIndex = true) {
    const std::filesystem::path stage(TERVOLAN_STAGE_DIR);
    for (const char* name :
         {"mufrodat.txt", "Akar.txt", "Dict.txt", "Abjad.txt", "inex.txt", "inex.guard"}) {
        if (!withIndex && std::string(name).starts_with("inex.")) continue;
        std::filesystem::copy_file(stage / name, dir.path() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace tervolan::testing
