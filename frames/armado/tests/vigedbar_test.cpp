// Tests of the editor's changes to one frame bar: split with a lap, growth
// and shortening of the long segment, hook segments, counts, moves across
// spans and the legs of hairpins.
#include "vigedbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "barra.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigtramo.h"

namespace {

// A point of a bar without its span. `barra_de` adds the span index, the same for all the points
// of one bar, so a table row needs only the three displacements.
struct pt_t {
    double dl, dt, dz;
};

// Makes a bar from a plain list of points, all in span `viga`. `indSegLong` is the index of the
// long segment: segment i joins points i and i + 1, so it is 1 for a bar with an origin hook and 0
// for one without. `numero` must be at least 1, since `numero - 1` is cast to an unsigned type.
// The caller owns the bar and releases it with `vig_libera_barra`.
struct barra *barra_de(int32_t tipo, int32_t ext, uint16_t viga, const std::vector<pt_t> &pts, uint16_t indSegLong,
                       BOOL conocida_org = FALSO, BOOL conocida_ext = FALSO, uint16_t numero = 1, double sep = 0)
{
    std::vector<struct punto> p;
    for (const pt_t &q : pts) p.push_back({viga, {q.dl, q.dt, q.dz}, 0});
    // The addresses are taken in a second loop, once `p` is full. Taken while `p` still grows, a
    // reallocation would leave the earlier ones dangling.
    std::vector<const struct punto *> pp;
    for (const struct punto &q : p) pp.push_back(&q);
    // One offset fewer than there are bars, because the first bar is the reference: 2 bars need 1
    // offset.
    struct desplaz *d = vig_crea_despl_iguales((uint16_t)(numero - 1), 0, 0, sep);
    struct barra *b = vig_crea_barra(tipo, ext, numero, d, 2, 0, 0, conocida_org, conocida_ext, 1, 0, 0, 0, 0,
                                     indSegLong, (uint16_t)pp.size(), pp.data(), FALSO, FALSO, FALSO);
    // The offsets are only a temporary for the call, released array first and then the struct that
    // points to it. The tests go on reading the bar's offsets after this.
    if (d->despl != NULL) mem_free(d->despl);
    mem_free(d);
    return b;
}

// Length of the long segment alone. The two outputs passed as NULL are not wanted here.
double largo(const struct barra *b)
{
    double l = 0;
    vig_longitudes_barra(b, &l, NULL, NULL);
    return l;
}

// `dl` counts from the start of the point's own span, not of the frame, so it can be compared
// between points only when they share a span.
double dl(const struct barra *b, uint16_t i) { return b->barra.punto[i].despl.dl; }

// Gives each test a fresh frame of two spans of 10 m, so a test may change the frame without
// touching the next one. Absolute x is 10 times the span index plus `dl`.
class VigEdBar : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        portico = prueba_portico_crea(2, 10.0, 3.0, "P1");
    }
    void TearDown() override
    {
        // The frame goes before the base class is torn down, the reverse of the order in `SetUp`.
        vig_libera_portico(portico);
        PruebaCajas::TearDown();
    }
    struct portico *portico = nullptr;
};

// Runs each cut on a new bar and checks three things together: the answer, whether a report came
// up, and the state of both parts. A refused cut must report and leave the parts as they were.
TEST_F(VigEdBar, DividirConSolapeDentroDelTramoLargo)
{
    struct caso_t {
        // `a` is measured from the start of the long segment, and the lap lies half on each side
        // of it. With a 2.0 and a lap of 0.5 the first part runs 0 to 2.25 and the second 1.75 to
        // 6, which gives lengths of 2.25 and 4.25.
        double a, solape;
        bool acepta;
        double largo1, largo2;   // long segments of the parts
    };
    // The bar's long segment runs 6 m from dl 1.
    const caso_t casos[] = {
        {2.0, 0.5, true, 2.25, 4.25},
        {0.25, 0.5, true, 0.5, 6.0},   // the second part starts at the bar's start
        {0.2, 0.5, false, 0, 0},       // the second part would start before the bar
        {5.8, 0.5, false, 0, 0},       // the first part would end after it
        {0.0, 0.0, false, 0, 0},
        {-1.0, 0.5, false, 0, 0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.a);
        // An origin hook of 0.05 and an end hook of 0.25, with the long segment between points 1
        // and 2. The hooks differ in length and are both present, so each part has one to inherit.
        struct barra *b = barra_de(BARRA_POS, 0, 0, {{1, 0, -0.5}, {1, 0, -0.55}, {7, 0, -0.55}, {7, 0, -0.3}}, 1);
        // Zeroed blocks, so that after a refusal a null `punto` shows that nothing was stored.
        // They come from the heap because `vig_libera_barra` takes the accepted ones.
        struct barra *p1 = (struct barra *)mem_calloc(1, sizeof *p1), *p2 = (struct barra *)mem_calloc(1, sizeof *p2);
        BOOL r = FALSO;
        const auto cajas = prueba_informes([&] { r = vig_divide_barra(portico, b, p1, p2, c.a, c.solape, 0.1); });
        EXPECT_EQ(r != FALSO, c.acepta);
        EXPECT_EQ(cajas.empty(), c.acepta);
        // The divided bar is only read: accepted or not, it keeps its four points and its
        // unmodified state.
        EXPECT_EQ(b->barra.numPuntos, 4);
        EXPECT_FALSE(b->modificada);
        if (c.acepta) {
            EXPECT_NEAR(largo(p1), c.largo1, 1e-9);
            EXPECT_NEAR(largo(p2), c.largo2, 1e-9);
            // the first keeps the origin hook, the second the end hook
            EXPECT_EQ(p1->barra.numPuntos, 3);
            EXPECT_TRUE(vig_existe_pata_barra(p1, CIERTO));
            EXPECT_FALSE(vig_existe_pata_barra(p1, FALSO));
            EXPECT_EQ(p2->barra.numPuntos, 3);
            // The second part has no origin hook, so its long segment moves from index 1 to index
            // 0.
            EXPECT_EQ(p2->barra.indSegLong, 0);
            EXPECT_TRUE(vig_existe_pata_barra(p2, FALSO));
            // they overlap by the lap around a, within the divided bar
            EXPECT_NEAR(dl(p1, 2), 1 + c.a + c.solape / 2, 1e-9);
            // For a 2.0 and a lap of 0.5 the first part ends at dl 3.25 and this one starts at
            // 2.75.
            EXPECT_NEAR(dl(p2, 0), 1 + c.a - c.solape / 2, 1e-9);
            // The margin matters for a 0.25, where the second part starts exactly at the bar's own
            // start and rounding could fall on either side.
            EXPECT_GE(dl(p2, 0), 1 - 1e-9);
            EXPECT_LE(dl(p1, 2), 7 + 1e-9);
            EXPECT_TRUE(p1->modificada && p2->modificada);
            // The ends made by the cut, the first part's end and the second part's origin, carry
            // no known position.
            EXPECT_FALSE(p1->cota_conocida_ext);
            EXPECT_FALSE(p2->cota_conocida_org);
            vig_libera_barra(p1);
            vig_libera_barra(p2);
        } else {
            EXPECT_EQ(p1->barra.punto, nullptr);
            EXPECT_EQ(p2->barra.punto, nullptr);
            // Nothing was stored in the refused parts, so only the blocks themselves are released.
            mem_free(p1);
            mem_free(p2);
        }
        vig_libera_barra(b);
    }
}

// The change in length is shared between the two ends. On growth each end takes half, up to its
// room, and the other takes the rest. On shortening a single known end stays put and the other
// moves; with both known, each gives half.
TEST_F(VigEdBar, TramoLargoCreceYMengua)
{
    struct caso_t {
        const char *que;
        BOOL conocida_org, conocida_ext;
        // `gi` and `ge` are the room to grow at the origin and at the end. Growing 0.4 with only
        // 0.1 at the origin moves the origin by 0.1, to 1.9, and the end by the other 0.3, to 5.3.
        double nueva, gi, ge;
        double org, ext;   // dl of the long segment's ends afterwards
        // A known flag survives only on an end that has not moved. Shortening with both known
        // moves both by 0.2, to 2.2 and 4.8, and clears both flags.
        bool flag_org, flag_ext;
    };
    // The long segment runs 3 m, dl 2 to 5.
    const caso_t casos[] = {
        {"crece 0.4, origen limitado", CIERTO, CIERTO, 3.4, 0.1, 1.0, 1.9, 5.3, false, false},
        {"crece 0.4 con holgura", CIERTO, CIERTO, 3.4, 1.0, 1.0, 1.8, 5.2, false, false},
        {"crece 0.4, final limitado", FALSO, FALSO, 3.4, 1.0, 0.0, 1.6, 5.0, false, false},
        {"mengua, origen conocido", CIERTO, FALSO, 2.6, 0, 0, 2.0, 4.6, true, false},
        {"mengua, final conocido", FALSO, CIERTO, 2.6, 0, 0, 2.4, 5.0, false, true},
        {"mengua, ambos conocidos", CIERTO, CIERTO, 2.6, 0, 0, 2.2, 4.8, false, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        struct barra *b =
            barra_de(BARRA_NEG, 0, 0, {{2, 0, 0}, {2, 0, -0.05}, {5, 0, -0.05}, {5, 0, -0.3}}, 1, c.conocida_org,
                     c.conocida_ext);
        // Segment 1 is the long one, between points 1 and 2, after the origin hook.
        EXPECT_TRUE(vig_cambia_longitud_segmento(portico, b, 1, c.nueva, c.gi, c.ge));
        EXPECT_NEAR(dl(b, 1), c.org, 1e-9);
        EXPECT_NEAR(dl(b, 2), c.ext, 1e-9);
        // the hooks move with their end
        EXPECT_NEAR(dl(b, 0), c.org, 1e-9);
        EXPECT_NEAR(dl(b, 3), c.ext, 1e-9);
        EXPECT_EQ(b->cota_conocida_org != FALSO, c.flag_org);
        EXPECT_EQ(b->cota_conocida_ext != FALSO, c.flag_ext);
        EXPECT_TRUE(b->modificada);
        vig_libera_barra(b);
    }
}

// The same call on hook segments: the corner with the long segment stays and the free end moves. A
// length of 0 removes the hook and its point, while a negative length, or 0 for the long segment,
// is refused with a report.
TEST_F(VigEdBar, SegmentosDePatas)
{
    struct caso_t {
        const char *que;
        uint16_t seg;
        double nueva;
        bool acepta;
        // Removing the origin hook shifts the remaining points down by one, so the long segment
        // goes from 1 to 0. Removing the end hook leaves its index alone.
        uint16_t puntos, seg_largo;
        // The origin hook set to 0.45 starts from its corner at -0.5, so its free end rises to
        // -0.05. The end hook cut to 0.1 ends at -0.4. When a hook goes, its corner becomes the
        // free end, at -0.5.
        double dz0, dz_ultimo;   // the free ends afterwards
    };
    // Origin hook 0.3 (dz -0.2 to -0.5), long 2..5, end hook 0.4 (-0.5 to -0.1).
    const caso_t casos[] = {
        {"pata final a 0", 2, 0.0, true, 3, 1, -0.2, -0.5},
        {"pata de origen a 0", 0, 0.0, true, 3, 0, -0.5, -0.1},
        {"pata de origen alargada", 0, 0.45, true, 4, 1, -0.05, -0.1},
        {"pata final acortada", 2, 0.1, true, 4, 1, -0.2, -0.4},
        {"pata negativa", 2, -0.1, false, 4, 1, -0.2, -0.1},
        {"tramo largo a 0", 1, 0.0, false, 4, 1, -0.2, -0.1},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        struct barra *b = barra_de(BARRA_POS, 0, 0, {{2, 0, -0.2}, {2, 0, -0.5}, {5, 0, -0.5}, {5, 0, -0.1}}, 1);
        BOOL r = FALSO;
        const auto cajas = prueba_informes([&] { r = vig_cambia_longitud_segmento(portico, b, c.seg, c.nueva, 1, 1); });
        EXPECT_EQ(r != FALSO, c.acepta);
        EXPECT_EQ(cajas.empty(), c.acepta);
        EXPECT_EQ(b->barra.numPuntos, c.puntos);
        EXPECT_EQ(b->barra.indSegLong, c.seg_largo);
        EXPECT_NEAR(b->barra.punto[0].despl.dz, c.dz0, 1e-9);
        // The last index is taken from the count after the call, which is 3 when a hook was
        // removed.
        EXPECT_NEAR(b->barra.punto[b->barra.numPuntos - 1].despl.dz, c.dz_ultimo, 1e-9);
        EXPECT_EQ(b->modificada != FALSO, c.acepta);
        vig_libera_barra(b);
    }
}

// Calls that ask for the value a bar already has return false and leave it unmarked, so the flag
// tells of real changes only.
TEST_F(VigEdBar, LongitudRectaYNumeroSinCambioNoMarcan)
{
    struct barra *b = barra_de(BARRA_POS, 0, 0, {{2, 0, -0.5}, {5, 0, -0.5}}, 0);
    // The bar already measures 3 m, from 2 to 5.
    EXPECT_FALSE(vig_fija_longitud_recta(b, CIERTO, 3.0));
    EXPECT_FALSE(b->modificada);
    // With FALSO the origin takes the change and the end stays: 5.0 - 3.5 gives 1.5.
    EXPECT_TRUE(vig_fija_longitud_recta(b, FALSO, 3.5));
    EXPECT_NEAR(dl(b, 0), 1.5, 1e-9);
    EXPECT_NEAR(dl(b, 1), 5.0, 1e-9);
    EXPECT_TRUE(b->modificada);
    vig_libera_barra(b);

    // The present count ignores a new spacing; a new count makes the offsets.
    struct barra *g = barra_de(BARRA_ALMA, vig_PIEL_GRAMPO, 0, {{0.3, 0.1, -0.5}, {0.3, -0.1, -0.5}}, 0, CIERTO,
                               FALSO, 2, 0.15);
    // The bar already stands for 2, so the call stops there and the 0.3 is dropped. The offset
    // stays at the 0.15 it was made with.
    EXPECT_FALSE(vig_cambia_num_barras(g, 2, 0.3));
    EXPECT_FALSE(g->modificada);
    EXPECT_NEAR(g->desplBarrasIguales->despl[0].dz, 0.15, 1e-12);
    EXPECT_TRUE(vig_cambia_num_barras(g, 3, 0.2));
    ASSERT_EQ(g->numBarrasIguales, 3);
    // Three bars need two offsets. This is an ASSERT because the next check reads index 1.
    ASSERT_EQ(g->desplBarrasIguales->numDespl, 2);
    // The second offset is 0.2 and not 0.4: each offset is a step from the bar before, not a
    // distance from the first.
    EXPECT_NEAR(g->desplBarrasIguales->despl[1].dz, 0.2, 1e-12);
    vig_cambia_separacion_grampos(g, 0.25);
    EXPECT_NEAR(vig_separacion_grampos(g), 0.25, 1e-12);
    EXPECT_TRUE(vig_cambia_num_barras(g, 1, 0));
    // A single bar has no offsets, so the list itself goes. Code that reads it must allow for
    // null.
    EXPECT_EQ(g->desplBarrasIguales, nullptr);
    vig_libera_barra(g);

    // Other bars get zero offsets; skin bars stay in pairs.
    struct barra *p = barra_de(BARRA_ALMA, vig_PIEL_NORMAL, 0, {{2, 0.1, -0.3}, {5, 0.1, -0.3}}, 0, FALSO, FALSO, 2);
    // Starts as true, so the false expected below can only come from the call.
    BOOL r = CIERTO;
    // An odd count is refused with exactly one report, and the pair stays as it was.
    EXPECT_EQ(prueba_informes([&] { r = vig_cambia_num_barras(p, 3, 0); }).size(), 1u);
    EXPECT_FALSE(r);
    EXPECT_EQ(p->numBarrasIguales, 2);
    EXPECT_TRUE(vig_cambia_num_barras(p, 4, 0.2));
    // The 0.2 passed with the new count is not used for this bar, which is no clamp: its third and
    // last offset is zero.
    EXPECT_NEAR(p->desplBarrasIguales->despl[2].dz, 0.0, 1e-12);
    vig_libera_barra(p);
}

// A move of 10 m is one whole span, so the points change span and keep their `dl`, while their
// absolute x goes from 1 and 2 to 11 and 12.
TEST_F(VigEdBar, MoverAlTramoSiguienteConservaLosPuntosAbsolutos)
{
    struct barra *b = barra_de(BARRA_POS, 0, 0, {{1, 0, -0.5}, {2, 0, -0.5}}, 0);
    vig_desplaza_barra(portico, b, 10.0);
    EXPECT_EQ(b->barra.punto[0].viga, 1);
    EXPECT_NEAR(dl(b, 0), 1.0, 1e-9);
    EXPECT_NEAR(dl(b, 1), 2.0, 1e-9);
    double xo = 0, xe = 0;
    vig_x_barra(portico, b, &xo, &xe);
    EXPECT_NEAR(xo, 11.0, 1e-9);
    EXPECT_NEAR(xe, 12.0, 1e-9);
    EXPECT_TRUE(b->modificada);
    vig_libera_barra(b);

    // A move of points: zero changes nothing.
    struct barra *c = barra_de(BARRA_POS, 0, 0, {{1, 0, -0.5}, {2, 0, -0.5}}, 0);
    vig_desplaza_puntos_barra(c, 0, 1, 0, 0, 0);
    EXPECT_FALSE(c->modificada);
    vig_desplaza_puntos_barra(c, 1, 1, 0, 0, 0.1);
    // Point 1 rises by 0.1 from -0.5, and this time the bar is marked.
    EXPECT_NEAR(c->barra.punto[1].despl.dz, -0.4, 1e-12);
    EXPECT_TRUE(c->modificada);
    vig_libera_barra(c);
}

// Adds a hook of 0.3 at one end, checks where its free end falls, then takes it off again. The
// direction depends on the kind of bar, and on whether the frame is a foundation.
TEST_F(VigEdBar, PatasNuevas)
{
    struct caso_t {
        const char *que;
        int32_t tipo, ext;
        BOOL cimentacion;
        std::vector<pt_t> pts;
        uint16_t seg;
        BOOL conocida_org;
        BOOL origen;
        bool acepta;
        // For a bottom bar the hook goes up, -0.55 + 0.3 = -0.25; for a top bar down, -0.05 - 0.3
        // = -0.35; for a top bar of a foundation up again. Clamps grow along the span: 0.3 to 0.6
        // at its origin, 9.7 to 9.4 at its end. In the refused rows this is the end the bar
        // already has.
        pt_t nuevo;   // the new free end
    };
    const caso_t casos[] = {
        {"inferior, hacia arriba", BARRA_POS, 0, FALSO, {{2, 0, -0.55}, {5, 0, -0.55}}, 0, FALSO, CIERTO, true,
         {2, 0, -0.25}},
        {"superior, hacia abajo", BARRA_NEG, 0, FALSO, {{2, 0, -0.05}, {5, 0, -0.05}}, 0, FALSO, FALSO, true,
         {5, 0, -0.35}},
        {"superior en cimentacion, hacia arriba", BARRA_NEG, 0, CIERTO, {{2, 0, -0.55}, {5, 0, -0.55}}, 0, FALSO,
         FALSO, true, {5, 0, -0.25}},
        {"grampo en origen: patas hacia el vano", BARRA_ALMA, vig_PIEL_GRAMPO, FALSO,
         {{0.3, 0.1, -0.5}, {0.3, -0.1, -0.5}}, 0, CIERTO, CIERTO, true, {0.6, 0.1, -0.5}},
        {"grampo en final: patas hacia el vano", BARRA_ALMA, vig_PIEL_GRAMPO, FALSO,
         {{9.7, 0.1, -0.5}, {9.7, -0.1, -0.5}}, 0, FALSO, FALSO, true, {9.4, -0.1, -0.5}},
        {"grampo con patas", BARRA_ALMA, vig_PIEL_GRAMPO, FALSO,
         {{0.6, 0.1, -0.5}, {0.3, 0.1, -0.5}, {0.3, -0.1, -0.5}, {0.6, -0.1, -0.5}}, 1, CIERTO, CIERTO, false,
         {0.6, 0.1, -0.5}},
        {"piel", BARRA_ALMA, vig_PIEL_NORMAL, FALSO, {{2, 0.1, -0.3}, {5, 0.1, -0.3}}, 0, FALSO, CIERTO, false,
         {2, 0.1, -0.3}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        // All rows share the frame, so the flag is set for each one. Otherwise the foundation row
        // would pass its value on to the rows after it.
        portico->esCimentacion = c.cimentacion;
        // Skin bars come in pairs, so the bar is made as two.
        const uint16_t pares = c.tipo == BARRA_ALMA && c.ext == vig_PIEL_NORMAL ? 2 : 1;
        struct barra *b = barra_de(c.tipo, c.ext, 0, c.pts, c.seg, c.conocida_org, FALSO, pares);
        const uint16_t n = b->barra.numPuntos;
        BOOL r = FALSO;
        const auto cajas = prueba_informes([&] { r = vig_anyade_pata_barra(portico, b, c.origen, 0.3); });
        EXPECT_EQ(r != FALSO, c.acepta);
        EXPECT_EQ(cajas.empty(), c.acepta);
        EXPECT_EQ(b->barra.numPuntos, c.acepta ? n + 1 : n);
        // Taken after the call, with the new count, since the added point changes which one is
        // last. The reference points into the bar's array and is not used once the hook is removed
        // below.
        const struct punto &q = b->barra.punto[c.origen ? 0 : b->barra.numPuntos - 1];
        EXPECT_NEAR(q.despl.dl, c.nuevo.dl, 1e-9);
        EXPECT_NEAR(q.despl.dt, c.nuevo.dt, 1e-9);
        EXPECT_NEAR(q.despl.dz, c.nuevo.dz, 1e-9);
        if (c.acepta) {
            EXPECT_TRUE(vig_existe_pata_barra(b, c.origen));
            // Removing the hook must undo the addition exactly, back to the count taken before it.
            EXPECT_TRUE(vig_quita_pata_barra(b, c.origen));
            EXPECT_EQ(b->barra.numPuntos, n);
        }
        vig_libera_barra(b);
    }
}

}   // namespace
