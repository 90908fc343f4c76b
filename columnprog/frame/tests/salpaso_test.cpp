// Tests of a step's output set: the new set or the old one, never a mix,
// whether the step commits, abandons, is killed before its renames or is
// stopped in the middle of them.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "prueba_unidad.h"
#include "salpaso.h"

class SalPaso : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    // The old set of an earlier run: forces, envelopes and the job.
    const std::vector<std::string> finales = {"OBRAS/CASA.TMP/CASA.EHP", "OBRAS/CASA.TMP/CASA.EPP",
                                              "OBRAS/CASA.Q8E"};
    void SetUp() override
    {
        for (const std::string &f : finales) UnidadPrueba::escribe(unidad.en(f), "viejo " + f);
    }
    std::string ruta(const std::string &f) const { return "\\" + f; }
    // Registers the set with the job last and writes every temporary.
    salpaso_t *escribe_nuevo()
    {
        salpaso_t *s = sp_crea("\\usr\\VELK\\BRALDEN\\SALPASO.JRN");
        for (size_t i = 0; i < finales.size(); i++) {
            const char *tmp = sp_anyade(s, ruta(finales[i]).c_str(), i + 1 == finales.size() ? SP_ULTIMO : SP_ANTES);
            EXPECT_NE(tmp, nullptr);
            if (tmp != nullptr) UnidadPrueba::escribe(unidad.en(std::string(tmp + 1)), "nuevo " + finales[i]);
        }
        return s;
    }
    void espera_conjunto(const char *cual)
    {
        for (const std::string &f : finales) EXPECT_EQ(UnidadPrueba::lee(unidad.en(f)), std::string(cual) + " " + f);
    }
    // No temporary of the set is left, nor the journal.
    void espera_sin_restos()
    {
        for (const char *carpeta : {"OBRAS", "OBRAS/CASA.TMP"})
            for (const auto &e : std::filesystem::directory_iterator(unidad.en(carpeta)))
                EXPECT_EQ(e.path().extension().string().rfind(".~", 0), std::string::npos) << e.path();
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/SALPASO.JRN")));
    }
};

TEST_F(SalPaso, ConfirmarDaElConjuntoNuevoYAbandonarDejaElViejo)
{
    salpaso_t *s = escribe_nuevo();
    EXPECT_EQ(sp_num_salidas(s), 3);
    espera_conjunto("viejo");   // nothing final changes before the commit
    EXPECT_EQ(sp_confirma(s), CIERTO);
    sp_libera(s);
    espera_conjunto("nuevo");
    espera_sin_restos();

    SetUp();
    s = escribe_nuevo();
    sp_libera(s);   // never committed
    espera_conjunto("viejo");
    espera_sin_restos();
}

// A step killed while it writes its set leaves the old set whole, and the
// next run starts from it.
TEST_F(SalPaso, UnPasoMatadoAMitadDejaElConjuntoViejoEntero)
{
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        close(tubo[0]);
        salpaso_t *s = sp_crea("\\usr\\VELK\\BRALDEN\\SALPASO.JRN");
        const char *tmp = sp_anyade(s, ruta(finales[0]).c_str(), SP_ANTES);
        UnidadPrueba::escribe(unidad.en(std::string(tmp + 1)), "a medias");
        if (write(tubo[1], "x", 1) != 1) _exit(3);
        for (;;) pause();   // killed here, half-way through its outputs
    }
    close(tubo[1]);
    char c;
    ASSERT_EQ(read(tubo[0], &c, 1), 1);
    close(tubo[0]);
    kill(hijo, SIGKILL);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    ASSERT_TRUE(WIFSIGNALED(estado));
    EXPECT_EQ(sp_recupera("\\usr\\VELK\\BRALDEN\\SALPASO.JRN"), CIERTO);   // nothing to finish
    espera_conjunto("viejo");
    // the next run overwrites the temporary left behind and commits
    salpaso_t *s = escribe_nuevo();
    EXPECT_EQ(sp_confirma(s), CIERTO);
    sp_libera(s);
    espera_conjunto("nuevo");
    espera_sin_restos();
}

// Stopped between its renames (the journal written, the envelopes renamed,
// the job not yet): the next start finishes the set from the journal.
TEST_F(SalPaso, UnaConfirmacionCortadaSeTerminaAlArrancar)
{
    UnidadPrueba::escribe(unidad.en("OBRAS/CASA.TMP/CASA.EHP"), "nuevo OBRAS/CASA.TMP/CASA.EHP");
    UnidadPrueba::escribe(unidad.en("OBRAS/CASA.TMP/CASA.~01"), "nuevo OBRAS/CASA.TMP/CASA.EPP");
    UnidadPrueba::escribe(unidad.en("OBRAS/CASA.~02"), "nuevo OBRAS/CASA.Q8E");
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/SALPASO.JRN"),
                          "\\OBRAS\\CASA.TMP\\CASA.~00\t\\OBRAS\\CASA.TMP\\CASA.EHP\r\n"
                          "\\OBRAS\\CASA.TMP\\CASA.~01\t\\OBRAS\\CASA.TMP\\CASA.EPP\r\n"
                          "\\OBRAS\\CASA.~02\t\\OBRAS\\CASA.Q8E\r\n");
    EXPECT_EQ(sp_recupera("\\usr\\VELK\\BRALDEN\\SALPASO.JRN"), CIERTO);
    espera_conjunto("nuevo");
    espera_sin_restos();
}

// A damaged journal is not applied, and stays for a look.
TEST_F(SalPaso, UnDiarioDanyadoNoSeAplica)
{
    // cut lines, and names that are not an output's temporary: another
    // file, another folder, another base
    const char *const diarios[] = {"\\OBRAS\\CASA.~02\r\n", "\\OBRAS\\CASA.~02\t\\OBRAS\\CASA.Q8E", "\t\\OBRAS\\CASA.Q8E\r\n",
                                   "\\OBRAS\\CASA.~02\t\\OBRAS\\OTRA.Q8E\r\n", "\\OBRAS\\CASA.~02\t\\USR\\CASA.Q8E\r\n",
                                   "\\OBRAS\\CASA.~2X\t\\OBRAS\\CASA.Q8E\r\n"};
    for (const char *d : diarios) {
        UnidadPrueba::escribe(unidad.en("OBRAS/CASA.~02"), "nuevo OBRAS/CASA.Q8E");
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/SALPASO.JRN"), d);
        EXPECT_EQ(sp_recupera("\\usr\\VELK\\BRALDEN\\SALPASO.JRN"), FALSO) << d;
        espera_conjunto("viejo");
        EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/SALPASO.JRN")));
    }
}

// An output that was never written commits nothing; the temporaries written go.
TEST_F(SalPaso, UnaSalidaSinEscribirNoConfirmaNada)
{
    salpaso_t *s = escribe_nuevo();
    sp_anyade(s, "\\OBRAS\\CASA.TMP\\CASA.DPP", SP_ANTES);   // registered, never written
    EXPECT_EQ(sp_confirma(s), FALSO);
    sp_libera(s);
    espera_conjunto("viejo");
    espera_sin_restos();
    EXPECT_FALSE(std::filesystem::exists(unidad.en("OBRAS/CASA.TMP/CASA.DPP")));
}

// A step with more than a hundred outputs (a slab step writes three files a
// mesh): past "~99" the temporaries go on "~A0" to "~ZZ", every name stays
// 8.3 and its own, the set commits whole, and a journal naming them applies.
TEST_F(SalPaso, MasDeCienSalidasSiguenConLetras)
{
    salpaso_t *s = sp_crea("\\usr\\VELK\\BRALDEN\\SALPASO.JRN");
    std::vector<std::string> temporales;
    const int N = 400;
    for (int i = 0; i < N; i++) {
        char f[40];
        snprintf(f, sizeof f, "\\OBRAS/ARMA.RES/MA%03d.ALO", i);
        const char *tmp = sp_anyade(s, f, SP_ANTES);
        ASSERT_NE(tmp, nullptr) << i;
        temporales.push_back(tmp);
        UnidadPrueba::escribe(unidad.en(std::string(tmp + 1)), std::string("nuevo ") + f);
    }
    EXPECT_EQ(temporales[99], "\\OBRAS/ARMA.RES/MA099.~99");
    EXPECT_EQ(temporales[100], "\\OBRAS/ARMA.RES/MA100.~A0");
    EXPECT_EQ(temporales[135], "\\OBRAS/ARMA.RES/MA135.~AZ");
    EXPECT_EQ(temporales[136], "\\OBRAS/ARMA.RES/MA136.~B0");
    EXPECT_EQ(sp_confirma(s), CIERTO);
    sp_libera(s);
    for (int i = 0; i < N; i++) {
        char f[40], contenido[48];
        snprintf(f, sizeof f, "OBRAS/ARMA.RES/MA%03d.ALO", i);
        snprintf(contenido, sizeof contenido, "nuevo \\OBRAS/ARMA.RES/MA%03d.ALO", i);
        EXPECT_EQ(UnidadPrueba::lee(unidad.en(f)), contenido) << f;
    }
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("OBRAS/ARMA.RES")))
        EXPECT_EQ(e.path().extension().string().rfind(".~", 0), std::string::npos) << e.path();

    // a journal cut short after its renames started, with a lettered temporary
    UnidadPrueba::escribe(unidad.en("OBRAS/CASA.~B7"), "nuevo OBRAS/CASA.Q8E");
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/SALPASO.JRN"), "\\OBRAS\\CASA.~B7\t\\OBRAS\\CASA.Q8E\r\n");
    EXPECT_EQ(sp_recupera("\\usr\\VELK\\BRALDEN\\SALPASO.JRN"), CIERTO);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/CASA.Q8E")), "nuevo OBRAS/CASA.Q8E");
}
