// Tests of the deflection limits file: its written text, the round trip,
// any version read alike, the missing file and the file that cannot be
// created.
#include "limflech.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"

namespace {

class LimitesFlecha : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        // Writing does not create this folder, as the last test shows by removing it, so it has to
        // exist before any test writes the limits.
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W"));
    }
    static std::string ruta() { return prueba_sistema(LIMFLECH_FICHERO); }
};

// Builds the text of a record whose fields are all zero: the version line, the instantaneous
// check, then five blocks of a title, a check line and four values, each line ended by CR LF.
std::string texto_cero(const char *version)
{
    std::string t = std::string(version) + "\t; Formato o version fichero limites de flechas\r\nNO Comprobar Instantanea\r\n";
    for (const char *b : {"Instantanea Peso Propio", "Instantanea Sobrecarga Uso", "Instantanea Total",
                          "Flecha Total a Plazo Infinito", "Flecha Activa"})
        t += std::string("; ") + b + "\r\nNO Comprobar\r\n0\t; Absoluta (Cm.)\r\n0\t; Relativa 1\r\n0\t; Suma Relativa 1 (Cm.)\r\n0\t; Relativa 2\r\n";
    return t;
}

TEST_F(LimitesFlecha, RegistroNuevoGrabaCerosYSeLeeIgual)
{
    limites_flecha *l = limflech_crea();
    ASSERT_TRUE(limflech_lee_graba(l, CIERTO));
    EXPECT_EQ(prueba_contenido(ruta()), texto_cero("1"));
    limites_flecha *r = limflech_copia(l);
    // The copy is made to differ first, so a read that left the record untouched would fail the
    // comparison below.
    r->bloque[2].relativa_1 = 99;
    ASSERT_TRUE(limflech_lee_graba(r, FALSO));
    EXPECT_EQ(memcmp(r, l, sizeof *l), 0);
    limflech_libera(r);
    limflech_libera(l);
}

TEST_F(LimitesFlecha, ValoresIdaYVueltaYCualquierVersion)
{
    limites_flecha *l = limflech_crea();
    l->comprobar_instantanea = 1;
    // The blocks get different values, so two swapped blocks or fields would show. Block 3 holds
    // 1, 4.5, 253, 1.5 and 503; the halves are exact in binary, which lets memcmp compare them
    // after the trip through text.
    for (int i = 0; i < LIMFLECH_BLOQUES; i++) {
        l->bloque[i].comprobar = i % 2;
        l->bloque[i].absoluta_cm = 1.5 + i;
        l->bloque[i].relativa_1 = (uint16_t)(250 + i);
        l->bloque[i].suma_relativa_1_cm = 0.5 * i;
        l->bloque[i].relativa_2 = (uint16_t)(500 + i);
    }
    ASSERT_TRUE(limflech_lee_graba(l, CIERTO));
    limites_flecha *r = limflech_crea();
    ASSERT_TRUE(limflech_lee_graba(r, FALSO));
    EXPECT_EQ(memcmp(r, l, sizeof *l), 0);
    // A version line of 7 reads like one of 1.
    prueba_escribe_bytes(ruta(), texto_cero("7"));
    // The record still holds the values of the first read, so matching a new record proves that
    // each of them was replaced.
    ASSERT_TRUE(limflech_lee_graba(r, FALSO));
    limites_flecha *cero = limflech_crea();
    EXPECT_EQ(memcmp(r, cero, sizeof *r), 0);
    limflech_libera(cero);
    limflech_libera(r);
    limflech_libera(l);
}

TEST_F(LimitesFlecha, SinFicheroAvisaYNoCambiaElRegistro)
{
    std::filesystem::remove(ruta());   // the drive may hold the installed one
    limites_flecha *l = limflech_crea();
    l->bloque[4].relativa_2 = 300;
    BOOL bien = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] { bien = limflech_lee_graba(l, FALSO); });
    EXPECT_FALSE(bien);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0], "No existe el fichero de limites de flechas");
    // A failed read leaves the caller's values alone: 300 was set before the call.
    EXPECT_EQ(l->bloque[4].relativa_2, 300);
    // A folder that does not exist: the write is reported and fails.
    std::filesystem::remove_all(unidad.en("usr/VELK/Q8W"));
    EXPECT_EQ(prueba_informes([&] { bien = limflech_lee_graba(l, CIERTO); }).size(), 1u);
    EXPECT_FALSE(bien);
    limflech_libera(l);
}

}   // namespace
