/*
 * Keeps the game root and rewrites any spelling of a path with forward slashes. Resolve then
 * places the path under that root unless it is absolute.
 */
#include "platform/Paths.h"

#include <vector>

namespace paths {
namespace {
std::string g_root = ".";
}

void SetRoot(const std::string& dir) { g_root = dir.empty() ? std::string(".") : Normalise(dir); }
const std::string& Root() { return g_root; }

std::string Normalise(std::string_view spelling) {
    const bool absolute = !spelling.empty() && (spelling[0] == '/' || spelling[0] == '\\');
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        if (part.empty() || part == ".") {
            part.clear();
            return;
        }
        parts.push_back(part);
        part.clear();
    };
    for (char c : spelling) {
        if (c == '/' || c == '\\')
            flush();
        else
            part += c;
    }
    flush();
    if (parts.empty()) return absolute ? std::string(1, '/') : std::string(1, '.');
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (absolute || i) out.push_back('/');
        out.append(parts[i]);
    }
    return out;
}

std::string Resolve(std::string_view spelling) {
    std::string n = Normalise(spelling);
    if (!n.empty() && n[0] == '/') return n;
    if (n == ".") return g_root;
    // With root "/g", "data/a.txt" resolves to "/g/data/a.txt".
    if (g_root == ".") return n;
    return g_root + "/" + n;
}
}  // namespace paths
