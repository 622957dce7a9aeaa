/*
 * Keeps the galaxy map's scroll position and draws what lies behind the planets. LoadMapSize sets
 * the map size, places the suns and builds the starfield. Scroll, CentreOn and SetScroll change
 * the scroll; ApplyView then refreshes view_ and the half-scroll values, and Scroll shifts the
 * stars by parallax. Draw shows only the grid in course mode; otherwise it shows the backdrop
 * (reused from a stored picture while its BackdropKey matches), the sun layers and the stars.
 * backdropVersion_ is bumped whenever the pictures or suns change, which forces that stored
 * picture to be redrawn.
 */
#include "world/TileEngine.h"

#include <algorithm>
#include <cmath>

#include "business/Company.h"
#include "engine/D3DEngine.h"
#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/FileSystem.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "world/DataProblems.h"
#include "world/GCourseSetter.h"

namespace {
// The share of each scroll step that each star layer moves: layer 0 moves 0.4 px per pixel
// scrolled and layer 3 moves 0.85 px.
constexpr float kParallax[4] = {0.4f, 0.55f, 0.7f, 0.85f};
// The colour runs of the starfield take the current colours in this order.
constexpr int kRunColour[8] = {1, 3, 2, 0, 1, 3, 2, 0};

// Text shorter than capacity is kept whole; otherwise only its first capacity - 1 characters are
// kept, so 40 characters with capacity 32 become 31.
std::string Cut(const std::string& text, size_t capacity) {
    return text.size() < capacity ? text : text.substr(0, capacity - 1);
}

// Text the data checker doesn't accept as a whole number returns false and leaves out untouched.
// Values are held to ±1,000,000, so 5000000 reads as 1000000.
bool WholeField(const std::string& text, int& out) {
    if (!DataProblems::IsWholeNumber(text)) return false;
    const long long v = profile::WholeNumber(text);
    out = static_cast<int>(std::clamp<long long>(v, -1000000, 1000000));
    return true;
}
}  // namespace

bool TileEngine::ParseBackdropLine(const std::string& rawLine, BackdropPicture& out) {
    // Only the first 127 characters count. Trailing CR and LF are removed so that either line
    // ending parses the same way.
    std::string line = rawLine.substr(0, kBackdropLineLength);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.empty() || line[0] != '#') return false;
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        // Splits at every comma and keeps empty fields: "#,a,,1" gives four fields, and the third
        // is empty.
        fields.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Field 0 holds the leading '#' text and is not read. Fields after the sixth are ignored, and
    // an empty texture name rejects the line.
    if (fields.size() < 6 || fields[1].empty()) return false;
    BackdropPicture p;
    p.texture = Cut(fields[1], kTextureNameCapacity);
    if (!WholeField(fields[2], p.x) || !WholeField(fields[3], p.y) || !WholeField(fields[4], p.size) ||
        !WholeField(fields[5], p.angle))
        return false;
    // out is written only after every check passes, so a rejected line leaves the caller's picture
    // unchanged; a size of zero or less is rejected.
    if (p.size <= 0) return false;
    out = p;
    return true;
}

// Height 600 gives 150 stars; 1080 gives 270, which is held to 256.
int TileEngine::StarCountFor(int screenHeight) { return std::clamp(screenHeight / 4, 0, kMaxStars); }

void TileEngine::LoadMapSize() {
    const Game& game = Registry::Get<Game>();
    // Both values are at least 1, so the % w and % h in BuildStarfield never divide by zero.
    screenW_ = std::max(1, game.screenWidth);
    screenH_ = std::max(1, game.screenHeight);
    grid_.assign(kGridVertices, Vertex{});
    scrollX_ = scrollY_ = 0.0;
    const int size = game.header.mapSize;
    mapSize_ = static_cast<float>(size < 1 ? kDefaultMapSize : size);
    ApplyView();

    ++backdropVersion_;  // the central sun and its flare may have moved
    // At least 1, so the modulo below is always defined.
    const int range = std::max(1, static_cast<int>(mapSize_));
    const float centre = mapSize_ / 2.0f;
    // Sun 0 sits in the centre at size 128, above kFlareAbove. The others take 32 + Next() % 32,
    // which is at most 63, so they never get a flare.
    suns_[0].Make(centre, centre, kCentralSunSize, static_cast<float>(crand::Next() % 359));
    for (int i = 1; i < kSuns; ++i) {
        // y is drawn before x; the order of the crand calls decides where a given random sequence
        // puts the suns.
        const int y = crand::Next() % range;
        const int x = crand::Next() % range;
        const int s = 32 + crand::Next() % 32;
        const float angle = static_cast<float>(crand::Next() % 359);
        suns_[static_cast<size_t>(i)].Make(x, y, s, angle);
    }
    // The starfield depends only on the screen size, not on the map size.
    BuildStarfield(screenW_, screenH_);
}

void TileEngine::BuildStarfield(int w, int h) {
    // Every vertex in the buffer is reset first, so vertices past vertexCount_ hold kStarColour at
    // (0, 0).
    stars_.Resize(kMaxVertices);
    Vertex* v = stars_.Lock();
    for (int i = 0; i < kMaxVertices; ++i) v[i] = Vertex{0, 0, 0, 1.0f, kStarColour, 0xFFFFFFFF, 0, 0};
    for (auto& layer : layers_) layer.clear();
    starCount_ = StarCountFor(h);
    const int n = starCount_;
    // Small stars are 2n single points, dealt in turn to the four parallax layers by index.
    for (int i = 0; i < 2 * n; ++i) {
        v[i].x = static_cast<float>(crand::Next() % w);
        v[i].y = static_cast<float>(crand::Next() % h);
        layers_[static_cast<size_t>(i % 4)].push_back(i);
    }
    // Big stars: four points in a square. An odd count leaves its last two
    // vertices unused rather than drawing them at the corner.
    for (int k = 0; k < n / 2; ++k) {
        const float x = static_cast<float>(crand::Next() % w);
        const float y = static_cast<float>(crand::Next() % h);
        // Big star k uses four vertices after the 2n small ones: with n = 150, star 0 uses
        // 300..303 and star 74 uses 596..599. At n = 256 this fills exactly kMaxVertices.
        const int base = 2 * n + 4 * k;
        const float dx[4] = {0, 1, 0, 1}, dy[4] = {0, 0, 1, 1};
        for (int c = 0; c < 4; ++c) {
            v[base + c].x = x + dx[c];
            v[base + c].y = y + dy[c];
            // All four corners go to layer k % 4, so they move with the same parallax.
            layers_[static_cast<size_t>(k % 4)].push_back(base + c);
        }
    }
    vertexCount_ = 2 * n + 4 * (n / 2);
    stars_.Unlock();
}

void TileEngine::MoveStars(double dx, double dy, int w, int h) {
    // Returns before any starfield is built, and for a zero step; that is why Scroll(0, 0) from
    // CentreOn and SetScroll leaves the stars in place.
    if (stars_.Count() == 0 || (dx == 0.0 && dy == 0.0)) return;
    Vertex* v = stars_.Lock();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (int layer = 0; layer < 4; ++layer) {
        // Stars move against the scroll: scrolling right by 10 moves layer 0 stars left by 4 and
        // layer 3 stars left by 8.5.
        const float mx = static_cast<float>(-dx * kParallax[layer]);
        const float my = static_cast<float>(-dy * kParallax[layer]);
        for (int i : layers_[static_cast<size_t>(layer)]) {
            float x = v[i].x + mx, y = v[i].y + my;
            // One wrap per axis is enough for any step smaller than the screen;
            // fmod keeps a huge step (a long-held frame) on screen too.
            if (x >= fw || x < 0.0f) x = std::fmod(std::fmod(x, fw) + fw, fw);
            // With fh = 600, y = -5 becomes fmod(-5, 600) + 600 = 595, and y = 1805 becomes 5.
            if (y >= fh || y < 0.0f) y = std::fmod(std::fmod(y, fh) + fh, fh);
            v[i].x = x;
            v[i].y = y;
        }
    }
    stars_.Unlock();
}

void TileEngine::LoadBackdrop(const std::string& file) {
    // The stored name is cut to 63 characters, but the full name is the one read from disk.
    backdropFile_ = Cut(file, kBackdropFileCapacity);
    backdrop_.clear();
    // The version bump makes the stored backdrop redraw, even when the file yields no pictures.
    ++backdropVersion_;
    const auto text = fs_util::ReadWholeFile(file);
    if (!text) return;
    size_t pos = 0;
    while (pos < text->size()) {
        const size_t nl = text->find('\n', pos);
        const std::string line = text->substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text->size() : nl + 1;
        BackdropPicture p;
        // Any line ParseBackdropLine rejects is skipped without a message.
        if (!ParseBackdropLine(line, p)) continue;
        // The limit is checked after parsing, so the log line is written only when a 257th valid
        // picture appears, not for text lines after the 256th.
        if (backdrop_.size() >= kMaxBackdropPictures) {
            LogLine("Backdrop " + file + ": more than " + std::to_string(kMaxBackdropPictures) + " pictures, the rest ignored");
            break;
        }
        backdrop_.push_back(std::move(p));
    }
}

void TileEngine::ReadBackdropKey(const std::string& value) {
    // Names longer than 127 characters are cut here, and LoadBackdrop then stores at most 63 of
    // them.
    const std::string name = Cut(value, 128);
    if (!name.empty()) LoadBackdrop(name);
}

// The largest scroll leaves a one-pixel margin: map 3000 and screen 800 give 2199. A map narrower
// than the screen gives 0.
double TileEngine::MaxScrollX() const { return std::max(0.0, static_cast<double>(mapSize_) - screenW_ - 1); }
double TileEngine::MaxScrollY() const { return std::max(0.0, static_cast<double>(mapSize_) - screenH_ - 1); }

void TileEngine::ApplyView() {
    // view_ covers the screen in map pixels, both ends included: scroll 100 and width 800 give
    // left 100 and right 899.
    view_ = {static_cast<int>(scrollX_), static_cast<int>(scrollY_), static_cast<int>(scrollX_) + screenW_ - 1,
             static_cast<int>(scrollY_) + screenH_ - 1};
    // Half the scroll, truncated toward zero: 101.6 gives 50.
    halfX_ = static_cast<int>(scrollX_ / 2);
    halfY_ = static_cast<int>(scrollY_ / 2);
}

void TileEngine::Scroll(int dx, int dy) {
    const Game& game = Registry::Get<Game>();
    // While the tutorial runs, scrolling is refused unless a callback is set and returns true.
    if (game.tutorialRunning && !(tutorialAllowsScroll && tutorialAllowsScroll())) return;
    // A non-finite frame factor is replaced by 1, so NaN never reaches the scroll position.
    const double factor = std::isfinite(game.frameFactor) ? game.frameFactor : 1.0;
    double stepX = dx, stepY = dy;
    scrollY_ += factor * stepY;
    scrollX_ += factor * stepX;
    // A clamped axis drops its whole step: at scroll 2, a step of -6 clamps to 0, so the view
    // moves by 2 but the stars stay put that frame.
    if (scrollY_ < 0.0) scrollY_ = 0.0, stepY = 0;
    if (scrollX_ < 0.0) scrollX_ = 0.0, stepX = 0;
    if (scrollY_ > MaxScrollY()) scrollY_ = MaxScrollY(), stepY = 0;
    if (scrollX_ > MaxScrollX()) scrollX_ = MaxScrollX(), stepX = 0;
    ApplyView();
    // Parallax: a step cut at an edge moves no stars.
    MoveStars(stepX * factor, stepY * factor, screenW_, screenH_);
}

void TileEngine::CentreOn(double mapX, double mapY) {
    // screenW_ / 2 is integer division. The upper bound here is one more than MaxScrollX;
    // Scroll(0, 0) below pulls it back unless the tutorial blocks scrolling.
    scrollX_ = std::clamp(mapX - screenW_ / 2, 0.0, std::max(0.0, static_cast<double>(mapSize_) - screenW_));
    scrollY_ = std::clamp(mapY - screenH_ / 2, 0.0, std::max(0.0, static_cast<double>(mapSize_) - screenH_));
    Scroll(0, 0);
    ApplyView();
    // Centring also puts the game into its in-game screen mode.
    Registry::Get<Game>().screenMode = Game::kInGame;
}

// Any non-zero mode is stored as 1.
void TileEngine::SetCourseMode(int mode) { courseMode_ = mode ? 1 : 0; }

// With width 800, x = 791 counts as near the edge and x = 790 does not.
bool TileEngine::IsMouseNearEdge(int x, int y) const {
    return x < 10 || y < 10 || x > screenW_ - 10 || y > screenH_ - 10;
}

void TileEngine::Update(int x, int y) {
    // In course mode the course setter sees the mouse before edge scrolling runs.
    if (courseMode_) Registry::Get<GCourseSetter>().Update(x, y);
    const int w = screenW_, h = screenH_;
    // Within 5 pixels of an edge the step is 6, within 10 pixels it is 3: at width 800, x = 797
    // scrolls by 6 and x = 792 by 3. Each axis is tested on its own, so a corner scrolls
    // diagonally through two calls.
    if (x > w - 5) Scroll(6, 0);
    else if (x > w - 10) Scroll(3, 0);
    if (x < 5) Scroll(-6, 0);
    else if (x < 10) Scroll(-3, 0);
    if (y < 5) Scroll(0, -6);
    else if (y < 10) Scroll(0, -3);
    if (y > h - 5) Scroll(0, 6);
    else if (y > h - 10) Scroll(0, 3);
}

ShipView TileEngine::View(int mouseX, int mouseY) {
    ShipView v;
    v.originX = scrollX_;
    v.originY = scrollY_;
    v.courseSelection = courseMode_ != 0;
    v.mouseX = mouseX;
    v.mouseY = mouseY;
    v.screenWidth = screenW_;
    v.screenHeight = screenH_;
    // The view holds a pointer to routes_, so lines queued through it stay until RenderRouteQueue
    // clears them; the pointer is valid only while this TileEngine exists.
    v.routes = &routes_;
    return v;
}

void TileEngine::Draw() {
    D3DEngine* renderer = Registry::Find<D3DEngine>();
    // Without a renderer or a device, nothing is drawn.
    if (!renderer || !renderer->HasDevice()) return;
    // DrawGrid clears the screen itself.
    if (courseMode_) {
        DrawGrid();
        return;
    }
    const bool nebulae = Registry::Get<Settings>().GetFlag(Settings::kNebulas);
    // The lens-flare cheat turns off both the flares and the suns' turning layers.
    const bool flares = !Company::CheatActive(Company::kNoLensFlare);
    DrawStoredBackdrop(*renderer, nebulae, flares);
    if (flares) {
        renderer->SetTexture("lensflare");
        // Every sun draws with the "lensflare" texture bound just above; Sun::Draw binds no
        // texture itself.
        for (Sun& sun : suns_) sun.Draw(scrollX_, scrollY_, screenW_, screenH_);
    }
    // Stars are drawn last, over the backdrop and the suns.
    DrawStars();
}

void TileEngine::DrawStoredBackdrop(D3DEngine& renderer, bool nebulae, bool flares) {
    // The nebulae cover most of the screen several times over and the lens
    // flare's discs are large: both depend on the view alone, so they are drawn
    // once and kept, and drawn again only when the view or the pictures change.
    // (The flare thus lies under its sun's turning layers rather than over them.)
    const BackdropKey key{scrollX_, scrollY_, screenW_, screenH_, backdropVersion_, nebulae, flares};
    // Reuse needs a stored picture, an equal key (scroll, screen size, version and both flags) and
    // a successful DrawStoredBackground; if any of these fails, the picture is rebuilt.
    if (backdropStored_ && key == storedKey_ && renderer.DrawStoredBackground()) return;
    renderer.ClearScreen();
    if (nebulae) DrawBackdrop();
    if (flares)
        for (Sun& sun : suns_) sun.DrawFlare(scrollX_, scrollY_, screenW_, screenH_);
    // Counts rebuilds only, not reuses.
    ++backdropDraws_;
    // If storing fails, backdropStored_ becomes false and the next frame rebuilds again.
    backdropStored_ = renderer.StoreBackground();
    storedKey_ = key;
}

void TileEngine::DrawBackdrop() {
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    Sprite s;
    for (BackdropPicture& p : backdrop_) {
        const float sx = static_cast<float>(p.x - scrollX_), sy = static_cast<float>(p.y - scrollY_);
        // The rotated square lies within a circle of radius size × 0.71.
        const float reach = static_cast<float>(p.size) * 0.71f;
        // For size 100, reach is 71: a picture at sx = -60 is drawn, and one at sx = -80 is
        // skipped.
        if (sx + reach < 0.0f || sy + reach < 0.0f || sx - reach > screenW_ || sy - reach > screenH_) continue;
        // Pictures are culled before the missing check, so an off-screen picture never tries to
        // bind its texture.
        if (p.missing) continue;
        renderer.SetTexture(p.texture);
        // A texture no list names is reported once, then left out.
        if (!renderer.BoundTexture()) {
            // The flag stops the texture lookup from repeating every frame until the backdrop is
            // loaded again.
            p.missing = true;
            continue;
        }
        // One Sprite is reused for every picture, so each field it uses is set again each time.
        s.width = s.height = static_cast<float>(p.size);
        s.angle = static_cast<float>(p.angle);
        s.axisAligned = false;
        s.SetUV(0.0f, 0.0f, 1.0f, 1.0f);
        s.SetColour(0xFFFFFFFF);
        s.SetPosition(sx, sy);
        s.DrawUnculled();
    }
}

void TileEngine::DrawStars() {
    // Skips drawing when no stars exist or the buffer holds fewer vertices than vertexCount_, as
    // after Release.
    if (vertexCount_ <= 0 || stars_.Count() < vertexCount_) return;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    Vertex* v = stars_.Lock();
    if (!v) {
        LogLine("Vertex buffer lock failed");
        renderer.ReportError(D3DEngine::kErrDevice, "Error locking VB");
        return;
    }
    // Vertices are coloured in eight runs of starCount_ / 2 from the twinkle's current colours: n
    // = 150 gives runs of 75, so runs 0–3 cover the 300 small stars and runs 4–7 the 300 big-star
    // vertices.
    const int run = starCount_ / 2;
    for (int r = 0; r < 8 && run > 0; ++r) {
        const uint32_t colour = twinkle.current[static_cast<size_t>(kRunColour[r])];
        // end is held to vertexCount_, so no run colours past the drawn stars.
        const int end = std::min(vertexCount_, (r + 1) * run);
        for (int i = r * run; i < end; ++i) v[i].diffuse = colour;
    }
    stars_.Unlock();
    renderer.SetTextureDirect(nullptr);
    renderer.DrawPrimitive(D3DEngine::kPointList, stars_.Data(), vertexCount_);
}

void TileEngine::DrawGrid() {
    // grid_ is filled again if it is too short, as it is before LoadMapSize first runs.
    if (grid_.size() < static_cast<size_t>(kGridVertices)) grid_.assign(kGridVertices, Vertex{});
    int n = 0;
    auto line = [&](float x1, float y1, float x2, float y2) {
        // Lines beyond kGridVertices / 2 = 120 are dropped.
        if (n + 2 > kGridVertices) return;
        grid_[static_cast<size_t>(n)] = Vertex{x1, y1, 0, 1.0f, kGridColour, 0xFFFFFFFF, 0, 0};
        grid_[static_cast<size_t>(n + 1)] = Vertex{x2, y2, 0, 1.0f, kGridColour, 0xFFFFFFFF, 0, 0};
        n += 2;
    };
    // The offset keeps the grid fixed to the map: scroll 120 gives 50 - 20 = 30, so lines fall at
    // 30, 80, 130 and so on. Scroll 100 puts the first line at 50, not 0.
    const int firstX = kGridStep - static_cast<int>(scrollX_) % kGridStep;
    const int firstY = kGridStep - static_cast<int>(scrollY_) % kGridStep;
    // At scroll 0 on an 800 × 600 screen this gives 15 vertical and 11 horizontal lines, 52
    // vertices.
    for (int x = firstX; x < screenW_; x += kGridStep) line(x, 0, x, screenH_);
    for (int y = firstY; y < screenH_; y += kGridStep) line(0, y, screenW_, y);
    gridCount_ = n;
    D3DEngine& renderer = Registry::Get<D3DEngine>();
    renderer.ClearScreen();
    renderer.SetTextureDirect(nullptr);
    if (n > 0) renderer.DrawPrimitive(D3DEngine::kLineList, grid_.data(), n);
}

void TileEngine::RenderRouteQueue() {
    if (Registry::Get<DebugLog>().Has(DebugLog::kFrame)) LogLine("RenderRouteQueue()");
    D3DEngine* renderer = Registry::Find<D3DEngine>();
    if (renderer && renderer->HasDevice() && !routes_.empty()) {
        renderer->SetTextureDirect(nullptr);
        std::vector<Vertex> lines;
        // Each route line becomes two vertices of the line list.
        lines.reserve(routes_.size() * 2);
        for (const ShipView::RouteLine& r : routes_) {
            lines.push_back(Vertex{r.x1, r.y1, 0, 1.0f, r.colour, 0xFFFFFFFF, 0, 0});
            lines.push_back(Vertex{r.x2, r.y2, 0, 1.0f, r.colour, 0xFFFFFFFF, 0, 0});
        }
        renderer->DrawPrimitive(D3DEngine::kLineList, lines.data(), static_cast<int>(lines.size()));
    }
    // The queue is emptied even when nothing could be drawn, so lines never carry over to a later
    // frame.
    routes_.clear();
}

void TileEngine::Release() {
    stars_.Resize(0);
    vertexCount_ = starCount_ = 0;
    for (auto& layer : layers_) layer.clear();
    backdrop_.clear();
    // The version bump makes the next Draw rebuild the backdrop instead of reusing the picture
    // drawn before the release.
    ++backdropVersion_;
    routes_.clear();
}

// Only the scroll position is written; Load reads the two values back in the same order.
void TileEngine::Save(BinaryWriter& out) const {
    out.F64(scrollX_);
    out.F64(scrollY_);
}

bool TileEngine::Load(BinaryReader& in) {
    const double x = in.F64();
    const double y = in.F64();
    // A short or failed read leaves the scroll unchanged.
    if (!in.Ok()) return false;
    return SetScroll(x, y);
}

bool TileEngine::SetScroll(double x, double y) {
    // This check must come before the clamp, because std::clamp returns NaN unchanged.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    scrollX_ = std::clamp(x, 0.0, MaxScrollX());
    scrollY_ = std::clamp(y, 0.0, MaxScrollY());
    ApplyView();
    // Scroll(0, 0) moves no stars, because MoveStars ignores a zero step.
    Scroll(0, 0);
    return true;
}
