// Tests of the lattice pieces of a frame: the base and end pieces of a
// span, the pieces over an abscissa, sums and the change of a piece.
#include "vigcel.h"

#include <gtest/gtest.h>

#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "vigdatos.h"

namespace {

class VigCel : public PruebaCajas {};

// A piece of span viga over [a, b].
struct celosia *pieza(struct portico *p, uint16_t viga, double a, double b, BOOL refuerzo)
{
    // The helper appends a piece with provisional ends, and the last element of the list is then
    // rewritten. Both points must get the span, and the ends a and b are offsets from that span's
    // origin.
    prueba_portico_celosia(p, 0.1, 0.2);
    struct celosia *c = (struct celosia *)arr_GetPuntero(p->celosias, arr_GetNumElementos(p->celosias) - 1);
    c->barra.punto[0].viga = c->barra.punto[1].viga = viga;
    c->barra.punto[0].despl.dl = a;
    c->barra.punto[1].despl.dl = b;
    c->refuerzo = refuerzo;
    return c;
}

TEST_F(VigCel, BaseYRefuerzosDeUnTramo)
{
    // spans of 6 m
    struct portico *p = prueba_portico_crea(2, 6.0, 3.0, "P");
    struct celosia *base = pieza(p, 0, 0, 6, FALSO);
    struct celosia *fin = pieza(p, 0, 4, 6, CIERTO);
    struct celosia *org = pieza(p, 0, -0.2, 1, CIERTO);
    struct celosia *medio = pieza(p, 1, 2, 4, CIERTO);   // exactly mid-span
    struct celosia *base1 = pieza(p, 1, 0, 6, FALSO);
    struct celosia *b = nullptr, *o = nullptr, *e = nullptr;
    // A reinforcement goes to the half its midpoint falls in. Here fin has it at 5, past the
    // middle at 3, and org at 0.5 once its start counts as 0. In span 1 medio has its midpoint
    // exactly at 3, which counts as the end half, so the origin stays null.
    vig_celosias_tramo(p, 0, &b, &o, &e);
    EXPECT_EQ(b, base);
    EXPECT_EQ(o, org);
    EXPECT_EQ(e, fin);
    vig_celosias_tramo(p, 1, &b, &o, &e);
    EXPECT_EQ(b, base1);
    EXPECT_EQ(o, nullptr);
    EXPECT_EQ(e, medio);   // the middle one is an end piece
    EXPECT_TRUE(vig_refuerzo_en_origen(p, org));   // a start before the origin counts 0
    EXPECT_FALSE(vig_refuerzo_en_origen(p, medio));
    vig_libera_portico(p);
}

TEST_F(VigCel, UnTercerRefuerzoOUnaSegundaBaseSeDejanFuera)
{
    struct portico *p = prueba_portico_crea(1, 6.0, 3.0, "P");
    struct celosia *base = pieza(p, 0, 0, 6, FALSO);
    struct celosia *org = pieza(p, 0, 0, 1, CIERTO);
    struct celosia *fin = pieza(p, 0, 5, 6, CIERTO);
    pieza(p, 0, 2, 3, CIERTO);
    pieza(p, 0, 0, 6, FALSO);
    struct celosia *b = nullptr, *o = nullptr, *e = nullptr;
    // The first piece found of each sort stands. The extra reinforcement and the second base are
    // both left out, and the two together give a single report.
    const auto cajas = prueba_informes([&] { vig_celosias_tramo(p, 0, &b, &o, &e); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(b, base);
    EXPECT_EQ(o, org);
    EXPECT_EQ(e, fin);
    vig_libera_portico(p);
}

TEST_F(VigCel, PiezasEnUnaAbscisaYSuma)
{
    struct portico *p = prueba_portico_crea(2, 6.0, 3.0, "P");
    pieza(p, 0, 0, 6, FALSO);
    struct celosia *r = pieza(p, 1, 0, 1.5, CIERTO);
    vig_cambia_celosia(r, 3, 0, 1.5);
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    struct {
        double x;
        uint32_t n;
        double suma;
    } casos[] = {{3, 1, 2}, {6.00004, 2, 8}, {7.5, 1, 6}, {7.6, 0, 0}, {-0.0001, 0, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.x);
        vig_celosias_en_x(p, c.x, l);
        EXPECT_EQ(arr_GetNumElementos(l), c.n);
        EXPECT_DOUBLE_EQ(vig_suma_celosias(l, 2), c.suma);
        // Emptied with NULL: the pieces belong to the frame and the same list serves the next
        // case.
        arr_ReducirPunteros(l, 0, NULL);
    }
    arr_Destruir(l);
    vig_libera_portico(p);
}

TEST_F(VigCel, CambioDeNumeroEIntervalo)
{
    struct portico *p = prueba_portico_crea(1, 6.0, 3.0, "P");
    struct celosia *c = pieza(p, 0, 0, 2, FALSO);
    vig_cambia_celosia(c, 1, 0.00002, 2);   // as it is
    EXPECT_FALSE(c->modificada);
    // Three equal pieces need two offsets, with dl 0 because they share the same interval. Going
    // back to one piece must drop the list altogether.
    vig_cambia_celosia(c, 3, 0, 2);
    EXPECT_TRUE(c->modificada);
    ASSERT_NE(c->desplCelosiasIguales, nullptr);
    EXPECT_EQ(c->desplCelosiasIguales->numDespl, 2);
    EXPECT_EQ(c->desplCelosiasIguales->despl[1].dl, 0);
    c->modificada = FALSO;
    vig_cambia_celosia(c, 1, 0.5, 2);
    EXPECT_TRUE(c->modificada);
    EXPECT_EQ(c->desplCelosiasIguales, nullptr);
    double a = 0, b = 0;
    vig_intervalo_celosia(c, &a, &b);
    EXPECT_EQ(a, 0.5);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(vig_viga_celosia(c), 0);
    // a bad request changes nothing
    const auto cajas = prueba_informes([&] { vig_cambia_celosia(c, 2, 2, 1); });
    // The request puts the start at 2 after the end at 1, so it is reported and the count stays at
    // 1 instead of becoming 2.
    EXPECT_FALSE(cajas.empty());
    EXPECT_EQ(c->numCelosiasIguales, 1);
    vig_libera_portico(p);
}

}   // namespace
