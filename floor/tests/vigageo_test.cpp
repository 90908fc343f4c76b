// Tests of beam geometry and searches: outline arrays, ends, angle, axes,
// side-line ends with special points, the nearest beam with each filter,
// beams at a support or a column, and the small geometric tests.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include "prueba_planta.h"
#include "velkspy.h"
#include "vigageo.h"
#include "vigmuro.h"

// Runs f with the reports collected and gives how many came, so a test can require exactly one for
// a bad call. Expectations inside f still run, so the value returned by the bad call is checked as
// well.
static int cuenta_informes(const std::function<void()> &f) { return (int)prueba_informes(f).size(); }

class VigaGeo : public PruebaPlanta {
protected:
    // The base set-up comes first, then the floor is made, so that each test starts with pl_ ready
    // and the beam builders have a floor to add to.
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
    viga_t *recta(tipoViga_t tipo, double x0, double y0, double x1, double y1, double ancho = 0.3)
    {
        return viga(tipo, ancho, {apoyo(APO_NADA, x0, y0), apoyo(APO_NADA, x1, y1)});
    }
    // The array comes from mem_malloc because the beam takes it over: each vi_asigna_puntos call
    // keeps the new array and hands back the previous one, which the caller releases with
    // mem_free. A stack array would break that exchange.
    static punto_t *puntos(std::initializer_list<punto_t> l)
    {
        punto_t *p = (punto_t *)mem_malloc(l.size() * sizeof(punto_t));
        size_t i = 0;
        for (const punto_t &q : l) p[i++] = q;
        return p;
    }
};

TEST_F(VigaGeo, SinTrozosNoHayExtremos)
{
    datosSeccionViga s = seccion(VPLANA, 0.3);
    // This beam has no pieces and is made without the fixture's builders, so the test frees it
    // itself with vi_libera.
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    EXPECT_EQ(vi_apoyo_origen(vi), nullptr);
    EXPECT_EQ(vi_apoyo_extremo(vi), nullptr);
    EXPECT_EQ(vi_punto_origen(vi), nullptr);
    EXPECT_EQ(vi_punto_extremo(vi), nullptr);
    vi_libera(vi);
    viga_t *v = recta(VPLANA, 0, 0, 0, 5);
    EXPECT_DOUBLE_EQ(vi_angulo(v), M_PI / 2);
    // Angles run from 0 up to a full turn: the direction (-1, -1) gives 5π/4, not the -3π/4 that
    // atan2 would return.
    EXPECT_DOUBLE_EQ(vi_angulo(recta(VPLANA, 0, 0, -1, -1)), 5 * M_PI / 4);
}

// Follows the ownership of the outline through first assignment, replacement, refusal, copy and
// clearing. The count and the array change together, so every later index is judged against the
// newest count.
TEST_F(VigaGeo, ContornoSeAsignaYDevuelveElAnterior)
{
    viga_t *vi = recta(VPLANA, 0, 0, 5, 0);
    // Nothing was assigned before, so there is no earlier array to hand back.
    EXPECT_EQ(vi_asigna_puntos_org(puntos({{0, 0.15}, {0, -0.15}}), 2, vi), nullptr);
    punto_t *viejo = vi_asigna_puntos_org(puntos({{0, 0.2}, {0, -0.2}, {0.1, 0}}), 3, vi);
    ASSERT_NE(viejo, nullptr);
    mem_free(viejo);
    uint16_t no, ne;
    vi_num_puntos(vi, &no, &ne, NULL, NULL);
    EXPECT_EQ(no, 3);
    EXPECT_EQ(ne, 0);
    EXPECT_EQ(vi_punto_org(vi, 2)->x, 0.1);
    // With 3 points the last index is 2; index 3 is reported once and gives null instead of
    // reading past the array.
    EXPECT_EQ(cuenta_informes([&] { EXPECT_EQ(vi_punto_org(vi, 3), nullptr); }), 1);
    punto_t *cuatro = puntos({{0, 0}, {1, 0}, {2, 0}});
    // Three special points are refused with one report. The same array comes back and the count
    // stays 0, so the caller still owns it and must free it.
    EXPECT_EQ(cuenta_informes([&] { EXPECT_EQ(vi_asigna_puntos_esp(cuatro, 3, vi), cuatro); }), 1);
    mem_free(cuatro);
    EXPECT_EQ(vi_num_puntos_esp(vi), 0);
    punto_t *c = vi_copia_puntos(vi_puntos_org(vi), 3);
    EXPECT_EQ(c[1].y, -0.2);
    mem_free(c);
    EXPECT_EQ(vi_copia_puntos(NULL, 0), nullptr);
    // Assigning null with count 0 clears the origin outline; the array handed back is the
    // three-point one, freed here.
    mem_free(vi_asigna_puntos_org(NULL, 0, vi));
    vi_num_puntos(vi, &no, NULL, NULL, NULL);
    EXPECT_EQ(no, 0);
}

TEST_F(VigaGeo, LimitesYPuntoDeCadaLado)
{
    viga_t *vi = recta(VPLANA, 0, 0, 5, 0);
    double alto, bajo, izq, der;
    vi_limites(&alto, &bajo, &izq, &der, vi);
    // With no outline points the limits keep their starting values, -DBL_MAX for a maximum and
    // DBL_MAX for a minimum, so a caller can't use them as coordinates.
    EXPECT_EQ(alto, -DBL_MAX);
    EXPECT_EQ(izq, DBL_MAX);
    vi_asigna_puntos_org(puntos({{0, 0.15}, {0, -0.15}, {-0.1, 0.3}}), 3, vi);
    vi_asigna_puntos_ext(puntos({{5, 0.15}, {5.2, -0.15}}), 2, vi);
    segViga_t *s = (segViga_t *)mem_malloc(2 * sizeof(segViga_t));
    // A segment holds two point numbers, not coordinates. These two form the chain 1, 0, 2: side 0
    // then gives point 2, where the chain finishes, and side 1 gives point 0, which both segments
    // share.
    s[0] = {1, 0};
    s[1] = {0, 2};
    vi_asigna_segs_org(s, 2, vi);
    vi_limites(&alto, &bajo, &izq, &der, vi);
    // Both ends count towards the limits: 0.3 and -0.1 come from the third origin point, 5.2 from
    // the second far-end point.
    EXPECT_EQ(alto, 0.3);
    EXPECT_EQ(bajo, -0.15);
    EXPECT_EQ(izq, -0.1);
    EXPECT_EQ(der, 5.2);
    EXPECT_EQ(vi_puntos_lado(vi, CIERTO, 0), vi_punto_org(vi, 2));
    EXPECT_EQ(vi_puntos_lado(vi, CIERTO, 1), vi_punto_org(vi, 0));
    EXPECT_EQ(vi_puntos_lado(vi, FALSO, 0), nullptr);   // no end segments
}

TEST_F(VigaGeo, VigaMasCercanaConCadaFiltro)
{
    viga_t *abaco = recta(BABACO, 0, 1, 5, 1);         // nearest to (2, 0)
    viga_t *pant = recta(VPIL_PANTALLA, 0, -1, 5, -1); // as near
    recta(VPLANA, 0, 3, 5, 3);
    // At distance 2 this is the nearest plain beam, but it is added after the one at distance 3,
    // so filter 0 has to compare distances and can't stop at the first match. It must also pass
    // over the two beams at distance 1, which are of other types.
    viga_t *plana = recta(VPLANA, 0, 2, 5, 2);
    datosSeccionViga sm = seccion(VMURO_OBRA, 0.3);
    vsec_inicia_muro(&sm, 4);
    viga_t *mur = viga(sm, {apoyo(APO_NADA, 0, 6), apoyo(APO_NADA, 5, 6)});
    punto_t p = {2, 0};
    struct {
        int8_t filtro;
        viga_t *esperada;
    } casos[] = {{0, plana}, {1, abaco}, {2, abaco}, {3, pant}, {4, mur}, {5, nullptr}, {-1, nullptr}};
    for (auto &c : casos) {
        SCOPED_TRACE((int)c.filtro);
        EXPECT_EQ(vi_viga_mas_cercana(&p, pl_->vigas, c.filtro), c.esperada);
    }
    lista_t *vacia = l_crear();
    EXPECT_EQ(vi_viga_mas_cercana(&p, vacia, 0), nullptr);
    l_destruir(vacia);
}

// Both beams lie 1 m from (2, 0). A later beam replaces the one found only if it is strictly
// nearer, so the order of the list settles a tie.
TEST_F(VigaGeo, EmpateGanaLaPrimeraDeLaLista)
{
    viga_t *a = recta(VPLANA, 0, 1, 5, 1);
    recta(VPLANA, 0, -1, 5, -1);
    punto_t p = {2, 0};
    EXPECT_EQ(vi_viga_mas_cercana(&p, pl_->vigas, 0), a);
}

TEST_F(VigaGeo, VigasDeUnApoyoUnaVezCadaUna)
{
    bigpilar_t *bp = pilar(0, 0);
    bigpilar_t *otro = pilar(10, 0);
    // A beam that starts and ends at the same column, one through it, one elsewhere.
    viga_t *lazo = viga(VPLANA, 0.3, {bp, apoyo(APO_NADA, 3, 3), bp});
    viga_t *sale = viga(VPLANA, 0.3, {bp, apoyo(APO_NADA, 0, 5)});
    viga(VPLANA, 0.3, {otro, apoyo(APO_NADA, 10, 5)});
    // The list belongs to the caller, and destroying it leaves the beams alone: they are used
    // again below. The looped beam touches the column at both ends but must appear once, hence a
    // length of 2.
    lista_t *l = ap_vigas_del_apoyo(lazo->trozos_viga[0]->apOrg, pl_->vigas);
    ASSERT_EQ(l_longitud(l), 2);
    EXPECT_EQ(l_dato(l_primero(l)), lazo);
    EXPECT_EQ(l_dato(l_ultimo(l)), sale);
    l_destruir(l);
    // At a beam support: the beams of its pieces once each, in piece order.
    apoyo_t *m = lazo->trozos_viga[0]->apExt;
    // Passing the same support m, not a new one at the same point, is what ties this beam to the
    // loop.
    viga_t *cruza = viga(VPLANA, 0.3, {m, apoyo(APO_NADA, 6, 3)});
    l = ap_vigas_del_apoyo(m, pl_->vigas);
    ASSERT_EQ(l_longitud(l), 2);
    EXPECT_EQ(l_dato(l_primero(l)), lazo);
    EXPECT_EQ(l_dato(l_ultimo(l)), cruza);
    l_destruir(l);
    // The end pieces at the column: the loop's first piece only (its origin is there).
    lista_t *t = vi_vigas_de_pilar(bp, pl_->vigas);
    ASSERT_EQ(l_longitud(t), 2);
    EXPECT_EQ(l_dato(l_primero(t)), lazo->trozos_viga[0]);
    EXPECT_EQ(l_dato(l_ultimo(t)), sale->trozos_viga[0]);
    // The one-pass form gives the same for every column.
    lista_t **todas = vi_vigas_de_pilares(pl_->pilares, pl_->vigas);
    // The result is an array with one list per column, in the order of pl_->pilares: index 0 is bp
    // and index 1 is otro. The caller destroys each list and then frees the array.
    ASSERT_NE(todas, nullptr);
    ASSERT_EQ(l_longitud(todas[0]), 2);
    EXPECT_EQ(l_dato(l_primero(todas[0])), lazo->trozos_viga[0]);
    EXPECT_EQ(l_dato(l_ultimo(todas[0])), sale->trozos_viga[0]);
    EXPECT_EQ(l_longitud(todas[1]), 1);
    l_destruir(todas[0]);
    l_destruir(todas[1]);
    mem_free(todas);
    l_destruir(t);
    // This column is added only now, after the array was built for two columns. A column with no
    // beams gives null, not an empty list, so callers must test for it.
    EXPECT_EQ(vi_vigas_de_pilar(pilar(50, 50), pl_->vigas), nullptr);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(VigaGeo, EjeDeUnaVigaDeMuroAsimetrica)
{
    datosSeccionViga s = seccion(VMURO_OBRA, 0.30);
    // This call has to come before the widths are set, because they are written through s.datos.
    vsec_inicia_muro(&s, 3);
    s.ancho = 0.30;
    s.datos->anchoIzq = 0.20;
    s.datos->anchoDer = 0.10;
    viga_t *vi = viga(s, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    punto_t o, e;
    // The axis is the middle of the real width, not the line of the supports. With 0.20 on the
    // left and 0.10 on the right it moves by (0.20 - 0.10) / 2 = 0.05 to the left.
    vi_eje(vi, NULL, NULL, &o, &e);
    EXPECT_NEAR(o.x, 0.0, 1e-12);
    EXPECT_NEAR(o.y, 0.05, 1e-12);   // to the left of a beam running along +x
    EXPECT_NEAR(e.y, 0.05, 1e-12);
    viga_t *p = recta(VPLANA, 0, 0, 0, 5);
    vi_eje(p, NULL, NULL, &o, &e);
    EXPECT_EQ(o.x, 0.0);
    EXPECT_EQ(e.y, 5.0);
    // The web of a downstand beam with a wider right flange moves left.
    datosSeccionViga t = seccion(VT_CANTOF, 0.30, 0.6);
    t.alaDer = 0.4;
    viga_t *d = viga(t, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    punto_t a = {0, 0}, b = {5, 0};
    // The points are moved in place: a right flange of 0.4 shifts the web by 0.4 / 2 = 0.2 to the
    // left.
    vi_eje_alma(d, &a, &b);
    EXPECT_NEAR(a.y, 0.2, 1e-12);
    // The two input points go together, both given or both null; giving just one is reported.
    EXPECT_EQ(cuenta_informes([&] { vi_eje(p, &a, NULL, &o, &e); }), 1);
}

TEST_F(VigaGeo, LadoYSemiancho)
{
    datosSeccionViga s = seccion(VMURO_OBRA, 0.30);
    vsec_inicia_muro(&s, 3);
    s.ancho = 0.30;
    s.datos->anchoIzq = 0.20;
    s.datos->anchoDer = 0.10;
    viga_t *vi = viga(s, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    punto_t izq = {2, 1}, der = {2, -1};
    // Sides are judged looking along the beam from origin to end: 1 is the right, 2 the left. The
    // half width then follows the side of the point, so the two halves may differ.
    EXPECT_EQ(vi_lado_punto(&der, vi), 1);
    EXPECT_EQ(vi_lado_punto(&izq, vi), 2);
    EXPECT_DOUBLE_EQ(vi_semiancho_lado(&izq, vi), 0.20);
    EXPECT_DOUBLE_EQ(vi_semiancho_lado(&der, vi), 0.10);
}

TEST_F(VigaGeo, PuntosEspecialesEnLosLadosDeVigasConCanto)
{
    datosSeccionViga s = seccion(VCELOSIA, 0.3, 0.5);
    viga_t *vi = viga(s, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 5, 0)});
    vi_asigna_puntos_org(puntos({{0, 0.15}, {0, -0.15}}), 2, vi);
    vi_asigna_puntos_ext(puntos({{5, 0.15}, {5, -0.15}}), 2, vi);
    punto_t *org[4], *ext[4];
    // The arrays receive pointers into the beam's own point arrays, which is why the checks
    // compare addresses. Entries for sides the beam lacks, such as org[2], are set to null.
    vi_extremos_lados(vi, org, ext);
    EXPECT_EQ(org[0], vi_punto_org(vi, 0));
    EXPECT_EQ(ext[1], vi_punto_ext(vi, 1));
    EXPECT_EQ(org[2], nullptr);
    // The four special points go in pairs by side: 0 and 1 are the origin and far end of side 0, 2
    // and 3 those of side 1. A point at -DBL_MAX counts as unused.
    vi_asigna_puntos_esp(puntos({{0.1, 0.15}, {4.9, 0.15}, {-DBL_MAX, -DBL_MAX}, {4.8, -0.15}}), 4, vi);
    vi_extremos_lados(vi, org, ext);
    EXPECT_EQ(org[0], vi_punto_esp(vi, 0));
    EXPECT_EQ(ext[0], vi_punto_esp(vi, 1));
    EXPECT_EQ(org[1], vi_punto_org(vi, 1));   // unused special point: the outline point stays
    EXPECT_EQ(ext[1], vi_punto_esp(vi, 3));
    // A downstand beam keeps its outline unless downstands are included.
    vi->secViga.tipoViga = VT_CANTOF;
    vi_extremos_lados(vi, org, ext);
    EXPECT_EQ(org[0], vi_punto_org(vi, 0));
    vi_extremos_lados_op(vi, org, ext, CIERTO, FALSO, FALSO);
    EXPECT_EQ(org[0], vi_punto_esp(vi, 0));
}

TEST_F(VigaGeo, PanyosDeUnaVigaYBalasto)
{
    apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_NADA, 5, 0), *c = apoyo(APO_NADA, 10, 0);
    viga_t *vi = viga(VCIMENTACION, 0.4, {a, b, c});
    EXPECT_EQ(vi_panyos(vi), nullptr);
    panyo_t *l1 = panyo(PANYO_LOSA_CIMENTACION, {{vi->trozos_viga[0], LADO_TRV_IZQ}, {vi->trozos_viga[1], LADO_TRV_IZQ}});
    l1->moduloBalasto = 5000;
    panyo_t *l2 = panyo(PANYO_LOSA_CIMENTACION, {{vi->trozos_viga[1], LADO_TRV_DER}});
    l2->moduloBalasto = 8000;
    lista_t *p = vi_panyos(vi);
    ASSERT_EQ(l_longitud(p), 2);
    // The first slab lies along both pieces yet is listed once, so the length is 2 and not 3.
    EXPECT_EQ(l_dato(l_primero(p)), l1);
    l_destruir(p);
    lista_t *vigas = l_crear();
    l_insertar_cola(vi, vigas);
    BOOL distintos = FALSO, sostenidas = FALSO;
    EXPECT_DOUBLE_EQ(vi_balasto_losas(vigas, &distintos, &sostenidas), 8000);
    EXPECT_TRUE(distintos);
    EXPECT_TRUE(sostenidas);
    l2->moduloBalasto = 5000;
    // The flag distintos is still true from the call before, so a false result shows that the
    // function clears it itself and does not only set it.
    vi_balasto_losas(vigas, &distintos, &sostenidas);
    EXPECT_FALSE(distintos);
    l_destruir(vigas);
}

TEST_F(VigaGeo, PequenyasPruebas)
{
    // The limit of 300 belongs to the range, for either sign and for each coordinate on its own.
    punto_t dentro = {300, -300}, fuera = {300.001, 0}, abajo = {0, -300.5};
    EXPECT_FALSE(vi_punto_fuera_de_rango(&dentro));
    EXPECT_TRUE(vi_punto_fuera_de_rango(&fuera));
    EXPECT_TRUE(vi_punto_fuera_de_rango(&abajo));
    // The rows go through the choices in order: a-b horizontal, c-d not horizontal, and last c-d
    // horizontal, where the answer is true when dx and dy of a-b fall on the same side of zero.
    struct {
        punto_t a, b, c, d;
        bool res;
    } sentidos[] = {
        {{0, 0}, {1, 0}, {0, 0}, {1, 5}, true},    // a-b horizontal: x(c) < x(d)
        {{0, 0}, {1, 1}, {3, 0}, {0, 1}, true},    // c-d not horizontal: dy > 0
        {{0, 0}, {1, 1}, {0, 0}, {1, 0}, true},    // dy > 0, dx > 0
        {{0, 0}, {-1, 1}, {0, 0}, {1, 0}, false},  // dy > 0, dx <= 0
        {{0, 0}, {1, -1}, {0, 0}, {1, 0}, false},  // dy <= 0, dx > 0
        {{0, 0}, {-1, -1}, {0, 0}, {1, 0}, true},  // dy <= 0, dx <= 0
    };
    for (auto &s : sentidos) EXPECT_EQ(vi_sentido_positivo(&s.a, &s.b, &s.c, &s.d), s.res);
}

TEST_F(VigaGeo, TextoDeCoordenadasSeCortaAlBuffer)
{
    viga_t *vi = recta(VPLANA, 1.234, 2, 3, 4.5);
    char buf[64];
    vi_texto_coordenadas(vi, NULL, NULL, sizeof buf, buf);
    EXPECT_STREQ(buf, "(1.23, 2.00) - (3.00, 4.50)");
    char corto[10];
    // The filler shows any write beyond the 8 bytes announced: 7 characters and the terminator
    // fit, so the text stops at "(1.23, " and corto[8] must keep its x.
    memset(corto, 'x', sizeof corto);
    EXPECT_EQ(cuenta_informes([&] { vi_texto_coordenadas(vi, NULL, NULL, 8, corto); }), 1);
    EXPECT_STREQ(corto, "(1.23, ");
    EXPECT_EQ(corto[8], 'x');   // nothing past the size given
    punto_t o = {-1, 0}, e = {0, 0};
    // With no beam the two points given are used for the text instead.
    vi_texto_coordenadas(NULL, &o, &e, sizeof buf, buf);
    EXPECT_STREQ(buf, "(-1.00, 0.00) - (0.00, 0.00)");
}
