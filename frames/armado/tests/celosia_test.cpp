// Tests of the lattice girders of a span: the places across the web, the
// region girders among the places the main ones left, the fit check and
// error 55, and the frame data of a group.
#include "celosia.h"

#include <gtest/gtest.h>

#include "barra.h"
#include "portico.h"
#include "prueba_informes.h"
#include "tramo.h"
#include "velknomb.h"
#include "vigdatos.h"

namespace {

class Celosia : public PruebaCajas {
protected:
    // One lattice span 0 to 5 of 0.30 x 0.30; with covers of 0.03 its web
    // rectangle is 0.24 x 0.24, dt -0.12 to 0.12, dz -0.27 to -0.03.
    void SetUp() override
    {
        PruebaCajas::SetUp();
        const struct area a[3] = {};
        tramos = arr_CrearPunteros();
        arr_AnyadirPuntero(tramos, tr_crea_tramo(0, vig_CELOSIA, "V1", 0, 0, 3, 5, 0, 3, 0.30, 0.30, 0, 0, 0, 0, 0,
                                                 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 4, 0.03, 0.03, 0.03, 5, 5, 0, 0,
                                                 a, a, a, FALSO));
        celosias = arr_CrearPunteros();
        errores = arr_CrearPunteros();
    }
    void TearDown() override
    {
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros(celosias, cel_libera);
        arr_DestruirPunteros(errores, err_libera);
        PruebaCajas::TearDown();
    }
    void coloca(uint16_t n, uint16_t n_org, uint16_t n_ext, double sepHor = 0.02, double sepVer = 0.05)
    {
        cel_coloca_celosias_tramo(tramos, 0, n, n_org, n_ext, 1.0, 1.5, 0.03, 0.03, 0.03, sepHor, sepVer, celosias,
                                  errores);
    }
    const struct celosia_t *grupo(uint32_t i) { return (const struct celosia_t *)arr_GetPuntero(celosias, i); }
    double centro(uint32_t i, uint32_t k)
    {
        double t, z;
        arr_GetPunto2D(grupo(i)->despl, k, &t, &z);
        return t;
    }
    array_t *tramos, *celosias, *errores;
};

TEST_F(Celosia, UnaSolaVigueta)
{
    coloca(1, 0, 0);
    ASSERT_EQ(arr_GetNumElementos(celosias), 1u);
    const struct celosia_t *c = grupo(0);
    EXPECT_EQ(c->numero, 1);
    EXPECT_EQ(arr_GetNumElementos(c->despl), 1u);
    EXPECT_DOUBLE_EQ(c->xorg, 0.03);
    EXPECT_DOUBLE_EQ(c->xext, 4.97);
    EXPECT_NEAR(c->ancho, 0.24, 1e-12);
    EXPECT_NEAR(c->dz, -0.03, 1e-12);
    EXPECT_EQ(arr_GetNumElementos(errores), 0u);
    struct cel_vigcel_t d;
    cel_datos_vigcel(c, tramos, &d);
    EXPECT_EQ(d.desplCelosiasIguales, nullptr);
    EXPECT_EQ(d.numCelosiasIguales, 1);
    EXPECT_EQ(d.serie, 4);
    EXPECT_DOUBLE_EQ(d.dl_org, 0.03);
    EXPECT_NEAR(d.dt, 0.0, 1e-12);
}

TEST_F(Celosia, ViguetasDeRefuerzoEnLosHuecosLibres)
{
    // 2 + 1 + 0: three places of 0.0667 at the pitch 0.0867; the main
    // girders take the outer two (the distribution from the last place,
    // real step 1.5), the origin region the middle one.
    coloca(2, 1, 0);
    ASSERT_EQ(arr_GetNumElementos(celosias), 2u);
    EXPECT_EQ(grupo(0)->numero, 2);
    EXPECT_EQ(grupo(0)->refuerzo, 0);
    EXPECT_EQ(grupo(1)->numero, 1);
    EXPECT_EQ(grupo(1)->refuerzo, 1);
    EXPECT_DOUBLE_EQ(grupo(1)->xorg, 0.03);
    EXPECT_DOUBLE_EQ(grupo(1)->xext, 1.03);
    EXPECT_NEAR(centro(0, 0), -0.08667, 5e-4);
    EXPECT_NEAR(centro(0, 1), 0.08667, 5e-4);
    EXPECT_NEAR(centro(1, 0), 0.0, 5e-4);
    EXPECT_EQ(arr_GetNumElementos(errores), 0u);

    // The region group's polyline carries its own place, not place 0.
    struct cel_vigcel_t d;
    cel_datos_vigcel(grupo(1), tramos, &d);
    EXPECT_NEAR(d.dt, 0.0, 5e-4);
    EXPECT_EQ(d.desplCelosiasIguales, nullptr);
    cel_datos_vigcel(grupo(0), tramos, &d);
    EXPECT_NEAR(d.dt, -0.08667, 5e-4);
    ASSERT_NE(d.desplCelosiasIguales, nullptr);
    ASSERT_EQ(arr_GetNumElementos(d.desplCelosiasIguales), 1u);
    double l, t, z;
    arr_GetPunto3D(d.desplCelosiasIguales, 0, &l, &t, &z);
    EXPECT_EQ(l, 0.0);
    EXPECT_NEAR(t, 2 * 0.08667, 5e-4);
    EXPECT_EQ(z, 0.0);
    arr_Destruir(d.desplCelosiasIguales);
}

TEST_F(Celosia, RegionesEnElMismoHueco)
{
    // 1 + 1 + 1: two places; the main girder takes the last, both regions
    // use the one it left.
    coloca(1, 1, 1);
    ASSERT_EQ(arr_GetNumElementos(celosias), 3u);
    EXPECT_NEAR(centro(0, 0), 0.065, 5e-4);
    EXPECT_NEAR(centro(1, 0), -0.065, 5e-4);
    EXPECT_NEAR(centro(2, 0), -0.065, 5e-4);
    EXPECT_DOUBLE_EQ(grupo(2)->xorg, 4.97 - 1.5);
    EXPECT_DOUBLE_EQ(grupo(2)->xext, 4.97);
}

TEST_F(Celosia, NoCabenError55)
{
    struct caso_t {
        const char *nombre;
        double sepHor, sepVer;
        double ancho_nec;
        int alto_cm;
    } casos[] = {
        {"estrecha", 0.10, 0.05, 3 * 0.10 + 2 * 0.10 + 2 * 0.03, 30},
        {"poco canto", 0.02, 0.30, 3 * (0.20 / 3) + 2 * 0.02 + 2 * 0.03, 36},
    };
    for (const caso_t &c : casos) {
        arr_ReducirPunteros(celosias, 0, cel_libera);
        arr_ReducirPunteros(errores, 0, err_libera);
        coloca(2, 1, 0, c.sepHor, c.sepVer);
        ASSERT_EQ(arr_GetNumElementos(errores), 1u) << c.nombre;
        const struct err_portico_t *e = (const struct err_portico_t *)arr_GetPuntero(errores, 0);
        EXPECT_EQ(e->codigo, 55) << c.nombre;
        EXPECT_NEAR(e->valor, c.ancho_nec, 1e-9) << c.nombre;
        EXPECT_EQ(e->valor_cm, c.alto_cm) << c.nombre;
        ASSERT_EQ(arr_GetNumElementos(celosias), 2u) << c.nombre;   // placed all the same
        EXPECT_EQ(grupo(0)->con_error, 1);
        EXPECT_EQ(grupo(1)->con_error, 1);
        // Too narrow: still two girders at two places of the span, in order.
        if (c.sepHor == 0.10) {
            EXPECT_GT(centro(0, 1) - centro(0, 0), grupo(0)->ancho - 5e-4);
        }
    }
}

TEST_F(Celosia, LlamadasErroneas)
{
    EXPECT_FALSE(prueba_informes([&] {
                     cel_coloca_celosias_tramo(tramos, 0, 1, 1, 0, 5.0, 0, 0.03, 0.03, 0.03, 0.02, 0.05, celosias,
                                               errores);
                 }).empty());   // the region is longer than the span
    EXPECT_FALSE(prueba_informes([&] { coloca(1, 0, 0); cel_coloca_celosias_tramo(tramos, 1, 1, 0, 0, 0, 0, 0.03, 0.03, 0.03, 0.02, 0.05, celosias, errores); }).empty());
    coloca(0, 0, 0);   // nothing to place
}

TEST_F(Celosia, PasadaDeCelosiasDelPortico)
{
    // 2 + 1 + 0: the main girders at the outer places, the region one between
    coloca(2, 1, 0);
    struct portico p = {};
    cel_genera_celosias(&p, celosias, tramos);
    ASSERT_NE(p.celosias, nullptr);
    ASSERT_EQ(arr_GetNumElementos(p.celosias), 2u);
    const struct celosia *m = (const struct celosia *)arr_GetPuntero(p.celosias, 0);
    const struct celosia *r = (const struct celosia *)arr_GetPuntero(p.celosias, 1);
    EXPECT_EQ(m->numCelosiasIguales, 2);
    ASSERT_NE(m->desplCelosiasIguales, nullptr);
    ASSERT_EQ(m->desplCelosiasIguales->numDespl, 1);
    EXPECT_EQ(m->desplCelosiasIguales->despl[0].dl, 0.0);
    EXPECT_NEAR(m->desplCelosiasIguales->despl[0].dt, 2 * 0.08667, 5e-4);
    EXPECT_FALSE(m->refuerzo);
    EXPECT_FALSE(m->marca);
    EXPECT_EQ(m->tipo_celosia, 4);   // the span's series
    EXPECT_NEAR(m->ancho, grupo(0)->ancho, 1e-12);
    ASSERT_EQ(m->barra.numPuntos, 2);
    EXPECT_EQ(m->barra.punto[0].viga, 0);
    EXPECT_DOUBLE_EQ(m->barra.punto[0].despl.dl, 0.03);
    EXPECT_DOUBLE_EQ(m->barra.punto[1].despl.dl, 4.97);
    EXPECT_NEAR(m->barra.punto[0].despl.dt, -0.08667, 5e-4);   // its first place
    EXPECT_NEAR(m->barra.punto[0].despl.dz, -0.03, 1e-12);
    EXPECT_EQ(m->barra.indSegLong, 0);
    EXPECT_EQ(m->barra.indDiam, USHRT_MAX);
    // the region girder: one piece, no offsets, at the middle place
    EXPECT_EQ(r->numCelosiasIguales, 1);
    EXPECT_EQ(r->desplCelosiasIguales, nullptr);
    EXPECT_TRUE(r->refuerzo);
    EXPECT_NEAR(r->barra.punto[0].despl.dt, 0.0, 5e-4);
    EXPECT_DOUBLE_EQ(r->barra.punto[1].despl.dl, 1.03);
    arr_DestruirPunteros(p.celosias, vig_libera_celosia);
}

TEST_F(Celosia, PasadaConViguetasQueNoCaben)
{
    coloca(4, 0, 0, 0.07);   // four of at least 0.07 in 0.24
    ASSERT_EQ(arr_GetNumElementos(errores), 1u);
    struct portico p = {};
    cel_genera_celosias(&p, celosias, tramos);
    ASSERT_EQ(arr_GetNumElementos(p.celosias), 1u);
    const struct celosia *m = (const struct celosia *)arr_GetPuntero(p.celosias, 0);
    EXPECT_TRUE(m->marca);   // placed although they do not fit
    EXPECT_EQ(m->numCelosiasIguales, 4);
    EXPECT_EQ(m->desplCelosiasIguales->numDespl, 3);
    arr_DestruirPunteros(p.celosias, vig_libera_celosia);
}

}   // namespace
