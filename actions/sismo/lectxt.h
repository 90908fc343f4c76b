// lectxt.h - a reader of the installation's library files of named curves
// that refuses a damaged file instead of ending the program: the whole
// file in memory as lines (CR LF or LF, a Ctrl-Z ends it) and a cursor.
// Numbers skip blanks, tabs, commas and line ends, a ';' takes the rest of
// its line; a whole-line read takes what is left of the current line.
// Every read answers FALSO at the end of the file or for a value that does
// not read, and the caller refuses the file.  Header only.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat_base.h"
#include "velkio.h"

struct lectxt_t {
    std::string todo;                 // the file up to a Ctrl-Z
    std::vector<size_t> inicio, fin;  // each line's first and past-last byte (CR taken off)
    size_t lin = 0, col = 0;          // col: offset into the current line

    void parte()
    {
        size_t i = 0;
        while (i < todo.size()) {
            size_t j = todo.find('\n', i);
            if (j == std::string::npos) j = todo.size();
            size_t f = j;
            if (f > i && todo[f - 1] == '\r') f--;
            inicio.push_back(i);
            fin.push_back(f);
            i = j + 1;
        }
    }
    // The next number's text into buf; FALSO at the end of the file or for
    // a token too long to be a number.
    BOOL numero(char *buf, size_t tam)
    {
        for (;;) {
            if (lin >= inicio.size()) return FALSO;
            const size_t a = inicio[lin], b = fin[lin];
            size_t p = a + col;
            while (p < b && (todo[p] == ' ' || todo[p] == '\t' || todo[p] == ',')) p++;
            if (p >= b || todo[p] == ';') {
                lin++;
                col = 0;
                continue;
            }
            size_t q = p;
            while (q < b && todo[q] != ' ' && todo[q] != '\t' && todo[q] != ',' && todo[q] != ';') q++;
            col = q - a;
            if (q - p >= tam) return FALSO;
            memcpy(buf, todo.data() + p, q - p);
            buf[q - p] = '\0';
            return CIERTO;
        }
    }
    void fin_linea()
    {
        lin++;
        col = 0;
    }
    BOOL ushort(uint16_t *v)
    {
        char t[32];
        if (!numero(t, sizeof t)) return FALSO;
        unsigned long x = 0;
        auto r = std::from_chars(t, t + strlen(t), x);
        if (r.ec != std::errc() || *r.ptr != '\0' || x > 65535) return FALSO;
        *v = (uint16_t)x;
        return CIERTO;
    }
    BOOL ulong(uint32_t *v)
    {
        char t[32];
        if (!numero(t, sizeof t)) return FALSO;
        unsigned long x = 0;
        auto r = std::from_chars(t, t + strlen(t), x);
        if (r.ec != std::errc() || *r.ptr != '\0' || x > 0xFFFFFFFFul) return FALSO;
        *v = (uint32_t)x;
        return CIERTO;
    }
    BOOL real(double *v)
    {
        char t[64];
        if (!numero(t, sizeof t)) return FALSO;
        char *e = NULL;
        *v = strtod(t, &e);   // the suite runs in the "C" locale
        return e != t && *e == '\0' && std::isfinite(*v);
    }
    BOOL linea(std::string *s)
    {
        if (lin >= inicio.size()) return FALSO;
        const size_t a = inicio[lin] + col, b = fin[lin];
        s->assign(todo, a, b > a ? b - a : 0);
        fin_linea();
        return CIERTO;
    }
};

inline BOOL lectxt_carga(const char *ruta, lectxt_t *l)
{
    FILE *f = lc_fopen(ruta, "rb", "lectxt", __LINE__);
    if (f == NULL) return FALSO;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) l->todo.append(buf, n);
    lc_fclose(f);
    const size_t z = l->todo.find('\x1a');
    if (z != std::string::npos) l->todo.resize(z);
    l->parte();
    return CIERTO;
}
