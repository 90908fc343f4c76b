// tipforja.cpp - the one-way floor type dialog (tipforja.h).
#define MODULO_FUENTE "tipforja (UNIDIR)"

#include "tipforja.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "bucledlg.h"
#include "defectos.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"

// The default dead weight of the floor types (tipoforj.h, whose list type
// cannot meet the dialog's list items in one unit).
float tfo_peso_defecto(void);

#define TIPFORJA_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define TIPFORJA_DIALOGO 10
#define TEXTO_PESO_INSUFICIENTE "#840#"
// Slack in t/m2 for comparing stored weights with the geometry's, since a weight that went through
// the file as text need not match a computed one to the last digit.
#define TOLERANCIA 0.00005

/* ---------------------------------------------------------------- the type */

void tipforja_inicia(tipforja_t *t)
{
    // A zero rib width or capacity means not given yet; tipforja_pon_mins and tipforja_pon_momento
    // fill such zeros from the first value entered.
    memset(t, 0, sizeof *t);
    strcpy(t->titulo, "?");
    t->tipo = 2;
    for (double &p : t->pps) p = tfo_peso_defecto();
}

// The next line without its end; FALSO at the end of the file.
static BOOL lee_linea(FILE *f, std::string &l)
{
    l.clear();
    int c;
    while ((c = fgetc(f)) != EOF && c != '\n') l += (char)c;
    while (!l.empty() && (l.back() == '\r' || l.back() == 0x1A)) l.pop_back();
    // An empty line that ends in a newline still counts as a line, and so does a last line with
    // text but no newline.
    return c != EOF || !l.empty();
}

// Reads one line as a number. Text after the number is ignored, and *v is written only on success,
// so a caller's default survives a bad line.
static BOOL lee_real(FILE *f, double *v)
{
    std::string l;
    if (!lee_linea(f, l)) return FALSO;
    char *fin = NULL;
    errno = 0;
    const double r = strtod(l.c_str(), &fin);
    if (fin == l.c_str() || errno != 0 || !std::isfinite(r)) return FALSO;
    *v = r;
    return CIERTO;
}

// The range is checked before the cast, because converting a double outside the int range is
// undefined. A fraction is cut off towards zero.
static BOOL lee_entero(FILE *f, int *v)
{
    double r = 0;
    if (!lee_real(f, &r) || r < INT32_MIN || r > INT32_MAX) return FALSO;
    *v = (int)r;
    return CIERTO;
}

// A size in cm: no type is a kilometre, and the sizes are added and doubled
// as ints when the type is prepared.
static const double MAX_MEDIDA_CM = 100000;

static BOOL lee_medida(FILE *f, int *v)
{
    double r = 0;
    if (!lee_real(f, &r) || r < -MAX_MEDIDA_CM || r > MAX_MEDIDA_CM) return FALSO;
    *v = (int)r;
    return CIERTO;
}

// Reads the fields in the order tipforja_graba writes them and stops at the first that fails,
// keeping what was read before it. Nothing is reported to the caller, so t should hold its
// defaults beforehand.
void tipforja_lee(FILE *f, tipforja_t *t)
{
    std::string l;
    if (f == NULL || !lee_linea(f, l)) return;
    int version = 0;
    if (!l.empty() && l[0] == '@') {
        // A first line with @ gives the format version, and a bare @ counts as 1. Without it the
        // version is 0 and that line is already the title. Weights need version 1, valor_v2
        // version 2 and the volume version 3.
        version = l.size() > 1 ? atoi(l.c_str() + 1) : 1;
        if (!lee_linea(f, l)) return;
    }
    memset(t->titulo, 0, sizeof t->titulo);
    strncpy(t->titulo, l.c_str(), sizeof t->titulo - 1);
    if (version >= 3 && !lee_real(f, &t->volumen)) {
        ERROR_INTERNO();
        return;
    }
    if (!lee_entero(f, &t->tipo) || !lee_medida(f, &t->ancho) || !lee_medida(f, &t->entre)) return;
    for (int &k : t->mins)
        if (!lee_medida(f, &k)) return;
    if (version >= 1)
        for (double &p : t->pps)
            if (!lee_real(f, &p)) return;
    if (!lee_medida(f, &t->alto) || !lee_medida(f, &t->capa)) return;
    if (version >= 2 && !lee_entero(f, &t->valor_v2)) return;
    int n = 0;
    if (!lee_entero(f, &n)) return;
    t->NumViguetas = 0;
    for (int i = 0; i < n && i < TIPFORJA_MAX_VIGUETAS; i++) {
        if (!lee_linea(f, l)) return;
        if (l.empty() && !lee_linea(f, l)) return;   // an empty line before the name
        if (l.size() > 49) l.resize(49);
        tipforja_vigueta_t *v = &t->viguetas[i];
        memset(v, 0, sizeof *v);
        strncpy(v->nombre, l.c_str(), sizeof v->nombre - 1);
        for (int32_t &c : v->momento) {
            int x = 0;
            if (!lee_entero(f, &x)) return;
            c = x;
        }
        // The count grows only once a joist's name and three capacities are in, so a table cut
        // short keeps its complete rows alone.
        t->NumViguetas = i + 1;
    }
}

/* ---------------------------------------------------------------- the items' rules */

static int acota(int v, int a, int b) { return v < a ? a : (v > b ? b : v); }

void tipforja_pon_alto(tipforja_t *t, int v)
{
    if (v < 5 || v > 99) return;
    t->alto = v;
    if (t->capa > t->alto) t->capa = t->alto;
}

// A width outside 5 to 40 cm is ignored rather than clamped. The spacing can't be less than the
// joist, so it is raised with it.
void tipforja_pon_ancho(tipforja_t *t, int v)
{
    if (v < 5 || v > 40) return;
    t->ancho = v;
    if (t->entre < t->ancho) t->entre = t->ancho;
}

void tipforja_pon_capa(tipforja_t *t, int v)
{
    if (v > 1) t->capa = v < t->alto ? v : t->alto;
}

// Above 200 the value is ignored, but a low one is raised: with a 12 cm joist, 8 becomes 12, and
// with a 7 cm joist it becomes 10.
void tipforja_pon_entre(tipforja_t *t, int v)
{
    if (v > 200) return;
    const int minimo = t->ancho > 10 ? t->ancho : 10;
    t->entre = v < minimo ? minimo : v;
    if (t->ancho > t->entre) t->ancho = t->entre;
}

// Sets the rib width for single (k = 0), double or triple joists, clamped to a range that depends
// on the joist width. Zero clears it. The other two are derived only while they are zero, so
// values already given are kept.
void tipforja_pon_mins(tipforja_t *t, int k, int v)
{
    int *m = t->mins;
    const int a = t->ancho;
    if (v == 0) {
        m[k] = 0;
        return;
    }
    switch (k) {
    case 0:
        // With a 12 cm joist, 4 is raised to 6, and the empty widths become 12 and 18.
        m[0] = acota(v, a / 2, a);
        if (m[1] == 0) m[1] = std::min(2 * m[0], 99);
        if (m[2] == 0) m[2] = std::min(3 * m[0], 99);
        break;
    case 1:
        m[1] = acota(v, a, 2 * a);
        if (m[0] == 0) m[0] = m[1] / 2;
        if (m[2] == 0) m[2] = std::min((m[1] / 2) * 3, 99);
        break;
    case 2:
        m[2] = acota(v, 2 * a, 3 * a);
        if (m[0] == 0) m[0] = m[2] / 3;
        if (m[1] == 0) m[1] = (m[2] / 3) * 2;
        break;
    default: ERROR_INTERNO(); break;
    }
}

void tipforja_pon_pps(tipforja_t *t, int k, double v, BOOL segundo_sistema)
{
    if (k < 0 || k > 2) return;
    // Weights are stored in t/m2; the second system enters kN/m2, so 19.62 is kept as 2.0. The
    // limits below apply after this conversion.
    if (segundo_sistema) v /= 9.81;
    if (v >= 0.05 && v <= 2.5) t->pps[k] = v;
}

void tipforja_pon_valor_v2(tipforja_t *t, int v) { t->valor_v2 = v < 0 ? 0 : v; }

void tipforja_pon_volumen(tipforja_t *t, double v)
{
    if (v < 0) v = 0;
    if (v > t->alto / 100.0) v = t->alto / 100.0;
    // Rounds up to a thousandth, so 0.08341 gives 0.084. Taking off 0.05 first keeps a value
    // already at a whole thousandth from climbing to the next through floating-point error.
    t->volumen = std::ceil(v * 1000 - 0.05) / 1000;
}

// The dead weight of a ribbed one-way floor (t/m2): spacing e, depth h,
// rib width m and topping c in metres, reinforced concrete at 2.5 t/m3; the
// slab model weighs its panels the same way.
static double peso_propio(double e, double h, double m, double c)
{
    // The full block less the void between ribs, spread over the spacing. For e = 0.70, h = 0.30,
    // m = 0.12 and c = 0.05: (0.21 - 0.58 * 0.25) * 2.5 / 0.70 = 0.232 t/m2.
    return e == 0 ? 0.0 : (e * h - (e - m) * (h - c)) * 2.5 / e;
}

void tipforja_pesos_minimos(const tipforja_t *t, double w[3])
{
    const double h = t->alto / 100.0, c = t->capa / 100.0, a = t->ancho / 100.0, e = t->entre / 100.0;
    // Each extra joist side by side widens the spacing by one joist width: 0.70, 0.82 and 0.94 m
    // for a 12 cm joist at 70 cm.
    for (int k = 0; k < 3; k++) w[k] = peso_propio(e + k * a, h, t->mins[k] / 100.0, c);
}

static double milesimas(double v) { return std::round(v * 1000) / 1000; }   // half away from zero

// Brings the derived values back in line after any change of size. Weights and volume are only
// ever raised here, so a larger value entered by the user stays.
void tipforja_consistencia(tipforja_t *t)
{
    if (t->entre == 0) return;
    int *m = t->mins;
    const int a = t->ancho;
    // A change of joist width can leave the ribs outside their limits. Zeros are skipped, as they
    // mean not given.
    if (m[0] != 0 && m[0] < a / 2) m[0] = a / 2;
    if (m[1] != 0 && m[1] < a) m[1] = a;
    if (m[0] > a) m[0] = a;
    if (m[1] > 2 * a) m[1] = 2 * a;
    if (m[2] > 3 * a) m[2] = 3 * a;
    double w[3];
    tipforja_pesos_minimos(t, w);
    // The rounded weight may lie just under w[k], as 0.232 does under 0.2321;
    // tipforja_prepara_grabacion rounds its minimum the same way, so it still accepts it.
    for (int k = 0; k < 3; k++)
        if (t->pps[k] < w[k]) t->pps[k] = milesimas(w[k]);
    // Dividing the weight by 2.5 t/m3 gives the concrete volume per square metre, here 0.0929 for
    // the 0.232 t/m2 example.
    if (t->volumen < w[0] / 2.5) t->volumen = w[0] / 2.5;
}

/* ---------------------------------------------------------------- the joist table */

BOOL tipforja_pon_momento(tipforja_t *t, int lin, int col, int32_t f)
{
    // Column 0 of the table is the name, so columns 1 to 3 map to momento[0] to momento[2]. A
    // refused value leaves the row untouched.
    if (lin < 0 || lin >= t->NumViguetas || col < 1 || col > 3) return FALSO;
    int32_t *m = t->viguetas[lin].momento;
    BOOL valido = FALSO;
    switch (col) {
    // The capacities must not decrease from single to triple. The top of 333330 leaves room for
    // the derived triple, 999990, under the limit of column 3. A single is refused while the
    // double is empty but the triple is not.
    case 1: valido = f >= 5 && f <= 333330 && (m[1] == 0 || f <= m[1]) && !(m[1] == 0 && m[2] != 0); break;
    case 2:
        valido = f >= m[0] && f >= 10 && (m[2] != 0 && m[2] <= 666664 ? f <= m[2] : f <= 666665);
        break;
    case 3: valido = f >= 15 && f >= m[0] && f >= m[1] && f <= 999995; break;
    }
    if (!valido) return FALSO;
    m[col - 1] = f;
    switch (col) {
    case 1:
        if (m[1] == 0) m[1] = 2 * f;
        if (m[2] == 0) m[2] = 3 * f;
        break;
    case 2:
        if (m[0] == 0) m[0] = f / 2;
        if (m[2] == 0) m[2] = (f / 2) * 3;
        break;
    case 3:
        // The missing ones follow in the ratio 1:2:3, so a triple of 3000 gives 1000 and 2000. The
        // least triple, 15, gives the least single and double, 5 and 10.
        if (m[0] == 0) m[0] = f / 3;
        if (m[1] == 0) m[1] = (f / 3) * 2;
        break;
    }
    t->cambiado = 1;
    return CIERTO;
}

// a goes before b: by single, double, triple capacity; no single capacity last.
static BOOL antes(const tipforja_vigueta_t &a, const tipforja_vigueta_t &b)
{
    if ((a.momento[0] == 0) != (b.momento[0] == 0)) return b.momento[0] == 0;
    for (int k = 0; k < 3; k++)
        if (a.momento[k] != b.momento[k]) return a.momento[k] < b.momento[k];
    // Equal rows are not before each other, which is what stops the swaps in tipforja_ordena.
    return FALSO;
}

// Moves just the current row up or down to its place, so the other rows must already be in order.
// t->linea follows the row, and the pending-change mark is cleared even if there is no valid row.
void tipforja_ordena(tipforja_t *t)
{
    t->cambiado = 0;
    int i = t->linea;
    if (i < 0 || i >= t->NumViguetas) return;
    tipforja_vigueta_t *v = t->viguetas;
    while (i > 0 && antes(v[i], v[i - 1])) {
        std::swap(v[i], v[i - 1]);
        i--;
    }
    while (i + 1 < t->NumViguetas && antes(v[i + 1], v[i])) {
        std::swap(v[i], v[i + 1]);
        i++;
    }
    t->linea = i;
}

BOOL tipforja_anyade(tipforja_t *t)
{
    if (t->NumViguetas >= TIPFORJA_MAX_DIALOGO) return FALSO;
    tipforja_vigueta_t *v = &t->viguetas[t->NumViguetas];
    memset(v, 0, sizeof *v);
    strcpy(v->nombre, "?");
    t->linea = t->NumViguetas++;
    t->columna = 0;
    return CIERTO;
}

// Deletes the current row and clears the slot freed at the end. The row that followed becomes the
// current one, or the new last row if the last was deleted.
void tipforja_borra(tipforja_t *t)
{
    if (t->NumViguetas == 0) return;
    int i = t->linea < t->NumViguetas ? t->linea : t->NumViguetas - 1;
    if (i < 0) i = 0;
    for (int k = i; k + 1 < t->NumViguetas; k++) t->viguetas[k] = t->viguetas[k + 1];
    t->NumViguetas--;
    memset(&t->viguetas[t->NumViguetas], 0, sizeof t->viguetas[0]);
    if (t->linea >= t->NumViguetas) t->linea = t->NumViguetas > 0 ? t->NumViguetas - 1 : 0;
}

/* ---------------------------------------------------------------- saving */

BOOL tipforja_prepara_grabacion(tipforja_t *t)
{
    // Sorting comes first because rows without a single capacity go last, and the next step drops
    // such rows only from the end.
    if (t->cambiado) tipforja_ordena(t);
    while (t->NumViguetas > 0 && t->viguetas[t->NumViguetas - 1].momento[0] == 0) t->NumViguetas--;
    // A type read from a file has not passed through the items' rules, so its sizes are limited
    // here. Depth and joist width go first because the later limits use them.
    if (t->alto < 5) t->alto = 5;
    if (t->ancho < 5) t->ancho = 5;
    t->capa = acota(t->capa, 1, t->alto);
    t->entre = acota(t->entre, t->ancho > 10 ? t->ancho : 10, 200);
    int *m = t->mins;
    // Missing rib widths are filled here too: with a 12 cm joist, three zeros become 6, 12 and 18.
    m[0] = acota(m[0], t->ancho / 2, t->entre);
    m[1] = acota(m[1], t->ancho, t->entre + t->ancho);
    m[2] = acota(m[2], (t->ancho / 2) * 3, t->entre + 2 * t->ancho);
    if (m[2] > 99) m[2] = 99;
    if (t->entre < m[0]) return CIERTO;
    double w[3];
    tipforja_pesos_minimos(t, w);
    for (int k = 0; k < 3; k++)
        if (t->pps[k] < milesimas(w[k]) - TOLERANCIA) return FALSO;
    return CIERTO;
}

// The folder of ruta exists and takes new files: the temporary file is
// opened where a failure would stop the program.
static BOOL carpeta_escribible(const char *ruta)
{
    char real[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, real, sizeof real);
    std::string carpeta = real;
    const size_t barra = carpeta.find_last_of('/');
    // A path without a slash means the current folder, and a slash only at the start means the
    // root. Creating a file needs both write and search permission on its folder.
    carpeta = barra == std::string::npos ? "." : (barra == 0 ? "/" : carpeta.substr(0, barra));
    return access(carpeta.c_str(), W_OK | X_OK) == 0;
}

BOOL tipforja_graba(const tipforja_t *t, const char *ruta)
{
    if (ruta == NULL || !carpeta_escribible(ruta)) {
        aviso_interno("No se puede escribir el tipo de forjado %s", FALSO, ruta != NULL ? ruta : "");
        return FALSO;
    }
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    if (f == NULL) {
        aviso_interno("No se puede escribir el tipo de forjado %s", FALSO, ruta);
        if (temporal != NULL) cad_libera(temporal);
        return FALSO;
    }
    // The field order must match tipforja_lee for version 3. The last number is the count of
    // joists that follow.
    int r = fprintf(f, "@3\r\n%s\r\n%f\r\n%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%g\r\n%g\r\n%g\r\n%d\r\n%d\r\n%d\r\n%d\r\n",
                    t->titulo, t->volumen, t->tipo, t->ancho, t->entre, t->mins[0], t->mins[1], t->mins[2],
                    t->pps[0], t->pps[1], t->pps[2], t->alto, t->capa, t->valor_v2, t->NumViguetas);
    for (int i = 0; r >= 0 && i < t->NumViguetas; i++) {
        const tipforja_vigueta_t &v = t->viguetas[i];
        r = fprintf(f, "%s\r\n%ld\r\n%ld\r\n%ld\r\n", v.nombre, (long)v.momento[0], (long)v.momento[1],
                    (long)v.momento[2]);
    }
    // Buffered output may fail only when flushed, so this is tested before the temporary file
    // takes the place of the old type. On failure just the temporary file is removed.
    if (r < 0 || fflush(f) != 0 || ferror(f)) {
        aviso_interno("No se puede escribir el tipo de forjado %s", FALSO, ruta);
        lc_fclose(f);
        remove(temporal);
        cad_libera(temporal);
        return FALSO;
    }
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    return CIERTO;
}

/* ---------------------------------------------------------------- the dialog */

static tipforja_t s_t;
static char s_celda[32];
// Mode of the open dialog, kept here because fin receives only the dialog and its result.
static int s_modo = 0;

static BOOL segundo_sistema(void) { return def_indice_unidades() == 1; }

// The text lives in one shared buffer, so it lasts only until the next call. A capacity of zero
// shows as an empty cell.
static void *dato_celda(int16_t, int16_t lin, int16_t col)
{
    s_celda[0] = '\0';
    if (lin >= 0 && lin < s_t.NumViguetas) {
        if (col == 0) snprintf(s_celda, sizeof s_celda, "%s", s_t.viguetas[lin].nombre);
        else if (col <= 3 && s_t.viguetas[lin].momento[col - 1] != 0)
            snprintf(s_celda, sizeof s_celda, "%6ld", (long)s_t.viguetas[lin].momento[col - 1]);
    }
    return s_celda;
}

static void cambio_celda(int16_t, int16_t lin, int16_t col, void *dato)
{
    const char *texto = (const char *)dato;
    if (lin < 0 || lin >= s_t.NumViguetas || texto == NULL) return;
    // The edited row becomes the current one, since that is the row tipforja_ordena will move.
    s_t.linea = lin;
    if (col == 0) {
        memset(s_t.viguetas[lin].nombre, 0, sizeof s_t.viguetas[lin].nombre);
        strncpy(s_t.viguetas[lin].nombre, texto, sizeof s_t.viguetas[lin].nombre - 1);
        return;
    }
    char *fin = NULL;
    const long v = strtol(texto, &fin, 10);
    if (fin != texto) tipforja_pon_momento(&s_t, lin, col, (int32_t)v);
}

static void pon_entero(qdlog dlg, int16_t id, int v)
{
    char t[32];
    snprintf(t, sizeof t, "%d", v);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

static void muestra(qdlog dlg)
{
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 3), s_t.titulo);
    pon_entero(dlg, 5, s_t.alto);
    pon_entero(dlg, 7, s_t.ancho);
    pon_entero(dlg, 9, s_t.capa);
    pon_entero(dlg, 11, s_t.entre);
    for (int k = 0; k < 3; k++) pon_entero(dlg, (int16_t)(13 + 2 * k), s_t.mins[k]);
    for (int k = 0; k < 3; k++) {
        char t[32];
        if (segundo_sistema()) snprintf(t, sizeof t, "%4.1f", s_t.pps[k] * 9.81);
        else snprintf(t, sizeof t, "%4.2f", s_t.pps[k]);
        dlg_SetTextoItem(dlg, dlg_GetItem(dlg, (int16_t)(32 + k)), t);
    }
    pon_entero(dlg, 37, s_t.valor_v2);
    char t[32];
    snprintf(t, sizeof t, "%5.3f", s_t.volumen);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 40), t);
}

static void define_tabla(qdlog dlg)
{
    li_DefineLineas(dlg_GetItem(dlg, 18), (int16_t)s_t.NumViguetas, dato_celda, cambio_celda);
    if (s_t.NumViguetas > 0) dlg_PonCeldaActualLista(dlg_GetItem(dlg, 18), (uint16_t)s_t.linea, 0);
}

static int16_t item_valor(qdlog dlg, qitem it, qevt)
{
    double v = 0;
    const int16_t id = dlg_GetIdItem(it);
    // The title is taken before the numeric reading below, which would not accept free text.
    if (id == 3) {
        const char *texto = dlg_GetTextoItem(it);
        memset(s_t.titulo, 0, sizeof s_t.titulo);
        if (texto != NULL) strncpy(s_t.titulo, texto, sizeof s_t.titulo - 1);
        return 1;
    }
    // The limits also keep the cast to int in range. On unreadable input the items are filled
    // again from s_t, which restores the old value.
    if (!h_LeeValorItem(it, -1e9, 1e9, &v)) {
        muestra(dlg);
        return 1;
    }
    const int n = (int)v;
    switch (id) {
    case 5: tipforja_pon_alto(&s_t, n); break;
    case 7: tipforja_pon_ancho(&s_t, n); break;
    case 9: tipforja_pon_capa(&s_t, n); break;
    case 11: tipforja_pon_entre(&s_t, n); break;
    case 13: tipforja_pon_mins(&s_t, 0, n); break;
    case 15: tipforja_pon_mins(&s_t, 1, n); break;
    case 17: tipforja_pon_mins(&s_t, 2, n); break;
    case 32: case 33: case 34: tipforja_pon_pps(&s_t, id - 32, v, segundo_sistema()); break;
    case 37: tipforja_pon_valor_v2(&s_t, n); break;
    case 40: tipforja_pon_volumen(&s_t, v); break;
    default: break;
    }
    tipforja_consistencia(&s_t);
    // All items are refreshed, as one value can change others and a refused one must go back to
    // what is stored.
    muestra(dlg);
    return 1;
}

static int16_t item_tabla(qdlog dlg, qitem it, qevt)
{
    if (dlg_GetIdItem(it) == 19) tipforja_anyade(&s_t);
    else if (dlg_GetIdItem(it) == 20) tipforja_borra(&s_t);
    if (s_t.cambiado) tipforja_ordena(&s_t);
    define_tabla(dlg);
    return 1;
}

static int16_t item_tipo(qdlog dlg, qitem it, qevt)
{
    // Radio items 22 to 25 stand for types 1 to 4.
    s_t.tipo = dlg_GetIdItem(it) - 21;
    dlg_MarcaRadio(dlg, it);
    return 1;
}

// The end of the dialog: a confirmation whose weights are too low is refused.
static int16_t fin(qdlog, int16_t resultado)
{
    // A cancelled dialog and mode 2 close without checks. Otherwise tipforja_prepara_grabacion
    // also leaves s_t in the form that tipforja_graba then writes.
    if (resultado <= 0 || s_modo == 2) return 1;
    if (tipforja_prepara_grabacion(&s_t)) return 1;
    di_DlogInfo(TEXTO_PESO_INSUFICIENTE);
    return 0;
}

BOOL tipforja_dialogo(const char *entrada, const char *salida, int modo)
{
    tipforja_inicia(&s_t);
    s_modo = modo;
    // Mode 1 starts from the defaults without reading. A file that can't be opened leaves the
    // defaults as well.
    if (modo != 1 && entrada != NULL) {
        FILE *f = lc_fopen_si_existe(entrada, "rb");
        if (f != NULL) {
            tipforja_lee(f, &s_t);
            lc_fclose(f);
        }
    }
    qdlog dlg = res_LeeDialogo(TIPFORJA_RECURSOS, TIPFORJA_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return FALSO;
    dlg_MuestraItems(dlg, 26, 28, FALSO);
    dlg_MuestraItems(dlg, 42, 43, FALSO);
    if (s_t.tipo >= 1 && s_t.tipo <= 4) dlg_MarcaRadioId(dlg, (int16_t)(21 + s_t.tipo));
    tipforja_consistencia(&s_t);
    muestra(dlg);
    define_tabla(dlg);
    for (int16_t id : {3, 5, 7, 9, 11, 13, 15, 17, 32, 33, 34, 37, 40}) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_valor);
    for (int16_t id : {19, 20}) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_tabla);
    for (int16_t id = 22; id <= 25; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_tipo);
    if (modo == 2)
        for (int16_t id = 3; id <= 40; id++) dlg_HabilitaItem(dlg_GetItem(dlg, id), FALSO);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin);
    dlg_LiberaDlog(dlg);
    // Mode 2 disables the items and writes nothing, so its result tells just how the dialog was
    // closed. In the other modes success also needs the file to be written.
    if (r <= 0 || modo == 2) return r > 0 ? CIERTO : FALSO;
    return tipforja_graba(&s_t, salida) ? CIERTO : FALSO;
}
