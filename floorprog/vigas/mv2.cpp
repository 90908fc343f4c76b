// mv2.cpp - what beam edits share around a change (see mv2.h).
//
// Departure, a fault mended: a beam that disappears when two beams are
// joined at a support that the edited beam left is freed by the join; it
// also leaves the beams of the edit (the lists of both ends, the touched
// beams and the redraw list), so that drawing the edit afterwards never
// reads a freed beam.
#define MODULO_FUENTE "mv2 (VIGAS)"

#include "mv2.h"

#include <initializer_list>

#include "apoyo.h"
#include "confgce.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "divvigas.h"
#include "encuentr.h"
#include "murobra.h"
#include "opciones.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "unevig.h"
#include "vdefobra.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"


// Beam edits run between two drawings of the same beams: the touched beams are gathered and drawn,
// the caller changes the beam, the outlines at its supports are computed again, and the closing
// call draws and frees the lists. The statics below carry state between those calls, and there is
// one set of them, so one edit must be closed before the next opens. Panels marked during an edit
// wait in their own list, because following their wall beams opens edits of its own through
// ajusta_viga. The wall section functions at the end stand apart from this cycle.
static lista_t *s_vigasRedibujo = NULL;
// Borrowed, not owned: it lets apoyo_abandonado take a joined-away beam out of a list that its
// callers do not pass down.
static lista_t *s_tocadas = NULL;   // the touched beams of the edit being drawn
static lista_t *s_panyosRehacerPorVigasAdosadas = NULL;

static BOOL en_lista(const void *p, const lista_t *l)
{
    return l != NULL && l_buscar(l_condicion_igual, const_cast<void *>(p), l) != NULL;
}

// Searches again from the start after each extraction, since a list may hold a beam twice: the
// redraw list takes one from each end. A NULL list is accepted, so callers can pass lists that may
// not exist yet.
static void quita_de_lista(const void *p, lista_t *l)
{
    if (l == NULL) return;
    nodo_lista_t *n;
    while ((n = l_buscar(l_condicion_igual, const_cast<void *>(p), l)) != NULL) l_extraer(n, l);
}

static void anade_vigas_de_apoyo(apoyo_t *ap, lista_t *tocadas, planta_uni_t *planta)
{
    if (ap == NULL) return;
    lista_t *l = ap_vigas_del_apoyo(ap, pl_vigas(planta));
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) l_insertar_unico(l_dato(n), tocadas);
    l_destruir(l);
}

lista_t *mv2_vigas_tocadas(viga_t *vi, planta_uni_t *planta)
{
    // A NULL beam gives an empty list, not NULL, so the caller has a list to hand on and destroy
    // in either case.
    lista_t *tocadas = l_crear();
    if (vi == NULL) return tocadas;
    l_insertar_cola(vi, tocadas);
    // The piece origins leave out just the last support: a beam of three pieces has four supports,
    // three taken here and the fourth from vi_apoyo_extremo below.
    for (uint16_t i = 0; i < vi->num_trozos_viga; i++)
        anade_vigas_de_apoyo(trv_origen(vi->trozos_viga[i]), tocadas, planta);
    anade_vigas_de_apoyo(vi_apoyo_extremo(vi), tocadas, planta);
    return tocadas;
}

static void dibuja(lista_t *tocadas, planta_uni_t *planta)
{
    dv_dibuja_vigas(tocadas, MAPA, 1, planta);
    dv_dibuja_vigas(tocadas, PANTALLA, 1, planta);
    dv_dibuja_vigas(s_vigasRedibujo, PANTALLA, 1, planta);
}

void mv2_dibuja_antes(viga_t *vi, lista_t *tocadas, lista_t *vigasOrg, lista_t *vigasExt, planta_uni_t *planta)
{
    (void)vi;
    if (s_vigasRedibujo == NULL) s_vigasRedibujo = l_crear();
    for (lista_t *l : {vigasOrg, vigasExt})
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
            if (!en_lista(l_dato(n), tocadas)) l_insertar_cola(l_dato(n), s_vigasRedibujo);
    // Set once the redraw list is complete; from here until mv2_dibuja_despues the caller must
    // keep tocadas alive.
    s_tocadas = tocadas;
    dibuja(tocadas, planta);
}

void mv2_dibuja_despues(lista_t *tocadas, lista_t *vigasOrg, lista_t *vigasExt, planta_uni_t *planta)
{
    // Drawing comes before the lists are emptied and destroyed because it reads them. The caller
    // loses all three lists here and must not use them afterwards; the redraw list itself is only
    // emptied and serves the next edit.
    dibuja(tocadas, planta);
    while (s_vigasRedibujo != NULL && !l_vacia(s_vigasRedibujo)) l_extraer_cabeza(s_vigasRedibujo);
    s_tocadas = NULL;
    if (tocadas != NULL) l_destruir(tocadas);
    if (vigasOrg != NULL) l_destruir(vigasOrg);
    if (vigasExt != NULL) l_destruir(vigasExt);
}

static void nuevas_en(apoyo_t *ap, lista_t *vigasExtremo, lista_t *nuevas, planta_uni_t *planta)
{
    if (ap == NULL || vigasExtremo == NULL) return;
    lista_t *l = ap_vigas_del_apoyo(ap, pl_vigas(planta));
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        // Beams already met before the change are skipped, so what remains are those the moved end
        // has newly reached.
        if (en_lista(l_dato(n), vigasExtremo)) continue;
        l_insertar_cola(l_dato(n), vigasExtremo);
        if (nuevas != NULL) l_insertar_cola(l_dato(n), nuevas);
    }
    l_destruir(l);
}

// Call it after the move and before mv2_rehace_encuentros: at an end that does not rest on a beam,
// that function computes the outline from vigasOrg or vigasExt alone, and a beam missing from the
// list would not be handed to it.
void mv2_vigas_nuevas_en_extremos(viga_t *vi, lista_t *vigasOrg, lista_t *vigasExt, lista_t *nuevas,
                                  planta_uni_t *planta)
{
    if (vi == NULL) return;
    nuevas_en(vi_apoyo_origen(vi), vigasOrg, nuevas, planta);
    nuevas_en(vi_apoyo_extremo(vi), vigasExt, nuevas, planta);
}

static void encuentros_de_viga(viga_t *vi, planta_uni_t *planta)
{
    enc_calcula_encuentro(vi_apoyo_origen(vi), NULL, 2, pl_vigas(planta), 1, planta);
    enc_calcula_encuentro(vi_apoyo_extremo(vi), NULL, 2, pl_vigas(planta), 1, planta);
    // Starts at 1 because the origin of piece 0 is the beam's own origin, done above.
    for (uint16_t i = 1; i < vi->num_trozos_viga; i++)
        enc_calcula_encuentro(trv_origen(vi->trozos_viga[i]), NULL, 2, pl_vigas(planta), 1, planta);
}

// The support ap that the edited beam left; vigas met there before the edit
// and otra is the list of the beam's other end.
static void apoyo_abandonado(apoyo_t *ap, lista_t *vigas, lista_t *otra, lista_t *nuevas, BOOL sinRecalculo,
                             planta_uni_t *planta)
{
    // Beams that meet at a column are left as they are: neither joined nor computed again here.
    if (ap == NULL || ap_tipo(ap) == APO_PILAR) return;
    lista_t *trozos = ap_trozos(ap);
    viga_t *unida = NULL;
    // Two pieces of two different beams are what a departed beam can leave in line. With three
    // pieces another beam still meets there, and two pieces of one beam are just its interior
    // support, so neither case is joined.
    if (trozos != NULL && l_longitud(trozos) == 2) {
        viga_t *a = trv_viga((trozo_viga_t *)l_dato(l_primero(trozos)));
        viga_t *b = trv_viga((trozo_viga_t *)l_dato(l_ultimo(trozos)));
        if (a != NULL && b != NULL && a != b) {
            unida = uv_une_vigas(ap, pl_vigas(planta), NULL, vigas, nuevas, NULL, planta, FALSO, 0);
            if (unida != NULL) {
                // The join may keep either beam, so the one that went is found by comparing with
                // the survivor. It is already freed at this point and serves only as a value to
                // look up.
                const viga_t *ida = unida == a ? b : a;
                // vigas and nuevas were handed to the join itself; these are the remaining lists
                // of the edit that could still name the freed beam.
                for (lista_t *l : {otra, s_tocadas, s_vigasRedibujo}) quita_de_lista(ida, l);
            }
        }
    }
    // A joined beam gets the outlines at all its supports again, whatever sinRecalculo says; that
    // flag only spares the lone support when nothing was joined.
    if (unida != NULL) encuentros_de_viga(unida, planta);
    else if (!sinRecalculo) enc_calcula_encuentro(ap, NULL, 2, pl_vigas(planta), 1, planta);
}

void mv2_rehace_encuentros(viga_t *vi, lista_t *vigasOrg, lista_t *vigasExt, apoyo_t *apOrgAnt, apoyo_t *apExtAnt,
                           lista_t *nuevas, planta_uni_t *planta)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return;
    apoyo_t *org = vi_apoyo_origen(vi), *ext = vi_apoyo_extremo(vi);
    // On a beam support the outline is computed against all the beams of the floor, elsewhere for
    // vi against the list of that end.
    if (ap_tipo(org) == APO_VIGA) enc_calcula_encuentro(org, NULL, 2, pl_vigas(planta), 0, planta);
    else enc_calcula_encuentro(org, vi, 0, vigasOrg, 0, planta);
    if (ap_tipo(ext) == APO_VIGA) enc_calcula_encuentro(ext, NULL, 2, pl_vigas(planta), 1, planta);
    else enc_calcula_encuentro(ext, vi, 0, vigasExt, 1, planta);
    for (uint16_t i = 1; i < vi->num_trozos_viga; i++)
        enc_calcula_encuentro(trv_origen(vi->trozos_viga[i]), NULL, 2, pl_vigas(planta), 1, planta);
    // An old support is treated as left only when it differs from the present one. It is still
    // read here, so a caller whose support was freed by the move must pass NULL, as
    // mv2_desplaza_apoyo does by leaving apAbandonado NULL.
    if (apOrgAnt != NULL && !ap_igual_apoyo(apOrgAnt, vi_apoyo_origen(vi)))
        apoyo_abandonado(apOrgAnt, vigasOrg, vigasExt, nuevas, FALSO, planta);
    if (apExtAnt != NULL && !ap_igual_apoyo(apExtAnt, vi_apoyo_extremo(vi)))
        apoyo_abandonado(apExtAnt, vigasExt, vigasOrg, nuevas, FALSO, planta);
}

void mv2_rehace_encuentros_y_une(viga_t *vi, lista_t *vigasOrg, lista_t *vigasExt, lista_t *nuevas,
                                 planta_uni_t *planta)
{
    mv2_rehace_encuentros(vi, vigasOrg, vigasExt, NULL, NULL, nuevas, planta);
    if (vi == NULL) return;
    // Taken before the join at the origin, so that the test below can tell whether that join
    // changed the end.
    apoyo_t *ext = vi_apoyo_extremo(vi);
    // CIERTO, because the call above has just computed the outlines at these supports.
    apoyo_abandonado(vi_apoyo_origen(vi), vigasOrg, vigasExt, nuevas, CIERTO, planta);
    // A join at the origin may have freed vi or moved its end.
    if (en_lista(vi, pl_vigas(planta)) && ap_igual_apoyo(ext, vi_apoyo_extremo(vi)))
        apoyo_abandonado(ext, vigasExt, vigasOrg, nuevas, CIERTO, planta);
}

/* ---------------------------------------------------------------- pending panels */

void mv2_marca_panyo_pendiente(panyo_t *pa)
{
    // The sides of a piece may have no panel, so callers pass on what trv_panyos gave without
    // testing it.
    if (pa == NULL) return;
    if (s_panyosRehacerPorVigasAdosadas == NULL) s_panyosRehacerPorVigasAdosadas = l_crear();
    l_insertar_unico(pa, s_panyosRehacerPorVigasAdosadas);
}

BOOL mv2_sin_panyos_pendientes(void)
{
    return s_panyosRehacerPorVigasAdosadas == NULL || l_vacia(s_panyosRehacerPorVigasAdosadas);
}

void mv2_rehace_panyos_pendientes(planta_uni_t *planta)
{
    lista_t *l = s_panyosRehacerPorVigasAdosadas;
    // The list is detached before it is walked: a panel marked while the loop runs starts a new
    // list instead of growing this one. Without a floor the pending panels are dropped and nothing
    // is rebuilt.
    s_panyosRehacerPorVigasAdosadas = NULL;
    if (l == NULL) return;
    // A pending drop panel made again by an earlier one's rebuild is gone.
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
        if (planta != NULL && en_lista(l_dato(n), planta->panyos)) mv_ajusta_vigas_muro_de_panyo((panyo_t *)l_dato(n), CIERTO, planta, NULL);
    l_destruir(l);
}

/* ---------------------------------------------------------------- wall beams follow the slabs */

static BOOL con_losa(int32_t tipoApoyo, const panyo_t *pa)
{
    // A side counts as carrying a slab only when its support type asks for one and the panel there
    // exists and is not an opening.
    return mur_apoyo_con_losa(tipoApoyo) && pa != NULL && !pa_hueco(pa);
}

// The widths of wall beam vi for the slabs beside its first piece; CIERTO
// when they changed.
static BOOL ajusta_viga(viga_t *vi, planta_uni_t *planta, const muro_t *entrandoMuro, obra_t *obra)
{
    if (vi->num_trozos_viga == 0 || vi_es_apoyo_muro(vi)) return FALSO;
    int32_t tipoIzq = 0, tipoDer = 0;
    vi_tipos_apoyo_en_muro(vi, &tipoIzq, &tipoDer);
    panyo_t *paIzq = NULL, *paDer = NULL;
    // The first piece speaks for the whole beam, which is why mv_ajusta_vigas_muro divides each
    // wall beam before it gets here.
    trv_panyos_izq_der(&paIzq, &paDer, vi->trozos_viga[0], CIERTO);
    const BOOL izq = con_losa(tipoIzq, paIzq), der = con_losa(tipoDer, paDer);
    // This call with CIERTO only asks whether the widths would change; the one with FALSO further
    // down applies them. Between the two, the beam is drawn with its old widths, and an unchanged
    // beam costs no drawing at all.
    if (!vi_actualiza_anchos_viga_en_muro(planta->nGrupo, izq, der, vi, CIERTO, entrandoMuro, obra)) return FALSO;
    lista_t *tocadas = mv2_vigas_tocadas(vi, planta);
    lista_t *vigasOrg = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(planta));
    lista_t *vigasExt = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(planta));
    mv2_dibuja_antes(vi, tocadas, vigasOrg, vigasExt, planta);
    vi_actualiza_anchos_viga_en_muro(planta->nGrupo, izq, der, vi, FALSO, entrandoMuro, obra);
    mv2_rehace_encuentros(vi, vigasOrg, vigasExt, NULL, NULL, NULL, planta);
    mv2_dibuja_despues(tocadas, vigasOrg, vigasExt, planta);
    return CIERTO;
}

short mv_ajusta_vigas_muro(BOOL reconstruirSinRedibujo, lista_t *vigas, planta_uni_t *planta, BOOL sinReconstruir,
                           const muro_t *entrandoMuro, obra_t *obra)
{
    if (vigas == NULL || planta == NULL) return 0;
    short cambio = 0;
    lista_t *marcados = l_crear();
    // A copy: the division below adds beams to the floor's list.
    lista_t *muros = l_crear();
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas))
        if (vi_tipo((viga_t *)l_dato(n)) == VMURO_OBRA) l_insertar_cola(l_dato(n), muros);
    for (nodo_lista_t *n = l_primero(muros); n != NULL; n = l_siguiente(n, muros)) {
        viga_t *vi = (viga_t *)l_dato(n);
        lista_t *partes = l_crear();
        // The beam itself goes in first, so it is adjusted even when the division adds no part.
        l_insertar_cola(vi, partes);
        dvv_divide_viga(vi, pl_vigas(planta), planta, partes, FALSO, FALSO);
        for (nodo_lista_t *m = l_primero(partes); m != NULL; m = l_siguiente(m, partes)) {
            viga_t *parte = (viga_t *)l_dato(m);
            if (!ajusta_viga(parte, planta, entrandoMuro, obra)) continue;
            cambio = 1;
            // The change is still reported, but the panels are left to the caller.
            if (sinReconstruir) continue;
            for (uint16_t i = 0; i < parte->num_trozos_viga; i++) {
                panyo_t *pa1 = NULL, *pa2 = NULL;
                trv_panyos(&pa1, &pa2, parte->trozos_viga[i]);
                if (pa1 != NULL) l_insertar_unico(pa1, marcados);
                if (pa2 != NULL) l_insertar_unico(pa2, marcados);
            }
        }
        l_destruir(partes);
    }
    l_destruir(muros);
    // One rebuild after all the beams, with each panel listed once: a panel between two changed
    // walls is made again once, with both widths final.
    if (!sinReconstruir && !l_vacia(marcados))
        parehpa_rehacer_panyos(marcados, planta, 1, reconstruirSinRedibujo ? 0 : 1);
    l_destruir(marcados);
    return cambio;
}

short mv_ajusta_vigas_muro_de_panyo(panyo_t *pa, BOOL reconstruir, planta_uni_t *planta, const muro_t *entrandoMuro)
{
    if (pa == NULL || planta == NULL) return 0;
    const BOOL delPlanta = en_lista(pa, planta->panyos);
    ASERTO(delPlanta);
    // A panel that is no longer in the floor's list is not read any further.
    if (!delPlanta) return 0;
    // A drop panel is made again through its waffle: the rebuild replaces it.
    const BOOL abaco = pa_abaco(pa);
    lista_t *muros = l_crear();
    const uint16_t n = pa_num_trozos_viga(pa);
    trozo_viga_t **trozos = pa_trozos_viga(pa);
    for (uint16_t i = 0; i < n; i++) {
        panyo_t *izq = NULL, *der = NULL;
        trv_panyos_izq_der(&izq, &der, trozos[i], CIERTO);
        viga_t *vi = trv_viga(trozos[i]);
        if (vi != NULL && vi_tipo(vi) == VMURO_OBRA) l_insertar_unico(vi, muros);
    }
    // Called with sinReconstruir, so the neighbours across the changed walls are not rebuilt; only
    // pa is, below, and only on request.
    const short cambio = mv_ajusta_vigas_muro(CIERTO, muros, planta, CIERTO, entrandoMuro, pl_obra(planta));
    l_destruir(muros);
    if (cambio && reconstruir) {
        lista_t *uno = l_crear();
        l_insertar_cola(pa, uno);
        parehpa_rehacer_panyos(uno, planta, 1, 0);
        l_destruir(uno);
        // After the rebuild a drop panel's pointer may be stale, hence the flag read beforehand;
        // other panels are expected to keep their record.
        if (!abaco) ASERTO(en_lista(pa, planta->panyos));
    }
    return cambio;
}

/* ---------------------------------------------------------------- wall section of a group */

void mv2_seccion_muro(datosSeccionViga *sec, uint16_t idMuro, const muro_t *muro, uint16_t nGrupo)
{
    ASERTO_PUNTERO(muro);
    if (sec == NULL || muro == NULL) return;
    // The old data must go before vsec_inicia_muro sets the section up anew, and the fields of
    // datos are filled only after that.
    vsec_libera_datos(sec);
    vsec_inicia_muro(sec, idMuro);
    const uint16_t npl = vdef_planta_activa_grupo(nGrupo);
    double izq = 0, der = 0;
    mur_espesor_planta(npl, muro, &izq, &der);
    sec->datos->anchoIzq = izq;
    sec->datos->anchoDer = der;
    mur_diferencia_anchos(npl, muro, &sec->datos->difAnchoIzq, &sec->datos->difAnchoDer);
    // The total is the sum of both sides, so 0.15 and 0.10 give 0.25; the narrowing is stored
    // apart and does not enter it.
    sec->ancho = izq + der;
}

void mv2_seccion_muro_en_grupo(uint16_t idMuro, const muro_t *muro, uint16_t nGrupo)
{
    ASERTO_PUNTERO(muro);
    mv2_seccion_muro(confgce_datos_viga_actual(), idMuro, muro, nGrupo);
}

// Uses the floor's own rebuild list, emptied by opc_regenera_panyos_pendientes, not the pending
// list of this module.
void mv2_marca_panyos_viga(viga_t *vi, planta_uni_t *planta)
{
    if (vi == NULL || planta == NULL) return;
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
        panyo_t *p1 = NULL, *p2 = NULL;
        trv_panyos(&p1, &p2, vi_trozo_viga(i, vi));
        if (p1 != NULL) pl_anyade_panyoPorRehacer(p1, planta);
        // A piece inside one panel shows it on both sides and adds it once.
        if (p2 != NULL && p2 != p1) pl_anyade_panyoPorRehacer(p2, planta);
    }
}
