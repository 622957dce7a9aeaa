#include "platform/Profile.h"

#include <sys/stat.h>
#include <time.h>

#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/IniText.h"
#include "platform/Paths.h"

namespace profile {
namespace {
using ini_text::ParseKey;
using ini_text::SectionName;
using ini_text::Trim;
constexpr auto EqualNoCase = ini_text::SameName;

// One physical line of the file: [begin, end) excludes the line break.
struct Line {
    size_t begin = 0, end = 0, next = 0;
};

std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        Line l;
        l.begin = pos;
        l.next = (nl == std::string::npos) ? text.size() : nl + 1;
        l.end = (nl == std::string::npos) ? text.size() : nl;
        if (l.end > l.begin && text[l.end - 1] == '\r') --l.end;
        lines.push_back(l);
        pos = l.next;
    }
    return lines;
}

struct Location {
    bool sectionFound = false;
    size_t sectionLine = 0;   // header line index
    size_t lastInSection = 0; // last non-blank line of the section (or the header)
    std::optional<size_t> keyLine;
};

Location Find(const std::string& text, const std::vector<Line>& lines, std::string_view section,
              std::string_view key) {
    Location loc;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line(text.data() + lines[i].begin, lines[i].end - lines[i].begin);
        if (auto name = SectionName(line)) {
            if (inSection) break;  // the first matching section wins
            if (EqualNoCase(*name, section)) {
                inSection = true;
                loc.sectionFound = true;
                loc.sectionLine = loc.lastInSection = i;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trim(line).empty()) loc.lastInSection = i;
        if (auto kv = ParseKey(line); kv && EqualNoCase(kv->key, key)) {
            loc.keyLine = i;
            break;
        }
    }
    return loc;
}

// ---- the parsed documents
// Each file is read and split once; later reads look keys up in its parsed
// form for as long as the file on disk is unchanged (same inode, size and
// modification time to the nanosecond). Writes through WriteString drop it.
std::string LowerName(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long mtimeSec = 0, mtimeNsec = 0;
    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::string& resolved) {
    struct stat st {};
    if (::stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec),
                     static_cast<long long>(st.st_mtim.tv_nsec)};
}

// Only the first section of a name counts, and in it only the first key of a name.
struct Document {
    FileStamp stamp;
    long long verifiedSec = 0;  // when the text was last known to match the file
    std::string text;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string_view>> sections;
};

// File times tick coarsely (milliseconds, or whole seconds on some file
// systems): a file rewritten at the same size soon after it was read can keep
// its stamp. Such a recent file is compared byte for byte before its parsed
// form is trusted, the way version-control indexes treat racy entries.
constexpr long long kRacySeconds = 2;

long long NowSec() {
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec);
}

bool Racy(const Document& doc) { return doc.stamp.mtimeSec + kRacySeconds >= doc.verifiedSec; }

std::unique_ptr<Document> Parse(std::string text, const FileStamp& stamp) {
    auto doc = std::make_unique<Document>();
    doc->stamp = stamp;
    doc->verifiedSec = NowSec();
    doc->text = std::move(text);
    const std::string& t = doc->text;
    std::unordered_map<std::string, std::string_view>* current = nullptr;
    for (const Line& l : SplitLines(t)) {
        std::string_view line(t.data() + l.begin, l.end - l.begin);
        if (auto name = SectionName(line)) {
            auto [it, fresh] = doc->sections.try_emplace(LowerName(*name));
            current = fresh ? &it->second : nullptr;  // a repeated section is never read
            continue;
        }
        if (!current) continue;
        if (auto kv = ParseKey(line)) current->try_emplace(LowerName(kv->key), ini_text::Unquote(kv->value));
    }
    return doc;
}

// A handful of data files are read at a time; the oldest is forgotten first.
constexpr size_t kCachedDocuments = 16;
// Larger files are parsed for each read rather than kept.
constexpr off_t kLargestCachedFile = 64 * 1024 * 1024;

struct CacheEntry {
    std::string path;
    std::unique_ptr<Document> doc;
};
std::list<CacheEntry>& Cache() {
    static std::list<CacheEntry> cache;
    return cache;
}

void Forget(const std::string& resolved) {
    Cache().remove_if([&](const CacheEntry& e) { return e.path == resolved; });
}

// The parsed file, or null when it cannot be read.
const Document* Open(std::string_view file, std::unique_ptr<Document>& uncached) {
    const std::string resolved = paths::Resolve(file);
    const std::optional<FileStamp> stamp = StampOf(resolved);
    auto& cache = Cache();
    if (!stamp) {
        Forget(resolved);
        return nullptr;
    }
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->path != resolved) continue;
        if (it->doc->stamp == *stamp && !Racy(*it->doc)) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().doc.get();
        }
        if (it->doc->stamp == *stamp) {
            std::optional<std::string> text = fs_util::ReadWholeFile(file);
            if (text && *text == it->doc->text) {
                it->doc->verifiedSec = NowSec();
                cache.splice(cache.begin(), cache, it);
                return cache.front().doc.get();
            }
        }
        cache.erase(it);
        break;
    }
    std::optional<std::string> text = fs_util::ReadWholeFile(file);
    if (!text) return nullptr;
    // A file changed while it was read is kept only until the next read looks again.
    std::unique_ptr<Document> doc = Parse(std::move(*text), *stamp);
    if (stamp->size > kLargestCachedFile) {
        uncached = std::move(doc);
        return uncached.get();
    }
    cache.push_front({resolved, std::move(doc)});
    if (cache.size() > kCachedDocuments) cache.pop_back();
    return cache.front().doc.get();
}

}  // namespace

std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                      size_t bufferSize, std::string_view file) {
    if (bufferSize == 0) return {};
    std::string result(fallback);
    std::unique_ptr<Document> uncached;
    if (const Document* doc = Open(file, uncached)) {
        if (auto sec = doc->sections.find(LowerName(section)); sec != doc->sections.end()) {
            if (auto k = sec->second.find(LowerName(key)); k != sec->second.end())
                result.assign(k->second.substr(0, bufferSize - 1));
        }
    }
    if (result.size() > bufferSize - 1) result.resize(bufferSize - 1);
    return result;
}

int GetInt(std::string_view section, std::string_view key, int fallback, std::string_view file) {
    // A marker no real value can hold tells a missing key from a present one.
    static const std::string kMissing = "\x01missing";
    std::string v = GetString(section, key, kMissing, 128, file);
    // As the Windows call does, a key that is present but empty reads as missing.
    if (v == kMissing || ini_text::Trim(v).empty()) return fallback;
    return WholeNumber(v);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool WriteString(std::string_view section, std::string_view key, std::string_view value,
                 std::string_view file) {
    // A line break would add lines of its own to the file.
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
    std::optional<std::string> existing = fs_util::ReadWholeFile(file);
    // Only a missing file may be created: one that exists but cannot be read
    // (permissions, a folder in its place) is left alone rather than replaced.
    if (!existing && fs_util::PathExists(file)) return false;
    std::string text = std::move(existing).value_or(std::string());
    const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    auto lines = SplitLines(text);
    Location loc = Find(text, lines, section, key);
    const std::string_view all(text);
    std::string out;
    auto put = [&out](std::initializer_list<std::string_view> pieces) {
        for (std::string_view p : pieces) out.append(p.data(), p.size());
    };
    if (loc.keyLine) {
        const Line& l = lines[*loc.keyLine];
        auto kv = ParseKey(all.substr(l.begin, l.end - l.begin));
        put({all.substr(0, l.begin), kv->key, "=", value, all.substr(l.end)});
    } else if (loc.sectionFound) {
        const Line& l = lines[loc.lastInSection];
        put({all.substr(0, l.next)});
        if (l.next == l.end) put({eol});  // the last line had no line break
        put({key, "=", value, eol, all.substr(l.next)});
    } else {
        put({all});
        if (!out.empty() && out.back() != '\n') put({eol});
        put({"[", section, "]", eol, key, "=", value, eol});
    }
    Forget(paths::Resolve(file));
    return fs_util::WriteFileAtomic(file, out);
}

int WholeNumber(std::string_view text) {
    text = ini_text::Trim(text);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        any = true;
        if (v < 1LL << 40) v = v * 10 + (text[i] - '0');
        ++i;
    }
    if (!any) return 0;
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double RealNumber(std::string_view text) {
    std::string s(text.substr(0, 512));
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str()) return 0.0;
    return v;
}
}  // namespace profile
