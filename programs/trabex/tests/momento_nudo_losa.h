// momento_nudo_losa.h - the moment of slab nodes worked by hand after a
// calculation of a job with mesh slabs, from the slab results' files:
// the node displacements of LS.des, the grillage bars the slab results
// step keeps in the job's debug folder (\cad\debug\<job>\BARRAS.<mesh>,
// from the output level 1) and the mesh's E in LS.ali, against the
// moment across X of LS.esf.
//
// A node with one plain bar along the mesh's X on each side (no joint, no
// third-point nodes, no offset, no subgrade, fixity coefficients 1) and one
// across on each side lies inside its slab: its moment is the mean of the
// two bars' end moments per unit width.  Each bar is a Timoshenko beam of
// the plate strip the slab bars are (b h^3 / 12 (1 - nu^2), shear area
// 5 b h / 6, nu 0.2, the bar's stiffness factor on both), so with the
// bending rotation t = dw/ds of each end (t = dy rx - dx ry along (dx, dy))
//   phi  = 12 E I / (G Av L^2),  c = E I / ((1 + phi) L^2)
//   M1   = c (6 (w1 - w2) + (4 + phi) L t1 + (2 - phi) L t2)   (on the bar's start)
//   M2   = c (6 (w1 - w2) + (2 - phi) L t1 + (4 + phi) L t2)   (on its end)
// and the node's sagging moment per unit width is (M2 / b of the bar on
// its left - M1 / b of the bar on its right) / 2.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "losals.h"
#include "prueba_unidad.h"

struct BarraLosaPrueba {
    char HoV = 0;
    int32_t a = 0, b = 0;
    bool sencilla = true;   // no joint, no third-point nodes, no offset
    double ancho = 0, canto = 0, balasto = 0, L = 0, rigidez = 0, empOrg = 0, empExt = 0;
};

// The bars of a BARRAS file (H static hypotheses of node loads); false
// when the bytes do not hold whole records.
inline bool lee_barras_losa_prueba(const std::string &s, uint16_t H, std::vector<BarraLosaPrueba> *barras)
{
    size_t p = 0;
    auto hay = [&](size_t n) { return p + n <= s.size(); };
    auto i32 = [&]() {
        int32_t v;
        memcpy(&v, s.data() + p, 4);
        p += 4;
        return v;
    };
    auto f64 = [&]() {
        double v;
        memcpy(&v, s.data() + p, 8);
        p += 8;
        return v;
    };
    while (hay(1)) {
        const char c = s[p++];
        if (c == 'S') continue;   // a patch's end
        if ((c != 'H' && c != 'V') || !hay(2)) return false;
        BarraLosaPrueba b;
        b.HoV = c;
        const uint16_t grupos = (uint16_t)((uint8_t)s[p] | (uint8_t)s[p + 1] << 8);
        p += 2;
        if (grupos > 2) return false;
        if (grupos > 0) {
            if (!hay(12 + 24u * grupos)) return false;
            p += 12 + 24u * grupos;
            b.sencilla = false;
        }
        if (!hay(8 + 16u * H + 4)) return false;
        b.a = i32(), b.b = i32();
        p += 16u * H;
        if (i32() != 0) {
            if (!hay(4 + 16u * H)) return false;
            p += 4 + 16u * H;
            b.sencilla = false;
        }
        if (!hay(8 * 8 + 1)) return false;
        b.ancho = f64(), b.canto = f64(), b.balasto = f64(), f64();
        b.L = f64(), b.rigidez = f64(), b.empOrg = f64(), b.empExt = f64();
        if (s[p++] == 'S') {
            if (!hay(64)) return false;
            p += 64;
            b.sencilla = false;
        }
        barras->push_back(b);
    }
    return true;
}

// Works the moment across X of up to `cuantos` inner nodes of every mesh
// whose bars were kept, for every solver hypothesis, and compares it with
// LS.esf (floats: 1e-5 relative, 1e-6 absolute).  Answers what disagrees
// ("" when all agree); *comprobados counts the values compared.
inline std::string comprueba_momentos_nudos_losa(const UnidadPrueba &unidad, const std::filesystem::path &tmp,
                                                 const std::string &nombreObra, const lc_datos_losas_t &d, int cuantos,
                                                 int *comprobados)
{
    *comprobados = 0;
    const std::string idx = UnidadPrueba::lee(tmp / "LS.idx"), ali = UnidadPrueba::lee(tmp / "LS.ali");
    const std::string des = UnidadPrueba::lee(tmp / "LS.des"), esf = UnidadPrueba::lee(tmp / "LS.esf");
    const uint64_t NH = (uint64_t)d.numHipotesisFrontEstaticas + d.numModos;
    std::string malo;
    for (uint16_t m = 0; m < d.numMallas; m++) {
        char nombre[32];
        snprintf(nombre, sizeof nombre, "BARRAS.%03u", (unsigned)m);
        const std::filesystem::path fb = unidad.en("cad/debug/" + nombreObra + "/" + nombre);
        if (!std::filesystem::exists(fb)) continue;
        std::vector<BarraLosaPrueba> barras;
        if (!lee_barras_losa_prueba(UnidadPrueba::lee(fb), d.numHipotesisFrontEstaticas, &barras))
            return std::string(nombre) + " no se lee";
        // the mesh's record: u16 its number, its geometry block (E at byte 66)
        if (idx.size() < 8u + 4u * m) return "LS.idx corto";
        uint32_t pos;
        memcpy(&pos, idx.data() + 4 + 4 * m, 4);
        if (ali.size() < (size_t)pos + 2 + LC_TAM_GEOMETRIA) return "LS.ali corto";
        lc_geometria_t g;
        if (!lc_decodifica_geometria((const uint8_t *)ali.data() + pos + 2, &g)) return "geometria de la malla";
        double E;
        memcpy(&E, ali.data() + pos + 2 + 66, 8);
        uint16_t grupo = 0;
        while (grupo + 1u < d.numDeGrupos && d.numMallasGrupo[grupo + 1] <= m) grupo++;
        // each node's bars by side: X before and after it, Y below and above
        std::map<int32_t, std::vector<const BarraLosaPrueba *>> lado[4];
        for (const BarraLosaPrueba &b : barras) {
            const int k = b.HoV == 'H' ? 0 : 2;
            lado[k][b.b].push_back(&b), lado[k + 1][b.a].push_back(&b);
        }
        auto plana = [](const BarraLosaPrueba *b) {
            return b->sencilla && b->balasto == 0 && b->empOrg == 1 && b->empExt == 1 && b->L > 0 && b->ancho > 0;
        };
        int hechos = 0;
        for (const auto &[r, izq] : lado[0]) {
            if (hechos >= cuantos) break;
            const auto &der = lado[1][r], &abajo = lado[2][r], &arriba = lado[3][r];
            if (izq.size() != 1 || der.size() != 1 || abajo.size() != 1 || arriba.size() != 1) continue;
            if (!plana(izq[0]) || !plana(der[0]) || !plana(abajo[0]) || !plana(arriba[0])) continue;
            hechos++;
            for (uint64_t h = 0; h < NH; h++) {
                // w and the bending rotation along X of a node
                auto nudo = [&](int32_t n, double *w, double *t) {
                    const uint64_t o = (lc_bloque_nudo_ls(&d, grupo, m, 0, (uint32_t)n) * NH + h) * 24;
                    double v[3] = {0, 0, 0};
                    if (o + 24 <= des.size()) memcpy(v, des.data() + o, 24);
                    *w = v[0], *t = g.sen_alfa * v[1] - g.cos_alfa * v[2];
                };
                auto momentos = [&](const BarraLosaPrueba *b, double *M1, double *M2) {
                    const double nu = 0.2, G = E / (2 * (1 + nu));
                    const double I = b->rigidez * b->ancho * pow(b->canto, 3) / (12 * (1 - nu * nu));
                    const double Av = b->rigidez * 5. / 6. * b->ancho * b->canto;
                    const double L = b->L, phi = 12 * E * I / (G * Av * L * L), c = E * I / ((1 + phi) * L * L);
                    double w1, t1, w2, t2;
                    nudo(b->a, &w1, &t1);
                    nudo(b->b, &w2, &t2);
                    *M1 = c * (6 * (w1 - w2) + (4 + phi) * L * t1 + (2 - phi) * L * t2);
                    *M2 = c * (6 * (w1 - w2) + (2 - phi) * L * t1 + (4 + phi) * L * t2);
                };
                double a1, a2, b1, b2;
                momentos(izq[0], &a1, &a2);
                momentos(der[0], &b1, &b2);
                const double mano = (a2 / izq[0]->ancho - b1 / der[0]->ancho) / 2;
                const uint64_t o = (lc_bloque_nudo_ls(&d, grupo, m, 0, (uint32_t)r) * NH + h) * 20 + 8;
                float leido = NAN;
                if (o + 4 <= esf.size()) memcpy(&leido, esf.data() + o, 4);
                (*comprobados)++;
                if (!(std::fabs(leido - mano) <= 1e-5 * std::fabs(mano) + 1e-6))
                    malo += "malla " + std::to_string(m) + " nudo " + std::to_string(r) + " hipotesis " +
                            std::to_string(h) + ": LS.esf " + std::to_string(leido) + ", a mano " +
                            std::to_string(mano) + "\n";
            }
        }
    }
    return malo;
}
