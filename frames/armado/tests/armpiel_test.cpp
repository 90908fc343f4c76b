// Tests of the skin bars on the web's faces, of the flange bars and of the
// hairpins: their levels, faces, counts and clear spacings, the share of
// the flange bars, and the hairpins' copies, shapes and failures.
#include "armpiel.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "armhueco.h"
#include "armtramo.h"
#include "barra.h"
#include "portdef.h"
#include "prueba_informes.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

class ArmPiel : public PruebaCajas {};

// One span 0..5 of web 0.30 x 0.60 (flanges izq, der 0.10 deep at the
// top), no stirrups, covers 0.03, and its reinforcement record.
struct Tramo {
    array_t *tramos = arr_CrearPunteros(), *armados = NULL;
    explicit Tramo(double izq = 0, double der = 0)
    {
        const struct area a[3] = {};
        const double alto_ala = izq > 0 || der > 0 ? 0.10 : 0;
        arr_AnyadirPuntero(tramos, tr_crea_tramo(0, vig_TRAMO_0, NULL, 0, 0, 3, 5, 0, 3, 0.30, 0.60, izq, der, alto_ala,
                                                 0, 0, 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 0, 0.03, 0.03, 0.03, 5, 5, 0, 0,
                                                 a, a, a, FALSO));
        armados = arm_crea_armados_tramos(tramos, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, FALSO, 0.03, 0.03,
                                          0.03, 0.025, 0.02);
    }
    ~Tramo()
    {
        arr_DestruirPunteros(armados, arm_libera_tramo);
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
    }
    struct arm_tramo *arm() { return (struct arm_tramo *)arr_GetPuntero(armados, 0); }
};

struct arm_barra *barra(int32_t tipo, uint16_t n, double fi, int16_t posicion)
{
    struct barra_t *r = bar_crea(0, tipo, 0, 0, 0, n, 0.5, 4.5, fi, 2, 0, posicion, 0.30, 0, 0, 0.1, 0);
    struct arm_barra *b = arm_crea_barra(r);
    bar_libera(r);
    return b;
}

std::vector<std::pair<double, double>> centros(const struct arm_barra *b)
{
    std::vector<std::pair<double, double>> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(b->despl); i++) {
        double t = 0, z = 0;
        arr_GetPunto2D(b->despl, i, &t, &z);
        v.push_back({t, z});
    }
    return v;
}

TEST_F(ArmPiel, BarrasDePielEnLasCarasDelAlma)
{
    // 0.30 left free by the layers: 3 bars of 12 mm a face at 0.10.
    struct caso_t {
        int16_t posicion;
        uint16_t numero;
        std::vector<std::pair<double, double>> centros;
    };
    const caso_t casos[] = {
        {0, 3, {{-0.114, -0.394}, {-0.114, -0.294}, {-0.114, -0.194}}},
        {1, 1, {{0.114, -0.294}}},
        {2, 2, {{-0.114, -0.369}, {0.114, -0.369}, {-0.114, -0.219}, {0.114, -0.219}}},
    };
    for (const caso_t &c : casos) {
        Tramo t;
        t.arm()->dz_sup = -0.15;
        t.arm()->dz_inf = -0.45;
        struct arm_barra *b = barra(BARRA_ALMA, c.numero, 0.012, c.posicion);
        EXPECT_FALSE(arm_coloca_piel(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02)) << c.posicion;
        EXPECT_EQ(b->numero, c.centros.size());
        EXPECT_EQ(b->por_poner, 0);
        ASSERT_EQ(arr_GetNumElementos(b->ind_capas), 1u);
        EXPECT_EQ(arr_GetUShort(b->barras_en_capas, 0), c.centros.size());
        const auto v = centros(b);
        ASSERT_EQ(v.size(), c.centros.size()) << c.posicion;
        for (size_t i = 0; i < v.size(); i++) {
            EXPECT_NEAR(v[i].first, c.centros[i].first, 1e-9) << c.posicion << " " << i;
            EXPECT_NEAR(v[i].second, c.centros[i].second, 1e-9) << c.posicion << " " << i;
        }
        arm_libera_barra(b);
    }
    // Too close: 0.30 / 12 = 0.025 < 0.006 + 0.02.
    Tramo t;
    t.arm()->dz_sup = -0.15;
    t.arm()->dz_inf = -0.45;
    struct arm_barra *b = barra(BARRA_ALMA, 12, 0.012, 0);
    EXPECT_TRUE(arm_coloca_piel(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02));
    EXPECT_EQ(arr_GetNumElementos(b->despl), 0u);
    arm_libera_barra(b);
}

TEST_F(ArmPiel, LaPielGuardaLaSeparacionLibreYSuMaxima)
{
    // 12 mm bars, sepVerMin 0.02: centres at least 0.012 + 0.02 apart; the
    // record's largest spacing 0.30.
    struct caso_t {
        const char *que;
        uint16_t numero;
        double dz_sup, dz_inf;
        bool cabe;
    };
    const caso_t casos[] = {
        {"0.30 / 9 = 0.033", 9, -0.15, -0.45, true},
        {"0.30 / 10 = 0.030: a clear spacing of 0.018", 10, -0.15, -0.45, false},
        {"0.50 / 1 above the largest spacing", 1, -0.05, -0.55, false},
    };
    for (const caso_t &c : casos) {
        Tramo t;
        t.arm()->dz_sup = c.dz_sup;
        t.arm()->dz_inf = c.dz_inf;
        struct arm_barra *b = barra(BARRA_ALMA, c.numero, 0.012, 0);
        BOOL falla = FALSO;
        EXPECT_TRUE(prueba_informes([&] { falla = arm_coloca_piel(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02); }).empty())
            << c.que;
        EXPECT_EQ(falla == FALSO, c.cabe) << c.que;
        EXPECT_EQ(arr_GetNumElementos(b->despl), c.cabe ? c.numero : 0u) << c.que;
        arm_libera_barra(b);
    }
}

TEST_F(ArmPiel, LasBarrasDeAlaGuardanLaSeparacionLibre)
{
    // numero 4 with one flange of 0.30 capacity 1: the flange takes 2 bars
    // of 12 mm at a pitch of width / 2, which must leave 0.025 between them.
    struct caso_t {
        double ala;
        bool cabe;
    };
    for (const caso_t &c : {caso_t{0.06, false}, caso_t{0.074, true}, caso_t{0.08, true}}) {
        Tramo t(c.ala, 0);
        struct arm_barra *b = barra(BARRA_MONTAJE, 4, 0.012, vig_MONTAJE_ALAS);
        EXPECT_EQ(arm_coloca_montaje_alas(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02) == FALSO, c.cabe) << c.ala;
        if (c.cabe) {
            const auto v = centros(b);
            ASSERT_EQ(v.size(), 4u) << c.ala;
            EXPECT_GE(v[1].first - v[0].first - 0.012, 0.025 - 1e-9) << c.ala;
        }
        arm_libera_barra(b);
    }
}

// A hairpin of span 0 (L = 5, web 0.30 x 0.60, no supports) and its bar.
struct Grampo {
    Tramo t;
    array_t *barras = arr_CrearPunteros(), *errores = arr_CrearPunteros();
    array_t *vacia = arr_CrearPunteros();
    ~Grampo()
    {
        arr_DestruirPunteros(barras, vig_libera_barra);
        arr_DestruirPunteros(errores, err_libera);
        arr_Destruir(vacia);
    }
    BOOL coloca(const struct arm_grampo_t &g)
    {
        const struct tr_tramo_t *tr = (const struct tr_tramo_t *)arr_GetPuntero(t.tramos, 0);
        return arm_coloca_grampo(tr, &g, t.tramos, vacia, vacia, barras, 0.06, 0.03, 0.03, 0.03, 0.025, 0.02, errores);
    }
    const struct barra *barra() const { return (const struct barra *)arr_GetPuntero(barras, 0); }
    bool error62() const
    {
        for (uint32_t i = 0; i < arr_GetNumElementos(errores); i++)
            if (((const struct err_portico_t *)arr_GetPuntero(errores, i))->codigo == 62) return true;
        return false;
    }
};

TEST_F(ArmPiel, GrampoDeCopiasIgualmenteSeparadas)
{
    // 4 copies of 8 mm at 0.10, legs 0.10, 0.20 across, 0.05 above the
    // bottom, at the span's end: the cross bar 0.03 + 0.004 from the end.
    Grampo g;
    const struct arm_grampo_t d = {0, 0, FALSO, 4, 0.10, 0.10, 0.20, 0.008, 0.05, 0, 0};
    EXPECT_TRUE(g.coloca(d));
    EXPECT_EQ(arr_GetNumElementos(g.errores), 0u);
    ASSERT_EQ(arr_GetNumElementos(g.barras), 1u);
    const struct barra *b = g.barra();
    EXPECT_EQ(b->tipo, BARRA_ALMA);
    EXPECT_EQ(b->tipo_extendido, vig_PIEL_GRAMPO);
    EXPECT_EQ(b->capa, 1);
    EXPECT_FALSE(b->sin_ajuste);
    ASSERT_EQ(b->numBarrasIguales, 4);
    ASSERT_NE(b->desplBarrasIguales, nullptr);
    ASSERT_EQ(b->desplBarrasIguales->numDespl, 3);
    for (uint16_t k = 0; k < 3; k++) {
        EXPECT_DOUBLE_EQ(b->desplBarrasIguales->despl[k].dl, 0) << k;
        EXPECT_DOUBLE_EQ(b->desplBarrasIguales->despl[k].dt, 0) << k;
        EXPECT_NEAR(b->desplBarrasIguales->despl[k].dz, 0.10, 1e-12) << k;
    }
    EXPECT_NEAR(vig_separacion_grampos(b), 0.10, 1e-12);
    ASSERT_EQ(b->barra.numPuntos, 4);
    EXPECT_EQ(b->barra.indSegLong, 1);
    const double dl[4] = {4.866, 4.966, 4.966, 4.866}, dt[4] = {0.096, 0.096, -0.096, -0.096};
    const int32_t ajuste[4] = {6, 6, 8, 8};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(b->barra.punto[k].despl.dl, dl[k], 1e-9) << k;
        EXPECT_NEAR(b->barra.punto[k].despl.dt, dt[k], 1e-9) << k;
        EXPECT_NEAR(b->barra.punto[k].despl.dz, -0.546, 1e-9) << k;
        EXPECT_EQ(b->barra.punto[k].ajuste, ajuste[k]) << k;
    }
    EXPECT_TRUE(b->cota_conocida_ext);
    EXPECT_FALSE(b->cota_conocida_org);
}

TEST_F(ArmPiel, GrampoRecto)
{
    // No legs: a straight cross bar of the whole width, at the origin.
    Grampo g;
    const struct arm_grampo_t d = {0, 0, CIERTO, 1, 0, 0, 0.20, 0.008, 0.05, 0, 0};
    EXPECT_TRUE(g.coloca(d));
    ASSERT_EQ(arr_GetNumElementos(g.barras), 1u);
    const struct barra *b = g.barra();
    ASSERT_EQ(b->barra.numPuntos, 2);
    EXPECT_EQ(b->barra.indSegLong, 0);
    EXPECT_NEAR(b->barra.punto[0].despl.dl, 0.034, 1e-9);
    EXPECT_NEAR(b->barra.punto[0].despl.dt, 0.10, 1e-9);
    EXPECT_NEAR(b->barra.punto[1].despl.dt, -0.10, 1e-9);
    EXPECT_EQ(b->barra.punto[0].ajuste, 8);
    EXPECT_EQ(b->barra.punto[1].ajuste, 6);
    EXPECT_EQ(b->numBarrasIguales, 1);
    EXPECT_TRUE(b->cota_conocida_org);
}

TEST_F(ArmPiel, GrampoQueNoCabeSeDiceYSeDibuja)
{
    struct caso_t {
        const char *que;
        struct arm_grampo_t g;
    };
    const caso_t casos[] = {
        // 0.02 >= sepVerMin, but copies 0.02 apart overlap 8 mm bars with their clear spacing
        {"copias solapadas", {0, 0, FALSO, 2, 0.02, 0.10, 0.20, 0.008, 0.05, 0, 0}},
        {"mas estrecho que la separacion", {0, 0, FALSO, 1, 0, 0.10, 0.02, 0.008, 0.05, 0, 0}},
        {"por debajo del recubrimiento", {0, 0, FALSO, 1, 0, 0.10, 0.20, 0.008, 0.02, 0, 0}},
        {"mas alto que la seccion", {0, 0, FALSO, 10, 0.10, 0.10, 0.20, 0.008, 0.05, 0, 0}},
        {"mas ancho que el alma", {0, 0, CIERTO, 1, 0, 0.10, 0.40, 0.008, 0.05, 0, 0}},
    };
    for (const caso_t &c : casos) {
        Grampo g;
        EXPECT_FALSE(g.coloca(c.g)) << c.que;
        EXPECT_TRUE(g.error62()) << c.que;
        ASSERT_EQ(arr_GetNumElementos(g.barras), 1u) << c.que;   // still drawn
        EXPECT_TRUE(g.barra()->sin_ajuste) << c.que;
        EXPECT_EQ(g.barra()->numBarrasIguales, c.g.numero) << c.que;
    }
}

TEST_F(ArmPiel, ElGrampoDeUnaGrapaAlmacenadaLaRepite)
{
    // A stored clip of two copies at 0.12: hooks 0.10, straight 0.192, 8 mm,
    // its points at dz -0.546; placed again it gives the same polyline.
    Grampo g;
    const struct tr_tramo_t *tr = (const struct tr_tramo_t *)arr_GetPuntero(g.t.tramos, 0);
    struct grampo *clip = gra_crea(0, 0, 0, 2, 0.12, 0.10, 0.192, 0.008, -0.546, 1, 0);
    struct arm_grampo_t d;
    arm_datos_grampo(clip, tr, &d);
    EXPECT_NEAR(d.longitud, 0.10, 1e-12);
    EXPECT_NEAR(d.ancho, 0.20, 1e-12);
    EXPECT_NEAR(d.sep_inferior, 0.05, 1e-12);
    EXPECT_FALSE(d.en_origen);
    EXPECT_TRUE(g.coloca(d));
    const struct barra *b = g.barra();
    double largo = 0, po = 0, pe = 0;
    vig_longitudes_barra(b, &largo, &po, &pe);
    EXPECT_NEAR(largo, 0.192, 1e-9);
    EXPECT_NEAR(po, 0.10, 1e-9);
    EXPECT_NEAR(pe, 0.10, 1e-9);
    EXPECT_NEAR(b->barra.punto[0].despl.dz, -0.546, 1e-9);
    EXPECT_NEAR(vig_separacion_grampos(b), 0.12, 1e-12);
    gra_libera(clip);
}

TEST_F(ArmPiel, ReparteLasBarrasDeLasAlas)
{
    struct caso_t {
        uint16_t numero;
        double izq, der;
        bool hay;
        uint16_t ni, nd;
    };
    const caso_t casos[] = {
        {4, 0.45, 0.10, true, 1, 1},   // 2 + 1 + 2 = 5: one too many, from the left
        {7, 0.45, 0.10, true, 3, 2},   // two more: one to each side
        {5, 0.45, 0.10, true, 2, 1},
        {6, 0.45, 0.0, true, 4, 0},    // the surplus to the only flange
        {3, 0.45, 0.10, false, 0, 0},  // fewer than the corners and one a flange
        {4, 0.0, 0.0, false, 0, 0},    // no flanges
        {4, 0.65, 0.65, true, 1, 1},   // 3 + 3 + 2 = 8: half the excess from each
    };
    for (const caso_t &c : casos) {
        uint16_t ni = 9, nd = 9;
        EXPECT_EQ(arm_reparte_alas(c.numero, c.izq, c.der, &ni, &nd) != FALSO, c.hay) << c.numero << " " << c.izq;
        if (c.hay) {
            EXPECT_EQ(ni, c.ni) << c.numero << " " << c.izq;
            EXPECT_EQ(nd, c.nd) << c.numero << " " << c.izq;
        }
    }
}

TEST_F(ArmPiel, BarrasDeMontajeEnLasAlas)
{
    // Flanges 0.45 and 0.10 at the top: bars at the flange band's bottom
    // (-0.10 + 0.03 + 0.008), from each flange's outer limit inwards and one
    // at each corner of the web.
    struct caso_t {
        uint16_t numero;
        std::vector<double> dt;
    };
    for (const caso_t &c : {caso_t{4, {-0.562, -0.112, 0.112, 0.212}},
                            caso_t{7, {-0.562, -0.412, -0.262, -0.112, 0.112, 0.212, 0.162}}}) {
        Tramo t(0.45, 0.10);
        struct arm_barra *b = barra(BARRA_MONTAJE, c.numero, 0.016, vig_MONTAJE_ALAS);
        EXPECT_FALSE(arm_coloca_montaje_alas(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02)) << c.numero;
        const auto v = centros(b);
        ASSERT_EQ(v.size(), c.dt.size()) << c.numero;
        for (size_t i = 0; i < v.size(); i++) {
            EXPECT_NEAR(v[i].first, c.dt[i], 1e-9) << c.numero << " " << i;
            EXPECT_NEAR(v[i].second, -0.062, 1e-9) << c.numero << " " << i;
        }
        EXPECT_EQ(b->por_poner, 0);
        arm_libera_barra(b);
    }
    // A span without flanges takes none.
    Tramo t;
    struct arm_barra *b = barra(BARRA_MONTAJE, 4, 0.016, vig_MONTAJE_ALAS);
    EXPECT_TRUE(arm_coloca_montaje_alas(b, t.arm(), 0.03, 0.03, 0.03, 0.025, 0.02));
    arm_libera_barra(b);
}

}  // namespace
