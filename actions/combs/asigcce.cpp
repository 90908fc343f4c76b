// asigcce.cpp - the special load cases: record, block of the job file and
// texts (see asigcce.h).
#define MODULO_FUENTE "asigcce (COMBS)"
#include "asigcce.h"

#include "leecalc.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velklist.h"

#define CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"
#define CATALOGO_ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"

// The count is asserted, then clamped to 0..MAX_CCE, so a call that gets past the assertion still
// yields a record whose arrays cover numCCE: asking for 12 gives 8 cases.
asigCCE_t *asigcce_crea(int n)
{
    ASERTO(n >= 0 && n <= MAX_CCE);
    if (n < 0) n = 0;
    if (n > MAX_CCE) n = MAX_CCE;
    asigCCE_t *a = (asigCCE_t *)mem_calloc(1, sizeof(asigCCE_t));
    a->numCCE = (signed char)n;
    for (int i = 0; i < n; i++) a->tipoCCE[i] = -1;
    return a;
}

asigCCE_t *asigcce_crea_defecto(void) { return asigcce_crea(1); }

void asigcce_valida(const asigCCE_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    ASERTO(a->numCCE >= 0 && a->numCCE <= MAX_CCE);
    for (int i = 0; i < a->numCCE && i < MAX_CCE; i++) ASERTO(a->tipoCCE[i] >= -2 && a->tipoCCE[i] <= 4);
}

void asigcce_libera(asigCCE_t *a)
{
    asigcce_valida(a);
    if (a != NULL) mem_free(a);
}

asigCCE_t *asigcce_lee(FILE *f)
{
    lecalc_bloque_t b = {f, "asigCCE"};
    const signed char primero = (signed char)bin_lee_byte(f);
    bool con_version = false;
    signed char n = primero;
    // The first byte tells the two forms apart: 10 lies above MAX_CCE, so it cannot be an old
    // count. Bytes 10, 2 announce two cases of three bytes each; a first byte of 2 announces two
    // cases of one byte each.
    if (primero == VERSION_ACTUAL_CCE) {
        con_version = true;
        n = (signed char)bin_lee_byte(f);
    } else if (primero > MAX_CCE) {
        lecalc_rechaza(&b, "version %d", primero);
    }
    // A byte of 128 or more reads as negative, passes the version test above and is refused here:
    // 200 arrives as -56.
    if (n < 0 || n > MAX_CCE) lecalc_rechaza(&b, "%d casos", n);
    lecalc_exige(&b, (uint64_t)n * (con_version ? 3u : 1u));
    asigCCE_t *a = (asigCCE_t *)mem_calloc(1, sizeof(asigCCE_t));
    a->numCCE = n;
    for (int i = 0; i < n; i++) {
        const signed char t = (signed char)bin_lee_byte(f);
        if (t < -2 || t > 4) {
            // Freed before the refusal because nothing later would release it; the lines below
            // rely on lecalc_rechaza not returning.
            mem_free(a);
            lecalc_rechaza(&b, "tipo %d", t);
        }
        a->tipoCCE[i] = t;
        a->hipFront[i] = con_version ? bin_lee_ushort(f) : 0;
    }
    return a;
}

// Writes the current form whichever form was read, in the order asigcce_lee expects, so an old
// block gains its version byte and hypotheses at the next save.
void asigcce_graba(const asigCCE_t *a, FILE *f)
{
    asigcce_valida(a);
    if (a == NULL) return;
    bin_graba_byte(VERSION_ACTUAL_CCE, f);
    bin_graba_byte((BYTE)a->numCCE, f);
    for (int i = 0; i < a->numCCE && i < MAX_CCE; i++) {
        bin_graba_byte((BYTE)a->tipoCCE[i], f);
        bin_graba_ushort(a->hipFront[i], f);
    }
}

int asigcce_tipo(const asigCCE_t *a, int i)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return 0;
    ASERTO(i >= 0 && i < a->numCCE);
    // An index out of range answers 0, which is also a valid type, so the result alone does not
    // tell the two apart.
    if (i < 0 || i >= a->numCCE || i >= MAX_CCE) return 0;
    return a->tipoCCE[i];
}

const char *asigcce_nombre_tipo(int tipo)
{
    static const uint16_t textos[7] = {697, 696, 702, 700, 701, 698, 699};   // types -2..4
    if (tipo < -2 || tipo > 4) {
        ERROR_INTERNO();
        return "";
    }
    // The table starts at type -2, hence the shift: type 1 takes entry 3, text 700.
    const char *t = msg_texto(CATALOGO_ENTORNO, textos[tipo + 2]);
    return t != NULL ? t : "";
}

void asigcce_listado(listado_t *l, const char *titulo, const asigCCE_t *a)
{
    asigcce_valida(a);
    ASERTO_PUNTERO(l);
    if (l == NULL || a == NULL) return;
    vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo != NULL ? titulo : "");
    vlist_printf(l, " ");
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 0, 0);
    const char *caso = msg_texto(CATALOGO_ENTPIL2, 1070), *tipo = msg_texto(CATALOGO_ENTPIL2, 1078);
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, caso != NULL ? caso : "");
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, tipo != NULL ? tipo : "");
    for (int i = 0; i < a->numCCE && i < MAX_CCE; i++) {
        vlist_celda_numero(l, VELKLIST_DERECHA, (uint16_t)(i + 1), 0, 0, i + 1, 0);
        // Row 0 holds the headings, so case i goes to row i + 1.
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, (uint16_t)(i + 1), 1, 0, asigcce_nombre_tipo(a->tipoCCE[i]));
    }
    vlist_termina_tabla(l);
    vlist_printf(l, " ");
}
