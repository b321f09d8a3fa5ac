// Test fixture support: a temporary data directory with files written in Windows-1256,
// and a dictionary loaded from it the way start-up loads it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "dictionary/cp1256.h"
#include "dictionary/data_check.h"
#include "dictionary/dictionary.h"
#include "dictionary/settings_store.h"

namespace tervolan::testing {

class TempDataDir {
  public:
    TempDataDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("tervolan-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

    // Writes raw bytes.
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    // Writes UTF-8 text converted to Windows-1256.
    void Write(const std::string& name, const std::string& utf8) const {
        WriteBytes(name, dictionary::EncodeCp1256(dictionary::FromUtf8(utf8)));
    }
    std::string Read(const std::string& name) const { return ReadFile(path_ / name); }
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

    // The standard 28-letter alphabet, ي last.
    void WriteAlphabet() const {
        Write("Abjad.txt",
              "ا\r\nب\r\nت\r\nث\r\nج\r\nح\r\nخ\r\nد\r\nذ\r\nر\r\nز\r\nس\r\nش\r\nص\r\nض\r\nط\r\n"
              "ظ\r\nع\r\nغ\r\nف\r\nق\r\nك\r\nل\r\nم\r\nن\r\nه\r\nو\r\nي\r\n");
    }

  private:
    std::filesystem::path path_;
};

inline std::u16string U(const std::string& utf8) {
    return dictionary::FromUtf8(utf8);
}
inline std::string U8(std::u16string_view s) {
    return dictionary::ToUtf8(s);
}

// A record line of mufrodat.txt with every text field quoted.
inline std::string Record(int kind, const std::string& meaning, const std::string& arabic,
                          const std::string& forms) {
    return std::to_string(kind) + ",\"" + meaning + "\",\"" + arabic + "\",\"" + forms + "\"\r\n";
}

// Makes a folder refuse new files and renames for as long as it lives: chmod for ordinary
// users, the immutable attribute for root (whom permissions do not stop).
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::filesystem::path p) : path_(std::move(p)) {
        std::filesystem::permissions(
            path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        if (!Refuses()) Attribute("+i");
    }
    ~ReadOnlyFolder() {
        Attribute("-i");
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    // Whether creating a file in the folder fails now.
    bool Refuses() const {
        const auto probe = path_ / "probe.tmp";
        bool created = static_cast<bool>(std::ofstream(probe));
        std::error_code ec;
        std::filesystem::remove(probe, ec);
        return !created;
    }

  private:
    void Attribute(const char* flag) const {
        const std::string command =
            std::string("chattr ") + flag + " '" + path_.string() + "' 2>/dev/null";
        [[maybe_unused]] int rc = std::system(command.c_str());
    }
    std::filesystem::path path_;
};

// Loads records the way two starts do: the first rebuilds inex.txt, the second loads it.
struct LoadedDictionary {
    TempDataDir dir;
    dictionary::Dictionary dict;

    explicit LoadedDictionary(const std::vector<std::string>& records,
                              const std::string& dictTxt = "")
        : dict(dir.path()) {
        dir.WriteAlphabet();
        dir.Write("Dict.txt", dictTxt);
        std::string vocab;
        for (const auto& r : records) vocab += r;
        dir.Write("mufrodat.txt", vocab);
        dictionary::Dictionary first(dir.path());
        dictionary::LoadAtStartup(first);
        dictionary::LoadAtStartup(dict);
    }
};

}  // namespace tervolan::testing
