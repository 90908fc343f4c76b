// The closed forms of the plate through the whole slab road, with the
// plate drawn as a slab usually is: its free edges half a cell outside the
// last grid line (testsupport/prueba_placa.h, libresEntreLineas), so that
// every grid line stands for a whole cell-wide strip and the load spread
// by segment length is each node's tributary area.  The slab model, the
// renumbering, the solver and the slab results run on the drive once a
// job; the deflections, loads and shears are read from the job's slab
// result files beside the figures worked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "losals.h"
#include "datos_losas_prueba.h"
#include "camino_placa.h"

namespace {

using namespace camino_placa;

const double NU = 0.2;   // the slab bars' plate section

// A slab node under the loaded hypothesis: its place (grid units from the
// plate's first grid line), the load the slab model put on it, its
// deflection and rotations, and the shears a unit width of the bars that
// start at it (LS.esf: along X, along Y).
struct NudoLosa {
    double i, j;
    double P;
    double w, rx, ry;
    double Vx, Vy;
    double Mx;   // the moment a unit width across X
};

struct Resultado {
    std::string error;
    double E = 0;
    std::vector<NudoLosa> nudos;
};

class FormasPlaca : public CaminoPlaca {
protected:
    // The plate in place of the example's slabs, through the road; every
    // node of its mesh read back.
    Resultado calcula(const PlacaPrueba &p, const std::string &entorno)
    {
        Resultado r;
        r.error = entrega(p);
        if (r.error.empty()) r.error = modelo_y_solver(entorno);
        if (r.error.empty()) r.error = corre(MARNEK_PROGRAMA, "", entorno);
        if (!r.error.empty()) return r;
        lc_datos_losas_t d{};
        if (!prueba_lee_datos_losas(EJEMPLO, &d)) return r.error = "no slab header", r;
        const uint64_t NH = (uint64_t)d.numHipotesisFrontEstaticas + d.numModos;
        const uint32_t nudos = d.primerRegistroMalla[1], primero = d.numNudosContMalla[1], tam = d.tamRegistroNudo;
        std::vector<uint64_t> bloque(nudos);
        for (uint32_t n = 0; n < nudos; n++) bloque[n] = lc_bloque_nudo_ls(&d, 0, 0, 0, n);
        lc_libera_datos_losas(&d);
        // the mesh's record: u16 its number, then its geometry (E at byte 66)
        const std::string ali = toma(std::string(TMP) + "/LS.ali"), idx = toma(std::string(TMP) + "/LS.idx");
        uint32_t pos = 0;
        if (idx.size() >= 8) memcpy(&pos, idx.data() + 4, 4);
        if (ali.size() >= (size_t)pos + 2 + 66 + 8) memcpy(&r.E, ali.data() + pos + 2 + 66, 8);
        // LS.nod: u16 hypotheses, i32 0, then the node records: x, y at 0
        // and 8, the node's load of static hypothesis h at 58 + 8 h
        const std::string nod = toma(std::string(TMP) + "/LS.nod"), des = toma(std::string(TMP) + "/LS.des"),
                          esf = toma(std::string(TMP) + "/LS.esf");
        if (nod.size() < 6 + (uint64_t)(primero + nudos) * tam) return r.error = "LS.nod short", r;
        const double dx = p.a / p.n, dy = p.b / p.m;
        for (uint32_t n = 0; n < nudos; n++) {
            const uint64_t h = p.hipotesis, b = bloque[n] * NH + h;
            if ((b + 1) * 24 > des.size() || (b + 1) * 20 > esf.size()) return r.error = "LS.des or LS.esf short", r;
            NudoLosa k;
            double x, y, v[3];
            float e[5];
            const char *reg = nod.data() + 6 + (uint64_t)(primero + n) * tam;
            memcpy(&x, reg, 8), memcpy(&y, reg + 8, 8), memcpy(&k.P, reg + 58 + 8 * h, 8);
            memcpy(v, des.data() + b * 24, 24);
            memcpy(e, esf.data() + b * 20, 20);
            k.i = x / dx - 4, k.j = y / dy - 4, k.w = v[0], k.rx = v[1], k.ry = v[2], k.Vx = e[0], k.Vy = e[1], k.Mx = e[2];
            r.nudos.push_back(k);
        }
        return r;
    }
};

// Half the lengths of the segments a node at `en` has along a line whose
// slab nodes lie at `lugares` (sorted): its share of the line's load, in
// cells, when the load is spread by segment length.
double mitad_segmentos(double en, const std::vector<double> &lugares)
{
    for (size_t k = 0; k < lugares.size(); k++)
        if (std::fabs(lugares[k] - en) < 1e-9)
            return ((k > 0 ? en - lugares[k - 1] : 0) + (k + 1 < lugares.size() ? lugares[k + 1] - en : 0)) / 2;
    return 0;
}

}   // namespace

// A one-way strip: 8 cells of 0.5 m between two simply supported edges on
// grid lines (L = 4 m), free along its sides half a cell outside the rows
// y = 0 ... 4 cells, so each of the 5 rows stands for a strip dy wide
// (2.5 m in all), thin bars (MINDLIN_NO).
// - The load: the slab's area A (cells) over the length of all its
//   segments E gives b a cell length, and each node half its segments'
//   lengths both ways.  A = 8 x 5, E = 5 x 8 + 9 x 5 (the lines on the
//   supports count), so b = (40 / 85) q dx dy: an inner node takes 16/17
//   of its cell, and the supports' own lines, 10 of the 85 segment cells,
//   take 2/17 of the load straight to the supports.  The whole is
//   q L (b + dy).
// - The reactions: each held edge carries half the load, qL/2 a unit
//   width, within 1e-6 (the shears in LS.esf are single floats).
// - The mid-span moment over the rows: the rows' bars alone cross a
//   section between nodes, so their moments add to the statics of the
//   loads on the span, (16/17) q L^2 / 8 a unit width at mid-span.
// - The mid-span deflection, the rows' mean: the rows bend alike (EI =
//   E h^3 dy / 12 (1 - nu^2), no Poisson coupling), so their sum is the
//   beam's under every column's load.  Loads put on the nodes, without
//   the end moments of a spread load, bend a beam of n panels by
//   5 q L^4 / 384 EI (1 - 4 / 5 n^2); with the supports' share that is
//   (16/17) (1 - 1/80) of the uniform strip's, within 1e-8 (8e-10 here:
//   the solver's rounding).  The rows themselves differ by a few parts
//   in a thousand: the free side's nodes hang half a cell off the outer
//   rows and twist them.
TEST_F(FormasPlaca, UnaFranjaEnUnaDireccionEsLaVigaDeSuAnchoConLaCargaQueLeLlega)
{
    PlacaPrueba p;
    p.n = 8, p.m = 4, p.a = 4, p.b = 2;
    std::memcpy(p.borde, "LSLS", 4);
    p.libresEntreLineas = true;
    const Resultado r = calcula(p, "MINDLIN_NO= RETAL=3");
    ASSERT_EQ(r.error, "");
    ASSERT_GT(r.E, 0);
    const double n = p.n, m = p.m, dx = p.a / p.n, dy = p.b / p.m, L = p.a, ancho = p.b + dy, q = p.q;
    ASSERT_EQ(r.nudos.size(), (size_t)((p.n + 1) * (p.m + 3)));   // the rows, and the free sides' crossings
    // the spreading, node by node
    const double A = n * (m + 1), Est = (m + 1) * n + (n + 1) * (m + 1), b = q * dx * dy * A / Est;
    std::vector<double> columnas, filas = {-0.5, m + 0.5};
    for (unsigned i = 0; i <= p.n; i++) columnas.push_back(i);
    for (unsigned j = 0; j <= p.m; j++) filas.push_back(j);
    std::sort(filas.begin(), filas.end());
    double total = 0;
    for (const NudoLosa &k : r.nudos) {
        const bool enFila = std::fabs(k.j - std::round(k.j)) < 1e-9;
        const double parte = (enFila ? mitad_segmentos(k.i, columnas) : 0) + mitad_segmentos(k.j, filas);
        EXPECT_NEAR(std::fabs(k.P), b * parte, 1e-12) << "node at " << k.i << ", " << k.j;
        total += std::fabs(k.P);
    }
    EXPECT_NEAR(total, q * L * ancho, 1e-12);
    // the reactions of each held edge: its nodes' loads and the shears of
    // the rows' bars that reach it
    for (double borde : {0.0, n}) {
        SCOPED_TRACE("edge at x = " + std::to_string(borde));
        double R = 0;
        for (const NudoLosa &k : r.nudos) {
            if (std::fabs(k.i - borde) > 1e-9) continue;
            EXPECT_EQ(k.w, 0) << "held node at " << k.i << ", " << k.j;
            R += std::fabs(k.P);
            if (std::fabs(k.j - std::round(k.j)) < 1e-9) R += (borde == 0 ? -1 : 1) * k.Vx * dy;
        }
        std::printf("reaction of the edge at x = %g: %.9g a unit width (qL/2 = %g)\n", borde, R / ancho, q * L / 2);
        EXPECT_NEAR(R / ancho, q * L / 2, 1e-6 * q * L / 2);
    }
    // mid-span, the rows' moments and deflections
    const double EI = r.E * std::pow(p.canto, 3) / (12 * (1 - NU * NU)) * dy, parteVano = 2 * n / (2 * n + 1);
    double M = 0, w = 0, wMayor = 0, wMenor = 1e300;
    unsigned filasVano = 0;
    for (const NudoLosa &k : r.nudos)
        if (std::fabs(k.i - n / 2) < 1e-9 && std::fabs(k.j - std::round(k.j)) < 1e-9) {
            filasVano++;
            M += k.Mx * dy;
            w += -k.w / (m + 1), wMayor = std::max(wMayor, -k.w), wMenor = std::min(wMenor, -k.w);
        }
    ASSERT_EQ(filasVano, p.m + 1);
    const double uniforme = 5 * q * dy * std::pow(L, 4) / (384 * EI),
                 mano = uniforme * parteVano * (1 - 4 / (5 * n * n));
    std::printf("mid-span moment: %.9g a unit width, by hand %.9g (qL^2/8 = %g)\n", M / ancho,
                parteVano * q * L * L / 8, q * L * L / 8);
    EXPECT_NEAR(std::fabs(M) / ancho, parteVano * q * L * L / 8, 1e-6 * q * L * L / 8);
    std::printf("mid-span deflection: rows' mean %.12g, rows %.9g to %.9g; by hand %.12g; 5qL^4/384EI %.12g (%.4f)\n", w,
                wMenor, wMayor, mano, uniforme, w / uniforme);
    EXPECT_NEAR(w, mano, 1e-8 * mano);
    EXPECT_NEAR(wMayor, mano, 3e-3 * mano);
    EXPECT_NEAR(wMenor, mano, 3e-3 * mano);
}

// A foundation slab on subgrade modulus k, free on all four edges half a
// cell outside its outer grid lines: 20 x 20 cells of 0.5 m, 0.15 m deep,
// k = 50000 t/m3, q = 1 t/m2, thin bars (MINDLIN_NO).
// - The load: A = 21 x 21 cells and E = 2 x 21 x 21 segment cells, so
//   b = q dx dy / 2 a cell length and every node takes its tributary
//   area: an inner node its cell, an outer grid node 7/8 of it, a corner
//   3/4, the crossing of a free side 1/8.  The whole is q (a + dx)(b + dy).
// - The settlement: each bar rests on a Winkler strip of half its width,
//   and the loads sit on the nodes, none on the bars' spans.  Away from
//   the edges every node then goes down alike with no rotation, and its
//   load q dx dy is carried by the four bar ends that meet there, each the
//   soil's push k (b / 2) times half the integral of the bar's deflection:
//   a bar held at w0 with its ends' slopes 0 bows up between them
//   (EI w'''' + k b/2 w = 0), so the settlement is over q/k: 1.2378 q/k
//   here, worked below from the beam on elastic foundation.  The 5 x 5
//   nodes 8 cells or more from the free sides settle that within 1e-9;
//   the others feel the free sides (the half bars and their unbalanced
//   end moments), printed beside it.
TEST_F(FormasPlaca, UnaLosaSobreElTerrenoAsientaLoQueSusBarrasDanBajoLasCargasEnSusNudos)
{
    PlacaPrueba p;
    p.n = 20, p.m = 20, p.a = 10, p.b = 10, p.canto = 0.15;
    std::memcpy(p.borde, "LLLL", 4);
    p.libresEntreLineas = true;
    p.balasto = 50000;
    const Resultado r = calcula(p, "MINDLIN_NO= RETAL=4");
    ASSERT_EQ(r.error, "");
    ASSERT_GT(r.E, 0);
    const double n = p.n, dx = p.a / p.n, dy = p.b / p.m, q = p.q, k = p.balasto;
    ASSERT_EQ(r.nudos.size(), (size_t)((p.n + 1) * (p.m + 1) + 4 * (p.n + 1)));
    std::vector<double> lineas = {-0.5, n + 0.5};
    for (unsigned i = 0; i <= p.n; i++) lineas.push_back(i);
    std::sort(lineas.begin(), lineas.end());
    const double b = q * dx * dy / 2;
    double total = 0;
    for (const NudoLosa &nd : r.nudos) {
        const bool enFila = std::fabs(nd.j - std::round(nd.j)) < 1e-9, enColumna = std::fabs(nd.i - std::round(nd.i)) < 1e-9;
        const double parte = (enFila ? mitad_segmentos(nd.i, lineas) : 0) + (enColumna ? mitad_segmentos(nd.j, lineas) : 0);
        EXPECT_NEAR(std::fabs(nd.P), b * parte, 1e-12) << "node at " << nd.i << ", " << nd.j;
        total += std::fabs(nd.P);
    }
    EXPECT_NEAR(total, q * (p.a + dx) * (p.b + dy), 1e-12);
    // a bar of the plate: EI of its strip, the soil under half its width;
    // its deflection held at 1 at both ends with no slope, about its middle
    // w = A cosh bx cos bx + B sinh bx sin bx, b^4 = k (dy/2) / 4 EI
    const double EI = r.E * std::pow(p.canto, 3) / (12 * (1 - NU * NU)) * dy, ks = k * dy / 2,
                 be = std::pow(ks / (4 * EI), 0.25), x = be * dx / 2;
    const double c = std::cos(x), s = std::sin(x), ch = std::cosh(x), sh = std::sinh(x);
    const double a11 = ch * c, a12 = sh * s, a21 = sh * c - ch * s, a22 = ch * s + sh * c, det = a11 * a22 - a12 * a21;
    const double A = a22 / det, B = -a21 / det;
    const double integral = (A * (sh * c + ch * s) + B * (ch * s - sh * c)) / be;   // of w over the bar
    const double w0 = q * dx * dy / (4 * ks * integral / 2);
    double lejos = 0, cerca = 0, cercaMenor = 1e300;
    unsigned interiores = 0;
    for (const NudoLosa &nd : r.nudos) {
        const double borde = std::min({nd.i, nd.j, n - nd.i, n - nd.j}) + 0.5;   // cells from the nearest free side
        const double d = -nd.w / w0 - 1;
        if (borde >= 8) {
            interiores++;
            lejos = std::max(lejos, std::fabs(d));
            EXPECT_NEAR(-nd.w, w0, 1e-9 * w0) << "node at " << nd.i << ", " << nd.j;
        } else
            cerca = std::max(cerca, d), cercaMenor = std::min(cercaMenor, d);
    }
    std::printf("settlement by hand %.12g = %.6f q/k; %u inner nodes within %.2g of it; the nearer ones %+.4f to %+.4f\n",
                w0, w0 * k / q, interiores, lejos, cercaMenor, cerca);
    EXPECT_EQ(interiores, 5u * 5u);
    EXPECT_GT(w0 * k / q, 1.2);   // not q/k: the soil between the nodes carries no load
}
