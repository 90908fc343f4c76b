// TRABEX brings over an old job whose materials file names a concrete only
// one design code knows, and one with a steel column: a recorded session on
// the example job takes the floor mode's old-job row (menu 0 row 1), picks
// the job in the archive list (710), accepts its general data (4113) and
// leaves the column-entry mode.  The first job file read back has that
// code, its concrete, steels and floor concrete; the job with a steel
// column is brought over too, its steel start with the default plate data
// (no plate, the anchorage zone by default), and the program goes on to the
// user's end.  Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dgdatgen.h"
#include "dgobrasd.h"
#include "fobra.h"
#include "obra.h"
#include "piezas.h"
#include "placas.h"
#include "prueba_obra_antigua.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "sesion_obra_antigua.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const VIEJA = "\\USR\\VELK\\Q8W\\DATOS\\VIEJA2SD.Q8E";

prueba_obra_antigua_t obra_vieja() { return obra_vieja_de_dos_pilares("VIEJA2SD", "Nave de Rosario"); }

class TrabexObraAntiguaMateriales : public SesionObraAntigua, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionObraAntigua::SetUp();
        ventanas_ = std::make_unique<VentanasDeSesion>(GetParam());
        if (ventanas_->falta()) GTEST_FAIL() << ventanas_->motivo();
    }
    std::unique_ptr<VentanasDeSesion> ventanas_;
};

TEST_P(TrabexObraAntiguaMateriales, ElFicheroDeMaterialesEligeLaNormaDeSuHormigon)
{
    prueba_gen_t gen;
    gen.hormigon = "H-30";   // only in the concrete code 3's database
    gen.barras_pilares = "ADN-420";
    gen.principal = "ADN-420";
    gen.secundaria = "AL-220";
    gen.estribos = "AM-500";
    gen.perfiles = "S275";
    gen.plantas = {"H-21"};
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/VIEJA2SD.GEN"), prueba_fichero_gen(gen));
    UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_obra_antigua(obra_vieja()));
    ResultadoSesion r = corre(guion(true), GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("materiales por defecto"), std::string::npos) << r.ficheros[MENSAJES];
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(VIEJA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL)) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_STREQ(vdefObra.titulo_1, "Nave de Rosario");
    EXPECT_EQ(vdefObra.normaHorm, 3);
    EXPECT_STREQ(vdefObra.horm_forjados.nombre, "H-30");
    EXPECT_STREQ(vdefObra.acero_barras_pilares.nombre, "ADN-420");
    EXPECT_STREQ(vdefObra.acero_sup_forjados.nombre, "AL-220");
    EXPECT_STREQ(vdefObra.acero_estr_pilares.nombre, "AM-500");
    ASSERT_EQ(vdefObra.numPlantas, 2);
    EXPECT_STREQ(vdefObra.planta[0].horm_pilares_y_pantallas.nombre, "H-21");
    EXPECT_STREQ(vdefObra.acero_perfiles_lam_pilares.nombre, "S275");
    obra_libera(&vdefObra);
}

TEST_P(TrabexObraAntiguaMateriales, UnPilarDePerfilAntiguoLlegaConSuPlacaPorDefecto)
{
    prueba_obra_antigua_t vieja = obra_vieja();
    vieja.pilares[1].secciones = {{20512, 3}, {20512, 3}};   // old profile 5 of table kind 3
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/VIEJA2SD.GEN"), prueba_fichero_gen());
    UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_obra_antigua(vieja));
    ResultadoSesion r = corre(guion(true), GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible en esta versi"), std::string::npos) << r.ficheros[MENSAJES];
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(VIEJA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL)) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    bool acero = false;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        if (p.numPlantas == 0 || descpiez_tipo(p.planta[0].pieza) != DESCPIEZ_METALICA) {
            EXPECT_EQ(p.dat_placa_anclaje, nullptr);
            continue;
        }
        acero = true;
        ASSERT_NE(p.dat_placa_anclaje, nullptr) << p.ref;
        EXPECT_FALSE(p.dat_placa_anclaje->calcular_placa);
        ASSERT_NE(p.dat_placa_anclaje->anclaje, nullptr);
        EXPECT_TRUE(p.dat_placa_anclaje->anclaje->anchos_por_defecto);
    }
    EXPECT_TRUE(acero);
    obra_libera(&vdefObra);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexObraAntiguaMateriales, ::testing::Values("headless", "x11"));

}  // namespace
