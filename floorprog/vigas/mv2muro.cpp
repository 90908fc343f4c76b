// mv2muro.cpp - a wall support followed into another wall's groups (mv2muro.h).
#include "mv2muro.h"

#include <algorithm>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "contmur.h"
#include "contviga.h"
#include "dibvigas.h"
#include "dlginfo.h"
#include "encuentr.h"
#include "zonas.h"
#include "listas.h"
#include "murobra.h"
#include "obra.h"
#include "planta.h"
#include "procgr.h"
#include "solvig.h"
#include "trozovig.h"
#include "veassert.h"
#include "vdefobra.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"

#define MODULO_FUENTE "mv2muro.cpp (UNIDIR)"

#define TEXTO_FUERA_DE_PILAR "#1384#"
#define TEXTO_SOLAPE "#1385#"
#define TEXTO_NO_ALINEADO "#1386#"
#define TEXTO_OTRO_MURO "#1387#"
// Compared with p_dist2, a squared distance, so the limit is 0.01 in length: an end 0.008 from the
// old point gives 0.000064 and matches, one 0.012 away gives 0.000144 and does not.
#define DIST2_MISMO_PUNTO 0.0001

static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

static void avisa(const char *texto, const punto_t *p, uint16_t g) { di_DlogInfo(texto, p->x, p->y, (int)g); }

// The beams meeting at ap drawn (before a change, to erase them; after, anew).
static void dibuja_vigas_apoyo(apoyo_t *ap, planta_uni_t *pl)
{
    if (!hay_pantalla()) return;
    // The list is built for this call and destroyed below; the beams in it still belong to the
    // floor.
    lista_t *vigas = ap_vigas_del_apoyo(ap, pl_vigas(pl));
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas))
        dv_dibuja_viga_bas(static_cast<viga_t *>(l_dato(n)), pl);
    if (vigas != NULL) l_destruir(vigas);
}

// The wall beam of chain cadena with an end at ap, and the support at its
// other end (the next one inward).
static viga_t *viga_de_extremo(lista_t *cadena, apoyo_t *ap, apoyo_t **interior)
{
    *interior = NULL;
    // The support handed back is the far end of the beam's outermost piece, not of the whole beam:
    // for a beam of three pieces ending at ap it is the origin of piece 2. That is as far inward
    // as a shrinking end may go.
    for (nodo_lista_t *n = l_primero(cadena); n != NULL; n = l_siguiente(n, cadena)) {
        viga_t *vi = static_cast<viga_t *>(l_dato(n));
        if (vi_apoyo_origen(vi) == ap) {
            *interior = trv_extremo(vi_trozo_viga(0, vi));
            return vi;
        }
        if (vi_apoyo_extremo(vi) == ap) {
            *interior = trv_origen(vi_trozo_viga((uint16_t)(vi_num_trozos_viga(vi) - 1), vi));
            return vi;
        }
    }
    return NULL;
}

// The end support of a piece at beam support ap: ap itself, a displaced
// support of it, or NULL when the piece does not end here.
static apoyo_t **extremo_en(trozo_viga_t *t, apoyo_t *ap)
{
    // The result is the address of the piece's own field, so that mueve_apoyo_de_viga can hang
    // another support on the piece by writing through it.
    for (apoyo_t **e : {&t->apOrg, &t->apExt})
        if (*e == ap || (*e != NULL && ap_super_tipo(*e) == APO_VIGA_D2 && ap_apoyo(*e) == ap)) return e;
    return NULL;
}

// Beam support ap of the wall's beams viMuro (a list) to pNuevo: the other
// beams' pieces ending at it keep their points through displaced supports.
// FALSO ("#1386#", "#1387#") with nothing changed.
static BOOL mueve_apoyo_de_viga(apoyo_t *ap, const punto_t *pNuevo, lista_t *viMuro, uint16_t idMuro, uint16_t g)
{
    ASERTO_TEXTO(ap_tipo(ap) == APO_VIGA, "ap_tipo(ap) == APO_VIGA");
    if (cv_encuentro_no_alineado(pNuevo, ap, FALSO, NULL)) {
        avisa(TEXTO_NO_ALINEADO, ap_punto(ap), g);
        return FALSO;
    }
    std::vector<trozo_viga_t *> otros;
    // Every refusal comes out of this loop, which only collects; the supports are changed
    // afterwards. Keep new checks here, or a FALSO could leave some pieces already displaced.
    const lista_t *l = ap_trozos(ap);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        trozo_viga_t *t = static_cast<trozo_viga_t *>(l_dato(n));
        viga_t *v = trv_viga(t);
        // The wall's own beams are meant to follow the support, so they get no displaced end.
        if (l_buscar(l_condicion_igual, v, viMuro) != NULL) continue;
        if (vi_tipo(v) == VMURO_OBRA && vi_id_muro(v) != idMuro) {
            avisa(TEXTO_OTRO_MURO, ap_punto(ap), g);
            return FALSO;
        }
        otros.push_back(t);
    }
    // Copied by value because ap takes its new point below, while the displaced supports must
    // stand at the old one.
    const punto_t ant = *ap_punto(ap);
    for (trozo_viga_t *t : otros) {
        apoyo_t **e = extremo_en(t, ap);
        if (e == NULL) continue;   // a piece passing through: its beam follows the support
        // A piece resting directly on ap gets its own displaced support at the old point,
        // referring to ap. With ap going from (5,0) to (5.4,0), a crossing beam that ended at
        // (5,0) still ends there.
        if (*e == ap) {
            *e = ap_crea(APO_VIGA_D2, p_copia(&ant), ap);
            ap_asigna_tipo(APO_VIGA_D1, ap);
        } else if (p_igual(ap_punto(*e), pNuevo)) {
            apoyo_t *d = *e;
            *e = ap;
            ap_libera_desplazado(d);
        }
    }
    ap_asigna_punto(pNuevo, ap);
    return CIERTO;
}

// One group: the end of the wall's chain that stood at pAnt goes to pNuevo.
static BOOL sigue_en_grupo(muro_t *muro, const punto_t *pAnt, const punto_t *pNuevo, planta_uni_t *pl, obra_t *obra)
{
    const uint16_t g = pl_nGrupo_planta(pl);
    apoyo_t *primero = NULL, *ultimo = NULL;
    lista_t *cadena = contmur_vigas_muro(muro, pl, USHRT_MAX, obra, &primero, &ultimo, NULL, NULL, NULL);
    // No chain on this floor means nothing to follow, which counts as success; the run over the
    // groups goes on.
    if (cadena == NULL) return CIERTO;
    apoyo_t *ap = NULL;
    // An end lying on the stretch wins over one merely close to the old point, so the second loop
    // runs to effect only when this one found nothing. In both, the first end of the chain is
    // tried before the last.
    for (apoyo_t *c : {primero, ultimo})
        if (ap == NULL && c != NULL && p_contenido(ap_punto(c), pAnt, pNuevo)) ap = c;
    for (apoyo_t *c : {primero, ultimo})
        if (ap == NULL && c != NULL && p_dist2(ap_punto(c), pAnt) < DIST2_MISMO_PUNTO) ap = c;
    if (ap == NULL) {
        l_destruir(cadena);
        return CIERTO;
    }
    // Must be worked out while the end is still at its old point. For a wall from (0,0) to (5,0),
    // (4.6,0) shrinks it and (5.4,0) makes it grow; a point off the wall's line counts as growing
    // too, and so gets the overlap check.
    const BOOL crece = !p_contenido(pNuevo, ap_punto(primero), ap_punto(ultimo));
    apoyo_t *interior = NULL;
    viga_t *viExtremo = viga_de_extremo(cadena, ap, &interior);
    BOOL ok = CIERTO;
    if (ap_tipo(ap) == APO_PILAR) {
        // The end stays on its column: nothing else moves.
        const bigpilar_t *bp = static_cast<const bigpilar_t *>(ap_elemento(ap));
        ok = bp != NULL && bp_contiene_punto(pNuevo, bp);
        if (!ok) avisa(TEXTO_FUERA_DE_PILAR, ap_punto(ap), g);
        l_destruir(cadena);
        return ok;
    }
    if (viExtremo == NULL) {
        l_destruir(cadena);
        return CIERTO;
    }
    if (crece) {
        // A temporary support that only gives the overlap check the far end of the added stretch,
        // from ap to pNuevo. The end beam itself is passed as well, and a result of 0 means no
        // overlap.
        apoyo_t *prueba = ap_crea(APO_NADA, p_copia(pNuevo), NULL);
        ok = sv_solape_viga(ap, prueba, vi_ancho(viExtremo), pl_vigas(pl), viExtremo, NULL, NULL, NULL, 0, 0,
                            pl_vigas(pl), 0, pl, g, g) == 0;
        ap_libera(prueba);
        if (!ok) avisa(TEXTO_SOLAPE, ap_punto(ap), g);
    } else {
        // With the end at 5.0 and the next support inward at 4.0, a new point at 4.6 is accepted
        // and one at 3.7 refused, since it would pass that support and leave the end piece turned
        // round.
        ok = interior != NULL && p_contenido(pNuevo, ap_punto(ap), ap_punto(interior)) &&
             !cv_encuentro_no_alineado(pNuevo, interior, FALSO, NULL);
        if (!ok) avisa(TEXTO_NO_ALINEADO, ap_punto(ap), g);
    }
    if (ok) {
        // This drawing and the one after the change form a pair: the first erases the beams, so
        // the second must run even when mueve_apoyo_de_viga refuses.
        dibuja_vigas_apoyo(ap, pl);
        // A free end has no other beams to look after and just takes the point; any other support
        // goes through mueve_apoyo_de_viga, which may still refuse.
        if (ap_super_tipo(ap) == APO_NADA) ap_asigna_punto(pNuevo, ap);
        else ok = mueve_apoyo_de_viga(ap, pNuevo, cadena, mur_id(muro), g);
        if (ok) {
            enc_calcula_encuentro(ap, NULL, 2, pl_vigas(pl), 1, pl);
            pl_asigna_hayCambios(pl, CIERTO);
        }
        dibuja_vigas_apoyo(ap, pl);   // anew, or back as they were
    }
    l_destruir(cadena);
    return ok;
}

BOOL mv2_mueve_apoyo_muro_en_grupos(uint16_t idMuro, const punto_t *pAnt, const punto_t *pNuevo, planta_uni_t *planta,
                                    uint16_t gpi, uint16_t gpf)
{
    ASERTO(pAnt != NULL && pNuevo != NULL && planta != NULL);
    if (pAnt == NULL || pNuevo == NULL || planta == NULL) return FALSO;
    // An end that did not move needs no group change at all.
    if (p_igual(pAnt, pNuevo)) return CIERTO;
    const proc_grupos_t *edicion = procgr_en_curso();
    if (edicion == NULL) return CIERTO;
    obra_t *obra = pl_obra(planta) != NULL ? pl_obra(planta) : &vdefObra;
    muro_t *muro = mur_busca_muro(idMuro, obra_muros(obra));
    ASERTO_PUNTERO(muro);
    if (muro == NULL) return FALSO;
    uint16_t gi = 0, gf = 0;
    mur_grupos(muro, &gi, &gf);
    // Widened before the first change of group, so that the edit already covers every floor
    // touched below. With an edit over 2..4 and a wall over 1..6, it is asked for 1..6.
    if (gi < edicion->grini || gf > edicion->grfin) procgr_amplia(gi, gf);
    const uint16_t antes = pl_nGrupo_planta(planta);
    planta_uni_t *pl = planta;
    BOOL ok = CIERTO;
    for (uint16_t g = gi; ok && g <= gf; g++) {
        // The caller's range is skipped because the move there is the caller's own: for a wall
        // over 1..6 and a range 2..4, groups 1, 5 and 6 are visited.
        if (g >= gpi && g <= gpf) continue;
        planta_uni_t *otra = procgr_cambia_grupo(g, pl);
        if (otra == NULL || pl_nGrupo_planta(otra) != g) {
            ok = FALSO;
            break;
        }
        // Advanced only once the floor is known to be that of group g, so after a failed change pl
        // still names the last floor reached and the return below starts from it.
        pl = otra;
        procgr_anota_planta(pl);
        ok = sigue_en_grupo(muro, pAnt, pNuevo, pl, obra);
    }
    // Runs after a refusal too. The callers go on using their planta pointer, so the group they
    // came from must come back as the same floor object.
    if (pl != planta) {
        planta_uni_t *vuelta = procgr_cambia_grupo(antes, pl);
        ASERTO_TEXTO(vuelta == planta, "planta de vuelta distinta");
    }
    return ok;
}

/* ---------------------------------------------------------------- after a wall beam moved */

void mv2_anota_extremos_muro(viga_t *vi, mv2_extremos_muro_t *antes)
{
    // A NULL support tells mv2_sigue_muros_en_extremos to skip that end, so a beam that is not a
    // wall beam or has no pieces is left alone.
    antes->ap[0] = antes->ap[1] = NULL;
    antes->punto[0] = antes->punto[1] = punto_t{0, 0};
    if (vi == NULL || vi_tipo(vi) != VMURO_OBRA || vi_num_trozos_viga(vi) == 0) return;
    antes->ap[0] = vi_apoyo_origen(vi);
    antes->ap[1] = vi_apoyo_extremo(vi);
    // The points are copied, not pointed to, because the move changes them in the supports
    // themselves.
    for (int i = 0; i < 2; i++) antes->punto[i] = *ap_punto(antes->ap[i]);
}

BOOL mv2_sigue_muros_en_extremos(viga_t *vi, const mv2_extremos_muro_t *antes, planta_uni_t *planta)
{
    if (vi == NULL || antes == NULL || planta == NULL || vi_tipo(vi) != VMURO_OBRA) return CIERTO;
    obra_t *obra = pl_obra(planta) != NULL ? pl_obra(planta) : &vdefObra;
    const muro_t *muro = mur_busca_muro(vi_id_muro(vi), obra_muros(obra));
    if (muro == NULL || procgr_en_curso() == NULL) return CIERTO;
    uint16_t gpi = 0, gpf = 0;
    mur_grupos(muro, &gpi, &gpf);
    apoyo_t *ahora[2] = {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)};
    for (int i = 0; i < 2; i++) {
        apoyo_t *ap = antes->ap[i];
        // An end put elsewhere left its support; only a support that moved
        // with the end is followed.
        if (ap == NULL || ahora[i] != ap) continue;
        // The pointer comparison above comes first on purpose: a support the end has left may be
        // gone, and must not be read here. Column supports, free ends and displaced ends are not
        // followed.
        const int8_t st = ap_super_tipo(ap);
        if ((st != APO_VIGA && st != APO_VIGA_D1) || p_igual(&antes->punto[i], ap_punto(ap))) continue;
        // The other walls at the support, each once, taken before any group
        // changes.
        std::vector<uint16_t> otros;
        const lista_t *l = ap_trozos(ap);
        for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
            viga_t *v = trv_viga(static_cast<trozo_viga_t *>(l_dato(n)));
            if (v == vi || vi_tipo(v) != VMURO_OBRA || vi_id_muro(v) == vi_id_muro(vi)) continue;
            // A wall passing through the support can have two beams there; listing its id once
            // keeps it from being followed twice.
            if (std::find(otros.begin(), otros.end(), vi_id_muro(v)) == otros.end()) otros.push_back(vi_id_muro(v));
        }
        const punto_t nuevo = *ap_punto(ap);
        for (uint16_t id : otros) {
            const muro_t *otro = mur_busca_muro(id, obra_muros(obra));
            uint16_t gi = 0, gf = 0;
            if (otro != NULL) mur_grupos(otro, &gi, &gf);
            // A wall whose range lies inside the moved wall's has no group left to follow: with
            // 2..4 moved, one over 3..4 is skipped and one over 3..5 is followed in group 5.
            if (otro == NULL || (gi >= gpi && gf <= gpf)) continue;
            if (!mv2_mueve_apoyo_muro_en_grupos(id, &antes->punto[i], &nuevo, planta, gpi, gpf)) return FALSO;
        }
    }
    return CIERTO;
}
