// The masonry-wall options of a job's general data, driven through a
// recorded session: the floor menu into the column-entry mode, its general
// data, the masonry button; the design stress typed anew and accepted, the
// question about the code's defaults answered yes.  The job then holds the
// new value and so does the code's defaults file, CRLF text whose first
// line is the version.
#include <gtest/gtest.h>

#include <string>

#include "dgdatgen.h"
#include "obra.h"
#include "opmurfab.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkio.h"
#include "ventanas_sesion.h"

namespace {

class TrabexMurosFabrica : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexMurosFabrica, LaTensionAceptadaQuedaEnLaObraYEnLosValoresDeLaNorma)
{
    VENTANAS_DE_SESION(GetParam());
    int32_t norma = 0;
    double antes[3] = {0, 0, 0};
    con_obra_ejemplo([&](const obra_t &o) {
        norma = o.normaHorm;
        ASSERT_NE(o.datosRes.opcMurFab, nullptr);
        antes[0] = o.datosRes.opcMurFab->modulo_elasticidad;
        antes[1] = o.datosRes.opcMurFab->coef_poisson;
        antes[2] = o.datosRes.opcMurFab->peso_especifico;
    });
    ASSERT_GT(norma, 0);
    const int16_t TENSION = 3;
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(DGDATGEN_DIALOGO, 75);
    g.clic_item(-1, TENSION).tecla_item(-1, TENSION, PLAT_VK_END);
    for (int i = 0; i < 8; i++) g.tecla_item(-1, TENSION, PLAT_VK_BACK);
    g.teclas_item(-1, TENSION, "35").clic_item(-1, 0);   // kp/cm2 on the screen: 350 T/m2
    g.clic_aceptar(-1);   // the masonry options
    g.clic_aceptar(-1);   // "#381#": yes
    g.clic_aceptar(DGDATGEN_DIALOGO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_TRUE(con_obra_ejemplo([&](const obra_t &o) {
        ASSERT_NE(o.datosRes.opcMurFab, nullptr);
        EXPECT_DOUBLE_EQ(o.datosRes.opcMurFab->tension_calculo, 350.0);
        EXPECT_DOUBLE_EQ(o.datosRes.opcMurFab->modulo_elasticidad, antes[0]);
        EXPECT_DOUBLE_EQ(o.datosRes.opcMurFab->coef_poisson, antes[1]);
        EXPECT_DOUBLE_EQ(o.datosRes.opcMurFab->peso_especifico, antes[2]);
    }));
    opcMurFab_t *d = opmurfab_lee_defecto(norma);
    EXPECT_DOUBLE_EQ(d->tension_calculo, 350.0);
    opmurfab_libera(d);
    char ruta[64];
    snprintf(ruta, sizeof ruta, "/usr/VELK/CONFIG/OPMURFAB.N%02d", (int)norma);
    FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    char linea[32] = {};
    ASSERT_NE(fgets(linea, sizeof linea, f), nullptr);
    lc_fclose(f);
    EXPECT_STREQ(linea, "0\t; version\r\n");
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexMurosFabrica, ::testing::Values("headless", "x11"));

}  // namespace
