// Tests of the working bar, clip and error records: the constructor's
// checks, the counts that fit, equality and merging, overlap, order and the
// lookups by span.
#include "barra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "portdef.h"
#include "prueba_informes.h"
#include "velknomb.h"

namespace {

// Records are built through barra(), bar_crea or gra_crea, passed to the bar functions singly or
// in an array_t, and checked through return values, changed fields and the reports that
// prueba_informes gathers while a lambda runs. The lists hold plain pointers, so ownership lies in
// the final call: arr_DestruirPunteros with bar_libera or gra_libera releases the records too,
// while NULL drops just the list. A record must therefore be released through one list or one
// bar_libera call, even when several containers point to it.
class Barra : public PruebaCajas {};

struct barra_t *barra(int32_t tipo, double xizq, double xder, double diam = 0.016, uint16_t numero = 2,
                      uint16_t tramo = 1, int16_t fija = 0, double sep_max = PORT_INFINITO, double pat_izq = 0)
{
    // Skin bars take position 2 and the other kinds 1. The fixed 0 and 3 are the spans the bar may
    // reach, and 0.15 is the minimum hook length that pat_izq is checked against.
    int16_t posicion = tipo == BARRA_ALMA ? 2 : 1;
    return bar_crea(0, tipo, tramo, 0, 3, numero, xizq, xder, diam, 3, 1, posicion, sep_max, pat_izq, 0, 0.15, fija);
}

TEST_F(Barra, PatillaMasCortaQueElMinimo)
{
    struct barra_t *b = NULL;
    EXPECT_TRUE(prueba_informes([&] { b = barra(BARRA_POS, 0, 2, 0.016, 2, 1, 0, PORT_INFINITO, 0.0); }).empty());
    bar_libera(b);
    EXPECT_TRUE(prueba_informes([&] { b = barra(BARRA_POS, 0, 2, 0.016, 2, 1, 0, PORT_INFINITO, 0.15); }).empty());
    bar_libera(b);
    EXPECT_EQ(prueba_informes([&] { b = barra(BARRA_POS, 0, 2, 0.016, 2, 1, 0, PORT_INFINITO, 0.10); }).size(), 1u);
    bar_libera(b);
    EXPECT_EQ(prueba_informes([&] { b = barra(BARRA_POS, 2, 2); }).size(), 1u);   // no length
    bar_libera(b);
}

TEST_F(Barra, BarrasQueCabenYBarrasDePiel)
{
    // Twenty bars of 0.02 with nineteen gaps of 0.03 take 0.97; one more would need 1.02, over the
    // 1.0 available.
    EXPECT_EQ(bar_num_barras_caben(1.0, 0.02, 0.03), 20);
    EXPECT_EQ(bar_num_barras_caben(0.0, 0.02, 0.03), 0);
    EXPECT_EQ(bar_num_barras_caben(-1.0, 0.02, 0.03), 0);
    // The step to two bars includes its limit: 0.30 already gives 2, while 0.29 stays at 1.
    EXPECT_EQ(bar_num_barras_piel(0.30), 2);
    EXPECT_EQ(bar_num_barras_piel(0.29), 1);
    EXPECT_EQ(bar_num_barras_piel(0.0), 0);
}

TEST_F(Barra, IgualdadYAgrupacion)
{
    array_t *lista = arr_CrearPunteros();
    arr_AnyadirPuntero(lista, barra(BARRA_POS, 0.00, 4.00, 0.016, 2));
    arr_AnyadirPuntero(lista, barra(BARRA_POS, 1.00, 3.00, 0.016, 1));   // other ends
    arr_AnyadirPuntero(lista, barra(BARRA_POS, 0.04, 3.96, 0.016, 3));   // 0.04 off: merges
    arr_AnyadirPuntero(lista, barra(BARRA_POS, 0.02, 4.00, 0.016, 1, 1, 1));   // fija: never merges
    arr_AnyadirPuntero(lista, barra(BARRA_POS, 0.06, 3.98, 0.016, 4));   // against the merged ends
    // The three merging bars shrink to their common stretch: left ends 0.00, 0.04 and 0.06 leave
    // 0.06, right ends 4.00, 3.96 and 3.98 leave 3.96, and the counts add up as 2 + 3 + 4 = 9. The
    // survivors keep their order, so the short bar moves to index 1 and the fija one to index 2.
    bar_agrupa_iguales(lista);
    ASSERT_EQ(arr_GetNumElementos(lista), 3u);
    struct barra_t *b = (struct barra_t *)arr_GetPuntero(lista, 0);
    EXPECT_DOUBLE_EQ(b->xizq, 0.06);
    EXPECT_DOUBLE_EQ(b->xder, 3.96);
    EXPECT_EQ(b->numero, 9);
    EXPECT_EQ(((struct barra_t *)arr_GetPuntero(lista, 1))->numero, 1);
    EXPECT_EQ(((struct barra_t *)arr_GetPuntero(lista, 2))->fija, 1);
    arr_DestruirPunteros(lista, bar_libera);

    // sep_max tells skin bars apart, not positive ones.
    struct barra_t *p1 = barra(BARRA_POS, 0, 4, 0.016, 2, 1, 0, 0.20), *p2 = barra(BARRA_POS, 0, 4, 0.016, 2, 1, 0, 0.30);
    struct barra_t *a1 = barra(BARRA_ALMA, 0, 4, 0.012, 2, 1, 0, 0.20), *a2 = barra(BARRA_ALMA, 0, 4, 0.012, 2, 1, 0, 0.30);
    EXPECT_TRUE(bar_son_iguales(p1, p2));
    EXPECT_FALSE(bar_son_iguales(a1, a2));
    // Same ends, count and sep_max, but kind, diameter and position differ.
    EXPECT_FALSE(bar_son_iguales(p1, a1));
    for (struct barra_t *x : {p1, p2, a1, a2}) bar_libera(x);
}

TEST_F(Barra, SolapeOrdenYDiametros)
{
    array_t *lista = arr_CrearPunteros();
    arr_AnyadirPuntero(lista, barra(BARRA_POS, 0.9, 2.0, 0.016, 2));
    arr_AnyadirPuntero(lista, barra(BARRA_POS, 0.8, 2.0, 0.020, 3));
    struct barra_t *b = barra(BARRA_POS, 0.0, 1.0, 0.012, 5);
    // The result adds up the numero of the overlapping bars: 3 from the second record, not one
    // record, and without the 5 of b itself.
    EXPECT_EQ(bar_num_barras_solapadas(lista, b), 3);   // 0.1 m shared does not count, 0.2 m does
    // The 0.012 of b does not lower the minimum because b was never put in the list.
    EXPECT_DOUBLE_EQ(bar_diametro_minimo(lista), 0.016);
    EXPECT_DOUBLE_EQ(bar_diametro_maximo(lista), 0.020);
    array_t *vacia = arr_CrearPunteros();
    // An empty list gives 0.0 for both extremes, so a caller has to treat zero as "no bars" before
    // using it as a diameter.
    EXPECT_EQ(bar_diametro_minimo(vacia), 0.0);
    EXPECT_EQ(bar_diametro_maximo(vacia), 0.0);
    arr_DestruirPunteros(vacia, NULL);
    bar_libera(b);
    arr_DestruirPunteros(lista, bar_libera);

    // Longer, then thicker, then more, then the lower span first.
    std::vector<struct barra_t *> esperado = {
        barra(BARRA_NEG, 0, 5, 0.012, 1, 2), barra(BARRA_NEG, 0, 4, 0.020, 1, 2), barra(BARRA_NEG, 0, 4, 0.016, 3, 2),
        barra(BARRA_NEG, 0, 4, 0.016, 2, 0), barra(BARRA_NEG, 0, 4, 0.016, 2, 1),
    };
    std::vector<struct barra_t *> v = esperado;
    // The fixed seed makes the same shuffle on every run with a given library, so a failure can be
    // repeated.
    std::shuffle(v.begin(), v.end(), std::mt19937(7));
    std::stable_sort(v.begin(), v.end(), [](const barra_t *a, const barra_t *c) { return bar_compara_orden(a, c) < 0; });
    // The vectors compare pointers, not contents. That works because no two of these bars tie;
    // with a tie, the shuffled order would show through the stable sort.
    EXPECT_EQ(v, esperado);
    // A bar compared with itself must give 0, or the "less than" built from it would not be a
    // valid order for sorting.
    EXPECT_EQ(bar_compara_orden(esperado[3], esperado[3]), 0);
    // v holds the same pointers, so the bars are released through esperado alone.
    for (struct barra_t *x : esperado) bar_libera(x);
}

TEST_F(Barra, BusquedasPorTramoYTipos)
{
    array_t *piel = arr_CrearPunteros();
    arr_AnyadirPuntero(piel, barra(BARRA_ALMA, 0, 4, 0.012, 2, 1));
    arr_AnyadirPuntero(piel, barra(BARRA_ALMA, 5, 9, 0.012, 2, 2));
    EXPECT_EQ(bar_piel_de_tramo(piel, 2), arr_GetPuntero(piel, 1));
    EXPECT_EQ(bar_piel_de_tramo(piel, 0), nullptr);
    // After an Ignore: a second skin bar of a span gives the first, a bar of
    // another kind is skipped.
    arr_AnyadirPuntero(piel, barra(BARRA_ALMA, 5, 8, 0.012, 2, 2));
    arr_AnyadirPuntero(piel, barra(BARRA_POS, 0, 4, 0.012, 2, 3));
    struct barra_t *h = NULL;
    // One report is for the second skin bar of span 2, the other for the BARRA_POS bar, although
    // that one belongs to span 3. The kind is thus checked before the span, and the search goes on
    // after its first match.
    EXPECT_EQ(prueba_informes([&] { h = bar_piel_de_tramo(piel, 2); }).size(), 2u);
    EXPECT_EQ(h, arr_GetPuntero(piel, 1));
    // The one bar of span 3 is of the wrong kind, so it is reported and nothing is found.
    EXPECT_EQ(prueba_informes([&] { h = bar_piel_de_tramo(piel, 3); }).size(), 1u);
    EXPECT_EQ(h, nullptr);

    array_t *en = arr_CrearPunteros();
    bar_barras_en_tramo(piel, 3, en);   // every bar may reach spans 0 to 3
    EXPECT_EQ(arr_GetNumElementos(en), 4u);
    // en borrows its bars from piel, hence the NULL; releasing them here would leave piel with
    // dangling pointers.
    arr_DestruirPunteros(en, NULL);
    en = arr_CrearPunteros();
    // This lookup goes by the bar's own span, not by its reach, so it finds just the two bars
    // created for span 2.
    bar_barras_de_tramo(piel, 2, en);
    EXPECT_EQ(arr_GetNumElementos(en), 2u);
    arr_DestruirPunteros(en, NULL);
    arr_DestruirPunteros(piel, bar_libera);

    // Built directly because barra() can give positions 1 and 2 alone, and this lookup needs
    // vig_MONTAJE_ALAS.
    struct barra_t *m = bar_crea(0, BARRA_MONTAJE, 0, 0, 0, 2, 0, 1, 0.01, 0, 0, vig_MONTAJE_ALAS, PORT_INFINITO, 0, 0, 0.1, 0);
    EXPECT_EQ(bar_capa(m), 3);
    EXPECT_TRUE(bar_es_longitudinal(m));
    array_t *alas = arr_CrearPunteros();
    arr_AnyadirPuntero(alas, m);
    EXPECT_EQ(bar_montaje_alas_de_tramo(alas, 0), m);
    arr_DestruirPunteros(alas, bar_libera);
    EXPECT_STREQ(bar_nombre_tipo(BARRA_ALMA), "piel");
    // The inner check runs inside the lambda, so one call proves both the null name and its single
    // report.
    EXPECT_EQ(prueba_informes([] { EXPECT_EQ(bar_nombre_tipo(BARRA_ESTR), nullptr); }).size(), 1u);
}

TEST_F(Barra, GramposDeUnTramo)
{
    array_t *lista = arr_CrearPunteros();
    arr_AnyadirPuntero(lista, gra_crea(0, 1, 1, 2, 0.2, 0.05, 0.3, 0.008, 2.5, 1, 0));
    arr_AnyadirPuntero(lista, gra_crea(1, 1, 0, 1, 0.0, 0.05, 0.3, 0.008, 2.5, 1, 0));
    arr_AnyadirPuntero(lista, gra_crea(2, 2, 1, 1, 0.0, 0.05, 0.3, 0.008, 2.5, 1, 0));
    struct grampo *o, *e;
    // The third argument of gra_crea decides the output: 1 goes to o and 0 to e.
    gra_grampos_de_tramo(lista, 1, &o, &e);
    EXPECT_EQ(o, arr_GetPuntero(lista, 0));
    EXPECT_EQ(e, arr_GetPuntero(lista, 1));
    gra_grampos_de_tramo(lista, 2, &o, &e);
    EXPECT_EQ(o, arr_GetPuntero(lista, 2));
    // e still pointed to the clip of span 1, so this also shows that an output without a match is
    // overwritten with null.
    EXPECT_EQ(e, nullptr);
    arr_DestruirPunteros(lista, gra_libera);
}

}   // namespace
