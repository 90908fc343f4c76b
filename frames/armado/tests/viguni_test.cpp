// Tests of joining the bars of a detailed frame: the conditions of a join,
// the mean level, the repeated pass and the two modes.
#include "viguni.h"

#include <gtest/gtest.h>

#include <vector>

#include "datmater.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

class VigUni : public PruebaCajas {
protected:
    diametro_t diams_[1] = {};
    serie_diametros_t serie_ = {1, diams_};
    acero_t acero_ = {};
    datmater_t antes_ = {};
    struct portico *p_ = nullptr;
    void SetUp() override
    {
        PruebaCajas::SetUp();
        diams_[0].diametro_mm = 12;
        diams_[0].area_m2 = 1.13e-4;
        antes_ = DatMater;
        DatMater.numAceros = 1;
        DatMater.acero = &acero_;
        DatMater.serie = &serie_;
        p_ = prueba_portico_crea(3, 5.0, 3.0, "P");   // spans of 5 m
    }
    void TearDown() override
    {
        vig_libera_portico(p_);
        DatMater = antes_;
        PruebaCajas::TearDown();
    }
    // A straight bar of 12 mm along the frame from a to b at level dz.
    struct barra *barra(uint16_t tipo, double a, double b, double dz = -0.55, int32_t ext = 0)
    {
        prueba_portico_barra(p_, tipo, a, b, 0);
        struct barra *r = (struct barra *)arr_GetPuntero(p_->barras, arr_GetNumElementos(p_->barras) - 1);
        r->tipo_extendido = ext;
        r->barra.punto[0].despl.dz = r->barra.punto[1].despl.dz = dz;
        return r;
    }
    uint32_t num_barras() const { return arr_GetNumElementos(p_->barras); }
    struct barra *barra_i(uint32_t i) const { return (struct barra *)arr_GetPuntero(p_->barras, i); }
};

TEST_F(VigUni, CondicionesDeUnaUnion)
{
    struct caso_t {
        const char *caso;
        double o2, e2, dz2;
        double Lmax;
        uint16_t serie2, capa2;
        bool unidas;
    } casos[] = {
        {"a tope", 5.00004, 10, -0.55, 10, 0, 0, true},
        {"a tope, Lmax superado", 5, 10, -0.55, 9.9999, 0, 0, false},
        {"solapadas", 4, 9, -0.55, 10, 0, 0, true},
        {"separadas", 5.1, 9, -0.55, 10, 0, 0, false},
        {"una dentro de otra", 1, 4, -0.55, 10, 0, 0, false},
        {"un diametro mas abajo", 5, 10, -0.5621, 10, 0, 0, false},
        {"casi al mismo nivel", 5, 10, -0.56, 10, 0, 0, true},
        {"otra serie", 5, 10, -0.55, 10, 1, 0, false},
        {"otra capa", 5, 10, -0.55, 10, 0, 1, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.caso);
        struct barra *a = barra(BARRA_POS, 0, 5);
        struct barra *b = barra(BARRA_POS, c.o2, c.e2, c.dz2);
        b->indSerieVigas = c.serie2;
        b->capa = c.capa2;
        ASSERT_EQ(vig_une_barras(p_, a, b, c.Lmax), c.unidas);
        double xo = 0, xe = 0;
        vig_x_barra(p_, a, &xo, &xe);
        EXPECT_NEAR(xe, c.unidas ? c.e2 : 5.0, 1e-9);
        if (c.unidas) {
            // both meet at their mean level
            EXPECT_NEAR(a->barra.punto[0].despl.dz, (-0.55 + c.dz2) / 2, 1e-9);
            EXPECT_EQ(a->barra.numPuntos, 2);
        }
        arr_ReducirPunteros(p_->barras, 0, vig_libera_barra);
    }
}

TEST_F(VigUni, LaSegundaPrimeroYLosGanchos)
{
    // bar2 starts first: bar1 takes its origin
    struct barra *a = barra(BARRA_POS, 5, 10);
    struct barra *b = barra(BARRA_POS, 0, 5);
    b->ancl_izq_calc = 0.3;
    ASSERT_TRUE(vig_une_barras(p_, a, b, 20));
    double xo = 0, xe = 0;
    vig_x_barra(p_, a, &xo, &xe);
    EXPECT_NEAR(xo, 0, 1e-9);
    EXPECT_NEAR(xe, 10, 1e-9);
    EXPECT_EQ(a->ancl_izq_calc, 0.3);
    arr_ReducirPunteros(p_->barras, 0, vig_libera_barra);
    // a hook where they meet keeps them apart
    a = barra(BARRA_POS, 0, 5);
    b = barra(BARRA_POS, 5, 10);
    struct punto *q = (struct punto *)mem_calloc(3, sizeof(struct punto));
    q[0] = a->barra.punto[0];
    q[1] = a->barra.punto[1];
    q[2] = q[1];
    q[2].despl.dz += 0.2;   // an end hook going up
    mem_free(a->barra.punto);
    a->barra.punto = q;
    a->barra.numPuntos = 3;
    EXPECT_FALSE(vig_une_barras(p_, a, b, 20));
}

TEST_F(VigUni, LaListaSeUneHastaQueNoQuedanPares)
{
    struct barra *a = barra(BARRA_POS, 0, 5);
    barra(BARRA_POS, 10, 15);
    barra(BARRA_POS, 5, 10);
    vig_une_barras_portico(p_, 20, 0.03, 5);
    ASSERT_EQ(num_barras(), 1u);
    EXPECT_EQ(barra_i(0), a);   // the first of the list survives
    double xo = 0, xe = 0;
    vig_x_barra(p_, a, &xo, &xe);
    EXPECT_NEAR(xo, 0, 1e-9);
    EXPECT_NEAR(xe, 15, 1e-9);
}

TEST_F(VigUni, Modos)
{
    barra(BARRA_NEG, 0, 5, -0.05);
    barra(BARRA_NEG, 5, 10, -0.05);
    barra(BARRA_MONTAJE, 0, 5, -0.05, 2);
    barra(BARRA_MONTAJE, 5, 10, -0.05, 2);
    barra(BARRA_MONTAJE, 0, 5, -0.05, 1);
    barra(BARRA_MONTAJE, 5, 10, -0.05, 1);
    barra(BARRA_POS, 0, 5);
    barra(BARRA_POS, 5, 10);
    // without cantilevers mode 1 joins nothing; 2, 3, 4, 6, 7 never do
    for (int32_t modo : {0, 1, 2, 3, 4, 6, 7}) {
        vig_une_barras_portico(p_, 20, 0.03, modo);
        EXPECT_EQ(num_barras(), 8u) << modo;
    }
    // mode 5: bottom bars and assembly bars of extended kind 1 only
    vig_une_barras_portico(p_, 20, 0.03, 5);
    ASSERT_EQ(num_barras(), 6u);
    int neg = 0, mont2 = 0, mont1 = 0, pos = 0;
    for (uint32_t i = 0; i < num_barras(); i++) {
        const struct barra *b = barra_i(i);
        neg += b->tipo == BARRA_NEG;
        mont2 += b->tipo == BARRA_MONTAJE && b->tipo_extendido == 2;
        mont1 += b->tipo == BARRA_MONTAJE && b->tipo_extendido == 1;
        pos += b->tipo == BARRA_POS;
    }
    EXPECT_EQ(neg, 2);
    EXPECT_EQ(mont2, 2);
    EXPECT_EQ(mont1, 1);
    EXPECT_EQ(pos, 1);
    // an unknown mode is reported and joins nothing
    const auto cajas = prueba_informes([&] { vig_une_barras_portico(p_, 20, 0.03, 9); });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(VigUni, ModoUnoEnUnVuelo)
{
    p_->tramo[0].es_vuelo = CIERTO;
    // running top bars: two reaching the cantilever, two at the far end
    barra(BARRA_MONTAJE, 0, 5, -0.05, 1);
    barra(BARRA_MONTAJE, 5, 9, -0.05, 1);
    barra(BARRA_MONTAJE, 10.5, 12, -0.05, 1);
    barra(BARRA_MONTAJE, 12, 15, -0.05, 1);
    barra(BARRA_POS, 0, 5);
    barra(BARRA_POS, 5, 10);
    vig_une_barras_portico(p_, 20, 0.03, 1);
    EXPECT_EQ(num_barras(), 5u);
    int corridas = 0;
    for (uint32_t i = 0; i < num_barras(); i++) {
        const struct barra *b = barra_i(i);
        if (!vig_es_barra_corrida(b, FALSO)) continue;
        corridas++;
        double xo = 0, xe = 0;
        vig_x_barra(p_, b, &xo, &xe);
        if (xo < 1) {
            EXPECT_NEAR(xe, 9, 1e-9);
        }
    }
    EXPECT_EQ(corridas, 3);
    // in a foundation frame the bottom bars are the running ones
    EXPECT_TRUE(vig_es_barra_corrida(barra_i(0), CIERTO) == (barra_i(0)->tipo == BARRA_POS));
}

}   // namespace
