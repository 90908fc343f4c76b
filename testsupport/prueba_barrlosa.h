// prueba_barrlosa.h - a writer of the slab post-processing's bar node
// displacement file BARRLOSA.RES for the tests: NH blocks of S doubles, bar
// node b (from 1) of floor p at double h * S + (NB * p + b - 1) * 3 of its
// block, nothing else written: every block whole, the gaps zeros.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct PruebaBarrlosa {
    int NH, S, NB;
    struct valor_t {
        int h, p, b;
        double w, rx, ry;
    };
    std::vector<valor_t> valores;

    void pon(int h, int p, int b, double w, double rx, double ry) { valores.push_back({h, p, b, w, rx, ry}); }
    void escribe(const std::filesystem::path &ruta) const
    {
        std::string s;
        for (const valor_t &v : valores) {
            const size_t pos = ((size_t)v.h * S + ((size_t)NB * v.p + v.b - 1) * 3) * 8;
            if (s.size() < pos + 24) s.resize(pos + 24, '\0');
            const double t[3] = {v.w, v.rx, v.ry};
            memcpy(&s[pos], t, sizeof t);   // little-endian, as the test machines are
        }
        if (s.size() < (size_t)NH * S * 8) s.resize((size_t)NH * S * 8, '\0');
        std::ofstream(ruta, std::ios::binary) << s;
    }
};
