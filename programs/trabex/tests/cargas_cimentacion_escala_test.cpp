// The change of the foundation-load sheet's scale from the composition, on
// the example job calculated whole, from the column-entry mode's plans row: a first run adds
// a foundation-load plan at 1:50 (its units-and-signs drawing switched off
// in CARGCIM.PLT, so the sheet is one plot file) and composes it; a second
// run keeps the composition, takes the drawing menu's scale entry, picks
// the drawing, gives 1:100 in the scale dialog and saves on closing.  The
// sheet's plot file "CARCIM01" is drawn again by the program at the new
// divisor: its outline in the composition's contour file shrinks between
// the plan's ratio 50/100 and the labels' text factor 0.75, and the plan
// list's entry holds 100.  Headless and X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cambesc.h"
#include "defplano_opc.h"
#include "dlgcomp.h"
#include "dlgselpl.h"
#include "lumbra.h"
#include "plat_entrada.h"
#include "polig.h"
#include "polig_c.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "camino_trabex.h"
#include "prueba_calculo_compartido.h"
#include "sesion_obra_nueva.h"
#include "tipopl.h"
#include "tplopc.h"
#include "velkidx.h"
#include "velkspy.h"
#include "ventanas_sesion.h"

namespace {

namespace fs = std::filesystem;

const int16_t S = DLGSELPL_DIALOGO;
const char *const COMPOSICION = "/usr/VELK/Q8W/DATOS";

class TrabexEscalaCargasCimentacion : public CaminoTrabex, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        CaminoTrabex::SetUp();
        // the sheet needs the calculation's results: the slab bar drawings' calculated job
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "dibujo_barras_losas", [this] {
            GuionSesion g = guion_calcula();
            g.cierra().clic_aceptar(-1);
            ResultadoSesion r = corre_lanzador(sesion_guardada(g, "calculo.log"), "headless", true);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        }));
        prueba_instala_perifericos(unidad);
        fs::remove(datos / "EJEMPLO.DAT" / "LPL.LPL");
        defplano_cargcim_t c;
        defplano_cargcim_defecto(&c);
        c.con_unidades_y_signos = FALSO;
        ASSERT_TRUE(defplano_graba_cargcim(&c));
    }
    static void teclea(GuionSesion &g, int16_t dialogo, int16_t item, const char *texto)
    {
        g.clic_item(dialogo, item).tecla_item(dialogo, item, PLAT_VK_END);
        for (int i = 0; i < 6; i++) g.tecla_item(dialogo, item, PLAT_VK_BACK);
        g.teclas_item(dialogo, item, texto);
    }
    // Column-entry row 26: a foundation-load plan at 1:50 on the DXF device
    // (the device cell's pop-up), composed; the composition closed.
    static GuionSesion compone()
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);
        g.clic_item(S, DLGSELPL_MAS);
        for (int i = 0; i < 2; i++) g.clic_celdas(S, DLGSELPL_LISTA, 30, 3, 100, 100);   // the kind cell
        g.elige_popup(S, DLGSELPL_POPUP_CELDA, 5);   // foundation loads
        teclea(g, S, DLGSELPL_ESCALA, "50");
        g.clic_item(S, DLGSELPL_CIM_POSICION);   // no setting-out lines over the sheet
        g.clic_celdas(S, DLGSELPL_LISTA, 78, 3, 100, 100).clic_celdas(S, DLGSELPL_LISTA, 78, 3, 100, 100);
        g.elige_popup(S, DLGSELPL_POPUP_CELDA, 2);   // the DXF device
        g.clic_aceptar(S);
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The kept composition; the drawing menu's scale entry on the drawing in
    // the middle of the view, the divisor typed; closed and saved.
    static GuionSesion reescala(const char *divisor)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);
        g.clic_aceptar(S);
        g.clic_aceptar(-1);   // "#1762#": the composition of the first run is kept
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 2);
        g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 50, 50, 100, 100);
        teclea(g, DGCAMBES_DIALOGO, 7, divisor);
        g.clic_aceptar(DGCAMBES_DIALOGO);
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.clic_aceptar(-1);   // "#2565#": save the changes? yes
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The composition's one drawing: its plot file and its outline's size
    // in the contour file (cm).
    void dibujo(std::string *fichero, double *ancho, double *alto)
    {
        std::vector<lumbra_distribucion_leida_t> leida;
        std::string error;
        ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida, &error)) << error;
        ASSERT_EQ(leida.size(), 1u);
        ASSERT_EQ(leida[0].hojas.size(), 1u);
        ASSERT_EQ(leida[0].hojas[0].dibujos.size(), 1u);
        *fichero = leida[0].hojas[0].dibujos[0].fichero;
        idx_fichero_t *c = idx_abre((std::string(COMPOSICION) + "/CONTORNO").c_str(), IDX_FICH_LECTURA, FALSO);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(idx_abre_nivel_lectura(c));
        std::string clave = *fichero;
        if (clave.size() >= 2 && clave[1] == ':') clave = clave.substr(2);
        char *rellena = idx_clave_rellena(c, clave.c_str());
        array_t *poli = nullptr;
        char *nombre = nullptr;
        const BOOL leido = polig_lee_idx(c, rellena, &poli, &nombre);
        mem_free(rellena);
        if (nombre != nullptr) mem_free(nombre);
        idx_cierra_nivel_lectura(c);
        idx_cierra_abierto(c);
        ASSERT_TRUE(leido) << clave;
        double x0, y0, x1, y1;
        polig_limites(poli, &x0, &y0, &x1, &y1);
        arr_Destruir(poli);
        *ancho = x1 - x0;
        *alto = y1 - y0;
    }
    // The divisor of the list's foundation-load entry.
    int32_t divisor_de_la_lista()
    {
        tipo_plano_t t = {};
        uint16_t c = 0, r = 0;
        tpl_error_t e = {};
        int32_t d = -1;
        if (tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t, 3, 0, 3, 4, &c, &r, 1, &e))
            for (int32_t i = 0; i < t.numero; i++)
                if (t.lista[i].tipo == CARGAS_CIMENTACION) d = t.lista[i].u.pl_cargas_cim.divEscala;
        tpl_libera_tipo_plano(&t);
        return d;
    }
};

TEST_P(TrabexEscalaCargasCimentacion, LaHojaDeCargasAOtraEscalaVuelveALaComposicion)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre_lanzador(compone(), GetParam(), true);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::string fichero;
    double ancho = 0, alto = 0;
    dibujo(&fichero, &ancho, &alto);
    ASSERT_GT(ancho, 0);
    EXPECT_NE(fichero.find("CARCIM01"), std::string::npos) << fichero;
    EXPECT_EQ(divisor_de_la_lista(), 50);

    r = corre_lanzador(reescala("100"), GetParam(), true);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no se puede dibujar de nuevo"), std::string::npos) << r.ficheros[MENSAJES];
    std::string despues;
    double ancho2 = 0, alto2 = 0;
    dibujo(&despues, &ancho2, &alto2);
    EXPECT_EQ(despues, fichero);
    // from 1:50 to 1:100 the plan's lengths halve on paper, while the labels'
    // texts shrink only by the size factor of the scale (1 up to 1:50, 0.75 up
    // to 1:100): the outline lies between half and three quarters of its size
    for (double k : {ancho2 / ancho, alto2 / alto}) {
        EXPECT_GE(k, 0.5 - 0.01) << ancho << " x " << alto << " -> " << ancho2 << " x " << alto2;
        EXPECT_LE(k, 0.75 + 0.01) << ancho << " x " << alto << " -> " << ancho2 << " x " << alto2 << "\n"
                                  << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    }
    EXPECT_EQ(divisor_de_la_lista(), 100);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEscalaCargasCimentacion, ::testing::Values("headless", "x11"));

}   // namespace
