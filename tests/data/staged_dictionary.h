// The shipped vocabulary as the build stages it for the program, loaded once per test binary.
#pragma once

#include <filesystem>
#include <memory>

#include "dictionary/dictionary.h"
#include "dictionary/settings_store.h"

namespace tervolan::testing {

inline const dictionary::Dictionary& StagedDictionary() {
    static const std::unique_ptr<dictionary::Dictionary> dict = [] {
        auto d = std::make_unique<dictionary::Dictionary>(std::filesystem::path(TERVOLAN_STAGE));
        dictionary::LoadReadOnly(*d);
        return d;
    }();
    return *dict;
}

}  // namespace tervolan::testing
