// Tests of the bar edit restrictions: one table of cases per function over
// a frame of three spans of 4 m whose middle span is deeper, with columns
// at x 4 and 8.
#include "p_restri.h"

#include <gtest/gtest.h>

#include <climits>

#include "barra.h"
#include "pilport.h"
#include "portico.h"
#include "prueba_portico.h"
#include "tramo.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

// Calls the rst_ functions directly and compares their answers with tables worked out by hand from
// one small frame. Portico holds that frame in two forms, because some functions read the struct
// portico and others the lists of spans and columns, and rst_LimitesBarra takes both. This margin
// is added to or taken from the expected limits and is also how far a skin bar's end may lie from
// an axis.
const double MARGEN = 0.03;

// The frame in p and the lists beside it describe the same geometry, so a change to spans, heights
// or columns has to be made in both. The lists and p are freed together by the destructor.
struct Portico {
    struct portico *p = prueba_portico_crea(3, 4.0, 3.0, "P1");
    array_t *tramos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *pilares = arr_Crear(0, elem_PUNTERO, 0);
    array_t *brochales = arr_Crear(0, elem_PUNTERO, 0);
    Portico()
    {
        // The deeper middle span makes the bottom face step at x 4 and 8 while the top face runs
        // on level. The limit tests rest on that difference; the span list below repeats the 0.80.
        p->tramo[1].datosTNormal.origen.alto = p->tramo[1].datosTNormal.extremo.alto = 0.80;
        const struct area a[3] = {};
        for (uint16_t i = 0; i < 3; i++)
            arr_AnyadirPuntero(tramos, tr_crea_tramo(i, vig_TRAMO_0, NULL, 4.0 * i, 0, 3.0, 4.0 * (i + 1), 0, 3.0,
                                                     0.30, i == 1 ? 0.80 : 0.60, 0, 0, 0, 0, 0, 0, USHRT_MAX,
                                                     USHRT_MAX, 0, 0, 0, 0, 0.03, 0.03, 0.03, 4, 4, 0, 0, a, a, a,
                                                     FALSO));
        for (uint16_t v = 1; v <= 2; v++) {
            // The column reaches 0.15 to each side of its axis, so the faces are at 3.85 and 4.15
            // for the first and at 7.85 and 8.15 for the second. The expected limits use these
            // values.
            const double x = 4.0 * v;
            // The column's list names the two spans that meet on it: 0 and 1 for the column at 4,
            // 1 and 2 for the one at 8.
            array_t *idx = arr_Crear(0, elem_U_LONG, 0);
            arr_AnyadirULong(idx, v - 1u);
            arr_AnyadirULong(idx, v);
            arr_AnyadirPuntero(pilares, pil_crea((int16_t)(v - 1), (int16_t)v, v, (uint16_t)(v - 1), idx,
                                                 pil_CONTINUA, FALSO, NULL, 3.0, 0.0, 6.0, x - 0.15, x + 0.15, -0.15,
                                                 0.15, x - 0.15, x + 0.15, -0.15, 0.15));
            arr_Destruir(idx);
        }
    }
    ~Portico()
    {
        // The lambda only adapts the typed release function to the untyped pointer that the array
        // passes.
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros(pilares, pil_libera);
        arr_Destruir(brochales);
        vig_libera_portico(p);
    }
    // A bar of the frame from xorg to xext (frame abscissas), in span viga.
    struct barra *barra(int32_t tipo, int32_t tipo_ext, double xorg, double xext, uint16_t viga)
    {
        prueba_portico_barra(p, (uint16_t)tipo, xorg, xext, 0);
        // The new bar is taken as the last of the list, so nothing may be added between these two
        // lines.
        struct barra *b = (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1);
        b->tipo_extendido = tipo_ext;
        // The bar is made with abscissas measured from the start of the frame, which is also the
        // start of span 0; only a bar meant for another span has to be moved.
        if (viga != 0) vig_cambia_viga_barra(p, b, viga);
        return b;
    }
};

TEST(RstNumeroMinimo, PorTipoYAlas)
{
    // With the flange type of mounting bar, each flange that has a width adds one to a base of
    // two: 0.4 and 0.4 give 4, 0.4 and 0 give 3. In every row par is CIERTO exactly when the
    // minimum is even.
    struct Caso {
        int32_t tipo, tipo_ext;
        double ala_izq, ala_der;
        uint16_t minimo;
        BOOL par;
    } const casos[] = {
        {BARRA_ALMA, vig_PIEL_NORMAL, 0, 0, 2, CIERTO},   {BARRA_ALMA, vig_PIEL_GRAMPO, 0, 0, 1, FALSO},
        {BARRA_MONTAJE, vig_MONTAJE_ALAS, 0.4, 0.4, 4, CIERTO}, {BARRA_MONTAJE, vig_MONTAJE_ALAS, 0.4, 0, 3, FALSO},
        {BARRA_MONTAJE, vig_MONTAJE_ALAS, 0, 0.4, 3, FALSO},  {BARRA_MONTAJE, 1, 0, 0, 1, FALSO},
        {BARRA_POS, 0, 0, 0, 1, FALSO},                      {BARRA_NEG, 0, 0, 0, 1, FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.tipo << "/" << c.tipo_ext << " alas " << c.ala_izq << " " << c.ala_der);
        // A new frame for each case, because the case writes its flanges into span 0.
        Portico f;
        for (struct seccion *s : {&f.p->tramo[0].datosTNormal.origen, &f.p->tramo[0].datosTNormal.extremo}) {
            s->ala_izq.ancho = c.ala_izq, s->ala_der.ancho = c.ala_der;
            // The height is set even where the width is 0, so the width alone tells whether there
            // is a flange.
            s->ala_izq.alto = s->ala_der.alto = 0.10;
        }
        // 7 matches neither expected value, so an output left unwritten is caught.
        BOOL par = 7;
        EXPECT_EQ(rst_NumeroMinimo(f.p, 0, c.tipo, c.tipo_ext, &par), c.minimo);
        EXPECT_EQ(par, c.par);
    }
    // The dialogs' call: no frame, no span.
    EXPECT_EQ(rst_NumeroMinimo(NULL, -1, BARRA_ALMA, vig_PIEL_NORMAL, NULL), 2);
}

TEST(RstTipoPiel, EjesAlcanzados)
{
    // The axes are at 0, 4, 8 and 12. A bar reaching two neighbouring axes is a normal skin bar of
    // the span between them: 1.0 to 11.0 takes in 4 and 8, hence span 1. Reaching one axis from
    // inside a single span makes a clip at that end, while 1.0 to 7.0, which only crosses the axis
    // at 4, is refused.
    struct Caso {
        const char *que;
        double xorg, xext;
        uint16_t org, ext;
        BOOL vale;
        uint16_t tramo;
        int32_t tipo_ext;
        BOOL en_origen;
    } const casos[] = {
        {"eje a eje dentro del margen", 0.02, 3.98, 0, 0, CIERTO, 0, vig_PIEL_NORMAL, FALSO},
        {"del eje de origen al centro", 4.0, 6.0, 1, 1, CIERTO, 1, vig_PIEL_GRAMPO, CIERTO},
        {"del centro al eje final", 9.0, 12.0, 2, 2, CIERTO, 2, vig_PIEL_GRAMPO, FALSO},
        {"sin tocar eje", 1.0, 3.0, 0, 0, FALSO, 0, vig_PIEL_NORMAL, FALSO},
        {"tres tramos sin ejes exteriores", 1.0, 11.0, 0, 2, CIERTO, 1, vig_PIEL_NORMAL, FALSO},
        {"dos tramos sin ejes exteriores", 1.0, 7.0, 0, 1, FALSO, 1, vig_PIEL_NORMAL, FALSO},
        {"dos tramos del origen", 0.0, 7.0, 0, 1, CIERTO, 0, vig_PIEL_NORMAL, FALSO},
    };
    Portico f;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        uint16_t tramo = 99;
        int32_t tipo = 99;
        BOOL origen = 7;
        EXPECT_EQ(rst_TipoPiel(f.p, c.xorg, c.xext, c.org, c.ext, MARGEN, &tramo, &tipo, &origen), c.vale);
        // The span is checked for refused bars too; the type and the end are compared only when
        // the bar is accepted.
        EXPECT_EQ(tramo, c.tramo);
        if (c.vale) {
            EXPECT_EQ(tipo, c.tipo_ext);
            EXPECT_EQ(origen, c.en_origen);
        }
    }
}

TEST(RstPielLibre, UnaPielPorTramoYUnGrampoPorExtremo)
{
    Portico f;
    // The clip starts on the axis at 4.0, so it takes the origin end of span 1 and leaves the
    // other end open. The bar after it fills span 2 from axis to axis, which rules out a second
    // normal bar there but not a clip.
    f.barra(BARRA_ALMA, vig_PIEL_GRAMPO, 4.0, 6.0, 1)->cota_conocida_org = CIERTO;
    f.barra(BARRA_ALMA, vig_PIEL_NORMAL, 8.0, 12.0, 2);
    struct Caso {
        uint16_t tramo;
        int32_t tipo_ext;
        BOOL en_origen, libre;
    } const casos[] = {
        {1, vig_PIEL_GRAMPO, CIERTO, FALSO},   // a second clip at the same end
        {1, vig_PIEL_GRAMPO, FALSO, CIERTO},   // the other end
        {1, vig_PIEL_NORMAL, FALSO, CIERTO},   // a clip does not take a normal skin bar's place
        {2, vig_PIEL_NORMAL, FALSO, FALSO},
        {2, vig_PIEL_GRAMPO, CIERTO, CIERTO},
        {0, vig_PIEL_NORMAL, FALSO, CIERTO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "tramo " << c.tramo << " tipo " << c.tipo_ext << " origen " << c.en_origen);
        EXPECT_EQ(rst_PielLibre(f.p, c.tramo, c.tipo_ext, c.en_origen, MARGEN), c.libre);
    }
}

TEST(RstLimitesBarraNueva, PorCaraYPorTipo)
{
    // For the bottom bar at x 6 the face runs from 4 to 8 and is carried to the far faces of the
    // columns, 3.85 and 8.15; less the margin that leaves 3.88 to 8.12. In a foundation the faces
    // swap, so the positive bar gets the whole top, 0.03 to 11.97.
    struct Caso {
        const char *que;
        int32_t tipo;
        BOOL cimentacion;
        double x, xmin, xmax;
    } const casos[] = {
        // the bottom face steps at both ends of the deeper span: the bar
        // stops there, carried over the columns
        {"positiva en el tramo 1", BARRA_POS, FALSO, 6.0, 3.85 + MARGEN, 8.15 - MARGEN},
        {"positiva en el tramo 0", BARRA_POS, FALSO, 2.0, 0.0 + MARGEN, 4.15 - MARGEN},
        {"negativa: la cara superior sigue", BARRA_NEG, FALSO, 6.0, MARGEN, 12.0 - MARGEN},
        {"montaje", BARRA_MONTAJE, FALSO, 2.0, MARGEN, 12.0 - MARGEN},
        {"piel: la cara mas estrecha", BARRA_ALMA, FALSO, 6.0, 3.85 + MARGEN, 8.15 - MARGEN},
        {"positiva de cimentacion arriba", BARRA_POS, CIERTO, 6.0, MARGEN, 12.0 - MARGEN},
        {"negativa de cimentacion abajo", BARRA_NEG, CIERTO, 10.0, 7.85 + MARGEN, 12.0 - MARGEN},
    };
    Portico f;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // No expected limit is negative, so -1 shows up an output that was not written.
        double xmin = -1, xmax = -1;
        rst_LimitesBarraNueva(c.x, c.tipo, c.cimentacion, f.tramos, f.pilares, f.brochales, 0.001, MARGEN, &xmin,
                              &xmax);
        EXPECT_NEAR(xmin, c.xmin, 1e-9);
        EXPECT_NEAR(xmax, c.xmax, 1e-9);
    }
}

TEST(RstLimitesBarra, ExtremosDeBarrasExistentes)
{
    Portico f;
    struct barra *pos = f.barra(BARRA_POS, 0, 0.5, 3.5, 0);
    struct barra *neg = f.barra(BARRA_NEG, 0, 4.5, 7.5, 1);
    struct barra *piel = f.barra(BARRA_ALMA, vig_PIEL_NORMAL, 4.0, 8.0, 1);
    // The limits come from the face the bar lies on, not from its present ends: the negative bar
    // runs from 4.5 to 7.5 in span 1, yet may reach from 0.03 to 11.97 along the level top.
    struct Caso {
        const char *que;
        const struct barra *b;
        BOOL origen;
        double xmin, xmax;
    } const casos[] = {
        {"positiva, origen", pos, CIERTO, MARGEN, 4.15 - MARGEN},
        {"positiva, extremo", pos, FALSO, MARGEN, 4.15 - MARGEN},
        {"negativa: su tramo ensanchado", neg, CIERTO, MARGEN, 12.0 - MARGEN},
        {"piel: la cara mas estrecha", piel, FALSO, 3.85 + MARGEN, 8.15 - MARGEN},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        double xmin = -1, xmax = -1;
        rst_LimitesBarra(f.p, c.b, c.origen, f.tramos, f.pilares, f.brochales, 0.001, MARGEN, &xmin, &xmax);
        EXPECT_NEAR(xmin, c.xmin, 1e-9);
        EXPECT_NEAR(xmax, c.xmax, 1e-9);
    }
}

TEST(RstLongMaxPata, LoQueQuedaDeLaLongitudMaxima)
{
    // An ordinary bar's hook may take what the straight part and the other hook leave: 400 - 300 -
    // 25 = 75 at the origin, 400 - 300 - 20 = 80 at the end. A clip's two hooks share the rest
    // equally, rounded down: (161 - 100) / 2 gives 30. When nothing is left, the hook keeps its
    // present length, since these lengths are unsigned and 400 - 500 would wrap to a huge one.
    struct Caso {
        const char *que;
        int32_t tipo, tipo_ext;
        uint16_t recta, org, ext, maximo;
        BOOL origen;
        uint16_t pata;
    } const casos[] = {
        {"grampo 20+20, recta 100, maximo 161", BARRA_ALMA, vig_PIEL_GRAMPO, 100, 20, 20, 161, CIERTO, 30},
        {"grampo, extremo", BARRA_ALMA, vig_PIEL_GRAMPO, 100, 20, 20, 161, FALSO, 30},
        {"positiva, origen", BARRA_POS, 0, 300, 20, 25, 400, CIERTO, 75},
        {"positiva, extremo", BARRA_POS, 0, 300, 20, 25, 400, FALSO, 80},
        {"sin patilla en el otro extremo", BARRA_NEG, 0, 300, 0, 0, 400, CIERTO, 100},
        // the maximum shrank below the bar: no growth, never a wrap
        {"barra mas larga que el maximo", BARRA_POS, 0, 500, 20, 20, 400, CIERTO, 20},
        {"grampo mas largo que el maximo", BARRA_ALMA, vig_PIEL_GRAMPO, 150, 20, 20, 161, FALSO, 20},
        {"justo en el maximo", BARRA_POS, 0, 360, 20, 20, 400, FALSO, 20},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(rst_LongMaxPata(c.tipo, c.tipo_ext, c.recta, c.org, c.ext, 100, 15, c.maximo, c.origen), c.pata);
    }
}

}  // namespace
