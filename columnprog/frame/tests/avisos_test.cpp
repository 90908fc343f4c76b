// The lines a step reports without stopping: each written as the step's
// line, logged in the error list and counted; the closing line that counts
// them left as the step's reason for the driver's run record although the
// step ends with 0; a later failure's reason written over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "paso.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"

namespace {

// The name matches what the tests look for afterwards: "(quellin" after each entry of the error
// list and QUELLIN.ERR for the reason.
const paso_programa_t s_programa = {"quellin", 0};

enum class Fin { BIEN, SIN_AVISOS, FRACASA };
// Chosen by corre before paso_main runs, since trabajo receives nothing but the step.
Fin s_fin = Fin::BIEN;

// Returns 7 when the count of reported lines is wrong, so a bad count shows as an unexpected exit
// status in the tests that wait for PASO_FIN_BIEN.
int trabajo(paso_t *paso)
{
    if (s_fin == Fin::SIN_AVISOS) return paso_num_avisos() == 0 ? PASO_FIN_BIEN : 7;
    paso_aviso(paso, "Error: malla %d, losa %d: tramo sin armadura posible", 1, 2);
    paso_aviso(paso, "Error: malla %d, losa %d: la cara del soporte no resiste", 1, 3);
    if (paso_num_avisos() != 2) return 7;
    paso_cierra_avisos(paso, "%d tramos sin armadura posible", paso_num_avisos());
    // The function still returns PASO_FIN_BIEN after this, yet the test expects PASO_FIN_ERROR:
    // the recorded failure has to decide the exit status.
    if (s_fin == Fin::FRACASA) paso_fracasa(paso, "No se pudo grabar la losa %d", 4);
    return PASO_FIN_BIEN;
}

// Runs inside the child process of EXPECT_EXIT, which needs the statement to end the process; the
// files it leaves are read later by the parent.
[[noreturn]] void corre(Fin fin)
{
    s_fin = fin;
    char nombre[] = "quellin";
    char *argv[] = {nombre, NULL};
    std::exit(paso_main(1, argv, &s_programa, trabajo));
}

class Avisos : public PruebaCajas {
protected:
    std::string motivo() const
    {
        const auto r = unidad.en("usr/VELK/TEMPORAL/QUELLIN.ERR");
        // The marker tells a missing file from an empty one, which lista does not distinguish.
        return std::filesystem::exists(r) ? UnidadPrueba::lee(r) : std::string("(ninguno)");
    }
    std::string lista() const
    {
        const auto r = unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST");
        return std::filesystem::exists(r) ? UnidadPrueba::lee(r) : std::string();
    }
};

TEST_F(Avisos, CadaLineaSeApuntaYLaCuentaQuedaComoMotivoDeUnPasoQueAcabaBien)
{
    EntornoPrueba test("VELKTEST", "1");
    EXPECT_EXIT(corre(Fin::BIEN), ::testing::ExitedWithCode(PASO_FIN_BIEN), "");
    const std::string l = lista();
    const size_t a = l.find("\"Error: malla 1, losa 2: tramo sin armadura posible\" (quellin");
    const size_t b = l.find("\"Error: malla 1, losa 3: la cara del soporte no resiste\" (quellin");
    const size_t c = l.find("\"2 tramos sin armadura posible\" (quellin");
    EXPECT_NE(a, std::string::npos) << l;
    EXPECT_NE(b, std::string::npos) << l;
    ASSERT_NE(c, std::string::npos) << l;
    // Positions in the text prove the order: both lines first, the closing count after them.
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(motivo(), "2 tramos sin armadura posible\r\n");
}

TEST_F(Avisos, SinAvisosNoQuedaMotivoNiLinea)
{
    EntornoPrueba test("VELKTEST", "1");
    EXPECT_EXIT(corre(Fin::SIN_AVISOS), ::testing::ExitedWithCode(PASO_FIN_BIEN), "");
    EXPECT_EQ(motivo(), "(ninguno)");
    EXPECT_EQ(lista(), "");
}

TEST_F(Avisos, UnFracasoTrasLosAvisosDejaSuPropioMotivo)
{
    EntornoPrueba test("VELKTEST", "1");
    EXPECT_EXIT(corre(Fin::FRACASA), ::testing::ExitedWithCode(PASO_FIN_ERROR), "No se pudo grabar la losa 4");
    EXPECT_EQ(motivo(), "No se pudo grabar la losa 4\r\n");
    // The failure replaces the reason only; the closing count stays in the error list.
    EXPECT_NE(lista().find("\"2 tramos sin armadura posible\""), std::string::npos);
}

}   // namespace
