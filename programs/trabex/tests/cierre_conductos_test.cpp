// TRABEX closed while the column-entry mode is still open on a duct job,
// right after a fan change on the duct tree: the fan row's "delete" at the
// fan's node (and, in the other case, a fan put back through its dialog),
// then the main window closed and the exit confirmed without leaving the
// mode first.  The program ends with code 0 and the job read back holds
// the change.  Headless and on an X server.
#include <gtest/gtest.h>

#include <string>

#include "cotas.h"
#include "fobra.h"
#include "fopcion.h"
#include "obra.h"
#include "obracond.h"
#include "prueba_sesion.h"
#include "sesion_conductos.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

struct Caso {
    bool pon, dudando;
    int32_t tipo;
    double caudal;
};

class TrabexCierreConductos : public SesionConductos {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return corre_programa(TRABEX_CONDUCTOS, g, ventanas, false, false);
    }

    // The fan's duct's foot as the job file holds it: its element's kind
    // (0 none, 1 a fan) and the fan's flow.
    bool ventilador(int32_t *tipo, double *caudal)
    {
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica(ruta_.c_str());
        bool bien = obra_lee(&o, NULL) && o.numConductosVert == 1 && o.conductoVert[0].numPlantas > 0;
        if (bien) {
            *tipo = o.conductoVert[0].planta[0].valor[0].tipo;
            const valor_tipado_t *v = (const valor_tipado_t *)o.conductoVert[0].planta[0].valor[0].valor;
            *caudal = v != NULL ? v->real[0] : 0.0;
        }
        obra_libera(&o);
        return bien;
    }

    void comprueba(ResultadoSesion &r, bool leido, int32_t tipo, double caudal, const Caso &c)
    {
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        ASSERT_TRUE(leido);
        EXPECT_EQ(tipo, c.tipo) << r.ficheros[MENSAJES];
        EXPECT_DOUBLE_EQ(caudal, c.caudal);
    }
};

// Into the mode, the fan deleted at the duct's foot; with pon, "new" in the
// box that comes back, the fan dialog accepted and a click there again.
// Then the window closed from inside the mode (its closing ends the box
// still open) and the exit confirmed; with dudando, the first exit
// question is cancelled, the mode stays, is left from its menu and the
// window closed again.
GuionSesion ventilador_y_cierre(bool pon, bool dudando)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(8, 731).clic_item(-1, 2).clic_en_planta(0.0, 0.0);
    if (pon) g.clic_item(-1, 0).clic_aceptar(4121).clic_en_planta(0.0, 0.0);
    if (dudando) {
        g.registro(fuera_de_menus()).cierra().clic_cancelar(-1);
        g.registro(en_menu(0)).menu(30, 745);
    }
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

const Caso CASOS[] = {{false, false, 0, 0.0}, {true, false, 1, 100.0}, {false, true, 0, 0.0}, {true, true, 1, 100.0}};

TEST_F(TrabexCierreConductos, CerradoEnElModoTrasCambiarUnVentilador)
{
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(testing::Message() << c.pon << c.dudando);
        escribe_obra();
        ResultadoSesion r = corre(ventilador_y_cierre(c.pon, c.dudando), "headless");
        int32_t tipo = -1;
        double caudal = -1;
        const bool leido = ventilador(&tipo, &caudal);
        comprueba(r, leido, tipo, caudal, c);
    }
}

TEST_F(TrabexCierreConductos, CerradoEnElModoTrasCambiarUnVentiladorEnX11)
{
    VENTANAS_DE_SESION("x11");
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(testing::Message() << c.pon << c.dudando);
        escribe_obra();
        ResultadoSesion r = corre(ventilador_y_cierre(c.pon, c.dudando), "x11");
        int32_t tipo = -1;
        double caudal = -1;
        const bool leido = ventilador(&tipo, &caudal);
        comprueba(r, leido, tipo, caudal, c);
    }
}

}  // namespace
