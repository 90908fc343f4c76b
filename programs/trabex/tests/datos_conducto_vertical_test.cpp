// The data of a vertical duct from TRABEX, in the column edit dialog (4109)
// as its duct form: on the duct job the vertical-duct row's "new" opens the
// dialog on the new-duct defaults, a width typed into the floor's row and
// accepted, then a click on a fresh point places a duct of that section;
// its "edit" picks the fan's duct, its diameter and angle typed and
// accepted.  The job the program wrote is read back: the new duct's
// section, the fan's duct's new diameter and angle with its fan kept at its
// foot.  A dialog cancelled changes nothing.  Headless and on an X server.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "fopcion.h"
#include "obra.h"
#include "obracond.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "sesion_conductos.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const int16_t DATOS = 4109;
// The one floor of the job is the top row: its rectangle's width x and
// its circle's diameter.
const int16_t ANCHO_X = 76, DIAMETRO = 168, ANGULO = 10;

class TrabexDatosConductoVertical : public SesionConductos {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return corre_programa(TRABEX_CONDUCTOS, g, ventanas, false, false);
    }

    struct Vertical {
        double x = 0, y = 0, giro = 0, dim0 = 0;
        int32_t tipo = 0, elemento_pie = -1;
        double caudal_pie = 0;
    };
    std::vector<Vertical> verticales()
    {
        std::vector<Vertical> v;
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        if (obra_lee(&o, NULL))
            for (uint16_t i = 0; i < o.numConductosVert; i++) {
                const conductoVert_t &c = o.conductoVert[i];
                Vertical d;
                cota_xy_punto(c.punto, &o.puntos->PunBase, &d.x, &d.y);
                d.giro = c.giro;
                if (c.numPlantas > 0) {
                    d.tipo = c.planta[0].tipo;
                    d.dim0 = c.planta[0].dim[0];
                    d.elemento_pie = c.planta[0].valor[0].tipo;
                    const valor_tipado_t *t = (const valor_tipado_t *)c.planta[0].valor[0].valor;
                    d.caudal_pie = t != NULL ? t->real[0] : 0.0;
                }
                v.push_back(d);
            }
        obra_libera(&o);
        return v;
    }

    void comprueba(ResultadoSesion &r, const std::vector<Vertical> &v, bool acepta)
    {
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
        ASSERT_EQ(v.size(), 2u) << r.ficheros[MENSAJES];
        // the fan's duct
        EXPECT_EQ(v[0].tipo, COND_CIRCULAR);
        EXPECT_NEAR(v[0].dim0, acepta ? 0.45 : 0.3, 1e-9);
        EXPECT_NEAR(v[0].giro, acepta ? 15.0 * M_PI / 180.0 : 0.0, 1e-9);
        EXPECT_EQ(v[0].elemento_pie, 1);
        EXPECT_DOUBLE_EQ(v[0].caudal_pie, 1000.0);
        // the new one, of the section typed into the defaults
        EXPECT_NEAR(v[1].x, 2.0, 0.02);
        EXPECT_NEAR(v[1].y, 3.0, 0.02);
        EXPECT_EQ(v[1].tipo, COND_RECTANGULAR);
        EXPECT_NEAR(v[1].dim0, 0.5, 1e-9);
    }
};

// New: the defaults' dialog with 0.5 for the width, accepted; a duct placed
// at (2, 3); the end button reopens the dialog, cancelled: back to the box.
// Edit: the fan's duct picked, 0.45 for its diameter and 15 degrees,
// accepted (acepta) or cancelled.
GuionSesion nuevo_y_editado(bool acepta)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(6, 729).clic_item(-1, 0);
    escribe(g, DATOS, ANCHO_X, "0.5");
    g.clic_aceptar(DATOS).clic_en_planta(2.0, 3.0).clic(100, 100, '2').clic_cancelar(DATOS);
    g.clic_item(-1, 1).clic_en_planta(0.05, 0.05);
    escribe(g, DATOS, DIAMETRO, "0.45");
    escribe(g, DATOS, ANGULO, "15");
    if (acepta) g.clic_aceptar(DATOS);
    else g.clic_cancelar(DATOS);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_F(TrabexDatosConductoVertical, NuevoConSusDatosYEditadoEnElDialogo)
{
    for (bool acepta : {true, false}) {
        SCOPED_TRACE(acepta);
        escribe_obra();
        ResultadoSesion r = corre(nuevo_y_editado(acepta), "headless");
        comprueba(r, verticales(), acepta);
    }
}

TEST_F(TrabexDatosConductoVertical, NuevoConSusDatosYEditadoEnElDialogoEnX11)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(nuevo_y_editado(true), "x11");
    comprueba(r, verticales(), true);
}

}  // namespace
