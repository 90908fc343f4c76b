// Tests of the section lines of a floor on a small floor worked by hand:
// two crosswise beams 0.30 wide at x = 2 and x = 7 (from y = -1 to 6), one
// slab panel over (0, 0)-(10, 5) of 0.30, a 0.40 column of the job at
// (4.5, 2.5) going on above and below.  The cut as stretches, the crossing
// points of dimension lines, the drawing into the pending lists of a sheet,
// the drawing and the display on a headless screen, the extents, names
// and the nearest line.
#include "dibsec.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "escalas.h"
#include "genusfon.h"
#include "listas.h"
#include "micono.h"
#include "opgendib.h"
#include "planta.h"
#include "planunip.h"
#include "plat_pantalla.h"
#include "primitiv.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "velkdir.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigcota.h"
#include "vigueta.h"
#include "dibvigas.h"
#include "servplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"

namespace {

struct Tramo {
    int tipo;
    double longitud;
};

class SeccionesPlanta : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        ds_reinicia();
        pl = planta();
        v1 = viga(VT_CANTOF, 0.3, {apoyo(APO_NADA, 2, -1), apoyo(APO_NADA, 2, 6)}, 0.30);
        v2 = viga(VT_CANTOF, 0.3, {apoyo(APO_NADA, 7, -1), apoyo(APO_NADA, 7, 6)}, 0.30);
        pa = panyo_cuadrado(PANYO_LOSA, 0, 0, 10, 5);
        pa->alto = 30;
        pilar_de_obra(4.5, 2.5, 0.4);
        prueba_contornos_vigas(pl);
    }
    void TearDown() override
    {
        pu_libera_listas();
        ds_reinicia();
        PruebaPlanta::TearDown();
    }
    linsec_t *linea(double x1, double y1, double x2, double y2, int8_t tipo = LS_SECCION_ABATIDA, int8_t estilo = 1)
    {
        const punto_t a = {x1, y1}, b = {x2, y2};
        s_modo = tipo < 0 ? 2 : 1;
        const int i = ds_nueva_linea_sin_dibujo(a, b);
        linsec_t *ls = ds_linea(pl, i);
        ls->tipo = tipo;
        ls->estilo = estilo;
        s_modo = 0;
        return ls;
    }
    int ds_nueva_linea_sin_dibujo(const punto_t &a, const punto_t &b)
    {
        linsec_t *ls = static_cast<linsec_t *>(mem_calloc(1, sizeof(linsec_t)));
        ls->org = ls->iniCorte = a;
        ls->ext = ls->finCorte = b;
        ls->orientacion = 2;
        if (pl->lineasSec == NULL) pl->lineasSec = arr_CrearPunteros();
        arr_AnyadirPuntero(pl->lineasSec, ls);
        return ds_num_lineas(pl);
    }
    std::vector<Tramo> tramos(linsec_t *ls)
    {
        std::vector<Tramo> r;
        datos_seccion_t *ds = ds_corta_planta(pl, ls, NULL, NULL, NULL);
        if (ds == NULL) return r;
        for (int i = 0; i < ds->numTramos; i++) r.push_back({ds->tramos[i].tipo, ds->tramos[i].longitud});
        ds_libera_corte(ds);
        return r;
    }
    // The segments of the pending lines, as (x1, y1, x2, y2).
    static std::vector<std::vector<double>> segmentos()
    {
        std::vector<std::vector<double>> r;
        for (nodo_lista_t *n = l_primero(puLineas2); n != NULL;) {
            const punto_t *a = static_cast<const punto_t *>(l_dato(n));
            n = l_siguiente(n, puLineas2);
            const punto_t *b = static_cast<const punto_t *>(l_dato(n));
            n = l_siguiente(n, puLineas2);
            r.push_back({a->x, a->y, b->x, b->y});
        }
        return r;
    }
    // A pending segment along y = h that covers x0..x1.
    static bool cubre(double h, double x0, double x1)
    {
        for (auto &s : segmentos())
            if (std::fabs(s[1] - h) < 1e-9 && std::fabs(s[3] - h) < 1e-9 &&
                std::min(s[0], s[2]) <= x0 + 1e-9 && std::max(s[0], s[2]) >= x1 - 1e-9)
                return true;
        return false;
    }
    static bool vertical(double x)
    {
        for (auto &s : segmentos())
            if (std::fabs(s[0] - x) < 1e-9 && std::fabs(s[2] - x) < 1e-9) return true;
        return false;
    }
    static bool tiene_punto(double x, double y)
    {
        for (auto &s : segmentos())
            if ((std::fabs(s[0] - x) < 1e-9 && std::fabs(s[1] - y) < 1e-9) ||
                (std::fabs(s[2] - x) < 1e-9 && std::fabs(s[3] - y) < 1e-9))
                return true;
        return false;
    }
    planta_uni_t *pl = NULL;
    viga_t *v1 = NULL, *v2 = NULL;
    panyo_t *pa = NULL;
};

// The beams lie at the slab's levels.
TEST_F(SeccionesPlanta, NivelesDeLaPlantaDePrueba)
{
    double s = 9, i = 9, d = 0, c = 0;
    vi_cotas_bas(pl, v1, &s, &i, &d, &c);
    EXPECT_NEAR(s, 0.0, 1e-9);
    EXPECT_NEAR(i, -0.30, 1e-9);
}

// Stretches of lines across the floor, worked by hand; a line drawn right to
// left gives the same cut.
TEST_F(SeccionesPlanta, CortesPorTramos)
{
    struct Caso {
        const char *que;
        double x1, y1, x2, y2;
        std::vector<Tramo> esperado;
    };
    const Caso casos[] = {
        {"a traves de todo", 1, 2.5, 8, 2.5,
         {{TS_BORDE, -1}, {TS_VIGA, 0.3}, {TS_FORJADO, 2.15}, {TS_PILAR, 0.4}, {TS_FORJADO, 2.15}, {TS_VIGA, 0.3},
          {TS_BORDE, 1}}},
        {"de derecha a izquierda", 8, 2.5, 1, 2.5,
         {{TS_BORDE, -1}, {TS_VIGA, 0.3}, {TS_FORJADO, 2.15}, {TS_PILAR, 0.4}, {TS_FORJADO, 2.15}, {TS_VIGA, 0.3},
          {TS_BORDE, 1}}},
        {"empieza dentro del pilar", 4.5, 2.5, 8, 2.5,
         {{TS_BORDE, -1}, {TS_PILAR, 0.4}, {TS_FORJADO, 2.15}, {TS_VIGA, 0.3}, {TS_BORDE, 1}}},
        {"acaba dentro de una viga", 1, 1, 2, 1, {{TS_BORDE, -1}, {TS_VIGA, 0.3}, {TS_BORDE, 1}}},
        {"fuera de todo pano", 1, -0.5, 8, -0.5, {{TS_VIGA, 0.3}, {TS_VACIO, 4.7}, {TS_VIGA, 0.3}}},
        {"vertical por el pilar", 4.5, -2, 4.5, 7, {{TS_PILAR, 0.4}}},
        {"sin nada", 1, 1, 1.5, 1, {}},
    };
    for (const Caso &c : casos) {
        linsec_t *ls = linea(c.x1, c.y1, c.x2, c.y2);
        const std::vector<Tramo> t = tramos(ls);
        ASSERT_EQ(t.size(), c.esperado.size()) << c.que;
        for (size_t k = 0; k < t.size(); k++) {
            EXPECT_EQ(t[k].tipo, c.esperado[k].tipo) << c.que << " " << k;
            EXPECT_NEAR(t[k].longitud, c.esperado[k].longitud, 1e-9) << c.que << " " << k;
        }
    }
}

// The levels of the cut: slab and beams at 0 and -0.30, the column flagged
// as going on above and below, which pushes the accumulators to at least
// 0.5 and -0.5; a gap outside every panel is void with both levels 0.
TEST_F(SeccionesPlanta, NivelesDelCorte)
{
    linsec_t *ls = linea(1, 2.5, 8, 2.5);
    double sup = -DBL_MAX, inf = DBL_MAX;
    datos_seccion_t *ds = ds_corta_planta(pl, ls, NULL, &sup, &inf);
    ASSERT_NE(ds, nullptr);
    EXPECT_NEAR(ds->ini.x, 1.85, 1e-9);
    EXPECT_NEAR(ds->fin.x, 7.15, 1e-9);
    EXPECT_NEAR(ds->angulo, 0, 1e-12);
    const tramo_sec_t &f = ds->tramos[2], &p = ds->tramos[3], &b = ds->tramos[0];
    EXPECT_NEAR(f.sup, 0, 1e-9);
    EXPECT_NEAR(f.inf, -0.3, 1e-9);
    EXPECT_NEAR(b.inf, -0.3, 1e-9);
    EXPECT_EQ(p.sup, 1.0);   // goes on above
    EXPECT_EQ(p.inf, 1.0);   // and below
    EXPECT_NEAR(sup, 0.5, 1e-9);
    EXPECT_NEAR(inf, -0.5, 1e-9);
    ds_libera_corte(ds);
    datos_seccion_t *v = ds_corta_planta(pl, linea(1, -0.5, 8, -0.5), NULL, NULL, NULL);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->tramos[1].sup, 0);
    EXPECT_EQ(v->tramos[1].inf, 0);
    ds_libera_corte(v);
}

// A dimension line across the two beams: the four faces, the near face of
// each beam marked; its chain sets iniCorte and finCorte on the outer faces
// in the order of org-ext.  Fewer than two points give no list.
TEST_F(SeccionesPlanta, PuntosDeUnaLineaDeCotas)
{
    linsec_t *ls = linea(8, -0.5, 1, -0.5, LS_COTA);
    lista_t *listas = l_crear();
    ds_puntos_cotas(pl, listas);
    ASSERT_EQ(l_longitud(listas), 1);
    lista_t *p = static_cast<lista_t *>(l_cabeza(listas));
    const double x[] = {1.85, 2.15, 6.85, 7.15};
    const int marca[] = {1, 0, 1, 0};
    ASSERT_EQ(l_longitud(p), 4);
    int k = 0;
    for (nodo_lista_t *n = l_primero(p); n != NULL; n = l_siguiente(n, p), k++) {
        const punto_cota_t *e = static_cast<const punto_cota_t *>(l_dato(n));
        EXPECT_NEAR(e->punto.x, x[k], 1e-9);
        EXPECT_EQ(e->marca, marca[k]);
    }
    ds_libera_puntos(listas);
    EXPECT_EQ(ls->iniCorte.x, 8);   // set when its chain is drawn
    // a line that only enters one beam gives two points; one through no beam none
    linea(1, -0.5, 1.5, -0.5, LS_COTA);
    listas = l_crear();
    ds_corta_planta(pl, ds_linea(pl, 2), listas, NULL, NULL);
    EXPECT_EQ(l_longitud(listas), 0);
    ds_libera_puntos(listas);
}

// Into a sheet's pending lines: with estilo 0 the 4.7 m slab shows two 0.3 m
// stubs and nothing between, still 4.7 m apart; whole with estilo 1.  The
// leading edge stub of 0.3 m has no closing edge at its start, the cut ends
// at the trailing stub.
TEST_F(SeccionesPlanta, ForjadoInterrumpidoYEntero)
{
    struct Caso {
        int8_t estilo;
        bool entero;
    } casos[] = {{0, false}, {-1, false}, {1, true}, {2, true}};
    for (const Caso &c : casos) {
        linea(1, 1, 8, 1, LS_SECCION_ABATIDA, c.estilo);
        ds_dibuja_secciones(NULL, pl, 1, 50);
        EXPECT_TRUE(cubre(1.0, 1.55, 1.85)) << (int)c.estilo;   // leading edge stub
        EXPECT_TRUE(cubre(1.0, 2.15, 2.45)) << (int)c.estilo;
        EXPECT_TRUE(cubre(1.0, 6.55, 6.85)) << (int)c.estilo;
        EXPECT_TRUE(cubre(0.7, 7.15, 7.45)) << (int)c.estilo;   // trailing stub, bottom
        EXPECT_EQ(cubre(1.0, 4.4, 4.6), c.entero) << (int)c.estilo;
        EXPECT_EQ(cubre(0.7, 4.4, 4.6), c.entero) << (int)c.estilo;
        EXPECT_FALSE(vertical(1.55)) << (int)c.estilo;   // no edge at the cut's start
        EXPECT_FALSE(vertical(7.45)) << (int)c.estilo;
        EXPECT_FALSE(vertical(2.15)) << (int)c.estilo;   // beam and slab of one depth: no joint
        pu_libera_listas();
        lsec_libera(pl);
    }
}

// The column going on above and below: 0.4 m beyond the slab levels, break
// symbols by the formula (a = 0.06 across 0.40: zig-zag at 0.17 + 0.02 and
// 0.17 + 0.04 from its face, 0.2 out), overshooting 0.1 m over the slabs.
TEST_F(SeccionesPlanta, PilarQueSigueConRoturas)
{
    linea(1, 2.5, 8, 2.5);
    ds_dibuja_secciones(NULL, pl, 1, 50);
    const double arriba = 2.5 + 0.4, abajo = 2.5 - 0.3 - 0.4;
    EXPECT_TRUE(tiene_punto(4.2, arriba));
    EXPECT_TRUE(tiene_punto(4.47, arriba));
    EXPECT_TRUE(tiene_punto(4.49, arriba + 0.2));
    EXPECT_TRUE(tiene_punto(4.51, arriba - 0.2));
    EXPECT_TRUE(tiene_punto(4.53, arriba));
    EXPECT_TRUE(tiene_punto(4.8, arriba));
    EXPECT_TRUE(tiene_punto(4.49, abajo - 0.2));
    EXPECT_TRUE(tiene_punto(4.51, abajo + 0.2));
    EXPECT_TRUE(tiene_punto(4.8, abajo));
    // a break symbol across an edge of 0.09 or less is a straight line
    pu_libera_listas();
    punto_t p = {0, 0}, u = {1, 0};
    ds_rotura(&p, &u, 0.09, 1, 1, CIERTO, FALSO);
    ASSERT_EQ(segmentos().size(), 1u);
    EXPECT_EQ(segmentos()[0], (std::vector<double>{-0.1, 0, 0.09, 0}));
}

// A column that stops at this floor is closed by plain lines at the levels
// of the slabs beside it.
TEST_F(SeccionesPlanta, PilarQueAcabaConLineas)
{
    vdefObra.pilar[vdefObra.numPilares - 1].gpi = 1;
    vdefObra.pilar[vdefObra.numPilares - 1].gpf = 1;
    linea(1, 2.5, 8, 2.5);
    ds_dibuja_secciones(NULL, pl, 1, 50);
    EXPECT_TRUE(cubre(2.5, 4.3, 4.7));
    EXPECT_TRUE(cubre(2.2, 4.3, 4.7));
    EXPECT_FALSE(tiene_punto(4.49, 2.7));
}

// Two walls side by side after a 0.50 deep beam, both going on below, one
// 0.20 and one 0.30 deep: both are drawn down to the beam's bottom and 0.4
// beyond, their break lines at -0.90, none at their own depths.  A wall
// that stops keeps its own bottom.
TEST_F(SeccionesPlanta, MurosSeguidosLlevanSusNivelesAlLargoDelTramo)
{
    for (int16_t sigue : {1, 0}) {
        pu_libera_listas();
        linsec_t *ls = linea(0, 0, 2, 0);
        tramo_sec_t t[4] = {};
        t[0] = {0.3, 0, -0.5, TS_VIGA, 0, NULL, 0, 0, 0};
        t[1] = {0.2, 0, -0.2, TS_MURO, 0, NULL, sigue, 0, 0};
        t[2] = {0.2, 0, -0.3, TS_MURO, 0, NULL, sigue, 0, 0};
        t[3] = {1.0, 0, -0.3, TS_FORJADO, 0, NULL, 0, 0, 0};
        datos_seccion_t ds = {{0, 0}, {1.7, 0}, 0, 0, 1, 4, t};
        ds_dibuja_corte(&ds, ls, 1, 50);
        // the hatch's lines run from one face of a wall to the other; the
        // break lines never do
        auto de_rayado = [](const std::vector<double> &g) {
            auto cara = [](double x) {
                return std::fabs(x - 0.3) < 1e-9 || std::fabs(x - 0.5) < 1e-9 || std::fabs(x - 0.7) < 1e-9;
            };
            return std::fabs(g[1] - g[3]) < 1e-9 && cara(g[0]) && cara(g[2]) && std::fabs(g[2] - g[0]) > 0.1;
        };
        auto hay_nivel = [&](double z) {
            for (auto &g : segmentos())
                if (!de_rayado(g) && (std::fabs(g[1] - z) < 1e-9 || std::fabs(g[3] - z) < 1e-9)) return true;
            return false;
        };
        // the break line's zig-zag reaches 0.2 past it: -1.1 for a line at
        // -0.9; the walls on their own would be broken at -0.6 and -0.7
        EXPECT_EQ(hay_nivel(-1.1), sigue == 1);
        EXPECT_FALSE(hay_nivel(-0.6));
        EXPECT_FALSE(hay_nivel(-0.8));
        EXPECT_EQ(hay_nivel(-0.2), sigue == 0);
        EXPECT_TRUE(cubre(-0.5, 0, 0.3));   // the beam's bottom
    }
}

// The hatch of a wall: lines 0.15 apart along the drawing, from face to
// face.  A wall below the floor between two slabs is hatched up to their
// underside, with a line across there; a wall on a foundation from its
// top level up.
TEST_F(SeccionesPlanta, RayadoDeMuros)
{
    struct Caso {
        const char *que;
        tramo_sec_t muro;
        std::vector<double> con, sin;   // levels with and without a hatch line
        double linea;                   // the line across (NAN none)
    } casos[] = {
        {"bajo los forjados", {0.3, 0, -0.3, TS_MURO, 0, NULL, 1, 0, 0}, {-0.45, -0.6}, {-0.15, -0.75},
         -0.3},
        {"sobre cimentacion", {0.3, 0, -0.5, TS_MURO, 0, NULL, 0, 1, 1}, {0.15, 0.3}, {-0.15, -0.3, -0.45}, 0.0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        pu_libera_listas();
        linsec_t *ls = linea(0, 0, 3, 0);
        tramo_sec_t t[3] = {{1.0, 0, -0.3, TS_FORJADO, 0, NULL, 0, 0, 0}, c.muro,
                            {1.0, 0, -0.3, TS_FORJADO, 0, NULL, 0, 0, 0}};
        datos_seccion_t ds = {{0, 0}, {2.3, 0}, 0, 0, 1, 3, t};
        ds_dibuja_corte(&ds, ls, 1, 50);
        auto rayado = [](double z) {
            for (auto &g : segmentos())
                if (std::fabs(g[1] - z) < 1e-9 && std::fabs(g[3] - z) < 1e-9 &&
                    std::fabs(std::min(g[0], g[2]) - 1.0) < 1e-9 && std::fabs(std::max(g[0], g[2]) - 1.3) < 1e-9)
                    return true;
            return false;
        };
        for (double z : c.con) EXPECT_TRUE(rayado(z)) << z;
        for (double z : c.sin) EXPECT_FALSE(rayado(z)) << z;
        EXPECT_TRUE(rayado(c.linea));
        lsec_libera(pl);
    }
}

// A named horizontal section of a diagonal line is drawn horizontally from
// its point, with its name at both ends of the drawing and at both marks.
TEST_F(SeccionesPlanta, SeccionSituadaHorizontalDeUnaDiagonal)
{
    linsec_t *ls = linea(1, 1, 8, 4, LS_SECCION_SITUADA);
    ls->orientacion = 0;
    ls->pos = punto_t{0, 10};
    strcpy(ls->ref, "A");
    ds_dibuja_secciones(NULL, pl, 1, 50);
    int cerca = 0;
    for (auto &s : segmentos())
        if (s[1] > 9 && s[3] > 9) {
            cerca++;
            EXPECT_LE(std::fabs(s[1] - 10), 0.9 + 1e-9);   // the column's break symbols
        }
    EXPECT_GT(cerca, 0);
    EXPECT_TRUE(cubre(10.0, 0.0, 0.3));   // the slab from pos along x
    int nombres = 0, horizontales = 0;
    for (nodo_lista_t *n = l_primero(puTextos); n != NULL; n = l_siguiente(n, puTextos)) {
        const ptx_t *t = static_cast<const ptx_t *>(l_dato(n));
        EXPECT_STREQ(t->texto, "A");
        nombres++;
        if (t->punto->y > 9) horizontales += std::fabs(t->angulo) < 1e-12;
    }
    EXPECT_EQ(nombres, 4);
    EXPECT_EQ(horizontales, 2);
}

// The extents of the placed sections, only while the command is active.
TEST_F(SeccionesPlanta, LimitesDeLasSeccionesSituadas)
{
    linsec_t *ls = linea(1, 2.5, 8, 2.5, LS_SECCION_SITUADA);
    ls->pos = punto_t{0, 10};
    double izq = 0, der = 0, inf = 0, sup = 0;
    EXPECT_FALSE(ds_limites(NULL, &izq, &der, &inf, &sup, pl));
    s_modo = 3;
    ASSERT_TRUE(ds_limites(NULL, &izq, &der, &inf, &sup, pl));
    EXPECT_NEAR(izq, 1, 1e-9);
    EXPECT_NEAR(der, 8, 1e-9);
    EXPECT_NEAR(inf, 9.5, 1e-9);
    EXPECT_NEAR(sup, 10.5, 1e-9);
    ls->orientacion = 1;   // vertical from pos over the crossings' span 1.85 .. 7.15
    ASSERT_TRUE(ds_limites(NULL, &izq, &der, &inf, &sup, pl));
    EXPECT_NEAR(inf, 10, 1e-9);
    EXPECT_NEAR(sup, 10 + 5.3, 1e-9);
    EXPECT_NEAR(izq, -0.5, 1e-9);
    EXPECT_NEAR(der, 0.5, 1e-9);
    // a line whose points coincide adds nothing, and nothing divides by it
    ls->ext = ls->org;
    EXPECT_FALSE(ds_limites(NULL, &izq, &der, &inf, &sup, pl));
    EXPECT_EQ(ds_corta_planta(pl, ls, NULL, NULL, NULL), nullptr);
    ds_dibuja_secciones(NULL, pl, 1, 50);
    EXPECT_EQ(puLineas2, nullptr);
}

TEST_F(SeccionesPlanta, NombresLibres)
{
    char r[4] = "A";
    EXPECT_TRUE(ds_siguiente_ref_libre(r, pl));
    EXPECT_STREQ(r, "A");
    strcpy(linea(0, 0, 1, 0)->ref, "A");
    strcpy(linea(0, 1, 1, 1)->ref, "B");
    strcpy(linea(0, 2, 1, 2)->ref, "A1");
    EXPECT_TRUE(ds_siguiente_ref_libre(r, pl));
    EXPECT_STREQ(r, "C");
    strcpy(r, "A1");
    EXPECT_TRUE(ds_siguiente_ref_libre(r, pl));
    EXPECT_STREQ(r, "A2");
    EXPECT_FALSE(ds_existe_ref("", pl));
    EXPECT_TRUE(ds_existe_ref("B", pl));
    EXPECT_FALSE(ds_existe_ref("AB", pl));
}

// The nearest line by filter; on equal distances the lower index.
TEST_F(SeccionesPlanta, LineaMasCercana)
{
    double d = -1;
    const punto_t p = {5, 1};
    EXPECT_EQ(ds_linea_mas_cercana(&p, 0, &d, pl), 0);
    EXPECT_EQ(d, -1);
    linea(0, 0, 10, 0, LS_SECCION_SITUADA);   // 1: at 1
    linea(0, 2, 10, 2, LS_COTA);              // 2: at 1
    linea(0, 3, 10, 3);                       // 3: at 2
    linea(5.5, 1, 9, 1);                      // 4: at 0.5 (the nearer end)
    struct Caso {
        int filtro;
        int linea;
        double dist;
    } casos[] = {{0, 4, 0.5}, {-1, 4, 0.5}, {1, 4, 0.5}};
    for (const Caso &c : casos) {
        EXPECT_EQ(ds_linea_mas_cercana(&p, c.filtro, &d, pl), c.linea) << c.filtro;
        EXPECT_NEAR(d, c.dist, 1e-12);
    }
    lsec_libera(pl);
    linea(0, 0, 10, 0, LS_SECCION_SITUADA);
    linea(0, 2, 10, 2, LS_COTA);
    linea(0, 3, 10, 3);
    EXPECT_EQ(ds_linea_mas_cercana(&p, 0, &d, pl), 1);    // equal: the lower index
    EXPECT_EQ(ds_linea_mas_cercana(&p, -1, &d, pl), 2);   // no placed section
    EXPECT_EQ(ds_linea_mas_cercana(&p, 1, &d, pl), 1);    // no dimension line
    EXPECT_NEAR(d, 1, 1e-12);
}

// A floor-plan sheet with the floor sections on holds the cut of the floor's
// section (its slab stubs at the sheet's scale) once the sections are
// registered with the sheets; without the family, or unregistered, none.
TEST_F(SeccionesPlanta, HojaDePlantaConLaSeccion)
{
    vdir_crea_directorio_si_no_existe("/PLANOS");
    prueba_instala_fuentes(unidad.actual());
    linea(1, 1, 8, 1, LS_SECCION_ABATIDA, 0);
    auto hay_corte = [&](const char *ruta, bool con, bool registrada) {
        pu_registra_etiquetas(nullptr);
        if (registrada) ds_registra();
        defplano_planta_t p = prueba_plano_planta();
        p.secc_forj.con = con;
        if (con && p.secc_forj.grosor == 0) p.secc_forj.grosor = 1;
        EXPECT_EQ(prueba_hoja_fpl(ruta, pl, &p, 50), 1);
        prueba_fpl_t f = prueba_lee_fpl(ruta);
        EXPECT_TRUE(f.completo);
        int stubs = 0;
        for (auto &l : f.lineas)
            if (std::fabs(l[1] - 1.0 / 50) < 1e-6 && std::fabs(l[3] - 1.0 / 50) < 1e-6 &&
                std::fabs(std::fabs(l[2] - l[0]) - 0.3 / 50) < 1e-6)
                stubs++;
        pu_registra_etiquetas(nullptr);
        return stubs;
    };
    EXPECT_GE(hay_corte("/PLANOS/SECC.FPL", true, true), 4);   // two edge stubs, two slab stubs
    EXPECT_EQ(hay_corte("/PLANOS/SINSECC.FPL", false, true), 0);
    EXPECT_EQ(hay_corte("/PLANOS/SINREG.FPL", true, false), 0);
}

// In a floor-plan sheet a dimension line across the two beams is a chain
// of dimensions through their four faces with the lengths in metres, on
// the layer of the section lines; a section with dimensions adds its
// depths there.
TEST_F(SeccionesPlanta, HojaConCadenaDeCotasYCantos)
{
    vdir_crea_directorio_si_no_existe("/PLANOS");
    prueba_instala_fuentes(unidad.actual());
    linea(1, -0.5, 8, -0.5, LS_COTA);
    linea(1, 1, 8, 1, LS_SECCION_ABATIDA, 2);
    pu_registra_etiquetas(nullptr);
    ds_registra();
    defplano_planta_t p = prueba_plano_planta();
    p.secc_forj.con = true;
    if (p.secc_forj.grosor == 0) p.secc_forj.grosor = 1;
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/COTAS.FPL", pl, &p, 50), 1);
    prueba_fpl_t f = prueba_lee_fpl("/PLANOS/COTAS.FPL");
    pu_registra_etiquetas(nullptr);
    EXPECT_TRUE(f.completo);
    std::vector<std::string> cadena, cantos;
    std::set<int> capas;
    for (const prueba_texto_fpl_t &t : f.textos) {
        if (std::fabs(t.y * 50 + 0.5) < 0.3) cadena.push_back(t.texto), capas.insert(t.capa);
        if (std::fabs(t.y * 50 - 0.85) < 0.3) cantos.push_back(t.texto), capas.insert(t.capa);
    }
    EXPECT_EQ(cadena, (std::vector<std::string>{"0.3", "4.7", "0.3"}));
    EXPECT_EQ(cantos, (std::vector<std::string>{"30", "30"}));
    EXPECT_EQ(capas.size(), 1u);
    // the section's own lines are on that layer too
    bool enCapa = false;
    for (auto &l : f.lineas)
        if (capas.count((int)l[4]) && std::fabs(l[1] - 1.0 / 50) < 1e-6 && std::fabs(l[3] - 1.0 / 50) < 1e-6)
            enCapa = true;
    EXPECT_TRUE(enCapa);
}

/* ---------------------------------------------------------------- rib profiles */

// A one-way panel over (0, 10)-(10, 15), 0.30 deep with a 0.05 layer, joists
// 0.12 wide along x at y = 11, 12.5 and 14.
class PerfilNervios : public SeccionesPlanta {
protected:
    void SetUp() override
    {
        SeccionesPlanta::SetUp();
        uni = panyo_cuadrado(PANYO_UNIDIR, 0, 10, 10, 15);
        uni->alto = 30;
        uni->capaComp = 5;
        uni->ancho = 12;
        uni->angulo = 0;
        if (uni->viguetas == NULL) uni->viguetas = l_crear();
        for (double y : {11.0, 12.5, 14.0}) {
            vigueta_t v = {};
            v.org = punto_t{0, y};
            v.ext = punto_t{10, y};
            v.vt_id = 1;
            l_insertar_cola(vt_crea(&v), uni->viguetas);
        }
    }
    std::vector<Tramo> perfil(double x1, double y1, double x2, double y2, std::vector<double> *infs = nullptr)
    {
        const punto_t a = {x1, y1}, b = {x2, y2};
        perfil_nervios_t *p = ds_perfil_nervios(&a, &b, uni, pl);
        std::vector<Tramo> r;
        for (int i = 0; i < ds_perfil_num(p); i++) {
            const tramo_sec_t *t = ds_perfil_tramo(p, i);
            r.push_back({t->tipo, t->longitud});
            if (infs != nullptr) infs->push_back(t->inf);
        }
        if (p != NULL) {
            EXPECT_NEAR(ds_perfil_inf(p), -0.30, 1e-12);
        }
        ds_libera_perfil(p);
        return r;
    }
    panyo_t *uni = NULL;
};

TEST_F(PerfilNervios, PerfilesDeUnidireccional)
{
    struct Caso {
        const char *que;
        double x1, y1, x2, y2;
        std::vector<Tramo> esperado;
    };
    const Caso casos[] = {
        {"a traves de tres viguetas", 5, 10.3, 5, 14.7,
         {{TS_ENTRE_NERVIOS, 0.64}, {TS_NERVIO, 0.12}, {TS_ENTRE_NERVIOS, 1.38}, {TS_NERVIO, 0.12},
          {TS_ENTRE_NERVIOS, 1.38}, {TS_NERVIO, 0.12}, {TS_ENTRE_NERVIOS, 0.64}}},
        {"entre viguetas sin cruzarlas", 5, 11.2, 5, 12.3, {{TS_ENTRE_NERVIOS, 1.1}}},
        {"a lo largo de una vigueta", 2, 12.5, 8, 12.5, {}},
        {"acaba dentro de una vigueta", 5, 10.3, 5, 11.0, {{TS_ENTRE_NERVIOS, 0.64}, {TS_NERVIO, 0.06}}},
    };
    for (const Caso &c : casos) {
        std::vector<double> infs;
        const std::vector<Tramo> t = perfil(c.x1, c.y1, c.x2, c.y2, &infs);
        ASSERT_EQ(t.size(), c.esperado.size()) << c.que;
        for (size_t k = 0; k < t.size(); k++) {
            EXPECT_EQ(t[k].tipo, c.esperado[k].tipo) << c.que << " " << k;
            EXPECT_NEAR(t[k].longitud, c.esperado[k].longitud, 1e-9) << c.que << " " << k;
            EXPECT_NEAR(infs[k], t[k].tipo == TS_NERVIO ? -0.30 : -0.05, 1e-9) << c.que << " " << k;
        }
    }
    // solid panels have none
    const punto_t a = {5, 1}, b = {5, 4};
    EXPECT_EQ(ds_perfil_nervios(&a, &b, pa, pl), nullptr);
}

// Drawn in the cut of a line asking for ribs: the flats under the layer at
// -0.05 and the joist faces; without conViguetas the slab stays solid.
TEST_F(PerfilNervios, DibujadoEnElCorte)
{
    // beams closing the panel's stretch at x = 2 and x = 7 reach y = 6 only;
    // a beam along y = 10 and one along y = 15 bound the cut
    for (double y : {10.0, 15.0}) {
        viga_t *vi = viga(VT_CANTOF, 0.3, {apoyo(APO_NADA, -1, y), apoyo(APO_NADA, 11, y)}, 0.30);
        l_extraer(l_ultimo(pl->vigas), pl->vigas);   // outlined on a list of its own
        lista_t *sola = pl->vigas;
        pl->vigas = l_crear();
        l_insertar_cola(vi, pl->vigas);
        prueba_contornos_vigas(pl);
        l_destruir(pl->vigas);
        pl->vigas = sola;
        l_insertar_cola(vi, pl->vigas);
    }
    for (BYTE con : {0, 1}) {
        linsec_t *ls = linea(5, 9, 5, 16, LS_SECCION_ABATIDA, 1);
        ls->conViguetas = con;
        ds_dibuja_secciones(NULL, pl, 1, 50);
        // the frame: along y from the cut's start at (5, 9.85), levels to -x
        int bajo_capa = 0;
        for (auto &sg : segmentos())
            if (std::fabs(sg[0] - 5.05) < 1e-9 && std::fabs(sg[2] - 5.05) < 1e-9) bajo_capa++;
        EXPECT_EQ(bajo_capa > 0, con == 1) << (int)con;
        pu_libera_listas();
        lsec_libera(pl);
    }
}

// A waffle panel whose dome cannot be read is drawn solid, reported once.
TEST_F(PerfilNervios, CasetonIlegibleSinPerfilYUnAviso)
{
    panyo_t *w = panyo_cuadrado(PANYO_RETICULAR, 20, 0, 30, 5);
    w->alto = 30;
    strcpy(w->nombre_forjado, "NOHAY");
    const punto_t a = {25, 1}, b = {25, 4};
    auto cajas = prueba_informes([&] {
        EXPECT_EQ(ds_perfil_nervios(&a, &b, w, pl), nullptr);
        EXPECT_EQ(ds_perfil_nervios(&a, &b, w, pl), nullptr);
    });
    EXPECT_EQ(cajas.size(), 1u);
}

/* ---------------------------------------------------------------- on screen */

class SeccionesEnPantalla : public SeccionesPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        SeccionesPlanta::SetUp();
        prueba_instala_fuentes(unidad.actual());   // the names are measured in the plot fonts
        pantalla_planta_abre(&pantalla_);
        punto_t o = {-1, -2}, e = {11, 7};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);   // the channel's window follows
        pantalla_planta_blanco();
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla_);
        gen_Termina();   // the glyph files are on this test's drive
        SeccionesPlanta::TearDown();
    }
};

// Drawing every section twice, or the display twice, restores every pixel;
// the display inks the sections and the dimension lines.
TEST_F(SeccionesEnPantalla, DosVecesRestaura)
{
    linea(1, 2.5, 8, 2.5);
    linea(1, -0.5, 8, -0.5, LS_COTA);
    linea(1, 4, 1.5, 4);   // crosses nothing
    linsec_t *sit = linea(1, 1, 8, 1, LS_SECCION_SITUADA);
    sit->pos = punto_t{0, -1.5};
    sit->orientacion = 0;
    strcpy(sit->ref, "A");
    ds_dibuja_linea(sit, 0, pl);
    EXPECT_GT(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    ds_dibuja_linea(sit, 0, pl);
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    for (int veces = 0; veces < 2; veces++) {
        ds_dibuja_secciones(vplan_salida_actual(), pl, 0, 1);
        if (veces == 0) {
            EXPECT_GT(pantalla_planta_tinta(-1, -2, 11, 7), 0);
        }
    }
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    ds_muestra_lineas(vplan_salida_actual(), pl);
    EXPECT_GT(pantalla_planta_tinta(1, -0.6, 8, -0.4), 0);   // the chain
    EXPECT_GT(pantalla_planta_tinta(4.3, 2.0, 4.7, 3.2), 0);  // the column
    ds_muestra_lineas(vplan_salida_actual(), pl);
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    EXPECT_EQ(atr_Pendientes(), 0);
    // the chain drawn set the dimension line's cut ends on its outer faces,
    // in the order of org-ext
    linsec_t *c = linea(8, -0.5, 1, -0.5, LS_COTA);
    ds_dibuja_linea(c, 0, pl);
    EXPECT_NEAR(c->iniCorte.x, 7.15, 1e-9);
    EXPECT_NEAR(c->finCorte.x, 1.85, 1e-9);
    ds_dibuja_linea(c, 0, pl);
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    // a dimension line crossing nothing is its bare line
    linsec_t *n = linea(1, 6, 1.5, 6, LS_COTA);
    ds_dibuja_linea(n, 0, pl);
    EXPECT_GT(pantalla_planta_tinta(1, 6, 1.5, 6), 0);
    ds_dibuja_linea(n, 0, pl);
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
}

// A section that crosses nothing is dashed on screen (some pixels along it
// inked, not all) and absent from drawings.
TEST_F(SeccionesEnPantalla, SinCorteDiscontinuaYNadaEnPlano)
{
    linea(0.5, 6.5, 9.5, 6.5);
    ds_dibuja_secciones(vplan_salida_actual(), pl, 0, 1);
    const int inked = pantalla_planta_tinta(0.5, 6.5, 9.5, 6.5);
    double x0 = 0.5, y = 6.5, x1 = 9.5;
    esc_PuntoAPixels(&x0, &y);
    esc_PuntoAPixels(&x1, &y);
    const int total = int(std::lround(x1) - std::lround(x0)) + 1;
    EXPECT_GT(inked, 0);
    EXPECT_LT(inked, total);
    ds_dibuja_secciones(NULL, pl, 1, 50);
    EXPECT_EQ(puLineas2, nullptr);
}

}   // namespace

namespace {

// The attributes the section drawing sets on screen.
void inicia_xor_prueba()
{
    gguardar();
    gmodo_xor();
    ggrosor(1);
    d_ClipPantalla();
    gcolor(1);
    vplan_modo_xor(vplan_salida_actual(), CIERTO);
}
void fin_xor_prueba()
{
    vplan_modo_xor(vplan_salida_actual(), FALSO);
    greponer();
}

// A wall hatched on screen: its inside is inked at the hatch lines and not
// between them; drawn again every pixel is back.
TEST_F(SeccionesEnPantalla, RayadoDeMuroEnPantalla)
{
    linsec_t *ls = linea(0, 0, 3, 0);
    tramo_sec_t t[3] = {{1.0, 0, -0.3, TS_FORJADO, 0, NULL, 0, 0, 0},
                        {2.0, 0, -0.3, TS_MURO, 0, NULL, 1, 1, 0},
                        {1.0, 0, -0.3, TS_FORJADO, 0, NULL, 0, 0, 0}};
    datos_seccion_t ds = {{0, 0}, {4.0, 0}, 0, 0, 1, 3, t};
    inicia_xor_prueba();
    ds_dibuja_corte(&ds, ls, 0, 1);
    // inside the wall (x 1.2 .. 2.8), levels -0.7 .. 0.4: lines at -0.6,
    // -0.45, ..., 0.3
    EXPECT_GT(pantalla_planta_tinta(1.2, 0.29, 2.8, 0.31), 0);
    EXPECT_GT(pantalla_planta_tinta(1.2, -0.46, 2.8, -0.44), 0);
    EXPECT_EQ(pantalla_planta_tinta(1.2, -0.40, 2.8, -0.35), 0);
    ds_dibuja_corte(&ds, ls, 0, 1);
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    fin_xor_prueba();
}

// A depth dimension on screen: drawn and measured, drawn again erased; a
// dimension of two coinciding points writes nothing.
TEST_F(SeccionesEnPantalla, CotaDeCantoEnPantalla)
{
    inicia_xor_prueba();
    const punto_t a = {3, 1}, b = {3, 2}, u = {1, 0};
    const double w = ds_cota(1.0, &a, &b, NULL, NULL, &u, 0, DS_COTA_CANTO, 0, 1);
    EXPECT_GT(w, 0.0);
    EXPECT_GT(pantalla_planta_tinta(3.0, 0.9, 3.3, 2.1), 0);   // moved forward, side 0
    EXPECT_EQ(pantalla_planta_tinta(2.0, 0.9, 2.95, 2.1), 0);
    EXPECT_EQ(ds_cota(1.0, &a, &b, NULL, NULL, &u, 0, DS_COTA_CANTO, 0, 1), w);
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    EXPECT_EQ(ds_cota(0.0, &a, &a, NULL, NULL, &u, 1, DS_COTA_CANTO, 0, 1), 0.0);
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    fin_xor_prueba();
}

}   // namespace

/* ---------------------------------------------------------------- dimensions */

namespace {

// A section drawn into a recorded sheet channel at divisor 50 (no plan
// open: the dimensions go to the current channel, the lines to the
// pending lists).
class CotasDeSecciones : public SeccionesPlanta {
protected:
    void SetUp() override
    {
        SeccionesPlanta::SetUp();
        prueba_instala_fuentes(unidad.actual());   // the values are measured in the plot fonts
        salida_ = dev_.abre(SALIDA_HDC);
        dev_.olvida();
    }
    void TearDown() override
    {
        vplan_cierra_salida(salida_);
        gen_Termina();
        SeccionesPlanta::TearDown();
    }
    struct Texto {
        std::string texto;
        double x, y;   // metres
    };
    std::vector<Texto> textos() const
    {
        std::vector<Texto> r;
        for (const std::string &l : dev_.llamadas) {
            if (l.rfind("texto '", 0) != 0) continue;
            const size_t fin = l.find('\'', 7);
            Texto t{l.substr(7, fin - 7), 0, 0};
            sscanf(l.c_str() + fin + 1, "%lf %lf", &t.x, &t.y);
            t.x *= 50, t.y *= 50;
            r.push_back(t);
        }
        return r;
    }
    // A recorded dimension line along x = x (metres) from z1 to z2.
    bool cota_en(double x, double z1, double z2) const
    {
        for (const std::string &l : dev_.llamadas) {
            double a, b, c, d;
            if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &a, &b, &c, &d) != 4) continue;
            a *= 50, b *= 50, c *= 50, d *= 50;
            if (std::fabs(a - x) < 1e-6 && std::fabs(c - x) < 1e-6 && std::min(b, d) <= z1 + 1e-6 &&
                std::max(b, d) >= z2 - 1e-6)
                return true;
        }
        return false;
    }
    std::vector<std::string> valores() const
    {
        std::vector<std::string> r;
        for (const Texto &t : textos()) r.push_back(t.texto);
        return r;
    }
    // Draws a cut of hand-made stretches along x from the origin.
    void corte(std::vector<tramo_sec_t> t, int8_t estilo)
    {
        linsec_t *ls = linea(0, 0, 10, 0, LS_SECCION_ABATIDA, estilo);
        double L = 0;
        for (const tramo_sec_t &k : t) L += std::fabs(k.longitud);
        datos_seccion_t ds = {{0, 0}, {L, 0}, 0, 0, 1, (int16_t)t.size(), t.data()};
        ds_dibuja_corte(&ds, ls, 1, 50);
    }
    DispositivoPrueba dev_;
    vplan_salida_t *salida_ = NULL;
};

tramo_sec_t tramo(int16_t tipo, double longitud, double sup, double inf)
{
    return tramo_sec_t{longitud, sup, inf, tipo, 0, NULL, 0, 0, 0};
}

// The floor's own section (edge, beam, 4.7 m slab, beam, edge; all 0.30
// deep): dimensions only with estilo 2 and -1.  Whole, the depth at both
// ends of the cut; interrupted, also at the open end of each stub.  Values
// in centimetres, the first at the cut's start moved back by the offset
// (0.08 for the 0.16 text height).
TEST_F(CotasDeSecciones, CantosSegunElEstilo)
{
    struct Caso {
        int8_t estilo;
        std::vector<std::string> valores;
    } casos[] = {{0, {}}, {1, {}}, {2, {"30", "30"}}, {-1, {"30", "30", "30", "30"}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE((int)c.estilo);
        dev_.olvida();
        linea(1, 1, 8, 1, LS_SECCION_ABATIDA, c.estilo);
        ds_dibuja_secciones(NULL, pl, 1, 50);
        EXPECT_EQ(valores(), c.valores);
        if (!c.valores.empty()) {
            // the dimension lines: the leading edge stub starts 0.3 before
            // the first beam (1.85), the trailing one ends 0.3 after the last
            EXPECT_TRUE(cota_en(1.55 - 0.08, 0.7, 1.0));
            EXPECT_TRUE(cota_en(7.45 + 0.08, 0.7, 1.0));
        }
        EXPECT_EQ(cota_en(2.45 + 0.08, 0.7, 1.0), c.estilo == -1);   // after the first stub
        EXPECT_EQ(cota_en(6.55 - 0.08, 0.7, 1.0), c.estilo == -1);   // before the second
        pu_libera_listas();
        lsec_libera(pl);
    }
}

// A beam 0.1 deeper than the whole slabs on both sides: the step once, at
// its first joint; a beam higher on one side gets the top step there; the
// stubs of an interrupted slab chain the slab's depth with the steps to
// the beam beside it; a column between slabs of other levels gets their
// differences.
TEST_F(CotasDeSecciones, EscalonesYCadenas)
{
    struct Caso {
        const char *que;
        std::vector<tramo_sec_t> t;
        int8_t estilo;
        std::vector<std::string> valores;
    } casos[] = {
        {"viga descolgada",
         {tramo(TS_FORJADO, 1, 0, -0.3), tramo(TS_VIGA, 0.3, 0, -0.4), tramo(TS_FORJADO, 1, 0, -0.3)},
         2,
         {"30", "10", "30"}},
        {"viga alta a un lado",
         {tramo(TS_FORJADO, 1, 0, -0.3), tramo(TS_VIGA, 0.3, 0.2, -0.3), tramo(TS_FORJADO, 1, 0.2, -0.3)},
         2,
         {"30", "20", "50"}},
        {"forjado interrumpido entre vigas",
         {tramo(TS_VIGA, 0.3, 0, -0.5), tramo(TS_FORJADO, 5, 0, -0.3), tramo(TS_VIGA, 0.3, 0, -0.5)},
         -1,
         {"50", "20", "30", "20", "30", "50"}},
        {"pilar entre forjados desnivelados",
         {tramo(TS_FORJADO, 1, 0, -0.3), tramo(TS_PILAR, 0.4, 0, 0), tramo(TS_FORJADO, 1, -0.1, -0.4)},
         2,
         {"30", "10", "10", "30"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        dev_.olvida();
        corte(c.t, c.estilo);
        EXPECT_EQ(valores(), c.valores);
        pu_libera_listas();
        lsec_libera(pl);
    }
    // the single step of the deeper beam stands at its first joint (x = 1),
    // moved back onto the slab, below the slab's bottom
    dev_.olvida();
    corte(casos[0].t, 2);
    ASSERT_EQ(textos().size(), 3u);
    EXPECT_NEAR(textos()[1].x, 1.0 - 0.08, 1e-6);
    EXPECT_LT(textos()[1].y, -0.3 + 1e-6);
}

// A dimension of two coinciding points writes nothing and measures 0.
TEST_F(CotasDeSecciones, CotaNulaNoSeEscribe)
{
    const punto_t a = {1, 1}, u = {1, 0};
    EXPECT_EQ(ds_cota(0, &a, &a, NULL, NULL, &u, 0, DS_COTA_CANTO, 1, 50), 0.0);
    EXPECT_TRUE(dev_.llamadas.empty()) << dev_.todas();
}

// The names of a placed section move out past the depth dimensions at the
// ends when dimensions are on: by the offset and the value's width.
TEST_F(CotasDeSecciones, NombresFueraDeLasCotas)
{
    auto nombres = [&](int8_t estilo) {
        linsec_t *ls = linea(1, 1, 8, 1, LS_SECCION_SITUADA, estilo);
        ls->orientacion = 0;
        ls->pos = punto_t{0, 10};
        strcpy(ls->ref, "A");
        pu_libera_listas();
        ds_dibuja_secciones(NULL, pl, 1, 50);
        std::vector<double> xs;
        for (nodo_lista_t *n = l_primero(puTextos); n != NULL; n = l_siguiente(n, puTextos)) {
            const ptx_t *t = static_cast<const ptx_t *>(l_dato(n));
            if (std::fabs(t->punto->y - 10) < 1) xs.push_back(t->punto->x);   // the drawing's, not the marks'
        }
        pu_libera_listas();
        lsec_libera(pl);
        return xs;
    };
    const std::vector<double> sin = nombres(1), con = nombres(2);
    ASSERT_EQ(sin.size(), 2u);
    ASSERT_EQ(con.size(), 2u);
    EXPECT_LT(con[0], sin[0] - 0.08);
    EXPECT_GT(con[1], sin[1] + 0.08);
}

}   // namespace

/* ---------------------------------------------------------------- services of later parts */

namespace {

// Stand-ins of the plans environment's setting-out lines and the beam
// results' edge display, registered through their slots.
int s_replanteos = 0, s_liberados = 0, s_filos = 0;
int32_t s_ventana[4] = {};
lineasReplanteo_t s_registro = {};
lineasReplanteo_t *lineas_replanteo(uint16_t, uint16_t) { s_replanteos++; return &s_registro; }
void libera_lineas(lineasReplanteo_t *) { s_liberados++; }
void dibuja_lineas(vplan_salida_t *s, const lineasReplanteo_t *, const int32_t v[4])
{
    memcpy(s_ventana, v, sizeof s_ventana);
    vplan_linea(s, 0.0, 6.0, 10.0, 6.0);   // a setting-out line along y = 6
}
BOOL limites_replanteo(const lineasReplanteo_t *, double *izq, double *der, double *inf, double *sup)
{
    *izq = std::min(*izq, -20.0), *der = std::max(*der, 30.0), *inf = std::min(*inf, -5.0), *sup = std::max(*sup, 6.0);
    return CIERTO;
}
void muestra_filos(planta_uni_t *) { s_filos++; }

// The display draws the group's setting-out lines clipped to the floor's
// kept extents (0.1 mm units) and frees them; twice it erases them; the
// extents of placed sections take them in; DEBUG_FILOS adds the beam-edge
// display, once a display; with the slots empty nothing of them is drawn.
TEST_F(SeccionesEnPantalla, ReplanteoYFilosPorSusServicios)
{
    int16_t vacia = 0;
    dv_limites_planta(pl, &vacia);
    sp_servicios_t sv = {};
    sv.lineas_replanteo = lineas_replanteo;
    sv.libera_lineas_replanteo = libera_lineas;
    sv.dibuja_lineas_replanteo = dibuja_lineas;
    sv.limites_replanteo = limites_replanteo;
    sv.muestra_filos = muestra_filos;
    s_replanteos = s_liberados = s_filos = 0;
    for (bool filos : {false, true}) {
        SCOPED_TRACE(filos);
        if (filos) setenv("DEBUG_FILOS", "1", 1);
        else unsetenv("DEBUG_FILOS");
        sp_registra_servicios(&sv);
        ds_muestra_lineas(vplan_salida_actual(), pl);
        EXPECT_GT(pantalla_planta_tinta(2, 5.95, 8, 6.05), 0);
        ds_muestra_lineas(vplan_salida_actual(), pl);
        EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
        EXPECT_EQ(s_filos, filos ? 2 : 0);
    }
    unsetenv("DEBUG_FILOS");
    EXPECT_EQ(s_replanteos, s_liberados);
    punto_t *o = NULL, *e = NULL;
    dv_limites_guardados(&o, &e);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(s_ventana[0], (int32_t)std::lround(o->x * 10000));
    EXPECT_EQ(s_ventana[3], (int32_t)std::lround(e->y * 10000));
    // the extents
    linsec_t *ls = linea(1, 2.5, 8, 2.5, LS_SECCION_SITUADA);
    ls->pos = punto_t{0, 10};
    s_modo = 3;
    double izq = 0, der = 0, inf = 0, sup = 0;
    ASSERT_TRUE(ds_limites(NULL, &izq, &der, &inf, &sup, pl));
    EXPECT_EQ(izq, -20.0);
    EXPECT_EQ(der, 30.0);
    EXPECT_EQ(inf, -5.0);
    EXPECT_NEAR(sup, 10.5, 1e-9);
    s_modo = 0;
    // the slots empty: nothing
    sp_registra_servicios(nullptr);
    lsec_libera(pl);
    ds_muestra_lineas(vplan_salida_actual(), pl);
    EXPECT_EQ(pantalla_planta_tinta(-1, -2, 11, 7), 0);
    dv_libera_limites();
}

// Under DIBSECVT the rib search of a one-way stretch is shown on screen in
// plain drawing mode (the joist band's sides; drawn twice they stay), the
// attributes put back; without it nothing is drawn.
TEST_F(SeccionesEnPantalla, BusquedaDeNerviosConDibsecvt)
{
    panyo_t *uni = panyo_cuadrado(PANYO_UNIDIR, 0, 10, 10, 15);
    uni->alto = 30;
    uni->capaComp = 5;
    uni->ancho = 12;
    if (uni->viguetas == NULL) uni->viguetas = l_crear();
    vigueta_t v = {};
    v.org = punto_t{0, 12.5};
    v.ext = punto_t{10, 12.5};
    v.vt_id = 1;
    l_insertar_cola(vt_crea(&v), uni->viguetas);
    punto_t o = {-1, 9}, e = {11, 16};
    esc_CambiaVentanaPantalla(&o, &e);
    vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
    pantalla_planta_blanco();
    const punto_t a = {5, 11}, b = {5, 14}, c = {2, 11}, d = {8, 11};
    for (bool vt : {false, true}) {
        SCOPED_TRACE(vt);
        if (vt) setenv("DIBSECVT", "1", 1);
        else unsetenv("DIBSECVT");
        const int antes = atr_Pendientes();
        ds_libera_perfil(ds_perfil_nervios(&a, &b, uni, pl));   // across the joist
        ds_libera_perfil(ds_perfil_nervios(&c, &d, uni, pl));   // beside it: its band tested
        EXPECT_EQ(atr_Pendientes(), antes);
        // the joist band's sides at 12.44 and 12.56 (the stretch is in
        // colour 15, white on this screen)
        EXPECT_EQ(pantalla_planta_tinta(1, 12.4, 4.5, 12.46) > 0, vt);
        EXPECT_EQ(pantalla_planta_tinta(1, 12.54, 4.5, 12.6) > 0, vt);
    }
    unsetenv("DIBSECVT");
}

}   // namespace
