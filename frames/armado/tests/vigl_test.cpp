// Tests of the listed bars: the count-weighted merge and the spans the
// listed positive and assembly bars are written under.
#include "vigl.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "portdef.h"
#include "prueba_informes.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

class Vigl : public PruebaCajas {};

std::vector<uint16_t> tramos_de(const array_t *l)
{
    std::vector<uint16_t> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) v.push_back(((struct vigl_barra *)arr_GetPuntero(l, i))->tramo_barra);
    return v;
}

TEST_F(Vigl, UnionPonderadaPorElNumero)
{
    struct vigl_barra *a = vigl_crea_barra(BARRA_POS, 0, 0.0, 4.0, 0.2, 0.0, 2, 3, 1, 0, 1);
    struct vigl_barra *b = vigl_crea_barra(BARRA_POS, 0, 1.0, 5.5, 0.5, 0.3, 3, 3, 1, 1, 2);
    vigl_suma_barra(a, b);
    EXPECT_DOUBLE_EQ(a->xorg, 0.6);
    EXPECT_DOUBLE_EQ(a->xext, 4.9);
    EXPECT_DOUBLE_EQ(a->pata_izq, 0.38);
    EXPECT_DOUBLE_EQ(a->pata_der, 0.18);
    EXPECT_EQ(a->numero, 5);
    EXPECT_EQ(a->tramo_org, 0);
    EXPECT_EQ(a->tramo_ext, 1);
    mem_free(a);
    mem_free(b);
}

TEST_F(Vigl, PositivosBajoSusTramos)
{
    array_t *l = arr_CrearPunteros();
    for (int i = 0; i < 4; i++) arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 12, 0, 0, 2, (uint16_t)i, 0, 0, 2));
    vigl_asigna_positivas(l, 3);
    EXPECT_EQ(tramos_de(l), (std::vector<uint16_t>{0, 0, 0, 1}));
    vigl_libera_barras(l);

    // Four confined to span 0 fill it; a fifth over 0 and 1 goes to 1.
    l = arr_CrearPunteros();
    arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 8, 0, 0, 2, 9, 0, 0, 1));
    for (int i = 0; i < 4; i++) arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 4, 0, 0, 2, (uint16_t)i, 0, 0, 0));
    vigl_asigna_positivas(l, 2);
    EXPECT_EQ(tramos_de(l), (std::vector<uint16_t>{1, 0, 0, 0, 0}));
    vigl_libera_barras(l);

    // All spans full: under the first of the range.
    l = arr_CrearPunteros();
    for (int i = 0; i < 3; i++) arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 4, 0, 0, 2, (uint16_t)i, 0, 1, 1));
    for (int i = 0; i < 3; i++) arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 4, 0, 0, 2, (uint16_t)i, 0, 2, 2));
    arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 8, 0, 0, 2, 7, 0, 1, 2));
    vigl_asigna_positivas(l, 3);
    EXPECT_EQ(tramos_de(l).back(), 1);
    vigl_libera_barras(l);
}

TEST_F(Vigl, MontajeDeAlasYDeAlmaCadaUnoEnSuPrimerTramo)
{
    array_t *l = arr_CrearPunteros();
    arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_MONTAJE, 3, 0, 8, 0, 0, 4, 1, 0, 0, 1));
    arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_MONTAJE, 1, 0, 8, 0, 0, 2, 1, 0, 0, 1));
    arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_MONTAJE, 2, 0, 8, 0, 0, 2, 1, 0, 0, 1));
    vigl_asigna_montaje(l, 2);
    EXPECT_EQ(tramos_de(l), (std::vector<uint16_t>{0, 0, 1}));
    vigl_libera_barras(l);

    // A bar of the wrong kind in a list is reported.
    l = arr_CrearPunteros();
    arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 4, 0, 0, 2, 1, 0, 0, 0));
    EXPECT_EQ(prueba_informes([&] { vigl_asigna_montaje(l, 1); }).size(), 1u);
    vigl_libera_barras(l);
}

}   // namespace
