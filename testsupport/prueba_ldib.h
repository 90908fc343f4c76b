// prueba_ldib.h - the job slab files LS.* of a small job, as the slab
// calculation leaves them, for the tests of the slab results reader and of
// what reads slab results through it (header only, over velk_slabs).
//
// A job is described by prueba_ldib_t: slab groups with their floor counts,
// each group's meshes (prueba_ldib_malla_t) and the values of the result
// files as functions; prueba_ldib_graba writes LS.ali, idx, ley, des, esf,
// cua and ver of it into the job's temporary folder.  prueba_ldib_obra()
// is the standard job:
//   group 0 (1 floor, the foundation): mesh 0, solid, ground modulus 20000
//   group 1 (2 floors): mesh 1 solid at (10, 0); mesh 2 waffle at (20, 0)
//                       whose second slab is not calculated
//   3 static hypotheses (front = real, coefficients 1), no modes
//
// A mesh is a grid of nx x ny cells of side `delta` from (baseX, baseY),
// its 'H' alignments along the angle alfa and its 'V' ones square to them.
// Horizontal alignment j lies on grid y = j + 1 (j = 0 .. ny - 2), vertical
// alignment i on grid x = i + 1 (i = 0 .. nx - 2).  Each alignment holds a
// limit node 0.25 cells inside each end of the grid (a coordinate of its
// table) and the interior grid points between (grid indices).  Interior
// points with grid x <= corte are slab 0, the others slab 1; each slab's run
// along an alignment is one reinforced stretch (kind 1 to kind 3).
// Mesh-local node numbers: the limit nodes first (for each 'H' alignment its
// two ends, then for each 'V' one), then slab 0's points and slab 1's, row
// by row (y, then x).  Records of the result files follow the calculated
// slabs' nodes in that order (LS.des, LS.esf: every floor of a node in turn).
//
// The law of each alignment (LS.ley) is one piece over its elements, its
// reference point on grid x = 0 (or y = 0), its end values 20 and 22
// hundredths; cut codes: 'D' at the first limit node, 'I' at the last
// point of slab 0, 'D' at the first point of slab 1, 'I' at the last limit
// node ('N' elsewhere), so a bar runs over each slab from one limit.
//
// Helpers give the mesh-local node of an interior grid point and the plan
// point of a grid point; prueba_ldib_semilla gives the files as one input
// of the reader's fuzz target.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "losals.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

struct prueba_ldib_malla_t {
    char tipo = 'L';           // 'L' solid, 'R' waffle
    double baseX = 0.0, baseY = 0.0, delta = 0.5;
    double alfa = 0.0;         // degrees; 'V' at alfa + 90
    uint16_t nx = 6, ny = 4;   // cells: ny - 1 'H' and nx - 1 'V' alignments
    uint16_t corte = 3;        // interior grid x <= corte: slab 0
    bool segundaCalculada = true;
    double canto[2] = {0.25, 0.30};
    double balasto = 0.0;      // ground modulus of both slabs
    bool deLaMalla[2] = {true, true};
};

struct prueba_ldib_t {
    uint16_t hipotesis = 3;    // static, front = real
    uint16_t modos = 0;        // with modes: one dynamic direction of one hypothesis
    std::vector<uint16_t> plantas;                         // floors per group
    std::vector<std::vector<prueba_ldib_malla_t>> mallas;  // meshes per group
    uint16_t version[8] = {2, 4, 1, 1, 1, 7, 2, 1};
    // Component c of solver hypothesis h (modes after the static ones) of
    // floor p of record node r of absolute mesh m; quantities c = 0..3.
    std::function<double(uint16_t m, uint32_t r, uint16_t p, uint16_t h, int c)> desplazamiento =
        [](uint16_t, uint32_t r, uint16_t p, uint16_t h, int c) {
            return -(0.0001 * (r + 1) + 0.00001 * h + 0.001 * p) * (c + 1);
        };
    std::function<double(uint16_t m, uint32_t r, uint16_t p, uint16_t h, int c)> esfuerzo =
        [](uint16_t m, uint32_t r, uint16_t p, uint16_t h, int c) {
            return (m + 1) + 0.5 * r + 0.25 * h + 10.0 * p + 0.125 * c;
        };
    std::function<double(uint16_t m, uint32_t r, int c)> cuantia = [](uint16_t, uint32_t r, int c) {
        return c < 2 ? 1.0 + 0.5 * (r % 4) : -(0.5 + 0.25 * (r % 3));
    };
};

inline prueba_ldib_t prueba_ldib_obra()
{
    prueba_ldib_t d;
    d.plantas = {1, 2};
    prueba_ldib_malla_t cim, maciza, reti;
    cim.balasto = 20000.0;
    maciza.baseX = 10.0;
    reti.tipo = 'R', reti.baseX = 20.0, reti.nx = 7, reti.ny = 7, reti.segundaCalculada = false;
    d.mallas = {{cim}, {maciza, reti}};
    return d;
}

/* ---------------------------------------------------------------- node numbering */

inline uint32_t prueba_ldib_limites(const prueba_ldib_malla_t &m) { return 2u * (m.ny - 1) + 2u * (m.nx - 1); }
inline uint32_t prueba_ldib_nudos_losa(const prueba_ldib_malla_t &m, int losa)
{
    return (uint32_t)(losa == 0 ? m.corte : m.nx - 1 - m.corte) * (m.ny - 1);
}
// Mesh-local node of interior grid point (gx, gy).
inline uint32_t prueba_ldib_nudo(const prueba_ldib_malla_t &m, uint16_t gx, uint16_t gy)
{
    const uint32_t base = prueba_ldib_limites(m);
    if (gx <= m.corte) return base + (uint32_t)(gy - 1) * m.corte + (gx - 1);
    return base + prueba_ldib_nudos_losa(m, 0) + (uint32_t)(gy - 1) * (m.nx - 1 - m.corte) + (gx - m.corte - 1);
}
// Plan point of grid point (gx, gy).
inline void prueba_ldib_punto(const prueba_ldib_malla_t &m, double gx, double gy, double *x, double *y)
{
    const double a = m.alfa * M_PI / 180.0;
    const double u = gx * m.delta, v = gy * m.delta;
    *x = m.baseX + u * cos(a) - v * sin(a);
    *y = m.baseY + u * sin(a) + v * cos(a);
}
inline const prueba_ldib_malla_t &prueba_ldib_malla(const prueba_ldib_t &d, uint16_t abs)
{
    for (const auto &g : d.mallas) {
        if (abs < g.size()) return g[abs];
        abs = (uint16_t)(abs - g.size());
    }
    return d.mallas[0][0];
}

/* ---------------------------------------------------------------- writing */

struct prueba_ldib_bytes_t {
    std::vector<uint8_t> b;
    void u8(unsigned v) { b.push_back((uint8_t)v); }
    void u16(unsigned v) { u8(v & 0xFF), u8((v >> 8) & 0xFF); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; i++) u8((v >> (8 * i)) & 0xFF);
    }
    void f64(double d)
    {
        uint64_t v;
        memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) u8((unsigned)((v >> (8 * i)) & 0xFF));
    }
    void f32(double d)
    {
        const float f = (float)d;
        uint32_t v;
        memcpy(&v, &f, 4);
        u32(v);
    }
    void pon32(size_t pos, uint32_t v)
    {
        for (int i = 0; i < 4; i++) b[pos + i] = (uint8_t)((v >> (8 * i)) & 0xFF);
    }
};

inline void prueba_ldib_escribe(const char *obra, const char *ext, const std::vector<uint8_t> &b)
{
    char *ruta = lc_nombre_fichero_ls(obra, ext);
    FILE *f = lc_fopen_sin_control(ruta, "wb");
    cad_libera(ruta);
    if (f == NULL) return;
    if (!b.empty()) fwrite(b.data(), 1, b.size(), f);
    fclose(f);
}

// The grid elements of an alignment: x (or y) positions, node, kind.
struct prueba_ldib_elem_t {
    double s;          // position along the alignment (grid units)
    uint32_t nudo;
    uint8_t tipo;
    bool limite;
    int losa;          // -1 for a limit node
};

inline std::vector<prueba_ldib_elem_t> prueba_ldib_elementos(const prueba_ldib_malla_t &m, char HoV, uint16_t a)
{
    std::vector<prueba_ldib_elem_t> e;
    const uint16_t largo = HoV == 'H' ? m.nx : m.ny;
    const uint32_t lim = HoV == 'H' ? 2u * a : 2u * (m.ny - 1) + 2u * a;
    e.push_back({0.25, lim, 0, true, -1});
    for (uint16_t k = 1; k < largo; k++) {
        const uint16_t gx = HoV == 'H' ? k : (uint16_t)(a + 1), gy = HoV == 'H' ? (uint16_t)(a + 1) : k;
        const int losa = gx <= m.corte ? 0 : 1;
        uint8_t tipo = 2;
        if (HoV == 'H') {
            if (k == 1 || k == m.corte + 1) tipo = 1;
            if (k == m.corte || k == largo - 1) tipo = 3;
        } else {
            if (k == 1) tipo = 1;
            if (k == largo - 1) tipo = 3;
        }
        e.push_back({(double)k, prueba_ldib_nudo(m, gx, gy), tipo, false, losa});
    }
    e.push_back({largo - 0.25, lim + 1, 0, true, -1});
    return e;
}

// The bytes of the job's slab files, in the order ali, idx, ley, des, esf,
// cua, ver.
struct prueba_ldib_ficheros_t {
    std::vector<uint8_t> b[7];
};
inline const char *const *prueba_ldib_extensiones()
{
    static const char *const e[7] = {"ali", "idx", "ley", "des", "esf", "cua", "ver"};
    return e;
}

inline prueba_ldib_ficheros_t prueba_ldib_ficheros(const prueba_ldib_t &d)
{
    const uint16_t G = (uint16_t)d.plantas.size();
    std::vector<const prueba_ldib_malla_t *> mallas;
    std::vector<uint16_t> grupoDe;
    for (uint16_t g = 0; g < G; g++)
        for (const auto &m : d.mallas[g]) mallas.push_back(&m), grupoDe.push_back(g);
    const uint16_t M = (uint16_t)mallas.size();
    const uint16_t NH = (uint16_t)(d.hipotesis + d.modos);

    // LS.ali and LS.idx
    prueba_ldib_bytes_t ali, idx;
    idx.u32(0);
    for (uint16_t m = 0; m < M; m++) idx.u32(0);
    for (uint16_t m = 0; m < M; m++) {
        const prueba_ldib_malla_t &mm = *mallas[m];
        idx.pon32(4 + 4u * m, (uint32_t)ali.b.size());
        ali.u16(m);
        const double a = mm.alfa * M_PI / 180.0, b = a + M_PI / 2;
        prueba_ldib_bytes_t geo;
        geo.u8((uint8_t)mm.tipo), geo.u8(0);
        geo.f64(mm.baseX), geo.f64(mm.baseY), geo.f64(mm.delta), geo.f64(mm.delta);
        geo.f64(mm.alfa), geo.f64(mm.alfa + 90);
        while (geo.b.size() < 144) geo.u8(0);
        geo.f64(0), geo.f64(0);
        geo.f64(cos(a)), geo.f64(cos(b)), geo.f64(sin(a)), geo.f64(sin(b)), geo.f64(sin(b - a));
        ali.b.insert(ali.b.end(), geo.b.begin(), geo.b.end());
        ali.u16(mm.ny - 1u), ali.u16(mm.nx - 1u);
        const char dirs[2] = {'H', 'V'};
        for (char HoV : dirs)
            for (uint16_t k = 0; k < (HoV == 'H' ? mm.ny - 1 : mm.nx - 1); k++) {
                const auto el = prueba_ldib_elementos(mm, HoV, k);
                ali.u16((unsigned)el.size());
                for (const auto &e : el) {
                    ali.u32(e.nudo), ali.u8(e.tipo), ali.u8(e.limite ? 0 : 1);
                    ali.u16(e.limite ? (e.s < 1 ? 0 : 1) : (unsigned)e.s);
                }
                ali.u16(2), ali.f64(el.front().s), ali.f64(el.back().s);
            }
        ali.u16(m);
    }
    idx.pon32(0, (uint32_t)ali.b.size());
    const uint32_t D = d.modos > 0 ? 1 : 0;
    ali.u16(d.hipotesis), ali.u16(d.modos), ali.u16(d.hipotesis), ali.u16(D), ali.u16(D);
    ali.u16(0), ali.u16(0), ali.u16(d.modos > 0 ? 1 : 0);
    for (uint16_t h = 0; h < d.hipotesis; h++) ali.u16(h);
    for (uint16_t h = 0; h < d.hipotesis; h++) ali.f64(1.0);
    ali.u16(d.hipotesis), ali.u16(0), ali.u16(0), ali.u16(0), ali.u16(0);
    ali.u16(58 + 8u * d.hipotesis), ali.u16(G);
    uint32_t acum = 0;
    ali.u16(0);
    for (uint16_t g = 0; g < G; g++) ali.u16(acum += d.plantas[g]);
    acum = 0;
    ali.u16(0);
    for (uint16_t g = 0; g < G; g++) ali.u16(acum += (uint32_t)d.mallas[g].size());
    std::vector<uint32_t> calc(M);
    for (uint16_t m = 0; m < M; m++)
        calc[m] = prueba_ldib_nudos_losa(*mallas[m], 0) + (mallas[m]->segundaCalculada ? prueba_ldib_nudos_losa(*mallas[m], 1) : 0);
    acum = 0;
    ali.u32(0);
    for (uint16_t m = 0; m < M; m++) ali.u32(acum += calc[m] * d.plantas[grupoDe[m]]);
    acum = 0;
    ali.u32(0);
    for (uint16_t m = 0; m < M; m++) ali.u32(acum += calc[m]);
    for (uint16_t m = 0; m <= M; m++) ali.u16(2u * m);
    acum = 0;
    for (uint16_t m = 0; m < M; m++) {
        ali.u32(acum);
        ali.u32(acum += prueba_ldib_limites(*mallas[m]));
        ali.u32(acum += prueba_ldib_nudos_losa(*mallas[m], 0));
        acum += prueba_ldib_nudos_losa(*mallas[m], 1);
    }
    ali.u32(acum);
    for (uint16_t m = 0; m < M; m++) ali.u8('S'), ali.u8(mallas[m]->segundaCalculada ? 'S' : 'N');
    for (uint16_t g = 0; g < G; g++) ali.u32(0);   // header tail
    for (uint16_t m = 0; m < M; m++) ali.u32(0);
    ali.u32(0);
    for (uint16_t m = 0; m <= M; m++) ali.u16(0);
    for (uint16_t m = 0; m < 2 * M; m++) ali.u16(0), ali.f64(0);

    // LS.ley
    prueba_ldib_bytes_t ley;
    for (uint16_t m = 0; m < M; m++) ley.u32(0);
    for (uint16_t m = 0; m < M; m++) {
        const prueba_ldib_malla_t &mm = *mallas[m];
        ley.pon32(4u * m, (uint32_t)ley.b.size());
        const double a = mm.alfa * M_PI / 180.0;
        const double ca = cos(a), sa = sin(a), cb = -sin(a), sb = cos(a);
        ley.u16(mm.ny - 1u), ley.u16(mm.nx - 1u);
        ley.f64(ca), ley.f64(sa), ley.f64(cb), ley.f64(sb);
        ley.u16(0), ley.u16(0), ley.u16(0), ley.u16(d.modos > 0 ? 1 : 0);
        ley.u8((uint8_t)mm.tipo), ley.u8(0);
        ley.u16(2), ley.u16(mm.segundaCalculada ? 2 : 1);
        for (int s = 0; s < 2; s++) {
            ley.f64(mm.canto[s]), ley.f64(0), ley.f64(mm.tipo == 'R' ? 0.05 : 0.0);
            ley.u8(mm.deLaMalla[s] ? 1 : 0), ley.u8((uint8_t)mm.tipo);
            ley.f64(mm.deLaMalla[s] ? mm.balasto : 0.0);
            ley.u16(0xFFFF), ley.u16(0), ley.f64(0);
        }
        const size_t tabla = ley.b.size();
        const uint32_t nAl = (uint32_t)(mm.ny - 1) + (mm.nx - 1);
        for (uint32_t k = 0; k < nAl; k++) ley.u32(0);
        const char dirs[2] = {'H', 'V'};
        uint32_t k = 0;
        for (char HoV : dirs)
            for (uint16_t al = 0; al < (HoV == 'H' ? mm.ny - 1 : mm.nx - 1); al++, k++) {
                ley.pon32(tabla + 4 * k, (uint32_t)ley.b.size());
                const auto el = prueba_ldib_elementos(mm, HoV, al);
                const double dx = HoV == 'H' ? ca : cb, dy = HoV == 'H' ? sa : sb;
                double rx, ry;
                if (HoV == 'H') prueba_ldib_punto(mm, 0, al + 1.0, &rx, &ry);
                else prueba_ldib_punto(mm, al + 1.0, 0, &rx, &ry);
                ley.u16(1);
                ley.f64(rx), ley.f64(ry), ley.u16(20), ley.u16(22), ley.u16(al), ley.u16((unsigned)el.size());
                for (size_t i = 0; i < el.size(); i++) {
                    double px, py;
                    if (HoV == 'H') prueba_ldib_punto(mm, el[i].s, al + 1.0, &px, &py);
                    else prueba_ldib_punto(mm, al + 1.0, el[i].s, &px, &py);
                    ley.u32((uint32_t)(int32_t)floor((dx * px + dy * py) * 100.0 + 0.5));
                    int8_t corte = -2;
                    if (i == 0) corte = -1;
                    else if (i + 1 == el.size()) corte = 1;
                    else if (HoV == 'H' && el[i].s == mm.corte) corte = 1;
                    else if (HoV == 'H' && el[i].s == mm.corte + 1) corte = -1;
                    ley.u8((uint8_t)corte), ley.u8((uint8_t)corte), ley.u8(0), ley.u8(0);
                    for (int q = 0; q < 7; q++) ley.f32(0);
                    ley.u16(el[i].losa < 0 ? 0xFFFF : (unsigned)el[i].losa);
                    for (int q = 0; q < 6; q++) ley.u16(0xFFFF);
                    for (int q = 0; q < 14; q++) ley.u8(0);
                    ley.u8(' '), ley.u8(0);
                }
            }
    }

    // LS.des, LS.esf, LS.cua
    prueba_ldib_bytes_t des, esf, cua;
    for (uint16_t m = 0; m < M; m++)
        for (uint32_t r = 0; r < calc[m]; r++) {
            for (uint16_t p = 0; p < d.plantas[grupoDe[m]]; p++)
                for (uint16_t h = 0; h < NH; h++) {
                    for (int c = 0; c < 3; c++) des.f64(d.desplazamiento(m, r, p, h, c));
                    for (int c = 0; c < 5; c++) esf.f32(d.esfuerzo(m, r, p, h, c));
                }
            for (int c = 0; c < 4; c++) cua.f32(d.cuantia(m, r, c));
        }
    prueba_ldib_bytes_t ver;
    for (uint16_t v : d.version) ver.u16(v);

    return prueba_ldib_ficheros_t{{ali.b, idx.b, ley.b, des.b, esf.b, cua.b, ver.b}};
}

// Writes the job's slab files (and the job's folder when missing).
inline void prueba_ldib_graba(const char *obra, const prueba_ldib_t &d)
{
    vdir_crea_directorios_de_fichero(obra);
    const prueba_ldib_ficheros_t f = prueba_ldib_ficheros(d);
    for (int i = 0; i < 7; i++) prueba_ldib_escribe(obra, prueba_ldib_extensiones()[i], f.b[i]);
}

// One input of the reader's fuzz target: six u32 lengths (ali, idx, ley,
// des, esf, cua), then those files one after another.
inline std::vector<uint8_t> prueba_ldib_semilla(const prueba_ldib_t &d)
{
    const prueba_ldib_ficheros_t f = prueba_ldib_ficheros(d);
    prueba_ldib_bytes_t r;
    for (int i = 0; i < 6; i++) r.u32((uint32_t)f.b[i].size());
    for (int i = 0; i < 6; i++) r.b.insert(r.b.end(), f.b[i].begin(), f.b[i].end());
    return r.b;
}

// The bytes of one of the job's slab files (to damage and write back).
inline std::vector<uint8_t> prueba_ldib_lee(const char *obra, const char *ext)
{
    std::vector<uint8_t> b;
    char *ruta = lc_nombre_fichero_ls(obra, ext);
    FILE *f = lc_fopen_sin_control(ruta, "rb");
    cad_libera(ruta);
    if (f == NULL) return b;
    int c;
    while ((c = fgetc(f)) != EOF) b.push_back((uint8_t)c);
    fclose(f);
    return b;
}
