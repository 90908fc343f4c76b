// The table of a grouping of equal elements: the records agr_lista writes
// for groups of several members and for a single group.
#include "velkagr_lista.h"

#include <gtest/gtest.h>

#include "prueba_listado.h"
#include "velkstr.h"

namespace {

struct Elementos {
    std::vector<std::pair<std::string, int>> e;   // reference, value
};

// An index beyond the elements throws in at() instead of reading past them. The pointer leads into
// the vector itself, so the vector must not grow while agr_lista runs.
void *elemento(void *s, uint32_t i) { return &static_cast<Elementos *>(s)->e.at(i); }
// The value alone decides: "a" and "c", both with 1, fall into one group.
BOOL iguales(void *, void *a, void *b)
{
    return static_cast<std::pair<std::string, int> *>(a)->second == static_cast<std::pair<std::string, int> *>(b)->second;
}
char *texto(void *s, uint32_t i) { return cad_duplica(static_cast<Elementos *>(s)->e.at(i).first.c_str()); }
// A null element asks for the heading, which goes to row 0 whatever f holds. Column 0 is left to
// the references.
void fila(listado_t *l, uint16_t f, void *, void *e)
{
    if (e == nullptr)
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, "Valor");
    else
        vlist_celda_numero(l, VELKLIST_DERECHA, f, 1, 0, static_cast<std::pair<std::string, int> *>(e)->second, 0);
}

class Grupos : public PruebaListado {
protected:
    V registros(Elementos &e)
    {
        V l = lineas([&](listado_t *l) { agr_lista(l, &e, (uint32_t)e.e.size(), elemento, iguales, texto, fila, 1, 0, "Todos"); });
        return l;
    }
};

TEST_F(Grupos, VariosGruposConSusReferencias)
{
    // Two distinct values give two group rows. With the heading that makes three rows, and less
    // the heading row the second count is 2.
    Elementos e{{{"a", 1}, {"b", 2}, {"c", 1}}};
    EXPECT_EQ(registros(e), (V{"NO COMPRIMIDO", "\x1b" "CT", "C\t", "1\t", "2\t", "0\t", "1\t", "1\t", "0\t",
                               "T", "C", "0", "1", "0", "Valor", "F", "0", "C", "0",
                               "T", "I", "1", "0", "0", "a,c", "N", "D", "1", "1", "0", "1",
                               "T", "I", "2", "0", "0", "b", "N", "D", "2", "1", "0", "2",
                               "\x1b" "FT", " "}));
}

TEST_F(Grupos, UnSoloGrupoLlevaElTextoUnico)
{
    Elementos e{{{"a", 1}, {"b", 1}}};
    const V l = registros(e);
    // Skips 19 lines: the compression line, the table escape, 7 counts, 6 for the heading cell and
    // 4 more before the first group.
    EXPECT_EQ(V(l.begin() + 19, l.end()),
              (V{"T", "I", "1", "0", "0", "Todos", "N", "D", "1", "1", "0", "1", "\x1b" "FT", " "}));
    // The table is 13 characters wide, so (40 - 13) / 2 leaves 13 blanks before it.
    EXPECT_EQ(formatea(l, FORMLIST_SIN_PAGINAS, 40), (V{"             r-----T-----7", "             |     |Valor|",
                                                         "             [-----+-----]", "             |Todos|    1|",
                                                         "             L-----^-----J", " "}));
}

}   // namespace
