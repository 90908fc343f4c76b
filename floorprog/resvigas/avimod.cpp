// avimod.cpp - renumbering, joining and dividing beam alignments (see avimod.h).
#include "avimod.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "aliviga.h"
#include "alivigas.h"
#include "apoyo.h"
#include "array.h"
#include "avi.h"
#include "desrot.h"
#include "bucledlg.h"
#include "bmpmmn.h"
#include "cursores.h"
#include "dibicon.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "listas.h"
#include "mensajes.h"
#include "menutext.h"
#include "opcentor.h"
#include "planta.h"
#include "primitiv.h"
#include "rcpmueve.h"
#include "rcpopc.h"
#include "recurgen.h"
#include "sonido.h"
#include "trozovig.h"
#include "undoredo.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"
#include "vplan.h"

// Lets the user renumber, join and divide alignments by editing the floor's alignment array and
// each beam's back pointer to its alignment. An option wraps the floor in a dgen_t and passes its
// callbacks to opcsel_opcion_seleccion or opcmue_opcion_mover; the callbacks unpack the floor,
// turn the picked point into an alignment and call the function that edits. avi's selection and
// capture pointers record what is lit on screen, so pointer and highlight have to change together.
// Edits that move, add or remove a position repeat the change in the label table and empty the
// undo stack.
#define MODULO_FUENTE "avimod"
#define TIPO_PLANTA "struct planta_uni_t *"
#define RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// Counts from 1, and can stand one past the last alignment when a run completes: with 8 alignments
// it ends at 9. avi_pide_numero_alineacion brings such a value back to 1.
int16_t vdefNAli = 1;
// Upper bound that func_numero applies. It holds the real count only while
// avi_pide_numero_alineacion runs; INT_MAX the rest of the time means no upper bound.
static int s_numero_alineaciones_planta = INT_MAX;
// Either NULL or the address of s_punto, so it also serves as the flag that the scissors are
// shown.
static const punto_t *s_punto_division = NULL;
static punto_t s_punto;

static qdlog s_dlg_numero = NULL;   // the number dialog, loaded once and kept
static icono_mmn_t *s_manejador_icono = NULL;   // the scissors while the divide option runs

static int16_t func_numero(qdlog d, qitem it, qevt);

// Drops the division point without toggling the scissors off the screen or restoring the cursor,
// unlike quita_tijeras.
void avimod_reinicia(void)
{
    if (s_dlg_numero != NULL) dlg_LiberaDlog(s_dlg_numero);
    s_dlg_numero = NULL;
    vdefNAli = 1;
    s_numero_alineaciones_planta = INT_MAX;
    s_punto_division = NULL;
    if (s_manejador_icono != NULL) dic_LiberaIcono(s_manejador_icono);
    s_manejador_icono = NULL;
}

/* ---------------------------------------------------------------- the scissors */

const punto_t *avi_punto_division(void) { return s_punto_division; }

// Draws and erases with the same code, so calls must come in pairs with the point and the view
// unchanged between them. The cursor is set before the picture is tested, so the division point is
// still signalled when the icon could not be loaded.
void avi_conmuta_tijeras(void)
{
    if (s_punto_division == NULL) return;
    cur_PonCursor(CUR_PIXEL);
    if (s_manejador_icono == NULL || s_manejador_icono->lpmmn == NULL || d_XSIZE() <= 0) return;
    double x, y;
    // When no position is obtained nothing is drawn; the matching erase call, with the same point
    // and view, leaves here too and the pairing holds.
    if (!dic_PosicionIcono(&x, &y, s_punto_division->x, s_punto_division->y, AVI_ANCHO_TIJERAS, AVI_ALTO_TIJERAS))
        return;
    d_ClipPantalla();
    bmc_DibujaXor(s_manejador_icono->lpmmn, (int16_t)x, (int16_t)y);
}

void avi_olvida_tijeras(void)
{
    if (s_punto_division == NULL) return;
    s_punto_division = NULL;
    cur_PonCursor(CUR_CRUZ);
}

static void quita_tijeras(void)
{
    // Has to come before the point is forgotten: with s_punto_division NULL the toggle does
    // nothing and the scissors would stay on screen.
    avi_conmuta_tijeras();
    avi_olvida_tijeras();
}

static void pon_tijeras(const punto_t *p)
{
    // Keeps a copy, so the later erase uses the coordinates of the drawing whatever happens to the
    // caller's point. Scissors already shown must be taken off first, since this overwrites the
    // point needed to erase them.
    s_punto = *p;
    s_punto_division = &s_punto;
    avi_conmuta_tijeras();
}

static planta_uni_t *planta_de(void *datos)
{
    // The type text must be the one given to dgen_crea by the options, hence the shared
    // TIPO_PLANTA. A NULL datos gives a NULL floor.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static uint32_t num_alineaciones(const planta_uni_t *planta)
{
    return planta != NULL ? arr_GetNumElementos(pl_alivigas(planta)) : 0;
}

static aliviga_t *alineacion(uint32_t n, const planta_uni_t *planta)   // 1-based
{
    // Gives NULL for 0, for a number past the end and for a NULL floor, whose count is 0. With 3
    // alignments, n = 3 reads index 2 and n = 4 gives NULL.
    return n >= 1 && n <= num_alineaciones(planta) ? (aliviga_t *)arr_GetPuntero(pl_alivigas(planta), n - 1) : NULL;
}

static aliviga_t *alineacion_en(const punto_t *p, planta_uni_t *planta)
{
    // A pick finds the nearest beam and then follows its back pointer, which is why joining and
    // dividing must reassign that pointer in the beams that change alignment.
    viga_t *vi = p != NULL ? vi_viga_mas_cercana(p, pl_vigas(planta), 0) : NULL;
    return vi != NULL ? (aliviga_t *)vi_aliviga(vi) : NULL;
}

static uint32_t num_vigas(const aliviga_t *al) { return al != NULL ? arr_GetNumElementos(alvi_vigas(al)) : 0; }

static void mensaje_numero(const char *clave, int n)
{
    char *f = msg_expande(clave);
    char t[128];
    // The expanded message is itself the format, so its text must hold one int conversion. A bare
    // number is shown when the message can't be expanded.
    snprintf(t, sizeof t, f != NULL ? f : "%d", n);
    if (f != NULL) msg_libera(f);
    met_info2(t, NULL);
}

// The floor's beam pointers of an alignment again, where the floor-entry
// mode keeps them.
static void refresca_punteros(aliviga_t *al, planta_uni_t *planta)
{
    // Called for its effect on the alignment's stored pointers; the array it returns is not needed
    // and is destroyed at once. Alignments without stored pointers are left without them.
    if (al != NULL && al->punteros_vigas != NULL)
        arr_DestruirPunteros(alvi_resuelve_vigas(al, pl_vigas(planta), CIERTO), NULL);
}

/* ---------------------------------------------------------------- the number dialog */

static int16_t func_numero(qdlog d, qitem it, qevt)
{
    // Brings the typed text into 1 .. s_numero_alineaciones_planta and writes it back. Empty or
    // non-numeric text reads as 0 and becomes 1; with a limit of 12, "40" becomes " 12".
    const char *t = dlg_GetTextoItem(it);
    int v = t != NULL ? atoi(t) : 0;
    if (v <= 0) v = 1;
    if (v > s_numero_alineaciones_planta) v = s_numero_alineaciones_planta;
    char b[16];
    snprintf(b, sizeof b, "%3d", v);
    dlg_SetTextoItem(d, it, b);
    return 0;
}

qdlog avi_prepara_dialogo_numero(void)
{
    if (s_dlg_numero != NULL) return s_dlg_numero;
    s_dlg_numero = res_LeeDialogo(RECURSOS, AVI_DIALOGO_NUMERO, -2);
    // Item 3 is disabled below, so a dialog without it is rejected. The pointer goes back to NULL,
    // and the next call tries to load again.
    if (s_dlg_numero != NULL && dlg_GetItem(s_dlg_numero, 3) == NULL) {
        ERROR_INTERNO();   // a resource of another layout
        dlg_LiberaDlog(s_dlg_numero);
        s_dlg_numero = NULL;
    }
    if (s_dlg_numero != NULL) {
        dlg_SetFuncItem(dlg_GetItem(s_dlg_numero, 0), func_numero);
        dlg_HabilitaItem(dlg_GetItem(s_dlg_numero, 3), FALSO);
    }
    return s_dlg_numero;
}

int16_t avi_pide_numero_alineacion(array_t *alivigas, char *texto)
{
    // Must be set before func_numero can run, and every path reaches the reset to INT_MAX at the
    // end. The result is 0 when the floor has no alignments, the dialog is missing or the user
    // does not accept.
    s_numero_alineaciones_planta = (int)arr_GetNumElementos(alivigas);
    // The remembered number may come from a finished run or a larger floor: 9 on a floor with 8
    // alignments starts again at 1.
    if (vdefNAli < 1 || vdefNAli > s_numero_alineaciones_planta) vdefNAli = 1;
    qdlog d = avi_prepara_dialogo_numero();
    int16_t r = 0;
    if (d != NULL && s_numero_alineaciones_planta > 0) {
        char b[16];
        snprintf(b, sizeof b, "%3d", (int)vdefNAli);
        qitem it = dlg_GetItem(d, 0);
        dlg_SetTextoItem(d, it, b);
        r = dlg_EjecutaDlog(d) == 1 ? 1 : 0;
        if (r) {
            // Called directly so that the bounds do not depend on the dialog having run the item's
            // callback. The rewritten text may start with blanks, which atoi skips.
            func_numero(d, it, NULL);   // the typed text within its bounds
            const int v = atoi(dlg_GetTextoItem(it));
            ASERTO_TEXTO(v >= 1 && v <= s_numero_alineaciones_planta,
                         "vdefNAli >= 1 && vdefNAli <= s_numero_alineaciones_planta");
            if (v >= 1 && v <= s_numero_alineaciones_planta) vdefNAli = (int16_t)v;
            // The caller's buffer must have room for 16 characters.
            if (texto != NULL) snprintf(texto, 16, "%3d", (int)vdefNAli);
        }
    }
    s_numero_alineaciones_planta = INT_MAX;
    return r;
}

/* ---------------------------------------------------------------- renumbering */

BOOL avi_asigna_numero(aliviga_t *avi, planta_uni_t *planta)
{
    // Swaps two array positions, so no other alignment changes number. With 5 alignments, vdefNAli
    // 2 and number 4 picked, indices 1 and 3 are exchanged and the next number is 3. Picking an
    // alignment numbered earlier in the run takes its number away again.
    aliviga_t **sel = avi_ref_seleccion();
    const int k = avi_numero_alineacion(avi, planta);
    if (avi == NULL || k == 0) {
        sonido_pitido(2);
        return FALSO;
    }
    met_fin_mensaje();
    // The selection is the alignment that held the number being given; its highlight goes off
    // before *sel moves on to the next holder.
    avi_dibuja(*sel, planta);
    sonido_pitido(0);
    array_t *a = pl_alivigas(planta);
    const int n = vdefNAli;
    // An alignment that already has the number needs no swap, and the undo stack is then kept; the
    // number still advances.
    if (k != n && n >= 1 && (uint32_t)n <= num_alineaciones(planta)) {
        // Must precede desrot_intercambia_porticos, which alters the table being kept aside.
        avi_guarda_rotulos(planta);
        aliviga_t *actual = (aliviga_t *)arr_GetPuntero(a, (uint32_t)(n - 1));
        arr_SetPuntero(a, (uint32_t)(n - 1), avi);
        arr_SetPuntero(a, (uint32_t)(k - 1), actual);
        // Uses the same two 0-based positions as the array swap, so that each alignment keeps its
        // own label displacements.
        desrot_intercambia_porticos(pl_obra(planta), pl_nGrupo_planta(planta), (uint16_t)(n - 1), (uint16_t)(k - 1));
        unre_vacia_pila();
    }
    pl_asigna_hayCambios(planta, 1);
    vdefNAli++;
    // Past the last number the selection becomes NULL while the result is CIERTO; numerar_pulsa
    // and numerar_numero read that pair as the signal to finish.
    if ((uint32_t)vdefNAli > num_alineaciones(planta)) {
        *sel = NULL;
        return CIERTO;
    }
    *sel = alineacion((uint32_t)vdefNAli, planta);
    avi_dibuja(*sel, planta);
    mensaje_numero("#1365#", vdefNAli);
    return CIERTO;
}

static void numerar_inicio(rcpOpc *rcp, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    aliviga_t **sel = avi_ref_seleccion();
    ASERTO_TEXTO(*sel == NULL, "aliSel == NULL");
    rcpopc_EsperaMagnitudCalculadora(rcp);
    // A cancelled dialog or a floor without alignments ends the option before anything is lit.
    if (planta != NULL && avi_pide_numero_alineacion(pl_alivigas(planta), NULL) && vdefNAli >= 1 &&
        (uint32_t)vdefNAli <= num_alineaciones(planta)) {
        mensaje_numero("#1365#", vdefNAli);
        *sel = alineacion((uint32_t)vdefNAli, planta);
        avi_dibuja(*sel, planta);
    } else {
        rcpopc_Finalizar(rcp);
    }
}

static int16_t numerar_fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    avi_termina_opcion(planta_de(datos));
    return 1;
}

static void numerar_pulsa(rcpOpc *rcp, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL) return;
    if (avi_asigna_numero(alineacion_en(punto, planta), planta) && *avi_ref_seleccion() == NULL)
        rcpopc_Finalizar(rcp);
}

static void numerar_numero(rcpOpc *rcp, void *datos, void *, double m)
{
    planta_uni_t *planta = planta_de(datos);
    // Written as a negated range so that NaN is refused too, and so that the conversion to int
    // can't overflow. Fractions are cut: 3.7 picks alignment 3.
    if (planta == NULL || !(m > -1e9 && m < 1e9)) return;
    const int n = (int)m;
    // A typed number outside the floor's range is ignored in silence, while a click that finds no
    // alignment beeps.
    if (n < 1 || (uint32_t)n > num_alineaciones(planta)) return;
    if (avi_asigna_numero(alineacion((uint32_t)n, planta), planta) && *avi_ref_seleccion() == NULL)
        rcpopc_Finalizar(rcp);
}

// The capture follows the cursor in the drawing area; excluido (the
// selection) is never captured; admite, when given, says which alignments
// may light up.
static void captura(const punto_t *punto, planta_uni_t *planta, aliviga_t *excluido,
                    BOOL (*admite)(aliviga_t *, aliviga_t *, planta_uni_t *))
{
    // *cap is what is lit as captured: the old one is toggled off before the pointer changes and
    // the new one toggled on after. Leaving the drawing area clears the capture.
    aliviga_t **cap = avi_ref_capturada();
    if (planta == NULL) return;
    if (menu_zona_pulsacion() != 1 || punto == NULL) {
        avi_dibuja(*cap, planta);
        *cap = NULL;
        return;
    }
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), 0);
    // With no beam found the previous capture stays lit.
    if (vi == NULL) return;
    aliviga_t *r = (aliviga_t *)vi_aliviga(vi);
    // Staying on the same alignment must do nothing; another toggle would put its highlight out.
    if (r == *cap) return;
    avi_dibuja(*cap, planta);
    *cap = NULL;
    if (r == NULL || r == excluido) return;
    // The filter receives the selection first and the candidate second. By now the old capture is
    // off, so a refused candidate leaves nothing captured.
    if (admite != NULL && !admite(excluido, r, planta)) return;
    *cap = r;
    avi_dibuja(r, planta);
}

static void numerar_cursor(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    captura(punto, planta_de(datos), *avi_ref_seleccion(), NULL);
}

int avi_opcion_numerar(char tecla, int opcion, planta_uni_t *planta)
{
    // The wrapper lives for this one call; the callbacks receive it as datos and unpack it with
    // planta_de.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, numerar_inicio, numerar_fin,
                                          numerar_pulsa, NULL, numerar_cursor, numerar_numero, NULL, NULL);
    dgen_libera(&d);
    return r;
}

/* ---------------------------------------------------------------- joining */

// The junction of ali1 and ali2 (case 1 to 4, 0 none) and its two supports.
static int union_de(aliviga_t *ali1, aliviga_t *ali2, apoyo_t **ap1, apoyo_t **ap2, planta_uni_t *planta)
{
    // Only reads the floor, so it can run on each cursor move. An alignment can't join itself, and
    // an empty one has no end beams to compare.
    if (ali1 == NULL || ali2 == NULL || ali1 == ali2 || num_vigas(ali1) == 0 || num_vigas(ali2) == 0) return 0;
    viga_t *F1 = alvi_viga(0, ali1, planta), *L1 = alvi_viga((uint16_t)(num_vigas(ali1) - 1), ali1, planta);
    viga_t *F2 = alvi_viga(0, ali2, planta), *L2 = alvi_viga((uint16_t)(num_vigas(ali2) - 1), ali2, planta);
    if (F1 == NULL || L1 == NULL || F2 == NULL || L2 == NULL) return 0;
    obra_t *obra = pl_obra(planta);
    // Both sides are reduced to 0 or 1 before comparing, since the calls may return different
    // non-zero values for true.
    if ((vi_es_viga_cimentacion(F1, obra) != 0) != (vi_es_viga_cimentacion(F2, obra) != 0)) return 0;
    apoyo_t *O1 = NULL, *E1 = NULL, *O2 = NULL, *E2 = NULL;
    alvi_apoyos_extremos(&O1, &E1, ali1, planta);
    alvi_apoyos_extremos(&O2, &E2, ali2, planta);
    if (O1 == NULL || E1 == NULL || O2 == NULL || E2 == NULL) return 0;
    // Order fixes the case number: 1 start of ali1 with end of ali2, 2 both starts, 3 end of ali1
    // with start of ali2, 4 both ends. If the alignments meet at both ends, the first match wins.
    struct {
        apoyo_t *a;
        viga_t *va;
        apoyo_t *b;
        viga_t *vb;
    } casos[] = {{O1, F1, E2, L2}, {O1, F1, O2, F2}, {E1, L1, O2, F2}, {E1, L1, E2, L2}};
    for (int c = 0; c < 4; c++)
        if (alvi_igual_apoyo(casos[c].a, casos[c].va, casos[c].b, casos[c].vb, planta)) {
            *ap1 = casos[c].a;
            *ap2 = casos[c].b;
            return c + 1;
        }
    return 0;
}

BOOL avi_se_pueden_unir(aliviga_t **aliO, aliviga_t **aliE, BOOL *o, BOOL *e, aliviga_t *ali1, aliviga_t *ali2,
                        planta_uni_t *planta)
{
    // The four outputs are cleared first, so they hold NULL and FALSO when the alignments do not
    // meet.
    const BOOL todos = aliO != NULL && aliE != NULL && o != NULL && e != NULL;
    ASERTO_TEXTO(todos || (aliO == NULL && aliE == NULL && o == NULL && e == NULL), "aliO && aliE && o && e");
    if (todos) {
        *aliO = *aliE = NULL;
        *o = *e = FALSO;
    }
    apoyo_t *a = NULL, *b = NULL;
    const int caso = union_de(ali1, ali2, &a, &b, planta);
    if (caso == 0) return FALSO;
    if (todos) {
        // Puts the two junction ends side by side. With ali1 = A B C and ali2 = D E, the merged
        // orders are: case 1 D E A B C, case 2 C B A D E, case 3 A B C D E, case 4 A B C E D.
        switch (caso) {
        case 1: *aliO = ali2, *o = CIERTO, *aliE = ali1, *e = CIERTO; break;
        case 2: *aliO = ali1, *o = FALSO, *aliE = ali2, *e = CIERTO; break;
        case 3: *aliO = ali1, *o = CIERTO, *aliE = ali2, *e = CIERTO; break;
        default: *aliO = ali1, *o = CIERTO, *aliE = ali2, *e = FALSO; break;
        }
    }
    return CIERTO;
}

// The junction's two supports given one trimmer reference: the smaller text.
static void iguala_referencias(apoyo_t *ap1, apoyo_t *ap2)
{
    // Nothing to do unless the junction rests on a beam and the two supports are different ones.
    if (ap1 == NULL || ap2 == NULL || ap_tipo(ap1) != APO_VIGA || ap_igual_apoyo(ap1, ap2)) return;
    ref_brochal_t *r1 = ap_referencia(ap1), *r2 = ap_referencia(ap2);
    if (r1 == NULL || r2 == NULL) return;
    // Text order, not numeric: between "B2" and "B10" the smaller is "B10".
    const int c = strcmp(r1->texto, r2->texto);
    // The text is copied out first, so that the argument does not point into a support's own
    // reference while references are being assigned.
    char t[sizeof r1->texto];
    if (c < 0) {
        snprintf(t, sizeof t, "%s", r1->texto);
        ap_asigna_referencia(t, ap2);
    } else if (c > 0) {
        snprintf(t, sizeof t, "%s", r2->texto);
        ap_asigna_referencia(t, ap1);
    } else {
        snprintf(t, sizeof t, "%s", r1->texto);
        ap_asigna_referencia(t, ap2);
    }
}

static void anyade_entradas(array_t *dest, const aliviga_t *al, BOOL adelante)
{
    const array_t *v = alvi_vigas(al);
    const uint32_t n = arr_GetNumElementos(v);
    // Backwards, three entries are taken as 2, 1, 0. Only the order in the list changes; the beams
    // themselves are not turned round.
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(dest, arr_GetPuntero(v, adelante ? i : n - 1 - i));
}

int avi_unir(aliviga_t *ali1, aliviga_t *ali2, planta_uni_t *planta)
{
    // ali1 is the object that survives, even when the beams of ali2 come first. Both must be lit
    // on entry, because both are toggled off here. Afterwards ali2 is freed, and the caller must
    // drop every pointer to it.
    aliviga_t *aliO = NULL, *aliE = NULL;
    BOOL o = FALSO, e = FALSO;
    if (!avi_se_pueden_unir(&aliO, &aliE, &o, &e, ali1, ali2, planta)) return 0;
    apoyo_t *a = NULL, *b = NULL;
    // Asked again to obtain the two supports; nothing has changed since the test, so it finds the
    // same case.
    union_de(ali1, ali2, &a, &b, planta);
    iguala_referencias(a, b);
    // Toggled before the lists change: afterwards ali1 would also cover the beams of ali2 and the
    // highlights would not cancel.
    avi_dibuja(ali1, planta);
    avi_dibuja(ali2, planta);
    array_t *nuevas = arr_CrearPunteros();
    // One of aliO and aliE is ali1 itself, so the merged list is built apart, while ali1->vigas
    // still holds its old entries.
    anyade_entradas(nuevas, aliO, o);
    anyade_entradas(nuevas, aliE, e);
    array_t *viejas = ali1->vigas;
    ali1->vigas = nuevas;
    // Points every beam of the merged list at ali1, so that picks on the beams of ali2 no longer
    // lead to the freed alignment.
    for (uint32_t i = 0; i < arr_GetNumElementos(nuevas); i++) {
        viga_t *vi = alvi_viga((uint16_t)i, ali1, planta);
        if (vi != NULL) vi_asigna_aliviga(ali1, vi);
    }
    if (viejas != NULL) arr_DestruirPunteros(viejas, NULL);
    // The calculated data belonged to ali1 with its former beams.
    alvi_libera_datos(ali1);
    alvi_libera(ali2);
    refresca_punteros(ali1, planta);
    return 1;
}

static BOOL se_pueden_unir(aliviga_t *a, aliviga_t *b, planta_uni_t *planta)
{
    return avi_se_pueden_unir(NULL, NULL, NULL, NULL, a, b, planta);
}

static void unir_inicio(rcpOpc *, vplan_salida_t *, void *, void *) { avi_mensaje("#1362#"); }

static int16_t unir_fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    avi_termina_opcion(planta_de(datos));
    return 1;
}

static int16_t unir_primera(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    aliviga_t **sel = avi_ref_seleccion(), **cap = avi_ref_capturada();
    ASERTO_TEXTO(*sel == NULL, "aliSel == NULL");
    aliviga_t *al = planta != NULL ? alineacion_en(punto, planta) : NULL;
    if (al == NULL) {
        sonido_pitido(2);
        return 0;
    }
    sonido_pitido(0);
    if (*cap != al) {   // the capture's highlight becomes the selection's
        avi_dibuja(*cap, planta);
        avi_dibuja(al, planta);
    }
    *sel = al;
    *cap = NULL;
    avi_mensaje("#1363#");
    return 1;
}

static int16_t unir_segunda(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    aliviga_t **sel = avi_ref_seleccion(), **cap = avi_ref_capturada();
    if (planta == NULL || *sel == NULL) return 0;
    sonido_pitido(0);
    aliviga_t *r = alineacion_en(punto, planta);
    if (r == NULL || r == *sel) {
        sonido_pitido(2);
        return 0;
    }
    // Tested before anything is altered, so a refused pick leaves the floor, the undo stack and
    // the label table as they were.
    if (!se_pueden_unir(*sel, r, planta)) {
        di_DlogError("#849#", 0);
        return 0;   // the selection stays
    }
    // Both positions are read before the join, because r is freed by it and could not be looked up
    // afterwards.
    const int posR = avi_numero_alineacion(r, planta), posSel = avi_numero_alineacion(*sel, planta);
    if (*cap == r) *cap = NULL;   // its highlight goes with the join
    else avi_dibuja(r, planta);   // lit, so that the join takes both off
    avi_unir(*sel, r, planta);
    pl_asigna_hayCambios(planta, 1);
    unre_vacia_pila();
    avi_guarda_rotulos(planta);
    obra_t *obra = pl_obra(planta);
    const uint16_t g = pl_nGrupo_planta(planta);
    // The survivor's entry is annulled before the other is deleted, because deletion shifts the
    // later ones. With posSel 5 and posR 2, index 4 is still right here; after the deletion that
    // entry would be at index 3.
    desrot_anula_portico(obra, g, (uint16_t)(posSel - 1));
    desrot_borra_portico(obra, g, (uint16_t)(posR - 1));
    // Removes the entry of the freed alignment at the position just deleted from the label table,
    // so later alignments go down one number in both.
    arr_BorrarPuntero(pl_alivigas(planta), (uint32_t)(posR - 1));
    *sel = NULL;
    avi_mensaje("#1362#");
    return 1;
}

static void unir_cursor(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    aliviga_t *sel = *avi_ref_seleccion();
    // Before the first pick any alignment may light up; once there is a selection, only those that
    // can be joined to it.
    captura(punto, planta_de(datos), sel, sel != NULL ? se_pueden_unir : NULL);
}

static int16_t unir_boton2_sin(rcpOpc *, vplan_salida_t *, void *, void *)
{
    ASERTO_TEXTO(*avi_ref_seleccion() == NULL, "aliSel == NULL");
    return 1;   // ends
}

static int16_t unir_boton2_con(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    aliviga_t **sel = avi_ref_seleccion();
    // Drops the first pick and asks for it again; the same button ends the option when nothing is
    // selected.
    avi_dibuja(*sel, planta);
    *sel = NULL;
    avi_mensaje("#1362#");
    return 1;
}

int avi_opcion_unir(char tecla, int opcion, planta_uni_t *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcmue_opcion_mover(vplan_salida_actual(), tecla, opcion, d, unir_inicio, unir_fin, NULL,
                                      unir_primera, unir_segunda, unir_cursor, unir_cursor, NULL, unir_boton2_sin,
                                      unir_boton2_con, NULL, NULL);
    dgen_libera(&d);
    return r;
}

/* ---------------------------------------------------------------- dividing */

BOOL avi_apoyo_division(apoyo_t **ap, apoyo_t **apO, viga_t **viO, const punto_t *punto, viga_t *vi,
                        planta_uni_t *planta)
{
    *ap = *apO = NULL;
    *viO = NULL;
    aliviga_t *al = vi != NULL ? (aliviga_t *)vi_aliviga(vi) : NULL;
    // A single beam has no inner support at which to cut.
    if (al == NULL || num_vigas(al) < 2 || punto == NULL) return FALSO;
    apoyo_t *mejor = NULL;
    double dmin = 0;
    const uint16_t nt = vi_num_trozos_viga(vi);
    // Visits the nt + 1 supports of nt sections: with 3 sections, i = 0 to 2 take the origins and
    // i = 3 takes the end of the last one. A beam without sections skips the loop and is refused
    // below.
    for (uint16_t i = 0; i <= nt && nt > 0; i++) {
        trozo_viga_t *t = vi_trozo_viga(i < nt ? i : (uint16_t)(nt - 1), vi);
        apoyo_t *a = i < nt ? t->apOrg : t->apExt;
        const punto_t *p = ap_punto(a);
        const double dx = p->x - punto->x, dy = p->y - punto->y, d = dx * dx + dy * dy;
        // Squared distances are enough to compare, and a tie keeps the earlier support.
        if (mejor == NULL || d < dmin) {
            mejor = a;
            dmin = d;
        }
    }
    // If the nearest support is an inner one of the beam the cut is refused, not moved to the
    // closer end, because a beam can't be split between two alignments.
    if (mejor == NULL || !(ap_igual_apoyo(mejor, vi_apoyo_origen(vi)) || ap_igual_apoyo(mejor, vi_apoyo_extremo(vi))))
        return FALSO;
    apoyo_t *o = NULL, *e = NULL;
    alvi_apoyos_extremos(&o, &e, al, planta);
    viga_t *primera = alvi_viga(0, al, planta), *ultima = alvi_viga((uint16_t)(num_vigas(al) - 1), al, planta);
    // Cutting at a free end would leave one part without beams.
    if (alvi_igual_apoyo(o, primera, mejor, vi, planta) || alvi_igual_apoyo(e, ultima, mejor, vi, planta))
        return FALSO;
    *ap = mejor;
    *apO = o;
    *viO = primera;
    return CIERTO;
}

aliviga_t *avi_dividir(const punto_t *punto, viga_t *vi, planta_uni_t *planta)
{
    apoyo_t *ap = NULL, *apO = NULL;
    viga_t *viO = NULL;
    if (!avi_apoyo_division(&ap, &apO, &viO, punto, vi, planta)) return NULL;
    aliviga_t **cap = avi_ref_capturada();
    // Scissors and highlight go off while the alignment still has all its beams; toggling after
    // the split would erase only part of it.
    quita_tijeras();
    avi_dibuja(*cap, planta);
    *cap = NULL;
    aliviga_t *al = (aliviga_t *)vi_aliviga(vi);
    const uint32_t n = num_vigas(al);
    // Walks from the free start, taking as far support the end of each beam that is not the
    // previous junction, since beams may be stored in either direction. k becomes the number of
    // beams that stay: cutting A B C D between B and C stops at i = 1 with k = 2.
    apoyo_t *prev = apO;
    viga_t *viPrev = viO;
    uint32_t k = 0;
    for (uint32_t i = 0; i < n; i++) {
        viga_t *v = alvi_viga((uint16_t)i, al, planta);
        if (v == NULL) break;
        apoyo_t *lejos = NULL;
        if (alvi_igual_apoyo(prev, viPrev, vi_apoyo_origen(v), v, planta)) lejos = vi_apoyo_extremo(v);
        else lejos = vi_apoyo_origen(v);
        prev = lejos;
        viPrev = v;
        // ap belongs to vi, which may lie on either side of the cut, so the junction is also
        // compared as seen from the two beams.
        if (ap_igual_apoyo(lejos, ap) || alvi_igual_apoyo(lejos, v, ap, vi, planta)) {
            k = i + 1;
            break;
        }
    }
    // 0 means the support was not reached and n that nothing would lie beyond it. The lists are
    // still untouched, though the highlight and scissors are already off.
    if (k == 0 || k >= n) {
        if (getenv("VELKTEST") != NULL || getenv("ENPRUEBA") != NULL) di_DlogInfo("ERROR en avi_dividir");
        return NULL;
    }
    // The new alignment is not in the floor's array yet; the caller adds it and updates the label
    // table.
    aliviga_t *nueva = alvi_crea(FALSO);
    array_t *primeras = arr_CrearPunteros(), *resto = arr_CrearPunteros();
    const array_t *v = alvi_vigas(al);
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(i < k ? primeras : resto, arr_GetPuntero(v, i));
    array_t *viejas = al->vigas;
    al->vigas = primeras;
    nueva->vigas = resto;
    if (viejas != NULL) arr_DestruirPunteros(viejas, NULL);
    // Only the beams that moved need a new back pointer; the first k still belong to al.
    for (uint32_t i = 0; i < arr_GetNumElementos(resto); i++) {
        viga_t *w = alvi_viga((uint16_t)i, nueva, planta);
        if (w != NULL) vi_asigna_aliviga(nueva, w);
    }
    // The old alignment tells whether stored pointers are in use, since the new one has none to
    // test yet.
    if (al->punteros_vigas != NULL) {
        refresca_punteros(al, planta);
        arr_DestruirPunteros(alvi_resuelve_vigas(nueva, pl_vigas(planta), CIERTO), NULL);
    }
    return nueva;
}

static void dividir_inicio(rcpOpc *, vplan_salida_t *, void *, void *)
{
    avi_mensaje("#1364#");
    ASERTO_TEXTO(s_manejador_icono == NULL, "s_manejador_icono == NULL");
    if (s_manejador_icono != NULL) dic_LiberaIcono(s_manejador_icono);
    s_manejador_icono = dic_CreaIcono(AVI_ICONO_TIJERAS);
}

static int16_t dividir_fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    // Needs the picture to still be loaded: once it is freed, the toggle draws nothing and the
    // scissors would remain on screen.
    quita_tijeras();
    if (s_manejador_icono != NULL) dic_LiberaIcono(s_manejador_icono);
    s_manejador_icono = NULL;
    avi_termina_opcion(planta_de(datos));
    return 1;
}

static void dividir_cursor(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    planta_uni_t *planta = planta_de(datos);
    aliviga_t **cap = avi_ref_capturada();
    if (planta == NULL) return;
    if (menu_zona_pulsacion() != 1 || punto == NULL) {
        quita_tijeras();
        avi_dibuja(*cap, planta);
        *cap = NULL;
        return;
    }
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), 0);
    if (vi == NULL) return;
    apoyo_t *ap = NULL, *apO = NULL;
    viga_t *viO = NULL;
    aliviga_t *r = (aliviga_t *)vi_aliviga(vi);
    if (avi_apoyo_division(&ap, &apO, &viO, punto, vi, planta)) {
        // Same alignment and same cut point: leaving here avoids redrawing on every small cursor
        // move.
        if (r == *cap && s_punto_division != NULL && p_igual(s_punto_division, ap_punto(ap))) return;
        // The old scissors must go before pon_tijeras overwrites their point.
        quita_tijeras();
        avi_dibuja(*cap, planta);
        *cap = r;
        avi_dibuja(r, planta);
        pon_tijeras(ap_punto(ap));
    } else {
        quita_tijeras();
        avi_dibuja(*cap, planta);
        *cap = NULL;
    }
}

static void dividir_pulsa(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    aliviga_t **sel = avi_ref_seleccion();
    viga_t *q = planta != NULL && punto != NULL ? vi_viga_mas_cercana(punto, pl_vigas(planta), 0) : NULL;
    aliviga_t *al = q != NULL ? (aliviga_t *)vi_aliviga(q) : NULL;
    if (al == NULL) {
        sonido_pitido(2);
        return;
    }
    *sel = al;
    // Count before the new alignment is added, which is also the 0-based index it will get.
    const uint32_t antes = num_alineaciones(planta);
    aliviga_t *r = avi_dividir(punto, q, planta);
    // NULL covers a single-beam alignment, a pick nearest to an inner support of the beam and a
    // pick at a free end.
    if (r == NULL) {
        di_DlogError("#850#", 0);
        avi_mensaje("#1364#");
        *sel = NULL;
        return;
    }
    pl_asigna_hayCambios(planta, 1);
    unre_vacia_pila();
    avi_guarda_rotulos(planta);
    // The calculated results were for the undivided alignment.
    alvi_libera_datos(al);
    obra_t *obra = pl_obra(planta);
    const uint16_t g = pl_nGrupo_planta(planta);
    desrot_anula_portico(obra, g, (uint16_t)(avi_numero_alineacion(al, planta) - 1));
    // The label table may have fewer entries than the floor has alignments, so the index is
    // limited to its length: with antes 6 and 4 entries, the new one goes in at 4.
    desrot_inserta_portico(obra, g, (uint16_t)std::min<uint32_t>(antes, desrot_num_porticos(obra, g)), 1);
    // Added at the end, so that existing alignments keep their numbers.
    arr_AnyadirPuntero(pl_alivigas(planta), r);
    sonido_pitido(0);
    *sel = NULL;
}

int avi_opcion_dividir(char tecla, int opcion, planta_uni_t *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, dividir_inicio, dividir_fin,
                                          dividir_pulsa, NULL, dividir_cursor, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}
