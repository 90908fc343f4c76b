// prueba_laj.h - a job's beam results file (.LAJ) as the beam design
// leaves it, for the tests of its readers: the version, then frame after
// frame a header (the span count and four bytes) followed by one record a
// span, each record laid out at the offsets the reader fixes (laj.h), of
// the size of its version.  Header only.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// One span record: the fields the listings read.
struct prueba_tramo_laj_t {
    int16_t long_cm = 500;
    int16_t dim[4] = {30, 0, 50, 0};   // dim_a, dim_b, dim_c, dim_d
    int8_t tipo_seccion = 0;
    float filas[4][7] = {};            // fila_a1, fila_a2, fila_b1, fila_b2
    float momentos[2][7] = {};
    float cortantes[2][7] = {};
    float pares[5][2] = {};            // m_neg_org, v_org, m_vano, v_ext, m_neg_ext
    float grupos[4][3] = {};           // grupo_a..d
    float posiciones[4][3] = {};       // pos_a..d
    float m_pos_org[2] = {}, m_pos_ext[2] = {};
    float torsion[7] = {};
    float t_3 = 0, t_max[2] = {}, pos_t_max[2] = {};
    float fydB = 4100, fydA = 4100;
};

class PruebaLaj {
public:
    explicit PruebaLaj(uint16_t version = 7) : version_(version) { pon16(0, version); }

    // Appends a frame; answers its position (the frame's posicion_laj).
    int32_t portico(const std::vector<prueba_tramo_laj_t> &tramos) { return portico((uint16_t)tramos.size(), tramos); }
    // The same with a header that counts `numero` spans.
    int32_t portico(uint16_t numero, const std::vector<prueba_tramo_laj_t> &tramos)
    {
        const int32_t pos = (int32_t)bytes_.size();
        bytes_.resize(bytes_.size() + 6, '\0');
        pon16(pos, numero);
        for (const prueba_tramo_laj_t &t : tramos) registro(t);
        return pos;
    }
    const std::string &bytes() const { return bytes_; }

    static size_t tamanyo(uint16_t version)
    {
        static const size_t t[] = {472, 472, 482, 498, 502, 512, 560, 568};
        return t[version <= 7 ? version : 7];
    }

private:
    void pon16(size_t o, int v)
    {
        if (bytes_.size() < o + 2) bytes_.resize(o + 2, '\0');
        bytes_[o] = (char)(v & 0xFF);
        bytes_[o + 1] = (char)((v >> 8) & 0xFF);
    }
    static void f(std::string &r, size_t o, float v)
    {
        if (o + 4 > r.size()) return;   // not in a record of this version
        uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int k = 0; k < 4; k++) r[o + k] = (char)((u >> (8 * k)) & 0xFF);
    }
    static void fs(std::string &r, size_t o, const float *v, int n)
    {
        for (int i = 0; i < n; i++) f(r, o + 4 * (size_t)i, v[i]);
    }
    void registro(const prueba_tramo_laj_t &t)
    {
        std::string r(tamanyo(version_), '\0');
        auto i16 = [&r](size_t o, int v) {
            r[o] = (char)(v & 0xFF);
            r[o + 1] = (char)((v >> 8) & 0xFF);
        };
        i16(0, t.long_cm);
        for (int k = 0; k < 4; k++) i16(2 + 2 * (size_t)k, t.dim[k]);
        r[56] = (char)t.tipo_seccion;
        for (int k = 0; k < 4; k++) fs(r, 112 + 28 * (size_t)k, t.filas[k], 7);
        for (int k = 0; k < 2; k++) fs(r, 224 + 28 * (size_t)k, t.momentos[k], 7);
        for (int k = 0; k < 2; k++) fs(r, 280 + 28 * (size_t)k, t.cortantes[k], 7);
        for (int k = 0; k < 5; k++) fs(r, 336 + 8 * (size_t)k, t.pares[k], 2);
        for (int k = 0; k < 4; k++) fs(r, 376 + 12 * (size_t)k, t.grupos[k], 3);
        for (int k = 0; k < 4; k++) fs(r, 424 + 12 * (size_t)k, t.posiciones[k], 3);
        fs(r, 482, t.m_pos_org, 2);
        fs(r, 490, t.m_pos_ext, 2);
        fs(r, 512, t.torsion, 7);
        f(r, 540, t.t_3);
        fs(r, 544, t.t_max, 2);
        fs(r, 552, t.pos_t_max, 2);
        f(r, 560, t.fydB);
        f(r, 564, t.fydA);
        bytes_ += r;
    }

    uint16_t version_;
    std::string bytes_;
};
