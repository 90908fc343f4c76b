// The floor mode's general data (first menu, row 2), its switch to the
// column-entry mode (row 3) and the beam end mark toggle (row 14) on the
// example job, driven by recorded sessions headless and on X11.  A session that names a dialog or a menu row that
// does not open ends the run with an error, so a run ending with 0 shows
// each step reached.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dgdatgen.h"
#include "fobra.h"
#include "grupo_ejemplo.h"
#include "obra.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"
#include "vigageo.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

class TrabexOpcionesPlanta : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::string titulo()
    {
        std::string t;
        con_obra_ejemplo([&](const obra_t &o) { t = o.titulo_1 != NULL ? o.titulo_1 : ""; });
        return t;
    }
};

// Row 2 opens the general data (dialog 4113); the first title typed anew
// is in the job file the program leaves.
TEST_P(TrabexOpcionesPlanta, DatosGeneralesCambianElTituloDeLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    const std::string antes = titulo();
    ASSERT_NE(antes, "obra de prueba 2");
    GuionSesion g;
    g.registro(en_menu(0)).menu(2, 0);
    const int16_t D = DGDATGEN_DIALOGO;
    g.clic_item(D, 6).tecla_item(D, 6, PLAT_VK_END);
    for (int k = 0; k < 80; k++) g.tecla_item(D, 6, PLAT_VK_BACK);
    g.teclas_item(D, 6, "obra de prueba 2").clic_aceptar(D);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos);
    EXPECT_EQ(titulo(), "obra de prueba 2");
}

// Row 3 on the example job enters the column-entry mode: its own general
// data row (3, text 726) opens there.
TEST_P(TrabexOpcionesPlanta, PasoAEntradaDePilaresTrasLasComprobaciones)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726);
    g.clic_aceptar(DGDATGEN_DIALOGO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
}

// The end marks (origin, end) of the beam of group 2 nearest to (x, y) as
// the drive holds it, and whether its origin is the end nearer to (x, y).
struct marcas_t {
    int org = -1, ext = -1;
    bool origen_cerca = false;
};
marcas_t marcas(double x, double y)
{
    marcas_t m;
    planta_uni_t *pl = lee_grupo_ejemplo(2);
    EXPECT_NE(pl, nullptr);
    const punto_t p{x, y};
    viga_t *vi = pl != nullptr ? vi_viga_mas_cercana(&p, pl_vigas(pl), 0) : nullptr;
    if (vi != nullptr) {
        m.org = vi->conexionOrg;
        m.ext = vi->conexionExt;
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        m.origen_cerca = std::hypot(o->x - x, o->y - y) < std::hypot(e->x - x, e->y - y);
    }
    suelta_grupo_ejemplo(pl);
    return m;
}

// Row 14 and a click near the end at x = 5.5 of the beam (0, 0)-(5.5, 0):
// the mark of that end is inverted, the other stays, and the group saved on
// leaving keeps it.
TEST_P(TrabexOpcionesPlanta, MarcaDeExtremoDeVigaQuedaEnElGrupo)
{
    VENTANAS_DE_SESION(GetParam());
    const marcas_t antes = marcas(5.2, 0.0);
    ASSERT_GE(antes.org, 0);
    GuionSesion g;
    g.registro(en_menu(0)).menu(14, 1553).clic_en_planta(5.2, 0.0);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos);
    const marcas_t despues = marcas(5.2, 0.0);
    if (antes.origen_cerca) {
        EXPECT_EQ(despues.org, antes.org ? 0 : 1);
        EXPECT_EQ(despues.ext, antes.ext);
    } else {
        EXPECT_EQ(despues.ext, antes.ext ? 0 : 1);
        EXPECT_EQ(despues.org, antes.org);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexOpcionesPlanta, ::testing::Values("headless", "x11"));

}  // namespace

