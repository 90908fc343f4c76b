// The shell started with the environment's modules behind its tables: the
// input machinery reads the shell's real state, the forward slots reach the
// real modules, a slot filled before the start stays, and the display and
// undo hooks are the display module's.
#include "prueba_entorno.h"

#include "calc2.h"
#include "entcable.h"
#include "entestad.h"
#include "entganch.h"
#include "entpant.h"
#include "entprox.h"
#include "mmzoom.h"
#include "redibuja.h"
#include "vplpanta.h"

namespace {

class Cableado : public PruebaEntorno {};

TEST_F(Cableado, LaEntradaLeeElEstadoDeLaLineaDeEstado)
{
    arranca();
    EXPECT_DOUBLE_EQ(ente_paso(), ls_paso());
    ls_siguiente_paso();
    EXPECT_DOUBLE_EQ(ente_paso(), ls_paso());

    EXPECT_FALSE(ls_hay_origen());
    EXPECT_EQ(ente_punto_origen().x, ENTE_SIN_PUNTO);
    punto_t o = {2.5, -1.0};
    ls_pon_punto_origen(&o);
    EXPECT_DOUBLE_EQ(ente_punto_origen().x, 2.5);
    EXPECT_DOUBLE_EQ(ente_punto_origen().y, -1.0);

    EXPECT_FALSE(ente_modo_zoom());
    ls_zoom_on();
    EXPECT_TRUE(ente_modo_zoom());
    ente_zoom_off();
    EXPECT_FALSE(ls_zoom_activo());

    EXPECT_EQ(ente_modo_coordenadas(), ENTE_ABSOLUTO);
}

TEST_F(Cableado, LaZonaYElPuntoDeLaPulsacionSonLosDelPuntero)
{
    arranca();
    // the middle of the drawing zone
    int x = d_PANTX() + d_PANTXSIZE() / 2, y = d_YSIZE() - (d_PANTY() + d_PANTYSIZE() / 2);
    mueve(x, y);
    EXPECT_EQ(ente_zona_pulsacion(), ENTE_ZONA_DIBUJO);
    const punto_t *p = menu_punto_pulsacion();
    ASSERT_NE(p, nullptr);
    punto_t q = ente_punto_pulsacion();
    EXPECT_DOUBLE_EQ(q.x, p->x);
    EXPECT_DOUBLE_EQ(q.y, p->y);
    // the status line
    mueve(d_PANTX() + 5, d_YSIZE() - 3);
    EXPECT_EQ(ente_zona_pulsacion(), menu_zona_pulsacion());
}

static int s_redibujos = 0;
static void cuenta_redibujo(void) { s_redibujos++; }

TEST_F(Cableado, LosHuecosLlevanALosModulosYLoRegistradoAntesSeQueda)
{
    entx_ganchos_t g = {};
    g.ls_redibuja = cuenta_redibujo;
    entx_registra(&g);
    arranca();
    const entx_ganchos_t *t = entx_ganchos();
    EXPECT_EQ(t->ls_redibuja, cuenta_redibujo);
    EXPECT_EQ(t->ls_ventana_mitad, ls_ventana_mitad);
    EXPECT_EQ(t->mm_ventana_inicial, mm_ventana_inicial);
    EXPECT_EQ(t->c2_reinicia, c2_reinicia);
    EXPECT_EQ(t->vplpanta_cierra_entorno, vplpanta_cierra_entorno);
    for (auto f : {(void *)t->c2_entrada_teclado, (void *)t->c2_punto_tecleado, (void *)t->c2_valor_tecleado,
                   (void *)t->rf_evento, (void *)t->mm_evento_zoom, (void *)t->dxc_inicia,
                   (void *)t->cfe_DlogConfiguracion, (void *)t->vplpanta_abre_entorno, (void *)t->ses_InicSesiones,
                   (void *)t->ses_SesionVentanas, (void *)t->ses_SesionMenu, (void *)t->ses_SesionLinStat})
        EXPECT_NE(f, nullptr);
    // the window's paint of the drawing goes through the slot
    s_redibujos = 0;
    ent_redibuja_dibujo();
    EXPECT_EQ(s_redibujos, 1);
    // the screen plan channel is open while the shell runs
    EXPECT_NE(vplpanta_pantalla_entorno(), nullptr);

    // the display and the undo dialog are the display module's
    EXPECT_EQ(entg_ganchos()->dibuja_display, entp_dibuja_display);
    EXPECT_EQ(entg_ganchos()->pon_limites_dibujo, entp_pon_limites_dibujo);
    EXPECT_NE(entg_ganchos()->dialogo_undo, nullptr);
    EXPECT_NE(entg_ganchos()->actualiza_undo_redo, nullptr);
}

TEST_F(Cableado, SinPuntoTecleadoNoHayPuntoNiValor)
{
    arranca();
    EXPECT_EQ(entx_ganchos()->c2_punto_tecleado(CIERTO), nullptr);
    EXPECT_EQ(entx_ganchos()->c2_valor_tecleado(), DBL_MAX);
    entx_ganchos()->c2_punto_tecleado(FALSO);   // resets only
}

TEST_F(Cableado, LaVistaAnteriorVuelveALaVentanaPrevia)
{
    arranca();
    double ox, oy, ex, ey;
    esc_GetVentanaMetros(&ox, &oy, &ex, &ey);
    punto_t a = {ox + (ex - ox) / 4, oy + (ey - oy) / 4}, b = {ox + (ex - ox) / 2, oy + (ey - oy) / 2};
    mm_pon_ventana(p_crea(a.x, a.y), p_crea(b.x, b.y));
    esc_CambiaVentanaPantalla(&a, &b);
    entx_ganchos()->ls_vista_anterior();
    double ox2, oy2, ex2, ey2;
    esc_GetVentanaMetros(&ox2, &oy2, &ex2, &ey2);
    // back from the zoomed window to the one the shell started with
    EXPECT_NEAR(ex2 - ox2, ex - ox, 1e-6);
    EXPECT_NEAR(ey2 - oy2, ey - oy, 1e-6);
    EXPECT_NEAR(ox2, ox, 1e-6);
}

}   // namespace
