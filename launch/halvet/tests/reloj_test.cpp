// The menu whose calendar clock fails: the box "#1214#", no menu, no
// hand-over, exit code 0.  The whole program's main function runs in the
// test's process (its clock is the one thing a test can replace), on the
// build's drive, headless, as a test run (boxes recorded).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "halvet.h"
#include "prueba_informes.h"
#include "winprog.h"

namespace fs = std::filesystem;

namespace {

time_t reloj_roto(time_t *t)
{
    if (t != nullptr) *t = static_cast<time_t>(-1);
    return static_cast<time_t>(-1);
}

TEST(MenuReloj, SinFechaNoHayMenu)
{
    UnidadPrueba unidad;
    ASSERT_FALSE(unidad.copia_unidad_entera(VELK_UNIDAD_CONSTRUIDA));
    EntornoPrueba entorno("VELKTEST", "1");
    UnidadPrueba::escribe(unidad.en("usr/VELK/MENU.INI"), "1\t\r\n");
    const fs::path antes = fs::current_path();
    halvet_pon_reloj(reloj_roto);
    char a0[] = "halvet", a1[] = "velklanza", a2[] = "2";
    char *argv[] = {a0, a1, a2, nullptr};
    ASSERT_EQ(win_inicializa(1, "halvet"), 1);
    const int r = halvet_principal(3, argv);
    win_ejecuta_salidas();
    halvet_pon_reloj(nullptr);
    fs::current_path(antes);
    EXPECT_EQ(r, 0);
    const std::string mensajes = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    EXPECT_NE(mensajes.find("No se puede leer la fecha y hora del sistema"), std::string::npos) << mensajes;
    // the loop ends before the start-up hand-over: nothing written, MENU.INI kept
    EXPECT_FALSE(fs::exists(unidad.en("usr/VELK/BRALDEN/spawner.ini")));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/MENU.INI")), "1\t\r\n");
    // the start before the loop did its part
    EXPECT_TRUE(fs::exists(unidad.en("usr/VELK/WIN_NT.CFG")));
}

}  // namespace
