/*
 * Wraps std::filesystem and C stdio for paths under the game root. Every entry point passes its
 * path through paths::Resolve. The queries use error_code overloads, so a missing or unreadable
 * path yields false, an empty list or nothing instead of an exception.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Paths.h"

namespace fs_util {
namespace stdfs = std::filesystem;

bool FileExists(std::string_view path) {
    std::error_code ec;
    return stdfs::is_regular_file(paths::Resolve(path), ec);
}

bool DirectoryExists(std::string_view path) {
    std::error_code ec;
    return stdfs::is_directory(paths::Resolve(path), ec);
}

bool MakeDirectories(std::string_view path) {
    std::error_code ec;
    stdfs::create_directories(paths::Resolve(path), ec);
    // Creation errors are ignored; the result is whether the folder exists afterwards, so an
    // existing folder gives true.
    return DirectoryExists(path);
}

static std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    return s;
}

std::vector<std::string> ListFiles(std::string_view dir, std::string_view pattern) {
    std::vector<std::string> out;
    std::string suffix;
    // Only a pattern that starts with '*' and is longer than one character filters. "*.PNG" keeps
    // names ending in ".png" in any case, while "*", "*.*" or a pattern without a leading '*'
    // keeps every file.
    if (pattern.size() > 1 && pattern[0] == '*') suffix = Lower(std::string(pattern.substr(1)));
    std::error_code ec;
    stdfs::directory_iterator it(paths::Resolve(dir), ec);
    if (ec) return out;
    for (const auto& entry : it) {
        std::error_code fec;
        if (!entry.is_regular_file(fec)) continue;
        std::string name = entry.path().filename().string();
        if (!suffix.empty() && suffix != ".*") {
            std::string l = Lower(name);
            if (l.size() < suffix.size() || l.compare(l.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
        }
        out.push_back(name);
    }
    // Byte-wise sort, so upper-case names come before lower-case ones.
    std::sort(out.begin(), out.end());
    return out;
}

bool PathExists(std::string_view path) {
    std::error_code ec;
    return stdfs::exists(stdfs::symlink_status(paths::Resolve(path), ec));
}

std::optional<std::string> ReadWholeFile(std::string_view path) {
    // Folders and devices are not files: reading one would throw inside the stream.
    std::error_code ec;
    if (!stdfs::is_regular_file(paths::Resolve(path), ec)) return std::nullopt;
    std::ifstream in(paths::Resolve(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

bool WriteFileAtomic(std::string_view path, std::string_view bytes) {
    const std::string target = paths::Resolve(path);
    // The process id in the temporary name keeps two running copies from writing the same
    // temporary file.
    const std::string tmp = target + ".tmp" + std::to_string(static_cast<long>(getpid()));
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Each step runs even after an earlier one failed, so the file is always closed. fsync puts
    // the bytes on disk before the rename.
    ok = (std::fflush(f) == 0) && ok;
    ok = (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), target.c_str()) != 0) {
        // On any failure the temporary file is removed and the target is left as it was.
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}
}  // namespace fs_util
