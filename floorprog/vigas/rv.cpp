// rv.cpp - separating beams at beam supports and rebuilding beams after a
// floor is read or its columns change (see rv.h).
#define MODULO_FUENTE "rv (VIGAS)"

#include "rv.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <unordered_set>
#include <vector>

#include "apoyo.h"
#include "array.h"
#include "bidir.h"
#include "bigpilar.h"
#include "cajasvig.h"
#include "entorno.h"
#include "mv2.h"
#include "obra.h"
#include "obramat.h"
#include "opciones.h"
#include "pretobra.h"
#include "recintos.h"
#include "unevig.h"
#include "vdefobra.h"
#include "vigsec.h"
#include "contviga.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "encuentr.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

// Splits beams at supports and columns, and rebuilds their outlines after supports move. The
// splits go through one routine that cuts a beam's piece array in two and hands the tail to a new
// beam. After a floor change, the affected beams gather in a work list and their panels in a
// second list. Then removed supports join beams, new columns cut them, and the outlines are redone
// from the updated supports. That outline pass empties the work list, so whatever is needed from
// it, such as the panels, has to be collected first. The panel list goes back to the caller or to
// the panel rebuild.
static int s_no_separar = -1;

// Presence of the variable is what counts, so an empty value also switches separation off. Calling
// this again reads the environment afresh.
void rv_lee_entorno(void) { s_no_separar = getenv("SEPARAVIGAS") != NULL; }

static BOOL no_separar(void)
{
    // A negative value means not read yet. After the first read the answer is kept, so a later
    // change of the environment goes unnoticed until rv_lee_entorno runs again.
    if (s_no_separar < 0) rv_lee_entorno();
    return s_no_separar ? CIERTO : FALSO;
}

// pa_asigna_trozos_viga takes a whole list, so the panel's present pieces are copied first, in
// order, and p goes last. There is no check for p being in the panel already.
static void anyade_a_panyo(trozo_viga_t *p, panyo_t *pa)
{
    lista_t *l = l_crear();
    for (uint16_t i = 0; i < pa->num_trozos_viga; i++) l_insertar_cola(pa->trozos_viga[i], l);
    l_insertar_cola(p, l);
    pa_asigna_trozos_viga(l, pa);
    l_destruir(l);
}

// Cuts the beam of t after piece j: pieces 0 to j stay and the rest form the returned beam. With
// cruza, a new piece P from apIni to apFin heads that beam; the caller must already have shortened
// t so that it ends at the column. NULL means nothing was split. Adding the new beam to the
// floor's list is left to the caller.
viga_t *rv_divide_viga(trozo_viga_t *t, int j, BOOL cruza, apoyo_t *apIni, apoyo_t *apFin, lista_t *panyos,
                       planta_uni_t *planta)
{
    viga_t *vi = trv_viga(t);
    ASERTO_PUNTERO(vi);
    if (vi == NULL || j < 0 || j >= vi->num_trozos_viga) return NULL;
    trozo_viga_t *P = NULL;
    if (cruza) {
        ASERTO_TEXTO(apIni && apFin, "ap && apE");
        if (apIni == NULL || apFin == NULL) return NULL;
        P = trv_crea(apIni, apFin, t->panyo1, t->lados[0], t->panyo2, t->lados[1], NULL);
        // t no longer reaches apFin, so P takes its place in that support's list, at the same
        // position. When t is not listed there, P is simply added.
        lista_t *l = ap_trozos(apFin);
        nodo_lista_t *n = l != NULL ? l_buscar(l_condicion_igual, t, l) : NULL;
        if (n != NULL) l_sustituir(P, n, l);
        else ap_anade_trozo(P, apFin);
        if (ap_trozos(apIni) != NULL && l_buscar(l_condicion_igual, P, ap_trozos(apIni)) == NULL)
            ap_anade_trozo(P, apIni);
        // A piece with the same panel on both sides is skipped here and handled once below;
        // otherwise P would enter that panel twice.
        for (panyo_t *pa : {t->panyo1, t->panyo2}) {
            if (pa == NULL || (pa == t->panyo2 && pa == t->panyo1)) continue;
            anyade_a_panyo(P, pa);
            if (panyos != NULL) l_insertar_unico(pa, panyos);
        }
        if (t->panyo1 != NULL && t->panyo1 == t->panyo2) {
            anyade_a_panyo(P, t->panyo1);
            if (panyos != NULL) l_insertar_unico(t->panyo1, panyos);
        }
        // One free side is enough for P to belong in the floor's list of pieces without panel.
        if (t->panyo1 == NULL || t->panyo2 == NULL) l_insertar_cola(P, pl_sinPanyo(planta));
    }
    const uint16_t n = vi->num_trozos_viga;
    // With 4 pieces and j = 1, two pieces remain for the new beam, or three when P heads it. Zero
    // means j was the last piece and nothing crosses, so there is no second beam.
    const uint16_t resto = (uint16_t)(n - j - 1 + (P != NULL ? 1 : 0));
    if (resto == 0) return NULL;
    trozo_viga_t **r = (trozo_viga_t **)mem_malloc(resto * sizeof(trozo_viga_t *));
    uint16_t k = 0;
    if (P != NULL) r[k++] = P;
    // The tail has to be copied before vi receives its shorter array further down, because it is
    // read from vi's present one.
    for (uint16_t i = (uint16_t)(j + 1); i < n; i++) r[k++] = vi->trozos_viga[i];
    viga_t *nueva = vi_crea(0.0, r, resto, &vi->secViga);
    // Each moved piece must point to its new beam, since trv_viga is how the rest of the code gets
    // from a piece to its beam.
    for (uint16_t i = 0; i < resto; i++) r[i]->viga = nueva;
    // The end outline goes with the end.
    nueva->num_puntos_ext = vi->num_puntos_ext;
    nueva->puntos_ext = vi->puntos_ext;
    nueva->num_seg_ext = vi->num_seg_ext;
    nueva->segs_ext = vi->segs_ext;
    // The arrays now belong to the new beam; clearing them here keeps two beams from holding the
    // same memory.
    vi->num_puntos_ext = vi->num_seg_ext = 0;
    vi->puntos_ext = NULL;
    vi->segs_ext = NULL;
    trozo_viga_t **q = (trozo_viga_t **)mem_malloc((size_t)(j + 1) * sizeof(trozo_viga_t *));
    // The bound is inclusive: j = 1 keeps pieces 0 and 1, hence the size j + 1.
    for (int i = 0; i <= j; i++) q[i] = vi->trozos_viga[i];
    vi_asigna_trozos_viga(q, (uint16_t)(j + 1), vi);
    pl_asigna_rehacer_alivigas(planta, 1);
    return nueva;
}

// The beams meeting at ap drawn on the screen (exclusive-or: a second
// drawing erases them), each once.
static void dibuja_vigas_de_apoyo(apoyo_t *ap, planta_uni_t *planta)
{
    if (!dp_hay_pantalla()) return;
    lista_t *l = l_crear();
    lista_t *trozos = ap_trozos(ap);
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        viga_t *v = trv_viga((trozo_viga_t *)l_dato(n));
        if (v != NULL) l_insertar_unico(v, l);
    }
    dv_dibuja_vigas(l, PANTALLA, 1, planta);
    l_destruir(l);
}

// Splits the principal beam passing over ap and answers 1, or 0 when nothing changed. Supports
// that are not beam supports are left alone. The new beam is appended to vigas, so a caller
// walking that list will meet it too.
int16_t rv_separa_vigas_en_apoyo(apoyo_t *ap, lista_t *vigas, int16_t dibujar, BOOL forzar, planta_uni_t *planta)
{
    if (ap == NULL || no_separar() || ap_tipo(ap) != APO_VIGA) return 0;
    viga_t *Q = ap_viga_principal(ap, CIERTO, 255, NULL, NULL);
    // The principal beam is asked for under both settings of the second argument. The same answer
    // from both means no separation is due, unless forzar demands it.
    if (!forzar && Q == ap_viga_principal(ap, FALSO, 255, NULL, NULL)) return 0;
    if (Q == NULL) return 0;
    apoyo_t *ao = vi_apoyo_origen(Q), *ae = vi_apoyo_extremo(Q);
    // An end that does not rest on a column must have an aligned joint. Both ends are tested
    // before anything is drawn or changed, so a refusal leaves no trace.
    if (ap_tipo(ao) != APO_PILAR && cv_encuentro_no_alineado(vi_punto_origen(Q), ao, FALSO, vigas)) return 0;
    if (ap_tipo(ae) != APO_PILAR && cv_encuentro_no_alineado(vi_punto_extremo(Q), ae, FALSO, vigas)) return 0;
    // Every path from here on must draw once more, or the exclusive-or leaves the screen without
    // these beams.
    if (dibujar) dibuja_vigas_de_apoyo(ap, planta);   // erased
    const int ntrvs = Q->num_trozos_viga;
    // Looks for the piece that ends at ap. The last piece is left out because its far end is the
    // beam's own end: with 3 pieces, only the ends of pieces 0 and 1 are tried.
    int i = 0;
    while (i < ntrvs - 1 && !ap_mismo_apoyo(trv_extremo(Q->trozos_viga[i]), ap)) i++;
    ASERTO(i < ntrvs - 1);
    viga_t *R = i < ntrvs - 1 ? rv_divide_viga(Q->trozos_viga[i], i, FALSO, NULL, NULL, NULL, planta) : NULL;
    if (R == NULL) {
        if (dibujar) dibuja_vigas_de_apoyo(ap, planta);   // as they were
        return 0;
    }
    l_insertar_cola(R, vigas);
    apoyo_t *ro = vi_apoyo_origen(R), *re = vi_apoyo_extremo(R);
    // The joint at ap is worked out for the support as a whole, with no beam named; an end of R
    // elsewhere is worked out for R.
    if (ap_igual_apoyo(ro, ap)) enc_calcula_encuentro(ro, NULL, 2, vigas, 0, planta);
    else enc_calcula_encuentro(ro, R, 0, vigas, 0, planta);
    if (ap_igual_apoyo(re, ap)) enc_calcula_encuentro(re, NULL, 2, vigas, 1, planta);
    else enc_calcula_encuentro(re, R, 0, vigas, 1, planta);
    if (dibujar) dibuja_vigas_de_apoyo(ap, planta);
    pl_asigna_hayCambios(planta, 1);
    pl_asigna_rehacer_alivigas(planta, 1);
    m_vigas_separadas = 1;
    return 1;
}

int16_t rv_separa_en_apoyos(lista_t *apoyos, lista_t *vigas, int16_t dibujar, planta_uni_t *planta)
{
    int16_t r = 0;
    // A success does not stop the walk: every support is tried, and r only records that at least
    // one beam was split.
    for (nodo_lista_t *n = apoyos != NULL ? l_primero(apoyos) : NULL; n != NULL; n = l_siguiente(n, apoyos))
        if (rv_separa_vigas_en_apoyo((apoyo_t *)l_dato(n), vigas, dibujar, FALSO, planta)) r = 1;
    return r;
}

int16_t rv_separa_viga(viga_t *vi, lista_t *vigas, int16_t dibujar, planta_uni_t *planta)
{
    if (vi == NULL || vi->num_trozos_viga == 0) return 0;
    // The supports are collected first: a separation changes the beam.
    lista_t *apoyos = l_crear();
    l_insertar_cola(vi_apoyo_origen(vi), apoyos);
    // The beam's origin plus the far end of each piece covers every support once: 3 pieces give 4
    // supports.
    for (uint16_t i = 0; i < vi->num_trozos_viga; i++) l_insertar_cola(trv_extremo(vi->trozos_viga[i]), apoyos);
    const int16_t r = rv_separa_en_apoyos(apoyos, vigas, dibujar, planta);
    l_destruir(apoyos);
    return r;
}

int16_t rv_separa_vigas(lista_t *lista, lista_t *vigas, int16_t dibujar, planta_uni_t *planta)
{
    int16_t r = 0;
    for (nodo_lista_t *n = lista != NULL ? l_primero(lista) : NULL; n != NULL; n = l_siguiente(n, lista))
        if (rv_separa_viga((viga_t *)l_dato(n), vigas, dibujar, planta)) r = 1;
    return r;
}

int16_t rv_separa_vigas_de_trozos(lista_t *trozos, lista_t *vigas, int16_t dibujar, planta_uni_t *planta)
{
    lista_t *lista = l_crear();
    // Several pieces may share a beam, so each beam is listed once. A piece without beam can put a
    // NULL in the list, which rv_separa_viga answers with 0.
    for (nodo_lista_t *n = trozos != NULL ? l_primero(trozos) : NULL; n != NULL; n = l_siguiente(n, trozos))
        l_insertar_unico(trv_viga((trozo_viga_t *)l_dato(n)), lista);
    const int16_t r = rv_separa_vigas(lista, vigas, dibujar, planta);
    l_destruir(lista);
    return r;
}

/* ================================================================ rebuilding beams after a read */

/* ---------------------------------------------------------------- collecting panels and beams */

// A set mirror of a beam list, so that "already in the list" is one look-up.
struct lista_con_conjunto_t {
    // Borrowed, not owned: whoever created the list destroys it. While this object lives, changes
    // must go through its methods, because a direct insertion or removal would leave the set out
    // of step. The list is expected to hold no repeats.
    lista_t *lista;
    std::unordered_set<const void *> dentro;
    explicit lista_con_conjunto_t(lista_t *l) : lista(l)
    {
        // Elements already in the list count as present from the start. A NULL list gives an empty
        // set.
        for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) dentro.insert(l_dato(n));
    }
    bool contiene(const void *p) const { return dentro.count(p) != 0; }
    bool anyade(void *p)
    {
        // The set decides: when p is already there the list stays untouched and the answer is
        // false. Otherwise p goes to the tail, so the list keeps the order of arrival.
        if (!dentro.insert(p).second) return false;
        l_insertar_cola(p, lista);
        return true;
    }
    void *extrae_cabeza()
    {
        void *p = l_extraer_cabeza(lista);
        // Forgetting p lets it be queued again later, and lets contiene tell beams still waiting
        // from those already taken.
        dentro.erase(p);
        return p;
    }
};

// Adds pa together with the panels tied to it: the adjoining waffle panels for a waffle panel, or
// the waffle panel around it for a drop panel. The related panels are inserted directly and not
// through this method, so the spread stops after one step.
void rv_anyade_panyo(panyo_t *pa, lista_t *panyos)
{
    if (pa == NULL || panyos == NULL) return;
    // A panel already listed returns here, before its neighbours are looked up.
    if (l_buscar(l_condicion_igual, pa, panyos) != NULL) return;
    l_insertar_cola(pa, panyos);
    lista_t *otros = NULL;
    if (pa_reticular(pa)) otros = paretis_reticulares_contiguos(pa, NULL);
    else if (pa_abaco(pa)) {
        otros = l_crear();
        panyo_t *r = pa_reticular_del_abaco(pa);
        if (r != NULL) l_insertar_cola(r, otros);
    }
    for (nodo_lista_t *n = otros != NULL ? l_primero(otros) : NULL; n != NULL; n = l_siguiente(n, otros))
        l_insertar_unico(l_dato(n), panyos);
    if (otros != NULL) l_destruir(otros);
}

void rv_anyade_panyos_de_viga(viga_t *vi, lista_t *panyos, apoyo_t *ap)
{
    if (vi == NULL) return;
    for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
        trozo_viga_t *t = vi->trozos_viga[i];
        if (t == NULL) continue;
        // Given a support, only the pieces touching it contribute panels; with NULL, all pieces of
        // the beam do.
        if (ap != NULL && !ap_igual_apoyo(t->apOrg, ap) && !ap_igual_apoyo(t->apExt, ap)) continue;
        rv_anyade_panyo(t->panyo1, panyos);
        rv_anyade_panyo(t->panyo2, panyos);
    }
}

static void anyade_vigas_de_apoyo(apoyo_t *ap, lista_t *todas, lista_con_conjunto_t &vigas, lista_t *panyos,
                                  BOOL completos)
{
    lista_t *l = ap_vigas_del_apoyo(ap, todas);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
        viga_t *vi = (viga_t *)l_dato(n);
        // A beam already in the set is passed over together with its panels, which are taken to
        // have been gathered when it was added.
        if (!vigas.anyade(vi)) continue;
        // With completos the panels along the entire beam are collected, otherwise just those of
        // its pieces at ap.
        rv_anyade_panyos_de_viga(vi, panyos, completos ? NULL : ap);
    }
    l_destruir(l);
}

void rv_anyade_vigas_de_apoyo(apoyo_t *ap, lista_t *todas, lista_t *vigas, lista_t *panyos, BOOL completos)
{
    if (ap == NULL || vigas == NULL) return;
    // The set is built from the whole list on each call, so the cost grows with the length of
    // vigas.
    lista_con_conjunto_t v(vigas);
    anyade_vigas_de_apoyo(ap, todas, v, panyos, completos);
}

// The pieces leave the support's piece list; a support left without pieces
// is freed (a displaced one with its base when that is left empty too).
void rv_quita_trozos_de_apoyo(apoyo_t *ap, trozo_viga_t *t1, trozo_viga_t *t2)
{
    // Column supports are neither searched nor freed here.
    if (ap == NULL || ap_super_tipo(ap) == APO_PILAR) return;
    // For a displaced support the piece list consulted is that of its base, so the pieces are
    // taken out there.
    apoyo_t *base = ap_super_tipo(ap) == APO_VIGA_D2 ? ap_apoyo(ap) : ap;
    lista_t *l = base != NULL ? ap_trozos(base) : NULL;
    for (trozo_viga_t *t : {t1, t2}) {
        nodo_lista_t *n = t != NULL && l != NULL ? l_buscar(l_condicion_igual, t, l) : NULL;
        if (n != NULL) l_extraer(n, l);
    }
    if (ap != base) {
        // The list l belongs to the base, so it can still be examined after the displaced support
        // is gone. The base goes too only when it is not a column and no piece is left on it.
        ap_libera_desplazado(ap);   // it was the end of these pieces alone
        if (base != NULL && base->tipo != APO_PILAR && l != NULL && l_vacia(l)) ap_libera(base);
        return;
    }
    // After this call ap may no longer exist, so callers must drop their pointer to it.
    if (l == NULL || l_vacia(l)) ap_libera(ap);
}

/* ---------------------------------------------------------------- cutting beams at new columns */

// The foot of the column's centre on the line of the piece, a new point.
static punto_t *pie_centro(bigpilar_t *bp, const trozo_viga_t *t)
{
    punto_t *f = p_pie_normal(bp_centro(bp), &t->apOrg->punto, &t->apExt->punto);
    // Without a foot the column centre itself serves, so the caller gets a point to free either
    // way.
    if (f == NULL) f = p_crea(bp_centro(bp)->x, bp_centro(bp)->y);
    return f;
}

// Each call makes its own copy of f. Two supports at one place therefore share no point, and the
// caller can free f afterwards.
static apoyo_t *apoyo_pilar(const punto_t *f, bigpilar_t *bp) { return ap_crea(APO_PILAR, p_crea(f->x, f->y), bp); }

static lista_t *cortes_segmento(const punto_t *p, const punto_t *q, const bigpilar_t *bp)
{
    lista_t *l = bp_contorno(p, q, 0, bp);
    // No cuts come back as an empty list, never NULL, so callers can test l_vacia directly. The
    // list and its points are released with libera_cortes.
    return l != NULL ? l : l_crear();
}

static void libera_cortes(lista_t *l)
{
    if (l != NULL) l_destruir_con_datos((l_destructor_t)p_libera, l);
}

// Splits vi after piece i at F (two new column supports of bp); with cruza
// the piece crosses the column and a new piece continues from F to its old
// end.  The new beam joins todas and vigas.
static void divide_en_pilar(viga_t *vi, uint16_t i, BOOL cruza, const punto_t *F, bigpilar_t *bp, lista_t *todas,
                            lista_con_conjunto_t &vigas, cajas_vigas_t *idx, lista_t *panyos, planta_uni_t *planta,
                            std::vector<viga_t *> &nuevas)
{
    trozo_viga_t *t = vi->trozos_viga[i];
    // Two separate supports at the same place: E closes the old beam and S opens the new one, so
    // the two beams can later be moved and joined independently.
    apoyo_t *E = apoyo_pilar(F, bp), *S = apoyo_pilar(F, bp);
    // The support that t used to end at comes back here. When the piece crosses, it becomes the
    // far end of the new piece.
    apoyo_t *fin = trv_asigna_extremo(E, t);
    if (!cruza) {
        // Needs a piece after i; corta_viga handles the last piece itself and does not come here
        // for it.
        trozo_viga_t *sig = vi->trozos_viga[i + 1];
        trv_asigna_origen(S, sig);
        rv_quita_trozos_de_apoyo(fin, t, sig);
        // The old interior support may just have been freed, and without cruza the division does
        // not need it.
        fin = NULL;
    }
    viga_t *nueva = rv_divide_viga(t, i, cruza, S, fin, panyos, planta);
    if (nueva == NULL) return;
    // The new beam must be entered in four places: the floor's list, the work list for outlines,
    // the box index for the next columns, and nuevas so that this same column is tried against it.
    l_insertar_cola(nueva, todas);
    vigas.anyade(nueva);
    cjv_anyade(idx, nueva);
    nuevas.push_back(nueva);
}

// One beam against one new column; CIERTO when the beam changed.
static BOOL corta_viga(viga_t *vi, bigpilar_t *bp, lista_t *todas, lista_con_conjunto_t &vigas, cajas_vigas_t *idx,
                       lista_t *panyos, planta_uni_t *planta, std::vector<viga_t *> &nuevas)
{
    if (vi->num_trozos_viga == 0 || vi->trozos_viga == NULL) return FALSO;
    // The straight line between the beam's ends is tested first, so a beam far from the column is
    // dismissed without going through its pieces. For a beam of one piece these cuts are also the
    // final ones.
    lista_t *cortes = cortes_segmento(vi_punto_origen(vi), vi_punto_extremo(vi), bp);
    if (l_vacia(cortes)) {
        libera_cortes(cortes);
        return FALSO;
    }
    uint16_t i = 0;
    if (vi->num_trozos_viga > 1) {
        // The first piece whose own segment meets the outline; the axis may
        // meet it where no piece does (pieces off the axis): nothing to cut.
        libera_cortes(cortes);
        cortes = NULL;
        // Stops at the first piece that meets the column. Any later crossing falls in the tail,
        // which is tried again as a new beam.
        for (; i < vi->num_trozos_viga; i++) {
            trozo_viga_t *t = vi->trozos_viga[i];
            lista_t *c = cortes_segmento(trv_punto_origen(t), trv_punto_extremo(t), bp);
            if (!l_vacia(c)) {
                cortes = c;
                break;
            }
            libera_cortes(c);
        }
        if (cortes == NULL) return FALSO;
    }
    trozo_viga_t *t = vi->trozos_viga[i];
    const int32_t n = l_longitud(cortes);
    BOOL cambiada = FALSO;
    if (n == 1) {
        // An end already on a column support does not count as inside. That keeps a beam just
        // started at this column from being cut again: it meets the outline once, neither end
        // qualifies, and nothing changes.
        const BOOL orgDentro = ap_tipo(t->apOrg) != APO_PILAR && bp_contiene_punto(trv_punto_origen(t), bp);
        const BOOL extDentro = ap_tipo(t->apExt) != APO_PILAR && bp_contiene_punto(trv_punto_extremo(t), bp);
        // The beam begins inside the column, so its origin just moves to a column support; there
        // is nothing before it to split off.
        if (orgDentro && i == 0) {
            punto_t *F = pie_centro(bp, t);
            apoyo_t *viejo = trv_asigna_origen(apoyo_pilar(F, bp), t);
            rv_quita_trozos_de_apoyo(viejo, t, NULL);
            p_libera(F);
            cambiada = CIERTO;
        } else if (orgDentro || extDentro) {
            // An interior support inside the column splits the beam there;
            // the piece before it when it is the origin of this one.
            const uint16_t j = orgDentro ? (uint16_t)(i - 1) : i;
            punto_t *F = pie_centro(bp, vi->trozos_viga[j]);
            // The last piece has no successor, so the beam's end is moved onto the column instead
            // of dividing the beam.
            if (j == vi->num_trozos_viga - 1) {
                trozo_viga_t *u = vi->trozos_viga[j];
                apoyo_t *viejo = trv_asigna_extremo(apoyo_pilar(F, bp), u);
                rv_quita_trozos_de_apoyo(viejo, u, NULL);
            } else
                divide_en_pilar(vi, j, FALSO, F, bp, todas, vigas, idx, panyos, planta, nuevas);
            p_libera(F);
            cambiada = CIERTO;
        }
    } else if (n >= 2) {
        // The piece passes right through, and both beams will meet midway between the first and
        // last cut: cuts at x = 2.0 and x = 2.4 give F at x = 2.2.
        punto_t *F = p_medio((const punto_t *)l_cabeza(cortes), (const punto_t *)l_cola(cortes));
        divide_en_pilar(vi, i, CIERTO, F, bp, todas, vigas, idx, panyos, planta, nuevas);
        p_libera(F);
        cambiada = CIERTO;
    }
    libera_cortes(cortes);
    // The shortened beam needs its outline redone just like the new one.
    if (cambiada) vigas.anyade(vi);
    return cambiada;
}

static void cortar_vigas_en_pilares(array_t *pilares, lista_t *todas, lista_con_conjunto_t &vigas, lista_t *panyos,
                                    planta_uni_t *planta)
{
    const uint32_t np = pilares != NULL ? arr_GetNumElementos(pilares) : 0;
    if (np == 0) return;
    // The beams near each column come from the index, in list order; the
    // beams that earlier cuts appended are in it too.
    cajas_vigas_t *idx = cjv_crea(todas);
    for (uint32_t k = 0; k < np; k++) {
        bigpilar_t *bp = (bigpilar_t *)arr_GetPuntero(pilares, k);
        if (bp == NULL) continue;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        bp_limites(&xmin, &xmax, &ymin, &ymax, bp);
        // The result is a separate list fixed at this moment, so beams created while walking it do
        // not appear in it and are gathered in nuevas.
        lista_t *cerca = cjv_busca(idx, xmin, ymin, xmax, ymax);
        std::vector<viga_t *> nuevas;
        for (nodo_lista_t *n = l_primero(cerca); n != NULL; n = l_siguiente(n, cerca))
            corta_viga((viga_t *)l_dato(n), bp, todas, vigas, idx, panyos, planta, nuevas);
        l_destruir(cerca);
        // The beams this column's cuts appended come last, as in the list.
        for (size_t j = 0; j < nuevas.size(); j++) {
            double a, b, c, d;
            // The box comes as lower corner (a, b) and upper corner (c, d), unlike bp_limites,
            // which gives both x limits and then both y limits.
            if (!cjv_caja_viga(nuevas[j], &a, &b, &c, &d)) continue;
            if (c < xmin - CJV_MARGEN || a > xmax + CJV_MARGEN || d < ymin - CJV_MARGEN || b > ymax + CJV_MARGEN) continue;
            corta_viga(nuevas[j], bp, todas, vigas, idx, panyos, planta, nuevas);
        }
    }
    cjv_libera(idx);
    // Set whenever there were columns to process, even if none of them cut a beam.
    pl_asigna_hayCambios(planta, 1);
}

void rv_cortar_vigas_en_pilares(array_t *pilares, lista_t *todas, lista_t *vigas, lista_t *panyos,
                                planta_uni_t *planta)
{
    if (vigas == NULL || todas == NULL) return;
    lista_con_conjunto_t v(vigas);
    cortar_vigas_en_pilares(pilares, todas, v, panyos, planta);
}

/* ---------------------------------------------------------------- outlines again */

// Where a beam of half-widths izq, der from p towards otro meets the column:
// the middle of the axis line's chord, else of a side line's chord
// projected on the axis, else the foot of the column centre.  A new point.
static punto_t *punto_en_pilar(const punto_t *p, const punto_t *otro, double izq, double der, bigpilar_t *bp)
{
    punto_t *x = vi_punto_en_pilar(p, otro, bp);
    if (x != NULL) return x;
    const double L = p_modulo2(p, otro);
    // Coinciding ends give no direction, and the normal below would divide by zero.
    if (L < 1e-9) return p_crea(bp_centro(bp)->x, bp_centro(bp)->y);
    // With no width, both side lines would lie on the axis, which has already missed the column. A
    // width of 0.0005 on each side gives them a slight offset.
    if (izq == 0.0 && der == 0.0) izq = der = 0.0005;
    // From (0, 0) towards (4, 0), L is 4 and the normal is (0, 1), so izq = 0.15 tries the line y
    // = 0.15 and -der the one on the opposite side.
    const double nx = -(otro->y - p->y) / L, ny = (otro->x - p->x) / L;   // the left normal
    for (double d : {izq, -der}) {
        punto_t a = {p->x + nx * d, p->y + ny * d}, b = {otro->x + nx * d, otro->y + ny * d};
        punto_t *c = vi_punto_en_pilar(&a, &b, bp);
        if (c == NULL) continue;
        // The point found on a side line is brought back to the axis, so the beam keeps its
        // direction.
        punto_t *f = p_pie_normal(c, p, otro);
        p_libera(c);
        if (f != NULL) return f;
    }
    punto_t *f = p_pie_normal(bp_centro(bp), p, otro);
    return f != NULL ? f : p_crea(bp_centro(bp)->x, bp_centro(bp)->y);
}

// Gives the place ap had before the move, or actual when none is known. The result points into the
// caller's data and must not be freed. Supports are matched with ap_igual_apoyo, so a separate
// support object for the same column will do.
static const punto_t *punto_anterior(apoyo_t *ap, array_t *movidos, array_t *anteriores, const punto_t *actual)
{
    const uint32_t n = movidos != NULL ? arr_GetNumElementos(movidos) : 0;
    if (ap_tipo(ap) != APO_PILAR) return actual;
    for (uint32_t i = 0; i < n; i++) {
        apoyo_t *m = (apoyo_t *)arr_GetPuntero(movidos, i);
        if (m == NULL || !ap_igual_apoyo(m, ap)) continue;
        // anteriores runs parallel to movidos but may be shorter, absent or hold NULL; each of
        // these means the present point is used.
        const punto_t *p = anteriores != NULL && i < arr_GetNumElementos(anteriores)
                               ? (const punto_t *)arr_GetPuntero(anteriores, i)
                               : NULL;
        return p != NULL ? p : actual;
    }
    return actual;
}

// The beams at ap from todas, those still waiting left out.
static lista_t *vigas_en(apoyo_t *ap, lista_t *todas, const lista_con_conjunto_t &espera)
{
    lista_t *l = ap_vigas_del_apoyo(ap, todas);
    for (nodo_lista_t *n = l_primero(l); n != NULL;) {
        // The next node is fetched before the current one is taken out of the list.
        nodo_lista_t *sig = l_siguiente(n, l);
        // Beams still waiting will have their ends redone on their own turn. The beam being
        // processed has already left the queue, so it stays in the result.
        if (espera.contiene(l_dato(n))) l_extraer(n, l);
        n = sig;
    }
    return l;
}

// Works in two passes. The first empties vigas, placing column ends, then interior supports, then
// the end joints. The second does the beams that were not queued but meet a moved interior
// support.
static void rehacer_contornos(lista_con_conjunto_t &vigas, planta_uni_t *planta, array_t *movidos, array_t *anteriores)
{
    lista_t *todas = pl_vigas(planta);
    lista_con_conjunto_t extra(l_crear());
    while (!l_vacia(vigas.lista)) {
        viga_t *V = (viga_t *)vigas.extrae_cabeza();
        pl_asigna_hayCambios(planta, 1);
        if (V == NULL || V->num_trozos_viga == 0) continue;
        apoyo_t *O = vi_apoyo_origen(V), *E = vi_apoyo_extremo(V);
        // Copied by value: the pointer may lead to the support's own point, which is overwritten a
        // few steps below.
        const punto_t antO = *punto_anterior(O, movidos, anteriores, ap_punto(O));
        const punto_t antE = *punto_anterior(E, movidos, anteriores, ap_punto(E));
        double izq = 0.0, der = 0.0;
        vi_anchos(V, &izq, &der);
        if (ap_tipo(O) == APO_PILAR) {
            punto_t *x = punto_en_pilar(ap_punto(O), ap_punto(E), izq, der, (bigpilar_t *)ap_elemento(O));
            ap_asigna_punto(x, O);
            p_libera(x);
        }
        if (ap_tipo(E) == APO_PILAR) {
            // Seen from the far end, left and right change places, so the widths are passed in
            // swapped order.
            punto_t *x = punto_en_pilar(ap_punto(E), ap_punto(O), der, izq, (bigpilar_t *)ap_elemento(E));
            ap_asigna_punto(x, E);
            p_libera(x);
        }
        // Gathered once both ends are in place, and used for the joints after the interior
        // supports have moved.
        lista_t *enO = vigas_en(O, todas, vigas), *enE = vigas_en(E, todas, vigas);
        // The floor reader shifts no points, so the interior supports always
        // keep their places along the beam relative to its ends.
        const double L = p_modulo2(&antO, &antE);
        if (V->num_trozos_viga >= 2 && L > 1e-9) {
            const punto_t *po = vi_punto_origen(V), *pe = vi_punto_extremo(V);
            for (uint16_t i = 1; i < V->num_trozos_viga; i++) {
                apoyo_t *K = V->trozos_viga[i]->apOrg;
                if (ap_tipo(K) == APO_PILAR) continue;   // a column inside the beam stays where it is
                // The share of the old length is carried over to the new one: with old ends at 0
                // and 6 and K at 2, t is 1/3; if the origin moves to 0.3, K goes to 0.3 + 5.7 / 3
                // = 2.2.
                const double t = p_modulo2(&antO, ap_punto(K)) / L;
                const punto_t q = {po->x + t * (pe->x - po->x), po->y + t * (pe->y - po->y)};
                ap_asigna_punto(&q, K);
                lista_t *enK = ap_vigas_del_apoyo(K, todas);
                for (nodo_lista_t *n = l_primero(enK); n != NULL; n = l_siguiente(n, enK)) {
                    viga_t *w = (viga_t *)l_dato(n);
                    // A beam resting on K must follow it. Those still queued get their turn in
                    // this pass; the rest, including beams already done, go to the second pass.
                    if (w != V && !vigas.contiene(w)) extra.anyade(w);
                }
                l_destruir(enK);
            }
        }
        enc_calcula_encuentro(O, V, 0, enO, 0, planta);
        enc_calcula_encuentro(E, V, 0, enE, 1, planta);
        l_destruir(enO);
        l_destruir(enE);
    }
    while (!l_vacia(extra.lista)) {
        viga_t *W = (viga_t *)extra.extrae_cabeza();
        if (W == NULL || W->num_trozos_viga == 0) continue;
        // A quarter turn from the beam's direction, used to bring each interior support onto the
        // axis along the perpendicular. For a beam at angle 0, the auxiliary point is one unit
        // above K.
        const double th = vi_angulo(W) + 1.5707963267948966;
        apoyo_t *O = vi_apoyo_origen(W), *E = vi_apoyo_extremo(W);
        lista_t *enO = ap_vigas_del_apoyo(O, todas), *enE = ap_vigas_del_apoyo(E, todas);
        enc_calcula_encuentro(O, W, 0, enO, 0, planta);
        enc_calcula_encuentro(E, W, 0, enE, 1, planta);
        l_destruir(enO);
        l_destruir(enE);
        for (uint16_t i = 1; i < W->num_trozos_viga; i++) {
            apoyo_t *K = W->trozos_viga[i]->apOrg;
            const punto_t *k = ap_punto(K);
            const punto_t k2 = {k->x + cos(th), k->y + sin(th)};
            punto_t *x = p_corte(k, &k2, 1, vi_punto_origen(W), vi_punto_extremo(W), 0);
            // Without an intersection K keeps its place, and its joint is still recalculated.
            if (x != NULL) {
                ap_asigna_punto(x, K);
                p_libera(x);
            }
            enc_calcula_encuentro(K, NULL, 2, todas, 1, planta);
        }
    }
    // The list was created in this method, and the set wrapper does not release it.
    l_destruir(extra.lista);
}

// The list in vigas comes back empty, so anything needed from its beams must be collected
// beforehand. Without the two arrays, the present points of the supports serve as the old ones.
void rv_rehacer_contornos(lista_t *vigas, planta_uni_t *planta, array_t *apoyosMovidos, array_t *puntosAnteriores)
{
    if (vigas == NULL || planta == NULL) return;
    lista_con_conjunto_t v(vigas);
    rehacer_contornos(v, planta, apoyosMovidos, puntosAnteriores);
}

/* ---------------------------------------------------------------- prestressed beams */

static bool distinto(double a, double b) { return fabs(a - b) > 0.00005; }

// Brings the prestressed beams into line with the job's family dimensions and adds to panyos the
// panels of those that changed. The panels are left for the caller to rebuild.
void rv_actualiza_pretensadas(lista_t *panyos, planta_uni_t *planta)
{
    if (planta == NULL) return;
    obra_t *obra = pl_obra(planta) != NULL ? pl_obra(planta) : &vdefObra;
    const double b = obra_ancho_bovedilla_rebajada(obra);
    // The beams are collected before the first change, so the walk over the floor's list is
    // finished when the joints start being rebuilt.
    std::vector<viga_t *> pretensadas;
    for (nodo_lista_t *n = l_primero(pl_vigas(planta)); n != NULL; n = l_siguiente(n, pl_vigas(planta)))
        if (vi_tipo((viga_t *)l_dato(n)) == VPRETENSADA) pretensadas.push_back((viga_t *)l_dato(n));
    for (viga_t *vi : pretensadas) {
        const uint16_t fam = vi_indice_pretensada(vi);
        // Families count from 1; a beam whose index is outside the job's range keeps its
        // dimensions.
        if (fam == USHRT_MAX || fam < 1 || fam > pretobra_num_familias(obra)) continue;
        uint16_t alma = 0, tacon = 0, descuelgue = 0, separacion = 0;
        pretobra_dimensiones_familia(fam, &alma, &tacon, &descuelgue, &separacion, obra);
        // The job's families hold no flange part of their own (their fourth
        // value is the block spacing), as the floor model's widths take it.
        const double parte = 0.0;
        // A side without flange stays without one; only an existing flange takes the new width.
        const double izq = vi_ala_izquierda(vi) != 0.0 ? parte + b : 0.0;
        const double der = vi_ala_derecha(vi) != 0.0 ? parte + b : 0.0;
        // Family values are in thousandths: alma 120 with b = 0.05 and both flanges gives 0.12 +
        // 0.05 + 0.05 = 0.22.
        const double total = alma / 1000.0 + izq + der;
        // When all five values already agree within 0.00005, the beam is skipped, and neither its
        // joints nor its panels are touched.
        if (!distinto(total, vi_ancho(vi)) && !distinto(izq, vi_ala_izquierda(vi)) &&
            !distinto(der, vi_ala_derecha(vi)) && !distinto(descuelgue / 1000.0, vi_descuelgue_pretensada(vi)) &&
            !distinto(tacon / 1000.0, vi_canto_tacon_pretensada(vi)))
            continue;
        pl_asigna_hayCambios(planta, 1);
        lista_t *enOrg = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(planta));
        lista_t *enExt = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(planta));
        // Must be read before the assignments below, since it decides whether the joints need
        // rebuilding.
        const double antes = vi_ancho(vi);
        vi_asigna_ala_izquierda(izq, vi);
        vi_asigna_ala_derecha(der, vi);
        vi_asigna_ancho_total(total, vi);
        vi_asigna_descuelgue_pretensada(descuelgue / 1000.0, vi);
        vi_asigna_canto_tacon_pretensada(tacon / 1000.0, vi);
        if (distinto(antes, total)) {
            // The width changes about the axis; the end outlines follow.
            mv2_vigas_nuevas_en_extremos(vi, enOrg, enExt, NULL, planta);
            mv2_rehace_encuentros(vi, enOrg, enExt, NULL, NULL, NULL, planta);
        }
        mv2_rehace_panyos_pendientes(planta);
        l_destruir(enOrg);
        l_destruir(enExt);
        rv_anyade_panyos_de_viga(vi, panyos, NULL);
    }
}

/* ---------------------------------------------------------------- the floor reader's callbacks */

lista_t *rv_rehacer_vigas(array_t *apoyosMovidos, array_t *puntosAnteriores, array_t *apoyosEliminados,
                          array_t *ref_eliminadas, array_t *pilaresNuevos, lista_t *vigas, lista_t *panyos,
                          planta_uni_t *planta)
{
    // Always a new list: the reader frees the panel list it hands over.
    lista_t *resultado = panyos != NULL ? l_copiar(panyos) : l_crear();
    if (planta == NULL) return resultado;
    // Without a list from the caller a private one collects the beams. A list given by the caller
    // is left empty by the outline pass.
    lista_t *propia = vigas != NULL ? NULL : l_crear();
    if (vigas == NULL) vigas = propia;
    lista_t *todas = pl_vigas(planta);
    // Done while the beams are still listed; the later steps add panels for the beams they bring
    // in themselves.
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas))
        rv_anyade_panyos_de_viga((viga_t *)l_dato(n), resultado, NULL);
    const uint32_t nm = apoyosMovidos != NULL ? arr_GetNumElementos(apoyosMovidos) : 0;
    for (uint32_t i = 0; i < nm; i++) {
        const punto_t *ant = puntosAnteriores != NULL && i < arr_GetNumElementos(puntosAnteriores)
                                 ? (const punto_t *)arr_GetPuntero(puntosAnteriores, i)
                                 : NULL;
        // A support with a known old point really moved, so all panels along its beams are
        // affected; without one, only those next to the support.
        rv_anyade_vigas_de_apoyo((apoyo_t *)arr_GetPuntero(apoyosMovidos, i), todas, vigas, resultado,
                                 ant != NULL ? CIERTO : FALSO);
        pl_asigna_hayCambios(planta, 1);
    }
    const uint32_t ne = apoyosEliminados != NULL ? arr_GetNumElementos(apoyosEliminados) : 0;
    ASERTO_TEXTO(ne == 0 || ref_eliminadas != NULL, "ref_eliminadas");
    for (uint32_t i = 0; i < ne; i++) {
        apoyo_t *ap = (apoyo_t *)arr_GetPuntero(apoyosEliminados, i);
        if (ap == NULL) continue;
        // A join frees ap; the other beam leaves the floor and the list.
        viga_t *unida = uv_une_vigas(ap, todas, resultado, vigas, NULL, NULL, planta, FALSO, 0);
        if (unida != NULL) l_insertar_unico(unida, vigas);
        else rv_anyade_vigas_de_apoyo(ap, todas, vigas, resultado, FALSO);
    }
    // The set is made only now because the joins above change vigas directly, which an earlier
    // copy would not reflect.
    lista_con_conjunto_t v(vigas);
    if (pilaresNuevos != NULL && arr_GetNumElementos(pilaresNuevos) > 0) {
        cortar_vigas_en_pilares(pilaresNuevos, todas, v, resultado, planta);
        pl_asigna_hayCambios(planta, 1);
    }
    // Comes after the cuts so that shortened and new beams are included, and before the
    // prestressed update, which works on the finished supports.
    rehacer_contornos(v, planta, apoyosMovidos, puntosAnteriores);
    rv_actualiza_pretensadas(resultado, planta);
    if (propia != NULL) l_destruir(propia);
    return resultado;
}

// The distance from p to the nearest edge of the panel's outer contour.
static double distancia_a_contorno(const punto_t *p, panyo_t *pa)
{
    lista_t *c = pa_contorno_exterior(pa);
    double d = DBL_MAX;
    const int32_t n = c != NULL ? l_longitud(c) : 0;
    nodo_lista_t *m = n > 0 ? l_primero(c) : NULL;
    for (int32_t i = 0; i < n && m != NULL; i++, m = l_siguiente(m, c)) {
        // The circular successor also supplies the closing edge: a contour of 4 points gives 4
        // edges, the last one back to the first point. Without a contour the result stays DBL_MAX.
        nodo_lista_t *s = l_siguiente_circular(m, c);
        d = std::min(d, r_distancia_punto_segmento(p, (const punto_t *)l_dato(m), (const punto_t *)l_dato(s)));
    }
    return d;
}

// Gives each piece lying inside a panel to that panel, and rebuilds the panels that received
// pieces. Both ends of a piece must be inside for the panel to qualify.
void rv_ver_vigas_dentro_panyos(lista_t *trozos, lista_t *panyos, planta_uni_t *planta)
{
    if (trozos == NULL || panyos == NULL || planta == NULL) return;
    lista_t *cambiados = l_crear();
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        if (t == NULL || t->apOrg == NULL || t->apExt == NULL) continue;
        panyo_t *elegido = NULL;
        double mejor = DBL_MAX;
        int candidatos = 0;
        for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            if (!pa_punto_dentro(trv_punto_origen(t), pa) || !pa_punto_dentro(trv_punto_extremo(t), pa)) continue;
            candidatos++;
            const double d = distancia_a_contorno(trv_punto_origen(t), pa);
            // Among several containing panels, as when one lies within another, the one whose
            // contour is nearest to the piece's origin wins: 0.4 beats 2.1. On a tie the earlier
            // panel stays.
            if (elegido == NULL || d < mejor) elegido = pa, mejor = d;
        }
        if (elegido == NULL || (t->panyo1 == elegido || t->panyo2 == elegido)) continue;
        (void)candidatos;
        l_insertar_unico(elegido, cambiados);
        anyade_a_panyo(t, elegido);
        // A piece free on both sides receives the panel on both; a side that already has a panel
        // keeps it.
        if (t->panyo1 == NULL) t->panyo1 = elegido;
        if (t->panyo2 == NULL) t->panyo2 = elegido;
        // A piece leaves the list of those without panel only once both its sides are taken.
        if (t->panyo1 != NULL && t->panyo2 != NULL) {
            nodo_lista_t *s = l_buscar(l_condicion_igual, t, pl_sinPanyo(planta));
            if (s != NULL) l_extraer(s, pl_sinPanyo(planta));
        }
    }
    if (!l_vacia(cambiados)) {
        // The rebuild waits until all pieces are assigned, so a panel that gained several is
        // redone once.
        parehpa_rehacer_panyos(cambiados, planta, 1, 1);
        pl_asigna_hayCambios(planta, 1);
    }
    l_destruir(cambiados);
}

/* ---------------------------------------------------------------- the whole floor */

void rv_rehacer_todas_las_vigas(planta_uni_t *planta)
{
    if (planta == NULL) return;
    lista_t *lista = l_crear(), *panyos = l_crear();
    for (nodo_lista_t *n = l_primero(pl_vigas(planta)); n != NULL; n = l_siguiente(n, pl_vigas(planta))) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi_tipo(vi) == BABACO) continue;
        l_insertar_cola(vi, lista);
        // The panels are collected here because the outline pass empties lista.
        rv_anyade_panyos_de_viga(vi, panyos, NULL);
    }
    rv_rehacer_contornos(lista, planta, NULL, NULL);
    if (!l_vacia(panyos)) parehpa_rehacer_panyos(panyos, planta, 0, 1);
    l_destruir(panyos);
    l_destruir(lista);
    ent_redibuja_dibujo();
}

void rv_rehacer_vigas_con_alas(planta_uni_t *planta)
{
    if (planta == NULL) return;
    lista_t *lista = l_crear(), *panyos = l_crear();
    for (nodo_lista_t *n = l_primero(pl_vigas(planta)); n != NULL; n = l_siguiente(n, pl_vigas(planta))) {
        viga_t *vi = (viga_t *)l_dato(n);
        // The call both updates the flanges and tells whether to go on; beams for which it answers
        // false are left out.
        if (!vi_actualiza_alas_bovedilla(vi)) continue;
        l_insertar_cola(vi, lista);
        rv_anyade_panyos_de_viga(vi, panyos, NULL);
    }
    rv_rehacer_contornos(lista, planta, NULL, NULL);
    // May add further panels, so it has to run before the panels are rebuilt.
    rv_actualiza_pretensadas(panyos, planta);
    if (!l_vacia(panyos)) parehpa_rehacer_panyos(panyos, planta, 1, 1);
    l_destruir(panyos);
    l_destruir(lista);
}

// Rebuilds the beams at columns with an anchor plate by passing those columns off as moved
// supports. Answers 1 when there was at least one such column, whether or not a beam was altered.
int16_t rv_rehacer_vigas_en_pilares_con_placa(planta_uni_t *planta)
{
    if (planta == NULL) return 0;
    array_t *movidos = arr_Crear(0, elem_PUNTERO, 0), *anteriores = arr_Crear(0, elem_PUNTERO, 0);
    for (nodo_lista_t *n = l_primero(pl_pilares(planta)); n != NULL; n = l_siguiente(n, pl_pilares(planta))) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL || bp_es_de_pantalla(bp) || bp_placa_anclaje(bp) == 0) continue;
        // A temporary support, there to be matched against the real ones on the same column. It is
        // freed at the end.
        arr_AnyadirPuntero(movidos, ap_crea(APO_PILAR, p_crea(bp_centro(bp)->x, bp_centro(bp)->y), bp));
        // Keeps both arrays in step; NULL means the support did not actually move.
        arr_AnyadirPuntero(anteriores, NULL);
    }
    const uint32_t n = arr_GetNumElementos(movidos);
    if (n > 0) {
        lista_t *vigas = l_crear();
        lista_t *panyos = rv_rehacer_vigas(movidos, anteriores, NULL, NULL, NULL, vigas, NULL, planta);
        if (panyos != NULL && !l_vacia(panyos)) parehpa_rehacer_panyos(panyos, planta, 1, 1);
        if (panyos != NULL) l_destruir(panyos);
        l_destruir(vigas);
        for (uint32_t i = 0; i < n; i++) {
            // Freed only after the rebuild, which still compares against these supports.
            ap_libera((apoyo_t *)arr_GetPuntero(movidos, i));
            arr_SetPuntero(movidos, i, NULL);
        }
    }
    arr_DestruirSiExiste(movidos);
    arr_DestruirSiExiste(anteriores);
    return n > 0 ? 1 : 0;
}
