// Little-endian byte access for every file format: values are read and
// written byte by byte, never by casting a buffer to a struct.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

inline uint16_t ReadLE16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t ReadLE32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int16_t ReadLE16s(const uint8_t* p)
{
    return static_cast<int16_t>(ReadLE16(p));
}
inline int32_t ReadLE32s(const uint8_t* p)
{
    return static_cast<int32_t>(ReadLE32(p));
}
inline void WriteLE16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void WriteLE32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// Sequential little-endian writer over a fixed record buffer: each call
// stores one field and moves on past it.
struct ByteWriter
{
    uint8_t* p;
    void u8(uint32_t v) { *p++ = static_cast<uint8_t>(v); }
    void u16(uint32_t v)
    {
        WriteLE16(p, static_cast<uint16_t>(v));
        p += 2;
    }
    void u32(uint32_t v)
    {
        WriteLE32(p, v);
        p += 4;
    }
    void text(const char* s, size_t n)
    {
        std::memcpy(p, s, n);
        p += n;
    }
};

// The reader to go with it. A text field comes back zero-terminated within
// its n bytes, whatever the buffer holds.
struct ByteReader
{
    const uint8_t* p;
    uint8_t u8() { return *p++; }
    uint16_t u16()
    {
        uint16_t v = ReadLE16(p);
        p += 2;
        return v;
    }
    int16_t s16() { return static_cast<int16_t>(u16()); }
    uint32_t u32()
    {
        uint32_t v = ReadLE32(p);
        p += 4;
        return v;
    }
    int32_t s32() { return static_cast<int32_t>(u32()); }
    void text(char* s, size_t n)
    {
        std::memcpy(s, p, n);
        s[n - 1] = 0;
        p += n;
    }
};

// 32-bit FNV-1a over values fed as their little-endian bytes: one number
// standing for a record too long to write out or compare field by field.
struct Fnv1a
{
    uint32_t value = 2166136261u;
    void u8(uint32_t v) { value = (value ^ (v & 0xFF)) * 16777619u; }
    void u16(uint32_t v)
    {
        u8(v);
        u8(v >> 8);
    }
    void u32(uint32_t v)
    {
        u16(v);
        u16(v >> 16);
    }
    void bytes(const uint8_t* p, size_t n)
    {
        for (size_t i = 0; i < n; i++)
            u8(p[i]);
    }
};
