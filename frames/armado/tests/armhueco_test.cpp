// Tests of filling a gap of a layer with bars: spread and packed layouts,
// the centred single bar, the cap of a piece, and the gaps the layer keeps
// along the frame and across.
#include "armhueco.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "barra.h"
#include "hueco.h"
#include "portdef.h"
#include "prueba_informes.h"
#include "rectng.h"
#include "tramo.h"
#include "trgeo.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

class ArmHueco : public PruebaCajas {};

// A span 0..6 of web ancho x 0.60, covers 0.03, no stirrups; its first
// bottom layer for 16 mm bars with its one full-width gap.
struct Capa {
    struct tr_tramo_t *tramo;
    struct capa *capa;
    struct limites_t *permitido = rec_Crea(-1, -1, 1, 0.5);
    explicit Capa(double ancho)
    {
        const struct area a[3] = {};
        tramo = tr_crea_tramo(0, vig_TRAMO_0, NULL, 0, 0, 3, 6, 0, 3, ancho, 0.6, 0, 0, 0, 0, 0, 0, USHRT_MAX,
                              USHRT_MAX, 0, 0, 0, 0, 0.03, 0.03, 0.03, 6, 6, 0, 0, a, a, a, FALSO);
        capa = tr_capa_huecos(tramo, 1, -0.554, -0.57, 0, 0.03, 0.03, 0.03, 0.025);
    }
    ~Capa()
    {
        h_libera_capa(capa);
        tr_libera_tramo(tramo);
        rec_Libera(permitido);
    }
    // The layer's first gap offered to the bar, then taken out of the layer.
    uint16_t ofrece(struct arm_barra *b, uint16_t competidores, BOOL negativos = FALSO)
    {
        struct hueco *h = (struct hueco *)arr_GetPuntero(h_huecos_capa(capa), 0);
        const struct arm_oferta_t o = {FALSO, 0.025, 0.016, FALSO, negativos, competidores};
        const uint16_t n = arm_rellena_hueco(b, capa, h, permitido, tramo, &o);
        arr_BorrarPuntero(h_huecos_capa(capa), 0);
        h_libera_hueco(h);
        return n;
    }
    const struct hueco *hueco(uint32_t i) const { return (const struct hueco *)arr_GetPuntero(h_huecos_capa(capa), i); }
};

struct arm_barra *barra(int32_t tipo, uint16_t n, double xorg, double xext)
{
    struct barra_t *r = bar_crea(0, tipo, 0, 0, 0, n, xorg, xext, 0.016, 3, 0, 1, PORT_INFINITO, 0, 0, 0.1, 0);
    struct arm_barra *b = arm_crea_barra(r);
    bar_libera(r);
    return b;
}

std::vector<double> dts(const struct arm_barra *b)
{
    std::vector<double> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(b->despl); i++) {
        double t = 0, z = 0;
        arr_GetPunto2D(b->despl, i, &t, &z);
        v.push_back(t);
    }
    return v;
}

TEST_F(ArmHueco, DisposicionDeLasBarrasEnUnHuecoDeTodoElAncho)
{
    struct caso_t {
        const char *nombre;
        double ancho;
        uint16_t barras, competidores;
        uint16_t tomadas;
        std::vector<double> centros;
    };
    const caso_t casos[] = {
        // usable -0.12..0.12: spread with the outer bars against the limits
        {"tres repartidas", 0.30, 3, 0, 3, {-0.112, 0.0, 0.112}},
        // other bars compete, 0.24 / 4 <= 0.3: one at the left, two at the right, pitch 0.041
        {"tres agrupadas", 0.30, 3, 2, 3, {-0.112, 0.071, 0.112}},
        // 1.44 / 4 > 0.3: spread though other bars compete
        {"capa ancha repartida", 1.50, 3, 2, 3, {-0.712, 0.0, 0.712}},
        {"una centrada", 0.25, 1, 0, 1, {0.0}},
        {"una a la izquierda", 0.20, 1, 0, 1, {-0.062}},
        // usable 0.08 holds 2: the third stays to be placed
        {"tope de la pieza", 0.14, 3, 0, 2, {-0.032, 0.032}},
    };
    for (const caso_t &c : casos) {
        Capa k(c.ancho);
        struct arm_barra *b = barra(BARRA_POS, c.barras, 0.5, 5.5);
        EXPECT_TRUE(prueba_informes([&] { EXPECT_EQ(k.ofrece(b, c.competidores), c.tomadas) << c.nombre; }).empty())
            << c.nombre;
        EXPECT_EQ(b->por_poner, c.barras - c.tomadas) << c.nombre;
        const std::vector<double> v = dts(b);
        ASSERT_EQ(v.size(), c.centros.size()) << c.nombre;
        for (size_t i = 0; i < v.size(); i++) EXPECT_NEAR(v[i], c.centros[i], 1e-9) << c.nombre << " " << i;
        double t = 0, z = 0;
        arr_GetPunto2D(b->despl, 0, &t, &z);
        EXPECT_NEAR(z, -0.562, 1e-9) << c.nombre;   // the bottom zone: on the layer's bottom
        arm_libera_barra(b);
    }
}

TEST_F(ArmHueco, HuecosQueQuedanTrasRepartir)
{
    Capa k(0.30);
    struct arm_barra *b = barra(BARRA_POS, 3, 0.5, 5.5);
    ASSERT_EQ(k.ofrece(b, 0), 3);
    // The two spaces between the bars (0.046 wide) are one gap of two
    // pieces; the bars' lanes before and after them are one gap each.
    ASSERT_EQ(h_num_huecos_capa(k.capa), 3u);
    const struct hueco *e = k.hueco(0);
    EXPECT_EQ(h_posicion_hueco(e), h_POS_CENTRO);
    EXPECT_EQ(h_num_tramos_hueco(e), 2);
    EXPECT_NEAR(e->dt_izq, -0.079, 1e-9);
    EXPECT_NEAR(e->dt_der, -0.033, 1e-9);
    EXPECT_NEAR(arr_GetDouble(h_dt_repetidos(e), 0), 0.112, 1e-9);
    double si = 0, sd = 0;
    h_separaciones_tramo(e, 0, &si, &sd);
    EXPECT_NEAR(si, 0.025, 1e-12);
    for (uint32_t i = 1; i < 3; i++) {
        const struct hueco *l = k.hueco(i);
        EXPECT_EQ(h_num_tramos_hueco(l), 3) << i;
        EXPECT_NEAR(l->dt_der - l->dt_izq, 0.016, 1e-9) << i;
        int32_t co = 0, ce = 0;
        h_clases_hueco(l, &co, &ce);
        if (i == 1) {
            EXPECT_NEAR(l->xext, 0.5, 1e-12);
            EXPECT_NEAR(l->xext_abs, 5.5, 1e-12);
            EXPECT_EQ(ce, BARRA_POS);   // a later bar of that kind may run on in the lane
        } else {
            EXPECT_NEAR(l->xorg, 5.5, 1e-12);
            EXPECT_EQ(co, BARRA_POS);
        }
    }
    arm_libera_barra(b);
}

TEST_F(ArmHueco, LaPasadaDeNegativosCortaElHuecoALoLargo)
{
    struct caso_t {
        double xorg, xext;
        size_t restos;
    };
    for (const caso_t &c : {caso_t{2.25, 3.75, 2}, caso_t{0.04, 1.54, 1}}) {
        Capa k(0.30);
        struct arm_barra *b = barra(BARRA_NEG, 2, c.xorg, c.xext);
        ASSERT_EQ(k.ofrece(b, 0, CIERTO), 2);
        size_t restos = 0;
        for (uint32_t i = 0; i < h_num_huecos_capa(k.capa); i++) {
            const struct hueco *h = k.hueco(i);
            if (h->dt_der - h->dt_izq > 0.2) {
                restos++;   // a copy of the whole gap before or after the bar
                EXPECT_TRUE(PORT_IGUALES(h->xext, c.xorg) || PORT_IGUALES(h->xorg, c.xext)) << h->xorg << " " << h->xext;
                EXPECT_GE(h->xext - h->xorg, 0.05);
            } else {
                EXPECT_NEAR(h->xorg, c.xorg, 1e-12);   // the sub-gaps: the bar's stretch
                EXPECT_NEAR(h->xext, c.xext, 1e-12);
            }
        }
        EXPECT_EQ(restos, c.restos) << c.xorg;
        arm_libera_barra(b);
    }
}

TEST_F(ArmHueco, UnHuecoQueNoAdmiteLaBarraNoToma)
{
    Capa k(0.30);
    struct hueco *h = (struct hueco *)arr_GetPuntero(h_huecos_capa(k.capa), 0);
    h->xorg = 1.0;
    h->xext = 2.0;
    h->xorg_abs = 1.0;
    h->xext_abs = 2.0;
    struct arm_barra *b = barra(BARRA_POS, 2, 0.5, 5.5);
    EXPECT_EQ(k.ofrece(b, 0), 0);
    EXPECT_EQ(b->por_poner, 2);
    EXPECT_EQ(arr_GetNumElementos(b->despl), 0u);
    EXPECT_EQ(h_num_huecos_capa(k.capa), 0u);   // the caller took it; nothing added
    arm_libera_barra(b);
}

}  // namespace
