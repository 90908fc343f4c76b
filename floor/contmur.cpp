// contmur.cpp - wall beam chains, the wall text, end tests and the slab
// levels beside a wall.
#define MODULO_FUENTE "contmur (ceGEN)"

#include "contmur.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "apoyo.h"
#include "murobra.h"
#include "obra.h"
#include "obragrup.h"
#include "planta.h"
#include "plantesp.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"
#include "vigcota.h"
#include "vigmuro.h"

/* ---------------------------------------------------------------- chains */

// The beam of vigas with an end at ap, left in the list.
static viga_t *viga_con_apoyo(const apoyo_t *ap, const lista_t *vigas, nodo_lista_t **nodo, apoyo_t **otroAp)
{
    // The origin is tested before the far end, so a beam with both ends at ap reports its far end
    // as the other support. The first match in list order wins, and a missing support on either
    // side is skipped, not compared.
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        apoyo_t *o = vi_apoyo_origen(vi), *e = vi_apoyo_extremo(vi);
        apoyo_t *otro = NULL;
        if (o != NULL && ap_igual_apoyo(o, ap)) otro = e;
        else if (e != NULL && ap_igual_apoyo(e, ap)) otro = o;
        else continue;
        // The outputs are written only on a match; on a NULL return the caller's variables keep
        // their earlier values.
        if (nodo != NULL) *nodo = n;
        if (otroAp != NULL) *otroAp = otro;
        return vi;
    }
    return NULL;
}

// Same search, but the beam found is taken out of vigas. That removal is what makes recorre
// finish: each step shortens the list, so even a closed ring of beams cannot be walked twice.
viga_t *contmur_busca_viga_con_apoyo(const apoyo_t *ap, lista_t *vigas, apoyo_t **otroAp)
{
    ASERTO_PUNTERO(vigas);
    if (vigas == NULL || ap == NULL) return NULL;
    nodo_lista_t *n = NULL;
    viga_t *vi = viga_con_apoyo(ap, vigas, &n, otroAp);
    if (vi != NULL) l_extraer(n, vigas);
    return vi;
}

// Walks from ap taking out the beams that continue the chain; each goes to
// the tail (adelante) or the head of cadena.  *fin gets the last support.
static void recorre(apoyo_t *ap, lista_t *resto, lista_t *cadena, BOOL adelante, apoyo_t **fin)
{
    // Set before each search, *fin is valid even when no beam continues from ap. With B-C and C-D
    // left and ap = B, the walk takes B-C, then C-D, finds nothing at D and leaves *fin = D.
    apoyo_t *actual = ap;
    for (;;) {
        *fin = actual;
        apoyo_t *otro = NULL;
        viga_t *vi = contmur_busca_viga_con_apoyo(actual, resto, &otro);
        if (vi == NULL) break;
        // A wall may not fork: once the continuing beam is out, no other may touch the same
        // support. If one does, the walk follows whichever came first in the list.
        ASERTO(!viga_con_apoyo(actual, resto, NULL, NULL));   // !contmur_busca_viga_con_apoyo(ap, vigas, &otroAp)
        if (adelante) l_insertar_cola(vi, cadena);
        else l_insertar_cabeza(vi, cadena);
        // With no support at the other end the chain stops here, and *fin stays at the joint just
        // used, which still belongs to the beam just added, as punto_en_apoyo requires.
        if (otro == NULL) break;
        actual = otro;
    }
}

// The axis point of the end beam vi at its support ap.
static punto_t punto_en_apoyo(viga_t *vi, const apoyo_t *ap, uint16_t npl, obra_t *obra)
{
    punto_t o{0, 0}, e{0, 0};
    vi_extremos_viga_muro(vi, NULL, NULL, npl, obra, &o, &e);
    // Supports are matched with ap_igual_apoyo, not by pointer, because ap may come from the
    // neighbouring beam that shares the joint.
    if (ap_igual_apoyo(ap, vi_apoyo_origen(vi))) return o;
    ASERTO(ap_igual_apoyo(ap, vi_apoyo_extremo(vi)));
    return e;
}

// Takes ownership of vigas and destroys it on every path; the caller destroys the returned list.
// When there are no beams it returns NULL and leaves the supports and points unwritten, so callers
// must initialise what they read afterwards.
static lista_t *cadena_de(lista_t *vigas, muro_t *muro, uint16_t npl, obra_t *obra, apoyo_t **primerAp,
                          apoyo_t **ultimoAp, punto_t *org, punto_t *ext, uint16_t *quedanVigas)
{
    ASERTO((org == NULL) == (ext == NULL));
    const BOOL hay = vigas != NULL && l_longitud(vigas) > 0;
    ASERTO_TEXTO(hay, "l_longitud(vigas) > 0");
    if (!hay) {
        if (vigas != NULL) l_destruir(vigas);
        if (quedanVigas != NULL) *quedanVigas = 0;
        return NULL;
    }
    lista_t *cadena = l_crear();
    // Any beam can be the seed, since the chain grows both ways from it. From the list B-C, A-B,
    // C-D the seed is B-C; the forward walk appends C-D, the backward one puts A-B in front,
    // giving A to D.
    viga_t *cabeza = (viga_t *)l_extraer_cabeza(vigas);
    l_insertar_cola(cabeza, cadena);
    apoyo_t *primero = NULL, *ultimo = NULL;
    recorre(vi_apoyo_extremo(cabeza), vigas, cadena, CIERTO, &ultimo);
    const punto_t pUltimo = punto_en_apoyo((viga_t *)l_cola(cadena), ultimo, npl, obra);
    recorre(vi_apoyo_origen(cabeza), vigas, cadena, FALSO, &primero);
    // Beams still here do not connect with the seed's chain and are left out of the result. The
    // caller learns of them only through this flag, 1 or 0 and not a count; passing NULL asserts
    // that there are none.
    if (quedanVigas != NULL) *quedanVigas = l_longitud(vigas) > 0 ? 1 : 0;
    else ASERTO_TEXTO(l_longitud(vigas) == 0, "l_longitud(vigas) == 0");
    l_destruir(vigas);
    const punto_t pPrimero = punto_en_apoyo((viga_t *)l_cabeza(cadena), primero, npl, obra);
    punto_t o = pPrimero, e = pUltimo;
    // The chain must run in the wall's own direction, so list, supports and points are all swapped
    // together. The beams themselves are not turned: one may still have its origin towards the end
    // of the chain.
    if (!mur_sentido(muro, pPrimero, pUltimo, NULL)) {
        lista_t *inversa = l_invertir(cadena);
        l_destruir(cadena);
        cadena = inversa;
        apoyo_t *a = primero;
        primero = ultimo;
        ultimo = a;
        o = pUltimo;
        e = pPrimero;
    }
    if (primerAp != NULL) *primerAp = primero;
    if (ultimoAp != NULL) *ultimoAp = ultimo;
    if (org != NULL && ext != NULL) {
        *org = o;
        *ext = e;
    }
    return cadena;
}

lista_t *contmur_vigas_muro(muro_t *muro, planta_uni_t *pl, uint16_t npl, obra_t *obra, apoyo_t **primerAp,
                            apoyo_t **ultimoAp, punto_t *org, punto_t *ext, uint16_t *quedanVigas)
{
    return contmur_vigas_muro_indice(NULL, muro, pl, npl, obra, primerAp, ultimoAp, org, ext, quedanVigas);
}

/* ---------------------------------------------------------------- index by wall */

struct contmur_indice_t {
    // Beams are borrowed from the floor and kept in its list order. The index is a snapshot: it
    // must be rebuilt after beams are added, deleted or given another wall.
    std::unordered_map<uint16_t, std::vector<viga_t *>> vigas;
};

contmur_indice_t *contmur_indice_crea(const planta_uni_t *pl)
{
    contmur_indice_t *ind = new contmur_indice_t;
    const lista_t *l = pl != NULL ? pl_vigas(pl) : NULL;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        viga_t *vi = (viga_t *)l_dato(n);
        // The datos test also protects the next line, which reads the wall id through it.
        if (vi->secViga.tipoViga != VMURO_OBRA || vi->secViga.datos == NULL) continue;
        ind->vigas[vi->secViga.datos->idMuro].push_back(vi);
    }
    return ind;
}

void contmur_indice_libera(contmur_indice_t *indice)
{
    delete indice;
}

// Builds a new list on each call because cadena_de empties and destroys the one it gets; the index
// itself stays usable for further queries.
lista_t *contmur_indice_vigas(const contmur_indice_t *indice, uint16_t idMuro)
{
    if (indice == NULL) return NULL;
    auto it = indice->vigas.find(idMuro);
    if (it == indice->vigas.end() || it->second.empty()) return NULL;
    lista_t *l = l_crear();
    for (viga_t *vi : it->second) l_insertar_cola(vi, l);
    return l;
}

lista_t *contmur_vigas_muro_indice(const contmur_indice_t *indice, muro_t *muro, planta_uni_t *pl, uint16_t npl,
                                   obra_t *obra, apoyo_t **primerAp, apoyo_t **ultimoAp, punto_t *org,
                                   punto_t *ext, uint16_t *quedanVigas)
{
    ASERTO_PUNTERO(muro);
    ASERTO_PUNTERO(pl);
    if (muro == NULL || pl == NULL) return NULL;
    lista_t *vigas = indice != NULL ? contmur_indice_vigas(indice, mur_id(muro))
                                    : vi_vigas_de_muro(mur_id(muro), pl_vigas(pl));
    return cadena_de(vigas, muro, npl, obra, primerAp, ultimoAp, org, ext, quedanVigas);
}

/* ---------------------------------------------------------------- texts and tests */

void contmur_texto_muro(muro_t *muro, planta_uni_t *pl, obra_t *obra, size_t nchars, char *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL || nchars == 0) return;
    // Done before the wall is checked, so a null wall yields an empty text.
    buf[0] = '\0';
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return;
    int n;
    if (pl != NULL) {
        punto_t o{0, 0}, e{0, 0};
        // If the wall has no beams on this floor, o and e keep their zeros and the text reads
        // (0.00, 0.00) - (0.00, 0.00).
        lista_t *c = contmur_vigas_muro(muro, pl, USHRT_MAX, obra, NULL, NULL, &o, &e, NULL);
        if (c != NULL) l_destruir(c);
        n = snprintf(buf, nchars, "(%.2f, %.2f) - (%.2f, %.2f)", o.x, o.y, e.x, e.y);
    } else {
        n = snprintf(buf, nchars, "%u", (unsigned)mur_id(muro));
    }
    // snprintf cuts a text that does not fit. For example, (1.50, 0.00) - (1.50, 4.25) has 27
    // characters and needs nchars of at least 28.
    ASERTO_TEXTO(n >= 0 && (size_t)n < nchars, "strlen(buf) < nchars");
}

uint16_t contmur_trozo_en_extremo_muro(trozo_viga_t *trv, planta_uni_t *pl, obra_t *obra)
{
    ASERTO_PUNTERO(trv);
    ASERTO_PUNTERO(pl);
    if (trv == NULL || pl == NULL || trv->viga == NULL) return 0;
    muro_t *muro = mur_busca_muro(vi_id_muro(trv->viga), obra_muros(obra));
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return 0;
    apoyo_t *primero = NULL, *ultimo = NULL;
    lista_t *c = contmur_vigas_muro(muro, pl, vdef_planta_activa_grupo(pl_nGrupo_planta(pl)), obra, &primero,
                                    &ultimo, NULL, NULL, NULL);
    if (c == NULL) return 0;
    l_destruir(c);
    // Either end of the piece may match either end of the chain, whatever way the piece runs. In a
    // chain A-B, B-C, C-D, a piece from B to C gives 0 and one from D to C gives 1.
    return ap_igual_apoyo(trv->apOrg, primero) || ap_igual_apoyo(trv->apExt, primero) ||
                   ap_igual_apoyo(trv->apOrg, ultimo) || ap_igual_apoyo(trv->apExt, ultimo)
               ? 1
               : 0;
}

/* ---------------------------------------------------------------- slab levels beside a wall */

void contmur_obtener_cotas_forjados_junto_a_muros(obra_t *obra, uint16_t idMuro, uint16_t npl, double x, double y,
                                                  int32_t *tipo, double *supIzq, double *supDer, double *infIzq,
                                                  double *infDer)
{
    // The caller must look at the bits of *tipo before using a level: a side's pair is meaningful
    // only when its bit is set, and every early return after the pointer check leaves
    // CONTMUR_SIN_FORJADOS.
    ASERTO(tipo && supIzq && supDer && infIzq && infDer);
    if (tipo == NULL || supIzq == NULL || supDer == NULL || infIzq == NULL || infDer == NULL) return;
    *tipo = CONTMUR_SIN_FORJADOS;
    muro_t *muro = mur_busca_muro(idMuro, obra_muros(obra));
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return;
    const uint16_t ngr = npl == 0 ? 0 : obra_grupo_de_planta(obra, npl);
    planta_uni_t *pl = ple_grupo_numero_bas(ngr);
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return;
    punto_t o{0, 0}, e{0, 0};
    lista_t *cadena = contmur_vigas_muro(muro, pl, npl, obra, NULL, NULL, &o, &e, NULL);
    const punto_t pt{x, y};
    ASERTO(p_normal_corta(&pt, &o, &e));
    viga_t *vi = NULL;
    // The search stops at the first beam that passes, so at a joint accepted by two beams the
    // earlier one in wall direction decides the levels.
    for (nodo_lista_t *n = cadena != NULL ? l_primero(cadena) : NULL; n != NULL && vi == NULL;
         n = l_siguiente(n, cadena)) {
        viga_t *v = (viga_t *)l_dato(n);
        const punto_t *vo = ap_punto(vi_apoyo_origen(v)), *ve = ap_punto(vi_apoyo_extremo(v));
        if (vo != NULL && ve != NULL && p_normal_corta(&pt, vo, ve)) vi = v;
    }
    ASERTO(vi != NULL);
    if (vi != NULL) {
        BOOL hayIzq = FALSO, hayDer = FALSO;
        vi_cotas_lados(pl, NULL, vi, supIzq, infIzq, supDer, infDer, &hayIzq, &hayDer, CIERTO);
        // The levels obtained are relative to the floor, so its height is added, only on sides
        // that have a slab. With the floor at 3.00, a slab from -0.30 to 0.00 becomes 2.70 to
        // 3.00.
        const double cota = obra_cota_planta(obra, npl);
        if (hayIzq) {
            *supIzq += cota;
            *infIzq += cota;
        }
        if (hayDer) {
            *supDer += cota;
            *infDer += cota;
        }
        *tipo = (hayIzq ? CONTMUR_FORJADO_IZQUIERDA : 0) | (hayDer ? CONTMUR_FORJADO_DERECHA : 0);
    }
    if (cadena != NULL) l_destruir(cadena);
    // This must stay last: vi and the beams of cadena belong to pl. In other modes the group is
    // not released here.
    if (ple_modo() == PLANTESP_PERMITIR_SOLO_UN_GRUPO) pl_borra(pl);   // read for this question
}
