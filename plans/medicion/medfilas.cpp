// medfilas.cpp - columns and blocks of rows of a bar quantity table (medfilas.h).
#define MODULO_FUENTE "medfilas (PLANOS)"
#include "medfilas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "datmater.h"
#include "descapa.h"
#include "fncplano.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

// Lays out the columns of a bar quantity table and draws it in separate plot files: fixed pieces
// (heading, separator, foot rows, closing) and one block of rows per drawing. A table is built in
// a strict order: columns created, steels in use marked, x positions given, pieces drawn; the
// blocks then reuse the same positions, so that their vertical lines meet those of the pieces.
// Blocks and foot are tied by number: a block records its weights as numbered totals and the foot
// rows hold fields with those same numbers. Column count, steel order and diameter order come from
// the global DatMater, which must stay unchanged from layout to drawing.
static const uint16_t s_textos[14] = {624, 282, 283, 284, 285, 288, 293, 286, 630, 669, 301, 302, 299, 1014};
#define TEXTO(i) msg_texto_grupo((i), __FILE__, __LINE__)

// TEXTO(i) takes an index into s_textos, not a message number, so the order of that array is fixed
// by the indices used below. A function that loads the group releases it on its later exits too,
// through medv_fin_textos.
void medv_inic_textos(void) { msg_inic_textos_entorno(14, s_textos); }
void medv_fin_textos(void) { msg_fin_textos(); }

/* ---------------------------------------------------------------- columns */

void medv_columnas_iniciales(columnas_tabla_t *t, BOOL sinPatillas)
{
    // Columns 0 to 8 are fixed: references, row number, diameter, number of bars, first hook,
    // straight length, second hook, bar length, total length. After them comes one weight column
    // per distinct steel.
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    static const int32_t texto[MEDV_COLS_FIJAS] = {0, 1, 2, 3, 12, 13, 12, 4, 7};
    static const int32_t texto2[MEDV_COLS_FIJAS] = {-1, -1, -1, -1, 5, 5, 5, 5, 5};
    t->numCols = MEDV_COLS_FIJAS + DatMater.numAcerosDif;
    t->col = static_cast<columna_tabla_t *>(mem_calloc((size_t)t->numCols, sizeof(columna_tabla_t)));
    t->ancho = 0.;
    for (int32_t c = 0; c < t->numCols; c++) {
        columna_tabla_t &k = t->col[c];
        // -1 means no text from the group: in texto it sends titulo to the steel's own name, in
        // texto2 it means a heading of one line.
        k.texto = c < MEDV_COLS_FIJAS ? texto[c] : -1;
        k.texto2 = c < MEDV_COLS_FIJAS ? texto2[c] : 6;
        // Steel columns start hidden and are shown by medv_marca_aceros. Columns 4 to 6, the two
        // hooks and the straight length between them, are hidden together, so testing column 4 is
        // enough later on.
        k.existe = c < MEDV_COLS_FIJAS && !(sinPatillas && c >= 4 && c <= 6);
    }
}

// Frees the column array but not the structure, which belongs to the caller. The pointer is
// cleared, so a second call does nothing.
void medv_libera_columnas(columnas_tabla_t *t)
{
    if (t == NULL) return;
    if (t->col != NULL) mem_free(t->col);
    t->col = NULL;
    t->numCols = 0;
}

// Shows the weight columns that a steel can need, for the whole series and not just the diameters
// in use. Must run before medv_coloca_columnas, which gives hidden columns no width. Indices
// outside DatMater are ignored.
void medv_marca_aceros(columnas_tabla_t *t, uint16_t indAcero)
{
    if (t == NULL || t->col == NULL || indAcero >= DatMater.numAceros || DatMater.acero == NULL) return;
    const acero_t *a = &DatMater.acero[indAcero];
    if (a->serie >= DatMater.numSeries || a->indAceroDif == NULL) return;
    for (uint16_t d = 0; d < DatMater.serie[a->serie].numDiams; d++) {
        // The same steel may have a different distinct steel, and so another column, for each
        // diameter of its series. With 3 distinct steels there are 12 columns, and indAceroDif[d]
        // = 2 shows column 9 + 2 = 11.
        const int32_t c = MEDV_COLS_FIJAS + a->indAceroDif[d];
        if (c < t->numCols) t->col[c].existe = CIERTO;
    }
}

// Width of a text in plot units; a null or empty text counts as 0 and is not measured.
static double ancho(const char *texto, double alto, double anchoLetra, int16_t letra)
{
    double l = 0.;
    if (texto != NULL && texto[0] != '\0') vfont_longitud_texto(texto, alto, anchoLetra, letra, &l);
    return l;
}

// Heading of column c, or its first line when there are two. The pointer belongs to the text group
// or to DatMater and must not be freed; a steel without a name gives "".
static const char *titulo(const columnas_tabla_t *t, int32_t c)
{
    if (t->col[c].texto >= 0) return TEXTO(t->col[c].texto);
    const int32_t i = c - MEDV_COLS_FIJAS;
    return DatMater.aceroDif != NULL && i < DatMater.numAcerosDif && DatMater.aceroDif[i].nombre != NULL
               ? DatMater.aceroDif[i].nombre
               : "";
}

// A shown column of numbers digitos wide at *x.
static void coloca(columnas_tabla_t *t, int32_t c, int16_t digitos, const opcTabla_t *o, double *x)
{
    columna_tabla_t &k = t->col[c];
    if (!k.existe) {
        // A hidden column collapses onto the right edge of the last placed one: *x already stands
        // sepX beyond that edge and is not moved. Code that skips the test of existe therefore
        // still gets a defined position, though it is the neighbour's.
        k.x1 = k.x2 = k.xTexto = *x - o->sepX;
        return;
    }
    double digs = 0.;
    vfont_longitud_digitos(digitos, o->alto2, o->letra, &digs);
    // The column is as wide as the widest of its heading lines and its digits.
    double w = std::max(ancho(titulo(t, c), o->alto1, o->ancho1, o->letra), digs);
    if (k.texto2 >= 0) w = std::max(w, ancho(TEXTO(k.texto2), o->alto1, o->ancho1, o->letra));
    k.x1 = *x;
    k.x2 = *x + w;
    // Numbers are right-aligned at xTexto, chosen so that the widest number is centred under the
    // heading. With x1 = 0, w = 10 and digs = 6, xTexto is 8 and the digits fill 2 to 8.
    k.xTexto = k.x2 - (w - digs) / 2;
    *x += w + o->sepX;
}

// Places a single column and moves *x past it. Unlike medv_coloca_columnas it does not load the
// text group, so the caller must have it loaded for the headings. Column 0 is refused, as its
// width depends on the names and not on a number of digits.
void medv_ancho_columna(columnas_tabla_t *t, int32_t col, int16_t digitos, const opcTabla_t *o, double *x)
{
    ASERTO_TEXTO(t != NULL && col > 0 && col < MEDV_COLS_FIJAS, "col < COLS_FIJAS");
    if (t == NULL || col <= 0 || col >= t->numCols || o == NULL || x == NULL) return;
    coloca(t, col, digitos, o, x);
}

// Places the columns from left to right and sets the table width. Columns 0 and 2 hold names and
// are measured here; the rest hold numbers and go through coloca. May be called again after more
// steels are marked, since positions are worked out from scratch.
void medv_coloca_columnas(columnas_tabla_t *t, double anchoNombres, const opcTabla_t *o)
{
    ASERTO_PUNTERO(t);
    if (t == NULL || t->col == NULL || o == NULL) return;
    medv_inic_textos();
    // Half a gap is left before the first column and half after the last, because the vertical
    // lines run sepX / 2 to the right of x2. With sepX = 0.002 and a first column 0.030 wide, x2
    // is 0.031, the line is at 0.032 and the next column starts at 0.033.
    double x = o->sepX / 2;
    // A negative width of names counts as 0, so the heading alone sets the column.
    const double w0 = std::max(anchoNombres, 0.);
    {
        columna_tabla_t &k = t->col[0];
        const double w = std::max(ancho(TEXTO(0), o->alto1, o->ancho1, o->letra), w0);
        k.x1 = x + (w - w0) / 2;
        k.x2 = x + w;
        k.xTexto = k.x2;
        x += w + o->sepX;
    }
    coloca(t, 1, 3, o, &x);
    {
        // The diameter column must hold the widest diameter name of the materials record, used or
        // not, so that blocks drawn later fit. Diameters pointing outside their series are passed
        // over.
        double wd = 0.;
        for (uint16_t d = 0; DatMater.diamAbs != NULL && d < DatMater.numDiamsAbs; d++) {
            const diam_abs_t &a = DatMater.diamAbs[d];
            if (a.serie < DatMater.numSeries && a.indDiam < DatMater.serie[a.serie].numDiams)
                wd = std::max(wd, ancho(DatMater.serie[a.serie].diam[a.indDiam].nombre, o->alto2, o->ancho2, o->letra));
        }
        columna_tabla_t &k = t->col[2];
        const double w = std::max(ancho(TEXTO(2), o->alto1, o->ancho1, o->letra), wd);
        // Diameter names are drawn left-aligned from x1, so x1 is moved in by half the spare width
        // to centre the widest name.
        k.x1 = x + (w - wd) / 2;
        k.x2 = x + w;
        k.xTexto = k.x2;
        x += w + o->sepX;
    }
    // Digits reserved in columns 3 to 8, in that order; the weights get 6.
    const int16_t digitos[6] = {3, 2, 4, 2, 4, 5};
    for (int32_t c = 3; c <= 8; c++) coloca(t, c, digitos[c - 3], o, &x);
    for (int32_t c = MEDV_COLS_FIJAS; c < t->numCols; c++) coloca(t, c, 6, o, &x);
    // x stands one sepX past the last shown column; taking back half of it puts the table's edge
    // exactly on that column's line.
    t->ancho = x - o->sepX / 2;
    medv_fin_textos();
}

// Opens a plot file with the table's layer active. The layer state in o is reset first because one
// set of options serves many files in turn. The caller closes the result; NULL means the file
// could not be created.
vplan_salida_t *medv_crea_salida(const char *ruta, opcTabla_t *o)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL || o == NULL) return s;
    dcpcapa_reinicia(&o->opcCapa);
    dcpcapa_activa_capa(s, &o->opcCapa);
    return s;
}

// A bar of variable length shows a text instead of a number, and which of the two texts depends on
// whether it has a second hook. Needs the text group loaded for variable lengths. The result is
// cut to tam.
void medv_texto_longitud(char *buffer, size_t tam, uint32_t longitud, BOOL longitudVariable, uint16_t p2)
{
    if (buffer == NULL || tam == 0) return;
    if (longitudVariable)
        snprintf(buffer, tam, "%s", TEXTO(p2 == 0 ? 10 : 11));
    else
        snprintf(buffer, tam, "%u", (unsigned)longitud);
}

/* ---------------------------------------------------------------- the block */

namespace {

// First letter of a drawing's name and the letter that replaces it in the name of its block:
// drawing "V01" gives block "W01". A different letter keeps the block from overwriting the
// drawing's own plot file.
const char SIGUIENTE[][2] = {{'V', 'W'}, {'N', 'O'}, {'P', 'Q'}, {'C', 'D'}, {'M', 'N'}, {'E', 'F'}, {'A', 'B'}, {'S', 'T'}};

// Returns 0 for a letter not in the list, which medv_dibuja_filas takes as an invalid drawing
// name.
char letra_bloque(char c)
{
    for (const auto &p : SIGUIENTE)
        if (p[0] == c) return p[1];
    return 0;
}

// The weight text right-aligned so that its decimal point lies three digits left of xTexto.
void peso(vplan_salida_t *s, double valor, double xTexto, double y, const opcTabla_t *o)
{
    char t[48];
    snprintf(t, sizeof t, "%.2lf", valor);
    double tres = 0., decimales = 0.;
    vfont_longitud_digitos(3, o->alto2, o->letra, &tres);
    const char *punto = strchr(t, '.');
    if (punto != NULL) decimales = ancho(punto, o->alto2, o->ancho2, o->letra);
    // The text is right-aligned, so its right edge is shifted by the width of the decimals. For
    // 12.50 the edge lies at xTexto, less three digits, plus the width of ".50", which leaves the
    // point in the same place whatever the whole part.
    vplan_texto(s, t, xTexto - tres + decimales, y, 6, o->alto2, o->ancho2, 1, 0, o->letra);
}

}   // namespace

// Draws one block: the references at the left, a row per valid bar entry and the totals below,
// then writes the block's data to fichero for later assembly. rutaBloque, if given, must hold
// VELK_MAX_PATH characters and stays empty if the block is not drawn. The steels of the entries
// must have been marked before the columns were placed, or their weights would land on a
// neighbouring column.
BOOL medv_dibuja_filas(FILE *fichero, const char *dirBase, const char *nombreObra, obra_t *obra,
                       const char *nombreBaseDibujo, const filas_tabla_t *filas, opcTabla_t *o, BOOL numerosFijos,
                       const columnas_tabla_t *tabla, int32_t indiceTabla, medv_diametro_t funcDiametro,
                       medv_nombre_fpl_t funcNombre, char *rutaBloque)
{
    if (rutaBloque != NULL) rutaBloque[0] = '\0';
    // The column of a weight is computed from the steel's index, so a table laid out with another
    // number of distinct steels cannot be used.
    if (fichero == NULL || filas == NULL || o == NULL || tabla == NULL || tabla->col == NULL ||
        tabla->numCols != MEDV_COLS_FIJAS + DatMater.numAcerosDif) {
        ERROR_INTERNO();
        return FALSO;
    }
    const char *nombre = nombreBaseDibujo != NULL ? nombreBaseDibujo : "";
    const char letra = nombre[0] != '\0' ? letra_bloque(nombre[0]) : 0;
    // Names are limited to 8 characters. The totals are numbered in one byte, so steels x
    // (diameters + 1) may not pass 256: 4 steels allow up to 63 diameters.
    if (strlen(nombre) > 8 || letra == 0 || filas->numrefs <= 0 || filas->ref == NULL ||
        (int32_t)DatMater.numAcerosDif * (DatMater.numDiamsAbs + 1) > 256) {
        aviso_interno("Tabla de medici\xA2n del dibujo \"%.20s\": %s; no se dibuja", FALSO, nombre,
                      filas->numrefs <= 0 || filas->ref == NULL ? "sin referencias"
                      : letra == 0 || strlen(nombre) > 8   ? "nombre de dibujo no v\xA0lido"
                                                           : "demasiados tipos de acero y di\xA0metros");
        return FALSO;
    }
    medv_comprueba_entradas(filas->numEntradas, filas->entrada, nombre);   // the bad ones said once
    // Rows are numbered and counted over this list, so an entry left out leaves no gap in the
    // numbers or in the height.
    std::vector<const entrada_barra_t *> filasValidas;
    for (uint16_t i = 0; filas->entrada != NULL && i < filas->numEntradas; i++) {
        char motivo[120];
        if (medv_entrada_valida(&filas->entrada[i], motivo, sizeof motivo)) filasValidas.push_back(&filas->entrada[i]);
    }

    medv_inic_textos();
    const double h = o->alto2, paso = 1.2 * h, s = o->sepY, g = o->sepX;
    const columna_tabla_t *col = tabla->col;
    // Usable width of the references cell: from half a gap inside the left edge to x2.
    const double wr = col[0].x2 - g / 2;
    // the references in lines, joined by "="
    std::vector<std::string> lineas;
    // A reference joins the current line if the result still fits in wr, otherwise it starts a new
    // one. If "A=B" fits and "A=B=C" does not, the lines are "A=B" and "C". A reference wider than
    // the cell still gets its own line and is not split.
    for (int32_t i = 0; i < filas->numrefs; i++) {
        const std::string r = filas->ref[i] != NULL ? filas->ref[i] : "";
        if (!lineas.empty() && ancho((lineas.back() + "=" + r).c_str(), h, o->ancho2, o->letra) <= wr)
            lineas.back() += "=" + r;
        else
            lineas.push_back(r);
    }
    // the block's plot file
    char base[16];
    snprintf(base, sizeof base, "%c%s", letra, nombre + 1);
    char ruta[VELK_MAX_PATH];
    ruta[0] = '\0';
    if (funcNombre != NULL)
        funcNombre(dirBase, nombreObra, base, obra, ruta);
    else
        vplan_nombre_fichero_plano(dirBase, nombreObra, base, ruta);
    vplan_salida_t *sal = ruta[0] != '\0' ? medv_crea_salida(ruta, o) : NULL;
    if (sal == NULL) {
        medv_fin_textos();
        return FALSO;
    }
    // A single reference may be split over several lines. This first call, with FALSO, just counts
    // them, because the height must be known before drawing; the same call with CIERTO draws them
    // further down.
    const int32_t r = filas->numrefs == 1
                          ? medv_texto_en_lineas(sal, filas->ref[0] != NULL ? filas->ref[0] : "", wr, 0, 0, o, FALSO)
                          : (int32_t)lineas.size();
    // Rows of totals: one for a single reference; with several, a second one holds the total
    // multiplied by their number.
    const int32_t T = filas->numrefs == 1 ? 1 : 2;
    // The taller of the two sides sets the height. With 5 bars and 3 references the right side
    // needs 7 rows plus s.
    const double hb = std::max(r * paso, ((double)filasValidas.size() + T) * paso + s);
    // frame
    int32_t ultima = 0;
    vplan_linea(sal, 0, 0, 0, hb);
    for (int32_t c = 0; c < tabla->numCols; c++) {
        if (!col[c].existe) continue;
        // The lines of columns 1 to 7 stop above the totals, leaving room there for the label;
        // column 0, the total length and the steels run down to the bottom.
        const double y0 = c >= 1 && c <= 7 ? T * paso + s / 2 : 0.;
        vplan_linea(sal, col[c].x2 + g / 2, y0, col[c].x2 + g / 2, hb);
        ultima = c;
    }
    // Starts at the line of column 0, so the references cell stays undivided over the full height.
    vplan_linea(sal, col[0].x2 + g / 2, T * paso + s / 2, col[ultima].x2 + g / 2, T * paso + s / 2);
    // references
    const double xr = (col[0].x2 + g / 2) / 2;
    if (filas->numrefs == 1)
        medv_texto_en_lineas(sal, filas->ref[0] != NULL ? filas->ref[0] : "", wr, xr, hb - 0.6 * h, o, CIERTO);
    else
        for (size_t j = 0; j < lineas.size(); j++)
            vplan_texto(sal, lineas[j].c_str(), xr, hb - (j + 0.5) * paso, 5, h, o->ancho2, 1, 0, o->letra);
    // rows
    std::vector<BOOL> usado(DatMater.numDiamsAbs, FALSO);
    char t[64];
    for (size_t i = 0; i < filasValidas.size(); i++) {
        const entrada_barra_t &e = *filasValidas[i];
        const double y = hb - (i + 0.5) * paso;
        const acero_t &a = DatMater.acero[e.indAcero];
        // With a job at hand the callback may replace the diameter of the series; if it answers
        // NULL, the one of the series is used.
        const diametro_t *d = obra != NULL && funcDiametro != NULL ? static_cast<const diametro_t *>(funcDiametro(obra, &e))
                                                                   : &DatMater.serie[a.serie].diam[e.indDiam];
        if (d == NULL) d = &DatMater.serie[a.serie].diam[e.indDiam];
        // Marked from the series, not from the replaced diameter; it decides which foot rows are
        // listed for this block.
        usado[DatMater.serie[a.serie].diam[e.indDiam].indDiamAbs] = CIERTO;
        if (numerosFijos) {
            snprintf(t, sizeof t, "%d", (int)(i + 1));
            vplan_texto(sal, t, col[1].xTexto, y, 6, h, o->ancho2, 1, 0, o->letra);
        } else {
            // The number goes in as a field holding the position within the block, not as final
            // text, so that it can be resolved when the block is placed.
            snprintf(t, sizeof t, "[%d]", (int)(i + 1));
            vplan_texto_con_campo(sal, t, col[1].xTexto, y, 6, h, o->ancho2, 1, 0, -1);
        }
        vplan_texto(sal, d->nombre != NULL ? d->nombre : "", col[2].x1, y, 4, h, o->ancho2, 1, 0, o->letra);
        snprintf(t, sizeof t, "%u", (unsigned)e.numBarras);
        vplan_texto(sal, t, col[3].xTexto, y, 6, h, o->ancho2, 1, 0, o->letra);
        // Without hooks columns 4 to 6 stay blank. With them, a hook of length 0 is left blank but
        // the straight length is still written.
        if (col[4].existe && e.p1 != MEDV_SIN_PATILLA) {
            if (e.p1 != 0) {
                snprintf(t, sizeof t, "%u", (unsigned)e.p1);
                vplan_texto(sal, t, col[4].xTexto, y, 6, h, o->ancho2, 1, 0, o->letra);
            }
            medv_texto_longitud(t, sizeof t, e.lrecta, e.longitudVariable, e.p2);
            vplan_texto(sal, t, col[5].xTexto, y, 6, h, o->ancho2, 1, 0, o->letra);
            if (e.p2 != 0) {
                snprintf(t, sizeof t, "%u", (unsigned)e.p2);
                vplan_texto(sal, t, col[6].xTexto, y, 6, h, o->ancho2, 1, 0, o->letra);
            }
        }
        const uint32_t L = medv_longitud_barra(&e);
        medv_texto_longitud(t, sizeof t, L, e.longitudVariable, e.p2);
        vplan_texto(sal, t, col[7].xTexto, y, 6, h, o->ancho2, 1, 0, o->letra);
        // Multiplied in 64 bits, since a long bar times a large count could pass 32 bits.
        snprintf(t, sizeof t, "%llu", (unsigned long long)L * e.numBarras);
        vplan_texto(sal, t, col[8].xTexto, y, 6, h, o->ancho2, 1, 0, o->letra);
        // The distinct steel depends on the diameter too, hence the index by e.indDiam, the same
        // mapping medv_marca_aceros uses.
        const int32_t c = MEDV_COLS_FIJAS + a.indAceroDif[e.indDiam];
        peso(sal, medv_peso_entrada(&e, o->pesoEspecifico, obra, funcDiametro), col[c].xTexto, y, o);
    }
    // the values the foot sums, then the totals and their label
    double *m = medv_pesos_por_diametro(filas->numEntradas, filas->entrada, obra, o->pesoEspecifico, filas->merma,
                                        funcDiametro);
    const int32_t G = DatMater.numAcerosDif, D = DatMater.numDiamsAbs;
    // Recorded multiplied by the number of references, zeros included. The number G * d + i must
    // match the fields medv_crea_piezas writes in the foot: with G = 2 and D = 3, diameter 1 of
    // steel 1 is total 3, and the grand totals are 6 and 7.
    for (int32_t i = 0; i < G; i++)
        for (int32_t d = 0; d <= D; d++) vplan_graba_total(sal, (BYTE)(G * d + i), filas->numrefs * m[d * G + i]);
    for (int32_t i = 0; i < G; i++) {
        const double total = m[D * G + i];
        if (total == 0.0) continue;
        // Since paso is 1.2 h, a single row of totals is centred at 0.6 h; with two, this one
        // rises to 1.8 h and the multiplied one takes 0.6 h.
        peso(sal, total, col[MEDV_COLS_FIJAS + i].xTexto, (T - 0.5) * paso, o);
        if (T == 2) peso(sal, filas->numrefs * total, col[MEDV_COLS_FIJAS + i].xTexto, 0.6 * h, o);
    }
    char merma[16] = "";
    // Whole percentages are written without decimals: 7.5 gives "7.5" and 7 gives "7". Without
    // waste the label has no percentage.
    if (filas->merma > 0)
        snprintf(merma, sizeof merma, filas->merma != std::floor(filas->merma) ? "%.1f" : "%.0f", filas->merma);
    if (filas->merma > 0)
        snprintf(t, sizeof t, "%s+%s%%:", TEXTO(7), merma);
    else
        snprintf(t, sizeof t, "%s:", TEXTO(7));
    vplan_texto(sal, t, col[8].x2, (T - 0.5) * paso, 6, h, o->ancho2, 1, 0, o->letra);
    if (T == 2) {
        snprintf(t, sizeof t, "(x%d):", (int)filas->numrefs);
        vplan_texto(sal, t, col[8].x2, 0.6 * h, 6, h, o->ancho2, 1, 0, o->letra);
    }
    vplan_cierra_salida(sal);
    mem_free(m);
    // the drawing data: the foot pieces of the diameters used
    std::vector<uint16_t> pies = {0};
    for (int32_t k = 0; k < D; k++)
        if (usado[k]) pies.push_back((uint16_t)(k + 1));
    pies.push_back((uint16_t)(D + 1));
    // The plot file is already closed at this point. If this write fails the function answers
    // FALSO, though rutaBloque still gets the path.
    const BOOL ok = tpl_graba_datos_dibujo(fichero, (int32_t)filasValidas.size(), indiceTabla, hb,
                                           (uint16_t)pies.size(), pies.data(), ruta);
    if (rutaBloque != NULL) snprintf(rutaBloque, VELK_MAX_PATH, "%s", ruta);
    medv_fin_textos();
    return ok;
}

// For rows that own their entries and references, both allocated. Must not be used on rows with
// lent arrays, like those of contgrup_tabla_barras. Counts and pointers are reset, so calling it
// twice does no harm.
void medv_libera_filas(filas_tabla_t *filas)
{
    if (filas == NULL) return;
    if (filas->entrada != NULL) mem_free(filas->entrada);
    for (int32_t i = 0; filas->ref != NULL && i < filas->numrefs; i++)
        if (filas->ref[i] != NULL) cad_libera(filas->ref[i]);
    if (filas->ref != NULL) mem_free(filas->ref);
    filas->entrada = NULL;
    filas->ref = NULL;
    filas->numEntradas = 0;
    filas->numrefs = 0;
}

// Draws one block from a plain list of bars with a single reference, so there is one row of
// totals, and with row numbers as fields. numTabla picks the columns in tablas, and numTabla +
// baseTablas is the index written to the drawing data. The caller must ensure that numTabla lies
// within tablas.
BOOL contgrup_tabla_barras(const char *dirBase, const char *nombreObra, obra_t *obra, const char *nombreBaseDibujo,
                           const char *referencia, FILE *fichero, const columnas_tabla_t *tablas, int32_t numTabla,
                           int32_t baseTablas, int32_t numBarrasMedi, entrada_barra_t *barrasMedi2, double merma,
                           medv_diametro_t funcDiametro, medv_nombre_fpl_t funcNombre)
{
    const char *nombre = nombreBaseDibujo != NULL ? nombreBaseDibujo : "";
    // The entry count is stored in 16 bits, so a longer list is refused rather than cut.
    if (tablas == NULL || numTabla < 0 || numBarrasMedi < 0 || numBarrasMedi > UINT16_MAX ||
        (numBarrasMedi > 0 && barrasMedi2 == NULL)) {
        aviso_interno("Tabla de medici\xA2n del dibujo \"%.20s\": tabla %d, %d barras; no se dibuja", FALSO, nombre,
                      (int)numTabla, (int)numBarrasMedi);
        return FALSO;
    }
    opcTabla_t *o = tabla_crea_opciones();
    filas_tabla_t f = {};
    f.numEntradas = (uint16_t)numBarrasMedi;
    f.entrada = numBarrasMedi > 0 ? barrasMedi2 : NULL;   // lent: the list stays the caller's
    char *ref[1] = {cad_duplica(referencia != NULL ? referencia : "")};
    f.numrefs = 1;
    f.ref = ref;
    f.merma = merma;
    const BOOL ok = medv_dibuja_filas(fichero, dirBase, nombreObra, obra, nombre, &f, o, FALSO, &tablas[numTabla],
                                      numTabla + baseTablas, funcDiametro, funcNombre, NULL);
    // Just the duplicated reference is released; the array holding it is local and the entries
    // belong to the caller.
    cad_libera(ref[0]);
    tabla_libera_opciones(o);
    return ok;
}

/* ---------------------------------------------------------------- the pieces */

namespace {

// A piece while it is being drawn: its open output and the path that is later copied into the
// table's record.
struct pieza_t {
    vplan_salida_t *s;
    char ruta[VELK_MAX_PATH];
};

BOOL abre_pieza(pieza_t &p, const char *formato, int32_t a, int32_t b, int32_t c, opcTabla_t *o, const char *dirBase,
                const char *nombreObra, obra_t *obra, medv_nombre_fpl_t funcNombre)
{
    char base[32];
    const int n = c < 0 ? snprintf(base, sizeof base, formato, (int)a, (int)b)
                        : snprintf(base, sizeof base, formato, (int)c, (int)a, (int)b);
    p.s = NULL;
    p.ruta[0] = '\0';
    if (n <= 0 || n > 8) return FALSO;   // never cut into another table's name
    if (funcNombre != NULL)
        funcNombre(dirBase, nombreObra, base, obra, p.ruta);
    else
        vplan_nombre_fichero_plano(dirBase, nombreObra, base, p.ruta);
    p.s = p.ruta[0] != '\0' ? medv_crea_salida(p.ruta, o) : NULL;
    return p.s != NULL;
}

// The vertical line of a shown column from y0 to y1.
void linea_columna(vplan_salida_t *s, const columnas_tabla_t *t, int32_t c, double y0, double y1, double g)
{
    if (c < t->numCols && t->col[c].existe) vplan_linea(s, t->col[c].x2 + g / 2, y0, t->col[c].x2 + g / 2, y1);
}

// The line left of column c: the previous shown column's, x = 0 for column 0.
double izquierda(const columnas_tabla_t *t, int32_t c, double g)
{
    for (int32_t k = c - 1; k >= 0; k--)
        if (t->col[k].existe) return t->col[k].x2 + g / 2;
    return 0.;
}

}   // namespace

// Draws the fixed pieces of one table, D + 5 files for D diameters, and appends a record of their
// paths and heights to lista. The columns must be placed already. On failure lista is left as it
// was and the partial record is released.
BOOL medv_crea_piezas(const columnas_tabla_t *t, int32_t numTabla, int32_t ordinalPeriferico, opcTabla_t *o,
                      const char *dirBase, const char *nombreObra, obra_t *obra, medv_nombre_fpl_t funcNombre,
                      lista_tablas_t *lista)
{
    if (t == NULL || t->col == NULL || o == NULL || lista == NULL || numTabla < 0 || ordinalPeriferico < 0) {
        ERROR_INTERNO();
        return FALSO;
    }
    // Tables are added in order, so the position in the list equals the table number.
    ASERTO_TEXTO(lista->numero == numTabla, "lista->numero == numTabla");
    const int32_t n = ordinalPeriferico + 1, nt = numTabla + 1;
    const int32_t D = DatMater.numDiamsAbs, G = DatMater.numAcerosDif;
    const double g = o->sepX, sy = o->sepY, h1 = o->alto1, h2 = o->alto2;
    // Each number has two digits in the file names, so 99 is the highest. The limit of 256 is the
    // one medv_dibuja_filas sets for its totals; both must agree, as they share the numbering.
    if (n > 99 || nt > 99 || D + 1 > 99 || G * (D + 1) > 256) {
        aviso_interno("Tabla de medici\xA2n %d del perif\x82rico %d: no cabe en los nombres de sus piezas", FALSO,
                      (int)nt, (int)n);
        return FALSO;
    }
    // Starts zeroed, so that the clean-up after a failure can tell which paths were set.
    tabla_medicion_t r = {};
    r.ancho = t->ancho;
    r.altoCabecera = 1.5 * sy + 2.4 * h1;
    // The same row height as paso in medv_dibuja_filas.
    r.altoFila = 1.2 * h2;
    r.altoSeparador = sy;
    // One opening line, one row per diameter and one row of totals.
    r.numPies = (uint16_t)(D + 2);
    r.altoPie = static_cast<double *>(mem_calloc(r.numPies, sizeof(double)));
    r.altoPie[0] = sy;
    for (int32_t d = 1; d <= D; d++) r.altoPie[d] = 1.2 * h2;
    r.altoPie[D + 1] = 1.2 * h2 + sy / 2;
    r.altoCierre = sy / 2;
    r.pie = static_cast<char **>(mem_calloc(r.numPies, sizeof(char *)));
    medv_inic_textos();
    BOOL ok = CIERTO;
    pieza_t p;
    // heading
    if ((ok = abre_pieza(p, "CABD%02d%02d", n, nt, -1, o, dirBase, nombreObra, obra, funcNombre))) {
        vplan_linea(p.s, 0, 0, 0, r.altoCabecera);
        vplan_linea(p.s, 0, sy / 2, t->ancho, sy / 2);
        vplan_linea(p.s, 0, r.altoCabecera, t->ancho, r.altoCabecera);
        for (int32_t c = 0; c < t->numCols; c++) {
            if (!t->col[c].existe) continue;
            linea_columna(p.s, t, c, 0, r.altoCabecera, g);
            const double x = (izquierda(t, c, g) + t->col[c].x2 + g / 2) / 2;
            // The heading has room for two lines of 1.2 h1. A single line is centred at 1.2 h1,
            // the middle of that space; two lines are centred at 1.8 h1 and 0.6 h1.
            if (t->col[c].texto2 < 0) {
                vplan_texto(p.s, titulo(t, c), x, sy + 1.2 * h1, 5, h1, o->ancho1, 1, 0, o->letra);
            } else {
                vplan_texto(p.s, titulo(t, c), x, sy + 1.8 * h1, 5, h1, o->ancho1, 1, 0, o->letra);
                vplan_texto(p.s, TEXTO(t->col[c].texto2), x, sy + 0.6 * h1, 5, h1, o->ancho1, 1, 0, o->letra);
            }
        }
        vplan_cierra_salida(p.s);
        r.cabecera = cad_duplica(p.ruta);
    }
    // separator and closing piece
    for (int k = 0; ok && k < 2; k++) {
        const double alto = k == 0 ? r.altoSeparador : r.altoCierre;
        if (!(ok = abre_pieza(p, k == 0 ? "SEPD%02d%02d" : "PIED%02d%02d", n, nt, -1, o, dirBase, nombreObra, obra,
                              funcNombre)))
            break;
        vplan_linea(p.s, 0, 0, 0, alto);
        vplan_linea(p.s, 0, k == 0 ? alto / 2 : 0, t->ancho, k == 0 ? alto / 2 : 0);
        // In the separator columns 1 to 7 have a line in the lower half alone: the upper half
        // continues the totals of the block above, where those columns have none.
        for (int32_t c = 0; c < t->numCols; c++)
            linea_columna(p.s, t, c, 0, c >= 1 && c <= 7 ? alto / 2 : alto, g);
        vplan_cierra_salida(p.s);
        (k == 0 ? r.separador : r.cierre) = cad_duplica(p.ruta);
    }
    // the foot: its first line, a row a diameter, the total row
    double wl = ancho((std::string(TEXTO(7)) + ":").c_str(), h2, o->ancho2, o->letra);
    for (int32_t d = 0; DatMater.diamAbs != NULL && d < D; d++) {
        const diam_abs_t &a = DatMater.diamAbs[d];
        if (a.serie < DatMater.numSeries && a.indDiam < DatMater.serie[a.serie].numDiams)
            wl = std::max(wl, ancho((std::string(DatMater.serie[a.serie].diam[a.indDiam].nombre) + ":").c_str(), h2,
                                    o->ancho2, o->letra));
    }
    // Foot piece k is the opening line for 0, the row of diameter k - 1 up to D, and the totals
    // for D + 1. The lists of foot pieces stored with the blocks use this same numbering.
    for (int32_t k = 0; ok && k <= D + 1; k++) {
        if (k == 0)
            ok = abre_pieza(p, "F00D%02d%02d", n, nt, -1, o, dirBase, nombreObra, obra, funcNombre);
        else if (k <= D)
            ok = abre_pieza(p, "F%02dD%02d%02d", n, nt, k, o, dirBase, nombreObra, obra, funcNombre);
        else
            ok = abre_pieza(p, "FIND%02d%02d", n, nt, -1, o, dirBase, nombreObra, obra, funcNombre);
        if (!ok) break;
        const double alto = r.altoPie[k];
        vplan_linea(p.s, 0, 0, 0, alto);
        // The line of column 0 begins at sy / 2, because below it the foot has no references cell.
        if (k == 0) {
            vplan_linea(p.s, 0, sy / 2, t->ancho, sy / 2);
            linea_columna(p.s, t, 0, sy / 2, alto, g);
        }
        if (k == D + 1) vplan_linea(p.s, 0, 0, t->ancho, 0);
        linea_columna(p.s, t, 8, 0, alto, g);
        for (int32_t i = 0; i < G; i++) linea_columna(p.s, t, MEDV_COLS_FIJAS + i, 0, alto, g);
        if (k >= 1) {
            // The totals row is sy / 2 taller, and its text rises by as much to keep clear of the
            // bottom line.
            const double y = k <= D ? 0.6 * h2 : sy / 2 + 0.6 * h2;
            std::string etiqueta;
            if (k <= D) {
                const diam_abs_t &a = DatMater.diamAbs[k - 1];
                etiqueta = std::string(DatMater.serie[a.serie].diam[a.indDiam].nombre) + ":";
            } else {
                etiqueta = std::string(TEXTO(7)) + ":";
            }
            vplan_texto(p.s, etiqueta.c_str(), t->col[8].x2 - wl, y, 4, h2, o->ancho2, 1, 0, o->letra);
            for (int32_t i = 0; i < G; i++) {
                if (!t->col[MEDV_COLS_FIJAS + i].existe) continue;
                char campo[32];
                // Refers to the total recorded under the same number by medv_dibuja_filas, where k
                // - 1 plays the part of d. The doubled % leaves the number format inside the
                // field: with G = 2, k = 2, i = 1 the text is "[E3M%.2lf]".
                snprintf(campo, sizeof campo, "[E%dM%%.2lf]", (int)(G * (k - 1) + i));
                vplan_texto_con_campo(p.s, campo, t->col[MEDV_COLS_FIJAS + i].xTexto, y, 6, h2, o->ancho2, 1, 0, -1);
            }
        }
        vplan_cierra_salida(p.s);
        r.pie[k] = cad_duplica(p.ruta);
    }
    medv_fin_textos();
    if (!ok) {
        aviso_interno("No se ha podido escribir la tabla de medici\xA2n %d del perif\x82rico %d", FALSO, (int)nt,
                      (int)n);
        if (r.cabecera != NULL) cad_libera(r.cabecera);
        if (r.separador != NULL) cad_libera(r.separador);
        if (r.cierre != NULL) cad_libera(r.cierre);
        for (uint16_t k = 0; k < r.numPies; k++)
            if (r.pie[k] != NULL) cad_libera(r.pie[k]);
        mem_free(r.pie);
        mem_free(r.altoPie);
        return FALSO;
    }
    lista->tabla = static_cast<tabla_medicion_t *>(
        mem_realloc(lista->tabla, (size_t)(lista->numero + 1) * sizeof(tabla_medicion_t)));
    // The record is copied whole, so its paths and arrays now belong to the list and must not be
    // freed here.
    lista->tabla[lista->numero++] = r;
    return CIERTO;
}

/* ---------------------------------------------------------------- a table of a run */

BOOL medv_crea_tabla(const char *dirBase, const char *nombreObra, obra_t *obra, int32_t numTabla,
                     int32_t ordinalPeriferico, int16_t grupo, int16_t numGrupos, BOOL conPilares, BOOL conPlantas,
                     double anchoNombrePlantas, opcTabla_t *o, columnas_tabla_t **tablas, lista_tablas_t *lista,
                     fncPlanos *f)
{
    ASERTO_PUNTERO(f);
    if (f == NULL || o == NULL || tablas == NULL || lista == NULL || numTabla < 0) return FALSO;
    *tablas = static_cast<columnas_tabla_t *>(mem_realloc(*tablas, (size_t)(numTabla + 1) * sizeof(columnas_tabla_t)));
    columnas_tabla_t *t = &(*tablas)[numTabla];
    *t = columnas_tabla_t{};
    medv_columnas_iniciales(t, FALSO);
    double w0 = 0.;
    int16_t reales = FALSO;
    // A negative group means no frame names to measure; w0 then comes from the floor names or
    // stays 0.
    if (grupo >= 0) {
        ASERTO_TEXTO(grupo <= numGrupos, "grupo >= 0 && grupo <= numGrupos");
        if (grupo <= numGrupos && FNCPLANO_SLOT(f, fncPilares, pil_lee_porticos_reales))
            reales = f->fncPilares->pil_lee_porticos_reales(obra, grupo, o->alto2, o->ancho2, o->letra, &w0);
    }
    // Both kinds of names share column 0, so the wider one counts.
    if (conPlantas) w0 = std::max(w0, std::max(anchoNombrePlantas, 0.));
    // Marks the steels in use, from the job or, without one, from the other callback. It must come
    // before medv_coloca_columnas; with neither slot filled the steel columns stay hidden.
    if (obra != NULL) {
        if (FNCPLANO_SLOT(f, fncMediciones, medv_existen_aceros_obra)) {
            pln_aceros_de_armaduras_predeterminadas_t aceros = NULL;
            if (conPlantas && FNCPLANO_SLOT(f, fncPlantas, pln_aceros_de_armaduras_predeterminadas))
                aceros = f->fncPlantas->pln_aceros_de_armaduras_predeterminadas;
            f->fncMediciones->medv_existen_aceros_obra(t, obra, reales, (int16_t)conPilares, (int16_t)conPlantas,
                                                        aceros);
        }
    } else if (FNCPLANO_SLOT(f, fncMediciones, medv_existen_aceros_sin_obra)) {
        f->fncMediciones->medv_existen_aceros_sin_obra(t);
    }
    medv_coloca_columnas(t, w0, o);
    return medv_crea_piezas(t, numTabla, ordinalPeriferico, o, dirBase, nombreObra, obra, NULL, lista);
}

// numTablas must not exceed the number of tables created, since the columns of each are released
// before the array itself.
void medv_libera_tablas(columnas_tabla_t *tablas, int32_t numTablas)
{
    if (tablas == NULL) return;
    for (int32_t i = 0; i < numTablas; i++) medv_libera_columnas(&tablas[i]);
    mem_free(tablas);
}
