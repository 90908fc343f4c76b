// dgsisnte.cpp - the NTE seismic dialog (see dgsisnte.h).
//
// Mended fault: the live-load coefficient was shown with one decimal while
// its entry stores two (0.25 showed as 0.3, which a pass through the field
// stored); it is shown with its two decimals.
#define MODULO_FUENTE "dgsisnte (SISMO)"
#include "dgsisnte.h"

#include <cmath>
#include <cstdio>

#include "bucledlg.h"
#include "dgsiscef.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "menures.h"
#include "popupitm.h"
#include "recurgen.h"
#include "rssismo.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Runs the NTE dialog by itself instead of through the shared frame, with its own snapshot,
// callbacks and closing check. dgsisnte_dialogo copies the record and the groups' data, cleans the
// flags with dgsisnte_depura, fills the items and runs the dialog; the callbacks edit the job's
// data in place, and a cancel puts the copies back. The callbacks reach the data through s_datos,
// which is set only while the dialog exists. The list shows each group's name and a flag that a
// double click changes.
enum {
    IT_X = 2, IT_Y = 3, IT_MARCO = 4, IT_GRADO = 6, IT_SOBRECARGA = 8, IT_RADIO_SC = 9, IT_OPCION_A = 14,
    IT_OPCION_B = 22, LISTA = 27, IT_DIM_X = 29, IT_DIM_Y = 31, IT_ALTURA = 33, IT_IMAGEN = 35, IT_POPUP = 37,
    IT_EFECTOS = 39
};

// texto_grupo takes a position in this table, not a catalog number, so the order matters: position
// 7 is the title and positions 10 and 11 name the two values of a group's flag.
static const uint16_t s_textos[] = {346, 347, 348, 349, 350, 342, 352, 353, 840, 841, 797, 798};
// In the order of the four radio items from IT_RADIO_SC on: item 11 stands for 0.6.
static const double s_sobrecargas[4] = {1.0, 0.8, 0.6, 0.5};

// nte points into the record that sismo points to, so both see the same edits.
typedef struct {
    const struct obraGen *obraGen;
    datosCalc_t *datosCalc;
    const char *path_listado_a_fichero;
    datsismo_t *sismo;
    sismo_NTE_t *nte;
} datosSismo_t;

// Null outside the dialog's life; the list and item callbacks and the closing check test it before
// using it.
static datosSismo_t *s_datos = NULL;

static const char *texto_grupo(int32_t i) { return msg_texto_grupo(i, MODULO_FUENTE, __LINE__); }
static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

void dgsisnte_depura(const obraGen *obraGen)
{
    datsismo_t *s = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    // The default is corrected before the loop because the groups take it: with a default of 3 and
    // a group flag of 7, both end as 0.
    if (s->sismo_NTE.grupo_defecto != 0 && s->sismo_NTE.grupo_defecto != 1) s->sismo_NTE.grupo_defecto = 0;
    const uint32_t n = obraGen_num_grupos(obraGen);
    for (uint32_t i = 0; i < n; i++) {
        datsismo_grupo_t *g = obraGen_sismo_grupo(obraGen, i);
        if (g != NULL && g->flag_nte != 0 && g->flag_nte != 1) g->flag_nte = s->sismo_NTE.grupo_defecto;
    }
}

static void marca_sobrecarga(qdlog dlg, double v)
{
    // A value such as 0.8 marks its radio item, while 0.75 matches no preset and leaves all four
    // unmarked.
    dgsismo_marca_preset(dlg, dlg_GrupoRadio(item(dlg, IT_RADIO_SC)), IT_RADIO_SC, s_sobrecargas, 4, v, 0.0001);
}

static void muestra_dimensiones(qdlog dlg)
{
    dlg_MuestraItems(dlg, 28, 29, s_datos->sismo->sismo_x);
    dlg_MuestraItems(dlg, 30, 31, s_datos->sismo->sismo_y);
}

/* ---------------------------------------------------------------- the list */

static void *celda(int16_t id, int16_t lin, int16_t col)
{
    // The buffer is static so that the returned pointer outlives the call; the next call
    // overwrites it.
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    ASERTO(id == LISTA);
    if (s_datos == NULL || lin < 0 || (uint32_t)lin >= obraGen_num_grupos(s_datos->obraGen)) return t;
    if (col == 0) {
        // The name belongs to this function once returned, so it is released after being copied
        // into the buffer.
        char *nombre = obraGen_nombre_grupo(s_datos->obraGen, (uint32_t)lin);
        snprintf(t, sizeof t, "%s", nombre != NULL ? nombre : "");
        cad_libera(nombre);
    } else if (col == 1) {
        const datsismo_grupo_t *g = obraGen_sismo_grupo(s_datos->obraGen, (uint32_t)lin);
        if (g == NULL) return t;
        if (g->flag_nte == 0 || g->flag_nte == 1) snprintf(t, sizeof t, "%s", texto_grupo(10 + g->flag_nte));
        else ERROR_INTERNO();
    } else {
        ERROR_INTERNO();
    }
    return t;
}

static void doble_clic(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    // Only the flag column can be edited; a double click on a name or outside the groups does
    // nothing.
    if (s_datos == NULL || col != 1 || lin < 0 || (uint32_t)lin >= obraGen_num_grupos(s_datos->obraGen)) return;
    datsismo_grupo_t *g = obraGen_sismo_grupo(s_datos->obraGen, (uint32_t)lin);
    if (g == NULL) return;
    pop_SetSeleccion(dlg, IT_POPUP, (int16_t)(g->flag_nte == 1 ? 1 : 0));
    const int16_t k = h_PopUpEnCelda(dlg, lista, item(dlg, IT_POPUP));
    // A negative answer from the popup leaves the flag as it was.
    if (k == 0 || k == 1) g->flag_nte = k;
    else if (k >= 0) ERROR_INTERNO();
    h_RedibujaLista(lista);
    li_RedibujaCelda(lista, lin, col);
}

/* ---------------------------------------------------------------- items */

static int16_t item_nte(qdlog dlg, qitem it, qevt)
{
    if (s_datos == NULL || it == NULL) return 0;
    datsismo_t *s = s_datos->sismo;
    sismo_NTE_t *n = s_datos->nte;
    const int16_t id = dlg_GetIdItem(it);
    // Each radio set has consecutive item numbers, so the distance from its first item is the
    // index: item 16 stores 2 in opcion_a. The load presets also rewrite the edit field, to keep
    // both in agreement.
    if (id >= IT_RADIO_SC && id < IT_RADIO_SC + 4) {
        s->coef_permanencia_sobrecarga = s_sobrecargas[id - IT_RADIO_SC];
        h_SetValorItem(dlg, item(dlg, IT_SOBRECARGA), s->coef_permanencia_sobrecarga, 2);
        return 0;
    }
    if (id >= IT_OPCION_A && id < IT_OPCION_A + 5) {
        n->opcion_a = id - IT_OPCION_A;
        return 0;
    }
    if (id >= IT_OPCION_B && id < IT_OPCION_B + 5) {
        n->opcion_b = id - IT_OPCION_B;
        return 0;
    }
    switch (id) {
    // Both branches are fields of the record, so the conditional itself can be assigned to. The
    // dimension items are then shown or hidden to match the checked directions.
    case IT_X: case IT_Y:
        (id == IT_X ? s->sismo_x : s->sismo_y) = dlg_ItemMarcado(it);
        muestra_dimensiones(dlg);
        break;
    case IT_GRADO: {
        // A negative selection is ignored and the former grade stays.
        const int16_t k = pop_GetSeleccion(dlg, IT_GRADO);
        if (k >= 0) n->grado = k;
        break;
    }
    case IT_SOBRECARGA:
        // The reverse of the radio branch above: a typed value marks the matching preset, or none.
        if (dgsismo_lee_valor(dlg, it, 0.5, 1.0, &s->coef_permanencia_sobrecarga, 2, 147))
            marca_sobrecarga(dlg, s->coef_permanencia_sobrecarga);
        break;
    case IT_DIM_X: dgsismo_lee_valor(dlg, it, 0.05, 99.95, &n->dim_x, 2, 126); break;
    case IT_DIM_Y: dgsismo_lee_valor(dlg, it, 0.05, 99.95, &n->dim_y, 2, 127); break;
    case IT_ALTURA: dgsismo_lee_valor(dlg, it, 0.05, 99.95, &n->altura, 2, 124); break;
    case 34: di_DlogInfo("%s", texto_grupo(0)); break;
    case 36: di_DlogInfo("%s", texto_grupo(1)); break;
    case 38: di_DlogInfo("%s", texto_grupo(6)); break;
    case IT_EFECTOS:
        rssismo_efectos_segundo_orden(dlg, it, s_datos->obraGen, s_datos->datosCalc, s_datos->path_listado_a_fichero,
                                      s);
        break;
    default: break;
    }
    return 0;
}

int16_t dgsisnte_comprueba_fin(qdlog, int16_t resultado)
{
    // A cancel is let through unchecked; otherwise 1 accepts the data and 0 refuses to close.
    if (resultado <= 0 || s_datos == NULL) return 1;
    const datsismo_t *s = s_datos->sismo;
    const sismo_NTE_t *n = s_datos->nte;
    int32_t falta = -1;
    // falta is the position of the message in s_textos, and the first failed test decides it. With
    // X checked and both its dimension and the height missing, only message 2 appears. The height
    // is required only when the job has floors. The negated comparisons also catch a NaN.
    if (s->sismo_x && !(n->dim_x > 0.0)) falta = 2;
    else if (s->sismo_y && !(n->dim_y > 0.0)) falta = 2;
    else if (!(n->altura > 0.0) && obraGen_num_plantas(s_datos->obraGen) > 0) falta = 3;
    else if (!(s->coef_permanencia_sobrecarga >= 0.5 && s->coef_permanencia_sobrecarga <= 1.0)) falta = 4;
    else if (!s->sismo_x && !s->sismo_y) falta = 5;
    if (falta < 0) return 1;
    di_DlogError("%s", 0, texto_grupo(falta));
    return 0;
}

/* ---------------------------------------------------------------- the run */

int16_t dgsisnte_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero)
{
    ASERTO_PUNTERO(obraGen);
    ASERTO_PUNTERO(datosCalc);
    ASERTO_PUNTERO(path_listado_a_fichero);
    datsismo_t *sismo = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_PUNTERO(sismo);
    // Nothing has been copied or registered yet, so this exit has nothing to release.
    if (sismo == NULL) return 0;
    ASERTO_TEXTO(sismo->sismo == SIS_NTE, "datosSismo.sismo->sismo == SIS_NTE");
    // Both copies are taken before dgsisnte_depura, so a cancel also undoes its corrections.
    datsismo_t *antSismo = datsismo_duplica(sismo);
    array_t *antSismoGrupos = rssismo_copia_grupos(obraGen);
    msg_inic_textos(ENTPIL2_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    dgsisnte_depura(obraGen);
    sismo_NTE_t *n = &sismo->sismo_NTE;
    datosSismo_t datos = {obraGen, datosCalc, path_listado_a_fichero, sismo, n};
    // Stays 0 when the dialog cannot be read, which then counts as a cancel and restores the data.
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(ENTPIL2_RECURSOS, DGSISNTE_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        // Set before the list is defined, because celda gives empty texts while it is null.
        s_datos = &datos;
        dlg_SetDatosExtraDlog(dlg, &datos);
        dlg_SetTitulo(dlg, texto_grupo(7));
        // Items that already have a callback from the resource keep it.
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
            if (it->func == NULL) dlg_SetFuncItem(it, item_nte);
        dlg_MarcaItem(item(dlg, IT_X), sismo->sismo_x);
        dlg_MarcaItem(item(dlg, IT_Y), sismo->sismo_y);
        h_MarcoUserItem(item(dlg, IT_MARCO), 1, 2);
        qmenu grados = (qmenu)dlg_GetDatosItem(item(dlg, IT_GRADO));
        // The upper limit of the grade comes from the popup's own menu; without a menu only grade
        // 0 is valid.
        const int16_t numGrados = grados != NULL ? mnu_NumOpciones(grados) : 1;
        n->grado = dgsismo_en_rango(n->grado, 0, numGrados - 1, "grado < entries of its popup");
        pop_SetSeleccion(dlg, IT_GRADO, (int16_t)n->grado);
        // Written as a negated range so that a NaN is replaced too.
        if (!(sismo->coef_permanencia_sobrecarga >= 0.5 && sismo->coef_permanencia_sobrecarga <= 1.0))
            sismo->coef_permanencia_sobrecarga = 0.5;
        h_SetValorItem(dlg, item(dlg, IT_SOBRECARGA), sismo->coef_permanencia_sobrecarga, 2);
        marca_sobrecarga(dlg, sismo->coef_permanencia_sobrecarga);
        // An option outside 0 to 4 becomes 4, the last radio item of its set, before it is used to
        // find the item to mark.
        if (n->opcion_a < 0 || n->opcion_a > 4) n->opcion_a = 4;
        if (n->opcion_b < 0 || n->opcion_b > 4) n->opcion_b = 4;
        dlg_MarcaRadio(dlg, item(dlg, (int16_t)(IT_OPCION_A + n->opcion_a)));
        dlg_MarcaRadio(dlg, item(dlg, (int16_t)(IT_OPCION_B + n->opcion_b)));
        const uint32_t numGrupos = obraGen_num_grupos(obraGen);
        qitem lista = item(dlg, LISTA);
        li_DefineLineas(lista, (int16_t)numGrupos, celda, NULL);
        li_SetFuncDobleClic(lista, doble_clic);
        lista->color = 1;
        if (numGrupos == 0) {
            dlg_OcultaItem(dlg, lista);
            dlg_HabilitaItem(lista, FALSO);
        }
        // A zero is left as it is: the closing check refuses it only if its direction is checked.
        if (n->dim_x < 0.0) n->dim_x = 0.0;
        if (n->dim_y < 0.0) n->dim_y = 0.0;
        h_SetValorItem(dlg, item(dlg, IT_DIM_X), n->dim_x, 2);
        h_SetValorItem(dlg, item(dlg, IT_DIM_Y), n->dim_y, 2);
        muestra_dimensiones(dlg);
        // A height not yet given starts at the level of the top floor. Without floors that is 0,
        // which the closing check accepts.
        if (!(n->altura > 0.0)) n->altura = dgsismo_cota_ultima_planta(obraGen);
        h_SetValorItem(dlg, item(dlg, IT_ALTURA), n->altura, 2);
        bmc_ItemImagenMMN(dlg, item(dlg, IT_IMAGEN), DGSISNTE_IMAGEN);
        // The popup stays hidden and disabled as an item; doble_clic uses it over the clicked
        // cell.
        dlg_OcultaItem(dlg, item(dlg, IT_POPUP));
        dlg_HabilitaItem(item(dlg, IT_POPUP), FALSO);
        rssismo_texto_efectos(dlg, item(dlg, IT_EFECTOS), sismo);
        r = dlg_EjecutaDlogFunc(dlg, dgsisnte_comprueba_fin);
        dlg_SetDatosExtraDlog(dlg, NULL);
        dlg_LiberaDlog(dlg);
        // datos is a local variable, so the pointer must not outlast the dialog.
        s_datos = NULL;
    }
    if (r == 0) rssismo_restaura(obraGen, antSismo, antSismoGrupos);
    else {
        ASERTO_TEXTO(!sismo->sismo_x || n->dim_x != 0.0, "datosSismo.sismo->sismo_NTE.dim_x != 0.");
        ASERTO_TEXTO(!sismo->sismo_y || n->dim_y != 0.0, "datosSismo.sismo->sismo_NTE.dim_y != 0.");
    }
    // The copies are released whether accepted or cancelled, and only after the restore that reads
    // them.
    arr_DestruirPunteros(antSismoGrupos, datsismo_destructor_grupo);
    datsismo_libera(&antSismo);
    msg_fin_textos();
    return r;
}
