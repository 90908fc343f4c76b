// Tests of the debug options: the group, colon and unknown-name forms as a
// table, the undo stack emptied and stopped by any option, the bounded
// option text, and the hollow-core type index of short and long paths.
#include "testce.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "undoredo.h"
#include "uni.h"

namespace {

std::set<int> activas()
{
    std::set<int> r;
    for (int i = 0; i < OPSDEBUG_NUMERO_OPCIONES; i++)
        if (testce_opcion_activa(i)) r.insert(i);
    return r;
}

class Depuracion : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        testce_inicia();
    }
    void TearDown() override
    {
        testce_inicia();
        PruebaCajas::TearDown();
    }
};

TEST_F(Depuracion, FormasDeLasOpciones)
{
    struct caso {
        const char *texto;
        bool leida;
        std::set<int> opciones;
        size_t avisos;
    };
    const std::vector<caso> casos = {
        {"M", true, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0},
        {"m:rehvigas", true, {7}, 0},
        {"M:NADA", false, {}, 1},
        {"L:ARMERRVIG", true, {10, 12}, 0},
        {"LIST_ETIQ_ENV", true, {24, 25}, 0},   // not group L followed by text
        {"ALVEOPLACAS", true, {9}, 0},
        {"VERRESULT:IGUARMUNI", true, {29}, 0},
        {"DIALOGOS", true, {30}, 0},
        {"G:3", false, {}, 0},
        {"MX", false, {}, 0},
    };
    for (const caso &c : casos) {
        testce_inicia();
        BOOL r = FALSO;
        const std::vector<std::string> cajas = prueba_informes([&] { r = testce_lee_opcion(c.texto); });
        EXPECT_EQ(r != FALSO, c.leida) << c.texto;
        EXPECT_EQ(activas(), c.opciones) << c.texto;
        EXPECT_EQ(cajas.size(), c.avisos) << c.texto;
        if (c.avisos) {
            EXPECT_NE(cajas[0].find("AVISO desconocido: :NADA"), std::string::npos) << cajas[0];
        }
    }
    EXPECT_EQ(prueba_informes([] { testce_opcion_activa(31); }).size(), 1u);
}

// Any option empties and stops the undo stack; the main program's reader
// leaves the consumed argument to it.
TEST_F(Depuracion, CualquierOpcionVaciaYDesactivaElDeshacer)
{
    unre_crea();
    unre_activa();
    EXPECT_TRUE(testce_lee_opcion("M:BORRAR_VIGAS"));
    EXPECT_FALSE(unre_posible_UNDO());
    EXPECT_TRUE(unre_pila() != NULL);
    unre_libera();

    uni_opciones_t o;
    uni_opciones_defecto(&o);
    EXPECT_TRUE(activas().empty());
    const char *args[] = {"trabex", "OBRA", "/L:SUPVOL", "/T"};
    uni_lee_opciones(4, const_cast<char **>(args), &o);
    EXPECT_EQ(activas(), std::set<int>{15});
    EXPECT_TRUE(o.todos);
    uni_libera_opciones(&o);
}

TEST_F(Depuracion, TextoLargoYIndiceDeTipo)
{
    const std::string largo = "M:" + std::string(500, 'A');
    EXPECT_FALSE(prueba_informes([&] { EXPECT_FALSE(testce_lee_opcion(largo.c_str())); }).empty());
    // the first 12 characters, or all of a shorter path
    const char *ruta = "ABCDEFGHIJKLMNOP";
    uint32_t suma = 0;
    for (int i = 0; i < 12; i++) suma += (unsigned char)ruta[i];
    EXPECT_EQ(testce_indice_tipo(ruta, 1, 7), suma % 7);
    EXPECT_EQ(testce_indice_tipo(ruta, 3, 7), (suma % 7 + 2) % 7);
    EXPECT_EQ(testce_indice_tipo("AB", 1, 10), (65u + 66u) % 10);
    EXPECT_EQ(testce_indice_tipo("AB", 0, 10), ((65u + 66u) % 10 + 9) % 10);
    EXPECT_EQ(testce_indice_tipo("AB", 1, 0), 0u);
}

}  // namespace
