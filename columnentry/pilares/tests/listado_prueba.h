// listado_prueba.h - what the listings' tests read of a listing file: its
// whole text, and its lines with the line ends and tab padding taken off
// (a compressed listing's table is one record a cell: "T" or "N", the
// justification, row, column, line and text, a line each).  Header only.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "velkio.h"

inline std::string listado_lee(const char *ruta)
{
    FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    std::string b;
    int ch;
    while ((ch = fgetc(f)) != EOF) b.push_back((char)ch);
    lc_fclose(f);
    return b;
}

inline std::vector<std::string> listado_lineas(const std::string &listado)
{
    std::vector<std::string> ls;
    size_t p = 0;
    while (p < listado.size()) {
        size_t q = listado.find('\n', p);
        if (q == std::string::npos) q = listado.size();
        std::string x = listado.substr(p, q - p);
        while (!x.empty() && (x.back() == '\r' || x.back() == '\t')) x.pop_back();
        ls.push_back(x);
        p = q + 1;
    }
    return ls;
}

// A cell's text without the blanks that pad it to its column.
inline std::string listado_recorta(const std::string &s)
{
    const size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}
