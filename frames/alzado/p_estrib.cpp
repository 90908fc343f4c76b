// p_estrib.cpp - the stirrup band (see p_estrib.h).
#include "p_estrib.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "defmath.h"
#include "p_comun.h"
#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "vcota.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vigdatos.h"
#include "vigestr.h"
#include "vigtramo.h"

#define MODULO_FUENTE "p_estrib (PORTICO)"

#define EST_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
// est_Crear uses this text as a printf format with three unsigned values in this order: grupo,
// num_portico and the beam counted from 1. A change of the arguments there must go with a change
// of the catalogue text.
#define EST_TEXTO_SIN_FORMAS 73

/* ---------------------------------------------------------------- helpers */

static const opc_portico_t *opc_de(const estribos_t *e) { return e->portico != NULL ? e->portico->opc : NULL; }

// Drawing distances times this divisor give real ones. It falls back to 1 without options or with
// a value of zero or less, so callers can multiply without a check.
static int32_t div_de(const estribos_t *e)
{
    const opc_portico_t *opc = opc_de(e);
    return opc != NULL && opc->div_escala > 0 ? opc->div_escala : 1;
}

static uint32_t num(const estribos_t *e) { return arr_GetNumElementos(e->estribos); }
static barraest_t *en(const estribos_t *e, uint32_t i) { return (barraest_t *)arr_GetPuntero(e->estribos, i); }

// Gives a copy of the pointers in list order, so a caller can sort them or change the list's slots
// while it walks the copy. The objects still belong to the band.
static std::vector<barraest_t *> todos(const estribos_t *e)
{
    std::vector<barraest_t *> v;
    for (uint32_t i = 0; i < num(e); i++) v.push_back(en(e, i));
    return v;
}

// Empties the slot instead of taking it out of the list, because the marks of the other objects
// are indexes into e->cadenas and must keep their meaning. A mark of -1 cast to uint32_t is
// UINT32_MAX, which the range check turns away; a slot already freed is ignored as well.
static void libera_cadena(estribos_t *e, uint32_t marca)
{
    if (marca >= arr_GetNumElementos(e->cadenas)) return;
    est_cadena_t *c = (est_cadena_t *)arr_GetPuntero(e->cadenas, marca);
    if (c == NULL) return;
    // The line was made from c->abscisas, so it leaves the group before that array is destroyed.
    if (c->linea != UINT32_MAX && e->grupo_cotas != NULL) lcota_BorraLinea(e->grupo_cotas, c->linea);
    arr_Destruir(c->abscisas);
    delete c;
    arr_SetPuntero(e->cadenas, marca, NULL);
}

// Takes ownership of abscisas and returns the index that becomes the mark of the chain's objects.
// With slots {c0, NULL, c2} the new chain goes to 1; with no free slot it is appended and the old
// count n is its index.
static uint32_t guarda_cadena(estribos_t *e, array_t *abscisas)
{
    est_cadena_t *c = new est_cadena_t{abscisas, UINT32_MAX};
    if (e->grupo_cotas != NULL) c->linea = lcota_AnyadeLinea(e->grupo_cotas, FALSO, LCOTA_HORIZONTAL, e->y, abscisas, 0.0);
    const uint32_t n = arr_GetNumElementos(e->cadenas);
    for (uint32_t i = 0; i < n; i++)
        if (arr_GetPuntero(e->cadenas, i) == NULL) {
            arr_SetPuntero(e->cadenas, i, c);
            return i;
        }
    arr_AnyadirPuntero(e->cadenas, c);
    return n;
}

// Clears the calculated flag of the beam's record, as an edit of its stirrups makes the earlier
// result stale. A beam without a record is passed over.
static void marca_no_calculado(const estribos_t *e, uint16_t viga)
{
    struct tramo *t = e->portico != NULL && e->portico->port != NULL ? vig_tramo_portico(e->portico->port, viga) : NULL;
    if (t != NULL) t->calculado = FALSO;
}

// The index of the object of that identifier; UINT32_MAX (reported) when none.
static uint32_t busca(const estribos_t *e, uint32_t id)
{
    for (uint32_t i = 0; i < num(e); i++)
        if (be_GetId(en(e, i)) == id) return i;
    const BOOL existe_estribo = FALSO;
    ASERTO(existe_estribo);
    return UINT32_MAX;
}

// Walks the sorted list up to the first object that does not compare below be. An object equal to
// others therefore goes in before them.
static uint32_t lugar_ordenado(const estribos_t *e, const barraest_t *be)
{
    uint32_t p = 0;
    while (p < num(e) && be_Compara(en(e, p), be) < 0) p++;
    return p;
}

// Removes the chains of the affected objects and rebuilds them over the
// objects they held and the new ones, in list order.
static void rehace_cadenas(estribos_t *e, const std::vector<barraest_t *> &afectados,
                           const std::vector<barraest_t *> &nuevos)
{
    // The marks are read here, before the loop below resets them. A set is used because two
    // affected zones often share a chain, which must be freed once; -1 is left out so that
    // unrelated objects without a chain are not collected.
    std::set<int32_t> marcas;
    for (const barraest_t *be : afectados)
        if (be != NULL && be_GetMarca(be) != -1) marcas.insert(be_GetMarca(be));
    array_t *coleccion = arr_Crear(0, elem_PUNTERO, 0);
    // Collecting by walking the band's list, not afectados or nuevos, gives est_Acota the zones in
    // sorted order, which it needs for increasing abscissae. Objects in nuevos are taken even when
    // their mark is -1.
    for (barraest_t *be : todos(e)) {
        const BOOL nuevo = std::find(nuevos.begin(), nuevos.end(), be) != nuevos.end();
        if (nuevo || marcas.count(be_GetMarca(be)) > 0) {
            be_SetMarca(be, -1);
            arr_AnyadirPuntero(coleccion, be);
        }
    }
    // The old chains go before est_Acota runs, so that their indexes and dimension lines are free
    // when the new ones are made.
    for (int32_t m : marcas) libera_cadena(e, (uint32_t)m);
    est_Acota(e, coleccion);
    // The collection borrows its objects from e->estribos, so its slots are emptied before the
    // array is destroyed.
    for (uint32_t i = 0; i < arr_GetNumElementos(coleccion); i++) arr_SetPuntero(coleccion, i, NULL);
    arr_Destruir(coleccion);
    // The rebuilt lines can change the height of the band, so the placement is done again after
    // each rebuild.
    est_Coloca(e);
}

/* ---------------------------------------------------------------- life cycle */

estribos_t *est_Crear(const dib_bandas_t *portico, double y, uint16_t grupo, uint16_t num_portico,
                      array_t *mensajes)
{
    ASERTO_PUNTERO(portico);
    estribos_t *e = new estribos_t{};
    e->portico = portico;
    e->y_base = e->y = y;
    e->estribos = arr_Crear(0, elem_PUNTERO, 0);
    e->cadenas = arr_Crear(0, elem_PUNTERO, 0);
    e->zona = Zona2D_Crea(0);
    e->lim_todo = lim_crea();
    e->lim_textos = lim_crea();
    const opc_portico_t *opc = opc_de(e);
    ASERTO_PUNTERO(opc);
    // The band returned here is empty but has its lists, zone and limits, and grupo_cotas is NULL
    // from the value initialisation, so est_Destruir can take it.
    if (opc == NULL || portico->port == NULL) return e;
    e->acotar_zonas = opc->acotar_intervalo_estribos ? CIERTO : FALSO;
    const pcot_estilo_t estilo = pcot_estilo(&opc->formato3, opc);
    e->grupo_cotas = lcota_CreaGrupo(e->zona, estilo.alto / 2.0, estilo.alto / 4.0, estilo.unidad, estilo.decimales,
                                     estilo.alto, estilo.ancho, div_de(e), pcot_capa_lineas(opc), pcot_capa_textos(opc));
    const struct portico *p = portico->port;
    const uint32_t n = p->estribos != NULL ? arr_GetNumElementos(p->estribos) : 0;
    BOOL avisado = FALSO;
    for (uint32_t i = 0; i < n; i++) {
        barraest_t *be = be_Crear(e, i);
        if (be == NULL) continue;
        arr_AnyadirPuntero(e->estribos, be);
        // One zone without shapes switches the whole band to zone ends, so that the chains built
        // below do not mix the two kinds of end. The flag is set even when mensajes is NULL, and
        // the message is given once a band, for the first such zone.
        if (!opc->acotar_intervalo_estribos && !be_TieneFormas(be) && !avisado) {
            avisado = CIERTO;
            e->acotar_zonas = CIERTO;   // every chain by zone ends until the band is built
            if (mensajes != NULL) {
                const char *t = msg_texto(EST_CATALOGO, EST_TEXTO_SIN_FORMAS);
                char b[512];
                snprintf(b, sizeof b, t != NULL ? t : "%u %u %u", (unsigned)grupo, (unsigned)num_portico,
                         (unsigned)be_GetViga(be) + 1u);
                arr_AnyadirCADENA(mensajes, b);
            }
        }
    }
    std::vector<barraest_t *> v = todos(e);
    // The sort must come before est_Acota, which reads its list from left to right. Being stable,
    // it keeps objects that compare equal in the order of the frame's sets.
    std::stable_sort(v.begin(), v.end(), [](const barraest_t *a, const barraest_t *b) { return be_Compara(a, b) < 0; });
    for (uint32_t i = 0; i < v.size(); i++) arr_SetPuntero(e->estribos, i, v[i]);
    est_Acota(e, e->estribos);
    est_Coloca(e);
    // Back to the option's own value: later rebuilds choose the ends zone by zone in
    // extremos_zona, where a zone without shapes still uses its zone ends.
    e->acotar_zonas = opc->acotar_intervalo_estribos ? CIERTO : FALSO;
    return e;
}

void est_Destruir(estribos_t *estribos)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return;
    // Chains go first because libera_cadena takes their lines out of grupo_cotas, which must still
    // exist. The group in turn was made over the zone, so it is released before the zone.
    for (uint32_t i = 0; i < arr_GetNumElementos(estribos->cadenas); i++) libera_cadena(estribos, i);
    arr_Reducir(estribos->cadenas, 0);
    arr_Destruir(estribos->cadenas);
    for (uint32_t i = 0; i < num(estribos); i++) {
        be_Destruir(en(estribos, i));
        arr_SetPuntero(estribos->estribos, i, NULL);
    }
    arr_Destruir(estribos->estribos);
    if (estribos->grupo_cotas != NULL) lcota_LiberaGrupo(estribos->grupo_cotas);
    Zona2D_Libera(estribos->zona);
    lim_libera(estribos->lim_todo);
    lim_libera(estribos->lim_textos);
    delete estribos;
}

/* ---------------------------------------------------------------- access */

barraest_t *est_GetEstribo(const estribos_t *estribos, uint32_t ind)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return NULL;
    ASERTO(ind < num(estribos));
    return ind < num(estribos) ? en(estribos, ind) : NULL;
}

uint32_t est_GetNumEstribos(const estribos_t *estribos)
{
    ASERTO_PUNTERO(estribos);
    return estribos != NULL ? num(estribos) : 0;
}

const dib_bandas_t *est_GetPortico(const estribos_t *estribos)
{
    ASERTO_PUNTERO(estribos);
    return estribos != NULL ? estribos->portico : NULL;
}

double est_GetY(const estribos_t *estribos)
{
    ASERTO_PUNTERO(estribos);
    return estribos != NULL ? estribos->y : 0.0;
}

Zona2D *est_GetZona(const estribos_t *estribos)
{
    ASERTO_PUNTERO(estribos);
    return estribos != NULL ? estribos->zona : NULL;
}

BOOL est_MuestraEstribos(const estribos_t *estribos)
{
    ASERTO_PUNTERO(estribos);
    const opc_portico_t *opc = estribos != NULL ? opc_de(estribos) : NULL;
    return opc != NULL && opc->dibujar_estribos_en_viga;
}

const struct limites_t *est_GetLimites(const estribos_t *estribos, int16_t tipo)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return NULL;
    switch (tipo) {
    case EST_LIMITES_TODO: return estribos->lim_todo;
    case EST_LIMITES_TEXTOS: return estribos->lim_textos;
    default: ERROR_INTERNO(); return NULL;
    }
}

// A mark of -1, an index past the list and a freed slot all give NULL, so a stirrup object's mark
// can be passed in as it is.
const est_cadena_t *est_GetCadena(const estribos_t *estribos, int32_t marca)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL || marca < 0 || (uint32_t)marca >= arr_GetNumElementos(estribos->cadenas)) return NULL;
    return (const est_cadena_t *)arr_GetPuntero(estribos->cadenas, (uint32_t)marca);
}

// Recomputes both rectangles from nothing; it must run after anything that moves texts or lines,
// since est_Coloca and est_Dibujar rely on the stored limits. Objects whose own limits are not
// initialised are left out, so they do not stretch the result.
void est_CalculaLimites(estribos_t *estribos)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return;
    estribos_t *e = estribos;
    rec_Vacia(e->lim_textos);
    for (uint32_t i = 0; i < num(e); i++) {
        const struct limites_t *l = be_GetLimites(en(e, i), BE_LIMITES_TEXTOS);
        if (rec_Inicializado(l)) rec_AmpliaConRectangulo(e->lim_textos, l);
    }
    // The chains: their lines, else (no group) the span of their abscissae
    // at their height.
    if (e->grupo_cotas != NULL) {
        const struct limites_t *l = lcota_GetLimitesGrupo(e->grupo_cotas);
        if (l != NULL && rec_Inicializado(l)) rec_AmpliaConRectangulo(e->lim_textos, l);
    } else {
        for (uint32_t i = 0; i < arr_GetNumElementos(e->cadenas); i++) {
            const est_cadena_t *c = (const est_cadena_t *)arr_GetPuntero(e->cadenas, i);
            const uint32_t n = c != NULL ? arr_GetNumElementos(c->abscisas) : 0;
            if (n == 0) continue;
            rec_AmpliaConPunto(e->lim_textos, arr_GetDouble(c->abscisas, 0), e->y);
            rec_AmpliaConPunto(e->lim_textos, arr_GetDouble(c->abscisas, n - 1), e->y);
        }
    }
    // The full limits start from those of the texts and chains and take in the stirrup shapes only
    // when the option draws them in the beam. lim_textos must therefore be finished first.
    rec_Vacia(e->lim_todo);
    if (rec_Inicializado(e->lim_textos)) rec_AmpliaConRectangulo(e->lim_todo, e->lim_textos);
    if (est_MuestraEstribos(e))
        for (uint32_t i = 0; i < num(e); i++) {
            const struct limites_t *l = be_GetLimites(en(e, i), BE_LIMITES_ESTRIBOS);
            if (rec_Inicializado(l)) rec_AmpliaConRectangulo(e->lim_todo, l);
        }
}

/* ---------------------------------------------------------------- queries */

void est_EstribosTramo(const estribos_t *estribos, uint16_t viga, array_t *lista)
{
    ASERTO_PUNTERO(estribos);
    ASERTO_PUNTERO(lista);
    if (estribos == NULL || lista == NULL) return;
    for (uint32_t i = 0; i < num(estribos); i++)
        if (be_GetViga(en(estribos, i)) == viga) arr_AnyadirPuntero(lista, en(estribos, i));
}

// Looks for the zone with the greatest end not beyond x, within tolerance. With ends at 3, 5 and 8
// and x = 6 it gives the one ending at 5; NULL when every zone ends after x. On equal ends the
// first in the list wins.
barraest_t *est_UltimoAntes(const estribos_t *estribos, double x)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return NULL;
    barraest_t *mejor = NULL;
    for (uint32_t i = 0; i < num(estribos); i++) {
        barraest_t *be = en(estribos, i);
        const double fin = be_GetXZona(be, BE_X_FIN);
        if (ES_MENOR_IGUAL(fin, x) && (mejor == NULL || fin > be_GetXZona(mejor, BE_X_FIN))) mejor = be;
    }
    return mejor;
}

// The mirror of est_UltimoAntes: the smallest start not before x. With starts at 3, 5 and 8 and x
// = 4 it gives the zone starting at 5, and NULL when none starts there or later.
barraest_t *est_PrimeroDespues(const estribos_t *estribos, double x)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return NULL;
    barraest_t *mejor = NULL;
    for (uint32_t i = 0; i < num(estribos); i++) {
        barraest_t *be = en(estribos, i);
        const double ini = be_GetXZona(be, BE_X_INICIO);
        if (ES_MAYOR_IGUAL(ini, x) && (mejor == NULL || ini < be_GetXZona(mejor, BE_X_INICIO))) mejor = be;
    }
    return mejor;
}

BOOL est_HayEstriboEnX(const estribos_t *estribos, double x)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return FALSO;
    for (uint32_t i = 0; i < num(estribos); i++)
        if (be_ContieneX(en(estribos, i), x)) return CIERTO;
    return FALSO;
}

int16_t est_EjeEntre(const estribos_t *estribos, double a, double b, uint32_t *ind_eje)
{
    ASERTO_PUNTERO(estribos);
    const array_t *v = estribos != NULL && estribos->portico != NULL ? estribos->portico->vertices : NULL;
    if (v == NULL) return 0;
    // Compares the first axis right of a with the last one left of b. With axes at 0, 5 and 10:
    // from 1 to 4 gives sig 1 and ant 0, so none lies between; from 4 to 6 both are 1, so one
    // does; from 4 to 11 gives 1 and 2, so two or more do.
    uint32_t sig = 0, ant = 0;
    const BOOL existe_ejesig = com_EjeDerecha(v, a, &sig);
    const BOOL existe_ejeant = com_EjeIzquierda(v, b, &ant);
    if (!existe_ejesig || !existe_ejeant) return 0;   // no axis, or axes on one side only
    if (sig > ant) return 0;
    if (sig == ant) {
        if (ind_eje != NULL) *ind_eje = sig;
        return 1;
    }
    return 2;
}

/* ---------------------------------------------------------------- chains */

void est_AnyadeCota(const estribos_t *estribos, array_t *x_cotas, double val)
{
    ASERTO_PUNTERO(estribos);
    ASERTO_PUNTERO(x_cotas);
    // A value that is not finite is dropped before the order check, as comparisons with it would
    // mean nothing.
    if (estribos == NULL || x_cotas == NULL || !std::isfinite(val)) return;
    const uint32_t n = arr_GetNumElementos(x_cotas);
    if (n == 0) {
        arr_AnyadirDouble(x_cotas, val);
        return;
    }
    const double ultima_cota = arr_GetDouble(x_cotas, n - 1);
    // Abscissae must arrive from left to right. One that lies before the last is reported and
    // dropped, which keeps the chain increasing.
    ASERTO(ES_MAYOR_IGUAL(val, ultima_cota));
    if (!ES_MAYOR_IGUAL(val, ultima_cota)) return;
    const opc_portico_t *opc = opc_de(estribos);
    const int16_t unidad = opc != NULL ? (int16_t)opc->formato3.unidad : 1;
    const int16_t decimales = opc != NULL ? (int16_t)opc->formato3.decimales : 0;
    // The test is on the real distance rounded as the dimension text shows it, not on the drawn
    // one. At a divisor of 50, two points 0.02 apart are 1.0 apart in reality, and val is added if
    // that rounds to more than zero.
    if (vcota_redondea((val - ultima_cota) * div_de(estribos), unidad, decimales) > DEFMATH_TOLERANCIA)
        arr_AnyadirDouble(x_cotas, val);
}

// Chooses which two abscissae stand for a zone: its own limits when the band is in zone mode or
// the zone has no shapes, otherwise its first and last stirrups.
static void extremos_zona(const estribos_t *e, const barraest_t *be, double *a, double *b)
{
    const BOOL zonas = e->acotar_zonas || !be_TieneFormas(be);
    *a = zonas ? be_GetXZona(be, BE_X_INICIO) : be_GetXEstribo(be, BE_X_INICIO);
    *b = zonas ? be_GetXZona(be, BE_X_FIN) : be_GetXEstribo(be, BE_X_FIN);
}

// Each pass of the outer loop makes one chain. With axes at 0, 5 and 10 and zones 1-2, 2-4 and
// 6-7, the chain is 0, 1, 2, 4, 5, 6, 7, 10: the second start at 2 adds nothing, 5 is the single
// axis between zones, and 0 and 10 close the ends. The objects must come sorted, and any old chain
// of theirs must already be freed, because their marks are overwritten.
void est_Acota(estribos_t *estribos, const array_t *lista)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL || lista == NULL) return;
    estribos_t *e = estribos;
    const array_t *v = e->portico != NULL ? e->portico->vertices : NULL;
    const uint32_t n = arr_GetNumElementos(lista);
    uint32_t i = 0;
    while (i < n) {
        array_t *x_cotas = arr_Crear(0, elem_DOUBLE, 0);
        std::vector<barraest_t *> miembros;
        double a, b, x_eje, y_eje;
        // The first zone, after the axis at or left of its start.
        barraest_t *be = (barraest_t *)arr_GetPuntero(lista, i);
        extremos_zona(e, be, &a, &b);
        uint32_t eje = 0;
        if (v != NULL && com_EjeIzquierda(v, a, &eje)) {
            arr_GetPunto2D(v, eje, &x_eje, &y_eje);
            est_AnyadeCota(e, x_cotas, x_eje);
        }
        est_AnyadeCota(e, x_cotas, a);
        est_AnyadeCota(e, x_cotas, b);
        miembros.push_back(be);   // the first zone always adds its start or its end
        be_SetMarca(be, -1);
        i++;
        // The zones that follow with at most one axis between.
        while (i < n) {
            be = (barraest_t *)arr_GetPuntero(lista, i);
            extremos_zona(e, be, &a, &b);
            const uint32_t m = arr_GetNumElementos(x_cotas);
            // The gap is measured from the last abscissa kept, which can differ slightly from the
            // real end of the previous zone when that end was too close to be added.
            const double ultima = m > 0 ? arr_GetDouble(x_cotas, m - 1) : a;
            const int16_t entre = est_EjeEntre(e, ultima, a, &eje);
            // i is not advanced, so this zone opens the next chain. With axes at 0, 5, 10 and 15,
            // a chain that has reached 4 breaks at a zone starting at 11, as 5 and 10 lie between.
            if (entre == 2) break;
            const uint32_t antes = arr_GetNumElementos(x_cotas);
            if (entre == 1) {
                arr_GetPunto2D(v, eje, &x_eje, &y_eje);
                est_AnyadeCota(e, x_cotas, x_eje);
            }
            est_AnyadeCota(e, x_cotas, a);
            est_AnyadeCota(e, x_cotas, b);
            // A zone that adds no abscissa is not a member of the chain and keeps the mark -1.
            if (arr_GetNumElementos(x_cotas) > antes) miembros.push_back(be);
            be_SetMarca(be, -1);
            i++;
        }
        // The axis that closes the chain.
        const uint32_t m = arr_GetNumElementos(x_cotas);
        if (v != NULL && m > 0 && com_EjeDerecha(v, arr_GetDouble(x_cotas, m - 1), &eje)) {
            arr_GetPunto2D(v, eje, &x_eje, &y_eje);
            est_AnyadeCota(e, x_cotas, x_eje);
        }
        // A single abscissa has no distance to show, so it makes no chain and the objects stay at
        // -1. Otherwise guarda_cadena takes over x_cotas, which must not be destroyed here.
        if (arr_GetNumElementos(x_cotas) >= 2) {
            const uint32_t marca = guarda_cadena(e, x_cotas);
            for (barraest_t *z : miembros) be_SetMarca(z, (int32_t)marca);
        } else {
            arr_Destruir(x_cotas);
        }
    }
}

/* ---------------------------------------------------------------- edits */

void est_AnyadeEstribo(estribos_t *estribos, barraest_t *nuevo)
{
    ASERTO_PUNTERO(estribos);
    ASERTO_PUNTERO(nuevo);
    if (estribos == NULL || nuevo == NULL) return;
    marca_no_calculado(estribos, be_GetViga(nuevo));
    // The neighbours are noted before the insertion, while p - 1 and p still are the objects on
    // either side. The new zone can extend the chain of one or join those of both, so both are
    // rebuilt together with it.
    const uint32_t p = lugar_ordenado(estribos, nuevo);
    std::vector<barraest_t *> afectados;
    if (p > 0) afectados.push_back(en(estribos, p - 1));
    if (p < num(estribos)) afectados.push_back(en(estribos, p));
    // From here the band owns nuevo. The frame's own list of sets is not touched by this method.
    arr_InsertarPuntero(estribos->estribos, p, nuevo);
    rehace_cadenas(estribos, afectados, {nuevo});
}

BOOL est_CambiaSeparacion(estribos_t *estribos, uint32_t id, double separacion, uint16_t num_cercos,
                          uint16_t cant_cercos, uint16_t num_ramas, uint16_t cant_ramas, uint16_t ind_diam)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return FALSO;
    const uint32_t i = busca(estribos, id);
    if (i == UINT32_MAX) return FALSO;
    barraest_t *be = en(estribos, i);
    // A refused change returns before the beam is marked and the chains are rebuilt, so the band
    // stays as it was.
    if (!be_CambiaSeparacion(be, separacion, num_cercos, cant_cercos, num_ramas, cant_ramas, ind_diam)) return FALSO;
    marca_no_calculado(estribos, be_GetViga(be));
    // The zone is given as affected, to free its present chain, and as new, so that it is
    // dimensioned even if it had none.
    rehace_cadenas(estribos, {be}, {be});
    return CIERTO;
}

// Moves the end of the left zone and the start of the right one to x; EST_SIN_ID on one side moves
// the other alone. If both meet at 5 and x is 5.5, each is changed by +0.5, the last argument of
// be_CambiaExtremo telling start (CIERTO) from end.
void est_MueveExtremo(estribos_t *estribos, uint32_t id_estribo_ant, uint32_t id_estribo_sig, double x)
{
    ASERTO_PUNTERO(estribos);
    ASERTO(id_estribo_ant != id_estribo_sig);
    ASERTO(id_estribo_ant != EST_SIN_ID || id_estribo_sig != EST_SIN_ID);
    if (estribos == NULL || id_estribo_ant == id_estribo_sig) return;
    std::vector<barraest_t *> cambiados;
    if (id_estribo_ant != EST_SIN_ID) {
        const uint32_t i = busca(estribos, id_estribo_ant);
        if (i != UINT32_MAX) {
            barraest_t *be = en(estribos, i);
            be_CambiaExtremo(be, x - be_GetXZona(be, BE_X_FIN), FALSO);
            marca_no_calculado(estribos, be_GetViga(be));
            cambiados.push_back(be);
        }
    }
    if (id_estribo_sig != EST_SIN_ID) {
        const uint32_t i = busca(estribos, id_estribo_sig);
        if (i != UINT32_MAX) {
            barraest_t *be = en(estribos, i);
            be_CambiaExtremo(be, x - be_GetXZona(be, BE_X_INICIO), CIERTO);
            marca_no_calculado(estribos, be_GetViga(be));
            cambiados.push_back(be);
        }
    }
    // One rebuild after both moves. Between them the left zone would end at 5.5 with the right one
    // still starting at 5, and est_AnyadeCota would report the abscissae as out of order.
    if (!cambiados.empty()) rehace_cadenas(estribos, cambiados, cambiados);
}

// Takes the object out of the list, frees it and its set; the zones of its
// chain go into restantes.
static void quita_estribo(estribos_t *e, uint32_t i, std::vector<barraest_t *> &afectados)
{
    barraest_t *be = en(e, i);
    // The object leaves the list before its chain is searched, so it does not end up among the
    // zones to be dimensioned again.
    arr_BorrarPuntero(e->estribos, i);
    const int32_t marca = be_GetMarca(be);
    if (marca != -1) {
        for (barraest_t *z : todos(e))
            if (be_GetMarca(z) == marca) afectados.push_back(z);
        libera_cadena(e, (uint32_t)marca);
        // The chain is gone, so its remaining zones must not keep a mark that the next chain could
        // take over. The caller has to pass them to rehace_cadenas as new, since they can no
        // longer be found by mark.
        for (barraest_t *z : afectados) be_SetMarca(z, -1);
    }
    // The set and the beam are read while the object still exists; both are needed after
    // be_Destruir.
    struct estribo *set = be_GetEstribo(be);
    const uint16_t viga = be_GetViga(be);
    be_Destruir(be);
    marca_no_calculado(e, viga);
    array_t *lista = e->portico->port->estribos;
    for (uint32_t k = 0; lista != NULL && k < arr_GetNumElementos(lista); k++)
        if (arr_GetPuntero(lista, k) == set) {
            arr_BorrarPuntero(lista, k);
            vig_libera_estribo(set);
            break;
        }
}

void est_BorraEstribo(estribos_t *estribos, uint32_t id)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return;
    const uint32_t i = busca(estribos, id);
    if (i == UINT32_MAX) return;
    std::vector<barraest_t *> restantes;
    quita_estribo(estribos, i, restantes);
    // The affected list is empty because quita_estribo has already freed the chain. If the zone
    // had none, nothing is dimensioned again, but the remaining texts are still placed anew.
    rehace_cadenas(estribos, {}, restantes);
}

void est_DivideEstribo(estribos_t *estribos, uint32_t id, double x, barraest_t **izq, barraest_t **der)
{
    ASERTO_PUNTERO(estribos);
    // Both results are cleared first, so a return before the split leaves them NULL.
    if (izq != NULL) *izq = NULL;
    if (der != NULL) *der = NULL;
    if (estribos == NULL) return;
    const uint32_t i = busca(estribos, id);
    if (i == UINT32_MAX) return;
    barraest_t *be = en(estribos, i);
    struct portico *p = estribos->portico->port;
    uint32_t ind_set = UINT32_MAX;
    for (uint32_t k = 0; p->estribos != NULL && k < arr_GetNumElementos(p->estribos); k++)
        if (arr_GetPuntero(p->estribos, k) == be_GetEstribo(be)) ind_set = k;
    if (ind_set == UINT32_MAX) return;
    const double x_origen = be->x0;   // the span's origin point
    struct estribo *set_izq = NULL, *set_der = NULL;
    // The cut is passed as a real distance from the span's origin: at a divisor of 50, an x 2.4
    // beyond x0 becomes 120. If the split is refused, nothing has been changed yet.
    if (!vig_divide_estribo(p, ind_set, (x - x_origen) * div_de(estribos), &set_izq, &set_der)) return;
    // be_Crear finds its set by index in the frame's list, so the two halves are appended before
    // their objects are made; they are the last two, n - 2 and n - 1.
    arr_AnyadirPuntero(p->estribos, set_izq);
    arr_AnyadirPuntero(p->estribos, set_der);
    const uint32_t n = arr_GetNumElementos(p->estribos);
    barraest_t *bi = be_Crear(estribos, n - 2), *bd = be_Crear(estribos, n - 1);
    std::vector<barraest_t *> afectados;
    // The new objects are not in the band's list yet, so i still points to the one being split.
    quita_estribo(estribos, i, afectados);
    for (barraest_t *nuevo : {bi, bd})
        if (nuevo != NULL) arr_InsertarPuntero(estribos->estribos, lugar_ordenado(estribos, nuevo), nuevo);
    // A half whose object could not be made is NULL here; that is harmless, as rehace_cadenas only
    // looks up objects from the list in this vector.
    afectados.push_back(bi);
    afectados.push_back(bd);
    rehace_cadenas(estribos, {}, afectados);
    if (izq != NULL) *izq = bi;
    if (der != NULL) *der = bd;
}

/* ---------------------------------------------------------------- placement, moves, drawing */

static void est_SeparaTextos(estribos_t *e)
{
    const opc_portico_t *opc = opc_de(e);
    const double h = opc != NULL ? opc->texto_s7.alto : 0.0;
    const double sep = opc != NULL ? opc->dist_f : 0.0;
    for (uint32_t i = 0; i < num(e); i++) {
        barraest_t *be = en(e, i);
        const struct limites_t *l = be_GetLimites(be, BE_LIMITES_TEXTOS);
        if (!rec_Inicializado(l)) continue;
        // First pass: every text is brought back down to the chain height, so that the separation
        // starts afresh and gaps left by earlier edits close. Texts are expected at or above e->y,
        // hence an increment of zero or less.
        const double incr = e->y - l->ymin;
        ASERTO(ES_MENOR_IGUAL_CERO(incr));
        be_DesplazaTextos(be, incr);
    }
    for (uint32_t i = 1; i < num(e); i++) {
        barraest_t *be = en(e, i);
        // Each text is raised until it is clear of those before it, which stay where they are.
        // After a step the search restarts at j = 0, since the new height can meet a text already
        // passed.
        for (BOOL solapa = CIERTO; solapa;) {
            solapa = FALSO;
            for (uint32_t j = 0; j < i; j++) {
                const barraest_t *otro = en(e, j);
                if (!be_SeSolapan(otro, be)) continue;
                const double dif = be_GetLimites(otro, BE_LIMITES_TEXTOS)->ymax - be_GetLimites(be, BE_LIMITES_TEXTOS)->ymin;
                // With an overlap of 8, dist_f of 1 and a text height of 10, the step is max(8/4 +
                // 1, 10/4) = 3. Small steps let the text settle in a free gap instead of jumping
                // over the whole obstacle.
                be_DesplazaTextos(be, std::max(dif / 4. + sep, h / 4.));
                solapa = CIERTO;
                break;
            }
        }
    }
}

// Stacks the texts from the chain height upwards, then shifts the whole band so that its top meets
// y_base. The result is CIERTO when a text, or the band, ended up at another height.
BOOL est_Coloca(estribos_t *estribos)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL) return FALSO;
    estribos_t *e = estribos;
    if (num(e) == 0) {
        const BOOL movido = e->y != e->y_base;
        e->y = e->y_base;
        est_CalculaLimites(e);
        return movido;
    }
    std::vector<double> antes;
    // The heights are kept before est_SeparaTextos, which first lowers the texts and then raises
    // them; comparing afterwards tells a real move from a text that returned to its place.
    for (uint32_t i = 0; i < num(e); i++) antes.push_back(be_GetLimites(en(e, i), BE_LIMITES_TEXTOS)->ymin);
    est_SeparaTextos(e);
    est_CalculaLimites(e);
    BOOL movido = FALSO;
    for (uint32_t i = 0; i < num(e); i++)
        if (!SON_IGUALES(be_GetLimites(en(e, i), BE_LIMITES_TEXTOS)->ymin, antes[i])) movido = CIERTO;
    if (rec_Inicializado(e->lim_textos) && !SON_IGUALES(e->lim_textos->ymax, e->y_base)) {
        // With y_base at 100 and the top of the texts at 130, dy is -30 and y goes from 100 to 70.
        // Texts, lines and y must move by the same amount, because the next placement measures the
        // texts from y.
        const double dy = e->y_base - e->lim_textos->ymax;
        for (uint32_t i = 0; i < num(e); i++) be_DesplazaTextos(en(e, i), dy);
        if (e->grupo_cotas != NULL) lcota_DesplazaGrupo(e->grupo_cotas, 0.0, dy);
        e->y += dy;
        est_CalculaLimites(e);
        movido = CIERTO;
    }
    return movido;
}

// Moves the band as a block. Unlike the shift in est_Coloca it moves y_base too, so a later
// placement keeps the band at its new height. The stirrup shapes are not moved here, just texts
// and lines.
void est_Desplaza(estribos_t *estribos, double dy)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL || dy == 0.0) return;
    estribos->y_base += dy;
    estribos->y += dy;
    for (uint32_t i = 0; i < num(estribos); i++) be_DesplazaTextos(en(estribos, i), dy);
    if (estribos->grupo_cotas != NULL) lcota_DesplazaGrupo(estribos->grupo_cotas, 0.0, dy);
    est_CalculaLimites(estribos);
}

void est_Dibujar(estribos_t *estribos, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(estribos);
    if (estribos == NULL || num(estribos) == 0) return;
    // Rejects the whole band by its stored limits before going through the objects, so these must
    // be up to date. A NULL clip skips the test.
    if (clip != NULL && !rec_SeSolapan(estribos->lim_todo, clip)) return;
    for (uint32_t i = 0; i < num(estribos); i++) be_Dibujar(en(estribos, i), clip, salida);
    if (estribos->grupo_cotas != NULL) lcota_DibujaGrupo(estribos->grupo_cotas, clip, salida);
}
