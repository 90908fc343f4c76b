// vaenc.cpp - the encounter rules at columns option (see vaenc.h).
#define MODULO_FUENTE "vaenc (UNIDIR)"

#include "vaenc.h"
#include "va.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "apoyo.h"
#include "bigpilar.h"
#include "calc2.h"
#include "ctrlmenu.h"
#include "defectos.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "encuentr.h"
#include "mensajes.h"
#include "micono.h"
#include "opciones.h"
#include "planta.h"
#include "sonido.h"
#include "textuni.h"
#include "trozovig.h"
#include "undoredo.h"
#include "velkmsg.h"
#include "viga.h"
#include "vigageo.h"

// 30, 45 and 90 degrees in radians. TOL_ANGULO is in radians too, about 0.003 degrees.
#define A30 0.5235987755982988
#define A45 0.7853981633974483
#define A90 1.5707963267948966
#define TOL_ANGULO 0.00005
#define UNDO_PLANTA 0

enum { MODO_PILARES = 0, MODO_REGLAS = 1 };

// Kept between calls: the handler is entered once per event and uses this to find the step it was
// in.
static int s_modo = MODO_PILARES;
static BOOL s_mostrarMensaje = CIERTO;
// 0 can serve as the mark because va_regla never yields that angle.
static double s_primerAngulo = 0.0;   // 0: no first rule yet
static int16_t s_primerIndicador = 0;
static micono_t *s_menus[2] = {NULL, NULL};

/* ---------------------------------------------------------------- the pictures */

// Each cell 80 x 50: the column as a box, the beam coming from the left
// (side 0) or the right (side 1) and the overlap line at its angle; the
// flag as a small circle at the column's near corner.  No operand is 0 (it
// would end the string).
#define COLUMNA "r\xF7\xF7\x09\x09"
static const char *const s_a30[] = {COLUMNA "L\xE0\x01\xF7\x01" "L\x09\x01\x1F\x0D", NULL};
static const char *const s_a45[] = {COLUMNA "L\xE0\x01\xF7\x01" "L\x09\x01\x19\x11", NULL};
static const char *const s_a90[] = {COLUMNA "L\xE0\x01\xF7\x01" "L\x01\x09\x01\x17", NULL};
static const char *const s_c30[] = {COLUMNA "L\xE0\x01\xF7\x01" "L\x09\x01\x1F\x0D" "C\xF7\x09\x03", NULL};
static const char *const s_c45[] = {COLUMNA "L\xE0\x01\xF7\x01" "L\x09\x01\x19\x11" "C\xF7\x09\x03", NULL};
static const char *const s_c90[] = {COLUMNA "L\xE0\x01\xF7\x01" "L\x01\x09\x01\x17" "C\xF7\x09\x03", NULL};
static const char *const s_b30[] = {COLUMNA "L\x20\x01\x09\x01" "L\xF7\x01\xE1\x0D", NULL};
static const char *const s_b45[] = {COLUMNA "L\x20\x01\x09\x01" "L\xF7\x01\xE7\x11", NULL};
static const char *const s_b90[] = {COLUMNA "L\x20\x01\x09\x01" "L\xFF\x09\xFF\x17", NULL};
static const char *const s_d30[] = {COLUMNA "L\x20\x01\x09\x01" "L\xF7\x01\xE1\x0D" "C\x09\x09\x03", NULL};
static const char *const s_d45[] = {COLUMNA "L\x20\x01\x09\x01" "L\xF7\x01\xE7\x11" "C\x09\x09\x03", NULL};
static const char *const s_d90[] = {COLUMNA "L\x20\x01\x09\x01" "L\xFF\x09\xFF\x17" "C\x09\x09\x03", NULL};
// The first index is the side. The six cells follow the choices 1 to 6 of va_regla, so the two
// orders must change together.
static const micono_dibujo_t s_dibujos[2][6] = {{s_a30, s_a45, s_a90, s_c30, s_c45, s_c90},
                                                {s_b30, s_b45, s_b90, s_d30, s_d45, s_d90}};

/* ---------------------------------------------------------------- rules */

void va_regla(int16_t eleccion, double *angulo, int16_t *indicador)
{
    // Expects 1 to 6: the remainder picks the angle and the upper three add the flag. Choice 5
    // gives 4 % 3 = 1, so 45 degrees with the flag at 1.
    const int k = (eleccion - 1) % 3;
    *angulo = k == 0 ? A30 : k == 1 ? A45 : A90;
    *indicador = eleccion >= 4 ? 1 : 0;
}

// The inverse of va_regla for the stored defaults of one side: 45 degrees with the flag at 1 gives
// 5. It may also write, since any angle other than 30 or 45 is stored back as exactly 90 and
// counts as rule 3.
int16_t va_regla_actual(int lado)
{
    const double a = def_valor_real(lado);
    int16_t r = 3;
    if (fabs(a - A30) < TOL_ANGULO) r = 1;
    else if (fabs(a - A45) < TOL_ANGULO) r = 2;
    else def_asigna_valor_real(lado, A90);
    if (def_valor_entero(lado) == 1) r = (int16_t)(r + 3);
    return r;
}

void va_reinicia_encuentros(void)
{
    // The open menu is closed first, as it may be one of the two released below.
    if (micono_actual() != NULL) micono_cierra_actual();
    // Taken by reference so that the slots themselves become NULL, which makes paso_reglas build
    // the menus again.
    for (micono_t *&m : s_menus) {
        if (m != NULL) micono_libera(m);
        m = NULL;
    }
    s_modo = MODO_PILARES;
    s_mostrarMensaje = CIERTO;
    s_primerAngulo = 0.0;
    s_primerIndicador = 0;
}

/* ---------------------------------------------------------------- picking columns */

static bigpilar_t *pilar_en(const punto_t *p, planta_uni_t *pl)
{
    // Where columns overlap, the first in the list wins.
    for (nodo_lista_t *n = l_primero(pl_pilares(pl)); n != NULL; n = l_siguiente(n, pl_pilares(pl)))
        if (bp_contiene_punto(p, (bigpilar_t *)l_dato(n))) return (bigpilar_t *)l_dato(n);
    return NULL;
}

static void recalcula_en(bigpilar_t *bp, planta_uni_t *pl)
{
    // A temporary support at the column's centre, needed to find the beams that meet there. It is
    // released on both paths, as is the list of beams.
    apoyo_t *ap = ap_crea(APO_PILAR, p_crea(bp_centro(bp)->x, bp_centro(bp)->y), bp);
    lista_t *vigas = ap_vigas_del_apoyo(ap, pl_vigas(pl));
    if (l_vacia(vigas)) sonido_pitido(2);
    else {
        // Only reached when there are beams, so a column without any leaves no undo step. The
        // matching call below closes the step under the same label.
        unre_antes_de_accion(pl, UNDO_PLANTA, "#13#");
        // Drawn once with the old geometry and again after the calculation, so the first call has
        // to come before enc_calcula_encuentro.
        dv_dibuja_vigas(vigas, PANTALLA, 1, pl);
        enc_calcula_encuentro(ap, NULL, 2, vigas, 1, pl);
        dv_dibuja_vigas(vigas, PANTALLA, 1, pl);
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            // The panels on both sides of every segment may have changed shape. They are only
            // queued here; the handler regenerates them when the option ends.
            for (uint16_t i = 0; i < vi->num_trozos_viga; i++)
                for (panyo_t *pa : {vi->trozos_viga[i]->panyo1, vi->trozos_viga[i]->panyo2})
                    if (pa != NULL) pl_anyade_panyoPorRehacer(pa, pl);
        }
        unre_despues_de_accion(pl, UNDO_PLANTA, "#13#");
        pl_asigna_hayCambios(pl, 1);
    }
    l_destruir(vigas);
    ap_libera(ap);
}

// Returns -1 at the end of the option, 2 after a column was hit, 1 when the second button asks for
// the rules and 0 otherwise.
static int paso_pilares(char tecla, int opcion, planta_uni_t *pl)
{
    if (opcion == -1) {
        s_mostrarMensaje = CIERTO;
        met_fin_mensaje();
        return -1;
    }
    // The prompt is written once and not on every event. Leaving this step sets the flag again, so
    // it reappears on the way back.
    if (s_mostrarMensaje) {
        char *t = msg_expande_catalogo(TU_CATALOGO_UNIDIR, "#1350#");
        mens_escribe_texto(t != NULL ? t : "");
        msg_libera(t);
        s_mostrarMensaje = FALSO;
    }
    punto_t *actual = NULL;
    opm_evento(tecla, &actual, NULL, NULL, NULL);
    if (opm_pulsado() && actual != NULL) {
        sonido_pitido(0);
        bigpilar_t *bp = pilar_en(actual, pl);
        if (bp != NULL) {
            recalcula_en(bp, pl);
            return 2;
        }
        sonido_pitido(2);
    }
    if (opm_tecla_boton2()) {
        sonido_pitido(1);
        c2_punto_tecleado(NULL);
        met_fin_mensaje();
        s_mostrarMensaje = CIERTO;
        return 1;
    }
    return 0;
}

/* ---------------------------------------------------------------- choosing the rules */

static void cierra_menu(void)
{
    if (micono_actual() != NULL) micono_cierra_actual();
}

static int paso_reglas(char tecla, int opcion)
{
    if (opcion == -1) {
        cierra_menu();
        // Drops a first rule that was chosen but not stored yet.
        s_primerAngulo = 0.0;
        return -1;
    }
    // The first rule being pending is what tells the two menus apart: side 0 is asked until it has
    // an answer, then side 1.
    const int lado = s_primerAngulo == 0.0 ? 0 : 1;
    const int16_t actual = va_regla_actual(lado);
    micono_t *&m = s_menus[lado];
    // Built on first use and kept for later rounds; va_reinicia_encuentros releases it.
    if (m == NULL) {
        m = micono_crea(80, 50, 6, s_dibujos[lado], 1);
        char *viejo = micono_pon_titulo(m, tu_texto(lado == 0 ? 48 : 49));
        // The title that was replaced comes back to the caller, who has to free it.
        if (viejo != NULL) free(viejo);
    }
    // Selected only when it is not already the open menu, so the events that follow do not put the
    // mark back on the stored rule.
    if (micono_actual() != m) micono_selecciona(m, actual);
    const int r = micono_ejecuta(m);
    if (r >= 0) {
        sonido_pitido(0);
        double angulo = 0.0;
        int16_t indicador = 0;
        // A result of 0 stands for the rule already in force.
        va_regla(r == 0 ? actual : (int16_t)r, &angulo, &indicador);
        if (s_primerAngulo != 0.0) {
            // Both sides are stored together and only after the second choice, so leaving halfway
            // never mixes a new first rule with an old second one.
            def_asigna_valor_real(0, s_primerAngulo);
            def_asigna_valor_entero(0, s_primerIndicador);
            def_asigna_valor_real(1, angulo);
            def_asigna_valor_entero(1, indicador);
            cierra_menu();
            met_fin_mensaje();
            s_primerAngulo = 0.0;
            return -1;
        }
        s_primerAngulo = angulo;
        s_primerIndicador = indicador;
        cierra_menu();   // menu B opens on the next event
        return 0;
    }
    punto_t *p = NULL;
    opm_evento(tecla, &p, NULL, NULL, NULL);
    if (opm_tecla_boton2()) {
        sonido_pitido(1);
        cierra_menu();
        met_fin_mensaje();
        // The pending first rule is forgotten and neither choice is stored.
        s_primerAngulo = 0.0;
        return 1;
    }
    return 0;
}

/* ---------------------------------------------------------------- the handler */

int va_opcion_encuentros(char tecla, int opcion, void *planta)
{
    va_ultima_opcion_viga(VAENC_FILA);   // the current-beam option comes back here
    planta_uni_t *pl = (planta_uni_t *)planta;
    if (s_modo == MODO_PILARES) {
        if (opcion == -1) {
            paso_pilares(tecla, opcion, pl);
            // Recalculated columns only queued their panels, so they are all rebuilt once here and
            // not after each column.
            if (pl != NULL) opc_regenera_panyos_pendientes(pl, CIERTO);
        } else if (pl != NULL && paso_pilares(tecla, opcion, pl) == 1)
            s_modo = MODO_REGLAS;
    } else {
        if (opcion == -1) {
            paso_reglas(tecla, opcion);
            s_modo = MODO_PILARES;
        } else if (paso_reglas(tecla, opcion) == -1)
            s_modo = MODO_PILARES;
    }
    return 1;
}
