// A recorded session that clicks a button the dialog hides: the floor
// menu's general data on the example job, a named job, edited in place in
// dialog 4113 with its cancel button hidden.  The recorded Cancel is
// something no user could do: the replay ends at once, with exit code 1
// and a message naming the dialog and the control (it once did nothing
// and the session stalled later with only "the replay does not advance").
// The same session accepting the dialog plays to its end.
#include <gtest/gtest.h>

#include <string>

#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"

namespace {

class TrabexBotonOculto : public SesionEjemplo {
protected:
    static GuionSesion datos_generales(bool cancela)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(2, 0);
        if (cancela) g.clic_cancelar(4113);
        else g.clic_aceptar(4113);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_F(TrabexBotonOculto, ElCancelarOcultoTerminaLaSesionDiciendolo)
{
    ResultadoSesion r = corre(datos_generales(true), "headless", SESION_CON_LIMITE);
    EXPECT_EQ(r.codigo, 1) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("La sesi\xA2n pulsa el control 2 del di\xA0logo 4113, que est\xA0 oculto: se termina"),
              std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no avanza"), std::string::npos) << r.ficheros[MENSAJES];

    r = corre(datos_generales(false), "headless", SESION_CON_LIMITE);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("oculto"), std::string::npos) << r.ficheros[MENSAJES];
}

}   // namespace
