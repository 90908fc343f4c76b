// The example job's reinforcement tables against the installed ones when
// the column-entry mode opens it, driven by recorded sessions.  A job
// table that differs from the installed table it is tied to is a question
// to the user; a test run answers it "keep the job's table", which unties
// it from the installed file (its number goes) and keeps its entries.  The
// job is written when the mode is left, so the answer is in the job read
// back.  A table equal to the installed one asks nothing and stays tied;
// the floor mode alone compares nothing.
#include <gtest/gtest.h>

#include <string>

#include "fobra.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "tabrec.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";

// What the job on the drive holds of its column table.
struct TablaPilares {
    bool hay = false;
    uint16_t numero = TAB_SIN_NUMERO;
    double ancho = 0.0;   // the largest width of its first rectangular entry
};

// Into the column-entry mode (row 3 of the floor mode's first menu) and out
// with its last row, or the floor mode alone; the window closed and the
// exit question accepted.
GuionSesion sesion(bool modo)
{
    GuionSesion g;
    if (modo) {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(30, 745);
    }
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

class TrabexTablasObra : public SesionEjemplo {
protected:
    TablaPilares tabla()
    {
        TablaPilares t;
        con_obra_ejemplo([&](const obra_t &o) {
            const tabla_armado_t *p = o.datosRes.tablaPil;
            if (p == nullptr || p->pil.numEntradasR == 0) return;
            t.hay = true;
            t.numero = p->numTabla;
            t.ancho = p->pil.listaR[0].dimXMax;
        });
        return t;
    }
    // The job's column table made to differ from the installed one.
    void cambia_tabla()
    {
        ASSERT_TRUE(con_obra_ejemplo([](obra_t &o) {
            ASSERT_NE(o.datosRes.tablaPil, nullptr);
            o.datosRes.tablaPil->pil.listaR[0].dimXMax += 0.05;
            obra_graba(&o);
        }));
    }
    void compara(const char *ventanas);
};

void TrabexTablasObra::compara(const char *ventanas)
{
    const TablaPilares inicial = tabla();
    ASSERT_TRUE(inicial.hay);
    ASSERT_LT(inicial.numero, TAB_MAX_TABLAS) << "the example's column table is tied to an installed one";
    const struct {
        const char *caso;
        bool cambiada, modo, atada;
    } CASOS[] = {
        {"equal, the mode opens it", false, true, true},
        {"different, the floor mode alone", true, false, true},
        {"different, the mode opens it", true, true, false},
    };
    for (const auto &c : CASOS) {
        SCOPED_TRACE(c.caso);
        if (c.cambiada) cambia_tabla();
        const TablaPilares antes = tabla();
        ResultadoSesion r = corre(sesion(c.modo), ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
        const TablaPilares despues = tabla();
        ASSERT_TRUE(despues.hay);
        EXPECT_EQ(despues.numero, c.atada ? inicial.numero : TAB_SIN_NUMERO);
        EXPECT_DOUBLE_EQ(despues.ancho, antes.ancho);   // the job's entries kept either way
    }
}

TEST_F(TrabexTablasObra, LaEntradaEnElModoComparaLasTablasDeLaObra) { compara("headless"); }

TEST_F(TrabexTablasObra, LaEntradaEnElModoComparaLasTablasDeLaObraEnX11)
{
    VENTANAS_DE_SESION("x11");
    compara("x11");
}

}  // namespace
