// dgsisrsa.cpp - the RSA seismic dialog (see dgsisrsa.h).
//
// Mended fault: the list of the groups' coefficients took only values above
// 1.0 while the preparation, the single entry and the close check accept
// 1.0; a group's coefficient from 1.0 to 3.5 is taken.
//
// Mended fault: the live-load coefficient was shown with one decimal while
// its entry stores two; it is shown with its two decimals.
#define MODULO_FUENTE "dgsisrsa (SISMO)"
#include "dgsisrsa.h"

#include <cmath>
#include <cstdio>

#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "herram2.h"
#include "listaitm.h"
#include "menures.h"
#include "popupitm.h"
#include "recurgen.h"
#include "rssismo.h"
#include "utilbmp.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Runs a modal dialog that edits the job's RSA seismic record directly, while a snapshot taken
// beforehand allows the edit to be undone. dgsisrsa_dialogo cleans the record, publishes its
// context in s_datos, fills and lays out the items, and hands control to the dialog loop. During
// the loop item_rsa stores each accepted entry straight in the record, and celda and cambia_celda
// do the same for the list of groups. dgsisrsa_comprueba_fin judges the result before closing. The
// callbacks reach the job through s_datos, so it must be set before the list is defined and
// cleared once the dialog is freed.
enum {
    IT_EFECTOS = 1, IT_X = 3, IT_Y = 4, IT_SOBRECARGA = 6, IT_RADIO_SC = 7, IT_NIEVE = 13, IT_MODOS = 16,
    IT_COEF = 19, IT_NIVEL = 22, IT_AYUDA = 23, IT_AMORT = 26, IT_TERRENO = 31, IT_ZONA = 35, IT_IMAGEN = 37,
    LISTA = 38
};

// Indexed by radio number minus IT_RADIO_SC, so the order must follow the radios: item 9 gives
// index 2, which is 0.4.
static const double s_sobrecargas[4] = {1.0, 0.6, 0.4, 0.2};

// The context shared by the callbacks during one run. The pointers are borrowed, and rsa points
// inside *sismo, so writing through either one changes the job at once.
typedef struct {
    const struct obraGen *obraGen;
    datosCalc_t *datosCalc;
    const char *path_listado_a_fichero;
    const char *titulo_1, *titulo_2;
    datsismo_t *sismo;
    sismo_RSA_t *rsa;
} datosSismoRSA_t;

// Points to a local variable of dgsisrsa_dialogo and is non-NULL only while its dialog exists. The
// callbacks test it and do nothing, or give an empty text, without it.
static datosSismoRSA_t *s_datos = NULL;

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }
// Both ends are accepted, so 1.0 and 3.5 pass. A NaN fails both comparisons and is refused.
static BOOL valido(double c) { return c >= 1.0 && c <= 3.5; }

void dgsisrsa_depura(const obraGen *obraGen)
{
    datsismo_t *s = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    sismo_RSA_t *r = &s->sismo_RSA;
    if (r->amortiguamiento < 0 || r->amortiguamiento > 2) r->amortiguamiento = 0;
    if (!valido(r->coef_comportamiento)) r->coef_comportamiento = 2.5;
    const uint32_t n = obraGen_num_grupos(obraGen);
    for (uint32_t i = 0; i < n; i++) {
        datsismo_grupo_t *g = obraGen_sismo_grupo(obraGen, i);
        if (g != NULL && !valido(g->coef_comportamiento)) g->coef_comportamiento = r->coef_comportamiento;
    }
}

// Compares with a tolerance of 0.0001, since the value may have been typed or read from the job
// instead of copied from the table.
static void marca_sobrecarga(qdlog dlg, double v)
{
    dgsismo_marca_preset(dlg, dlg_GrupoRadio(item(dlg, IT_RADIO_SC)), IT_RADIO_SC, s_sobrecargas, 4, v, 0.0001);
}

/* ---------------------------------------------------------------- the list */

static void *celda(int16_t id, int16_t lin, int16_t col)
{
    // One buffer serves every cell, so a returned text lasts only until the next call. It is
    // emptied first, so that a row out of range or a missing group shows blank.
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    ASERTO(id == LISTA);
    if (s_datos == NULL || lin < 0 || (uint32_t)lin >= obraGen_num_grupos(s_datos->obraGen)) return t;
    if (col == 0) {
        // The name comes as an allocated string that must be released here, after it has been
        // copied into the buffer.
        char *nombre = obraGen_nombre_grupo(s_datos->obraGen, (uint32_t)lin);
        snprintf(t, sizeof t, "%s", nombre != NULL ? nombre : "");
        cad_libera(nombre);
    } else if (col == 1) {
        const datsismo_grupo_t *g = obraGen_sismo_grupo(s_datos->obraGen, (uint32_t)lin);
        if (g != NULL) snprintf(t, sizeof t, "%1.2f", g->coef_comportamiento);
    } else {
        ERROR_INTERNO();
    }
    return t;
}

static void cambia_celda(int16_t id, int16_t lin, int16_t col, void *dato)
{
    ASERTO(id == LISTA);
    ASERTO_PUNTERO(dato);
    // Only column 1 can be edited; a change aimed at the name column or at a row beyond the groups
    // is dropped.
    if (s_datos == NULL || dato == NULL || col != 1 || lin < 0 ||
        (uint32_t)lin >= obraGen_num_grupos(s_datos->obraGen))
        return;
    datsismo_grupo_t *g = obraGen_sismo_grupo(s_datos->obraGen, (uint32_t)lin);
    double v = 0.0;
    // A text that does not begin with a number, or a value outside the range, leaves the old
    // coefficient in place: "0.9" changes nothing, "1.0" is stored.
    if (g != NULL && sscanf((const char *)dato, "%lf", &v) == 1 && valido(v)) g->coef_comportamiento = v;
}

/* ---------------------------------------------------------------- items */

static void info(uint16_t n) { di_DlogInfo("%s", dgsismo_texto(n)); }

// Serves every item that has no function of its own. The three sets of radios have consecutive
// numbers and are resolved by subtraction before the switch, so the enum values and the resource
// must keep those runs unbroken.
static int16_t item_rsa(qdlog dlg, qitem it, qevt)
{
    if (s_datos == NULL || it == NULL) return 0;
    datsismo_t *s = s_datos->sismo;
    sismo_RSA_t *r = s_datos->rsa;
    const int16_t id = dlg_GetIdItem(it);
    if (id >= IT_RADIO_SC && id < IT_RADIO_SC + 4) {
        s->coef_permanencia_sobrecarga = s_sobrecargas[id - IT_RADIO_SC];
        h_SetValorItem(dlg, item(dlg, IT_SOBRECARGA), s->coef_permanencia_sobrecarga, 2);
        return 0;
    }
    if (id >= IT_AMORT && id < IT_AMORT + 3) {
        // The radio's offset is the stored index: item 27 stores 1.
        r->amortiguamiento = id - IT_AMORT;
        return 0;
    }
    if (id >= IT_TERRENO && id < IT_TERRENO + 3) {
        r->terreno = id - IT_TERRENO;
        return 0;
    }
    switch (id) {
    case IT_EFECTOS:
        rssismo_efectos_segundo_orden(dlg, it, s_datos->obraGen, s_datos->datosCalc, s_datos->path_listado_a_fichero,
                                      s);
        break;
    case IT_X: case IT_Y: {
        const BOOL marca = dlg_ItemMarcado(it);
        (id == IT_X ? s->sismo_x : s->sismo_y) = marca;
        // Clearing one direction disables the other, which is then still marked and cannot be
        // cleared. This keeps at least one direction on as long as one was on at the start.
        dlg_HabilitaItem(item(dlg, id == IT_X ? IT_Y : IT_X), marca);
        break;
    }
    case IT_SOBRECARGA:
        // The radios are marked again only after an accepted entry, so that they follow the typed
        // value.
        if (dgsismo_lee_valor(dlg, it, 0.2, 1.0, &s->coef_permanencia_sobrecarga, 2, 20))
            marca_sobrecarga(dlg, s->coef_permanencia_sobrecarga);
        break;
    case IT_NIEVE: dgsismo_lee_valor(dlg, it, 0.0, 1.0, &s->coef_permanencia_nieve, 2, 80); break;
    case IT_MODOS: {
        // The reader works on a double, so the count goes through a temporary and is rounded back.
        // The record is untouched when the entry is refused.
        double v = r->numModos;
        if (dgsismo_lee_valor(dlg, it, 1.0, NUM_MAX_MODOS, &v, 0, 26)) r->numModos = (uint16_t)std::lround(v);
        break;
    }
    case IT_COEF:
        if (dgsismo_lee_valor(dlg, it, 1.0, 3.5, &r->coef_comportamiento, 2, 111)) {
            // The single coefficient is copied to every group, overwriting their own values,
            // because the static listing is written from the groups and not from this field.
            const uint32_t n = obraGen_num_grupos(s_datos->obraGen);
            for (uint32_t i = 0; i < n; i++) {
                datsismo_grupo_t *g = obraGen_sismo_grupo(s_datos->obraGen, i);
                if (g != NULL) g->coef_comportamiento = r->coef_comportamiento;
            }
        }
        break;
    case IT_NIVEL: {
        const int16_t k = pop_GetSeleccion(dlg, IT_NIVEL);
        // A negative answer means no selection and must not reach the record, where the level is
        // used as an index.
        if (k >= 0) r->nivel_ductilidad = k;
        break;
    }
    case IT_AYUDA: rssismo_ayuda(); break;
    case IT_ZONA: {
        const int16_t k = dgsismo_seleccion(dlg, IT_ZONA, 4);
        if (k >= 0) r->zona = k;
        break;
    }
    case 11: info(155); break;
    case 14: info(81); break;
    case 17: info(42); break;
    case 20: case 39: info(156); break;
    case 25: info(161); break;
    case 30: info(154); break;
    case 36: info(162); break;
    default: break;
    }
    return 0;
}

// A result of zero or less passes unchecked, since dgsisrsa_dialogo restores the snapshot when the
// run ends with 0. The limits on modes and coefficient are tested only under the dynamic code;
// each failure shows its message and answers 0.
int16_t dgsisrsa_comprueba_fin(qdlog, int16_t resultado)
{
    if (resultado <= 0 || s_datos == NULL) return 1;
    const datsismo_t *s = s_datos->sismo;
    ASERTO_TEXTO(s->sismo_x || s->sismo_y, "datosSismoRSA->sismo->sismo_x || datosSismoRSA->sismo->sismo_y");
    if (s->sismo == SIS_DINAM_RSA) {
        if (s_datos->rsa->numModos < 1 || s_datos->rsa->numModos > NUM_MAX_MODOS) {
            di_DlogError("%s", 0, dgsismo_texto(160));
            return 0;
        }
        if (!valido(s_datos->rsa->coef_comportamiento)) {
            di_DlogError("%s", 0, dgsismo_texto(159));
            return 0;
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- layout */

// The shown groups one below the other: live load, snow, modes, the single
// coefficient or the list, detailing level; the second column (24 to 37)
// right of them; the buttons below everything, spread evenly.
static void coloca(qdlog dlg, BOOL lista)
{
    // First and last item of each block, in the order in which they are stacked. Hidden blocks are
    // skipped and take up no room.
    static const int16_t grupos[][2] = {{5, 11}, {12, 14}, {15, 17}, {18, 20}, {38, 39}, {21, 23}};
    qitem anterior = item(dlg, IT_X);
    anterior = dlg_ItemVisible(item(dlg, IT_Y)) ? item(dlg, IT_Y) : anterior;
    for (const auto &g : grupos) {
        qitem primero = item(dlg, g[0]);
        if (!dlg_ItemVisible(primero)) continue;
        if (g[0] == 38 && !lista) continue;
        // Worked out before the loop because the first item moves too. With the previous bottom at
        // 60 and this block's top at 90, dy is -26 and the block starts at 64.
        const int16_t dy = (int16_t)(anterior->ritem.bottom + 4 - primero->ritem.top);
        for (int16_t id = g[0]; id <= g[1]; id++) {
            qitem it = item(dlg, id);
            dlg_ColocaItem(it, it->ritem.left, (int16_t)(it->ritem.top + dy));
        }
        anterior = g[0] == 38 ? item(dlg, 38) : primero;
    }
    int16_t top, left, bottom, right, idTop, idLeft, idBottom, idRight;
    // The limits leave out buttons 0 to 2, which are then placed below the lowest of the other
    // items. They are measured after the blocks have moved.
    dlg_LimitesItems(dlg, 3, 39, &top, &left, &bottom, &right, &idTop, &idLeft, &idBottom, &idRight);
    qitem abajo = item(dlg, idBottom);
    for (int16_t id = 0; id <= 2; id++) dlg_ColocaItemBajoBase(dlg, item(dlg, id), abajo, 1, 0);
    dlg_AlineaItem(dlg, item(dlg, 2), item(dlg, idRight), 0, FALSO);
    dlg_ReparteBotones(dlg, 0, 2);
}

/* ---------------------------------------------------------------- the run */

int16_t dgsisrsa_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         const char *titulo_1, const char *titulo_2, BOOL con_sobrecarga, BOOL con_nieve,
                         BOOL con_ductilidad)
{
    ASERTO_PUNTERO(obraGen);
    ASERTO_PUNTERO(datosCalc);
    ASERTO_PUNTERO(path_listado_a_fichero);
    ASERTO_PUNTERO(titulo_1);
    datsismo_t *sismo = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    ASERTO_TEXTO(sismo->sismo == SIS_ESTAT_RSA || sismo->sismo == SIS_DINAM_RSA,
                 "datosSismoRSA.sismo->sismo == SIS_ESTAT_RSA || datosSismoRSA.sismo->sismo == SIS_DINAM_RSA");
    const BOOL dinamico = sismo->sismo == SIS_DINAM_RSA;
    // Both snapshots are taken before dgsisrsa_depura, so cancelling also undoes its corrections.
    datsismo_t *antSismo = datsismo_duplica(sismo);
    array_t *antSismoGrupos = rssismo_copia_grupos(obraGen);
    dgsisrsa_depura(obraGen);
    sismo_RSA_t *rsa = &sismo->sismo_RSA;
    datosSismoRSA_t datos = {obraGen, datosCalc, path_listado_a_fichero, titulo_1, titulo_2, sismo, rsa};
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(SISMO_RECURSOS, DGSISRSA_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        s_datos = &datos;
        dlg_SetDatosExtraDlog(dlg, &datos);
        dlg_SetTitulo(dlg, dgsismo_texto(dinamico ? 157 : 158));
        // Items that already have a function keep it.
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
            if (it->func == NULL) dlg_SetFuncItem(it, item_rsa);
        dlg_MarcaItem(item(dlg, IT_X), sismo->sismo_x);
        dlg_MarcaItem(item(dlg, IT_Y), sismo->sismo_y);
        // Crossed on purpose: each box is enabled by the state of the other.
        dlg_HabilitaItem(item(dlg, IT_X), sismo->sismo_y);
        dlg_HabilitaItem(item(dlg, IT_Y), sismo->sismo_x);
        dlg_MuestraItems(dlg, 5, 11, con_sobrecarga);
        dlg_MuestraItems(dlg, 12, 14, con_nieve);
        dlg_MuestraItems(dlg, 21, 23, con_ductilidad);
        sismo->coef_permanencia_sobrecarga = dgsismo_en_rango_real(sismo->coef_permanencia_sobrecarga, 0.2, 1.0,
                                                                   "coef_permanencia_sobrecarga in [0.2, 1]");
        sismo->coef_permanencia_nieve =
            dgsismo_en_rango_real(sismo->coef_permanencia_nieve, 0.0, 1.0, "coef_permanencia_nieve in [0, 1]");
        h_SetValorItem(dlg, item(dlg, IT_SOBRECARGA), sismo->coef_permanencia_sobrecarga, 2);
        marca_sobrecarga(dlg, sismo->coef_permanencia_sobrecarga);
        h_SetValorItem(dlg, item(dlg, IT_NIEVE), sismo->coef_permanencia_nieve, 2);
        qmenu niveles = (qmenu)dlg_GetDatosItem(item(dlg, IT_NIVEL));
        // Without a menu the count is taken as 1, which leaves 0 as the only level in range.
        const int16_t numNiveles = niveles != NULL ? mnu_NumOpciones(niveles) : 1;
        rsa->nivel_ductilidad =
            dgsismo_en_rango(rsa->nivel_ductilidad, 0, numNiveles - 1, "nivel_ductilidad < entries of its popup");
        pop_SetSeleccion(dlg, IT_NIVEL, (int16_t)rsa->nivel_ductilidad);
        const uint32_t numGrupos = obraGen_num_grupos(obraGen);
        // The list needs the static code and at least two groups. A static job with one group uses
        // the single field, whose entry is passed on to that group.
        const BOOL lista = !dinamico && numGrupos >= 2;
        dlg_MuestraItems(dlg, 15, 17, dinamico);
        h2_SetUshortItem(dlg, item(dlg, IT_MODOS), rsa->numModos);
        dlg_MuestraItems(dlg, 38, 39, lista);
        dlg_MuestraItems(dlg, 18, 20, !lista);
        dlg_HabilitaItem(item(dlg, IT_COEF), !lista);
        h_SetValorItem(dlg, item(dlg, IT_COEF), rsa->coef_comportamiento, 2);
        qitem l = item(dlg, LISTA);
        li_DefineLineas(l, (int16_t)numGrupos, celda, cambia_celda);
        l->color = 1;
        dlg_MarcaRadio(dlg, item(dlg, (int16_t)(IT_AMORT + rsa->amortiguamiento)));
        // Anything but 0 or 1 becomes 2, so the radio number computed next stays within 31 to 33.
        if (rsa->terreno != 0 && rsa->terreno != 1) rsa->terreno = 2;
        dlg_MarcaRadio(dlg, item(dlg, (int16_t)(IT_TERRENO + rsa->terreno)));
        rsa->zona = dgsismo_en_rango(rsa->zona, 0, 3, "zona in [0, 3]");
        static const char *const zonas[4] = {"A", "B", "C", "D"};
        dgsismo_llena_popup_textos(dlg, IT_ZONA, zonas, 4, (int16_t)rsa->zona);
        bmc_ItemImagenMMN(dlg, item(dlg, IT_IMAGEN), DGSISRSA_IMAGEN);
        rssismo_texto_efectos(dlg, item(dlg, IT_EFECTOS), sismo);
        // Must come after the show and hide calls, because the layout depends on which items are
        // visible.
        coloca(dlg, lista);
        r = dlg_EjecutaDlogFunc(dlg, dgsisrsa_comprueba_fin);
        dlg_SetDatosExtraDlog(dlg, NULL);
        dlg_LiberaDlog(dlg);
        s_datos = NULL;
    }
    // r is also 0 when the resource could not be loaded, so the cleaning is undone then too. The
    // restore reads the snapshots and must come before they are released, which happens on both
    // outcomes.
    if (r == 0) rssismo_restaura(obraGen, antSismo, antSismoGrupos);
    arr_DestruirPunteros(antSismoGrupos, datsismo_destructor_grupo);
    datsismo_libera(&antSismo);
    return r;
}
