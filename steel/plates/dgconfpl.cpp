// dgconfpl.cpp - the dialog of the base-plate dimensioning configuration.
#define MODULO_FUENTE "dgconfpl (ANCLAJE)"
#include "dgconfpl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bucledlg.h"
#include "configpl.h"
#include "convers.h"
#include "dgdimdat.h"
#include "dlginfo.h"
#include "listaitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

namespace {

// Unit in which the list cells are shown and typed. The lists themselves hold metres, so each
// crossing goes through conv_convierte: first argument 1 on the way out in dato, 0 on the way back
// in cambio.
const int UNIDAD = CNV_DIMENSION_MM;
const uint16_t TXT_LONGITUDES = 57, TXT_DIMENSIONES = 58, TXT_ALTURAS = 59, TXT_LIMITA_SIN = 60, TXT_LIMITA_CON = 61,
               TXT_MAXIMO = 62, TXT_LISTA_VACIA = 94, TXT_MAXIMOS = 95, TXT_MAXIMO_SIN = 96, TXT_MAXIMO_CON = 97,
               TXT_VALOR_FUERA = 98, TXT_GRABAR = 108;

// The working lists, in metres: the cells' callbacks get no dialog.
struct lista_t {
    // Dialog item that shows this list; lista_de searches by it, so it must differ between the
    // three entries.
    int16_t item;
    // Inclusive range accepted for a typed cell. It is applied in cambio only: values loaded from
    // the caller's arrays and the 0.0 of a new row are not measured against it.
    double minimo, maximo;   // m
    std::vector<double> v;
};
// The order is relied on elsewhere by index: lengths, dimensions, heights must match arrays[] and
// titulos[] in DlgPlaca_EditaConfiguracion and the button arithmetic in evento. Being static, the
// lists serve one open dialog at a time.
lista_t s_listas[3] = {{IT_DGCONFPL_LONGITUDES, 0.1, 10.0, {}},
                       {IT_DGCONFPL_DIMENSIONES, 0.01, 10.0, {}},
                       {IT_DGCONFPL_ALTURAS, 0.0, 1.999, {}}};
// Holds the value whose address dato returns. There is one for all cells, so each call to dato
// overwrites the previous result.
double s_celda = 0.0;

// Never returns NULL: a text that is not found becomes an empty string, so the result can go
// straight to the message and item calls, several of which use it as a printf format.
const char *texto(uint16_t n)
{
    const char *t = msg_texto(DGDIMDAT_RECURSOS, n);
    return t != NULL ? t : "";
}

qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// Returns a pointer into s_listas, or NULL when the identifier belongs to none of the three lists;
// both cell callbacks test for that.
lista_t *lista_de(int16_t id)
{
    for (lista_t &l : s_listas)
        if (l.item == id) return &l;
    return NULL;
}

// Cell reader for the three lists. An unknown list or a row outside the vector gives 0.0 instead
// of an out-of-range access.
void *dato(int16_t id, int16_t lin, int16_t)
{
    lista_t *l = lista_de(id);
    s_celda = l != NULL && lin >= 0 && (size_t)lin < l->v.size() ? conv_convierte(1, UNIDAD, l->v[(size_t)lin]) : 0.0;
    return &s_celda;
}

// A typed value: in the list's range and not already in it, else message
// 98 with the range in millimetres and the cell keeps its value.
void cambio(int16_t id, int16_t lin, int16_t, void *d)
{
    lista_t *l = lista_de(id);
    if (l == NULL || d == NULL || lin < 0 || (size_t)lin >= l->v.size()) return;
    const double m = conv_convierte(0, UNIDAD, *(const double *)d);
    // The 1e-12 m margin lets a limit typed in display units pass even if its conversion to metres
    // lands a rounding error outside it. The finite test is also needed to refuse infinities and
    // NaN.
    const bool dentro = std::isfinite(m) && m >= l->minimo - 1e-12 && m <= l->maximo + 1e-12;
    // Equality is exact, and the row's own value is excused. With rows {0.2, 0.3}, a value of 0.3
    // m entered in row 0 is refused, while entering 0.2 there again is accepted.
    const bool repetido = std::find(l->v.begin(), l->v.end(), m) != l->v.end() && l->v[(size_t)lin] != m;
    if (!dentro || repetido) {
        di_DlogInfo(texto(TXT_VALOR_FUERA), l->minimo * 1000.0, l->maximo * 1000.0);
        return;
    }
    l->v[(size_t)lin] = m;
}

// Must follow every change in the number or order of rows, because the list item asks dato for
// values by row index. The current cell is set only when a row exists to hold it.
void lineas(qdlog dlg, lista_t &l)
{
    qitem it = item(dlg, l.item);
    li_DefineLineas(it, (int16_t)l.v.size(), dato, cambio);
    if (!l.v.empty()) dlg_PonCeldaActualLista(it, 0, 0);
    dlg_RedibujaItem(dlg, it);
}

// Shows the maximum and its label only while the box is marked. Unmarking also resets the text to
// "0.0", so a value typed earlier does not come back when the box is marked again.
void muestra_maximo(qdlog dlg, int16_t limita, int16_t maximo, int16_t etiqueta)
{
    const BOOL si = dlg_ItemMarcado(item(dlg, limita));
    dlg_VisibilidadItem(item(dlg, maximo), si);
    dlg_VisibilidadItem(item(dlg, etiqueta), si);
    if (!si) dlg_SetTextoItem(dlg, item(dlg, maximo), "0.0");
}

int16_t evento(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_DGCONFPL_MAS_LONGITUDES:
    case IT_DGCONFPL_MAS_DIMENSIONES:
    case IT_DGCONFPL_MAS_ALTURAS: {
        // The button identifiers must be spaced so that the offset divided by 3 gives the list
        // index: offsets 0, 3 and 6 give 0, 1 and 2. Renumbering the resource identifiers would
        // break this.
        lista_t &l = s_listas[(id - IT_DGCONFPL_MAS_LONGITUDES) / 3];
        // The new row starts at 0.0, which serves as the mark of an unfilled row;
        // DlgPlaca_CompruebaValores drops such rows.
        l.v.push_back(0.0);
        lineas(dlg, l);
        break;
    }
    case IT_DGCONFPL_MENOS_LONGITUDES:
    case IT_DGCONFPL_MENOS_DIMENSIONES:
    case IT_DGCONFPL_MENOS_ALTURAS: {
        lista_t &l = s_listas[(id - IT_DGCONFPL_MENOS_LONGITUDES) / 3];
        const qlista q = li_Lista(item(dlg, l.item));
        // The row removed is the one the list control holds as its edit line. -1 stands for no
        // list, and the range test below then leaves the vector untouched.
        const int16_t lin = q != NULL ? q->edlin : -1;
        if (lin >= 0 && (size_t)lin < l.v.size()) l.v.erase(l.v.begin() + lin);
        lineas(dlg, l);
        break;
    }
    case IT_DGCONFPL_LIMITA_SIN: muestra_maximo(dlg, id, IT_DGCONFPL_MAXIMO_SIN, IT_DGCONFPL_ETQ_MAXIMO_SIN); break;
    case IT_DGCONFPL_LIMITA_CON: muestra_maximo(dlg, id, IT_DGCONFPL_MAXIMO_CON, IT_DGCONFPL_ETQ_MAXIMO_CON); break;
    default: break;
    }
    return 1;
}

// A limited maximum: a number within [5, 100] (tolerant), else FALSO.
BOOL lee_maximo(qdlog dlg, int16_t id, double *valor)
{
    const char *t = dlg_GetTextoItem(item(dlg, id));
    if (t == NULL) return FALSO;
    char *fin = NULL;
    const double v = std::strtod(t, &fin);
    while (fin != NULL && (*fin == ' ' || *fin == '\t')) fin++;
    // Refuses text with no number at all and text with anything but blanks after it: "12 " passes,
    // "12mm" does not. strtod also accepts "inf" and "nan", hence the finite test.
    if (fin == t || (fin != NULL && *fin != '\0') || !std::isfinite(v)) return FALSO;
    if (v < 5.0 - 0.00001 || v > 100.0 + 0.00001) return FALSO;
    *valor = v;
    return CIERTO;
}

void pon_maximo(qdlog dlg, int16_t id, double v)
{
    char t[32];
    std::snprintf(t, sizeof t, "%.1lf", v);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// Runs the checks while the dialog is still up. A result other than 1 skips them; a failed check
// shows its message and returns 0. The values read here are discarded, and the caller reads them
// again afterwards.
int16_t fin(qdlog dlg, int16_t resultado)
{
    if (resultado != 1) return 1;
    BOOL ls = FALSO, lc = FALSO;
    double ms = 0.0, mc = 0.0;
    switch (DlgPlaca_CompruebaValores(dlg, &ls, &ms, &lc, &mc)) {
    case dgp_CORRECTO: return 1;
    case 1: di_DlogInfo("%s", texto(TXT_LISTA_VACIA)); return 0;
    case 2: di_DlogInfo("%s", texto(TXT_MAXIMOS)); return 0;
    case 3: di_DlogInfo(texto(TXT_MAXIMO_SIN), 5.0, 100.0); return 0;
    default: di_DlogInfo(texto(TXT_MAXIMO_CON), 5.0, 100.0); return 0;
    }
}

// Builds a new array in the order of the vector; ownership passes to the caller.
array_t *array_de(const std::vector<double> &v)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (double x : v) arr_AnyadirDouble(a, x);
    return a;
}

}  // namespace

// Returns dgp_CORRECTO, or 1 for an empty list, 2 for maxima out of order, 3 or 4 for a bad
// maximum without or with stiffeners. It also changes the dialog: texts are rewritten, zero rows
// removed and lists sorted. Repeating it after a success gives the same result, which lets it run
// in fin and again after the dialog ends.
int DlgPlaca_CompruebaValores(qdlog dlg, BOOL *limit_ancho_sin, double *max_ancho_sin, BOOL *limit_ancho_con,
                              double *max_ancho_con)
{
    *limit_ancho_sin = dlg_ItemMarcado(item(dlg, IT_DGCONFPL_LIMITA_SIN));
    *limit_ancho_con = dlg_ItemMarcado(item(dlg, IT_DGCONFPL_LIMITA_CON));
    *max_ancho_sin = 0.0;
    *max_ancho_con = 0.0;
    if (*limit_ancho_sin && !lee_maximo(dlg, IT_DGCONFPL_MAXIMO_SIN, max_ancho_sin)) return 3;
    if (*limit_ancho_con && !lee_maximo(dlg, IT_DGCONFPL_MAXIMO_CON, max_ancho_con)) return 4;
    // the one-decimal texts are the values kept
    pon_maximo(dlg, IT_DGCONFPL_MAXIMO_SIN, *max_ancho_sin);
    pon_maximo(dlg, IT_DGCONFPL_MAXIMO_CON, *max_ancho_con);
    *max_ancho_sin = std::atof(dlg_GetTextoItem(item(dlg, IT_DGCONFPL_MAXIMO_SIN)));
    *max_ancho_con = std::atof(dlg_GetTextoItem(item(dlg, IT_DGCONFPL_MAXIMO_CON)));
    // Compared after rounding to one decimal, and strictly: 20.04 and 20.01 both become 20.0 and
    // give code 2. The test applies only when both limits are marked.
    if (*limit_ancho_sin && *limit_ancho_con && !(*max_ancho_con > *max_ancho_sin)) return 2;
    // Zeros go before the emptiness test, so a list holding only unfilled rows counts as empty. A
    // height entered as 0 is inside its range but is removed here as well.
    for (lista_t &l : s_listas) l.v.erase(std::remove(l.v.begin(), l.v.end(), 0.0), l.v.end());
    for (lista_t &l : s_listas)
        if (l.v.empty()) {
            lineas(dlg, l);
            return 1;
        }
    for (lista_t &l : s_listas) {
        // The arrays handed back are therefore in ascending order, whatever the order of typing;
        // the redraw keeps row indices and screen in step.
        std::sort(l.v.begin(), l.v.end());
        lineas(dlg, l);
    }
    return dgp_CORRECTO;
}

// Edits working copies and writes to the caller's data only after acceptance, so on cancel
// everything but *datos_modificados, set to FALSO, stays as it was.
void DlgPlaca_EditaConfiguracion(array_t **longitudes_anclaje, array_t **dimensiones_placa,
                                 array_t **alturas_rigidizadores, BOOL *limitado_ancho_sin_rigidizar,
                                 double *maximo_ancho_espesor_sin_rigidizar, BOOL *limitado_ancho_rigidizado,
                                 double *maximo_ancho_espesor_rigidizado, BOOL *datos_modificados)
{
    ASERTO(longitudes_anclaje != NULL && *longitudes_anclaje != NULL && dimensiones_placa != NULL &&
           *dimensiones_placa != NULL && alturas_rigidizadores != NULL && *alturas_rigidizadores != NULL);
    ASERTO(limitado_ancho_sin_rigidizar != NULL && maximo_ancho_espesor_sin_rigidizar != NULL &&
           limitado_ancho_rigidizado != NULL && maximo_ancho_espesor_rigidizado != NULL && datos_modificados != NULL);
    if (datos_modificados == NULL) return;
    *datos_modificados = FALSO;
    array_t **arrays[3] = {longitudes_anclaje, dimensiones_placa, alturas_rigidizadores};
    for (int i = 0; i < 3; i++) {
        if (arrays[i] == NULL || *arrays[i] == NULL) return;
        s_listas[i].v.clear();
        for (uint32_t k = 0; k < arr_GetNumElementos(*arrays[i]); k++) s_listas[i].v.push_back(arr_GetDouble(*arrays[i], k));
    }
    qdlog dlg = res_LeeDialogo(DGDIMDAT_RECURSOS, DGCONFPL_DIALOGO, res_IdiomaActual());
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return;
    // The OK and Cancel buttons and the lists get no evento: accepting is checked in fin, and
    // cells work through dato and cambio.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (it->tipo != _BotonOK && it->tipo != _BotonCancel && it->tipo != _ListaItem) dlg_SetFuncItem(it, evento);
    const uint16_t titulos[3] = {TXT_LONGITUDES, TXT_DIMENSIONES, TXT_ALTURAS};
    for (int i = 0; i < 3; i++) {
        qitem it = item(dlg, s_listas[i].item);
        dlg_SetTextoItem(dlg, it, texto(titulos[i]));
        li_SetTituloColumna(it, 0, conv_texto_unidad(UNIDAD));
        lineas(dlg, s_listas[i]);
    }
    dlg_SetTextoItem(dlg, item(dlg, IT_DGCONFPL_LIMITA_SIN), texto(TXT_LIMITA_SIN));
    dlg_SetTextoItem(dlg, item(dlg, IT_DGCONFPL_LIMITA_CON), texto(TXT_LIMITA_CON));
    dlg_SetTextoItem(dlg, item(dlg, IT_DGCONFPL_ETQ_MAXIMO_SIN), texto(TXT_MAXIMO));
    dlg_SetTextoItem(dlg, item(dlg, IT_DGCONFPL_ETQ_MAXIMO_CON), texto(TXT_MAXIMO));
    dlg_MarcaItem(item(dlg, IT_DGCONFPL_LIMITA_SIN), *limitado_ancho_sin_rigidizar);
    dlg_MarcaItem(item(dlg, IT_DGCONFPL_LIMITA_CON), *limitado_ancho_rigidizado);
    pon_maximo(dlg, IT_DGCONFPL_MAXIMO_SIN, *limitado_ancho_sin_rigidizar ? *maximo_ancho_espesor_sin_rigidizar : 0.0);
    pon_maximo(dlg, IT_DGCONFPL_MAXIMO_CON, *limitado_ancho_rigidizado ? *maximo_ancho_espesor_rigidizado : 0.0);
    // Has to come after the box is marked and the text is set, since it reads the mark and
    // overwrites the text when the limit is off.
    muestra_maximo(dlg, IT_DGCONFPL_LIMITA_SIN, IT_DGCONFPL_MAXIMO_SIN, IT_DGCONFPL_ETQ_MAXIMO_SIN);
    muestra_maximo(dlg, IT_DGCONFPL_LIMITA_CON, IT_DGCONFPL_MAXIMO_CON, IT_DGCONFPL_ETQ_MAXIMO_CON);
    if (dlg_EjecutaDlogFunc(dlg, fin) == 1) {
        BOOL ls = FALSO, lc = FALSO;
        double ms = 0.0, mc = 0.0;
        const int codigo = DlgPlaca_CompruebaValores(dlg, &ls, &ms, &lc, &mc);
        ASERTO(codigo == dgp_CORRECTO);
        if (codigo == dgp_CORRECTO) {
            for (int i = 0; i < 3; i++) {
                // The old array is destroyed and the caller's pointer replaced, so any other copy
                // of that pointer is invalid after an accepted edit.
                arr_Destruir(*arrays[i]);
                *arrays[i] = array_de(s_listas[i].v);
            }
            *limitado_ancho_sin_rigidizar = ls;
            *maximo_ancho_espesor_sin_rigidizar = ls ? ms : 0.0;
            *limitado_ancho_rigidizado = lc;
            *maximo_ancho_espesor_rigidizado = lc ? mc : 0.0;
            *datos_modificados = CIERTO;
        }
    }
    dlg_LiberaDlog(dlg);
    for (lista_t &l : s_listas) l.v.clear();
}

// Edits the configuration in place, then offers to store it for the installation.
// configpl_comprueba runs even after a cancel.
void dgconfpl_edita_configuracion(configpl_t *configuracion)
{
    ASERTO(configuracion != NULL);
    if (configuracion == NULL) return;
    BOOL aceptado = FALSO;
    DlgPlaca_EditaConfiguracion(&configuracion->longitudes_anclaje, &configuracion->dimensiones_placa,
                                &configuracion->altura_rigidizadores, &configuracion->limitado_ancho_sin_rigidizar,
                                &configuracion->maximo_ancho_espesor_sin_rigidizar,
                                &configuracion->limitado_ancho_rigidizado,
                                &configuracion->maximo_ancho_espesor_rigidizado, &aceptado);
    configpl_comprueba(configuracion);
    if (!aceptado) return;
    configpl_t *instalacion = configpl_lee_por_defecto();
    if (instalacion == NULL) return;
    // The question is asked only if configpl_asigna succeeds, and only the answer 1 saves. The
    // copy read from the installation is released in either case.
    if (configpl_asigna(configuracion, instalacion) && di_DlogSiNo("%s", texto(TXT_GRABAR)) == 1)
        configpl_graba_instalacion(instalacion);
    configpl_libera(instalacion);
}
