// dgsismo.cpp - the table of the seismic codes offered, the dispatch to
// their dialogs and the frame the code dialogs with a spectrum share (see
// dgsismo.h).
//
// Mended fault: a stored province or region beyond the installed locality
// table ended the program on a failed check when the dialog or the locality
// list was opened; it now takes the first province with a warning, like a
// locality beyond its province, and the job keeps it only if accepted.
//
// Mended fault: values of the record outside their ranges when a dialog is
// built (an older or damaged job) were reported and then used as popup and
// radio indices; after the report the dialog shows the nearest valid value,
// which the record keeps only if the user accepts (the snapshot puts the
// stored value back on cancel).
//
// The second-order effects dialog is reached through rssismo's slot (see
// rssismo.h).
//
// The NCSE-94 term selection is dgsis94_elige_termino (dgsis94.h), run on
// the record's indexes and put back when the dialog is cancelled; the wind
// dialogs are dgnormv.h's.  The dialogs reach the job through its access
// table (obraGen), which the column-entry mode's general data hands them.
#define MODULO_FUENTE "dgsismo (SISMO)"
#include "dgsismo.h"

#include <cmath>
#include <cstdio>

#include "bucledlg.h"
#include "control.h"
#include "dgsis94.h"
#include "dgsiscef.h"
#include "dgsiscir.h"
#include "dgsiscfe.h"
#include "dgsisdin.h"
#include "dgsisita.h"
#include "dgsisnch.h"
#include "dgsisnte.h"
#include "dgsisrsa.h"
#include "dgsisnsr.h"
#include "dlginfo.h"
#include "grafunc.h"
#include "herram.h"
#include "listaitm.h"
#include "dlgrect.h"
#include "dxcolor.h"
#include <climits>
#include "menures.h"
#include "popupitm.h"
#include "recurgen.h"
#include "rssismo.h"
#include "utilbmp.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"


/* ---------------------------------------------------------------- the code table */

typedef struct {
    // The SIS_ value kept in the record; the rest of the program's indexes are positions in
    // s_tipos and must be converted with dgsismo_indice_tipo.
    int32_t codigo;
    uint16_t texto;       // SISMO catalog
    // FALSO marks a code whose data can be edited but which raises a notice once its dialog is
    // accepted.
    BOOL calculable;
} tipo_sismo_t;

// The position in this table is the index that the functions below take and return, so moving a
// row changes the meaning of every index. SIS_NINGUNO must stay first, because index 0 is the
// fallback for an unknown code or a missing record.
static const tipo_sismo_t s_tipos[] = {
    {SIS_NINGUNO, 46, CIERTO},   {SIS_NTE, 47, FALSO},        {SIS_ESTAT_RSA, 48, FALSO},
    {SIS_COEF_PL, 50, CIERTO},   {SIS_ITALIA, 49, CIERTO},    {SIS_DINAMICO, 51, CIERTO},
    {SIS_NCSE94, 52, CIERTO},    {SIS_DINAM_RSA, 53, CIERTO}, {SIS_CIRSOC, 54, CIERTO},
    {SIS_NCH433, 57, CIERTO},    {SIS_CFE, 44, CIERTO},       {SIS_NSR, 192, CIERTO},
};
#define NUM_TIPOS ((uint16_t)(sizeof s_tipos / sizeof s_tipos[0]))

uint16_t dgsismo_num_tipos_sismo_aceptados(void) { return NUM_TIPOS; }

// A linear search: SIS_ITALIA gives 4. A code that is not in the table is reported and gives 0,
// the row of SIS_NINGUNO.
uint16_t dgsismo_indice_tipo(int32_t codigo)
{
    for (uint16_t i = 0; i < NUM_TIPOS; i++)
        if (s_tipos[i].codigo == codigo) return i;
    ERROR_INTERNO();
    return 0;
}

uint16_t dgsismo_indice_sismo(const datsismo_t *sismo)
{
    ASERTO_PUNTERO(sismo);
    return sismo != NULL ? dgsismo_indice_tipo(sismo->sismo) : 0;
}

const char *dgsismo_nombre_tipo(uint16_t indice)
{
    ASERTO(indice < dgsismo_num_tipos_sismo_aceptados());
    // After the report a bad index still gets a name, that of the first row, so the table is not
    // read past its end.
    if (indice >= NUM_TIPOS) indice = 0;
    return msg_texto(SISMO_CATALOGO, s_tipos[indice].texto);
}

const char *dgsismo_nombre_sismo(const datsismo_t *sismo) { return dgsismo_nombre_tipo(dgsismo_indice_sismo(sismo)); }

// Changes only the code; the data of the other codes stay in the record. An index beyond the table
// leaves the record as it was.
void dgsismo_asigna_tipo(datsismo_t *sismo, uint16_t indice)
{
    ASERTO_PUNTERO(sismo);
    ASERTO(indice < dgsismo_num_tipos_sismo_aceptados());
    if (sismo == NULL || indice >= NUM_TIPOS) return;
    sismo->sismo = s_tipos[indice].codigo;
}

// Tells the user when the record's code cannot be calculated and passes the flag back. The pointer
// may be NULL, as in dgsismo_dialogo, which wants only the notice. Without a record *calculable is
// not written, so the caller should give it a value first.
void dgsismo_comprueba_tipo(const datsismo_t *sismo, BOOL *calculable)
{
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return;
    const tipo_sismo_t *t = &s_tipos[dgsismo_indice_sismo(sismo)];
    if (!t->calculable) {
        char *formato = msg_expande_catalogo(SISMO_CATALOGO, "#55#");
        const char *nombre = msg_texto(SISMO_CATALOGO, t->texto);
        char *copia = cad_duplica(nombre != NULL ? nombre : "");
        // The expanded text serves as the format and the code's name as its argument; if the text
        // is missing, the name is shown alone.
        aviso_interno(formato != NULL ? formato : "%s", FALSO, copia);
        cad_libera(copia);
        if (formato != NULL) cad_libera(formato);
    }
    // Uses the row found above, so an unknown code answers like SIS_NINGUNO, which is calculable.
    if (calculable != NULL) *calculable = t->calculable;
}

/* ---------------------------------------------------------------- the dispatch */

int16_t dgsismo_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                        const char *titulo_1, const char *titulo_2, BOOL cancelaResetea, BOOL con_sobrecarga,
                        BOOL con_nieve, BOOL con_ductilidad)
{
    ASERTO_PUNTERO(obraGen);
    datsismo_t *sismo = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_PUNTERO(sismo);
    if (sismo == NULL) return 0;
    int16_t r = 0;
    // Each code's dialog works on the record reached through obraGen and returns 0 when cancelled.
    // The flags for live load, snow and ductility go only to the dialogs that take them. A new
    // code needs a case here and a row in s_tipos.
    switch (sismo->sismo) {
    // Leaves before the cancel handling below, so having no code gives 0 even with cancelaResetea.
    case SIS_NINGUNO: return 0;
    case SIS_NSR:
        r = dgsisnsr_dialogo(obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve, con_ductilidad);
        break;
    case SIS_DINAMICO:
        ASERTO_PUNTERO(titulo_1);
        ASERTO_PUNTERO(titulo_2);
        r = dgsisdin_dialogo(obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve, con_ductilidad);
        break;
    case SIS_ESTAT_RSA: case SIS_DINAM_RSA:
        r = dgsisrsa_dialogo(obraGen, datosCalc, path_listado_a_fichero, titulo_1, titulo_2, con_sobrecarga, con_nieve,
                             con_ductilidad);
        break;
    case SIS_NTE: r = dgsisnte_dialogo(obraGen, datosCalc, path_listado_a_fichero); break;
    case SIS_ITALIA: r = dgsisita_dialogo(obraGen, datosCalc, path_listado_a_fichero); break;
    case SIS_COEF_PL: r = dgsiscef_dialogo(obraGen, datosCalc, path_listado_a_fichero); break;
    case SIS_CFE:
        r = dgsiscfe_dialogo(obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve, con_ductilidad);
        break;
    case SIS_NCH433:
        r = dgsisnch_dialogo(obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve, con_ductilidad);
        break;
    case SIS_CIRSOC:
        r = dgsiscir_dialogo(obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve, con_ductilidad);
        break;
    case SIS_NCSE94:
        ASERTO_PUNTERO(titulo_1);
        r = dgsis94_dialogo(obraGen, datosCalc, path_listado_a_fichero, con_sobrecarga, con_nieve, con_ductilidad);
        break;
    default: ERROR_INTERNO(); return 0;
    }
    // With cancelaResetea a cancelled dialog leaves the job with no seismic code and returns 1,
    // because the record did change; without it the caller gets the 0 and the earlier code stays.
    // The notice about codes that cannot be calculated is given only after an acceptance.
    if (r != 0) dgsismo_comprueba_tipo(sismo, NULL);
    else if (cancelaResetea) {
        sismo->sismo = SIS_NINGUNO;
        return 1;
    }
    return r;
}

/* ---------------------------------------------------------------- the frame's helpers */

const char *dgsismo_texto(uint16_t n)
{
    // Gives an empty string for a missing text, so callers can pass the result on as a string or a
    // format without testing it.
    const char *t = msg_texto(SISMO_CATALOGO, n);
    return t != NULL ? t : "";
}

// Reports a stored value outside the limits and returns the nearest one: 7 in [0, 2] gives 2, -1
// gives 0. The caller must store the result, since the record is not touched here.
int32_t dgsismo_en_rango(int32_t valor, int32_t min, int32_t max, const char *condicion)
{
    if (valor >= min && valor <= max) return valor;
    ASERTO_TEXTO(FALSO, condicion);
    return valor < min ? min : max;
}

double dgsismo_en_rango_real(double valor, double min, double max, const char *condicion)
{
    if (valor >= min && valor <= max) return valor;
    ASERTO_TEXTO(FALSO, condicion);
    return !(valor >= min) ? min : max;   // a value that is no number takes the minimum
}

void dgsismo_llena_popup_textos(qdlog dlg, int16_t id, const char *const textos[], int16_t n, int16_t seleccion)
{
    h_LlenaPopUp(dlg, dlg_GetItem(dlg, id), textos, n, seleccion, 1, n);
}

// Fills the popup with n consecutive catalog texts starting at primero. The arrays hold 16
// entries, so a larger or empty list is reported and the popup left as it is.
void dgsismo_llena_popup(qdlog dlg, int16_t id, uint16_t primero, int16_t n, int16_t seleccion)
{
    const char *textos[16];
    ASERTO(n > 0 && n <= 16);
    if (n <= 0 || n > 16) return;
    char *copias[16];
    for (int16_t i = 0; i < n; i++) {
        // Each text is copied, so the list does not depend on an earlier pointer from
        // dgsismo_texto still holding its text after the next call.
        copias[i] = cad_duplica(dgsismo_texto((uint16_t)(primero + i)));
        textos[i] = copias[i];
    }
    dgsismo_llena_popup_textos(dlg, id, textos, n, seleccion);
    // The copies last only while the popup is being filled; nothing may keep the pointers of
    // textos beyond this point.
    for (int16_t i = 0; i < n; i++) cad_libera(copias[i]);
}

// Returns a choice in [0, n) or -1, both for no selection and for one beyond the expected entries,
// so callers must test for a negative before storing it.
int16_t dgsismo_seleccion(qdlog dlg, int16_t id, int16_t n)
{
    const int16_t s = pop_GetSeleccion(dlg, id);
    if (s < 0) return -1;
    if (s >= n) {
        ERROR_INTERNO();
        return -1;
    }
    return s;
}

BOOL dgsismo_lee_valor(qdlog dlg, qitem it, double min, double max, double *valor, uint16_t decimales,
                       uint16_t texto)
{
    int16_t cambiado = 0;
    const double antes = *valor;
    ctl_LeeValorRango(dlg, it, min, max, valor, decimales, CTL_SIN_UNIDAD, dgsismo_texto(texto), min, max, NULL,
                      &cambiado, NULL);
    // True only when the number really differs from the one before: typing 0.50 over 0.5 gives
    // false, and callers skip their recalculation.
    return cambiado != 0 && *valor != antes;
}

// Marks the radio of the first value within the tolerance. Items must be consecutive and in the
// order of valores: with {1.4, 1.2, 1.0} starting at item 9, v = 1.2 marks item 10. If none
// matches, the whole group is unmarked, so no radio claims a value that was typed.
void dgsismo_marca_preset(qdlog dlg, int16_t grupo, int16_t primero, const double *valores, int16_t n, double v,
                          double tolerancia)
{
    for (int16_t k = 0; k < n; k++)
        if (std::fabs(v - valores[k]) <= tolerancia) {
            dlg_MarcaRadio(dlg, dlg_GetItem(dlg, (int16_t)(primero + k)));
            return;
        }
    dlg_DesmarcaGrupoRadio(dlg, grupo);
}

// Floors are numbered from 0, so the last is n - 1; the count is tested first because n - 1 would
// wrap round for a job without floors. The level is 0 in that case.
double dgsismo_cota_ultima_planta(const obraGen *g)
{
    const uint32_t n = g != NULL ? obraGen_num_plantas(g) : 0;
    return n > 0 && g->cota_planta != NULL ? g->cota_planta(g, n - 1) : 0.0;
}

// Reaches the graph through the dialog's extra data, so it does nothing in a dialog that has none.
void dgsismo_redibuja_grafico(qdlog dlg)
{
    dgsismo_datos_t *d = (dgsismo_datos_t *)dlg_GetDatosExtraDlog(dlg);
    if (d == NULL) return;
    dlg_RedibujaItem(dlg, dlg_GetItem(dlg, d->marco->grafico));
}

/* ---------------------------------------------------------------- localities */

static uint16_t num_terminos(const sislocal_pais_t *p, uint16_t provincia)
{
    // A province beyond the table has 0 localities, which makes any locality index fail the range
    // checks of the callers.
    return provincia < p->numProvincias ? (uint16_t)arr_GetNumElementos(p->provincia[provincia].terminos) : 0;
}

// Reads both indexes from the record through the frame's accessors, so it must be called after a
// change to either; a locality that is not found gives zone 0.
static uint16_t zona_de(const dgsismo_datos_t *d)
{
    const uint16_t prov = *d->marco->provincia(d->sismo), ter = *d->marco->termino(d->sismo);
    const sislocal_termino_t *t = sislocal_busca(d->pais, prov, ter);
    return t != NULL ? t->zona_sismica : 0;
}

// The record's province within the set and its locality within the
// province: a province beyond the installed table takes the first province
// and its first locality, a locality beyond its province the first one, each
// with one warning (the job keeps them only if the dialog is accepted).
static void localidad_valida(dgsismo_datos_t *d)
{
    // The province is put right first, since the locality is checked against that province's list
    // and the warning prints its name. The messages count from 1, so a stored index of 52 is shown
    // as 53.
    uint16_t *prov = d->marco->provincia(d->sismo), *ter = d->marco->termino(d->sismo);
    if (*prov >= d->pais->numProvincias) {
        char t[DI_TAM_TEXTO];
        snprintf(t, sizeof t, dgsismo_texto(10700), (unsigned)*prov + 1);
        di_DlogError("%s", 0, t);
        *prov = 0;
        *ter = 0;
    }
    if (*ter >= num_terminos(d->pais, *prov)) {
        char t[DI_TAM_TEXTO];
        snprintf(t, sizeof t, dgsismo_texto(247), (unsigned)*ter + 1, d->pais->provincia[*prov].nombre);
        di_DlogError("%s", 0, t);
        *ter = 0;
    }
    // Runs even when nothing was corrected, as this is what gives d->zona its first value in
    // dgsismo_corre_dialogo.
    d->zona = zona_de(d);
}

// The selection dialog: its data while it runs.
static dgsismo_datos_t *s_seleccion = NULL;

// Supplies the text of both lists: item 3 the provinces, item 2 the localities of the province now
// in the record. The buffer is static and rewritten at each call, so a text must be used before
// the next cell is asked for.
static void *celda_localidad(int16_t id, int16_t lin, int16_t col)
{
    static char t[100];
    t[0] = '\0';
    if (s_seleccion == NULL) return t;
    const sislocal_pais_t *p = s_seleccion->pais;
    const uint16_t prov = *s_seleccion->marco->provincia(s_seleccion->sismo);
    if (id == 3) {
        if (lin >= 0 && lin < p->numProvincias && col == 0) snprintf(t, sizeof t, "%s", p->provincia[lin].nombre);
        else if (col != 0) ERROR_INTERNO();
        return t;
    }
    if (lin < 0 || lin >= num_terminos(p, prov)) return t;
    const sislocal_termino_t *term = sislocal_busca(p, prov, (uint16_t)lin);
    if (term == NULL) return t;
    // The columns depend on the code: for SIS_NCSE94 they are name, ab and K, for the others name
    // and seismic zone. The number of columns given a paint function in dgsismo_elige_localidad
    // follows the same test.
    const BOOL ncse = s_seleccion->marco->norma_localidades == SIS_NCSE94;
    if (col == 0) snprintf(t, sizeof t, "%s", term->nombre);
    else if (col == 1 && !ncse) snprintf(t, sizeof t, "%d", (int)term->zona_sismica);
    else if (col == 1) snprintf(t, sizeof t, "%.2lf", term->ab);
    else if (col == 2 && ncse) snprintf(t, sizeof t, "%.2lf", term->K);
    else ERROR_INTERNO();
    return t;
}

static void pinta_celda(qlista l, int16_t x, int16_t y, int16_t lin, int16_t col, int16_t, BOOL, const rect16_t *rect)
{
    if (s_seleccion == NULL || l == NULL) return;
    const int16_t id = dlg_GetIdItem(l->qitem);
    const uint16_t elegida = id == 3 ? *s_seleccion->marco->provincia(s_seleccion->sismo)
                                     : *s_seleccion->marco->termino(s_seleccion->sismo);
    // Only the chosen line is filled, in the list's own window (the dialog's
    // context lies under it, and the dialog's black ground would hide the
    // black figures of the other lines): the others keep the list's ground.
    if (lin == (int16_t)elegida && rect != NULL) {
        if (l->hdcAux != NULL) {
            plat_rect_t m = {rect->left, rect->top, rect->right, rect->bottom};
            plat_dc_rellena_rect(l->hdcAux, &m, pal_Brocha(l->hdcAux, 3));
        } else {
            dlg_RellenaRect(rect, 3);
        }
    }
    // The text is drawn after the fill, which would otherwise cover it.
    li_DibujaCeldaNormal(l->qitem, l, x, y, lin, col);
}

// Places the cursor of both lists on the record's province and locality; it is also run from the
// dialog's draw function.
static void celdas_actuales(qdlog dlg)
{
    if (s_seleccion == NULL) return;
    li_SetCeldaActual(dlg_GetItem(dlg, 3), (int16_t)*s_seleccion->marco->provincia(s_seleccion->sismo), 0);
    li_SetCeldaActual(dlg_GetItem(dlg, 2), (int16_t)*s_seleccion->marco->termino(s_seleccion->sismo), 0);
}

// Stores the locality, brings the zone up to date and redraws the list. It needs s_seleccion set,
// which item_seleccion has tested, and ignores a click on the line already chosen.
static void nuevo_termino(qdlog dlg, int16_t lin)
{
    uint16_t *ter = s_seleccion->marco->termino(s_seleccion->sismo);
    if (lin < 0 || lin == (int16_t)*ter) return;
    *ter = (uint16_t)lin;
    s_seleccion->zona = zona_de(s_seleccion);
    h_RedibujaLista(dlg_GetItem(dlg, 2));
}

static int16_t item_seleccion(qdlog dlg, qitem it, qevt)
{
    if (s_seleccion == NULL || it == NULL) return 0;
    const int16_t id = dlg_GetIdItem(it);
    const int16_t lin = id == 2 || id == 3 ? h_LineaEdListaItem(it) : -1;
    if (id == 2) {
        nuevo_termino(dlg, lin);
    } else if (id == 3) {
        uint16_t *prov = s_seleccion->marco->provincia(s_seleccion->sismo);
        if (lin < 0 || lin == (int16_t)*prov) return 0;
        *prov = (uint16_t)lin;
        h_RedibujaLista(it);
        qitem terminos = dlg_GetItem(dlg, 2);
        // The list must get the line count of the new province before a locality is chosen, or it
        // would keep the length of the previous one.
        li_DefineLineas(terminos, (int16_t)num_terminos(s_seleccion->pais, *prov), celda_localidad, NULL);
        *s_seleccion->marco->termino(s_seleccion->sismo) = USHRT_MAX;
        nuevo_termino(dlg, 0);
    }
    return 0;
}

// A double click ends the dialog with 1, the same as accepting; the clicked line is already in the
// record through item_seleccion.
static void doble_clic_termino(qdlog, qitem, int16_t, int16_t) { dlg_TerminaDlog(1); }
static void dibujo_seleccion(qdlog dlg) { celdas_actuales(dlg); }

// Lets the user choose province and locality straight in the record, with d->zona kept in step. On
// cancel the three values return to those on entry; on acceptance the caller must refresh what
// depends on them.
int16_t dgsismo_elige_localidad(int16_t numero, dgsismo_datos_t *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL || d->pais == NULL) return 0;
    uint16_t *prov = d->marco->provincia(d->sismo), *ter = d->marco->termino(d->sismo);
    // Kept before localidad_valida can correct them, so a cancel also undoes the correction.
    const uint16_t antProv = *prov, antTer = *ter, antZona = d->zona;
    if (*prov >= d->pais->numProvincias || *ter >= num_terminos(d->pais, *prov)) localidad_valida(d);
    qdlog dlg = res_LeeDialogo(SISMO_RECURSOS, numero, -2);
    ASERTO_TEXTO(dlg != NULL, "qdlog != NULL");
    if (dlg == NULL) return 0;
    // The earlier pointer is put back at the end instead of NULL, so a selection opened from
    // within another would leave the outer one working.
    dgsismo_datos_t *anterior = s_seleccion;
    s_seleccion = d;
    dlg_SetDatosExtraDlog(dlg, d);
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_seleccion);
    qitem terminos = dlg_GetItem(dlg, 2), provincias = dlg_GetItem(dlg, 3);
    li_DefineLineas(terminos, (int16_t)num_terminos(d->pais, *prov), celda_localidad, NULL);
    li_SetFuncDobleClic(terminos, doble_clic_termino);
    li_DefineLineas(provincias, (int16_t)d->pais->numProvincias, celda_localidad, NULL);
    terminos->color = 1;
    provincias->color = 1;
    li_SetFuncColumna(terminos, 0, pinta_celda);
    li_SetFuncColumna(terminos, 1, pinta_celda);
    // K, the third column, exists only for this code.
    if (d->marco->norma_localidades == SIS_NCSE94) li_SetFuncColumna(terminos, 2, pinta_celda);
    li_SetFuncColumna(provincias, 0, pinta_celda);
    dlg_SetFuncDib(dlg, dibujo_seleccion);
    celdas_actuales(dlg);
    dlg_AlineaItem(dlg, dlg_GetItem(dlg, 0), terminos, 0, FALSO);
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_SetDatosExtraDlog(dlg, NULL);
    dlg_LiberaDlog(dlg);
    s_seleccion = anterior;
    // The zone is restored with its two indexes, because it is derived from them and the graph or
    // texts of the calling dialog may use it.
    if (r == 0) {
        *prov = antProv;
        *ter = antTer;
        d->zona = antZona;
    }
    return r;
}

/* ---------------------------------------------------------------- the frame */

// The graph's points: the record's spectrum, freed by the graph.
int16_t dgsismo_puntos_espectro(qdlog dlg, qitem it, array_t **puntos, int16_t *selec)
{
    dgsismo_datos_t *d = (dgsismo_datos_t *)dlg_GetDatosExtraDlog(dlg);
    ASERTO_PUNTERO(d);
    *puntos = NULL;
    *selec = -1;
    // Without the dialog's data the outputs have already been set to no points and no selection,
    // so the caller never reads old values.
    if (d == NULL) return 0;
    ASERTO(dlg_GetIdItem(it) == d->marco->grafico);
    d->redibujos++;
    *puntos = d->marco->espectro(d->sismo);
    return 1;
}

// Looks the item up in the code's own table of information buttons; an item that is not there does
// nothing, which makes this a fit last resort for item_marco.
static void info(const dgsismo_marco_t *m, int16_t id)
{
    for (uint16_t i = 0; i < m->num_info; i++)
        if (m->info[i].id == id) {
            di_DlogInfo("%s", dgsismo_texto(m->info[i].texto));
            return;
        }
}

// Serves every item of the shared frame. Related items are found by offset from the first of their
// row: +1 is the value or popup, +2 its information or help button, so the resource must number
// them consecutively.
static int16_t item_marco(qdlog dlg, qitem it, qevt)
{
    dgsismo_datos_t *d = (dgsismo_datos_t *)dlg_GetDatosExtraDlog(dlg);
    if (d == NULL || it == NULL) return 0;
    const dgsismo_marco_t *m = d->marco;
    datsismo_t *s = d->sismo;
    const int16_t id = dlg_GetIdItem(it);
    if (m->cambia != NULL && m->cambia(dlg, it, d)) return 0;   // the code's own, first
    if (id == 1) {
        rssismo_efectos_segundo_orden(dlg, it, d->obraGen, d->datosCalc, d->path_listado_a_fichero, s);
    } else if (id == m->x || id == m->y) {
        const BOOL marca = dlg_ItemMarcado(it);
        if (id == m->x) s->sismo_x = marca;
        else s->sismo_y = marca;
        // Unless directions are free, each box enables the other. With X alone marked, X is
        // disabled and only Y can be clicked, so the last direction cannot be unmarked; with both
        // marked, unmarking X closes Y in the same way.
        if (!m->direcciones_libres) dlg_HabilitaItem(dlg_GetItem(dlg, id == m->x ? m->y : m->x), marca);
    } else if (id == m->sobrecarga + 1) {
        dgsismo_lee_valor(dlg, it, 0.0, 1.0, &s->coef_permanencia_sobrecarga, 2, 20);
    } else if (id == m->nieve + 1) {
        dgsismo_lee_valor(dlg, it, 0.0, 1.0, &s->coef_permanencia_nieve, 2, 80);
    } else if (id == m->ductilidad + 1) {
        const int16_t k = pop_GetSeleccion(dlg, id);
        if (k >= 0) *m->nivel_ductilidad(s) = k;
    } else if (id == m->ductilidad + 2) {
        rssismo_ayuda();
    } else if (id == m->sobrecarga + 2) {
        di_DlogInfo("%s", dgsismo_texto(88));
    } else if (id == m->nieve + 2) {
        di_DlogInfo("%s", dgsismo_texto(81));
    } else if (id == m->modos) {
        // The reader works on a double, so the count passes through a local and is rounded back;
        // the record changes only if the number did.
        double v = *m->num_modos(s);
        if (dgsismo_lee_valor(dlg, it, 1.0, NUM_MAX_MODOS, &v, 0, 26)) *m->num_modos(s) = (uint16_t)std::lround(v);
    } else if (id == m->modos + 1) {
        di_DlogInfo("%s", dgsismo_texto(42));
    } else {
        info(m, id);
    }
    return 0;
}

// Group 0 is the fixed part of the dialog; 1, 2 and 3 are the rows of live load, snow and
// ductility, each with its own flag.
static BOOL grupo_visible(int16_t grupo, BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad)
{
    return grupo == 0 || (grupo == 1 && con_sobrecarga) || (grupo == 2 && con_nieve) ||
           (grupo == 3 && con_ductilidad);
}

// Closes the gaps left by hidden rows, then places image, graph and buttons below the last visible
// one. The rows of m->filas must run from top to bottom, as each is placed against the previous
// visible row.
static void coloca(qdlog dlg, const dgsismo_marco_t *m, BOOL con_sobrecarga, BOOL con_nieve, BOOL con_ductilidad)
{
    qitem primeroAnterior = NULL;
    BOOL bajando = FALSO;
    for (uint16_t f = 0; f < m->num_filas; f++) {
        const dgsismo_fila_t *fila = &m->filas[f];
        // Set before the visibility test, so a hidden row also starts the moving. With groups 0,
        // 1, 2 and no live load, the snow row goes directly under the row of group 0. Group 0 rows
        // above the first optional one stay where the resource has them.
        if (fila->grupo != 0) bajando = CIERTO;
        if (!grupo_visible(fila->grupo, con_sobrecarga, con_nieve, con_ductilidad)) continue;
        qitem primero = dlg_GetItem(dlg, fila->ids[0]);
        if (bajando && primeroAnterior != NULL) dlg_ColocaItemBajoBase(dlg, primero, primeroAnterior, 0, 0);
        qitem anterior = primero;
        // A row ends at the first negative id or at DGSISMO_MAX_FILA. Each item goes to the right
        // of the one before, with a gap of one cell when none is given.
        for (int k = 1; k < DGSISMO_MAX_FILA && fila->ids[k] >= 0; k++) {
            qitem it = dlg_GetItem(dlg, fila->ids[k]);
            dlg_ColocaItemDerecha(dlg, it, anterior, fila->celdas[k] > 0 ? fila->celdas[k] : 1);
            anterior = it;
        }
        primeroAnterior = primero;
    }
    qitem grafico = dlg_GetItem(dlg, m->grafico);
    qitem base = primeroAnterior;
    // With an image the graph stands beside it and takes its top and bottom; without one it goes
    // under the last row. In both cases base becomes the lowest block, from which the buttons
    // hang.
    if (m->imagen >= 0) {
        qitem imagen = dlg_GetItem(dlg, m->imagen);
        if (base != NULL) dlg_ColocaItemBajoBase(dlg, imagen, base, 1, 0);
        dlg_ColocaItemDerecha(dlg, grafico, imagen, m->separacion_grafico);
        grafico->ritem.top = imagen->ritem.top;
        grafico->ritem.bottom = imagen->ritem.bottom;
        base = imagen;
    } else if (base != NULL) {
        dlg_ColocaItemBajoBase(dlg, grafico, base, 1, 0);
        base = grafico;
    }
    // the buttons one row below; item 2 ends at the rightmost item, the
    // graph is stretched to the same edge
    int16_t top, left, bottom, right, idTop, idLeft, idBottom, idRight;
    // Measured from item 3 on, so the buttons do not count, and after the rows and the graph have
    // their places.
    dlg_LimitesItems(dlg, 3, 32767, &top, &left, &bottom, &right, &idTop, &idLeft, &idBottom, &idRight);
    for (int16_t id = 0; id <= 2; id++) {
        qitem b = dlg_GetItem(dlg, id);
        if (base != NULL) dlg_ColocaItemBajoBase(dlg, b, base, 1, 0);
    }
    qitem boton2 = dlg_GetItem(dlg, 2);
    if (boton2->ritem.right < right) dlg_AlineaItem(dlg, boton2, dlg_GetItem(dlg, idRight), 0, FALSO);
    // Kept before the buttons are shared out, since that may move item 2 and the graph must end at
    // the edge just set.
    const int16_t derecha = boton2->ritem.right;
    dlg_ReparteBotones(dlg, 0, 2);
    grafico->ritem.right = derecha;
}

int16_t dgsismo_corre_dialogo(const dgsismo_marco_t *m, const obraGen *obraGen, datosCalc_t *datosCalc,
                              const char *path_listado_a_fichero, BOOL con_sobrecarga, BOOL con_nieve,
                              BOOL con_ductilidad)
{
    ASERTO_PUNTERO(obraGen);
    ASERTO_PUNTERO(datosCalc);
    ASERTO_PUNTERO(path_listado_a_fichero);
    datsismo_t *sismo = obraGen != NULL ? obraGen_sismo(obraGen) : NULL;
    ASERTO_PUNTERO(sismo);
    if (m == NULL || sismo == NULL || datosCalc == NULL || path_listado_a_fichero == NULL) return 0;
    // Starts at zero, so pais is NULL for a code without localities and the clean-up can test it.
    dgsismo_datos_t d = {};
    d.sismo = sismo;
    // The snapshot comes before the locality and range corrections below, so a cancel returns the
    // record exactly as it was stored.
    d.antSismo = datsismo_duplica(sismo);
    d.obraGen = obraGen;
    d.datosCalc = datosCalc;
    d.path_listado_a_fichero = path_listado_a_fichero;
    d.marco = m;
    // A norm of 0 means the code has no locality table. If the table cannot be read, pais stays
    // NULL and the stored indexes are left alone.
    if (m->norma_localidades != 0) {
        d.pais = sislocal_lee_pais(m->norma_localidades);
        if (d.pais != NULL) localidad_valida(&d);
    }
    qdlog dlg = res_LeeDialogo(SISMO_RECURSOS, m->numero, -2);
    ASERTO_TEXTO(dlg != NULL, "qdlog != NULL");
    if (dlg == NULL) {
        if (d.pais != NULL) sislocal_libera_pais(d.pais);
        datsismo_libera(&d.antSismo);
        return 0;
    }
    dlg_SetDatosExtraDlog(dlg, &d);
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_marco);
    // the shared items
    rssismo_texto_efectos(dlg, dlg_GetItem(dlg, 1), sismo);
    dlg_MarcaItem(dlg_GetItem(dlg, m->x), sismo->sismo_x);
    dlg_MarcaItem(dlg_GetItem(dlg, m->y), sismo->sismo_y);
    // The same rule as in item_marco applied to the stored marks: each box is open only while the
    // other is marked.
    if (!m->direcciones_libres) {
        dlg_HabilitaItem(dlg_GetItem(dlg, m->x), sismo->sismo_y);
        dlg_HabilitaItem(dlg_GetItem(dlg, m->y), sismo->sismo_x);
    }
    sismo->coef_permanencia_sobrecarga = dgsismo_en_rango_real(sismo->coef_permanencia_sobrecarga, 0.0, 1.0,
                                                               "coef_permanencia_sobrecarga in [0, 1]");
    sismo->coef_permanencia_nieve =
        dgsismo_en_rango_real(sismo->coef_permanencia_nieve, 0.0, 1.0, "coef_permanencia_nieve in [0, 1]");
    // num_modos gives the address of the current code's own field, so the corrected count goes
    // straight into the record.
    uint16_t *modos = m->num_modos(sismo);
    *modos = (uint16_t)dgsismo_en_rango(*modos, 1, NUM_MAX_MODOS, "numModos in [1, NUM_MAX_MODOS]");
    h_SetValorItem(dlg, dlg_GetItem(dlg, m->sobrecarga + 1), sismo->coef_permanencia_sobrecarga, 2);
    h_SetValorItem(dlg, dlg_GetItem(dlg, m->nieve + 1), sismo->coef_permanencia_nieve, 2);
    h_SetValorItem(dlg, dlg_GetItem(dlg, m->modos), *modos, 0);
    // Each optional row is three consecutive items, shown or hidden together. Their values are
    // filled in even when hidden.
    dlg_MuestraItems(dlg, m->sobrecarga, (int16_t)(m->sobrecarga + 2), con_sobrecarga);
    dlg_MuestraItems(dlg, m->nieve, (int16_t)(m->nieve + 2), con_nieve);
    dlg_MuestraItems(dlg, m->ductilidad, (int16_t)(m->ductilidad + 2), con_ductilidad);
    {
        // The valid levels come from the popup itself: with 4 options the stored level must be 0
        // to 3, and without a menu only 0 remains. The correction must come before
        // pop_SetSeleccion, which takes the level as an index.
        qmenu menu = (qmenu)dlg_GetDatosItem(dlg_GetItem(dlg, m->ductilidad + 1));
        const int16_t n = menu != NULL ? mnu_NumOpciones(menu) : 0;
        int32_t *nivel = m->nivel_ductilidad(sismo);
        *nivel = dgsismo_en_rango(*nivel, 0, n > 0 ? n - 1 : 0, "nivel_ductilidad < entries of its popup");
        pop_SetSeleccion(dlg, m->ductilidad + 1, (int16_t)*nivel);
    }
    if (m->imagen >= 0) bmc_ItemImagenMMN(dlg, dlg_GetItem(dlg, m->imagen), m->fichero_imagen);
    // The code's own start-up runs once the shared values are in range and the locality is valid,
    // so it can rely on both.
    m->inicia(dlg, &d);
    gr_DefineGrafico(dlg, dlg_GetItem(dlg, m->grafico), dgsismo_texto(33), dgsismo_texto(m->titulo_ordenadas),
                     dgsismo_puntos_espectro);
    coloca(dlg, m, con_sobrecarga, con_nieve, con_ductilidad);
    dlg_SetFoco(dlg, dlg_GetItem(dlg, m->foco), 0);
    // The code's close check is optional; with one, it can keep the dialog open.
    const int16_t r = m->fin != NULL ? dlg_EjecutaDlogFunc(dlg, m->fin) : dlg_EjecutaDlog(dlg);
    // Puts the record back while the snapshot still exists; it is freed at the end whatever the
    // result.
    if (r == 0) rssismo_restaura(obraGen, d.antSismo, NULL);
    // d is a local of this function, so the dialog lets go of it before being freed, and the
    // localities go only after the dialog that shows them.
    dlg_SetDatosExtraDlog(dlg, NULL);
    dlg_LiberaDlog(dlg);
    if (d.pais != NULL) sislocal_libera_pais(d.pais);
    datsismo_libera(&d.antSismo);
    return r;
}
