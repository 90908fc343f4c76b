// Tests of the listed bars: the count-weighted merge and the spans the
// listed positive and assembly bars are written under.
#include "vigl.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "prueba_informes.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

// Checks how bars are merged into list entries and how the entries are then shared out among the
// spans they are written under. The first tests call the merge and the assignment functions on
// hand-made lists, and the later ones start from a stored frame and go through the complete
// listing. The assignment works on the list in place and leaves its result in tramo_barra, which
// the helpers read back in list order. Lists have to be released with vigl_libera_barras, and
// frames with vig_libera_portico.
class Vigl : public PruebaCajas {};

// Reads the assigned spans without changing or releasing the list, so the caller still has to free
// it.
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
    // Ends and legs become averages weighted by the 2 and 3 bars: xorg = (2 x 0 + 3 x 1) / 5 =
    // 0.6, xext = (2 x 4 + 3 x 5.5) / 5 = 4.9, and the left leg (2 x 0.2 + 3 x 0.5) / 5 = 0.38.
    // The result goes into a, and b still has to be freed on its own.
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
    // A span takes three entries before the next one is tried, so the fourth entry over spans 0 to
    // 2 goes to span 1. The limit counts entries, not the bars in them.
    vigl_asigna_positivas(l, 3);
    EXPECT_EQ(tramos_de(l), (std::vector<uint16_t>{0, 0, 0, 1}));
    vigl_libera_barras(l);

    // Four confined to span 0 fill it; a fifth over 0 and 1 goes to 1.
    l = arr_CrearPunteros();
    // The long bar comes first in the list on purpose: it must still give way to the bars that fit
    // nowhere but span 0. Those stay there even though they are four, one above the usual three.
    arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 8, 0, 0, 2, 9, 0, 0, 1));
    for (int i = 0; i < 4; i++) arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 4, 0, 0, 2, (uint16_t)i, 0, 0, 0));
    vigl_asigna_positivas(l, 2);
    EXPECT_EQ(tramos_de(l), (std::vector<uint16_t>{1, 0, 0, 0, 0}));
    vigl_libera_barras(l);

    // All spans full: under the first of the range.
    l = arr_CrearPunteros();
    for (int i = 0; i < 3; i++) arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 4, 0, 0, 2, (uint16_t)i, 0, 1, 1));
    for (int i = 0; i < 3; i++) arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 4, 0, 0, 2, (uint16_t)i, 0, 2, 2));
    // Span 0 is empty but outside this bar's range of 1 to 2, so it must not be chosen even though
    // both spans in the range are full.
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
    // The second argument of vigl_crea_barra is the extended kind. Kinds 1 and 2 compete for the
    // same place, so the second of them moves on to span 1, while kind 3 is counted apart and
    // shares span 0 with kind 1.
    vigl_asigna_montaje(l, 2);
    EXPECT_EQ(tramos_de(l), (std::vector<uint16_t>{0, 0, 1}));
    vigl_libera_barras(l);

    // A bar of the wrong kind in a list is reported.
    l = arr_CrearPunteros();
    arr_AnyadirPuntero(l, vigl_crea_barra(BARRA_POS, 0, 0, 4, 0, 0, 2, 1, 0, 0, 0));
    EXPECT_EQ(prueba_informes([&] { vigl_asigna_montaje(l, 1); }).size(), 1u);
    vigl_libera_barras(l);
}

// Takes over the list: it copies the entries by value and then frees it, so the results stay
// usable and the caller must not touch the list again.
std::vector<struct vigl_barra> listadas(array_t *l)
{
    std::vector<struct vigl_barra> r;
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) r.push_back(*(struct vigl_barra *)arr_GetPuntero(l, i));
    vigl_libera_barras(l);
    return r;
}

// The frame must already hold a bar, since the index is the count minus one. The tests use it
// right after adding a bar to set fields that the helper does not take.
struct barra *ultima(struct portico *p) { return (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1); }

TEST_F(Vigl, BarrasDeUnPorticoAlmacenado)
{
    // three spans of 4 m: two equal positive bars in span 0 (2 and 1 bars),
    // an edited one equal to them, one of another diameter, a negative bar
    struct portico *p = prueba_portico_crea(3, 4.0, 3.0, "P");
    prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 3);
    // Two equal bars are stored as one bar with a count of 2 and a list of one offset, the step
    // from the first to the second. The merge has to weight this bar by 2.
    ultima(p)->numBarrasIguales = 2;
    ultima(p)->desplBarrasIguales = vig_crea_despl_iguales(1, 0, 0.05, 0);
    prueba_portico_barra(p, BARRA_POS, 0.4, 3.6, 3);
    prueba_portico_barra(p, BARRA_POS, 0.4, 3.6, 3);
    ultima(p)->modificada = CIERTO;
    prueba_portico_barra(p, BARRA_POS, 0.02, 11.98, 4);
    prueba_portico_barra(p, BARRA_NEG, 3.0, 5.0, 3);
    // Five stored bars give three entries: the first two merge, the edited and the long one stay
    // separate, and the negative bar is left out.
    const auto v = listadas(vigl_barras_positivas(p, 0.03));
    ASSERT_EQ(v.size(), 3u);
    // merged: (2 x 0.1 + 0.4) / 3 and (2 x 3.9 + 3.6) / 3
    EXPECT_EQ(v[0].numero, 3);
    EXPECT_NEAR(v[0].xorg, 0.2, 1e-9);
    EXPECT_NEAR(v[0].xext, 3.8, 1e-9);
    EXPECT_EQ(v[0].tramo_barra, 0);
    EXPECT_EQ(v[1].numero, 1);   // the edited bar stands alone
    EXPECT_EQ(v[2].ind_diam, 4);
    EXPECT_EQ(v[2].tramo_org, 0);
    EXPECT_EQ(v[2].tramo_ext, 2);
    EXPECT_EQ(v[2].tramo_barra, 0);   // span 0 has 2 bars
    vig_libera_portico(p);
}

TEST_F(Vigl, CuatroBarrasSobreTresTramosDesdeElPortico)
{
    struct portico *p = prueba_portico_crea(3, 4.0, 3.0, "P");
    // A different diameter index per bar keeps them from merging, so four entries reach the
    // assignment and the fourth overflows span 0.
    for (uint16_t d = 0; d < 4; d++) prueba_portico_barra(p, BARRA_POS, 0.02, 11.98, d);
    const auto v = listadas(vigl_barras_positivas(p, 0.03));
    ASSERT_EQ(v.size(), 4u);
    const uint16_t esperado[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; i++) EXPECT_EQ(v[i].tramo_barra, esperado[i]) << i;
    // no assembly bars: an empty list
    EXPECT_TRUE(listadas(vigl_barras_montaje(p, 0.03)).empty());
    vig_libera_portico(p);
}

TEST_F(Vigl, MontajeDeAlasYDeAlmaDesdeElPortico)
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P");
    prueba_portico_barra(p, BARRA_MONTAJE, 0.1, 7.9, 2);
    // The two bars differ in nothing but this kind. Since 3 and 1 are assigned separately, both
    // can be written under span 0; in one shared group the second would have gone to span 1.
    ultima(p)->tipo_extendido = 3;
    prueba_portico_barra(p, BARRA_MONTAJE, 0.1, 7.9, 2);
    ultima(p)->tipo_extendido = 1;
    const auto v = listadas(vigl_barras_montaje(p, 0.03));
    ASSERT_EQ(v.size(), 2u);   // different extended kinds never merge
    EXPECT_EQ(v[0].tramo_barra, 0);
    EXPECT_EQ(v[1].tramo_barra, 0);
    vig_libera_portico(p);
}

}   // namespace
