// dgedplac.cpp - the base-plate editor (see dgedplac.h).
#define MODULO_FUENTE "dgedplac (PLACANCL)"
#include "dgedplac.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "bucledlg.h"
#include "calancl.h"
#include "carpeta.h"
#include "complaca.h"
#include "cont2d.h"
#include "convers.h"
#include "ctlcompu.h"
#include "datancl.h"
#include "datmater.h"
#include "dialogos.h"
#include "dibpl3d.h"
#include "dibplac.h"
#include "disperno.h"
#include "dimplaca.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "editancl.h"
#include "listancl.h"
#include "herram.h"
#include "herrplan.h"
#include "placabas.h"
#include "placancl.h"
#include "planplac.h"
#include "placas.h"
#include "popupitm.h"
#include "recurgen.h"
#include "rectng.h"
#include "resancl.h"
#include "rsdatmat.h"
#include "tipoplac.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

namespace {

// The record keeps lengths in metres. The bare limits given to lee, en_rango and lee_o_defecto,
// such as 10 and 5000, are in the user's units of this kind.
const int UNIDAD = CNV_DIMENSION_MM;
const int16_t FILAS_POPUP = 10;
// Message 89 is used as a format that receives the minimum, the maximum and the unit text, so its
// conversions must keep that order. The remaining texts are shown as they are.
const uint16_t TXT_TITULO = 64, TXT_MORTERO = 71, TXT_PERNOS = 85, TXT_HOJA = 86, TXT_PLACA = 87,
               TXT_TITULO_DEFECTO = 88, TXT_FUERA = 89, TXT_SIN_PERNOS = 90, TXT_ALTURAS = 91, TXT_BORDE = 92,
               TXT_RIGIDIZADORES = 93, TXT_IMPAR = 141;
// The one layer used by the previews and the sheet. It has to be defined on an output before
// anything is drawn on it there.
const BYTE CAPA_DIBUJO = 255;

// Remembers the choice of the 3D view between openings of the editor while the program runs. It is
// updated on cancel too.
bool s_ver_dibujo_3d = true;

// The editor's working copy of a plate. It comes from zeroed memory, with no constructor run, and
// edita saves and restores it by plain assignment, so its members must stay simple values and
// pointers. Lengths are in metres.
struct datos_dlg_placa_t {
    int16_t pagina_lengueta[3];   // tab of the plate, bolts, stiffeners pages (-1 none)
    uint16_t indice_acero_placa;
    double ancho_x, ancho_y, espesor;
    int32_t posicion_x_perfil, posicion_y_perfil;
    int32_t disposicion_placa;
    double distancia_superficie_cimentacion;
    uint16_t rig_paralelos_x;
    double esp_paralelos_x;
    uint16_t rig_paralelos_y;
    double esp_paralelos_y;
    // evento requires the initial height to be no less than the final one when either is typed;
    // both are zero when there are no stiffeners.
    double altura_inicial_rigidizadores, altura_final_rigidizadores;
    // Not received from the caller: it is derived on opening from an edge thickness above 0.0001
    // m.
    uint16_t con_rigidizador_borde;
    double altura_rigidizador_borde, espesor_rigidizador_borde;
    // The diameter is an index into the list of the chosen bolt steel, so it means nothing once
    // the steel changes.
    uint16_t indice_acero_pernos, indice_diametro_pernos;
    int32_t union_pernos_placa;
    // The absolute kind. The popup shows a position among the compatible kinds, and the two must
    // be converted into each other.
    int32_t tipo_anclaje_pernos;
    double longitud_anclaje_pernos;
    array_t *coord_pernos;   // owned
    double angulo;
    uint16_t girado;
    // This pointer, the contour, the rectangles and the title are borrowed for as long as the
    // dialog runs and are not released with the record.
    const double *espesor_cimentacion;
    int tipo_placa;
    const Cnt2D *contorno_perfil;
    const array_t *rect_perfil;
    const char *titulo;
    uint16_t indice_hormigon;
    // The number asked of the layout: on opening the count of the existing bolts, afterwards an
    // even number from 2 to 100.
    uint16_t num_pernos;
    // Used by aplica when distancia_dada is set; otherwise the minimum distance is worked out
    // afresh at each layout.
    double distancia_borde;
    uint16_t criterio_distribucion;
    uint16_t vuelos_iguales;
    uint16_t ver_dibujo_3d;
    bool distancia_dada;   // radio 63
};

const char *texto(uint16_t n)
{
    const char *t = msg_texto(DGEDPLAC_RECURSOS, n);
    return t != NULL ? t : "";
}

void destruye(array_t *a)
{
    // Accepts NULL so that callers can clear a pointer after handing its array over and still run
    // the same release code.
    if (a != NULL) arr_Destruir(a);
}

qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }
// The record that dgedplac_edita_placa attaches to the dialog; the handlers and callbacks return
// early when there is none.
datos_dlg_placa_t *datos(qdlog dlg) { return (datos_dlg_placa_t *)dlg_GetDatosExtraDlog(dlg); }

/* ---------------------------------------------------------------- items */

void popup(qdlog dlg, int16_t id, const char *const *textos, int16_t n, int16_t sel)
{
    // An empty list leaves the popup untouched, and a selection outside the list falls back to the
    // first entry.
    if (n <= 0) return;
    if (sel < 0 || sel >= n) sel = 0;
    h_LlenaPopUp(dlg, item(dlg, id), textos, n, sel, 0, std::min(n, FILAS_POPUP));
}

// Turns metres into the text of an edit: one decimal at most, without a final ".0". With
// millimetres as the units 0.2 m gives "200" and 0.0125 m gives "12.5".
std::string mm(double metros)
{
    char t[64];
    std::snprintf(t, sizeof t, "%.1f", conv_convierte(1, UNIDAD, metros));
    std::string s = t;
    // Zeros are stripped only behind a decimal point; without this test "200" would end up as "2".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

void pon_longitud(qdlog dlg, int16_t id, double metros) { dlg_SetTextoItem(dlg, item(dlg, id), mm(metros).c_str()); }

// The edit's text as a finite number, read whole.
bool numero(qdlog dlg, int16_t id, double *v)
{
    const char *t = dlg_GetTextoItem(item(dlg, id));
    if (t == NULL) return false;
    char *fin = NULL;
    const double x = std::strtod(t, &fin);
    while (fin != NULL && (*fin == ' ' || *fin == '\t')) fin++;
    // The whole text must be one finite number, trailing blanks aside. An empty edit, "12x" and
    // "inf" are refused without touching *v.
    if (fin == t || fin == NULL || *fin != '\0' || !std::isfinite(x)) return false;
    *v = x;
    return true;
}

bool en_rango(qdlog dlg, int16_t id, double min, double max, double *v)
{
    // The limits are inclusive, with a slack for rounding. *v also receives a number that is out
    // of range, so it has a meaning for the caller only when the result is true.
    return numero(dlg, id, v) && *v >= min - 1e-9 && *v <= max + 1e-9;
}

// The page (tab position) of an item.
int16_t pagina_de(const datos_dlg_placa_t *p, int16_t id)
{
    // These ranges are those of the tabs created in llena. The stiffener page may be absent, in
    // which case its position is -1, as for an item that is on no page.
    if (id >= 4 && id <= 21) return p->pagina_lengueta[0];
    if (id >= 48 && id <= 68) return p->pagina_lengueta[1];
    if (id >= 22 && id <= 47) return p->pagina_lengueta[2];
    return -1;
}

// A numeric edit read in [min, max] (displayed units) into *metros; out of
// range or not a number: the record's value shown again, message 89, its
// tab current and the focus on it.
bool lee(qdlog dlg, int16_t id, double min, double max, double *metros, bool es_cuenta = false)
{
    double v = 0.0;
    // When es_cuenta is set the parameter carries a plain count instead of metres and is neither
    // converted nor shown with a unit.
    if (en_rango(dlg, id, min, max, &v)) {
        *metros = es_cuenta ? v : conv_convierte(0, UNIDAD, v);
        return true;
    }
    // The refused text is replaced by the value that the caller's variable still holds, so that
    // variable must contain the current value on entry.
    if (es_cuenta) {
        char t[16];
        std::snprintf(t, sizeof t, "%u", (unsigned)std::lround(*metros));
        dlg_SetTextoItem(dlg, item(dlg, id), t);
    } else {
        pon_longitud(dlg, id, *metros);
    }
    datos_dlg_placa_t *p = datos(dlg);
    const int16_t pagina = p != NULL ? pagina_de(p, id) : -1;
    // The tab is changed before the focus is set, since the wrong field may be on a page that is
    // hidden at that moment.
    if (pagina >= 0 && car_Carpeta(item(dlg, IT_DGEDPLAC_LENGUETAS)) != NULL &&
        car_GetLengueta(item(dlg, IT_DGEDPLAC_LENGUETAS)) != pagina)
        car_SetLengueta(dlg, item(dlg, IT_DGEDPLAC_LENGUETAS), pagina);
    di_DlogInfo(texto(TXT_FUERA), min, max, es_cuenta ? "" : conv_texto_unidad(UNIDAD));
    dlg_SetFoco(dlg, item(dlg, id), 0);
    return false;
}

void muestra(qdlog dlg, int16_t desde, int16_t hasta, bool si) { dlg_MuestraItems(dlg, desde, hasta, si ? CIERTO : FALSO); }

/* ---------------------------------------------------------------- rules */

// An edit keeps a value in [min, max] or shows its default; the value read.
double lee_o_defecto(qdlog dlg, int16_t id, double min, double max, double defecto_mm)
{
    double v = 0.0;
    // A missing or unacceptable text is replaced without a message. This serves groups of items
    // that have just appeared, whose edits may still hold a 0 that the user never typed.
    if (!en_rango(dlg, id, min, max, &v)) {
        // The default comes in the user's units, so it goes to metres for pon_longitud, which
        // converts it back for display.
        v = defecto_mm;
        pon_longitud(dlg, id, conv_convierte(0, UNIDAD, v));
    }
    return conv_convierte(0, UNIDAD, v);
}

// Brings the mortar items, 19 to 21, and the distance in line with the arrangement. It runs both
// when the popup changes and when the plate page is shown.
void regla_disposicion(qdlog dlg, datos_dlg_placa_t *p)
{
    if (p->disposicion_placa == 1) {
        dlg_SetTextoItem(dlg, item(dlg, IT_DGEDPLAC_ETQ_MORTERO), texto(TXT_MORTERO));
        muestra(dlg, 19, 21, true);
        // Reads the distance already in the edit if it lies within 10 and 10000, and otherwise
        // shows and stores 20.
        p->distancia_superficie_cimentacion = lee_o_defecto(dlg, IT_DGEDPLAC_MORTERO, 10, 10000, 20);
    } else if (p->disposicion_placa == 0) {
        muestra(dlg, 19, 21, false);
        // A plate without elevation must carry no distance, whatever the hidden edit still says.
        p->distancia_superficie_cimentacion = 0.0;
    } else {
        ERROR_INTERNO();
    }
}

void regla_borde(qdlog dlg, datos_dlg_placa_t *p)
{
    if (p->con_rigidizador_borde) {
        muestra(dlg, 42, 47, true);
        // An edge stiffener without a valid height starts as high as the final height of the
        // others: 0.1 m gives 100 in millimetres. altura_final_rigidizadores must therefore be up
        // to date before this rule runs.
        p->altura_rigidizador_borde = lee_o_defecto(dlg, IT_DGEDPLAC_ALTURA_BORDE, 10, 5000,
                                                    conv_convierte(1, UNIDAD, p->altura_final_rigidizadores));
        p->espesor_rigidizador_borde = lee_o_defecto(dlg, IT_DGEDPLAC_ESP_BORDE, 1, 100, 5);
    } else {
        muestra(dlg, 42, 47, false);
        // A zero thickness is what tells the drawing, the checks and the caller that there is no
        // edge stiffener.
        p->altura_rigidizador_borde = p->espesor_rigidizador_borde = 0.0;
        // Zero lies outside the accepted range, so ticking the box again takes the default height
        // afresh. The thickness edit keeps its text and is read again as it stands.
        dlg_SetTextoItem(dlg, item(dlg, IT_DGEDPLAC_ALTURA_BORDE), "0");
    }
}

// Derives the dependent fields and the visible items of the stiffener page from the two counts. It
// reads the edits back into the record, so they must have been filled by refresca first.
void regla_rigidizadores(qdlog dlg, datos_dlg_placa_t *p)
{
    muestra(dlg, 25, 27, p->rig_paralelos_x > 0);
    // A direction without stiffeners has zero thickness; one that gains its first takes the
    // thickness in the edit, or 5 if that is unusable.
    p->esp_paralelos_x = p->rig_paralelos_x > 0 ? lee_o_defecto(dlg, IT_DGEDPLAC_ESP_RIG_X, 1, 100, 5) : 0.0;
    muestra(dlg, 31, 33, p->rig_paralelos_y > 0);
    p->esp_paralelos_y = p->rig_paralelos_y > 0 ? lee_o_defecto(dlg, IT_DGEDPLAC_ESP_RIG_Y, 1, 100, 5) : 0.0;
    // The edge stiffener is offered only when there are stiffeners in both directions; losing
    // either one also unticks it.
    const bool ambos = p->rig_paralelos_x > 0 && p->rig_paralelos_y > 0;
    dlg_VisibilidadItem(item(dlg, IT_DGEDPLAC_CON_BORDE), ambos ? CIERTO : FALSO);
    if (!ambos) {
        dlg_MarcaItem(item(dlg, IT_DGEDPLAC_CON_BORDE), FALSO);
        p->con_rigidizador_borde = 0;
    }
    const bool alguno = p->rig_paralelos_x > 0 || p->rig_paralelos_y > 0;
    muestra(dlg, 34, 40, alguno);
    if (alguno) {
        // Both heights are read again from their edits, with 100 in place of anything outside 10
        // to 1999.
        p->altura_inicial_rigidizadores = lee_o_defecto(dlg, IT_DGEDPLAC_ALTURA_INICIAL, 10, 1999, 100);
        p->altura_final_rigidizadores = lee_o_defecto(dlg, IT_DGEDPLAC_ALTURA_FINAL, 10, 1999, 100);
    } else {
        p->altura_inicial_rigidizadores = p->altura_final_rigidizadores = 0.0;
    }
    // Last, because it needs the final height just set and the edge flag, which may have been
    // cleared above.
    regla_borde(dlg, p);
}

/* ---------------------------------------------------------------- filling from the record */

void llena_diametros(qdlog dlg, const datos_dlg_placa_t *p)
{
    // The number of diameters and their texts depend on the bolt steel, so this has to run again
    // after each change of steel, with an index that belongs to the new list.
    const uint32_t n = acerolam_num_diametros_perno_anclaje(p->indice_acero_pernos);
    std::vector<char *> t(n);
    for (uint32_t i = 0; i < n; i++) t[i] = acerolam_texto_diametro_perno(p->indice_acero_pernos, i);
    popup(dlg, IT_DGEDPLAC_DIAMETRO, t.data(), (int16_t)n, (int16_t)p->indice_diametro_pernos);
    // The texts were handed over by acerolam_texto_diametro_perno one by one and are released
    // here; the vector owns just the pointers.
    for (char *x : t) cad_libera(x);
}

void llena_anclajes(qdlog dlg, const datos_dlg_placa_t *p)
{
    const int tipo = acerolam_tipo_perno_anclaje(p->indice_acero_pernos);
    uint16_t n = 0;
    char **t = anclaje_textos_anclajes_compatibles(tipo, &n);
    if (t == NULL) return;
    // The record's absolute kind is turned into its position in the list of compatible kinds that
    // was just obtained for this steel.
    popup(dlg, IT_DGEDPLAC_ANCLAJE, t, (int16_t)n, anclaje_indice_relativo_anclaje(p->tipo_anclaje_pernos, tipo));
    for (uint16_t i = 0; i < n; i++) cad_libera(t[i]);
    mem_free(t);
}

void pon_cuenta(qdlog dlg, int16_t id, unsigned n)
{
    char t[16];
    std::snprintf(t, sizeof t, "%u", n);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// Every item from the record (opening, and a failed edit's restoring).
void refresca(qdlog dlg, datos_dlg_placa_t *p)
{
    // The popups with a fixed list are filled in llena, so setting their selection is enough here.
    // Nothing is read from the items, which makes this fit for undoing a failed edit.
    pop_SetSeleccion(dlg, IT_DGEDPLAC_ACERO_PLACA, (int16_t)p->indice_acero_placa);
    pon_longitud(dlg, IT_DGEDPLAC_ANCHO_X, p->ancho_x);
    pon_longitud(dlg, IT_DGEDPLAC_ANCHO_Y, p->ancho_y);
    pon_longitud(dlg, IT_DGEDPLAC_ESPESOR, p->espesor);
    pop_SetSeleccion(dlg, IT_DGEDPLAC_POSICION_X, (int16_t)p->posicion_x_perfil);
    pop_SetSeleccion(dlg, IT_DGEDPLAC_POSICION_Y, (int16_t)p->posicion_y_perfil);
    pop_SetSeleccion(dlg, IT_DGEDPLAC_DISPOSICION, (int16_t)p->disposicion_placa);
    // With the other arrangement the hidden edit is left as it is; regla_disposicion reads it if
    // the distance is needed again.
    if (p->disposicion_placa == 1) pon_longitud(dlg, IT_DGEDPLAC_MORTERO, p->distancia_superficie_cimentacion);
    pop_SetSeleccion(dlg, IT_DGEDPLAC_RIG_X, (int16_t)p->rig_paralelos_x);
    pop_SetSeleccion(dlg, IT_DGEDPLAC_RIG_Y, (int16_t)p->rig_paralelos_y);
    if (p->rig_paralelos_x > 0) pon_longitud(dlg, IT_DGEDPLAC_ESP_RIG_X, p->esp_paralelos_x);
    if (p->rig_paralelos_y > 0) pon_longitud(dlg, IT_DGEDPLAC_ESP_RIG_Y, p->esp_paralelos_y);
    pon_longitud(dlg, IT_DGEDPLAC_ALTURA_INICIAL, p->altura_inicial_rigidizadores);
    pon_longitud(dlg, IT_DGEDPLAC_ALTURA_FINAL, p->altura_final_rigidizadores);
    dlg_MarcaItem(item(dlg, IT_DGEDPLAC_CON_BORDE), p->con_rigidizador_borde ? CIERTO : FALSO);
    pon_longitud(dlg, IT_DGEDPLAC_ALTURA_BORDE, p->altura_rigidizador_borde);
    pon_longitud(dlg, IT_DGEDPLAC_ESP_BORDE, p->espesor_rigidizador_borde);
    pop_SetSeleccion(dlg, IT_DGEDPLAC_ACERO_PERNOS, (int16_t)p->indice_acero_pernos);
    // Diameters and anchorages are filled anew instead of just selected, since a failed change of
    // bolt steel has already replaced both lists.
    llena_diametros(dlg, p);
    pop_SetSeleccion(dlg, IT_DGEDPLAC_UNION, (int16_t)p->union_pernos_placa);
    llena_anclajes(dlg, p);
    pon_longitud(dlg, IT_DGEDPLAC_LONGITUD, p->longitud_anclaje_pernos);
    pon_cuenta(dlg, IT_DGEDPLAC_NUM_PERNOS, p->num_pernos);
    // The two radio items mirror one flag, so exactly one of them is marked.
    dlg_MarcaItem(item(dlg, IT_DGEDPLAC_DISTANCIA_MINIMA), p->distancia_dada ? FALSO : CIERTO);
    dlg_MarcaItem(item(dlg, IT_DGEDPLAC_DISTANCIA_DADA), p->distancia_dada ? CIERTO : FALSO);
    pon_longitud(dlg, IT_DGEDPLAC_DISTANCIA, p->distancia_borde);
    pop_SetSeleccion(dlg, IT_DGEDPLAC_CRITERIO, (int16_t)p->criterio_distribucion);
    dlg_MarcaItem(item(dlg, IT_DGEDPLAC_VUELOS_IGUALES), p->vuelos_iguales ? CIERTO : FALSO);
    // what the current page shows (none yet while the dialog is filled)
    if (car_Carpeta(item(dlg, IT_DGEDPLAC_LENGUETAS)) == NULL) return;
    // Only the current page's conditional items are shown or hidden. Touching those of another
    // page would make them appear on top of this one; they are set when pagina shows theirs.
    const int16_t actual = car_GetLengueta(item(dlg, IT_DGEDPLAC_LENGUETAS));
    if (actual == p->pagina_lengueta[0]) {
        muestra(dlg, 19, 21, p->disposicion_placa == 1);
    } else if (actual == p->pagina_lengueta[2]) {
        muestra(dlg, 25, 27, p->rig_paralelos_x > 0);
        muestra(dlg, 31, 33, p->rig_paralelos_y > 0);
        dlg_VisibilidadItem(item(dlg, IT_DGEDPLAC_CON_BORDE),
                            p->rig_paralelos_x > 0 && p->rig_paralelos_y > 0 ? CIERTO : FALSO);
        muestra(dlg, 34, 40, p->rig_paralelos_x > 0 || p->rig_paralelos_y > 0);
        muestra(dlg, 42, 47, p->con_rigidizador_borde != 0);
    } else if (actual == p->pagina_lengueta[1]) {
        muestra(dlg, 64, 65, p->distancia_dada);
    }
}

/* ---------------------------------------------------------------- previews and the sheet */

void linea(void *, double x1, double y1, double x2, double y2) { vplan_linea(vplan_salida_actual(), x1, y1, x2, y2); }
// Like linea above, a callback for the plan drawing that writes to the output current at that
// moment.
void circulo(void *, double x, double y, double r) { vplan_circulo(vplan_salida_actual(), x, y, r); }

// Gathers the record in the form that the 3D model and the sheet take. The contour and the bolt
// array are shared, not copied, so the result must not be freed or kept beyond the next change of
// the record.
placancl_placa_t hoja_de(const datos_dlg_placa_t *p)
{
    // Zeroed first, so that a field not assigned below holds zero or NULL instead of a stray
    // value.
    placancl_placa_t h{};
    h.contorno = p->contorno_perfil;
    h.posicion_x_perfil = p->posicion_x_perfil;
    h.posicion_y_perfil = p->posicion_y_perfil;
    h.ancho_x_placa = p->ancho_x;
    h.ancho_y_placa = p->ancho_y;
    h.espesor = p->espesor;
    h.indice_acero_placa = p->indice_acero_placa;
    h.indice_acero_pernos = p->indice_acero_pernos;
    h.indice_diametro_pernos = p->indice_diametro_pernos;
    h.coord_pernos = p->coord_pernos;
    h.rig_paralelos_x = p->rig_paralelos_x;
    h.esp_paralelos_x = p->esp_paralelos_x;
    h.rig_paralelos_y = p->rig_paralelos_y;
    h.esp_paralelos_y = p->esp_paralelos_y;
    h.altura_inicial_rig = p->altura_inicial_rigidizadores;
    h.altura_final_rig = p->altura_final_rigidizadores;
    h.esp_rigidizador_borde = p->espesor_rigidizador_borde;
    h.alt_rigidizador_borde = p->altura_rigidizador_borde;
    h.anclaje_pernos_hormigon = p->tipo_anclaje_pernos;
    h.longitud_anclaje = p->longitud_anclaje_pernos;
    h.disposicion_placa = p->disposicion_placa;
    h.distancia_superficie_cimentacion = p->distancia_superficie_cimentacion;
    h.union_pernos_placa = p->union_pernos_placa;
    h.tipo_placa = p->tipo_placa;
    h.indice_hormigon_cimentacion = p->indice_hormigon;
    return h;
}

void plano(const datos_dlg_placa_t *p)
{
    // Drawn at scale 1 with no displacement, the same values that limites_vista passes when it
    // measures the plan; if the two calls differed, the picture would no longer fit its item.
    dibplac_dibuja_placa_pernos(NULL, p->contorno_perfil, p->posicion_x_perfil, p->posicion_y_perfil, p->ancho_x,
                                p->ancho_y, p->coord_pernos, p->indice_acero_pernos, p->indice_diametro_pernos,
                                p->rig_paralelos_x, p->esp_paralelos_x, p->rig_paralelos_y, p->esp_paralelos_y,
                                p->altura_inicial_rigidizadores, p->altura_final_rigidizadores,
                                p->espesor_rigidizador_borde, p->tipo_placa, 1.0, 0.0, 0.0, 0.0, 0.0, p->angulo,
                                p->girado ? CIERTO : FALSO, linea, circulo);
}

void modelo_3d(vplan_salida_t *s, const datos_dlg_placa_t *p)
{
    const placancl_placa_t h = hoja_de(p);
    // The model is built from the record for one drawing and released at once, so there is no
    // stored model to keep in step with the edits.
    void *m = planplac_modelo_placa(&h);
    dibpl3d_dibuja_modelo(s, 0.0, 0.0, 1, static_cast<const array_t *>(m));
    planplac_libera_modelo(m);
}

int16_t limites_vista(qdlog dlg, qitem it, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const datos_dlg_placa_t *p = datos(dlg);
    if (p == NULL) return 0;
    if (it == item(dlg, IT_DGEDPLAC_VISTA_PLANTA)) {
        double x0, x1, y0, y1;
        // dibplac_limites_placa fills xmin, xmax, ymin, ymax in that order, not in the order of
        // this function's parameters, hence the local variables.
        dibplac_limites_placa(p->contorno_perfil, p->posicion_x_perfil, p->posicion_y_perfil, p->ancho_x, p->ancho_y,
                              p->rig_paralelos_x, p->esp_paralelos_x, p->rig_paralelos_y, p->esp_paralelos_y,
                              p->espesor_rigidizador_borde, p->tipo_placa, p->indice_acero_pernos,
                              p->indice_diametro_pernos, p->coord_pernos, 1.0, 0.0, 0.0, 0.0, 0.0, p->angulo,
                              p->girado ? CIERTO : FALSO, &x0, &x1, &y0, &y1);
        *xmin = x0, *xmax = x1, *ymin = y0, *ymax = y1;
    } else {
        // The 3D view is measured by drawing it on an output that merely gathers limits, so the
        // box comes from the same lines that are later drawn.
        vplan_salida_t *l = vplan_crea_salida_limites();
        modelo_3d(l, p);
        vplan_limites_salida(l, xmin, ymin, xmax, ymax);
        vplan_destruye_salida(l);
    }
    // A degenerate box is reported as 0, as there is nothing to fit to the item.
    return *xmin < *xmax && *ymin < *ymax ? 1 : 0;
}

void dibujo_vista(qdlog dlg, qitem it, void *)
{
    const datos_dlg_placa_t *p = datos(dlg);
    vplan_salida_t *s = vplan_salida_actual();
    if (p == NULL || s == NULL) return;
    vplan_define_capa(s, CAPA_DIBUJO, "dibujo", 1, 7, 0, 0);
    // The layer is defined and made current before either drawing, because their lines go to the
    // output's current layer.
    vplan_pon_capa(s, CAPA_DIBUJO);
    if (it == item(dlg, IT_DGEDPLAC_VISTA_PLANTA))
        plano(p);
    else
        modelo_3d(s, p);
}

// Clears, draws to scale and then frames, so that the frame stays on top. It relies on nothing but
// the item, which lets the sheet dialog use it too.
void pinta_vista(qdlog dlg, qitem it)
{
    dlg_BorraRect(dlg, &it->ritem);
    ctl_DibujaUserItemEscala(dlg, it);
    dlg_DibujaMarco3D(&it->ritem);
}

void redibuja_vistas(qdlog dlg)
{
    const datos_dlg_placa_t *p = datos(dlg);
    dlg_RedibujaItem(dlg, item(dlg, IT_DGEDPLAC_VISTA_PLANTA));
    // A hidden 3D view is skipped, which saves building the model; ticking its box draws it with
    // the record as it is then.
    if (p != NULL && p->ver_dibujo_3d) dlg_RedibujaItem(dlg, item(dlg, IT_DGEDPLAC_VISTA_3D));
}

// The sheet in dialog 4's picture item.
void hoja(vplan_salida_t *s, const datos_dlg_placa_t *p)
{
    const placancl_placa_t h = hoja_de(p);
    // The scale divisor follows from the plate's two widths and is recomputed each time, so the
    // sheet that is measured and the one that is drawn have the same scale.
    const uint16_t E = placancl_divisor_escala_defecto(p->ancho_x, p->ancho_y);
    vplan_define_capa(s, CAPA_DIBUJO, "dibujo", 1, 7, 0, 0);
    placancl_hoja_placa(s, NULL, NULL, &h, &E, CIERTO, FALSO, CAPA_DIBUJO, CAPA_DIBUJO, CAPA_DIBUJO);
}

int16_t limites_hoja(qdlog dlg, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const datos_dlg_placa_t *p = (const datos_dlg_placa_t *)dlg_GetDatosExtraDlog(dlg);
    if (p == NULL) return 0;
    // The sheet has no separate way to be measured here: it is drawn once on a limits output and
    // its box taken from there.
    vplan_salida_t *l = vplan_crea_salida_limites();
    hoja(l, p);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_destruye_salida(l);
    return *xmin < *xmax && *ymin < *ymax ? 1 : 0;
}

void dibujo_hoja(qdlog dlg, qitem, void *)
{
    const datos_dlg_placa_t *p = (const datos_dlg_placa_t *)dlg_GetDatosExtraDlog(dlg);
    vplan_salida_t *s = vplan_salida_actual();
    if (p != NULL && s != NULL) hoja(s, p);
}

// Opens the sheet in a second dialog on top of the editor. It shows the editor's own record as it
// stands, including changes not yet accepted.
void abre_hoja(const datos_dlg_placa_t *p)
{
    qdlog d = res_LeeDialogo(DGEDPLAC_RECURSOS, DGEDPLAC_DIALOGO_HOJA, res_IdiomaActual());
    ASERTO_TEXTO(d != NULL, "dlg != NULL");
    if (d == NULL) return;
    char t[256];
    // The two precisions keep the title within the buffer: at most 60 + 4 + 150 = 214 bytes and
    // the terminator.
    std::snprintf(t, sizeof t, "%.60s :  %.150s", texto(TXT_HOJA), p->titulo);
    dlg_SetTitulo(d, t);
    // The callbacks of this dialog take the record as const, so dropping the qualifier to store
    // the pointer does not lead to a write.
    dlg_SetDatosExtraDlog(d, const_cast<datos_dlg_placa_t *>(p));
    qitem vista = dlg_GetItem(d, 1);
    dlg_HabilitaItem(vista, FALSO);
    ctl_UserItemEscala(d, vista, limites_hoja, dibujo_hoja, NULL, NULL, NULL);
    dlg_SetDibujoUserItem(vista, pinta_vista, FALSO);
    dlg_EjecutaDlogFunc(d, NULL);
    // The record belongs to the editor, which goes on using it; it is detached before this dialog
    // is released.
    dlg_SetDatosExtraDlog(d, NULL);
    dlg_LiberaDlog(d);
}

/* ---------------------------------------------------------------- applying a change */

double distancia_minima(const datos_dlg_placa_t *p)
{
    // Depends on the bolt steel, the diameter and the edge stiffener's thickness, so the result
    // must not be reused after any of them has changed.
    return disperno_distancia_minima_borde(p->indice_acero_pernos, p->indice_diametro_pernos,
                                           p->espesor_rigidizador_borde);
}

// The check chain on the record: 0 or its code.
int comprueba(const datos_dlg_placa_t *p)
{
    // The geometry, the stiffeners, the bolts and their anchorage length enter here. The plate's
    // steel, the arrangement with its distance and the bolt connection do not, which is why evento
    // changes those without applying.
    return complaca_error_no_resistente(p->rect_perfil, p->ancho_x, p->ancho_y, p->rig_paralelos_x, p->esp_paralelos_x,
                                        p->rig_paralelos_y, p->esp_paralelos_y, p->altura_inicial_rigidizadores,
                                        p->altura_final_rigidizadores, p->espesor_rigidizador_borde,
                                        p->altura_rigidizador_borde, p->tipo_anclaje_pernos, p->indice_acero_pernos,
                                        p->indice_diametro_pernos, p->longitud_anclaje_pernos, p->espesor_cimentacion,
                                        p->tipo_placa);
}

// The checks and a new bolt layout; NULL when it holds, else the reason.
const char *aplica(qdlog dlg, datos_dlg_placa_t *p)
{
    // With the minimum chosen, a new steel or diameter moves the bolts to its own minimum; a given
    // distance stays as typed.
    const double distancia = p->distancia_dada ? p->distancia_borde : distancia_minima(p);
    // The checks go first, so that no layout is attempted for a plate that fails them.
    if (const int e = comprueba(p)) return complaca_texto_error(e);
    array_t *nuevas = placabas_coordenadas_pernos(
        p->rect_perfil, p->posicion_x_perfil, p->posicion_y_perfil, p->ancho_x, p->ancho_y, p->rig_paralelos_x,
        p->esp_paralelos_x, p->rig_paralelos_y, p->esp_paralelos_y, p->espesor_rigidizador_borde, p->tipo_placa,
        p->num_pernos, p->indice_acero_pernos, p->indice_diametro_pernos, p->criterio_distribucion, CIERTO,
        p->vuelos_iguales ? CIERTO : FALSO, distancia);
    // No array and an empty one mean the same to the user: the bolts do not fit. The record still
    // has its previous bolts at this point.
    if (nuevas == NULL || arr_GetNumElementos(nuevas) == 0) {
        destruye(nuevas);
        return texto(TXT_SIN_PERNOS);
    }
    // The old array is destroyed only once its replacement exists, so each of the failing returns
    // above leaves the record's bolts valid for edita.
    arr_Destruir(p->coord_pernos);
    p->coord_pernos = nuevas;
    redibuja_vistas(dlg);
    return NULL;
}

// An edit: the action changes the record; when it fails (false, or the
// apply step's reason) the record, the bolts and every item come back.
template <class F> void edita(qdlog dlg, int16_t id, bool con_aplicar, F accion)
{
    datos_dlg_placa_t *p = datos(dlg);
    // A plain copy of the record: it brings back the values, but its bolt pointer is shared with
    // the record.
    const datos_dlg_placa_t antes = *p;
    // The bolts need a copy of their own, as aplica destroys the array it replaces. After a
    // successful edit this copy is discarded; after a failed one it becomes the record's array.
    array_t *pernos = arr_Copiar(p->coord_pernos);
    bool bien = accion(p);
    const char *motivo = NULL;
    // aplica runs only after the action has accepted the value, and an edit that does not affect
    // the checks or the layout skips it.
    if (bien && con_aplicar) {
        motivo = aplica(dlg, p);
        bien = motivo == NULL;
    }
    if (!bien) {
        if (p->coord_pernos != antes.coord_pernos) arr_Destruir(p->coord_pernos);
        *p = antes;
        arr_Destruir(p->coord_pernos);
        p->coord_pernos = pernos;
        // The record owns the copy from here on; without this the release at the end would destroy
        // the bolts in use.
        pernos = NULL;
        // Done after the record is whole again, since the items are filled from it. It also undoes
        // lists and visibility that the action may have changed.
        refresca(dlg, p);
        redibuja_vistas(dlg);
        dlg_SetFoco(dlg, item(dlg, id), 0);
        // There is a reason here only when aplica failed. An action that returns false has shown
        // its own message, or evento shows it afterwards.
        if (motivo != NULL) di_DlogInfo("%s", motivo);
    }
    destruye(pernos);
}

// A popup's selection within its n entries; an internal error (once) when not.
bool seleccion(qdlog dlg, int16_t id, int16_t n, int16_t *sel)
{
    *sel = pop_GetSeleccion(dlg, id);
    if (*sel >= 0 && *sel < n) return true;
    // One flag for the popups together, kept for the whole run of the program: after the first
    // warning later bad selections are just refused.
    static bool avisado = false;
    if (!avisado) {
        avisado = true;
        ERROR_INTERNO();
    }
    return false;
}

// Turns an event into an edit of the record through edita, which takes care of undoing it. The
// actions receive the same record as q and return whether the new value is acceptable; cases that
// pass true also need the checks and a new bolt layout to succeed.
int16_t evento(qdlog dlg, qitem it, qevt)
{
    datos_dlg_placa_t *p = datos(dlg);
    if (p == NULL || it == NULL) return 0;
    const int16_t id = dlg_GetIdItem(it);
    int16_t s = 0;
    switch (id) {
    case IT_DGEDPLAC_HOJA: abre_hoja(p); break;
    case IT_DGEDPLAC_ACERO_PLACA:
        edita(dlg, id, false, [&](datos_dlg_placa_t *q) {
            const bool ok = seleccion(dlg, id, (int16_t)acerolam_num_aceros(), &s);
            if (ok) q->indice_acero_placa = (uint16_t)s;
            return ok;
        });
        break;
    case IT_DGEDPLAC_ANCHO_X:
    case IT_DGEDPLAC_ANCHO_Y:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            // lee writes to the field itself when the text is valid, so one action serves both
            // widths. The limits leave out 100 and 2000 themselves.
            return lee(dlg, id, 101, 1999, id == IT_DGEDPLAC_ANCHO_X ? &q->ancho_x : &q->ancho_y);
        });
        break;
    case IT_DGEDPLAC_ESPESOR: edita(dlg, id, true, [&](datos_dlg_placa_t *q) { return lee(dlg, id, 1, 99, &q->espesor); }); break;
    case IT_DGEDPLAC_POSICION_X:
    case IT_DGEDPLAC_POSICION_Y:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            if (!seleccion(dlg, id, 3, &s)) return false;
            (id == IT_DGEDPLAC_POSICION_X ? q->posicion_x_perfil : q->posicion_y_perfil) = s;
            return true;
        });
        break;
    case IT_DGEDPLAC_DISPOSICION:
        edita(dlg, id, false, [&](datos_dlg_placa_t *q) {
            if (!seleccion(dlg, id, 2, &s)) return false;
            q->disposicion_placa = s;
            // Runs inside the action so that the distance it stores is part of the edit and comes
            // back with it if it is undone.
            regla_disposicion(dlg, q);
            return true;
        });
        break;
    case IT_DGEDPLAC_MORTERO:
        edita(dlg, id, false,
              [&](datos_dlg_placa_t *q) { return lee(dlg, id, 10, 10000, &q->distancia_superficie_cimentacion); });
        break;
    case IT_DGEDPLAC_RIG_X:
    case IT_DGEDPLAC_RIG_Y:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            if (!seleccion(dlg, id, 4, &s)) return false;
            (id == IT_DGEDPLAC_RIG_X ? q->rig_paralelos_x : q->rig_paralelos_y) = (uint16_t)s;
            // Must come before the checks: it supplies the thickness and the heights of stiffeners
            // that have just appeared and clears those that have gone.
            regla_rigidizadores(dlg, q);
            return true;
        });
        break;
    case IT_DGEDPLAC_ESP_RIG_X:
    case IT_DGEDPLAC_ESP_RIG_Y:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            return lee(dlg, id, 1, 100, id == IT_DGEDPLAC_ESP_RIG_X ? &q->esp_paralelos_x : &q->esp_paralelos_y);
        });
        break;
    case IT_DGEDPLAC_ALTURA_INICIAL:
    case IT_DGEDPLAC_ALTURA_FINAL: {
        // Tells a wrong order apart from an unreadable number, for which lee has already given a
        // message. The text about the order appears after edita has restored the old heights.
        bool orden = true;
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            if (!lee(dlg, id, 10, 1999,
                     id == IT_DGEDPLAC_ALTURA_INICIAL ? &q->altura_inicial_rigidizadores
                                                      : &q->altura_final_rigidizadores))
                return false;
            // The height may stay equal or decrease from the initial to the final one: 150 and 100
            // pass, 100 and 100 pass, 80 and 100 do not. The assignment in the return yields false
            // and sets the flag together.
            if (q->altura_inicial_rigidizadores < q->altura_final_rigidizadores) return orden = false;
            return true;
        });
        if (!orden) di_DlogInfo("%s", texto(TXT_ALTURAS));
        break;
    }
    case IT_DGEDPLAC_CON_BORDE:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            q->con_rigidizador_borde = dlg_ItemMarcado(it) ? 1 : 0;
            // Ticking gives the edge stiffener its height and thickness, unticking sets both to
            // zero, and the checks that follow see the result.
            regla_borde(dlg, q);
            return true;
        });
        break;
    case IT_DGEDPLAC_ALTURA_BORDE:
    case IT_DGEDPLAC_ESP_BORDE: {
        bool orden = true;
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            const bool leido = id == IT_DGEDPLAC_ALTURA_BORDE ? lee(dlg, id, 10, 5000, &q->altura_rigidizador_borde)
                                                              : lee(dlg, id, 1, 100, &q->espesor_rigidizador_borde);
            if (!leido) return false;
            // The edge stiffener must be thinner than it is high and no higher than the final
            // height of the others. With a final height of 100, a height of 120 is refused, and so
            // is a thickness of 100 with a height of 100.
            if (!(q->espesor_rigidizador_borde < q->altura_rigidizador_borde) ||
                q->altura_rigidizador_borde > q->altura_final_rigidizadores + 0.00001)
                return orden = false;
            return true;
        });
        if (!orden) di_DlogInfo("%s", texto(TXT_BORDE));
        break;
    }
    case IT_DGEDPLAC_ACERO_PERNOS:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            if (!seleccion(dlg, id, (int16_t)acerolam_num_aceros_pernos(), &s)) return false;
            q->indice_acero_pernos = (uint16_t)s;
            // The old index belongs to the previous steel's list, so the first diameter of the new
            // one is taken and the popup is filled accordingly.
            q->indice_diametro_pernos = 0;
            llena_diametros(dlg, q);
            // The new bar may not admit the former anchorage; position 0 of its own list is a kind
            // that it does. Steel, diameter and kind have to agree before aplica uses them.
            q->tipo_anclaje_pernos = anclaje_indice_absoluto_anclaje(0, acerolam_tipo_perno_anclaje(q->indice_acero_pernos));
            llena_anclajes(dlg, q);
            return true;
        });
        break;
    case IT_DGEDPLAC_DIAMETRO:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            // The bound is the length of the current steel's list, the same count with which
            // llena_diametros filled the popup.
            if (!seleccion(dlg, id, (int16_t)acerolam_num_diametros_perno_anclaje(q->indice_acero_pernos), &s))
                return false;
            q->indice_diametro_pernos = (uint16_t)s;
            return true;
        });
        break;
    case IT_DGEDPLAC_UNION:
        edita(dlg, id, false, [&](datos_dlg_placa_t *q) {
            if (!seleccion(dlg, id, 2, &s)) return false;
            q->union_pernos_placa = s;
            return true;
        });
        break;
    case IT_DGEDPLAC_ANCLAJE:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            const int tipo = acerolam_tipo_perno_anclaje(q->indice_acero_pernos);
            uint16_t n = 0;
            // The texts are obtained just for their number and released straight away. If there is
            // no list n stays 0 and seleccion refuses whatever is selected.
            char **t = anclaje_textos_anclajes_compatibles(tipo, &n);
            for (uint16_t i = 0; t != NULL && i < n; i++) cad_libera(t[i]);
            if (t != NULL) mem_free(t);
            if (!seleccion(dlg, id, (int16_t)n, &s)) return false;
            q->tipo_anclaje_pernos = anclaje_indice_absoluto_anclaje(s, tipo);
            return true;
        });
        break;
    case IT_DGEDPLAC_LONGITUD:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) { return lee(dlg, id, 10.1, 2999.9, &q->longitud_anclaje_pernos); });
        break;
    case IT_DGEDPLAC_NUM_PERNOS: {
        bool par = true;
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            // Starts from the current count because lee shows this variable again when the text is
            // refused. It is a double since lee writes through a double pointer.
            double n = q->num_pernos;
            if (!lee(dlg, id, 2, 100, &n, true)) return false;
            // Only whole even numbers pass: 8 is accepted, 7 leaves a remainder and 6.5 is not
            // whole. The comparison with the rounded value must be made first, or 6.5 could be
            // taken as a neighbouring integer.
            if (std::fabs(n - std::round(n)) > 1e-9 || ((long)std::lround(n)) % 2 != 0) return par = false;
            q->num_pernos = (uint16_t)std::lround(n);
            return true;
        });
        if (!par) {
            di_DlogInfo("%s", texto(TXT_IMPAR));
            // edita has already put the focus here, but the message came afterwards, so it is set
            // again.
            dlg_SetFoco(dlg, item(dlg, id), 0);
        }
        break;
    }
    case IT_DGEDPLAC_DISTANCIA_MINIMA:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            q->distancia_dada = false;
            // The stored distance does not count in this mode, since aplica asks for the minimum
            // itself.
            q->distancia_borde = 0.0;
            muestra(dlg, 64, 65, false);
            // Zero is outside the valid range, so a later change to the given distance starts from
            // the minimum instead of from an old text.
            dlg_SetTextoItem(dlg, item(dlg, IT_DGEDPLAC_DISTANCIA), "0");
            return true;
        });
        break;
    case IT_DGEDPLAC_DISTANCIA_DADA:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            q->distancia_dada = true;
            muestra(dlg, 64, 65, true);
            double v = 0.0;
            // A usable number already in the edit is kept. Otherwise the minimum is written there,
            // to be read by lee below like a typed value.
            if (!en_rango(dlg, IT_DGEDPLAC_DISTANCIA, 10, 1000, &v))
                pon_longitud(dlg, IT_DGEDPLAC_DISTANCIA, distancia_minima(q));
            // lee shows this value again if it refuses the text, so it is set before the call.
            q->distancia_borde = distancia_minima(q);
            return lee(dlg, IT_DGEDPLAC_DISTANCIA, 10, 1000, &q->distancia_borde);
        });
        break;
    case IT_DGEDPLAC_DISTANCIA:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) { return lee(dlg, id, 10, 1000, &q->distancia_borde); });
        break;
    case IT_DGEDPLAC_CRITERIO:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            if (!seleccion(dlg, id, 3, &s)) return false;
            q->criterio_distribucion = (uint16_t)s;
            return true;
        });
        break;
    case IT_DGEDPLAC_VUELOS_IGUALES:
        edita(dlg, id, true, [&](datos_dlg_placa_t *q) {
            q->vuelos_iguales = dlg_ItemMarcado(it) ? 1 : 0;
            return true;
        });
        break;
    case IT_DGEDPLAC_VER_3D:
        // A matter of display and not of the plate: it bypasses edita, is not undone and does not
        // count as a modification.
        p->ver_dibujo_3d = dlg_ItemMarcado(it) ? 1 : 0;
        dlg_VisibilidadItem(item(dlg, IT_DGEDPLAC_VISTA_3D), p->ver_dibujo_3d ? CIERTO : FALSO);
        if (p->ver_dibujo_3d) dlg_RedibujaItem(dlg, item(dlg, IT_DGEDPLAC_VISTA_3D));
        break;
    default: break;
    }
    return 0;
}

// Shows a page of the folder. The first item, `desde`, identifies it, so the cases must match the
// first items given to crea_lengueta: 4, 22 and 48.
int16_t pagina(qdlog dlg, qitem, int16_t desde, int16_t)
{
    datos_dlg_placa_t *p = datos(dlg);
    if (p == NULL) return 0;
    switch (desde) {
    case 4:
        muestra(dlg, 4, 21, true);
        // After the whole range has been shown, so that the mortar items are hidden again when the
        // arrangement has no distance.
        regla_disposicion(dlg, p);
        break;
    case 22:
        // Just the items that do not depend on the counts; the rule on the next line shows the
        // rest as the stiffeners require.
        for (int16_t id : {22, 23, 24, 28, 29, 30}) dlg_MuestraItem(dlg, item(dlg, id));
        regla_rigidizadores(dlg, p);
        break;
    case 48:
        muestra(dlg, 48, 68, true);
        // The distance edit and its unit came back with the range and must go when the minimum
        // distance is in force.
        if (!p->distancia_dada) muestra(dlg, 64, 65, false);
        break;
    default: ERROR_INTERNO(); break;
    }
    return 1;
}

int16_t fin(qdlog dlg, int16_t resultado)
{
    datos_dlg_placa_t *p = datos(dlg);
    if (p == NULL || resultado != 1) return 1;
    // The edits were checked one by one, but a plate that already failed when the editor was
    // opened may reach this point without any edit. Returning 0 keeps the dialog open; cancelling
    // skips the check.
    if (const int e = comprueba(p)) {
        di_DlogInfo("%s", complaca_texto_error(e));
        return 0;
    }
    return 1;
}

void crea_lengueta(pagina_t *pg, int16_t desde, int16_t hasta, uint16_t titulo)
{
    pg->idDesde = desde;
    pg->idHasta = hasta;
    // The tab's title is a fixed array, so the text is cut to 19 characters and to the array's own
    // size.
    std::snprintf(pg->titulo, sizeof pg->titulo, "%.19s", texto(titulo));
}

// Prepares the dialog in an order that matters: the popup lists first, then the values derived
// from the bolts, then refresca, and the folder at the end, since its pages use all of these.
void llena(qdlog dlg, datos_dlg_placa_t *p)
{
    dlg_MarcaItem(item(dlg, IT_DGEDPLAC_VER_3D), p->ver_dibujo_3d ? CIERTO : FALSO);
    dlg_VisibilidadItem(item(dlg, IT_DGEDPLAC_VISTA_3D), p->ver_dibujo_3d ? CIERTO : FALSO);
    for (int16_t id : {IT_DGEDPLAC_VISTA_3D, IT_DGEDPLAC_VISTA_PLANTA}) {
        dlg_HabilitaItem(item(dlg, id), FALSO);
        ctl_UserItemEscala(dlg, item(dlg, id), limites_vista, dibujo_vista, NULL, NULL, NULL);
        dlg_SetDibujoUserItem(item(dlg, id), pinta_vista, FALSO);
    }
    rsdatmat_popup_aceros_laminados(dlg, item(dlg, IT_DGEDPLAC_ACERO_PLACA), p->indice_acero_placa);
    const char *posiciones[3] = {placabas_texto_posicion_perfil(0), placabas_texto_posicion_perfil(1),
                                 placabas_texto_posicion_perfil(2)};
    popup(dlg, IT_DGEDPLAC_POSICION_X, posiciones, 3, (int16_t)p->posicion_x_perfil);
    popup(dlg, IT_DGEDPLAC_POSICION_Y, posiciones, 3, (int16_t)p->posicion_y_perfil);
    const char *disposiciones[2] = {anclaje_texto_disposicion_placa(0), anclaje_texto_disposicion_placa(1)};
    popup(dlg, IT_DGEDPLAC_DISPOSICION, disposiciones, 2, (int16_t)p->disposicion_placa);
    // The position in this list is the number of stiffeners itself, so adding an entry also means
    // changing the bound 4 in evento.
    const char *cuentas[4] = {"  0", "  1", "  2", "  3"};
    popup(dlg, IT_DGEDPLAC_RIG_X, cuentas, 4, (int16_t)p->rig_paralelos_x);
    popup(dlg, IT_DGEDPLAC_RIG_Y, cuentas, 4, (int16_t)p->rig_paralelos_y);
    const uint32_t n = acerolam_num_aceros_pernos();
    std::vector<char *> aceros(n);
    for (uint32_t i = 0; i < n; i++) aceros[i] = acerolam_texto_perno_anclaje((uint16_t)i);
    popup(dlg, IT_DGEDPLAC_ACERO_PERNOS, aceros.data(), (int16_t)n, (int16_t)p->indice_acero_pernos);
    for (char *a : aceros) cad_libera(a);
    const char *uniones[2] = {anclaje_texto_union_pernos_placa(0), anclaje_texto_union_pernos_placa(1)};
    popup(dlg, IT_DGEDPLAC_UNION, uniones, 2, (int16_t)p->union_pernos_placa);
    const char *criterios[3] = {disperno_texto_criterio(0), disperno_texto_criterio(1), disperno_texto_criterio(2)};
    // The caller does not supply the criterion, so each opening starts with the first one,
    // whatever produced the existing bolts.
    popup(dlg, IT_DGEDPLAC_CRITERIO, criterios, 3, 0);
    p->criterio_distribucion = 0;
    // the edge distance of the bolts as they are
    BOOL iguales = FALSO;
    p->distancia_borde = disperno_vuelo_placa(p->coord_pernos, p->ancho_x, p->ancho_y, &iguales);
    p->vuelos_iguales = iguales ? 1 : 0;
    // Which radio item is marked is deduced from the layout: a measured distance within 0.0001 m
    // of the minimum counts as the minimum. With a minimum of 0.05 m, 0.05005 m is taken as the
    // minimum and 0.052 m as given.
    p->distancia_dada = std::fabs(p->distancia_borde - distancia_minima(p)) >= 0.0001;
    if (!p->distancia_dada) p->distancia_borde = distancia_minima(p);
    char unidad[32];
    std::snprintf(unidad, sizeof unidad, "(%.20s)", conv_texto_unidad(UNIDAD));
    for (int16_t id : {12, 21, 27, 33, 37, 40, 44, 47, 58, 65}) dlg_SetTextoItem(dlg, item(dlg, id), unidad);
    refresca(dlg, p);
    // Everything on the pages is hidden before the folder exists; otherwise the items of the three
    // pages would be seen one over another.
    muestra(dlg, 4, 68, false);
    pagina_t pg[3];
    int16_t k = 0;
    crea_lengueta(&pg[k], 4, 21, TXT_PLACA);
    p->pagina_lengueta[0] = k++;
    crea_lengueta(&pg[k], 48, 68, TXT_PERNOS);
    p->pagina_lengueta[1] = k++;
    // Stays -1 when the plate type admits no stiffeners in either direction. The folder then has
    // two tabs, and comparisons with the current one never match this page.
    p->pagina_lengueta[2] = -1;
    if (tipoplac_admite_rigidizadores_x(p->tipo_placa, p->rig_paralelos_y) ||
        tipoplac_admite_rigidizadores_y(p->tipo_placa, p->rig_paralelos_x)) {
        crea_lengueta(&pg[k], 22, 47, TXT_RIGIDIZADORES);
        p->pagina_lengueta[2] = k++;
    }
    qitem lenguetas = item(dlg, IT_DGEDPLAC_LENGUETAS);
    car_CreaCarpeta(dlg, lenguetas, pagina, pg, k);
    dlg_MuestraItem(dlg, lenguetas);
    car_SetLengueta(dlg, lenguetas, 0);
    char titulo[256];
    // At most 60 + 3 + 150 = 213 bytes, which fits the buffer with its terminator.
    std::snprintf(titulo, sizeof titulo, "%.60s:  %.150s", texto(TXT_TITULO), p->titulo);
    dlg_SetTitulo(dlg, titulo);
}

// Stores v in *destino when it differs by more than 0.00001.
template <class T> void guarda(T *destino, T v, uint16_t *cambio)
{
    // Lengths are compared with a tolerance and the caller keeps its exact value when the
    // difference is negligible; indices and counts must match exactly. The change flag is set and
    // never cleared, so one flag gathers a series of calls.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::fabs(*destino - v) <= 0.00001) return;
    } else {
        if (*destino == v) return;
    }
    *destino = v;
    *cambio = 1;
}

// Compares two layouts bolt by bolt, with 0.0001 m allowed in each coordinate. The order counts:
// the same positions listed differently are reported as a change. A NULL array is equal to an
// empty one.
bool pernos_iguales(const array_t *a, const array_t *b)
{
    const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0, m = b != NULL ? arr_GetNumElementos(b) : 0;
    if (n != m) return false;
    for (uint32_t i = 0; i < n; i++) {
        double xa, ya, xb, yb;
        arr_GetPunto2D(a, i, &xa, &ya);
        arr_GetPunto2D(b, i, &xb, &yb);
        if (std::fabs(xa - xb) > 0.0001 || std::fabs(ya - yb) > 0.0001) return false;
    }
    return true;
}

}  // namespace

// The choice made when the editor was last closed; while it is open, a change of its box is not
// yet seen here.
BOOL dgedplac_ver_dibujo_3d(void) { return s_ver_dibujo_3d ? CIERTO : FALSO; }

// Edits a copy and gives it back on acceptance alone. *coord_pernos must hold an array that the
// caller owns; it may be destroyed and replaced by a new one, so other pointers to it must not be
// kept across the call.
void dgedplac_edita_placa(const char *titulo, const Cnt2D *contorno_perfil, const array_t *rect_perfil,
                          uint16_t *indice_acero_placa, double *ancho_x, double *ancho_y, double *espesor,
                          int32_t *posicion_x_perfil, int32_t *posicion_y_perfil, int32_t *disposicion_placa,
                          double *distancia_superficie_cimentacion, uint16_t *rig_paralelos_x,
                          double *esp_paralelos_x, uint16_t *rig_paralelos_y, double *esp_paralelos_y,
                          double *altura_inicial_rigidizadores, double *altura_final_rigidizadores,
                          double *altura_rigidizador_borde, double *espesor_rigidizador_borde,
                          uint16_t *indice_acero_pernos, uint16_t *indice_diametro_pernos, int32_t *union_pernos_placa,
                          int32_t *tipo_anclaje_pernos, double *longitud_anclaje_pernos, array_t **coord_pernos,
                          int tipo_placa, double angulo, uint16_t girado, const double *espesor_cimentacion,
                          uint16_t indice_hormigon, uint16_t *pulsado_aceptar, uint16_t *placa_modificada)
{
    // The title and the foundation thickness are left out on purpose of the test: a NULL title
    // gets a default text, and the thickness pointer is passed on to the checks as it came.
    const void *punteros[] = {contorno_perfil, rect_perfil, indice_acero_placa, ancho_x, ancho_y, espesor,
                              posicion_x_perfil, posicion_y_perfil, disposicion_placa,
                              distancia_superficie_cimentacion, rig_paralelos_x, esp_paralelos_x, rig_paralelos_y,
                              esp_paralelos_y, altura_inicial_rigidizadores, altura_final_rigidizadores,
                              altura_rigidizador_borde, espesor_rigidizador_borde, indice_acero_pernos,
                              indice_diametro_pernos, union_pernos_placa, tipo_anclaje_pernos,
                              longitud_anclaje_pernos, coord_pernos, pulsado_aceptar, placa_modificada};
    for (const void *q : punteros) {
        ASERTO(q != NULL);
        if (q == NULL) return;
    }
    *pulsado_aceptar = 0;
    *placa_modificada = 0;
    ASERTO(*coord_pernos != NULL);
    if (*coord_pernos == NULL) return;
    datos_dlg_placa_t *p = (datos_dlg_placa_t *)mem_calloc(1, sizeof(datos_dlg_placa_t));
    p->indice_acero_placa = *indice_acero_placa;
    p->ancho_x = *ancho_x, p->ancho_y = *ancho_y, p->espesor = *espesor;
    p->posicion_x_perfil = *posicion_x_perfil, p->posicion_y_perfil = *posicion_y_perfil;
    p->disposicion_placa = *disposicion_placa;
    p->distancia_superficie_cimentacion = *distancia_superficie_cimentacion;
    p->rig_paralelos_x = *rig_paralelos_x, p->esp_paralelos_x = *esp_paralelos_x;
    p->rig_paralelos_y = *rig_paralelos_y, p->esp_paralelos_y = *esp_paralelos_y;
    p->altura_inicial_rigidizadores = *altura_inicial_rigidizadores;
    p->altura_final_rigidizadores = *altura_final_rigidizadores;
    p->altura_rigidizador_borde = *altura_rigidizador_borde;
    p->espesor_rigidizador_borde = *espesor_rigidizador_borde;
    // The caller has no separate flag for the edge stiffener; a thickness of practically zero
    // means that there is none.
    p->con_rigidizador_borde = *espesor_rigidizador_borde > 0.0001 ? 1 : 0;
    p->indice_acero_pernos = *indice_acero_pernos, p->indice_diametro_pernos = *indice_diametro_pernos;
    p->union_pernos_placa = *union_pernos_placa, p->tipo_anclaje_pernos = *tipo_anclaje_pernos;
    p->longitud_anclaje_pernos = *longitud_anclaje_pernos;
    // A copy of its own, because each successful layout destroys the record's array while the
    // caller's must survive a cancel.
    p->coord_pernos = arr_Copiar(*coord_pernos);
    p->angulo = angulo, p->girado = girado;
    p->espesor_cimentacion = espesor_cimentacion;
    p->tipo_placa = tipo_placa;
    p->contorno_perfil = contorno_perfil;
    p->rect_perfil = rect_perfil;
    p->titulo = titulo != NULL ? titulo : texto(TXT_TITULO_DEFECTO);
    p->indice_hormigon = indice_hormigon;
    p->num_pernos = (uint16_t)arr_GetNumElementos(p->coord_pernos);
    p->ver_dibujo_3d = s_ver_dibujo_3d ? 1 : 0;
    qdlog dlg = res_LeeDialogo(DGEDPLAC_RECURSOS, DGEDPLAC_DIALOGO, res_IdiomaActual());
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        arr_Destruir(p->coord_pernos);
        mem_free(p);
        return;
    }
    dlg_SetDatosExtraDlog(dlg, p);
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (it->tipo != _BotonOK && it->tipo != _BotonCancel && it->tipo != _UserItem) dlg_SetFuncItem(it, evento);
    llena(dlg, p);
    const BOOL aceptado = dlg_EjecutaDlogFunc(dlg, fin) == 1;
    // Saved before looking at the result, so the preference outlives a cancelled edit.
    s_ver_dibujo_3d = p->ver_dibujo_3d != 0;
    if (aceptado) {
        *pulsado_aceptar = 1;
        // Collects whether anything really differs; accepting without a change returns
        // pulsado_aceptar set and placa_modificada at 0.
        uint16_t c = 0;
        guarda(indice_acero_placa, p->indice_acero_placa, &c);
        guarda(ancho_x, p->ancho_x, &c);
        guarda(ancho_y, p->ancho_y, &c);
        guarda(espesor, p->espesor, &c);
        guarda(posicion_x_perfil, p->posicion_x_perfil, &c);
        guarda(posicion_y_perfil, p->posicion_y_perfil, &c);
        guarda(disposicion_placa, p->disposicion_placa, &c);
        guarda(distancia_superficie_cimentacion, p->distancia_superficie_cimentacion, &c);
        guarda(rig_paralelos_x, p->rig_paralelos_x, &c);
        guarda(esp_paralelos_x, p->esp_paralelos_x, &c);
        guarda(rig_paralelos_y, p->rig_paralelos_y, &c);
        guarda(esp_paralelos_y, p->esp_paralelos_y, &c);
        guarda(altura_inicial_rigidizadores, p->altura_inicial_rigidizadores, &c);
        guarda(altura_final_rigidizadores, p->altura_final_rigidizadores, &c);
        guarda(altura_rigidizador_borde, p->altura_rigidizador_borde, &c);
        guarda(espesor_rigidizador_borde, p->espesor_rigidizador_borde, &c);
        guarda(indice_acero_pernos, p->indice_acero_pernos, &c);
        guarda(indice_diametro_pernos, p->indice_diametro_pernos, &c);
        guarda(union_pernos_placa, p->union_pernos_placa, &c);
        guarda(tipo_anclaje_pernos, p->tipo_anclaje_pernos, &c);
        guarda(longitud_anclaje_pernos, p->longitud_anclaje_pernos, &c);
        // Equal bolts leave the caller's array in place, even if the record's was laid out again
        // during the edit.
        if (!pernos_iguales(*coord_pernos, p->coord_pernos)) {
            arr_Destruir(*coord_pernos);
            *coord_pernos = p->coord_pernos;
            // The array now belongs to the caller; clearing the pointer keeps the release below
            // from destroying it.
            p->coord_pernos = NULL;
            c = 1;
        }
        *placa_modificada = c;
    }
    // The record's copy goes here after a cancel or when the bolts did not change.
    destruye(p->coord_pernos);
    // The folder hangs from an item of the dialog, so it is released while the dialog still
    // exists.
    car_LiberaCarpeta(item(dlg, IT_DGEDPLAC_LENGUETAS));
    dlg_SetDatosExtraDlog(dlg, NULL);
    dlg_LiberaDlog(dlg);
    mem_free(p);
}

// Edits the plate of a column together with its results and puts the strength checks behind the
// editor. It builds the section's contour, rectangles and plate type, loops until the plate is
// kept or abandoned, and then swaps or discards the copies.
void dgedplac_edita_pilar(const char *ref, datancl_t *datos_pilar, resancl_t *resultados, const descpiez_t *pieza,
                          const miembro_metalico_t *piezamet, array_t *series, BOOL seccion_inicial, double angulo,
                          const double *espesor_cimentacion, uint16_t indice_hormigon,
                          const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                          BOOL *placa_modificada)
{
    if (placa_modificada != NULL) *placa_modificada = FALSO;
    if (datos_pilar == NULL || datos_pilar->placa == NULL || resultados == NULL || pieza == NULL) return;
    Cnt2D *contorno = dibancl_contorno_seccion(pieza, piezamet, series, seccion_inicial);
    array_t *rect = datancl_rectangulos_perfil(pieza, piezamet, seccion_inicial, series);
    const int tipo_placa = datancl_tipo_placa(pieza, piezamet, seccion_inicial, series);
    if (contorno == NULL || rect == NULL) {
        // Either of the two may have been obtained without the other, so each is released on its
        // own.
        if (contorno != NULL) Cnt2D_Libera(contorno);
        if (rect != NULL) arr_DestruirPunteros(rect, rec_LiberaDato);
        return;
    }
    // the editor works on copies; they replace the column's only when kept
    placa_t *p = datancl_copia_placa(datos_pilar->placa);
    resplaca_t *r = resultados->placa != NULL ? resancl_copia_placa(resultados->placa) : NULL;
    const bool sin_placa = r == NULL;
    // A column whose dimensioning failed has no plate to edit: the user is told why and starts
    // from a minimal one. If that cannot be had either, r stays NULL, the loop is skipped and the
    // column is left as it was.
    if (sin_placa) {
        const char *a = msg_texto(LISTANCL_CATALOGO_PIEZAS, 27), *b = msg_texto(LISTANCL_CATALOGO_PIEZAS, 28);
        di_DlogInfo("%s %s \n%s", a != NULL ? a : "", dimplaca_texto_error(resultados->error_dim), b != NULL ? b : "");
        r = resancl_placa_minima(p, tipo_placa, rect, espesor_cimentacion);
    }
    char titulo[80];
    std::snprintf(titulo, sizeof titulo, "%.60s", ref != NULL ? ref : "");
    // Starts with the code the column had, which is kept if the strength checks are not run.
    int codigo = resultados->error_comprobacion;
    uint16_t aceptado = 0, cambio = 0;
    bool cambiada = false;
    // One turn per opening of the editor. When the user does not want to keep a plate that fails,
    // it opens again with the values just edited, as p and r still hold them.
    while (r != NULL) {
        // Passed through a local int32_t, as the editor needs a pointer to that type, and copied
        // back after the call.
        int32_t anclaje = p->anclaje_pernos_hormigon;
        dgedplac_edita_placa(ref != NULL ? titulo : NULL, contorno, rect, &p->indice_acero_placa, &r->ancho_x, &r->ancho_y,
                             &r->espesor, &p->posicion_x_perfil, &p->posicion_y_perfil, &p->disposicion_placa,
                             &p->distancia_superficie_cimentacion, &r->num_rig_paralelos_x, &r->espesor_rig_paralelos_x,
                             &r->num_rig_paralelos_y, &r->espesor_rig_paralelos_y, &r->altura_inicial_rigidizadores,
                             &r->altura_final_rigidizadores, &r->altura_rigidizador_borde,
                             &r->espesor_rigidizador_borde, &p->indice_acero_pernos, &r->indice_diametro_pernos,
                             &p->union_pernos_placa, &anclaje, &r->longitud_anclaje, &r->coord_pernos, tipo_placa,
                             angulo, 0, espesor_cimentacion, indice_hormigon, &aceptado, &cambio);
        p->anclaje_pernos_hormigon = anclaje;
        // Changes of earlier turns are remembered, because a later turn compares with values that
        // already contain them.
        cambiada = cambiada || cambio != 0;
        if (!aceptado) break;
        // Without both sets of reactions there is nothing to check against, so the accepted plate
        // is kept directly.
        if (reacciones_comb_hormigon == NULL || reacciones_comb_acerolam == NULL) break;
        // the strength checks of the edited plate: kept on the user's yes
        datancl_t d = *datos_pilar;
        // A shallow copy of the column in which only the plate is replaced: the checks see the
        // edited data while the column still has its own.
        d.placa = p;
        // Wraps r without taking ownership of it; its first two members start at zero and the
        // checks leave their code in error_comprobacion.
        resancl_t prueba = {0, 0, r};
        calancl_comprueba(pieza, piezamet, series, seccion_inicial, &d, &prueba, indice_hormigon, espesor_cimentacion,
                          reacciones_comb_hormigon, reacciones_comb_acerolam);
        codigo = prueba.error_comprobacion;
        if (codigo == 0) break;
        const char *a = msg_texto(LISTANCL_CATALOGO, 100), *b = msg_texto(LISTANCL_CATALOGO, 101);
        // A failing plate is kept only on an explicit yes, and its code is then stored with it.
        // Any other answer goes round the loop again.
        if (di_DlogSiNo("%s: \"%s\" %s", a != NULL ? a : "", complaca_texto_error(codigo), b != NULL ? b : "") == 1) break;
    }
    // An accepted minimal plate is kept even if nothing was touched, since the column had none; an
    // existing one is replaced only when something changed.
    if (r != NULL && (cambiada || (sin_placa && aceptado))) {
        // The results go first, because their release takes the column's data as an argument; the
        // old plate in that data is freed on the next line.
        resancl_libera_placa(datos_pilar, resultados->placa);
        datancl_libera_placa(datos_pilar->placa);
        datos_pilar->placa = p;
        resultados->placa = r;
        // The column now has a plate, so an earlier dimensioning failure no longer applies.
        resultados->error_dim = 0;
        resultados->error_comprobacion = codigo;
        if (placa_modificada != NULL) *placa_modificada = CIERTO;
    } else {
        if (r != NULL) {
            // r was worked on together with p, so it is released with a column record that holds p
            // and not the column's own plate. For the same reason p is freed afterwards.
            datancl_t d = *datos_pilar;
            d.placa = p;
            resancl_libera_placa(&d, r);
        }
        datancl_libera_placa(p);
    }
    Cnt2D_Libera(contorno);
    arr_DestruirPunteros(rect, rec_LiberaDato);
}

// editancl calls the column editor through the pointer registered here, so this has to run before
// a plate can be edited from there.
void dgedplac_registra(void) { editancl_registra_editor(dgedplac_edita_pilar); }
