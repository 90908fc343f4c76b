// Tests of the automatic drop panels around columns.
#include "entraba.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "prueba_informes.h"
#include "ptv.h"
#include "prueba_abacos_planta.h"
#include "plat_entrada.h"
#include "pvt.h"
#include "recintos.h"
#include "velknomb.h"

class AbacoAutomatico : public PruebaAbacos {
protected:
    void TearDown() override
    {
        eab_libera_punto_guardado();
        PruebaAbacos::TearDown();
    }
    // The extents of the 0.40 column at (0, 0) among the floor's columns,
    // for a waffle at angle 0 and 0.30 deep.
    void vuelos(bigpilar_t *bp, double E[4], double angulo = 0.0)
    {
        eab_vuelos_abaco(bp, NULL, pl_->pilares, pl_->vigas, angulo, std::sin(angulo), std::cos(angulo), 0.30, E, pl_);
    }
};

// A sixth of the clear distance, between 2.5 h and 5 h; 2.5 h without a
// neighbour; only neighbours within 20 degrees of a direction count, by
// their projected distance.
TEST_F(AbacoAutomatico, VuelosPorVecinos)
{
    const double f = (double)(1.0f / 6.0f);
    struct caso_t {
        const char *que;
        std::vector<std::pair<double, double>> vecinos;
        double e[4];
    };
    const double a10 = 10 * M_PI / 180, a30 = 30 * M_PI / 180;
    const caso_t casos[] = {
        {"four at 6 m", {{6, 0}, {0, 6}, {-6, 0}, {0, -6}}, {5.8 * f, 5.8 * f, 5.8 * f, 5.8 * f}},
        {"none", {}, {0.75, 0.75, 0.75, 0.75}},
        {"10 degrees off counts",
         {{6 * std::cos(a10), 6 * std::sin(a10)}},
         {(6 * std::cos(a10) - 0.2) * f, 0.75, 0.75, 0.75}},
        {"30 degrees off is ignored", {{6 * std::cos(a30), 6 * std::sin(a30)}}, {0.75, 0.75, 0.75, 0.75}},
        {"2 m away: at least 2.5 h", {{2, 0}, {0, 2}}, {0.75, 0.75, 0.75, 0.75}},
        {"20 m away: at most 5 h", {{20, 0}}, {1.5, 0.75, 0.75, 0.75}},
    };
    for (const caso_t &c : casos) {
        planta();
        bigpilar_t *bp = pilar_cuadrado(0, 0);
        for (auto [x, y] : c.vecinos) pilar_cuadrado(x, y);
        double E[4];
        vuelos(bp, E);
        for (int k = 0; k < 4; k++) EXPECT_NEAR(E[k], c.e[k], 1e-9) << c.que << " direction " << k;
        eab_libera_punto_guardado();
    }
}

// The rectangle reaches the extents beyond each face, in the waffle axes.
TEST_F(AbacoAutomatico, EsquinasAlrededorDelPilar)
{
    bigpilar_t *bp = pilar_cuadrado(0, 0);
    pilar_cuadrado(6, 0);
    punto_t org, ext;
    eab_esquinas_abaco(bp, NULL, pl_->pilares, pl_->vigas, 0, 0, 1, 0.30, &org, &ext, pl_);
    EXPECT_NEAR(org.x, -0.2 - 0.75, 1e-9);
    EXPECT_NEAR(org.y, -0.2 - 0.75, 1e-9);
    EXPECT_NEAR(ext.x, 0.2 + 5.8 * (double)(1.0f / 6.0f), 1e-9);
    EXPECT_NEAR(ext.y, 0.2 + 0.75, 1e-9);
    // The reference point of the quadrants is the centre of the columns.
    ASSERT_NE(m_punto_referencia_abacos, nullptr);
    EXPECT_NEAR(m_punto_referencia_abacos->x, 3.0, 1e-12);
    EXPECT_NEAR(m_punto_referencia_abacos->y, 0.0, 1e-12);
}

// One column inside a waffle: its drop panel is fitted outward to the
// ribs, recorded with the column, and the floor stays consistent.
TEST_F(AbacoAutomatico, UnPilarInterior)
{
    reticular(0, 0, 12, 12);
    bigpilar_t *bp = pilar_cuadrado(6, 6);
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_vigas(BABACO), 4);
    panyo_t *ab = primero(PANYO_ABACO);
    punto_t min, max;
    pa_caja(ab, &min, &max);
    // 6 - 0.2 - 0.75 = 5.05 goes out to the -u face of the rib at 4.8; 6.95
    // to the +u face of the rib at 7.2.
    EXPECT_NEAR(min.x, 4.74, 0.001);
    EXPECT_NEAR(min.y, 4.74, 0.001);
    EXPECT_NEAR(max.x, 7.26, 0.001);
    EXPECT_NEAR(max.y, 7.26, 0.001);
    ASSERT_EQ(num_registros(), 1);
    EXPECT_EQ(ab_abaco(1, pl_)->abIndPil, 5);   // the fifth column of the floor
    EXPECT_EQ(m_regenerando_abacos, 0);
    CONSISTENTE(pl_);
}

// The all-columns command on a waffle with four columns at its corners and
// inner ones: every column gets its drop panel and the waffle its ribs
// again; the End key stops it after the current column, what was made
// stays.  The row of new records goes either way.
TEST_F(AbacoAutomatico, TodosLosPilares)
{
    struct caso_t {
        const char *nombre;
        std::vector<std::pair<double, double>> interiores;
        bool tecla_fin;
        int abacos;
    } casos[] = {
        {"todos", {{4, 6}, {8, 6}}, false, 6},
        {"la tecla Fin lo detiene", {{4, 6}}, true, 1},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        TearDown();
        SetUp();
        reticular(0, 0, 12, 12);
        for (auto [x, y] : c.interiores) pilar_cuadrado(x, y);
        if (c.tecla_fin) plat_entrada_registra_tecla(PLAT_VK_END, CIERTO);
        eab_abacos_planta(pl_);
        if (c.tecla_fin) plat_entrada_registra_tecla(PLAT_VK_END, FALSO);
        EXPECT_EQ(s_ids_abacos_nuevos, nullptr);
        EXPECT_EQ(num_registros(), c.abacos);
        EXPECT_EQ(num_panyos(PANYO_ABACO), c.abacos);
        ASSERT_EQ(num_panyos(PANYO_RETICULAR), 1);
        EXPECT_FALSE(l_vacia(pa_viguetas(primero(PANYO_RETICULAR))));
        CONSISTENTE(pl_);
    }
}

// A beam entered across the waffle and the drop panel of the column at
// (6, 6) leaves two waffles no longer joined through drop panels: the
// record is split, and a record of the running all-columns command (its row
// of new records) has its new part in the row too.
TEST_F(AbacoAutomatico, UnRegistroNuevoPartidoPorUnaVigaSigueNuevo)
{
    reticular(0, 0, 12, 12);
    bigpilar_t *centro = pilar_cuadrado(6, 6);
    eab_abaco_pilar(centro, NULL, NULL, pl_);
    ASSERT_EQ(num_registros(), 1);
    bigpilar_t *esquina[2] = {NULL, NULL};
    for (nodo_lista_t *n = l_primero(pl_->pilares); n != NULL; n = l_siguiente(n, pl_->pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        const punto_t *c = bp_centro(bp);
        if (std::fabs(c->x) < 1e-9 && std::fabs(c->y) < 1e-9) esquina[0] = bp;
        if (std::fabs(c->x - 12) < 1e-9 && std::fabs(c->y - 12) < 1e-9) esquina[1] = bp;
    }
    ASSERT_NE(esquina[0], nullptr);
    ASSERT_NE(esquina[1], nullptr);
    // the drop panel's corners on the diagonal, where its outline lines meet
    apoyo_t *abajo = NULL, *arriba = NULL;
    for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi_tipo(vi) != BABACO) continue;
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++)
            for (apoyo_t *ap : {vi_trozo_viga(i, vi)->apOrg, vi_trozo_viga(i, vi)->apExt}) {
                const punto_t *q = ap_punto(ap);
                if (std::fabs(q->x - q->y) > 1e-9) continue;
                if (q->x < 6) abajo = ap;
                else arriba = ap;
            }
    }
    ASSERT_NE(abajo, nullptr);
    ASSERT_NE(arriba, nullptr);
    // the diagonal corner to corner through them and the column at (6, 6),
    // as the beam entry hands it to the floor
    lista_t *nuevas = l_crear();
    for (viga_t *vi : {viga(VPLANA, 0.30, {esquina[0], abajo, centro}), viga(VPLANA, 0.30, {centro, arriba, esquina[1]})}) {
        l_extraer(l_buscar(l_condicion_igual, vi, pl_->vigas), pl_->vigas);
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
            nodo_lista_t *n = l_buscar(l_condicion_igual, vi_trozo_viga(i, vi), pl_->sinPanyo);
            if (n != NULL) l_extraer(n, pl_->sinPanyo);
        }
        l_insertar_cola(vi, nuevas);
    }
    array_t *ids = arr_CrearPunteros();
    arr_AnyadirPuntero(ids, (void *)(intptr_t)1);
    s_ids_abacos_nuevos = ids;
    BOOL puestas = FALSO;
    const auto cajas = prueba_informes([&] { puestas = ptv_inserta_vigas(nuevas, FALSO, 0, FALSO, FALSO, pl_); });
    EXPECT_TRUE(puestas);
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    s_ids_abacos_nuevos = NULL;
    EXPECT_EQ(num_panyos(PANYO_RETICULAR), 2);
    EXPECT_EQ(num_registros(), 2);
    std::vector<intptr_t> nuevos;
    for (uint32_t i = 0; i < arr_GetNumElementos(ids); i++) nuevos.push_back((intptr_t)arr_GetPuntero(ids, i));
    EXPECT_THAT(nuevos, ::testing::ElementsAre(1, 2));
    arr_DestruirSiExiste(ids);
    CONSISTENTE(pl_);
}

// After the waffle's rib origin moved, the drop panel is made again on the
// new ribs with its identifier, slab identifier, state and depth.
TEST_F(AbacoAutomatico, RegeneracionTrasMoverLaReticula)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    bigpilar_t *bp = pilar_cuadrado(6, 6);
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    panyo_t *ab = primero(PANYO_ABACO);
    ASSERT_NE(ab, nullptr);
    pa_asigna_lo_id_losa(7, ab);
    pa_lo_marca_calcular_armar(ab);
    ab->alto = 15;
    arm_base_t *arm = pabi_arm_base(ab);
    arm->fi[0] = 3;
    arm->cada[0] = 20;
    pa_punto(re)->x = pa_punto(re)->y = 0.3;
    eab_regenera_abacos(ab, 0, re, 0, 1, NULL, NULL, 0, pl_);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    EXPECT_EQ(num_vigas(BABACO), 4);
    ab = primero(PANYO_ABACO);
    punto_t min, max;
    pa_caja(ab, &min, &max);
    EXPECT_NEAR(min.x, 5.04, 0.001);
    EXPECT_NEAR(max.x, 7.56, 0.001);
    EXPECT_NEAR(min.y, 5.04, 0.001);
    EXPECT_NEAR(max.y, 7.56, 0.001);
    ASSERT_EQ(num_registros(), 1);
    uint16_t n = 0;
    panyo_t **p = ab_panyos(1, &n, pl_);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(p[0], ab);
    EXPECT_EQ(pa_lo_id_losa(ab), 7);
    int calcular = 0, armar = 0;
    pa_lo_estado(&calcular, &armar, ab);
    EXPECT_EQ(calcular, 1);
    EXPECT_EQ(armar, 1);
    EXPECT_EQ(pa_alto_abaco(ab), 15);
    EXPECT_EQ(pabi_arm_base(ab)->fi[0], 3);
    EXPECT_EQ(pabi_arm_base(ab)->cada[0], 20);
    EXPECT_EQ(m_regenerando_abacos, 0);
    CONSISTENTE(pl_);
}

// Saved slab identifiers: more panels than before take the last one, fewer
// get 0; the units digit gives state 11, the tens digit alone 10.
TEST_F(AbacoAutomatico, IdentificadoresDeLosaRestaurados)
{
    struct caso_t {
        std::vector<uint16_t> antes;
        int decenas, unidades;
        int ahora;
        std::vector<uint16_t> esperado;
        int estado;
    };
    const caso_t casos[] = {
        {{4, 9}, 1, 0, 3, {4, 9, 9}, 10},
        {{4, 9}, 0, 1, 1, {0}, 11},
        {{5}, 0, 0, 1, {5}, 0},
    };
    for (const caso_t &c : casos) {
        planta();
        std::vector<panyo_t *> ps;
        for (int i = 0; i < c.ahora; i++) {
            panyo_t *pa = panyo_suelto(PANYO_ABACO, {0, 0}, 0);
            pa_lo_marca_calcular_armar(pa);
            ps.push_back(pa);
        }
        lista_t *l = l_crear();
        for (panyo_t *pa : ps) l_insertar_cola(pa, l);
        lista_t *esq = l_crear();
        l_insertar_cola(p_crea(0, 0), esq);
        l_insertar_cola(p_crea(1, 1), esq);
        const int id = ab_crea(0, 0.5, 0.5, l, esq, 0, 1, pl_);
        r_libera(esq);
        l_destruir(l);
        array_t *ids = arr_CrearPunteros();
        arr_AnyadirPuntero(ids, (void *)(intptr_t)id);
        array_t *g = arr_CrearPunteros();
        array_t *a = arr_Crear(0, elem_U_SHORT, 0);
        for (uint16_t v : c.antes) arr_AnyadirUShort(a, v);
        arr_AnyadirUShort(a, (uint16_t)c.decenas);
        arr_AnyadirUShort(a, (uint16_t)c.unidades);
        arr_AnyadirPuntero(g, a);
        eab_restaura_ids_losa(ids, g, 0, pl_);
        arr_DestruirSiExiste(ids);
        for (size_t i = 0; i < ps.size(); i++) {
            EXPECT_EQ(pa_lo_id_losa(ps[i]), c.esperado[i]) << i;
            int calcular = 0, armar = 0;
            pa_lo_estado(&calcular, &armar, ps[i]);
            EXPECT_EQ(calcular * 10 + armar, c.estado) << i;
        }
    }
}

// A second record of the same column with the same corners does not make a
// second drop panel in the waffle that already has one; other corners do.
TEST_F(AbacoAutomatico, RegistroRepetidoDelMismoPilar)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    bigpilar_t *bp = pilar_cuadrado(6, 6);
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    ASSERT_EQ(num_registros(), 1);
    const int16_t pos = ab_abaco(1, pl_)->abIndPil;
    lista_t *mismas = ab_esquinas(1, 0, 1, pl_);
    const int repetido = ab_crea(pos, 6, 6, NULL, mismas, 0, 1, pl_);
    r_libera(mismas);
    lista_t *otras = l_crear();
    l_insertar_cola(p_crea(5, 5), otras);
    l_insertar_cola(p_crea(8, 8), otras);
    const int distinto = ab_crea(pos, 6, 6, NULL, otras, 0, 1, pl_);
    r_libera(otras);
    panyo_t *W = primero(PANYO_RETICULAR);
    EXPECT_EQ(eab_abaco_repetido(pos, W, repetido, pl_), 1);
    EXPECT_EQ(eab_abaco_repetido(pos, W, distinto, pl_), 0);
    EXPECT_EQ(eab_abaco_repetido(0, W, repetido, pl_), 0);
    (void)re;
}

// ---- shear walls

class AbacoPantalla : public AbacoAutomatico {
protected:
    void TearDown() override
    {
        unsetenv("ABPANT");
        AbacoAutomatico::TearDown();
    }
    // The waffle 0..12 by 0..12 at angle a (degrees), spacings 0.80, ribs
    // 0.12, 0.30 deep, bounded by beams 0.30 wide between columns 0.40;
    // along its bottom edge the shear-wall beam from (x1, 0) to (x2, 0)
    // between the wall's two columns (the floor's first shear wall, index
    // 1), the edge's other stretches ordinary beams; the wall's first column.
    // The wall's two columns are shear-wall parts of 0.40 by 0.40, after the
    // other columns in the floor's list, as the program makes them.
    bigpilar_t *reticular_con_pantalla(double a, double x1 = 0, double x2 = 12)
    {
        std::vector<punto_t> sitios;
        for (double x : {0.0, x1, x2, 12.0})
            if (sitios.empty() || std::fabs(sitios.back().x - x) > 1e-9) sitios.push_back({x, 0});
        sitios.push_back({12, 12});
        sitios.push_back({0, 12});
        auto es_parte = [&](const punto_t &p) {
            return p.y == 0 && (std::fabs(p.x - x1) < 1e-9 || std::fabs(p.x - x2) < 1e-9);
        };
        std::vector<bigpilar_t *> c(sitios.size(), NULL);
        for (size_t k = 0; k < sitios.size(); k++)
            if (!es_parte(sitios[k])) c[k] = pilar_cuadrado(sitios[k].x, sitios[k].y);
        for (size_t k = 0; k < sitios.size(); k++)
            if (es_parte(sitios[k])) {
                c[k] = pilar_cuadrado(sitios[k].x, sitios[k].y);
                c[k]->pilarOpantalla = 1;
                c[k]->glpilar = 2;
                c[k]->dimx = c[k]->dimy = 0.40;
            }
        std::vector<viga_t *> vigas;
        viga_t *muro = NULL;
        for (size_t k = 0; k < c.size(); k++) {
            bigpilar_t *a0 = c[k], *a1 = c[(k + 1) % c.size()];
            const bool es_muro = std::fabs(bp_centro(a0)->x - x1) < 1e-9 && std::fabs(bp_centro(a1)->x - x2) < 1e-9 &&
                                 bp_centro(a0)->y == 0 && bp_centro(a1)->y == 0;
            vigas.push_back(viga(es_muro ? VPIL_PANTALLA : VPLANA, 0.30, {a0, a1}));
            if (es_muro) {
                muro = vigas.back();
                pantalla({a0, a1}, {muro});
            }
        }
        EXPECT_NE(muro, nullptr);
        for (viga_t *vi : vigas)
            for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)})
                enc_calcula_encuentro(ap, NULL, 2, pl_->vigas, 1, pl_);
        lista_t *l = l_crear();
        for (viga_t *vi : vigas) l_insertar_cola(vi->trozos_viga[0], l);
        panyo_t *re = pa_crea(PANYO_RETICULAR, 0.0, 0.0, 0.30, p_crea(0, 0), 0.0, l, NULL, 0, 0, pl_);
        l_destruir(l);
        for (viga_t *vi : vigas) {
            trozo_viga_t *t = vi->trozos_viga[0];
            t->panyo1 = re;
            t->lados[0] = LADO_TRV_IZQ;
        }
        l_insertar_cola(re, pl_->panyos);
        re->reticula[0] = re->reticula[1] = 800;
        re->nervios[0] = re->nervios[1] = 120;
        re->mins[2] = 1;
        re->alto = 30;
        re->angulo = a * M_PI / 180;
        re->datos_tipo_panyo = pa_crea_arm_base();
        armbasbi_inicia((arm_base_t *)re->datos_tipo_panyo);
        EXPECT_TRUE(pa_rehace_recs(re, pl_));
        pa_borra_viguetas(re);
        pvt_obten_viguetas(re, pl_);
        return static_cast<bigpilar_t *>(ap_elemento(vi_apoyo_origen(muro)));
    }
    // The boxes of the floor's drop panels.
    std::vector<std::pair<punto_t, punto_t>> cajas() const
    {
        std::vector<std::pair<punto_t, punto_t>> r;
        for (nodo_lista_t *m = l_primero(pl_->panyos); m != NULL; m = l_siguiente(m, pl_->panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            if (!pa_abaco(pa)) continue;
            punto_t a, b;
            pa_caja(pa, &a, &b);
            r.push_back({a, b});
        }
        return r;
    }
};

// A wall along the ribs gets one drop panel along its whole length: 2.5 h
// beyond its ends and its outer face, 5 h towards the far columns across
// the waffle, fitted outward to the ribs.  With ABPANT its column is a
// single column: a drop panel around that column alone.
TEST_F(AbacoPantalla, ParalelaALosNerviosUnAbacoALoLargo)
{
    bigpilar_t *bp = reticular_con_pantalla(0);
    EXPECT_EQ(grabada_y_leida(), "") << "the floor before its drop panel";
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    EXPECT_EQ(mensajes(), "");
    const auto c = cajas();
    ASSERT_EQ(c.size(), 1u);
    // Across: 0.15 + 5 h = 1.65 goes out to the far face of the rib at 1.6.
    EXPECT_NEAR(c[0].second.y, 1.66, 0.001);
    // Along: the whole waffle from face to face of its side beams.
    EXPECT_NEAR(c[0].first.x, 0.15, 0.001);
    EXPECT_NEAR(c[0].second.x, 11.85, 0.001);
    EXPECT_NEAR(c[0].first.y, 0.15, 0.001);
    EXPECT_EQ(num_registros(), 1);
    CONSISTENTE(pl_);

    planta();
    bp = reticular_con_pantalla(0);
    setenv("ABPANT", "1", 1);
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    const auto s = cajas();
    ASSERT_EQ(s.size(), 1u);
    // Around the 0.40 column at the corner, its neighbours 12 m away:
    // 0.2 + 5 h = 1.7 goes out to the far face of the rib at 2.4.
    EXPECT_NEAR(s[0].second.x, 2.46, 0.001);
    EXPECT_NEAR(s[0].second.y, 2.46, 0.001);
    INVARIANTES_PLANTA(pl_);
    EXPECT_EQ(registros_vivos(), "");
}

// A wall at 45 degrees to the ribs gets a chain of rectangles along it (6 m
// at 45 degrees: n = ceil(4.24 / 0.5) - 1 = 8 steps, 10 rectangles), merged
// where they overlap into one drop panel that every record names (a
// rectangle that falls wholly inside the drop panel already made cuts
// nothing and makes no record); it covers the wall's face from column to
// column and keeps to a band along it.
TEST_F(AbacoPantalla, OblicuaUnaCadenaDeAbacos)
{
    bigpilar_t *bp = reticular_con_pantalla(45, 3, 9);
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    EXPECT_EQ(mensajes(), "");
    const auto c = cajas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_GE(num_registros(), 5);
    EXPECT_LE(num_registros(), 10);
    panyo_t *ab = primero(PANYO_ABACO);
    for (int id = 1; id <= (int)arr_GetNumElementos(pl_->abacos); id++) {
        uint16_t n = 0;
        panyo_t **p = ab_panyos(id, &n, pl_);
        ASSERT_EQ(n, 1) << id;
        EXPECT_EQ(p[0], ab) << id;
    }
    const auto &[a, b] = c[0];
    EXPECT_NEAR(a.y, 0.15, 0.001) << "the drop panel reaches the wall";
    EXPECT_LT(a.x, 2.8);
    EXPECT_GT(b.x, 9.2);
    EXPECT_LT(b.y, 4.0) << "a band along the wall, not the waffle";
    for (double x = 3.25; x < 8.8; x += 0.25) {
        const punto_t p = {x, 0.2};
        EXPECT_NE(pa_punto_dentro(&p, ab), 0) << x;
    }
    const punto_t lejos = {6, 6};
    EXPECT_EQ(pa_punto_dentro(&lejos, ab), 0);
    CONSISTENTE(pl_);
}

// A wall at 45 degrees from one corner of the waffle to the other: the
// rectangles at its end column have corners inside the bands of the wall
// and of the side beam, between their faces and axes.  One drop panel runs
// along the whole wall up to the end column's side beam, and every contour
// beam bounds it.
TEST_F(AbacoPantalla, OblicuaDeEsquinaAEsquinaLlegaAlPilarFinal)
{
    bigpilar_t *bp = reticular_con_pantalla(45);
    eab_abaco_pilar(bp, NULL, NULL, pl_);
    EXPECT_EQ(mensajes(), "");
    EXPECT_EQ(num_vigas(VTIPO_6), 0);
    const auto c = cajas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0].first.x, 0.15, 0.001);
    EXPECT_NEAR(c[0].second.x, 11.85, 0.001) << "up to the face of the end column's beam";
    panyo_t *ab = primero(PANYO_ABACO);
    for (double x = 0.25; x < 11.8; x += 0.25) {
        const punto_t p = {x, 0.2};
        EXPECT_NE(pa_punto_dentro(&p, ab), 0) << x;
    }
    for (int id = 1; id <= (int)arr_GetNumElementos(pl_->abacos); id++) {
        uint16_t n = 0;
        panyo_t **p = ab_panyos(id, &n, pl_);
        ASSERT_EQ(n, 1) << id;
        EXPECT_EQ(p[0], ab) << id;
    }
    INVARIANTES_PLANTA(pl_);
    EXPECT_EQ(registros_vivos(), "");
}

// The end rectangles of the chain reach a column's full extent outward
// (away from the wall, along the main axis in the waffle's own axes) and
// the short end length inward, at both ends and for either sign of the
// wall's component on that axis: along the wall's face the drop panel goes
// at least 2.5 h beyond each column's outline.
TEST_F(AbacoPantalla, OblicuaLosExtremosCubrenSusPilares)
{
    const double x1 = 3, x2 = 8.25, h = 0.30, semi = 0.2 * std::sqrt(2.0);
    for (double grados : {45.0, -45.0}) {
        SCOPED_TRACE(grados);
        planta();
        bigpilar_t *bp = reticular_con_pantalla(grados, x1, x2);
        eab_abaco_pilar(bp, NULL, NULL, pl_);
        EXPECT_EQ(mensajes(), "");
        const auto c = cajas();
        ASSERT_EQ(c.size(), 1u);
        const double a = grados * M_PI / 180, s = std::sin(a), co = std::cos(a);
        // v of a plan point, and the x on the wall's face (y = 0.15) of a v.
        auto v = [&](double x, double y) { return -x * s + y * co; };
        auto x_en_cara = [&](double vv) { return (0.15 * co - vv) / s; };
        // Outward from each end is the sign of v moving away from the wall.
        const double sentido_fin = v(x2, 0) > v(x1, 0) ? 1 : -1;
        const double alcance = semi + 2.5 * h;
        EXPECT_LE(c[0].first.x, x_en_cara(v(x1, 0) - sentido_fin * alcance) + 0.001) << "beyond the first column";
        EXPECT_GE(c[0].second.x, x_en_cara(v(x2, 0) + sentido_fin * alcance) - 0.001) << "beyond the end column";
        INVARIANTES_PLANTA(pl_);
        EXPECT_EQ(registros_vivos(), "");
    }
}
// Walls oblique to the ribs at other angles, inside the edge and from
// corner to corner: one drop panel along the wall past both its columns'
// faces, no message (the chain's rectangles cut the waffle into slivers
// whose outline may close no area; 30 degrees stopped the program there).
TEST_F(AbacoPantalla, OblicuaAOtrosAngulos)
{
    for (double grados : {20.0, 30.0, 60.0, -30.0})
        for (auto [x1, x2] : {std::pair{3.0, 9.0}, std::pair{0.0, 12.0}}) {
            SCOPED_TRACE(testing::Message() << grados << " degrees, wall " << x1 << " to " << x2);
            planta();
            bigpilar_t *bp = reticular_con_pantalla(grados, x1, x2);
            eab_abaco_pilar(bp, NULL, NULL, pl_);
            EXPECT_EQ(mensajes(), "");
            const auto c = cajas();
            ASSERT_EQ(c.size(), 1u);
            EXPECT_LE(c[0].first.x, std::fmax(x1 - 0.2, 0.15) + 0.001);
            EXPECT_GE(c[0].second.x, std::fmin(x2 + 0.2, 11.85) - 0.001);
            EXPECT_NEAR(c[0].first.y, 0.15, 0.001);
            INVARIANTES_PLANTA(pl_);
            EXPECT_EQ(registros_vivos(), "");
        }
}
