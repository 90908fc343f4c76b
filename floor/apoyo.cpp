// apoyo.cpp - supports, their kinds, beams and trimmer references.
#define MODULO_FUENTE "apoyo (ceGEN)"

#include "apoyo.h"

#include <cmath>
#include <cstring>

#include "bigpilar.h"
#include "pantuni.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigcota.h"

// A plain range test, so it depends on the kinds being numbered between APO_PILAR and APO_VIGA_D2.
static BOOL es_tipo_valido(int tipo) { return tipo >= APO_PILAR && tipo <= APO_VIGA_D2; }

// These three kinds keep a list of beam pieces in pilar_o_trozos; for a column or a displaced
// support the same field points to the column or to another support. Check the kind before casting
// the field.
static BOOL es_de_viga(int tipo) { return tipo == APO_VIGA || tipo == APO_NADA || tipo == APO_VIGA_D1; }

// The support a displaced one stands for (once); the support itself otherwise.
static apoyo_t *resuelve(const apoyo_t *ap)
{
    // Follows a single link, whereas ap_tipo follows the whole chain. The cast drops const because
    // callers change the resolved record.
    if (ap != NULL && ap->tipo == APO_VIGA_D2 && ap->pilar_o_trozos != NULL) return (apoyo_t *)ap->pilar_o_trozos;
    return (apoyo_t *)ap;
}

/* ---------------------------------------------------------------- creation, copy, release */

static ref_brochal_t *crea_referencia(const punto_t *punto)
{
    // The zeroed record leaves the text empty; a new reference starts at the given point with
    // marca 1.
    ref_brochal_t *r = (ref_brochal_t *)mem_calloc(1, sizeof(ref_brochal_t));
    if (punto != NULL) r->punto = *punto;
    r->marca = 1;
    return r;
}

// Takes over punto: its coordinates are copied and the record is released, so the caller must pass
// a heap point and not use it again. elemento is stored only for a column or a displaced support;
// the other kinds ignore it and start with an empty piece list and a reference at their own point.
apoyo_t *ap_crea(int8_t tipo, punto_t *punto, void *elemento)
{
    ASERTO(tipo == APO_PILAR || tipo == APO_VIGA || tipo == APO_NADA || tipo == APO_VIGA_D1 || tipo == APO_VIGA_D2);
    apoyo_t *ap = (apoyo_t *)mem_calloc(1, sizeof(apoyo_t));
    ap->tipo = tipo;
    if (punto != NULL) {
        ap->punto = *punto;
        p_libera(punto);
    }
    if (tipo == APO_PILAR || tipo == APO_VIGA_D2) {
        ap->pilar_o_trozos = elemento;
    } else {
        ap->pilar_o_trozos = l_crear();
        ap->referencia = crea_referencia(&ap->punto);
    }
    return ap;
}

// Leaves the piece list or column unset, for the caller to supply. The reference is duplicated, so
// that the copy and its source can each be released with ap_libera.
apoyo_t *ap_crea_copia(int8_t tipo, punto_t punto, const ref_brochal_t *ref)
{
    apoyo_t *ap = (apoyo_t *)mem_calloc(1, sizeof(apoyo_t));
    ap->tipo = tipo;
    ap->punto = punto;
    ap->pilar_o_trozos = NULL;
    if (ref != NULL) {
        ap->referencia = (ref_brochal_t *)mem_malloc(sizeof(ref_brochal_t));
        *ap->referencia = *ref;
    }
    return ap;
}

// Releases the list but not the pieces in it. The column, or the support that a displaced one
// refers to, is left alone as well.
void ap_libera(apoyo_t *ap)
{
    ASERTO(ap);
    if (ap == NULL) return;
    // Every kind but a column or a displaced support owns its list.
    if (ap->tipo != APO_PILAR && ap->tipo != APO_VIGA_D2 && ap->pilar_o_trozos != NULL)
        l_destruir((lista_t *)ap->pilar_o_trozos);
    if (ap->referencia != NULL) mem_free(ap->referencia);   // most supports carry none
    mem_free(ap);
}

// A piece end at ap that is a displaced support referring to base.
static BOOL desplazado_de(const apoyo_t *ap, const apoyo_t *base)
{
    return ap != NULL && ap->tipo == APO_VIGA_D2 && ap->pilar_o_trozos == base;
}

// After the release, a base of kind APO_VIGA_D1 goes back to APO_VIGA unless some piece in its
// list still ends at another displaced support of the same base.
void ap_libera_desplazado(apoyo_t *apDesplazado)
{
    ASERTO(ap_super_tipo(apDesplazado) == APO_VIGA_D2);
    if (apDesplazado == NULL || apDesplazado->tipo != APO_VIGA_D2) return;
    // Has to be read before the record is released, since this link is the only way to the base.
    apoyo_t *base = (apoyo_t *)apDesplazado->pilar_o_trozos;
    if (apDesplazado->referencia != NULL) mem_free(apDesplazado->referencia);
    mem_free(apDesplazado);
    if (base == NULL || base->tipo != APO_VIGA_D1) return;
    const lista_t *trozos = (const lista_t *)base->pilar_o_trozos;
    for (nodo_lista_t *n = trozos != NULL ? l_primero(trozos) : NULL; n != NULL; n = l_siguiente(n, trozos)) {
        // Pieces may still hold the released pointer, so it is ruled out by comparison before
        // desplazado_de looks inside the support; do not swap the two tests.
        const trozo_viga_t *trv = (const trozo_viga_t *)l_dato(n);
        if (trv != NULL && ((trv->apOrg != apDesplazado && desplazado_de(trv->apOrg, base)) ||
                            (trv->apExt != apDesplazado && desplazado_de(trv->apExt, base))))
            return;
    }
    ap_asigna_tipo(APO_VIGA, base);
}

/* ---------------------------------------------------------------- kinds */

int8_t ap_super_tipo(const apoyo_t *ap)
{
    // Gives the stored kind as it is, so APO_VIGA_D1 and APO_VIGA_D2 remain visible here, unlike
    // in ap_tipo.
    ASERTO(ap);
    return ap != NULL ? ap->tipo : 0;
}

// Gives the kind as seen from outside: a displaced support takes the kind at the end of its chain,
// and APO_VIGA_D1 reads as APO_VIGA. A displaced support over a column therefore answers
// APO_PILAR. One without a target keeps APO_VIGA_D2.
int8_t ap_tipo(const apoyo_t *ap)
{
    ASERTO(ap);
    if (ap == NULL) return 0;
    int guarda = 0;   // a chain of displaced supports never loops
    while (ap->tipo == APO_VIGA_D2 && ap->pilar_o_trozos != NULL && guarda++ < 64) ap = (const apoyo_t *)ap->pilar_o_trozos;
    if (ap->tipo == APO_VIGA_D1) return APO_VIGA;
    return ap->tipo;
}

apoyo_t *ap_apoyo(const apoyo_t *ap)
{
    ASERTO(ap);
    return ap != NULL && ap->tipo == APO_VIGA_D2 ? (apoyo_t *)ap->pilar_o_trozos : NULL;
}

// Changes the base when given a displaced support. The former kind is returned even when the
// change is refused, so the result does not tell whether it took place. APO_VIGA_D1 to APO_VIGA is
// accepted; APO_VIGA to APO_PILAR is refused, because a piece list would then be read as a column.
int8_t ap_asigna_tipo(int8_t tipo, apoyo_t *ap)
{
    ASERTO(ap);
    if (ap == NULL) return 0;
    ap = resuelve(ap);
    ASERTO(tipo == APO_PILAR || tipo == APO_VIGA || tipo == APO_NADA || tipo == APO_VIGA_D1 || tipo == APO_VIGA_D2);
    ASERTO(!(ap->tipo == APO_PILAR && tipo != APO_PILAR));
    const int8_t viejo = ap->tipo;
    if (!es_tipo_valido(tipo) || (ap->tipo == APO_PILAR && tipo != APO_PILAR)) return viejo;
    // Only the kinds of one family share a record's layout.
    if (es_de_viga(viejo) != es_de_viga(tipo)) return viejo;
    ap->tipo = tipo;
    return viejo;
}

// Limited to the two kinds whose field is a plain link; in the others it would overwrite the owned
// piece list. The former element is returned without being released, and NULL also means refusal.
void *ap_asigna_elemento(void *elemento, apoyo_t *ap)
{
    ASERTO(ap && elemento);
    if (ap == NULL || elemento == NULL) return NULL;
    if (ap->tipo != APO_PILAR) ASERTO(ap->tipo == APO_VIGA_D2);
    if (ap->tipo != APO_PILAR && ap->tipo != APO_VIGA_D2) return NULL;
    void *viejo = ap->pilar_o_trozos;
    ap->pilar_o_trozos = elemento;
    return viejo;
}

/* ---------------------------------------------------------------- point */

punto_t *ap_punto(apoyo_t *ap)
{
    ASERTO(ap);
    return ap != NULL ? &ap->punto : NULL;
}

void ap_asigna_punto(const punto_t *punto, apoyo_t *ap)
{
    ASERTO(ap && punto);
    if (ap != NULL && punto != NULL) ap->punto = *punto;
}

// Has the two-pointer form of a list search condition; the support comes first and the point
// second.
BOOL ap_condicion_punto(void *a, void *p)
{
    apoyo_t *ap = (apoyo_t *)a;
    ASERTO(ap && p);
    if (ap == NULL || p == NULL) return FALSO;
    return p_igual(&ap->punto, (const punto_t *)p);
}

// Orders by ordinate, and by abscissa when the ordinates differ by less than 0.00005. Ordinates
// 3.00002 and 3.00000 count as level, so x decides; with 3.0001 the first support is the greater
// whatever its x.
BOOL ap_punto_mayor(const apoyo_t *ap1, const apoyo_t *ap2)
{
    ASERTO(ap1 && ap2);
    if (ap1 == NULL || ap2 == NULL) return FALSO;
    const double dy = ap1->punto.y - ap2->punto.y;
    if (dy > 0.00005) return CIERTO;
    if (fabs(dy) < 0.00005) return ap1->punto.x > ap2->punto.x;
    return FALSO;
}

BOOL ap_orden_invertido(const apoyo_t *a, const apoyo_t *b)
{
    ASERTO(a && b);
    if (a == NULL || b == NULL) return FALSO;
    const double dy = a->punto.y - b->punto.y;
    if (dy > 0.00005) return CIERTO;
    // Unlike ap_punto_mayor, a difference of exactly 0.00005 still counts as level here.
    return fabs(dy) <= 0.00005 && a->punto.x > b->punto.x ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- pieces and beams */

lista_t *ap_trozos(const apoyo_t *ap)
{
    // Returns the support's own list, not a copy, so callers must not destroy it. A displaced
    // support gives the list of its base, and a column gives NULL.
    ASERTO(ap);
    const apoyo_t *r = resuelve(ap);
    if (r == NULL || !es_de_viga(r->tipo)) return NULL;
    return (lista_t *)r->pilar_o_trozos;
}

int32_t ap_num_trozos(const apoyo_t *ap)
{
    ASERTO(ap);
    if (ap == NULL) return 0;
    if (ap_tipo(ap) == APO_PILAR) return 1;
    const lista_t *l = ap_trozos(ap);
    return l != NULL ? l_longitud(l) : 0;
}

void ap_anade_trozo(trozo_viga_t *trv, apoyo_t *ap)
{
    ASERTO(ap && trv);
    if (ap == NULL || trv == NULL) return;
    lista_t *l = ap_trozos(ap);
    if (l == NULL) return;
    // Adding the same piece twice has no effect.
    if (l_buscar(l_condicion_igual, trv, l) != NULL) return;
    // Keeps the pieces of the first beam together at the front: adding A2 to [A1, B1] gives [A2,
    // A1, B1], while a piece of another beam goes to the end. ap_viga_principal then meets both
    // pieces of that beam in a row.
    const trozo_viga_t *primero = (const trozo_viga_t *)l_cabeza(l);
    if (primero != NULL && primero->viga == trv->viga) l_insertar_cabeza(trv, l);
    else l_insertar_cola(trv, l);
}

// Builds a new list that the caller destroys; the beams in it are not copied. A beam with two
// pieces here appears once, and 255 accepts all types. Columns give NULL, which differs from an
// empty list.
lista_t *ap_vigas_tipo(const apoyo_t *ap, int tipo)
{
    ASERTO(ap);
    if (ap == NULL) return NULL;
    const int8_t t = ap_tipo(ap);
    if (t != APO_VIGA && t != APO_NADA) return NULL;
    lista_t *vigas = l_crear();
    const lista_t *l = ap_trozos(ap);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const trozo_viga_t *trv = (const trozo_viga_t *)l_dato(n);
        viga_t *vi = trv != NULL ? trv->viga : NULL;
        if (vi == NULL) continue;
        if (tipo != 255 && (int)vi->secViga.tipoViga != tipo) continue;
        l_insertar_unico(vi, vigas);
    }
    return vigas;
}

lista_t *ap_vigas(const apoyo_t *ap) { return ap_vigas_tipo(ap, 255); }

// Counts distinct beams, leaving out the piece trv but not its beam. With pieces A1, A2 and B1,
// leaving out A1 still gives 2, because A2 brings in beam A; leaving out B1 gives 1. A column
// counts as 1.
int32_t ap_num_vigas(const apoyo_t *ap, const trozo_viga_t *trv)
{
    ASERTO(ap);
    if (ap == NULL) return 0;
    if (ap_tipo(ap) == APO_PILAR) return 1;
    const lista_t *l = ap_trozos(ap);
    if (l == NULL) return 0;
    lista_t *vigas = l_crear();
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        const trozo_viga_t *t = (const trozo_viga_t *)l_dato(n);
        if (t == NULL || t == trv || t->viga == NULL) continue;
        l_insertar_unico(t->viga, vigas);
    }
    const int32_t num = l_longitud(vigas);
    l_destruir(vigas);
    return num;
}

// Returns the first match in list order. A support of kind APO_NADA gives NULL here, although
// ap_vigas_tipo accepts it.
viga_t *ap_viga_de_tipo(const apoyo_t *ap, int tipo)
{
    ASERTO(ap);
    if (ap == NULL || ap_tipo(ap) != APO_VIGA) return NULL;
    const lista_t *l = ap_trozos(ap);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const trozo_viga_t *trv = (const trozo_viga_t *)l_dato(n);
        if (trv != NULL && trv->viga != NULL && (int)trv->viga->secViga.tipoViga == tipo) return trv->viga;
    }
    return NULL;
}

viga_t *ap_viga_pantalla(const apoyo_t *ap) { return ap_viga_de_tipo(ap, VPIL_PANTALLA); }

// The floor of a beam, through the panels of its pieces (NULL without one).
static planta_uni_t *planta_de_viga(const viga_t *vi)
{
    // One piece with a panel on either side is enough; the first one found decides.
    for (uint16_t i = 0; vi != NULL && vi->trozos_viga != NULL && i < vi->num_trozos_viga; i++) {
        const trozo_viga_t *t = vi->trozos_viga[i];
        if (t != NULL && t->panyo1 != NULL) return pa_planta(t->panyo1);
        if (t != NULL && t->panyo2 != NULL) return pa_planta(t->panyo2);
    }
    return NULL;
}

BOOL ap_hay_viga_con_alas(const apoyo_t *ap)
{
    ASERTO(ap);
    if (ap == NULL || ap_tipo(ap) != APO_VIGA) return FALSO;
    const lista_t *l = ap_trozos(ap);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const trozo_viga_t *trv = (const trozo_viga_t *)l_dato(n);
        viga_t *vi = trv != NULL ? trv->viga : NULL;
        if (vi == NULL) continue;
        const tipoViga_t t = vi->secViga.tipoViga;
        if (t != VPLANA_BOVEDILLA && t != VCELOSIA && t != VPRETENSADA && t != VCAB_COLABORANTE) continue;
        double desc = 0.0;
        // A beam has wings when its full width differs from the width vi_descuelgue returns; only
        // the four types above are examined.
        const double alma = vi_descuelgue(planta_de_viga(vi), vi, &desc);
        if (vi_ancho(vi) != alma) return CIERTO;
    }
    return FALSO;
}

void *ap_elemento(const apoyo_t *ap)
{
    ASERTO(ap);
    if (ap == NULL) return NULL;
    // Follows the chain with the same limit as ap_tipo, so kind and element come from the same
    // support.
    if (ap_tipo(ap) == APO_PILAR) {
        const apoyo_t *r = ap;
        int guarda = 0;
        while (r->tipo == APO_VIGA_D2 && r->pilar_o_trozos != NULL && guarda++ < 64) r = (const apoyo_t *)r->pilar_o_trozos;
        return r->pilar_o_trozos;
    }
    return ap_viga_principal(ap, CIERTO, 255, NULL, NULL);
}

int16_t ap_prioridad_tipo_viga(int tipo)
{
    const tipo_viga_info_t *t = vi_info_tipo(tipo);
    if (t == NULL || !t->valido || t->prioridad < 0) {
        ERROR_INTERNO();
        return 2;   // ranks as an ordinary beam
    }
    return t->prioridad;
}

static BOOL es_tipo_7_26_27(int t) { return t == VTIPO_7 || t == VTIPO_26 || t == VTIPO_27; }

// Chooses the beam that governs at a support by type priority and then by depth. The result is
// NULL only if no beam passes the filter, so a returned beam is not necessarily dominant:
// hayVigaPrincipal tells that. With compPasante, a second piece of the beam chosen so far marks it
// as passing through and ends the search at once.
viga_t *ap_viga_principal(const apoyo_t *ap, BOOL compPasante, int tipo, BOOL *hayVigaPrincipal, BOOL *esPasante)
{
    BOOL hay = FALSO, pasante = FALSO;
    if (hayVigaPrincipal != NULL) *hayVigaPrincipal = FALSO;
    if (esPasante != NULL) *esPasante = FALSO;
    ASERTO(ap && ap_tipo(ap) != APO_PILAR);
    if (ap == NULL || ap_tipo(ap) == APO_PILAR) return NULL;
    const apoyo_t *r = resuelve(ap);
    ASERTO_PUNTERO(r->pilar_o_trozos);
    const lista_t *l = (const lista_t *)r->pilar_o_trozos;
    if (l == NULL || l_vacia(l)) return NULL;
    viga_t *vip = NULL;
    double cantoElegido = 0.0;
    int16_t prioridadElegida = -1;
    BOOL todas_7_26_27 = CIERTO;
    BOOL primera = CIERTO;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        const trozo_viga_t *trv = (const trozo_viga_t *)l_dato(n);
        viga_t *vi = trv != NULL ? trv->viga : NULL;
        if (vi == NULL) continue;
        const int t = vi->secViga.tipoViga;
        if (tipo != 255 && t != tipo) continue;
        const double canto = vi_canto_total(planta_de_viga(vi), vi);
        const int16_t prioridad = ap_prioridad_tipo_viga(t);
        if (!es_tipo_7_26_27(t)) todas_7_26_27 = FALSO;
        if (vip == NULL) {
            vip = vi;
            cantoElegido = canto;
            prioridadElegida = prioridad;
        } else if (vi == vip && compPasante) {
            hay = pasante = CIERTO;
            if (hayVigaPrincipal != NULL) *hayVigaPrincipal = CIERTO;
            if (esPasante != NULL) *esPasante = CIERTO;
            return vi;
        } else if (prioridad > prioridadElegida) {
            vip = vi;
            cantoElegido = canto;
            prioridadElegida = prioridad;
            hay = CIERTO;
        } else if (prioridad == prioridadElegida && vi_es_armable(vi)) {
            // Between equal priorities, a depth must exceed the other by more than 30 percent to
            // decide. With 0.30 chosen, 0.40 takes over (0.39 < 0.40), but 0.35 changes nothing
            // and the earlier beam stays. If 0.50 is chosen and 0.30 follows, the choice stands
            // and is now marked as clear.
            if (1.3 * cantoElegido < canto) {
                vip = vi;
                cantoElegido = canto;
                hay = CIERTO;
            } else if (1.3 * canto < cantoElegido) {
                hay = CIERTO;
            }
        }
        if (primera) {
            // A single beam has no rival, so nothing can have been decided in the first round.
            ASERTO_TEXTO(hay == FALSO, "*hayVigaPrincipal == FALSO");
            primera = FALSO;
        }
        // From priority 3 up, a further beam that was not chosen is enough to mark the chosen one
        // as main, even where the depths did not decide.
        if (prioridad >= 3 && vi != vip) hay = CIERTO;
    }
    // Among beams of types 7, 26 and 27 alone none counts as main; the chosen beam is still
    // returned. The early return for a passing beam does not come through here.
    if (hay && todas_7_26_27) hay = FALSO;
    (void)pasante;
    if (hayVigaPrincipal != NULL) *hayVigaPrincipal = hay;
    ASERTO_PUNTERO(vip);
    return vip;
}

// Looks at the stored kind, so a displaced support over the column bp does not match.
BOOL ap_es_pilar(const apoyo_t *ap, const bigpilar_t *bp)
{
    ASERTO(ap);
    return ap != NULL && ap->tipo == APO_PILAR && ap->pilar_o_trozos == bp;
}

// Tries the wall beam first, and only then a column that belongs to a wall.
pantalla_uni_t *ap_pantalla(const apoyo_t *ap, planta_uni_t *pl)
{
    ASERTO(ap);
    if (ap == NULL) return NULL;
    viga_t *vi = ap_viga_pantalla(ap);
    if (vi != NULL) return paun_pantalla_de_viga(vi, pl_pantallas(pl), NULL);
    if (ap_tipo(ap) == APO_PILAR) {
        bigpilar_t *bp = (bigpilar_t *)ap_elemento(ap);
        if (bp != NULL && bp_es_de_pantalla(bp)) return paun_pantalla_de_pilar(bp, pl, NULL);
    }
    return NULL;
}

// Compares the four pairs of beam ends, starting with the two origins, and stops at the first
// match. The support returned is the one of vi1, and the flags are written only on a match and
// when both pointers are given.
apoyo_t *vi_apoyo_comun(const viga_t *vi1, const viga_t *vi2, BOOL *esOrg1, BOOL *esOrg2)
{
    if (esOrg1 != NULL) ASERTO_PUNTERO(esOrg2);
    ASERTO(vi1 && vi2);
    if (vi1 == NULL || vi2 == NULL || vi1->num_trozos_viga == 0 || vi2->num_trozos_viga == 0) return NULL;
    apoyo_t *a1[2] = {vi1->trozos_viga[0]->apOrg, vi1->trozos_viga[vi1->num_trozos_viga - 1]->apExt};
    apoyo_t *a2[2] = {vi2->trozos_viga[0]->apOrg, vi2->trozos_viga[vi2->num_trozos_viga - 1]->apExt};
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++)
            if (a1[i] != NULL && a2[j] != NULL && ap_igual_apoyo(a1[i], a2[j])) {
                if (esOrg1 != NULL && esOrg2 != NULL) {
                    *esOrg1 = i == 0;
                    *esOrg2 = j == 0;
                }
                return a1[i];
            }
    return NULL;
}

/* ---------------------------------------------------------------- equality */

BOOL ap_mismo_apoyo(const apoyo_t *ap1, const apoyo_t *ap2)
{
    ASERTO(ap1 && ap2);
    if (ap1 == NULL || ap2 == NULL) return FALSO;
    return resuelve(ap1) == resuelve(ap2);
}

// Two separate records standing on one column are equal here, though not for ap_mismo_apoyo; the
// other kinds have to share the same base record.
BOOL ap_igual_apoyo(const apoyo_t *ap1, const apoyo_t *ap2)
{
    ASERTO(ap1 && ap2);
    if (ap1 == NULL || ap2 == NULL) return FALSO;
    const int8_t t1 = ap_tipo(ap1), t2 = ap_tipo(ap2);
    if (t1 != t2) return FALSO;
    if (t1 == APO_PILAR) return ap_elemento(ap1) == ap_elemento(ap2);
    return ap_mismo_apoyo(ap1, ap2);
}

/* ---------------------------------------------------------------- trimmer reference */

ref_brochal_t *ap_referencia(const apoyo_t *ap)
{
    ASERTO(ap);
    const apoyo_t *r = resuelve(ap);
    return r != NULL ? r->referencia : NULL;
}

int8_t ap_marca_referencia(const apoyo_t *ap)
{
    const ref_brochal_t *r = ap_referencia(ap);
    return r != NULL ? r->marca : 0;
}

punto_t *ap_punto_referencia(const apoyo_t *ap)
{
    ref_brochal_t *r = ap_referencia(ap);
    return r != NULL ? &r->punto : NULL;
}

// A displaced support changes the reference of its base. A NULL point keeps the present one but
// still sets marca.
void ap_asigna_punto_referencia(const punto_t *punto, apoyo_t *ap, int8_t marca)
{
    ref_brochal_t *r = ap_referencia(ap);
    if (r == NULL) return;
    if (punto != NULL) r->punto = *punto;
    r->marca = marca;
}

// Needs at least one beam for which vi_es_armable holds and no wall beam; a support without beams
// also qualifies. Supports of kind APO_VIGA must then pass the count of ends below.
BOOL ap_lleva_referencia(const apoyo_t *ap)
{
    ASERTO(ap);
    if (ap == NULL) return FALSO;
    lista_t *vigas = ap_vigas(ap);
    if (vigas == NULL) return FALSO;
    BOOL lleva = l_vacia(vigas);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        if (vi->secViga.tipoViga == VPIL_PANTALLA) {
            lleva = FALSO;
            break;
        }
        if (vi_es_armable(vi)) lleva = CIERTO;
    }
    if (lleva && ap_tipo(ap) == APO_VIGA && !l_vacia(vigas)) {
        // A beam of positive width counts once, and once more if it starts or ends at this
        // support. One beam passing through gives 1 and no reference; one ending here gives 2, as
        // do two crossing beams, and the support keeps it.
        int extremos = 0;
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            if (!(vi_ancho(vi) > 0.)) continue;
            extremos++;
            if (vi->num_trozos_viga > 0 &&
                (ap_igual_apoyo(ap, vi->trozos_viga[0]->apOrg) ||
                 ap_igual_apoyo(ap, vi->trozos_viga[vi->num_trozos_viga - 1]->apExt)))
                extremos++;
        }
        if (extremos < 2) lleva = FALSO;
    }
    l_destruir(vigas);
    return lleva;
}

BOOL ap_con_referencia(const apoyo_t *ap) { return ap_lleva_referencia(ap); }

BOOL ap_asigna_referencia(const char *texto, apoyo_t *ap)
{
    ref_brochal_t *r = ap_referencia(ap);
    if (r == NULL) return FALSO;
    // Cleared before the test, so a support that no longer carries a reference also loses its
    // former text.
    memset(r->texto, 0, sizeof r->texto);
    const BOOL lleva = ap_lleva_referencia(ap);
    if (lleva && texto != NULL) {
        strncpy(r->texto, texto, sizeof r->texto - 1);   // the text keeps its terminating zero
    }
    return lleva;
}
