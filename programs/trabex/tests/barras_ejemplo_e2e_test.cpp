// The example job as shipped, calculated once from TRABEX through the
// launcher, and the top bars the slab reinforcement laid over its solid
// slab (the job's first mesh, MA001.ALO) and its waffle slab (the second,
// MA002.ALO) checked alignment by alignment, along X and along Y, against
// the laws it laid them for (LS.ley):
//   - a law gives, at each of its points, the top steel needed there (cm2/m
//     on the solid slab, cm2 a rib on the waffle): the larger of the law's
//     quantity and its minimum; wherever it asks for steel, the slab's top
//     base and the bars the alignment carries there give at least that;
//   - each bar takes the first entry of the job's top table of its slab
//     kind (the installed LOSS0100.N01, solid: a base and an added set of a
//     diameter at a spacing, by depth; RETS0100.N01, waffle: bars a rib of
//     one diameter), among the entries of the slab's base and depth and in
//     the table's order, whose added area covers the largest need over the
//     bar's reach less the base; no smaller entry would.  A bar of a
//     grouping (alignments the reinforcement unified) covers the largest
//     need over the grouping's bars.
// Areas are the bars' own: pi fi^2 / 4 a bar, at 1000 / s bars a metre on
// the solid slab, from the diameters of the job's top slab series.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "datmater.h"
#include "fal.h"
#include "losaley.h"
#include "losals.h"
#include "sesion_obra_nueva.h"
#include "vdefobra.h"

namespace {

// A set of bars: diameter index and, on a solid slab, the spacing (mm), on
// a waffle the bars a rib; (0, 0) none.
struct Juego {
    int indDiam = 0, n = 0;
    bool operator==(const Juego &o) const { return indDiam == o.indDiam && n == o.n; }
};

// An entry of a top table: its base and its added set.
struct Entrada {
    Juego base, anyadido;
};

// A bar line of an alignment: its reach along it (m), its set, its grouping (0 none).
struct Barra {
    double s1, s2;
    Juego juego;
    int grupo;
};

// A law point: its place along the alignment (m) and the need there.
struct Punto {
    double s, necesidad;
};

struct Alineacion {
    char HoV;
    int alin;
    std::vector<Barra> barras;
    std::vector<Punto> ley;
};

uint32_t u32(const uint8_t *b) { return b[0] | b[1] << 8 | b[2] << 16 | (uint32_t)b[3] << 24; }

// The entries of an installed top table for a slab of canto mm: a title,
// the count of diameters and one a line, the count of entries and one a
// line.  Solid: "base index, spacing, added index, spacing, least depth,
// greatest depth"; waffle: "base bars, index, bars, index, second bars,
// index, least depth, greatest depth" (no waffle entry has a base or a
// second set).
std::vector<Entrada> tabla_superior(const std::string &texto, char tipo, int canto)
{
    std::istringstream s(texto);
    std::string linea;
    std::getline(s, linea);
    int n = 0;
    s >> n;
    std::getline(s, linea);
    for (int i = 0; i < n; i++) std::getline(s, linea);
    s >> n;
    std::getline(s, linea);
    std::vector<Entrada> r;
    for (int i = 0; i < n && std::getline(s, linea); i++) {
        for (char &c : linea)
            if (c == ',') c = ' ';
        std::istringstream l(linea);
        int v[8] = {};
        for (int &x : v) l >> x;
        Entrada e;
        int h0 = 0, h1 = 0;
        if (tipo == 'L') {
            e.base = {v[0], v[1]}, e.anyadido = {v[2], v[3]}, h0 = v[4], h1 = v[5];
        } else {
            EXPECT_EQ(v[0], 0) << linea;
            EXPECT_EQ(v[4], 0) << linea;
            e.anyadido = {v[3], v[2]}, h0 = v[6], h1 = v[7];
        }
        if (canto >= h0 && canto <= h1) r.push_back(e);
    }
    return r;
}

class BarrasEjemploE2e : public CaminoTrabex {};

TEST_F(BarrasEjemploE2e, LasBarrasSuperioresCubrenSusLeyesConLaPrimeraEntradaQueBasta)
{
    GuionSesion g = guion_calcula();
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r;
    ASSERT_NO_FATAL_FAILURE(calcula_con_sesion(sesion_guardada(g, "calculo.log"), &r));
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA_CAMINO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    dmater_lee_datmater(vdefObra.normaHorm, 1);
    const serie_diametros_t *serie = dmater_serie_diametros_acero(vdef_indice_acero_losas(0, 'S'));
    ASSERT_NE(serie, nullptr);
    lc_fichero_ls_t *ley = lc_abre_fichero_ls(OBRA_CAMINO, "ley", "rb");
    ASSERT_NE(ley, nullptr);

    struct Losa {
        int malla;           // the job's mesh, from 1 (its bar file's number)
        char tipo;           // 'L' solid, 'R' waffle
        const char *tabla;   // its top table
        double canto;        // m
    } losas[] = {{1, 'L', "usr/VELK/CONFIG/LOSS0100.N01", 0.25}, {2, 'R', "usr/VELK/CONFIG/RETS0100.N01", 0.30}};
    int grandes = 0, primeras = 0;
    for (const Losa &losa : losas) {
        SCOPED_TRACE(std::string("malla ") + std::to_string(losa.malla));
        const char tipo = losa.tipo;
        // cm2/m on a solid slab, cm2 a rib on a waffle
        const auto area = [&](const Juego &j) {
            if (j.n <= 0 || j.indDiam < 0 || j.indDiam >= serie->numDiams) return 0.0;
            const double a = M_PI * std::pow(serie->diam[j.indDiam].diametro_mm / 10, 2) / 4;
            return tipo == 'L' ? a * 1000.0 / j.n : a * j.n;
        };

        // the mesh's data and laws in LS.ley
        uint8_t b4[4];
        ASSERT_TRUE(lc_lee_en(ley, 4u * (uint32_t)(losa.malla - 1), b4, 4));
        lc_datos_malla_t dm{};
        ASSERT_TRUE(lc_lee_datos_malla(&dm, ley, u32(b4)));
        EXPECT_EQ(dm.Reti_o_Losa, tipo);
        ASSERT_GE(dm.numdelosas, 1);
        EXPECT_NEAR(dm.datos_losa[0].canto, losa.canto, 1e-9);
        EXPECT_NEAR(dm.cos_alfa, 1, 1e-9) << "the plan's axes: a law's abscissa is x along X and y along Y";

        // the bar file: the slab's top base and every alignment's top bars
        int nl = 0, nh = 0, nv = 0;
        ASSERT_TRUE(fal_abre_fichero(OBRA_CAMINO, losa.malla, 'L', &nl, &nh, &nv, NULL));
        ASSERT_EQ(nh, dm.numAlinsHorz);
        ASSERT_EQ(nv, dm.numAlinsVert);
        std::map<char, Juego> base;
        for (char HoV : {'H', 'V'}) {
            int fi = 0, cada = 0;
            EXPECT_TRUE(fal_armadura_base('L', HoV, 'S', 1, &fi, &cada, tipo));
            base[HoV] = cada > 0 ? Juego{fi, cada} : Juego{};
        }
        std::vector<Alineacion> alineaciones;
        for (char HoV : {'H', 'V'})
            for (int a = 0; a < (HoV == 'H' ? nh : nv); a++) {
                Alineacion n{HoV, a, {}, {}};
                fal_t *lista = NULL;
                int num = 0;
                EXPECT_TRUE(fal_lee_barras_alineacion(a, HoV, 'S', &lista, &num, CIERTO, NULL));
                for (const fal_t *f = lista; f != NULL; f = f->sig) {
                    const double u = HoV == 'H' ? f->xgi : f->ygi, v = HoV == 'H' ? f->xgd : f->ygd;
                    const Juego j = tipo == 'L' ? Juego{f->indDiam, f->cada * 5} : Juego{f->indDiam, f->cada};
                    EXPECT_EQ(std::abs(f->numero_en_paquete), 1) << "one bar a place on these slabs";
                    n.barras.push_back({std::min(u, v), std::max(u, v), j, f->nAgrupacion});
                }
                fal_libera_barras(lista);
                ASSERT_TRUE(lc_lee_en(ley, dm.posLeyes + 4u * (uint32_t)(HoV == 'H' ? a : nh + a), b4, 4));
                lc_ley_t l{};
                ASSERT_TRUE(lc_lee_ley(&l, ley, u32(b4)));
                for (int t = 0; t < l.numtrozos; t++)
                    for (int p = 0; p < l.trozo[t].numpuntos; p++) {
                        const lc_punto_ley_t &q = l.trozo[t].punto[p];
                        const double m = std::max(q.cuanNeg, q.cuanNegMin);
                        if (m > 0) n.ley.push_back({q.abscisa / 100.0, m});
                    }
                lc_libera_ley(&l);
                if (!n.barras.empty() || !n.ley.empty()) alineaciones.push_back(n);
            }
        fal_cierra_fichero();
        lc_libera_datos_malla(&dm);
        ASSERT_GE(alineaciones.size(), 10u) << "the slab hogs along X and along Y";

        // every point that asks for top steel is covered
        const double tol = 0.011;   // bar ends in whole centimetres
        int puntos = 0;
        for (const Alineacion &n : alineaciones)
            for (const Punto &p : n.ley) {
                double dado = area(base[n.HoV]);
                for (const Barra &b : n.barras)
                    if (b.s1 - tol <= p.s && p.s <= b.s2 + tol) dado += area(b.juego);
                EXPECT_GE(dado, p.necesidad * (1 - 1e-6)) << n.HoV << " " << n.alin << " at " << p.s;
                puntos++;
            }
        EXPECT_GT(puntos, 100);

        // each bar the first entry of the slab's base that covers its
        // largest need, less the base
        const std::vector<Entrada> todas =
            tabla_superior(UnidadPrueba::lee(unidad.en(losa.tabla)), tipo, (int)std::lround(losa.canto * 1000));
        const auto mayor = [&](const Alineacion &n, const Barra &b) {
            double m = 0;
            for (const Punto &p : n.ley)
                if (b.s1 - tol <= p.s && p.s <= b.s2 + tol) m = std::max(m, p.necesidad);
            return m;
        };
        std::map<std::pair<char, int>, double> delGrupo;   // a grouping's largest need
        for (const Alineacion &n : alineaciones)
            for (const Barra &b : n.barras)
                if (b.grupo != 0) delGrupo[{n.HoV, b.grupo}] = std::max(delGrupo[{n.HoV, b.grupo}], mayor(n, b));
        for (const Alineacion &n : alineaciones) {
            std::vector<Entrada> tabla;
            for (const Entrada &e : todas)
                if (e.base == base[n.HoV]) tabla.push_back(e);
            ASSERT_GE(tabla.size(), 2u) << n.HoV;
            for (size_t k = 1; k < tabla.size(); k++) ASSERT_GT(area(tabla[k].anyadido), area(tabla[k - 1].anyadido));
            for (const Barra &b : n.barras) {
                SCOPED_TRACE(std::string(1, n.HoV) + " " + std::to_string(n.alin) + " from " + std::to_string(b.s1));
                const double m = (b.grupo != 0 ? delGrupo[{n.HoV, b.grupo}] : mayor(n, b)) - area(base[n.HoV]);
                size_t e = 0;
                while (e < tabla.size() && area(tabla[e].anyadido) < m * (1 - 1e-6)) e++;
                ASSERT_LT(e, tabla.size()) << m;
                EXPECT_EQ(b.juego, tabla[e].anyadido) << "need " << m << ", laid " << area(b.juego) << ", entry "
                                                       << area(tabla[e].anyadido);
                (e > 0 ? grandes : primeras)++;
            }
        }
    }
    lc_cierra_fichero_ls(ley);
    EXPECT_GT(grandes, 0) << "some bar takes more than its table's first entry";
    EXPECT_GT(primeras, 0) << "and some the first";
}

}   // namespace
