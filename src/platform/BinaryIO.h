#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Little-endian binary records written and read field by field. The reader
// checks every length against what remains, so a short or hostile file fails
// cleanly (Ok() turns false and every later read yields zeros).
//
// A record lists its fields once, in a template over the direction:
//     template <class Io, class R> static void Fields(Io& io, R& r) { io.Field(r.a); io.Flag(r.b); }
// The writer takes each field by value, the reader fills it in, so writing
// and reading can never disagree about order or width.
class BinaryWriter {
public:
    // ---- the record vocabulary (see above)
    void Field(int32_t v) { I32(v); }
    void Field(double v) { F64(v); }
    void Field(float v) { F32(v); }
    void Flag(bool v) { U8(v ? 1 : 0); }
    void Reserved(size_t n) { Zeros(n); }
    void Text(std::string_view text, size_t width) { FixedText(text, width); }
    // An int32 length, then the bytes without terminator.
    void CountedText(std::string_view text, size_t maxLength);

    void U8(uint8_t v) { bytes_.push_back(v); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U32(uint32_t v);
    void I64(int64_t v);
    void F32(float v);
    void F64(double v);
    // Exactly `width` bytes: the text cut to width - 1 and zero-padded.
    void FixedText(std::string_view text, size_t width);
    void Bytes(const void* data, size_t n);
    void Zeros(size_t n) { bytes_.insert(bytes_.end(), n, 0); }

    const std::vector<uint8_t>& Data() const { return bytes_; }
    std::string AsString() const { return std::string(bytes_.begin(), bytes_.end()); }
    size_t Size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

class BinaryReader {
public:
    BinaryReader(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}
    explicit BinaryReader(std::string_view s) : BinaryReader(s.data(), s.size()) {}
    // The reader borrows the bytes: a temporary string would dangle.
    explicit BinaryReader(std::string&&) = delete;

    // ---- the record vocabulary (see BinaryWriter)
    void Field(int32_t& v) { v = I32(); }
    void Field(double& v) { v = F64(); }
    void Field(float& v) { v = F32(); }
    // A byte that must be 0 or 1.
    void Flag(bool& v);
    void Reserved(size_t n) { Skip(n); }
    void Text(std::string& text, size_t width) { text = FixedText(width); }
    // A length of 0 .. maxLength, then that many bytes.
    void CountedText(std::string& text, size_t maxLength);
    // Marks the record damaged: every later read fails.
    void Fail() { ok_ = false; }

    uint8_t U8();
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint32_t U32();
    int64_t I64();
    float F32();
    double F64();
    // Reads `width` bytes; the text ends at the first zero byte. Without a zero
    // byte inside the field the whole field is taken (never read beyond it).
    std::string FixedText(size_t width);
    bool Bytes(void* out, size_t n);
    bool Skip(size_t n);

    bool Ok() const { return ok_; }
    size_t Remaining() const { return ok_ ? size_ - pos_ : 0; }
    size_t Position() const { return pos_; }

private:
    bool Take(size_t n);

    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};
