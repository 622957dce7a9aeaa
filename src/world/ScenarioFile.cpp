/*
 * Opens a scenario once into a shared IniListing and answers each typed read from it. The
 * constructor decides whether the file can be parsed, and Int, Text, TextKey, Real and HasKey all
 * go through Find, which gives the caller's fallback whenever the listing is absent or the section
 * or key is missing. Values are cut before parsing or returning, so an overlong entry never
 * reaches the number readers whole.
 */
#include "world/ScenarioFile.h"

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "shell/DebugLog.h"
#include "world/IniListing.h"

ScenarioFile::ScenarioFile(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ec;
    const std::filesystem::path resolved = paths::Resolve(path_);
    // The error_code overloads do not throw: a missing path or a directory simply leaves listing_
    // null, so CanOpen is false.
    if (!std::filesystem::is_regular_file(resolved, ec)) return;
    const auto size = std::filesystem::file_size(resolved, ec);
    if (ec) return;
    if (size > kMaxBytes) {
        LogLine("scenario file " + path_ + " is too large (" + std::to_string(size) + " bytes); ignored");
        return;
    }
    auto listing = std::make_shared<IniListing>();
    // listing_ is set only when parsing succeeds; a failed load leaves every read on its fallback.
    if (listing->Load(path_)) listing_ = std::move(listing);
}

ScenarioFile::~ScenarioFile() = default;

const std::string* ScenarioFile::Find(std::string_view section, std::string_view key) const {
    if (!listing_) return nullptr;
    const IniListing::Section* s = listing_->Find(section);
    if (!s) return nullptr;
    // Linear scan of the first matching section only; the first key that matches wins.
    for (const auto& e : s->entries)
        if (IniListing::SameName(e.key, key)) return &e.value;
    return nullptr;
}

bool ScenarioFile::HasKey(std::string_view section, std::string_view key) const { return Find(section, key) != nullptr; }

int ScenarioFile::Int(std::string_view section, std::string_view key, int fallback) const {
    const std::string* v = Find(section, key);
    if (!v) return fallback;
    return profile::WholeNumber(std::string_view(*v).substr(0, 127));
}

std::string ScenarioFile::Text(std::string_view section, std::string_view key, std::string_view fallback,
                               size_t capacity) const {
    if (capacity == 0) return {};
    const std::string* v = Find(section, key);
    std::string text = v ? *v : std::string(fallback);
    // Keeps capacity - 1 characters, as a C buffer with its terminator would: capacity 4 turns
    // "Alpha" into "Alp".
    if (text.size() > capacity - 1) text.resize(capacity - 1);
    return text;
}

std::string ScenarioFile::TextKey(std::string_view section, std::string_view key, size_t capacity) const {
    return Text(section, key, " ", capacity);
}

float ScenarioFile::Real(std::string_view section, std::string_view key, float fallback) const {
    const std::string* v = Find(section, key);
    if (!v || v->empty()) return fallback;
    return static_cast<float>(profile::RealNumber(std::string_view(*v).substr(0, 31)));
}
