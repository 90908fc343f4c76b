// planfpx.cpp - the plot file of a floor-plan sheet and its drawing lists.
#include "planfpx.h"

#include <cmath>
#include <cstring>

#include "micono.h"
#include "plotvars.h"
#include "punto.h"
#include "servplan.h"
#include "veassert.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "velkstr.h"

// Keeps the colour and pen tables of the plan being drawn and writes drawing lists and single
// texts to a plot channel with them. Every way of opening ends in fpx_usa_salida, which installs
// the tables; the drawing calls then read them until fpx_suelta_salida clears them. Each list
// function sets the attributes it is given, then walks its list and scales the points by the sheet
// divisor. The channel itself is not kept here, so callers pass it to each call; only whether it
// was made here is remembered.
#define MODULO_FUENTE "planfpx (DIBUJO)"

static BYTE *s_fpxColores = NULL;
static int8_t *s_debug_plumas = NULL;
static BOOL s_propia = FALSO;   // the channel was made here

// Rows run from 0 to PLV_NUM_ELEMENTOS - 1; this test stands before each index into the borrowed
// tables.
static BOOL fila_valida(int n) { return n >= 0 && n < PLV_NUM_ELEMENTOS; }

/* ---------------------------------------------------------------- the plan */

void fpx_usa_salida(vplan_salida_t *salida, BYTE *colores, int8_t *debug_plumas)
{
    (void)salida;
    ASERTO_PUNTERO(colores);
    s_fpxColores = colores;
    s_debug_plumas = debug_plumas;
    s_propia = FALSO;
}

void fpx_suelta_salida(void)
{
    s_fpxColores = NULL;
    s_debug_plumas = NULL;
    s_propia = FALSO;
}

vplan_salida_t *fpx_abre_fichero(const char *ruta, BYTE *colores, int8_t *debug_plumas)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL || ruta[0] == '\0') return NULL;
    vplan_salida_t *salida = vplan_crea_salida_fpl(ruta);
    fpx_usa_salida(salida, colores, debug_plumas);
    // Must come after fpx_usa_salida, which resets the flag; set earlier, the mark would be lost
    // and fpx_cierra_plano would leave the file open.
    s_propia = salida != NULL;
    return salida;
}

vplan_salida_t *fpx_abre_plano(const char *nombre, BYTE *colores, int8_t *debug_plumas)
{
    const sp_servicios_t *sv = sp_servicios();
    if (sv->nombre_fichero_fpl == NULL) return NULL;   // the construction drawings are not there
    char *ruta = sv->nombre_fichero_fpl(nombre);
    vplan_salida_t *salida = ruta != NULL ? fpx_abre_fichero(ruta, colores, debug_plumas) : NULL;
    // The path string belongs to this function and is freed whether or not the file could be
    // opened.
    if (ruta != NULL) cad_libera(ruta);
    return salida;
}

BOOL fpx_cierra_plano(vplan_salida_t *salida)
{
    ASERTO_PUNTERO(s_fpxColores);
    // Copied first, because fpx_suelta_salida clears the flag that decides whether the channel is
    // closed here.
    BOOL propia = s_propia;
    fpx_suelta_salida();
    if (propia && salida != NULL) return vplan_cierra_salida(salida);
    return CIERTO;
}

BOOL fpx_plano_abierto(void) { return s_fpxColores != NULL; }

/* ---------------------------------------------------------------- attributes */

static void pon_pluma_y_color(vplan_salida_t *salida, BYTE pluma, int16_t ncapa)
{
    vplan_pon_pluma(salida, pluma);
    // The colour follows the layer, not the pen; for a layer outside the table the channel keeps
    // the colour it had.
    if (s_fpxColores != NULL && fila_valida(ncapa)) vplan_pon_color(salida, s_fpxColores[ncapa]);
}

// Layer ncapa current; a pen other than FPX_SIN_PLUMA must be the layer's own.
static void atributos_capa(vplan_salida_t *salida, BYTE pluma, int16_t ncapa)
{
    ASERTO(ncapa >= 0);
    ASERTO_PUNTERO(s_fpxColores);
    // The layer goes out as one byte, so larger numbers are skipped: 300 would wrap to layer 44.
    if (ncapa >= 0 && ncapa <= 253) vplan_pon_capa(salida, (BYTE)ncapa);
    // Without a pen only the layer changes; pen and colour stay as last set on the channel.
    if (pluma == FPX_SIN_PLUMA) return;
    ASERTO(pluma > 0 && pluma <= 4);
    if (s_debug_plumas != NULL && fila_valida(ncapa)) ASERTO(pluma == s_debug_plumas[ncapa]);
    pon_pluma_y_color(salida, pluma, ncapa);
}

void fpx_activa_elemento(vplan_salida_t *salida, int16_t indPluma, int16_t indCapa, const BYTE *plumas)
{
    ASERTO_PUNTERO(s_fpxColores);
    BOOL fila = fila_valida(indCapa) && plvElementos != NULL;
    ASERTO_TEXTO(fila && plvElementos[indCapa].capa != NULL, "(plvElementos[indCapa].capa) != NULL");
    int16_t n = plv_capa(indCapa);
    // A row without a usable layer number changes nothing, neither pen nor colour.
    if (n < 0) return;
    vplan_pon_capa(salida, (BYTE)n);
    if (plumas != NULL && fila_valida(indPluma)) vplan_pon_pluma(salida, plumas[indPluma]);
    if (s_fpxColores != NULL && fila_valida(n)) vplan_pon_color(salida, s_fpxColores[n]);
}

/* ---------------------------------------------------------------- lists */

int fpx_dibuja_lista(vplan_salida_t *salida, lista_t *lista, char tipo, BYTE pluma, int16_t ncapa,
                     uint16_t divEscala)
{
    ASERTO(tipo == 'L' || tipo == 'C' || tipo == 'T');
    ASERTO(ncapa >= 0);
    switch (tipo) {
    case 'L': fpx_dibuja_segmentos(salida, lista, pluma, ncapa, divEscala); break;
    case 'C': fpx_dibuja_circulos(salida, lista, pluma, ncapa, divEscala); break;
    case 'T': fpx_dibuja_textos(salida, lista, pluma, ncapa, divEscala); break;
    default: break;
    }
    return 1;
}

// Calls f with each pair of consecutive points; an unpaired last one is left out.
template <class F> static void por_pares(lista_t *lista, F f)
{
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista)) {
        nodo_lista_t *m = l_siguiente(n, lista);
        if (m == NULL) break;
        f(static_cast<const punto_t *>(l_dato(n)), static_cast<const punto_t *>(l_dato(m)));
        // Jumps to the second point of the pair so that the loop step lands on the next pair: five
        // points give two calls.
        n = m;
    }
}

// A divisor of 0 counts as 1, which avoids dividing by zero.
static double divisor(uint16_t divEscala) { return divEscala > 0 ? (double)divEscala : 1.0; }

void fpx_dibuja_segmentos(vplan_salida_t *salida, lista_t *lista, BYTE pluma, int16_t ncapa, uint16_t divEscala)
{
    // Set before the list is tested, so a NULL list still leaves the channel on this layer and
    // pen.
    atributos_capa(salida, pluma, ncapa);
    if (lista == NULL) return;
    const double d = divisor(divEscala);
    por_pares(lista, [&](const punto_t *a, const punto_t *b) { vplan_linea(salida, a->x / d, a->y / d, b->x / d, b->y / d); });
}

void fpx_dibuja_circulos(vplan_salida_t *salida, lista_t *lista, BYTE pluma, int16_t ncapa, uint16_t divEscala)
{
    // Circles need a real pen from 1 to 4; FPX_SIN_PLUMA gets no special treatment here.
    ASERTO(pluma > 0 && pluma <= 4);
    ASERTO(ncapa >= 0);
    ASERTO_PUNTERO(s_fpxColores);
    if (ncapa >= 0 && ncapa <= 253) vplan_pon_capa(salida, (BYTE)ncapa);
    if (s_debug_plumas != NULL && fila_valida(ncapa)) ASERTO(pluma == s_debug_plumas[ncapa]);
    pon_pluma_y_color(salida, pluma, ncapa);
    if (lista == NULL) return;
    const double d = divisor(divEscala);
    por_pares(lista, [&](const punto_t *c, const punto_t *r) { vplan_circulo(salida, c->x / d, c->y / d, r->x / d); });
}

void fpx_dibuja_textos(vplan_salida_t *salida, lista_t *lista, BYTE pluma, int16_t ncapa, uint16_t divEscala)
{
    if (pluma != FPX_SIN_PLUMA) {
        ASERTO(ncapa >= 0 && pluma > 0 && pluma <= 4);
        // Pen and colour are set once for the whole list; each text is then drawn with
        // FPX_SIN_PLUMA and sets just its layer.
        pon_pluma_y_color(salida, pluma, ncapa);
    }
    if (lista == NULL) return;
    for (nodo_lista_t *n = l_primero(lista); n != NULL; n = l_siguiente(n, lista))
        fpx_dibuja_texto(salida, static_cast<const ptx_t *>(l_dato(n)), FPX_SIN_PLUMA, ncapa, divEscala);
}

int fpx_dibuja_texto(vplan_salida_t *salida, const ptx_t *ptx, BYTE pluma, int16_t ncapa, uint16_t divEscala)
{
    atributos_capa(salida, pluma, ncapa);
    if (ptx == NULL || ptx->punto == NULL) return 1;
    const double d = divisor(divEscala);
    const double k = cos(ptx->angulo), s = sin(ptx->angulo);
    const double h = ptx->altura, m = h / 2;
    // Half the box length, counting one text height per character. "ABCD" with height 20 at angle
    // 0 gives w = 40 and m = 10, so the centre lies 40 right of and 10 above the point.
    const double w = (ptx->texto != NULL ? (double)strlen(ptx->texto) : 0.0) * m;
    const double x = ptx->punto->x + w * k - m * s;
    const double y = ptx->punto->y + w * s + m * k;
    const char *t = ptx->texto != NULL ? ptx->texto : "";
    if (ptx->clave != NULL)   // a movable text: its displacement is already in sheet units
        vplan_texto_con_clave(salida, t, x / d, y / d, 14, h / d, h / d, k, s, 0, ptx->clave, ptx->ox, ptx->oy);
    else
        vplan_texto(salida, t, x / d, y / d, 14, h / d, h / d, k, s, 0);
    return 1;
}
