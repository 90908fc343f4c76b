// prueba_datos.h - small values the tests of every folder build their
// expectations from.
//
// Golden bytes of stored forms are written as lists of byte values
// (prueba_bytes) and little-endian fields (prueba_le32, prueba_le64); the
// elements of lists and rows of pointers are small integers carried in a
// pointer (prueba_puntero), compared with prueba_mayor_que.  Header only, on
// the standard library and the platform's base types, so that the platform
// tests may use it too.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "plat_base.h"

// The bytes of a list of byte values (0..255).
inline std::string prueba_bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

// A 32-bit integer as a file stores it, low byte first.
inline std::string prueba_le32(int32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; i++)
        s[i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return s;
}

// A double as a file stores it: its 8 bytes, low byte first.
inline std::string prueba_le64(double d)
{
    uint64_t b;
    memcpy(&b, &d, 8);
    std::string s(8, '\0');
    for (int i = 0; i < 8; i++)
        s[i] = static_cast<char>(b >> (8 * i));
    return s;
}

// A small integer carried as the element of a list or a row of pointers.
inline void *prueba_puntero(intptr_t v) { return reinterpret_cast<void *>(v); }

// Search condition over such elements: the element is greater than the value.
inline BOOL prueba_mayor_que(void *e, void *v)
{
    return reinterpret_cast<intptr_t>(e) > reinterpret_cast<intptr_t>(v) ? CIERTO : FALSO;
}
