// entpant.cpp - the screen pieces behind the hook table.
#define MODULO_FUENTE "entpant (ENTORNO)"
#include "entpant.h"

#include <cstdio>

#include "atrib.h"
#include "dlgundo.h"
#include "dxcolor.h"
#include "entganch.h"
#include "primitiv.h"
#include "zonas.h"

// Draws the calculator's display, switches the drawing limits off and on, and places these
// functions with dlgu_ejecuta in the hook table. entp_registra_ganchos must run before callers can
// reach them through the table. The limits switched off stay in module state until they are asked
// for again.
void entp_dibuja_display(char operador, const char *numero, char marca)
{
    tguardar();
    int16_t tinta = col_Colores.fgdispteclado, fondo = col_Colores.bgdispteclado;
    if (d_NCOLORES() < 3) {
        tinta = 0;
        fondo = 7;
    }
    tcolor(tinta);
    tfondo(fondo);
    const int16_t x = d_TECLX(), ancho = d_TECLXSIZE(), alto = d_TECLYSIZE();
    const int16_t y = static_cast<int16_t>(d_YSIZE() - d_TECLY() - alto);   // the zone's top row
    gguardar();
    gmodo_normal();
    d_RellenaRectangulo(fondo, x, y, ancho, alto);
    greponer();
    char t[48];
    // '+', "12.5" and 'M' give "+12.5M"; a zero character becomes a blank, and text beyond 47
    // characters is cut.
    snprintf(t, sizeof t, "%c%s%c", operador != 0 ? operador : ' ', numero != NULL ? numero : "", marca != 0 ? marca : ' ');
    d_MueveA(static_cast<int16_t>(x + 2), static_cast<int16_t>(y + (alto - d_FONTY()) / 2));
    d_Texto(t);
    treponer();
}

void entp_limita_a_display(void) { d_ClipTeclado(); }

static int16_t s_cmd = CLIP_NO, s_x1 = 0, s_y1 = 0, s_x2 = 0, s_y2 = 0;   // the limits switched off

BOOL entp_pon_limites_dibujo(BOOL activos)
{
    int16_t cmd, x1, y1, x2, y2;
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    const BOOL antes = cmd != CLIP_NO ? CIERTO : FALSO;
    if (!activos) {
        // Saved only when limits are active, so a second switch-off in a row does not overwrite
        // them with CLIP_NO.
        if (antes) {
            s_cmd = cmd;
            s_x1 = x1;
            s_y1 = y1;
            s_x2 = x2;
            s_y2 = y2;
        }
        d_Clip(CLIP_NO, 0, 0, 0, 0);
    } else if (!antes && s_cmd != CLIP_NO) {
        d_Clip(s_cmd, s_x1, s_y1, s_x2, s_y2);
    }
    return antes;
}

void entp_registra_ganchos(void)
{
    // Starting from the current table keeps the undo-button hook, which is not set here.
    entg_ganchos_t g = *entg_ganchos();
    g.dibuja_display = entp_dibuja_display;
    g.limita_a_display = entp_limita_a_display;
    g.pon_limites_dibujo = entp_pon_limites_dibujo;
    g.dialogo_undo = dlgu_ejecuta;
    entg_registra(&g);
}
