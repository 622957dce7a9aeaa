/*
 * Engine-level tests of the texture and surface stores on the EngineTest fixture. Each test writes
 * image and list files into the fixture's folder, starts the engine with Start, then drives the
 * list loaders, GetTexture and SetTexture. It then checks the records left in Textures() and
 * Surfaces(), the draw log and what reaches stderr. Failures are logged each time, but only the
 * first error shows the box. The bind-counting test resets the Registry before each case, so every
 * case gets a fresh engine and fresh counters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/EngineLog.h"

using TextureStoreTest = EngineTest;

namespace {
// Each search restarts one past the last hit, so overlapping occurrences are counted too; a text
// without the pattern gives 0.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}
}  // namespace

// Each loaded texture logs "Texture created" with its path and then its name, in list order; the
// comment line and the repeated name leave no record.
TEST_F(TextureStoreTest, ListLoadsInOrderWithLogLines) {
    WritePng("textures/gui.png", Solid(8, 8, 0xFFFFFFFF));
    WritePng("textures/ships.png", Solid(16, 4, 0xFF00FF00));
    WriteFile("data/textures.muf",
              "; comment line\n"
              "surface=tex,gui,textures/gui.png\n"
              "surface=tex,ships,textures/ships.png\n"
              "surface=tex,gui,textures/ships.png\n");  // a second "gui": the first one wins, the repeat is not loaded
    D3DEngine& e = Start();
    e.LoadTextureList(".\\data\\textures.muf");
    ASSERT_EQ(e.Textures().size(), 2u);
    EXPECT_EQ(e.Textures()[0].name, "gui");
    EXPECT_EQ(e.Textures()[0].path, "textures/gui.png");
    ASSERT_NE(e.GetTexture("gui"), nullptr);
    EXPECT_EQ(e.GetTexture("gui")->Width(), 8);
    EXPECT_EQ(e.GetTexture("ships")->Width(), 16);
    // Pixels come back as the ARGB values written, so the green fill reads 0xFF00FF00.
    EXPECT_EQ(e.GetTexture("ships")->Pixels()[0], 0xFF00FF00u);
    const std::string log = DrawLog();
    EXPECT_NE(log.find("Texture created : textures/gui.png\ngui\nTexture created : textures/ships.png\nships\n"),
              std::string::npos)
        << log;
    // A load with no failures shows no error box.
    EXPECT_FALSE(e.ErrorBoxShown());
}

// Six taken lines give six records in file order even when loading fails. Those lines are a
// missing file, an empty file, a file that is not an image, the first piece of the 10 KB line (its
// path is a 49-character run of x), the long name, and the last line whose path lost its final g.
// Only the long name's file loads.
TEST_F(TextureStoreTest, BadListsGiveRecordsWithoutTexturesAndOneBox) {
    WritePng("textures/ok.png", Solid(4, 4, 0xFFFFFFFF));
    WriteFile("textures/empty.png", "");
    WriteFile("textures/junk.png", "this is not a picture at all");
    const std::string longName(60, 'n');
    WriteFile("data/textures.muf", "surface=tex,missing,textures/none.png\n"
                                   "surface=tex,empty,textures/empty.png\n"
                                   "surface=tex,junk,textures/junk.png\n"
                                   "surface=tex,big," + std::string(10240, 'x') + "\n"
                                   "surface=tex," + longName + ",textures/ok.png\n"
                                   "surface=tex,last,textures/ok.png");  // loses its last character
    D3DEngine& e = Start();
    // Capture starts after Start, so only what the load prints is checked.
    testing::internal::CaptureStderr();
    e.LoadTextureList(".\\data\\textures.muf");
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(e.Textures().size(), 6u);
    // Record 4 is the only one backed by a real image; the others keep a null texture.
    for (int i : {0, 1, 2, 3, 5}) EXPECT_EQ(e.Textures()[static_cast<size_t>(i)].texture, nullptr) << i;
    EXPECT_NE(e.Textures()[4].texture, nullptr);
    EXPECT_EQ(e.Textures()[4].name.size(), 49u);
    EXPECT_EQ(e.Textures()[5].path, "textures/ok.pn");
    // Each of the five failed loads logs the call that failed.
    EXPECT_EQ(Count(DrawLog(), "CreateTextureFromFile"), 5u);
    // Only the first failure writes the box text, which ends with the failing call's name as its
    // details.
    EXPECT_EQ(Count(err, "[D3DEngine Error]"), 1u) << err;
    EXPECT_NE(err.find("Please check for support at https://corvanta.example/support\n Details: "
                       "[CreateTextureFromFile] "),
              std::string::npos)
        << err;
    // The full 60-character name no longer matches its truncated record.
    EXPECT_EQ(e.GetTexture(longName), nullptr);
    // Lookups compare against the stored, cut name, so only the 49-character prefix finds the
    // record.
    EXPECT_NE(e.GetTexture(longName.substr(0, 49)), nullptr);
    // A record without texture binds nothing.
    e.SetTexture("missing");
    // The name counts as bound even though the record behind it holds no texture.
    EXPECT_EQ(e.BoundName(), "missing");
    EXPECT_EQ(e.BoundTexture(), nullptr);
}

// A SupportAddress entry under [config] replaces the default address in the box text. A missing
// list file logs a failed open and adds no records.
TEST_F(TextureStoreTest, MissingListsAndTheSupportAddressSetting) {
    WriteFile("data/config.muf", "[config]\nSupportAddress=help.corvanta.example\n");
    D3DEngine& e = Start();
    e.LoadTextureList(".\\data\\nothing.muf");
    e.LoadSurfaceList(".\\data\\nothing.muf");
    EXPECT_TRUE(e.Textures().empty());
    EXPECT_NE(DrawLog().find("Failed to open .\\data\\nothing.muf for parsing"), std::string::npos);
    testing::internal::CaptureStderr();
    // Each unknown name logs a failed lookup and a failed on-demand creation, so both lines appear
    // twice, yet the box text is printed once.
    EXPECT_EQ(e.GetTexture("gui"), nullptr);
    EXPECT_EQ(e.GetTexture("gui"), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(err, "Please check for support at help.corvanta.example\n"), 1u) << err;
    const std::string log = DrawLog();
    EXPECT_EQ(Count(log, "Failed to locate texture: gui"), 2u);
    EXPECT_EQ(Count(log, "Failed to create texture on demand"), 2u);
}

// Neither error prints anything to stderr, yet ErrorBoxShown is set, so the first error has used
// up the box. Each call's name still reaches the log.
TEST_F(TextureStoreTest, FirstErrorUsesUpTheBoxEvenWhenItIsQuiet) {
    D3DEngine& e = Start();
    testing::internal::CaptureStderr();
    e.ReportError(D3DEngine::kErrSurfaceLost, "Flip");
    e.ReportError(D3DEngine::kErrDevice, "SetTexture");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(e.ErrorBoxShown());
    const std::string log = DrawLog();
    EXPECT_NE(log.find("Flip\n"), std::string::npos);
    EXPECT_NE(log.find("SetTexture\n"), std::string::npos);
}

// For a name with no record, SetTexture tries the search folders in the order they were added. The
// empty folder fails and logs once; extra holds the file, which becomes a new record named after
// the file and is bound.
TEST_F(TextureStoreTest, OnDemandSearchFolders) {
    WritePng("extra/pic.png", Solid(2, 2, 0xFFFF0000));
    D3DEngine& e = Start();
    e.AddSearchFolder("empty");
    e.AddSearchFolder("extra");
    e.SetTexture("pic.png");
    EXPECT_EQ(e.BoundName(), "pic.png");
    ASSERT_NE(e.BoundTexture(), nullptr);
    EXPECT_EQ(e.Textures().back().name, "pic.png");
    EXPECT_EQ(Count(DrawLog(), "Failed to create texture on demand"), 1u);  // the empty folder

    // A file name longer than a record holds is refused at once (it could never be found again).
    const std::string longName = std::string(60, 'n') + ".png";
    WritePng("extra/" + longName, Solid(2, 2, 0xFF00FF00));
    const size_t records = e.Textures().size();
    e.SetTexture(longName);
    EXPECT_EQ(e.GetTexture(longName), nullptr);
    // The refused name adds no record, and its lookup failure is logged.
    EXPECT_EQ(e.Textures().size(), records);
    EXPECT_NE(DrawLog().find("Failed to locate texture: " + longName), std::string::npos);
}

// Each case loads gui and ships from one list, runs its calls, then checks binds that reached the
// device, SetTexture calls skipped as already bound, and the bound name. EndRender,
// SetTextureDirect and an untextured FillRect each drop the binding, so the next SetTexture binds
// again. An unknown name binds nothing and keeps the old binding, so the second gui counts as
// redundant.
TEST_F(TextureStoreTest, BindCounting) {
    struct Case {
        const char* what;
        std::function<void(D3DEngine&)> run;
        int deviceBinds;
        float redundant;
        std::string bound;
    };
    const std::vector<Case> cases = {
        {"same name twice", [](D3DEngine& e) { e.SetTexture("gui"); e.SetTexture("gui"); }, 1, 1, "gui"},
        {"alternating", [](D3DEngine& e) { e.SetTexture("gui"); e.SetTexture("ships"); e.SetTexture("gui"); }, 3, 0,
         "gui"},
        {"after EndRender", [](D3DEngine& e) { e.SetTexture("gui"); e.EndRender(); e.SetTexture("gui"); }, 2, 0, "gui"},
        {"after a direct bind",
         [](D3DEngine& e) { e.SetTexture("gui"); e.SetTextureDirect(nullptr); e.SetTexture("gui"); }, 3, 0, "gui"},
        {"after an untextured fill",
         [](D3DEngine& e) { e.SetTexture("gui"); e.FillRect(Rect{0, 0, 4, 4}, 0xFF000000); e.SetTexture("gui"); }, 3,
         0, "gui"},
        {"unknown name keeps the binding",
         [](D3DEngine& e) { e.SetTexture("gui"); e.SetTexture("nope"); e.SetTexture("gui"); }, 1, 1, "gui"},
        {"three in a row", [](D3DEngine& e) { for (int i = 0; i < 3; ++i) e.SetTexture("ships"); }, 1, 2, "ships"},
    };
    WritePng("textures/a.png", Solid(2, 2, 0xFFFFFFFF));
    WriteFile("data/textures.muf", "surface=t,gui,textures/a.png\nsurface=t,ships,textures/a.png\n");
    for (const Case& c : cases) {
        // Start then builds a new engine, so counts from the last case cannot carry over.
        Registry::Reset();
        D3DEngine& e = Start();
        e.LoadTextureList(".\\data\\textures.muf");
        testing::internal::CaptureStderr();
        c.run(e);
        // The captured text is thrown away; capturing only keeps any error output of a case out of
        // the test's output.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(e.DeviceBinds(), c.deviceBinds) << c.what;
        EXPECT_FLOAT_EQ(e.RedundantBinds(), c.redundant) << c.what;
        EXPECT_EQ(e.BoundName(), c.bound) << c.what;
        EXPECT_TRUE(e.SceneOpen()) << c.what;  // binding by name opens the scene
    }
}

// A surface takes the width and height from its line, not from the image: the one-colour 4x2 image
// goes into an 8x4 surface of 32 pixels, so its last pixel matches. A missing file leaves an
// unloaded record, and width 0 makes creation fail. Each name is logged before and after its load.
TEST_F(TextureStoreTest, SurfaceListsLoadAndUnload) {
    WritePng("textures/logo.png", Solid(4, 2, 0xFF0000FF));
    WriteFile("data/preload.muf", "surface1=logo,8,4,textures/logo.png\n"
                                  "surface2=gone,8,4,textures/none.png\n"
                                  "surface3=huge,0,4,textures/logo.png\n");
    // The scene names surfaces in the second field, as texture lines do; the first and third
    // fields are not checked.
    WriteFile("data/level.scn", "surface=x,logo,whatever\nsurface=x,gone,whatever\n");
    D3DEngine& e = Start();
    e.LoadSurfaceList(".\\data\\preload.muf");
    ASSERT_EQ(e.Surfaces().size(), 3u);
    EXPECT_TRUE(e.Surfaces()[0].loaded);
    EXPECT_EQ(e.Surfaces()[0].argb.size(), 32u);
    EXPECT_EQ(e.Surfaces()[0].argb[31], 0xFF0000FFu);
    EXPECT_FALSE(e.Surfaces()[1].loaded);
    EXPECT_FALSE(e.Surfaces()[2].loaded);
    std::string log = DrawLog();
    EXPECT_NE(log.find("logo\nlogo\n"), std::string::npos) << log;
    EXPECT_NE(log.find("gone\nFailed to load bitmap to legacy surface: gone\ngone\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Failed to create legacy surface: huge\n"), std::string::npos) << log;

    // Only records the file names are removed, each with a log line, so huge stays.
    e.UnloadSurfaceList(".\\data\\level.scn");
    ASSERT_EQ(e.Surfaces().size(), 1u);
    EXPECT_EQ(e.Surfaces()[0].name, "huge");
    log = DrawLog();
    EXPECT_NE(log.find("Removed surface: logo\n"), std::string::npos);
    EXPECT_NE(log.find("Removed surface: gone\n"), std::string::npos);
}

// ReleaseTextures empties both stores and clears the bound texture and its name.
TEST_F(TextureStoreTest, ReleaseEmptiesBothStores) {
    WritePng("textures/a.png", Solid(2, 2, 0xFFFFFFFF));
    WriteFile("data/textures.muf", "surface=t,gui,textures/a.png\n");
    WriteFile("data/preload.muf", "surface1=s,2,2,textures/a.png\n");
    // Engine log lines go to this file until Detach, so only the release's one line is read back.
    engine_log::Attach((root_ / "debugdata" / "engine.txt").string());
    D3DEngine& e = Start();
    e.LoadTextureList(".\\data\\textures.muf");
    e.LoadSurfaceList(".\\data\\preload.muf");
    e.SetTexture("gui");
    e.ReleaseTextures();
    engine_log::Detach();
    EXPECT_TRUE(e.Textures().empty());
    EXPECT_TRUE(e.Surfaces().empty());
    EXPECT_EQ(e.BoundTexture(), nullptr);
    EXPECT_EQ(e.BoundName(), "");
    EXPECT_EQ(ReadFile("debugdata/engine.txt"), "Clearing textured sprites\n");
}
