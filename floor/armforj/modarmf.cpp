// modarmf.cpp - modification of negative bars (modarmf.h).
#define MODULO_FUENTE "modarmf (ARMFORJ)"

#include "modarmf.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bararmfo.h"
#include "bucledlg.h"
#include "captavt.h"
#include "dialogos.h"
#include "entestad.h"
#include "fila.h"
#include "mensajes.h"
#include "menures.h"
#include "obra.h"
#include "obramat.h"
#include "opfichar.h"
#include "planunia.h"
#include "popupitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "sonido.h"
#include "tabrec.h"
#include "textuni.h"
#include "veassert.h"
#include "vikpixel.h"

#define RESULTADO_REFERENCIA 3   // the dialog run's result for the reference button

// One entry per layer of a stack, counted from the stack's lowest layer: entry 0 is the lowest
// layer whatever its number. Bar counts and diameters are not kept here but in the active
// reinforcement (armact_asigna), written together with the marks.
static maf_capa_t s_capa[ARMACT_CAPAS];
static const ali_forj_t *s_aliRef = NULL;   // the alignment of the reference bars
static qdlog s_dlg = NULL;
static array_t *s_sel = NULL;
static BOOL s_esperando = FALSO;            // a reference pick is awaited
static BOOL s_indicar = CIERTO;             // the prompt must be written again
// Indexed by dialog item, 5 per layer: count, diameter (unused here), left length, right length,
// hook. Layer 1's right length is item 8.
static long s_mostrado[15];                 // the values last shown in the dialog

// Callers test the result as well, so a bad index is ignored even if execution goes on after the
// assertion.
static BOOL capa_valida(int c)
{
    ASERTO_TEXTO(c >= 0 && c < ARMACT_CAPAS, "i >= 0 && i < 3");
    return c >= 0 && c < ARMACT_CAPAS;
}

/* ---------------------------------------------------------------- values */

maf_capa_t maf_capa(int c) { return capa_valida(c) ? s_capa[c] : maf_capa_t{}; }

void maf_asigna_capa(int c, const maf_capa_t *v)
{
    if (capa_valida(c) && v != NULL) s_capa[c] = *v;
}

void maf_copia_armado(const uint16_t numeros[ARMACT_CAPAS], const uint16_t diametros[ARMACT_CAPAS])
{
    armact_asigna(numeros, diametros);
}

// Positions in the selection count from 1, and 0 stands for absent. A NULL selection gives FALSO.
BOOL maf_quita_de_seleccion(const barra_arm_t *barra, array_t *sel)
{
    const int pos = sel != NULL ? fil_posicion(sel, (void *)barra) : 0;
    if (pos > 0) fil_extraer(sel, pos);
    return pos > 0;
}

static const tab_diametros_t *diametros(void)
{
    const tabla_armado_t *t = armact_tabla();
    return t != NULL ? &t->diametros : NULL;
}

static uint16_t primer_diametro(void)
{
    const tab_diametros_t *d = diametros();
    return d != NULL && d->numDiams > 0 && d->indDiam != NULL ? d->indDiam[0] : 0;
}

/* ---------------------------------------------------------------- the reference */

static uint8_t capa_base(const std::vector<barra_arm_t *> &v)
{
    // An empty stack would give 255, so both callers return before this when there are no bars.
    // Layers 1 and 2 give base 1, hence indices 0 and 1 in s_capa.
    uint8_t base = 255;
    for (const barra_arm_t *b : v)
        if (b->capa < base) base = b->capa;
    return base;
}

static std::vector<barra_arm_t *> vector_de(const lista_t *l)
{
    std::vector<barra_arm_t *> v;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back((barra_arm_t *)l_dato(n));
    return v;
}

// Takes over the list and destroys it even when nothing is loaded; the bars themselves stay in
// use, since each layer keeps a pointer to its reference bar.
void maf_carga_referencia(lista_t *barras, ali_forj_t *ali)
{
    const std::vector<barra_arm_t *> v = vector_de(barras);
    if (barras != NULL) l_destruir(barras);
    if (v.empty() || ali == NULL) return;
    // All bars are checked before anything is written, so a refusal leaves the previous values
    // whole.
    for (const barra_arm_t *b : v) {
        if (b->num >= 128 || b->ind_diam >= 128) {
            aviso_interno("Barra de referencia con %d barras y diametro %d: se ignora", FALSO, (int)b->num,
                          (int)b->ind_diam);
            return;
        }
    }
    const uint8_t base = capa_base(v);
    uint16_t nums[ARMACT_CAPAS] = {0, 0, 0}, diams[ARMACT_CAPAS];
    // Each layer starts as marked for change with no bars. A layer the reference lacks therefore
    // keeps count 0, and applying it deletes the selected bars of that layer.
    for (int c = 0; c < ARMACT_CAPAS; c++) {
        s_capa[c].ref = NULL;
        s_capa[c].cambiar = 1;
        s_capa[c].act_izq = s_capa[c].act_der = s_capa[c].act_pat = 0;
        diams[c] = primer_diametro();
    }
    for (barra_arm_t *b : v) {
        const int i = b->capa - base;
        // Only three layers can be held; bars higher in the stack are left out of the reference.
        if (i >= ARMACT_CAPAS) continue;
        maf_capa_t &k = s_capa[i];
        nums[i] = b->num;
        diams[i] = b->ind_diam;
        k.ref = b;
        uint16_t izq, der, pi, pd;
        aliforj_longitudes_barra(b, ali, &izq, &der, &pi, &pd, NULL);
        // An end with a hook marks the hook value, an end without one marks its length. There is a
        // single hook value per layer, so with hooks of 20 and 25 cm the right one stays: 25.
        if (pi != 0) k.act_pat = 1, k.pat = (int16_t)pi;
        else k.act_izq = 1, k.izq = (int16_t)izq;
        if (pd != 0) k.act_pat = 1, k.pat = (int16_t)pd;
        else k.act_der = 1, k.der = (int16_t)der;
    }
    s_aliRef = ali;
    maf_copia_armado(nums, diams);
}

/* ---------------------------------------------------------------- the changes */

static uint16_t cm(int16_t v) { return (uint16_t)(v < 0 ? 0 : v); }

// Writes the marked lengths of layer i to the bar and keeps the rest as they are. Hook values act
// on ends that have a hook, lengths on ends without. A bar of 120 left, 150 right and a right hook
// of 20, with left 100 and hook 25 marked, becomes 100, 150 and hook 25.
void maf_aplica_longitudes(barra_arm_t *b, ali_forj_t *ali, int i, const barra_arm_t *debajo)
{
    if (b == NULL || ali == NULL || !capa_valida(i)) return;
    const maf_capa_t &k = s_capa[i];
    uint16_t izq, der, pi, pd;
    aliforj_longitudes_barra(b, ali, &izq, &der, &pi, &pd, NULL);
    if (k.act_pat) {
        if (pi != 0) pi = cm(k.pat);
        if (pd != 0) pd = cm(k.pat);
    }
    if (k.act_izq && pi == 0) izq = cm(k.izq);
    if (k.act_der && pd == 0) der = cm(k.der);
    // The extent of the bar below bounds this one. A bound is dropped on a side where the bar
    // below has no hook and is shorter than the length wanted: with 100 cm below, asking for 120
    // frees that side, asking for 80 keeps the bound.
    double xmin = -DBL_MAX, xmax = DBL_MAX;
    if (debajo != NULL) {
        xmin = debajo->x_origen, xmax = debajo->x_extremo;
        uint16_t di, dd, dpi, dpd;
        aliforj_longitudes_barra(debajo, ali, &di, &dd, &dpi, &dpd, NULL);
        if (dpi == 0 && di < izq) xmin = -DBL_MAX;
        if (dpd == 0 && dd < der) xmax = DBL_MAX;
    }
    aliforj_cambia_longitudes_barra(izq, der, pi, pd, ali, b, CIERTO, xmin, xmax);
}

// The supports d..h of the reference taken on b's alignment when b lies
// over them and the panels beyond them are the same.
static BOOL apoyos_comunes(const barra_arm_t *b, const barra_arm_t *ref, const ali_forj_t *ali,
                           const ali_forj_t *ali_ref, uint16_t *d, uint16_t *h)
{
    const int n = ali->num_elementos + 1, nr = ali_ref->num_elementos + 1;
    // Supports run from 0 to num_elementos, one more than the elements; a bar pointing past them
    // cannot be compared.
    if (ref->nudo_hasta >= nr || b->nudo_hasta >= n) return FALSO;
    int16_t pdr, phr;
    aliforj_panyos_de_nudos(ref->nudo_desde, ref->nudo_hasta, &pdr, &phr, ali_ref);
    auto dentro = [](int k, int a, int z) { return k >= a && k <= z; };
    // First try: the same support numbers on both alignments. One end support of b must fall
    // within the reference's; for a reference over 2..3, a bar over 3..4 qualifies.
    if (dentro(b->nudo_desde, ref->nudo_desde, ref->nudo_hasta) || dentro(b->nudo_hasta, ref->nudo_desde, ref->nudo_hasta)) {
        if (ref->nudo_hasta < n) {
            int16_t pd, ph;
            aliforj_panyos_de_nudos(ref->nudo_desde, ref->nudo_hasta, &pd, &ph, ali);
            if (pd == pdr && ph == phr) {
                *d = ref->nudo_desde, *h = ref->nudo_hasta;
                return CIERTO;
            }
        }
    }
    // Counted from the other end of both alignments.
    const int rd = nr - 1 - ref->nudo_hasta, rh = nr - 1 - ref->nudo_desde;
    // Second try, for alignments of different length that match at their last supports. With 5
    // supports, a reference over 3..4 becomes 0..1 counted from the end.
    const int bd = n - 1 - b->nudo_hasta, bh = n - 1 - b->nudo_desde;
    if (!dentro(bd, rd, rh) && !dentro(bh, rd, rh)) return FALSO;
    // Without this test the subtraction below would go negative and wrap in uint16_t.
    if (rh >= n) return FALSO;
    // Back to numbers from the start: 0..1 from the end, on an alignment of 4 supports, gives
    // 2..3.
    const uint16_t dd = (uint16_t)(n - 1 - rh), hh = (uint16_t)(n - 1 - rd);
    int16_t pd, ph;
    aliforj_panyos_de_nudos(dd, hh, &pd, &ph, ali);
    // Here the two panels may also match crosswise, which the first try does not accept.
    if (!((pd == pdr && ph == phr) || (pd == phr && ph == pdr))) return FALSO;
    *d = dd, *h = hh;
    return CIERTO;
}

void maf_ajusta_a_referencia(barra_arm_t *b, const barra_arm_t *ref, ali_forj_t *ali, const ali_forj_t *ali_ref,
                             array_t *sel)
{
    // On the reference's own alignment nothing is fitted; there only maf_aplica_longitudes changes
    // the lengths.
    if (b == NULL || ref == NULL || ali == NULL || ali_ref == NULL || ali == ali_ref) return;
    if (ali->eje_entrebarras_m == NULL || ali_ref->eje_entrebarras_m == NULL) return;
    uint16_t d, h;
    if (!apoyos_comunes(b, ref, ali, ali_ref, &d, &h)) return;
    // 1. the other bars of its layer over those supports go
    for (uint32_t i = ali->armado_negativos != NULL ? arr_GetNumElementos(ali->armado_negativos) : 0; i-- > 0;) {
        // The loop runs backwards because deleting a bar shifts those after it.
        barra_arm_t *o = (barra_arm_t *)arr_GetPuntero(ali->armado_negativos, i);
        if (o == b || o->capa != b->capa || o->nudo_hasta < d || o->nudo_desde > h) continue;
        // The bar must leave the selection before it is deleted, or maf_aplica would later extract
        // a pointer to a bar that is gone.
        maf_quita_de_seleccion(o, sel);
        aliforj_borra_barra(o, ali);
    }
    // 2. the span of the supports
    double xo, xe;
    aliforj_abscisas(ali, NULL, NULL, &xo, &xe);
    // The bar runs between support axes, except at an end support where it has a hook: there it
    // reaches the end abscissa given by aliforj_abscisas.
    b->x_origen = (d == 0 && b->patilla_izq != 0) ? xo : ali->eje_entrebarras_m[d];
    b->x_extremo = (h == ali->num_elementos && b->patilla_der != 0) ? xe : ali->eje_entrebarras_m[h];
    b->nudo_desde = d, b->nudo_hasta = h;
    // The side lengths are cleared because the span now goes from axis to axis; step 3 sets them
    // again.
    b->long_izq = b->long_der = 0;
    // Over a single support the only extent is the one between the hooked end and the axis, so it
    // becomes the length of the opposite side, in whole cm and held within uint16_t. From -0.15 m
    // to 0.00 m gives 15.
    if (d == h) {
        const double l = std::round((b->x_extremo - b->x_origen) * 100.0);
        const uint16_t largo = (uint16_t)(l < 0 ? 0 : (l > 65535 ? 65535 : l));
        if (d == 0 && b->patilla_izq != 0) b->long_der = largo;
        else if (d == ali->num_elementos && b->patilla_der != 0) b->long_izq = largo;
    }
    // 3. the reference's lengths, hooks included
    uint16_t izq, der, pi, pd;
    aliforj_longitudes_barra(ref, ali_ref, &izq, &der, &pi, &pd, NULL);
    // No bounds are given here. The caller applies the marked dialog lengths afterwards, so these
    // win over the reference's.
    aliforj_cambia_longitudes_barra(izq, der, pi, pd, ali, b, CIERTO, -DBL_MAX, DBL_MAX);
}

static void pon_armado(barra_arm_t *b, int i)
{
    bararmfo_asigna_ind_diametro(armact_diametro(i), b);
    bararmfo_asigna_num_barras(armact_num_barras(i), b);
}

// One stack: the selected bars of it rewritten layer by layer, layers added
// above its last bar.
static void aplica_pila(barra_arm_t *B, ali_forj_t *ali, array_t *sel)
{
    // Sorting by layer matters: each bar is bounded by the one visited before it, and new layers
    // go above the last. The pointers are copied to a vector so that both lists can be freed
    // first.
    lista_t *l = aliforj_barras_solapadas(B, ali);
    lista_t *o = l != NULL ? l_ordenar(bararmfo_orden_capa_x, l) : NULL;
    std::vector<barra_arm_t *> pila = vector_de(o);
    if (l != NULL) l_destruir(l);
    if (o != NULL) l_destruir(o);
    if (pila.empty()) return;
    const uint8_t base = capa_base(pila);
    barra_arm_t *debajo = NULL, *ultima = NULL;
    for (barra_arm_t *b : pila) {
        const int i = b->capa - base;
        // B has already been taken out of the selection by maf_aplica, so it is known by its
        // pointer. The other selected bars are taken out here, which keeps them from being handled
        // again as the start of another stack. Unselected bars stay untouched but still bound the
        // one above.
        const BOOL elegida = b == B || maf_quita_de_seleccion(b, sel);
        if (elegida && i < ARMACT_CAPAS) {
            if (s_capa[i].cambiar) {
                // A count of 0 in a marked layer means delete. b becomes NULL so that the steps
                // below skip it.
                if (armact_num_barras(i) == 0) {
                    aliforj_borra_barra(b, ali);
                    b = NULL;
                } else {
                    pon_armado(b, i);
                }
            }
            if (b != NULL) {
                // The fit to the reference comes first because it rewrites span and lengths; the
                // marked lengths then go on top.
                if (s_capa[i].ref != NULL) maf_ajusta_a_referencia(b, s_capa[i].ref, ali, s_aliRef, sel);
                maf_aplica_longitudes(b, ali, i, debajo);
            }
        }
        // After a deletion both are NULL: the next bar has no bounds, and if the deleted bar was
        // the last of the stack, no layers are added.
        debajo = ultima = b;
    }
    if (ultima == NULL) return;
    // Starts at the first index above the top bar: a stack of one layer tries 1 and 2.
    for (int i = ultima->capa - base + 1; i < ARMACT_CAPAS; i++) {
        if (!s_capa[i].cambiar || armact_num_barras(i) == 0) continue;
        barra_arm_t *copia = bararmfo_copia(ultima);
        pon_armado(copia, i);
        bararmfo_asigna_posdib(ultima->posdib, copia);
        // The layer follows the last bar, not the index i, so layers stay consecutive. If index 1
        // is skipped and index 2 has bars, the new bar goes directly above layer 0, in layer 1.
        bararmfo_asigna_capa((uint8_t)(ultima->capa + 1), copia);
        // Inserted before the fit, which compares pointers and so spares the new bar when it
        // deletes others of its layer.
        aliforj_inserta_barra_tras(copia, ultima, ali);
        if (s_capa[i].ref != NULL) maf_ajusta_a_referencia(copia, s_capa[i].ref, ali, s_aliRef, sel);
        maf_aplica_longitudes(copia, ali, i, NULL);
        ultima = copia;
    }
}

// Empties the selection, whose array remains the caller's. Each turn extracts at least one bar,
// and aplica_pila removes the rest of its stack, so the loop ends. A bar whose alignment is not
// found is dropped.
void maf_aplica(array_t *sel, array_t *alivtas, array_t *alialvs)
{
    ali_forj_t *anterior = NULL;
    while (fil_componentes(sel) > 0) {
        barra_arm_t *B = (barra_arm_t *)fil_extraer(sel, 1);
        ali_forj_t *ali = captavt_alineacion(alivtas, alialvs, B);
        if (ali == NULL) continue;
        pua_cambia_alineacion_xor(&anterior, ali);
        aplica_pila(B, ali, sel);
    }
    // The call with NULL closes the last alignment worked on, which no later turn would do.
    pua_cambia_alineacion_xor(&anterior, NULL);
}

/* ---------------------------------------------------------------- dialog 239 */

static int16_t item_numero(int c) { return (int16_t)(5 * c); }
// Check items start at 15, four per layer: change, left, right, hook. Value item 7 (layer 1, left)
// gives 15 + 4 + 1 = 20; item 14 (layer 2, hook) gives 15 + 8 + 3 = 26.
static int16_t item_casilla(int16_t valor) { return (int16_t)(15 + 4 * (valor / 5) + (valor % 5 == 0 ? 0 : valor % 5 - 1)); }

static const char *formato(int16_t id)
{
    switch (id % 5) {
    case 0: return "%1d";
    case 4: return "%2d";
    default: return "%3d";
    }
}

// Text without digits reads as 0.
static long entero(const char *t) { return t != NULL ? strtol(t, NULL, 10) : 0; }

static void pon_valor(qdlog dlg, int16_t id, long v)
{
    char t[16];
    snprintf(t, sizeof t, formato(id), (int)v);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

// The value items: rewritten in their format; a changed value marks its
// check item, a length or hook of 0 clears it.
static int16_t cambio_valor(qdlog dlg, qitem it, qevt)
{
    if (dlg == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    // Leaves out ids outside the value items and the diameter pop-ups, which are read by their
    // selection instead.
    if (id < 0 || id >= 15 || id % 5 == 1) return 1;
    long v = entero(dlg_GetTextoItem(it));
    // The limits match the widths in formato: one digit for the count, two for hooks, three for
    // lengths. Typing 1200 as a length leaves 999.
    const long tope = id % 5 == 0 ? 9 : (id % 5 == 4 ? 99 : 999);
    v = v < 0 ? 0 : (v > tope ? tope : v);
    pon_valor(dlg, id, v);
    qitem casilla = dlg_GetItem(dlg, item_casilla(id));
    // Compared with the value last shown, so leaving a field unchanged does not mark again a box
    // the user has cleared.
    if (v != s_mostrado[id]) {
        dlg_HabilitaItem(casilla, CIERTO);
        dlg_MarcaItem(casilla, CIERTO);
    }
    // Must follow the marking above, since a change to 0 passes through both. A count of 0 keeps
    // its mark, because it asks for the layer to be deleted.
    if (v == 0 && id % 5 != 0) {
        dlg_MarcaItem(casilla, FALSO);
        dlg_HabilitaItem(casilla, FALSO);
    }
    s_mostrado[id] = v;
    dlg_RedibujaItem(dlg, casilla);
    return 1;
}

static int16_t pulsa_referencia(qdlog, qitem, qevt)
{
    dlg_TerminaDlog(RESULTADO_REFERENCIA);
    return 1;
}

// The position of a diameter index in the table's list: 255 the first, one
// not in the list the last.
static int16_t posicion_diametro(uint8_t d)
{
    const tab_diametros_t *l = diametros();
    if (l == NULL || l->numDiams == 0 || d == ARMACT_SIN_DIAMETRO) return 0;
    for (uint16_t i = 0; i < l->numDiams; i++)
        if (l->indDiam[i] == d) return (int16_t)i;
    return (int16_t)(l->numDiams - 1);
}

static void llena_diametros(qdlog dlg, int16_t id, uint8_t actual)
{
    const tab_diametros_t *l = diametros();
    const serie_diametros_t *serie = obra_diametros_barras_forjados(&vdefObra);
    // Without a diameter table the menu still gets one blank option.
    const int16_t n = (int16_t)(l != NULL && l->numDiams > 0 ? l->numDiams : 1);
    qmenu m = mnu_CreaMenu(n);
    for (int16_t i = 0; i < n; i++)
        mnu_SetOpcion(m, i, l != NULL && l->numDiams > 0 ? obra_nombre_diametro(serie, l->indDiam[i]) : "", 1);
    mnu_IniciaMenu(m, 8, 4, 0);
    pop_AsignaMenu(dlg, dlg_GetItem(dlg, id), m);
    pop_SetSeleccion(dlg, id, posicion_diametro(actual));
}

// The diameter index of a pop-up's selection, within the list.
static uint16_t diametro_elegido(qdlog dlg, int16_t id)
{
    const tab_diametros_t *l = diametros();
    if (l == NULL || l->numDiams == 0 || l->indDiam == NULL) return 0;
    // The selection is brought into the list at both ends, so a negative one gives the first
    // diameter.
    int16_t s = pop_GetSeleccion(dlg, id);
    if (s < 0) s = 0;
    if (s >= (int16_t)l->numDiams) s = (int16_t)(l->numDiams - 1);
    return l->indDiam[s];
}

static void prepara_dialogo(qdlog dlg)
{
    qstrs t = res_LeeCadenas(MAF_RECURSOS, MAF_DIALOGO, -2);   // the column headings, items 28 on
    for (uint16_t i = 0; t != NULL && i < res_NumCadenas(t); i++)
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, (int16_t)(28 + i)), res_GetCadena(t, i));
    if (t != NULL) res_LiberaCadenas(t);
    for (int16_t id = 0; id < 15; id++)
        if (id % 5 != 1) dlg_SetFuncItem(dlg_GetItem(dlg, id), cambio_valor);
    dlg_SetFuncItem(dlg_GetItem(dlg, MAF_ITEM_REFERENCIA), pulsa_referencia);
}

// Returns 0 when a reference is asked for, 1 when cancelled or not loaded, 2 when accepted. The
// dialog is read once and kept in s_dlg until the command ends or maf_reinicia runs; its items are
// refilled from s_capa and the active reinforcement at each opening.
int maf_dialogo(void)
{
    if (s_dlg == NULL) {
        s_dlg = res_LeeDialogo(MAF_RECURSOS, MAF_DIALOGO, -2);
        ASERTO_TEXTO(s_dlg != NULL, "dlg != NULL");
        if (s_dlg == NULL) return 1;
        prepara_dialogo(s_dlg);
    }
    qdlog dlg = s_dlg;
    ent_cursor_espera();
    for (int c = 0; c < ARMACT_CAPAS; c++) {
        const maf_capa_t &k = s_capa[c];
        // The order of the marks must be that of the check items, 15 + 4c onwards.
        const int16_t flags[4] = {k.cambiar, k.act_izq, k.act_der, k.act_pat};
        for (int j = 0; j < 4; j++) {
            qitem it = dlg_GetItem(dlg, (int16_t)(15 + 4 * c + j));
            dlg_HabilitaItem(it, CIERTO);
            dlg_MarcaItem(it, flags[j] != 0);
        }
        const long v[5] = {armact_num_barras(c), 0, k.izq, k.der, k.pat};
        for (int j = 0; j < 5; j++) {
            if (j == 1) continue;
            // Recorded before the dialog runs, so that only the user's changes differ from it.
            s_mostrado[5 * c + j] = v[j];
            pon_valor(dlg, (int16_t)(5 * c + j), v[j]);
        }
        llena_diametros(dlg, (int16_t)(item_numero(c) + 1), armact_diametro(c));
    }
    const int16_t r = dlg_EjecutaDlog(dlg);
    // Returns before any item is read: edits made before pressing the reference button are not
    // kept.
    if (r == RESULTADO_REFERENCIA) return 0;
    if (r != 1) return 1;
    // The field being edited when the dialog was accepted is parsed as if
    // it had been left (its check item follows it), as are the others.
    for (int16_t id = 0; id < 15; id++)
        if (id % 5 != 1) cambio_valor(dlg, dlg_GetItem(dlg, id), NULL);
    uint16_t nums[ARMACT_CAPAS], diams[ARMACT_CAPAS];
    for (int c = 0; c < ARMACT_CAPAS; c++) {
        maf_capa_t &k = s_capa[c];
        // The marks are read after the pass above, which may have set or cleared them. The values
        // come from s_mostrado, already limited to 999, so they fit in int16_t.
        k.cambiar = dlg_ItemMarcado(dlg_GetItem(dlg, (int16_t)(15 + 4 * c))) ? 1 : 0;
        k.act_izq = dlg_ItemMarcado(dlg_GetItem(dlg, (int16_t)(16 + 4 * c))) ? 1 : 0;
        k.act_der = dlg_ItemMarcado(dlg_GetItem(dlg, (int16_t)(17 + 4 * c))) ? 1 : 0;
        k.act_pat = dlg_ItemMarcado(dlg_GetItem(dlg, (int16_t)(18 + 4 * c))) ? 1 : 0;
        k.izq = (int16_t)s_mostrado[5 * c + 2];
        k.der = (int16_t)s_mostrado[5 * c + 3];
        k.pat = (int16_t)s_mostrado[5 * c + 4];
        nums[c] = (uint16_t)s_mostrado[5 * c];
        diams[c] = diametro_elegido(dlg, (int16_t)(5 * c + 1));
    }
    maf_copia_armado(nums, diams);
    return 2;
}

/* ---------------------------------------------------------------- the command */

static void resalta(const array_t *sel, const array_t *alivtas, const array_t *alialvs, BOOL si)
{
    for (int i = 1; i <= fil_componentes(sel); i++) {
        const barra_arm_t *b = (const barra_arm_t *)fil_componente(sel, i);
        pua_resalta_barra(b, captavt_alineacion(alivtas, alialvs, b), si);
    }
}

// One step of the dialog stage, called per event. With no pick awaited it runs the dialog; once a
// reference has been asked for, it reads points until one hits a bar or the pick is dropped.
// Returns 0 to go on, 1 cancelled, 2 accepted, -1 ended.
int maf_paso_dialogo(char tecla, int opcion, array_t *alivtas, array_t *alialvs)
{
    if (!s_esperando) {
        met_fin_mensaje();
        const int r = maf_dialogo();
        if (r == 0) {
            s_esperando = CIERTO;
            mens_escribe_texto(tu_texto(119));
        }
        return r;
    }
    if (opcion == -1) {
        s_esperando = FALSO;
        return -1;
    }
    punto_t p = {0, 0};
    const int16_t zona = captavt_lee_punto(&p, &tecla);
    // The point counts if typed or given in the drawing zone.
    const BOOL hay = zona == ARM_EVENTO_TECLEADO || zona == ENTE_ZONA_DIBUJO;
    if (hay && tecla == ARM_TECLA_ACEPTAR) {
        ali_forj_t *dos[2];
        array_t *alis = aliforj_array_de_alineaciones(alivtas, alivtas == NULL ? alialvs : NULL);
        ali_forj_t *ali = aliforj_dos_mas_cercanas(&p, dos, alis, NULL);
        // Frees the temporary array only; with no destructor given, the alignments survive.
        arr_DestruirPunteros(alis, NULL);
        lista_t *l = ali != NULL ? aliforj_barras_en_punto(&p, ali) : NULL;
        if (l != NULL) {
            sonido_pitido(0);
            maf_carga_referencia(l, ali);
            // The next call opens the dialog again, now with the reference's values. After a miss
            // the wait goes on.
            s_esperando = FALSO;
        } else {
            sonido_pitido(2);
        }
    } else if (tecla == ARM_TECLA_ANULAR && zona == ENTE_ZONA_DIBUJO) {
        // Dropping the pick does not cancel the command: the dialog comes back with its values
        // unchanged.
        s_esperando = FALSO;
    }
    return 0;
}

static void suelta_seleccion(array_t *alivtas, array_t *alialvs)
{
    if (s_sel == NULL) return;
    // The highlight is undone while the selection still lists the bars.
    resalta(s_sel, alivtas, alialvs, FALSO);
    captavt_libera_seleccion(s_sel);
    s_sel = NULL;
}

// The command's state machine, called per event: without s_sel it captures bars, with it the
// dialog stage runs. Option -1 ends the command and frees what it holds; after an accepted or
// cancelled dialog it returns 1 and capture starts again.
int maf_modificar(char tecla, int opcion, array_t *alivtas, array_t *alialvs)
{
    if (alivtas == NULL && alialvs == NULL) return -1;
    if (opcion == -1) {
        dlg_LiberaDlog(s_dlg);
        s_dlg = NULL;
        s_esperando = FALSO;
        suelta_seleccion(alivtas, alialvs);
        captavt_captura(tecla, -1, alivtas, alialvs, NULL);
        met_fin_mensaje();
        s_indicar = CIERTO;
        return -1;
    }
    if (s_sel == NULL) {
        if (s_indicar) {
            mens_escribe_texto(tu_texto(118));
            s_indicar = FALSO;
        }
        array_t *sel = NULL;
        const int r = captavt_captura(tecla, opcion, alivtas, alialvs, &sel);
        if (r == -1) {
            met_fin_mensaje();
            s_indicar = CIERTO;
            return -1;
        }
        if (r != 2 || sel == NULL) return 1;
        s_sel = sel;
        met_fin_mensaje();
        s_indicar = CIERTO;
        // Pointers from an earlier round may name bars deleted since. After a selection by other
        // means than one point, no layer has a reference and the dialog opens with the values last
        // used.
        for (maf_capa_t &k : s_capa) k.ref = NULL;
        if (captavt_de_un_punto()) {
            barra_arm_t *b = (barra_arm_t *)fil_componente(s_sel, 1);
            ali_forj_t *ali = captavt_alineacion(alivtas, alialvs, b);
            // A single point selects the whole stack: bars not yet in the selection are added at
            // its end, without duplicates, and the stack becomes the reference.
            lista_t *pila = ali != NULL ? aliforj_barras_solapadas(b, ali) : NULL;
            for (nodo_lista_t *n = l_primero(pila); n != NULL; n = l_siguiente(n, pila))
                if (fil_posicion(s_sel, l_dato(n)) == 0) fil_insertar(s_sel, fil_componentes(s_sel) + 1, l_dato(n));
            // Hands over the list, which is freed there.
            maf_carga_referencia(pila, ali);
        }
        resalta(s_sel, alivtas, alialvs, CIERTO);
    }
    const int r = maf_paso_dialogo(tecla, opcion, alivtas, alialvs);
    if (r == 2 || r == 1 || r == -1) {
        met_fin_mensaje();
        s_indicar = CIERTO;
        // The highlight goes before the changes, because maf_aplica empties the selection and may
        // delete its bars.
        resalta(s_sel, alivtas, alialvs, FALSO);
        if (r == 2) maf_aplica(s_sel, alivtas, alialvs);
        captavt_libera_seleccion(s_sel);
        s_sel = NULL;
    }
    return 1;
}

int maf_modificar_barras(char tecla, int opcion, void *planta)
{
    plantarm_t *pla = planta != NULL ? (plantarm_t *)planta : opfichar_grupo_abierto();
    // Works on the given floor or else the open group, with no hollow-core alignments. Without
    // either, maf_modificar gets two NULLs and returns -1.
    return maf_modificar(tecla, opcion, pla != NULL ? pla_alivtas(pla) : NULL, NULL);
}

void maf_reinicia(void)
{
    for (maf_capa_t &k : s_capa) k = maf_capa_t{};
    s_aliRef = NULL;
    dlg_LiberaDlog(s_dlg);
    s_dlg = NULL;
    // No alignments are at hand here, so the selection is freed without undoing its highlight.
    if (s_sel != NULL) captavt_libera_seleccion(s_sel);
    s_sel = NULL;
    s_esperando = FALSO;
    s_indicar = CIERTO;
}
