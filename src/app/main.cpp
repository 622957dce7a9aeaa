/*
 * Parses the command line and either reports an error with usage and exit code 2, prints help or
 * version and exits 0, or runs the application. When no root is given, it uses a game folder
 * beside the executable.
 */
#include <cstdio>
#include <string>

#include "platform/Paths.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "shell/Game.h"

#include <filesystem>

int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "corvanta: %s\n\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Corvanta %s\n", kBuildString);
        return 0;
    }
    if (options.root.empty()) {
        // The game root assembled by the build sits beside the program.
        std::error_code ec;
        // Resolving /proc/self/exe works only where procfs exists. On failure the root falls back
        // to the current directory.
        auto exe = std::filesystem::canonical("/proc/self/exe", ec);
        options.root = ec ? "." : (exe.parent_path() / "game").string();
    }
    Application app(options);
    return app.Run();
}
