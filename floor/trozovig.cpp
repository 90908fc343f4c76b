// trozovig.cpp - beam pieces, the registry of deleted pieces and the
// tidying of a support after a piece left it.
#define MODULO_FUENTE "trozovig (ceGEN)"

#include "trozovig.h"

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <unordered_map>

#include "apoyo.h"
#include "array.h"
#include "fila.h"
#include "indpunt.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "unevig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"

// Pieces freed while the registry is open, and the caller's array of pieces
// about to be deleted; both NULL while it is closed.
static lista_t *s_registroTrozosBorrados = NULL;
// Kept only to recognise pieces about to go (trv_en_registro_a_borrar) and to check the closing
// call; the array itself stays the caller's.
static array_t *s_registro_array_trozos_viga_a_borrar = NULL;

/* ---------------------------------------------------------------- creation, copy, release */

trozo_viga_t *trv_crea(apoyo_t *apOrg, apoyo_t *apExt, panyo_t *panyo1, int32_t lado1, panyo_t *panyo2, int32_t lado2,
                       viga_t *viga)
{
    // Fills only the piece's own fields. Adding it to the lists of its supports and panels and to
    // the beam's array is left to the caller.
    trozo_viga_t *trv = (trozo_viga_t *)mem_calloc(1, sizeof(trozo_viga_t));
    trv->apOrg = apOrg;
    trv->apExt = apExt;
    trv->panyo1 = panyo1;
    trv->panyo2 = panyo2;
    trv->lados[0] = lado1;
    trv->lados[1] = lado2;
    trv->viga = viga;
    trv->copia = NULL;
    return trv;
}

// The array trv_indexa_apoyos indexed and the caller's map of the first
// 1-based place of each support in it.
static array_t *s_apoyos_indexados = NULL;
static const indice_punteros *s_indice_apoyos = NULL;

// Give both arguments to switch the index on and two NULLs to switch it off. Neither is copied:
// the map must stay alive and agree with the array while it is in force, since a support missing
// from it is reported as not found.
void trv_indexa_apoyos(array_t *apoyos, const indice_punteros *posiciones)
{
    ASERTO((apoyos == NULL) == (posiciones == NULL));
    s_apoyos_indexados = posiciones != NULL ? apoyos : NULL;
    s_indice_apoyos = apoyos != NULL ? posiciones : NULL;
}

static int posicion_apoyo(array_t *apoyos, apoyo_t *ap)
{
    if (ap == NULL) return 0;
    // The map answers only for the very array it was made for; any other array is searched
    // directly. Positions are 1-based, and 0 means not found.
    if (apoyos == NULL || apoyos != s_apoyos_indexados) return fil_posicion(apoyos, ap);
    return s_indice_apoyos->valor(ap, 0);
}

// Finds each support's position in apoyos and takes the support at the same position in
// apoyosCopia: the third one becomes the third copy. The two arrays must therefore run parallel.
// Panels are left NULL though the side codes are carried over; trv_asigna_panyo1 and
// trv_asigna_panyo2 would reset those.
trozo_viga_t *trv_copia(const trozo_viga_t *trv, viga_t *vigaCopia, array_t *apoyosCopia, array_t *apoyos)
{
    ASERTO(trv);
    if (trv == NULL) return NULL;
    const int total = fil_componentes(apoyos);
    apoyo_t *ext[2] = {trv->apOrg, trv->apExt};
    apoyo_t *copia[2] = {NULL, NULL};
    for (int k = 0; k < 2; k++) {
        int i = posicion_apoyo(apoyos, ext[k]);
        // Not found becomes a position past the end, which trips the check below and leaves that
        // end of the copy without a support.
        if (i == 0) i = total + 1;
        ASERTO(i<=total);
        if (i <= total && i <= fil_componentes(apoyosCopia)) copia[k] = (apoyo_t *)fil_componente(apoyosCopia, i);
    }
    return trv_crea(copia[0], copia[1], NULL, trv->lados[0], NULL, trv->lados[1], vigaCopia);
}

void trv_asigna_copia(trozo_viga_t *copia, trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv != NULL) trv->copia = copia;
}

trozo_viga_t *trv_copia_asignada(const trozo_viga_t *trv)
{
    ASERTO(trv);
    return trv != NULL ? trv->copia : NULL;
}

// With the registry closed the memory goes at once. With it open the piece is emptied but its
// memory kept until the close, so addresses still held elsewhere can be compared with the registry
// and are not reused in the meantime.
void trv_libera(trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv == NULL) return;
    trv->apOrg = trv->apExt = NULL;
    trv->panyo1 = trv->panyo2 = NULL;
    trv->viga = NULL;
    if (s_registroTrozosBorrados == NULL) {
        mem_free(trv);
        return;
    }
    const BOOL ya = trv_trozo_esta_registrado_como_borrado(trv);
    ASERTO(!trv_trozo_esta_registrado_como_borrado(trv));
    if (!ya) l_insertar_cola(trv, s_registroTrozosBorrados);   // kept once, freed once at the close
}

/* ---------------------------------------------------------------- registry of deleted pieces */

void trv_registro_borrados(BOOL empezar, array_t *registro_array_trozos_viga_a_borrar)
{
    // Opening and closing must alternate: a second opening, or a closing without an opening, stops
    // at the check and changes nothing.
    if (empezar) {
        ASERTO(s_registroTrozosBorrados == NULL);
        if (s_registroTrozosBorrados != NULL) return;
        s_registroTrozosBorrados = l_crear();
        s_registro_array_trozos_viga_a_borrar = registro_array_trozos_viga_a_borrar;
        return;
    }
    ASERTO(s_registroTrozosBorrados != NULL);
    if (s_registroTrozosBorrados == NULL) return;
    // By the closing call the caller is expected to have emptied its array and to pass the same
    // one it opened with. A failed check does not prevent the kept pieces from being freed.
    const BOOL vacio = s_registro_array_trozos_viga_a_borrar == NULL ||
                       arr_GetNumElementos(s_registro_array_trozos_viga_a_borrar) == 0;
    ASERTO_TEXTO(vacio && s_registro_array_trozos_viga_a_borrar == registro_array_trozos_viga_a_borrar,
                 "arr_GetNumElementos(s_registro_array_trozos_viga_a_borrar) == 0 && "
                 "s_registro_array_trozos_viga_a_borrar == registro_array_trozos_viga_a_borrar");
    // Every kept piece is in the list once (trv_libera keeps none twice) and
    // is freed here; pieces the caller's array still holds and that were
    // never freed stay the caller's.
    lista_t *l = s_registroTrozosBorrados;
    // The registry is marked closed before its pieces are released, so a trv_libera from here on
    // frees directly.
    s_registroTrozosBorrados = NULL;
    s_registro_array_trozos_viga_a_borrar = NULL;
    l_destruir_con_datos(mem_free, l);
}

BOOL trv_registro_abierto(void) { return s_registroTrozosBorrados != NULL; }

// Compares addresses only, so it can be asked about a piece already emptied. It needs an open
// registry, which is why trv_libera tests for one first.
BOOL trv_trozo_esta_registrado_como_borrado(const trozo_viga_t *trv)
{
    ASERTO(s_registroTrozosBorrados != NULL);
    if (s_registroTrozosBorrados == NULL) return FALSO;
    return l_buscar(l_condicion_igual, (void *)trv, s_registroTrozosBorrados) != NULL;
}

// Tells whether the piece is waiting in the caller's array, which is different from having been
// released already. With no registry open, or no array given, the answer is FALSO.
BOOL trv_en_registro_a_borrar(const trozo_viga_t *trv)
{
    array_t *a = s_registro_array_trozos_viga_a_borrar;
    if (a == NULL) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        if (arr_GetPuntero(a, i) == trv) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- accessors */

apoyo_t *trv_origen(const trozo_viga_t *trv)
{
    ASERTO(trv);
    return trv != NULL ? trv->apOrg : NULL;
}

apoyo_t *trv_extremo(const trozo_viga_t *trv)
{
    ASERTO(trv);
    return trv != NULL ? trv->apExt : NULL;
}

punto_t *trv_punto_origen(const trozo_viga_t *trv)
{
    ASERTO(trv);
    return trv != NULL && trv->apOrg != NULL ? ap_punto(trv->apOrg) : NULL;
}

punto_t *trv_punto_extremo(const trozo_viga_t *trv)
{
    ASERTO(trv);
    return trv != NULL && trv->apExt != NULL ? ap_punto(trv->apExt) : NULL;
}

viga_t *trv_viga(const trozo_viga_t *trv)
{
    ASERTO(trv);
    return trv != NULL ? trv->viga : NULL;
}

// Gives the piece's own pair of side codes, not a copy: index 0 goes with panyo1 and index 1 with
// panyo2. Writing through it changes the piece.
int32_t *trv_lados(trozo_viga_t *trv)
{
    ASERTO(trv);
    return trv != NULL ? trv->lados : NULL;
}

// Either output may be NULL. The result counts occupied sides, so one panel lying on both sides
// counts as 2.
int trv_panyos(panyo_t **pa1, panyo_t **pa2, const trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv == NULL) return 0;
    if (pa1 != NULL) *pa1 = trv->panyo1;
    if (pa2 != NULL) *pa2 = trv->panyo2;
    return (trv->panyo1 != NULL ? 1 : 0) + (trv->panyo2 != NULL ? 1 : 0);
}

// panyo1 is tested first, so a panel on both sides gives the code of the first. comprobar only
// adds a check that the panel belongs to the piece; the value returned is the same.
int32_t trv_lado_de_panyo(const trozo_viga_t *trv, const panyo_t *pa, BOOL comprobar)
{
    ASERTO(trv);
    if (trv == NULL) return LADO_TRV_NO_ASIGNADO;
    if (pa == trv->panyo1) return trv->lados[0];
    if (comprobar) ASERTO(pa == trv->panyo2);
    if (pa == trv->panyo2) return trv->lados[1];
    return LADO_TRV_NO_ASIGNADO;
}

static BOOL s_lados_no_asignados_leido = FALSO, s_lados_no_asignados = FALSO;

static BOOL lados_no_asignados(void)
{
    // The environment is read once and the answer kept for the rest of the run; the variable only
    // has to exist, its value does not matter.
    if (!s_lados_no_asignados_leido) {
        s_lados_no_asignados = getenv("LADOS_NO_ASIGNADOS") != NULL;
        s_lados_no_asignados_leido = CIERTO;
    }
    return s_lados_no_asignados;
}

// Computing a panel's outline assigns the side codes of its pieces.
static void asigna_lados_de(panyo_t *pa)
{
    uint16_t n = 0;
    // The outlines are released unused; what is wanted is the codes written into the pieces while
    // they are computed.
    lista_t **recs = pa_obtiene_recs(&n, pa, 0, pa_planta(pa));
    pa_libera_array_recs(recs, n);
}

void trv_panyos_izq_der(panyo_t **paIzq, panyo_t **paDer, trozo_viga_t *trv, BOOL forzar)
{
    ASERTO_PUNTERO(trv);
    ASERTO_PUNTERO(paIzq);
    ASERTO_PUNTERO(paDer);
    if (trv == NULL || paIzq == NULL || paDer == NULL) return;
    *paIzq = *paDer = NULL;
    // The same panel on both sides, or none at all, needs no side codes and returns before they
    // are checked.
    if (trv->panyo1 == trv->panyo2) {
        *paIzq = *paDer = trv->panyo1;
        return;
    }
    if (trv->panyo1 != NULL) {
        // Missing codes are computed only when forzar or the environment variable asks for it, as
        // that works out the whole outline of the panel. Otherwise a missing code is an internal
        // error.
        if (trv->lados[0] == LADO_TRV_NO_ASIGNADO && (forzar || lados_no_asignados())) asigna_lados_de(trv->panyo1);
        ASERTO(trv->lados[0] != LADO_TRV_NO_ASIGNADO);
        if (trv->panyo2 != NULL) ASERTO(trv->lados[0] != trv->lados[1]);
        // A code other than LADO_TRV_IZQ places the panel on the right.
        if (trv->lados[0] == LADO_TRV_IZQ) *paIzq = trv->panyo1;
        else *paDer = trv->panyo1;
    }
    if (trv->panyo2 != NULL) {
        if (trv->lados[1] == LADO_TRV_NO_ASIGNADO && (forzar || lados_no_asignados())) asigna_lados_de(trv->panyo2);
        ASERTO(trv->lados[1] != LADO_TRV_NO_ASIGNADO);
        if (trv->lados[1] == LADO_TRV_IZQ) *paIzq = trv->panyo2;
        else *paDer = trv->panyo2;
    }
}

BOOL trv_contiene_punto(const trozo_viga_t *trv, const punto_t *p)
{
    ASERTO(trv);
    if (trv == NULL || trv->apOrg == NULL || trv->apExt == NULL) return FALSO;
    return p_contenido(p, &trv->apOrg->punto, &trv->apExt->punto);
}

/* ---------------------------------------------------------------- changes */

apoyo_t *trv_asigna_origen(apoyo_t *ap, trozo_viga_t *trv)
{
    // Returns the support that was replaced. Neither support's list of pieces is changed, so the
    // caller must keep those in step.
    ASERTO(trv);
    if (trv == NULL) return NULL;
    apoyo_t *v = trv->apOrg;
    trv->apOrg = ap;
    return v;
}

apoyo_t *trv_asigna_extremo(apoyo_t *ap, trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv == NULL) return NULL;
    apoyo_t *v = trv->apExt;
    trv->apExt = ap;
    return v;
}

// Replaces one end at most, trying the far end first; if both ends match, the start keeps the old
// support. The lists of pieces of the two supports are left to the caller.
BOOL trv_sustituye_apoyo(const apoyo_t *apViejo, apoyo_t *apNuevo, trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv == NULL || apViejo == NULL) return FALSO;
    if (trv->apExt != NULL && ap_igual_apoyo(apViejo, trv->apExt)) {
        trv->apExt = apNuevo;
        return CIERTO;
    }
    if (trv->apOrg != NULL && ap_igual_apoyo(apViejo, trv->apOrg)) {
        trv->apOrg = apNuevo;
        return CIERTO;
    }
    return FALSO;
}

panyo_t *trv_asigna_panyo1(panyo_t *pa, trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv == NULL) return NULL;
    panyo_t *v = trv->panyo1;
    trv->panyo1 = pa;
    // The code described the previous panel, so it is dropped even when the same panel is assigned
    // again. Set the panel first and its side afterwards.
    trv->lados[0] = LADO_TRV_NO_ASIGNADO;
    return v;
}

panyo_t *trv_asigna_panyo2(panyo_t *pa, trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv == NULL) return NULL;
    panyo_t *v = trv->panyo2;
    trv->panyo2 = pa;
    trv->lados[1] = LADO_TRV_NO_ASIGNADO;
    return v;
}

BOOL trv_sustituye_panyo(const panyo_t *paViejo, panyo_t *paNuevo, trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv == NULL) return FALSO;
    // A NULL paViejo matches an empty side, so the call can also fill a free place; panyo1 is
    // tried first.
    if (trv->panyo1 == paViejo) {
        trv_asigna_panyo1(paNuevo, trv);
        return CIERTO;
    }
    if (trv->panyo2 == paViejo) {
        trv_asigna_panyo2(paNuevo, trv);
        return CIERTO;
    }
    return FALSO;
}

void trv_asigna_lado_panyo(uint16_t npanyo, const panyo_t *pa, int32_t lado, trozo_viga_t *trv)
{
    ASERTO(trv);
    if (trv == NULL) return;
    ASERTO((npanyo == 0 || npanyo == 1 || npanyo == USHRT_MAX) && lado != LADO_TRV_NO_ASIGNADO);
    // USHRT_MAX asks for the place to be found from the panel: the first if pa is panyo1,
    // otherwise the second, where the check below confirms it.
    if (npanyo == USHRT_MAX) npanyo = pa == trv->panyo1 ? 0 : 1;
    if (npanyo == 0) {
        ASERTO(trv->panyo1 == pa);
        trv->lados[0] = lado;
    } else if (npanyo == 1) {
        ASERTO(trv->panyo2 == pa);
        trv->lados[1] = lado;
    }
}

/* ---------------------------------------------------------------- searches */

static double distancia(const punto_t *p, const trozo_viga_t *trv)
{
    // A piece lacking a support counts as infinitely far. The searches use a strict comparison
    // with DBL_MAX, so such a piece is never chosen.
    if (trv == NULL || trv->apOrg == NULL || trv->apExt == NULL) return DBL_MAX;
    return r_distancia_punto_segmento(p, &trv->apOrg->punto, &trv->apExt->punto);
}

trozo_viga_t *trv_mas_cercano(const punto_t *p, const lista_t *trvs)
{
    trozo_viga_t *mejor = NULL;
    double dmin = DBL_MAX;
    for (nodo_lista_t *n = trvs != NULL ? l_primero(trvs) : NULL; n != NULL; n = l_siguiente(n, trvs)) {
        trozo_viga_t *trv = (trozo_viga_t *)l_dato(n);
        const double d = distancia(p, trv);
        // On equal distances the first piece in the list wins, and a point lying on a piece ends
        // the search at once.
        if (d < dmin) {
            dmin = d;
            mejor = trv;
            if (d <= 1e-10) break;
        }
    }
    return mejor;
}

trozo_viga_t *trv_mas_cercano_array(const punto_t *p, trozo_viga_t **trvs, uint16_t n, uint8_t *i)
{
    if (trvs == NULL || n == 0) return NULL;
    // A single piece is returned without measuring its distance, and *i keeps the value the caller
    // gave it.
    if (n == 1) return trvs[0];
    trozo_viga_t *mejor = NULL;
    double dmin = DBL_MAX;
    for (uint16_t k = 0; k < n; k++) {
        const double d = distancia(p, trvs[k]);
        if (d < dmin) {
            dmin = d;
            mejor = trvs[k];
            if (i != NULL) *i = (uint8_t)k;
            if (d <= 1e-10) break;
        }
    }
    return mejor;
}

/* ---------------------------------------------------------------- support tidying */

static void quita_de_lista(const void *dato, lista_t *l)
{
    if (l == NULL) return;
    nodo_lista_t *n = l_buscar(l_condicion_igual, (void *)dato, l);
    if (n != NULL) l_extraer(n, l);
}

// t2 leaves the panel pa's pieces; t1 takes its place there unless it is already in them.
static void fusiona_en_panyo(trozo_viga_t *t1, trozo_viga_t *t2, panyo_t *pa, planta_uni_t *pl, BOOL primero)
{
    lista_t *l = pa_lista_trozos_viga(pa);
    nodo_lista_t *n = l != NULL ? l_buscar(l_condicion_igual, t2, l) : NULL;
    ASERTO(n);
    if (n != NULL) {
        // t1 and t2 are the same when a loose piece is being removed. In that case, and when t1 is
        // already in the panel, the node is only taken out, so that t1 is not listed twice.
        if (t1 == t2 || l_buscar(l_condicion_igual, t1, l) != NULL) {
            l_extraer(n, l);
        } else {
            // t1 takes over the node of t2, which keeps the order of the pieces around the panel.
            l_sustituir(t1, n, l);
            // t1 had no panel until now, so it leaves the floor's list of pieces without panel and
            // inherits both panels of t2.
            if (t1->panyo1 == NULL && t1->panyo2 == NULL) {
                quita_de_lista(t1, pl_sinPanyo(pl));
                t1->panyo1 = t2->panyo1;
                t1->panyo2 = t2->panyo2;
            } else if (primero) {
                ASERTO_TEXTO(t1->panyo1 == t2->panyo1 || t1->panyo2 == t2->panyo1,
                             "trv1->panyo1 == trv2->panyo1 || trv1->panyo2 == trv2->panyo1");
            } else {
                ASERTO_TEXTO(t1->panyo1 == t2->panyo2 || t1->panyo2 == t2->panyo2,
                             "trv1->panyo1 == trv2->panyo2 || trv1->panyo2 == trv2->panyo2");
            }
        }
    }
    pa_asigna_trozos_viga(l, pa);
}

// Merges t2 into t1 (same beam) at the support held in *pap.
static void fusiona(trozo_viga_t *t1, trozo_viga_t *t2, apoyo_t **pap, planta_uni_t *pl)
{
    // The order matters: panels, beam array and far support are all found through the fields of
    // t2, and trv_libera clears those fields, so t2 is released last.
    apoyo_t *ap = *pap;
    if (t2->panyo1 != NULL) fusiona_en_panyo(t1, t2, t2->panyo1, pl, CIERTO);
    if (t2->panyo2 != NULL && t2->panyo2 != t2->panyo1) fusiona_en_panyo(t1, t2, t2->panyo2, pl, FALSO);
    quita_de_lista(t2, pl_sinPanyo(pl));
    // The beam's array without t2, in the same order.
    viga_t *vi = t2->viga;
    if (vi != NULL && vi->num_trozos_viga > 0) {
        const uint16_t n = vi->num_trozos_viga;
        // A beam losing its only piece gets a NULL array and a count of 0. The test on k keeps the
        // copy within the n - 1 places reserved.
        trozo_viga_t **nuevo = n > 1 ? (trozo_viga_t **)mem_malloc((n - 1) * sizeof(trozo_viga_t *)) : NULL;
        uint16_t k = 0;
        for (uint16_t i = 0; i < n; i++)
            if (vi->trozos_viga[i] != t2 && k < n - 1) nuevo[k++] = vi->trozos_viga[i];
        vi_asigna_trozos_viga(nuevo, k, vi);
    }
    apoyo_t *lejano = NULL;
    // Finds the end of t2 away from the support being removed. With t1 from A to ap and t2 from ap
    // to B, this is B, and t1 will then run from A to B.
    if (t2->apOrg != NULL && ap_igual_apoyo(ap, t2->apOrg)) lejano = t2->apExt;
    else if (t2->apExt != NULL && ap_igual_apoyo(ap, t2->apExt)) lejano = t2->apOrg;
    if (lejano != NULL) {
        lista_t *ll = ap_trozos(lejano);
        if (t1 != t2) {
            trv_sustituye_apoyo(ap, lejano, t1);
            nodo_lista_t *n = ll != NULL ? l_buscar(l_condicion_igual, t2, ll) : NULL;
            if (n != NULL) {
                // If t1 already ends at the far support it must not appear in its list twice, so
                // t2 is only taken out.
                if (l_buscar(l_condicion_igual, t1, ll) != NULL) l_extraer(n, ll);
                else l_sustituir(t1, n, ll);
            }
        } else {
            quita_de_lista(t2, ll);
        }
    }
    if (ap->tipo == APO_VIGA_D2) {
        // The base is read before ap is freed, because the link is held in ap. A base that is a
        // column is not freed here.
        apoyo_t *base = (apoyo_t *)ap->pilar_o_trozos;
        if (base != NULL && base->tipo != APO_PILAR) ap_libera(base);
    }
    ap_libera(ap);
    *pap = NULL;
    trv_libera(t2);
}

// Takes trv out of the support, then settles what is left: an empty support is freed, two pieces
// are merged or their beams joined, and a single piece leaves a free end. *pap is updated to NULL
// or to another support when the old one goes, so callers must not keep their own copy. Returns
// the joined beam, or NULL.
viga_t *trv_quita_de_apoyo(trozo_viga_t *trv, apoyo_t **pap, lista_t *unir, lista_t *vigas2, lista_t *vigas3,
                           BOOL borrarSuelto, planta_uni_t *pl)
{
    ASERTO_PUNTERO(pap);
    if (pap == NULL || *pap == NULL) return NULL;
    apoyo_t *ap = *pap;
    lista_t *trozos = ap_trozos(ap);
    if (trv != NULL && trozos != NULL) quita_de_lista(trv, trozos);
    if (trozos == NULL || l_vacia(trozos)) {
        if (ap->tipo == APO_VIGA_D2) {
            apoyo_t *base = (apoyo_t *)ap->pilar_o_trozos;
            ap_libera(ap);
            if (base != NULL && base->tipo != APO_PILAR) ap_libera(base);   // its list is empty too
        } else {
            ap_libera(ap);
        }
        *pap = NULL;
        return NULL;
    }
    viga_t *resultado = NULL;
    if (ap_tipo(ap) == APO_VIGA) {
        const int32_t n = l_longitud(trozos);
        if (n == 2 || (n == 1 && borrarSuelto)) {
            // With a single loose piece the head and the tail of the list are the same, so fusiona
            // receives it twice and removes it altogether.
            trozo_viga_t *t1 = (trozo_viga_t *)l_cabeza(trozos);
            trozo_viga_t *t2 = (trozo_viga_t *)l_cola(trozos);
            // Pieces the caller is about to delete are left alone; merging them would free or
            // lengthen something already in its array.
            if (!trv_en_registro_a_borrar(t1) && !trv_en_registro_a_borrar(t2)) {
                if (t1->viga == t2->viga) {
                    fusiona(t1, t2, pap, pl);
                } else if (unir != NULL) {
                    resultado = uv_une_vigas(ap, unir, NULL, vigas2, vigas3, trv != NULL ? trv->viga : NULL, pl,
                                             FALSO, 0);
                    if (resultado != NULL) *pap = NULL;   // the join freed the support
                }
            }
        } else if (n == 1) {
            // For a displaced support the decision concerns its base, which is the one that
            // becomes a free end.
            apoyo_t *r = ap->tipo == APO_VIGA_D2 ? (apoyo_t *)ap->pilar_o_trozos : ap;
            trozo_viga_t *t = (trozo_viga_t *)l_cabeza(trozos);
            if (r->tipo == APO_VIGA_D1 && t != NULL) {
                apoyo_t **extremo = NULL;
                if (t->apOrg != NULL && t->apOrg->tipo == APO_VIGA_D2 && t->apOrg->pilar_o_trozos == r)
                    extremo = &t->apOrg;
                else if (t->apExt != NULL && t->apExt->tipo == APO_VIGA_D2 && t->apExt->pilar_o_trozos == r)
                    extremo = &t->apExt;
                if (extremo != NULL) {
                    apoyo_t *d = *extremo;
                    // The base takes the displaced position before the piece is attached to it, so
                    // the end of the beam does not move.
                    r->punto = d->punto;
                    *extremo = r;
                    // The caller may be holding the displaced support that is freed next, so it is
                    // handed the base first.
                    if (*pap == d) *pap = r;
                    ap_libera(d);
                }
            }
            ap_asigna_tipo(APO_NADA, r);
        }
    }
    // A displaced support still in place is replaced by its base for the caller. The pointer is
    // read before the release, and the test on *pap skips supports already freed by the merge.
    if (resultado == NULL && *pap != NULL && (*pap)->tipo == APO_VIGA_D2) {
        apoyo_t *d = *pap;
        *pap = (apoyo_t *)d->pilar_o_trozos;
        ap_libera_desplazado(d);
    }
    return resultado;
}
