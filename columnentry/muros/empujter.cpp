// empujter.cpp - the earth-pressure definitions of the job and their stored
// list (see empujter.h).
//
// Mended faults: a stored version above the current one, a definition count
// beyond what the file holds, and a situation on a load case at or past the
// job's count stop the reader with the read error that names the file (an
// assertion would read on, and the case index would later fall outside the
// job's cases).  The consistency check takes the least submerged unit weight
// the situation editor accepts (0.01), not 0.1, so that a value the user
// entered never becomes an internal error.  Deleting a load case deletes
// the definitions that act in it and also moves every situation on a higher
// case down by one, as the column loads are: left alone, those definitions
// would act in the case after their own, or beyond the job's last case,
// which the job's reader then refuses.
#define MODULO_FUENTE "empujter (MUROS)"
#include "empujter.h"

#include <initializer_list>

#include "asigcce.h"
#include "ccepreg.h"
#include "convers.h"
#include "velklist.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"

// Manages the job's list of earth-pressure definitions: creating, copying, checking, storing and
// listing them, and keeping them in step with the load cases. A definition owns its name and one
// or two situations, and a situation names its load case by index. The flag dosSituaciones and the
// presence of situacion2 must agree, which the setter, the reader and the check all keep to. Walls
// refer to definitions by position, so the order of the list matters, and a deletion is reported
// through a callback for those positions to be corrected.
#define CATALOGO_EMPUJES "/usr/VELK/BRALDEN/EMPUJES"

static uint32_t num(const array_t *l) { return l != NULL ? arr_GetNumElementos(l) : 0; }
static empuje_terreno_t *def(const array_t *l, uint32_t i) { return (empuje_terreno_t *)arr_GetPuntero(l, i); }

// ---------------------------------------------------------------- records

situacion_t *empter_crea_situacion(uint16_t numCCE)
{
    ASERTO(numCCE > 0);
    return (situacion_t *)mem_calloc(1, sizeof(situacion_t));
}

situacion_t *empter_copia_situacion(const situacion_t *s)
{
    ASERTO_PUNTERO(s);
    situacion_t *c = (situacion_t *)mem_calloc(1, sizeof(situacion_t));
    if (s != NULL) *c = *s;
    return c;
}

void empter_libera_situacion(situacion_t *s)
{
    ASERTO_PUNTERO(s);
    if (s != NULL) mem_free(s);
}

empuje_terreno_t *empter_crea(uint16_t numCCE)
{
    empuje_terreno_t *e = (empuje_terreno_t *)mem_calloc(1, sizeof(empuje_terreno_t));
    const char *nombre = msg_texto(CATALOGO_EMPUJES, 1);
    // The name is duplicated even when it comes from the catalog, because empter_libera frees it
    // with cad_libera.
    e->nombre = cad_duplica(nombre != NULL ? nombre : "");
    e->dosSituaciones = FALSO;
    e->situacion1 = empter_crea_situacion(numCCE);
    e->situacion2 = NULL;
    return e;
}

empuje_terreno_t *empter_copia(const empuje_terreno_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return NULL;
    empuje_terreno_t *c = (empuje_terreno_t *)mem_calloc(1, sizeof(empuje_terreno_t));
    c->nombre = cad_duplica(e->nombre != NULL ? e->nombre : "");
    c->dosSituaciones = e->dosSituaciones;
    // A missing situation stays NULL in the copy. Without the test, empter_copia_situacion would
    // assert and give an empty situation, and a definition with one situation would gain a second.
    c->situacion1 = e->situacion1 != NULL ? empter_copia_situacion(e->situacion1) : NULL;
    c->situacion2 = e->situacion2 != NULL ? empter_copia_situacion(e->situacion2) : NULL;
    return c;
}

void empter_libera(empuje_terreno_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    if (!e->dosSituaciones) ASERTO(e->situacion2 == NULL);
    if (e->nombre != NULL) cad_libera(e->nombre);
    if (e->situacion1 != NULL) mem_free(e->situacion1);
    if (e->situacion2 != NULL) mem_free(e->situacion2);
    mem_free(e);
}

void empter_pon_num_situaciones(empuje_terreno_t *e, BOOL dos, uint16_t numCCE)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    // A BOOL may hold any nonzero value, so both sides are brought to 0 or 1 before comparing.
    // Asking for the number already present leaves the second situation as it is; going from two
    // to one discards it, and going back to two starts from an empty one.
    if ((dos ? 1 : 0) == (e->dosSituaciones ? 1 : 0)) return;
    if (!e->dosSituaciones) ASERTO(e->situacion2 == NULL);
    if (e->situacion2 != NULL) empter_libera_situacion(e->situacion2);
    e->situacion2 = dos ? empter_crea_situacion(numCCE) : NULL;
    e->dosSituaciones = dos ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- the list

static void libera_elemento(void *e) { empter_libera((empuje_terreno_t *)e); }

void empter_libera_lista(array_t *lista)
{
    if (lista != NULL) arr_DestruirPunteros(lista, libera_elemento);
}

// The copies keep their order, so a wall's indices hold for the new list too. A NULL list gives an
// empty list, not NULL.
array_t *empter_copia_lista(const array_t *lista)
{
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; i < num(lista); i++) arr_AnyadirPuntero(c, empter_copia(def(lista, i)));
    return c;
}

// The result is a new string that the caller frees, on every path. An index past the list asserts
// and then gives the same text as none.
char *empter_nombre(const array_t *lista, uint32_t ind)
{
    if (ind != EMPTER_NINGUNO) {
        ASERTO(ind < num(lista));
        if (ind < num(lista)) {
            const empuje_terreno_t *e = def(lista, ind);
            return cad_duplica(e->nombre != NULL ? e->nombre : "");
        }
    }
    const char *t = msg_texto(CATALOGO_EMPUJES, 46);
    return cad_duplica(t != NULL ? t : "");
}

// Checks only the values whose flag is set, since the others are neither stored nor listed. The
// conditions are written as what must hold, so a NaN fails its comparison and is refused.
static bool situacion_correcta(const situacion_t *s, uint16_t numCCE)
{
    bool ok = true;
    auto exige = [&ok](bool c) { ok = ok && c; };
    exige(s->indCCE < numCCE);
    exige(s->conRelleno || s->conRoca || s->conFreatico);
    if (s->conRelleno) {
        exige(s->densidadAparente > 0.5 && s->densidadAparente < 5.);
        // The submerged weight must be strictly below the apparent one: 1.8 with 1.1 passes, 1.8
        // with 1.8 does not.
        exige(s->densidadSumergida >= EMPTER_DENSIDAD_SUMERGIDA_MINIMA && s->densidadSumergida < 5. &&
              s->densidadSumergida < s->densidadAparente);
        exige(s->anguloRozamientoInternoGrados > 5. && s->anguloRozamientoInternoGrados < 60.);
        exige(s->porcentajeEvacuacionDrenaje > 0. && s->porcentajeEvacuacionDrenaje <= 100.);
    }
    if (s->conSobrecarga) exige(s->conRelleno && s->sobrecarga > 0.);
    // Rock passes the test for at least one element above, but is refused here without fill over
    // it. A water table alone is accepted.
    if (s->conRoca) exige(s->conRelleno && s->cotaRelleno > s->cotaRoca);
    return ok;
}

BOOL empter_comprueba_lista(const array_t *lista, uint16_t numCCE)
{
    bool ok = true;
    for (uint32_t i = 0; i < num(lista); i++) {
        const empuje_terreno_t *e = def(lista, i);
        // The pointer tests come first in the chain, so that situacion_correcta, which reads its
        // argument without checking it, does not get NULL. The loop goes on after a bad
        // definition, so each bad one raises its own assertion.
        bool bien = e != NULL && e->nombre != NULL && e->situacion1 != NULL &&
                    situacion_correcta(e->situacion1, numCCE);
        if (bien && e->dosSituaciones) bien = e->situacion2 != NULL && situacion_correcta(e->situacion2, numCCE);
        if (bien && !e->dosSituaciones) bien = e->situacion2 == NULL;
        ASERTO_TEXTO(bien, "empter_comprueba_lista: definicion correcta");
        ok = ok && bien;
    }
    return ok ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- stored form

static situacion_t *lee_situacion(FILE *f, uint16_t numCCE, array_t *lista, empuje_terreno_t *e)
{
    situacion_t *s = (situacion_t *)mem_calloc(1, sizeof(situacion_t));
    s->indCCE = bin_lee_ushort(f);
    // Cases run from 0 to numCCE - 1: with 3 cases a stored 3 is refused. The situation, the
    // definition being read and the list are freed here because the read error leaves the reader
    // for good. The definition is not in the list yet, so nothing is freed twice.
    if (s->indCCE >= numCCE) {
        mem_free(s);
        if (e != NULL) empter_libera(e);
        empter_libera_lista(lista);
        vio_error_lectura(f);
    }
    // The four flags come before any value and decide which values follow, in the same order as in
    // graba_situacion; a change to one function needs the same change in the other. Values not in
    // the file stay at the 0 left by mem_calloc.
    s->conRoca = bin_lee_bool(f);
    s->conRelleno = bin_lee_bool(f);
    s->conFreatico = bin_lee_bool(f);
    s->conSobrecarga = bin_lee_bool(f);
    if (s->conRoca) s->cotaRoca = bin_lee_double(f);
    if (s->conRelleno) {
        s->cotaRelleno = bin_lee_double(f);
        s->porcentajeEvacuacionDrenaje = bin_lee_double(f);
        s->densidadAparente = bin_lee_double(f);
        s->densidadSumergida = bin_lee_double(f);
        s->anguloRozamientoInternoGrados = bin_lee_double(f);
    }
    if (s->conFreatico) s->cotaFreatico = bin_lee_double(f);
    if (s->conSobrecarga) s->sobrecarga = bin_lee_double(f);
    return s;
}

static void graba_situacion(const situacion_t *s, FILE *f)
{
    bin_graba_ushort(s->indCCE, f);
    bin_graba_bool(s->conRoca ? CIERTO : FALSO, f);
    bin_graba_bool(s->conRelleno ? CIERTO : FALSO, f);
    bin_graba_bool(s->conFreatico ? CIERTO : FALSO, f);
    bin_graba_bool(s->conSobrecarga ? CIERTO : FALSO, f);
    // A value whose flag is off is not written, so it is lost on saving and comes back as 0.
    if (s->conRoca) bin_graba_double(s->cotaRoca, f);
    if (s->conRelleno) {
        bin_graba_double(s->cotaRelleno, f);
        bin_graba_double(s->porcentajeEvacuacionDrenaje, f);
        bin_graba_double(s->densidadAparente, f);
        bin_graba_double(s->densidadSumergida, f);
        bin_graba_double(s->anguloRozamientoInternoGrados, f);
    }
    if (s->conFreatico) bin_graba_double(s->cotaFreatico, f);
    if (s->conSobrecarga) bin_graba_double(s->sobrecarga, f);
}

array_t *empter_lee_lista(FILE *fichero, uint16_t numCCE)
{
    if (bin_lee_ushort(fichero) > VERSION_ACTUAL_EMPTER) vio_error_lectura(fichero);
    const uint32_t n = bin_lee_ulong(fichero);
    // The product is made in 64 bits: a damaged count of 500000000 needs 4500000000 bytes, which
    // would wrap around in 32 bits and could pass for a small amount.
    rest_exige(fichero, 9ull * n);   // the least a definition takes: an empty name, the flag, a bare situation
    array_t *lista = arr_CrearPunteros();
    for (uint32_t i = 0; i < n; i++) {
        char *nombre = bin_lee_cadena(fichero);
        const BOOL dos = bin_lee_bool(fichero);
        empuje_terreno_t *e = (empuje_terreno_t *)mem_calloc(1, sizeof(empuje_terreno_t));
        e->nombre = nombre;
        e->dosSituaciones = dos;
        e->situacion1 = lee_situacion(fichero, numCCE, lista, e);
        if (dos) e->situacion2 = lee_situacion(fichero, numCCE, lista, e);
        // Added only once complete: until here lee_situacion frees it separately from the list
        // when a case is refused.
        arr_AnyadirPuntero(lista, e);
    }
    return lista;
}

void empter_graba_lista(const array_t *lista, FILE *fichero)
{
    bin_graba_ushort(VERSION_ACTUAL_EMPTER, fichero);
    const uint32_t n = num(lista);
    bin_graba_ulong(n, fichero);
    for (uint32_t i = 0; i < n; i++) {
        const empuje_terreno_t *e = def(lista, i);
        bin_graba_cadena(e->nombre != NULL ? e->nombre : "", fichero);
        // The flag is written from what is really there. If it said two situations and only one
        // followed, the reader would take the start of the next definition for the second one.
        const BOOL dos = e->dosSituaciones && e->situacion2 != NULL ? CIERTO : FALSO;
        ASERTO(dos == (e->dosSituaciones ? CIERTO : FALSO));
        bin_graba_bool(dos, fichero);
        graba_situacion(e->situacion1, fichero);
        if (dos) graba_situacion(e->situacion2, fichero);
    }
}

// ---------------------------------------------------------------- listing

static const char *texto(uint16_t n)
{
    // The texts go to %s conversions, where a NULL would be undefined behaviour.
    const char *t = msg_texto(CATALOGO_EMPUJES, n);
    return t != NULL ? t : "";
}

// "label: value unit", or without a unit text "label: value".
static void campo(char *buffer, const char *etiqueta, int decimales, double valor, const char *unidad)
{
    // The buffer must hold 100 characters; longer text is cut. A label z with 2 decimals, value
    // 2.5 and unit m gives "z: 2.50 m", and without a unit "z: 2.50", with no trailing space.
    if (unidad != NULL && *unidad != '\0')
        snprintf(buffer, 100, "%s: %.*f %s", etiqueta, decimales, valor, unidad);
    else
        snprintf(buffer, 100, "%s: %.*f", etiqueta, decimales, valor);
}

static void lista_cota(listado_t *l, uint16_t titulo, double cota)
{
    char c[100];
    campo(c, texto(53), 2, cota, conv_texto_unidad(18));
    vlist_printf(l, "        %s: %s", texto(titulo), c);
}

static void lista_valor(listado_t *l, uint16_t etiqueta, int decimales, double valor, const char *unidad)
{
    char c[100];
    campo(c, texto(etiqueta), decimales, valor, unidad);
    vlist_printf(l, "            %s", c);
}

static void lista_situacion(listado_t *l, const situacion_t *s, const asigCCE_t *cce)
{
    vlist_inicia_bloque(l);
    // Without load cases the count is 0, so the test below fails for every index, asigcce_tipo is
    // not called on a NULL, and the type is listed as empty text. This local hides the function
    // num.
    const int num = cce != NULL ? (int)cce->numCCE : 0;
    ASERTO(s->indCCE < num);
    const char *tipo = s->indCCE < num ? asigcce_nombre_tipo(asigcce_tipo(cce, s->indCCE)) : "";
    vlist_printf(l, "        %s:%s", texto(23), tipo != NULL ? tipo : "");
    if (s->conFreatico) lista_cota(l, 27, s->cotaFreatico);
    if (s->conRoca) lista_cota(l, 25, s->cotaRoca);
    if (s->conRelleno) {
        lista_cota(l, 28, s->cotaRelleno);
        lista_valor(l, 33, 0, s->porcentajeEvacuacionDrenaje, "%");
        lista_valor(l, 5, 2, s->densidadAparente, conv_texto_unidad(4));
        lista_valor(l, 6, 2, s->densidadSumergida, conv_texto_unidad(4));
        lista_valor(l, 8, 0, s->anguloRozamientoInternoGrados, texto(7));
        // The surcharge is listed within the fill, in line with the rule in situacion_correcta
        // that it needs fill.
        if (s->conSobrecarga) lista_valor(l, 10, 0, s->sobrecarga, conv_texto_unidad(30));
    }
    vlist_escribe_linea(l, " ");
    vlist_termina_bloque(l);
}

void empter_lista(listado_t *listado, const array_t *lista, const char *tituloCapitulo, const asigCCE_t *cce)
{
    const uint32_t numEmpujes = num(lista);
    // The caller is expected to leave the chapter out when there are no definitions; if it does
    // not, not even the title is written.
    ASERTO(numEmpujes > 0);
    if (listado == NULL || numEmpujes == 0) return;
    vlist_linea_subrayada(listado, 0, tituloCapitulo != NULL ? tituloCapitulo : "");
    for (uint32_t i = 0; i < numEmpujes; i++) {
        const empuje_terreno_t *e = def(lista, i);
        const bool dos = e->dosSituaciones && e->situacion2 != NULL;
        vlist_escribe_linea(listado, e->nombre != NULL ? e->nombre : "");
        vlist_printf(listado, "    %s", texto(dos ? 54 : 20));
        if (e->situacion1 != NULL) lista_situacion(listado, e->situacion1, cce);
        if (dos) {
            vlist_printf(listado, "    %s", texto(55));
            lista_situacion(listado, e->situacion2, cce);
        }
    }
    vlist_escribe_linea(listado, " ");
}

// ---------------------------------------------------------------- levels

void empter_cotas_situacion(const situacion_t *s, double *cotaAbajo, double *cotaArriba, double margen)
{
    // The first level present sets both ends. Starting from 0 instead would drag 0 into the range:
    // rock at -3 and fill at -1 would reach up to 0. With those levels and a margin of 0.5 the
    // result is -3.5 and -0.5. With no level at all it is the margin on either side of 0. The
    // surcharge has no level and plays no part.
    bool alguna = false;
    double abajo = 0., arriba = 0.;
    const struct {
        BOOL hay;
        double cota;
    } cotas[3] = {{s->conRoca, s->cotaRoca}, {s->conRelleno, s->cotaRelleno}, {s->conFreatico, s->cotaFreatico}};
    for (const auto &c : cotas) {
        if (!c.hay) continue;
        if (!alguna || c.cota < abajo) abajo = c.cota;
        if (!alguna || c.cota > arriba) arriba = c.cota;
        alguna = true;
    }
    *cotaAbajo = abajo - margen;
    *cotaArriba = arriba + margen;
}

BOOL empter_entre_cotas(const empuje_terreno_t *e, double cotaAbajo, double cotaArriba)
{
    ASERTO_PUNTERO(e);
    if (e == NULL || e->situacion1 == NULL) return FALSO;
    double abajo, arriba;
    empter_cotas_situacion(e->situacion1, &abajo, &arriba, 0.);
    // The two situations are merged into one range, so the definition fits only if both do.
    if (e->dosSituaciones && e->situacion2 != NULL) {
        double a2, b2;
        empter_cotas_situacion(e->situacion2, &a2, &b2, 0.);
        if (a2 < abajo) abajo = a2;
        if (b2 > arriba) arriba = b2;
    }
    // A level may pass either limit by up to the tolerance, so that rounding does not reject one
    // that lies exactly on it.
    for (double z : {abajo, arriba})
        if (z - cotaAbajo < -EMPTER_TOLERANCIA_COTA || z - cotaArriba > EMPTER_TOLERANCIA_COTA) return FALSO;
    return CIERTO;
}

// ------------------------------------------------- the job's load cases

static BOOL usa_cce(const empuje_terreno_t *e, uint16_t cce)
{
    // A second situation counts only while the flag is on, as elsewhere in these functions.
    if (e->situacion1 != NULL && e->situacion1->indCCE == cce) return CIERTO;
    return e->dosSituaciones && e->situacion2 != NULL && e->situacion2->indCCE == cce ? CIERTO : FALSO;
}

int empter_confirma_borrar_CCE(uint16_t indCCE, int tipoCCE, const array_t *lista)
{
    // The user is asked once, at the first definition that uses the case, however many there are.
    // With none the answer is 1 without a question. Nothing is deleted here; empter_borra_CCE does
    // that and does not ask.
    for (uint32_t i = 0; i < num(lista); i++)
        if (usa_cce(def(lista, i), indCCE))
            return cce_pregunta(indCCE, tipoCCE, msg_texto(CATALOGO_EMPUJES, 52)) != 0 ? 1 : 0;
    return 1;
}

void empter_borra_CCE(uint16_t indCCE, array_t *lista, void (*alBorrar)(uint32_t indice, void *dato), void *dato)
{
    if (lista == NULL) return;
    // There is no step in the loop header: after a deletion the next definition moves into
    // position i and must be looked at too.
    for (uint32_t i = 0; i < arr_GetNumElementos(lista);) {
        empuje_terreno_t *e = def(lista, i);
        if (usa_cce(e, indCCE)) {
            empter_libera(e);
            arr_BorrarPuntero(lista, i);
            // The index is the position at the time of the call, with the definition already out
            // of the list. If the definitions at 1 and 2 both go, the callback gets 1 twice, so
            // the receiver must apply each call at once and in order, as empmu_borra_indice does
            // for one record.
            if (alBorrar != NULL) alBorrar(i, dato);
            continue;
        }
        // Only higher cases move, as those equal to indCCE went above: deleting case 2 turns a 4
        // into 3 and leaves a 1. Each definition is tested before it is renumbered and then passed
        // over, so a 3 that becomes 2 is not taken for the deleted case.
        for (situacion_t *s : {e->situacion1, e->dosSituaciones ? e->situacion2 : NULL})
            if (s != NULL && s->indCCE > indCCE) s->indCCE--;
        i++;
    }
}
