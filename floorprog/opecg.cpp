// opecg.cpp - the graphic check of the slab panels before a calculation
// (see opecg.h).
#include "opecg.h"

#include <cstdio>

#include "atrib.h"
#include "cursores.h"
#include "entestad.h"
#include "listas.h"
#include "mensajes.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "primitiv.h"
#include "punto.h"
#include "refmens.h"
#include "textuni.h"
#include "velkmsg.h"
#include "undoredo.h"
#include "vdefobra.h"
#include "veassert.h"
#include "vikpixel.h"
#include "zonas.h"
#include "obra.h"

// Runs the panel check as a resumable loop: ope_comp_graficas_inicia fills one shared record, and
// each call of ope_comp_graficas goes on from the panel kept in it until a failure needs a click
// or the floors run out. The caller then reads the outcome through ope_comp_graficas_estado and
// ope_comp_graficas_problema, which stay valid until the next start. The failure segments are
// drawn in XOR mode, so each drawing has to be matched by a second one with the same points before
// the record changes.
#define MODULO_FUENTE "opecg"

#define OPECG_TECLA_SELECCION '1'
#define OPECG_COLOR_AB 12
#define OPECG_COLOR_CD 14
#define OPECG_PATRON_AB 43690   // 0xAAAA

typedef struct {
    planta_uni_t *plantaEnPantalla;
    planta_uni_t *planta;
    BOOL continuar;
    int estado;
    nodo_lista_t *cursor;
    BOOL problema;
    punto_t a, b, c, d;
} opecg_datos_t;

static opecg_datos_t *s_datos = NULL;
static ope_comprueba_panyo_t s_comprobacion = NULL;
static char s_rotulo[128];
// NULL ends the list of lines; the one line is the buffer that rotula fills before each use.
static const char *s_lineasRotulo[2] = {s_rotulo, NULL};

void ope_comp_graficas_pon_comprobacion(ope_comprueba_panyo_t comprobacion) { s_comprobacion = comprobacion; }

void ope_comp_graficas_reinicia(void)
{
    delete s_datos;
    s_datos = NULL;
    s_comprobacion = NULL;
}

// With no record the answer is the same as for a finished check, so this value alone does not tell
// that a check was run.
int ope_comp_graficas_estado(void) { return s_datos != NULL ? s_datos->estado : OPECG_TERMINADA; }
BOOL ope_comp_graficas_problema(void) { return s_datos != NULL && s_datos->problema; }
planta_uni_t *ope_comp_graficas_planta_en_pantalla(void) { return s_datos != NULL ? s_datos->plantaEnPantalla : NULL; }

static int comprueba(panyo_t *pa, planta_uni_t *planta, punto_t seg[4])
{
    return s_comprobacion != NULL ? s_comprobacion(pa, planta, seg) : pa_comprueba_contornos(pa, planta, seg);
}

void ope_comp_graficas_inicia(uint16_t grupo, planta_uni_t *planta, BOOL continuar)
{
    // The operation may start the check again at every event; without this return the cursor would
    // go back to the first panel and the click would never get past the failure.
    if (s_datos != NULL && s_datos->estado == OPECG_ESPERANDO) {
        ASERTO_TEXTO(s_datos->plantaEnPantalla == planta, "s_datos_op_comp_graficas->plantaEnPantalla == planta");
        return;
    }
    if (s_datos == NULL) s_datos = new opecg_datos_t();
    *s_datos = opecg_datos_t();
    s_datos->plantaEnPantalla = planta;
    // A NULL floor is accepted here: the step treats it as one without panels and ends the check.
    s_datos->planta = ple_grupo_numero_bas(grupo);
    s_datos->continuar = continuar;
    s_datos->estado = OPECG_ESPERANDO;
    s_datos->cursor = NULL;
    s_datos->problema = FALSO;
}

/* ---------------------------------------------------------------- drawing */

void ope_comp_graficas_marcas(void)
{
    // Both conditions make the call harmless when nothing is on the plan, so callers need not test
    // first. They also mean that erasing must come before estado changes.
    if (s_datos == NULL || s_datos->estado != OPECG_ESPERANDO || !s_datos->problema) return;
    if (d_XSIZE() <= 0) return;
    int16_t cmd, x1, y1, x2, y2;
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    gguardar();
    // In XOR the second pass over the same pixels restores them, which is how one function both
    // draws and erases.
    gmodo_xor();
    ggrosor(1);
    d_ClipPantalla();
    gcolor(OPECG_COLOR_AB);
    glinea(OPECG_PATRON_AB);
    d_DibujaEnPantalla(vikp_linea, &s_datos->a, &s_datos->b);
    gcolor(OPECG_COLOR_CD);
    glinea(0xFFFF);
    d_DibujaEnPantalla(vikp_linea, &s_datos->c, &s_datos->d);
    greponer();
    d_Clip(cmd, x1, y1, x2, y2);
}

void ope_comp_graficas_mensaje(planta_uni_t *planta)
{
    cur_Espera();
    char t[200];
    const char *f = msg_texto(TU_CATALOGO_UNIDIR, OPECG_TEXTO_GRUPO);
    // The catalogue text serves as a format only if it takes exactly one integer; otherwise it is
    // copied as plain text, so a stray percent sign is never interpreted.
    if (f != NULL && ope_formato_admite(f, "d"))
        snprintf(t, sizeof t, f, planta != NULL ? (int)pl_nGrupo_planta(planta) : 0);
    else
        snprintf(t, sizeof t, "%s", f != NULL ? f : "");
    mens_pon_textos(t, NULL, 7, 11);
}

// The squared length is enough for comparing and saves the root: (0,0) to (3,4) gives 25.
static double largo2(const punto_t &p, const punto_t &q)
{
    const double dx = q.x - p.x, dy = q.y - p.y;
    return dx * dx + dy * dy;
}

static void rotula(void)
{
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, OPECG_TEXTO_ROTULO);
    snprintf(s_rotulo, sizeof s_rotulo, "%s", t != NULL ? t : "");
    tguardar();
    tcolor(7);
    // With 25 for a-b and 100 for c-d the label goes on a-b; equal lengths put it on c-d.
    if (largo2(s_datos->c, s_datos->d) > largo2(s_datos->a, s_datos->b))
        rf_mensaje_en_segmento(s_lineasRotulo, &s_datos->a, &s_datos->b);
    else
        rf_mensaje_en_segmento(s_lineasRotulo, &s_datos->c, &s_datos->d);
    treponer();
}

// Leaves problema as it is, because the caller still needs it once the check has ended.
static void termina(int estado)
{
    s_datos->estado = estado;
    cur_Restaura();
    mens_pon_textos("", NULL, 7, 11);
    met_fin_mensaje();
}

/* ---------------------------------------------------------------- one step */

void ope_comp_graficas(char tecla, int opcion, planta_uni_t *planta)
{
    (void)planta;
    if (s_datos == NULL) return;
    if (opcion == -1) {   // the user leaves the operation
        // The marks go first: after termina the state is no longer OPECG_ESPERANDO and
        // ope_comp_graficas_marcas would do nothing.
        ope_comp_graficas_marcas();
        rf_borra_todos();
        s_datos->cursor = NULL;
        termina(OPECG_ABANDONADA);
        return;
    }
    for (;;) {
        planta_uni_t *pl = s_datos->planta;
        lista_t *panyos = pl != NULL ? pl_panyos(pl) : NULL;
        if (s_datos->cursor == NULL) {
            s_datos->cursor = panyos != NULL ? l_primero(panyos) : NULL;
            rf_borra_todos();
        } else {
            ASERTO_TEXTO(s_datos->estado == OPECG_ESPERANDO, "s_datos_op_comp_graficas->estado == EST_ESPERANDO_PULSACION");
            // Any other event leaves the record and the marks untouched, and the check goes on
            // waiting.
            if (tecla != OPECG_TECLA_SELECCION || ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) return;
            rf_borra_todos();
            ope_comp_graficas_marcas();
            // Moving on before the scan below keeps the panel just clicked from being reported
            // again.
            s_datos->cursor = l_siguiente(s_datos->cursor, panyos);
        }
        ope_comp_graficas_mensaje(pl);
        for (; s_datos->cursor != NULL; s_datos->cursor = l_siguiente(s_datos->cursor, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(s_datos->cursor);
            if (pa_hueco(pa)) continue;
            punto_t seg[4] = {};
            if (comprueba(pa, pl, seg) == 0) continue;
            cur_Restaura();
            unre_vacia_pila();
            planta_uni_t *mostrada = ope_cambia_grupo(pl_nGrupo_planta(pl), s_datos->plantaEnPantalla, CIERTO, 1);
            // Has to follow the switch, since ope_comp_graficas_inicia asserts that a waiting
            // check is called with this same floor.
            if (mostrada != NULL) s_datos->plantaEnPantalla = mostrada;
            mens_pon_textos(msg_texto(TU_CATALOGO_UNIDIR, OPECG_TEXTO_FALLO), NULL, 7, 11);
            s_datos->problema = CIERTO;
            s_datos->estado = OPECG_ESPERANDO;
            // State, flag and points must all be set before the marks are drawn, as the drawing
            // tests the first two and reads the points.
            s_datos->a = seg[0], s_datos->b = seg[1], s_datos->c = seg[2], s_datos->d = seg[3];
            ope_comp_graficas_marcas();
            rotula();
            return;   // waits for the click
        }
        rf_borra_todos();
        const uint16_t g = pl != NULL ? pl_nGrupo_planta(pl) : vdefObra.numGrupos;
        // With three groups, a clean group 1 leads to 2 and a clean 2 to 3, where 3 < 3 ends the
        // check. A failure in group 2 lets its remaining panels be looked at but group 3 is not
        // reached. A NULL floor counts as the last group.
        if (!s_datos->problema && s_datos->continuar && g < vdefObra.numGrupos) {
            s_datos->planta = ple_grupo_numero_bas((uint16_t)(g + 1));
            s_datos->cursor = NULL;
            continue;
        }
        break;
    }
    termina(OPECG_TERMINADA);
}
