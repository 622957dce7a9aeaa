/*
 * Implements the little-endian writer and the bounds-checked reader. The writer appends to a
 * growing byte vector. The reader moves a position over borrowed bytes and asks Take before every
 * read; once any read would pass the end, ok_ stays false and every later read returns zero, empty
 * or false without moving. Floats travel as their raw bit patterns through the integer paths.
 */
#include "platform/BinaryIO.h"

#include <cstring>

void BinaryWriter::U32(uint32_t v) {
    // Lowest byte first: 0x11223344 is pushed as 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void BinaryWriter::I64(int64_t v) {
    const auto u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void BinaryWriter::F32(float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    U32(u);
}

void BinaryWriter::F64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, 8);
    I64(static_cast<int64_t>(u));
}

void BinaryWriter::FixedText(std::string_view text, size_t width) {
    if (width == 0) return;
    // At most width - 1 characters are copied, so at least one zero byte always follows: "Ada" at
    // width 3 becomes 'A' 'd' 0.
    const size_t n = text.size() < width - 1 ? text.size() : width - 1;
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<long>(n));
    bytes_.insert(bytes_.end(), width - n, 0);
}

void BinaryWriter::Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + n);
}

bool BinaryReader::Take(size_t n) {
    // Comparing n with size_ - pos_ instead of pos_ + n with size_ cannot overflow. Take only
    // checks, and each caller advances pos_ itself after reading.
    if (!ok_ || n > size_ - pos_) {
        ok_ = false;
        return false;
    }
    return true;
}

uint8_t BinaryReader::U8() {
    if (!Take(1)) return 0;
    return data_[pos_++];
}

uint32_t BinaryReader::U32() {
    if (!Take(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_ + static_cast<size_t>(i)]) << (8 * i);
    pos_ += 4;
    return v;
}

int64_t BinaryReader::I64() {
    if (!Take(8)) return 0;
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(data_[pos_ + static_cast<size_t>(i)]) << (8 * i);
    pos_ += 8;
    return static_cast<int64_t>(v);
}

float BinaryReader::F32() {
    uint32_t u = U32();
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}

double BinaryReader::F64() {
    uint64_t u = static_cast<uint64_t>(I64());
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

std::string BinaryReader::FixedText(size_t width) {
    if (!Take(width)) return {};
    const char* p = reinterpret_cast<const char*>(data_ + pos_);
    size_t n = 0;
    while (n < width && p[n] != 0) ++n;
    pos_ += width;
    return std::string(p, n);
}

bool BinaryReader::Bytes(void* out, size_t n) {
    if (!Take(n)) return false;
    std::memcpy(out, data_ + pos_, n);
    pos_ += n;
    return true;
}

bool BinaryReader::Skip(size_t n) {
    if (!Take(n)) return false;
    pos_ += n;
    return true;
}

void BinaryWriter::CountedText(std::string_view text, size_t maxLength) {
    // Longer text is cut to maxLength bytes, and the length written is the cut length.
    const size_t n = text.size() < maxLength ? text.size() : maxLength;
    I32(static_cast<int32_t>(n));
    Bytes(text.data(), n);
}

void BinaryReader::Flag(bool& v) {
    const uint8_t b = U8();
    if (b > 1) Fail();
    v = b == 1;
}

void BinaryReader::CountedText(std::string& text, size_t maxLength) {
    const int32_t n = I32();
    text.clear();
    // A negative length, one above maxLength or one past the end fails the reader and leaves text
    // empty.
    if (!ok_ || n < 0 || static_cast<size_t>(n) > maxLength || !Take(static_cast<size_t>(n))) {
        ok_ = false;
        return;
    }
    text.assign(reinterpret_cast<const char*>(data_ + pos_), static_cast<size_t>(n));
    pos_ += static_cast<size_t>(n);
}
