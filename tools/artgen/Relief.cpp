/*
 * Builds drawable parts from distance-field shapes and paints them with shading chosen by finish.
 * Each builder captures its shape parameters by value in the part's distance closure and works out
 * a padded pixel box that bounds the later pixel loops; `mirrored` wraps an existing closure to
 * add a reflection. `drawPart` first darkens pixels already in the image under an offset, softened
 * copy of the shape, then hands the part to `relief` with a shader that applies stripe, finish and
 * panel lines. Parts therefore have to be drawn back to front, since each shadow only falls on
 * what earlier parts left.
 */
#include "Relief.h"

namespace art {

namespace {

Box boundsOf(const std::vector<V2>& pts)
{
    // Extents start far outside any picture so the first point sets them. The int casts truncate,
    // so the box pads 3 pixels before and 4 after; x1 and y1 are exclusive. Example: points with x
    // from 10.2 to 50.7 give x0 = 7 and x1 = 54, which covers the 1-pixel antialiased edge.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (V2 p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {static_cast<int>(x0) - 3, static_cast<int>(y0) - 3, static_cast<int>(x1) + 4, static_cast<int>(y1) + 4};
}

Box unite(Box a, Box b) { return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)}; }

} // namespace

Part polyPart(const std::vector<V2>& pts, Rgb colour, Finish f, bool mirror, float cx)
{
    // With mirror, pts is the right half from top to bottom; the left half is
    // its reflection, giving one symmetric outline.
    std::vector<V2> all = pts;
    // Reflected points are appended in reverse order, so the list runs down the right side and
    // back up the left as one closed loop. Example with cx = 128: (144, 24) becomes (112, 24). A
    // first point on the centre line reflects onto itself, which leaves a zero-length closing edge
    // that `sdf::polygon` skips.
    if (mirror)
        for (auto it = pts.rbegin(); it != pts.rend(); ++it) all.push_back(V2{2 * cx - it->x, it->y});
    Part p;
    // The vertex list is captured by value, so the part does not depend on `pts` after this
    // returns.
    p.sd = [all](V2 q) { return sdf::polygon(q, all); };
    p.bounds = boundsOf(all);
    p.colour = colour;
    p.finish = f;
    return p;
}

Part ellipsePart(V2 c, V2 r, Rgb colour, Finish f)
{
    Part p;
    p.sd = [c, r](V2 q) { return sdf::ellipse(q, c, r); };
    p.bounds = boxAround(c, r.x, r.y);
    p.colour = colour;
    p.finish = f;
    return p;
}

Part boxPart(V2 c, V2 h, float radius, Rgb colour, Finish f)
{
    Part p;
    p.sd = [c, h, radius](V2 q) { return sdf::box(q, c, h, radius); };
    p.bounds = boxAround(c, h.x, h.y);
    p.colour = colour;
    p.finish = f;
    return p;
}

Part capsulePart(V2 a, V2 b, float r, Rgb colour, Finish f)
{
    Part p;
    p.sd = [a, b, r](V2 q) { return sdf::capsule(q, a, b, r); };
    // A capsule's bounds are the union of the padded boxes around its two end circles.
    p.bounds = unite(boxAround(a, r, r), boxAround(b, r, r));
    p.colour = colour;
    p.finish = f;
    return p;
}

Part circlePart(V2 c, float r, Rgb colour, Finish f) { return ellipsePart(c, V2{r, r}, colour, f); }

Part mirrored(const Part& p, float cx)
{
    Part m = p;
    auto sd = p.sd;
    // Taking the smaller of the two distances unites the shape with its reflection, which is found
    // by sampling the original at x' = 2cx − x.
    m.sd = [sd, cx](V2 q) { return std::min(sd(q), sd(V2{2 * cx - q.x, q.y})); };
    const Box b = p.bounds;
    // Reflecting a box swaps its x edges. Example with cx = 128: x from 150 to 210 becomes x from
    // 46 to 106.
    const Box mb{static_cast<int>(2 * cx) - b.x1, b.y0, static_cast<int>(2 * cx) - b.x0, b.y1};
    m.bounds = unite(b, mb);
    return m;
}

void drawPart(Image& img, const Part& p, const Noise& noise, V2 shadowOffset)
{
    // Shadow on what is already there.
    if (p.shadow > 0) {
        // The scan box reaches 2 pixels up and left and extends down and right by the offset, the
        // 5-pixel soft edge and 3 more, clamped to the image. This is the region where the shifted
        // shape can reach.
        const float soft = 5.0f;
        const Box b{std::max(0, p.bounds.x0 - 2), std::max(0, p.bounds.y0 - 2),
                    std::min(img.width(), p.bounds.x1 + static_cast<int>(shadowOffset.x + soft) + 3),
                    std::min(img.height(), p.bounds.y1 + static_cast<int>(shadowOffset.y + soft) + 3)};
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                Px& d = img.at(x, y);
                // Pixels with no alpha are skipped, and only r, g and b are scaled, so the shadow
                // never makes empty space visible.
                if (d.a <= 0) continue;
                // Sampling at the pixel centre minus the offset moves the shape by the offset.
                // With soft = 5, coverage falls from 1 to 0 over 5 pixels of distance. At full
                // coverage with shadow 0.5, k = 0.5 and the colour is halved.
                const float c = coverage(p.sd(V2{x + 0.5f, y + 0.5f} - shadowOffset), soft);
                const float k = 1.0f - c * p.shadow;
                d.r *= k;
                d.g *= k;
                d.b *= k;
            }
    }
    relief(img, p.bounds, p.sd, p.bevel, p.height, [&](V2 q, float, V3 n) {
        Rgb base = p.colour;
        // With the default band (y0 = 1e9, y1 = −1e9) this test never passes, so a stripe appears
        // only after both ends are set.
        if (q.y >= p.stripeY0 && q.y <= p.stripeY1) base = p.stripe;
        float shine = 0.3f, shininess = 20.0f, ambient = 0.38f;
        switch (p.finish) {
        case Finish::Metal: {
            // Noise sampled at 1/20 of pixel scale gives a broad grain that changes brightness by
            // roughly ±8 %.
            const float grain = noise.fbm(q.x * 0.05f, q.y * 0.05f, 0.3f, 3) * 0.08f;
            base = base * (1.0f + grain);
            break;
        }
        case Finish::Paint: shine = 0.45f; shininess = 30.0f; break;
        case Finish::Glass: {
            // Dark glass with a sky reflection gradient.
            const float t = clamp01(0.5f + 0.5f * (n.x * -0.6f + n.y * -0.8f));
            base = mix(base * 0.35f, base * 1.3f + Rgb{0.15f, 0.2f, 0.25f}, t);
            shine = 1.2f;
            shininess = 40.0f;
            ambient = 0.75f;
            break;
        }
        case Finish::Dark: shine = 0.15f; ambient = 0.3f; break;
        // A self-lit part returns its flat colour at full alpha and skips panel lines and
        // lighting.
        case Finish::Light: return Px{base.r, base.g, base.b, 1.0f}; // self-lit
        }
        if (p.plating > 0) {
            // Panel lines: long plates in rows with staggered seams.
            const float row = std::floor(q.y / p.plating);
            const float fy = q.y / p.plating - row;
            const float plateW = p.plating * 2.8f;
            const float fx = (q.x + row * plateW * 0.5f) / plateW;
            const float jx = fx - std::floor(fx);
            const float line = std::min(std::min(fy, 1.0f - fy) * p.plating, std::min(jx, 1.0f - jx) * plateW);
            if (line < 0.8f) base = base * 0.84f;
            else if (line < 1.8f && fy < 0.5f) base = base * 1.05f;
            // The noise is keyed on the row and plate indices, so each plate gets one constant
            // tone of up to about 8 %.
            const float tone = noise.at(row * 1.37f, std::floor(fx) * 2.11f, 4.2f) * 0.08f;
            base = base * (1.0f + tone);
        }
        const Rgb c = shade(base, n, ambient, shine, shininess);
        return Px{c.r, c.g, c.b, 1.0f};
    });
}

} // namespace art
