// The slab hand-over of small hand-made floors, read back by the slab
// program's reader and checked against figures worked by hand: the
// mesh and its grid, the slabs' contours and kinds, the building nodes each
// slab shares with their restraints, and the loads the model left to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cargas.h"
#include "contorno.h"
#include "devanado.h"
#include "lcarea.h"
#include "lcmalla.h"
#include "lcnudos.h"
#include "losanud.h"
#include "listas.h"
#include "modelo.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_modelo.h"
#include "prueba_casa_nudos.h"
#include "prueba_entrega_prulos.h"
#include "recintos.h"
#include "prulos.h"
#include "velkconf.h"

namespace {

class Losas : public PruebaModelo {
public:
    std::vector<planta_uni_t *> grupos_;
    uint16_t pil[4] = {};
    // One floor on four columns at the corners of 5 x 4 m.
    planta_uni_t *planta_de_cuatro_pilares()
    {
        grupos({1});
        pil[0] = columna(0, 0, 1), pil[1] = columna(5, 0, 1), pil[2] = columna(5, 4, 1), pil[3] = columna(0, 4, 1);
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
        grupos_[1] = planta_de_grupo(1);
        return grupos_[1];
    }
    // The model and its hand-over, read back.
    std::string entrega(modelo_t **m, prl_fichero_t *f)
    {
        hipotesis();
        std::string e;
        *m = mod_genera(obra(), grupos_.data(), &e);
        if (*m == nullptr) return "modelo: " + e;
        return prueba_entrega_losas(*m, obra(), grupos_.data(), unidad, f);
    }
};

lista_t *cuadrado(double x0, double y0, double x1, double y1)
{
    lista_t *l = l_crear();
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) l_insertar_cola(p_crea(x, y), l);
    return l;
}

double area(const lc_contorno_prulos_t &c)
{
    double a = 0;
    for (size_t i = 0; i < c.size(); i++) a += c[i].x * c[(i + 1) % c.size()].y - c[(i + 1) % c.size()].x * c[i].y;
    return a / 2;
}

}   // namespace

// A solid slab over the whole bay (stored clockwise) with a hole, a point,
// a line and a surface load: one 'L' mesh of 0.5 m cells, its lines a
// third of a cell (1/6 m) apart, main line 0 (grid 2) a cell below and
// left of the slab, so the slab's sides lie on main lines 1 and 11 (grid 5
// and 35) and 1 and 9 (grid 5 and 29); the outer contour counter-clockwise
// and the hole clockwise, and the loads in grid units in the front
// hypotheses of their cases.  The four 0.30 m columns stand on the slab's
// corners: the edge goes round the quarter of each that lies inside (0.15
// m = 0.9 grid units), along its two inner faces as 'P' sides, and the
// crossings on those faces share the column's node, free.
TEST_F(Losas, UnaLosaMacizaConSusNudosYCargas)
{
    planta_uni_t *pl = planta_de_cuatro_pilares();
    obra()->normaHorm = 1;
    panyo_t *pa = panyo_cuadrado(PANYO_LOSA, 0, 0, 5, 4);   // (0,0) (0,4) (5,4) (5,0): clockwise
    pa->alto = 25;
    pa->coefEmpotramiento = 50;
    lista_t **recs = (lista_t **)mem_calloc(2, sizeof(lista_t *));
    recs[0] = r_copia(pa->rec_panyo[0]);
    recs[1] = cuadrado(3, 1, 4, 2);   // counter-clockwise as given
    pa_asigna_recs(recs, 2, pa, CIERTO);
    l_insertar_cola(car_crea(p_crea(2, 2), 3.0, 2), pl->cargasp);
    l_insertar_cola(car_crea(co_crea(co_crea_recinto(cuadrado(1, 1, 2, 2)), NULL, NULL), 0.5, 1), pl->cargass);
    l_insertar_cola(carl_crea(p_crea(1, 3), p_crea(4, 3), 1.5, 2), pl->cargasl);

    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    EXPECT_EQ(f.F, obra()->datosCalc->numHipotesisFrontEstaticas);
    EXPECT_EQ(f.norma, 1u);
    EXPECT_EQ((int)f.idioma, Internacional.idioma);
    ASSERT_EQ(f.grupos.size(), 2u);   // the foundation's, then the floor's
    EXPECT_TRUE(f.grupos[0].mallas.empty());
    const prl_grupo_t &g = f.grupos[1];
    ASSERT_EQ(g.cotas.size(), 1u);
    EXPECT_DOUBLE_EQ(g.cotas[0], m->numeros[m->partesNivel[1] - 1].z);
    ASSERT_EQ(g.mallas.size(), 1u);
    const prl_malla_t &ma = g.mallas[0];
    EXPECT_EQ(ma.Reti_o_Losa, 'L');
    EXPECT_DOUBLE_EQ(ma.deltaX, 0.5 / 3);
    EXPECT_DOUBLE_EQ(ma.deltaY, 0.5 / 3);
    EXPECT_DOUBLE_EQ(ma.BaseX, -0.5);
    EXPECT_DOUBLE_EQ(ma.BaseY, -0.5);
    EXPECT_DOUBLE_EQ(ma.OrgX, -2.0);
    EXPECT_DOUBLE_EQ(ma.OrgY, -2.0);
    ASSERT_EQ(ma.losas.size(), 1u);
    const lc_losa_prulos_t &l = ma.losas[0];
    EXPECT_EQ(l.tipo, 'L');
    EXPECT_DOUBLE_EQ(l.canto, 0.25);
    EXPECT_DOUBLE_EQ(l.CoefEmpContorno, 0.5);
    EXPECT_EQ(l.losa_rectangular, 0u);   // 'G': designed from its grid
    // the limit contour brackets the slab on the outer lines of whole
    // threes: 1..39 by 1..33
    ASSERT_EQ(ma.limites.size(), 1u);
    EXPECT_GT(area(ma.limites[0]), 0);
    for (const lc_punto_prulos_t &q : ma.limites[0]) EXPECT_TRUE((q.x == 1 || q.x == 39) && (q.y == 1 || q.y == 33));
    // contours: the bay at 5..35 by 5..29 less the columns' quarters,
    // counter-clockwise, 3 points a corner; the hole (3..4 by 1..2 m) at
    // 23..29 by 11..17, clockwise
    ASSERT_EQ(l.contornos.size(), 2u);
    EXPECT_NEAR(area(l.contornos[0]), 30.0 * 24.0 - 4 * 0.9 * 0.9, 1e-6);
    EXPECT_DOUBLE_EQ(area(l.contornos[1]), -6.0 * 6.0);
    const auto lado = [](double v, double a, double b) { return std::fabs(v - a) < 1e-6 || std::fabs(v - b) < 1e-6; };
    ASSERT_EQ(l.contornos[0].size(), 12u);
    size_t ladosP = 0;
    for (size_t i = 0; i < 12; i++) {
        const lc_punto_prulos_t &q = l.contornos[0][i], &r = l.contornos[0][(i + 1) % 12];
        EXPECT_TRUE((lado(q.x, 5, 35) && lado(q.y, 5.9, 28.1)) || (lado(q.x, 5.9, 34.1) && lado(q.y, 5, 29)) ||
                    (lado(q.x, 5.9, 34.1) && lado(q.y, 5.9, 28.1)))
            << q.x << " " << q.y;
        // a side inside the slab's bay is a column's face, 0.9 long
        const bool cara = !(lado(q.x, 5, 35) && std::fabs(q.x - r.x) < 1e-9) && !(lado(q.y, 5, 29) && std::fabs(q.y - r.y) < 1e-9);
        EXPECT_EQ(q.tipoLado, cara ? 'P' : 'E') << i;
        if (cara) {
            EXPECT_NEAR(std::hypot(r.x - q.x, r.y - q.y), 0.9, 1e-6) << i;
        }
        ladosP += cara;
        EXPECT_DOUBLE_EQ(q.CoefEmp, 0.5);
    }
    EXPECT_EQ(ladosP, 8u);
    for (const lc_punto_prulos_t &q : l.contornos[1]) EXPECT_EQ(q.tipoLado, 'H');
    // a line at every crossing of the edge with the grid: the 8 notch
    // points on the bay's sides (grid lines 5, 35 and 5, 29) and 29 + 23 +
    // 29 + 23 crossings inside the sides; those on a column's face share
    // the column's node (free), 0.15 m off it along both axes at most, the
    // rest lie on no beam or column: the slab's own nodes (0)
    ASSERT_EQ(l.nudos.size(), 112u);
    EXPECT_EQ(prueba_empareja_nudos(ma, l), "");
    std::map<uint32_t, size_t> compartidos;
    for (const lc_nudo_prulos_t &n : l.nudos) {
        EXPECT_EQ(prueba_coaccion(n), 'N');
        if (n.nudo == 0) {
            EXPECT_DOUBLE_EQ(n.xNudo, n.x);
            continue;
        }
        compartidos[(uint32_t)n.nudo]++;
        const mod_numero_t &x = m->numeros[n.nudo - 1];
        EXPECT_EQ(x.clase, MOD_NUDO);
        EXPECT_EQ(x.nivel, 1);
        EXPECT_DOUBLE_EQ(n.xNudo, x.x);
        EXPECT_DOUBLE_EQ(n.yNudo, x.y);
        EXPECT_NEAR(std::max(std::fabs(n.x - x.x), std::fabs(n.y - x.y)), 0.15, 1e-6);
    }
    EXPECT_EQ(compartidos.size(), 4u);
    for (const auto &[nudo, k] : compartidos) EXPECT_EQ(k, 2u) << nudo;
    // loads: case 1 to front 0, case 2 to front 1
    ASSERT_EQ(l.cargas.size(), f.F);
    ASSERT_EQ(l.cargas[0].superficiales.size(), 1u);
    EXPECT_DOUBLE_EQ(l.cargas[0].superficiales[0].valor, 0.5 / 36);   // 0.5 t/m2 on a grid cell of (0.5 / 3)^2 m2
    EXPECT_DOUBLE_EQ(area(l.cargas[0].superficiales[0].contornos[0]), 6.0 * 6.0);
    EXPECT_TRUE(l.cargas[0].lineales.empty() && l.cargas[0].puntuales.empty());
    ASSERT_EQ(l.cargas[1].puntuales.size(), 1u);
    EXPECT_EQ(l.cargas[1].puntuales[0], (std::vector<double>{3.0, 17.0, 17.0}));
    ASSERT_EQ(l.cargas[1].lineales.size(), 1u);
    EXPECT_EQ(l.cargas[1].lineales[0], (std::vector<double>{1.5, 11.0, 23.0, 29.0, 23.0}));
    EXPECT_EQ(l.parteLosa, m->partesNivel[1]);
    // no beam carries the slab: an empty renumbering, no bar
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CAMBNUD.TMP")), "0\r\n0\r\n");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/BARRLOSA.DAT")), "");
    mod_libera(m);
}

// A waffle with a drop panel round a column: one 'R' mesh of the rib
// spacing, the waffle before its drop panel, the topping given; the
// foundation column's node shares its fixed restraint.
TEST_F(Losas, UnReticularConSuAbacoEnUnaMalla)
{
    planta_de_cuatro_pilares();
    obra()->normaHorm = 6;
    panyo_t *w = panyo_cuadrado(PANYO_RETICULAR, 0, 0, 5, 4);
    w->pps[0] = 80, w->pps[1] = 80, w->capaComp = 5, w->alto = 30;
    panyo_t *a = panyo_cuadrado(PANYO_ABACO, 4, 3, 5, 4);
    a->momentos = w;   // its waffle
    a->alto = 10;
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    ASSERT_EQ(f.grupos.size(), 2u);
    ASSERT_EQ(f.grupos[1].mallas.size(), 1u);
    const prl_malla_t &ma = f.grupos[1].mallas[0];
    EXPECT_EQ(ma.Reti_o_Losa, 'R');
    EXPECT_DOUBLE_EQ(ma.deltaX, 0.8 / 3);
    EXPECT_DOUBLE_EQ(ma.datoRet1, 0.8);
    EXPECT_EQ(ma.fcvPunz, 0.0);   // code 6
    ASSERT_EQ(ma.losas.size(), 2u);
    EXPECT_EQ(ma.losas[0].tipo, 'R');
    EXPECT_DOUBLE_EQ(ma.losas[0].capa_compresion, 0.05);
    EXPECT_EQ(ma.losas[1].tipo, 'A');
    EXPECT_DOUBLE_EQ(ma.losas[1].canto, 0.40);
    // the drop panel (4 .. 5 by 3 .. 4 m: grid 20 .. 23.75 by 16.25 .. 20,
    // lines 0.8 / 3 m apart) goes round the quarter of the 0.30 m column
    // on its corner (5, 4), from (4.85, 4) (grid 23.1875, 20) to (5, 3.85)
    // (23.75, 19.4375); it crosses the grid at 3 vertices ((4, 3), (4, 4)
    // and (4.85, 4) on line 20) and 3 + 3 + 3 + 3 points of its sides; the
    // one on the column's face, (4.85, 4), shares the column, the others
    // are its own
    ASSERT_EQ(ma.losas[1].nudos.size(), 15u);
    for (const lc_losa_prulos_t &x : ma.losas) EXPECT_EQ(prueba_empareja_nudos(ma, x), "");
    size_t enPilar = 0;
    for (const lc_nudo_prulos_t &n : ma.losas[1].nudos)
        if (n.nudo != 0) {
            enPilar++;
            EXPECT_NEAR(n.x, 4.85, 1e-6);
            EXPECT_NEAR(n.y, 4.0, 1e-6);
            EXPECT_DOUBLE_EQ(n.xNudo, 5.0);
            EXPECT_DOUBLE_EQ(n.yNudo, 4.0);
        }
    EXPECT_EQ(enPilar, 1u);
    mod_libera(m);
}

// The own weight of a waffle and its drop panel, handed over as each slab's
// own load in the self-weight case (front 0), per m2 the value read over
// the cell deltaX deltaY Det.  The waffle: 30 cm, topping 5 cm, ribs 12 cm
// wide every 80 cm both ways: 2.5 (0.05 + 0.25 (0.15 + 0.15 - 0.15^2)) =
// 0.2984375 t/m2; the drop panel 40 cm solid, 1.0 t/m2.  The slab model
// spreads each slab's load over its whole outline, so where the waffle's
// outline holds the drop panel (1 x 1 m at its corner) the drop panel adds
// only 1.0 - 0.2984375; where the waffle's outline leaves it out (an L of
// 19 m2), its own 1.0.  Either way the floor's slabs weigh 19 x 0.2984375 +
// 1 x 1.0 = 6.6703125 t, as the listing says.
namespace {
class PesoLosaReticular : public Losas {
public:
    void comprueba(bool dentro)
    {
        const double reticular = 2.5 * (0.05 + 0.25 * (0.15 + 0.15 - 0.15 * 0.15));
        planta_de_cuatro_pilares();
        obra()->normaHorm = 1;
        panyo_t *w = panyo_cuadrado(PANYO_RETICULAR, 0, 0, 5, 4);
        w->pps[0] = 80, w->pps[1] = 80, w->capaComp = 5, w->alto = 30;
        w->reticula[0] = w->reticula[1] = 800, w->nervios[0] = w->nervios[1] = 120;
        if (!dentro) {
            lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
            recs[0] = l_crear();
            for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {5.0, 3.0}, {4.0, 3.0}, {4.0, 4.0}, {0.0, 4.0}})
                l_insertar_cola(p_crea(x, y), recs[0]);
            pa_asigna_recs(recs, 1, w, CIERTO);
        }
        panyo_t *a = panyo_cuadrado(PANYO_ABACO, 4, 3, 5, 4);
        a->momentos = w;   // its waffle
        a->alto = 10;
        modelo_t *m = nullptr;
        prl_fichero_t f;
        ASSERT_EQ(entrega(&m, &f), "");
        ASSERT_EQ(f.grupos.size(), 2u);
        ASSERT_EQ(f.grupos[1].mallas.size(), 1u);
        const prl_malla_t &ma = f.grupos[1].mallas[0];
        ASSERT_EQ(ma.losas.size(), 2u);
        const double celda = ma.deltaX * ma.deltaY * ma.Det;
        const double q[2] = {ma.losas[0].cargaSuperficial.at(0) / celda, ma.losas[1].cargaSuperficial.at(0) / celda};
        EXPECT_NEAR(q[0], reticular, 1e-6);   // written to six decimals
        EXPECT_NEAR(q[1], dentro ? 1.0 - reticular : 1.0, 1e-6);
        for (const lc_losa_prulos_t &l : ma.losas) EXPECT_EQ(l.cargaSuperficial.at(1), 0.0) << "the live-load case";
        // what the slab model spreads: each outline's area times its load
        EXPECT_NEAR(q[0] * (dentro ? 20.0 : 19.0) + q[1] * 1.0, 6.6703125, 2e-5);
        std::string s;
        {
            FILE *t = tmpfile();
            ASSERT_TRUE(mod_listado(m, t));
            rewind(t);
            for (int ch; (ch = fgetc(t)) != EOF;) s += (char)ch;
            fclose(t);
        }
        EXPECT_NE(s.find("(en losas 20.0000 m2)"), std::string::npos) << s;
        EXPECT_NE(s.find("peso propio de las losas: 6.6703 t"), std::string::npos) << s;
        mod_libera(m);
    }
};
}   // namespace

TEST_F(PesoLosaReticular, ElAbacoDentroDelContornoDelReticularAnyadeSoloLoQueExcede) { comprueba(true); }
TEST_F(PesoLosaReticular, ElAbacoFueraDelContornoDelReticularPesaEntero) { comprueba(false); }

// A 0.25 x 0.25 m column standing inside a waffle of 0.70 m cells, away
// from its edge: on lines a cell apart its outline (2.375 .. 2.625 in
// both axes, 4.39 .. 4.75 cells from the grid's origin) would meet none,
// and nothing would tie it to the slab.  On lines a third of a cell apart,
// main line 0 at -0.7, it lies at grid 15.18 .. 16.25 in both axes and
// meets lines x = 16 and y = 16 twice each: four node lines, at (2.5667,
// 2.375), (2.625, 2.5667), (2.5667, 2.625) and (2.375, 2.5667), all
// sharing the column's node.
TEST_F(Losas, UnPilarMasEstrechoQueLaCeldaSeAtaALaLosa)
{
    planta_de_cuatro_pilares();
    columna(2.5, 2.5, 1, 0.25);
    obra()->normaHorm = 6;
    panyo_t *w = panyo_cuadrado(PANYO_RETICULAR, 0, 0, 5, 4);
    w->pps[0] = 70, w->pps[1] = 70, w->capaComp = 5, w->alto = 30;
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    const prl_malla_t &ma = f.grupos[1].mallas[0];
    ASSERT_EQ(ma.losas.size(), 1u);
    const lc_losa_prulos_t &l = ma.losas[0];
    ASSERT_EQ(l.contornos.size(), 2u);
    ASSERT_EQ(l.contornos[1].size(), 4u);
    for (const lc_punto_prulos_t &q : l.contornos[1]) {
        EXPECT_EQ(q.tipoLado, 'P');
        EXPECT_NEAR(std::fmin(std::fabs(q.x - 15.178571), std::fabs(q.x - 16.25)), 0.0, 1e-6) << q.x;
    }
    EXPECT_EQ(prueba_empareja_nudos(ma, l), "");
    uint32_t nudo = 0;   // the column's node at the floor
    for (size_t i = 0; i < m->numeros.size(); i++)
        if (m->numeros[i].clase == MOD_NUDO && m->numeros[i].nivel == 1 && std::fabs(m->numeros[i].x - 2.5) < 1e-9 &&
            std::fabs(m->numeros[i].y - 2.5) < 1e-9)
            nudo = (uint32_t)i + 1u;
    ASSERT_NE(nudo, 0u);
    std::vector<std::pair<double, double>> enPilar;
    for (const lc_nudo_prulos_t &n : l.nudos)
        if ((uint32_t)n.nudo == nudo) enPilar.push_back({n.x, n.y});
    std::sort(enPilar.begin(), enPilar.end());
    const double a = -0.7 + 14 * 0.7 / 3;   // line 16
    const std::vector<std::pair<double, double>> esperados = {{2.375, a}, {a, 2.375}, {a, 2.625}, {2.625, a}};
    ASSERT_EQ(enPilar.size(), 4u);
    for (size_t k = 0; k < 4; k++) {
        EXPECT_NEAR(enPilar[k].first, esperados[k].first, 1e-6) << k;
        EXPECT_NEAR(enPilar[k].second, esperados[k].second, 1e-6) << k;
    }
    mod_libera(m);
}

// A flat slab on columns that stand on its edge: the four corner columns
// of the 5 x 4 m bay, one more on the edge y = 0 (its node on it, at x =
// 2.5) and one 0.10 m inside the edge x = 5 (at y = 2, within its 0.15 m
// reach).  The edge goes round each column's part inside the slab, along
// its faces as 'P' sides; no column is left out, and none gets a contour of
// its own.  By hand, in grid units (1/6 m): the notches take 4 x 0.9 x 0.9
// at the corners, 1.8 x 0.9 at x = 2.5 and 1.8 x 1.5 at x = 5, so the slab
// keeps 720 - 3.24 - 1.62 - 2.7 = 712.44; its 'P' sides are 8 x 0.9 + (0.9
// + 1.8 + 0.9) + (1.5 + 1.8 + 1.5) = 15.6 long.  Every crossing on a face
// shares that column's node; and the slab program builds the mesh from it,
// the area it adds up the same.
TEST_F(Losas, LosPilaresDelBordeEntranEnElContornoDeLaLosa)
{
    planta_de_cuatro_pilares();
    columna(2.5, 0, 1);
    columna(4.9, 2, 1);
    obra()->normaHorm = 1;
    panyo_t *pa = panyo_cuadrado(PANYO_LOSA, 0, 0, 5, 4);
    pa->alto = 25;
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    const prl_malla_t &ma = f.grupos[1].mallas[0];
    ASSERT_EQ(ma.losas.size(), 1u);
    const lc_losa_prulos_t &l = ma.losas[0];
    ASSERT_EQ(l.contornos.size(), 1u);
    const lc_contorno_prulos_t &c = l.contornos[0];
    EXPECT_NEAR(area(c), 712.44, 1e-6);
    double largoP = 0;
    for (size_t i = 0; i < c.size(); i++) {
        const lc_punto_prulos_t &q = c[i], &r = c[(i + 1) % c.size()];
        EXPECT_TRUE(q.tipoLado == 'E' || q.tipoLado == 'P') << i;
        if (q.tipoLado == 'P') largoP += std::hypot(r.x - q.x, r.y - q.y);
    }
    EXPECT_NEAR(largoP, 15.6, 1e-6);
    EXPECT_EQ(prueba_empareja_nudos(ma, l), "");
    std::map<uint32_t, size_t> enCara;
    for (const lc_nudo_prulos_t &n : l.nudos) {
        if (n.nudo == 0) continue;
        const mod_numero_t &x = m->numeros[n.nudo - 1];
        EXPECT_NEAR(std::max(std::fabs(n.x - x.x), std::fabs(n.y - x.y)), 0.15, 1e-6) << n.x << ", " << n.y;
        enCara[(uint32_t)n.nudo]++;
    }
    EXPECT_EQ(enCara.size(), 6u);   // every column tied to the slab
    // The slab program's mesh from the same record.
    std::filesystem::create_directories(unidad.en("obra"));
    s_primerNudoCont[0] = s_primerNudoCont[1] = 0;
    s_areaReal = s_areaEstimada = 0;
    s_numHipotesisFrontEstaticas = (uint16_t)f.F;
    lc_abre_fichero_nudos("/obra", 0, CIERTO);
    std::vector<lc_losa_malla_t> losas;
    EXPECT_EQ(termina([&] { lc_construye_malla(&f.p, 1, 0, 0, "/obra/X.Q8E", &losas); }), -1);
    EXPECT_NEAR(s_areaReal, 712.44, 1e-6);
    ASSERT_EQ(losas.size(), 1u);
    EXPECT_TRUE(losas[0].completada);
    lc_cierra_malla();
    lc_cierra_fichero_nudos(0);
    mod_libera(m);
}

// An L-shaped flat slab (5 x 4 m less its quarter x > 2.5, y > 2) on 0.30
// m columns at its five outer corners and two standing on the edges of its
// re-entrant part, their nodes on the edges y = 2 (x = 4) and x = 2.5 (y =
// 3), which are no sides of the slab's box: those two are cut out of the
// edge like any other, in halves of 0.30 x 0.15 m.  In grid units (1/6 m)
// the slab keeps 15 x 36 - 5 x 0.81 - 2 x 1.62 = 532.71; its 'P' sides are
// 5 x 1.8 + 2 x 3.6 = 16.2 long; every column is tied to it, and the slab
// program builds the mesh from it with the same area.
TEST_F(Losas, LosPilaresDelBordeDeUnaLosaEnLEntranEnSuContorno)
{
    grupos({1});
    for (auto [x, y] : {std::pair{0.0, 0.0}, {5.0, 0.0}, {5.0, 2.0}, {2.5, 4.0}, {0.0, 4.0}, {4.0, 2.0}, {2.5, 3.0}})
        columna(x, y, 1);
    grupos_.assign(obra()->numGrupos + 1u, nullptr);
    grupos_[1] = planta_de_grupo(1);
    obra()->normaHorm = 1;
    panyo_t *pa = panyo(PANYO_LOSA, {});
    lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
    recs[0] = l_crear();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 4.0}, {2.5, 4.0}, {2.5, 2.0}, {5.0, 2.0}, {5.0, 0.0}})   // clockwise
        l_insertar_cola(p_crea(x, y), recs[0]);
    pa_asigna_recs(recs, 1, pa, FALSO);
    pa->alto = 25;
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    const prl_malla_t &ma = f.grupos[1].mallas[0];
    ASSERT_EQ(ma.losas.size(), 1u);
    const lc_losa_prulos_t &l = ma.losas[0];
    ASSERT_EQ(l.contornos.size(), 1u);
    const lc_contorno_prulos_t &c = l.contornos[0];
    EXPECT_NEAR(area(c), 532.71, 1e-6);
    double largoP = 0;
    for (size_t i = 0; i < c.size(); i++) {
        const lc_punto_prulos_t &q = c[i], &r = c[(i + 1) % c.size()];
        EXPECT_TRUE(q.tipoLado == 'E' || q.tipoLado == 'P') << i;
        if (q.tipoLado == 'P') largoP += std::hypot(r.x - q.x, r.y - q.y);
    }
    EXPECT_NEAR(largoP, 16.2, 1e-6);
    EXPECT_EQ(prueba_empareja_nudos(ma, l), "");
    std::map<uint32_t, size_t> enCara;
    for (const lc_nudo_prulos_t &n : l.nudos)
        if (n.nudo != 0) enCara[(uint32_t)n.nudo]++;
    EXPECT_EQ(enCara.size(), 7u);   // every column tied to the slab
    std::filesystem::create_directories(unidad.en("obra"));
    s_primerNudoCont[0] = s_primerNudoCont[1] = 0;
    s_areaReal = s_areaEstimada = 0;
    s_numHipotesisFrontEstaticas = (uint16_t)f.F;
    lc_abre_fichero_nudos("/obra", 0, CIERTO);
    std::vector<lc_losa_malla_t> losas;
    EXPECT_EQ(termina([&] { lc_construye_malla(&f.p, 1, 0, 0, "/obra/X.Q8E", &losas); }), -1);
    EXPECT_NEAR(s_areaReal, 532.71, 1e-6);
    ASSERT_EQ(losas.size(), 1u);
    EXPECT_TRUE(losas[0].completada);
    lc_cierra_malla();
    lc_cierra_fichero_nudos(0);
    mod_libera(m);
}

// The slab program's reader on a file of one mesh changed line by line:
// each change refused.
TEST(LectorPrulos, RechazaLoQueLaGramaticaNoAdmite)
{
    const std::string base =
        "VELK\r\n0\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n1\r\n1\r\n3.0\r\n0\r\n1\r\n"
        "L\r\n0 0\r\n0 0\r\n0.5 1\r\n0.5 1\r\n0 90\r\n3000\r\n40\r\n40\r\n16\r\n5\r\n1 1\r\n0\r\n0\r\n0\r\n-1\r\n-1\r\n"
        "1\r\n1\r\n1\r\n4\r\n0,0\r\n4,0\r\n4,4\r\n0,4\r\n"
        "1\r\n0\r\n0.2\r\n0\r\n0\r\nL\r\n0\r\n1\r\n3\r\n1,1,E,0\r\n3,1,E,0\r\n3,3,E,0\r\nG\r\n0\r\n"
        "0\r\n0\r\n0\r\n0.6\r\n0\r\n0\r\n7\r\nFIN\r\n";
    prl_fichero_t f;
    ASSERT_EQ(prueba_lee_prulos(base, 0, 1, &f), "");
    EXPECT_DOUBLE_EQ(f.grupos[0].mallas[0].Ef, 30000.0);
    EXPECT_EQ(f.grupos[0].mallas[0].losas[0].parteLosa, 7u);
    const struct {
        const char *que, *de, *a;
    } casos[] = {
        {"FIN con un blanco", "FIN\r\n", "FIN \r\n"},
        {"sin FIN", "FIN\r\n", ""},
        {"divX 0", "0.5 1\r\n0.5 1", "0.5 0\r\n0.5 1"},
        {"CoefEmp por encima de 1", "3,1,E,0", "3,1,E,2"},
        {"recubrimiento distinto de -1", "-1\r\n-1\r\n1\r\n1", "-1\r\n-2\r\n1\r\n1"},
        {"una losa de calculo que no es de la malla", "1\r\n0\r\n0.2", "0\r\n0\r\n0.2"},
        {"parteLosa 0", "\r\n7\r\n", "\r\n0\r\n"},
    };
    for (const auto &c : casos) {
        std::string t = base;
        const size_t p = t.rfind(c.de);
        ASSERT_NE(p, std::string::npos) << c.que;
        t.replace(p, strlen(c.de), c.a);
        EXPECT_NE(prueba_lee_prulos(t, 0, 1, &f), "") << c.que;
    }
}

// A one-way floor hands nothing over.
TEST_F(Losas, UnForjadoUnidireccionalNoEntregaMallas)
{
    planta_de_cuatro_pilares();
    panyo_cuadrado(PANYO_UNIDIR, 0, 0, 5, 4);
    EXPECT_EQ(prl_num_mallas(obra(), grupos_.data()), 0u);
}

// A surface load over a slab and beyond it: the slab's share cannot be cut
// from it yet, so the load is refused rather than given whole to the slab
// or lost.
TEST_F(Losas, UnaCargaSuperficialQueSaleDeLaLosaSeNiega)
{
    planta_uni_t *pl = planta_de_cuatro_pilares();
    obra()->normaHorm = 1;
    panyo_cuadrado(PANYO_LOSA, 0, 0, 5, 4);
    l_insertar_cola(car_crea(co_crea(co_crea_recinto(cuadrado(4, 1, 7, 2)), NULL, NULL), 0.5, 1), pl->cargass);
    hipotesis();
    std::string e;
    EXPECT_EQ(mod_genera(obra(), grupos_.data(), &e), nullptr);
    EXPECT_NE(e.find("La carga superficial de la planta 1 en (4.000, 1.000) cubre en parte una losa"), std::string::npos)
        << e;
}

// A slab on ground in the foundation group: handed over in the
// foundation's block at level 0 with its subgrade modulus, the founded
// columns' foot nodes shared fixed ('A'), the foundation's floor part its
// part.
TEST_F(Losas, UnaLosaDeCimentacionComparteLosPiesFijos)
{
    planta_de_cuatro_pilares();
    obra()->normaHorm = 1;
    grupos_[0] = planta_de_grupo(0);
    panyo_t *pa = panyo_cuadrado(PANYO_LOSA_CIMENTACION, -0.5, -0.5, 5.5, 4.5);
    pa->alto = 50;
    pa->moduloBalasto = 3000;
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    ASSERT_EQ(f.grupos.size(), 2u);
    ASSERT_EQ(f.grupos[0].mallas.size(), 1u);
    EXPECT_TRUE(f.grupos[1].mallas.empty());
    EXPECT_EQ(f.grupos[0].cotas.size(), 1u);
    const lc_losa_prulos_t &l = f.grupos[0].mallas[0].losas[0];
    EXPECT_EQ(l.tipo, 'L');
    EXPECT_DOUBLE_EQ(l.modulo_balasto, 3000.0);
    // the four columns inside it are its 'P' contours (0.30 m squares on
    // lines 1/6 m apart, main line 0 at -1: the one at (0, 0), grid 7.1 ..
    // 8.9, crosses line 8 of each family twice, 4 lines; at 5 (grid 37.1 ..
    // 38.9) and at 4 (31.1 .. 32.9) the same), 16 lines sharing the fixed
    // feet; the edge (grid 5 .. 41 by 5 .. 35) has 4 + 2 x 35 + 2 x 29
    // free lines
    ASSERT_EQ(l.contornos.size(), 5u);
    ASSERT_EQ(l.nudos.size(), 132u + 16u);
    EXPECT_EQ(prueba_empareja_nudos(f.grupos[0].mallas[0], l), "");
    std::map<unsigned long, int> porPie;
    for (const lc_nudo_prulos_t &n : l.nudos) {
        if (n.nudo == 0) continue;
        EXPECT_EQ(m->numeros[n.nudo - 1].nivel, 0);
        EXPECT_EQ(prueba_coaccion(n), 'A');
        porPie[n.nudo]++;
    }
    EXPECT_EQ(porPie.size(), 4u);
    for (const auto &[n, k] : porPie) EXPECT_EQ(k, 4) << n;
    EXPECT_EQ(l.parteLosa, m->partesNivel[0]);
    mod_libera(m);
}

// The group's loads over a solid slab go to the slab model as surface
// loads over its whole outline, each in its hypothesis: the 5 x 4 m bay
// less its 1 x 1 m hole, 19 m2 (684 grid units of 1/6 m).  The listing
// gives the floor's area on slabs and the share handed over.
TEST_F(Losas, LasCargasDelGrupoVanALaLosaEntera)
{
    planta_uni_t *pl = planta_de_cuatro_pilares();
    obra()->normaHorm = 1;
    panyo_t *pa = panyo_cuadrado(PANYO_LOSA, 0, 0, 5, 4);
    pa->alto = 25;
    lista_t **recs = (lista_t **)mem_calloc(2, sizeof(lista_t *));
    recs[0] = r_copia(pa->rec_panyo[0]);
    recs[1] = cuadrado(3, 1, 4, 2);
    pa_asigna_recs(recs, 2, pa, CIERTO);
    (void)pl;
    obra()->grupo[0].cargasMuertas = 0.15;
    obra()->grupo[0].sobrecargaUso = 0.20;
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    const lc_losa_prulos_t &l = f.grupos[1].mallas.at(0).losas.at(0);
    ASSERT_EQ(l.cargas.size(), f.F);
    for (uint16_t h = 0; h < 2; h++) {
        SCOPED_TRACE(h);
        ASSERT_EQ(l.cargas[h].superficiales.size(), 1u);
        EXPECT_DOUBLE_EQ(l.cargas[h].superficiales[0].valor, (h == 0 ? 0.15 : 0.20) / 36);   // on a cell of 1/36 m2
        double a = 0;
        for (const lc_contorno_prulos_t &c : l.cargas[h].superficiales[0].contornos) a += area(c);
        EXPECT_DOUBLE_EQ(a, 30.0 * 24.0 - 6.0 * 6.0);
    }
    std::string s;
    {
        FILE *t = tmpfile();
        ASSERT_TRUE(mod_listado(m, t));
        rewind(t);
        for (int ch; (ch = fgetc(t)) != EOF;) s += (char)ch;
        fclose(t);
    }
    EXPECT_NE(s.find("PLANTA 1 (grupo 1): superficie 19.0000 m2 (en losas 19.0000 m2), cargas muertas 0.1500 t/m2, "
                     "sobrecarga de uso 0.2000 t/m2\r\n"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(", del grupo en losas 3.8000 t, suma "), std::string::npos) << s;
    mod_libera(m);
}

namespace {

// Two solid slabs side by side, 0..5 and 5..10 by 0..4, on six columns,
// with a 0.30 m beam on x = 5 between them (column to column).
class DosLosas : public Losas {
public:
    planta_uni_t *dos_losas_con_viga()
    {
        grupos({1});
        const uint16_t a = columna(0, 0, 1), b = columna(5, 0, 1), c = columna(10, 0, 1);
        const uint16_t d = columna(0, 4, 1), e = columna(5, 4, 1), f = columna(10, 4, 1);
        (void)a, (void)c, (void)d, (void)f;
        grupos_.assign(obra()->numGrupos + 1u, nullptr);
        grupos_[1] = planta_de_grupo(1);
        viga(seccion(VPLANA, 0.30, 0.50), {en_planta(b, 5, 0), en_planta(e, 5, 4)});
        obra()->normaHorm = 1;
        panyo_cuadrado(PANYO_LOSA, 0, 0, 5, 4)->alto = 25;
        panyo_cuadrado(PANYO_LOSA, 5, 0, 10, 4)->alto = 25;
        return grupos_[1];
    }
};

// The slab whose outer contour spans grid x from x0 to x1.
const lc_losa_prulos_t *losa_entre(const prl_malla_t &ma, double x0, double x1)
{
    for (const lc_losa_prulos_t &l : ma.losas) {
        double lo = 1e30, hi = -1e30;
        for (const lc_punto_prulos_t &q : l.contornos.at(0)) lo = std::fmin(lo, q.x), hi = std::fmax(hi, q.x);
        if (lo == x0 && hi == x1) return &l;
    }
    return nullptr;
}

}   // namespace

// A partition from (2, 2) to (8, 2) stands on both slabs and crosses the
// beam between them: it is cut at the slabs' shared edge on the beam's
// axis, each slab taking its piece.  In grid units (1/6 m, main line 0 at
// -0.5 m, so x = 6 X + 5) the pieces run 17..35 and 35..53 on line 17,
// 18 units each: 2 x 18 x 1.5 = 54 grid-unit tonnes, 1.5 t/m x 6 m, the
// whole load.  Nothing goes to the beam, which it only crosses.
TEST_F(DosLosas, UnaCargaLinealSobreDosLosasSeReparteEntreEllas)
{
    planta_uni_t *pl = dos_losas_con_viga();
    l_insertar_cola(carl_crea(p_crea(2, 2), p_crea(8, 2), 1.5, 2), pl->cargasl);
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    ASSERT_EQ(f.grupos.size(), 2u);
    ASSERT_EQ(f.grupos[1].mallas.size(), 1u);
    const prl_malla_t &ma = f.grupos[1].mallas[0];
    const lc_losa_prulos_t *izda = losa_entre(ma, 5, 35), *dcha = losa_entre(ma, 35, 65);
    ASSERT_NE(izda, nullptr);
    ASSERT_NE(dcha, nullptr);
    ASSERT_EQ(izda->cargas.size(), 2u);
    ASSERT_EQ(dcha->cargas.size(), 2u);
    EXPECT_TRUE(izda->cargas[0].lineales.empty() && dcha->cargas[0].lineales.empty());
    ASSERT_EQ(izda->cargas[1].lineales.size(), 1u);
    ASSERT_EQ(dcha->cargas[1].lineales.size(), 1u);
    const std::vector<double> &a = izda->cargas[1].lineales[0], &b = dcha->cargas[1].lineales[0];
    const std::vector<double> esperadaA{1.5, 17, 17, 35, 17}, esperadaB{1.5, 35, 17, 53, 17};
    for (size_t i = 0; i < 5; i++) {
        EXPECT_NEAR(a[i], esperadaA[i], 1e-6) << i;
        EXPECT_NEAR(b[i], esperadaB[i], 1e-6) << i;
    }
    double total = 0;
    for (const std::vector<double> *c : {&a, &b}) total += (*c)[0] * std::hypot((*c)[3] - (*c)[1], (*c)[4] - (*c)[2]);
    EXPECT_NEAR(total * (1.0 / 6), 1.5 * 6.0, 1e-9 * 9.0);
    // the beam carries none of it
    for (const mod_carga_t &c : m->cargas) EXPECT_NE(c.hip, 1) << c.elemento;
    mod_libera(m);
}

// A load leaving both slabs, (8, 2) to (12, 2), has a piece on nothing:
// it is refused, never handed over in part.
TEST_F(DosLosas, UnaCargaLinealQueSaleDeLasLosasSeNiega)
{
    planta_uni_t *pl = dos_losas_con_viga();
    l_insertar_cola(carl_crea(p_crea(8, 2), p_crea(12, 2), 1.5, 2), pl->cargasl);
    hipotesis();
    std::string e;
    EXPECT_EQ(mod_genera(obra(), grupos_.data(), &e), nullptr);
    EXPECT_NE(e.find("La carga lineal de (8.000, 2.000) a (12.000, 2.000) de la planta 1 no est"), std::string::npos) << e;
}

// A load over most of the slab with a hole of its own that covers the
// slab's hole (3..4 by 1..2 m): the slab's hole lies inside the load's and
// is not taken off again.  Load 1..4.5 by 0.5..3.5 less 2.5..4.25 by
// 0.75..2.5: 10.5 - 3.0625 = 7.4375 m2, 267.75 grid units of 1/36 m2,
// handed over as the outer piece and the load's hole alone.
TEST_F(Losas, ElHuecoDeLaLosaDentroDelDeLaCargaNoSeQuitaDosVeces)
{
    planta_uni_t *pl = planta_de_cuatro_pilares();
    obra()->normaHorm = 1;
    panyo_t *pa = panyo_cuadrado(PANYO_LOSA, 0, 0, 5, 4);
    pa->alto = 25;
    lista_t **recs = (lista_t **)mem_calloc(2, sizeof(lista_t *));
    recs[0] = r_copia(pa->rec_panyo[0]);
    recs[1] = cuadrado(3, 1, 4, 2);
    pa_asigna_recs(recs, 2, pa, CIERTO);
    recinto_huecos_t *r = co_crea_recinto(cuadrado(1, 0.5, 4.5, 3.5));
    l_insertar_cola(cuadrado(2.5, 0.75, 4.25, 2.5), r->huecos);
    l_insertar_cola(car_crea(co_crea(r, NULL, NULL), 0.5, 1), pl->cargass);
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    const lc_losa_prulos_t &l = f.grupos.at(1).mallas.at(0).losas.at(0);
    ASSERT_EQ(l.cargas.at(0).superficiales.size(), 1u);
    const auto &c = l.cargas[0].superficiales[0].contornos;
    ASSERT_EQ(c.size(), 2u);
    double a = 0;
    for (const lc_contorno_prulos_t &k : c) a += area(k);
    EXPECT_NEAR(a, 7.4375 * 36, 1e-6);
    EXPECT_NEAR(area(c[1]), -1.75 * 1.75 * 36, 1e-6);
    mod_libera(m);
}

// A load's hole over the waffle's hole and, in part, its drop panel.  The
// load 0.5..4.8 by 0.5..3.8 m (14.19 m2) with its hole 3.5..4.5 by
// 2.5..3.5 (1 m2), on a waffle 0..5 by 0..4 with a hole 3.6..3.9 by
// 2.6..2.9 (inside the load's) and its drop panel 4..5 by 3..4: the drop
// panel takes 4..4.8 by 3..3.8 (0.64) less the hole's 4..4.5 by 3..3.5
// (0.25), 0.39; the waffle 14.19 - 1 - 0.64 + 0.25 = 12.8, the common part
// taken off once and its own hole not again; together 13.19, the load
// less its hole.
// Grid units of (0.8 / 3)^2 m2.  Taken off twice the waffle had 12.55
// and the load was refused as covering the slabs in part.
TEST_F(Losas, ElHuecoDeLaCargaSobreElHuecoYElAbacoSeQuitaUnaVez)
{
    planta_uni_t *pl = planta_de_cuatro_pilares();
    obra()->normaHorm = 6;
    panyo_t *w = panyo_cuadrado(PANYO_RETICULAR, 0, 0, 5, 4);
    w->pps[0] = 80, w->pps[1] = 80, w->capaComp = 5, w->alto = 30;
    lista_t **recs = (lista_t **)mem_calloc(2, sizeof(lista_t *));
    recs[0] = r_copia(w->rec_panyo[0]);
    recs[1] = cuadrado(3.6, 2.6, 3.9, 2.9);
    pa_asigna_recs(recs, 2, w, CIERTO);
    panyo_t *a = panyo_cuadrado(PANYO_ABACO, 4, 3, 5, 4);
    a->momentos = w;
    a->alto = 10;
    recinto_huecos_t *r = co_crea_recinto(cuadrado(0.5, 0.5, 4.8, 3.8));
    l_insertar_cola(cuadrado(3.5, 2.5, 4.5, 3.5), r->huecos);
    l_insertar_cola(car_crea(co_crea(r, NULL, NULL), 0.5, 1), pl->cargass);
    modelo_t *m = nullptr;
    prl_fichero_t f;
    ASSERT_EQ(entrega(&m, &f), "");
    const double celda = (0.8 / 3) * (0.8 / 3);
    const prl_malla_t &ma = f.grupos.at(1).mallas.at(0);
    ASSERT_EQ(ma.losas.size(), 2u);
    const double esperadas[2] = {12.8, 0.39};   // the waffle, its drop panel
    for (size_t i = 0; i < 2; i++) {
        ASSERT_EQ(ma.losas[i].cargas.at(0).superficiales.size(), 1u) << i;
        const auto &c = ma.losas[i].cargas[0].superficiales[0].contornos;
        std::vector<std::vector<punto_t>> puntos;
        std::vector<dev_contorno_t> dc;
        for (const lc_contorno_prulos_t &k : c) {
            puntos.emplace_back();
            for (const lc_punto_prulos_t &q : k) puntos.back().push_back({q.x, q.y});
        }
        for (const auto &k : puntos) dc.push_back({k.data(), (uint32_t)k.size()});
        EXPECT_NEAR(dev_area_cubierta(dc.data(), (uint32_t)dc.size(), NULL, NULL), esperadas[i] / celda, 1e-6) << i;
    }
    // the waffle's own hole is in its contours, and not among its load's
    bool hueco = false;
    for (const lc_contorno_prulos_t &k : ma.losas[0].contornos) hueco = hueco || std::fabs(area(k) + 0.09 / celda) < 1e-6;
    EXPECT_TRUE(hueco);
    // the load's hole and the drop panel are both handed over, overlapping by 0.25 m2
    const auto &c = ma.losas[0].cargas[0].superficiales[0].contornos;
    ASSERT_EQ(c.size(), 3u);
    double suma = 0;
    for (const lc_contorno_prulos_t &k : c) suma += area(k);
    EXPECT_NEAR(suma, (12.8 - 0.25) / celda, 1e-6);
    mod_libera(m);
}

// A partition from (2, 1.5) to (4.5, 1.5) over the slab's hole (3..4 by
// 1..2 m): its metre over the hole lies on no slab and no bar, so the
// load is refused, named, rather than handed over short.
TEST_F(Losas, UnaCargaLinealSobreUnHuecoSeNiega)
{
    planta_uni_t *pl = planta_de_cuatro_pilares();
    obra()->normaHorm = 1;
    panyo_t *pa = panyo_cuadrado(PANYO_LOSA, 0, 0, 5, 4);
    pa->alto = 25;
    lista_t **recs = (lista_t **)mem_calloc(2, sizeof(lista_t *));
    recs[0] = r_copia(pa->rec_panyo[0]);
    recs[1] = cuadrado(3, 1, 4, 2);
    pa_asigna_recs(recs, 2, pa, CIERTO);
    l_insertar_cola(carl_crea(p_crea(2, 1.5), p_crea(4.5, 1.5), 1.5, 2), pl->cargasl);
    hipotesis();
    std::string e;
    EXPECT_EQ(mod_genera(obra(), grupos_.data(), &e), nullptr);
    EXPECT_NE(e.find("La carga lineal de (2.000, 1.500) a (4.500, 1.500) de la planta 1 no est"), std::string::npos) << e;
}
