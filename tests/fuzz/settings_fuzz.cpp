// The settings readers over a settings file of any bytes: every value reads as a number in
// its field's range or as the default, and what is read survives a save and a second read.
// The lines of the input are also parsed directly as stored numbers.
#include <QCoreApplication>
#include <cmath>
#include <fstream>

#include "dictionary/settings_store.h"
#include "fuzz_support.h"
#include "options/appearance_settings.h"
#include "options/setting_values.h"
#include "options/tips_setting.h"
#include "shell/qsettings_store.h"

using namespace tervolan;
namespace fs = std::filesystem;

namespace {

void CheckNumber(std::string_view text) {
    if (auto v = options::ParseInt16(text))
        FUZZ_CHECK(options::ParseInt16(std::to_string(*v)) == v);
    if (auto v = options::ParseInt32(text))
        FUZZ_CHECK(options::ParseInt32(std::to_string(*v)) == v);
    if (auto v = options::ParseColorValue(text))
        FUZZ_CHECK(options::ParseColorValue(options::FormatColorValue(*v)) == v);
    if (auto v = options::ParseSingle(text)) {
        FUZZ_CHECK(std::isfinite(*v));
        FUZZ_CHECK(options::ParseSingle(options::FormatSingle(*v)) == v);
    }
}

const fs::path& ConfigDir() {
    static const fs::path dir = [] {
        fs::path d = fuzz::ScratchDir() / "config";
        fs::create_directories(d / "Tervolan");
        // Read before the first QSettings is made, so it must be set first.
        ::setenv("XDG_CONFIG_HOME", d.c_str(), 1);
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Bytes(data, size);
    for (size_t start = 0; start <= bytes.size();) {
        size_t end = std::min(bytes.find('\n', start), bytes.size());
        CheckNumber(bytes.substr(start, end - start));
        start = end + 1;
    }

    // A new name each time: QSettings keeps files it has read in a cache.
    static int run = 0;
    const std::string app = "fuzz" + std::to_string(run++);
    const fs::path file = ConfigDir() / "Tervolan" / (app + ".conf");
    std::ofstream(file, std::ios::binary) << bytes;
    shell::QSettingsStore store;
    const options::AppearanceSettings read = options::ReadAppearanceSettings(store, app);
    const int tips = options::ReadShowTipsAtStartup(store, app);
    FUZZ_CHECK(tips >= 0 && tips <= 2);
    fs::remove(file);

    dictionary::MemorySettingsStore copy;
    options::SaveAppearanceSettings(read, copy, app);
    FUZZ_CHECK(options::ReadAppearanceSettings(copy, app) == read);
    return 0;
}
