// The slab libraries the build installs read cleanly: every dome type, the
// two manufacturers of the concrete codes 1 and 2 with every type they
// list, the empty manufacturers file of the other codes and the deflection
// limits.
#include <gtest/gtest.h>

#include <filesystem>

#include "alvfab.h"
#include "caseton.h"
#include "limflech.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"

namespace fs = std::filesystem;

namespace {

// Copies the installed libraries into the test's own drive, where the reading functions look for
// them.
class BibliotecasLosas : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        const fs::path org = fs::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK";
        for (const char *c : {"RETICULA", "Q8W", "ALVEOPLA.n01", "ALVEOPLA.n02", "ALVEOPLA.n03", "ALVEOPLA.n04",
                              "ALVEOPLA.n05", "ALVEOPLA.n06", "ALVEOPLA.n07"}) {
            // A fatal failure here keeps the test body from running, so a library that was not
            // installed is reported by name and not as a reading error.
            ASSERT_TRUE(fs::exists(org / c)) << c;
            fs::copy(org / c, unidad.en(std::string("usr/VELK/") + c),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
};

TEST_F(BibliotecasLosas, SeLeenSinAvisos)
{
    // All reading happens inside the lambda so that every report it raises is collected. A failed
    // ASSERT leaves only the lambda; the check on the reports still runs.
    const std::vector<std::string> cajas = prueba_informes([&] {
        int casetones = 0;
        for (const auto &e : fs::directory_iterator(unidad.en("usr/VELK/RETICULA/DATOS"))) {
            // The file name without its extension is both the key to read by and the name the
            // record must carry.
            const std::string nombre = e.path().stem().string();
            caseton_t *c = cas_lee_fichero(nombre.c_str(), NULL, CIERTO);
            EXPECT_STREQ(cas_nombre(c), nombre.c_str());
            // The total depth includes the compression layer, so the dome itself must take up some
            // of it.
            EXPECT_GT(cas_canto(c), cas_capa_compresion(c));
            EXPECT_GT(cas_volumen(c), 0.0);
            cas_libera(c);
            casetones++;
        }
        // Without this an empty directory would pass, since the loop would check nothing.
        EXPECT_GE(casetones, 3);
        for (uint16_t norma = 1; norma <= 7; norma++) {
            array_t *a = arr_CrearPunteros();
            // Codes 3 to 7 must also return true: a file with no manufacturers is a valid library,
            // not a failed read.
            EXPECT_TRUE(alveopla_fabricantes(a, FALSO, norma)) << norma;
            ASSERT_EQ(arr_GetNumElementos(a), norma <= 2 ? 2u : 0u) << norma;
            uint32_t tipos = 0;
            for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
                const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(a, i);
                // A manufacturer may have no list of types, hence the null test; tipos keeps
                // counting across manufacturers, so the 5 expected below is the sum for both.
                for (uint32_t k = 0; f->alveoplacas != NULL && k < arr_GetNumElementos(f->alveoplacas); k++, tipos++) {
                    alveoplaca_t t{};
                    alveopla_inicializa(&t);
                    EXPECT_TRUE(alveopla_lee(&t, alveopla_clave(f->alveoplacas, k), f, NULL, norma));
                    EXPECT_EQ(t.anchos_placa_mm, 1200);
                    EXPECT_GE(t.canto_total_cm, 20);
                    EXPECT_LE(t.canto_total_cm, 30);
                    EXPECT_TRUE(t.completa);
                    // Frees just what the read attached to the record, as the record itself is on
                    // the stack.
                    alveopla_libera_datos(&t);
                }
            }
            EXPECT_EQ(tipos, norma <= 2 ? 5u : 0u) << norma;
            alveopla_libera_fabricantes(a);
        }
        limites_flecha *l = limflech_crea();
        // FALSO selects reading; the two values checked next come from the installed file.
        EXPECT_TRUE(limflech_lee_graba(l, FALSO));
        EXPECT_EQ(l->comprobar_instantanea, 1);
        EXPECT_EQ(l->bloque[3].relativa_2, 500);
        limflech_libera(l);
    });
    // The message is evaluated only when the check fails, so cajas[0] is not touched while the
    // vector is empty.
    EXPECT_TRUE(cajas.empty()) << cajas[0];
}

}   // namespace
