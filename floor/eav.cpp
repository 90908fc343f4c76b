// eav.cpp - beam reinforcement errors (see eav.h).
#include "eav.h"

#include <cstring>

#include "errvig.h"
#include "moserr.h"
#include "obra.h"
#include "opccalc.h"
#include "planta.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigopc.h"

// Rates the errors recorded against a floor's beams and turns them into colours, message texts and
// listing lines. No severity is stored: each query looks the error's code up again in the job's
// beam options, so a changed option shows at the next call. Errors and beams are tied by 1-based
// position, which posicion_viga finds by walking the beam list. That is why the array is
// renumbered before a beam leaves the list and is filtered when it is handed to the floor. The
// texts add figures from the error or from the beam's deflections to a catalogue message.
#define MODULO_FUENTE "eav (ceGEN)"

int eavColorVigaError = 12;
int eavColorVigaTocada = 5;

// Settings 0 and 7 change places here; every other setting maps to itself, so 12 stays 12.
static const int s_colores[16] = {7, 1, 2, 3, 4, 5, 6, 0, 8, 9, 10, 11, 12, 13, 14, 15};

// A setting outside 0..15 comes back unchanged instead of indexing past the table.
static int color(int ajuste)
{
    return ajuste >= 0 && ajuste < 16 ? s_colores[ajuste] : ajuste;
}

/* ---------------------------------------------------------------- severities */

int32_t eav_gravedad(const errAV_t *eav)
{
    ASERTO(eav);
    if (eav == NULL) return ERRVIGA_NO;
    // The options come from the global job, not from the floor's own obra pointer, which eav_texto
    // prefers.
    const opcVigas_t *opc = vdefObra.datosRes.opcVigas;
    return errvig_tipo_error(eav->codigo, opc != NULL ? opc->errores : NULL);
}

BOOL eav_es_error(int32_t tipoError)
{
    ASERTO(tipoError == ERRVIGA_NO || tipoError == ERRVIGA_LEVE || tipoError == ERRVIGA_GRAVE);
    return tipoError == ERRVIGA_LEVE || tipoError == ERRVIGA_GRAVE;
}

// Beams are compared by address. Counting starts at 1, so 0 is free to mean a beam that is not in
// the list, or a floor without one.
static int32_t posicion_viga(const viga_t *vi, const planta_uni_t *pl)
{
    lista_t *vigas = pl != NULL ? pl->vigas : NULL;
    int32_t i = 1;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas), i++)
        if (l_dato(n) == vi) return i;
    return 0;
}

// Keeps the highest severity among the beam's errors. The comparison relies on the constants
// rising from ERRVIGA_NO through ERRVIGA_LEVE to ERRVIGA_GRAVE.
int32_t eav_gravedad_viga(const viga_t *vi, const planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL || pl->errAV == NULL) return ERRVIGA_NO;
    const int32_t num = posicion_viga(vi, pl);
    ASERTO_TEXTO(num > 0, "nodo");
    if (num == 0) return ERRVIGA_NO;
    int32_t tipo = ERRVIGA_NO;
    for (uint32_t i = 0; i < arr_GetNumElementos(pl->errAV); i++) {
        const errAV_t *e = (const errAV_t *)arr_GetPuntero(pl->errAV, i);
        if (e == NULL || e->viga != num) continue;
        int32_t g = eav_gravedad(e);
        if (g > tipo) tipo = g;
    }
    return tipo;
}

BOOL eav_viga_con_errores(const viga_t *vi, const planta_uni_t *pl)
{
    return eav_es_error(eav_gravedad_viga(vi, pl));
}

// The result borrows the blocks of errores, so its elements must not be freed through it nor used
// after the floor's errors are replaced.
void eav_errores_de_viga(int numViga, const array_t *errores, array_t *resultado)
{
    ASERTO(resultado);
    if (errores == NULL || resultado == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(errores); i++) {
        errAV_t *e = (errAV_t *)arr_GetPuntero(errores, i);
        if (e != NULL && e->viga == numViga && eav_es_error(eav_gravedad(e))) arr_AnyadirPuntero(resultado, e);
    }
}

int eav_color_viga(const viga_t *vi, const planta_uni_t *pl, int colorDefecto)
{
    ASERTO(vi_estado(vi) > VBIEN);
    const int32_t tipo = eav_gravedad_viga(vi, pl);
    // Tested before the state, so a touched beam without counting errors keeps the caller's
    // colour.
    if (!eav_es_error(tipo)) return colorDefecto;
    if (vi_estado(vi) == VERROR) {
        if (tipo == ERRVIGA_GRAVE) return color(eavColorVigaError);
        ASERTO_TEXTO(tipo == ERRVIGA_LEVE, "tipoError == ERRVIGA_LEVE");
        // A beam in error whose worst error is slight gets this fixed colour, whatever the two
        // settings hold.
        return 14;
    }
    ASERTO_TEXTO(vi_estado(vi) == VTOCADA, "vi_estado(vi) == VTOCADA");
    return color(eavColorVigaTocada);
}

/* ---------------------------------------------------------------- keeping the array in step */

void eav_borra_errores_viga(const viga_t *vi, planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL || pl->errAV == NULL) return;
    const int32_t num = posicion_viga(vi, pl);
    ASERTO_TEXTO(num > 0, "nodo");
    if (num == 0) return;
    // Going backwards, a deletion at i cannot move an entry still to be visited, and the unsigned
    // index stops at 0 without wrapping.
    for (uint32_t i = arr_GetNumElementos(pl->errAV); i-- > 0;) {
        errAV_t *e = (errAV_t *)arr_GetPuntero(pl->errAV, i);
        if (e == NULL) continue;
        if (e->viga == num) {
            mem_free(e);
            arr_BorrarPuntero(pl->errAV, i);
        } else if (e->viga > num) {
            // Deleting beam 3 makes an error of beam 5 one of beam 4, its position once the list
            // closes up. Called after the beam had left the list, the search would give 0 and
            // nothing would be renumbered.
            e->viga--;
        }
    }
}

void *eav_copia(void *eav)
{
    ASERTO_TEXTO(eav != NULL, "errAV != NULL");
    if (eav == NULL) return NULL;
    errAV_t *c = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
    *c = *(const errAV_t *)eav;
    return c;
}

// Ownership passes in every case: without a floor to take them, the errors are freed here.
void eav_asigna_errores(array_t *errores, planta_uni_t *pl)
{
    ASERTO(pl);
    if (pl == NULL) {
        feav_libera_errores(errores);
        return;
    }
    // Handing the floor its own array again must not free it, since it is stored on the next line.
    if (errores != pl->errAV) feav_libera_errores(pl->errAV);
    pl->errAV = errores;
    if (errores == NULL) return;
    const int32_t numVigas = pl->vigas != NULL ? l_longitud(pl->vigas) : 0;
    // -1 stands for a floor with no alignment array, which switches the alignment check off. The
    // 64-bit type holds it beside any 32-bit count.
    const int64_t numAli = pl->alivigas != NULL ? (int64_t)arr_GetNumElementos(pl->alivigas) : -1;
    for (uint32_t i = arr_GetNumElementos(errores); i-- > 0;) {
        errAV_t *e = (errAV_t *)arr_GetPuntero(errores, i);
        // With five beams, errors of beam 0 or 6 are dropped. NULL entries fail the test too and
        // leave the array.
        if (e != NULL && e->viga >= 1 && e->viga <= numVigas && (numAli < 0 || e->alineacion <= numAli)) continue;
        mem_free(e);
        arr_BorrarPuntero(errores, i);
    }
}

/* ---------------------------------------------------------------- texts */

char *eav_texto(const errAV_t *eav, const planta_uni_t *pl)
{
    ASERTO(eav);
    if (eav == NULL) return NULL;
    int tipo = eav->codigo;
    const obra_t *obra = pl != NULL && pl->obra != NULL ? pl->obra : &vdefObra;
    // Under concrete code number 5, error 9 is worded as 47, which also lowers the ratio limit
    // used below from 500 to 300.
    if (tipo == 9 && obra->normaHorm - 1 == 4) tipo = 47;
    char *msg = tipo >= 1 && tipo <= 68 ? errvig_texto(tipo, eav->dato) : NULL;
    const char *base = msg != NULL ? msg : "";
    nodo_lista_t *nodo = pl != NULL && pl->vigas != NULL && eav->viga >= 1 && eav->viga <= l_longitud(pl->vigas)
                             ? l_nodo_posicion(eav->viga, pl->vigas)
                             : NULL;
    ASERTO_TEXTO(nodo != NULL, "no");
    const viga_t *vi = nodo != NULL ? (const viga_t *)l_dato(nodo) : NULL;
    char buf[512];
    double total = 0.0, relacion = 0.0;
    // Without a beam both figures stay 0, and the cases that print them test vi first.
    if (vi != NULL) vi_flechas(vi, &total, &relacion, NULL, NULL);   // total and ratio packed in flecha
    switch (tipo) {
    case 1: case 2: case 3: case 4: case 5: case 6:
    case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 26:
    case 29: case 30: case 31: case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 39:
    case 41: case 43: case 44: case 48: case 49:
    case 55: case 56: case 57: case 58: case 59: case 60: case 61: case 62: case 64: case 65: case 66: case 67:
        snprintf(buf, sizeof buf, "%s", base);
        break;
    case 7: case 12: case 13: case 42: case 50: case 51:
        snprintf(buf, sizeof buf, "%s: %g", base, eav->valor);
        break;
    case 8:
        // A total under 1.5 is left out and the message stands alone.
        if (vi == NULL || total < 1.5) snprintf(buf, sizeof buf, "%s", base);
        else snprintf(buf, sizeof buf, "%s: %g", base, total);
        break;
    case 9:
    case 47:
        // The ratio is shown up to and including the limit: for code 9, 500 is printed and 501 is
        // not.
        if (vi == NULL || relacion > (tipo == 9 ? 500 : 300)) snprintf(buf, sizeof buf, "%s", base);
        else snprintf(buf, sizeof buf, "%s: %g", base, relacion);
        break;
    case 10: {
        char *m451 = msg_expande("#451#");
        snprintf(buf, sizeof buf, "%s %s: %d", base, m451 != NULL ? m451 : "", (int)eav->valor);
        msg_libera(m451);
        break;
    }
    case 11: case 27: case 28: case 68:
        snprintf(buf, sizeof buf, "%s: %d", base, (int)eav->valor);
        break;
    case 40:
        // The ratio is cut to a whole number, so 500.7 prints as 500.
        if (vi != NULL && relacion < 501) snprintf(buf, sizeof buf, "%s: %ld", base, (long)relacion);
        else snprintf(buf, sizeof buf, "%s", base);
        break;
    case 45:
        ASERTO(msg == NULL);
        snprintf(buf, sizeof buf, "ANCHO FUERA DE RANGO");
        break;
    case 46:
        snprintf(buf, sizeof buf, "%s: %.1f", base, eav->valor);
        break;
    case 52: case 53: case 54: {
        ASERTO(eav->valorAuxiliar == 0 || eav->valorAuxiliar == 1);
        const char *t = msg_texto(ERRVIG_CATALOGO, eav->valorAuxiliar == 0 ? 1217 : 1218);
        snprintf(buf, sizeof buf, "%s (%s)", base, t != NULL ? t : "");
        break;
    }
    case 63: {
        // valor carries a 1-based column number: 3 reads pilar[2]. A number past the last column
        // leaves the reference empty.
        const BOOL vale = eav->valor > 0 && eav->valor <= obra->numPilares;
        ASERTO_TEXTO(vale, "eav->valor > 0 && eav->valor <= obra->numPilares");
        const char *ref = vale ? obra->pilar[(int)eav->valor - 1].ref : NULL;
        snprintf(buf, sizeof buf, "%s %s.", base, ref != NULL ? ref : "");
        break;
    }
    default:
        ERROR_INTERNO();
        snprintf(buf, sizeof buf, "%s", base);
        break;
    }
    // base points into msg, so msg can only be released once buf is complete.
    if (msg != NULL) cad_libera(msg);
    return cad_duplica(buf);
}

/* ---------------------------------------------------------------- listing */

static BOOL seleccionado(const errAV_t *e, BOOL soloTipo10)
{
    if (e == NULL || e->alineacion == 0) return FALSO;
    // Code 10 with value 0 is chosen in both modes; the codes below count only in the full
    // listing.
    if (e->codigo == 10 && e->valor == 0) return CIERTO;
    if (soloTipo10) return FALSO;
    switch (e->codigo) {
    case 3: case 32: case 33: case 48: case 50: case 51: return CIERTO;
    default: return FALSO;
    }
}

// A first pass finds the highest alignment with a chosen error, so nothing, not even the heading,
// is written when there is none. Rescanning the array for each alignment then groups the lines
// without sorting.
BOOL eav_lista_errores(int numGrupo, const array_t *errores, FILE *fichero, BOOL soloTipo10)
{
    ASERTO_TEXTO(fichero != NULL, "file");
    if (errores == NULL) return FALSO;
    const uint32_t n = arr_GetNumElementos(errores);
    uint16_t maxAli = 0;
    for (uint32_t i = 0; i < n; i++) {
        const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores, i);
        if (seleccionado(e, soloTipo10) && e->alineacion > maxAli) maxAli = e->alineacion;
    }
    if (maxAli == 0) return FALSO;
    moe_escribe("", CIERTO);
    moe_escribe_mensaje(468, numGrupo);
    // The counter is wider than maxAli; a 16-bit one could never pass 65535 and the loop would not
    // end.
    for (uint32_t ali = 1; ali <= maxAli; ali++) {
        BOOL tiene = FALSO;
        for (uint32_t i = 0; i < n && !tiene; i++) {
            const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores, i);
            tiene = seleccionado(e, soloTipo10) && e->alineacion == ali;
        }
        if (!tiene) continue;
        moe_escribe_mensaje(469, (int)ali);
        char *m470 = msg_expande("#470#");
        for (uint32_t i = 0; i < n; i++) {
            const errAV_t *e = (const errAV_t *)arr_GetPuntero(errores, i);
            // Only the alignment is tested here. One chosen error therefore brings in the
            // alignment's other errors too, except in the code 10 mode.
            if (e == NULL || e->alineacion != ali) continue;
            char *mensaje = NULL;
            if (e->codigo == 10 && e->valor == 0) {
                mensaje = msg_expande("#262#");
            } else if (!soloTipo10 && e->codigo >= 1 && e->codigo <= 68) {
                char *t = errvig_texto(e->codigo, e->dato);
                if (t != NULL && (e->codigo == 48 || e->codigo == 50 || e->codigo == 51) && e->valor != 0) {
                    mensaje = cad_formato("%s: %.2f", t, e->valor);
                    cad_libera(t);
                } else {
                    mensaje = t;
                }
            }
            if (mensaje != NULL && mensaje[0] != '\0') {
                char *linea = cad_formato("    %s %d: %s", m470 != NULL ? m470 : "", e->viga, mensaje);
                moe_escribe(linea, CIERTO);
                cad_libera(linea);
            }
            // Must mirror the test that built the message, because expanded messages and plain
            // strings are released by different functions.
            if (e->codigo == 10 && e->valor == 0) msg_libera(mensaje);
            else if (mensaje != NULL) cad_libera(mensaje);
        }
        msg_libera(m470);
    }
    return CIERTO;
}
