#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/VertexBuffer.h"
#include "ships/ShipView.h"
#include "world/MapObject.h"
#include "world/Sun.h"

class BinaryReader;
class BinaryWriter;
class D3DEngine;

// The scrolling galaxy map: its size, the scroll position and everything drawn
// behind the planets — the parallax starfield, the 32 suns, the backdrop
// nebulae — the course-plotting grid, edge scrolling and the route-line queue.
class TileEngine {
public:
    static constexpr int kDefaultMapSize = 3000;
    static constexpr int kSuns = 32;
    static constexpr int kCentralSunSize = 128;
    static constexpr int kMaxVertices = 1024;
    static constexpr int kMaxStars = 256;
    static constexpr int kGridVertices = 240;
    static constexpr int kGridStep = 50;
    static constexpr uint32_t kGridColour = 0x80054005;
    static constexpr uint32_t kStarColour = 0xC0FFFFFF;
    static constexpr size_t kBackdropFileCapacity = 64;  // 63 characters
    static constexpr size_t kTextureNameCapacity = 32;   // 31 characters
    static constexpr size_t kBackdropLineLength = 127;
    // A backdrop is a handful of nebulae; a file listing more is cut here.
    static constexpr size_t kMaxBackdropPictures = 256;

    struct BackdropPicture {
        std::string texture;
        int x = 0, y = 0, size = 0, angle = 0;
        bool missing = false;  // its texture could not be bound
    };

    // Reads one backdrop line ("#,texture,x,y,size,angle"); false for any
    // other line. The data checker reads backdrops through this too.
    static bool ParseBackdropLine(const std::string& line, BackdropPicture& out);
    // Stars of a screen that high: min(height / 4, 256).
    static int StarCountFor(int screenHeight);

    // The level header's "mapsize" (below 1: 3000): resets the scroll, places
    // the suns and builds the starfield for the current screen size.
    void LoadMapSize();
    void LoadBackdrop(const std::string& file);
    // The level header's "backdrop"; an empty value keeps the current pictures.
    void ReadBackdropKey(const std::string& value);
    // Moves the view by whole steps times the frame factor, clamped to the map.
    void Scroll(int dx, int dy);
    // The point in the middle of the screen as far as the map edges allow; in game.
    void CentreOn(double mapX, double mapY);
    void SetCourseMode(int mode);
    int IsCourseMode() const { return courseMode_; }
    // Within 10 pixels of a screen edge.
    bool IsMouseNearEdge(int mouseX, int mouseY) const;
    // Every pass, also while paused: the course setter and edge scrolling.
    void Update(int mouseX, int mouseY);
    // The map object's step of the simulation pass (the star twinkle).
    void UpdateTwinkle(float frameFactor) { twinkle.Update(frameFactor); }
    void Draw();
    // The lines queued during the previous frame, then the queue is emptied.
    void RenderRouteQueue();
    void Release();

    // What the planets and ships draw with this frame.
    ShipView View(int mouseX, int mouseY);

    // The save record: scroll x, scroll y.
    void Save(BinaryWriter& out) const;
    // False (and the view unchanged) for a short record; the view is re-applied.
    bool Load(BinaryReader& in);
    // Scroll to a position held to the map; false (nothing moved) unless both are finite.
    bool SetScroll(double x, double y);

    float MapSize() const { return mapSize_; }
    double ScrollX() const { return scrollX_; }
    double ScrollY() const { return scrollY_; }
    const Rect& ViewRect() const { return view_; }
    int HalfScrollX() const { return halfX_; }
    int HalfScrollY() const { return halfY_; }
    int StarCount() const { return starCount_; }
    int VertexCount() const { return vertexCount_; }
    const std::vector<int>& Layer(int i) const { return layers_[static_cast<size_t>(i & 3)]; }
    const Vertex* Stars() const { return stars_.Data(); }
    const std::array<Sun, kSuns>& Suns() const { return suns_; }
    const std::vector<BackdropPicture>& Backdrop() const { return backdrop_; }
    const std::string& BackdropFile() const { return backdropFile_; }
    // Grid vertices of the last course-plotting frame.
    int GridVertexCount() const { return gridCount_; }
    std::vector<ShipView::RouteLine>& Routes() { return routes_; }
    // Times the backdrop (nebulae and lens flares) was drawn rather than taken
    // from the stored picture.
    int BackdropDraws() const { return backdropDraws_; }

    MapObject twinkle;
    // While the tutorial runs it says whether its step allows scrolling.
    std::function<bool()> tutorialAllowsScroll;

private:
    void BuildStarfield(int screenWidth, int screenHeight);
    void MoveStars(double dx, double dy, int screenWidth, int screenHeight);
    void ApplyView();
    double MaxScrollX() const;
    double MaxScrollY() const;
    void DrawBackdrop();
    void DrawStoredBackdrop(D3DEngine& renderer, bool nebulae, bool flares);
    void DrawStars();
    void DrawGrid();

    float mapSize_ = kDefaultMapSize;
    double scrollX_ = 0.0, scrollY_ = 0.0;
    Rect view_{};
    int halfX_ = 0, halfY_ = 0;
    int screenW_ = 800, screenH_ = 600;
    std::string backdropFile_;
    std::vector<BackdropPicture> backdrop_;
    VertexBuffer stars_;
    int starCount_ = 0;
    int vertexCount_ = 0;
    std::array<std::vector<int>, 4> layers_;
    std::array<Sun, kSuns> suns_;
    std::vector<Vertex> grid_;
    int gridCount_ = 0;
    int courseMode_ = 0;
    std::vector<ShipView::RouteLine> routes_;

    // What the stored backdrop picture was drawn for.
    struct BackdropKey {
        double x = 0.0, y = 0.0;
        int width = 0, height = 0;
        int version = 0;
        bool nebulae = false, flares = false;
        bool operator==(const BackdropKey&) const = default;
    };
    int backdropVersion_ = 0;
    bool backdropStored_ = false;
    BackdropKey storedKey_;
    int backdropDraws_ = 0;
};
