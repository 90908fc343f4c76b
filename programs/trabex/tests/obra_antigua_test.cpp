// TRABEX brings an old-format job over from the archive: a recorded session
// on the example job takes the floor mode's old-job row (menu 0 row 1), picks
// the job in the archive list (dialog 710), the column-entry mode starts with
// "/ANTIGUA" name drive "0", imports it, shows its general data (4113,
// accepted) and is left; the job file read back with the program's reader
// holds the old job's titles, groups, floors and columns.  An archive whose
// floors do not add up is refused with its message, no job file is written
// and the program goes on to the user's end.  Headless and on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cotas.h"
#include "piezas.h"
#include "dgdatgen.h"
#include "dgobrasd.h"
#include "fobra.h"
#include "obra.h"
#include "prueba_obra_antigua.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "sesion_obra_antigua.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const VIEJA = "\\USR\\VELK\\Q8W\\DATOS\\VIEJA1SD.Q8E";

prueba_obra_antigua_t obra_vieja() { return obra_vieja_de_dos_pilares("VIEJA1SD", "Nave antigua"); }

class TrabexObraAntigua : public SesionObraAntigua, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionObraAntigua::SetUp();
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/VIEJA1SD.GEN"), prueba_fichero_gen());
    }
};

TEST_P(TrabexObraAntigua, LaFilaDeObraAntiguaTraeLaObraDelArchivo)
{
    VENTANAS_DE_SESION(GetParam());
    UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_obra_antigua(obra_vieja()));
    ResultadoSesion r = corre(guion(true), GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(VIEJA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL)) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_STREQ(vdefObra.titulo_1, "Nave antigua");
    EXPECT_EQ(vdefObra.numGrupos, 2);
    ASSERT_EQ(vdefObra.numPlantas, 2);
    EXPECT_DOUBLE_EQ(vdefObra.planta[0].altura, 3.5);
    EXPECT_DOUBLE_EQ(vdefObra.cotaCim, -1.5);
    ASSERT_EQ(vdefObra.numPilares, 2);
    EXPECT_STREQ(vdefObra.pilar[1].ref, "P2");
    double px = 0, py = 0;
    cota_xy_punto(vdefObra.pilar[1].punto, &vdefObra.puntos->PunBase, &px, &py);
    EXPECT_NEAR(px, 6.0, 1e-9);
    obra_libera(&vdefObra);
}

TEST_P(TrabexObraAntigua, UnaObraQueNoCuadraSeRehusaYElProgramaSigue)
{
    VENTANAS_DE_SESION(GetParam());
    prueba_obra_antigua_t mala = obra_vieja();
    mala.grupos[1].plantas = 2;
    UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_obra_antigua(mala));
    ResultadoSesion r = corre(guion(false), GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("no suman"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/Q8W/DATOS/VIEJA1SD.Q8E")));
}

// A circular column of the old job (second section value 0) stands in the
// floor mode the import returns to, drawn as a circle.
TEST_P(TrabexObraAntigua, UnPilarCircularSeTraeYSeDibujaEnLaPlanta)
{
    VENTANAS_DE_SESION(GetParam());
    prueba_obra_antigua_t o = obra_vieja();
    o.pilares[1].secciones = {{40, 0}, {40, 0}};
    UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_obra_antigua(o));
    ResultadoSesion r = corre(guion(true), GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(VIEJA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL)) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    ASSERT_EQ(vdefObra.numPilares, 2);
    for (int k = 0; k < vdefObra.pilar[1].numPlantas; k++) {
        ASSERT_NE(vdefObra.pilar[1].planta[k].pieza, nullptr);
        EXPECT_EQ(descpiez_tipo(vdefObra.pilar[1].planta[k].pieza), DESCPIEZ_HORMIGON_CIRCULAR);
        EXPECT_DOUBLE_EQ(descpiez_hdiam(vdefObra.pilar[1].planta[k].pieza), 0.4);
    }
    obra_libera(&vdefObra);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexObraAntigua, ::testing::Values("headless", "x11"));

}  // namespace
