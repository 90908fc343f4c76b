// prueba_bytes.h - a stored form as bytes: what a writer leaves in a file, and a
// file that holds given bytes for a reader.
#pragma once

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

inline std::string escribe(const std::function<void(FILE *)> &graba)
{
    FILE *f = tmpfile();
    graba(f);
    std::string s;
    long n = ftell(f);
    s.resize((size_t)n);
    rewind(f);
    if (n > 0 && fread(&s[0], 1, (size_t)n, f) != (size_t)n) s.clear();
    fclose(f);
    return s;
}

// Runs lee on a file holding bytes; *resto gets what it left unread.
template <typename T> T lee_de(const std::string &bytes, const std::function<T(FILE *)> &lee, long *resto = nullptr)
{
    FILE *f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    T r = lee(f);
    if (resto != nullptr) *resto = (long)bytes.size() - ftell(f);
    fclose(f);
    return r;
}

inline std::string u16(unsigned v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
inline std::string u32(unsigned long v)
{
    return std::string{(char)(v & 0xFF), (char)((v >> 8) & 0xFF), (char)((v >> 16) & 0xFF), (char)((v >> 24) & 0xFF)};
}
inline std::string f64(double d)
{
    std::string s(8, '\0');
    __builtin_memcpy(&s[0], &d, 8);
    return s;
}
inline std::string cad(const std::string &t) { return u16((unsigned)t.size()) + t; }

// Little-endian bytes of a stored form, written field by field.
struct Bytes {
    std::string b;
    template <typename T> Bytes &v(T x)
    {
        char c[sizeof(T)];
        memcpy(c, &x, sizeof(T));
        b.append(c, sizeof(T));
        return *this;
    }
    Bytes &p(double x, double y) { return v(x).v(y); }   // a point: two doubles
};

// A temporary file holding the bytes, read from its start; the caller
// closes it.
inline FILE *fichero_de(const std::string &s)
{
    FILE *f = tmpfile();
    fwrite(s.data(), 1, s.size(), f);
    rewind(f);
    return f;
}
