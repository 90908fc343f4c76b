// Tests of the label rows: a label alone or stacked at one abscissa, the
// raising of colliding labels and the lowering with a sideways shift, the
// edits, drawing, and a property over random rows.  The test fonts make
// every character half the text height long, so a framed word of four
// characters at height 1 is a box 3.2 long and 1.2 high.
#include "p_refere.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "defmath.h"
#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "rectng.h"

namespace {

// One label request: an abscissa and its words, listed from the bottom of the stack upwards. Its
// address also serves as the owner of the resulting item.
struct Etiqueta {
    double x;
    std::vector<std::string> textos;
};

class FilaReferencias : public PruebaSalidas {
protected:
    opc_portico_t opc = {};
    dib_bandas_t bandas = {};
    referencias_t *r = nullptr;

    void SetUp() override
    {
        PruebaSalidas::SetUp();
        opc.editando = 1;
        opc.div_escala = 1;
        // Height 1 and a gap of 0.1 keep the arithmetic easy: a word box is 1.2 high, so stacked
        // words stand 1.3 apart.
        opc.texto_s2 = {1.0, 0.8};
        opc.separa_ref = 0.1;
        bandas.opc = &opc;
    }
    void TearDown() override
    {
        if (r != nullptr) ref_Destruir(r);
        PruebaSalidas::TearDown();
    }
    // Turns the labels into requests, builds the row and releases the requests, so the tests work
    // with the row alone. It overwrites r without releasing it, so a test that builds several rows
    // has to destroy the previous one first.
    void fila(const std::vector<Etiqueta> &etiquetas, double y = 0.0)
    {
        array_t *pet = arr_Crear(0, elem_PUNTERO, 0);
        for (const Etiqueta &e : etiquetas) {
            std::vector<const char *> t;
            for (const std::string &s : e.textos) t.push_back(s.c_str());
            // The address of the label inside the caller's vector is stored as owner. A test that
            // looks items up by owner has to keep that vector in a named variable, because a
            // braced argument is gone once the call ends.
            arr_AnyadirPuntero(pet, ref_CreaPeticion(e.x, (void *)&e, (uint16_t)t.size(), t.data(), 0, 0));
        }
        r = ref_Crear(&bandas, pet, y);
        for (uint32_t i = 0; i < arr_GetNumElementos(pet); i++) {
            ref_DestruirPeticion((conjunto_referencias *)arr_GetPuntero(pet, i));
            arr_SetPuntero(pet, i, NULL);
        }
        arr_Destruir(pet);
    }
    // Middle of the box of one word, counting items and words from 0. It can differ from the
    // item's abscissa when the word has been shifted sideways.
    double centro(uint32_t item, uint16_t herm) const
    {
        const limites_t *l = ref_GetLimitesPalabra(r, item, herm);
        return (l->xmin + l->xmax) / 2.;
    }
};

TEST_F(FilaReferencias, SingleLabelSitsOnItsBaseAtItsAbscissa)
{
    fila({{5.0, {"ABCD", "EFGH"}}}, 2.0);
    ASSERT_EQ(ref_GetNumItems(r), 1u);
    EXPECT_NEAR(ref_GetLimites(r)->ymin, 2.0, 1e-9);
    EXPECT_NEAR(centro(0, 0), 5.0, 1e-9);
    EXPECT_NEAR(centro(0, 1), 5.0, 1e-9);
    // Levels count from 1 at the base although words count from 0.
    EXPECT_EQ(ref_GetNivel(r, 0, 0), 1);
    EXPECT_EQ(ref_GetNivel(r, 0, 1), 2);
    // The second word stands one box height and one gap above the first.
    EXPECT_NEAR(ref_GetLimitesPalabra(r, 0, 1)->ymin - ref_GetLimitesPalabra(r, 0, 0)->ymin, 1.3, 1e-9);
    EXPECT_EQ(ref_GetNumNiveles(r), 2);
}

TEST_F(FilaReferencias, RaisingAndLoweringByTheTableOfNeighbours)
{
    struct Caso {
        const char *caso;
        std::vector<Etiqueta> fila;
        std::vector<uint16_t> niveles;   // of the first word of each item, in x order
    } casos[] = {
        {"two at one abscissa are not separated", {{3.0, {"ABCD"}}, {3.0, {"WXYZ"}}}, {1, 1}},
        {"equal and overlapping past the centres: the left goes up", {{0.0, {"ABCD"}}, {1.0, {"WXYZ"}}}, {2, 1}},
        {"a long label between two shorter stays, both neighbours rise",
         {{-2.0, {"ABCD"}}, {0.0, {"ABCDEFGHIJ"}}, {2.0, {"WXYZ"}}},
         {2, 1, 2}},
        {"apart enough: nothing moves", {{0.0, {"ABCD"}}, {3.3, {"WXYZ"}}}, {1, 1}},
    };
    for (const Caso &c : casos) {
        fila(c.fila);
        ASSERT_EQ(ref_GetNumItems(r), c.niveles.size()) << c.caso;
        for (uint32_t i = 0; i < c.niveles.size(); i++) EXPECT_EQ(ref_GetNivel(r, i, 0), c.niveles[i]) << c.caso << " " << i;
        // The row is destroyed and r cleared on every pass because the fixture's helper simply
        // overwrites the pointer, and TearDown would release a stale one.
        ref_Destruir(r);
        r = nullptr;
    }
}

TEST_F(FilaReferencias, RaisedWordComesBackDownShiftedTowardsTheRoom)
{
    // The left word goes up (equal lengths), then finds room at level 1 on
    // its left: it comes down and moves left until it clears the right one.
    fila({{0.0, {"ABCD"}}, {2.0, {"WXYZ"}}});
    EXPECT_EQ(ref_GetNivel(r, 0, 0), 1);
    EXPECT_EQ(ref_GetNivel(r, 1, 0), 1);
    EXPECT_NEAR(ref_GetLimitesPalabra(r, 0, 0)->xmax, ref_GetLimitesPalabra(r, 1, 0)->xmin, 1e-9);
    // The left box spans -1.6 to 1.6 and the right one 0.4 to 3.6, an overlap of 1.2. Moving the
    // left word by just that amount puts its centre at -1.2 and makes the boxes touch at 0.4.
    EXPECT_NEAR(centro(0, 0), -1.2, 1e-9);
    EXPECT_NEAR(centro(1, 0), 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(ref_GetX(r, 0), 0.0);   // the item keeps its abscissa
}

TEST_F(FilaReferencias, ItemsAreSortedByAbscissaAndFoundByOwner)
{
    // Given out of order so that request index and item index differ: "B" is the third request but
    // becomes item 1 after sorting.
    std::vector<Etiqueta> e = {{9.0, {"C"}}, {1.0, {"A"}}, {5.0, {"B"}}};
    fila(e);
    EXPECT_STREQ(ref_GetTexto(r, 0, 0), "A");
    EXPECT_STREQ(ref_GetTexto(r, 2, 0), "C");
    EXPECT_EQ(ref_BuscaDueno(r, &e[2]), 1u);   // "B"
}

TEST_F(FilaReferencias, RemovingTheOnlyWordRemovesTheLabel)
{
    fila({{0.0, {"A"}}, {5.0, {"B"}}, {10.0, {"C", "D"}}});
    // Taken before the edit, so the check below can show that the removed word takes its own
    // polygon out of the zone and no other.
    const uint32_t poligonos = Zona2D_GetNumPoligonos(ref_GetZona(r));
    ref_BorraPalabra(r, 1, 0);
    ASSERT_EQ(ref_GetNumItems(r), 2u);
    EXPECT_STREQ(ref_GetTexto(r, 1, 0), "C");   // the later item's index dropped
    EXPECT_EQ(Zona2D_GetNumPoligonos(ref_GetZona(r)), poligonos - 1);
    // Item 1 is now the old third label. Removing "C" makes "D" its word 0, yet "D" stays at level
    // 2: a removal does not bring the remaining words down by itself.
    ref_BorraPalabra(r, 1, 0);   // one of two: the item stays, the levels too
    ASSERT_EQ(ref_GetNumHermanas(r, 1), 1);
    EXPECT_STREQ(ref_GetTexto(r, 1, 0), "D");
    EXPECT_EQ(ref_GetNivel(r, 1, 0), 2);
}

TEST_F(FilaReferencias, RowOfEmptyRequestsHasEmptyLimitsAndStays)
{
    // Requests with no words still become items, so the row keeps its count and base height. Its
    // limits stay unset, both after creation and after placing it again, which means callers have
    // to test rec_Inicializado before reading them.
    fila({{0.0, {}}, {4.0, {}}}, 3.0);
    EXPECT_EQ(ref_GetNumItems(r), 2u);
    EXPECT_FALSE(rec_Inicializado(ref_GetLimites(r)));
    EXPECT_DOUBLE_EQ(ref_GetY(r), 3.0);
    ref_Coloca(r);
    EXPECT_FALSE(rec_Inicializado(ref_GetLimites(r)));
}

TEST_F(FilaReferencias, MovesCarryWordsItemsAndBase)
{
    fila({{0.0, {"AB"}}}, 1.0);
    const double ymin = ref_GetLimites(r)->ymin;
    // This move is relative in both directions and raises the base from 1 to 1.5, while ref_PonY
    // below takes an absolute height.
    ref_Desplaza(r, 2.0, 0.5);
    EXPECT_DOUBLE_EQ(ref_GetX(r, 0), 2.0);
    EXPECT_NEAR(ref_GetLimites(r)->ymin, ymin + 0.5, 1e-9);
    ref_PonY(r, 4.0);   // by 4 minus the base 1.5
    EXPECT_DOUBLE_EQ(ref_GetY(r), 4.0);
    EXPECT_NEAR(ref_GetLimites(r)->ymin, 4.0, 1e-9);
}

TEST_F(FilaReferencias, ChangingATextTellsWhetherItGrewAndRedrawsOnlyInPlace)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    fila({{0.0, {"ABCD"}}});
    // Discards what the device has recorded so far, so the searches below see the output of the
    // text changes alone.
    d.olvida();
    // A longer text could collide with its neighbours, so nothing is drawn although drawing was
    // asked for. The true result tells the caller that the row has to be placed again.
    EXPECT_TRUE(ref_CambiaTexto(r, 0, 0, "ABCDEFGH", 1, 0, CIERTO, s));
    EXPECT_EQ(d.todas(), "");   // grown: the caller places and draws the row
    // A shorter text still fits in its place, so it is redrawn at once and the result is false.
    EXPECT_FALSE(ref_CambiaTexto(r, 0, 0, "ABC", 0, 1, CIERTO, s));
    const std::string t = d.todas();
    // The old text wiped in colour 0, the new one in the colour of its new state.
    const size_t borra = t.find("color 0"), nuevo = t.find("color 9");
    // Both positions are checked for npos first, since comparing their order means nothing if
    // either colour is absent.
    ASSERT_NE(borra, std::string::npos) << t;
    ASSERT_NE(nuevo, std::string::npos) << t;
    // The wipe has to come first: both texts share the same place, and wiping afterwards would
    // damage the new one.
    EXPECT_LT(borra, nuevo);
    EXPECT_NE(t.find("'ABCDEFGH'", borra), std::string::npos) << t;
    EXPECT_NE(t.find("'ABC'", nuevo), std::string::npos) << t;
    vplan_cierra_salida(s);
}

TEST_F(FilaReferencias, DrawingSkipsARowOutsideTheClip)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    fila({{0.0, {"AB"}}, {20.0, {"CD"}}});
    limites_t *lejos = rec_Crea(100., 100., 110., 110.);
    // Covers the label at 0 but not the one at 20, so the clip is shown to work label by label as
    // well as for the whole row.
    limites_t *izquierda = rec_Crea(-5., -5., 5., 5.);
    d.olvida();
    ref_Dibujar(r, lejos, s);
    EXPECT_EQ(d.todas(), "");
    ref_Dibujar(r, izquierda, s);
    const std::string t = d.todas();
    EXPECT_NE(t.find("'AB'"), std::string::npos) << t;
    EXPECT_EQ(t.find("'CD'"), std::string::npos) << t;
    rec_Libera(lejos);
    rec_Libera(izquierda);
    vplan_cierra_salida(s);
}

TEST_F(FilaReferencias, RandomRowsEndWithoutOverlapsAndWithinTheLevelBound)
{
    // The fixed seed makes a failing round repeatable on the same library.
    std::mt19937 g(1234);
    std::uniform_real_distribution<double> px(0.0, 40.0);
    // Up to 60 labels of one to three words on a width of 40 make crowded rows, which force many
    // raises and shifts.
    std::uniform_int_distribution<int> nletras(1, 9), npal(1, 3), nitems(1, 60);
    for (int vuelta = 0; vuelta < 40; vuelta++) {
        std::vector<Etiqueta> e(nitems(g));
        uint32_t palabras = 0;
        for (Etiqueta &et : e) {
            et.x = px(g);
            const int n = npal(g);
            for (int k = 0; k < n; k++) et.textos.push_back(std::string(nletras(g), 'A' + k));
            // Total words of the row, used below as the highest level allowed: even if no two
            // words could share a level, they would need no more levels than this.
            palabras += n;
        }
        fila(e);
        const uint32_t n = ref_GetNumItems(r);
        for (uint32_t i = 0; i < n; i++)
            for (uint16_t a = 0; a < ref_GetNumHermanas(r, i); a++) {
                EXPECT_LE(ref_GetNivel(r, i, a), palabras);
                for (uint32_t j = i + 1; j < n; j++) {
                    // Labels at one abscissa are not separated from each other, so an overlap
                    // between them is no failure.
                    if (SON_IGUALES(ref_GetX(r, i), ref_GetX(r, j))) continue;   // one abscissa: one stack
                    for (uint16_t b = 0; b < ref_GetNumHermanas(r, j); b++) {
                        // Words on different levels stand at different heights and cannot collide.
                        if (ref_GetNivel(r, i, a) != ref_GetNivel(r, j, b)) continue;
                        const limites_t *la = ref_GetLimitesPalabra(r, i, a), *lb = ref_GetLimitesPalabra(r, j, b);
                        // Negative when the boxes are apart. Boxes from 0 to 3.2 and from 3.1 to
                        // 6.3 give 0.1, which would fail; up to 0.001 is accepted, so boxes that
                        // merely touch after a shift pass.
                        const double solape = std::min(la->xmax, lb->xmax) - std::max(la->xmin, lb->xmin);
                        EXPECT_LE(solape, 1e-3) << "round " << vuelta << " items " << i << "," << j << " x " << ref_GetX(r, i)
                                                << " " << ref_GetX(r, j) << " words " << a << "," << b << " level "
                                                << ref_GetNivel(r, i, a) << " [" << la->xmin << "," << la->xmax
                                                << "] [" << lb->xmin << "," << lb->xmax << "]";
                    }
                }
            }
        ref_Destruir(r);
        r = nullptr;
    }
}

}   // namespace
