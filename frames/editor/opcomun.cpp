// opcomun.cpp - the accessors of the selection commons (opcomun.h).
#include "opcomun.h"

#include "cursores.h"
#include "punto.h"
#include "rectng.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Keeps the one table of accessors through which the selection commons reach the drawing and the
// frame dialog. It starts with the elevation's own functions, and opcom_registra_arbol replaces it
// and fills the gaps. The helpers after it wrap the optional dialog slots, draw the highlight,
// make the snapped point and look up prompts, so that the callers need not test those slots.
#define MODULO_FUENTE "opcomun.cpp (PORTICO)"

#define CATALOGO_PORTICO "/USR/VELK/BRALDEN/PORTICO"

// The elevation's own accessors for the slots of groups and elements.
static const struct limites_t *limites_estribos(const estribos_t *e) { return est_GetLimites(e, 0); }
// This adapter and its neighbours fix the second argument, because the table's slots take the
// object alone.
static const struct limites_t *limites_estribo(const barraest_t *b) { return be_GetLimites(b, BE_LIMITES_ESTRIBOS); }
static const struct limites_t *limites_despiece(const despiece_t *d) { return desp_GetLimites(d, 0); }

static opcom_arbol_t base(void)
{
    // The empty initialiser sets every slot to NULL; those not assigned below, such as portico,
    // mensaje, estribos and armado, stay "not available".
    opcom_arbol_t a = {};
    a.limites_estribos = limites_estribos;
    a.num_estribos = est_GetNumEstribos;
    a.estribo = est_GetEstribo;
    a.limites_estribo = limites_estribo;
    a.limites_armado = arm_GetLimites;
    a.despiece = arm_GetDespiece;
    a.limites_despiece = limites_despiece;
    a.num_barras = desp_GetNumBarras;
    a.barra = desp_GetBarra;
    a.limites_barra = ba_GetLimites;
    return a;
}

static opcom_arbol_t s_arbol = base();

void opcom_registra_arbol(const opcom_arbol_t *arbol)
{
    const opcom_arbol_t b = base();
    // The table is replaced as a whole, not merged with the one before: a slot left NULL in a
    // second registration loses the function the first one gave it.
    s_arbol = arbol != NULL ? *arbol : b;
// Only slots that base() fills are listed here; a new default needs a line in both places.
#define SLOT(c) \
    if (s_arbol.c == NULL) s_arbol.c = b.c
    SLOT(limites_estribos);
    SLOT(num_estribos);
    SLOT(estribo);
    SLOT(limites_estribo);
    SLOT(limites_armado);
    SLOT(despiece);
    SLOT(limites_despiece);
    SLOT(num_barras);
    SLOT(barra);
    SLOT(limites_barra);
#undef SLOT
}

// Points at the live table, so a later registration shows through pointers already handed out.
const opcom_arbol_t *opcom_arbol(void) { return &s_arbol; }

struct dib_portico_t *opcom_portico(const struct dlg_portico_t *dlg)
{
    return dlg != NULL && s_arbol.portico != NULL ? s_arbol.portico(dlg) : NULL;
}

void opcom_mensaje(struct dlg_portico_t *dlg, const char *texto)
{
    if (dlg != NULL && s_arbol.mensaje != NULL && texto != NULL) s_arbol.mensaje(dlg, texto);
}

void opcom_mensaje_inicial(struct dlg_portico_t *dlg)
{
    if (dlg != NULL && s_arbol.mensaje_inicial != NULL) s_arbol.mensaje_inicial(dlg);
}

void opcom_resalta(struct dlg_portico_t *dlg, vplan_salida_t *salida, const struct limites_t *rec)
{
    // The cursor follows the selection even when there is no output to draw on.
    if (rec == NULL) {
        cur_PonCursor(CUR_CRUZ);
        return;
    }
    cur_PonCursor(CUR_MANO);
    if (salida == NULL) return;
    double ox = 0, oy = 0, ex = 0, ey = 0;
    rec_GetLimites(rec, &ox, &oy, &ex, &ey);
    // Exclusive-or is switched off again after the four sides; otherwise whatever is drawn next on
    // this output would be inverted too.
    vplan_modo_xor(salida, CIERTO);
    if (s_arbol.capa_seleccion != NULL && dlg != NULL) vplan_pon_capa(salida, s_arbol.capa_seleccion(dlg));
    vplan_linea(salida, ox, oy, ex, oy);
    vplan_linea(salida, ex, oy, ex, ey);
    vplan_linea(salida, ex, ey, ox, ey);
    vplan_linea(salida, ox, ey, ox, oy);
    vplan_modo_xor(salida, FALSO);
}

struct punto_t *opcom_punto(const struct limites_t *rec, const struct punto_t *punto)
{
    // Every path makes a new point, (0, 0) when both arguments are missing, so the caller never
    // gets its own punto back.
    if (rec != NULL) {
        double cx = 0, cy = 0;
        rec_GetCentro(rec, &cx, &cy);
        return p_crea(cx, cy);
    }
    return punto != NULL ? p_copia(punto) : p_crea(0, 0);
}

const char *opcom_texto_opcion(const int16_t (*tabla)[2], int n, int16_t opcion)
{
    // The first row with the option wins: with the row {6, 22}, option 6 gives text 22 of the
    // catalog.
    for (int i = 0; i < n; i++)
        if (tabla[i][0] == opcion) return msg_texto(CATALOGO_PORTICO, (uint16_t)tabla[i][1]);
    ERROR_INTERNO();
    return NULL;
}
