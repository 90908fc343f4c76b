// The fixed DOFs of the sub-structures (NODFIJOS.SST): each block is its
// sub-structure's own numbering, so one DOF number may be fixed in two
// sub-structures; it is a repeat only within one block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prueba_galend.h"

namespace {

std::string i32(int32_t g)
{
    std::string b;
    for (int i = 0; i < 4; i++) b.push_back((char)(((uint32_t)g >> (8 * i)) & 0xFF));
    return b;
}

}   // namespace

TEST_F(Modelo, LosGradosFijosDeCadaSubestructuraSonSuyos)
{
    // three sub-structures fixing DOFs {4, 7}, {4} and {} of their own
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NODFIJOS.SST"), i32(4) + i32(7) + i32(4));
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/COACC.SST"), std::string(3 * 8, '\0'));
    const char *nod = "/usr/VELK/FRONT/NODFIJOS.SST", *coa = "/usr/VELK/FRONT/COACC.SST";
    struct Caso {
        const char *nombre;
        std::vector<uint16_t> bloques;
        bool acepta;
    };
    for (const Caso &c : {Caso{"one block a sub-structure", {2, 1, 0}, true}, Caso{"a block ending in a zero", {2, 0, 1}, true},
                          Caso{"the repeat inside one block", {3}, false}, Caso{"{1, 2}: 7 and 4 in one", {1, 2}, true}}) {
        std::vector<uint32_t> f;
        std::vector<double> v;
        std::string error;
        EXPECT_EQ(gal_lee_fijos(nod, coa, 3, 1, 12, &f, &v, &error, &c.bloques) != FALSO, c.acepta) << c.nombre << error;
        if (c.acepta) {
            EXPECT_EQ(f, (std::vector<uint32_t>{4, 7, 4})) << c.nombre;
        } else {
            EXPECT_NE(error.find("repetido (entrada 3)"), std::string::npos) << c.nombre << error;
        }
    }
    // without blocks the file is one numbering (the general structure's)
    std::vector<uint32_t> f;
    std::vector<double> v;
    std::string error;
    EXPECT_FALSE(gal_lee_fijos(nod, coa, 3, 1, 12, &f, &v, &error));
    EXPECT_NE(error.find("repetido (entrada 3)"), std::string::npos) << error;
}
