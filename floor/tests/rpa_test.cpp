// Tests of the outline recognition and the contours of a panel, worked out
// by hand on small floors: beams 0.3 m wide between supports 5 m apart,
// square columns 0.4 m wide, a round one, a T-junction, a hole, a beam that
// ends inside a panel; the clean-up of spikes; the walk's helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "cadena.h"
#include "glpilar.h"
#include "lps.h"
#include "progvar.h"
#include "prueba_informes.h"
#include "prueba_pilar.h"
#include "prueba_planta.h"
#include "velkmsg.h"
#include "recintos.h"
#include "rpa.h"

namespace {

using Pts = std::set<std::pair<long, long>>;

// Points in tenths of a millimetre, for comparing outlines as sets.
Pts puntos(const lista_t *rec)
{
    Pts s;
    for (nodo_lista_t *n = l_primero(rec); n != NULL; n = l_siguiente(n, rec)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        s.insert({std::lround(p->x * 10000), std::lround(p->y * 10000)});
    }
    return s;
}
Pts de(std::initializer_list<std::pair<double, double>> l)
{
    Pts s;
    for (auto &[x, y] : l) s.insert({std::lround(x * 10000), std::lround(y * 10000)});
    return s;
}

class Contornos : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        planta();
    }
    void TearDown() override
    {
        rpa_asigna_sentido_inverso(FALSO);
        progEje = 0;
        msg_selecciona_catalogo(NULL, 1);
        PruebaPlanta::TearDown();
    }
    // A square column of side l at (x, y), its outline counter-clockwise.
    bigpilar_t *cuadrado(double x, double y, double l = 0.4)
    {
        bigpilar_t *bp = pilar(x, y);
        poligono_t *pg = pg_crea();
        const double h = l / 2;
        pg_anade_vertice(p_crea(x - h, y - h), pg);
        pg_anade_vertice(p_crea(x + h, y - h), pg);
        pg_anade_vertice(p_crea(x + h, y + h), pg);
        pg_anade_vertice(p_crea(x - h, y + h), pg);
        bp_asigna_poligono(pg, bp);
        return bp;
    }
    // A round column of diameter d at (x, y): a column line of the job.
    bigpilar_t *redondo(double x, double y, double d)
    {
        // A group of one floor on top, where the line ends (as the column
        // tests do).
        anyade_grupo(1);
        obra_t *o = &vdefObra;
        prueba_linea_pilar(o, x, y, 3, [d] { return descpiez_crea_hormigon_circular(d); });
        const uint16_t gl = ++o->numPilares;
        bigpilar_t *bp = bp_crea(NULL, gl, 2);
        bp->centro = punto_t{x, y};
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    // Four beams a->b->c->d->a on the corners of the 5 m square and the
    // panel inside, on the left of each.
    panyo_t *cuadro(prueba_extremo_t a, prueba_extremo_t b, prueba_extremo_t c, prueba_extremo_t d)
    {
        v_[0] = viga(VPLANA, 0.3, {a, b});
        v_[1] = viga(VPLANA, 0.3, {b, c});
        v_[2] = viga(VPLANA, 0.3, {c, d});
        v_[3] = viga(VPLANA, 0.3, {d, a});
        return panyo(PANYO_LOSA, {{v_[0]->trozos_viga[0], LADO_TRV_IZQ}, {v_[1]->trozos_viga[0], LADO_TRV_IZQ},
                                  {v_[2]->trozos_viga[0], LADO_TRV_IZQ}, {v_[3]->trozos_viga[0], LADO_TRV_IZQ}});
    }
    // The outer contour of pa and its holes, freed by the test's end.
    std::vector<lista_t *> recs(panyo_t *pa, int modo = 0)
    {
        uint16_t n = 0;
        lista_t **a = pa_obtiene_recs(&n, pa, modo, pl_);
        std::vector<lista_t *> v(a, a + n);
        for (lista_t *r : v) guardados_.push_back(r);
        mem_free(a);
        return v;
    }
    // The same, collecting the outline records: *vls those of the outer
    // contour (NULL when none), freed by the test's end.
    std::vector<lista_t *> recs_y_registros(panyo_t *pa, const lista_t **vls)
    {
        lista_t *vert = l_crear();
        rpa_asigna_vert_losa(vert);
        std::vector<lista_t *> r = recs(pa);
        rpa_asigna_vert_losa(NULL);
        registros_.push_back(vert);
        *vls = l_vacia(vert) ? NULL : (const lista_t *)l_cabeza(vert);
        return r;
    }
    ~Contornos() override
    {
        for (lista_t *r : guardados_)
            if (r != NULL) r_libera(r);
        for (lista_t *v : registros_) rpa_libera_vert_losa(v);
    }
    // The 5 m square panel whose bottom beam passes medio (a beam support
    // or a column), with a beam from medio into the panel ending free at
    // (2.5, 2).
    panyo_t *con_viga_interior(prueba_extremo_t medio)
    {
        apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 5, 0), *c = apoyo(APO_VIGA, 5, 5),
                *d = apoyo(APO_VIGA, 0, 5), *f = apoyo(APO_NADA, 2.5, 2);
        viga_t *va = viga(VPLANA, 0.3, {a, medio, b}), *vb = viga(VPLANA, 0.3, {b, c}), *vc = viga(VPLANA, 0.3, {c, d}),
               *vd = viga(VPLANA, 0.3, {d, a});
        viga_t *vi = viga(VPLANA, 0.3, {medio, f});
        return panyo(PANYO_LOSA, {{va->trozos_viga[0], LADO_TRV_IZQ}, {va->trozos_viga[1], LADO_TRV_IZQ},
                                  {vb->trozos_viga[0], LADO_TRV_IZQ}, {vc->trozos_viga[0], LADO_TRV_IZQ},
                                  {vd->trozos_viga[0], LADO_TRV_IZQ}, {vi->trozos_viga[0], LADO_TRV_IZQ},
                                  {vi->trozos_viga[0], LADO_TRV_DER}});
    }
    viga_t *v_[4] = {};
    std::vector<lista_t *> guardados_;
    std::vector<lista_t *> registros_;
};

// The record at the outline point p.
const vl_t *registro_en(const lista_t *vls, double x, double y)
{
    for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls)) {
        const vl_t *v = (const vl_t *)l_dato(n);
        if (std::fabs(v->punto.x - x) < 1e-4 && std::fabs(v->punto.y - y) < 1e-4) return v;
    }
    return NULL;
}

TEST_F(Contornos, CuatroVigasEnCuatroPilares)
{
    panyo_t *pa = cuadro(cuadrado(0, 0), cuadrado(5, 0), cuadrado(5, 5), cuadrado(0, 5));
    std::vector<lista_t *> r = recs(pa);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], nullptr);
    // Each corner goes round the column: face, column corner, face.
    const Pts esperado = de({{0.2, 0.15}, {0.2, 0.2}, {0.15, 0.2}, {4.8, 0.15}, {4.8, 0.2}, {4.85, 0.2},
                             {4.85, 4.8}, {4.8, 4.8}, {4.8, 4.85}, {0.2, 4.85}, {0.2, 4.8}, {0.15, 4.8}});
    EXPECT_EQ(puntos(r[0]), esperado);
    EXPECT_TRUE(r_sentido_horario(r[0]));
    EXPECT_NEAR(std::fabs(r_area(r[0], NULL)), 4.7 * 4.7 - 4 * 0.05 * 0.05, 1e-9);
    // The pieces record the panel on their left.
    for (viga_t *v : v_) EXPECT_EQ(v->trozos_viga[0]->lados[0], LADO_TRV_IZQ);
    INVARIANTES_PLANTA(pl_);

    // Counter-clockwise on asking, with each record on the edge it bounds.
    lista_t *vert = l_crear();
    rpa_asigna_vert_losa(vert);
    rpa_asigna_sentido_inverso(CIERTO);
    lista_t *cadena = l_crear();
    for (viga_t *v : v_) l_insertar_cola(v->trozos_viga[0], cadena);
    lista_t *inv = rpa_contorno_trozos(cadena, FALSO, FALSO, NULL, 0, pa, pl_);
    rpa_asigna_sentido_inverso(FALSO);
    rpa_asigna_vert_losa(NULL);
    l_destruir(cadena);
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(puntos(inv), esperado);
    EXPECT_FALSE(r_sentido_horario(inv));
    ASSERT_EQ(l_longitud(vert), 1);
    lista_t *vls = (lista_t *)l_cabeza(vert);
    ASSERT_EQ(l_longitud(vls), l_longitud(inv));
    // Counter-clockwise the bottom face runs (0.2, 0.15) -> (4.8, 0.15), then
    // up the column's face to its corner and along its top to the next beam.
    const vl_t *cara = registro_en(vls, 0.2, 0.15), *pil = registro_en(vls, 4.8, 0.15),
               *vert_ = registro_en(vls, 4.8, 0.2);
    ASSERT_TRUE(cara && pil && vert_);
    EXPECT_EQ(cara->vlTipo, VL_VIGA);
    EXPECT_EQ(cara->vlElemento, v_[0]);
    EXPECT_EQ(pil->vlTipo, VL_PILAR);
    EXPECT_EQ(vert_->vlTipo, VL_PILAR_VERTICE);
    r_libera(inv);
    rpa_libera_vert_losa(vert);
}

TEST_F(Contornos, EncuentroEnTYEsquinasDeVigas)
{
    // Beam A runs on to x = 10; beam B starts on its face at m.
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *m = apoyo(APO_VIGA, 5, 0), *e = apoyo(APO_NADA, 10, 0),
            *c = apoyo(APO_VIGA, 5, 5), *d = apoyo(APO_VIGA, 0, 5);
    viga_t *va = viga(VPLANA, 0.3, {a, m, e}), *vb = viga(VPLANA, 0.3, {m, c}), *vc = viga(VPLANA, 0.3, {c, d}),
           *vd = viga(VPLANA, 0.3, {d, a});
    panyo_t *pa = panyo(PANYO_LOSA, {{va->trozos_viga[0], LADO_TRV_IZQ}, {vb->trozos_viga[0], LADO_TRV_IZQ},
                                     {vc->trozos_viga[0], LADO_TRV_IZQ}, {vd->trozos_viga[0], LADO_TRV_IZQ}});
    std::vector<lista_t *> r = recs(pa);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], nullptr);
    EXPECT_EQ(puntos(r[0]), de({{0.15, 0.15}, {4.85, 0.15}, {4.85, 4.85}, {0.15, 4.85}}));
    EXPECT_TRUE(r_sentido_horario(r[0]));
    EXPECT_NEAR(std::fabs(r_area(r[0], NULL)), 4.7 * 4.7, 1e-9);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Contornos, PilarRedondoDaVerticesDelPoligonoCircunscrito)
{
    panyo_t *pa = cuadro(cuadrado(0, 0), redondo(5, 0, 0.6), cuadrado(5, 5), cuadrado(0, 5));
    std::vector<lista_t *> r = recs(pa);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], nullptr);
    // Radius 0.3 / cos(pi/16); the vertex at 135 degrees lies between the
    // bottom face and the right beam's face.
    const double R = std::sqrt(0.09 / 0.9619397662619363), s = R * std::sqrt(0.5);
    const Pts pts = puntos(r[0]);
    EXPECT_EQ(pts.count({std::lround((5 - s) * 10000), std::lround(s * 10000)}), 1u);
    EXPECT_TRUE(r_sentido_horario(r[0]));
    EXPECT_TRUE(r_es_simple(r[0]));
    // The other vertices of the 16-gon lie outside the panel.
    EXPECT_EQ(pts.size(), 9u + 3u);
}

TEST_F(Contornos, AnilloDeVigasEsUnHueco)
{
    // A 10 m square panel around a ring of beams that bounds an opening.
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 10, 0), *c = apoyo(APO_VIGA, 10, 10),
            *d = apoyo(APO_VIGA, 0, 10);
    apoyo_t *h1 = apoyo(APO_VIGA, 4, 4), *h2 = apoyo(APO_VIGA, 6, 4), *h3 = apoyo(APO_VIGA, 6, 6),
            *h4 = apoyo(APO_VIGA, 4, 6);
    viga_t *e[4] = {viga(VPLANA, 0.3, {a, b}), viga(VPLANA, 0.3, {b, c}), viga(VPLANA, 0.3, {c, d}),
                    viga(VPLANA, 0.3, {d, a})};
    viga_t *h[4] = {viga(VPLANA, 0.2, {h1, h2}), viga(VPLANA, 0.2, {h2, h3}), viga(VPLANA, 0.2, {h3, h4}),
                    viga(VPLANA, 0.2, {h4, h1})};
    panyo_t *pa = panyo(PANYO_LOSA, {{e[0]->trozos_viga[0], LADO_TRV_IZQ}, {e[1]->trozos_viga[0], LADO_TRV_IZQ},
                                     {e[2]->trozos_viga[0], LADO_TRV_IZQ}, {e[3]->trozos_viga[0], LADO_TRV_IZQ},
                                     {h[0]->trozos_viga[0], LADO_TRV_DER}, {h[1]->trozos_viga[0], LADO_TRV_DER},
                                     {h[2]->trozos_viga[0], LADO_TRV_DER}, {h[3]->trozos_viga[0], LADO_TRV_DER}});
    panyo_t *hueco = panyo(PANYO_HUECO, {{h[0]->trozos_viga[0], LADO_TRV_IZQ}, {h[1]->trozos_viga[0], LADO_TRV_IZQ},
                                         {h[2]->trozos_viga[0], LADO_TRV_IZQ}, {h[3]->trozos_viga[0], LADO_TRV_IZQ}});
    std::vector<lista_t *> r = recs(pa);
    ASSERT_EQ(r.size(), 2u);
    ASSERT_TRUE(r[0] && r[1]);
    EXPECT_EQ(puntos(r[0]), de({{0.15, 0.15}, {9.85, 0.15}, {9.85, 9.85}, {0.15, 9.85}}));
    // The hole follows the ring's outer faces, counter-clockwise.
    EXPECT_EQ(puntos(r[1]), de({{3.9, 3.9}, {6.1, 3.9}, {6.1, 6.1}, {3.9, 6.1}}));
    EXPECT_FALSE(r_sentido_horario(r[1]));
    // The ring's pieces record the panel on their right.
    for (viga_t *v : h) EXPECT_EQ(v->trozos_viga[0]->lados[0], LADO_TRV_DER);
    // Outer contour only.
    EXPECT_EQ(recs(pa, 1).size(), 1u);
    // The opening inside the ring.
    std::vector<lista_t *> rh = recs(hueco);
    ASSERT_EQ(rh.size(), 1u);
    ASSERT_NE(rh[0], nullptr);
    EXPECT_EQ(puntos(rh[0]), de({{4.1, 4.1}, {5.9, 4.1}, {5.9, 5.9}, {4.1, 5.9}}));
    INVARIANTES_PLANTA(pl_);
}

// A beam from the bottom beam that ends inside the panel: the walk goes
// along both its sides.  It leaves a beam support, or a column of the
// bottom beam, where the walk takes the three pieces at the column in turn
// and goes round its corners.
TEST_F(Contornos, VigaQueAcabaDentroSeRecorrePorAmbosLados)
{
    struct caso_t {
        const char *nombre;
        bool desde_pilar;
        Pts contorno;
        double area;
    } casos[] = {
        {"desde un apoyo de viga", false,
         de({{0.15, 0.15}, {2.35, 0.15}, {2.35, 2}, {2.65, 2}, {2.65, 0.15}, {4.85, 0.15}, {4.85, 4.85}, {0.15, 4.85}}),
         4.7 * 4.7 - 0.3 * 1.85},
        {"desde un pilar", true,
         de({{0.15, 0.15}, {2.3, 0.15}, {2.3, 0.2}, {2.35, 0.2}, {2.35, 2}, {2.65, 2}, {2.65, 0.2}, {2.7, 0.2},
             {2.7, 0.15}, {4.85, 0.15}, {4.85, 4.85}, {0.15, 4.85}}),
         4.7 * 4.7 - 0.4 * 0.05 - 0.3 * 1.8},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        panyo_t *pa = c.desde_pilar ? con_viga_interior(cuadrado(2.5, 0)) : con_viga_interior(apoyo(APO_VIGA, 2.5, 0));
        std::vector<lista_t *> r = recs(pa);
        ASSERT_EQ(r.size(), 1u);
        ASSERT_NE(r[0], nullptr);
        EXPECT_EQ(puntos(r[0]), c.contorno);
        EXPECT_TRUE(r_sentido_horario(r[0]));
        EXPECT_NEAR(std::fabs(r_area(r[0], NULL)), c.area, 1e-9);
        INVARIANTES_PLANTA(pl_);
    }
}

TEST_F(Contornos, DosVigasSinAnchoSobreUnaAncha)
{
    // A triangle above the 0.4 m beam W, between two beams without width
    // that meet on it at m: the corner goes to W's face.
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *m = apoyo(APO_VIGA, 5, 0), *b = apoyo(APO_NADA, 10, 0),
            *c = apoyo(APO_VIGA, 5, 5), *e = apoyo(APO_VIGA, 8, 5);
    viga_t *w = viga(VPLANA, 0.4, {a, m, b});
    viga_t *z1 = viga(VPLANA, 0.0, {m, c}), *arriba = viga(VPLANA, 0.3, {c, e}), *z2 = viga(VPLANA, 0.0, {e, m});
    (void)w;
    panyo_t *pa = panyo(PANYO_LOSA, {{z1->trozos_viga[0], LADO_TRV_DER}, {arriba->trozos_viga[0], LADO_TRV_DER},
                                     {z2->trozos_viga[0], LADO_TRV_DER}});
    const lista_t *vls = NULL;
    std::vector<lista_t *> r = recs_y_registros(pa, &vls);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], nullptr);
    ASSERT_NE(vls, nullptr);
    int enCara = 0;
    for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls)) {
        const vl_t *v = (const vl_t *)l_dato(n);
        if (std::fabs(v->punto.y - 0.2) < 1e-6) {
            enCara++;
            EXPECT_TRUE(v->punto.x > 4.99 && v->punto.x < 5.13) << v->punto.x;   // on z1 or on z2 (slope 5:3)
        }
    }
    EXPECT_EQ(enCara, 2);
    // The edge that leaves W's face towards the corner names W.
    bool nombraW = false;
    for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls))
        nombraW = nombraW || ((const vl_t *)l_dato(n))->vlElemento == w;
    EXPECT_TRUE(nombraW);
}

TEST_F(Contornos, DosApoyosDesplazadosPasanPorLaEsquinaDelExtremo)
{
    // Beams C1 and C2 (0.6 m) end at s; A ends and B starts on their top
    // faces, at supports displaced from s; the outline between A and B runs
    // along the faces to the corner (5, 0.3) both beam ends share.
    apoyo_t *s_ = apoyo(APO_VIGA, 5, 0), *t = apoyo(APO_VIGA, 6.5, 5), *u = apoyo(APO_VIGA, 3.5, 5);
    viga_t *c1 = viga(VPLANA, 0.6, {apoyo(APO_NADA, 12, 0), s_}), *c2 = viga(VPLANA, 0.6, {s_, apoyo(APO_NADA, -2, 0)});
    viga_t *va = viga(VPLANA, 0.3, {s_, t}), *arriba = viga(VPLANA, 0.3, {t, u}), *vb = viga(VPLANA, 0.3, {u, s_});
    desplaza(va->trozos_viga[0], 0, 6.5, 0.3);
    desplaza(vb->trozos_viga[0], 1, 3.5, 0.3);
    panyo_t *pa = panyo(PANYO_LOSA, {{va->trozos_viga[0], LADO_TRV_IZQ}, {arriba->trozos_viga[0], LADO_TRV_IZQ},
                                     {vb->trozos_viga[0], LADO_TRV_IZQ}});
    const lista_t *vls = NULL;
    std::vector<lista_t *> r = recs_y_registros(pa, &vls);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], nullptr);
    EXPECT_EQ(puntos(r[0]), de({{3.65, 0.3}, {5, 0.3}, {6.35, 0.3}, {6.35, 4.85}, {3.65, 4.85}}));
    EXPECT_TRUE(r_sentido_horario(r[0]));
    EXPECT_NEAR(std::fabs(r_area(r[0], NULL)), 2.7 * 4.55, 1e-9);
    // The two bottom edges lie along C1's and C2's faces.
    ASSERT_NE(vls, nullptr);
    const vl_t *izq = registro_en(vls, 3.65, 0.3), *medio = registro_en(vls, 5, 0.3);
    ASSERT_TRUE(izq && medio);
    // Clockwise the bottom runs from right to left: (5, 0.3) -> (3.65, 0.3)
    // along C2, and the edge ending at (5, 0.3) along C1.
    EXPECT_EQ(medio->vlElemento, c2);
    const vl_t *dcha = registro_en(vls, 6.35, 0.3);
    ASSERT_NE(dcha, nullptr);
    EXPECT_EQ(dcha->vlElemento, c1);
}

TEST_F(Contornos, DosVigasDeUnPilarQueSeVuelvenAEncontrar)
{
    // Two beams leave the column at (5, 5) and end on C1's and C2's top
    // faces, at supports displaced from s: the panel between them has two
    // beams only.
    apoyo_t *s_ = apoyo(APO_VIGA, 5, 0);
    viga(VPLANA, 0.6, {apoyo(APO_NADA, 12, 0), s_});
    viga(VPLANA, 0.6, {s_, apoyo(APO_NADA, -2, 0)});
    bigpilar_t *bp = cuadrado(5, 5);
    viga_t *va = viga(VPLANA, 0.3, {bp, s_}), *vb = viga(VPLANA, 0.3, {bp, s_});
    desplaza(va->trozos_viga[0], 1, 6.5, 0.3);
    desplaza(vb->trozos_viga[0], 1, 3.5, 0.3);
    panyo_t *pa = panyo(PANYO_LOSA, {{va->trozos_viga[0], LADO_TRV_DER}, {vb->trozos_viga[0], LADO_TRV_IZQ}});
    std::vector<lista_t *> r = recs(pa);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], nullptr);
    // Along the inner faces, down to the corner (5, 0.3) both beam ends
    // share on the top faces, clockwise; whichever way the chain runs.
    for (bool alReves : {false, true}) {
        lista_t *cadena = l_crear();
        l_insertar_cola(alReves ? vb->trozos_viga[0] : va->trozos_viga[0], cadena);
        l_insertar_cola(alReves ? va->trozos_viga[0] : vb->trozos_viga[0], cadena);
        lista_t *rec = rpa_contorno_trozos(cadena, FALSO, FALSO, NULL, 0, pa, pl_);
        l_destruir(cadena);
        ASSERT_NE(rec, nullptr);
        guardados_.push_back(rec);
        EXPECT_TRUE(r_sentido_horario(rec)) << alReves;
        EXPECT_TRUE(r_es_simple(rec)) << alReves;
        EXPECT_EQ(puntos(rec).count({50000, 3000}), 1u) << alReves;
        for (nodo_lista_t *n = l_primero(rec); n != NULL; n = l_siguiente(n, rec)) {
            const punto_t *p = (const punto_t *)l_dato(n);
            // Inside the triangle of the axes, below the column.
            EXPECT_LT(p->y, 4.8 + 1e-9) << alReves;
            EXPECT_LT(std::fabs(p->x - 5), 1.5 * (5 - p->y) / 4.7 + 1e-9) << alReves;
        }
    }
    EXPECT_TRUE(r_sentido_horario(r[0]));
}

TEST_F(Contornos, CaraQueSaleAntesPorElFrenteDeLaVigaNoHaceEsquina)
{
    // W (0.3 m) ends at s; V (0.2 m) goes on from s rising slowly: the
    // line of V's top face meets W's top face beyond W's end, but W's end
    // face comes first, so the outline steps down W's end face.
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *s_ = apoyo(APO_VIGA, 5, 0), *b = apoyo(APO_VIGA, 10, 0.5),
            *c = apoyo(APO_VIGA, 10, 5), *d = apoyo(APO_VIGA, 0, 5);
    viga_t *w = viga(VPLANA, 0.3, {a, s_}), *v = viga(VPLANA, 0.2, {s_, b}), *v2 = viga(VPLANA, 0.3, {b, c}),
           *v3 = viga(VPLANA, 0.3, {c, d}), *v4 = viga(VPLANA, 0.3, {d, a});
    panyo_t *pa = panyo(PANYO_LOSA, {{w->trozos_viga[0], LADO_TRV_IZQ}, {v->trozos_viga[0], LADO_TRV_IZQ},
                                     {v2->trozos_viga[0], LADO_TRV_IZQ}, {v3->trozos_viga[0], LADO_TRV_IZQ},
                                     {v4->trozos_viga[0], LADO_TRV_IZQ}});
    ASSERT_EQ(ap_elemento(s_), (void *)w);
    std::vector<lista_t *> r = recs(pa);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], nullptr);
    const Pts pts = puntos(r[0]);
    // W's face ends at (5, 0.15); V's face starts on its axis' normal at s.
    const double nx = -0.5 / std::sqrt(25.25), ny = 5 / std::sqrt(25.25);
    EXPECT_EQ(pts.count({50000, 1500}), 1u);
    EXPECT_EQ(pts.count({std::lround((5 + 0.1 * nx) * 10000), std::lround(0.1 * ny * 10000)}), 1u);
    EXPECT_TRUE(r_sentido_horario(r[0]));
    EXPECT_TRUE(r_es_simple(r[0]));
}

TEST_F(Contornos, ExtremosAjustadosNoSeCortan)
{
    // An L of two 0.3 m beams at a beam support.  Unfitted, the inner faces
    // meet at (4.85, 0.15).  Fitted, the horizontal beam's end keeps a third
    // point on the vertical one's corner: the outline then joins the two
    // faces' ends as they stand.
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *s_ = apoyo(APO_VIGA, 5, 0), *c = apoyo(APO_VIGA, 5, 5),
            *d = apoyo(APO_VIGA, 0, 5);
    viga_t *h = viga(VPLANA, 0.3, {a, s_}), *vv = viga(VPLANA, 0.3, {s_, c}), *v3 = viga(VPLANA, 0.3, {c, d}),
           *v4 = viga(VPLANA, 0.3, {d, a});
    panyo_t *pa = panyo(PANYO_LOSA, {{h->trozos_viga[0], LADO_TRV_IZQ}, {vv->trozos_viga[0], LADO_TRV_IZQ},
                                     {v3->trozos_viga[0], LADO_TRV_IZQ}, {v4->trozos_viga[0], LADO_TRV_IZQ}});
    std::vector<lista_t *> r = recs(pa);
    ASSERT_NE(r[0], nullptr);
    EXPECT_EQ(puntos(r[0]).count({48500, 1500}), 1u);
    // The fitted outlines: h's end stops at x = 4.7 on its top face and
    // keeps the vertical beam's corner (4.85, -0.15) as its third point.
    auto pares = [](viga_t *vi, std::initializer_list<punto_t> org, std::initializer_list<punto_t> ext) {
        vi->num_puntos_org = (uint16_t)org.size();
        vi->puntos_org = (punto_t *)mem_malloc(org.size() * sizeof(punto_t));
        std::copy(org.begin(), org.end(), vi->puntos_org);
        vi->num_puntos_ext = (uint16_t)ext.size();
        vi->puntos_ext = (punto_t *)mem_malloc(ext.size() * sizeof(punto_t));
        std::copy(ext.begin(), ext.end(), vi->puntos_ext);
    };
    pares(h, {{0, 0.15}, {0, -0.15}}, {{4.7, 0.15}, {4.85, -0.15}, {4.85, -0.15}});
    pares(vv, {{4.85, -0.15}, {5.15, -0.15}}, {{4.85, 5}, {5.15, 5}});
    r = recs(pa);
    ASSERT_NE(r[0], nullptr);
    const Pts pts = puntos(r[0]);
    EXPECT_EQ(pts.count({48500, 1500}), 0u);
    EXPECT_EQ(pts.count({47000, 1500}), 1u);
    EXPECT_EQ(pts.count({48500, -1500}), 1u);
}

TEST_F(Contornos, SinAnchoEnApoyoDesplazadoDaElPieDeLaPerpendicular)
{
    // As the two zero-width beams on a wide one, but z1 starts at a
    // support displaced onto W's face: the corner is the foot of the
    // perpendicular from z1's start on z2, with the internal warning.
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *m = apoyo(APO_VIGA, 5, 0), *b = apoyo(APO_NADA, 10, 0),
            *c = apoyo(APO_VIGA, 5, 5), *e = apoyo(APO_VIGA, 8, 5);
    viga(VPLANA, 0.4, {a, m, b});
    viga_t *z1 = viga(VPLANA, 0.0, {m, c}), *arriba = viga(VPLANA, 0.3, {c, e}), *z2 = viga(VPLANA, 0.0, {e, m});
    desplaza(z1->trozos_viga[0], 0, 5, 0.2);
    panyo_t *pa = panyo(PANYO_LOSA, {{z1->trozos_viga[0], LADO_TRV_DER}, {arriba->trozos_viga[0], LADO_TRV_DER},
                                     {z2->trozos_viga[0], LADO_TRV_DER}});
    std::vector<lista_t *> r;
    auto cajas = prueba_informes([&] { r = recs(pa); });
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], nullptr);
    EXPECT_EQ(cajas.size(), 1u);
    // The foot of (5, 0.2) on the line (8, 5)-(5, 0): (5 + 3k, 5k), k = 1/34.
    const double k = 1.0 / 34;
    bool pie = false;
    for (nodo_lista_t *n = l_primero(r[0]); n != NULL; n = l_siguiente(n, r[0])) {
        const punto_t *p = (const punto_t *)l_dato(n);
        pie = pie || (std::fabs(p->x - (5 + 3 * k)) < 2e-3 && std::fabs(p->y - 5 * k) < 2e-3);
        EXPECT_GE(p->y, 0.1) << p->x;
    }
    EXPECT_TRUE(pie);
    EXPECT_TRUE(r_es_simple(r[0]));
}

TEST_F(Contornos, PanyoQueNoCierraConservaSuContorno)
{
    progEje = PUNIDIR;
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 5, 0), *c = apoyo(APO_VIGA, 5, 5),
            *d = apoyo(APO_VIGA, 0, 5);
    // The fourth side is missing; a piece of the panel lies apart.
    viga_t *v1 = viga(VPLANA, 0.3, {a, b}), *v2 = viga(VPLANA, 0.3, {b, c}), *v3 = viga(VPLANA, 0.3, {c, d});
    viga_t *aparte = viga(VPLANA, 0.3, {apoyo(APO_VIGA, 10, 10), apoyo(APO_VIGA, 12, 10)});
    panyo_t *pa = panyo(PANYO_LOSA, {{v1->trozos_viga[0], LADO_TRV_IZQ}, {v2->trozos_viga[0], LADO_TRV_IZQ},
                                     {v3->trozos_viga[0], LADO_TRV_IZQ}, {aparte->trozos_viga[0], LADO_TRV_IZQ}});
    lista_t **previo = (lista_t **)mem_calloc(1, sizeof(lista_t *));
    previo[0] = l_crear();
    for (auto [x, y] : {std::pair{1., 1.}, {4., 1.}, {4., 4.}, {1., 4.}}) l_insertar_cola(p_crea(x, y), previo[0]);
    pa_asigna_recs(previo, 1, pa, CIERTO);
    BOOL hecho = FALSO;
    auto cajas = prueba_informes([&] { hecho = pa_rehace_recs(pa, pl_); });
    EXPECT_TRUE(hecho);
    ASSERT_EQ(pa_num_recs(pa), 1);
    EXPECT_EQ(puntos(pa_contorno_exterior(pa)), de({{1, 1}, {4, 1}, {4, 4}, {1, 4}}));
    // One box, for the support where the walk got stuck.
    int atascos = 0;
    for (const std::string &t : cajas) atascos += t.find("(0.00, 5.00)") != std::string::npos ? 1 : 0;
    EXPECT_EQ(atascos, 1);
}

TEST_F(Contornos, PanyoSinTrozosNoSeCuelga)
{
    panyo_t *pa = panyo(PANYO_LOSA, {});
    std::vector<lista_t *> r;
    auto cajas = prueba_informes([&] { r = recs(pa); });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], nullptr);
    EXPECT_FALSE(cajas.empty());
    BOOL hecho = CIERTO;
    prueba_informes([&] { hecho = pa_rehace_recs(pa, pl_); });
    EXPECT_FALSE(hecho);
}

TEST_F(Contornos, RehacerGuardaLosContornos)
{
    panyo_t *pa = cuadro(apoyo(APO_VIGA, 0, 0), apoyo(APO_VIGA, 5, 0), apoyo(APO_VIGA, 5, 5), apoyo(APO_VIGA, 0, 5));
    ASSERT_TRUE(pa_rehace_recs(pa, pl_));
    ASSERT_EQ(pa_num_recs(pa), 1);
    punto_t dentro{2.5, 2.5}, enViga{2.5, 0.05};
    EXPECT_NE(pa_punto_dentro(&dentro, pa), 0);
    EXPECT_EQ(pa_punto_dentro(&enViga, pa), 0);
}

TEST_F(Contornos, CadenaQueNoCierraNoDaPoligono)
{
    viga_t *v1 = viga(VPLANA, 0.3, {apoyo(APO_VIGA, 0, 0), apoyo(APO_VIGA, 5, 0)});
    viga_t *v2 = viga(VPLANA, 0.3, {apoyo(APO_VIGA, 7, 0), apoyo(APO_VIGA, 7, 5)});
    lista_t *cadena = l_crear();
    l_insertar_cola(v1->trozos_viga[0], cadena);
    l_insertar_cola(v2->trozos_viga[0], cadena);
    lista_t *pol = (lista_t *)1;
    auto cajas = prueba_informes([&] { pol = pa_poligono_de_cadena(cadena); });
    EXPECT_EQ(pol, nullptr);
    EXPECT_FALSE(cajas.empty());
    l_destruir(cadena);
}

TEST(Seudoangulo, DireccionesYGiros)
{
    const punto_t o{0, 0};
    struct {
        double x, y, valor;
    } casos[] = {{-1, -1, 0}, {0, -1, 1}, {1, -1, 2}, {1, 0, 3}, {1, 1, 4}, {0, 1, 5}, {-1, 1, 6}, {-1, 0, 7},
                 {-1, -0.5, 7.5}, {2, 1, 3.5}};
    for (auto &c : casos) {
        const punto_t b{c.x, c.y};
        EXPECT_DOUBLE_EQ(pa_seudoangulo(&o, &b), c.valor) << c.x << "," << c.y;
    }
}

TEST(QuitaPicos, PuntaHaciaAtrasYDegeneracion)
{
    struct Caso {
        std::vector<std::pair<double, double>> pts;
        int resultado;
        size_t quedan;
    } casos[] = {
        // A spike going back along the bottom edge: removed.
        {{{0, 0}, {4, 0}, {6, 0}, {5, 0}, {5, 4}, {0, 4}}, 0, 5},
        // Three collinear points going back: degenerate.
        {{{0, 0}, {2, 0}, {1, 0}}, 1, 3},
        {{{0, 0}, {1, 0}}, 1, 2},
        // A repeated point is removed with the option.
        {{{0, 0}, {4, 0}, {4, 0.0005}, {4, 4}, {0, 4}}, 0, 4},
        {{{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0, 4},
    };
    for (const Caso &c : casos) {
        lista_t *l = l_crear();
        for (auto &[x, y] : c.pts) l_insertar_cola(p_crea(x, y), l);
        EXPECT_EQ(rpa_quita_picos(NULL, l, CIERTO), c.resultado);
        EXPECT_EQ((size_t)l_longitud(l), c.quedan);
        r_libera(l);
    }
}

TEST_F(Contornos, QuitaPicosEnRegistros)
{
    // The spike (6, 0) of the vertex records goes, with its record.
    viga_t *v = viga(VPLANA, 0.3, {apoyo(APO_VIGA, 0, 0), apoyo(APO_VIGA, 5, 0)});
    bigpilar_t *bp = cuadrado(9, 9);
    lista_t *vls = l_crear();
    const punto_t p[] = {{0, 0}, {4, 0}, {6, 0}, {5, 0}, {5, 4}, {0, 4}};
    for (int i = 0; i < 6; i++) l_insertar_cola(rpa_crea_vl(i == 2 ? VL_PILAR : VL_VIGA, i == 2 ? (void *)bp : v, &p[i]), vls);
    EXPECT_EQ(rpa_quita_picos(vls, NULL, FALSO), 0);
    EXPECT_EQ(l_longitud(vls), 5);
    EXPECT_EQ(registro_en(vls, 6, 0), nullptr);
    for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls)) EXPECT_EQ(((vl_t *)l_dato(n))->vlTipo, VL_VIGA);
    rpa_libera_vls(vls);
}

TEST_F(Contornos, LineaQueEmpiezaYAcabaEnElGrupoNoEsta)
{
    obra_t *o = &vdefObra;
    const uint16_t antes = o->numPilares;
    o->pilar = (pilar_t *)mem_realloc(o->pilar, (antes + 2u) * sizeof(pilar_t));
    memset(&o->pilar[antes], 0, 2 * sizeof(pilar_t));
    o->pilar[antes].gpi = 1, o->pilar[antes].gpf = 1;
    o->pilar[antes + 1].gpi = 0, o->pilar[antes + 1].gpf = 1;
    o->numPilares = (uint16_t)(antes + 2);
    lista_t *l = l_crear();
    lps_pilares_de_grupo(1, 0, l);
    ASSERT_EQ(l_longitud(l), 1);
    EXPECT_EQ(bp_glpilar((bigpilar_t *)l_cabeza(l)), antes + 2);
    l_destruir_con_datos(bp_libera_lista, l);
    o->numPilares = antes;
}

} // namespace
