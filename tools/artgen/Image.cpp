/*
 * Implements Image's pixel operations on premultiplied float texels stored row by row in px_.
 * Painters composite onto a canvas with blit, blitScaled and over. They soften masks with blur,
 * call normalise after additive work, and shrink a supersampled canvas with downsampled. savePng
 * goes through toRgba8 to get straight-alpha bytes with padded colours, then writes them with
 * stb_image_write. Those bytes use compression settings that configurePng stores in stb's
 * process-wide globals, which is why it must run before any thread saves.
 */
#include "Image.h"

#include <stb_image_write.h>

#include <cmath>
#include <cstdio>

namespace art {

void Image::fill(Px p)
{
    for (auto& q : px_) q = p;
}

Px Image::sample(float x, float y) const
{
    // Shifts so texel centres land on whole numbers. x = 3.5 gives fx = 3 and tx = 0, so exactly
    // texel 3 is returned. x = 4.0 gives tx = 0.5, an even mix of texels 3 and 4. Indices past an
    // edge are clamped, which repeats the border texel.
    x -= 0.5f;
    y -= 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const int x0 = std::clamp(static_cast<int>(fx), 0, w_ - 1), x1 = std::clamp(static_cast<int>(fx) + 1, 0, w_ - 1);
    const int y0 = std::clamp(static_cast<int>(fy), 0, h_ - 1), y1 = std::clamp(static_cast<int>(fy) + 1, 0, h_ - 1);
    const Px a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
    const Px top = a * (1 - tx) + b * tx, bottom = c * (1 - tx) + d * tx;
    return top * (1 - ty) + bottom * ty;
}

void Image::blit(const Image& src, int dx, int dy)
{
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x)
            if (inside(dx + x, dy + y)) over(dx + x, dy + y, src.at(x, y));
}

void Image::blitScaled(const Image& src, int dx, int dy, int w, int h)
{
    // sx and sy are source texels per destination pixel. Shrinking 40 columns into 10 gives sx =
    // 4, so pixel 2 averages u = 8..11. Enlarging 10 into 40 gives sx = 0.25, and the max() below
    // keeps one texel, which acts as nearest-neighbour.
    const float sx = static_cast<float>(src.w_) / w, sy = static_cast<float>(src.h_) / h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!inside(dx + x, dy + y)) continue;
            // Average the source texels under this pixel (at least one).
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            Px sum;
            int n = 0;
            for (int v = y0; v < y1 && v < src.h_; ++v)
                for (int u = x0; u < x1 && u < src.w_; ++u) {
                    sum = sum + src.at(u, v);
                    ++n;
                }
            // The average is premultiplied, so it is composited with over rather than copied. n
            // stays 0 only when the span falls wholly outside src.
            if (n) over(dx + x, dy + y, sum * (1.0f / n));
        }
    }
}

// Parts of the rectangle outside this image stay transparent, because the new Image starts from
// zeroed Px values.
Image Image::crop(int x, int y, int w, int h) const
{
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (inside(x + i, y + j)) out.at(i, j) = at(x + i, y + j);
    return out;
}

Image Image::downsampled(int f) const
{
    // Integer division drops trailing rows and columns that do not fill a whole f x f block. Each
    // output texel is the mean of f * f texels: for f = 2, k = 1/4.
    Image out(w_ / f, h_ / f);
    const float k = 1.0f / (f * f);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) {
            Px sum;
            for (int v = 0; v < f; ++v)
                for (int u = 0; u < f; ++u) sum = sum + at(x * f + u, y * f + v);
            out.at(x, y) = sum * k;
        }
    return out;
}

void Image::blur(int radius, int passes)
{
    if (radius <= 0) return;
    std::vector<Px> line;
    // Box filter of width 2r + 1, for example r = 5 gives k = 1/11. Repeating it over passes gives
    // a smoother, bell-shaped falloff.
    const float k = 1.0f / (2 * radius + 1);
    for (int p = 0; p < passes; ++p) {
        line.resize(w_);
        for (int y = 0; y < h_; ++y) {
            Px acc;
            // The window starts centred on x = 0. Indices below 0 clamp to texel 0, so the border
            // texel is counted r + 1 times.
            for (int i = -radius; i <= radius; ++i) acc = acc + at(std::clamp(i, 0, w_ - 1), y);
            for (int x = 0; x < w_; ++x) {
                line[x] = acc * k;
                const Px& add = at(std::min(x + radius + 1, w_ - 1), y);
                const Px& sub = at(std::max(x - radius, 0), y);
                // Slides the window one step: it adds the texel entering at x + r + 1 and removes
                // the one leaving at x - r. Both use the same clamping as the start, so the
                // repeated border copies cancel out exactly.
                acc = acc + add + sub * -1.0f;
            }
            // Results go through line and are written back only after the row is done, so later
            // sums still read unblurred input.
            for (int x = 0; x < w_; ++x) at(x, y) = line[x];
        }
        line.resize(h_);
        for (int x = 0; x < w_; ++x) {
            Px acc;
            for (int i = -radius; i <= radius; ++i) acc = acc + at(x, std::clamp(i, 0, h_ - 1));
            for (int y = 0; y < h_; ++y) {
                line[y] = acc * k;
                const Px& add = at(x, std::min(y + radius + 1, h_ - 1));
                const Px& sub = at(x, std::max(y - radius, 0));
                acc = acc + add + sub * -1.0f;
            }
            for (int y = 0; y < h_; ++y) at(x, y) = line[y];
        }
    }
}

void Image::normalise()
{
    for (auto& p : px_) {
        p.a = clamp01(p.a);
        // Restores the premultiplied rule that colour never exceeds alpha. add caps alpha at 1 but
        // lets colour grow past it.
        p.r = std::clamp(p.r, 0.0f, p.a);
        p.g = std::clamp(p.g, 0.0f, p.a);
        p.b = std::clamp(p.b, 0.0f, p.a);
    }
}

std::vector<uint8_t> Image::toRgba8() const
{
    const size_t n = px_.size();
    std::vector<uint8_t> out(n * 4);
    std::vector<uint8_t> known(n, 0);
    std::vector<Rgb> col(n);
    // Rounds to nearest: 0.5 becomes 127.5, which becomes 128. A texel whose alpha rounds to 0
    // starts with no known colour.
    auto q = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
    for (size_t i = 0; i < n; ++i) {
        const Px& p = px_[i];
        const uint8_t a = q(p.a);
        out[i * 4 + 3] = a;
        if (a > 0) {
            col[i] = unpremul(p);
            known[i] = 1;
        }
    }
    // Grow visible colours two texels into the transparent area: enough for
    // bilinear filtering at the edges.
    std::vector<uint8_t> next;
    for (int pass = 0; pass < 2; ++pass) {
        // Each pass fills one ring. An unknown texel takes the mean colour of its known 8
        // neighbours. Reading known and writing next keeps texels filled in this pass from feeding
        // others in the same pass. col changes only for texels still unknown, which no reader
        // looks at.
        next = known;
        bool any = false;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const size_t i = static_cast<size_t>(y) * w_ + x;
                if (known[i]) continue;
                Rgb sum;
                int cnt = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int u = x + dx, v = y + dy;
                        if (!inside(u, v)) continue;
                        const size_t j = static_cast<size_t>(v) * w_ + u;
                        if (known[j]) {
                            sum = sum + col[j];
                            ++cnt;
                        }
                    }
                if (cnt) {
                    col[i] = sum * (1.0f / cnt);
                    next[i] = 1;
                    any = true;
                }
            }
        known.swap(next);
        // Stops early once a pass fills nothing. Texels more than two rings out keep their initial
        // colour.
        if (!any) break;
    }
    for (size_t i = 0; i < n; ++i) {
        out[i * 4 + 0] = q(col[i].r);
        out[i * 4 + 1] = q(col[i].g);
        out[i * 4 + 2] = q(col[i].b);
    }
    return out;
}

void Image::configurePng()
{
    // Fast settings: the files are read once at start-up.
    stbi_write_png_compression_level = 2;
    // Both values are stb globals shared by every write, not per-image options.
    stbi_write_force_png_filter = 4;
}

bool Image::savePng(const std::string& path) const
{
    const auto bytes = toRgba8();
    // The row stride is w_ * 4 bytes. stb returns 0 on failure, which becomes false.
    return stbi_write_png(path.c_str(), w_, h_, 4, bytes.data(), w_ * 4) != 0;
}

} // namespace art
