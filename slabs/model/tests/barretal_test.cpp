// The bars of a patch along hand-made variable alignments: which patch
// owns each kind of bar on a border line, the left and right borders, and
// the joined stretches that one centre bar covers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lcbarretal.h"
#include "losals.h"
#include "losanud.h"
#include "prueba_termina.h"

namespace {

const uint8_t I = LC_ICF_INI, C = 2, F = LC_ICF_FIN;

// An alignment of whole positions; nodes per element of 'C', 'I', 'D' (0
// none) and the codes of all three.
struct Elem {
    uint16_t pos;
    int32_t c, i, d;
    uint8_t icf;
    uint8_t unidoIzq = 0, unidoDer = 0;
};

lc_alin_var_t alineacion(std::vector<lc_elem_alin_var_t> &e, const std::vector<Elem> &el)
{
    e.assign(el.size(), lc_elem_alin_var_t{});
    for (size_t k = 0; k < el.size(); k++) {
        e[k].indNudo = el[k].c, e[k].indNudoIzq = el[k].i, e[k].indNudoDer = el[k].d;
        e[k].IniContFin = e[k].IniContFinIzq = e[k].IniContFinDer = el[k].icf;
        e[k].agrupadoIzq = el[k].unidoIzq, e[k].agrupadoDer = el[k].unidoDer;
        e[k].Coord_o_Ptr = LC_COP_COORD;
        e[k].CoordLoc = el[k].pos;
    }
    return lc_alin_var_t{(uint16_t)e.size(), e.data(), 0, nullptr};
}

// "k t-o xN [extra]" of every bar found.
std::vector<std::string> barras(char HoV, uint16_t n, const lc_alin_var_t *a, int32_t L, int32_t M, int32_t RX,
                                int32_t RY)
{
    std::vector<std::string> r;
    lc_barras_retal(
        HoV, n, a, L, M, RX, RY,
        [](const lc_barra_retal_t *b, void *d) {
            std::string s = std::string(1, b->tipo) + " " + std::to_string(b->t) + "-" + std::to_string(b->o) + " x" +
                            std::to_string(b->veces);
            if (b->nudo_a_extremo != 0) s += " ext " + std::to_string(b->nudo_a_extremo);
            if (b->nudo_a_origen != 0) s += " org " + std::to_string(b->nudo_a_origen);
            if (b->nudo_un_tercio != 0)
                s += " tercios " + std::to_string(b->nudo_un_tercio) + " " + std::to_string(b->nudo_dos_tercios) + " " +
                     std::to_string(b->primer_nudo_a_un_tercio) + " " + std::to_string(b->segundo_nudo_a_un_tercio) +
                     " " + std::to_string(b->primer_nudo_a_dos_tercios) + " " +
                     std::to_string(b->segundo_nudo_a_dos_tercios);
            ((std::vector<std::string> *)d)->push_back(s);
        },
        &r);
    return r;
}

}   // namespace

// Alignment 0 is the border between patch (0, 0) below and (0, 1) above
// (RETAL 1 across it, 4 along it).  Its centre bar from x = 2 is joined on
// the right: the patch above takes it twice as wide with the right node of
// x = 3 at its end, and neither takes the right side's own bar there.  The
// plain centre bars and the right side go below, the left side above; so
// every pair of every line is one bar of one patch, in both directions.
TEST(BarrasRetal, EnUnBordeCadaBarraEsDeUnSoloRetal)
{
    std::vector<lc_elem_alin_var_t> e;
    const std::vector<Elem> el = {{1, 2, 6, 10, I}, {2, 3, 7, 11, C, 0, 1}, {3, 4, 8, 12, C}, {4, 5, 9, 13, F}};
    const lc_alin_var_t a = alineacion(e, el);
    const std::vector<std::string> abajo = barras('H', 1, &a, 0, 0, 4, 1), arriba = barras('H', 1, &a, 0, 1, 4, 1);
    EXPECT_EQ(abajo, (std::vector<std::string>{"C 2-3 x1", "C 4-5 x1", "D 10-11 x1", "D 12-13 x1"}));
    EXPECT_EQ(arriba, (std::vector<std::string>{"I 6-7 x1", "I 7-8 x1", "I 8-9 x1", "C 3-4 x2 ext 12"}));
    // the same line as a vertical border between (0, 0) on the left and
    // (1, 0) on the right: the left patch owns the left side ('I') and every
    // centre bar, the right one the right side
    const std::vector<std::string> izq = barras('V', 1, &a, 0, 0, 1, 4), der = barras('V', 1, &a, 1, 0, 1, 4);
    EXPECT_EQ(izq, (std::vector<std::string>{"I 6-7 x1", "I 7-8 x1", "I 8-9 x1", "C 2-3 x1", "C 3-4 x2 ext 12",
                                             "C 4-5 x1"}));
    EXPECT_EQ(der, (std::vector<std::string>{"D 10-11 x1", "D 12-13 x1"}));
}

// Along x, patch 1 of RETAL 1 lies from x = 2 to 5.  A pair from x = 2
// that ends a stretch is passed over, one from 2 that goes on is taken; a
// pair ending at 5 is taken unless its end starts a stretch; no bar crosses
// from one stretch to the next.
TEST(BarrasRetal, LosBordesIzquierdoYDerecho)
{
    struct Caso {
        const char *que;
        std::vector<Elem> el;
        std::vector<std::string> bien;
    } casos[] = {
        {"acaba en 2, sigue hasta 5",
         {{1, 2, 0, 0, I}, {2, 3, 0, 0, F}, {3, 4, 0, 0, I}, {4, 5, 0, 0, C}, {5, 6, 0, 0, F}, {6, 7, 0, 0, C}},
         {"C 4-5 x1", "C 5-6 x1"}},
        {"sigue en 2, empieza otro tramo en 5",
         {{1, 2, 0, 0, I}, {2, 3, 0, 0, C}, {3, 4, 0, 0, C}, {4, 5, 0, 0, F}, {5, 6, 0, 0, I}, {6, 7, 0, 0, F}},
         {"C 3-4 x1", "C 4-5 x1"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<lc_elem_alin_var_t> e;
        const lc_alin_var_t a = alineacion(e, c.el);
        // alignment 2 of 3 lies inside patch (1, 1) of RETAL 1 x 2, between
        // its border lines 1 and 3
        const lc_alin_var_t tres[3] = {lc_alin_var_t{}, lc_alin_var_t{}, a};
        EXPECT_EQ(barras('H', 3, tres, 1, 1, 1, 2), c.bien);
    }
}

// A centre line joined on both sides from x = 2 over three elements is one
// bar three widths wide with the thirds' nodes; joined on the left from a
// position that is neither a third's start nor its end, or a stretch that
// is not joined all along, is refused.
TEST(BarrasRetal, UnTramoUnidoPorAmbosLadosEsUnaBarraDeTresElementos)
{
    std::vector<lc_elem_alin_var_t> e;
    std::vector<Elem> el = {{1, 2, 6, 10, I},       {2, 3, 7, 11, C, 1, 1}, {3, 4, 8, 12, C, 1, 1},
                            {4, 5, 9, 13, C, 1, 1}, {5, 20, 21, 22, C},      {6, 23, 24, 25, F}};
    lc_alin_var_t a = alineacion(e, el);
    const lc_alin_var_t tres[2] = {lc_alin_var_t{}, a};
    // alignment 1 inside patch (0, 0) of RETAL 4 x 3; the sides' pairs of
    // the joined elements are the centre bar's
    EXPECT_EQ(barras('H', 2, tres, 0, 0, 4, 3),
              (std::vector<std::string>{"I 6-7 x1", "I 21-24 x1", "C 2-3 x1", "C 3-20 x3 tercios 4 5 8 12 9 13",
                                        "C 20-23 x1", "D 10-11 x1", "D 22-25 x1"}));
    e[2].agrupadoDer = 0;   // the stretch breaks at its first third
    lc_alin_var_t b{a.numElems, e.data(), 0, nullptr};
    const lc_alin_var_t roto[2] = {lc_alin_var_t{}, b};
    EXPECT_EQ(termina([&] { (void)barras('H', 2, roto, 0, 0, 4, 3); }), 4);
    el = {{1, 2, 6, 10, I}, {3, 3, 7, 11, C, 1, 0}, {4, 4, 8, 12, F}};   // joined left at x = 3: 3 % 3 = 0, fine
    a = alineacion(e, el);
    const lc_alin_var_t izq[2] = {lc_alin_var_t{}, a};
    EXPECT_EQ(barras('H', 2, izq, 0, 0, 4, 3),
              (std::vector<std::string>{"I 6-7 x1", "C 2-3 x1", "C 3-4 x2", "D 10-11 x1", "D 11-12 x1"}));
    el = {{1, 2, 6, 10, I}, {4, 3, 7, 11, C, 1, 0}, {6, 4, 8, 12, F}};   // joined left over two units
    a = alineacion(e, el);
    const lc_alin_var_t lejos[2] = {lc_alin_var_t{}, a};
    EXPECT_EQ(termina([&] { (void)barras('H', 2, lejos, 0, 0, 4, 3); }), 4);
}
