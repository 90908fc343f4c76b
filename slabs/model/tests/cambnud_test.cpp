// The node-change blocks of CAMBNUD.TMP, group by group, and the damaged
// blocks refused naming the group and the line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lccambnud.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

class CambiosNudos : public PruebaRegistro {
protected:
    void TearDown() override
    {
        lc_libera_nudos_cambiar();
        PruebaRegistro::TearDown();
    }
    // Reads block grupo of the text; the exit code (-1: read).
    int lee(FILE *f, uint16_t grupo, int64_t *menor, uint16_t *nuevos)
    {
        return termina([&] { lc_lee_cambios_nudos(f, "CAMBNUD.TMP", grupo, menor, nuevos); });
    }
};

FILE *texto(std::string &s) { return fmemopen(s.data(), s.size(), "r"); }

}   // namespace

// Three groups: the first renumbers two nodes to -1 and -2 and one to the
// model's node 40 (separators a blank, a comma, a tab; trailing text
// ignored), the second has none, the third one more, -3.  Every entry
// starts with no arrivals and no patch.
TEST_F(CambiosNudos, TresGruposSeLeenUnoTrasOtro)
{
    std::string s = "3 nudos\r\n7 -1\r\n9,-2\r\n11\t40 resto\r\n0\r\n1\r\n12 -3\r\n";
    FILE *f = texto(s);
    int64_t menor = 0;
    uint16_t nuevos = 99;
    ASSERT_EQ(lee(f, 0, &menor, &nuevos), -1) << razon;
    EXPECT_EQ(nuevos, 2u);
    EXPECT_EQ(menor, -2);
    ASSERT_EQ(s_numNudosCambiar, 3u);
    const uint32_t viejos[] = {7, 9, 11};
    const int32_t nuevosN[] = {-1, -2, 40};
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(s_NudosCambiar[i].viejo, viejos[i]);
        EXPECT_EQ(s_NudosCambiar[i].nuevo, nuevosN[i]);
        EXPECT_EQ(s_NudosCambiar[i].nudosLlegan, 0u);
        EXPECT_EQ(s_NudosCambiar[i].retal_x, LC_SIN_RETAL);
        EXPECT_EQ(s_NudosCambiar[i].retal_y, LC_SIN_RETAL);
        EXPECT_EQ(s_NudosCambiar[i].conectar, 0u);
        EXPECT_EQ(s_NudosCambiar[i].restoLlegan, nullptr);
    }
    ASSERT_EQ(lee(f, 1, &menor, &nuevos), -1) << razon;
    EXPECT_EQ(nuevos, 0u);
    EXPECT_EQ(menor, -2);
    EXPECT_EQ(s_NudosCambiar, nullptr);
    EXPECT_EQ(s_numNudosCambiar, 0u);
    ASSERT_EQ(lee(f, 2, &menor, &nuevos), -1) << razon;
    EXPECT_EQ(nuevos, 1u);
    EXPECT_EQ(menor, -3);
    ASSERT_EQ(s_numNudosCambiar, 1u);
    EXPECT_EQ(s_NudosCambiar[0].viejo, 12u);
    fclose(f);
}

// Damaged blocks, read as the second group after a first that went down
// to -2: each refused (exit 4) naming the group and its line.
TEST_F(CambiosNudos, UnBloqueDanyadoSeRechaza)
{
    struct Caso {
        const char *texto, *razon;
    } casos[] = {
        {"", "grupo 1, l\xA1nea 0 del bloque: falta el n\xA3mero de nudos"},
        {"-3\r\n", "grupo 1, l\xA1nea 1 del bloque: el n\xA3mero de nudos no es"},
        {"tres\r\n", "l\xA1nea 1 del bloque: el n\xA3mero de nudos no es"},
        {"2\r\n5 -3\r\n", "l\xA1nea 2 del bloque: el bloque acaba antes de sus nudos"},
        {"1\r\n5 -2\r\n", "l\xA1nea 2 del bloque: un n\xA3mero nuevo negativo no baja"},
        {"1\r\n5 -1\r\n", "un n\xA3mero nuevo negativo no baja"},
        {"1\r\n-5 -3\r\n", "l\xA1nea 2 del bloque: el n\xA3mero antiguo no es"},
        {"1\r\n4294967296 -3\r\n", "el n\xA3mero antiguo no es"},
        {"1\r\n5 2147483648\r\n", "el n\xA3mero nuevo no es un entero de 32 bits"},
        {"1\r\n5\r\n", "el n\xA3mero nuevo no es"},
        {"1\r\n5 -70000\r\n", "grupo 1: 69998 nudos nuevos, m\xA0s de 65535"},
        {"4294967296\r\n", "el n\xA3mero de nudos no es"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        std::string s = c.texto;
        FILE *f = s.empty() ? tmpfile() : texto(s);
        int64_t menor = -2;
        uint16_t nuevos = 0;
        EXPECT_EQ(lee(f, 1, &menor, &nuevos), 4);
        EXPECT_NE(razon.find(c.razon), std::string::npos) << razon;
        EXPECT_EQ(menor, -2);
        fclose(f);
    }
}
