// Tests of the international settings: defaults with no file, the steel
// defaults that follow the concrete code of the file, the keys written (only
// those that differ from their defaults, in order), no file for a default
// record, a write killed before the new file takes its name, and the test
// switch.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkfile.h"

namespace {

// Exercises reading and writing of the international settings on a temporary drive, together with
// the table of default steel codes. Reading fills the global Internacional and, if one is passed,
// the caller's record; writing updates the same global, so the fixture saves it before a test and
// puts it back afterwards. The write cases compare the exact bytes on disk and then read the file
// back, so both directions must agree on what a missing key means. The interrupted write runs in a
// child process, and the parent inspects the file it left.
class Internacionales : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        // Taken after the base set-up, so the value restored later is the one the test body
        // started with.
        guardado_ = Internacional;
    }
    void TearDown() override
    {
        Internacional = guardado_;
        // The hook would outlive the test that set it, so it is cleared whatever the test did.
        fich_pon_gancho_sustitucion(NULL);
        PruebaCajas::TearDown();
    }
    std::filesystem::path ini() const { return unidad.en("usr/VELK/BRALDEN/internac.ini"); }
    static internacional_t registro(int32_t n, int32_t c, int32_t l, int32_t i, int32_t s)
    {
        internacional_t r = {n, c, l, i, s};
        return r;
    }
    // EXPECT rather than ASSERT, so one run reports all the fields that differ.
    static void espera(const internacional_t &r, int32_t n, int32_t c, int32_t l, int32_t i, int32_t s)
    {
        EXPECT_EQ(r.norma, n);
        EXPECT_EQ(r.normaAceroConf, c);
        EXPECT_EQ(r.normaAceroLam, l);
        EXPECT_EQ(r.idioma, i);
        EXPECT_EQ(r.sistema_unidades, s);
    }

    internacional_t guardado_;
};

TEST_F(Internacionales, LecturaConSusDefectos)
{
    // Norma=5 alone would give steel codes 2 and 4; the explicit NormaAceroLam=1 replaces only the
    // second, hence 5, 2, 1. The fourth row shows that section and key names match in any case,
    // and the last that a key under another section is not read.
    const struct {
        const char *fichero;   // NULL: no file
        int32_t n, c, l, i, s;
    } casos[] = {
        {NULL, 1, 1, 1, 1, 1},
        {"[Internacional]\r\nNorma=2\r\n", 2, 4, 5, 1, 1},
        {"[Internacional]\r\nNorma=5\r\nNormaAceroLam=1\r\n", 5, 2, 1, 1, 1},
        {"[internacional]\r\nnorma=7\r\nIDIOMA=3\r\nSistema de Unidades=2\r\n", 7, 3, 6, 3, 2},
        {"[Otra]\r\nNorma=4\r\n", 1, 1, 1, 1, 1},
    };
    for (const auto &c : casos) {
        // Clears the previous row's file, so a NULL row really reads with none present.
        std::filesystem::remove(ini());
        if (c.fichero != NULL) UnidadPrueba::escribe(ini(), c.fichero);
        internacional_t copia;
        // Every field becomes -1, which no row expects, so a field the read leaves unset fails.
        memset(&copia, 0xFF, sizeof copia);
        conf_lee_internacional(&copia);
        espera(Internacional, c.n, c.c, c.l, c.i, c.s);
        espera(copia, c.n, c.c, c.l, c.i, c.s);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Internacionales, GrabaSoloLoQueDifiereDelDefecto)
{
    // A steel code counts as default relative to the row's own norma. Code 7 implies 3 and 6, so
    // only Norma is written; code 2 implies 4 and 5, so 1 and 5 write just NormaAceroConf; code 3
    // implies 2 and 2, so 4 and 5 are both written.
    const struct {
        internacional_t datos;
        const char *fichero;   // NULL: no file left
    } casos[] = {
        {registro(1, 1, 1, 1, 1), NULL},
        {registro(7, 3, 6, 1, 1), "\r\n[Internacional]\r\nNorma=7\r\n"},
        {registro(2, 1, 5, 1, 1), "\r\n[Internacional]\r\nNorma=2\r\nNormaAceroConf=1\r\n"},
        {registro(3, 4, 5, 2, 2),
         "\r\n[Internacional]\r\nNorma=3\r\nNormaAceroConf=4\r\nNormaAceroLam=5\r\nIdioma=2\r\n"
         "Sistema de Unidades=2\r\n"},
        {registro(1, 1, 1, 1, 2), "\r\n[Internacional]\r\nSistema de Unidades=2\r\n"},
    };
    for (const auto &c : casos) {
        UnidadPrueba::escribe(ini(), "[Internacional]\r\nNorma=4\r\nIdioma=5\r\n");   // replaced whole
        conf_graba_internacional(&c.datos);
        if (c.fichero == NULL) EXPECT_FALSE(std::filesystem::exists(ini()));
        else EXPECT_EQ(UnidadPrueba::lee(ini()), c.fichero);
        espera(Internacional, c.datos.norma, c.datos.normaAceroConf, c.datos.normaAceroLam,
               c.datos.idioma, c.datos.sistema_unidades);
        // Without this the values left by the write would satisfy the next check even if the read
        // did nothing.
        Internacional = registro(0, 0, 0, 0, 0);
        conf_lee_internacional(NULL);   // what was written reads back the same
        espera(Internacional, c.datos.norma, c.datos.normaAceroConf, c.datos.normaAceroLam,
               c.datos.idioma, c.datos.sistema_unidades);
        size_t n = 0;
        for (auto &e : std::filesystem::directory_iterator(ini().parent_path()))
            n += e.path().extension() == ".TM~";
        EXPECT_EQ(n, 0u);   // no temporary file left behind
    }

    // Source and destination are the same object here, so updating the global must not spoil the
    // data being written. Codes 4 and 5 are the defaults of 2 and stay out of the file.
    Internacional = registro(2, 4, 5, 3, 1);
    conf_graba_internacional(&Internacional);   // the record itself
    EXPECT_EQ(UnidadPrueba::lee(ini()), "\r\n[Internacional]\r\nNorma=2\r\nIdioma=3\r\n");
    espera(Internacional, 2, 4, 5, 3, 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Internacionales, GrabacionInterrumpidaDejaLosAjustesAnteriores)
{
    const std::string antiguo = "[Internacional]\r\nNorma=2\r\nIdioma=3\r\n";
    UnidadPrueba::escribe(ini(), antiguo);
    // The kill happens in the child process of the death test, while the file is on the disk both
    // share. SIGKILL cannot be caught, so no clean-up code can run. If the hook were not called
    // for internac.ini, the child would survive and the test would fail.
    EXPECT_EXIT(
        {
            fich_pon_gancho_sustitucion([](const char *, const char *destino) {
                if (strstr(destino, "internac.ini") != NULL) raise(SIGKILL);
            });
            internacional_t r = registro(5, 2, 4, 1, 2);
            conf_graba_internacional(&r);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(UnidadPrueba::lee(ini()), antiguo);
}

TEST_F(Internacionales, NormasDeAceroPorDefecto)
{
    // Indexed directly by norma, so row 0 is only filler and the loop starts at 1.
    const int32_t tabla[8][2] = {{0, 0}, {1, 1}, {4, 5}, {2, 2}, {2, 2}, {2, 4}, {2, 2}, {3, 6}};
    for (int32_t n = 1; n <= 7; n++) {
        int32_t c = -1, l = -1;
        conf_normas_acero_defecto(n, &c, &l);
        EXPECT_EQ(c, tabla[n][0]) << n;
        EXPECT_EQ(l, tabla[n][1]) << n;
    }
    // The values just outside 1 to 7. After Ignore the outputs must keep their -1, so a caller's
    // own values survive.
    for (int32_t n : {0, 8}) {
        int32_t c = -1, l = -1;
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        conf_normas_acero_defecto(n, &c, &l);
        EXPECT_EQ(c, -1);
        EXPECT_EQ(l, -1);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 2);   // each an internal error
}

TEST_F(Internacionales, ModoNormal)
{
    EXPECT_EQ(conf_modo_normal(), CIERTO);
    unidad.pon("VELKTEST", "");   // present, whatever its value
    EXPECT_EQ(conf_modo_normal(), FALSO);
    // Asked again after removal, so an answer remembered from an earlier call would fail.
    unidad.quita("VELKTEST");
    EXPECT_EQ(conf_modo_normal(), CIERTO);
}

}  // namespace
