// Tests of the cross-sections of a frame: the sections over the beam, the
// sections at the right with their marks and intervals, and the stirrups a
// section stands for.
#include "vigsecc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velkspy.h"
#include "vigdatos.h"

namespace {

class VigSecc : public PruebaCajas {
protected:
    void TearDown() override
    {
        unsetenv("MAS_SECCIONES");
        PruebaCajas::TearDown();
    }
};

struct barra *barra(struct portico *p, uint16_t tipo, double a, double b, uint16_t numero)
{
    prueba_portico_barra(p, tipo, a, b, 0);
    struct barra *r = (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1);
    r->numBarrasIguales = numero;
    if (numero > 1) {
        r->desplBarrasIguales = (struct desplaz *)mem_calloc(1, sizeof(struct desplaz));
        r->desplBarrasIguales->numDespl = (uint16_t)(numero - 1);
        r->desplBarrasIguales->despl = (struct despl_t *)mem_calloc(numero - 1, sizeof(struct despl_t));
        for (uint16_t i = 0; i + 1 < numero; i++) r->desplBarrasIguales->despl[i].dt = 0.05;
    }
    return r;
}

// A stirrup set of span viga over [a, b] at 0.10 with one shape of
// position posicion.
struct estribo *conjunto(struct portico *p, uint16_t viga, double a, double b, uint16_t ramas, uint16_t posicion)
{
    prueba_portico_estribo(p, viga, a, b);
    struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
    e->desplEstribosIguales.dl = 0.10;
    e->numEstribosIguales = (uint16_t)std::lround((b - a) / 0.10);
    e->num_ramas = 1;
    e->cant_ramas = ramas;
    e->numBarras = 1;
    e->barra = (struct datos_barra *)mem_calloc(1, sizeof(struct datos_barra));
    e->barra[0].numPuntos = 2;
    e->barra[0].punto = (struct punto *)mem_calloc(2, sizeof(struct punto));
    e->barra[0].punto[0].viga = e->barra[0].punto[1].viga = viga;
    e->barra[0].punto[1].despl.dz = -0.5;
    e->barra[0].posicion = posicion;
    return e;
}

TEST_F(VigSecc, SeccionesSobreLaViga)
{
    struct portico *p = prueba_portico_crea(2, 5.0, 3.0, "P");
    vig_secciones_defecto(p, 0.03);
    ASSERT_EQ(p->numSeccionesSobreViga, 2);
    for (uint16_t i = 0; i < 2; i++) {
        const struct seccion_portico &s = p->seccionSobreViga[i];
        EXPECT_EQ(s.viga_sup, i);
        EXPECT_EQ(s.viga_inf, i);
        EXPECT_DOUBLE_EQ(s.dl_sup, 2.5);
        EXPECT_DOUBLE_EQ(s.dl_inf, 2.5);
        EXPECT_EQ(s.texto, nullptr);
        EXPECT_EQ(arr_GetNumElementos(s.intervalos), 0u);
    }
    // a second call replaces the array (the leak checker sees the first)
    setenv("MAS_SECCIONES", "1", 1);
    vig_secciones_defecto(p, 0.03);
    ASSERT_EQ(p->numSeccionesSobreViga, 6);
    const double dl[6] = {2.5, 2.5, 0.06, 0.06, 4.94, 4.94};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(p->seccionSobreViga[i].viga_sup, i % 2) << i;
        EXPECT_NEAR(p->seccionSobreViga[i].dl_sup, dl[i], 1e-12) << i;
    }
    vig_libera_portico(p);
    // a span shorter than 4 recLat: the end sections stay in order, in it
    p = prueba_portico_crea(1, 0.1, 3.0, "P");
    const auto cajas = prueba_informes([&] { vig_secciones_defecto(p, 0.06); });
    EXPECT_EQ(cajas.size(), 1u);   // shorter than 2 recLat
    ASSERT_EQ(p->numSeccionesSobreViga, 3);
    EXPECT_DOUBLE_EQ(p->seccionSobreViga[0].dl_sup, 0.05);
    EXPECT_DOUBLE_EQ(p->seccionSobreViga[1].dl_sup, 0.05);
    EXPECT_DOUBLE_EQ(p->seccionSobreViga[2].dl_sup, 0.05);
    vig_libera_portico(p);
}

TEST_F(VigSecc, LasMarcasApuntanDentroDeCadaDibujo)
{
    // spans 0..3 and 3..6 of two webs; top bars 2 over [0, 4] and 3 over
    // [2, 6]: coverage (0, 2) 2, (2, 4) 5, (4, 6) 3
    struct portico *p = prueba_portico_crea(2, 3.0, 3.0, "P");
    p->tramo[1].datosTNormal.origen.ancho = p->tramo[1].datosTNormal.extremo.ancho = 0.4;
    barra(p, BARRA_NEG, 0, 4, 2);
    barra(p, BARRA_NEG, 2, 6, 3);
    barra(p, BARRA_POS, 0, 6, 2);
    vig_secciones_derecha(p, 0.03);
    ASSERT_EQ(p->numSeccionesDerecha, 2);
    const struct seccion_portico &a = p->seccionDerecha[0], &b = p->seccionDerecha[1];
    EXPECT_STREQ(a.texto, "A");
    EXPECT_STREQ(b.texto, "B");
    // the count 5 over (2, 4) is met in both, each inside its own drawing
    EXPECT_EQ(a.viga_sup, 0);
    EXPECT_NEAR(a.dl_sup, 2.5, 1e-9);
    EXPECT_EQ(b.viga_sup, 1);
    EXPECT_NEAR(b.dl_sup, 0.5, 1e-9);
    // the bottom: one count everywhere, the middle of each drawing
    EXPECT_EQ(a.viga_inf, 0);
    EXPECT_NEAR(a.dl_inf, 1.5, 1e-9);
    EXPECT_EQ(b.viga_inf, 1);
    EXPECT_NEAR(b.dl_inf, 1.5, 1e-9);
    ASSERT_EQ(arr_GetNumElementos(b.intervalos), 1u);
    double x = 0, y = 0;
    arr_GetPunto2D(b.intervalos, 0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 6);
    vig_libera_portico(p);
}

TEST_F(VigSecc, TramosIgualesCompartenSeccionYLosApoyosSeRecortan)
{
    // spans A, B, A: A's section stands for two intervals
    struct portico *p = prueba_portico_crea(3, 5.0, 3.0, "P");
    p->tramo[1].datosTNormal.origen.alto = p->tramo[1].datosTNormal.extremo.alto = 0.7;
    vig_secciones_derecha(p, 0.03);
    ASSERT_EQ(p->numSeccionesDerecha, 2);
    EXPECT_EQ(arr_GetNumElementos(p->seccionDerecha[0].intervalos), 2u);
    EXPECT_EQ(arr_GetNumElementos(p->seccionDerecha[1].intervalos), 1u);
    EXPECT_STREQ(p->seccionDerecha[1].texto, "B");
    vig_libera_portico(p);

    // a stirrup set wholly inside a column at the origin disappears; its
    // top mark where most bars run, beside the column at 3
    p = prueba_portico_crea(1, 6.0, 3.0, "P");
    prueba_portico_pilar(p, 0, 0, 0.4, "P1");
    prueba_portico_pilar(p, 0, 3, 0.4, "P2");
    p->tramo[0].indNudoOrg = 0;
    conjunto(p, 0, 0, 0.15, 2, 3);
    barra(p, BARRA_NEG, 0, 6, 1);
    barra(p, BARRA_NEG, 2.5, 3.5, 4);
    vig_secciones_derecha(p, 0.03);
    ASSERT_EQ(p->numSeccionesDerecha, 1);
    EXPECT_NEAR(p->seccionDerecha[0].dl_sup, 2.65, 1e-9);   // not inside the column
    vig_libera_portico(p);

    // a set entering the column at the origin keeps the part outside it;
    // the section still stands for the whole set
    p = prueba_portico_crea(1, 6.0, 3.0, "P");
    prueba_portico_pilar(p, 0, 0, 0.4, "P1");
    p->tramo[0].indNudoOrg = 0;
    conjunto(p, 0, 0.1, 1.0, 4, 3);
    vig_secciones_derecha(p, 0.03);
    ASSERT_EQ(p->numSeccionesDerecha, 2);
    // "A" without stirrups: (0, 0.1) inside the column and (1, 6)
    EXPECT_NEAR(p->seccionDerecha[0].dl_sup, 3.5, 1e-9);
    EXPECT_EQ(arr_GetNumElementos(p->seccionDerecha[0].intervalos), 2u);
    const struct seccion_portico &c = p->seccionDerecha[1];
    EXPECT_NEAR(c.dl_sup, 0.6, 1e-9);   // the middle of (0.2, 1.0)
    ASSERT_EQ(arr_GetNumElementos(c.intervalos), 1u);
    double x = 0, y = 0;
    arr_GetPunto2D(c.intervalos, 0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 0.1);
    EXPECT_DOUBLE_EQ(y, 1.0);
    vig_libera_portico(p);
}

TEST_F(VigSecc, EstribosDeUnaSeccion)
{
    struct portico *p = prueba_portico_crea(3, 5.0, 3.0, "P");
    conjunto(p, 0, 0, 1, 2, 3);   // 10 stirrups
    conjunto(p, 1, 0, 2, 2, 3);   // 20 stirrups
    conjunto(p, 2, 0, 1, 4, 7);   // 10 stirrups
    struct seccion_portico s = {};
    s.intervalos = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(s.intervalos, 0.5, 10.5);   // half the first, the second, half the third
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    vig_estribos_seccion(p, &s, FALSO, l);
    ASSERT_EQ(arr_GetNumElementos(l), 3u);
    EXPECT_EQ(((struct est_secc *)arr_GetPuntero(l, 0))->numero, 5u);
    EXPECT_EQ(((struct est_secc *)arr_GetPuntero(l, 1))->numero, 20u);
    EXPECT_EQ(((struct est_secc *)arr_GetPuntero(l, 2))->numero, 5u);
    EXPECT_DOUBLE_EQ(((struct est_secc *)arr_GetPuntero(l, 0))->longitud, 0.5);
    arr_ReducirPunteros(l, 0, mem_free);
    // grouped: the shapes of position 3 add up
    vig_estribos_seccion(p, &s, CIERTO, l);
    ASSERT_EQ(arr_GetNumElementos(l), 2u);
    EXPECT_EQ(((struct est_secc *)arr_GetPuntero(l, 0))->numero, 25u);
    EXPECT_EQ(((struct est_secc *)arr_GetPuntero(l, 1))->posicion, 7);
    arr_DestruirPunteros(l, mem_free);
    arr_Destruir(s.intervalos);
    vig_libera_portico(p);
}

}   // namespace
