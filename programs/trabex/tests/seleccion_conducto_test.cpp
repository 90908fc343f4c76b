// The mark of a horizontal duct while its section dialog (4120) is open,
// from TRABEX: on a duct job, the column-entry mode's duct row in a group
// view picks the duct and the dialog is cancelled; the program is then
// closed while the plan shows.  The plan's last picture shows the duct in
// the colour of a run that never opened the dialog (the mark taken away
// again), and the job the program wrote is the same byte for byte (the
// mark is no part of the job file).  The program is the build whose switch
// to the mode opens the last duct job (as the duct sessions run it).
// Headless and on an X server.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cotas.h"
#include "entpil.h"
#include "epobra.h"
#include "fobra.h"
#include "fopcion.h"
#include "obra.h"
#include "obracond.h"
#include "obrafich.h"
#include "obragrup.h"
#include "prueba_sesion.h"
#include "sesion_conductos.h"
#include "sesion_ejemplo.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const int16_t SECCION = 4120;

class TrabexSeleccionConducto : public SesionConductos {
protected:
    // The session by the build of the program whose switch to the
    // column-entry mode opens the last duct job, the window's last picture
    // and its zones kept with the run.
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return corre_programa(TRABEX_CONDUCTOS, g, ventanas, false, true);
    }

    // Into the mode, the plan at 30 pixels a metre, the duct row (7) in the
    // view of group 1 with its edit option; with dialogo, the duct picked
    // beside it and its section dialog cancelled; the window closed while
    // the plan shows.
    static GuionSesion guion(bool dialogo)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.ventana(-1.0, -1.0, 8.0, 6.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(7, 730).clic_item(4118, 4).elige_popup(4118, 5, 0).clic_aceptar(4118);
        g.clic_item(-1, 1);
        if (dialogo) g.clic_en_planta(2.0, 0.1).clic_cancelar(SECCION);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }

    struct Corrida {
        ResultadoSesion r;
        std::vector<uint32_t> conducto;   // the pixels about a point of the duct
        std::string obra;                 // the job file the program left
    };
    Corrida corre_guion(bool dialogo, const char *ventanas)
    {
        Corrida c{corre(guion(dialogo), ventanas), {}, {}};
        EXPECT_EQ(c.r.codigo, 0) << c.r.ficheros[ERRORES] << c.r.ficheros[MENSAJES];
        EXPECT_EQ(c.r.ficheros[ERRORES], "");
        EXPECT_EQ(c.r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << c.r.ficheros[MENSAJES];
        CapturaPlano p(c.r);
        EXPECT_TRUE(p.leida());
        if (p.leida()) {
            // the plan as the mode left it shows the duct's first metre
            EXPECT_TRUE(p.tinta(1.0, 0.0, 0.05)) << "the duct on the plan";
            c.conducto = p.zona(1.0, 0.0, 0.05);
        }
        c.obra = bytes_obra();
        return c;
    }

    // The job file's bytes, read through the suite's paths.
    std::string bytes_obra() const
    {
        std::string b;
        FILE *f = lc_fopen(ruta_.c_str(), "rb", "seleccion_conducto_test", __LINE__);
        if (f == NULL) return b;
        char t[4096];
        for (size_t n; (n = fread(t, 1, sizeof t, f)) > 0;) b.append(t, n);
        fclose(f);
        return b;
    }

    void compara(const char *ventanas)
    {
        const Corrida sin = corre_guion(false, ventanas);
        escribe_obra();
        const Corrida con = corre_guion(true, ventanas);
        ASSERT_FALSE(sin.conducto.empty());
        EXPECT_EQ(con.conducto, sin.conducto) << "the duct is left marked";
        EXPECT_FALSE(con.obra.empty());
        EXPECT_TRUE(con.obra == sin.obra) << "the job file differs";
    }
};

TEST_F(TrabexSeleccionConducto, ElDialogoDeLaSeccionNoDejaMarcadoElConducto) { compara("headless"); }

TEST_F(TrabexSeleccionConducto, ElDialogoDeLaSeccionNoDejaMarcadoElConductoEnX11)
{
    VENTANAS_DE_SESION("x11");
    compara("x11");
}
}  // namespace
