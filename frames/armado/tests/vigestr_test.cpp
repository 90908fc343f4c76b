// Tests of the stirrup sets of a frame: counts inside intervals, splits,
// the order of sets, steel per metre, the mean point and the searches.
#include "vigestr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "datmater.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "velkspy.h"
#include "vigdatos.h"

namespace {

// Replaces the global material data with one steel of two diameters for the length of a test, so
// that areas and diameters do not depend on any data file.
class VigEstr : public PruebaCajas {
protected:
    // steel 0: 8 mm (index 0) and 12 mm (index 1)
    diametro_t diams_[2] = {};
    // Holds only the address of `diams_`, so the values filled in later by `SetUp` are seen
    // through it.
    serie_diametros_t serie_ = {2, diams_};
    acero_t acero_ = {};
    datmater_t antes_ = {};
    void SetUp() override
    {
        PruebaCajas::SetUp();
        diams_[0].diametro_mm = 8;
        // Area from the radius in metres: 4 mm gives about 5.03e-5 m2, or 0.503 cm2.
        diams_[0].area_m2 = M_PI * 0.004 * 0.004;
        diams_[1].diametro_mm = 12;
        diams_[1].area_m2 = M_PI * 0.006 * 0.006;
        // The whole struct is saved before any field changes, so one assignment can put it back.
        antes_ = DatMater;
        DatMater.numAceros = 1;
        DatMater.acero = &acero_;
        DatMater.serie = &serie_;
    }
    void TearDown() override
    {
        // Must run before the fixture dies: until then the global points at its members `acero_`
        // and `serie_`.
        DatMater = antes_;
        PruebaCajas::TearDown();
    }
};

// Set of span viga over [a, b] at sep, n stirrups.
struct estribo *conjunto(struct portico *p, uint16_t viga, double a, double b, double sep, uint16_t n)
{
    // The set is appended to the frame's list and then fetched as its last element. The frame
    // keeps it, so the tests release only the frame.
    prueba_portico_estribo(p, viga, a, b);
    struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
    e->desplEstribosIguales.dl = sep;
    e->numEstribosIguales = n;
    return e;
}

// Counts by the length the interval shares with the set, 0.05 to 1.55, in spacings of 0.15 rounded
// up. Touching the set only at an end counts none.
TEST_F(VigEstr, EstribosDentroDeUnIntervalo)
{
    struct portico *p = prueba_portico_crea(1, 6.0, 3.0, "P");
    const struct estribo *e = conjunto(p, 0, 0.05, 1.55, 0.15, 10);
    struct {
        double a, b;
        // From 0.05, an interval of 0.14 counts 1. One of 0.1505 is barely over one spacing and
        // still counts 1, while 0.156 is far enough over to count 2.
        uint32_t n;
    } casos[] = {{0, 10, 10}, {0.05, 0.19, 1}, {0, 0.05, 0}, {0, 0.04, 0}, {1.55, 3, 0}, {0.05, 0.2005, 1}, {0.05, 0.206, 2}};
    for (const auto &c : casos) EXPECT_EQ(vig_num_estribos_intervalo(e, c.a, c.b), c.n) << c.a << " " << c.b;
    vig_libera_portico(p);
}

// Each side of the cut gets its own count, rounded up, so the two may add up to more than the set
// had.
TEST_F(VigEstr, DivisionDeUnConjunto)
{
    struct portico *p = prueba_portico_crea(1, 6.0, 3.0, "P");
    struct estribo *e = conjunto(p, 0, 0.05, 1.55, 0.15, 10);
    struct {
        double d;
        // At 0.80 both sides are 0.75 long, 5 spacings each. At 0.85 the left is 0.80, 5.33
        // spacings and so 6, and the right 0.70, 4.67 and so 5: 11 in place of 10.
        uint16_t nl, nr;
    } casos[] = {{0.80, 5, 5}, {0.85, 6, 5}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.d);
        struct estribo *l = nullptr, *r = nullptr;
        ASSERT_TRUE(vig_divide_estribo(p, 0, c.d, &l, &r));
        EXPECT_EQ(l->numEstribosIguales, c.nl);
        EXPECT_EQ(r->numEstribosIguales, c.nr);
        EXPECT_EQ(l->dl_org, 0.05);
        EXPECT_EQ(l->dl_ext, c.d);
        EXPECT_EQ(r->dl_org, c.d);
        EXPECT_EQ(r->dl_ext, 1.55);
        EXPECT_TRUE(l->modificado && r->modificado);
        // The parts start without shapes, since those of the whole set do not describe them.
        EXPECT_EQ(l->barra, nullptr);
        EXPECT_EQ(r->numBarras, 0);
        // The parts are new sets that belong to the caller and are not in the frame's list, so
        // releasing the frame would not reach them.
        vig_libera_estribo(l);
        vig_libera_estribo(r);
    }
    EXPECT_EQ(e->numEstribosIguales, 10);   // the set in the list stays
    // at an end one side has no stirrups: nothing is made
    struct estribo *l = nullptr, *r = nullptr;
    // 0.05 is the start of the set, so the left part would have no length. Both pointers must stay
    // null after the refusal.
    const auto cajas = prueba_informes([&] { EXPECT_FALSE(vig_divide_estribo(p, 0, 0.05, &l, &r)); });
    EXPECT_FALSE(cajas.empty());
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(r, nullptr);
    vig_libera_portico(p);
}

// Redefining a set replaces its numbers, drops the shapes drawn for the old ones and clears its
// mark. A refused redefinition leaves the set as it was.
TEST_F(VigEstr, RedefinirLiberaLasFormas)
{
    struct portico *p = prueba_portico_crea(1, 6.0, 3.0, "P");
    struct estribo *e = conjunto(p, 0, 0, 1, 0.2, 5);
    e->numBarras = 1;
    // The shapes come from the library's allocator because the redefinition releases them.
    e->barra = (struct datos_barra *)mem_calloc(1, sizeof *e->barra);
    e->barra[0].numPuntos = 2;
    e->barra[0].punto = (struct punto *)mem_calloc(2, sizeof(struct punto));
    e->barra[0].punto[0].despl = {0.4, -0.1, -0.5};
    e->barra[0].punto[1].despl = {0.4, 0.1, -0.1};
    // `dt` starts at 1 because the expected answer is 0; an output left unwritten would show.
    double dl = 0, dt = 1, dz = 0;
    // The mean of the two points: dt (-0.1 + 0.1) / 2 = 0 and dz (-0.5 - 0.1) / 2 = -0.3.
    ASSERT_TRUE(vig_punto_medio_estribo(e, &dl, &dt, &dz));
    EXPECT_DOUBLE_EQ(dl, 0.4);
    EXPECT_DOUBLE_EQ(dt, 0);
    EXPECT_DOUBLE_EQ(dz, -0.3);
    // Set beforehand so that its clearing can be seen.
    e->marca = CIERTO;
    ASSERT_TRUE(vig_redefine_estribo(e, FALSO, 8, 0.15, 0, 0.3, 1.5, 1, 2, 0, 0, 1));
    EXPECT_EQ(e->numEstribosIguales, 8);
    EXPECT_EQ(e->desplEstribosIguales.dl, 0.15);
    EXPECT_FALSE(e->marca);
    EXPECT_TRUE(e->modificado);
    EXPECT_EQ(e->barra, nullptr);
    // a set without shapes has no mean point
    EXPECT_FALSE(vig_punto_medio_estribo(e, &dl, NULL, NULL));
    // values that do not agree change nothing
    const auto cajas = prueba_informes([&] { EXPECT_FALSE(vig_redefine_estribo(e, FALSO, 3, 0, 0, 0, 1, 1, 2, 0, 0, 1)); });
    EXPECT_FALSE(cajas.empty());
    // Still the spacing of the accepted call, not the 0 of the refused one.
    EXPECT_EQ(e->desplEstribosIguales.dl, 0.15);
    vig_libera_portico(p);
}

TEST_F(VigEstr, CuantiaDiametrosYBusqueda)
{
    struct portico *p = prueba_portico_crea(2, 6.0, 3.0, "P");
    struct estribo *a = conjunto(p, 0, 0, 1, 0.2, 5);
    a->num_cercos = 1;
    a->cant_cercos = 2;
    // Four legs of 0.503 cm2 every 0.2 m: 2.011 / 0.2 = 10.05 cm2 per metre, two legs for each of
    // the two hoops.
    EXPECT_NEAR(vig_cuantia_estribo(a), 10.05, 0.005);
    EXPECT_DOUBLE_EQ(vig_diametro_estribo(a), 0.008);
    struct estribo *b = conjunto(p, 0, 1, 2, 0.2, 5);
    b->ind_diam = 1;
    // Neither starts at 0, because a span without sets must answer 0 for both.
    double mn = 1, mx = 1;
    vig_diametros_estribos_viga(p, 0, &mn, &mx);
    EXPECT_DOUBLE_EQ(mn, 0.008);
    EXPECT_DOUBLE_EQ(mx, 0.012);
    vig_diametros_estribos_viga(p, 1, &mn, &mx);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 0);
    // the end both sets share: the first of the list
    uint32_t i = 9;
    // The point lies 0.03 mm past the end of the first set and still counts as its end; without
    // that margin only the second set would hold it.
    ASSERT_TRUE(vig_estribo_mas_proximo(p, 0, 1.00003, &i));
    EXPECT_EQ(i, 0u);
    ASSERT_TRUE(vig_estribo_mas_proximo(p, 0, 1.5, &i));
    EXPECT_EQ(i, 1u);
    // Both sets end by 2.0, and 0.1 beyond is too far: the search gives no set rather than the
    // nearest at any distance.
    EXPECT_FALSE(vig_estribo_mas_proximo(p, 0, 2.1, &i));
    EXPECT_FALSE(vig_estribo_mas_proximo(p, 1, 0.5, &i));
    vig_libera_portico(p);
}

// Sorting needs a consistent order: swapping two sets must flip the sign, and a before b before d
// must give a before d. `std::sort` has undefined behaviour with a comparison that breaks this.
TEST_F(VigEstr, LaComparacionEsUnOrden)
{
    // the pair the written rule answered 0 one way and -1 the other
    struct estribo x = {}, y = {};
    x.dl_org = 0.5;
    x.dl_ext = 1.0;
    y.dl_org = 0.2;
    y.dl_ext = 1.5;
    // `x` lies inside `y`, but `y` starts first, at 0.2 against 0.5, so it comes first whatever
    // their ends.
    EXPECT_EQ(vig_compara_estribos(&x, &y), 1);
    EXPECT_EQ(vig_compara_estribos(&y, &x), -1);
    // A fixed seed, so a failure can be repeated.
    std::mt19937 g(7);
    std::uniform_int_distribution<int> v(0, 1), c(0, 6);
    std::vector<struct estribo> sets(60);
    for (struct estribo &e : sets) {
        e.viga = (uint16_t)v(g);
        // Few values on a grid of 0.25 make equal starts, zero lengths and repeated sets likely.
        // Multiples of 0.25 are exact in binary, so equal means equal.
        e.dl_org = c(g) * 0.25;
        e.dl_ext = e.dl_org + c(g) * 0.25;
    }
    // Only the sign of a comparison has meaning, so its size is dropped before comparing.
    auto signo = [](int k) { return (k > 0) - (k < 0); };
    for (const auto &a : sets)
        for (const auto &b : sets) {
            // This also compares each set with itself, where only 0 satisfies it.
            EXPECT_EQ(signo(vig_compara_estribos(&a, &b)), -signo(vig_compara_estribos(&b, &a)));
            for (const auto &d : sets) {
                if (vig_compara_estribos(&a, &b) <= 0 && vig_compara_estribos(&b, &d) <= 0) {
                    ASSERT_LE(vig_compara_estribos(&a, &d), 0);
                }
            }
        }
    // Pointers are sorted, so the sets stay where they are.
    std::vector<const struct estribo *> orden;
    for (const auto &e : sets) orden.push_back(&e);
    std::sort(orden.begin(), orden.end(),
              [](const struct estribo *a, const struct estribo *b) { return vig_compara_estribos(a, b) < 0; });
    // The sorted list must go by span first and by start within a span.
    for (size_t i = 1; i < orden.size(); i++) {
        ASSERT_LE(orden[i - 1]->viga, orden[i]->viga);
        if (orden[i - 1]->viga == orden[i]->viga) {
            ASSERT_LE(orden[i - 1]->dl_org, orden[i]->dl_org);
        }
    }
}

}   // namespace
