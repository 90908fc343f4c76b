// tableta.cpp - pointer source in mouse mode.
#define MODULO_FUENTE "tableta (DIALOGOS)"

#include "tableta.h"

#include "bkteclado.h"
#include "plat_pantalla.h"
#include "raton.h"

static int32_t s_modo = 0;
static char s_ninguno = TD_NINGUNO, s_siempre = TD_SIEMPRE, s_sincambio = TD_SINCAMBIO;
static int32_t s_px = 0, s_py = 0;
static char s_pboton = '0';

static void pon_codigos(void)
{
    s_ninguno = TD_NINGUNO;
    s_siempre = TD_SIEMPRE;
    s_sincambio = TD_SINCAMBIO;
}

void td_modo_raton(void)
{
    s_modo = 0;
    rat_Inicializa();
    pon_codigos();
}

int32_t td_modo(void) { return s_modo; }
BOOL td_puntero_raton(void) { return s_modo == 0 ? CIERTO : bk_RatonActual(); }

char td_posicion(double *x, double *y)
{
    if (!td_puntero_raton()) return td_posicion_tableta(x, y);
    int16_t px, py;
    char b = rat_Posicion(&px, &py);
    if (x != NULL) *x = px;
    if (y != NULL) *y = py;
    return b;
}

char td_posicion_tableta(double *x, double *y)
{
    if (x != NULL) *x = s_px;
    if (y != NULL) *y = s_py;
    return s_pboton;
}

void td_tableta_a_pantalla(double xt, double yt, int16_t *x, int16_t *y)
{
    // without a screen zone of a tablet the point is already in pixels
    if (x != NULL) *x = static_cast<int16_t>(xt);
    if (y != NULL) *y = static_cast<int16_t>(yt);
}

char td_boton_ninguno(void) { return s_ninguno; }
char td_boton_siempre(void) { return s_siempre; }
char td_boton_sin_cambio(void) { return s_sincambio; }

void td_Reinicia(void)
{
    s_modo = 0;
    pon_codigos();
    s_px = s_py = 0;
    s_pboton = '0';
}
