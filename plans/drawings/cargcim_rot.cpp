// cargcim_rot.cpp - the labels of the foundation-load sheets: the
// reference, the table of start loads per hypothesis and the start
// reinforcement text of each foundation element, their sizes and drawings,
// and the sheet's slots (see cargcim.h).
#define MODULO_FUENTE "cargcim (TRABEX)"
#include "cargcim.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "datcalc.h"
#include "velkdet.h"
#include "tpllista.h"
#include "defplano_opc.h"
#include "dgcarcim_dlg.h"
#include "dibcp.h"
#include "dibcpu.h"
#include "dibsecc.h"
#include "dlginfo.h"
#include "esfpil.h"
#include "geoobra.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obramat.h"
#include "obranom.h"
#include "obtramo.h"
#include "piezas.h"
#include "plcarcim.h"
#include "plcarcim_entorno.h"
#include "plumytam.h"
#include "tipopl.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkfrnt.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

const double HUECO_COLUMNAS = 0.002;   // G, between the table's columns (paper)
const char *const SIN_AXIL = "?\?\?.?\?";
const char *const SIN_VALOR = "?\?.?\?";
// The backslashes between question marks stop the compiler from reading a trigraph: left
// unescaped, two question marks before the closing parenthesis would become a bracket where
// trigraphs are enabled.
const char *const SIN_RESULTADOS = "??.?\xA1?\? (?.?\?)";

// A missing entry or a divisor of 0 or less counts as 1, so sizes multiplied by this value stay in
// paper units instead of collapsing to 0 or turning negative.
double escala_de(const plcarcim_plano_t *pl) { return pl != NULL && pl->divEscala > 0 ? pl->divEscala : 1.0; }

// k: paper values are times the divisor on the screen, where the labels
// are drawn in metres of the job.
double factor_de(const vplan_salida_t *s, const plcarcim_plano_t *pl)
{
    return s != NULL && s->m_salida == SALIDA_PANTALLA ? escala_de(pl) : 1.0;
}

// Paper height of the text size tam at the sheet's divisor. It reads pl without a check, so
// callers test pl first; h starts at 0 in case nothing is written to it.
double altura(const plcarcim_plano_t *pl, int16_t tam)
{
    double h = 0.0;
    plumytam_altura_texto(pl->divEscala, tam, &h);
    return h;
}

// Length of a text at height h, 0 for NULL or an empty one. The character width 0.8 h is the ratio
// the drawing calls below also pass; changing it in one place would make the boxes disagree with
// the texts drawn in them.
double largo(const char *t, double h, int16_t estilo)
{
    double l = 0.0;
    if (t != NULL && t[0] != '\0') vfont_longitud_texto(t, h, 0.8 * h, estilo, &l);
    return l;
}

// Text of a message key. The message is copied into the string before it is released, and a key
// without a message stands for itself, so the result can be printed in either case.
std::string expande(const char *clave)
{
    char *t = msg_expande_entorno(clave);
    std::string r = t != NULL ? t : clave;
    if (t != NULL) msg_libera(t);
    return r;
}

BOOL es_columna(const obra_t *obra, uint16_t e) { return obra != NULL && obra->pilar != NULL && e < obra->numPilares; }

BOOL es_pantalla(const obra_t *obra, uint16_t e)
{
    return obra != NULL && obra->pantallas != NULL && obra->pantallas->geoUsada != NULL &&
           e < obra->pantallas->numGeoUsadas;
}

// Gate for the public functions: it reports an index outside the job and returns false, so the
// caller leaves before indexing. The helpers that take an element index, such as referencia and
// cuadro_de, rely on this having passed.
BOOL existe(const obra_t *obra, BOOL es_pilar, uint16_t e)
{
    const BOOL r = es_pilar ? es_columna(obra, e) : es_pantalla(obra, e);
    ASERTO_TEXTO(r, es_pilar ? "pil_o_pant < obra->numPilares" : "pil_o_pant < obra->pantallas->numGeoUsadas");
    return r;
}

const char *referencia(const obra_t *obra, BOOL es_pilar, uint16_t e)
{
    const char *r = es_pilar ? obra->pilar[e].ref : obra->pantallas->geoUsada[e].pantUsada.ref;
    return r != NULL ? r : "";
}

// A length in metres in the printed unit, rounded half up to the decimals.
std::string texto_longitud(double metros, int32_t unidades, uint16_t decimales)
{
    // Unit codes as in cargcim_texto_cota: 1 gives centimetres, 2 millimetres, any other value
    // metres. For example 1.345 m with unit 0 and two decimals gives floor(134.5 + 0.5) / 100 =
    // 1.35, and with unit 1 and no decimals floor(134.5 + 0.5) = 135.
    const double factor = unidades == 1 ? 100.0 : unidades == 2 ? 1000.0 : 1.0;
    const double e = pow(10.0, decimales > 6 ? 6 : decimales);
    // half up, a length such as 1.35 m (1.34999... in binary) taking its upper value
    double v = floor(metros * factor * e + 0.5 + 1e-9) / e;
    if (v == 0.0) v = 0.0;
    char t[48];
    // The leading space and parenthesis are more than layout: lineas_armado looks for " (" to
    // separate the bars from their length. %g drops trailing zeros, so 1.30 prints as " (1.3)".
    snprintf(t, sizeof t, " (%g)", v);
    return t;
}

/* ---------------------------------------------------------------- the load table */

// What a table shows: its title, the hypotheses' names and the printed
// values (ncol of them a row: N, then A1, A2, then B1, B2).
struct cuadro_t {
    std::string titulo;
    std::vector<std::string> nombres;
    uint16_t ncol = 1;
    // False when no start loads could be read; textos is then empty and must not be indexed,
    // although nombres still gives the table its rows.
    BOOL con_valores = FALSO;
    // One row per entry of nombres, in the same order, with ncol texts in each.
    std::vector<std::vector<std::string>> textos;
};

// 5 columns with moments and shears, 3 with moments, otherwise 1. Shears depend on the moments:
// cortantes set without con_momentos still gives 1, because the columns shown are a prefix of N,
// A1, A2, B1, B2.
uint16_t columnas_de(const plcarcim_plano_t *pl) { return pl->con_momentos ? (pl->cortantes ? 5 : 3) : 1; }

// Builds the texts that both the size and the drawing of a table use, so the two agree on rows and
// columns. The element must have passed existe, and fEsf must be the force file of its own kind or
// NULL.
cuadro_t cuadro_de(obra_t *obra, BOOL es_pilar, uint16_t e, const plcarcim_plano_t *pl, FILE *fEsf)
{
    cuadro_t c;
    c.titulo = std::string(referencia(obra, es_pilar, e)) + ": " + expande("#913#");
    c.ncol = columnas_de(pl);
    const datosCalc_t *d = obra->datosCalc;
    const uint16_t nh = d != NULL ? obcmb_numHipRealTotal(d) : 0;
    // The names are gathered before the loads are read, so a table without loads keeps its full
    // number of rows and therefore its height.
    for (uint16_t h = 0; h < nh; h++) {
        char *n = obra_nombre_hipotesis(obra, h);
        c.nombres.push_back(n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
    }
    double *q = cargcim_lee_cargas_arranque(obra, es_pilar, e, fEsf);
    // From here on d is not NULL: the reader returns NULL for a job without calculation data. The
    // early return leaves con_valores false, which selects the question-mark texts.
    if (q == NULL) return c;
    c.con_valores = CIERTO;
    double maximo[NUM_MAX_HIP_AMPLIAR] = {};
    // The array of maximum factors is handed on only when the call reports at least one factor;
    // otherwise the combination gets NULL in its place.
    const BOOL ampl = obcmb_factores_ampl_maximos(d, obra->sismo, maximo) > 0;
    const double alfa = es_pilar ? obra->pilar[e].giro : 0.0;
    // Reduced to 1 or 2 because cargcim_cargas_hipotesis asserts that range; 2 is the value that
    // multiplies the loads by 9.81.
    const int16_t sistema = Internacional.sistema_unidades == 2 ? 2 : 1;
    for (uint16_t h = 0; h < nh; h++) {
        double v[5];
        cargcim_cargas_hipotesis_de(obra, es_pilar, alfa, q, h, ampl ? maximo : NULL, sistema, v);
        std::vector<std::string> fila;
        // The five values are calculated whatever the options are, and the first ncol of them
        // become texts.
        for (uint16_t k = 0; k < c.ncol; k++) {
            char t[48];
            snprintf(t, sizeof t, "%.2lf", v[k]);
            fila.push_back(t);
        }
        c.textos.push_back(fila);
    }
    mem_free(q);
    return c;
}

// The value columns' headings: N, the moments, the shears.
const char *const CABECERAS[5] = {"#914#", "#917#", "#918#", "#919#", "#920#"};

// The widths of a table at text height t (the name column, then each value
// column) and the largest decimal part of each value column.
void anchos_de(const cuadro_t &c, double t, int16_t estilo, double anchos[6], double decimal[6])
{
    // The lists hold pointers into the strings of c, valid here because c outlives the call and is
    // not changed. The values are flattened row by row, so hypothesis h, column k is at h * ncol +
    // k, as cargcim_anchos_cuadro reads them.
    std::vector<const char *> nombres, textos;
    for (const std::string &n : c.nombres) nombres.push_back(n.c_str());
    for (const std::vector<std::string> &f : c.textos)
        for (const std::string &s : f) textos.push_back(s.c_str());
    // NULL in place of the values makes the width calculation measure the question-mark texts
    // instead.
    cargcim_anchos_cuadro(c.titulo.c_str(), (uint16_t)c.nombres.size(), nombres.data(), c.ncol,
                          c.con_valores ? textos.data() : NULL, t, estilo, anchos, decimal);
}

/* ---------------------------------------------------------------- the start reinforcement */

struct linea_armado_t {
    // The two parts are kept apart because the drawing puts texto at the left margin and longitud
    // at the right one; the size is measured on both joined.
    std::string texto, longitud;
};

std::string nombre_diametro(const obra_t *obra, uint16_t indDiam)
{
    const char *n = obra_nombre_diametro(obra_diametros_barras_pilares(obra), indDiam);
    return n != NULL ? n : "";
}

// Count and diameter name with nothing between them: 4 bars of a diameter named "D16" give "4D16".
std::string linea_barras(const obra_t *obra, uint16_t n, uint16_t indDiam)
{
    char t[16];
    snprintf(t, sizeof t, "%hu", n);
    return std::string(t) + nombre_diametro(obra, indDiam);
}

// The lines of a column's start reinforcement text; one line without a
// length part for the single texts.
std::vector<linea_armado_t> lineas_armado(const obra_t *obra, uint16_t p, const plcarcim_plano_t *pl)
{
    const pilar_t &c = obra->pilar[p];
    // The test on result comes before any use of it: a job without results, or a column without
    // its own, gets the question-mark line.
    if (!obra->con_resultados || c.result == NULL) return {{SIN_RESULTADOS, ""}};
    const tramo_result_t &a = c.result->arranque;
    // Depth of the support, from the relative levels of its top and bottom: a top at 0 and a
    // bottom at -0.60 give 0.60 m. It enters the starter length.
    const double fondo = c.cota_sup_apoyo_gpi - c.cota_inf_apoyo_gpi;
    std::vector<linea_armado_t> r;
    switch (a.tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (a.insuficiente) return {{expande("#907#"), ""}};
        // Written as a negation so that a depth that is not a number is refused together with the
        // negative ones. A depth of 0 passes.
        if (!(fondo >= 0.0)) return {{expande("#1565#"), ""}};
        if (a.tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
            char t[256];
            cargcim_texto_armado_circular(obra, &a, fondo, pl->unidades, pl->decimales, t, sizeof t);
            // The circular text comes back as one string and is cut at its first " (": "6D16
            // (0.85)" becomes "6D16" and " (0.85)". A text without that mark, such as a message,
            // stays whole and has no length part.
            const char *par = strstr(t, " (");
            if (par == NULL) return {{t, ""}};
            return {{std::string(t, (size_t)(par - t)), par}};
        } else {
            char t[3][128];
            const int n = cargcim_texto_armado_rectangular(obra, &a, fondo, pl->unidades, pl->decimales, t);
            // No lines means the start did not have exactly four corner bars; the message takes
            // their place, so the label is not left blank.
            if (n == 0) return {{expande("#1565#"), ""}};
            for (int i = 0; i < n; i++) {
                const char *par = strstr(t[i], " (");
                r.push_back(par != NULL ? linea_armado_t{std::string(t[i], (size_t)(par - t[i])), par}
                                        : linea_armado_t{t[i], ""});
            }
            return r;
        }
    case DESCPIEZ_METALICA: {
        // A steel column shows the name of the member of its first floor's piece. If the floor,
        // the piece or the member is missing, the line is empty but still counts as one line.
        const descpiez_t *pieza = c.planta != NULL && c.numPlantas > 0 ? c.planta[0].pieza : NULL;
        const miembro_metalico_t *m = pieza != NULL ? descpiez_piezamet(pieza) : NULL;
        char *n = m != NULL ? pzmetlst_nombre(m, obra->datosRes.series_perfiles, 0) : NULL;
        std::string s = n != NULL ? n : "";
        if (n != NULL) cad_libera(n);
        return {{s, ""}};
    }
    default:
        ERROR_INTERNO();
        // An unknown section type gives no lines at all. The size and drawing functions count at
        // least one line for this reason, which also keeps the drawing from dividing by 0.
        return {};
    }
}

/* ---------------------------------------------------------------- module state of the sheet being drawn */

int32_t s_divisor = 50;   // of the sheet being drawn, for its sections

// The section options of the sheet being drawn into its plot file: one set
// for all its columns, so that each layer is defined once on the channel
// (a set a column defined the layers again at every section, until the
// plot file had no layer number left for the rest).
struct SeccionesHoja {
    BOOL activa = FALSO;    // between the start and the end of a sheet
    BOOL hechas = FALSO;    // opc holds the options
    opcDib_t opc{};
    const vplan_salida_t *salida = NULL;   // the channel its layers are defined on
};
SeccionesHoja s_secciones;

// Releases the options if some were made and returns the state to idle. It runs before and after a
// sheet; with nothing held it just resets the fields.
void fin_secciones_hoja(void)
{
    if (s_secciones.hechas) dibsecc_libera_opciones(&s_secciones.opc);
    s_secciones = SeccionesHoja{};
}

// Takes any two opposite corners and returns left, bottom, right and top, so the heights
// calculated from the box are not negative when the corners come in another order.
void caja_de(double x1, double y1, double x2, double y2, double *l, double *b, double *r, double *t)
{
    *l = std::min(x1, x2), *r = std::max(x1, x2), *b = std::min(y1, y2), *t = std::max(y1, y2);
}

}   // namespace

/* ---------------------------------------------------------------- loads */

uint16_t cargcim_tramo_arranque(const obra_t *obra, uint16_t pil)
{
    (void)obra;
    (void)pil;
    return 0;   // spans are numbered from the start group's, then the first floor's
}

// Reads the raw solver values at an element's start. NULL covers a missing file, no calculation
// data, an element outside the job, no hypotheses, no force record and a failed read; callers
// treat them alike and show a table without values. A non-NULL result belongs to the caller, who
// frees it with mem_free.
double *cargcim_lee_cargas_arranque(const obra_t *obra, BOOL es_pilar, uint16_t e, FILE *fEsf)
{
    if (fEsf == NULL || obra == NULL || obra->datosCalc == NULL || !existe(obra, es_pilar, e)) return NULL;
    const uint16_t H = obcmb_numHipFrontTotal(obra->datosCalc);
    if (H == 0) return NULL;
    int32_t pos = 0;
    // A wall's record is read as a single point; a column's count of points comes from its span.
    uint16_t puntos = 1;
    if (es_pilar) {
        const pilar_t *p = &obra->pilar[e];
        if (obtramo_num_tramos(p) == 0) return NULL;
        const calc_tramo_t *c = obtramo_calculo(p, cargcim_tramo_arranque(obra, e));
        if (c == NULL || c->numPuntosEsf == 0) return NULL;   // no force record: the table without values
        pos = (int32_t)c->posEsfuerzos;
        puntos = c->numPuntosEsf;
    } else {
        // A wall's record number becomes a position counted in values, six to a record: record 10
        // starts at 60.
        pos = 6 * (int32_t)esfpil_registro_pantalla_inf(obra, e, 0);
    }
    double *q = (double *)mem_calloc((size_t)H * 6, sizeof(double));
    if (!fr_lee_valores_punto(H, 0, 6, puntos, pos, q, fEsf)) {
        // The buffer is released on a failed read, so NULL leaves the caller nothing to free.
        mem_free(q);
        return NULL;
    }
    return q;
}

void cargcim_cargas_hipotesis_de(const obra_t *obra, BOOL es_pilar, double alfa, const double *cargas, uint16_t hip,
                                 const double *maximo, int16_t sistema_unidades, double valores[5])
{
    // The hypothesis is first put together from the solver values in the element's raw axes, then
    // turned and converted. With q = {100, 5, 3, 0, 20, 10}, angle 0 and unit system 1, a column
    // prints 100, -20, -10, 3, -5 and a wall 100, 20, 10, -3, 5.
    double q[6] = {0, 0, 0, 0, 0, 0};
    obcmb_esf6_hipotesis(q, hip, obra->datosCalc, obra->sismo, cargas, maximo);
    cargcim_cargas_hipotesis(es_pilar, alfa, q, sistema_unidades, valores);
}

void cargcim_anchos_cuadro(const char *titulo, uint16_t nh, const char *const *nombres, uint16_t ncol,
                           const char *const *textos, double t, int16_t estilo, double anchos[6], double decimal[6])
{
    // Both arrays are cleared in full, so places past ncol read as 0, and so do the decimal parts
    // of columns without values.
    for (int i = 0; i < 6; i++) anchos[i] = decimal[i] = 0.0;
    // The title stands in the name column, on the row of the headings, so it can set that column's
    // width just as a long hypothesis name can.
    anchos[0] = largo(titulo, t, estilo);
    for (uint16_t h = 0; h < nh; h++) anchos[0] = std::max(anchos[0], largo(nombres[h], t, estilo));
    for (uint16_t k = 0; k < ncol && k < 5; k++) {
        if (textos == NULL) {
            anchos[1 + k] = largo(k == 0 ? SIN_AXIL : SIN_VALOR, t, estilo);
            continue;
        }
        // The two parts are maximised separately because the numbers are lined up at the decimal
        // point. Texts with parts 3 + 2 and 1 + 4 need a column of 3 + 4 = 7, although neither is
        // longer than 5.
        double entera = 0.0, dec = 0.0;
        for (uint16_t h = 0; h < nh; h++) {
            double a = 0.0, b = 0.0;
            vfont_longitud_numero(textos[(size_t)h * ncol + k], t, 0.8 * t, estilo, &a, &b);
            entera = std::max(entera, a), dec = std::max(dec, b);
        }
        anchos[1 + k] = entera + dec;
        decimal[1 + k] = dec;
    }
}

/* ---------------------------------------------------------------- reinforcement texts */

void cargcim_texto_armado_circular(const obra_t *obra, const tramo_result_t *a, double fondo, int32_t unidades,
                                   uint16_t decimales, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    texto[0] = '\0';
    if (obra == NULL || a == NULL) return;
    const grupo_barras_t &b = a->rc.barras;
    if (b.numBarras == 0) {   // nothing to write: not drawable
        snprintf(texto, tam, "%s", expande("#1565#").c_str());
        return;
    }
    const double L = dibcpu_longitud_arranque(obra, b.indDiam, b.solape, fondo);
    // The length follows the bars with its own " (", the mark at which lineas_armado cuts the
    // text. A text longer than tam is truncated by snprintf.
    snprintf(texto, tam, "%s%s", linea_barras(obra, b.numBarras, b.indDiam).c_str(),
             texto_longitud(L, unidades, decimales).c_str());
}

int cargcim_texto_armado_rectangular(const obra_t *obra, const tramo_result_t *a, double fondo, int32_t unidades,
                                     uint16_t decimales, char texto[3][128])
{
    // Exactly four corner bars are required, not at least four; otherwise nothing is written to
    // texto and the caller prints its message.
    if (obra == NULL || a == NULL || a->rr.esq.numBarras != 4) return 0;
    const grupo_barras_t *g[3] = {&a->rr.esq, &a->rr.caraX, &a->rr.caraY};
    // The counts are copied because the grouping below moves bars between them; the job's results
    // stay as they are.
    uint16_t n[3] = {g[0]->numBarras, g[1]->numBarras, g[2]->numBarras};
    // Groups of one diameter are added into the first of them, whose count grows while the other
    // drops to 0. Corners 4, X 2 and Y 4 give 6, 0, 4 if X alone shares the corners' diameter, 4,
    // 6, 0 if X and Y share another one, and 10, 0, 0 if the three are equal.
    const BOOL x_con_esquinas = n[1] > 0 && g[1]->indDiam == g[0]->indDiam;
    const BOOL y_con_esquinas = n[2] > 0 && g[2]->indDiam == g[0]->indDiam;
    if (x_con_esquinas) {
        n[0] = (uint16_t)(n[0] + n[1]), n[1] = 0;
        if (y_con_esquinas) n[0] = (uint16_t)(n[0] + n[2]), n[2] = 0;
    } else if (n[2] > 0 && n[1] > 0 && g[2]->indDiam == g[1]->indDiam) {
        n[1] = (uint16_t)(n[1] + n[2]), n[2] = 0;
    } else if (y_con_esquinas) {
        n[0] = (uint16_t)(n[0] + n[2]), n[2] = 0;
    }
    int k = 0;
    // Lines come out as corners, X faces, Y faces, skipping the emptied groups, so k ends between
    // 1 and 3 and fits the three rows of texto. A joined line takes its lap from the group that
    // received the bars.
    for (int i = 0; i < 3; i++) {
        if (n[i] == 0) continue;
        const double L = dibcpu_longitud_arranque(obra, g[i]->indDiam, g[i]->solape, fondo);
        snprintf(texto[k++], 128, "%s%s", linea_barras(obra, n[i], g[i]->indDiam).c_str(),
                 texto_longitud(L, unidades, decimales).c_str());
    }
    return k;
}

/* ---------------------------------------------------------------- sizes */

void cargcim_tam_rotulo(obra_t *obra, BOOL es_pilar, uint16_t e, const plcarcim_plano_t *pl,
                        const defplano_cargcim_t *opc, double *ancho, double *alto)
{
    *ancho = *alto = 0.0;
    // The sizes were set to 0 just before, so a missing option set or element leaves a label of no
    // size.
    if (pl == NULL || opc == NULL || !existe(obra, es_pilar, e)) return;
    // Margin and text height are paper values and the divisor is applied at the end. With m =
    // 0.002, h = 0.003 and E = 50 the height is 50 x (0.004 + 0.003) = 0.35 m.
    const double E = escala_de(pl), m = opc->sep_margen, h = altura(pl, opc->tam_1);
    char cota[48] = "";
    // cota stays empty for walls and when levels are off, and then adds nothing to the width.
    if (es_pilar && pl->con_niveles) cargcim_texto_cota(obra, e, pl->unidades, pl->decimales, cota, sizeof cota);
    const int16_t estilo = (int16_t)opc->estilo_texto;
    *ancho = E * (2 * m + largo(referencia(obra, es_pilar, e), h, estilo) + largo(cota, h, estilo));
    *alto = E * (2 * m + h);
}

// The height is a heading row and nh rows of text, nh - 1 line gaps and three margins: above,
// under the heading and below. With nh = 3, t = 0.003, L = 0.001 and m = 0.002 that is 0.012 +
// 0.002 + 0.006 = 0.020 on paper, or 1 m at E = 50. cargcim_dibuja_cuadro solves the same formula
// for t, so change both together.
void cargcim_tam_cuadro(obra_t *obra, BOOL es_pilar, uint16_t e, const plcarcim_plano_t *pl,
                        const defplano_cargcim_t *opc, double *ancho, double *alto, FILE *fPilares, FILE *fPantallas)
{
    *ancho = *alto = 0.0;
    if (pl == NULL || opc == NULL || !existe(obra, es_pilar, e)) return;
    const cuadro_t c = cuadro_de(obra, es_pilar, e, pl, es_pilar ? fPilares : fPantallas);
    const double E = escala_de(pl), m = opc->sep_margen, L = opc->sep_lineas, t = altura(pl, opc->tam_3);
    double w[6], dec[6];
    anchos_de(c, t, (int16_t)opc->estilo_texto, w, dec);
    double suma = w[0];
    for (uint16_t k = 0; k < c.ncol; k++) suma += w[1 + k];
    const double nh = (double)c.nombres.size();
    *ancho = E * (2 * m + suma + HUECO_COLUMNAS * c.ncol);
    *alto = E * ((nh + 1) * t + (nh - 1) * L + 3 * m);
}

void cargcim_tam_armado(obra_t *obra, BOOL es_pilar, uint16_t e, const plcarcim_plano_t *pl,
                        const defplano_cargcim_t *opc, uint16_t *numLineas, double *ancho, double *alto)
{
    *ancho = *alto = 0.0;
    *numLineas = 1;
    // Walls have no start reinforcement text: they leave with size 0 and a line count of 1.
    if (pl == NULL || opc == NULL || !es_pilar || !existe(obra, es_pilar, e)) return;
    const std::vector<linea_armado_t> l = lineas_armado(obra, e, pl);
    const double E = escala_de(pl), m = opc->sep_margen, L = opc->sep_lineas, h = altura(pl, opc->tam_2);
    double w = 0.0;
    // Bars and length are measured as one string, since they share a line in the box; the longest
    // line sets the width.
    for (const linea_armado_t &x : l) w = std::max(w, largo((x.texto + x.longitud).c_str(), h, (int16_t)opc->estilo_texto));
    const uint16_t n = (uint16_t)std::max<size_t>(l.size(), 1);
    *numLineas = n;
    *ancho = E * (2 * m + w);
    *alto = E * (n * h + (n - 1) * L + 2 * m);
}

/* ---------------------------------------------------------------- drawings */

void cargcim_dibuja_rotulo(vplan_salida_t *salida, obra_t *obra, BOOL es_pilar, uint16_t e,
                           const plcarcim_plano_t *pl, const defplano_cargcim_t *opc, double x1, double y1, double x2,
                           double y2)
{
    if (salida == NULL || pl == NULL || opc == NULL || !pl->con_ref || !existe(obra, es_pilar, e)) return;
    const double k = factor_de(salida, pl), m = opc->sep_margen * k;
    double l, b, r, t;
    caja_de(x1, y1, x2, y2, &l, &b, &r, &t);
    // The text height is recovered from the box, undoing the 2 m + h of cargcim_tam_rotulo, so the
    // text follows the box it is given and not the option's size.
    const double h = (t - b) - 2 * m;
    // Covers a box lower than its two margins and also a height that is not a number.
    if (!(h > 0)) return;
    const int16_t estilo = (int16_t)opc->estilo_texto;
    const char *ref = referencia(obra, es_pilar, e);
    vplan_texto(salida, ref, l + m, b + m, 1, h, 0.8 * h, 1.0, 0.0, estilo);
    char cota[48] = "";
    if (es_pilar && pl->con_niveles) cargcim_texto_cota(obra, e, pl->unidades, pl->decimales, cota, sizeof cota);
    // The level text starts where the reference ends, measured at the height actually drawn.
    if (cota[0] != '\0') vplan_texto(salida, cota, l + m + largo(ref, h, estilo), b + m, 1, h, 0.8 * h, 1.0, 0.0, estilo);
}

void cargcim_dibuja_cuadro(vplan_salida_t *salida, obra_t *obra, BOOL es_pilar, uint16_t e,
                           const plcarcim_plano_t *pl, const defplano_cargcim_t *opc, double x1, double y1, double x2,
                           double y2, FILE *fPilares, FILE *fPantallas)
{
    if (salida == NULL || pl == NULL || opc == NULL || !existe(obra, es_pilar, e)) return;
    const BOOL pantalla = salida->m_salida == SALIDA_PANTALLA;
    const double k = factor_de(salida, pl), m = opc->sep_margen * k, L = opc->sep_lineas * k, G = HUECO_COLUMNAS * k;
    double l, b, r, t;
    caja_de(x1, y1, x2, y2, &l, &b, &r, &t);
    // Drawn before the text height is tested, so on a plot or DXF channel a box too low for its
    // texts still shows its frame.
    if (!pantalla) vplan_rectangulo(salida, l, b, r, t);
    const cuadro_t c = cuadro_de(obra, es_pilar, e, pl, es_pilar ? fPilares : fPantallas);
    const double nh = (double)c.nombres.size();
    // The inverse of the height in cargcim_tam_cuadro: a box 0.020 high with nh = 3, m = 0.002 and
    // L = 0.001 gives (0.020 - 0.006 - 0.002) / 4 = 0.003.
    const double T = ((t - b) - 3 * m - (nh - 1) * L) / (nh + 1);
    if (!(T > 0)) return;
    const int16_t estilo = (int16_t)opc->estilo_texto;
    double w[6], dec[6];
    // The widths are measured again at the drawn height T, which need not be the height used for
    // the size.
    anchos_de(c, T, estilo, w, dec);
    const double x0 = l + m;
    double y = t - m - T;
    vplan_texto(salida, c.titulo.c_str(), x0, y, 1, T, 0.8 * T, 1.0, 0.0, estilo);
    double derecha[5];   // each value column's right edge
    // Value columns start after the name column, with one gap G before each, matching the ncol
    // gaps in the table's width.
    double x = x0 + w[0];
    for (uint16_t j = 0; j < c.ncol; j++) {
        x += G;
        // A heading is given no more length than its column, which is as
        // wide as the column's values: a longer one is fitted into it, where
        // at its full length it ran over its neighbours and out of the table.
        // The table keeps its size, so labels placed on a sheet stay clear
        // of each other.
        const std::string h = expande(CABECERAS[j]);
        const double largo_h = std::min(largo(h.c_str(), T, estilo), w[1 + j]);
        vplan_texto_con_longitud(salida, h.c_str(), x + w[1 + j] / 2, y, 2, T, 0.8 * T, 1.0, 0.0, largo_h);
        x += w[1 + j];
        // The right edges are kept because the rows below place their numbers from them.
        derecha[j] = x;
    }
    vplan_linea(salida, l, y, r, y);
    // The line under the headings is at t - m - T; a row's top is T above its y, so this leaves
    // one margin between the line and the first row.
    y = t - 2 * m - 2 * T;
    for (size_t h = 0; h < c.nombres.size(); h++) {
        vplan_texto(salida, c.nombres[h].c_str(), x0, y, 1, T, 0.8 * T, 1.0, 0.0, estilo);
        for (uint16_t j = 0; j < c.ncol; j++) {
            if (!c.con_valores) {
                vplan_texto(salida, j == 0 ? SIN_AXIL : SIN_VALOR, derecha[j], y, 3, T, 0.8 * T, 1.0, 0.0, estilo);
                continue;
            }
            const char *v = c.textos[h][j].c_str();
            double a = 0.0, d = 0.0;
            vfont_longitud_numero(v, T, 0.8 * T, estilo, &a, &d);
            // Lines the numbers up at the decimal point, which falls dec before the column's right
            // edge in every row. With a largest decimal part of 4 and one of 2 here, the text ends
            // at derecha - 4 + 2, two short of the edge.
            vplan_texto(salida, v, derecha[j] - dec[1 + j] + d, y, 3, T, 0.8 * T, 1.0, 0.0, estilo);
        }
        y -= T + L;
    }
}

void cargcim_dibuja_armado(vplan_salida_t *salida, obra_t *obra, BOOL es_pilar, uint16_t e,
                           const plcarcim_plano_t *pl, const defplano_cargcim_t *opc, double x1, double y1, double x2,
                           double y2)
{
    if (salida == NULL || pl == NULL || opc == NULL || !es_pilar || !pl->con_arranques || !existe(obra, es_pilar, e))
        return;
    const BOOL pantalla = salida->m_salida == SALIDA_PANTALLA;
    const double k = factor_de(salida, pl), m = opc->sep_margen * k, L = opc->sep_lineas * k;
    double l, b, r, t;
    caja_de(x1, y1, x2, y2, &l, &b, &r, &t);
    if (!pantalla) vplan_rectangulo(salida, l, b, r, t);
    const std::vector<linea_armado_t> lineas = lineas_armado(obra, e, pl);
    const double n = (double)std::max<size_t>(lineas.size(), 1);
    // The inverse of the height in cargcim_tam_armado; n is at least 1, so the division is defined
    // even without lines.
    const double H = ((t - b) - 2 * m - (n - 1) * L) / n;
    if (!(H > 0)) return;
    const int16_t estilo = (int16_t)opc->estilo_texto;
    double y = t - m - H;
    for (const linea_armado_t &x : lineas) {
        vplan_texto(salida, x.texto.c_str(), l + m, y, 1, H, 0.8 * H, 1.0, 0.0, estilo);
        // Set against the right margin, so the lengths of several lines share one right edge
        // whatever the bar texts measure. Single texts have no length and skip this.
        if (!x.longitud.empty()) vplan_texto(salida, x.longitud.c_str(), r - m, y, 3, H, 0.8 * H, 1.0, 0.0, estilo);
        y -= H + L;
    }
}

/* ---------------------------------------------------------------- the column library's services */

namespace {

void dim_referencia(obra_t *obra, BOOL es_pilar, uint16_t e, const plcarcim_plano_t *pl,
                    const defplano_cargcim_t *config, double *ancho, double *alto)
{
    cargcim_tam_rotulo(obra, es_pilar, e, pl, config, ancho, alto);
}
void dim_cuadro(obra_t *obra, BOOL es_pilar, uint16_t e, const plcarcim_plano_t *pl, const defplano_cargcim_t *config,
                FILE *fEsf, double *ancho, double *alto)
{
    // The library hands over one force file, that of the element's kind; it goes to the matching
    // parameter and the other gets NULL. dibuja_rotulo does the same.
    cargcim_tam_cuadro(obra, es_pilar, e, pl, config, ancho, alto, es_pilar ? fEsf : NULL, es_pilar ? NULL : fEsf);
}
void dim_arranques(obra_t *obra, uint16_t pil, const plcarcim_plano_t *pl, const defplano_cargcim_t *config,
                   double *ancho, double *alto, uint16_t *lineas)
{
    // Beware of the order: the service has the line count last, cargcim_tam_armado has it before
    // the sizes.
    cargcim_tam_armado(obra, CIERTO, pil, pl, config, lineas, ancho, alto);
}
void dibuja_rotulo(vplan_salida_t *salida, obra_t *obra, BOOL es_pilar, uint16_t e, int tipo, double x1, double y1,
                   double x2, double y2, const plcarcim_plano_t *pl, const defplano_cargcim_t *config, FILE *fEsf)
{
    switch (tipo) {
    case ROTULO_REFERENCIA: cargcim_dibuja_rotulo(salida, obra, es_pilar, e, pl, config, x1, y1, x2, y2); break;
    case ROTULO_CUADRO:
        cargcim_dibuja_cuadro(salida, obra, es_pilar, e, pl, config, x1, y1, x2, y2, es_pilar ? fEsf : NULL,
                              es_pilar ? NULL : fEsf);
        break;
    case ROTULO_ARRANQUES: cargcim_dibuja_armado(salida, obra, es_pilar, e, pl, config, x1, y1, x2, y2); break;
    default: break;
    }
}

// The column's section at its first floor, as the column details draw it,
// at the sheet's scale and turned by the column's angle.
void dibuja_seccion(vplan_salida_t *salida, obra_t *obra, uint16_t pil, BOOL con_cotas, const dgcarcim_opc_dibujo_t *)
{
    if (!es_columna(obra, pil)) return;
    const pilar_t *p = &obra->pilar[pil];
    // Without a first floor or its piece there is no section to draw, and the lines below use
    // planta[0] unconditionally.
    if (p->planta == NULL || p->numPlantas == 0 || p->planta[0].pieza == NULL) return;
    opcDib_t propias;
    // o points to the local options unless a sheet is being drawn. The comparison at the end uses
    // this to release the local set and leave the shared one to fin_secciones_hoja.
    opcDib_t *o = &propias;
    if (s_secciones.activa) {
        if (!s_secciones.hechas) {
            // The first section of a sheet makes the shared options, at a scale factor of 1 over
            // the divisor: 0.02 for 50, which also serves when the divisor is not positive.
            dibsecc_opciones(&s_secciones.opc, 1.0 / (s_divisor > 0 ? s_divisor : 50), 1.0);
            s_secciones.hechas = CIERTO;
            s_secciones.salida = salida;
        } else if (s_secciones.salida != salida) {
            // Layers belong to the channel they were defined on. When the sheet moves to another
            // channel they are reset and the new channel is remembered, while the rest of the
            // options are kept.
            dibsecc_reinicia_capas(&s_secciones.opc);
            s_secciones.salida = salida;
        }
        o = &s_secciones.opc;
    } else {
        dibsecc_opciones(&propias, 1.0 / (s_divisor > 0 ? s_divisor : 50), 1.0);   // the scale factor
    }
    opcDib_t &opc = *o;
    // The reinforced section needs the results of the first floor's span. Without them the contour
    // is drawn alone, with its dimensions if asked for.
    const tramo_result_t *pm = obra->con_resultados ? obtramo_resultado(p, obtramo_indice(p, 0, 0)) : NULL;
    const double co = cos(p->giro), se = sin(p->giro);
    if (pm != NULL) {
        dibsecc_dibuja(salida, p->planta[0].pieza, pm, &p->planta[0], &opc, obra, co, se, con_cotas, NULL, 1, 1);
    } else {
        dibcpu_dibuja_contorno(salida, p->planta[0].pieza, &opc, obra, co, se);
        if (con_cotas) dibcpu_dibuja_cotas(salida, p->planta[0].pieza, &opc, co, se);
    }
    if (o == &propias) dibsecc_libera_opciones(&propias);
}

char *nombre_fichero_fpl(const obra_t *obra, const char *corto)
{
    char ruta[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(NULL, NULL, corto, const_cast<obra_t *>(obra), ruta);
    // Returns a duplicate because ruta is local to this function; the duplicate is the caller's.
    return cad_duplica(ruta);
}

// The sheet's entry with the dimension lines of the column drawings'
// defaults at its scale (paper lengths).
void entrada_de(const pl_cargas_cim_t *entrada, plcarcim_plano_t *pl)
{
    // This comes first because the scale used for the options below is read from pl.
    plcarcim_plano_de_entorno(entrada, pl);
    opcDib_t opc;
    dibsecc_opciones(&opc, 1.0 / (pl->divEscala > 0 ? pl->divEscala : 50), 1.0);
    // The library needs two lengths from the options, so a temporary set is made, read and
    // released here.
    pl->opcDib.separacion_cotas = opc.cota_desplazamiento + opc.cota_fin;
    pl->opcDib.altura_texto_cotas = opc.cota_texto + opc.alto_cota;
    dibsecc_libera_opciones(&opc);
}

}   // namespace

void cargcim_registra_servicios(void)
{
    // Starts from the table in force and replaces the entries of this module, so services
    // registered by others stay in place.
    plcarcim_servicios_t s = *plcarcim_servicios();
    s.dim_referencia = dim_referencia;
    s.dim_cuadro = dim_cuadro;
    s.dim_arranques = dim_arranques;
    s.dibuja_rotulo = dibuja_rotulo;
    s.dibuja_seccion = dibuja_seccion;
    s.dibuja_arranque = cargcim_dibuja_arranque;
    s.nombre_fichero_fpl = nombre_fichero_fpl;
    plcarcim_registra_servicios(&s);
}

/* ---------------------------------------------------------------- the sheet's slots */

BOOL pil_cargcim_cargas_a_cimentacion(obra_t *obra, uint16_t numPlanoCargCim, FILE *lista, int32_t valor,
                                      const void *pl, const void *cajetin, const void *detalles, const void *lineas,
                                      int32_t reservado, BOOL en_lote, array_t *ficheros)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pl == NULL) return FALSO;
    plcarcim_plano_t plano{};
    entrada_de(static_cast<const pl_cargas_cim_t *>(pl), &plano);
    const int32_t antes = s_divisor;
    s_divisor = plano.divEscala;
    // Ends whatever set a former sheet may have left before this one is marked active; the
    // sections drawn during the library call then share one new set.
    fin_secciones_hoja();
    s_secciones.activa = CIERTO;
    const BOOL r = plcarcim_plano_cargas_cimentacion(obra, numPlanoCargCim, lista, valor, &plano, cajetin, detalles,
                                                     lineas, reservado, en_lote, ficheros);
    // The options are released before the divisor is restored and the result returned; a return
    // added between activating the set and this point would leave the next drawings tied to this
    // sheet.
    fin_secciones_hoja();
    s_divisor = antes;
    return r;
}

int16_t pil_cargcim_edita_despl_rotulos(obra_t *obra, tipo_plano_t *tipopl, int32_t pl)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(tipopl);
    if (obra == NULL || tipopl == NULL || tipopl->lista == NULL || pl < 0 || pl >= tipopl->numero ||
        tipopl->lista[pl].tipo != CARGAS_CIMENTACION) {
        ASERTO_TEXTO(FALSO, "pl < tipopl->numero && tipopl->lista[pl].tipo == CARGAS_CIMENTACION");
        return 0;
    }
    const uint16_t nt = obra->pantallas != NULL && obra->pantallas->geoUsada != NULL ? obra->pantallas->numGeoUsadas : 0;
    if (obra->numPilares == 0 && nt == 0) {
        di_DlogInfo("%s", "No existen pilares ni pantallas");
        return 0;
    }
    // Must come before the ordinal is read: an entry just added holds USHRT_MAX until it is
    // renumbered, and this call also brings the records of columns and walls to the job's count.
    pil_cargcim_ajusta_nuevos_planos(obra, tipopl);
    const pl_cargas_cim_t &entrada = tipopl->lista[pl].u.pl_cargas_cim;
    const uint16_t id = entrada.numero;
    // Renumbering does nothing in a job without structure data, so the ordinal is checked before
    // it is used as an index into the records.
    if (obra->datosPlanosEstr == NULL || id >= obra->datosPlanosEstr->numPlanosCargasCim) return 0;
    plcarcim_plano_t plano{};
    entrada_de(&entrada, &plano);
    // the work copies of the sheet's record of every column and wall
    std::vector<double> dp((size_t)obra->numPilares * CARGCIM_NUM_DESPL + 1), dt((size_t)nt * CARGCIM_NUM_DESPL + 1);
    // The flat buffers are viewed as rows of six offsets, one row per element. The one extra value
    // in their size keeps them from being empty when there are no columns or no walls.
    double (*cp)[6] = reinterpret_cast<double (*)[6]>(dp.data());
    double (*ct)[6] = reinterpret_cast<double (*)[6]>(dt.data());
    // An element without records keeps zeros in its work copy, and the same test on the way back
    // leaves it untouched.
    for (uint16_t i = 0; i < obra->numPilares; i++)
        if (obra->pilar[i].desplRotulos != NULL) memcpy(cp[i], obra->pilar[i].desplRotulos[id], sizeof cp[i]);
    for (uint16_t i = 0; i < nt; i++) {
        const pantUsada_t &u = obra->pantallas->geoUsada[i].pantUsada;
        if (u.desplRotulos != NULL && id < u.numDesplRotulos) memcpy(ct[i], u.desplRotulos[id], sizeof ct[i]);
    }
    defplano_cargcim_t config{};
    plcarcim_lee_configuracion(&config);
    const int32_t antes = s_divisor;
    // The dialog draws sections too, so it needs the divisor. No sheet is marked active here, and
    // dibuja_seccion therefore makes and releases a set of options per section.
    s_divisor = plano.divEscala;
    const int16_t r = dgcarcim_edita_despl_rotulos(obra, &plano, &config, obra->numPilares > 0 ? cp : NULL,
                                                   nt > 0 ? ct : NULL, plano.con_ref || plano.con_niveles,
                                                   plano.con_arranques, CIERTO);
    s_divisor = antes;
    // The dialog worked on the copies, so on any other result the job's offsets remain as they
    // were.
    if (r == 1) {
        for (uint16_t i = 0; i < obra->numPilares; i++)
            if (obra->pilar[i].desplRotulos != NULL) memcpy(obra->pilar[i].desplRotulos[id], cp[i], sizeof cp[i]);
        for (uint16_t i = 0; i < nt; i++) {
            pantUsada_t &u = obra->pantallas->geoUsada[i].pantUsada;
            if (u.desplRotulos != NULL && id < u.numDesplRotulos) memcpy(u.desplRotulos[id], ct[i], sizeof ct[i]);
        }
    }
    return r;
}

// ---------------------------------------------------------------- the composition list

namespace {

// The foundation-load plan's lines of the composition list: the plans
// environment's writers.  The plan's contour comes in paper metres as four
// corners, its title block as the plan list's assignment.
void graba_cajetin(FILE *lista, const void *cajetin)
{
    tpl_graba_cajetin(lista, static_cast<const cajetin_plano_t *>(cajetin));
}
void graba_tablas(FILE *lista) { tpl_graba_tablas(lista, NULL, NULL); }
void graba_dibujo(FILE *lista, uint16_t n, const char *titulo, int flag) { tpl_graba_dibujo(lista, 0, n, titulo, flag != 0); }
void graba_datos_dibujo(FILE *lista) { tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL); }
void graba_contorno(FILE *lista, const double *x, const double *y, uint16_t n)
{
    vplan_contorno_t c;
    vplan_inicia_contorno(&c);
    // With no corners the contour stays as initialised, and it is still written.
    if (n > 0) {
        c.vertice = static_cast<vplan_punto_t *>(mem_calloc(n, sizeof(vplan_punto_t)));
        c.numVertices = n;
        for (uint16_t i = 0; i < n; i++) {
            // Paper metres become whole tenths of a millimetre, rounded to the nearest: 0.297
            // gives 2970.
            c.vertice[i].x = (int32_t)lround(x[i] * 10000.);
            c.vertice[i].y = (int32_t)lround(y[i] * 10000.);
        }
    }
    tpl_graba_contorno(lista, &c, FALSO);
    vplan_libera_contorno(&c);
}
void graba_rectangulo(FILE *lista, double ancho, double alto) { tpl_graba_rectangulo(lista, ancho, alto); }

// The plan's details (a det_detalles_t): every one goes with the plan's
// drawing entry, as its announced parts count them.
uint16_t num_detalles(const void *detalles)
{
    return detalles != NULL ? (uint16_t)det_num_detalles(static_cast<const det_detalles_t *>(detalles), CIERTO) : 0;
}
void graba_detalles(FILE *lista, const void *detalles, uint16_t *contador)
{
    // Without details the running counter is left unchanged, in agreement with the 0 that
    // num_detalles announces.
    if (detalles == NULL) return;
    const det_detalles_t *d = static_cast<const det_detalles_t *>(detalles);
    BOOL primero = CIERTO;
    // Counted with the same true flag as num_detalles and before the writer receives the flag's
    // address, so the counter moves on by the number announced.
    const int32_t n = det_num_detalles(d, primero);
    det_graba_detalles(lista, d, &primero);
    *contador = (uint16_t)(*contador + n);
}

}   // namespace

void cargcim_registra_lista_dibujos(void)
{
    // This must run before the table is copied on the next line: a copy taken earlier would put
    // the former label entries back when it is registered at the end.
    cargcim_registra_servicios();   // the labels, the section and the start marker
    plcarcim_servicios_t s = *plcarcim_servicios();
    s.lee_configuracion = defplano_lee_cargcim;   // CARGCIM.PLT, its defaults when missing or refused
    s.graba_cajetin = graba_cajetin;
    s.graba_tablas = graba_tablas;
    s.graba_dibujo = graba_dibujo;
    s.graba_datos_dibujo = graba_datos_dibujo;
    s.graba_contorno = graba_contorno;
    s.graba_rectangulo = graba_rectangulo;
    s.num_detalles = num_detalles;
    s.graba_detalles = graba_detalles;
    plcarcim_registra_servicios(&s);
}
