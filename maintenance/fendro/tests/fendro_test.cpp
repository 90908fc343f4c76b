// FENDRO on a test drive: the nine copies in c:\temp (the program's copy
// executable), the client started from its copy without arguments, seen
// through the test tree's stand-in as the client, which records its
// arguments and folder; a second run replacing the copies; a missing
// catalog file stopping after the copies before it, the client not
// started, exit code -1; a copy stopped at its rename leaving the old
// copy whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "fendro.h"
#include "plat_proceso.h"
#include "prueba_informes.h"
#include "velkfile.h"

namespace fs = std::filesystem;

namespace {

class Fendro : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        fs::create_directories(unidad.en("usr/VELK/win32"));
        fs::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        fs::create_symlink(PASO_SIMULADO, unidad.en("usr/VELK/win32/brenic"));
        catalogos("primera");
    }
    void catalogos(const std::string &marca)
    {
        for (int k = 1; k <= 8; k++) UnidadPrueba::escribe(unidad.en("usr/VELK/modem/BRENIC.t0" + std::to_string(k)), marca + std::to_string(k));
    }
    // FENDRO run from the drive's root, as a test run whose warnings are
    // shown (a box headless) rather than ending the program with 4.
    int corre()
    {
        fs::remove(unidad.en("usr/VELK/TEMPORAL/PASOS.LOG"));
        EntornoPrueba e("VELKTEST", "1");
        e.pon("PARARTEST", "1");
        const fs::path antes = fs::current_path();
        fs::current_path(unidad.en(""));
        const int r = plat_proceso_ejecuta(FENDRO_PROGRAMA, nullptr);
        fs::current_path(antes);
        return r;
    }
    // The client's record of its start, waited for (it runs on its own).
    std::string arranque(int ms = 5000)
    {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < fin) {
            const std::string s = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/PASOS.LOG"));
            if (!s.empty() && s.back() == '\n') return s;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return "";
    }
    fs::path temp(const std::string &n) const { return unidad.en("temp/" + n); }
    // The error list of a test run.
    std::string errores() const { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST")); }
};

TEST_F(Fendro, CopiaLosNueveFicherosYArrancaElCliente)
{
    EXPECT_EQ(corre(), 0) << errores();
    EXPECT_EQ(UnidadPrueba::lee(temp("BRENIC.exe")), UnidadPrueba::lee(PASO_SIMULADO));
    struct stat st;
    ASSERT_EQ(stat(temp("BRENIC.exe").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);
    for (int k = 1; k <= 8; k++) EXPECT_EQ(UnidadPrueba::lee(temp("BRENIC.t0" + std::to_string(k))), "primera" + std::to_string(k));
    // started from its copy, no arguments, in FENDRO's folder
    const std::string a = arranque();
    EXPECT_EQ(a.substr(0, a.find('|', a.find('|') + 1) + 1), "brenic||") << a;
    EXPECT_EQ(errores(), "");

    // a second run replaces the copies
    catalogos("segunda");
    EXPECT_EQ(corre(), 0) << errores();
    for (int k = 1; k <= 8; k++) EXPECT_EQ(UnidadPrueba::lee(temp("BRENIC.t0" + std::to_string(k))), "segunda" + std::to_string(k));
    EXPECT_NE(arranque(), "");
}

// A missing .t05: the program and .t01 to .t04 copied, the warning, exit
// code -1, the client not started.
TEST_F(Fendro, UnCatalogoQueFaltaDetieneLasCopias)
{
    fs::remove(unidad.en("usr/VELK/modem/BRENIC.t05"));
    EXPECT_EQ(corre(), 255);
    EXPECT_TRUE(fs::exists(temp("BRENIC.exe")));
    for (int k = 1; k <= 4; k++) EXPECT_TRUE(fs::exists(temp("BRENIC.t0" + std::to_string(k)))) << k;
    for (int k = 5; k <= 8; k++) EXPECT_FALSE(fs::exists(temp("BRENIC.t0" + std::to_string(k)))) << k;
    EXPECT_NE(errores().find("Error al copiar el fichero '\\usr\\VELK\\modem\\BRENIC.t05' a 'c:\\temp\\BRENIC.t05'."),
              std::string::npos)
        << errores();
    EXPECT_EQ(arranque(500), "");
}

// No client on the drive: the warning and exit code -1, nothing started.
TEST_F(Fendro, SinClienteNoSeArrancaNada)
{
    fs::remove(unidad.en("usr/VELK/win32/brenic"));
    EXPECT_EQ(corre(), 255);
    EXPECT_NE(errores().find("Error al copiar el fichero '\\usr\\VELK\\win32\\BRENIC'"), std::string::npos) << errores();
    EXPECT_FALSE(fs::exists(temp("BRENIC.exe")));
}

void para_en_el_cliente(const char *, const char *destino)
{
    if (std::string(destino) == FENDRO_CLIENTE) _exit(9);
}

void copia_parada()
{
    fich_pon_gancho_sustitucion(para_en_el_cliente);
    char o[300], d[300];
    fendro_copia(o, sizeof o, d, sizeof d);
    _exit(0);
}

// A stop at the rename of the program's copy: the copy of an earlier run
// stays whole (the new bytes only in the temporary file).
TEST_F(Fendro, UnaCopiaParadaDejaLaAnteriorEntera)
{
    UnidadPrueba::escribe(temp("BRENIC.exe"), "el cliente de antes");
    EXPECT_EXIT(copia_parada(), ::testing::ExitedWithCode(9), "");
    EXPECT_EQ(UnidadPrueba::lee(temp("BRENIC.exe")), "el cliente de antes");
}

}  // namespace
