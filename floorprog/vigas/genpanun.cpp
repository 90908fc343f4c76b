// genpanun.cpp - the shear walls of a floor group (see genpanun.h).
#define MODULO_FUENTE "genpanun (VIGAS)"

#include "genpanun.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>
#include <vector>

#include "anavigas.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "cadena.h"
#include "dlginfo.h"
#include "velkspy.h"
#include "cajasvig.h"
#include "confgce.h"
#include "geoobra.h"
#include "obra.h"
#include "panyo.h"
#include "pantuni.h"
#include "planta.h"
#include "ptv.h"
#include "solvig.h"
#include "textuni.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"
#include "vikpilar.h"

// Builds the column parts, beams and contour regions of a group's shear walls from the job's wall
// model, and later places such beams again among the floor's other beams. Generation handles one
// wall at a time: the parts come first, then the wall record, then the beams of each span, and
// last the contours. Placing takes the new beams out of the floor while testing them, then either
// inserts them all again or, on a conflict, destroys them. Both paths rest on the record's flat
// beam array and its per-span counts, which must change together.
static int s_bordesMios = -1, s_anapantMach = -1;

// Only the presence of a variable counts, so BORDESMIOS=0 switches the option on too. The -1 start
// value marks a switch not read yet, and the first query of either one fills both.
void pau_lee_entorno(void)
{
    s_bordesMios = getenv("BORDESMIOS") != NULL;
    s_anapantMach = getenv("ANAPANT_MACH") != NULL;
}

static bool bordes_mios(void)
{
    if (s_bordesMios < 0) pau_lee_entorno();
    return s_bordesMios != 0;
}

static bool analisis(void)
{
    if (s_anapantMach < 0) pau_lee_entorno();
    return s_anapantMach != 0;
}

/* ---------------------------------------------------------------- one shear wall */

void pau_contornos(contPant_t *contPant, int16_t *n, lista_t ***contornos)
{
    *n = 0;
    *contornos = NULL;
    // A null set returns with the outputs already at zero and NULL, so the caller can use them
    // without a test.
    if (contPant == NULL) return;
    if (contPant->numero > 0 && contPant->contorno != NULL) {
        *contornos = (lista_t **)mem_calloc(contPant->numero, sizeof(lista_t *));
        for (uint16_t i = 0; i < contPant->numero; i++) {
            lista_t *l = l_crear();
            const contorno_pant_t *c = &contPant->contorno[i];
            // A contour without vertices still gets an empty list, so each of the *n array entries
            // is a valid list.
            for (uint16_t k = 0; c->vertice != NULL && k < c->numero; k++)
                l_insertar_cola(p_crea(c->vertice[k].x, c->vertice[k].y), l);
            (*contornos)[i] = l;
        }
        *n = (int16_t)contPant->numero;
    }
    // Runs for an empty set too. The points were copied into new ones above, so the lists do not
    // depend on the contents freed here.
    ip_libera_contPant(contPant);
}

// The span's corners as the beam's two end outlines, no closing segments.
static void contorno_de_tramo(viga_t *vi, const lado_modelo_pant_t *lado, bool invertida)
{
    const pto_pant_t *o0 = &lado->izqOrigen, *o1 = &lado->derOrigen, *e0 = &lado->izqExtremo, *e1 = &lado->derExtremo;
    // A reversed beam starts at the span's far end, so ends and sides both swap. For a span from
    // (0,0) to (4,0) with its izq corners at y=0.15, the reversed origin outline is (4,-0.15),
    // (4,0.15), which keeps the corner order as seen along the beam.
    if (invertida) {
        o0 = &lado->derExtremo, o1 = &lado->izqExtremo, e0 = &lado->derOrigen, e1 = &lado->izqOrigen;
    }
    punto_t *po = (punto_t *)mem_malloc(2 * sizeof(punto_t)), *pe = (punto_t *)mem_malloc(2 * sizeof(punto_t));
    po[0] = punto_t{o0->x, o0->y}, po[1] = punto_t{o1->x, o1->y};
    pe[0] = punto_t{e0->x, e0->y}, pe[1] = punto_t{e1->x, e1->y};
    // The beam takes the new array and the setter hands back the one it replaces, which is freed
    // here; the segment setters below work alike, with NULL and 0 leaving no segments.
    mem_free(vi_asigna_puntos_org(po, 2, vi));
    mem_free(vi_asigna_puntos_ext(pe, 2, vi));
    mem_free(vi_asigna_segs_org(NULL, 0, vi));
    mem_free(vi_asigna_segs_ext(NULL, 0, vi));
}

// The foot of the part's centre on the span's axis line.
static apoyo_t *apoyo_en_parte(bigpilar_t *bp, const lado_modelo_pant_t *lado)
{
    const punto_t a = {lado->x1, lado->y1}, b = {lado->x2, lado->y2};
    punto_t *f = p_pie_normal(bp_centro(bp), &a, &b);
    // With no foot returned, the support falls back to a copy of the part's centre, so it always
    // has a point of its own.
    if (f == NULL) f = p_crea(bp_centro(bp)->x, bp_centro(bp)->y);
    return ap_crea(APO_PILAR, f, bp);
}

pantalla_uni_t *pau_genera_pantalla(uint16_t ind, uint16_t ngr, planta_uni_t *pl)
{
    // Zeroed memory matters: the beam array starts as NULL, which lets the realloc below serve as
    // its first allocation.
    pantalla_uni_t *pu = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
    datosSeccionViga *sec = confgce_datos_viga_actual();
    const int16_t nplanta = (int16_t)vdef_planta_activa_grupo(ngr);
    modeloPant_t m{};
    ip_modelo_grupo(&vdefObra, ind, ngr, &m);

    // The parts: shear-wall column records of the floor.
    pu->npilares = (int16_t)m.numNudos;
    if (m.numNudos > 0) pu->pilares = (bigpilar_t **)mem_calloc(m.numNudos, sizeof(bigpilar_t *));
    for (uint16_t i = 0; i < m.numNudos; i++) {
        const nudo_modelo_pant_t *n = &m.nudo[i];
        const double ang = atan2(n->sen, n->cos);
        // Walls are indexed from 0 here but the column record gets the number from 1, so index 0
        // becomes wall 1.
        bigpilar_t *bp = bp_crea_de_pantalla(NULL, (uint16_t)(ind + 1), nplanta, n->x, n->y, n->largo, n->ancho, ang);
        bp_asigna_poligono(vik_rectangulo_pantalla(bp, n->largo / 2, n->largo / 2, n->ancho / 2, n->ancho / 2, ang), bp);
        // Parts keep the index of their model node, so a span's origen and extremo can index this
        // array directly.
        pu->pilares[i] = bp;
        l_insertar_cola(bp, pl_pilares(pl));
    }
    // In the floor's list from now on: the encounters at its parts and
    // beams look the wall up there.
    l_insertar_cola(pu, pl_pantallas(pl));

    // The spans: the beams between the supports on their two parts.
    const tipoViga_t tipoAnt = sec != NULL ? sec->tipoViga : VPLANA;
    const double anchoAnt = sec != NULL ? sec->ancho : 0.0;
    // The current section data are shared, and are borrowed here: type and width change while the
    // spans are made and are put back after the loops. A return added in between would leave them
    // altered.
    if (sec != NULL) sec->tipoViga = VPIL_PANTALLA;
    std::vector<viga_t *> todas;
    std::vector<viga_t *> unica(m.numLados, NULL);
    std::vector<bool> invertida(m.numLados, false);
    pu->ndatos = (int16_t)m.numLados;
    pu->datos = (uint16_t *)mem_calloc(m.numLados > 0 ? m.numLados : 1, sizeof(uint16_t));
    for (uint16_t s = 0; s < m.numLados; s++) {
        const lado_modelo_pant_t *lado = &m.lado[s];
        // A span naming a node out of range is skipped; its count stays 0 from the calloc, so the
        // later counts still line up with their spans.
        if (lado->origen >= m.numNudos || lado->extremo >= m.numNudos) continue;
        apoyo_t *apO = apoyo_en_parte(pu->pilares[lado->origen], lado);
        apoyo_t *apE = apoyo_en_parte(pu->pilares[lado->extremo], lado);
        if (sec != NULL) sec->ancho = lado->espesor;
        lista_t *cambiados = l_crear();
        // Half the thickness goes to each side of the axis: 0.30 gives 0.15 and 0.15.
        lista_t *vigas = av_crea_vigas_entre_apoyos(apO, apE, lado->espesor / 2, lado->espesor / 2, ngr, ngr, pl,
                                                    cambiados, NULL, CIERTO);
        l_destruir(cambiados);
        const int32_t nv = vigas != NULL ? l_longitud(vigas) : 0;
        // The counts cut the flat beam array into spans: counts 2, 0, 1 mean beams 0 and 1 belong
        // to span 0, none to span 1 and beam 2 to span 2.
        pu->datos[s] = (uint16_t)nv;
        // The supports no beam took are the span's alone.
        bool usadoO = false, usadoE = false;
        for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            // The beams enter the record before they are inserted in the floor below, because the
            // encounters look the wall up by its beams.
            todas.push_back(vi);
            pu->vigas = (viga_t **)mem_realloc(pu->vigas, todas.size() * sizeof(viga_t *));
            pu->vigas[todas.size() - 1] = vi;
            pu->nvigas = (int16_t)todas.size();
            for (uint16_t k = 0; k < vi->num_trozos_viga; k++)
                for (apoyo_t *a : {vi->trozos_viga[k]->apOrg, vi->trozos_viga[k]->apExt}) {
                    // The test is by address, not by position: a support that merely equals apO
                    // does not count as using it.
                    usadoO = usadoO || a == apO;
                    usadoE = usadoE || a == apE;
                }
        }
        if (nv == 1) {
            viga_t *vi = (viga_t *)l_cabeza(vigas);
            unica[s] = vi;
            // The beam counts as running with the span only if its origin support equals apO and
            // also stands on the same element. This must be settled before the unused supports are
            // freed just below.
            invertida[s] = !ap_igual_apoyo(vi_apoyo_origen(vi), apO) ||
                           ap_elemento(vi_apoyo_origen(vi)) != ap_elemento(apO);
        }
        if (!usadoO) ap_libera(apO);
        if (!usadoE) ap_libera(apE);
        // The list is handed over with the beams and not touched again here; an empty one is
        // destroyed on the spot.
        if (nv > 0) ptv_inserta_vigas(vigas, FALSO, 0, FALSO, CIERTO, pl);
        else if (vigas != NULL) l_destruir(vigas);
    }
    // Done in a second pass, once all spans are in the floor, so that inserting a later span
    // cannot replace the outlines set here.
    if (!bordes_mios())
        for (uint16_t s = 0; s < m.numLados; s++)
            if (pu->datos[s] == 1 && unica[s] != NULL) contorno_de_tramo(unica[s], &m.lado[s], invertida[s]);
    if (sec != NULL) {
        sec->tipoViga = tipoAnt;
        sec->ancho = anchoAnt;
    }
    // The model arrays belong to this function and can go only now, since the outline pass above
    // still reads the spans.
    mem_free(m.nudo);
    mem_free(m.lado);

    contPant_t cp{};
    ip_contornos_grupo(&vdefObra, ind, ngr, &cp);
    pau_contornos(&cp, &pu->ncontornos, &pu->contornos);
    return pu;
}

void pau_generar_pantallas_de_grupo(uint16_t numPantallas, uint16_t ngr, planta_uni_t *pl, lista_t *panyosDePantallas)
{
    if (pl == NULL) return;
    // The loop stops at the smaller of the two totals, and a job without a wall table gives 0 and
    // so no work.
    const uint16_t total = vdefObra.pantallas != NULL ? obra_num_pantallas(&vdefObra) : 0;
    for (uint16_t i = 0; i < numPantallas && i < total; i++) {
        // Walls outside the group add no entry to panyosDePantallas: if walls 0 and 2 of three
        // stand in it, the list gains two entries, matched by order and not by wall index.
        if (ip_num_pantalla_esta_en_grupo(&vdefObra, i, ngr) == PANT_NO_EXISTE) continue;
        const int32_t antes = l_longitud(pl_panyos(pl));
        pau_genera_pantalla(i, ngr, pl);   // it enters the floor's list
        if (panyosDePantallas == NULL) continue;
        lista_t *nuevos = NULL;
        const int32_t despues = l_longitud(pl_panyos(pl));
        if (despues > antes) {
            nuevos = l_crear();
            // Relies on new panels being appended at the tail, and collects them newest first:
            // with 5 before and 7 after, it takes the 7th and then the 6th.
            nodo_lista_t *n = l_ultimo(pl_panyos(pl));
            for (int32_t k = antes; k < despues && n != NULL; k++, n = l_anterior(n, pl_panyos(pl)))
                l_insertar_cola(l_dato(n), nuevos);
        }
        // Inserted even when NULL, to keep one entry for each wall generated.
        l_insertar_cola(nuevos, panyosDePantallas);
    }
}

/* ---------------------------------------------------------------- placing new shear-wall beams */

// The first beam of the floor's list, other than vi and not meeting it at
// its supports, whose axis crosses vi's; its 1-based place, 0 when none.
static int32_t viga_que_cruza(viga_t *vi, const cajas_vigas_t *idx, planta_uni_t *pl)
{
    double xmin, ymin, xmax, ymax;
    // A beam without a box reports 0, the same as no crossing.
    if (!cjv_caja_viga(vi, &xmin, &ymin, &xmax, &ymax)) return 0;
    // Beams sharing a support with vi touch its axis there by design, so they are left out of the
    // crossing test.
    lista_t *enO = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(pl));
    lista_t *enE = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(pl));
    lista_t *cerca = cjv_busca(idx, xmin - CJV_MARGEN, ymin - CJV_MARGEN, xmax + CJV_MARGEN, ymax + CJV_MARGEN);
    int32_t r = 0;
    for (nodo_lista_t *n = l_primero(cerca); n != NULL && r == 0; n = l_siguiente(n, cerca)) {
        viga_t *w = (viga_t *)l_dato(n);
        if (w == vi || w->num_trozos_viga == 0) continue;
        if (l_buscar(l_condicion_igual, w, enO) != NULL || l_buscar(l_condicion_igual, w, enE) != NULL) continue;
        punto_t *x = p_corte_segmentos(vi_punto_origen(vi), vi_punto_extremo(vi), vi_punto_origen(w), vi_punto_extremo(w));
        // A hit ends the loop through r instead of returning, so the three lists below are always
        // destroyed.
        if (x != NULL) {
            p_libera(x);
            r = cjv_orden(idx, w);
        }
    }
    l_destruir(cerca);
    l_destruir(enO);
    l_destruir(enE);
    return r;
}

// The panel leaves the floor: its pieces lose it and join the pieces
// without panel.
static void quita_panyo(panyo_t *pa, planta_uni_t *pl)
{
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) {
        trozo_viga_t *t = pa->trozos_viga[i];
        if (t == NULL) continue;
        // The pieces must drop their pointers before the panel is freed at the end. Only the side
        // facing this panel is cleared; a panel on the other side stays.
        if (t->panyo1 == pa) t->panyo1 = NULL, t->lados[0] = 0;
        if (t->panyo2 == pa) t->panyo2 = NULL, t->lados[1] = 0;
        l_insertar_unico(t, pl_sinPanyo(pl));
    }
    nodo_lista_t *n = l_buscar(l_condicion_igual, pa, pl_panyos(pl));
    if (n != NULL) l_extraer(n, pl_panyos(pl));
    pa_libera(pa);
}

// Every panel on either side of vi's pieces leaves the floor.
static void quita_panyos_de_viga(viga_t *vi, planta_uni_t *pl)
{
    // Panels are gathered first, each once, because removal clears the pointers being read and a
    // panel touching several pieces would otherwise be freed twice.
    std::vector<panyo_t *> panyos;
    for (uint16_t k = 0; k < vi->num_trozos_viga; k++)
        for (panyo_t *pa : {vi->trozos_viga[k]->panyo1, vi->trozos_viga[k]->panyo2})
            if (pa != NULL && std::find(panyos.begin(), panyos.end(), pa) == panyos.end()) panyos.push_back(pa);
    for (panyo_t *pa : panyos) quita_panyo(pa, pl);
}

static void avisa_conflicto(int32_t r, viga_t *vi, uint16_t ngr, planta_uni_t *pl)
{
    int32_t i = 0;
    pantalla_uni_t *pu = paun_pantalla_de_viga(vi, pl_pantallas(pl), &i);
    bigpilar_t *bp = pu != NULL ? paun_primer_pilar(pu) : NULL;
    const char *nombre = bp != NULL && bp_nombre(bp) != NULL ? bp_nombre(bp) : "";
    // A positive r is shown to the user as the beam's number; any other value selects the message
    // without one.
    if (r > 0) di_DlogInfo("#278#", nombre, (int)r, (int)ngr);
    else di_DlogInfo("#279#", nombre, (int)ngr);
}

// The new shear-wall beam vi, kept out of the floor by a conflict, goes:
// out of its wall record (and its span's count), out of its supports (a
// support left with no piece is freed), and freed.
static void descarta_viga_de_pantalla(viga_t *vi, planta_uni_t *pl)
{
    pantalla_uni_t *pu = paun_pantalla_de_viga(vi, pl_pantallas(pl), NULL);
    if (pu != NULL) {
        int16_t j = 0;
        while (j < pu->nvigas && pu->vigas[j] != vi) j++;
        // The running total finds the span that owns place j. With counts 2, 1, 3 and j = 2 the
        // totals are 2, then 3, so the second span drops to 0.
        int32_t hasta = 0;
        for (int16_t s = 0; s < pu->ndatos; s++) {
            hasta += pu->datos[s];
            if (j < hasta) {
                pu->datos[s]--;
                break;
            }
        }
        for (int16_t k = j; k + 1 < pu->nvigas; k++) pu->vigas[k] = pu->vigas[k + 1];
        if (--pu->nvigas == 0) {
            mem_free(pu->vigas);
            pu->vigas = NULL;
        }
    }
    for (uint16_t k = 0; k < vi->num_trozos_viga; k++) {
        trozo_viga_t *t = vi->trozos_viga[k];
        nodo_lista_t *s = l_buscar(l_condicion_igual, t, pl_sinPanyo(pl));
        if (s != NULL) l_extraer(s, pl_sinPanyo(pl));
        // The supports are passed through local copies, so the piece's own pointers have to be
        // cleared separately before the beam is freed.
        apoyo_t *o = t->apOrg, *e = t->apExt;
        trv_quita_de_apoyo(t, &o, NULL, NULL, NULL, FALSO, pl);
        trv_quita_de_apoyo(t, &e, NULL, NULL, NULL, FALSO, pl);
        t->apOrg = t->apExt = NULL;
    }
    vi_libera(vi);
}

int16_t paun_anadir_vigas_de_pantallas_nuevas(planta_uni_t *pl, lista_t *vigas, uint16_t ngr)
{
    if (pl == NULL || vigas == NULL) return FALSO;
    BOOL conflicto = FALSO;
    cajas_vigas_t *idx = cjv_crea(pl_vigas(pl));
    std::vector<viga_t *> sacadas;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi == NULL || vi->num_trozos_viga == 0) continue;
        // After the first conflict no more beams are tested and no second message appears, but the
        // loop goes on so that every beam still leaves the floor's list.
        if (!conflicto) {
            int32_t r = sv_solape_viga(vi_apoyo_origen(vi), vi_apoyo_extremo(vi), vi_ancho(vi), pl_vigas(pl), vi, vi,
                                       NULL, NULL, 0, 0, pl_vigas(pl), 4, pl, 65535, 65535);
            if (r == 0) r = viga_que_cruza(vi, idx, pl);
            if (r != 0) {
                avisa_conflicto(r, vi, ngr, pl);
                conflicto = CIERTO;
            }
        }
        if (!conflicto || analisis()) {
            // The order matters: removing the panels puts the pieces in the list without panel,
            // and the loop below then takes them out.
            quita_panyos_de_viga(vi, pl);
            for (uint16_t k = 0; k < vi->num_trozos_viga; k++) {
                nodo_lista_t *s = l_buscar(l_condicion_igual, vi->trozos_viga[k], pl_sinPanyo(pl));
                if (s != NULL) l_extraer(s, pl_sinPanyo(pl));
            }
        }
        nodo_lista_t *m = l_buscar(l_condicion_igual, vi, pl_vigas(pl));
        if (m != NULL) l_extraer(m, pl_vigas(pl));
        sacadas.push_back(vi);
    }
    cjv_libera(idx);
    if (!conflicto || analisis()) {
        for (viga_t *vi : sacadas) {
            // Each beam is inserted through a list of its own, in the order in which it was taken
            // out.
            lista_t *una = l_crear();
            l_insertar_cola(vi, una);
            ptv_inserta_vigas(una, FALSO, 0, CIERTO, CIERTO, pl);
        }
        pl_libera_alivigas(pl);
        pl_asigna_hayCambios(pl, 1);
        pl_asigna_rehacer_alivigas(pl, 1);
    } else {
        // Out of the floor, the beams had no owner: the panels made with
        // them go, then the beams themselves.
        for (viga_t *vi : sacadas) quita_panyos_de_viga(vi, pl);
        // All panels must be gone before the first beam is freed, since one panel may border
        // several of these beams and its removal visits all its pieces. It also adds those pieces
        // to the list without panel, which this call clears.
        for (viga_t *vi : sacadas) descarta_viga_de_pantalla(vi, pl);
    }
    // In analysis mode a conflict is still announced, but the beams were placed, so the answer is
    // FALSO.
    return conflicto && !analisis() ? CIERTO : FALSO;
}
