// TRABEX's seismic data on a job whose stored NCSE-94 province is beyond the
// installed locality table (the table changed since the job was saved): the
// general data's seismic button (dialog 4113, item 30) opens the code's
// dialog after one warning (the test run's message list) naming the stored
// province, instead of ending the program, and shows the first province;
// the dialog cancelled, the job read back holds the province and locality
// it had; accepted, the first province and its first locality.  Headless
// and on X11.
#include <gtest/gtest.h>

#include <string>

#include "datsismo.h"
#include "dgsis94.h"
#include "dgdatgen.h"
#include "fobra.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

class TrabexSismoLocalidad : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The example job given the NCSE-94 action by locality, its province
    // the one typed.
    void pon_provincia(uint16_t provincia, uint16_t termino)
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_NE(vdefObra.sismo, nullptr);
        vdefObra.sismo->sismo = SIS_NCSE94;
        vdefObra.sismo->sismo_x = CIERTO;
        vdefObra.sismo->sismo_y = CIERTO;
        vdefObra.sismo->sismo_NCSE.datos_por_localidad = CIERTO;
        vdefObra.sismo->sismo_NCSE.provincia_ncse = provincia;
        vdefObra.sismo->sismo_NCSE.termino = termino;
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
    }
    struct Localidad {
        int sismo = -1, provincia = -1, termino = -1;
    };
    static Localidad lee()
    {
        Localidad l;
        con_obra_ejemplo([&](const obra_t &o) {
            if (o.sismo == NULL) return;
            l.sismo = o.sismo->sismo;
            l.provincia = o.sismo->sismo_NCSE.provincia_ncse;
            l.termino = o.sismo->sismo_NCSE.termino;
        });
        return l;
    }
};

TEST_P(TrabexSismoLocalidad, ProvinciaFueraDeLaTablaAvisaYSoloCambiaSiSeAcepta)
{
    VENTANAS_DE_SESION(GetParam());
    for (const bool acepta : {false, true}) {
        SCOPED_TRACE(acepta ? "aceptado" : "cancelado");
        pon_provincia(90, 2);
        ASSERT_EQ(lee().provincia, 90);
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(3, 726);
        g.clic_item(DGDATGEN_DIALOGO, 30);
        if (acepta) g.clic_aceptar(DGSIS94_DIALOGO);
        else g.clic_cancelar(DGSIS94_DIALOGO);
        g.clic_aceptar(DGDATGEN_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const std::string aviso = "La provincia o region 91 guardada en la obra no esta en la tabla de localidades";
        EXPECT_NE((r.ficheros[MENSAJES] + r.ficheros[ERRORES]).find(aviso), std::string::npos)
            << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
        const Localidad l = lee();
        EXPECT_EQ(l.sismo, SIS_NCSE94);
        EXPECT_EQ(l.provincia, acepta ? 0 : 90);
        EXPECT_EQ(l.termino, acepta ? 0 : 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexSismoLocalidad, ::testing::Values("headless", "x11"));

}  // namespace
