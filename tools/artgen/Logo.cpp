// "newlogo": the title, chrome letters over a ringed planet, with alpha
// around it. Painted at twice the size and reduced.
#include "Noise.h"
#include "Painters.h"
#include "Shape.h"
#include "TextMask.h"

namespace art {

namespace {

// The logo is painted on a kN = 1024 canvas and returned at kOut = 512 by downsampled(kS).
constexpr int kOut = 512;
constexpr int kS = 2;
constexpr int kN = kOut * kS;

// Coverage mask (alpha only) of a text scaled into a rectangle.
Image textMask(const std::string& font, int size, const std::string& text, float cx, float cy, float width, float stretchY,
               float tracking = 0.0f)
{
    Image canvas(kN, kN);
    TextMask tm(TextMask::dejavu(font), size);
    // When the font fails to load, an empty, fully transparent canvas is returned, so every later
    // effect draws nothing.
    if (!tm.ok()) return canvas;
    // Letters one by one so the spacing can be opened up.
    std::vector<Image> glyphs;
    float total = 0;
    for (char ch : text) {
        glyphs.push_back(tm.render(std::string(1, ch)));
        total += glyphs.back().width() + tracking;
    }
    total -= tracking;
    // Scales the summed glyph widths to the requested width. For "CORVANTA" with tracking 10 that
    // is 8 glyph widths plus 7 gaps of 10, all multiplied by k. Height comes from the first glyph,
    // stretched by stretchY.
    const float k = width / total;
    const float h = glyphs.empty() ? 0 : glyphs[0].height() * k * stretchY;
    float x = cx - width * 0.5f;
    for (const Image& g : glyphs) {
        const int w = std::max(1, static_cast<int>(std::lround(g.width() * k)));
        canvas.blitScaled(g, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(cy - h * 0.5f)), w,
                          static_cast<int>(std::lround(h)));
        // The pen advances by the unrounded scaled amount, so rounding each glyph's position does
        // not accumulate drift across the word.
        x += (g.width() + tracking) * k;
    }
    return canvas;
}

float maskAt(const Image& m, int x, int y)
{
    // Clamping lets the gradient probes at x ± 1 and y ± 1 read the border texel instead of
    // leaving the image.
    x = std::clamp(x, 0, m.width() - 1);
    y = std::clamp(y, 0, m.height() - 1);
    return m.at(x, y).a;
}

Image blurred(const Image& m, int r)
{
    Image b = m;
    b.blur(r);
    return b;
}

// Thin elliptical orbit; `front` selects the half nearer the viewer.
void orbit(Image& img, V2 c, V2 r, float angle, bool front)
{
    // Half-extents of the search box for the tilted ellipse. The tilt adds |sin(angle)| * r.x
    // vertically, and 16 pixels cover the 14-pixel band. With r = (470, 118) and angle -0.09: ey ≈
    // 118 + 42.2 + 16 ≈ 176.
    const float ex = r.x + 16, ey = r.y + std::fabs(std::sin(angle)) * r.x + 16;
    const int y0 = std::max(0, static_cast<int>(c.y - ey)), y1 = std::min(kN, static_cast<int>(c.y + ey) + 1);
    const int x0 = std::max(0, static_cast<int>(c.x - ex)), x1 = std::min(kN, static_cast<int>(c.x + ex) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Rotating by -angle puts the pixel into the ellipse's own frame, so the sign of p.y
            // splits the ring into its two halves.
            const V2 p = rot(V2{x + 0.5f - c.x, y + 0.5f - c.y}, -angle);
            const float d = sdf::ellipse(p, V2{0, 0}, r);
            const float band = std::fabs(d);
            if (band > 14) continue;
            if ((p.y > 0) != front) continue;
            const float t = std::atan2(p.y / r.y, p.x / r.x); // position along the ring
            // Brightest at the front right, fading towards the back.
            const float bright = 0.25f + 0.75f * std::pow(0.5f + 0.5f * std::sin(t + 0.6f), 2.0f);
            // core is 1 while band ≤ 1.32 and 0 from 3.52 outward, a bright line about three
            // pixels wide. halo adds a soft spread up to the 14-pixel cutoff.
            const float core = clamp01(1.6f - band / 2.2f);
            const float halo = std::exp(-band * band / 40.0f) * 0.35f;
            const float a = clamp01((core + halo) * bright);
            const Rgb col = mix(hex(0x59c8ff), Rgb{1, 1, 1}, core * bright);
            img.over(x, y, premul(col, a));
        }
}

void planet(Image& img, V2 c, float R)
{
    const Noise n(4242);
    const V3 L = norm(V3{-0.6f, -0.55f, 0.5f});
    const int y0 = std::max(0, static_cast<int>(c.y - R * 1.3f)), y1 = std::min(kN, static_cast<int>(c.y + R * 1.3f));
    const int x0 = std::max(0, static_cast<int>(c.x - R * 1.3f)), x1 = std::min(kN, static_cast<int>(c.x + R * 1.3f));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float px = (x + 0.5f - c.x) / R, py = (y + 0.5f - c.y) / R;
            const float r = std::sqrt(px * px + py * py);
            if (r > 1.25f) continue;
            Px out{};
            if (r > 0.98f) {
                const float t = clamp01((r - 1.0f) / 0.22f);
                const float lit = smoothstep(-0.6f, 0.7f, -(px * 0.6f + py * 0.55f) / std::max(r, 1e-3f));
                // The atmosphere term is zero when r ≤ 1 and only shows outside the disc. It fades
                // over r = 1..1.22; at r = 1.11, t = 0.5 and (1 - t)^2.5 ≈ 0.18. It is brighter on
                // the side facing (-0.6, -0.55).
                out = premul(hex(0x6ab8ff), std::pow(1.0f - t, 2.5f) * (0.2f + 0.8f * lit) * (r > 1 ? 0.9f : 0.0f));
            }
            if (r < 1.0f) {
                const float pz = std::sqrt(1 - r * r);
                const V3 nv{px, py, pz};
                // Sampling y four times faster than x gives horizontal bands. The inner fbm
                // displaces them so the stripes waver.
                const float band = n.fbm(px * 1.5f, py * 6.0f + n.fbm(px * 3, py * 3, pz * 3, 3) * 0.8f, pz * 1.5f, 5);
                Rgb albedo = mix(hex(0x123a6a), hex(0x3a8ac0), smoothstep(-0.3f, 0.4f, band));
                albedo = mix(albedo, hex(0xbfe4ff), smoothstep(0.3f, 0.6f, band) * 0.6f);
                const float diff = smoothstep(-0.1f, 0.9f, dot(nv, L));
                Rgb col = albedo * (0.03f + diff * 1.1f);
                const float fres = std::pow(1 - pz, 2.2f);
                col = mix(col, hex(0x8ccfff) * (0.2f + smoothstep(-0.3f, 0.5f, dot(nv, L))), fres * 0.8f);
                // Antialiases the rim: (1 - r) * R is the distance inside the edge in pixels. At r
                // = 1 coverage is 0.5, and one pixel inside it reaches 1. The disc is then layered
                // over the atmosphere within the texel before a single over into img.
                const float cov = clamp01((1.0f - r) * R + 0.5f);
                const Px pl = premul(col, cov);
                out = Px{pl.r + out.r * (1 - cov), pl.g + out.g * (1 - cov), pl.b + out.b * (1 - cov), cov + out.a * (1 - cov)};
            }
            if (out.a > 0) img.over(x, y, out);
        }
}

} // namespace

Image paintLogo()
{
    Image img(kN, kN);
    const V2 planetC{kN * 0.5f, 395.0f};
    const float planetR = 215.0f;
    const V2 ringC{kN * 0.5f, 470.0f};
    const V2 ringR{470.0f, 118.0f};
    const float ringAngle = -0.09f;
    // Back half of the ring, then the planet, then the front half, so the ring passes behind the
    // planet and in front of it. ringC sits 75 pixels below planetC.
    orbit(img, ringC, ringR, ringAngle, false);
    planet(img, planetC, planetR);
    orbit(img, ringC, ringR, ringAngle, true);

    // Title letters.
    const float textY = 540.0f;
    const Image mask = textMask("DejaVuSans-Bold.ttf", 160, "CORVANTA", kN * 0.5f, textY, 900.0f, 1.25f, 10.0f);
    // The three blurs serve different steps: radius 5 sets the outline width, 22 the glow, and 3 a
    // smooth height field for the letter normals.
    const Image edge = blurred(mask, 5);
    const Image glowM = blurred(mask, 22);
    const Image height = blurred(mask, 3);
    // Find the letters' vertical extent for the chrome ramp.
    int top = kN, bottom = 0;
    // Only every fourth column is checked, which is enough to find the rows where the letters are
    // more than half covered.
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; x += 4)
            if (mask.at(x, y).a > 0.5f) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // With no letters found, top = kN and bottom = 0. th then falls to 1, which avoids dividing by
    // zero or by a negative height.
    const float th = std::max(1, bottom - top);
    const V3 L = norm(V3{-0.4f, -0.7f, 0.6f});
    for (int y = 0; y < kN; ++y)
        for (int x = 0; x < kN; ++x) {
            // Glow, then a dark outline with a thin cyan rim, then chrome.
            const float g = glowM.at(x, y).a;
            if (g > 0.003f) img.over(x, y, premul(hex(0x2a8cff), clamp01(g * 0.85f)));
            const float e = edge.at(x, y).a;
            const float outline = smoothstep(0.02f, 0.12f, e);
            if (outline > 0) {
                // rim peaks where e is 0.08..0.1, the outer fringe of the outline, tinting it
                // cyan; deeper in, the outline stays dark.
                const float rim = smoothstep(0.02f, 0.08f, e) * (1.0f - smoothstep(0.1f, 0.2f, e));
                img.over(x, y, premul(mix(hex(0x060c1c), hex(0x7ad8ff), rim), outline));
            }
            const float m = mask.at(x, y).a;
            if (m <= 0) continue;
            const float gx = maskAt(height, x + 1, y) - maskAt(height, x - 1, y);
            const float gy = maskAt(height, x, y + 1) - maskAt(height, x, y - 1);
            // The normal tilts against the height gradient, so letter edges face outward. Light is
            // diffuse plus a Blinn-Phong highlight using the half vector H with exponent 30.
            const V3 n = norm(V3{-gx * 3.0f, -gy * 3.0f, 1.0f});
            // t runs from 0 at the letter tops to 1 at the bottoms. The dark stop at 0.52 draws
            // the chrome horizon line.
            const float t = (y - top) / th;
            static const Stop kChrome[] = {{0.0f, hex(0xffffff)}, {0.45f, hex(0xb7cde6)}, {0.52f, hex(0x2b3f63)},
                                           {0.6f, hex(0x6d8fbf)},  {0.85f, hex(0xdbeafb)}, {1.0f, hex(0xffffff)}};
            Rgb col = ramp(kChrome, t);
            const float diff = dot(n, L);
            col = col * (0.75f + 0.35f * diff);
            const V3 H = norm(L + V3{0, 0, 1});
            const float shine = std::pow(std::max(0.0f, dot(n, H)), 30.0f) * 0.6f;
            col = col + Rgb{shine, shine, shine};
            img.over(x, y, premul(Rgb{clamp01(col.r), clamp01(col.g), clamp01(col.b)}, m));
        }

    // Tagline.
    const Image tag = textMask("DejaVuSans-Bold.ttf", 40, "STARSHIP LINES", kN * 0.5f, 665.0f, 360.0f, 1.0f, 14.0f);
    const Image tagGlow = blurred(tag, 6);
    // Only rows 560..760 are scanned, the band around the tagline at y 665.
    for (int y = 560; y < 760; ++y)
        for (int x = 0; x < kN; ++x) {
            const float g = tagGlow.at(x, y).a;
            if (g > 0.003f) img.over(x, y, premul(hex(0x1a60c0), clamp01(g * 0.8f)));
            const float m = tag.at(x, y).a;
            if (m > 0) img.over(x, y, premul(hex(0xbfe6ff), m));
        }
    // Rules either side of the tagline.
    for (int side = -1; side <= 1; side += 2) {
        const V2 a{kN * 0.5f + side * 205.0f, 665.0f}, b{kN * 0.5f + side * 330.0f, 665.0f};
        fillShape(img, Box{0, 650, kN, 680}, [&](V2 p) { return sdf::capsule(p, a, b, 1.6f); }, [&](V2 p, float) {
            const float t = len(p - a) / len(b - a);
            // Each rule runs from 205 to 330 pixels off centre. Alpha fades from 1 at the inner
            // end a to 0 at the outer end b. The colour stays unscaled, and normalise later clamps
            // it to that alpha.
            return Px{0.6f, 0.85f, 1.0f, 1.0f - t};
        });
    }
    // Runs before downsampling so the averaged texels already keep colour within alpha.
    img.normalise();
    return img.downsampled(kS);
}

} // namespace art
