// The node-change blocks of CAMBNUD.TMP, group by group, and the damaged
// blocks refused naming the group and the line.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frestric.h"
#include "lccambnud.h"
#include "lcretal.h"
#include "prueba_barrlosa_dat.h"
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

// ---- the group's bars of BARRLOSA.DAT after its block
namespace {

class BarrasExternas : public PruebaRegistro {
public:
    std::string bloques;
    FILE *cambnud = nullptr, *barrlosa = nullptr;
    std::vector<int64_t> finales;   // the file's length after each record written
    uint32_t num = 0;
    lc_barra_externa_t **tabla = nullptr;
    int64_t posBarras = 0, menor = 0;
    uint16_t nuevos = 0;
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        barrlosa = tmpfile();
    }
    void TearDown() override
    {
        lc_libera_barras_externas(&num, &tabla);
        lc_libera_nudos_cambiar();
        if (cambnud != nullptr) fclose(cambnud);
        if (barrlosa != nullptr) fclose(barrlosa);
        PruebaRegistro::TearDown();
    }
    void marca() { finales.push_back((int64_t)ftell(barrlosa)); }
    void barra(int32_t org, int32_t ext, int32_t parte, uint16_t usos = 1, uint16_t numHip = 2, BOOL masas = FALSO,
               const std::vector<std::pair<uint16_t, double>> &cargas = {})
    {
        ASSERT_TRUE(prueba_graba_barra_barrlosa(barrlosa, org, ext, parte, usos, numHip, masas, cargas));
        marca();
    }
    void empieza()
    {
        fflush(barrlosa);
        cambnud = fmemopen(bloques.data(), bloques.size(), "r");
    }
    // Reads group grupo; the exit code (-1: read).
    int lee(uint16_t grupo, FILE *dat, uint16_t numHip = 2, int conModos = 0, uint16_t numPlantas = 1)
    {
        lc_libera_barras_externas(&num, &tabla);
        return termina([&] {
            lc_lee_cambios_y_barras(cambnud, "CAMBNUD.TMP", dat, "BARRLOSA.DAT", grupo, &nuevos, &num, &tabla,
                                    &posBarras, &menor, numHip, conModos, numPlantas, 109);
        });
    }
    const lc_barra_externa_t &e(uint32_t i) { return *lc_barra_externa(i, num, tabla); }
    // The file's bytes, cut to n.
    void recorta(size_t n)
    {
        fflush(barrlosa);
        std::string s(n, '\0');
        rewind(barrlosa);
        ASSERT_EQ(fread(s.data(), 1, n, barrlosa), n);
        fclose(barrlosa);
        barrlosa = tmpfile();
        fwrite(s.data(), 1, n, barrlosa);
    }
};

}   // namespace

// A group renumbering to the model's node 40 only brings no new numbers:
// no bars, and BARRLOSA.DAT is neither needed nor read.
TEST_F(BarrasExternas, UnGrupoSinNumerosNuevosNoLeeBarrlosa)
{
    bloques = prueba_bloque_cambnud({{7, 40}});
    barra(5, -1, 100);
    empieza();
    fseek(barrlosa, 3, SEEK_SET);
    ASSERT_EQ(lee(0, nullptr), -1) << razon;
    EXPECT_EQ(nuevos, 0u);
    EXPECT_EQ(num, 0u);
    EXPECT_EQ(tabla, nullptr);
    EXPECT_EQ(posBarras, 0);
    EXPECT_EQ(ftell(barrlosa), 3);
}

// Group 0 brings -1 and -2: a beam from the model's node 5 to -1, and one
// from -1 to -2, are its own; the record from 6 to -3 is group 1's and
// stays for the next call, which takes it and the matrix record from -3
// to the model's node 8 (with modes: its mass block), up to the file's end.
TEST_F(BarrasExternas, CadaGrupoTomaSusBarrasYDejaLasDelSiguiente)
{
    bloques = prueba_bloque_cambnud({{7, -1}, {9, -2}}) + prueba_bloque_cambnud({{12, -3}});
    barra(5, -1, 100, 2, 2, CIERTO, {{0, -1.5}, {1, -0.8}});
    barra(-1, -2, 100, 2, 2, CIERTO);
    barra(6, -3, 101, 3, 2, CIERTO, {{1, -2.0}});
    prueba_graba_matriz_barrlosa(barrlosa, -3, 8, 0xFFFF, {true, false}, CIERTO);
    marca();
    empieza();
    ASSERT_EQ(lee(0, barrlosa, 2, 1, 2), -1) << razon;
    EXPECT_EQ(nuevos, 2u);
    EXPECT_EQ(menor, -2);
    ASSERT_EQ(num, 2u);
    EXPECT_EQ(e(0).primero, 5);
    EXPECT_EQ(e(0).segundo, -1);
    EXPECT_EQ(e(0).parte, 100);
    EXPECT_EQ(e(0).inicio, 0);
    EXPECT_EQ(e(0).fin, finales[0]);
    EXPECT_EQ(e(1).primero, -1);
    EXPECT_EQ(e(1).segundo, -2);
    EXPECT_EQ(e(1).inicio, finales[0]);
    EXPECT_EQ(e(1).fin, finales[1]);
    EXPECT_EQ(posBarras, finales[1]) << "the next group's record stays unread";

    ASSERT_EQ(lee(1, barrlosa, 2, 1, 3), -1) << razon;
    EXPECT_EQ(nuevos, 1u);
    ASSERT_EQ(num, 2u);
    EXPECT_EQ(e(0).primero, 6);
    EXPECT_EQ(e(0).segundo, -3);
    EXPECT_EQ(e(0).inicio, finales[1]);
    EXPECT_EQ(e(0).fin, finales[2]);
    EXPECT_EQ(e(1).primero, -3);
    EXPECT_EQ(e(1).segundo, 8);
    EXPECT_EQ(e(1).parte, 2147483647) << "two nodes";
    // 2 + 24 + 2 + 2 + 168, a loaded and an empty hypothesis, the masses
    EXPECT_EQ(e(1).fin - e(1).inicio, 198 + (2 + 48) + 2 + (2 + 168));
    EXPECT_EQ(e(1).fin, finales[3]);
    EXPECT_EQ(posBarras, finales[3]);
}

// The 51st bar of a group opens the table's second block and is kept.
TEST_F(BarrasExternas, LaBarra51SeGuarda)
{
    bloques = prueba_bloque_cambnud({{7, -1}});
    for (int i = 0; i < 51; i++) barra(5 + i, -1, 100);
    empieza();
    ASSERT_EQ(lee(0, barrlosa), -1) << razon;
    ASSERT_EQ(num, 51u);
    EXPECT_EQ(e(50).primero, 55);
    EXPECT_EQ(e(50).inicio, finales[49]);
    EXPECT_EQ(e(50).fin, finales[50]);
    EXPECT_EQ(posBarras, finales[50]);
}

// Damaged records after a good one, each refused (exit 4) naming the file,
// the record's byte and the group; the element library's checks of a bar
// body end the step in strict mode (exit 4).
TEST_F(BarrasExternas, UnRegistroDanyadoSeRechaza)
{
    auto crudo = [](FILE *f, std::vector<uint16_t> cabeza, std::vector<int32_t> gdl, std::vector<uint16_t> resto) {
        fwrite(cabeza.data(), 2, cabeza.size(), f);
        fwrite(gdl.data(), 4, gdl.size(), f);
        fwrite(resto.data(), 2, resto.size(), f);
    };
    struct Caso {
        const char *que, *razon;
        std::function<void(BarrasExternas *)> escribe;
    } casos[] = {
        {"nevab 7", "nevab no es 6 ni 9",
         [&](BarrasExternas *t) { crudo(t->barrlosa, {7}, {-2, -1, 3, -5, -4, -3, 1}, {0, 0}); }},
        {"nevab_modificado 1", "nevab_modificado no es 0",
         [&](BarrasExternas *t) { crudo(t->barrlosa, {6}, {13, 14, 15, -5, -4, -3}, {1, 0}); }},
        {"tipo desconocido", "tipo de elemento desconocido",
         [&](BarrasExternas *t) { crudo(t->barrlosa, {6}, {13, 14, 15, -5, -4, -3}, {0, 0x1234}); }},
        {"tercer grado no m\xA3ltiplo de 3", "el segundo nudo no es un grado",
         [&](BarrasExternas *t) { crudo(t->barrlosa, {6}, {13, 14, 15, -5, -4, -2}, {0, 0}); }},
        {"dos nudos del edificio", "una barra entre dos nudos del edificio",
         [&](BarrasExternas *t) { ASSERT_TRUE(prueba_graba_barra_barrlosa(t->barrlosa, 5, 6, 100, 1, 2, FALSO)); }},
        {"marca de cargas 7", "marca de cargas que no es 0 ni 0xFFFF",
         [&](BarrasExternas *t) { crudo(t->barrlosa, {6}, {13, 14, 15, -5, -4, -3}, {0, 0, 0, 7}); }},
        {"cortado", "el registro acaba antes que el fichero",
         [&](BarrasExternas *t) {
             const long antes = ftell(t->barrlosa);
             ASSERT_TRUE(prueba_graba_barra_barrlosa(t->barrlosa, 6, -1, 100, 1, 2, FALSO, {{0, -1}}));
             const long despues = ftell(t->barrlosa);
             t->recorta((size_t)(despues - 10));
             ASSERT_GT(despues - 10, antes);
         }},
        {"usos de otro n\xA3mero de plantas", "",
         [&](BarrasExternas *t) { ASSERT_TRUE(prueba_graba_barra_barrlosa(t->barrlosa, 6, -1, 100, 3, 2, FALSO)); }},
        {"hip\xA2tesis 4 de 2", "",
         [&](BarrasExternas *t) {
             ASSERT_TRUE(prueba_graba_barra_barrlosa(t->barrlosa, 6, -1, 100, 1, 5, FALSO, {{4, -1}}));
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        fclose(barrlosa);
        barrlosa = tmpfile();
        finales.clear();
        if (cambnud != nullptr) fclose(cambnud);
        bloques = prueba_bloque_cambnud({{7, -1}});
        menor = 0, posBarras = 0;
        barra(5, -1, 100);
        c.escribe(this);
        empieza();
        ASSERT_EQ(lee(0, barrlosa), 4);
        EXPECT_NE(razon.find(c.razon), std::string::npos) << razon;
        if (*c.razon != '\0') {
            EXPECT_NE(razon.find("BARRLOSA.DAT, grupo 0, registro del byte " + std::to_string(finales[0])),
                      std::string::npos)
                << razon;
        }
        EXPECT_FALSE(fr_modo_estricto()) << "the library's mode is put back";
    }
}

// New numbers with no BARRLOSA.DAT: refused naming both files.
TEST_F(BarrasExternas, NumerosNuevosSinBarrlosaSeRechazan)
{
    bloques = prueba_bloque_cambnud({{7, -1}, {8, -2}});
    empieza();
    ASSERT_EQ(lee(0, nullptr), 4);
    EXPECT_NE(razon.find("CAMBNUD.TMP, grupo 0: el grupo trae 2 nudos nuevos y no hay BARRLOSA.DAT"), std::string::npos)
        << razon;
}
