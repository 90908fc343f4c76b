// opmminvi.cpp - the minimum moments of beams (see opmminvi.h).
//
// Module state: s_a, the settings of the run.
#define MODULO_FUENTE "opmminvi (UNIDIR)"

#include "opmminvi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "calcula.h"
#include "dialogos.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "dlginfo.h"
#include "listas.h"
#include "opcentor.h"
#include "planta.h"
#include "recurgen.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkdgen.h"
#include "viga.h"
#include "vigageo.h"
#include "vigopc.h"
#include "vplan.h"

// The resource file that opmminvi_prepara_dialogo reads dialog 250 from.
#define OPMMINVI_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
// The type name goes in with the floor in seleccion and is asked for again in planta_de, so both
// must use this one macro.
#define TIPO_PLANTA "struct planta_uni_t *"
#define FILTRO_SIN_ABACOS 3
#define PLUMA_MARCA 12

// Two pieces of arithmetic rest on these numbers. Items 0 to 2 equal the values of eleccion, so
// the id of the marked radio is stored as it is; items 5 and 6 less 4 give modo 1 and 2.
// Renumbering the dialog means changing both.
enum { IT_NINGUNO = 0, IT_OBRA = 1, IT_PROPIOS = 2, IT_NEGATIVO = 3, IT_POSITIVO = 4, IT_TODAS = 5, IT_ELEGIR = 6 };

static const opmminvi_ajustes_t AJUSTES_INICIALES = {2, 32, 20, OPMMINVI_PREGUNTAR, FALSO};
static opmminvi_ajustes_t s_a = AJUSTES_INICIALES;
// The divisors of the open dialog, as shown.
static int8_t s_negativo = 32, s_positivo = 20;

opmminvi_ajustes_t *opmminvi_ajustes(void) { return &s_a; }
// The dialog's own divisors, s_negativo and s_positivo, are left alone here;
// opmminvi_prepara_dialogo loads them from s_a each time.
void opmminvi_reinicia(void) { s_a = AJUSTES_INICIALES; }

/* ---------------------------------------------------------------- beams */

BOOL opmminvi_admitida(const struct viga_t *vi)
{
    // NULL counts as not admitted, so callers may pass a beam that was not found without testing
    // it first.
    if (vi == NULL) return FALSO;
    const int t = vi_tipo(vi);
    return t != 6 && t != 7 && t != 26 && t != 27 && t != VPIL_PANTALLA;
}

// Reads the minimum moments back from the beam and compares them with the settings. The divisors
// count for choice 2 only: with 32 and 20 set, a beam holding 32 and 24 gives FALSO, while under
// choice 0 or 1 the same kind is enough. Where they do not apply the answer is FALSO whatever is
// stored.
BOOL opmminvi_tiene_eleccion(const struct viga_t *vi, struct planta_uni_t *planta)
{
    if (vi == NULL || planta == NULL) return FALSO;
    int8_t neg = 0, pos = 0;
    BOOL aplica = FALSO;
    const int tipo = vi_momentos_minimos(&neg, &pos, vi, &aplica, pl_nGrupo_planta(planta));
    if (!aplica || tipo != s_a.eleccion) return FALSO;
    return tipo != 2 || (neg == s_a.negativo && pos == s_a.positivo);
}

// The choice written into the beam; FALSO when it cannot apply there.
static BOOL escribe(struct viga_t *vi, struct planta_uni_t *planta)
{
    return vi_asigna_momentos_minimos(s_a.eleccion, s_a.negativo, s_a.positivo, vi, pl_nGrupo_planta(planta));
}

// Writes the current choice into the whole list between one pair of undo calls, so a single undo
// takes it all back. A beam that refuses the choice is counted and the walk goes on; the message
// comes after the undo step is closed.
uint32_t opmminvi_asigna_todas(struct planta_uni_t *planta)
{
    if (planta == NULL) return 0;
    uint32_t sinAplicar = 0;
    unre_antes_de_accion(planta, UNRECE_PLANTA, OPMMINVI_DESHACER);
    pl_asigna_hayCambios(planta, 1);
    lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (opmminvi_admitida(vi) && !escribe(vi, planta)) sinAplicar++;
    }
    unre_despues_de_accion(planta, UNRECE_PLANTA, OPMMINVI_DESHACER);
    if (sinAplicar > 0) di_DlogInfo("#1781#", (unsigned)sinAplicar);
    return sinAplicar;
}

BOOL opmminvi_asigna_viga(struct viga_t *vi, struct planta_uni_t *planta)
{
    // The tests come before the undo step is opened, so a refused pick leaves neither an undo step
    // nor a changed floor. opmminvi_tiene_eleccion is asked last, once the beam is known to be
    // admitted.
    if (planta == NULL || !opmminvi_admitida(vi) || opmminvi_tiene_eleccion(vi, planta)) {
        sonido_pitido(SONIDO_INFORMACION);
        return FALSO;
    }
    unre_antes_de_accion(planta, UNRECE_PLANTA, OPMMINVI_DESHACER);
    sonido_pitido(SONIDO_DEFECTO);
    const BOOL aplica = escribe(vi, planta);
    pl_asigna_hayCambios(planta, 1);
    if (!aplica) {
        di_DlogInfo("#842#");
    } else if (dp_hay_pantalla()) {
        dv_dibuja_viga(vi, PLUMA_MARCA, 1, planta);
    }
    unre_despues_de_accion(planta, UNRECE_PLANTA, OPMMINVI_DESHACER);
    // CIERTO means that the edit was carried out and can be undone, even when the message said
    // that the choice does not apply to this beam.
    return CIERTO;
}

// Works out the set of beams afresh on each call. As the marks are drawn in exclusive-or, a second
// call erases the first only if neither the settings nor the beams' divisors have changed in
// between.
void opmminvi_marcas(struct planta_uni_t *planta)
{
    if (!s_a.marcas || planta == NULL || !dp_hay_pantalla()) return;
    lista_t *vigas = pl_vigas(planta);
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (opmminvi_admitida(vi) && opmminvi_tiene_eleccion(vi, planta)) dv_dibuja_viga(vi, PLUMA_MARCA, 1, planta);
    }
}

/* ---------------------------------------------------------------- dialog 250 */

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

static void pon_divisor(qdlog dlg, int16_t id, int8_t v)
{
    char t[8];
    snprintf(t, sizeof t, "%2d", (int)v);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// Must run after the radio is marked, since it reads the mark of item 2. opmminvi_prepara_dialogo
// calls it before the dialog is run, hence the test of hdlg before asking for a redraw.
static void habilita_divisores(qdlog dlg)
{
    const BOOL propios = dlg_ItemMarcado(item(dlg, IT_PROPIOS));
    dlg_HabilitaItem(item(dlg, IT_NEGATIVO), propios);
    dlg_HabilitaItem(item(dlg, IT_POSITIVO), propios);
    if (dlg->hdlg != NULL) {
        dlg_RedibujaItem(dlg, item(dlg, IT_NEGATIVO));
        dlg_RedibujaItem(dlg, item(dlg, IT_POSITIVO));
    }
}

// The divisor typed into an item: below 0 or above 99 it becomes 0, 1..7
// give back the one it had; read from the item's first characters only.
static int8_t lee_divisor(qdlog dlg, int16_t id, int8_t anterior)
{
    char b[16];
    const char *t = dlg_GetTextoItem(item(dlg, id));
    snprintf(b, sizeof b, "%s", t != NULL ? t : "");
    // Text without a leading number gives 0, which is accepted as a divisor. With 32 as the
    // earlier value, "5" gives 32, "8" gives 8 and "100" gives 0; the upper limit of 99 also keeps
    // the result within int8_t.
    const long v = strtol(b, NULL, 10);
    if (v < 0 || v > 99) return 0;
    if (v >= 1 && v <= 7) return anterior;
    return (int8_t)v;
}

// Handler shared by the items of the dialog. The divisors typed are kept in s_negativo and
// s_positivo and written back as accepted, so the user sees a corrected value at once; s_a
// receives them only in opmminvi_termina_dialogo.
int16_t opmminvi_item(qdlog dlg, qitem it, qevt)
{
    if (dlg == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_NINGUNO:
    case IT_OBRA:
    case IT_PROPIOS:
        dlg_MarcaRadioId(dlg, id);
        habilita_divisores(dlg);
        break;
    case IT_NEGATIVO:
        s_negativo = lee_divisor(dlg, id, s_negativo);
        pon_divisor(dlg, id, s_negativo);
        break;
    case IT_POSITIVO:
        s_positivo = lee_divisor(dlg, id, s_positivo);
        pon_divisor(dlg, id, s_positivo);
        break;
    case IT_TODAS:
    case IT_ELEGIR:
        // The button writes modo directly, 5 giving 1 and 6 giving 2, and ends the dialog with 1,
        // the result that opmminvi_operacion takes as accepted.
        s_a.modo = (uint8_t)(id - 4);
        dlg_TerminaDlog(1);
        break;
    default: break;
    }
    return 1;
}

qdlog opmminvi_prepara_dialogo(void)
{
    qdlog dlg = res_LeeDialogo(OPMMINVI_RECURSOS, OPMMINVI_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, opmminvi_item);
    // Working copies, so that a cancelled dialog leaves the divisors of the run as they were.
    s_negativo = s_a.negativo;
    s_positivo = s_a.positivo;
    // A stored choice outside 0 to 2 is shown as 2, own divisors, so one radio is marked in every
    // case.
    dlg_MarcaRadioId(dlg, (int16_t)(s_a.eleccion >= 0 && s_a.eleccion <= 2 ? s_a.eleccion : 2));
    pon_divisor(dlg, IT_NEGATIVO, s_negativo);
    pon_divisor(dlg, IT_POSITIVO, s_positivo);
    dlg_HabilitaItem(item(dlg, 10), FALSO);
    habilita_divisores(dlg);
    return dlg;
}

// Moves the dialog's state into the settings and frees the dialog on both paths; the caller must
// not use dlg afterwards.
void opmminvi_termina_dialogo(qdlog dlg, BOOL aceptado)
{
    if (dlg == NULL) return;
    if (aceptado) {
        for (int16_t id = IT_NINGUNO; id <= IT_PROPIOS; id++)
            if (dlg_ItemMarcado(item(dlg, id))) s_a.eleccion = id;
        // The items are read once more, so a number typed without its handler having run still
        // counts. A value of 1 to 7 falls back here too on the last divisor accepted.
        s_a.negativo = s_negativo = lee_divisor(dlg, IT_NEGATIVO, s_negativo);
        s_a.positivo = s_positivo = lee_divisor(dlg, IT_POSITIVO, s_positivo);
    } else {
        // Mode 0 is neither of the two buttons, which is how opmminvi_operacion recognises the
        // cancel.
        s_a.modo = 0;
    }
    dlg_LiberaDlog(dlg);
}

/* ---------------------------------------------------------------- the operation */

static struct planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<struct planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA))
                         : NULL;
}

static void empieza(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    // The flag goes up first, because opmminvi_marcas draws nothing while it is down.
    s_a.marcas = CIERTO;
    calc_prepara_dialogo();   // a number typed picks the beam of that place
    opmminvi_marcas(planta_de(datos));
}

static int16_t termina(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    // The reverse order of empieza: with the flag cleared first, this call would return at once
    // and the marks would stay on the screen.
    opmminvi_marcas(planta_de(datos));   // exclusive-or: drawn again, erased
    s_a.marcas = FALSO;
    return 1;
}

// The marks erased around an edit of a beam and drawn again after it.
static void asigna_con_marcas(viga_t *vi, struct planta_uni_t *planta)
{
    if (vi == NULL) {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    opmminvi_marcas(planta);
    opmminvi_asigna_viga(vi, planta);
    opmminvi_marcas(planta);
}

static void selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    struct planta_uni_t *planta = planta_de(datos);
    if (planta == NULL || punto == NULL) return;
    asigna_con_marcas(vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS), planta);
}

// Takes a typed number as the place of a beam in the floor's list, counted from 1.
static void magnitud(rcpOpc *, void *datos, void *, double valor)
{
    struct planta_uni_t *planta = planta_de(datos);
    if (planta == NULL) return;
    lista_t *vigas = pl_vigas(planta);
    const long n = (long)valor;
    // Fractions are refused by converting back: 2.5 becomes 2, and 2.0 differs from 2.5. An empty
    // list refuses every number, as its length is 0.
    if (n < 1 || (double)n != valor || n > (long)l_longitud(vigas)) {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    nodo_lista_t *m = l_primero(vigas);
    // For n = 3 the loop steps twice from the first node and stops at the third.
    for (long i = 1; i < n && m != NULL; i++) m = l_siguiente(m, vigas);
    asigna_con_marcas(m != NULL ? (viga_t *)l_dato(m) : NULL, planta);
}

// The wrapper around the floor lasts for this call only: it is built for each event, handed to the
// callbacks as datos and freed on return, so no callback may keep it.
static int seleccion(char tecla, int fila, struct planta_uni_t *planta)
{
    dgen_t *g = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, fila, g, empieza, termina, selecciona, NULL,
                                          NULL, magnitud, NULL, NULL);
    dgen_libera(&g);
    return r;
}

// Runs once per event. modo carries the state between calls: at 255 the dialog is shown, at 1 the
// whole floor is done in this call, and at 2 later events go straight to the selection without
// asking again.
int opmminvi_operacion(char tecla, int fila, void *p)
{
    struct planta_uni_t *planta = static_cast<struct planta_uni_t *>(p);
    // The cancel is dealt with before the test for a NULL floor, so modo goes back to asking in
    // any case. The selection hears of it only if beams were being picked.
    if (fila == -1) {
        if (s_a.modo == 2) seleccion(tecla, fila, planta);
        s_a.modo = OPMMINVI_PREGUNTAR;
        return -1;
    }
    if (planta == NULL) return -1;
    if (s_a.modo == OPMMINVI_PREGUNTAR) {
        qdlog dlg = opmminvi_prepara_dialogo();
        if (dlg == NULL) return -1;
        const BOOL aceptado = dlg_EjecutaDlog(dlg) == 1;
        opmminvi_termina_dialogo(dlg, aceptado);
        if (s_a.modo != 1 && s_a.modo != 2) {   // cancelled, or neither button used
            s_a.modo = OPMMINVI_PREGUNTAR;
            return -1;
        }
    }
    if (s_a.modo == 1) {
        opmminvi_asigna_todas(planta);
        s_a.modo = OPMMINVI_PREGUNTAR;
        return 1;
    }
    int r = seleccion(tecla, fila, planta);
    // An ended selection is reported as 1, and 1 puts modo back to asking. Other results leave
    // modo at 2, so the next event continues the picking.
    if (r == -1) r = 1;
    if (r == 1) s_a.modo = OPMMINVI_PREGUNTAR;
    return r;
}
