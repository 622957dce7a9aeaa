// "ships" and "ships2": 2 x 2 sheets of hulls seen from above, nose up.
// Drawn on a 256-pixel canvas per cell and reduced to 128 for smooth edges.
#include "Painters.h"
#include "Relief.h"

namespace art {

namespace {

// Each ship is drawn at twice its final size, and kMid is the canvas centre line that symmetric
// parts mirror about.
constexpr int kCell = 128;
constexpr int kCanvas = 256;
constexpr float kMid = 128.0f;

struct Ship {
    // Parts are drawn in vector order, so later entries sit on top and cast shadows onto earlier
    // ones.
    std::vector<Part> parts;
    struct Flame {
        V2 at;
        float radius;
        Rgb colour;
    };
    // Flames are drawn as glows before any part, beneath the whole hull.
    std::vector<Flame> flames;
};

// Right half of a symmetric outline, mirrored about the centre line.
Part hull(std::vector<V2> rightHalf, Rgb colour, Finish f = Finish::Metal)
{
    // rightHalf runs from top to bottom. Outlines here start on the centre line, so the mirrored
    // loop closes through that point.
    return polyPart(rightHalf, colour, f, true, kMid);
}

Part twin(Part p) { return mirrored(p, kMid); }

// This sets the relief, panel-line and shadow values that the part builders leave at their
// defaults.
Part with(Part p, float bevel, float height, float plating = 0, float shadow = 0.5f)
{
    p.bevel = bevel;
    p.height = height;
    p.plating = plating;
    p.shadow = shadow;
    return p;
}

Part striped(Part p, Rgb c, float y0, float y1)
{
    p.stripe = c;
    p.stripeY0 = y0;
    p.stripeY1 = y1;
    return p;
}

void nozzle(Ship& s, V2 at, float r, Rgb flame)
{
    // Each nozzle is a dark ring with a self-lit core whitened halfway. Its flame sits 0.9 r lower
    // with radius 2.6 r. Example: r = 10 puts a 26-pixel glow 9 pixels below the nozzle centre.
    s.parts.push_back(with(circlePart(at, r, hex(0x2a2e34), Finish::Dark), r * 0.6f, 3, 0, 0.3f));
    s.parts.push_back(with(circlePart(at, r * 0.62f, mix(flame, Rgb{1, 1, 1}, 0.5f), Finish::Light), 2, 1, 0, 0));
    s.flames.push_back({at + V2{0, r * 0.9f}, r * 2.6f, flame});
}

// 0: heavy hauler — spine, container racks, big engine block.
Ship hauler()
{
    Ship s;
    const Rgb hullC = hex(0x8e969f), dark = hex(0x4a5058);
    // The rail is pushed and then replaced by its twin, giving one part that covers both the left
    // and right rails.
    s.parts.push_back(with(capsulePart(V2{kMid - 56, 60}, V2{kMid - 56, 200}, 4, dark), 3, 2, 0, 0.2f));
    s.parts.back() = twin(s.parts.back());
    s.parts.push_back(with(boxPart(V2{kMid, 132}, V2{15, 100}, 6, hullC), 6, 3, 12));
    const Rgb crates[] = {hex(0xd8862a), hex(0x2f8a9c), hex(0xc9b03c), hex(0xa8412e)};
    for (int i = 0; i < 4; ++i) {
        const float y = 72 + i * 38.0f;
        for (int side = -1; side <= 1; side += 2) {
            // Right-hand crates use the next palette colour, so the two crates in a row differ.
            // Rows sit at y = 72, 110, 148 and 186.
            Part c = with(boxPart(V2{kMid + side * 36.0f, y}, V2{19, 16}, 3, crates[(i + (side > 0)) % 4], Finish::Paint), 4,
                          3, 0, 0.55f);
            s.parts.push_back(c);
            // Container ribs.
            Part rib = with(boxPart(V2{kMid + side * 36.0f, y}, V2{19, 2.5f}, 1, crates[(i + (side > 0)) % 4] * 0.7f, Finish::Paint),
                            2, 1, 0, 0.2f);
            s.parts.push_back(rib);
        }
    }
    // The nose is pushed after the crates, so it overlaps and shadows the spine's upper end.
    s.parts.push_back(with(hull({{kMid, 10}, {kMid + 16, 24}, {kMid + 24, 46}, {kMid + 22, 58}}, hex(0xc6ccd2)), 8, 4, 0, 0.6f));
    s.parts.push_back(with(ellipsePart(V2{kMid, 36}, V2{9, 11}, hex(0x4aa8e8), Finish::Glass), 5, 3, 0, 0.3f));
    s.parts.push_back(with(boxPart(V2{kMid, 222}, V2{44, 16}, 6, hex(0x6a7078)), 6, 3, 10, 0.6f));
    s.parts.push_back(striped(with(boxPart(V2{kMid, 214}, V2{44, 3}, 1, hex(0xf0c030), Finish::Paint), 2, 1, 0, 0.2f),
                              hex(0x202020), 0, -1));
    for (float x : {-28.0f, 0.0f, 28.0f}) nozzle(s, V2{kMid + x, 238}, 10, hex(0x60d8ff));
    return s;
}

// 1: freighter — white arrowhead body, blue wings, twin engine pods.
Ship freighter()
{
    Ship s;
    // The wing outline lies right of the centre; `twin`, not polyPart's mirror, adds the left wing
    // as a separate copy.
    s.parts.push_back(twin(with(polyPart({{148, 104}, {226, 166}, {230, 190}, {206, 192}, {150, 178}}, hex(0x3f72b0), Finish::Paint),
                                8, 3, 0, 0.4f)));
    s.parts.push_back(twin(with(boxPart(V2{226, 178}, V2{4, 12}, 2, hex(0xe84a3a), Finish::Paint), 2, 1, 0, 0.2f)));
    s.parts.push_back(twin(with(capsulePart(V2{kMid + 44, 128}, V2{kMid + 44, 212}, 13, hex(0xa3aebb)), 8, 4, 10, 0.55f)));
    Part body = with(hull({{kMid, 8}, {kMid + 14, 28}, {kMid + 22, 70}, {kMid + 27, 120}, {kMid + 26, 180}, {kMid + 20, 226},
                           {kMid + 8, 238}}, hex(0xe3e9ef), Finish::Paint),
                     12, 5, 16, 0.6f);
    // The dark band covers body rows y 150 to 160 only.
    s.parts.push_back(striped(body, hex(0x23467a), 150, 160));
    s.parts.push_back(with(hull({{kMid, 26}, {kMid + 9, 40}, {kMid + 10, 60}, {kMid + 6, 68}}, hex(0x3da0e0), Finish::Glass), 5,
                           2, 0, 0.3f));
    s.parts.push_back(with(boxPart(V2{kMid, 104}, V2{10, 18}, 4, hex(0xbcc6d0)), 4, 2, 0, 0.35f));
    s.parts.push_back(twin(with(boxPart(V2{kMid + 13, 196}, V2{4, 14}, 2, hex(0x8a96a4)), 2, 1, 0, 0.25f)));
    s.parts.push_back(twin(with(boxPart(V2{kMid + 44, 150}, V2{5, 10}, 2, hex(0x23467a), Finish::Paint), 2, 1, 0, 0.2f)));
    // The side nozzles sit at the bottoms of the two engine pods at x = kMid ± 44.
    nozzle(s, V2{kMid + 44, 218}, 10, hex(0x6ae0ff));
    nozzle(s, V2{kMid - 44, 218}, 10, hex(0x6ae0ff));
    nozzle(s, V2{kMid, 238}, 8, hex(0x6ae0ff));
    return s;
}

// 2: courier — slim red dart with forward-swept wings.
Ship courier()
{
    Ship s;
    s.parts.push_back(twin(with(polyPart({{138, 150}, {204, 104}, {216, 110}, {172, 176}, {144, 198}}, hex(0xd0d6dc), Finish::Paint),
                                7, 3, 0, 0.45f)));
    // The red tips reuse the wing's outer vertices (204, 104) and (216, 110), so they sit flush on
    // the wingtips.
    s.parts.push_back(twin(with(polyPart({{196, 110}, {204, 104}, {216, 110}, {206, 122}}, hex(0xd83428), Finish::Paint), 2, 1,
                                0, 0.1f)));
    s.parts.push_back(twin(with(polyPart({{138, 196}, {166, 226}, {164, 238}, {136, 226}}, hex(0xb02a22), Finish::Paint), 5, 2,
                                0, 0.3f)));
    Part body = with(hull({{kMid, 6}, {kMid + 8, 34}, {kMid + 15, 100}, {kMid + 17, 170}, {kMid + 15, 214}, {kMid + 10, 230}},
                          hex(0xd23a2e), Finish::Paint),
                     10, 5, 0, 0.6f);
    s.parts.push_back(striped(body, hex(0xf2f2f2), 120, 130));
    s.parts.push_back(with(ellipsePart(V2{kMid, 64}, V2{7, 24}, hex(0xf0b040), Finish::Glass), 5, 3, 0, 0.3f));
    nozzle(s, V2{kMid, 232}, 10, hex(0xffa040));
    return s;
}

// 3: tug — chunky green body, four corner thrusters, grapple arms.
Ship tug()
{
    Ship s;
    const Rgb green = hex(0x6f8f3c), grey = hex(0x8c949c);
    s.parts.push_back(twin(with(capsulePart(V2{kMid + 22, 56}, V2{kMid + 26, 14}, 6, grey), 4, 2, 0, 0.3f)));
    s.parts.push_back(twin(with(boxPart(V2{kMid + 26, 14}, V2{9, 5}, 2, hex(0xe0b030), Finish::Paint), 3, 2, 0, 0.3f)));
    s.parts.push_back(twin(with(capsulePart(V2{kMid + 58, 78}, V2{kMid + 58, 184}, 8, hex(0x5a6068)), 4, 2, 0, 0.3f)));
    // The thruster pods sit at the ends of the side rails, at y = 78 and 184.
    for (float y : {78.0f, 184.0f})
        s.parts.push_back(twin(with(circlePart(V2{kMid + 60, y}, 20, grey), 9, 5, 0, 0.5f)));
    // A 30-pixel corner radius on a 50 × 84 half-size box gives the rounded body, with plates
    // every 18 pixels.
    Part body = with(boxPart(V2{kMid, 132}, V2{50, 84}, 30, green, Finish::Paint), 16, 6, 18, 0.6f);
    s.parts.push_back(striped(body, hex(0xe8c030), 176, 186));
    s.parts.push_back(with(ellipsePart(V2{kMid, 80}, V2{26, 17}, hex(0x48b0e0), Finish::Glass), 8, 4, 0, 0.4f));
    s.parts.push_back(with(boxPart(V2{kMid, 138}, V2{18, 20}, 5, hex(0x546c2c), Finish::Paint), 5, 2, 0, 0.3f));
    for (float y : {78.0f, 184.0f})
        for (int side = -1; side <= 1; side += 2) nozzle(s, V2{kMid + side * 60.0f, y + 14}, 7, hex(0x7ae8ff));
    return s;
}

// 4: liner — long white hull with window rows and a gold band.
Ship liner()
{
    Ship s;
    s.parts.push_back(twin(with(polyPart({{150, 170}, {196, 206}, {198, 232}, {150, 222}}, hex(0xc9a450), Finish::Paint), 6, 3, 0,
                                0.4f)));
    Part body = with(hull({{kMid, 8}, {kMid + 20, 26}, {kMid + 32, 60}, {kMid + 36, 110}, {kMid + 36, 190}, {kMid + 30, 226},
                           {kMid + 16, 240}},
                          hex(0xeef1f4), Finish::Paint),
                     16, 6, 0, 0.6f);
    s.parts.push_back(striped(body, hex(0xc9a450), 186, 196));
    // Nine window pairs run from y = 62 to y = 166, 13 pixels apart, and are self-lit, so they
    // ignore shading.
    for (int i = 0; i < 9; ++i) {
        const float y = 62 + i * 13.0f;
        s.parts.push_back(twin(with(boxPart(V2{kMid + 26, y}, V2{3.5f, 4.5f}, 1.5f, hex(0xfff0b0), Finish::Light), 1, 1, 0, 0)));
    }
    s.parts.push_back(with(ellipsePart(V2{kMid, 42}, V2{14, 16}, hex(0x60b8f0), Finish::Glass), 8, 4, 0, 0.3f));
    s.parts.push_back(with(boxPart(V2{kMid, 130}, V2{12, 48}, 6, hex(0xd4dae0), Finish::Paint), 6, 3, 12, 0.4f));
    for (float x : {-20.0f, 0.0f, 20.0f}) nozzle(s, V2{kMid + x, 236}, 8, hex(0x8ae4ff));
    return s;
}

// 5: tanker — three big spheres on a spine.
Ship tanker()
{
    Ship s;
    s.parts.push_back(with(boxPart(V2{kMid, 134}, V2{10, 100}, 4, hex(0x6c747c)), 4, 2, 10, 0.3f));
    for (int i = 0; i < 3; ++i) {
        const float y = 74 + i * 56.0f;
        // The spheres are 68 pixels across but their centres are only 56 apart (y = 74, 130, 186),
        // so they overlap. A bevel of 30 over radius 34 domes almost the whole disc. Each white
        // band is pushed right after its sphere, so the next sphere covers the band's overlap.
        s.parts.push_back(with(circlePart(V2{kMid, y}, 34, hex(0xe0782c), Finish::Paint), 30, 16, 0, 0.6f));
        s.parts.push_back(with(boxPart(V2{kMid, y}, V2{34, 2.5f}, 1, hex(0xf2f2f2), Finish::Paint), 2, 1, 0, 0.1f));
    }
    s.parts.push_back(with(hull({{kMid, 10}, {kMid + 14, 20}, {kMid + 18, 36}, {kMid + 12, 44}}, hex(0xc8cdd2)), 6, 3, 0, 0.5f));
    s.parts.push_back(with(ellipsePart(V2{kMid, 24}, V2{7, 7}, hex(0x50b0e8), Finish::Glass), 4, 2, 0, 0.2f));
    s.parts.push_back(with(boxPart(V2{kMid, 222}, V2{30, 14}, 5, hex(0x5c636b)), 6, 3, 8, 0.5f));
    nozzle(s, V2{kMid - 16, 238}, 9, hex(0x7ae0ff));
    nozzle(s, V2{kMid + 16, 238}, 9, hex(0x7ae0ff));
    return s;
}

// 6: catamaran — two violet hulls joined by a bridge wing.
Ship catamaran()
{
    Ship s;
    const Rgb violet = hex(0x7a4cb0);
    // The bridge wing's outline starts and ends on the centre line, so the mirrored loop has
    // zero-length edges at x = kMid.
    s.parts.push_back(with(hull({{kMid, 70}, {kMid + 40, 84}, {kMid + 40, 160}, {kMid, 146}}, hex(0xb8bec6)), 8, 3, 12, 0.4f));
    // The side hull is a complete outline of its own, duplicated to the left by `twin`.
    Part side = with(polyPart({{kMid + 46, 14}, {kMid + 55, 40}, {kMid + 60, 110}, {kMid + 60, 222}, {kMid + 52, 232},
                               {kMid + 38, 232}, {kMid + 30, 222}, {kMid + 30, 110}, {kMid + 36, 40}},
                              violet, Finish::Paint),
                     10, 5, 18, 0.5f);
    s.parts.push_back(twin(striped(side, hex(0xe8e8f0), 60, 68)));
    s.parts.push_back(twin(with(boxPart(V2{kMid + 45, 150}, V2{6, 30}, 3, hex(0x4a2c78), Finish::Paint), 3, 2, 0, 0.3f)));
    s.parts.push_back(with(ellipsePart(V2{kMid, 100}, V2{18, 24}, hex(0xc8ccd4)), 10, 5, 0, 0.5f));
    s.parts.push_back(with(ellipsePart(V2{kMid, 92}, V2{10, 12}, hex(0x5ad0f0), Finish::Glass), 6, 3, 0, 0.3f));
    nozzle(s, V2{kMid - 45, 234}, 9, hex(0xc080ff));
    nozzle(s, V2{kMid + 45, 234}, 9, hex(0xc080ff));
    return s;
}

// 7: explorer — a saucer with a forward command module.
Ship explorer()
{
    Ship s;
    const Rgb teal = hex(0x2f9a94), light = hex(0xcfd8dc);
    s.parts.push_back(twin(with(capsulePart(V2{kMid + 70, 170}, V2{kMid + 74, 226}, 11, hex(0x8c979e)), 7, 3, 8, 0.5f)));
    s.parts.push_back(with(circlePart(V2{kMid, 150}, 78, light), 22, 6, 0, 0.6f));
    // The ring is built directly as a Part: distance, bounds, colour and finish, in field order. A
    // 70-pixel half box covers the ring's outer radius of 69.
    s.parts.push_back(with(Part{[](V2 p) { return sdf::ring(p, V2{kMid, 150}, 62, 7); }, boxAround(V2{kMid, 150}, 70, 70), teal,
                                Finish::Paint},
                           4, 2, 0, 0.2f));
    s.parts.push_back(with(capsulePart(V2{kMid, 30}, V2{kMid, 96}, 20, light), 12, 5, 12, 0.5f));
    s.parts.push_back(with(ellipsePart(V2{kMid, 34}, V2{12, 12}, hex(0x50c8f0), Finish::Glass), 7, 3, 0, 0.3f));
    s.parts.push_back(with(circlePart(V2{kMid, 150}, 26, hex(0x7ad8f0), Finish::Glass), 18, 8, 0, 0.4f));
    for (int i = 0; i < 8; ++i) {
        // The eight lights sit at π/8 + i·π/4 on a 44-pixel circle, inside the ring's inner edge
        // at 55.
        const float a = i * kPi / 4 + kPi / 8;
        s.parts.push_back(with(circlePart(V2{kMid + std::cos(a) * 44, 150 + std::sin(a) * 44}, 3.5f, hex(0xfff0b8), Finish::Light),
                               1, 1, 0, 0));
    }
    nozzle(s, V2{kMid - 74, 232}, 9, hex(0x70f0d8));
    nozzle(s, V2{kMid + 74, 232}, 9, hex(0x70f0d8));
    return s;
}

Image renderShip(const Ship& ship, uint64_t seed)
{
    Image canvas(kCanvas, kCanvas);
    // Noise is seeded per ship, so metal grain and plate tones are repeatable for a given seed.
    const Noise noise(seed);
    // Exhaust glow first: the hull covers its root.
    for (const auto& f : ship.flames) {
        // A wide glow in the flame's colour is centred lower, and a smaller near-white core is
        // centred just below the nozzle.
        glow(canvas, f.at + V2{0, f.radius * 0.35f}, f.radius, f.colour, 0.55f, 2.2f);
        glow(canvas, f.at + V2{0, f.radius * 0.1f}, f.radius * 0.45f, mix(f.colour, Rgb{1, 1, 1}, 0.6f), 0.7f, 1.6f);
    }
    canvas.normalise();
    // Parts are drawn with a (4, 6) shadow offset, larger than drawPart's default because of the
    // doubled canvas.
    for (const Part& p : ship.parts) drawPart(canvas, p, noise, V2{4, 6});
    canvas.normalise();
    // A factor of 256 / 128 = 2 brings the canvas down to one cell.
    return canvas.downsampled(kCanvas / kCell);
}

} // namespace

Image paintShips(int page)
{
    // All eight ships are built, then the page selects one row of four, so page must be 0 or 1.
    // Ship i goes to column i % 2 and row i / 2. The seed is 100 + page·4 + i, so each ship gets
    // its own seed; for example, page 1, i = 3 gives the explorer at (128, 128) with seed 107.
    Image img(kCell * 2, kCell * 2);
    const Ship ships[2][4] = {{hauler(), freighter(), courier(), tug()}, {liner(), tanker(), catamaran(), explorer()}};
    for (int i = 0; i < 4; ++i)
        img.blit(renderShip(ships[page][i], 100 + page * 4 + i), (i % 2) * kCell, (i / 2) * kCell);
    return img;
}

} // namespace art
