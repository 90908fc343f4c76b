// Tests of the floor plan's contours row: after the contour list it hands
// back to the option that was running, when there is one the menu offers.
#include "mvcont.h"

#include <gtest/gtest.h>

#include "bucledlg.h"
#include "ctrlmenu.h"
#include "dialogos.h"
#include "entestad.h"
#include "ep2menu.h"
#include "iniu.h"
#include "opcont.h"
#include "opciones.h"
#include "prueba_fp_grupos.h"
#include "prueba_menus_a.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "textuni.h"
#include "velkconf.h"
#include "velkmsg.h"

namespace {

int s_listas = 0;
int16_t acepta_lista(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, nullptr);
    s_listas++;
    dlg_TerminaDlog(1);
    return 1;
}

int16_t zona() { return ENTE_ZONA_DIBUJO; }
void punto(punto_t *p) { *p = {0, 0}; }

class FilaContornos : public PruebaFpGrupos {
protected:
    pantalla_planta_t pantalla_;
    int idioma_ = 0;
    void SetUp() override
    {
        PruebaFpGrupos::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the resources' language
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        res_InicRecursos(EP_RECURSOS, 1);   // the contour list's texts and dialog
        prueba_menus_a(zona, punto);
        opcont_pon_observador(acepta_lista);
        s_listas = 0;
    }
    void TearDown() override
    {
        opcont_pon_observador(nullptr);
        opcont_reinicia();
        ctrlm_reinicia();
        ente_reinicia();
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        Internacional.idioma = idioma_;
        PruebaFpGrupos::TearDown();
    }
    static int fila()
    {
        int m = 0, f = 0;
        ctrlm_opcion_actual(&m, &f);
        return m < 0 ? -1 : 100 * m + f;
    }
};

// The row after the information row: that row runs again (1); with no row
// before it, or the one before now off, the row just ends (-1).  Either
// way the list was shown once.
TEST_F(FilaContornos, VuelveALaOpcionQueCorriaSiElMenuLaOfrece)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    struct caso_t {
        const char *que;
        int anterior;   // row running before, -1 none
        bool apagada;   // that row is off when the contours row ends
        int resultado, fila;
    } casos[] = {
        {"information row before", 13, false, 1, 13},
        {"nothing before", -1, false, -1, 22},
        {"row before switched off", 13, true, -1, 22},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        ctrlm_reinicia();
        const opcion_menu_t *m[2] = {iniu_menu_A(0), iniu_menu_A(1)};
        ctrlm_pon_menus(m);
        menus[0][13].selec = MENU_HABILITADA;
        menus[0][OP_CONTORNOS].selec = MENU_HABILITADA;
        if (c.anterior >= 0) ctrlm_activa_opcion(0, c.anterior, pl);
        ctrlm_activa_opcion(0, OP_CONTORNOS, pl);
        if (c.apagada) menus[0][13].selec = MENU_DESHABILITADA;
        s_listas = 0;
        EXPECT_EQ(mv_mostrar_contornos('0', OP_CONTORNOS, pl), c.resultado);
        EXPECT_EQ(s_listas, 1);
        EXPECT_EQ(fila(), c.fila);
        EXPECT_EQ(mv_mostrar_contornos('0', -1, pl), -1);   // ended from outside: nothing shown
        EXPECT_EQ(s_listas, 1);
    }
}

}   // namespace
