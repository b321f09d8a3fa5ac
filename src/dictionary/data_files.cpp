#include "data_files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <system_error>

#include "load_error.h"

namespace tervolan::dictionary {
namespace fs = std::filesystem;

namespace {
// Only ASCII A to Z are folded; bytes of multibyte UTF-8 names fall outside that range and pass
// through unchanged.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
}  // namespace

fs::path ResolveDataFile(const fs::path& dir, std::string_view name) {
    fs::path exact = dir / std::string(name);
    std::error_code ec;
    // The exact name is tried first, so the directory scan runs only when the case differs or the
    // file is absent.
    if (fs::exists(exact, ec)) return exact;
    const std::string wanted = Lower(std::string(name));
    // A missing or unreadable dir sets ec and ends the loop at once. If two names differ only in
    // case and neither matches exactly, the one returned depends on directory order.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (Lower(it->path().filename().string()) == wanted) return it->path();
    }
    // The fallback keeps the requested name, so a later read error names the file the caller asked
    // for.
    return exact;
}

std::string ReadFileBytes(const fs::path& path, const std::string& name) {
    std::error_code ec;
    if (!fs::exists(path, ec)) throw LoadError(name, 0, "file not found (" + path.string() + ")");
    if (fs::is_directory(path, ec)) throw LoadError(name, 0, "is a directory, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(name, 0, std::string("cannot be opened: ") + std::strerror(errno));
    std::string bytes;
    // The size comes from seeking to the end. An empty file, or a tellg failure giving -1, leaves
    // bytes empty.
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
    }
    if (in.bad()) throw LoadError(name, 0, "read error");
    return bytes;
}

void WriteFileAtomically(const fs::path& path, const std::string& name, std::string_view bytes) {
    std::random_device rd;
    fs::path tmp = path;
    // The temporary file sits beside the target, e.g. "mufrodat.txt.tmp48213", so the rename
    // happens within one directory.
    tmp += ".tmp" + std::to_string(rd() % 1000000);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            throw LoadError(name, 0, std::string("cannot be created: ") + std::strerror(errno));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            // errno is saved before close() and remove(), which may overwrite it.
            int err = errno;
            out.close();
            std::error_code ignore;
            fs::remove(tmp, ignore);
            throw LoadError(name, 0, std::string("cannot be written: ") + std::strerror(err));
        }
    }
    std::error_code ec;
    // The rename replaces the target in one step. On failure the temporary is removed and the old
    // file stays as it was.
    fs::rename(tmp, path, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(tmp, ignore);
        throw LoadError(name, 0, "cannot be replaced: " + ec.message());
    }
}

std::int64_t FileLength(const fs::path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // Any error, not only a missing file, gives -1.
    return ec ? -1 : static_cast<std::int64_t>(size);
}

}  // namespace tervolan::dictionary
