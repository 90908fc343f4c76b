// borraba.cpp - deletion of drop panels: see borraba.h.
#include "borraba.h"

#include <cstdlib>
#include <unordered_set>
#include <utility>
#include <vector>

#include "abacos.h"
#include "aliviga.h"
#include "apoyo.h"
#include "bidir.h"
#include "bv.h"
#include "cadena.h"
#include "contviga.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "encuentr.h"
#include "panyo.h"
#include "parehpa.h"
#include "planta.h"
#include "pvt.h"
#include "trozovig.h"
#include "veassert.h"
#include "velknomb.h"
#include "viga.h"
#include "vigageo.h"

// Removes drop panels by deleting the contour beam pieces around them, so that the panels on both
// sides of a piece merge. The public entries first work out which panels and records are involved,
// then hand panels one by one to bab_borra_abaco, which passes contour pieces to
// bab_borra_trozo_contorno, and that in turn rebuilds the outlines at the piece's two ends.
// Deleting one piece can make other beams, pieces and panels disappear, so pointers gathered
// earlier are looked up in the floor's lists, or in the register of deleted pieces, before they
// are used again.
#define MODULO_FUENTE "borraba (PANYOS)"

// A null list counts as not containing the item. The callers use this as a liveness test: it runs
// on pointers whose object may already be gone, so it has to come before other uses of them.
static bool en_lista(const void *dato, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, (void *)dato, l) != NULL;
}

/* ---------------------------------------------------------------- meetings at a support */

// The beams of vigas meeting at ap, once each.
static lista_t *bab_vigas_del_apoyo(apoyo_t *ap, lista_t *vigas)
{
    if (ap_tipo(ap) == APO_PILAR) return ap_vigas_del_apoyo(ap, vigas);
    ASERTO_TEXTO(ap_tipo(ap) == APO_VIGA || ap_tipo(ap) == APO_NADA || ap_tipo(ap) == APO_VIGA_D1,
                 "ap_tipo(ap) == APO_VIGA || ap_tipo(ap) == APO_NADA");
    // For supports other than pillars the beams are reached through the pieces at the support. A
    // beam that has a piece here but neither of its ends is left out, and the unique insertion
    // covers a beam reached through several pieces. The caller destroys the list.
    lista_t *r = l_crear();
    lista_t *t = ap_trozos(ap);
    for (nodo_lista_t *n = l_primero(t); n != NULL; n = l_siguiente(n, t)) {
        viga_t *vi = trv_viga((trozo_viga_t *)l_dato(n));
        if (vi == NULL || !en_lista(vi, vigas)) continue;
        if (ap_igual_apoyo(vi_apoyo_origen(vi), ap) || ap_igual_apoyo(vi_apoyo_extremo(vi), ap) ||
            ap_mismo_apoyo(vi_apoyo_origen(vi), ap) || ap_mismo_apoyo(vi_apoyo_extremo(vi), ap))
            l_insertar_unico(vi, r);
    }
    return r;
}

// The end support of vi at p, NULL when neither end lies there; an end on
// a displaced support lies at p when its base does (the base is given).
// *en_origen tells which end.
static apoyo_t *extremo_en(viga_t *vi, const punto_t *p, bool *en_origen)
{
    if (vi == NULL || vi_num_trozos_viga(vi) == 0) return NULL;
    // The origin is tried first, so a beam with both ends at p reports its origin. *en_origen is
    // written before the test and therefore means something only when the result is not NULL.
    for (bool org : {true, false}) {
        apoyo_t *a = org ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
        if (a == NULL) continue;
        *en_origen = org;
        if (p_igual(ap_punto(a), p)) return a;
        apoyo_t *base = ap_super_tipo(a) == APO_VIGA_D2 ? ap_apoyo(a) : NULL;
        if (base != NULL && p_igual(ap_punto(base), p)) return base;
    }
    return NULL;
}

// The outlines at the support where the beams of vigas meet at p: a
// contour beam meeting out of line there also gets its far end rebuilt,
// unless BORRABA_OTROAP is set.
static void bab_rehace_encuentros(const punto_t *p, const lista_t *vigas, planta_uni_t *planta)
{
    // The place is given as a point because the support of the deleted piece may have gone with
    // it; the support to work on is taken from the first beam still on the floor with an end at p.
    // When no such beam is left there is nothing to rebuild.
    apoyo_t *ap = NULL;
    std::vector<std::pair<viga_t *, bool>> vivas;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        // Membership is checked before vi is read, since the lists were gathered before the piece
        // was deleted.
        if (!en_lista(vi, pl_vigas(planta))) continue;
        bool en_origen = true;
        apoyo_t *a = extremo_en(vi, p, &en_origen);
        if (a == NULL) continue;
        vivas.push_back({vi, en_origen});
        if (ap == NULL) ap = a;
    }
    if (ap == NULL) return;
    const bool otro = getenv("BORRABA_OTROAP") == NULL;
    for (auto [vi, en_origen] : vivas) {
        if (vi_tipo(vi) != BABACO || !otro) continue;
        if (!cv_encuentro_no_alineado(ap_punto(ap), ap, FALSO, pl_vigas(planta))) continue;
        // The far end is the one opposite p. It is rebuilt before the common support, which is
        // done once, after the loop.
        apoyo_t *lejos = en_origen ? vi_apoyo_extremo(vi) : vi_apoyo_origen(vi);
        enc_calcula_encuentro(lejos, NULL, 2, pl_vigas(planta), 1, planta);
    }
    enc_calcula_encuentro(ap, NULL, 2, pl_vigas(planta), 1, planta);
}

/* ---------------------------------------------------------------- one contour piece */

int16_t bab_borra_trozo_contorno(trozo_viga_t *trozo, panyo_t *panyo, BOOL dibujar, BOOL sin_vecinos,
                                 BOOL no_primero, planta_uni_t *planta)
{
    ASERTO_PUNTERO(trozo);
    ASERTO_PUNTERO(planta);
    if (trozo == NULL || planta == NULL) return 0;
    viga_t *vi = trv_viga(trozo);
    // This case returns before the neighbour lists are built, so no meeting is rebuilt here.
    if (trozo->panyo1 == NULL || trozo->panyo2 == NULL) {
        // A free side: the whole beam goes.
        if (vi != NULL && en_lista(vi, pl_vigas(planta))) {
            planta_uni_t *pl_sav = planta;
            while (en_lista(vi, pl_vigas(planta)) && vi_num_trozos_viga(vi) > 0) {
                // Noted before the call, because after its last piece is deleted the beam should
                // not be asked for its piece count again. Piece 0 is taken on each turn, so the
                // loop does not depend on how the remaining ones are numbered.
                const BOOL ultimo = vi_num_trozos_viga(vi) == 1;
                bv_borra_trozo(planta, vi_trozo_viga(0, vi), NULL, FALSO);
                if (ultimo) break;
            }
            ASERTO(planta == pl_sav);
        }
        return 1;
    }
    // The end points are copied by value, and the neighbour lists below are filled, while the
    // piece still exists; the outline rebuilding after the deletion needs both.
    const punto_t pO = *trv_punto_origen(trozo), pE = *trv_punto_extremo(trozo);
    if (dibujar) dv_dibuja_viga(vi, -1, (sin_vecinos || no_primero) ? 0 : 1, planta);
    lista_t *LO = bab_vigas_del_apoyo(trv_origen(trozo), pl_vigas(planta));
    lista_t *LE = bab_vigas_del_apoyo(trv_extremo(trozo), pl_vigas(planta));
    for (lista_t *l : {LO, LE}) {
        // The beam being cut is taken out of its own neighbour lists: it has been drawn above, and
        // if the deletion removes it no stale pointer stays behind. It goes back in below if it
        // survives.
        nodo_lista_t *n = l_buscar(l_condicion_igual, vi, l);
        if (n != NULL) l_extraer(n, l);
        if (!sin_vecinos)
            for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) dv_dibuja_viga((viga_t *)l_dato(m), -1, 0, planta);
    }
    // Read before the deletion, after which vi may no longer exist.
    const bool varios = vi_num_trozos_viga(vi) > 1;
    // The panel to keep must be one of the two sides. Another panel is ignored and panyo1 is taken
    // instead; with the same panel on both sides nothing merges and NULL is passed on.
    if (panyo != NULL && panyo != trozo->panyo1 && panyo != trozo->panyo2) panyo = NULL;
    if (panyo == NULL && trozo->panyo1 != trozo->panyo2) panyo = trozo->panyo1;
    viga_t *nueva = bv_quita_trozo_de_viga(trozo, trozo->panyo1 == trozo->panyo2 ? NULL : panyo, CIERTO, planta);
    const bool viva = en_lista(vi, pl_vigas(planta));
    if (varios && viva) {
        // The surviving beam goes into both lists without checking which end it still touches,
        // since bab_rehace_encuentros skips beams with no end at the point.
        l_insertar_unico(vi, LO);
        l_insertar_unico(vi, LE);
    }
    if (nueva != NULL) {
        // A beam split off by the cut joins the floor's list at the tail, so its insertion does
        // not shift the positions of the beams already there. It is added to the neighbours of the
        // piece's far end.
        l_insertar_cola(nueva, pl_vigas(planta));
        l_insertar_unico(nueva, LE);
    }
    bab_rehace_encuentros(&pO, LO, planta);
    bab_rehace_encuentros(&pE, LE, planta);
    if (!sin_vecinos)
        for (lista_t *l : {LO, LE})
            for (nodo_lista_t *m = l_primero(l); m != NULL; m = l_siguiente(m, l)) dv_dibuja_viga((viga_t *)l_dato(m), -1, 0, planta);
    l_destruir(LO);
    l_destruir(LE);
    return 0;
}

/* ---------------------------------------------------------------- one drop panel */

void bab_borra_abaco(panyo_t *abaco, BOOL redibujar, panyo_t *reticular, planta_uni_t *planta)
{
    ASERTO_PUNTERO(planta);
    // A panel that is not a drop panel is left alone, before the floor is marked as changed.
    if (abaco == NULL || planta == NULL || !pa_abaco(abaco)) return;
    pl_asigna_hayCambios(planta, CIERTO);
    dp_dibuja_panyo(abaco);

    // R is the waffle that receives the area: the one asked for if it touches the drop panel,
    // otherwise the drop panel's own.
    panyo_t *R = NULL;
    if (reticular != NULL) {
        lista_t *c = paretis_reticulares_contiguos(abaco, NULL);
        if (en_lista(reticular, c)) R = reticular;
        l_destruir(c);
    }
    if (R == NULL) {
        R = pa_reticular_del_abaco(abaco);
        // The caller that passes a waffle without redrawing, bab_borra_abacos_de_reticular,
        // rebuilds that waffle alone at the end. When the area goes to a different one that has
        // contours, the rebuilding has to happen here.
        if (reticular != NULL && R != NULL && pa_num_recs(R) > 0) redibujar = CIERTO;
    }
    if (R != NULL && redibujar) dp_dibuja_panyo(R);

    lista_t *trozos = l_crear();
    lista_t *todos = pa_lista_trozos_viga(abaco);
    for (nodo_lista_t *n = l_primero(todos); n != NULL; n = l_siguiente(n, todos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        // The panel's boundary can also hold pieces of ordinary beams; those stay.
        if (trv_viga(t) != NULL && vi_tipo(trv_viga(t)) == BABACO) l_insertar_cola(t, trozos);
    }
    // The contour beams leave the floor's beam list, and the alignments name
    // their beams by position there: they are renumbered from a snapshot
    // (none when the floor already waits for its alignments to be rebuilt).
    array_t *foto = pl_alivigas(planta) != NULL ? alvi_fotografia(pl_alivigas(planta), pl_vigas(planta), planta) : NULL;
    array_t *borrados = arr_CrearPunteros();
    // From here on deleted pieces are registered. Deleting one piece can remove others still
    // waiting in trozos, and the register lets the loop skip them without reading them.
    trv_registro_borrados(CIERTO, borrados);
    while (!l_vacia(trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_extraer(l_ultimo(trozos), trozos);
        if (trv_trozo_esta_registrado_como_borrado(t)) continue;
        viga_t *vi = trv_viga(t);
        int16_t r = 0;
        BOOL no_primero = FALSO;
        do {
            // The first piece of the beam still to go, in the beam's order.
            trozo_viga_t *elegido = NULL;
            // t has already been taken out of trozos, hence the separate comparison. A piece
            // passed over on the way sets no_primero, which stays set for the rest of this beam.
            // Example: with pieces a, b, c and only b and c pending, a is passed over, b is chosen
            // and no_primero becomes true.
            for (uint16_t i = 0; i < vi_num_trozos_viga(vi) && elegido == NULL; i++) {
                trozo_viga_t *u = vi_trozo_viga(i, vi);
                if (u == t || en_lista(u, trozos)) elegido = u;
                else no_primero = CIERTO;
            }
            if (elegido == NULL) break;
            nodo_lista_t *m = l_buscar(l_condicion_igual, elegido, trozos);
            if (m != NULL) l_extraer(m, trozos);
            panyo_t *A = elegido->panyo1, *B = elegido->panyo2;
            panyo_t *guarda = R;
            // Chooses the panel that survives the merge. If R is on one side, R does. Otherwise
            // the side that is not the drop panel survives when it is a waffle, and the drop panel
            // survives when that side is of another kind.
            if (A != R && B != R) {
                panyo_t *ajeno = (A != abaco) ? A : B;
                if (ajeno != NULL) guarda = pa_reticular(ajeno) ? ajeno : abaco;
            }
            if (R != NULL && (A == R || B == R)) guarda = R;
            // Taken before the deletion, which may remove the beam.
            const BOOL ultimo_de_viga = vi_num_trozos_viga(vi) <= 1;
            r = bab_borra_trozo_contorno(elegido, guarda, !parehpa_rehaciendo(), FALSO, no_primero, planta);
            if (elegido == t || ultimo_de_viga || r != 0) break;
        } while (en_lista(vi, pl_vigas(planta)) && vi_num_trozos_viga(vi) > 1);
    }
    // Registration is switched off before the array it writes to is destroyed.
    trv_registro_borrados(FALSO, borrados);
    arr_DestruirSiExiste(borrados);
    l_destruir(trozos);
    // Runs once the loop has finished, so that the snapshot is matched against the final beam
    // list.
    alvi_renumera(pl_alivigas(planta), foto, pl_vigas(planta), planta);

    // The merges may have removed R itself; the pointer is looked up in the floor's list before
    // use.
    if (R != NULL && !en_lista(R, pl_panyos(planta))) R = NULL;
    if (R == NULL) return;
    // Without redrawing, the old ribs are dropped because they no longer fit the enlarged area,
    // and an empty list is left in their place. Rebuilding the contours is then up to the caller.
    if (!redibujar) {
        pa_borra_viguetas(R);
        if (R->viguetas == NULL) R->viguetas = l_crear();
    } else {
        // The contours come first: the ribs are obtained for the panel's new shape.
        pa_rehace_recs(R, planta);
        pa_borra_viguetas(R);
        pvt_obten_viguetas(R, planta);
        dp_dibuja_panyo(R);
    }
}

/* ---------------------------------------------------------------- records */

// Every panel of the records of ids, each once; the records named in a
// set (identifiers that name no record are counted in *perdidos).
static lista_t *panyos_de_ids(const array_t *ids, std::vector<int> &validos, int *perdidos, planta_uni_t *planta)
{
    lista_t *l = l_crear();
    std::unordered_set<int> vistos;
    *perdidos = 0;
    for (uint32_t i = 0; ids != NULL && i < arr_GetNumElementos(ids); i++) {
        const int id = (int)(intptr_t)arr_GetPuntero(ids, i);
        abaco_t *ab = ab_abaco(id, planta);
        // Example: for ids 4, 4, 9 where only record 4 exists, validos becomes {4} and *perdidos
        // 2. The caller destroys the returned list.
        if (ab == NULL || !vistos.insert(id).second) {
            (*perdidos)++;
            continue;
        }
        validos.push_back(id);
        ASERTO_TEXTO((ab->num_abPanyos > 0) == (ab->abPanyos != NULL), ab->num_abPanyos > 0 ? "num > 0" : "num == 0");
        for (uint16_t k = 0; ab->abPanyos != NULL && k < ab->num_abPanyos; k++)
            if (ab->abPanyos[k] != NULL) l_insertar_unico(ab->abPanyos[k], l);
    }
    return l;
}

void bab_borra_abacos_ids(array_t *ids, planta_uni_t *planta)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL || ids == NULL) return;
    std::vector<int> validos;
    int perdidos = 0;
    lista_t *panyos = panyos_de_ids(ids, validos, &perdidos, planta);
    if (perdidos > 0) aviso_interno("%d identificadores de abaco sin registro o repetidos", FALSO, perdidos);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        // Deleting an earlier panel may already have removed this one.
        if (!en_lista(pa, pl_panyos(planta))) continue;
        ab_quita_panyo(pa, FALSO, planta);
        bab_borra_abaco(pa, CIERTO, NULL, planta);
    }
    l_destruir(panyos);
    // The records go last, and only the valid identifiers, each of which is present once.
    for (int id : validos) ab_borra_abaco(id, planta);
}

void bab_borra_abaco_y_asociados(panyo_t *abaco, BOOL redibujar, panyo_t *reticular, planta_uni_t *planta)
{
    if (abaco == NULL || planta == NULL) return;
    array_t *ids = ab_abacos_de_panyo(abaco, planta);
    // A drop panel in no record has no associates and is deleted alone.
    if (ids == NULL || arr_GetNumElementos(ids) == 0) {
        if (ids != NULL) arr_DestruirSiExiste(ids);
        bab_borra_abaco(abaco, redibujar, reticular, planta);
        return;
    }
    // The set closed over the records.
    std::unordered_set<int> enFila;
    std::vector<int> fila;
    for (uint32_t i = 0; i < arr_GetNumElementos(ids); i++) {
        const int id = (int)(intptr_t)arr_GetPuntero(ids, i);
        if (enFila.insert(id).second) fila.push_back(id);
    }
    arr_DestruirSiExiste(ids);
    std::vector<panyo_t *> panyos;
    std::unordered_set<panyo_t *> vistos;
    // fila grows while it is walked, so it is indexed and its size read again on each turn.
    // Example: record 1 holds P and Q, record 2 holds Q and S. Starting from P, fila is {1};
    // visiting Q adds 2, whose panels add S, and the result is P, Q, S with records 1 and 2. The
    // two sets make the walk end even when records refer to each other in a circle.
    for (size_t i = 0; i < fila.size(); i++) {
        uint16_t num = 0;
        panyo_t **p = ab_panyos(fila[i], &num, planta);
        for (uint16_t k = 0; p != NULL && k < num; k++) {
            if (p[k] == NULL || !vistos.insert(p[k]).second) continue;
            panyos.push_back(p[k]);
            array_t *otros = ab_abacos_de_panyo(p[k], planta);
            for (uint32_t j = 0; otros != NULL && j < arr_GetNumElementos(otros); j++) {
                const int id = (int)(intptr_t)arr_GetPuntero(otros, j);
                if (enFila.insert(id).second) fila.push_back(id);
            }
            if (otros != NULL) arr_DestruirSiExiste(otros);
        }
    }
    // The whole set is known by now, so the records can go before the panels, and none of them is
    // left naming a deleted panel.
    for (int id : fila) ab_borra_abaco(id, planta);
    for (panyo_t *pa : panyos)
        if (en_lista(pa, pl_panyos(planta))) bab_borra_abaco(pa, redibujar, reticular, planta);
}

int16_t bab_borra_abacos_de_reticular(panyo_t *reticular, BOOL sin_dibujo, planta_uni_t *planta)
{
    if (reticular == NULL || planta == NULL) return 0;
    lista_t *abacos = paretis_abacos_de_reticular(reticular, NULL);
    int16_t alguno = 0;
    for (nodo_lista_t *n = l_primero(abacos); n != NULL; n = l_siguiente(n, abacos)) {
        panyo_t *ab = (panyo_t *)l_dato(n);
        // The deletion of an earlier drop panel also takes its associates, which may be further on
        // in this list.
        if (!en_lista(ab, pl_panyos(planta))) continue;
        if (!alguno && !sin_dibujo) dp_dibuja_panyo(reticular);
        // Called without redrawing, so that contours and ribs are rebuilt once after the loop
        // instead of once per drop panel.
        bab_borra_abaco_y_asociados(ab, FALSO, reticular, planta);
        alguno = 1;
    }
    if (abacos != NULL) l_destruir(abacos);
    // If the waffle was merged away there is nothing left to rebuild.
    if (!en_lista(reticular, pl_panyos(planta))) return alguno;
    if (!alguno) {
        // Even with no drop panel deleted, the mode without drawing empties the waffle's ribs.
        if (sin_dibujo) {
            pa_borra_viguetas(reticular);
            if (reticular->viguetas == NULL) reticular->viguetas = l_crear();
        }
        return 0;
    }
    // The contours are rebuilt in both modes; the ribs only when drawing.
    pa_rehace_recs(reticular, planta);
    if (!sin_dibujo) {
        pa_borra_viguetas(reticular);
        pvt_obten_viguetas(reticular, planta);
        dp_dibuja_panyo(reticular);
    }
    return 1;
}
