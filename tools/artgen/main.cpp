// corvanta_artgen: paints every texture the game binds and writes the
// texture lists.
//
//   corvanta_artgen --out GAME_ROOT        write textures/*.png and data/*.muf
//   corvanta_artgen --contact-sheet FILE   one PNG showing every texture
//   --only NAME                            paint just one texture (review)
//   --preview FILE [--zoom N]              the --only texture enlarged on a checkerboard
//   --check-backdrops DIR                  warn about backdrop files naming unknown textures
//   --gui-regions                          print the "gui" region table
#include "GuiLayout.h"
#include "Mockup.h"
#include "Painters.h"
#include "TextMask.h"

#include <SDL_ttf.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace art;

namespace {

// One texture to paint: its list name, a callable that returns the picture, and which list it goes
// into.
struct Job {
    std::string name;
    std::function<Image()> paint;
    // True puts the texture in preloadtex.muf instead of textures.muf.
    bool preload = false;
};

// Order here sets the painting order, the list order and the contact-sheet order.
std::vector<Job> allJobs()
{
    std::vector<Job> jobs{
        {"newlogo", paintLogo, true},
        {"gui", paintGui},
        {"graphics", paintGraphics},
        {"planets", paintPlanets},
        {"ships", [] { return paintShips(0); }},
        {"ships2", [] { return paintShips(1); }},
        {"lensflare", paintLensFlare},
        {"atmosphere", paintAtmosphere},
        {"forcefield", paintForceField},
        {"modules", [] { return paintModules(0); }},
        {"modules2", [] { return paintModules(1); }},
        {"modules3", [] { return paintModules(2); }},
        {"people1", [] { return paintPeople(0); }},
        {"people2", [] { return paintPeople(1); }},
    };
    // Nebula jobs follow the fixed ones. Each lambda captures its own index by value, so each one
    // paints a different nebula.
    const auto& nebulae = nebulaNames();
    for (size_t i = 0; i < nebulae.size(); ++i)
        jobs.push_back({nebulae[i], [i] { return paintNebula(static_cast<int>(i)); }});
    return jobs;
}

std::string texturePath(const std::string& name) { return "textures/" + name + ".png"; }

// False when the file cannot be opened or the write fails, since both leave the stream failed.
bool writeText(const fs::path& path, const std::string& text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
    return static_cast<bool>(f);
}

// "surface=<label>,<name>,<path>" and a line break after every line.
std::string listLine(const std::string& name) { return "surface=tex," + name + "," + texturePath(name) + "\n"; }

// Writes three list files under root/data.
bool writeLists(const fs::path& root, const std::vector<Job>& jobs)
{
    std::string pre = "; loaded first: what the loading screen shows\n";
    std::string main = "; every other texture the game binds, the fonts and the backdrops\n";
    // Each job lands in exactly one list, chosen by its preload flag.
    for (const Job& j : jobs) (j.preload ? pre : main) += listLine(j.name);
    // The fonts are listed although no job here paints them.
    main += listLine("font");
    main += listLine("hyperion");
    const std::string legacy = "; legacy bitmap list: nothing to load\n";
    // && stops at the first file that fails, so the files after it are not written.
    return writeText(root / "data" / "preloadtex.muf", pre) && writeText(root / "data" / "textures.muf", main) &&
           writeText(root / "data" / "preload.muf", legacy);
}

// Lays the pictures out five to a row in 300-pixel cells, each with a 22-pixel label strip above
// the picture.
Image contactSheet(const std::vector<std::pair<std::string, Image>>& pics)
{
    const int cell = 300, label = 22, cols = 5;
    // Rounds up. For example, 23 pictures give 5 rows and a 1500 x 1610 sheet.
    const int rows = static_cast<int>((pics.size() + cols - 1) / cols);
    Image sheet(cols * cell, rows * (cell + label));
    // Checkerboard shows the transparency.
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            // 10-pixel squares alternate between two greys, with a slightly bluer tint.
            const float v = ((x / 10 + y / 10) & 1) ? 0.16f : 0.11f;
            sheet.at(x, y) = Px{v, v, v * 1.1f, 1};
        }
    TextMask font(TextMask::dejavu("DejaVuSans-Bold.ttf"), 13);
    for (size_t i = 0; i < pics.size(); ++i) {
        const auto& [name, img] = pics[i];
        const int cx = static_cast<int>(i % cols) * cell, cy = static_cast<int>(i / cols) * (cell + label);
        // Only shrinks, to fit 290 pixels. A 580 x 290 image gets s = 0.5 and draws at 290 x 145,
        // offset 5 and 77 inside its cell.
        const float s = std::min(1.0f, static_cast<float>(cell - 10) / std::max(img.width(), img.height()));
        const int w = std::max(1, static_cast<int>(img.width() * s)), h = std::max(1, static_cast<int>(img.height() * s));
        sheet.blitScaled(img, cx + (cell - w) / 2, cy + label + (cell - h) / 2, w, h);
        char text[96];
        std::snprintf(text, sizeof text, "%s  %dx%d", name.c_str(), img.width(), img.height());
        // Without the font, render returns an empty image and the cell gets no label.
        const Image t = font.render(text);
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (sheet.inside(cx + 6 + x, cy + 3 + y)) sheet.over(cx + 6 + x, cy + 3 + y, t.at(x, y));
    }
    return sheet;
}

// Backdrop files (#,texture,x,y,size,angle) must name textures in the lists.
int checkBackdrops(const fs::path& dir, const std::vector<Job>& jobs)
{
    // Counts flagged lines across all .dat files.
    int problems = 0;
    std::error_code ec;
    // The error-code form yields no entries for a missing directory instead of throwing.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".dat") continue;
        std::ifstream f(entry.path());
        std::string line;
        // Every line is counted, skipped ones too, so the warning shows the real line in the file.
        int number = 0;
        while (std::getline(f, line)) {
            ++number;
            if (line.empty() || line[0] != '#') continue;
            std::vector<std::string> fields;
            size_t start = 0;
            // Splits at every comma and keeps empty fields. The tail after the last comma is added
            // below, so "#,a,b" gives "#", "a" and "b".
            for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1)
                fields.push_back(line.substr(start, comma - start));
            fields.push_back(line.substr(start));
            // A line is accepted only with six fields whose second field names a job.
            bool known = fields.size() == 6;
            if (known) {
                known = false;
                for (const Job& j : jobs) known = known || j.name == fields[1];
            }
            // Lines longer than 127 characters are also flagged.
            if (!known || line.size() > 127) {
                std::fprintf(stderr, "artgen: warning: %s:%d: bad backdrop line \"%s\"\n", entry.path().string().c_str(), number,
                             line.c_str());
                ++problems;
            }
        }
    }
    return problems;
}

int usage()
{
    std::fprintf(stderr, "usage: corvanta_artgen [--out DIR] [--contact-sheet FILE] [--only NAME] [--gui-regions]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out, sheetFile, only, preview, backdrops;
    int zoom = 1;
    int crop[4] = {0, 0, 0, 0};
    bool regions = false, black = false, verbose = false;
    // An option that takes a value is matched only when a value follows, otherwise it falls
    // through to usage.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--contact-sheet" && i + 1 < argc) sheetFile = argv[++i];
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else if (a == "--preview" && i + 1 < argc) preview = argv[++i];
        else if (a == "--zoom" && i + 1 < argc) zoom = std::max(1, std::atoi(argv[++i]));
        else if (a == "--crop" && i + 1 < argc) std::sscanf(argv[++i], "%d,%d,%d,%d", &crop[0], &crop[1], &crop[2], &crop[3]);
        else if (a == "--black") black = true;
        else if (a == "--verbose") verbose = true;
        else if (a == "--check-backdrops" && i + 1 < argc) backdrops = argv[++i];
        else if (a == "--gui-regions") regions = true;
        else return usage();
    }
    // At least one action is needed. --only or --zoom alone is not enough.
    if (out.empty() && sheetFile.empty() && preview.empty() && !regions && backdrops.empty()) return usage();
    // These problems are only printed and do not change the exit status.
    if (!backdrops.empty()) checkBackdrops(backdrops, allJobs());

    // Layout problems stop every action left from here, before anything is painted.
    const auto problems = checkGuiLayout();
    for (const auto& p : problems) std::fprintf(stderr, "artgen: %s\n", p.c_str());
    if (!problems.empty()) return 1;
    if (regions) {
        for (const auto& r : gui::kRegions)
            std::printf("| %s | %g | %g | %g | %g | %s |\n", r.name, r.x0, r.y0, r.x1, r.y1, r.note);
        // With no --out or --contact-sheet, --gui-regions exits here even if --preview was given.
        if (out.empty() && sheetFile.empty()) return 0;
    }
    // Only --check-backdrops ends here.
    if (out.empty() && sheetFile.empty() && preview.empty()) return 0;

    // Initialised before the workers start, so every TextMask constructor finds the library
    // already up.
    TTF_Init();
    Image::configurePng();
    const auto start = std::chrono::steady_clock::now();
    std::vector<Job> jobs = allJobs();
    if (!out.empty()) {
        std::error_code ec;
        // Errors are ignored here; a missing directory shows up later as failed saves.
        fs::create_directories(fs::path(out) / "textures", ec);
        fs::create_directories(fs::path(out) / "data", ec);
    }
    std::vector<std::pair<std::string, Image>> pics;
    int failures = 0, painted = 0;
    std::vector<const Job*> todo;
    for (const Job& j : jobs)
        if (only.empty() || j.name == only) todo.push_back(&j);

    // Two workers paint and save; every picture depends only on its own seed,
    // so the order they run in changes nothing.
    std::vector<Image> results(todo.size());
    std::vector<double> seconds(todo.size());
    // Starts at 1, so without --out no job is reported as unsaved.
    std::vector<int> saved(todo.size(), 1);
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // Each post-increment hands out a distinct index, so no job runs twice. Each worker writes
        // only its own slots, so the result vectors need no lock.
        for (size_t i = next++; i < todo.size(); i = next++) {
            timespec c0{}, c1{};
            // Per-thread CPU clock, so the other worker's work is not counted in a job's time.
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
            results[i] = todo[i]->paint();
            if (!out.empty()) saved[i] = results[i].savePng((fs::path(out) / texturePath(todo[i]->name)).string()) ? 1 : 0;
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
            // Seconds and nanoseconds are combined. For example, 1 s 900 ms to 2 s 100 ms gives 1
            // + (-0.8) = 0.2 s.
            seconds[i] = (c1.tv_sec - c0.tv_sec) + (c1.tv_nsec - c0.tv_nsec) * 1e-9;
        }
    };
    {
        // The helper and the main thread are the two workers.
        std::thread helper(worker);
        worker();
        helper.join();
    }
    // Reports run on one thread in job order after both workers have finished.
    for (size_t i = 0; i < todo.size(); ++i) {
        const Job& j = *todo[i];
        Image& img = results[i];
        if (!saved[i]) {
            std::fprintf(stderr, "artgen: cannot write %s\n", texturePath(j.name).c_str());
            ++failures;
        }
        if (verbose) std::printf("  %-12s %.3f s cpu\n", j.name.c_str(), seconds[i]);
        if (j.name == "gui")
            for (const auto& p : verifyGui(img)) {
                std::fprintf(stderr, "artgen: gui atlas: %s\n", p.c_str());
                ++failures;
                // Only the first atlas problem is printed and counted.
                break;
            }
        if (!preview.empty() && j.name == "gui") {
            const Image m = guiMockup(img);
            m.savePng(preview + ".mockup.png");
        }
        if (!preview.empty()) {
            // Cropping applies when the third --crop number is positive.
            const Image src = crop[2] > 0 ? img.crop(crop[0], crop[1], crop[2], crop[3]) : img;
            Image big(src.width() * zoom, src.height() * zoom);
            for (int y = 0; y < big.height(); ++y)
                for (int x = 0; x < big.width(); ++x) {
                    const float v = black ? 0.0f : (((x / 8 + y / 8) & 1) ? 0.22f : 0.14f);
                    big.at(x, y) = Px{v, v, v, 1};
                    // Nearest-neighbour enlargement: with zoom 3, big pixel (7, 4) reads source
                    // pixel (2, 1).
                    big.over(x, y, src.at(x / zoom, y / zoom));
                }
            big.savePng(preview);
        }
        ++painted;
        // The mock-up is built and added before the move below empties img, which also puts it
        // before the atlas on the sheet.
        if (!sheetFile.empty() && j.name == "gui") pics.emplace_back("gui (mock-up)", guiMockup(img));
        if (!sheetFile.empty()) pics.emplace_back(j.name, std::move(img));
    }
    // The lists name every job, so they are written only when all jobs were painted.
    if (!out.empty() && only.empty() && !writeLists(out, jobs)) {
        std::fprintf(stderr, "artgen: cannot write the texture lists\n");
        ++failures;
    }
    if (!sheetFile.empty() && only.empty()) {
        // A missing name falls back to the first picture. pics is never empty here, because every
        // job was added.
        auto find = [&](const std::string& n) -> const Image& {
            for (const auto& p : pics)
                if (p.first == n) return p.second;
            return pics.front().second;
        };
        Image map = mapMockup(find("nebula1"), find("lensflare"), find("planets"), find("ships"), find("ships2"));
        if (verbose) map.savePng(sheetFile + ".map.png");
        pics.emplace_back("map (mock-up)", std::move(map));
    }
    // The sheet is written after the map mock-up has been appended, so the map appears last.
    if (!sheetFile.empty() && !contactSheet(pics).savePng(sheetFile)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", sheetFile.c_str());
        ++failures;
    }
    TTF_Quit();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %d textures in %.2f s\n", painted, secs);
    // Exits 1 if any save, list or atlas check failed.
    return failures ? 1 : 0;
}
