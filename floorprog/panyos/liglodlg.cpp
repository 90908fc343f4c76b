// liglodlg.cpp - the equalization-line options and their dialog (see
// liglodlg.h).
#define MODULO_FUENTE "liglodlg (UNIDIR)"

#include "liglodlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "ayuda.h"
#include "calc2.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "ligulos.h"
#include "losarcom.h"
#include "mensajes.h"
#include "obra.h"
#include "recurgen.h"
#include "textuni.h"
#include "uni.h"
#include "veassert.h"
#include "velkspy.h"

// With these defaults liglodlg_crea_dialogo marks items 1, 3, 13, 18, 20 and 23 and writes 0 into
// the angle and both widths.
opc_lineas_igualacion_t *liglodlg_crea_opciones(void)
{
    opc_lineas_igualacion_t *o = (opc_lineas_igualacion_t *)mem_calloc(1, sizeof(opc_lineas_igualacion_t));
    o->estado = 0;
    o->angulo = 0;
    o->tipo_linea_seleccionada = LIGLODLG_SUPERIOR_LONGITUDINAL;
    o->entrar_linea_con_direccion = LIGLODLG_CON_DIRECCION_LOSA;
    o->con_longitud_izquierda = 1;
    o->longitud_izquierda = 0;
    o->con_longitud_derecha = 1;
    o->longitud_derecha = 0;
    return o;
}

// The record holds plain values and no pointers, so freeing the block is enough.
void liglodlg_libera_opciones(opc_lineas_igualacion_t *opciones)
{
    ASERTO_PUNTERO(opciones);
    if (opciones != NULL) mem_free(opciones);
}

/* ---------------------------------------------------------------- the dialog */

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// The integer a text begins with, read from at most its first 15
// characters.
static long entero(const char *texto)
{
    // Text without leading digits reads as 0, so an emptied edit counts as 0; "12abc" gives 12 and
    // "7.5" gives 7.
    char b[16];
    snprintf(b, sizeof b, "%s", texto != NULL ? texto : "");
    return strtol(b, NULL, 10);
}

static void pon_entero(qdlog dlg, int16_t id, long v)
{
    char t[16];
    // The number is padded to three places, 5 becoming two blanks and a 5. strtol skips leading
    // blanks, so entero reads the same value back.
    snprintf(t, sizeof t, "%3d", (int)v);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// The tests run from left to right, so the slab files' version is checked only for a calculated
// job with results.
BOOL liglodlg_puede_armar(void)
{
    return vdefObra.calculada && vdefObra.con_resultados && lc_comprueba_version_ls(uni_nombreObra, 10);
}

// Returns NULL when there are no options or the dialog cannot be read; otherwise the caller owns
// the dialog and ends it with liglodlg_libera_dialogo.
qdlog liglodlg_crea_dialogo(const opc_lineas_igualacion_t *opciones, BOOL armar)
{
    ASERTO_PUNTERO(opciones);
    if (opciones == NULL) return NULL;
    // LIGLODLG_TODAS (4) is an argument for other calls and not a valid selection; here it would
    // mark the same radios as 3.
    ASERTO(opciones->tipo_linea_seleccionada >= 0 && opciones->tipo_linea_seleccionada <= 3);
    ASERTO(opciones->entrar_linea_con_direccion >= 0 && opciones->entrar_linea_con_direccion <= 2);
    qdlog dlg = res_LeeDialogo(LIGLODLG_RECURSOS, LIGLODLG_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // Every item gets the one handler, which ignores the ids it has no case for.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, liglodlg_item);
    dlg_HabilitaItem(item(dlg, 0), FALSO);
    dlg_HabilitaItem(item(dlg, 17), FALSO);
    const int32_t t = opciones->tipo_linea_seleccionada;
    // One number holds two choices: 0 and 2 are longitudinal, 0 and 1 upper. Type 1 marks items 2
    // and 3, type 2 marks 1 and 4. liglodlg_toma_opciones makes the number again from items 1 and
    // 3.
    dlg_MarcaRadio(dlg, item(dlg, t == 0 || t == 2 ? 1 : 2));
    dlg_MarcaRadio(dlg, item(dlg, t == 0 || t == 1 ? 3 : 4));
    const int32_t e = opciones->entrar_linea_con_direccion;
    // Item 13 is marked for both kinds of directed entry, and the radio pair tells them apart: 1
    // gives 13 with 18, 2 gives 13 with 19.
    dlg_MarcaItem(item(dlg, 13), e == 1 || e == 2);
    dlg_MarcaRadio(dlg, item(dlg, e == 2 ? 19 : 18));
    if (e == 0) dlg_MuestraItems(dlg, 18, 19, CIERTO);
    pon_entero(dlg, 15, opciones->angulo);
    dlg_MarcaItem(item(dlg, 20), opciones->con_longitud_izquierda != 0);
    pon_entero(dlg, 21, opciones->longitud_izquierda);
    dlg_MarcaItem(item(dlg, 23), opciones->con_longitud_derecha != 0);
    pon_entero(dlg, 24, opciones->longitud_derecha);
    if (!armar) dlg_OcultaItem(dlg, item(dlg, 27));
    static const hlp_par_t ayudas[] = {{29, 1638}};
    hlp_AyudaDlog(dlg, ayudas, 1, TU_CATALOGO_UNIDIR);
    return dlg;
}

void liglodlg_libera_dialogo(qdlog dlg)
{
    if (dlg == NULL) return;
    // The help is released through the dialog it was attached to, so this comes before the dialog
    // itself is freed.
    hlp_LiberaAyuda(dlg);
    dlg_LiberaDlog(dlg);
}

// The value of an edit item brought into its range and written back; the
// check box that goes with it.
static int16_t acota_edit(qdlog dlg, int16_t id)
{
    // Works only for the three edits 15, 21 and 24: any id but 15 is taken as a width, and any
    // width but 21 goes with box 23. An angle of -90 is written back as -75, a width of 1200 as
    // 999.
    long v = entero(dlg_GetTextoItem(item(dlg, id)));
    int16_t caja = 0;
    if (id == 15) {
        if (v < -LIGLODLG_MAX_ANGULO) v = -LIGLODLG_MAX_ANGULO;
        if (v > LIGLODLG_MAX_ANGULO) v = LIGLODLG_MAX_ANGULO;
        caja = 13;
    } else {
        if (v < 0) v = 0;
        if (v > LIGLODLG_MAX_ANCHO_CM) v = LIGLODLG_MAX_ANCHO_CM;
        caja = id == 21 ? 20 : 23;
    }
    pon_entero(dlg, id, v);
    return caja;
}

// A typed value: brought into its range and its check box marked.
static void ajusta_edit(qdlog dlg, int16_t id) { dlg_MarcaItem(item(dlg, acota_edit(dlg, id)), CIERTO); }

int16_t liglodlg_estado_boton(int16_t id)
{
    // The seven editing buttons map by a fixed shift, 5 to state 1 and 11 to state 7, so their ids
    // must stay consecutive.
    if (id >= 5 && id <= 11) return (int16_t)(id - 4);
    switch (id) {
    case 26: return 8;
    case 27: return 9;
    case 28: return 10;
    case 29: return 11;
    // Leaving is a real result, 0, apart from the -1 of items that are no buttons; liglodlg_item
    // therefore ends the dialog for 0 as well.
    case 30: return 0;
    default: return -1;
    }
}

int16_t liglodlg_item(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    const int16_t estado = liglodlg_estado_boton(id);
    if (estado >= 0) {
        dlg_TerminaDlog(estado);
        return 1;
    }
    switch (id) {
    case 13:
        // With direction off, the radio goes back to 18. Were 19 left marked,
        // liglodlg_toma_opciones would still store the rectangle entry, since it reads item 19
        // last.
        if (!dlg_ItemMarcado(it)) {
            dlg_MarcaRadio(dlg, item(dlg, 18));
            dlg_MuestraItems(dlg, 18, 19, CIERTO);
        }
        break;
    // The rectangle is a form of directed entry, so choosing it marks the direction box too.
    case 19: dlg_MarcaItem(item(dlg, 13), CIERTO); break;
    // Typing a value counts as choosing it, so the matching box is marked along with the
    // correction.
    case 15: case 21: case 24: ajusta_edit(dlg, id); break;
    default: break;
    }
    return 1;
}

void liglodlg_toma_opciones(qdlog dlg, opc_lineas_igualacion_t *o)
{
    if (dlg == NULL || o == NULL) return;
    // The edits are brought into range again before they are read, this time through acota_edit
    // alone: ajusta_edit would mark the boxes and switch on widths the user had left off.
    for (int16_t id : {15, 21, 24}) acota_edit(dlg, id);
    const BOOL longitudinal = dlg_ItemMarcado(item(dlg, 1));
    if (dlg_ItemMarcado(item(dlg, 3)))
        o->tipo_linea_seleccionada = longitudinal ? LIGLODLG_SUPERIOR_LONGITUDINAL : LIGLODLG_SUPERIOR_TRANSVERSAL;
    else
        o->tipo_linea_seleccionada = longitudinal ? LIGLODLG_INFERIOR_LONGITUDINAL : LIGLODLG_INFERIOR_TRANSVERSAL;
    o->entrar_linea_con_direccion = dlg_ItemMarcado(item(dlg, 13)) ? LIGLODLG_CON_DIRECCION_LOSA : LIGLODLG_SIN_DIRECCION;
    // This test comes after the one on item 13 and overrides it: with both marked the result is
    // the rectangle, with 13 alone the slab direction.
    if (dlg_ItemMarcado(item(dlg, 19))) o->entrar_linea_con_direccion = LIGLODLG_ENTRAR_REGTANGULO;
    // The cast keeps the value because the angle was just limited to -75..75.
    o->angulo = (int8_t)entero(dlg_GetTextoItem(item(dlg, 15)));
    const long izq = entero(dlg_GetTextoItem(item(dlg, 21))), der = entero(dlg_GetTextoItem(item(dlg, 24)));
    ASERTO(izq >= 0 && izq <= 65535 && der >= 0 && der <= 65535);
    o->longitud_izquierda = (uint16_t)izq;
    o->longitud_derecha = (uint16_t)der;
    // The widths above are stored whether or not their boxes are marked, so a width switched off
    // is shown again at the next opening.
    o->con_longitud_izquierda = dlg_ItemMarcado(item(dlg, 20)) ? 1 : 0;
    o->con_longitud_derecha = dlg_ItemMarcado(item(dlg, 23)) ? 1 : 0;
}

void liglodlg_dialogo_opciones(opc_lineas_igualacion_t *opciones, planta_uni_t *planta)
{
    ASERTO_PUNTERO(opciones);
    if (opciones == NULL) return;
    // The record must still hold the state and line type these lines were shown with, so this
    // comes before liglodlg_toma_opciones and the new state overwrite them.
    ligulos_muestra_lineas_estado(opciones, planta);   // off: the set of the old state
    qdlog dlg = liglodlg_crea_dialogo(opciones, liglodlg_puede_armar());
    // A dialog that could not be made gives 0, the same result as the leave button, and takes the
    // cancel path.
    const int16_t r = dlg != NULL ? hlp_EjecutaDlogAyuda(dlg, NULL) : 0;
    // 11 is the highest state liglodlg_estado_boton returns. The options are read while the dialog
    // still exists, and the state is set before the lines are shown for it.
    if (r > 0 && r <= 11) {
        liglodlg_toma_opciones(dlg, opciones);
        opciones->estado = (uint32_t)r;
        ligulos_muestra_lineas_estado(opciones, planta);   // on: the set of the new state
    } else {
        // Cancelling resets only the state; the line type, angle and widths keep their earlier
        // values because the dialog's items are not read.
        opciones->estado = 0;
        met_fin_mensaje();
        c2_punto_tecleado(NULL);
        ligulos_pide_indicacion();
    }
    liglodlg_libera_dialogo(dlg);
}
