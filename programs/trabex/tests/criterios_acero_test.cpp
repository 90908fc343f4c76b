// TRABEX's steel types (dialog 4114, button 44 of the general data of the
// column-entry mode) on the example job driven by a recorded session: the
// tie reinforcement of columns (button 26, dialog 4026) with the foot zone
// marked and accepted, the question whether the code keeps it as its
// default answered no; the punching table of normal floors (button 37, its
// editor 4178) given one diameter more and accepted, storing the installed
// table as the editor asks.  The job saved on leaving the mode holds both;
// the code's installed column and beam options are as they were (headless
// and, where Xvfb is installed, on X11).  The beam series list from the
// same dialog, a series added.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dgdatgen.h"
#include "fobra.h"
#include "obra.h"
#include "opccalc.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "tabrec.h"
#include "unidad_trabex.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

class TrabexCriteriosDeAceros : public SesionEjemplo {
protected:
    struct Estado {
        bool leida = false;
        int norma = 0;
        BOOL pie = FALSO;
        std::vector<uint16_t> punzonamiento;   // the diameters of the normal floors' punching table
        uint16_t numTabla = TAB_SIN_NUMERO;
    };
    Estado lee()
    {
        Estado e;
        con_obra_ejemplo([&](const obra_t &o) {
            e.leida = true;
            e.norma = o.normaHorm;
            if (o.datosRes.opcPil != NULL) e.pie = o.datosRes.opcPil->refuerzo_estribos_pie;
            const tabla_armado_t *t = o.datosRes.tablaPunz;
            if (t != NULL) {
                e.punzonamiento.assign(t->diametros.indDiam, t->diametros.indDiam + t->diametros.numDiams);
                e.numTabla = t->numTabla;
            }
        });
        return e;
    }
    // The installed option files of the code, as bytes ("(none)" when absent).
    std::string fichero(char *nombre) const
    {
        const std::filesystem::path p = unidad.en(nombre + 1);
        cad_libera(nombre);
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : "(none)";
    }
    void corre_y_comprueba(const char *ventanas)
    {
        const Estado antes = lee();
        ASSERT_TRUE(antes.leida);
        ASSERT_FALSE(antes.pie);
        ASSERT_FALSE(antes.punzonamiento.empty());
        // the first diameter of the series the table lacks
        uint16_t nuevo = 0;
        while (std::find(antes.punzonamiento.begin(), antes.punzonamiento.end(), nuevo) != antes.punzonamiento.end())
            nuevo++;
        const std::string pil = fichero(opccalc_nombre_opcpil(antes.norma));
        const std::string vig = fichero(opccalc_nombre_opcvigas(antes.norma));

        GuionSesion g;
        abre_tipos_de_acero(g);
        g.clic_item(4114, 26).clic_item(4026, 4).clic_aceptar(4026);
        g.clic_cancelar(-1);   // "#381#": no
        g.clic_item(4114, 37).clic_item(4178, (int16_t)(8 + nuevo)).clic_aceptar(4178);
        if (antes.numTabla != TAB_SIN_NUMERO) g.clic_aceptar(-1);   // the installed table stored
        ResultadoSesion r = cierra_tipos_de_acero_y_corre(g, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

        const Estado despues = lee();
        ASSERT_TRUE(despues.leida);
        EXPECT_TRUE(despues.pie);
        std::vector<uint16_t> esperado = antes.punzonamiento;
        esperado.push_back(nuevo);
        std::sort(esperado.begin(), esperado.end());
        EXPECT_EQ(despues.punzonamiento, esperado);
        EXPECT_EQ(fichero(opccalc_nombre_opcpil(antes.norma)), pil);
        EXPECT_EQ(fichero(opccalc_nombre_opcvigas(antes.norma)), vig);
    }
};

TEST_F(TrabexCriteriosDeAceros, EstribosDePilaresYTablaDePunzonamiento) { corre_y_comprueba("headless"); }

TEST_F(TrabexCriteriosDeAceros, EstribosDePilaresYTablaDePunzonamientoEnX11)
{
    VENTANAS_DE_SESION("x11");
    corre_y_comprueba("x11");
}

// Button 7 of the steel types opens the normal beams' series list (dialog
// 4166); its add button (the first image beside the list) appends a
// series, kept by the job saved on leaving the mode, the foundation beams'
// series untouched.  (The floor program takes a job back only with one
// series of foundation beams, so the session adds none of those.)
TEST_F(TrabexCriteriosDeAceros, UnaSerieDeVigasAnyadida)
{
    auto series = [&](uint16_t *normales, uint16_t *cimentacion) {
        return con_obra_ejemplo([&](const obra_t &o) {
            *normales = o.datosRes.VigasNormales.numSeries;
            *cimentacion = o.datosRes.VigasCimentacion.numSeries;
        });
    };
    uint16_t n0 = 0, c0 = 0, n1 = 0, c1 = 0;
    ASSERT_TRUE(series(&n0, &c0));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(DGDATGEN_DIALOGO, 44);
    g.clic_item(4114, 7).clic_item(4166, 2).clic_aceptar(4166);
    g.clic_aceptar(4114).clic_aceptar(DGDATGEN_DIALOGO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    ASSERT_TRUE(series(&n1, &c1));
    EXPECT_EQ(n1, n0 + 1);
    EXPECT_EQ(c1, c0);
}

}   // namespace
