// Tests of the slab as a whole: slab outlines and quantities, loop
// splitting and contour checks; slab edges cutting segments and element
// outlines cutting lines; positions on a panel's rib grid.  Beams 0.3 m
// wide between supports on a 5 m square unless a test says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bordes.h"
#include "bpl.h"
#include "cadena.h"
#include "indpa.h"
#include "prueba_informes.h"
#include "prueba_pilar.h"
#include "prueba_planta.h"
#include "tipoforj.h"
#include "velkmsg.h"
#include "recintos.h"
#include "reticula.h"
#include "rpa.h"
#include "raf.h"
#include "vdefobra.h"

namespace {

lista_t *region(std::initializer_list<std::pair<double, double>> l)
{
    lista_t *r = l_crear();
    for (auto &[x, y] : l) l_insertar_cola(p_crea(x, y), r);
    return r;
}
lista_t *cuadrado(double x0, double y0, double x1, double y1) { return region({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

class Losa : public PruebaPlanta {
protected:
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, 1);
        PruebaPlanta::TearDown();
    }
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        planta();
    }
    // A panel of kind tipo inside four beams on the square (x0, y0)-(x1, y1),
    // its contours rebuilt; w the beams' width.
    panyo_t *cuadro(int32_t tipo, double x0, double y0, double x1, double y1, double w = 0.3)
    {
        apoyo_t *a = apoyo(APO_VIGA, x0, y0), *b = apoyo(APO_VIGA, x1, y0), *c = apoyo(APO_VIGA, x1, y1),
                *d = apoyo(APO_VIGA, x0, y1);
        viga_t *v[4] = {viga(VPLANA, w, {a, b}), viga(VPLANA, w, {b, c}), viga(VPLANA, w, {c, d}), viga(VPLANA, w, {d, a})};
        panyo_t *pa = panyo(tipo, {{v[0]->trozos_viga[0], LADO_TRV_IZQ}, {v[1]->trozos_viga[0], LADO_TRV_IZQ},
                                   {v[2]->trozos_viga[0], LADO_TRV_IZQ}, {v[3]->trozos_viga[0], LADO_TRV_IZQ}});
        EXPECT_TRUE(pa_rehace_recs(pa, pl_));
        return pa;
    }
    // The floor's 10 m panel around a 2 m opening framed by 0.2 m beams.
    panyo_t *con_hueco(panyo_t **hueco)
    {
        apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 10, 0), *c = apoyo(APO_VIGA, 10, 10),
                *d = apoyo(APO_VIGA, 0, 10);
        apoyo_t *h1 = apoyo(APO_VIGA, 4, 4), *h2 = apoyo(APO_VIGA, 6, 4), *h3 = apoyo(APO_VIGA, 6, 6),
                *h4 = apoyo(APO_VIGA, 4, 6);
        viga_t *e[4] = {viga(VPLANA, 0.3, {a, b}), viga(VPLANA, 0.3, {b, c}), viga(VPLANA, 0.3, {c, d}),
                        viga(VPLANA, 0.3, {d, a})};
        viga_t *h[4] = {viga(VPLANA, 0.2, {h1, h2}), viga(VPLANA, 0.2, {h2, h3}), viga(VPLANA, 0.2, {h3, h4}),
                        viga(VPLANA, 0.2, {h4, h1})};
        panyo_t *pa = panyo(PANYO_UNIDIR, {{e[0]->trozos_viga[0], LADO_TRV_IZQ}, {e[1]->trozos_viga[0], LADO_TRV_IZQ},
                                           {e[2]->trozos_viga[0], LADO_TRV_IZQ}, {e[3]->trozos_viga[0], LADO_TRV_IZQ},
                                           {h[0]->trozos_viga[0], LADO_TRV_DER}, {h[1]->trozos_viga[0], LADO_TRV_DER},
                                           {h[2]->trozos_viga[0], LADO_TRV_DER}, {h[3]->trozos_viga[0], LADO_TRV_DER}});
        *hueco = panyo(PANYO_HUECO, {{h[0]->trozos_viga[0], LADO_TRV_IZQ}, {h[1]->trozos_viga[0], LADO_TRV_IZQ},
                                     {h[2]->trozos_viga[0], LADO_TRV_IZQ}, {h[3]->trozos_viga[0], LADO_TRV_IZQ}});
        EXPECT_TRUE(pa_rehace_recs(pa, pl_));
        EXPECT_TRUE(pa_rehace_recs(*hueco, pl_));
        return pa;
    }
    double superficies(double d[10])
    {
        return pa_superficies(pl_, pl_sinPanyo(pl_), &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &d[9],
                              NULL);
    }
};

enum { FORJ, PILARES, LOSAS, UNI, ABACOS, ALIG, VLOSAS, VUNI, VABACOS, VALIG };

TEST_F(Losa, UnPanyoDaUnBordeYSusCantidades)
{
    panyo_t *pa = cuadro(PANYO_LOSA, 0, 0, 5, 5);
    BOOL repetidos = CIERTO;
    lista_t *b = pa_bordes_forjado(pl_sinPanyo(pl_), FALSO, NULL, pl_, &repetidos);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(l_longitud(b), 1);
    EXPECT_FALSE(repetidos);
    const lista_t *borde = (const lista_t *)l_cabeza(b);
    // Along the beams' outer faces, clockwise.
    EXPECT_TRUE(r_sentido_horario(borde));
    EXPECT_NEAR(std::fabs(r_area(borde, NULL)), 5.3 * 5.3, 1e-9);
    EXPECT_EQ(l_longitud(borde), 4);
    pa_libera_bordes(b, FALSO);
    double d[10];
    const double total = superficies(d);
    EXPECT_NEAR(total, 5.3 * 5.3, 1e-9);
    EXPECT_NEAR(d[FORJ], 4.7 * 4.7, 1e-9);
    EXPECT_NEAR(d[LOSAS], 4.7 * 4.7, 1e-9);
    EXPECT_NEAR(d[VLOSAS], 4.7 * 4.7 * 0.30, 1e-9);
    EXPECT_EQ(d[UNI], 0.);
    EXPECT_NEAR(pa_area_neta(pa), 4.7 * 4.7, 1e-9);
    EXPECT_EQ(pa_comprueba_bordes(pl_, NULL), 0);
    // Vertex lists: the beams named, counter-clockwise.
    lista_t *v = pa_bordes_forjado(pl_sinPanyo(pl_), CIERTO, NULL, pl_, NULL);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(l_longitud(v), 1);
    lista_t *vls = (lista_t *)l_cabeza(v);
    lista_t *pts = vl_puntos(vls, CIERTO);
    EXPECT_FALSE(r_sentido_horario(pts));
    r_libera(pts);
    for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls)) EXPECT_EQ(((vl_t *)l_dato(n))->vlTipo, VL_VIGA);
    pa_libera_bordes(v, CIERTO);
}

TEST_F(Losa, HuecoYPilarSueltoSeRestan)
{
    panyo_t *hueco = NULL;
    panyo_t *pa = con_hueco(&hueco);
    pilar_de_obra(2, 2, 0.4);
    double d[10];
    const double total = superficies(d);
    const double neta = 9.7 * 9.7 - 2.2 * 2.2;
    EXPECT_NEAR(pa_area_neta(pa), neta, 1e-9);
    // The opening is taken off the floor; the column off the panel.
    EXPECT_NEAR(total, 10.3 * 10.3 - 1.8 * 1.8, 1e-9);
    EXPECT_NEAR(d[PILARES], 0.16, 1e-9);
    EXPECT_NEAR(d[UNI], neta - 0.16, 1e-9);
    EXPECT_NEAR(d[VUNI], (neta - 0.16) * tfo_volumen(pa_nombre_forjado(pa)), 1e-9);
    EXPECT_NEAR(d[FORJ], neta - 0.16, 1e-9);
    // Slab edges: one exterior with the opening in it.
    array_t *bordes = bpl_bordes_planta(pl_, 0);
    ASSERT_EQ(arr_GetNumElementos(bordes), 1u);
    const borde_pl_t *b = (const borde_pl_t *)arr_GetPuntero(bordes, 0);
    ASSERT_EQ(arr_GetNumElementos(b->huecos), 1u);
    const borde_hueco_t *h = (const borde_hueco_t *)arr_GetPuntero(b->huecos, 0);
    EXPECT_NEAR(std::fabs(r_area(h->hueco, NULL)), 1.8 * 1.8, 1e-9);
    lista_t *dentro = pa_huecos_dentro(b->exterior, pl_panyos(pl_));
    ASSERT_EQ(l_longitud(dentro), 1);
    EXPECT_EQ(l_cabeza(dentro), hueco);
    l_destruir(dentro);
    bpl_libera_bordes(bordes);
}

TEST_F(Losa, RegionesQueSeTocanEnUnaEsquina)
{
    // The second square's outer faces start where the first's end.
    cuadro(PANYO_LOSA, 0, 0, 5, 5);
    cuadro(PANYO_LOSA, 5.3, 5.3, 10.3, 10.3);
    BOOL repetidos = FALSO;
    lista_t *b = pa_bordes_forjado(pl_sinPanyo(pl_), FALSO, NULL, pl_, &repetidos);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(l_longitud(b), 1);
    EXPECT_TRUE(repetidos);
    pa_libera_bordes(b, FALSO);
    int resultado = 0;
    auto cajas = prueba_informes([&] { resultado = pa_comprueba_bordes(pl_, NULL); });
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(cajas.size(), 1u);
}

TEST(Lazo, OchoSeParteYQuedaElLazoDelSentido)
{
    lista_t *ocho = region({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    lista_t *l = pa_separa_lazo(ocho);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(r_sentido_horario(l));
    EXPECT_NEAR(std::fabs(r_area(l, NULL)), 1.0, 1e-9);
    EXPECT_GT(r_xmin(l), 0.99);
    r_libera(l);
    const BOOL ant = rpa_asigna_sentido_inverso(CIERTO);
    l = pa_separa_lazo(ocho);
    rpa_asigna_sentido_inverso(ant);
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(r_sentido_horario(l));
    EXPECT_LT(r_xmax(l), 1.01);
    r_libera(l);
    lista_t *simple = cuadrado(0, 0, 1, 1);
    EXPECT_EQ(pa_separa_lazo(simple), nullptr);
    r_libera(simple);
    r_libera(ocho);
}

// A figure of eight of vertex records: lobes of area 1 (left) and t * t.
lista_t *ocho_vls(double t)
{
    lista_t *l = l_crear();
    const punto_t p[] = {{0, 0}, {1 + t, 1 + t}, {1 + t, 1 - t}, {0, 2}};
    for (const punto_t &q : p) l_insertar_cola(rpa_crea_vl(VL_VIGA, NULL, &q), l);
    return l;
}

TEST(LazoVertices, OchoConUnLazoPequenyoSeParte)
{
    // 1 against 19: the small lobe goes, the other stays whole.
    lista_t *l = ocho_vls(std::sqrt(19.0));
    lista_t *lazo = pa_separa_lazo_vertices(l, "");
    ASSERT_NE(lazo, nullptr);
    EXPECT_EQ(l_longitud(lazo), 3);
    lista_t *pts = vl_puntos(lazo, CIERTO);
    EXPECT_TRUE(r_sentido_horario(pts));
    EXPECT_NEAR(std::fabs(r_area(pts, NULL)), 19.0, 1e-9);
    r_libera(pts);
    rpa_libera_vls(lazo);
    rpa_libera_vls(l);
}

TEST(LazoVerticesMuerte, DosLazosDelTreintaYSetentaParanElPrograma)
{
    EXPECT_EXIT(
        {
            prueba_omite(4);
            lista_t *l = ocho_vls(std::sqrt(7.0 / 3.0));
            pa_separa_lazo_vertices(l, "");
        },
        ::testing::ExitedWithCode(4), "");
}

TEST_F(Losa, ContornoQueCruzaSuHueco)
{
    panyo_t *pa = cuadro(PANYO_LOSA, 0, 0, 5, 5);
    EXPECT_EQ(pa_comprueba_contornos(pa, pl_, NULL), 0);
    lista_t **recs = (lista_t **)mem_calloc(2, sizeof(lista_t *));
    recs[0] = cuadrado(0, 0, 4, 4);
    recs[1] = cuadrado(3, 1, 5, 2);
    pa_asigna_recs(recs, 2, pa, CIERTO);
    punto_t seg[4];
    int r = 0;
    auto cajas = prueba_informes([&] { r = pa_comprueba_contornos(pa, pl_, seg); });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(cajas.size(), 1u);
    // One segment of each contour, and they cross.
    punto_t *x = p_corte_segmentos(&seg[0], &seg[1], &seg[2], &seg[3]);
    ASSERT_NE(x, nullptr);
    p_libera(x);
}

TEST_F(Losa, ContornoQueDegeneraNombraElPanyo)
{
    panyo_t *pa = cuadro(PANYO_LOSA, 0, 0, 5, 5);
    lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
    // A contour of two distinct points.
    recs[0] = region({{0, 0}, {4, 0}, {4, 0}});
    pa_asigna_recs(recs, 1, pa, CIERTO);
    int r = 0;
    auto cajas = prueba_informes([&] { r = pa_comprueba_contornos(pa, pl_, NULL); });
    EXPECT_EQ(r, 1);
    ASSERT_EQ(cajas.size(), 1u);
    // The panel's number in the floor's list and the group.
    EXPECT_NE(cajas[0].find(" 1 del grupo 1 no es v"), std::string::npos) << cajas[0];
}

// The records of a vertex list as (kind, element) pairs.
std::vector<std::pair<char, void *>> registros(const lista_t *vls)
{
    std::vector<std::pair<char, void *>> v;
    for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls)) {
        const vl_t *r = (const vl_t *)l_dato(n);
        v.push_back({r->vlTipo, r->vlElemento});
    }
    return v;
}

TEST_F(Losa, VerticesDeLosContornosDeUnPanyoYDeSusRecintos)
{
    panyo_t *hueco = NULL;
    panyo_t *pa = con_hueco(&hueco);
    lista_t *v = pa_vertices_de_contornos(pa, 0, NULL, NULL, pl_);
    ASSERT_EQ(l_longitud(v), 2);
    EXPECT_EQ(rpa_vert_losa(), nullptr);
    // Each list follows its contour point by point, every edge a beam face.
    for (int i = 0; i < 2; i++) {
        const lista_t *vls = (const lista_t *)l_dato(l_nodo_posicion(i + 1, v));
        const lista_t *rec = pa->rec_panyo[i];
        ASSERT_EQ(l_longitud(vls), l_longitud(rec));
        nodo_lista_t *k = l_primero(rec);
        for (nodo_lista_t *n = l_primero(vls); n != NULL; n = l_siguiente(n, vls), k = l_siguiente(k, rec)) {
            const vl_t *r = (const vl_t *)l_dato(n);
            EXPECT_TRUE(p_igual(&r->punto, (const punto_t *)l_dato(k)));
            EXPECT_EQ(r->vlTipo, VL_VIGA);
        }
    }
    // The outer contour's edges name the four outer beams, the hole's the
    // four beams round the opening.
    std::set<void *> fuera, dentro;
    for (auto &r : registros((const lista_t *)l_cabeza(v))) fuera.insert(r.second);
    for (auto &r : registros((const lista_t *)l_cola(v))) dentro.insert(r.second);
    EXPECT_EQ(fuera.size(), 4u);
    EXPECT_EQ(dentro.size(), 4u);
    for (void *e : fuera) EXPECT_EQ(dentro.count(e), 0u);

    // Without a panel: regions whose vertex lists the caller collected give
    // the same lists.
    lista_t *vert = l_crear();
    rpa_asigna_vert_losa(vert);
    uint16_t n = 0;
    lista_t **recs = pa_obtiene_recs(&n, pa, 0, pl_);
    rpa_asigna_vert_losa(NULL);
    lista_t *regiones = l_crear();
    for (uint16_t i = 0; i < n; i++) l_insertar_cola(recs[i], regiones);
    rpa_asigna_vert_losa(vert);
    lista_t *w = pa_vertices_de_contornos(NULL, 0, regiones, NULL, pl_);
    rpa_asigna_vert_losa(NULL);
    ASSERT_EQ(l_longitud(w), 2);
    EXPECT_TRUE(l_vacia(vert));
    EXPECT_EQ(registros((const lista_t *)l_cabeza(w)), registros((const lista_t *)l_cabeza(v)));
    EXPECT_EQ(registros((const lista_t *)l_cola(w)), registros((const lista_t *)l_cola(v)));
    l_destruir(regiones);
    pa_libera_array_recs(recs, n);
    rpa_libera_vert_losa(vert);
    rpa_libera_vert_losa(w);
    // One panel's lists through its single-region twin, in mode 2.
    lista_t *u = pa_vertices_de_recinto(pa, 2, NULL, NULL, pl_);
    EXPECT_EQ(l_longitud(u), 2);
    rpa_libera_vert_losa(u);
    rpa_libera_vert_losa(v);
    // The panel keeps its lists until its contours are rebuilt.
    lista_t *guardadas = pa_vertices(pa, pl_);
    ASSERT_NE(guardadas, nullptr);
    EXPECT_EQ(l_longitud(guardadas), 2);
    EXPECT_EQ(pa_vertices(pa, pl_), guardadas);
    EXPECT_TRUE(pa_rehace_recs(pa, pl_));
    EXPECT_EQ(pa->vertices, nullptr);
    EXPECT_EQ(l_longitud(pa_vertices(pa, pl_)), 2);
}

TEST_F(Losa, MarcaVerticesDePilar)
{
    bigpilar_t *bp = pilar_de_obra(20, 20, 0.4);
    viga_t *vi = viga(VPLANA, 0.3, {apoyo(APO_VIGA, 0, 0), apoyo(APO_VIGA, 5, 0)});
    // The outline of a panel round the column's corner (20.2, 20.2): a beam
    // face up to the column, the column's face and corner, two beam faces.
    const punto_t p[] = {{19, 19}, {20.2, 19}, {20.2, 20.200004}, {20.2, 20.2}, {19.6, 21}, {19, 21}};
    const char tipo[] = {VL_VIGA, VL_PILAR, VL_PILAR, VL_PILAR, VL_VIGA, VL_VIGA};
    void *elem[] = {vi, bp, bp, bp, vi, vi};
    lista_t *vls = l_crear();
    for (int i = 0; i < 6; i++) l_insertar_cola(rpa_crea_vl(tipo[i], elem[i], &p[i]), vls);
    pa_marca_vertices_pilar(vls);
    // Rounding makes (20.2, 20.200004) the corner, kept once; the corner
    // becomes 'Q'; the record after the column names it, the next does not.
    const std::vector<std::pair<char, void *>> esperado = {
        {VL_VIGA, vi}, {VL_PILAR, bp}, {VL_PILAR_VERTICE, bp}, {VL_PILAR, bp}, {VL_VIGA, vi}};
    EXPECT_EQ(registros(vls), esperado);
    EXPECT_NEAR(((vl_t *)l_dato(l_nodo_posicion(3, vls)))->punto.y, 20.2, 1e-12);
    rpa_libera_vls(vls);
}

TEST_F(Losa, ContornosALoLargoDeLasCarasDeSusVigas)
{
    panyo_t *pa = cuadro(PANYO_LOSA, 0, 0, 5, 5);
    EXPECT_EQ(pa_comprueba_caras_vigas(pa), 1);
    panyo_t *hueco = NULL;
    panyo_t *conHueco = con_hueco(&hueco);
    EXPECT_EQ(pa_comprueba_caras_vigas(conHueco), 1);
    EXPECT_EQ(pa_comprueba_caras_vigas(hueco), 1);
    struct Caso {
        const char *que;
        std::vector<std::pair<double, double>> contorno;
        int esperado;
    } casos[] = {
        {"una arista 0,3 mm fuera de la cara", {{0.15, 0.1503}, {4.85, 0.1503}, {4.85, 4.85}, {0.15, 4.85}}, 1},
        {"solo un tramo de una cara", {{2, 0.15}, {3, 0.15}, {2.5, 1}}, 1},
        {"lejos de toda cara", {{1, 1}, {4, 1}, {4, 4}, {1, 4}}, 0},
        {"a lo largo del eje, no de la cara", {{0, 0}, {5, 0}, {5, 5}, {0, 5}}, 0},
        {"en la prolongación de una cara", {{5.5, 0.15}, {7, 0.15}, {7, 1}}, 0},
    };
    for (const Caso &c : casos) {
        lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        recs[0] = l_crear();
        for (auto &[x, y] : c.contorno) l_insertar_cola(p_crea(x, y), recs[0]);
        pa_asigna_recs(recs, 1, pa, CIERTO);
        EXPECT_EQ(pa_comprueba_caras_vigas(pa), c.esperado) << c.que;
    }
    // A good outer contour with a hole that follows no face fails.
    lista_t **recs = (lista_t **)mem_calloc(2, sizeof(lista_t *));
    recs[0] = cuadrado(0.15, 0.15, 4.85, 4.85);
    recs[1] = cuadrado(2, 2, 3, 3);
    pa_asigna_recs(recs, 2, pa, CIERTO);
    EXPECT_EQ(pa_comprueba_caras_vigas(pa), 0);
}

TEST_F(Losa, IndiceDeCajasContestaComoLaBusqueda)
{
    // Two panels of equal area overlapping, a small one inside both.
    panyo_t *pa[3];
    const double c[3][4] = {{0, 0, 4, 4}, {2, 2, 6, 6}, {2.5, 2.5, 3.5, 3.5}};
    for (int i = 0; i < 3; i++) {
        pa[i] = panyo(PANYO_LOSA, {});
        lista_t **r = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        r[0] = cuadrado(c[i][0], c[i][1], c[i][2], c[i][3]);
        pa_asigna_recs(r, 1, pa[i], CIERTO);
    }
    indice_panyos_t *ind = indpa_crea(pl_panyos(pl_));
    const punto_t casos[] = {{3, 3}, {1, 1}, {2.2, 2.2}, {5, 5}, {9, 9}, {4, 4}, {0, 0}};
    const panyo_t *esperado[] = {pa[2], pa[0], pa[0], pa[1], NULL, pa[0], pa[0]};
    for (size_t k = 0; k < sizeof casos / sizeof casos[0]; k++) {
        EXPECT_EQ(indpa_busca_panyo_en_punto(ind, &casos[k]), esperado[k]) << k;
        EXPECT_EQ(indpa_busca_panyo_en_punto(ind, &casos[k]), pa_busca_panyo_en_punto(&casos[k], pl_panyos(pl_))) << k;
    }
    for (double x = -0.5; x < 6.6; x += 0.25)
        for (double y = -0.5; y < 6.6; y += 0.25) {
            const punto_t p{x, y};
            EXPECT_EQ(indpa_busca_panyo_en_punto(ind, &p), pa_busca_panyo_en_punto(&p, pl_panyos(pl_))) << x << "," << y;
        }
    indpa_libera(ind);
}

/* ---------------------------------------------------------------- slab edges */

class Bordes : public ::testing::Test {
protected:
    void TearDown() override { bpl_libera_bordes(b_); }
    // The 10 m square; with hueco the opening (4, 4)-(6, 6), with isla the
    // island (4.5, 4.5)-(5.5, 5.5) inside it.
    void borde(bool hueco, bool isla)
    {
        b_ = arr_Crear(0, elem_PUNTERO, 0);
        borde_pl_t *b = (borde_pl_t *)mem_calloc(1, sizeof(borde_pl_t));
        b->exterior = cuadrado(0, 0, 10, 10);
        b->huecos = arr_Crear(0, elem_PUNTERO, 0);
        if (hueco) {
            borde_hueco_t *h = (borde_hueco_t *)mem_calloc(1, sizeof(borde_hueco_t));
            h->hueco = cuadrado(4, 4, 6, 6);
            h->noHuecos = arr_Crear(0, elem_PUNTERO, 0);
            if (isla) arr_AnyadirPuntero(h->noHuecos, cuadrado(4.5, 4.5, 5.5, 5.5));
            arr_AnyadirPuntero(b->huecos, h);
        }
        arr_AnyadirPuntero(b_, b);
    }
    array_t *b_ = NULL;
};

TEST_F(Bordes, TramosDeUnSegmento)
{
    struct Caso {
        bool hueco, isla;
        punto_t p, q;
        std::vector<double> xs;   // ends of the pieces, along x
        bool primero, ultimo;
    } casos[] = {
        {false, false, {1, 5}, {3, 5}, {1, 3}, true, true},
        {false, false, {0, 5}, {3, 5}, {0, 3}, false, true},
        {true, false, {1, 5}, {9, 5}, {1, 4, 6, 9}, true, true},
        {true, true, {1, 5}, {9, 5}, {1, 4, 4.5, 5.5, 6, 9}, true, true},
        {true, true, {20, 5}, {30, 5}, {}, false, false},
    };
    for (const Caso &c : casos) {
        bpl_libera_bordes(b_);
        borde(c.hueco, c.isla);
        BOOL primero = !c.primero, ultimo = !c.ultimo;
        array_t *t = bpl_tramos_dentro(&c.p, &c.q, b_, &primero, &ultimo);
        ASSERT_EQ(arr_GetNumElementos(t), c.xs.size()) << c.p.x << " " << c.q.x;
        for (size_t i = 0; i < c.xs.size(); i++) EXPECT_NEAR(((punto_t *)arr_GetPuntero(t, (uint32_t)i))->x, c.xs[i], 1e-9);
        EXPECT_EQ(primero != FALSO, c.primero) << c.p.x;
        EXPECT_EQ(ultimo != FALSO, c.ultimo) << c.p.x;
        bpl_libera_puntos(t);
    }
}

class ContornosVl : public Losa {};

TEST_F(ContornosVl, CorteDeVigaYPilarEnUnPuntoDejaLaViga)
{
    viga_t *v = viga(VPLANA, 0.3, {apoyo(APO_VIGA, 0, 0), apoyo(APO_VIGA, 5, 0)}, 0.5);
    bigpilar_t *bp = pilar(9, 9);
    // Square outline 0..4; the edge from (4, 0) is a column face, the one
    // ending there a beam face: the line y = x cuts both at the corner.
    lista_t *vls = l_crear();
    const punto_t p[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    l_insertar_cola(rpa_crea_vl(VL_VIGA, v, &p[0]), vls);
    l_insertar_cola(rpa_crea_vl(VL_PILAR, bp, &p[1]), vls);
    l_insertar_cola(rpa_crea_vl(VL_VIGA, v, &p[2]), vls);
    l_insertar_cola(rpa_crea_vl(VL_VIGA, v, &p[3]), vls);
    lista_t *contornos = l_crear();
    l_insertar_cola(vls, contornos);
    const punto_t a{-1, 1}, b{5, 1};
    lista_t *t = vl_tramos_dentro(&a, &b, contornos, vl_elemento_menor);
    ASSERT_EQ(l_longitud(t), 2);
    EXPECT_NEAR(((vl_t *)l_cabeza(t))->punto.x, 0, 1e-9);
    EXPECT_EQ(((vl_t *)l_cola(t))->vlTipo, VL_PILAR);
    rpa_libera_vls(t);
    // Through the corner (4, 4): a beam edge and a column edge meet there.
    const punto_t c{0, 8}, d{8, 0};
    t = vl_tramos_dentro(&c, &d, contornos, vl_elemento_menor);
    for (nodo_lista_t *n = l_primero(t); n != NULL; n = l_siguiente(n, t)) EXPECT_EQ(((vl_t *)l_dato(n))->vlTipo, VL_VIGA);
    rpa_libera_vls(t);
    const punto_t centro{2, 2}, fuera{6, 6};
    EXPECT_NE(vl_punto_dentro(&centro, contornos, 0), 0);
    EXPECT_EQ(vl_punto_dentro(&fuera, contornos, 0), 0);
    rpa_libera_vert_losa(contornos);
}

/* ---------------------------------------------------------------- rib grid */

TEST_F(Losa, PosicionEnLaReticula)
{
    panyo_t *uni = cuadro(PANYO_UNIDIR, 0, 0, 5, 5);
    uni->entre = 70;   // 0.70 m across the joists
    uni->punto = punto_t{1, 1};
    struct {
        punto_t p;
        BOOL cuadrada;
        int32_t nx, ny;
        double rx, ry;
    } casos[] = {
        {{1.70, 1}, FALSO, 0, 0, 0, 0},                 // one module along: no module along the joists
        {{1.70, 1}, CIERTO, 1, 0, 0, 0},
        {{1, 1 + 0.99996 * 0.70}, FALSO, 0, 1, 0, 0},   // the allowance of 0.00005 modules
        {{1, 1.35}, FALSO, 0, 0, 0, 0.35},
    };
    for (auto &c : casos) {
        int32_t nx = -9, ny = -9;
        double rx = -9, ry = -9;
        pa_posicion_en_reticula(&c.p, uni, c.cuadrada, &nx, &ny, &rx, &ry);
        EXPECT_EQ(nx, c.nx) << c.p.x << "," << c.p.y;
        EXPECT_EQ(ny, c.ny) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(rx, c.rx, 1e-9);
        EXPECT_NEAR(ry, c.ry, 1e-9);
    }
}

TEST_F(Losa, ReticulasCompatiblesYMisma)
{
    panyo_t *r1 = cuadro(PANYO_RETICULAR, 0, 0, 5, 5), *r2 = cuadro(PANYO_RETICULAR, 5, 0, 10, 5);
    panyo_t *ab = cuadro(PANYO_ABACO, 0, 5, 5, 10), *uni = cuadro(PANYO_UNIDIR, 5, 5, 10, 10);
    panyo_t *l1 = cuadro(PANYO_LOSA, 0, 10, 5, 15), *l2 = cuadro(PANYO_LOSA, 5, 10, 10, 15);
    for (panyo_t *pa : {r1, r2, ab}) pa->reticula[0] = pa->reticula[1] = 800;
    r1->punto = punto_t{0, 0};
    ab->punto = punto_t{0.8, 1.6};
    r2->punto = punto_t{0, 0.4};   // shifted half a module across
    EXPECT_FALSE(pa_reticulas_compatibles(r1, r2, 0.0001));
    r2->punto = punto_t{0, 0.8};
    EXPECT_TRUE(pa_reticulas_compatibles(r1, r2, 0.0001));
    EXPECT_TRUE(pa_misma_reticula(r1, ab));
    EXPECT_FALSE(pa_misma_reticula(r1, uni));
    l1->angulo = 0;
    l2->angulo = 2 * M_PI - 0.00001;
    EXPECT_TRUE(pa_misma_reticula(l1, l2));
    ab->angulo = 0.1;
    EXPECT_FALSE(pa_misma_reticula(r1, ab));
}

// ---------------------------------------------------------------- reinforcement zones laid on the slab

// Three bottom bars 0.5 m apart over a 5 m panel: every bar runs from slab
// edge to slab edge (the beams' outer faces), pulled back by the beams'
// side cover and hooked at both ends.
TEST_F(Losa, BarrasDeUnaZonaSobreLaLosa)
{
    cuadro(PANYO_LOSA, 0, 0, 5, 5);
    array_t *bordes = bpl_bordes_planta(pl_, 0);
    const datos_ref_barras_t datos = {ARM_INFERIOR, 0, 1, 2, 50, 7};
    const punto_t org{-1, 1}, ext{6, 1}, limite{0, 2};
    refuerzo_arm_forjado_t *raf = NULL;
    const std::vector<std::string> cajas = prueba_informes([&] {
        raf = raf_crea_barras(&org, &ext, &limite, &datos, bordes, pl_, "Z");
    });
    ASSERT_NE(raf, nullptr) << (cajas.empty() ? "" : cajas.front());
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    const ref_barras_t *rb = (const ref_barras_t *)raf->refuerzo;
    ASSERT_EQ(rb->nBarras, 3);
    const double w = vdef_recubrimiento(0, FALSO, &vdefObra) / 100.0;
    for (int i = 0; i < 3; i++) {
        const barra_ref_t &b = rb->barras[i];
        EXPECT_NEAR(b.org.y, 1 + 0.5 * i, 1e-9);
        EXPECT_NEAR(b.org.x, -0.15 + w, 1e-9) << i;
        EXPECT_NEAR(b.ext.x, 5.15 - w, 1e-9) << i;
        EXPECT_EQ(b.patas[0], 7);
        EXPECT_EQ(b.patas[1], 7);
    }
    raf_libera(raf);
    // limite on the bars' line: one bar; the bar's start inside the slab
    // keeps its point and no hook
    const punto_t dentro{1, 1};
    raf = raf_crea_barras(&dentro, &ext, &dentro, &datos, bordes, pl_, "Z");
    ASSERT_NE(raf, nullptr);
    rb = (const ref_barras_t *)raf->refuerzo;
    ASSERT_EQ(rb->nBarras, 1);
    EXPECT_NEAR(rb->barras[0].org.x, 1.0, 1e-9);
    EXPECT_EQ(rb->barras[0].patas[0], 0);
    EXPECT_EQ(rb->barras[0].patas[1], 7);
    raf_libera(raf);
    bpl_libera_bordes(bordes);
}

// A zone whose bars leave the slab, or cross an opening, is not made; its
// message names the zone.  Laying again keeps a zone that can no longer be
// laid and lays the others afresh.
TEST_F(Losa, ZonasQueNoSeColocan)
{
    panyo_t *hueco = NULL;
    con_hueco(&hueco);
    array_t *bordes = bpl_bordes_planta(pl_, 0);
    const datos_ref_barras_t datos = {ARM_SUPERIOR, 0, 1, 2, 50, 7};
    struct Caso {
        punto_t org, ext, limite;
    } casos[] = {
        {{20, 20}, {25, 20}, {20, 21}},   // outside the slab
        {{1, 5}, {9, 5}, {1, 5.5}},       // across the opening
    };
    const uint16_t vivas = raf_numero();
    for (const Caso &c : casos) {
        refuerzo_arm_forjado_t *raf = NULL;
        const std::vector<std::string> cajas = prueba_informes([&] {
            raf = raf_crea_barras(&c.org, &c.ext, &c.limite, &datos, bordes, pl_, "ZONA-X");
        });
        EXPECT_EQ(raf, nullptr) << c.org.x;
        ASSERT_EQ(cajas.size(), 1u) << c.org.x;
        EXPECT_NE(cajas[0].find("Zona de refuerzo ZONA-X:"), std::string::npos) << cajas[0];
        EXPECT_EQ(raf_numero(), vivas);
    }
    // one zone that still fits, with a bar spoilt, and one that no longer does
    const punto_t o{1, 1}, e{9, 1}, l{1, 2};
    refuerzo_arm_forjado_t *buena = raf_crea_barras(&o, &e, &l, &datos, bordes, pl_, "Z");
    ASSERT_NE(buena, nullptr);
    ref_barras_t *rb = (ref_barras_t *)buena->refuerzo;
    const barra_ref_t antes = rb->barras[0];
    rb->barras[0].org = punto_t{3, 3};
    ref_barras_t *fuera = rb_crea(&datos, &casos[0].org, &casos[0].ext, &casos[0].limite);
    fuera->nBarras = 1;
    fuera->barras = (barra_ref_t *)mem_calloc(1, sizeof(barra_ref_t));
    fuera->barras[0] = {casos[0].org, casos[0].ext, {1, 1}};
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(zonas, buena);
    arr_AnyadirPuntero(zonas, raf_crea(REF_ARM_BARRAS, fuera));
    pl_asigna_refuerzosArmForjado(zonas, pl_);
    BOOL todas = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] { todas = raf_rehacer_refuerzos(bordes, pl_); });
    EXPECT_FALSE(todas);
    // the one-way panel the good zone crosses is said; the zone that fails names itself
    std::string todo;
    for (const std::string &c : cajas) todo += c + "\n";
    EXPECT_EQ(cajas.size(), 2u) << todo;
    EXPECT_NE(todo.find("forjados unidireccionales"), std::string::npos) << todo;
    EXPECT_NE(todo.find("(20.00, 20.00) - (25.00, 20.00) - (20.00, 21.00): una barra queda fuera"), std::string::npos)
        << todo;
    rb = (ref_barras_t *)buena->refuerzo;
    EXPECT_NEAR(rb->barras[0].org.x, antes.org.x, 1e-9);
    EXPECT_NEAR(rb->barras[0].org.y, antes.org.y, 1e-9);
    EXPECT_EQ(fuera->nBarras, 1);   // kept as it was
    EXPECT_EQ(fuera->barras[0].patas[0], 1);
    bpl_libera_bordes(bordes);
}

} // namespace
