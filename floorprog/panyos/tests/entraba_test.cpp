// Tests of the creation of drop panels in waffle panels.
#include "entraba.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "aliviga.h"
#include "alivigas.h"
#include "alviact.h"
#include "borraba.h"
#include "mv2.h"
#include "murobra.h"
#include "obra.h"
#include "textuni.h"
#include "trozovig.h"
#include "velkmsg.h"
#include "vigmuro.h"
#include "ptv.h"
#include "prueba_abacos_planta.h"
#include "pvt.h"
#include "recintos.h"
#include "velknomb.h"

class CreaAbaco : public PruebaAbacos {
protected:
    // Each record of the floor names ab and nothing else.
    void solo_registran(panyo_t *ab)
    {
        for (int id = 1; id <= (int)arr_GetNumElementos(pl_->abacos); id++) {
            uint16_t n = 0;
            panyo_t **p = ab_panyos(id, &n, pl_);
            ASSERT_EQ(n, 1) << id;
            EXPECT_EQ(p[0], ab) << id;
        }
    }
};

// A rectangle inside a waffle, touching no beam: four contour beams, one
// drop panel, the waffle keeps the rest with a hole.
TEST_F(CreaAbaco, RectanguloInteriorDaCuatroVigasYUnHueco)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    bigpilar_t *bp = pilar_cuadrado(6, 6);
    punto_t *r[4];
    rectangulo(r, 5.0, 5.0, 7.0, 7.0);
    int16_t entero = -1;
    panyo_t *resto = eab_genera_abaco(r, re, NULL, bp, bp_centro(bp), 0, 0, 1, &arm_, 0, NULL, pl_, &entero);
    libera(r);
    EXPECT_EQ(mensajes(), "");
    EXPECT_EQ(entero, 0);
    EXPECT_EQ(num_vigas(BABACO), 4);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_panyos(PANYO_RETICULAR), 1);
    panyo_t *ab = primero(PANYO_ABACO);
    ASSERT_NE(resto, nullptr);
    EXPECT_TRUE(pa_reticular(resto));
    EXPECT_EQ(pa_reticular_del_abaco(ab), resto);
    EXPECT_EQ(pa_num_recs(resto), 2);
    EXPECT_NEAR(std::fabs(r_area(pa_contorno_exterior(ab), NULL)), 4.0, 0.01);   // faces of lines without width
    EXPECT_EQ(num_registros(), 1);
    uint16_t n = 0;
    panyo_t **p = ab_panyos(1, &n, pl_);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(p[0], ab);
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VPLANA);
    EXPECT_EQ(m_reticular_en_abaco, nullptr);
    EXPECT_EQ(m_etapa, 2);
    CONSISTENTE(pl_);
}

// A rectangle that leaves outside it only a sliver of the waffle, thinner
// than the 5 mm margin of the region the panels are tested against: both
// panels of the cut lie inside, none stays outside as the waffle, so none
// becomes a drop panel.  The contour beam bounds no drop panel: it is
// reported with its ends and becomes an ordinary type-6 beam.
TEST_F(CreaAbaco, TramoQueNoLimitaNingunAbacoPasaATipo6)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    punto_t *r[4];
    rectangulo(r, -1.0, 0.153, 13.0, 13.0);
    const punto_t centro = {6, 6};
    eab_genera_abaco(r, re, NULL, NULL, &centro, 0, 0, 1, &arm_, 0, NULL, pl_, NULL);
    libera(r);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 0);
    EXPECT_EQ(num_vigas(BABACO), 0);
    ASSERT_EQ(num_vigas(VTIPO_6), 1);
    viga_t *vi = NULL;
    for (nodo_lista_t *m = l_primero(pl_->vigas); m != NULL; m = l_siguiente(m, pl_->vigas))
        if (vi_tipo((viga_t *)l_dato(m)) == VTIPO_6) vi = (viga_t *)l_dato(m);
    ASSERT_EQ(vi_num_trozos_viga(vi), 1);
    // From one bottom column to the other, along the sliver.
    for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)}) EXPECT_EQ(ap_tipo(ap), APO_PILAR);
    EXPECT_NEAR(vi_punto_origen(vi)->y, 0.153, 0.001);
    EXPECT_NEAR(vi_punto_extremo(vi)->y, 0.153, 0.001);
    trozo_viga_t *t = vi_trozo_viga(0, vi);
    char esperado[512];
    snprintf(esperado, sizeof esperado, msg_texto_actual(1308), trv_punto_origen(t)->x, trv_punto_origen(t)->y,
             trv_punto_extremo(t)->x, trv_punto_extremo(t)->y);
    EXPECT_EQ(mensajes(), std::string("MENSAJE:\r\n") + esperado + "\r\n");
    EXPECT_EQ(num_registros(), 0) << "no record names no drop panel";
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VPLANA);
    EXPECT_EQ(m_reticular_en_abaco, nullptr);
    CONSISTENTE(pl_);
}

// In a waffle at 45 degrees, a rectangle whose lowest corner lies inside
// the band of the bottom beam, between its face and its axis: its two
// lower sides, carried on to the axis, would cross there.  They end beside
// the beam at their crossings of its face, both on one support of the beam
// at the foot of the corner, and close the drop panel.
TEST_F(CreaAbaco, EsquinaEnLaBandaDeUnaViga)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    re->angulo = M_PI / 4;
    const double s = std::sin(re->angulo), c = std::cos(re->angulo);
    punto_t *r[4] = {p_crea(6, 0.07), p_crea(0, 0), p_crea(6, 2.07), p_crea(0, 0)};
    eab_completa_rectangulo(r[0], r[2], c, s, r[1], r[3]);
    const punto_t centro = {6, 1.07};
    eab_genera_abaco(r, re, NULL, NULL, &centro, 0, s, c, &arm_, 0, NULL, pl_, NULL);
    libera(r);
    EXPECT_EQ(mensajes(), "");
    EXPECT_EQ(num_vigas(VTIPO_6), 0);
    EXPECT_EQ(num_vigas(BABACO), 4);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    panyo_t *ab = primero(PANYO_ABACO);
    punto_t min, max;
    pa_caja(ab, &min, &max);
    const punto_t junto_a_la_cara = {6, 0.16};
    EXPECT_NE(pa_punto_dentro(&junto_a_la_cara, ab), 0) << "down to the beam's face";
    EXPECT_GE(min.y, 0.07 - 0.001);
    EXPECT_NEAR(max.y, 2.07, 0.001);
    EXPECT_NEAR(min.x, 5.0, 0.001);
    EXPECT_NEAR(max.x, 7.0, 0.001);
    // The two lower sides start on one support on the bottom beam's axis.
    std::vector<apoyo_t *> bases;
    for (nodo_lista_t *m = l_primero(pl_->vigas); m != NULL; m = l_siguiente(m, pl_->vigas)) {
        viga_t *vi = (viga_t *)l_dato(m);
        if (vi_tipo(vi) != BABACO) continue;
        for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)})
            if (ap_super_tipo(ap) == APO_VIGA_D2) bases.push_back(ap_apoyo(ap));
    }
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[0], bases[1]);
    EXPECT_NEAR(ap_punto(bases[0])->x, 6.0, 1e-6);
    EXPECT_NEAR(ap_punto(bases[0])->y, 0.0, 1e-6);
    CONSISTENTE(pl_);
}

// The beam type of the configuration is 28 only during a creation: 28
// before gives 6 after, any other type comes back.
TEST_F(CreaAbaco, TipoDeVigaActualRestaurado)
{
    for (tipoViga_t antes : {BABACO, VPLANA}) {
        planta();
        panyo_t *re = reticular(0, 0, 12, 12);
        bigpilar_t *bp = pilar_cuadrado(6, 6);
        confgce_datos_viga_actual()->tipoViga = antes;
        punto_t *r[4];
        rectangulo(r, 5.0, 5.0, 7.0, 7.0);
        eab_genera_abaco(r, re, NULL, bp, bp_centro(bp), 0, 0, 1, &arm_, 0, NULL, pl_, NULL);
        libera(r);
        EXPECT_EQ(num_vigas(BABACO), 4) << antes;
        EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, antes == BABACO ? VTIPO_6 : VPLANA);
        CONSISTENTE(pl_);
    }
}

// A rectangle that cuts nothing and holds a waffle with no other waffle
// connected to it makes nothing.
TEST_F(CreaAbaco, PanyoEnteroSinVecinoNoHaceNada)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    punto_t *r[4];
    rectangulo(r, -1, -1, 13, 13);
    const punto_t c = {6, 6};
    int16_t entero = -1;
    EXPECT_EQ(eab_genera_abaco(r, re, NULL, NULL, &c, 0, 0, 1, &arm_, 0, NULL, pl_, &entero), nullptr);
    libera(r);
    EXPECT_EQ(entero, 0);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 0);
    EXPECT_EQ(num_vigas(BABACO), 0);
    EXPECT_EQ(num_registros(), 0);
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VPLANA);
    CONSISTENTE(pl_);
}

// Corners the record could not keep, and a depth beyond its field, are
// refused before any beam is made.
TEST_F(CreaAbaco, RectanguloODescuelgueFueraDeRangoSeRechazan)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    struct caso_t {
        double x0, x1;
        int32_t desc;
    };
    for (const caso_t &c : {caso_t{5.0, 7.0, 70000}, caso_t{5.0, 7.0, -1}, caso_t{-30.0, 40.0, 0}}) {
        punto_t *r[4];
        rectangulo(r, c.x0, 5.0, c.x1, 7.0);
        const punto_t centro = {6, 6};
        panyo_t *res = nullptr;
        EntornoPrueba sin_velktest("VELKTEST", nullptr);   // given back below, or at the end of the scope
        const auto cajas = prueba_informes(
            [&] { res = eab_genera_abaco(r, re, NULL, NULL, &centro, 0, 0, 1, &arm_, c.desc, NULL, pl_, NULL); });
        sin_velktest.devuelve();
        libera(r);
        EXPECT_EQ(cajas.size(), 1u) << c.x0 << " " << c.desc;
        EXPECT_EQ(res, re);
        EXPECT_EQ(num_vigas(BABACO), 0);
        EXPECT_EQ(num_panyos(PANYO_ABACO), 0);
        EXPECT_EQ(num_registros(), 0);
    }
    CONSISTENTE(pl_);
}

class BorraAbaco : public PruebaAbacos {
protected:
    // A waffle with one drop panel around the column at (6, 6).
    panyo_t *con_abaco(double x0 = 5.0, double x1 = 7.0)
    {
        panyo_t *re = reticular(0, 0, 12, 12);
        EXPECT_TRUE(obtiene(re));
        area_ = std::fabs(r_area(pa_contorno_exterior(re), NULL));
        bigpilar_t *bp = pilar_cuadrado(6, 6);
        punto_t *r[4];
        rectangulo(r, x0, 5.0, x1, 7.0);
        eab_genera_abaco(r, re, NULL, bp, bp_centro(bp), 0, 0, 1, &arm_, 0, NULL, pl_, NULL);
        libera(r);
        EXPECT_EQ(num_panyos(PANYO_ABACO), 1);
        return primero(PANYO_ABACO);
    }
    double area_ = 0;
};

// Deleting the drop panel gives its area back: the contour beams go, the
// waffle loses its hole and gets its ribs again; the record goes.
TEST_F(BorraAbaco, DevuelveElAreaAlReticular)
{
    panyo_t *ab = con_abaco();
    bab_borra_abaco_y_asociados(ab, CIERTO, NULL, pl_);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 0);
    ASSERT_EQ(num_panyos(PANYO_RETICULAR), 1);
    panyo_t *re = primero(PANYO_RETICULAR);
    EXPECT_EQ(num_vigas(BABACO), 0);
    EXPECT_EQ(l_longitud(pl_->vigas), 4);
    EXPECT_EQ(pa_num_recs(re), 1);
    EXPECT_NEAR(std::fabs(r_area(pa_contorno_exterior(re), NULL)), area_, 1e-6);
    EXPECT_FALSE(l_vacia(pa_viguetas(re)));
    EXPECT_EQ(num_registros(), 0);
    CONSISTENTE(pl_);
}

// The floor's beam alignments name their beams by position in the floor's
// list: deleting the contour beams, which stand before an aligned beam
// there, renumbers the alignment, by either deletion.
TEST_F(BorraAbaco, LasAlineacionesSiguenASusVigas)
{
    struct caso_t {
        const char *nombre;
        void (*borra)(panyo_t *ab, planta_uni_t *pl);
    } casos[] = {
        {"con sus asociados", [](panyo_t *ab, planta_uni_t *pl) { bab_borra_abaco_y_asociados(ab, CIERTO, NULL, pl); }},
        {"por sus registros",
         [](panyo_t *, planta_uni_t *pl) {
             array_t *ids = arr_CrearPunteros();
             arr_AnyadirPuntero(ids, (void *)(intptr_t)1);
             bab_borra_abacos_ids(ids, pl);
             arr_DestruirSiExiste(ids);
         }},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        panyo_t *ab = con_abaco();
        // An outer beam moved after the four contour beams: position 8.
        viga_t *vi = (viga_t *)l_extraer(l_primero(pl_->vigas), pl_->vigas);
        l_insertar_cola(vi, pl_->vigas);
        ASSERT_EQ(l_longitud(pl_->vigas), 8);
        if (pl_->alivigas == NULL) pl_->alivigas = arr_CrearPunteros();
        aliviga_t *a = alvi_crea(CIERTO);
        alvi_anyade_posicion(8, a, CIERTO);
        arr_AnyadirPuntero(pl_->alivigas, a);
        c.borra(ab, pl_);
        ASSERT_EQ(l_longitud(pl_->vigas), 4);
        EXPECT_EQ(alvi_num_viga(0, a), 4);
        EXPECT_EQ(alvi_viga(0, a, pl_), vi);
        EXPECT_EQ(pl_rehacer_alivigas(pl_), 0);
    }
}

// The beams of each of the floor's alignments, by their stored positions.
static std::vector<std::vector<viga_t *>> vigas_de_alineaciones(planta_uni_t *pl)
{
    std::vector<std::vector<viga_t *>> r;
    for (uint32_t i = 0; pl->alivigas != NULL && i < arr_GetNumElementos(pl->alivigas); i++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(pl->alivigas, i);
        std::vector<viga_t *> v;
        for (uint16_t j = 0; j < alvi_num_vigas(a); j++) v.push_back(alvi_viga(j, a, pl));
        r.push_back(v);
    }
    return r;
}

// Deleting a drop panel takes its contour beams out of the floor's list:
// the alignments of the beams listed after them still name their own beams
// (renumbered), and need no rebuild.
TEST_F(BorraAbaco, LasAlineacionesSiguenNombrandoASusVigas)
{
    panyo_t *ab = con_abaco();
    // A beam after the drop panel's contour beams in the floor's list.
    viga_t *fuera = viga(VPLANA, 0.30, {pilar_cuadrado(20, 0), pilar_cuadrado(24, 0)});
    if (pl_->alivigas == NULL) pl_->alivigas = arr_CrearPunteros();
    alvi_actualiza(pl_->vigas, pl_->alivigas, NULL, pl_);
    const auto antes = vigas_de_alineaciones(pl_);
    bool conFuera = false;
    for (const auto &v : antes)
        for (viga_t *vi : v) conFuera = conFuera || vi == fuera;
    ASSERT_TRUE(conFuera);
    pl_asigna_rehacer_alivigas(pl_, 0);
    bab_borra_abaco_y_asociados(ab, CIERTO, NULL, pl_);
    ASSERT_EQ(num_vigas(BABACO), 0);
    EXPECT_EQ(vigas_de_alineaciones(pl_), antes);
    EXPECT_EQ(pl_rehacer_alivigas(pl_), 0);
    CONSISTENTE(pl_);
}

// The reader's callback with identifiers that name no record or repeat
// one: each record goes once, the rest is reported once.
TEST_F(BorraAbaco, IdentificadoresSinRegistroORepetidos)
{
    con_abaco();
    array_t *ids = arr_CrearPunteros();
    for (intptr_t id : {1, 1, 7, 0, -3}) arr_AnyadirPuntero(ids, (void *)id);
    EntornoPrueba sin_velktest2("VELKTEST", nullptr);   // given back below, or at the end of the scope
    const auto cajas = prueba_informes([&] { bab_borra_abacos_ids(ids, pl_); });
    sin_velktest2.devuelve();
    arr_DestruirSiExiste(ids);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 0);
    EXPECT_EQ(num_vigas(BABACO), 0);
    EXPECT_EQ(num_registros(), 0);
    EXPECT_EQ(pa_num_recs(primero(PANYO_RETICULAR)), 1);
    CONSISTENTE(pl_);
}

// Deleting a drop panel rebuilds the meetings where its contour beams went;
// a contour beam of another drop panel meeting there out of line (on a
// displaced support of that corner) gets the outline at its far end
// rebuilt as well, unless BORRABA_OTROAP is set.
TEST_F(BorraAbaco, ExtremoLejanoDeLasVigasDeContorno)
{
    for (bool otro : {false, true}) {
        SCOPED_TRACE(otro ? "BORRABA_OTROAP" : "sin BORRABA_OTROAP");
        planta();
        panyo_t *A = con_abaco(5.0, 7.0);   // 5..7 by 5..7
        panyo_t *re = pa_reticular_del_abaco(A);
        punto_t *r[4];
        rectangulo(r, 7.0, 7.0, 9.0, 9.0);   // touching A at its corner (7, 7)
        eab_genera_abaco(r, re, NULL, NULL, r[0], 0, 0, 1, &arm_, 0, NULL, pl_, NULL);
        libera(r);
        ASSERT_EQ(num_panyos(PANYO_ABACO), 2);
        // The far ends of the second drop panel's beams at the corner, moved
        // 1 cm off; where they should be is kept.
        const punto_t esquina = {7, 7};
        struct lejano_t {
            viga_t *vi;
            bool en_origen;
            punto_t antes[2];
        };
        std::vector<lejano_t> lejanos;
        for (nodo_lista_t *m = l_primero(pl_->vigas); m != NULL; m = l_siguiente(m, pl_->vigas)) {
            viga_t *vi = (viga_t *)l_dato(m);
            if (vi_tipo(vi) != BABACO) continue;
            const bool o = p_dist2(vi_punto_origen(vi), &esquina) < 1e-4,
                       e = p_dist2(vi_punto_extremo(vi), &esquina) < 1e-4;
            const punto_t *q = e ? vi_punto_origen(vi) : vi_punto_extremo(vi);
            if (o == e || q->x < 7.0 - 1e-6 || q->y < 7.0 - 1e-6) continue;   // none of B's, or one of A's
            lejano_t l{vi, e, {}};
            punto_t *pts = e ? vi->puntos_org : vi->puntos_ext;
            for (int k = 0; k < 2; k++) {
                l.antes[k] = pts[k];
                pts[k].x += 0.01;
            }
            lejanos.push_back(l);
        }
        ASSERT_EQ(lejanos.size(), 2u);
        if (otro) setenv("BORRABA_OTROAP", "1", 1);
        bab_borra_abaco_y_asociados(A, CIERTO, NULL, pl_);
        unsetenv("BORRABA_OTROAP");
        ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
        for (const lejano_t &l : lejanos) {
            ASSERT_NE(l_buscar(l_condicion_igual, l.vi, pl_->vigas), nullptr);
            const punto_t *pts = l.en_origen ? l.vi->puntos_org : l.vi->puntos_ext;
            for (int k = 0; k < 2; k++) {
                EXPECT_NEAR(pts[k].x, l.antes[k].x + (otro ? 0.01 : 0.0), 1e-9);
                EXPECT_NEAR(pts[k].y, l.antes[k].y, 1e-9);
            }
        }
        if (!otro) CONSISTENTE(pl_);
    }
}

// The drop panels of a waffle: all of them, and 0 with ribs cleared when
// there are none.
TEST_F(BorraAbaco, AbacosDeUnReticular)
{
    panyo_t *ab = con_abaco();
    panyo_t *re = pa_reticular_del_abaco(ab);
    EXPECT_EQ(bab_borra_abacos_de_reticular(re, FALSO, pl_), 1);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 0);
    EXPECT_EQ(num_registros(), 0);
    EXPECT_FALSE(l_vacia(pa_viguetas(re)));
    EXPECT_EQ(bab_borra_abacos_de_reticular(re, CIERTO, pl_), 0);
    EXPECT_TRUE(l_vacia(pa_viguetas(re)));
    CONSISTENTE(pl_);
}

// Deleting a panel that is not a drop panel does nothing.
TEST_F(BorraAbaco, OtroPanyoNoSeToca)
{
    con_abaco();
    panyo_t *re = primero(PANYO_RETICULAR);
    bab_borra_abaco(re, CIERTO, NULL, pl_);
    EXPECT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_vigas(BABACO), 4);
    CONSISTENTE(pl_);
}

// The stretches of one side of the rectangle inside the waffle's contours.
TEST_F(CreaAbaco, TramosDeUnLado)
{
    struct caso_t {
        const char *que;
        punto_t org, ext;
        size_t cortes;      // cut points kept (two a stretch)
        int ncortes, hueco, etapa;   // etapa -1: not looked at
    };
    // A U-shaped waffle 0..10 x 0..10 open at the top between x 4 and 6,
    // with a hole 7..8 x 2..3.
    panyo_t *re = panyo_suelto(PANYO_RETICULAR, {0, 0}, 0.0);
    contornos(re, {recinto({{0, 0}, {0, 10}, {4, 10}, {4, 5}, {6, 5}, {6, 10}, {10, 10}, {10, 0}}),
                   recinto({{7, 2}, {8, 2}, {8, 3}, {7, 3}}, true)});
    const caso_t casos[] = {
        {"inside", {1, 1}, {3, 1}, 2, 0, 0, 0},
        {"out of the U and back", {2, 7}, {8, 7}, 4, 2, 0, 2},
        {"across the hole", {6, 2.5}, {9, 2.5}, 4, 2, 1, 2},
        {"along the contour", {0, 1}, {0, 4}, 0, 0, 0, -1},
        {"from outside in", {-2, 1}, {3, 1}, 2, 1, 0, 0},
    };
    for (const caso_t &c : casos) {
        m_etapa = 0;
        lista_t *tramos = l_crear();
        int ncortes = 0, hueco = 0;
        EXPECT_EQ(eab_tramos_lado_en_panyo(&c.org, &c.ext, re, tramos, &ncortes, &hueco), 0);
        EXPECT_EQ(l_longitud(tramos), c.cortes > 0 ? 1 : 0) << c.que;
        size_t cortes = 0;
        if (!l_vacia(tramos)) cortes = (size_t)l_longitud(((tramo_abaco_t *)l_cabeza(tramos))->cortes);
        EXPECT_EQ(cortes, c.cortes) << c.que;
        EXPECT_EQ(ncortes, c.ncortes) << c.que;
        EXPECT_EQ(hueco, c.hueco) << c.que;
        if (c.etapa >= 0) {
            EXPECT_EQ(m_etapa, c.etapa) << c.que;
        }
        while (!l_vacia(tramos)) eab_libera_tramo((tramo_abaco_t *)l_extraer(l_primero(tramos), tramos));
        l_destruir(tramos);
    }
}

// Two drop panels that overlap merge into one: the contour pieces between
// them go, the deeper depth wins, and both records name the merged panel.
TEST_F(CreaAbaco, AbacosSolapadosSeUnen)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    punto_t *r[4];
    rectangulo(r, 4.0, 4.0, 6.0, 6.0);
    const punto_t c1 = {5, 5}, c2 = {6, 6};
    panyo_t *resto = eab_genera_abaco(r, re, NULL, NULL, &c1, 0, 0, 1, &arm_, 10, NULL, pl_, NULL);
    libera(r);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    CONSISTENTE(pl_);
    rectangulo(r, 5.0, 5.0, 7.0, 7.0);
    resto = eab_genera_abaco(r, resto, NULL, NULL, &c2, 0, 0, 1, &arm_, 20, NULL, pl_, NULL);
    libera(r);
    EXPECT_EQ(mensajes(), "");
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_panyos(PANYO_RETICULAR), 1);
    panyo_t *ab = primero(PANYO_ABACO);
    EXPECT_EQ(pa_alto_abaco(ab), 20);
    EXPECT_EQ(pa_num_recs(ab), 1);
    EXPECT_NEAR(std::fabs(r_area(pa_contorno_exterior(ab), NULL)), 7.0, 0.01);
    ASSERT_NE(resto, nullptr);
    EXPECT_EQ(pa_reticular_del_abaco(ab), resto);
    EXPECT_EQ(pa_num_recs(resto), 2);
    EXPECT_NEAR(std::fabs(r_area(pa_rec_panyo(resto)[1], NULL)), 7.0, 0.01);
    // No contour piece has the drop panel on both sides.
    for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi_tipo(vi) != BABACO) continue;
        for (uint16_t k = 0; k < vi_num_trozos_viga(vi); k++)
            EXPECT_NE(vi_trozo_viga(k, vi)->panyo1, vi_trozo_viga(k, vi)->panyo2);
    }
    EXPECT_EQ(num_registros(), 2);
    solo_registran(ab);
    CONSISTENTE(pl_);
}

// A strip across the whole waffle parts it in two waffles joined through
// the strip's drop panel; a rectangle holding the left one whole, cutting
// nothing, makes it a drop panel of the right one, merged with the strip.
TEST_F(CreaAbaco, FranjaYPanyoEnteroDelVecino)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    punto_t *r[4];
    rectangulo(r, 5.0, -1.0, 7.0, 13.0);
    const punto_t c1 = {6, 6}, c2 = {2.5, 6};
    panyo_t *resto = eab_genera_abaco(r, re, NULL, NULL, &c1, 0, 0, 1, &arm_, 10, NULL, pl_, NULL);
    libera(r);
    EXPECT_EQ(mensajes(), "");
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    ASSERT_EQ(num_panyos(PANYO_RETICULAR), 2);
    CONSISTENTE(pl_);
    panyo_t *izq = NULL, *dcha = NULL;
    for (nodo_lista_t *n = l_primero(pl_->panyos); n != NULL; n = l_siguiente(n, pl_->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_reticular(pa)) continue;
        punto_t min, max;
        pa_caja(pa, &min, &max);
        (max.x < 6 ? izq : dcha) = pa;
    }
    ASSERT_NE(izq, nullptr);
    ASSERT_NE(dcha, nullptr);
    EXPECT_TRUE(resto == izq || resto == dcha);

    rectangulo(r, -1.0, -1.0, 5.5, 13.0);
    int16_t entero = 0;
    panyo_t *vecino = eab_genera_abaco(r, izq, NULL, NULL, &c2, 0, 0, 1, &arm_, 20, NULL, pl_, &entero);
    libera(r);
    EXPECT_EQ(entero, 1);
    EXPECT_EQ(vecino, dcha);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    ASSERT_EQ(num_panyos(PANYO_RETICULAR), 1);
    panyo_t *ab = primero(PANYO_ABACO);
    EXPECT_EQ(pa_alto_abaco(ab), 20);
    EXPECT_EQ(pa_reticular_del_abaco(ab), dcha);
    EXPECT_EQ(num_registros(), 2);
    solo_registran(ab);
    CONSISTENTE(pl_);
}

// A drop panel beside a job-wall beam whose width follows the slabs: the
// wall beam is adjusted and the drop panel made again through its waffle,
// so the panel given is replaced by its new self; nothing is reported and
// the records name live drop panels.
class AbacoJuntoAMuro : public CreaAbaco {
protected:
    void SetUp() override
    {
        CreaAbaco::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        muro_ = mur_crea_defecto(0, 1, &vdefObra);
        ASSERT_NE(muro_, nullptr);
        muro_->id = 1;
        arr_AnyadirPuntero(obra_muros(&vdefObra), muro_);
    }
    void TearDown() override
    {
        arr_BorrarPuntero(obra_muros(&vdefObra), arr_GetNumElementos(obra_muros(&vdefObra)) - 1);
        mur_libera(muro_, &vdefObra);
        msg_selecciona_catalogo(NULL, (int16_t)idioma_);
        Internacional.idioma = idioma_;
        CreaAbaco::TearDown();
    }
    muro_t *muro_ = NULL;
    int32_t idioma_ = 0;
};

TEST_F(AbacoJuntoAMuro, ElAbacoRehechoSustituyeAlDado)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    bigpilar_t *bp = pilar_cuadrado(6, 0.5);
    LineasPilares lineas(pl_);   // the wall beam's encounters read the job's column lines
    // The bottom beam becomes a beam of job wall 1.
    viga_t *vi = static_cast<viga_t *>(l_dato(l_primero(pl_->vigas)));
    vsec_libera_datos(&vi->secViga);
    vsec_inicia_muro(&vi->secViga, 1);
    vi->secViga.ancho = 0.3;
    vi->secViga.datos->anchoIzq = vi->secViga.datos->anchoDer = 0.15;
    for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)}) enc_calcula_encuentro(ap, NULL, 2, pl_->vigas, 1, pl_);
    ASSERT_NE(vi_puntos_esp(vi), nullptr);
    ASSERT_TRUE(pa_rehace_recs(re, pl_));
    punto_t *r[4];
    rectangulo(r, 5.0, -1.0, 7.0, 2.0);
    eab_genera_abaco(r, re, NULL, bp, bp_centro(bp), 0, 0, 1, &arm_, 0, NULL, pl_, NULL);
    libera(r);
    panyo_t *ab = primero(PANYO_ABACO);
    ASSERT_NE(ab, nullptr);
    bool junto = false;
    for (uint16_t k = 0; k < pa_num_trozos_viga(ab); k++) junto = junto || trv_viga(pa_trozos_viga(ab)[k]) == vi;
    ASSERT_TRUE(junto) << "the drop panel lies beside the wall beam";
    vi_asigna_anchos_viga_en_muro(0.0, 0.0, vi, FALSO);
    EntornoPrueba sin_velktest3("VELKTEST", nullptr);   // given back below, or at the end of the scope
    short cambio = 0;
    const auto cajas = prueba_informes([&] { cambio = mv_ajusta_vigas_muro_de_panyo(ab, CIERTO, pl_, NULL); });
    sin_velktest3.devuelve();
    EXPECT_EQ(cambio, 1);
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    EXPECT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(registros_vivos(), "");
    INVARIANTES_PLANTA(pl_);

    // The same through the pending panels of a beam edit.
    ab = primero(PANYO_ABACO);
    vi_asigna_anchos_viga_en_muro(0.0, 0.0, vi, FALSO);
    mv2_marca_panyo_pendiente(ab);
    mv2_marca_panyo_pendiente(pa_reticular_del_abaco(ab));
    EntornoPrueba sin_velktest4("VELKTEST", nullptr);   // given back below, or at the end of the scope
    const auto cajas2 = prueba_informes([&] { mv2_rehace_panyos_pendientes(pl_); });
    sin_velktest4.devuelve();
    EXPECT_TRUE(cajas2.empty()) << cajas2.front();
    EXPECT_TRUE(mv2_sin_panyos_pendientes());
    double izq = 0, der = 0;
    vi_anchos_viga_en_muro(vi, &izq, &der);
    EXPECT_GT(izq + der, 0.0) << "the wall beam follows its slab";
    EXPECT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(registros_vivos(), "");
    INVARIANTES_PLANTA(pl_);
}

// A stretch that ends in the middle of a contour beam entered just before
// splits it there; that beam is first related to the panels on its own, so
// both its halves lie in the waffle, while the stretch's own beam waits for
// the relation of the whole drop panel.
TEST_F(CreaAbaco, UnTramoQueAcabaEnUnaVigaNuevaLaDivideYaRelacionada)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    datosSeccionViga *actual = confgce_datos_viga_actual();
    const tipoViga_t tipo = actual->tipoViga;
    actual->tipoViga = BABACO;   // as every drop-panel creation step enters them
    m_etapa = 0;                 // and with no panel rebuilt while they are placed
    lista_t *tramos = l_crear();
    int ncortes = 0, hueco = 0;
    const punto_t a0 = {3, 6}, a1 = {9, 6}, b0 = {6, 9}, b1 = {6, 6};
    eab_tramos_lado_en_panyo(&a0, &a1, re, tramos, &ncortes, &hueco);
    eab_tramos_lado_en_panyo(&b0, &b1, re, tramos, &ncortes, &hueco);
    ASSERT_EQ(l_longitud(tramos), 2);
    lista_t *nuevas = l_crear();
    EXPECT_EQ(eab_entra_vigas_contorno(tramos, nuevas, re, NULL, pl_), 0);
    l_destruir(tramos);
    actual->tipoViga = tipo;
    EXPECT_EQ(mensajes(), "");
    int partidas = 0, sueltas = 0;
    for (nodo_lista_t *n = l_primero(pl_vigas(pl_)); n != NULL; n = l_siguiente(n, pl_vigas(pl_))) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi_tipo(vi) != BABACO) continue;
        for (uint16_t k = 0; k < vi_num_trozos_viga(vi); k++) {
            const trozo_viga_t *t = vi_trozo_viga(k, vi);
            const bool horizontal = std::fabs(trv_punto_origen(t)->y - 6) < 1e-6 && std::fabs(trv_punto_extremo(t)->y - 6) < 1e-6;
            if (horizontal) {
                partidas++;
                EXPECT_EQ(t->panyo1, re);
                EXPECT_EQ(t->panyo2, re);
            } else {
                sueltas++;
            }
        }
    }
    EXPECT_EQ(partidas, 2);   // split at (6, 6)
    EXPECT_EQ(sueltas, 1);
    l_destruir(nuevas);
}
