// dgdatgen.cpp - the general data of a job (dgdatgen.h).
#include "dgdatgen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "acerolam.h"
#include "asigcce.h"
#include "ayuda.h"
#include "bucledlg.h"
#include "chkobra.h"
#include "combinac.h"
#include "datmater.h"
#include "dgcalc.h"
#include "dgcgrupo.h"
#include "dgmatpl.h"
#include "dgnorma.h"
#include "dgopcond.h"
#include "dlgtipac.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "convers.h"
#include "grafmat.h"
#include "zonas.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "hseries.h"
#include "obra.h"
#include "obrafich.h"
#include "obcarpil.h"
#include "obcmb.h"
#include "obramat.h"
#include "opmurfab.h"
#include "popupitm.h"
#include "recurgen.h"
#include "obrapath.h"
#include "rsdatmat.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "utildlg.h"

#define MODULO_FUENTE "dgdatgen.cpp (ENTPIL2)"

// Item numbers of the dialog's resource, so they must match it. The buckling items run in
// sequence, X, Y, text and per-floor button (35 to 38 for concrete, 39 to 42 for steel):
// muestra_pandeo and item_pandeo_plantas reach them as the first number plus 1 or 2, so that order
// must be kept.
enum {
    IT_CANCELAR = 0,
    IT_NOMBRE = 5,
    IT_TITULO_1 = 6,
    IT_TITULO_2 = 7,
    IT_GRAFICA = 8,
    IT_NORMAS = 9,
    IT_HORM_FORJADOS = 11,
    IT_HORM_PILARES = 13,
    IT_RANGO_PILARES = 14,
    IT_HORM_MUROS = 16,
    IT_ACERO = 18,
    IT_RANGO_ACERO = 19,
    IT_ACERO_CONF = 21,
    IT_PANDEO_HX = 35,
    IT_PANDEO_HY = 36,
    IT_PANDEO_H_TEXTO = 37,
    IT_PANDEO_H_PLANTAS = 38,
    IT_PANDEO_AX = 39,
    IT_PANDEO_AY = 40,
    IT_PANDEO_A_TEXTO = 41,
    IT_PANDEO_A_PLANTAS = 42,
    IT_PLANTAS_PILARES = 43,
    IT_TIPOS_ACERO = 44,
    IT_VIENTO = 25,
    IT_SIN_VIENTO = 27,
    IT_DATOS_VIENTO = 29,
    IT_POPUP_VIENTO = 48,
    IT_CCE = 52,
    IT_NUM_CCE = 53,
    IT_SISMO = 26,
    IT_SIN_SISMO = 28,
    IT_DATOS_SISMO = 30,
    IT_POPUP_SISMO = 49,
    IT_SEPARADOR = 46,
    IT_NOMBRE_FIJO = 50,
    IT_CONDUCTOS = 51,
    IT_ACERO_LAM = 64,
    IT_ETIQUETA = 66,
    IT_HORM_CIMENTACION = 70,
    IT_RANGO_MUROS = 73,
    IT_PLANTAS_MUROS = 74,
    IT_MURO_FABRICA = 75,
    IT_EDITOR_COMBINACIONES = 65,
};

#define MAX_NOMBRE 8
#define ANCHO_POPUP 26
#define FILAS_POPUP 9
#define MAX_PANDEO 99.99
#define MAX_NOMBRE_CORTADO 69
// A longer codes text is cut to 32 characters plus "..", so a cut text has 34 characters and one
// of exactly 35 is left whole.
#define MAX_TEXTO_NORMAS 35

// The group of texts pushed while the dialog runs: 0..7 the wind codes,
// 15..18 the end check's texts and the range separator, 19 and 20 the graph
// labels (0 gives an empty text).
static const uint16_t s_textos[21] = {265, 266, 267, 268, 269, 270, 271, 272, 0, 0, 0,
                                      0, 0, 0, 0, 278, 279, 280, 281, 1060, 1061};
// Takes a position in s_textos, not a message number. It works only between msg_inic_textos and
// msg_fin_textos in dialogo(), so a function that uses it must be called while the dialog exists.
#define TEXTO(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)

// The job being edited, shared by the handlers below, which get no pointer to it of their own. It
// is set on entry and set back to NULL at the normal end, so two edits cannot be nested.
static obra_t *m_obra = NULL;
// Whether the job came without a name. It decides if the name can be edited, if the dialog can be
// cancelled and if the name is checked at the end.
static BOOL m_nueva = FALSO;
// The job's folder, kept here because obra->nombre holds just the bare name while the dialog runs.
// For an existing job it is the drive and directory of its path; for a new one, the folder given
// by the caller.
static char m_directorio[DGDATGEN_MAX_DIRECTORIO + 1];
// The popup whose material is drawn in the graph, or NULL for none. It points to an item of the
// running dialog, so dialogo() clears it once the dialog has been freed.
static qitem m_activo = NULL;
static uint16_t m_numAcerosParaPilares = 0;
// Catalogue indices of the steels usable in columns, in the order of the rows of popup 18. The row
// selected there is a position in this array and not a catalogue index, so it has to be translated
// both ways.
static uint16_t *m_indAcerosParaPilares = NULL;
// Set by the handlers when an edit alters data of the calculation. At the end of the edit it makes
// a calculated job lose its results; a new name or title does not set it.
static BOOL m_cambios = FALSO;
static dlg_func_t s_observador = NULL;
// The wind dialog is plugged in from outside. While it is NULL the wind buttons just report that
// the option is not available.
static dgdatgen_dialogo_viento_t s_dialogo_viento = NULL;

// Wind codes run from 0 to 9, where 0 is no wind. The popup has one row for each code, so the
// selected row is the code itself.
#define NUM_CODIGOS_VIENTO 10
#define ANCHO_VIENTO 15
// Value in asigCCE->tipoCCE that marks an additional load case as wind. While the job has such a
// case, item_viento refuses to choose a wind code.
#define TIPO_CCE_VIENTO 3

void dgdatgen_registra_viento(dgdatgen_dialogo_viento_t dialogo) { s_dialogo_viento = dialogo; }

static dgdatgen_dialogo_coeficientes_t s_dialogo_coeficientes = NULL;
void dgdatgen_registra_coeficientes(dgdatgen_dialogo_coeficientes_t dialogo) { s_dialogo_coeficientes = dialogo; }

#define TIPO_CCE_SISMO 4
#define FICHERO_LISTADO_SISMO 766   // ENTORNO: the seismic listing's file name
static dgdatgen_sismo_t s_sismo = {};

// The services are copied, so the caller's structure need not outlive the call. NULL clears them
// all, which turns the seismic buttons into "not available" messages.
void dgdatgen_registra_sismo(const dgdatgen_sismo_t *sismo) { s_sismo = sismo != NULL ? *sismo : dgdatgen_sismo_t{}; }

void dgdatgen_pon_observador(dlg_func_t func) { s_observador = func; }

static void refresca_grupos(qdlog d);
static void muestra_sismo(qdlog d);

/* ---------------------------------------------------------------- texts */

// The text of name without the trailing blanks it may have.
static std::string sin_blancos_finales(const char *t)
{
    std::string s = t != NULL ? t : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Takes quitar characters off the end, leaving an empty text when there are not that many, and
// then applies the fixed cap of 69 characters.
static void corta_final(std::string &s, size_t quitar)
{
    s.resize(s.size() > quitar ? s.size() - quitar : 0);
    if (s.size() > MAX_NOMBRE_CORTADO) s.resize(MAX_NOMBRE_CORTADO);
}

// Text of a range of steels or concretes, "first separator last", which the caller frees with
// cad_libera. The ends may come in either order. Longer texts are shortened in two stages: first
// shorter designations replace the names, then the ends of both are trimmed. An index outside the
// catalogue gives an empty text.
char *dgdatgen_texto_rango(BOOL acero, uint16_t primero, uint16_t ultimo, const char *separador, int limite)
{
    if (primero > ultimo) std::swap(primero, ultimo);
    const uint16_t num = acero ? DatMater.numAceros : DatMater.numHorms;
    ASERTO(ultimo < num);
    if (ultimo >= num) return cad_duplica("");
    const std::string sep = separador != NULL ? separador : "";
    std::string a, b;
    if (acero) {
        a = DatMater.acero[primero].nombre != NULL ? DatMater.acero[primero].nombre : "";
        b = DatMater.acero[ultimo].nombre != NULL ? DatMater.acero[ultimo].nombre : "";
    } else {
        a = DatMater.hormigon[primero].nombre != NULL ? DatMater.hormigon[primero].nombre : "";
        b = DatMater.hormigon[ultimo].nombre != NULL ? DatMater.hormigon[ultimo].nombre : "";
    }
    // Counts the two blanks placed around the separator. It captures the texts by reference, so
    // each call measures what a and b hold at that moment, also after they have been replaced.
    auto largo = [&]() { return (int)(a.size() + b.size() + sep.size() + 2); };
    if (largo() > limite) {
        if (acero) {
            // the smallest and largest steel grade the steels between them use
            int menor = -1, mayor = -1;
            for (uint16_t i = primero; i <= ultimo; i++) {
                const acero_t &ac = DatMater.acero[i];
                const serie_diametros_t *s = ac.serie < DatMater.numSeries ? &DatMater.serie[ac.serie] : NULL;
                for (uint16_t d = 0; s != NULL && ac.indAceroDif != NULL && d < s->numDiams; d++) {
                    // A steel can use a different grade for each diameter of its series, so all
                    // diameters are looked at. Indices outside the grade table are skipped and do
                    // not count for the smallest or largest.
                    const int g = ac.indAceroDif[d];
                    if (g >= DatMater.numAcerosDif) continue;
                    if (menor < 0 || g < menor) menor = g;
                    if (mayor < 0 || g > mayor) mayor = g;
                }
            }
            // When no steel of the range gives a valid grade, the full names stay and go on to the
            // trimming below.
            if (menor >= 0) {
                a = DatMater.aceroDif[menor].nombre != NULL ? DatMater.aceroDif[menor].nombre : "";
                b = DatMater.aceroDif[mayor].nombre != NULL ? DatMater.aceroDif[mayor].nombre : "";
            }
        } else {
            a = DatMater.hormigon[primero].texto != NULL ? DatMater.hormigon[primero].texto : "";
            b = DatMater.hormigon[ultimo].texto != NULL ? DatMater.hormigon[ultimo].texto : "";
        }
        if (largo() > limite) {
            // The excess is shared between both names: with a limit of 30 and 36 characters, each
            // loses 3. The separator is not touched.
            const size_t mitad = (size_t)(largo() - limite) / 2;
            corta_final(a, mitad);
            corta_final(b, mitad);
        }
    }
    const std::string t = a + " " + sep + " " + b;
    return cad_duplica(t.c_str());
}

// Line n (from 0) of a text of lines; "" beyond its last line.
static std::string linea(const char *texto, int n)
{
    // Each newline passed takes one from n, and p then moves to the character after it, the start
    // of the next line. If the text ends with n still above 0, the line does not exist. An n of 0
    // or less gives the first line.
    const char *p = texto != NULL ? texto : "";
    for (; n > 0 && *p != '\0'; p++)
        if (*p == '\n') n--;
    if (n > 0) return "";
    const char *f = strchr(p, '\n');
    return f != NULL ? std::string(p, (size_t)(f - p)) : std::string(p);
}

char *dgdatgen_texto_normas(int32_t normaHorm, int32_t normaAceroConf, int32_t normaAceroLam)
{
    char *t[3] = {msg_expande_entorno("#806#"), msg_expande_entorno("#807#"), msg_expande_entorno("#808#")};
    const int32_t n[3] = {normaHorm, normaAceroConf, normaAceroLam};
    std::string l[3];
    for (int k = 0; k < 3; k++) {
        l[k] = linea(t[k], n[k] - 1);
        msg_libera(t[k]);
    }
    const char *p[3] = {l[0].c_str(), l[1].c_str(), l[2].c_str()};
    char *lista = cad_lista_textos("", p, 3);
    std::string r = lista != NULL ? lista : "";
    if (lista != NULL) cad_libera(lista);
    if (r.size() > MAX_TEXTO_NORMAS) r = r.substr(0, 32) + "..";
    return cad_duplica(r.c_str());
}

/* ---------------------------------------------------------------- the job's materials */

// Every reinforcing-steel field of the job: the column steels, the slab
// steels of normal floors and of the foundation, the two floor steels and
// the five steels of every beam series of both kinds.
static std::vector<material_t *> aceros_obra(obra_t *o)
{
    // The pointers lead straight into the job, so writing through them edits it; they stop being
    // valid if the beam series are reallocated. The ten fixed fields make the list never empty,
    // and muestra_aceros relies on that when it reads v[0].
    std::vector<material_t *> v = {&o->acero_barras_pilares,         &o->acero_estr_pilares,
                                   &o->acero_inf_losas,              &o->acero_sup_losas,
                                   &o->acero_punzonamiento,          &o->acero_inf_losas_cimentacion,
                                   &o->acero_sup_losas_cimentacion,  &o->acero_punzonamiento_cimentacion,
                                   &o->acero_inf_forjados,           &o->acero_sup_forjados};
    lista_series_vigas_t *listas[2] = {&o->datosRes.VigasNormales, &o->datosRes.VigasCimentacion};
    for (lista_series_vigas_t *l : listas)
        for (uint16_t s = 0; l->serie != NULL && s < l->numSeries; s++) {
            serie_vigas_t &sv = l->serie[s];
            v.insert(v.end(), {&sv.acero_pos_vigas, &sv.acero_neg_vigas, &sv.acero_montaje_vigas,
                               &sv.acero_alma_vigas, &sv.acero_estr_vigas});
        }
    return v;
}

// The concrete of columns (pilares) or walls of every floor, or the job's
// default without floors.
static std::vector<material_t *> hormigones_plantas(obra_t *o, BOOL pilares)
{
    // One pointer for each floor, in floor order, or a single one to the job's default, so v[0]
    // always exists. For walls the field is horm_adicional, both in the floor and in the job.
    std::vector<material_t *> v;
    if (o->numPlantas == 0 || o->planta == NULL)
        v.push_back(pilares ? &o->horm_pilares_y_pantallas : &o->horm_adicional);
    else
        for (uint16_t p = 0; p < o->numPlantas; p++)
            v.push_back(pilares ? &o->planta[p].horm_pilares_y_pantallas : &o->planta[p].horm_adicional);
    return v;
}

// The material set to indice: whether it changed (and m_cambios with it).
static BOOL cambia(material_t *m, uint16_t indice)
{
    if (!hseries_cambia_material(m, indice)) return FALSO;
    m_cambios = CIERTO;
    return CIERTO;
}

// Lists the steels with at least one diameter usable in columns. It has to run before popup 18 is
// filled, and item_normas runs it again after a change of code. The former list is freed first, so
// it can be called any number of times.
static void crea_aceros_para_pilares(void)
{
    if (m_indAcerosParaPilares != NULL) mem_free(m_indAcerosParaPilares);
    m_indAcerosParaPilares = NULL;
    m_numAcerosParaPilares = 0;
    if (DatMater.numAceros == 0) return;
    m_indAcerosParaPilares = (uint16_t *)mem_calloc(DatMater.numAceros, sizeof(uint16_t));
    for (uint16_t i = 0; i < DatMater.numAceros; i++) {
        const serie_diametros_t *s = dmater_serie_diametros_acero(i);
        for (uint16_t d = 0; s != NULL && d < s->numDiams; d++)
            if (dmater_utilizable_en_pilares(i, d)) {
                m_indAcerosParaPilares[m_numAcerosParaPilares++] = i;
                // One usable diameter is enough. Without this exit a steel with several would be
                // listed once for each, repeating rows in the popup and running past an array
                // sized for one entry a steel.
                break;
            }
    }
}

// The inverse of m_indAcerosParaPilares: from catalogue index to popup row. The result -1 means
// the steel cannot be selected in the popup, and muestra_aceros then shows it as text.
static int posicion_acero_pilares(uint16_t indice)
{
    for (uint16_t k = 0; k < m_numAcerosParaPilares; k++)
        if (m_indAcerosParaPilares[k] == indice) return k;
    return -1;
}

/* ---------------------------------------------------------------- displays */

static void muestra(qdlog d, int16_t id, BOOL si)
{
    qitem it = dlg_GetItem(d, id);
    if (si) dlg_MuestraItem(d, it);
    else dlg_OcultaItem(d, it);
}

static void llena_hormigones(qdlog d, int16_t id, uint16_t sel)
{
    rsdatmat_popup_hormigones(d, dlg_GetItem(d, id), sel);
}

static void llena_aceros_pilares(qdlog d, int16_t sel)
{
    std::vector<const char *> t;
    for (uint16_t k = 0; k < m_numAcerosParaPilares; k++) t.push_back(DatMater.acero[m_indAcerosParaPilares[k]].nombre);
    // With no steel to offer, the popup still gets one blank row. item_acero ignores that row
    // because its position is not below m_numAcerosParaPilares.
    if (t.empty()) t.push_back("");
    h_LlenaPopUp(d, dlg_GetItem(d, IT_ACERO), t.data(), (int16_t)t.size(), sel, ANCHO_POPUP, FILAS_POPUP);
}

// Rows 13/14/43 (pilares) and 16/73/74: the popup with the one concrete of
// every floor, or the range text when they differ.
static void muestra_hormigones_plantas(qdlog d, BOOL pilares)
{
    const int16_t pop = pilares ? IT_HORM_PILARES : IT_HORM_MUROS;
    const int16_t rango = pilares ? IT_RANGO_PILARES : IT_RANGO_MUROS;
    const int16_t boton = pilares ? IT_PLANTAS_PILARES : IT_PLANTAS_MUROS;
    const std::vector<material_t *> v = hormigones_plantas(m_obra, pilares);
    // Equal smallest and largest indices mean that all floors share one concrete. Indices 4, 4, 7
    // give the range 4 to 7, whose text names only the two ends.
    uint16_t menor = v[0]->indice, mayor = v[0]->indice;
    for (const material_t *m : v) {
        menor = std::min(menor, m->indice);
        mayor = std::max(mayor, m->indice);
    }
    if (menor == mayor) {
        llena_hormigones(d, pop, menor);
        muestra(d, rango, FALSO);
        muestra(d, pop, CIERTO);
        // The per-floor button makes sense only from two floors on. When the floors differ it is
        // hidden, because the range text itself opens the same dialog: prepara gives both items
        // the handler item_plantas.
        muestra(d, boton, m_obra->numPlantas >= 2);
    } else {
        char *t = dgdatgen_texto_rango(FALSO, menor, mayor, TEXTO(18), DGDATGEN_LIMITE_RANGO);
        dlg_SetTextoItem(d, dlg_GetItem(d, rango), t);
        cad_libera(t);
        muestra(d, pop, FALSO);
        muestra(d, boton, FALSO);
        muestra(d, rango, CIERTO);
    }
    if (!pilares) {
        // the masonry-wall button one cell right of the per-floor button,
        // or of the popup
        qitem b = dlg_GetItem(d, boton), m = dlg_GetItem(d, IT_MURO_FABRICA);
        // Depends on which items were shown or hidden just above, so this placement must stay
        // after those calls.
        const qitem junto = dlg_ItemVisible(b) ? b : dlg_GetItem(d, pop);
        if (m != NULL && junto != NULL) {
            const int16_t x = (int16_t)(junto->ritem.right + d_FONTX());
            // The button keeps its own size and only changes place: its left edge goes one
            // character width beyond the neighbour's right edge, level with its top. The item's
            // window is moved after its rectangle, so that both agree.
            const int16_t ancho = (int16_t)(m->ritem.right - m->ritem.left), alto = (int16_t)(m->ritem.bottom - m->ritem.top);
            m->ritem = rect16_t{x, junto->ritem.top, (int16_t)(x + ancho), (int16_t)(junto->ritem.top + alto)};
            dlg_MueveVentanaItem(m);
        }
    }
}

// Items 18, 19, 44: the steel of every use, or its range.
static void muestra_aceros(qdlog d)
{
    const std::vector<material_t *> v = aceros_obra(m_obra);
    uint16_t menor = v[0]->indice, mayor = v[0]->indice;
    for (const material_t *m : v) {
        menor = std::min(menor, m->indice);
        mayor = std::max(mayor, m->indice);
    }
    // The popup is used only when the steel has a row in it. All uses sharing one steel is not
    // enough.
    const int pos = posicion_acero_pilares(menor);
    if (menor == mayor && pos >= 0) {
        llena_aceros_pilares(d, (int16_t)pos);
        muestra(d, IT_RANGO_ACERO, FALSO);
        muestra(d, IT_ACERO, CIERTO);
        muestra(d, IT_TIPOS_ACERO, CIERTO);
    } else {
        // a steel not usable in columns shows as a range too: the popup
        // cannot select it
        char *t = dgdatgen_texto_rango(CIERTO, menor, mayor, TEXTO(18), DGDATGEN_LIMITE_RANGO);
        dlg_SetTextoItem(d, dlg_GetItem(d, IT_RANGO_ACERO), t);
        cad_libera(t);
        muestra(d, IT_ACERO, FALSO);
        muestra(d, IT_TIPOS_ACERO, FALSO);
        muestra(d, IT_RANGO_ACERO, CIERTO);
    }
}

// The buckling pairs of every floor (or the job's default): acero picks the
// steel columns' pair.
static std::vector<double *> pandeos(obra_t *o, BOOL acero)
{
    // Each pointer leads to a pair in the job, position 0 for X and 1 for Y. item_pandeo writes
    // through these pointers, so they must not be replaced by copies. Without floors the job's
    // default pair is the only element, and v[0] always exists.
    std::vector<double *> v;
    if (o->numPlantas == 0 || o->planta == NULL)
        v.push_back(acero ? o->coefPilaresAcero : o->coefPilaresHorm);
    else
        for (uint16_t p = 0; p < o->numPlantas; p++)
            v.push_back(acero ? o->planta[p].coefPilaresAcero : o->planta[p].coefPilaresHorm);
    return v;
}

// Tolerance for comparing coefficients, far below the two decimals the dialog shows.
static BOOL iguales(double a, double b) { return fabs(a - b) < 1e-6; }

// Shows one pair of editable values when all floors agree in both directions, and a single text
// otherwise. Floors with (1.00, 1.00) and (1.00, 1.50) give 1.00 for X and 1.00-1.50 for Y; since
// Y differs, X is shown in the text as well and neither can be edited here.
static void muestra_pandeo(qdlog d, BOOL acero)
{
    const int16_t ix = acero ? IT_PANDEO_AX : IT_PANDEO_HX;
    const std::vector<double *> v = pandeos(m_obra, acero);
    double menor[2] = {v[0][0], v[0][1]}, mayor[2] = {v[0][0], v[0][1]};
    for (const double *c : v)
        for (int k = 0; k < 2; k++) {
            menor[k] = std::min(menor[k], c[k]);
            mayor[k] = std::max(mayor[k], c[k]);
        }
    const BOOL uniforme[2] = {iguales(menor[0], mayor[0]), iguales(menor[1], mayor[1])};
    if (uniforme[0] && uniforme[1]) {
        for (int k = 0; k < 2; k++) {
            h_SetValorItem(d, dlg_GetItem(d, (int16_t)(ix + k)), v[0][k], 2);
            muestra(d, (int16_t)(ix + k), CIERTO);
        }
        muestra(d, (int16_t)(ix + 2), FALSO);
    } else {
        char t[2][48];
        // A value common to all floors gets blanks at both sides so that it sits about the middle
        // of its nine-character column, the width of a range such as 0.50-1.25.
        for (int k = 0; k < 2; k++)
            if (uniforme[k]) snprintf(t[k], sizeof t[k], "  %.2f  ", menor[k]);
            else snprintf(t[k], sizeof t[k], "%.2f-%.2f", menor[k], mayor[k]);
        char linea_xy[112];
        snprintf(linea_xy, sizeof linea_xy, "%9s       %9s", t[0], t[1]);
        dlg_SetTextoItem(d, dlg_GetItem(d, (int16_t)(ix + 2)), linea_xy);
        muestra(d, ix, FALSO);
        muestra(d, (int16_t)(ix + 1), FALSO);
        muestra(d, (int16_t)(ix + 2), CIERTO);
    }
    muestra(d, acero ? IT_PANDEO_A_PLANTAS : IT_PANDEO_H_PLANTAS, m_obra->numPlantas >= 2);
}

static void muestra_normas(qdlog d)
{
    char *t = dgdatgen_texto_normas(m_obra->normaHorm, m_obra->normaAceroConf, m_obra->normaAceroLam);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_NORMAS), t);
    cad_libera(t);
}

// Refills the material popups and shows the job's present values. It is called when the dialog is
// prepared and again after a change of codes. m_indAcerosParaPilares must be up to date by then,
// since muestra_aceros searches it.
static void llena_materiales(qdlog d)
{
    llena_hormigones(d, IT_HORM_FORJADOS, m_obra->horm_forjados.indice);
    llena_hormigones(d, IT_HORM_CIMENTACION, m_obra->horm_forjados_cimentacion.indice);
    std::vector<const char *> conf;
    for (uint16_t i = 0; i < DatMater.numAcerosPerfilConf; i++) conf.push_back(DatMater.aceroPerfilConf[i].nombre);
    // An empty catalogue still gives the popup one blank row; item_acero_perfil checks the
    // selection against the real count, so that row is never stored.
    if (conf.empty()) conf.push_back("");
    h_LlenaPopUp(d, dlg_GetItem(d, IT_ACERO_CONF), conf.data(), (int16_t)conf.size(),
                 (int16_t)m_obra->acero_perfiles_conf_pilares.indice, ANCHO_POPUP, FILAS_POPUP);
    std::vector<const char *> lam;
    // At most 99 rolled steels are offered. A row is the steel's own index, so the limit cuts the
    // end of the list and does not shift the rest.
    const uint32_t nl = std::min<uint32_t>(acerolam_num_aceros(), 99);
    for (uint32_t i = 0; i < nl; i++) lam.push_back(acerolam_nombre((uint16_t)i));
    if (lam.empty()) lam.push_back("");
    h_LlenaPopUp(d, dlg_GetItem(d, IT_ACERO_LAM), lam.data(), (int16_t)lam.size(),
                 (int16_t)m_obra->acero_perfiles_lam_pilares.indice, ANCHO_POPUP, FILAS_POPUP);
    muestra_pandeo(d, FALSO);
    muestra_pandeo(d, CIERTO);
    muestra_aceros(d);
    muestra_hormigones_plantas(d, CIERTO);
    muestra_hormigones_plantas(d, FALSO);
}

/* ---------------------------------------------------------------- the graph */

// A material popup chosen: its graph shown.
static void activa(qdlog d, qitem it)
{
    // Called by the concrete and steel handlers after a choice. Unlike sigue_foco, it redraws even
    // when the popup was already the active one, because its material may have changed.
    m_activo = it;
    muestra(d, IT_GRAFICA, CIERTO);
    muestra(d, IT_ETIQUETA, CIERTO);
    dlg_RedibujaItem(d, dlg_GetItem(d, IT_GRAFICA));
}

// Item 8: the law of the material of m_activo, two character heights in on
// each side; item 66 its label.
static void dibuja_grafica(qdlog d, qitem it)
{
    // Drawing function of item 8, set in prepara. It starts from a cleared rectangle, so a former
    // graph does not stay behind when the active popup has nothing to draw.
    dlg_BorraRect(d, &it->ritem);
    qitem etiqueta = dlg_GetItem(d, IT_ETIQUETA);
    if (m_activo == NULL) {
        dlg_SetTextoItem(d, etiqueta, "");
        return;
    }
    rect16_t r = it->ritem;
    r.left = (int16_t)(r.left + 2 * d_FONTY());
    r.right = (int16_t)(r.right - 2 * d_FONTY());
    const int16_t id = dlg_GetIdItem(m_activo);
    char t[128];
    if (id == IT_ACERO) {
        const int16_t sel = pop_GetSeleccion(d, IT_ACERO);
        // The steel graph also needs a concrete: the one selected in the columns' popup or, if
        // that has no selection, the job's default for columns.
        const int16_t horm = pop_GetSeleccion(d, IT_HORM_PILARES);
        if (sel >= 0 && sel < m_numAcerosParaPilares)
            grafmat_grafica_acero(NULL, &r, horm >= 0 ? (uint16_t)horm : m_obra->horm_pilares_y_pantallas.indice,
                                  m_indAcerosParaPilares[sel], d_FONTY());
        // The group's text is itself the format and receives the unit's text, so its translations
        // have to keep that one string argument.
        snprintf(t, sizeof t, TEXTO(20), conv_texto_unidad(5));
    } else if (id != IT_HORM_FORJADOS && id != IT_HORM_PILARES && id != IT_HORM_MUROS && id != IT_HORM_CIMENTACION) {
        dlg_SetTextoItem(d, etiqueta, "");   // another popup: no material, no graph
        return;
    } else {
        const int16_t sel = pop_GetSeleccion(d, id);
        // The last but one argument tells column and wall concretes from those of slabs and
        // foundation, so the same concrete can be drawn in two ways depending on the popup it was
        // chosen in.
        if (sel >= 0 && sel < DatMater.numHorms)
            grafmat_grafica_hormigon(NULL, &r, (uint16_t)sel, id == IT_HORM_PILARES || id == IT_HORM_MUROS, d_FONTY());
        snprintf(t, sizeof t, TEXTO(19), conv_texto_unidad(5));
    }
    dlg_SetTextoItem(d, etiqueta, t);
}

/* ---------------------------------------------------------------- wind */

// The name of a wind code, NULL for none or a code outside the list.
static const char *nombre_viento(int32_t codigo)
{
    if (codigo <= 0 || codigo >= NUM_CODIGOS_VIENTO) return NULL;
    // Codes 1 to 7 match positions 1 to 7 of the group of texts. Codes 8 and 9 have no place in
    // the group and are read directly from the resources, as messages 1180 and 276.
    if (codigo <= 7) return TEXTO(codigo);
    return msg_texto(EP_RECURSOS, codigo == 8 ? 1180 : 276);
}

// Code 0, no wind, counts as valid here; callers that need a real code test for 0 as well.
static BOOL codigo_viento_valido(int32_t codigo) { return codigo >= 0 && codigo < NUM_CODIGOS_VIENTO; }

static void muestra_viento(qdlog d)
{
    const char *n = nombre_viento(m_obra->viento.viento);
    // An unknown code gives no name, like code 0, so the dialog shows the job as having no wind
    // while the stored code stays as it was.
    if (n != NULL) dlg_SetTextoItem(d, dlg_GetItem(d, IT_DATOS_VIENTO), n);
    muestra(d, IT_DATOS_VIENTO, n != NULL);
    muestra(d, IT_SIN_VIENTO, n == NULL);
}

// Popup 48 is left hidden after being filled; item_viento unfolds it when button 25 is used. An
// unknown code selects row 0, since the popup has no row for it.
static void llena_viento(qdlog d)
{
    const char *t[NUM_CODIGOS_VIENTO];
    for (int k = 0; k < NUM_CODIGOS_VIENTO; k++) {
        const char *n = nombre_viento(k);
        t[k] = n != NULL ? n : TEXTO(0);
    }
    const int32_t c = m_obra->viento.viento;
    h_LlenaPopUp(d, dlg_GetItem(d, IT_POPUP_VIENTO), t, NUM_CODIGOS_VIENTO, (int16_t)(codigo_viento_valido(c) ? c : 0),
                 ANCHO_VIENTO, NUM_CODIGOS_VIENTO);
    dlg_OcultaItem(d, dlg_GetItem(d, IT_POPUP_VIENTO));
}

static BOOL hay_cce_de_tipo(int tipo)
{
    const asigCCE_t *a = m_obra->asigCCE;
    if (a == NULL) return FALSO;
    for (int i = 0; i < a->numCCE && i < MAX_CCE; i++)
        if (a->tipoCCE[i] == tipo) return CIERTO;
    return FALSO;
}

// The job's whole path: its folder and the name this dialog keeps apart.
static std::string ruta_obra(void)
{
    // Adds a separator only when the folder has none at its end: "OBRAS" and "CASA" give
    // "OBRAS\CASA", and "OBRAS\" gives the same. An empty folder leaves the bare name, without a
    // leading separator.
    const char *nombre = m_obra->nombre != NULL ? m_obra->nombre : "";
    const size_t n = strlen(m_directorio);
    const BOOL separa = (BOOL)(n > 0 && m_directorio[n - 1] != '\\' && m_directorio[n - 1] != '/');
    return std::string(m_directorio) + (separa ? "\\" : "") + nombre;
}

// The wind dialog of the job's code.  It names the job's files by the
// job's name (the preview's listing goes to the job's temporary folder),
// which this dialog keeps without its folder: the whole path stands in for
// it while the wind dialog runs.
static BOOL dialogo_viento(BOOL resetea)
{
    // The bare name is set aside by pointer and put back after the call, and the temporary path is
    // freed. Both must happen whatever the dialog returns, or the other handlers would take the
    // whole path for the name. The caller has already checked that s_dialogo_viento is not NULL.
    char *nombre = m_obra->nombre;
    m_obra->nombre = cad_duplica(ruta_obra().c_str());
    const BOOL aceptado = s_dialogo_viento(m_obra, resetea);
    cad_libera(m_obra->nombre);
    m_obra->nombre = nombre;
    return aceptado;
}

static int16_t item_datos_viento(qdlog d, qitem, qevt)
{
    if (s_dialogo_viento == NULL) {
        di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
        return 1;
    }
    // Without a wind code there are no data to edit, so the button does nothing.
    if (!codigo_viento_valido(m_obra->viento.viento) || m_obra->viento.viento == 0) return 1;
    if (dialogo_viento(FALSO)) m_cambios = CIERTO;
    muestra_viento(d);
    refresca_grupos(d);
    return 1;
}

// Choice of the wind code. The code is stored before its dialog opens, since that dialog works on
// the code the job holds. Wind, seismic action and groups are then shown again from the job,
// because the code finally in force may not be the row selected.
static int16_t item_viento(qdlog d, qitem, qevt)
{
    if (hay_cce_de_tipo(TIPO_CCE_VIENTO)) {
        di_DlogInfo("#953#");
        return 1;
    }
    if (s_dialogo_viento == NULL) {
        di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
        return 1;
    }
    llena_viento(d);
    const int16_t sel = h_DespliegaPopUp(d, dlg_GetItem(d, IT_POPUP_VIENTO));
    // A popup closed without a choice or the code already in force changes nothing, so the job
    // keeps its results.
    if (sel < 0 || sel >= NUM_CODIGOS_VIENTO || sel == m_obra->viento.viento) return 1;
    m_obra->viento.viento = sel;
    m_cambios = CIERTO;
    // With neither direction active a new code would have no effect, so both are switched on. If
    // one is already active, the user's choice of directions is respected.
    if (!m_obra->viento.viento_x && !m_obra->viento.viento_y) m_obra->viento.viento_x = m_obra->viento.viento_y = CIERTO;
    if (sel != 0) dialogo_viento(CIERTO);   // cancelled: no wind
    muestra_viento(d);
    muestra_sismo(d);
    refresca_grupos(d);
    return 1;
}

/* ---------------------------------------------------------------- seismic action */

static BOOL hay_servicio_sismo(void)
{
    // The seismic handlers call these six functions without checking them one by one, so a partly
    // filled set counts as no service at all.
    return s_sismo.tabla != NULL && s_sismo.num_tipos != NULL && s_sismo.indice_sismo != NULL && s_sismo.nombre_tipo != NULL &&
           s_sismo.asigna_tipo != NULL && s_sismo.dialogo != NULL;
}

static void muestra_sismo(qdlog d)
{
    const BOOL hay = m_obra->sismo != NULL && sismocal_hay_sismo_automatico(m_obra->sismo) && hay_servicio_sismo();
    if (hay) dlg_SetTextoItem(d, dlg_GetItem(d, IT_DATOS_SISMO), s_sismo.nombre_tipo(s_sismo.indice_sismo(m_obra->sismo)));
    muestra(d, IT_DATOS_SISMO, hay);
    muestra(d, IT_SIN_SISMO, !hay);
}

// The seismic data of the job's type on its access table; with reset a
// cancel leaves no seismic action.
static void datos_sismo(BOOL resetea)
{
    // The table is released here with mem_free when the dialog ends. The listing's name is worked
    // out from the whole path, because m_obra->nombre has no folder while this dialog runs.
    obraGen *tabla = s_sismo.tabla(m_obra);
    const std::string obra = ruta_obra();
    char *listado = opath_fichero_tmp(obra.c_str(), msg_texto(MSG_CATALOGO_ENTORNO, FICHERO_LISTADO_SISMO));
    if (s_sismo.dialogo(tabla, m_obra->datosCalc, listado, m_obra->titulo_1, m_obra->titulo_2, resetea, CIERTO, FALSO,
                        CIERTO))
        m_cambios = CIERTO;
    cad_libera(listado);
    mem_free(tabla);
}

static int16_t item_datos_sismo(qdlog d, qitem, qevt)
{
    if (!hay_servicio_sismo() || m_obra->sismo == NULL) {
        di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
        return 1;
    }
    datos_sismo(FALSO);
    muestra_sismo(d);
    refresca_grupos(d);
    return 1;
}

static int16_t item_sismo(qdlog d, qitem, qevt)
{
    if (hay_cce_de_tipo(TIPO_CCE_SISMO)) {
        di_DlogInfo("#954#");
        return 1;
    }
    if (!hay_servicio_sismo() || m_obra->sismo == NULL) {
        di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
        return 1;
    }
    const uint16_t n = s_sismo.num_tipos();
    std::vector<const char *> t;
    for (uint16_t k = 0; k < n; k++) t.push_back(s_sismo.nombre_tipo(k));
    if (t.empty()) return 1;
    const uint16_t actual = s_sismo.indice_sismo(m_obra->sismo);
    qitem pop = dlg_GetItem(d, IT_POPUP_SISMO);
    // Rows are the service's type numbers, and no more than ten are visible at once. A present
    // type outside the list selects row 0.
    h_LlenaPopUp(d, pop, t.data(), (int16_t)t.size(), (int16_t)(actual < n ? actual : 0), ANCHO_VIENTO,
                 (int16_t)std::min<uint16_t>(n, 10));
    const int16_t sel = h_DespliegaPopUp(d, pop);
    if (sel < 0 || sel >= n || sel == actual) return 1;
    // The type is assigned before datos_sismo opens, so that its table is built from the new type.
    // Type 0 asks for no data and skips that dialog.
    s_sismo.asigna_tipo(m_obra->sismo, (uint16_t)sel);
    m_cambios = CIERTO;
    if (sel != 0) datos_sismo(CIERTO);
    muestra_sismo(d);
    refresca_grupos(d);
    return 1;
}

static void muestra_num_cce(qdlog d)
{
    char t[16];
    snprintf(t, sizeof t, "%d", m_obra->asigCCE != NULL ? (int)m_obra->asigCCE->numCCE : 0);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_NUM_CCE), t);
}

/* ---------------------------------------------------------------- item actions */

// The additional load-case sets: the job's dialog of the cases (which
// rebuilds the hypotheses when accepted); m_cambios only when the count or
// a type changed.
static std::vector<int> casos_cce(const obra_t *o)
{
    std::vector<int> v;
    if (o->asigCCE == NULL) return v;
    for (int i = 0; i < o->asigCCE->numCCE && i < MAX_CCE; i++) v.push_back(o->asigCCE->tipoCCE[i]);
    return v;
}

static int16_t item_cce(qdlog d, qitem, qevt)
{
    const std::vector<int> antes = casos_cce(m_obra);
    // The types are compared as a list, so accepting the dialog without altering it keeps the
    // job's results. The order counts too: types 3, 4 turned into 4, 3 is a change.
    if (obcce_edita_cce(m_obra, NULL, NULL) && casos_cce(m_obra) != antes) m_cambios = CIERTO;
    muestra_num_cce(d);
    refresca_grupos(d);
    return 1;
}

// The name loses its trailing blanks, goes to upper case and is cut to 8 characters: "casa grande"
// becomes "CASA GRA". An empty entry is ignored. A job still without a first title takes the name
// as its title.
static int16_t item_nombre(qdlog d, qitem it, qevt)
{
    std::string s = sin_blancos_finales(dlg_GetTextoItem(it));
    for (char &c : s) c = (char)toupper((unsigned char)c);
    if (s.size() > MAX_NOMBRE) s.resize(MAX_NOMBRE);
    if (!s.empty()) {
        cad_libera(m_obra->nombre);
        m_obra->nombre = cad_duplica(s.c_str());
        if (m_obra->titulo_1 == NULL || m_obra->titulo_1[0] == '\0') {
            if (m_obra->titulo_1 != NULL) cad_libera(m_obra->titulo_1);
            m_obra->titulo_1 = cad_duplica(s.c_str());
            dlg_SetTextoItem(d, dlg_GetItem(d, IT_TITULO_1), m_obra->titulo_1);
        }
    }
    // Writes back what the job holds, so the item shows the name in upper case and cut, or the
    // former one if the entry was empty.
    dlg_SetTextoItem(d, it, m_obra->nombre);
    return 1;
}

static int16_t item_titulo(qdlog, qitem it, qevt)
{
    char **t = dlg_GetIdItem(it) == IT_TITULO_1 ? &m_obra->titulo_1 : &m_obra->titulo_2;
    if (*t != NULL) cad_libera(*t);
    *t = cad_duplica(dlg_GetTextoItem(it) != NULL ? dlg_GetTextoItem(it) : "");
    return 1;
}

static int16_t item_normas(qdlog d, qitem, qevt)
{
    // The codes are chosen on copies. Cancelling, accepting the same ones or refusing to lose the
    // calculation leaves the job untouched.
    int32_t h = m_obra->normaHorm, c = m_obra->normaAceroConf, l = m_obra->normaAceroLam;
    if (!dgnorma_elige_normas(&h, &c, &l)) return 1;
    if (h == m_obra->normaHorm && c == m_obra->normaAceroConf && l == m_obra->normaAceroLam) return 1;
    // Must come before the codes are changed: until the user agrees here, nothing in the job may
    // differ.
    if (!dgcalc_confirma_y_borra(m_obra)) return 1;   // refused: every code as it was
    if (h != m_obra->normaHorm) obra_cambia_norma_hormigon(m_obra, h);
    if (c != m_obra->normaAceroConf) obra_cambia_norma_acero_conf(m_obra, c);
    if (l != m_obra->normaAceroLam) obra_cambia_norma_acero_lam_y_piezas(m_obra, l);   // plates and members follow
    // The list of column steels is rebuilt before llena_materiales, which fills popup 18 from it
    // and looks up the job's steel there. In the opposite order the rows would belong to the
    // former codes.
    crea_aceros_para_pilares();
    muestra_normas(d);
    llena_materiales(d);
    refresca_grupos(d);
    m_cambios = CIERTO;
    return 1;
}

static int16_t item_hormigon(qdlog d, qitem it, qevt)
{
    const int16_t sel = pop_GetSeleccion(d, dlg_GetIdItem(it));
    if (sel < 0 || sel >= DatMater.numHorms) return 1;
    switch (dlg_GetIdItem(it)) {
    case IT_HORM_FORJADOS: cambia(&m_obra->horm_forjados, (uint16_t)sel); break;
    case IT_HORM_CIMENTACION: cambia(&m_obra->horm_forjados_cimentacion, (uint16_t)sel); break;
    default:
        // One choice in this popup gives the same concrete to every floor, or to the job's default
        // when there are no floors.
        for (material_t *m : hormigones_plantas(m_obra, dlg_GetIdItem(it) == IT_HORM_PILARES)) cambia(m, (uint16_t)sel);
        break;
    }
    activa(d, it);
    return 1;
}

static int16_t item_plantas(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    const BOOL pilares = id == IT_RANGO_PILARES || id == IT_PLANTAS_PILARES;
    std::vector<uint16_t> antes;
    // Indices are copied because the pointers would show the new values after the dialog. Both
    // lists follow floor order, so they are compared position by position.
    for (const material_t *m : hormigones_plantas(m_obra, pilares)) antes.push_back(m->indice);
    if (dgmatpl_materiales_plantas(m_obra, pilares)) {
        size_t k = 0;
        for (const material_t *m : hormigones_plantas(m_obra, pilares))
            if (m->indice != antes[k++]) m_cambios = CIERTO;
    }
    muestra_hormigones_plantas(d, pilares);
    return 1;
}

static int16_t item_acero(qdlog d, qitem it, qevt)
{
    const int16_t sel = pop_GetSeleccion(d, IT_ACERO);
    if (sel < 0 || sel >= m_numAcerosParaPilares) return 1;
    const uint16_t indice = m_indAcerosParaPilares[sel];
    // The steel chosen here goes to slabs, punching, floors and beams as well as to columns.
    // Different steels for each use are set through items 19 and 44.
    for (material_t *m : aceros_obra(m_obra)) cambia(m, indice);
    hseries_actualiza_tablas(m_obra);   // tables built for the former bar series
    activa(d, it);
    return 1;
}

static int16_t item_acero_perfil(qdlog d, qitem it, qevt)
{
    const int16_t sel = pop_GetSeleccion(d, dlg_GetIdItem(it));
    if (dlg_GetIdItem(it) == IT_ACERO_CONF) {
        if (sel >= 0 && sel < DatMater.numAcerosPerfilConf) cambia(&m_obra->acero_perfiles_conf_pilares, (uint16_t)sel);
    } else if (sel >= 0 && (uint32_t)sel < acerolam_num_aceros()) {
        cambia(&m_obra->acero_perfiles_lam_pilares, (uint16_t)sel);
    }
    return 1;
}

// Writes only the edited direction, X or Y, but on all floors. An entry that cannot be read or is
// outside 0 to 99.99 changes nothing, and the item goes back to the value of the first floor.
static int16_t item_pandeo(qdlog d, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    const BOOL acero = id == IT_PANDEO_AX || id == IT_PANDEO_AY;
    const int k = (id == IT_PANDEO_HX || id == IT_PANDEO_AX) ? 0 : 1;
    const std::vector<double *> v = pandeos(m_obra, acero);
    double valor;
    if (h_LeeValorItem(it, 0.0, MAX_PANDEO, &valor))
        for (double *c : v) c[k] = valor;
    h_SetValorItem(d, it, v[0][k], 2);
    return 1;
}

// Buttons 38 and 42: the coefficients of every floor in their dialog, the
// row's own items hidden meanwhile and shown again as the floors hold them.
static int16_t item_pandeo_plantas(qdlog d, qitem it, qevt)
{
    if (s_dialogo_coeficientes == NULL) {
        di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
        return 1;
    }
    const BOOL acero = dlg_GetIdItem(it) == IT_PANDEO_A_PLANTAS;
    const int16_t primero = acero ? IT_PANDEO_AX : IT_PANDEO_HX;
    for (int16_t id = primero; id <= primero + 2; id++) dlg_OcultaItem(d, dlg_GetItem(d, id));
    const std::vector<double *> antes = pandeos(m_obra, acero);
    std::vector<double> valores;
    // The list holds pointers into the job, so the values themselves are copied before the dialog
    // edits them. Floor k is at positions 2k and 2k+1: the second floor, k = 1, uses 2 and 3.
    for (const double *c : antes) valores.insert(valores.end(), {c[0], c[1]});
    s_dialogo_coeficientes(m_obra, NULL, m_obra->planta, m_obra->numPlantas,
                           acero ? DGDATGEN_PANDEO_METAL : DGDATGEN_PANDEO_HORMIGON, CIERTO, CIERTO);
    // The pointers are taken again after the dialog, and the loop stops at the shorter of the two
    // lists.
    const std::vector<double *> despues = pandeos(m_obra, acero);
    for (size_t k = 0; k < despues.size() && 2 * k + 1 < valores.size(); k++)
        if (despues[k][0] != valores[2 * k] || despues[k][1] != valores[2 * k + 1]) m_cambios = CIERTO;
    muestra_pandeo(d, acero);
    return 1;
}

static int16_t item_conductos(qdlog d, qitem, qevt)
{
    dgopcond_datos_obra(m_obra, m_nueva);
    // The other dialog edits the same job, so titles and name are shown again. The name goes to
    // item 5 in a new job and to the fixed text 50 in an existing one.
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_TITULO_1), m_obra->titulo_1);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_TITULO_2), m_obra->titulo_2);
    dlg_SetTextoItem(d, dlg_GetItem(d, m_nueva ? IT_NOMBRE : IT_NOMBRE_FIJO), m_obra->nombre);
    return 1;
}

/* ---------------------------------------------------------------- the dialog's events and end */

// The graph follows the keyboard focus: a popup above item 9 (but the
// profile steels' 21 and 64) becomes m_activo and shows items 8 and 66;
// any other item hides them.
static void sigue_foco(qdlog d)
{
    qitem f = dlg_GetItemFoco(d);
    if (f == NULL) return;
    const int16_t id = dlg_GetIdItem(f);
    if (f->tipo == _PopUpItem && id > 9 && id != IT_ACERO_CONF && id != IT_ACERO_LAM) {
        // This runs at every event of the dialog. Without this test the graph would be redrawn
        // continuously while the focus stays on one popup.
        if (f == m_activo) return;
        m_activo = f;
        muestra(d, IT_GRAFICA, CIERTO);
        muestra(d, IT_ETIQUETA, CIERTO);
        dlg_RedibujaItem(d, dlg_GetItem(d, IT_GRAFICA));
    } else if (m_activo != NULL || dlg_ItemVisible(dlg_GetItem(d, IT_GRAFICA))) {
        m_activo = NULL;
        muestra(d, IT_GRAFICA, FALSO);
        muestra(d, IT_ETIQUETA, FALSO);
    }
}

// The focus is followed here, by asking for it at each event. When an observer is set, its answer
// replaces the usual 1 but the focus has already been attended to.
int16_t dgdatgen_evento(qdlog d, qevt e)
{
    if (m_obra != NULL) sigue_foco(d);
    if (s_observador != NULL) return s_observador(d, e);
    return 1;
}

// The main job file of the name in the job's folder: FALSO when it does not fit.
static BOOL ruta_nueva(const char *nombre, char *ruta, size_t tam)
{
    return obra_nombre_fichero(m_directorio, nombre, m_obra->con_estructura, m_obra->con_conductos, ruta, tam);
}

// Checks the name of a new job and reports the first problem found. The question about overwriting
// comes last, so the user is asked only about a name that passes the other tests.
static BOOL comprueba_nombre_nuevo(void)
{
    const std::string nombre = sin_blancos_finales(m_obra->nombre);
    if (nombre.empty()) {
        di_DlogInfo("%s", TEXTO(15));
        return FALSO;
    }
    if (nombre.find('.') != std::string::npos) {
        di_DlogInfo("#1655#");
        return FALSO;
    }
    char ruta[VELK_MAX_PATH];
    if (!ruta_nueva(nombre.c_str(), ruta, sizeof ruta)) {
        di_DlogError("La ruta de la obra no cabe: %s", 0, nombre.c_str());
        return FALSO;
    }
    // Refuses the path of the job held in vdefObra, without regard to case. When vdefObra is the
    // job being edited there is no other job to collide with.
    if (&vdefObra != m_obra && vdefObra.nombre != NULL && strcasecmp(vdefObra.nombre, ruta) == 0) {
        di_DlogInfo("#1759#", ruta);
        return FALSO;
    }
    char base[VELK_MAX_PATH];
    snprintf(base, sizeof base, "%s", nombre.c_str());
    if (!vdir_nombre_base_valido(base)) {
        di_DlogInfo("Nombre de obra no valido: %s", nombre.c_str());
        return FALSO;
    }
    // An empty folder is not looked up; the path is then just what obra_nombre_fichero builds from
    // the name.
    if (m_directorio[0] != '\0' && !vdir_existe_fichero(m_directorio)) {
        di_DlogInfo("No existe la carpeta %s", m_directorio);
        return FALSO;
    }
    if (vdir_existe_fichero(ruta) && !di_DlogSiNoEntorno("#664#", ruta)) return FALSO;
    return CIERTO;
}

static BOOL vacio(const char *t) { return t == NULL || t[0] == '\0'; }

// Codes 6 and 7 want a wind or a seismic action in force.
static void avisa_sin_acciones(void)
{
    // Only a warning, it never prevents accepting. A wind code counts as wind only if at least one
    // of its two directions is active.
    if (m_obra->normaHorm != 6 && m_obra->normaHorm != 7) return;
    const BOOL viento = m_obra->viento.viento != 0 && (m_obra->viento.viento_x || m_obra->viento.viento_y);
    const BOOL sismo = m_obra->sismo != NULL && sismocal_hay_sismo_automatico(m_obra->sismo);
    if (!viento && !sismo) di_DlogInfo("#1740#");
}

// The edits still being typed when the dialog is accepted are taken as if
// their items had been left.
/* ---------------------------------------------------------------- combination groups */

// The five combination types whose group the job chooses, in the order of
// the end check, with their button and the item of the group's name.
static const struct {
    // elige_grupo uses tipo as an index into an array of 16, so types must stay below 16. A button
    // added to this table also needs its case in prepara.
    int tipo;
    int16_t boton, nombre;
} s_grupos[5] = {{CMB_HORMIGON, 55, 58}, {CMB_ACERO_CON, 56, 59}, {CMB_ACERO_LAM, 62, 61},
                 {CMB_DESPLAZAM, 57, 60}, {CMB_CIMENTACT, 71, 72}};
#define MAX_NOMBRE_GRUPO 27

// The field of the calculation data holding the group of a type.
static uint16_t *grupo_elegido(int tipo)
{
    // Returns a pointer into the calculation data, so callers can read and change the group
    // through it; datosCalc must exist. The value 0 means no group chosen yet, which
    // comprueba_grupos looks for.
    datosCalc_t *c = m_obra->datosCalc;
    switch (tipo) {
    case CMB_HORMIGON: return &c->grupoCmbHormigon;
    case CMB_ACERO_CON: return &c->grupoCmbAceroCon;
    case CMB_ACERO_LAM: return &c->grupoCmbAceroLam;
    case CMB_DESPLAZAM: return &c->grupoCmbDesplazam;
    case CMB_CIMENTACT: return &c->grupoCmbCimentacT;
    default: ERROR_INTERNO(); return &c->grupoCmbHormigon;
    }
}

static int16_t fila_de(qdlog d, qitem it)
{
    int16_t f, c, alto, ancho;
    // res_RectACelda receives only the item, not the dialog, so the dialog's font is selected
    // before the rectangle is turned into character cells.
    dlg_SeleccionaFuente(d);
    res_RectACelda(it, &f, &c, &alto, &ancho);
    return f;
}

// Each type's button and group name: enabled with the group's name when
// the library has groups for it (the editor's button hidden when it sits on
// the button's row), greyed with the editor's button beside it otherwise.
static void muestra_grupos(qdlog d)
{
    qitem editor = dlg_GetItem(d, IT_EDITOR_COMBINACIONES);
    if (editor != NULL) dlg_MuestraItem(d, editor);
    // The single editor button is moved as the rows go by. If only the third type lacks groups, it
    // ends beside that type's button; if several do, beside the last of them. Its row is worked
    // out again each time because it may have moved in an earlier turn.
    for (const auto &g : s_grupos) {
        qitem boton = dlg_GetItem(d, g.boton), nombre = dlg_GetItem(d, g.nombre);
        if (boton == NULL || nombre == NULL) continue;
        // A job without calculation data is treated like a library without groups: grupo_elegido
        // could not be called for it.
        if (m_obra->datosCalc != NULL && grupocmb_num_grupos(g.tipo) > 0) {
            boton->color = 1;
            dlg_HabilitaItem(boton, CIERTO);
            char *t = grupocmb_nombre_grupo(g.tipo, *grupo_elegido(g.tipo));
            std::string texto = sin_blancos_finales(t);
            cad_libera(t);
            if (texto.size() > MAX_NOMBRE_GRUPO) texto.resize(MAX_NOMBRE_GRUPO);
            dlg_SetTextoItem(d, nombre, texto.c_str());
            dlg_MuestraItem(d, nombre);
            if (editor != NULL && fila_de(d, editor) == fila_de(d, boton)) dlg_OcultaItem(d, editor);
        } else {
            boton->color = 8;
            dlg_HabilitaItem(boton, FALSO);
            dlg_OcultaItem(d, nombre);
            if (editor != NULL) {
                // The editor's button may have been hidden by an earlier row, so it is shown again
                // after being placed.
                dlg_ColocaItemDerecha(d, editor, boton, 1);
                dlg_MuestraItem(d, editor);
            }
        }
        dlg_RedibujaItem(d, boton);
    }
}

// The job's hypotheses worked out again (a change drops the calculation)
// and the groups shown.
static void refresca_grupos(qdlog d)
{
    // (a wind code the job cannot hold, shown as none, makes no hypotheses)
    if (m_obra->datosCalc != NULL && codigo_viento_valido(m_obra->viento.viento)) obcmb_rehace_hipotesis(m_obra);
    muestra_grupos(d);
}

// The group choice of one type on the job's hypotheses; when the library
// changed inside it every type's choice is brought within the library.
// FALSO when the user cancelled.
static BOOL elige_grupo(qdlog d, int tipo)
{
    datosCalc_t *c = m_obra->datosCalc;
    if (c == NULL) return FALSO;
    const uint16_t n = obcmb_numHipRealTotal(c);
    std::vector<char *> nombres(n);
    // The names belong to this function and are freed just after the dialog closes, whether it was
    // accepted or not.
    for (uint16_t h = 0; h < n; h++) nombres[h] = obcmb_nombre_hipotesis(c, h);
    uint16_t grupos[16] = {0};
    // The dialog works on a copy indexed by type, not by row of s_grupos. The job's group is
    // written only if the user accepts and the group really differs, so looking without changing
    // keeps the results.
    for (const auto &g : s_grupos) grupos[g.tipo] = *grupo_elegido(g.tipo);
    const int16_t opciones[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int16_t cambiado = 0;
    const int16_t r = dgc_EligeGrupo(nombres.data(), n, tipo, grupos, opciones, &cambiado);
    for (char *t : nombres) cad_libera(t);
    if (r == 1 && *grupo_elegido(tipo) != grupos[tipo]) {
        *grupo_elegido(tipo) = grupos[tipo];
        m_cambios = CIERTO;
    }
    // Done also when the user cancelled: changes made to the library remain, and any of the five
    // choices could point to a group that is no longer there.
    if (cambiado)
        for (const auto &g : s_grupos) grupocmb_ajusta_grupo(g.tipo, grupo_elegido(g.tipo));
    muestra_grupos(d);
    return r == 1 ? CIERTO : FALSO;
}

// Buttons 55, 56, 57, 62 and 71.
static int16_t item_grupo(qdlog d, qitem it, qevt)
{
    for (const auto &g : s_grupos)
        if (g.boton == it->id) elige_grupo(d, g.tipo);
    return 1;
}

// Button 65: the combinations editor, then the groups again.
static int16_t item_editor_combinaciones(qdlog d, qitem, qevt)
{
    const int16_t opciones[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    if (cmb_EditaGrupos(opciones) != 0)
        for (const auto &g : s_grupos) grupocmb_ajusta_grupo(g.tipo, grupo_elegido(g.tipo));
    refresca_grupos(d);
    return 1;
}

// The end check's step: each type without a group chooses one (a cancelled
// choice refuses), a type the library has no group for refuses (#280#).
static BOOL comprueba_grupos(qdlog d)
{
    if (m_obra->datosCalc == NULL) return CIERTO;
    for (const auto &g : s_grupos) {
        BOOL bien = CIERTO;
        if (*grupo_elegido(g.tipo) == 0) {
            // The group is read again after an accepted dialog, because accepting does not by
            // itself mean that a group other than 0 was chosen.
            if (grupocmb_num_grupos(g.tipo) > 0) bien = elige_grupo(d, g.tipo) && *grupo_elegido(g.tipo) != 0;
            else {
                di_DlogInfo("%s", TEXTO(17));
                bien = FALSO;
            }
        }
        muestra_grupos(d);
        // Stops at the first type left without a group, so the user deals with one problem at a
        // time; the types already chosen keep their group.
        if (!bien) return FALSO;
    }
    return CIERTO;
}

// Runs the handlers of the name and the titles by hand, with no event, which they do not use. The
// name is passed only if its text differs from the stored one; the titles are simply stored again.
static void toma_ediciones(qdlog d)
{
    qitem nombre = dlg_GetItem(d, IT_NOMBRE);
    if (m_nueva && strcmp(dlg_GetTextoItem(nombre) != NULL ? dlg_GetTextoItem(nombre) : "", m_obra->nombre) != 0)
        item_nombre(d, nombre, NULL);
    item_titulo(d, dlg_GetItem(d, IT_TITULO_1), NULL);
    item_titulo(d, dlg_GetItem(d, IT_TITULO_2), NULL);
}

// Decides whether the dialog may close: 1 lets it end and 0 keeps it open. The pending edits are
// taken first because the checks read the job and not the items. The warning about actions comes
// last, once nothing else can refuse.
static int16_t fin(qdlog d, int16_t resultado)
{
    if (resultado != 1) return m_nueva ? 1 : 0;   // an existing job has nothing to cancel
    toma_ediciones(d);
    if (m_nueva && !comprueba_nombre_nuevo()) return 0;
    // One title is enough, either of the two.
    if (vacio(m_obra->titulo_1) && vacio(m_obra->titulo_2)) {
        di_DlogInfo("%s", TEXTO(16));
        return 0;
    }
    if (!comprueba_grupos(d)) return 0;
    if (obra_comprueba_materiales(m_obra)) return 0;
    avisa_sin_acciones();
    return 1;
}

// Items 19 and 44: the steel of each use (dlgtipac.h), written into the job
// as it is chosen.
static int16_t item_tipos_acero(qdlog d, qitem, qevt)
{
    if (dlgtipac_tipos_acero(m_obra, m_numAcerosParaPilares, m_indAcerosParaPilares)) m_cambios = CIERTO;
    muestra_aceros(d);
    return 1;
}

// Item 75: the masonry-wall options of the job (the walls library's dialog,
// through the mode's services).  Accepted values that differ from the
// code's stored defaults may become those defaults ("#381#").
static int16_t item_muros_fabrica(qdlog, qitem, qevt e)
{
    // A call without an event is let through, as if the button had been pressed.
    if (e != NULL && (e->tipo != _EVT_MOUSE || e->boton != '1')) return 1;   // a click only
    const ep_servicios_t *s = ep_servicios();
    opcMurFab_t *o = m_obra->datosRes.opcMurFab;
    if (s->dg_opciones_muro_fabrica == NULL || o == NULL) {
        ep_no_disponible();
        return 1;
    }
    // The dialog edits the job's options in place, so a copy is needed to know whether anything
    // changed.
    const opcMurFab_t antes = *o;
    if (!s->dg_opciones_muro_fabrica(o)) return 1;
    auto iguales = [](const opcMurFab_t &a, const opcMurFab_t &b) {
        return a.modulo_elasticidad == b.modulo_elasticidad && a.coef_poisson == b.coef_poisson &&
               a.peso_especifico == b.peso_especifico && a.tension_calculo == b.tension_calculo;
    };
    if (!iguales(antes, *o)) m_cambios = CIERTO;
    // The defaults are stored by concrete code; a job without one uses those of code 1.
    const int32_t norma = m_obra->normaHorm > 0 ? m_obra->normaHorm : 1;
    opcMurFab_t *defecto = opmurfab_lee_defecto(norma);
    // If no defaults can be read, the options count as different and the user is offered to store
    // them.
    const BOOL distintas = defecto == NULL || !iguales(*defecto, *o);
    if (defecto != NULL) opmurfab_libera(defecto);
    if (distintas && di_DlogSiNo("%s", msg_texto(EP_RECURSOS, 381)) == 1) {
        if (s->opmurfab_graba_defecto != NULL) (void)s->opmurfab_graba_defecto(norma, o);
        else ep_no_disponible();
    }
    return 1;
}


// Connects the items to their handlers, then decides what is visible and finally fills in the
// values. It walks the items the resource really has, so one that is missing just gets no handler.
// The group of texts and the list of column steels must already exist.
static void prepara(qdlog d)
{
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        switch (it->id) {
        case IT_NOMBRE: dlg_SetFuncItem(it, item_nombre); break;
        case IT_TITULO_1:
        case IT_TITULO_2: dlg_SetFuncItem(it, item_titulo); break;
        case IT_NORMAS: dlg_SetFuncItem(it, item_normas); break;
        case IT_HORM_FORJADOS:
        case IT_HORM_PILARES:
        case IT_HORM_MUROS:
        case IT_HORM_CIMENTACION: dlg_SetFuncItem(it, item_hormigon); break;
        case IT_RANGO_PILARES:
        case IT_PLANTAS_PILARES:
        case IT_RANGO_MUROS:
        case IT_PLANTAS_MUROS: dlg_SetFuncItem(it, item_plantas); break;
        case IT_ACERO: dlg_SetFuncItem(it, item_acero); break;
        case IT_ACERO_CONF:
        case IT_ACERO_LAM: dlg_SetFuncItem(it, item_acero_perfil); break;
        case IT_PANDEO_HX:
        case IT_PANDEO_HY:
        case IT_PANDEO_AX:
        case IT_PANDEO_AY: dlg_SetFuncItem(it, item_pandeo); break;
        case IT_CONDUCTOS: dlg_SetFuncItem(it, item_conductos); break;
        case IT_VIENTO: dlg_SetFuncItem(it, item_viento); break;
        case IT_DATOS_VIENTO: dlg_SetFuncItem(it, item_datos_viento); break;
        case IT_SISMO: dlg_SetFuncItem(it, item_sismo); break;
        case IT_RANGO_ACERO:
        case IT_TIPOS_ACERO: dlg_SetFuncItem(it, item_tipos_acero); break;
        case 55:   // combination groups of types 1, 8, 5, 7 and 3
        case 56:
        case 57:
        case 62:
        case 71: dlg_SetFuncItem(it, item_grupo); break;
        case IT_EDITOR_COMBINACIONES: dlg_SetFuncItem(it, item_editor_combinaciones); break;
        case IT_PANDEO_H_PLANTAS:
        case IT_PANDEO_A_PLANTAS: dlg_SetFuncItem(it, item_pandeo_plantas); break;
        case IT_MURO_FABRICA:
            // the masonry-wall options (a plain button without its image)
            h_BotonImagen(d, it, DGDATGEN_IMAGEN_MURO, item_muros_fabrica, CIERTO);
            // If the image could not be attached, the handler is set directly so that the button
            // still works.
            if (bmc_ImagenDeItem(it) == NULL) dlg_SetFuncItem(it, item_muros_fabrica);
            break;
        case IT_DATOS_SISMO: dlg_SetFuncItem(it, item_datos_sismo); break;
        case IT_CCE: dlg_SetFuncItem(it, item_cce); break;
        default: break;
        }
    }
    muestra(d, IT_CANCELAR, m_nueva);
    muestra(d, IT_NOMBRE, m_nueva);
    muestra(d, IT_NOMBRE_FIJO, !m_nueva);
    dlg_SetTextoItem(d, dlg_GetItem(d, m_nueva ? IT_NOMBRE : IT_NOMBRE_FIJO), m_obra->nombre);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_TITULO_1), m_obra->titulo_1);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_TITULO_2), m_obra->titulo_2);
    muestra(d, IT_CONDUCTOS, m_obra->con_estructura && m_obra->con_conductos);
    muestra(d, IT_PANDEO_H_PLANTAS, m_obra->numPlantas >= 2);
    muestra(d, IT_PANDEO_A_PLANTAS, m_obra->numPlantas >= 2);
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_SEPARADOR), dlg_DibujaMarcoGrupo, FALSO);
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_GRAFICA), dibuja_grafica, FALSO);
    muestra_normas(d);
    llena_materiales(d);
    // The unknown code is reported but not corrected: it stays in the job until another one is
    // chosen.
    if (!codigo_viento_valido(m_obra->viento.viento))
        di_DlogError("Norma de viento %d desconocida: se muestra sin viento", 0, (int)m_obra->viento.viento);
    llena_viento(d);
    muestra_viento(d);
    muestra_sismo(d);
    dlg_OcultaItem(d, dlg_GetItem(d, IT_POPUP_SISMO));
    muestra_num_cce(d);
    muestra_grupos(d);
}

// Runs the dialog from loading to release and returns 1 only if it was accepted; a resource that
// cannot be read gives 0. The texts and the steel list are prepared before prepara, which uses
// both, and are released once the dialog is freed.
static int16_t dialogo(void)
{
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGDATGEN_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    // The count must equal the size of s_textos.
    msg_inic_textos(EP_RECURSOS, 21, s_textos);
    crea_aceros_para_pilares();
    m_activo = NULL;
    m_cambios = FALSO;
    prepara(d);
    dlg_SetFuncDlog(d, dgdatgen_evento);
    static const hlp_par_t ayuda[] = {{IT_MURO_FABRICA, 554}};
    hlp_AyudaDlog(d, ayuda, 1, EP_RECURSOS);
    const int16_t r = hlp_EjecutaDlogAyuda(d, fin) == 1 ? 1 : 0;
    hlp_LiberaAyuda(d);
    dlg_LiberaDlog(d);
    msg_fin_textos();
    if (m_indAcerosParaPilares != NULL) mem_free(m_indAcerosParaPilares);
    m_indAcerosParaPilares = NULL;
    m_numAcerosParaPilares = 0;
    m_activo = NULL;
    return r;
}

/* ---------------------------------------------------------------- entry */

int16_t dgdatgen_datos_generales(obra_t *obra, const char *carpeta)
{
    // Edits a job's general data. A job without a name is new and is created in carpeta; otherwise
    // obra->nombre must hold a whole path, which is reduced to the bare name during the edit and
    // rebuilt afterwards. Returns 1 when a new job is accepted or an existing one has been edited,
    // and 0 when the job cannot be edited or the new one is cancelled.
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return 0;
    m_obra = obra;
    m_nueva = obra->nombre == NULL;
    char unidad[VELK_MAX_PATH] = "", dir[VELK_MAX_PATH] = "", base[VELK_MAX_PATH] = "", ext[VELK_MAX_PATH] = "";
    if (m_nueva) {
        ASERTO(obra->titulo_1 == NULL && obra->titulo_2 == NULL);
        const char *c = carpeta != NULL ? carpeta : "";
        if (strlen(c) > DGDATGEN_MAX_DIRECTORIO) {
            di_DlogError("La carpeta de la obra no cabe: %s", 0, c);
            return 0;
        }
        snprintf(m_directorio, sizeof m_directorio, "%s", c);
        // Empty texts instead of NULL, because handlers and checks compare and show these fields
        // directly.
        obra->nombre = cad_duplica("");
        if (obra->titulo_1 != NULL) cad_libera(obra->titulo_1);
        if (obra->titulo_2 != NULL) cad_libera(obra->titulo_2);
        obra->titulo_1 = cad_duplica("");
        obra->titulo_2 = cad_duplica("");
    } else {
        // the path is bounded and must have all its parts (the suite's
        // paths have no drive letter)
        if (strlen(obra->nombre) > DGDATGEN_MAX_DIRECTORIO ||
            !vdir_analiza_ruta(obra->nombre, unidad, dir, base, ext, FALSO) || dir[0] == '\0' || base[0] == '\0' ||
            ext[0] == '\0' || strlen(unidad) + strlen(dir) > DGDATGEN_MAX_DIRECTORIO) {
            di_DlogError("No se pueden editar los datos de la obra %s", 0, obra->nombre);
            return 0;
        }
        const std::string carpeta_obra = std::string(unidad) + dir;   // bounded above
        snprintf(m_directorio, sizeof m_directorio, "%s", carpeta_obra.c_str());
        // unidad, dir and ext keep the rest of the path, so the original text can be freed here
        // and the path put together again at the end.
        cad_libera(obra->nombre);
        obra->nombre = cad_duplica(sin_blancos_finales(base).c_str());
        if (obra->titulo_2 == NULL) obra->titulo_2 = cad_duplica("");
        if (obra->titulo_1 == NULL) obra->titulo_1 = cad_duplica("");
    }
    m_cambios = FALSO;
    int16_t r;
    // A job with only ducts goes to its own dialog. One with structure, or with neither of the
    // two, uses this one.
    if (obra->con_estructura || !obra->con_conductos) {
        r = dialogo();
    } else {
        r = dgopcond_datos_obra(obra, m_nueva);
        m_cambios = FALSO;
    }
    if (m_nueva) {
        // A cancelled new job goes back to having no name or titles, so a later call will again
        // treat it as new.
        if (r != 1) {
            cad_libera(obra->nombre);
            cad_libera(obra->titulo_1);
            cad_libera(obra->titulo_2);
            obra->nombre = obra->titulo_1 = obra->titulo_2 = NULL;
        }
    } else {
        char ruta[3 * VELK_MAX_PATH];
        // The path is rebuilt with the same drive, folder and extension it came with. The format
        // supplies the dot before the extension.
        snprintf(ruta, sizeof ruta, "%s%s%s.%s", unidad, dir, obra->nombre, ext);
        cad_libera(obra->nombre);
        obra->nombre = cad_duplica(ruta);
        r = 1;
    }
    // Only a job that has results loses them, and only if some edit marked a change. For an
    // existing job this must come after the path is rebuilt, so that both functions receive it
    // with its whole name.
    if (r == 1 && m_cambios && (obra->calculada || obra->con_resultados)) {
        dgcalc_aviso_calculada(obra);
        dgcalc_borra_calculo(obra);
    }
    // With no job set, dgdatgen_evento stops following the focus.
    m_obra = NULL;
    return r;
}
