// tabmedgr.cpp - the quantities tables of the job's groups (see tabmedgr.h).
#define MODULO_FUENTE "tabmedgr (TRABEX)"
#include "tabmedgr.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dlgscrol.h"
#include "dlginfo.h"
#include "lsttrab.h"
#include "medivig.h"
#include "obranom.h"
#include "obragrup.h"
#include "obrapath.h"
#include "velkdir.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#include "velkmsg.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define CATALOGO "/usr/VELK/BRALDEN/UNIDIR"
#define CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"

// Each name is an offset that texto() adds to TABMEDGR_TEXTOS, so the order here must be the order
// of the texts in the catalogue. An entry put in the middle would shift the text of each one after
// it.
enum {
    T_TITULO, T_SUPERFICIE, T_ELEMENTO, T_AREA, T_VOLUMEN, T_ACERO, T_FORJADOS, T_LOSAS, T_UNI, T_RETI, T_VIGAS,
    T_PILARES, T_PLACAS, T_PERNOS, T_TOTAL, T_RATIO, T_TOTAL_OBRA, T_NINGUNA, T_BLOQUES, T_MEDICION_VIEJA
};
#define TEXTO_LATERAL_VIGAS 2966   // U: the beams' side-area row of the drawn table

// The text is copied into a string, so a caller can hold several of them at once, or free nothing,
// whatever msg_texto does with its own storage.
static std::string texto(int k) { return msg_texto(CATALOGO, (uint16_t)(TABMEDGR_TEXTOS + k)); }

// Rounded for display: areas and volumes to 0.01, steel to units; a value
// at or below its threshold is 0.
static double redondea(double v, int col)
{
    // col is the table column: 1 area, 2 volume, 3 steel. The threshold lies below the rounding
    // step, so a small value can pass it and still round to 0: an area of 0.003 gives floor(0.3 +
    // 0.5) / 100 = 0. Negative values give 0 too.
    const double umbral = col == 1 ? 0.00005 : col == 2 ? 0.000005 : 0.005;
    if (v <= umbral) return 0;
    // For areas and volumes 12.346 becomes floor(1234.6 + 0.5) / 100 = 12.35; for steel 87.6
    // becomes 88.
    const double f = col == 3 ? 1 : 100;
    return std::floor(v * f + 0.5) / f;
}

// Cell 0 is the label and cells 1 to 3 are area, volume and steel, already formatted. An empty
// cell means there is no value to show.
typedef struct {
    std::string celda[4];
} fila_t;

// total is indexed like the cells, so entries 1 to 3 are used and entry 0 is not. It has no
// initializer of its own: create the table with {} or fila() adds to garbage.
typedef struct {
    std::vector<fila_t> filas;
    double total[4];
} tabla_t;

// A row: values of one floor, times m (m >= 2 writes "m x " before them).
static void fila(tabla_t *t, const std::string &etiqueta, const double *v, int m, BOOL siempre)
{
    fila_t f;
    f.celda[0] = etiqueta;
    BOOL alguno = FALSO;
    for (int c = 1; c <= 3; c++) {
        // A NULL v gives a row with its label alone, used as a heading over per-floor rows. It has
        // no values, so it is kept only when siempre is set.
        if (v == NULL) continue;
        const double r = redondea(v[c - 1], c);
        // A value that rounds to 0 leaves its cell empty and adds nothing to the total.
        if (r <= 0) continue;
        alguno = CIERTO;
        char b[64];
        char pref[16] = "";
        if (m >= 2) snprintf(pref, sizeof pref, "%d x ", m);
        snprintf(b, sizeof b, "%s%.*f", pref, c == 3 ? 0 : 2, r);
        f.celda[c] = b;
        // The total takes the rounded value, so it agrees with what the reader can add up from the
        // rows: "3 x 12.35" adds 37.05, although three times the unrounded 12.346 would be 37.04.
        // An m below 1 counts once.
        t->total[c] += (m >= 1 ? m : 1) * r;
    }
    // A row whose three values are all empty is dropped unless the caller asked for it with
    // siempre.
    if (alguno || siempre) t->filas.push_back(f);
}

// The floors' rows (one, or the kinds under a steel-only row when the
// floors are of several kinds) and the beams' row, each m times.
static void filas_forjados_y_vigas(tabla_t *t, const mediRepl_t *r, int m)
{
    // The steel of the floors is one figure for the three kinds together, so the kinds carry 0 in
    // the steel column and kg_acero_losas is placed in a row of its own or in the single floors'
    // row.
    const double losas[3] = {r->superficie_losas, r->volumen_losas, 0};
    const double uni[3] = {r->superficie_unidireccional, r->volumen_unidireccional, 0};
    const double reti[3] = {r->superficie_reticular, r->volumen_reticular, 0};
    int clases = 0;
    // A kind counts as present when its area or its volume passes the same thresholds as in
    // redondea().
    for (const double *v : {losas, uni, reti})
        if (v[0] > 0.00005 || v[1] > 0.000005) clases++;
    // With one kind present the sum of the three is in effect that kind's value, and its steel can
    // share the row. With none present no floors' row is written.
    if (clases == 1) {
        const double s[3] = {losas[0] + uni[0] + reti[0], losas[1] + uni[1] + reti[1], r->kg_acero_losas};
        fila(t, texto(T_FORJADOS), s, m, FALSO);
    } else if (clases > 1) {
        const double acero[3] = {0, 0, r->kg_acero_losas};
        // The row is forced because it also serves as the heading of the kinds below it, even when
        // the steel is 0.
        fila(t, texto(T_FORJADOS), acero, m, CIERTO);
        fila(t, texto(T_LOSAS), losas, m, FALSO);
        fila(t, texto(T_UNI), uni, m, FALSO);
        fila(t, texto(T_RETI), reti, m, FALSO);
    }
    const double vigas[3] = {r->superficie_vigas, r->volumen_vigas, r->kg_acero_vigas};
    fila(t, texto(T_VIGAS), vigas, m, FALSO);
}

// Fills the rows of a listed table for n equal floors. Floors and beams are held per floor and
// written as "n x value"; columns, plates and bolts are held floor by floor and are summed here
// into one row.
static void tabla_de(tabla_t *t, const mediRepl_t *r, int n, BOOL grupoReal)
{
    const int m = n;
    filas_forjados_y_vigas(t, r, m);
    if (grupoReal && r->superficie_pilares != NULL) {
        double p[3] = {0, 0, 0};
        for (int k = 0; k < n; k++) {
            p[0] += r->superficie_pilares[k];
            p[1] += r->volumen_pilares[k];
            p[2] += r->kg_acero_pilares[k];
        }
        // The sum already covers the n floors, so it goes in with m = 1; passing n would count the
        // floors twice. The row stays even when its values are 0.
        fila(t, texto(T_PILARES), p, 1, CIERTO);
    }
    double placas[3] = {0, 0, 0}, pernos[3] = {0, 0, 0};
    for (int k = 0; k < n && r->kg_acero_placas != NULL; k++) {
        placas[2] += r->kg_acero_placas[k];
        pernos[2] += r->kg_acero_pernos[k];
    }
    // Without plates or bolts the sums are 0 and these two rows vanish.
    fila(t, texto(T_PLACAS), placas, 1, FALSO);
    fila(t, texto(T_PERNOS), pernos, 1, FALSO);
}

// Writes one table as a single block: title line, heading, rows of tabla_de(), total, ratio per m2
// and, if there are any, the blocks' line. n is the number of floors the record stands for, and
// grupoReal is false for the foundation, which gets no columns' row.
static void escribe_tabla(listado_t *l, const std::string &titulo, const mediRepl_t *r, int n, BOOL grupoReal)
{
    tabla_t t{};
    tabla_de(&t, r, n, grupoReal);
    char sub[120];
    if (n >= 2) snprintf(sub, sizeof sub, " - %s: %.2f m2 x %d", texto(T_SUPERFICIE).c_str(), redondea(r->superficie_total, 1), n);
    else snprintf(sub, sizeof sub, " - %s: %.2f m2", texto(T_SUPERFICIE).c_str(), redondea(r->superficie_total, 1));
    vlist_inicia_bloque(l);   // a table is never split between pages
    vlist_dos_textos(l, titulo.c_str(), sub);
    const uint16_t nf = (uint16_t)(t.filas.size() + 3);
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 2, 1, 0);
    const int cab[4] = {T_ELEMENTO, T_AREA, T_VOLUMEN, T_ACERO};
    for (uint16_t c = 0; c < 4; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, c, 0, texto(cab[c]).c_str());
    for (uint16_t i = 0; i < t.filas.size(); i++)
        for (uint16_t c = 0; c < 4; c++)
            vlist_celda_texto(l, c == 0 ? VELKLIST_IZQUIERDA : VELKLIST_DERECHA, (uint16_t)(i + 1), c, 0,
                              t.filas[i].celda[c].c_str());
    // The totals cover n floors, so the ratio divides by the area of n floors. Without area the
    // ratio is written as 0 rather than divided by zero.
    const double plantas = n * r->superficie_total;
    for (int k = 0; k < 2; k++) {
        const uint16_t f = (uint16_t)(nf - 2 + k);
        vlist_celda_texto(l, VELKLIST_DERECHA, f, 0, 0, texto(k == 0 ? T_TOTAL : T_RATIO).c_str());
        for (uint16_t c = 1; c <= 3; c++) {
            const double v = k == 0 ? t.total[c] : plantas > 0 ? t.total[c] / plantas : 0;
            // The total has the decimals of the rows, 2 and 0 for steel; the ratio has one or two
            // more, 3 and 2 for steel, since its values are much smaller.
            vlist_celda_printf(l, VELKLIST_DERECHA, f, c, 0, "%.*f", k == 0 ? (c == 3 ? 0 : 2) : (c == 3 ? 2 : 3), v);
        }
    }
    // Rule f runs above line f, so these are the two edges of the heading, the tops of the total
    // and the ratio, and the bottom of the table.
    for (uint16_t f : {(uint16_t)0, (uint16_t)1, (uint16_t)(nf - 2), (uint16_t)(nf - 1), nf})
        vlist_linea_horizontal_completa(l, f);
    for (uint16_t c = 0; c <= 4; c++) vlist_linea_vertical_completa(l, c);
    vlist_termina_tabla(l);
    const int32_t bl[3] = {r->bloques_reticular_perdido, r->bloques_completos_reticular_recuperable,
                           r->bloques_parciales_reticular_recuperable};
    if (bl[0] != 0 || bl[1] != 0 || bl[2] != 0) {
        char b[200];
        // The catalogue text is the format itself and must hold three integer conversions, in the
        // order lost, whole recoverable, partial recoverable.
        snprintf(b, sizeof b, texto(T_BLOQUES).c_str(), (int)bl[0], (int)bl[1], (int)bl[2]);
        vlist_escribe_linea(l, b);
    }
    vlist_termina_bloque(l);
}

// The fields of one floor summed into the total, with the column whose
// rounding each takes.
typedef struct {
    double mediRepl_t::*campo;
    int columna;
} campo_t;
// suma() adds only the fields listed here, so a new per-floor field of mediRepl_t stays 0 in the
// job's total until it has an entry. Columns, plates and bolts are arrays and are summed apart.
static const campo_t CAMPOS[] = {
    {&mediRepl_t::superficie_total, 1},          {&mediRepl_t::superficie_vigas, 1},
    {&mediRepl_t::superficie_lateral_vigas, 1},  {&mediRepl_t::superficie_losas, 1},
    {&mediRepl_t::superficie_unidireccional, 1}, {&mediRepl_t::superficie_reticular, 1},
    {&mediRepl_t::volumen_vigas, 2},             {&mediRepl_t::volumen_losas, 2},
    {&mediRepl_t::volumen_unidireccional, 2},    {&mediRepl_t::volumen_reticular, 2},
    {&mediRepl_t::kg_acero_vigas, 3},            {&mediRepl_t::kg_acero_losas, 3},
};

// The total of the groups of the range: one floor, the per-floor arrays summed.
static mediRepl_t suma(const mediRepl_t *rec, int16_t primero, int16_t ultimo, std::vector<double> *arrays)
{
    // Starts from zeros and null pointers. The sums of the arrays go to the caller's vector, in
    // the order column area, column volume, column steel, plates, bolts, because the record itself
    // only points to such values.
    mediRepl_t t{};
    arrays->assign(5, 0);
    for (int16_t g = primero; g <= ultimo; g++) {
        const mediRepl_t &r = rec[g];
        const int n = r.numPlantasGrupo;
        // Each value is rounded before it is multiplied, as in fila(). A group of 3 floors of
        // 12.346 m2 and a foundation of 20 m2 give 3 * 12.35 + 20 = 57.05. The total area is
        // summed the same way, so the ratio per m2 still holds for the result.
        for (const campo_t &c : CAMPOS) t.*c.campo += n * redondea(r.*c.campo, c.columna);
        t.bloques_reticular_perdido += n * r.bloques_reticular_perdido;
        t.bloques_completos_reticular_recuperable += n * r.bloques_completos_reticular_recuperable;
        t.bloques_parciales_reticular_recuperable += n * r.bloques_parciales_reticular_recuperable;
        for (int k = 0; k < n; k++) {
            // Group 0 is the foundation; column values in its record are left out, as they are
            // from its own table.
            if (g != 0 && r.superficie_pilares != NULL) {
                (*arrays)[0] += redondea(r.superficie_pilares[k], 1);
                (*arrays)[1] += redondea(r.volumen_pilares[k], 2);
                (*arrays)[2] += redondea(r.kg_acero_pilares[k], 3);
            }
            if (r.kg_acero_placas != NULL) {
                (*arrays)[3] += redondea(r.kg_acero_placas[k], 3);
                (*arrays)[4] += redondea(r.kg_acero_pernos[k], 3);
            }
        }
    }
    t.calculado = 1;
    // The sums already include the number of floors of each group, so the result must pass as one
    // floor or the tables would multiply it again.
    t.numPlantasGrupo = 1;
    return t;
}

// Writes the tables on an open listing, which stays open for the caller. Mode 2 writes only the
// job's total, over all the groups whatever range was given; mode 1 writes a table per group and
// then the total of the range; any other mode writes the group tables alone. rec is indexed by
// group number, with the foundation at 0. The answer tells whether some group had area to list.
BOOL tabmedgr_escribe(listado_t *l, const mediRepl_t *rec, obra_t *obra, int16_t modo, int16_t primero,
                      int16_t ultimo)
{
    if (modo == 2) primero = 0, ultimo = (int16_t)obra->numGrupos;
    ASERTO(primero >= 0 && primero <= ultimo && ultimo <= (int16_t)obra->numGrupos);
    // The range is tested again after the assertion, so a bad one is refused even where ASERTO
    // lets the run go on.
    if (primero < 0 || primero > ultimo || ultimo > (int16_t)obra->numGrupos) return FALSO;
    BOOL listado = FALSO;
    for (int16_t g = primero; g <= ultimo; g++) {
        const mediRepl_t &r = rec[g];
        ASERTO(r.calculado);
        // A group not yet measured ends the run at once; tables of the groups before it are
        // already on the listing.
        if (!r.calculado) return FALSO;
        char *nombre = obra_nombre_grupo_o_cimentacion(obra, (uint16_t)g);
        // A group with practically no area gets no table and does not by itself make the listing
        // count as written.
        if (r.superficie_total >= 0.0001) {
            if (modo != 2) {
                if (g != 0 && g > primero) vlist_escribe_linea(l, "\n\n");
                escribe_tabla(l, nombre != NULL ? nombre : "", &r, r.numPlantasGrupo, g != 0);
            }
            listado = CIERTO;
        }
        if (nombre != NULL) cad_libera(nombre);
    }
    if ((modo == 1 || modo == 2) && listado) {
        std::vector<double> a;
        mediRepl_t t = suma(rec, primero, ultimo, &a);
        // The record needs arrays, so the five sums become arrays of one element each. They are
        // locals and t points to them, so they must live until escribe_tabla() has returned; n is
        // 1 there, so only element 0 is read.
        double sp = a[0], vp = a[1], kp = a[2], pl = a[3], pe = a[4];
        t.superficie_pilares = &sp, t.volumen_pilares = &vp, t.kg_acero_pilares = &kp;
        t.kg_acero_placas = &pl, t.kg_acero_pernos = &pe;
        if (modo != 2) vlist_escribe_linea(l, "\n\n");
        escribe_tabla(l, texto(T_TOTAL_OBRA), &t, 1, CIERTO);
    }
    return listado;
}

// Writes the tables to a work file, shows it in the scrolling dialog and deletes it afterwards. If
// the listing cannot be opened it shows nothing and answers FALSO.
BOOL tabmedgr_tablas(const mediRepl_t *rec, obra_t *obra, int16_t modo, int16_t primero, int16_t ultimo)
{
    const char *nombre = obra->nombre != NULL ? obra->nombre : "";
    char *fichero = lsttrab_crea(nombre, "TM");
    if (fichero == NULL) return FALSO;
    listado_t *l = vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO);
    BOOL listado = FALSO;
    if (l != NULL) {
        vlist_cabecera(l, msg_texto(CATALOGO, 512), msg_texto("/usr/VELK/Q8W/ENTPIL2", 951), obra->titulo_1,
                       obra->titulo_2, FALSO);
        vlist_pie_vacio(l);
        listado = tabmedgr_escribe(l, rec, obra, modo, primero, ultimo);
        // The listing is closed before the dialog below is given the file, so that its content is
        // complete on disk.
        vlist_cierra_listado(l);
    }
    if (listado) {
        char *titulo = cad_duplica(texto(T_TITULO).c_str());
        char *impresion = opath_fichero_tmp(nombre, msg_texto(CATALOGO_ENTORNO, 766));
        di_DlogEditScroll(titulo, NULL, fichero, impresion);
        if (impresion != NULL) cad_libera(impresion);
        if (titulo != NULL) cad_libera(titulo);
    } else if (l != NULL) {
        // The text goes through "%s" so that a percent sign in the catalogue is not taken as a
        // format.
        di_DlogInfo("%s", texto(T_NINGUNA).c_str());
    }
    // Deleted only after the dialog has returned, since the dialog works on this file.
    lsttrab_borra(fichero);
    return listado;
}

/* ---------------------------------------------------------------- drawn */

void tabmedgr_estilo_defecto(tabmedgr_estilo_t *e)
{
    // The character widths follow the heights at 0.8. In dibuja() hueco1 is the vertical gap added
    // to the bands of the table and hueco2 the horizontal gap between columns.
    e->altoTitulo = 0.0035, e->anchoTitulo = 0.8 * e->altoTitulo;
    e->altoCelda = 0.0025, e->anchoCelda = 0.8 * e->altoCelda;
    e->hueco1 = 0.001, e->hueco2 = 0.001;
    e->letra = 0;
}

// The rows of a drawn table: n floors from primeraPlanta (0: none), grupo
// 0 the foundation (no column rows).  Per-floor rows go top floor first.
static void tabla_dibujo(tabla_t *t, const mediRepl_t *r, int n, int grupo, obra_t *obra, int primeraPlanta)
{
    const int m = n;
    filas_forjados_y_vigas(t, r, m);
    // The side area goes in the area column, so it also enters the total and the ratio of the
    // drawn table; the listed table has no such row.
    const double lateral[3] = {r->superficie_lateral_vigas, 0, 0};
    fila(t, msg_texto(CATALOGO, TEXTO_LATERAL_VIGAS), lateral, m, FALSO);
    // k counts from 0 at the group's lowest floor: with primeraPlanta 4, k = 2 names floor 6. The
    // leading blank indents the name under its heading, and a floor without a name shows its
    // number.
    auto nombre_planta = [&](int k) {
        std::string e = " ";
        char *c = primeraPlanta > 0 ? obra_nombre_planta(obra, (uint16_t)(primeraPlanta + k)) : NULL;
        if (c != NULL) e += c, cad_libera(c);
        else e += std::to_string(primeraPlanta + k);
        return e;
    };
    if (grupo != 0 && r->superficie_pilares != NULL && r->volumen_pilares != NULL && r->kg_acero_pilares != NULL) {
        if (n >= 2) {
            // With several floors the label is a heading without values, and each floor has its
            // own row, kept even when it is 0.
            fila(t, texto(T_PILARES), NULL, 1, CIERTO);
            for (int k = n - 1; k >= 0; k--) {
                const double v[3] = {r->superficie_pilares[k], r->volumen_pilares[k], r->kg_acero_pilares[k]};
                fila(t, nombre_planta(k), v, 1, CIERTO);
            }
        } else {
            const double v[3] = {r->superficie_pilares[0], r->volumen_pilares[0], r->kg_acero_pilares[0]};
            fila(t, texto(T_PILARES), v, 1, CIERTO);
        }
    }
    if (r->kg_acero_placas != NULL && r->kg_acero_pernos != NULL) {
        // Tells whether some floor has plates or bolts that round to at least one unit, so that a
        // group without them gets no bare headings.
        BOOL hay = FALSO;
        for (int k = 0; k < n; k++)
            if (redondea(r->kg_acero_placas[k], 3) > 0 || redondea(r->kg_acero_pernos[k], 3) > 0) hay = CIERTO;
        if (hay && n == 1) {
            const double pl[3] = {0, 0, r->kg_acero_placas[0]}, pe[3] = {0, 0, r->kg_acero_pernos[0]};
            fila(t, texto(T_PLACAS), pl, 1, FALSO);
            fila(t, texto(T_PERNOS), pe, 1, FALSO);
        } else if (hay) {
            // Both headings are written as soon as either has steel, but here, unlike the columns,
            // floors whose value rounds to 0 are left out.
            for (const double *a : {r->kg_acero_placas, r->kg_acero_pernos}) {
                fila(t, texto(a == r->kg_acero_placas ? T_PLACAS : T_PERNOS), NULL, 1, CIERTO);
                for (int k = n - 1; k >= 0; k--) {
                    const double v[3] = {0, 0, a[k]};
                    fila(t, nombre_planta(k), v, 1, FALSO);
                }
            }
        }
    }
}

static double longitud(const std::string &s, double alto, double ancho, int16_t letra)
{
    // An empty text measures 0 without asking the font.
    double l = 0;
    if (!s.empty()) vfont_longitud_texto(s.c_str(), alto, ancho, letra, &l);
    return l;
}

// Draws the table: rows t (the total row, and the per-m2 row when
// conRatio, are added here), the title line and the blocks' foot.
static BOOL dibuja(tabla_t *t, const std::string &titulo, const mediRepl_t *r, int n, const char *fichero,
                   double *anchoOut, double *altoOut, const tabmedgr_estilo_t *estilo)
{
    tabmedgr_estilo_t e;
    if (estilo != NULL) e = *estilo;
    else tabmedgr_estilo_defecto(&e);
    const double ht = e.altoTitulo, hc = e.altoCelda, g1 = e.hueco1, g2 = e.hueco2;

    // Heading, body, total and per-m2 lines.
    std::vector<fila_t> lineas;
    fila_t cab;
    const int cabs[4] = {T_ELEMENTO, T_AREA, T_VOLUMEN, T_ACERO};
    for (int c = 0; c < 4; c++) cab.celda[c] = texto(cabs[c]);
    lineas.push_back(cab);
    for (const fila_t &f : t->filas) lineas.push_back(f);
    const double plantas = n * r->superficie_total;
    // Leaving the ratio line out when there is no area also keeps the division by plantas below
    // from meeting a zero.
    const int pies = plantas > 0 ? 2 : 1;   // no per-m2 row for a group of no area
    for (int k = 0; k < pies; k++) {
        fila_t f;
        f.celda[0] = texto(k == 0 ? T_TOTAL : T_RATIO);
        for (int c = 1; c <= 3; c++) {
            const double v = k == 0 ? t->total[c] : t->total[c] / plantas;
            char b[64];
            snprintf(b, sizeof b, "%.*f", k == 0 ? (c == 3 ? 0 : 2) : (c == 3 ? 2 : 3), v);
            f.celda[c] = b;
        }
        lineas.push_back(f);
    }
    // L is the heading, the body and the foot lines, so the body has L - 1 - pies lines. The
    // height, the rules and the text positions below all rest on this.
    const int L = (int)lineas.size();

    char sub[120];
    if (n >= 2) snprintf(sub, sizeof sub, "- %s: %.2f m2 x %d", texto(T_SUPERFICIE).c_str(), redondea(r->superficie_total, 1), n);
    else snprintf(sub, sizeof sub, "- %s: %.2f m2", texto(T_SUPERFICIE).c_str(), redondea(r->superficie_total, 1));
    const std::string cabecera = titulo + " " + sub;
    std::string pie;
    const int32_t bl[3] = {r->bloques_reticular_perdido, r->bloques_completos_reticular_recuperable,
                           r->bloques_parciales_reticular_recuperable};
    if (bl[0] != 0 || bl[1] != 0 || bl[2] != 0) {
        char b[200];
        snprintf(b, sizeof b, texto(T_BLOQUES).c_str(), (int)bl[0], (int)bl[1], (int)bl[2]);
        pie = b;
    }

    // Widths: each column's widest text, and its widest below the heading.
    double w[4] = {0, 0, 0, 0}, wc[4] = {0, 0, 0, 0};
    for (int i = 0; i < L; i++)
        for (int c = 0; c < 4; c++) {
            const double l = longitud(lineas[(size_t)i].celda[c], hc, e.anchoCelda, e.letra);
            if (l > w[c]) w[c] = l;
            if (i > 0 && l > wc[c]) wc[c] = l;
        }
    double W = w[0] + w[1] + w[2] + w[3] + 3 * g2;
    const double lt = longitud(cabecera, ht, e.anchoTitulo, e.letra);
    const double lp = longitud(pie, hc, e.anchoCelda, e.letra);
    const double minimo = lt > lp ? lt : lp;
    // When the title or the blocks' line is wider than the columns, the shortfall is shared
    // equally: 8 units missing widen each column by 2.
    if (W < minimo) {
        for (double &x : w) x += (minimo - W) / 4;
        W = minimo;
    }
    // The last gap is split into half a gap at each side of the table.
    W += g2;
    // From here wc is the offset in the column where the numbers are anchored. In a column 20 wide
    // whose widest number is 12 it is 16, which leaves 4 on the right and, for a number ending
    // there, 4 on the left. It must follow the widening above, as it uses the final w.
    for (int c = 0; c < 4; c++) wc[c] = (w[c] + wc[c]) / 2;
    const double banda = 1.2 * hc + g1;
    // Title band, heading band, body with one gap for all its lines, and a band per foot line.
    // With the default style, 5 body lines and 2 foot lines: 0.0052 + 0.004 + 0.016 + 0.008 =
    // 0.0332. The rules below go down by the same steps, so a change here must be made there too.
    double H = 1.2 * ht + g1 + banda + ((L - 1 - pies) * 1.2 * hc + g1) + pies * banda;
    if (!pie.empty()) H += banda;

    // The plot writer ends the program on a file it cannot open: try first.
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(fichero, sistema);
    FILE *prueba = fopen(sistema, "wb");
    if (prueba == NULL) return FALSO;
    fclose(prueba);
    vplan_salida_t *s = vplan_crea_salida_fpl(fichero);
    if (s == NULL) return FALSO;
    vplan_rectangulo(s, 0, 0, W, H);
    // Rules from the top: under the title, the heading, the body, each foot line.
    std::vector<double> reglas;
    double y = H - (1.2 * ht + g1);
    reglas.push_back(y);
    y -= banda;
    reglas.push_back(y);
    y -= (L - 1 - pies) * 1.2 * hc + g1;
    reglas.push_back(y);
    // The rectangle closes the bottom, so there is one rule fewer than foot lines, plus one above
    // the blocks' line when there is one.
    for (int k = 0; k < pies - 1 + (pie.empty() ? 0 : 1); k++) {
        y -= banda;
        reglas.push_back(y);
    }
    for (double yr : reglas) vplan_linea_horizontal(s, 0, yr, W);
    // The blocks' line runs across the whole width, so the column rules stop above it; at the top
    // they stop under the title.
    const double yFondo = pie.empty() ? 0 : banda;
    double x = g2 / 2;
    double xc[4];
    for (int c = 0; c < 4; c++) {
        xc[c] = x;
        x += w[c] + g2;
        if (c < 3) vplan_linea_vertical(s, x - g2 / 2, reglas[0], yFondo);
    }
    vplan_texto(s, cabecera.c_str(), W / 2, H - (0.6 * ht + g1 / 2), 5, ht, e.anchoTitulo, 1, 0, e.letra);
    y = reglas[0];
    for (int i = 0; i < L; i++) {
        const BOOL piePie = i >= L - pies;
        if (i == 0 || i == 1 || piePie) y -= g1 / 2;
        // Half a line down brings y to the middle of the line, where its texts are placed; the
        // other half is taken off after the cells.
        y -= 0.6 * hc;
        for (int c = 0; c < 4; c++) {
            const std::string &txt = lineas[(size_t)i].celda[c];
            if (txt.empty()) continue;
            // Headings are placed at the middle of the column, foot labels at its right edge, body
            // labels at its left edge and numbers at wc.
            if (i == 0) vplan_texto(s, txt.c_str(), xc[c] + w[c] / 2, y, 5, hc, e.anchoCelda, 1, 0, e.letra);
            else if (c == 0 && piePie) vplan_texto(s, txt.c_str(), xc[c] + w[c], y, 6, hc, e.anchoCelda, 1, 0, e.letra);
            else if (c == 0) vplan_texto(s, txt.c_str(), xc[c], y, 4, hc, e.anchoCelda, 1, 0, e.letra);
            else vplan_texto(s, txt.c_str(), xc[c] + wc[c], y, 15, hc, e.anchoCelda, 1, 0, e.letra);
        }
        y -= 0.6 * hc;
        if (i == 0 || piePie) y -= g1 / 2;
    }
    if (!pie.empty()) vplan_texto(s, pie.c_str(), W / 2, 0.6 * hc + g1 / 2, 5, hc, e.anchoCelda, 1, 0, e.letra);
    vplan_cierra_salida(s);
    // The size is handed back only after the plot is written; on failure the caller's variables
    // keep their values.
    if (anchoOut != NULL) *anchoOut = W;
    if (altoOut != NULL) *altoOut = H;
    return CIERTO;
}

BOOL tabmedgr_dibuja_grupo(const mediRepl_t *r, int16_t grupo, obra_t *obra, const char *fichero, double *ancho,
                           double *alto, const tabmedgr_estilo_t *estilo)
{
    // A missing argument, an unmeasured record or a group out of range is refused without a
    // message.
    if (r == NULL || obra == NULL || fichero == NULL || !r->calculado || grupo < 0 ||
        grupo > (int16_t)obra->numGrupos)
        return FALSO;
    char *nombre = obra_nombre_grupo_o_cimentacion(obra, (uint16_t)grupo);
    const std::string titulo = nombre != NULL ? nombre : "";
    if (nombre != NULL) cad_libera(nombre);
    // Groups are numbered from 1 and the array from 0, so group 3 is grupo[2]; the foundation
    // counts as one floor.
    const int n = grupo == 0 ? 1 : obra->grupo[grupo - 1].numPlantas;
    // The drawing loops over n floors of the record's per-floor arrays, so a record made for
    // another number of floors must not get past this point.
    if (r->numPlantasGrupo != n) {
        // measured before the job's floors changed
        di_DlogInfo(texto(T_MEDICION_VIEJA).c_str(), titulo.c_str());
        return FALSO;
    }
    tabla_t t{};
    tabla_dibujo(&t, r, n, grupo, obra, grupo == 0 ? 0 : obra_primera_planta_grupo(obra, (uint16_t)grupo));
    return dibuja(&t, titulo, r, n, fichero, ancho, alto, estilo);
}

BOOL tabmedgr_dibuja_planta(const mediRepl_t *r, int16_t planta, obra_t *obra, const char *fichero, double *ancho,
                            double *alto, const tabmedgr_estilo_t *estilo)
{
    if (r == NULL || obra == NULL || fichero == NULL || !r->calculado || planta < 0 ||
        planta > (int16_t)obra->numPlantas)
        return FALSO;
    char *nombre = planta == 0 ? obra_nombre_cimentacion(obra) : obra_nombre_planta(obra, (uint16_t)planta);
    const std::string titulo = nombre != NULL ? nombre : "";
    if (nombre != NULL) cad_libera(nombre);
    // Takes a record measured for a single floor; a whole group's record would put the sums of
    // several floors under one floor's name.
    if (r->numPlantasGrupo != 1) {
        di_DlogInfo(texto(T_MEDICION_VIEJA).c_str(), titulo.c_str());
        return FALSO;
    }
    tabla_t t{};
    // The -1 stands in for a group number: tabla_dibujo() only asks whether it is 0, and any other
    // value lets the columns' row appear.
    tabla_dibujo(&t, r, 1, planta == 0 ? 0 : -1, obra, planta);
    return dibuja(&t, titulo, r, 1, fichero, ancho, alto, estilo);
}
