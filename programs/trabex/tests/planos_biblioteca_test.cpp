// The detail library composed on sheets as a user meets it, from the
// configuration dialog's details button on the example job: a DXF drawing
// is imported as a detail, then the library's compose button asks the
// output device and the scale divisor (dialog 357); accepted, the library's
// list of drawings is written and handed to the composition.  Headless and
// on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dlgcomp.h"
#include "dgbibdet.h"
#include "dlgplum.h"
#include "eligefic.h"
#include "plat_entrada.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "ventanas_sesion.h"

namespace {

const int16_t B = DGBIB_DIALOGO, D = DGCRDET_DIALOGO, C = DGBIB_COMPOSICION;

class TrabexPlanosBiblioteca : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
        std::filesystem::create_directories(unidad.en("SESIONES/DATOS"));
        std::filesystem::copy_file(std::string(VELK_FUENTE) + "/testsupport/dxf/ezdxf_r12.dxf",
                                   unidad.en("SESIONES/DATOS/PUERTA.DXF"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_P(TrabexPlanosBiblioteca, LaBibliotecaSeComponeEnHojas)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.boton_estado(22).clic_item(9100, 7);
    g.clic_item(B, DGBIB_IMPORTA).clic_aceptar(ELIGE_DIALOGO);
    g.clic_aceptar(D).clic_aceptar(DLGPLUM_DIALOGO);
    g.clic_item(B, DGBIB_COMPONE);
    g.clic_item(C, DGBIB_COMP_DIVISOR).tecla_item(C, DGBIB_COMP_DIVISOR, PLAT_VK_END);
    for (int i = 0; i < 3; i++) g.tecla_item(C, DGBIB_COMP_DIVISOR, PLAT_VK_BACK);
    g.teclas_item(C, DGBIB_COMP_DIVISOR, "2").clic_aceptar(C);
    g.clic_cancelar(DLGCOMP_DIALOGO);   // the composition of the library's sheets, closed
    g.clic_aceptar(B).clic_cancelar(9100);
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::string lista = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    EXPECT_NE(lista.find("Lista de detalles"), std::string::npos) << lista << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(lista.find("PUERTA"), std::string::npos) << lista;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosBiblioteca, ::testing::Values("headless", "x11"));

}   // namespace
