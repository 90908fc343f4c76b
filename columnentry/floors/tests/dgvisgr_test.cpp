// Tests of the text of a set of visible groups.
#include "dgvisgr.h"

#include <gtest/gtest.h>

#include "prueba_obra.h"

#include <string>
#include <vector>

namespace {

// The module reads the job's names: its tests stand on the test job's drive.
class Dgvisgr : public PruebaObra {};

TEST_F(Dgvisgr, TextoDeLosGruposVisibles)
{
    const std::vector<int> salteados = {1, 2, 3, 5, 6, 9}, finales = {9, 10}, ninguno = {};
    struct Caso {
        const char *que;
        std::vector<int> visibles;
        uint16_t longitud;
        const char *texto;
    } casos[] = {
        {"todos caben", salteados, 12, "1a3,5,6,9   "},
        {"ninguno: blancos", ninguno, 5, "     "},
        {"el ultimo no cabe", salteados, 9, "1a3,5,6.."},
        {"lleno casi hasta el final: se corta en la coma", salteados, 8, "1a3,5..."},
        {"ni el primero cabe", salteados, 2, ".."},
        {"longitud cero", salteados, 0, ""},
        {"dos al final", finales, 6, "9,10  "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        int16_t flags[11] = {};
        for (int v : c.visibles) flags[v] = 1;
        std::string buf(40, 'X');
        dgvisgr_texto_grupos(1, 10, flags, c.longitud, buf.data());
        EXPECT_STREQ(buf.c_str(), c.texto);
        EXPECT_EQ(buf.find_first_not_of('X', c.longitud + 1), std::string::npos);   // nothing past the room
    }
}

}  // namespace
