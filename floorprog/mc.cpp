// mc.cpp - units, values, load sets and the undo state of a floor's loads.
#define MODULO_FUENTE "mc (UNIDIR)"

#include "mc.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "acciones.h"
#include "cargas.h"
#include "contorno.h"
#include "convers.h"
#include "defectos.h"
#include "entorno.h"
#include "obcarpil.h"
#include "obra.h"
#include "opciones.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "punto.h"
#include "rectan2.h"
#include "undoredo.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vigincl.h"
#include "vkc.h"

// Keeps the loads of a floor (point, line and area lists) in step with the load cases and with
// undo, and supplies the units, limits and formats their values are shown with. Deleting a case
// first asks through mc_se_puede_borrar_cce, then mc_borra_cce trims the loads of each group's
// floor. An undoable change is bracketed by mc_antes_de_accion and mc_despues_de_accion, which
// note the floor in s_planta_undo; undoing hands a saved copy to mc_restaura_cargas.
// s_proveedor_propio decides whether the undo calls receive a load record or the floor itself, so
// it must match the provider registered.
static void (*s_redibujar)(planta_uni_t *) = NULL;
// Set by the before and after calls and not cleared afterwards, so the floor has to be alive still
// when tratar restores loads into it.
static planta_uni_t *s_planta_undo = NULL;
static BOOL s_proveedor_propio = FALSO;   // mc_registra_undo's provider is the one registered

// ---------------------------------------------------------------- units

static const char *const s_unidades[2][3] = {
    {"Tm", "Tm/m", "Tm/m\xFD"},
    {"KN", "KN/m", "KN/m\xFD"},
};

double mc_factor_unidades(void) { return Internacional.sistema_unidades == 2 ? MC_FACTOR_SISTEMA_2 : 1.; }

const char *mc_texto_unidad_sistema(int sistema, int tipo)
{
    // The kind indexes the table, so it is checked first; any system other than 2 takes the first
    // row, as mc_factor_unidades gives it the factor 1.
    if (tipo < EDCARG_PUNTUAL || tipo > EDCARG_SUPERFICIAL) return "";
    return s_unidades[sistema == 2 ? 1 : 0][tipo];
}

const char *mc_texto_unidad(int tipo) { return mc_texto_unidad_sistema(Internacional.sistema_unidades, tipo); }

unsigned short mc_tipo_conversion(int tipo)
{
    switch (tipo) {
    case EDCARG_PUNTUAL: return 1;
    case EDCARG_LINEAL: return 2;
    case EDCARG_SUPERFICIAL: return 30;
    default: return CNV_NO_CONVERSION;
    }
}

// ---------------------------------------------------------------- values

BOOL mc_valor_aceptable(double valor)
{
    // Values too near zero are refused as well as those out of range; a NaN fails the comparisons
    // and is refused too.
    return fabs(valor) >= MC_VALOR_MINIMO && valor >= MC_VALOR_INFERIOR && valor <= MC_VALOR_SUPERIOR ? CIERTO
                                                                                                      : FALSO;
}

// Only the two ends are enforced: a value too near zero comes back unchanged and
// mc_valor_aceptable can still refuse it.
double mc_valor_acotado(double valor)
{
    if (valor < MC_VALOR_INFERIOR) return MC_VALOR_INFERIOR;
    if (valor > MC_VALOR_SUPERIOR) return MC_VALOR_SUPERIOR;
    return valor;
}

void mc_formato_valor(char *buffer, size_t tam, double x)
{
    if (buffer == NULL || tam == 0) return;
    // Decimals are given up as the number grows, to hold a column of five characters. The negative
    // limits come one digit earlier because the sign takes a place: 12.34 gives "12.34" but -12.34
    // gives "-12.3", and 1234.6 gives " 1235".
    const char *formato = "%5.2f";
    if (x >= 1000. || x <= -100.)
        formato = "%5.0f";
    else if (x >= 100. || x <= -10.)
        formato = "%5.1f";
    snprintf(buffer, tam, formato, x);
}

// ---------------------------------------------------------------- load sets

static void texto_catalogo(uint16_t n, char *buffer, size_t tam)
{
    const char *t = msg_texto(MC_CATALOGO, n);
    // Copied through "%s" so that a % in the catalogue text stays a plain character; a text that
    // is not found becomes an empty one.
    snprintf(buffer, tam, "%s", t != NULL ? t : "");
}

void mc_nombre_tipo_cce(int tipo, char *buffer, size_t tam)
{
    if (buffer == NULL || tam == 0) return;
    // Kinds -2 to 4 map to texts 877 to 883, so kind 0 takes 879; any other kind takes 876.
    texto_catalogo(tipo >= -2 && tipo <= 4 ? (uint16_t)(879 + tipo) : 876, buffer, tam);
}

// ---------------------------------------------------------------- values of new loads

void mc_lee_valores_actuales(double *puntual, double *lineal, double *superficial, int8_t *cce, uint16_t numCCE)
{
    if (puntual != NULL) *puntual = carp_valor_actual();
    if (lineal != NULL) *lineal = carl_valor_actual();
    if (superficial != NULL) *superficial = cars_valor_actual();
    if (cce != NULL) {
        int8_t h = car_hipotesis_actual();
        // The current hypothesis may be higher than the job's number of load cases; with 2 cases a
        // stored 5 is given as 2. The stored value itself is not changed.
        if (h > (int)numCCE) h = (int8_t)numCCE;
        *cce = h;
    }
}

void mc_asigna_valores_actuales(double puntual, double lineal, double superficial, int8_t cce)
{
    carp_asigna_valor_actual(puntual);
    carl_asigna_valor_actual(lineal);
    cars_asigna_valor_actual(superficial);
    car_asigna_hipotesis_actual(cce);
    // The defaults file writes the three values at the end of the run when
    // anything of it changed; setting a stored value again marks it so.
    def_asigna_valor_real(0, def_valor_real(0));
}

// ---------------------------------------------------------------- the loads of a floor

uint16_t mc_num_cargas(const planta_uni_t *pl)
{
    if (pl == NULL) return 0;
    int32_t n = 0;
    for (lista_t *l : {pl->cargasp, pl->cargasl, pl->cargass})
        if (l != NULL) n += l_longitud(l);
    return (uint16_t)n;
}

// Deletes from l the loads whose hypothesis is above n; the number deleted.
static int borra_superiores(lista_t *l, int n, int tipo)
{
    if (l == NULL) return 0;
    int borradas = 0;
    nodo_lista_t *nodo = l_primero(l);
    while (nodo != NULL) {
        // Taken before the deletion, since the node is no longer there to step from afterwards.
        nodo_lista_t *siguiente = l_siguiente(nodo, l);
        const void *c = l_dato(nodo);
        // Line loads have a structure of their own, while area loads share carga_puntual_t with
        // point loads. The kind passed in must therefore fit the list, both for this cast and for
        // the destructor chosen below.
        const int h = tipo == EDCARG_LINEAL ? ((const carga_lineal_t *)c)->hipotesis
                                            : ((const carga_puntual_t *)c)->hipotesis;
        if (h > n) {
            l_borrar(tipo == EDCARG_PUNTUAL ? carp_libera : tipo == EDCARG_LINEAL ? carl_libera : cars_libera, nodo,
                     l);
            borradas++;
        }
        nodo = siguiente;
    }
    return borradas;
}

void mc_borra_cargas_cce_superior(int n, planta_uni_t *pl)
{
    if (pl == NULL) return;
    int borradas = borra_superiores(pl->cargasp, n, EDCARG_PUNTUAL);
    borradas += borra_superiores(pl->cargasl, n, EDCARG_LINEAL);
    borradas += borra_superiores(pl->cargass, n, EDCARG_SUPERFICIAL);
    // The floor is marked as changed only when some load was deleted, so trimming a floor with
    // nothing above n leaves its state as it was.
    if (borradas > 0) pl_asigna_hayCambios(pl, CIERTO);
}

static void redibuja(planta_uni_t *pl)
{
    if (s_redibujar != NULL)
        s_redibujar(pl);
    else
        ent_redibuja_dibujo();
}

void mc_ajusta_cargas_a_cce(int n, int redibujar, planta_uni_t *pl)
{
    if (pl == NULL) return;
    mc_borra_cargas_cce_superior(n, pl);
    // The parameter is unsigned: a plain cast of -1 would become 65535 and no hypothesis could lie
    // above it, so negatives are passed as 0.
    vinc_quita_cargas_hipotesis((uint16_t)(n < 0 ? 0 : n), pl);
    if (redibujar) redibuja(pl);
}

void mc_descarta_dibujo(carga_puntual_t *csup)
{
    if (csup == NULL || csup->elemento == NULL) return;
    contorno_carga_t *co = (contorno_carga_t *)csup->elemento;
    // Putting NULL in place detaches the contour's list of points, which is then released here;
    // the contour, its boundary and its rectangle stay.
    lista_t *puntos = co_asigna_puntos(NULL, co);
    if (puntos != NULL) l_liberar(puntos);
}

// The value must not be zero, as it divides below. NULL comes back for a missing or empty
// boundary, whose first point is needed to place the rectangle.
carga_puntual_t *mc_crea_carga_superficial(lista_t *exterior, double valor, int8_t hipotesis,
                                          const planta_uni_t *pl)
{
    ASERTO(exterior != NULL && !l_vacia(exterior));
    if (exterior == NULL || l_vacia(exterior)) return NULL;
    const punto_t *primero = (const punto_t *)l_cabeza(exterior);
    const double existentes = pl != NULL && pl->cargass != NULL ? (double)l_longitud(pl->cargass) : 0.;
    // Each area load already on the floor turns the new one's rectangle 10 degrees further, so
    // neighbours differ: with 3 loads present it is 30 degrees, and with 40 the 400 degrees wrap
    // to 40.
    double angulo = fmod(existentes * 0.17453292519943295, 6.283185307179586);
    if (angulo < 0.) angulo += 6.283185307179586;
    // The rectangle gets its own copy of the first point. The second point's y goes inversely with
    // the value: 0.25 gives 1 and 0.5 gives 0.5.
    rectan_t *rt = rt_crea(p_copia(primero), p_crea(1.0, 1. / (4. * valor)), angulo);
    contorno_carga_t *co = co_crea(co_crea_recinto(exterior), rt, NULL);
    return car_crea(co, valor, hipotesis);
}

void mc_cambia_valor_superficial(double valor, carga_puntual_t *csup)
{
    if (csup == NULL) return;
    csup->valor = valor;
    contorno_carga_t *co = (contorno_carga_t *)csup->elemento;
    // The same formula as in mc_crea_carga_superficial, so a changed load ends up with the same y
    // as a new one of that value; a change from 0.5 to 0.25 moves y from 0.5 to 1. Here too the
    // value must not be zero.
    if (co != NULL && co_rt(co) != NULL && rt_p2(co_rt(co)) != NULL) rt_p2(co_rt(co))->y = 1. / (4. * valor);
    // Last, because the points held belong to the previous value. Neither the redraw nor the mark
    // of changes is done here; both are left to the caller.
    mc_descarta_dibujo(csup);
}

// ---------------------------------------------------------------- the CCE editor's callbacks

static BOOL algun_superior(const lista_t *l, int n, int tipo)
{
    if (l == NULL) return FALSO;
    for (nodo_lista_t *nodo = l_primero(l); nodo != NULL; nodo = l_siguiente(nodo, l)) {
        const void *c = l_dato(nodo);
        const int h = tipo == EDCARG_LINEAL ? ((const carga_lineal_t *)c)->hipotesis
                                            : ((const carga_puntual_t *)c)->hipotesis;
        // The same test as in borra_superiores; the two must agree, or the user would be asked
        // about other loads than those deleted.
        if (h > n) return CIERTO;
    }
    return FALSO;
}

static BOOL viga_inclinada_superior(int n)
{
    // The inclined beams are kept in one list and not by floor, so a single pass serves the whole
    // job.
    array_t *lista = vinc_lista();
    if (lista == NULL) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        const viga_incl_t *vii = (const viga_incl_t *)arr_GetPuntero(lista, i);
        if (vii == NULL) continue;
        for (int16_t k = 0; k < vii->numCargas; k++)
            if ((int)vii->cargas[k].hipotesis > n) return CIERTO;
    }
    return FALSO;
}

static BOOL pregunta(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    const BOOL r = aviso_interno_pars(formato, FALSO, CIERTO, ap);
    va_end(ap);
    return r;
}

static BOOL indice_valido(uint16_t indice, const obra_t *obra)
{
    // Indices count from 0: with 3 load cases, 0 to 2 are valid.
    const BOOL valido = obra != NULL && obra->asigCCE != NULL && (int)indice < obra->asigCCE->numCCE;
    ASERTO_TEXTO(valido, "indCCE < obra->asigCCE->numCCE");
    return valido;
}

BOOL mc_se_puede_borrar_cce(uint16_t indice, int tipo, BOOL silencioso, obra_t *obra)
{
    (void)indice_valido(indice, obra);
    // The job's own refusal comes first; the loads are searched and the user asked only when it
    // allows the deletion.
    if (!obcce_se_puede_borrar_cce(indice, tipo, silencioso, obra)) return FALSO;
    BOOL hay = viga_inclinada_superior(indice);
    // Runs from 0 to numGrupos inclusive, as group 0 is the foundation, and stops at the first
    // load found.
    for (uint16_t g = 0; !hay && obra != NULL && g <= obra->numGrupos; g++) {
        const planta_uni_t *pl = ple_grupo_numero_bas(g);
        if (pl == NULL) continue;
        hay = algun_superior(pl->cargasp, indice, EDCARG_PUNTUAL) ||
              algun_superior(pl->cargasl, indice, EDCARG_LINEAL) ||
              algun_superior(pl->cargass, indice, EDCARG_SUPERFICIAL);
    }
    if (!hay) return CIERTO;
    char nombre[96], etiqueta[128];
    mc_nombre_tipo_cce(tipo, nombre, sizeof nombre);
    // The index counts from 0 but the user sees numbers from 1, so index 2 is labelled "3." and
    // the name of its kind.
    snprintf(etiqueta, sizeof etiqueta, "%d.%s", indice + 1, nombre);
    const char *texto = msg_texto(MC_CATALOGO, 1529);
    if (texto == NULL) texto = "";
    // The catalogue text is used as a format only if it takes exactly the one string passed;
    // otherwise it is shown as it stands, without the label.
    if (ope_formato_admite(texto, "s")) return pregunta(texto, etiqueta);
    return pregunta("%s", texto);
}

void mc_borra_cce(uint16_t indice, obra_t *obra)
{
    if (obra == NULL) return;
    if (indice_valido(indice, obra)) obcce_borra_cce(indice, obra);
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        // Loads hold hypothesis numbers and the index is one less than the case's own number, so
        // index 2 deletes hypotheses 3 and up and keeps those up to 2. No redraw is asked for
        // here.
        if (pl != NULL) mc_ajusta_cargas_a_cce(indice, 0, pl);
    }
}

// ---------------------------------------------------------------- undo

mc_cargas_t *mc_registro_cargas(planta_uni_t *pl)
{
    // The record borrows the floor's own lists. Release it with mc_libera_registro, which frees
    // just the record; vkc_libera_cargas would destroy the loads still on the floor.
    mc_cargas_t *r = (mc_cargas_t *)calloc(1, sizeof *r);
    if (r != NULL && pl != NULL) {
        r->cpun = pl->cargasp;
        r->clin = pl->cargasl;
        r->csup = pl->cargass;
    }
    return r;
}

void mc_libera_registro(mc_cargas_t *registro) { free(registro); }

static lista_t *copia_lista(const lista_t *l, void *(*copia)(void *))
{
    lista_t *nueva = l_crear();
    if (l == NULL) return nueva;
    // Added at the tail to keep the order of the loads; a NULL list is copied as an empty one.
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) l_insertar_cola(copia(l_dato(n)), nueva);
    return nueva;
}

// A deep copy that shares nothing with the floor's lists. It ends either in vkc_libera_cargas or
// in mc_restaura_cargas, which moves its lists to the floor.
void *vkc_copia_cargas(void *registro)
{
    const mc_cargas_t *r = (const mc_cargas_t *)registro;
    if (r == NULL) return NULL;
    mc_cargas_t *c = (mc_cargas_t *)calloc(1, sizeof *c);
    if (c == NULL) return NULL;
    c->cpun = copia_lista(r->cpun, carp_copia);
    c->clin = copia_lista(r->clin, carl_copia);
    c->csup = copia_lista(r->csup, cars_copia);
    return c;
}

static void libera_lista(lista_t *l, l_destructor_t libera)
{
    if (l != NULL) l_destruir_con_datos(libera, l);
}

void vkc_libera_cargas(void *registro)
{
    mc_cargas_t *r = (mc_cargas_t *)registro;
    if (r == NULL) return;
    libera_lista(r->cpun, carp_libera);
    libera_lista(r->clin, carl_libera);
    libera_lista(r->csup, cars_libera);
    free(r);
}

// The answer is 1 on every path. With ENPRUEBA set in the environment, lists of different length
// also raise a warning naming them; the loads themselves are not compared.
int vkc_compara_cargas(void *guardado, void *actual)
{
    if (getenv("ENPRUEBA") == NULL) return 1;
    const mc_cargas_t *a = (const mc_cargas_t *)guardado, *b = (const mc_cargas_t *)actual;
    if (a == NULL || b == NULL) return 1;
    const bool dp = l_longitud(a->cpun) != l_longitud(b->cpun);
    const bool dl = l_longitud(a->clin) != l_longitud(b->clin);
    const bool ds = l_longitud(a->csup) != l_longitud(b->csup);
    if (dp || dl || ds)
        aviso_interno("Cargas diferentes%s%s%s", FALSO, dp ? " cpun" : "", dl ? " clin" : "", ds ? " csup" : "");
    return 1;
}

// Takes over the record: its lists become the floor's and the record is freed, so the caller must
// not use it again. It must be a copy from vkc_copia_cargas; one from mc_registro_cargas holds the
// very lists destroyed here.
void mc_restaura_cargas(void *registro, planta_uni_t *pl)
{
    mc_cargas_t *r = (mc_cargas_t *)registro;
    if (r == NULL || pl == NULL) return;
    mc_pon_carga_resaltada(NULL);   // its node goes with the lists
    libera_lista(pl->cargasp, carp_libera);
    libera_lista(pl->cargasl, carl_libera);
    libera_lista(pl->cargass, cars_libera);
    // The floor is left with three lists even when the record lacks one, an empty list standing in
    // for it.
    pl->cargasp = r->cpun != NULL ? r->cpun : l_crear();
    pl->cargasl = r->clin != NULL ? r->clin : l_crear();
    pl->cargass = r->csup != NULL ? r->csup : l_crear();
    free(r);
    mc_muestra_cargas(pl);   // shown again when they were hidden
    redibuja(pl);
}

void mc_antes_de_accion(planta_uni_t *pl, const char *texto)
{
    // Noted before the undo call because tratar, which does the restoring, is given the loads but
    // uses no floor other than this one.
    s_planta_undo = pl;
    if (!s_proveedor_propio) {   // the floor program's provider copies the loads of the floor itself
        unre_antes_de_accion(pl, MC_TIPO_UNDO, texto);
        return;
    }
    mc_cargas_t *r = mc_registro_cargas(pl);
    unre_antes_de_accion(r, MC_TIPO_UNDO, texto);
    // The record goes as soon as the call returns, so what the undo keeps must come from copiar
    // and not from this pointer.
    mc_libera_registro(r);
}

// Must run with the same provider in force as the matching mc_antes_de_accion, since one provider
// is handed the floor and the other a record of its lists.
void mc_despues_de_accion(planta_uni_t *pl, const char *texto)
{
    s_planta_undo = pl;
    if (!s_proveedor_propio) {
        unre_despues_de_accion(pl, MC_TIPO_UNDO, texto);
        return;
    }
    mc_cargas_t *r = mc_registro_cargas(pl);
    unre_despues_de_accion(r, MC_TIPO_UNDO, texto);
    mc_libera_registro(r);
}

// The provider of kind 1 alone, for runs where the floor program's provider
// of all its kinds is not registered.
static void *copiar(void *dato, int32_t tipo) { return tipo == MC_TIPO_UNDO ? vkc_copia_cargas(dato) : NULL; }
static void destruir(void *copia, int32_t tipo)
{
    if (tipo == MC_TIPO_UNDO) vkc_libera_cargas(copia);
}
static int comparar(void *guardado, void *dato, int32_t tipo)
{
    return tipo == MC_TIPO_UNDO ? vkc_compara_cargas(guardado, dato) : 0;
}
static int tratar(void *nuevo, void *, int32_t tipo, void *)
{
    // 0 tells that nothing was restored, and the copy is then left untouched; after a 1 its lists
    // belong to the floor.
    if (tipo != MC_TIPO_UNDO || s_planta_undo == NULL) return 0;
    mc_restaura_cargas(nuevo, s_planta_undo);
    return 1;
}

void mc_registra_undo(void)
{
    unre_registra_funciones(copiar, destruir, comparar, tratar, NULL);
    s_proveedor_propio = CIERTO;
}

// Changes only what the before and after calls pass on; it registers nothing, so the program's own
// provider has to be registered separately.
void mc_usa_proveedor_programa(void) { s_proveedor_propio = FALSO; }

// NULL brings back the default, ent_redibuja_dibujo.
void mc_asigna_redibujo(void (*redibujar)(planta_uni_t *pl)) { s_redibujar = redibujar; }

// ---------------------------------------------------------------- texts used as formats

BOOL mc_formato_valido(const char *formato, const char *clases)
{
    // The classes list the expected conversions in order, one letter each: "%5.2f de %s" fits
    // "fs", but neither "sf" nor "f". A text without conversions fits only an empty list.
    if (formato == NULL || clases == NULL) return FALSO;
    const char *c = clases;
    for (const char *p = formato; *p != '\0'; p++) {
        if (*p != '%') continue;
        p++;
        if (*p == '%') continue;
        while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0') p++;
        while (*p >= '0' && *p <= '9') p++;
        if (*p == '.') {
            p++;
            while (*p >= '0' && *p <= '9') p++;
        }
        // A text ending in a lone % must leave here, as the loop's step would otherwise go past
        // the terminator. Running out of classes means more conversions than arguments.
        if (*p == '\0' || *c == '\0') return FALSO;
        BOOL ok = FALSO;
        switch (*c) {
        case 'd': ok = *p == 'd' || *p == 'i'; break;
        case 'f': ok = *p == 'f' || *p == 'F' || *p == 'e' || *p == 'E' || *p == 'g' || *p == 'G'; break;
        case 's': ok = *p == 's'; break;
        default: break;
        }
        // Length modifiers and a * width end here as well, "%ld" for one, because the character
        // reached must itself be the conversion letter.
        if (!ok) return FALSO;
        c++;
    }
    // Classes left over mean that the text uses fewer arguments than expected, which is refused
    // too.
    return *c == '\0';
}
