// lstarfce.cpp - the bar listing and the weight of joist-floor negative
// reinforcement (see lstarfce.h).
#include "lstarfce.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "alialvpl.h"
#include "armserv.h"
#include "bararmfo.h"
#include "datmater.h"
#include "fila.h"
#include "lectarm.h"
#include "lsttrab.h"
#include "obra.h"
#include "obramat.h"
#include "opfichar.h"
#include "planta.h"
#include "plantarm.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "lstarfce"

// Offset that marks a hook code with hooks at both ends: the code is then this offset plus the
// hook length in cm. A code up to this value is the length of a single hook, so hook lengths must
// stay below it for the two ranges not to mix.
#define CODIGO_DOS_PATILLAS 10000

// Texts of the listings catalog.
enum {
    // Several of these texts are used as printf formats, so the catalog entry must keep its
    // conversions: T_SUBTOTAL and T_TOTAL_LONGITUD receive one double, T_PESO two (waste in
    // percent, then kilograms) and T_CON_PATILLAS three (straight part, hook, total length).
    T_SUBTITULO = 87,
    T_TITULO = 93,
    T_TITULO_ALVEOPLACAS = 102,
    T_SIN_ALVEOPLACAS = 106,
    T_LONGITUD = 94,
    T_DIAMETROS = 95,
    T_CON_PATILLAS = 96,
    T_SUBTOTAL = 97,
    T_TOTAL_LONGITUD = 98,
    T_PESO = 99,
    T_RESUMEN = 100,
    T_TOTAL_OBRA = 101,
    T_TODOS_DIAMETROS = 104,
    T_OPCIONES = 105,
    T_SIN_ARMADO = 107,
    T_TOTAL_PARCIAL_TITULO = 108,
    T_TOTAL_PARCIAL = 109,
};

static const char *texto(uint16_t n) { return msg_texto(LSTARFCE_CATALOGO, n); }

/* ---------------------------------------------------------------- summaries */

typedef std::pair<int16_t, int> clave_t;   // length, hook class

// Accumulates bars by length and hook class. The map sorts by length first, so all entries of one
// length come out together, which lstarfce_tabla relies on. The entries are copies held by value,
// so the alignments they came from may be freed before the summary is read.
struct lstarfce_resumen_t {
    std::map<clave_t, std::vector<longdiamcant_t>> tramos;   // each run of one length and class, in order
    // Points into the vectors of tramos, so an insertion can leave these pointers dangling;
    // orden_valido must be cleared whenever an entry is inserted.
    std::vector<const longdiamcant_t *> orden;               // every entry in order, rebuilt on demand
    bool orden_valido = true;
};

// Gives 0 for no hook, 1 for one hook and 2 for two. For example 0 gives 0, 15 gives 1, 10000
// still gives 1 and 10015 gives 2.
int lstarfce_clase_patillas(int32_t codigo) { return codigo <= 0 ? 0 : (codigo <= CODIGO_DOS_PATILLAS ? 1 : 2); }

lstarfce_resumen_t *lstarfce_resumen_crea(void) { return new lstarfce_resumen_t(); }

void lstarfce_resumen_libera(lstarfce_resumen_t *r) { delete r; }

// Adds one entry to the summary, either by raising the count of an equal entry or by inserting a
// copy. Pointers got earlier from lstarfce_resumen_entrada must not be kept across this call.
void lstarfce_resumen_anyade(const longdiamcant_t *e, lstarfce_resumen_t *r)
{
    ASERTO_PUNTERO(e);
    ASERTO_PUNTERO(r);
    if (e == NULL || r == NULL) return;
    std::vector<longdiamcant_t> &tramo = r->tramos[clave_t(e->longitud_cm, lstarfce_clase_patillas(e->codigo_patillas))];
    // Bars of the same length, diameter and hook code are merged into one entry. Only a count
    // changes here, nothing moves in memory, so the cached order stays valid.
    for (longdiamcant_t &x : tramo)
        if (x.ind_diam == e->ind_diam && x.codigo_patillas == e->codigo_patillas) {
            x.cantidad += e->cantidad;
            return;
        }
    // The new entry goes before the first one with a larger diameter index or a larger hook code.
    // With diameters 1 and 3 already present under code 15, diameter 2 with code 15 lands between
    // them.
    size_t i = 0;
    while (i < tramo.size() && !(tramo[i].ind_diam > e->ind_diam || tramo[i].codigo_patillas > e->codigo_patillas)) i++;
    tramo.insert(tramo.begin() + (long)i, *e);
    r->orden_valido = false;
}

// Rebuilds the flat order only when an insertion has made it stale. It writes to the cache behind
// a const pointer, so even reading a summary changes it, and two threads must not read the same
// one at once without a lock.
static void ordena(const lstarfce_resumen_t *rc)
{
    lstarfce_resumen_t *r = const_cast<lstarfce_resumen_t *>(rc);
    if (r->orden_valido) return;
    r->orden.clear();
    for (const auto &t : r->tramos)
        for (const longdiamcant_t &e : t.second) r->orden.push_back(&e);
    r->orden_valido = true;
}

uint32_t lstarfce_resumen_num(const lstarfce_resumen_t *r)
{
    if (r == NULL) return 0;
    ordena(r);
    return (uint32_t)r->orden.size();
}

// Gives the entry at position i in length order, or NULL when i is out of range. The summary keeps
// ownership, and the pointer holds until the next insertion or until the summary is freed.
const longdiamcant_t *lstarfce_resumen_entrada(uint32_t i, const lstarfce_resumen_t *r)
{
    if (r == NULL) return NULL;
    ordena(r);
    ASERTO(i < r->orden.size());
    return i < r->orden.size() ? r->orden[i] : NULL;
}

// Turns each negative bar of one alignment into an entry of length, diameter, count and hook code,
// and adds it to r. An alignment without a reinforcement list adds nothing.
void lstarfce_resumen_alineacion(const ali_forj_t *ali, lstarfce_resumen_t *r)
{
    ASERTO_PUNTERO(ali);
    if (ali == NULL || ali->armado_negativos == NULL) return;
    // A hollow-core alignment counts its bars over its first group's width.
    const array_t *grupos = NULL;
    if (ali->tipo_elementos == BARRA_ALV_PANYO) {
        // The cast needs ali_forjado to be the first member of alineacion_alveoplaca_t, as
        // por_acero hands over the address of that member. The element type tested above is what
        // tells the two kinds of alignment apart.
        grupos = ((const alineacion_alveoplaca_t *)ali)->grupos_barras;
        ASERTO_TEXTO(grupos != NULL, "(grupos_barras) != NULL");
        if (grupos == NULL) return;
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(ali->armado_negativos); i++) {
        const barra_arm_t *b = (const barra_arm_t *)arr_GetPuntero(ali->armado_negativos, i);
        uint16_t izq, der, pi, pd;
        double central;
        aliforj_longitudes_barra(b, ali, &izq, &der, &pi, &pd, &central);
        longdiamcant_t e;
        const uint16_t total = bararmfo_longitud_total_cm(b, CIERTO);
        // The length is held in a signed 16-bit field, so a total above 32767 cm is capped there
        // instead of turning negative: 40000 becomes 32767.
        e.longitud_cm = total > INT16_MAX ? INT16_MAX : (int16_t)total;
        e.ind_diam = bararmfo_ind_diametro(b);
        e.cantidad = grupos != NULL ? alialvpl_num_barras(grupos, NULL, b) : bararmfo_num_barras(b);
        // With pi and pd both non-zero the code is pi plus 10000, so 15 and 15 give 10015. With
        // just one of them it is that length alone, so 0 and 20 give 20, and with neither it is 0.
        e.codigo_patillas = pi != 0 && pd != 0 ? pi + CODIGO_DOS_PATILLAS : (pi != 0 ? pi : pd);
        lstarfce_resumen_anyade(&e, r);
    }
}

static void resumen_de_fila(const array_t *alivtas, lstarfce_resumen_t *r)
{
    // The fil_ functions count components from 1, unlike the arr_ functions used above, which
    // count from 0.
    for (int i = 1; i <= fil_componentes(alivtas); i++) {
        const alivta_t *avt = (const alivta_t *)fil_componente(alivtas, i);
        if (avt != NULL) lstarfce_resumen_alineacion(avt->ali_forjado, r);
    }
}

/* ---------------------------------------------------------------- weights */

double lstarfce_peso(double longitud_m, uint16_t ind_diam, double densidad, double merma,
                     const serie_diametros_t *serie)
{
    ASERTO_PUNTERO(serie);
    if (serie == NULL) return 0.0;
    const double area = obra_area_m2_diametro(serie, ind_diam);
    // The factor 1000 makes the result kilograms when the density is given in tonnes per cubic
    // metre, and merma is a fraction, not a percentage. The result is rounded to 0.01 kg: density
    // 7.85, waste 0.10, 100 m and an area of 0.0001 m2 give 86.35.
    return std::floor((1.0 + merma) * densidad * 1000.0 * longitud_m * area * 100.0 + 0.5) / 100.0;
}

// Weighs the saved reinforcement of one group, read from its file, and gives 0 when the group has
// none. The figure is for a single floor: it is not multiplied by the number of floors of the
// group.
double lstarfce_peso_grupo(uint16_t ngr)
{
    if (!pla_existe_aru(ngr)) return 0.0;
    array_t *alivtas = lectarm_lee_alineaciones(ngr);
    lstarfce_resumen_t *r = lstarfce_resumen_crea();
    resumen_de_fila(alivtas, r);
    // The rows can be freed at this point because the summary holds copies of everything the
    // weighing needs.
    if (alivtas != NULL) arr_DestruirPunteros(alivtas, alivta_libera_v);
    const serie_diametros_t *serie = obra_diametros_barras_forjados(&vdefObra);
    const double densidad = armserv_densidad_acero(), merma = armserv_merma_negativos() / 100.0;
    double peso = 0.0;
    for (uint32_t i = 0; i < lstarfce_resumen_num(r); i++) {
        const longdiamcant_t *e = lstarfce_resumen_entrada(i, r);
        // Count times centimetres over 100 gives metres: 12 bars of 250 cm are 30 m. Each entry is
        // rounded on its own here, whereas lstarfce_tabla rounds once per diameter, so the two
        // sums may differ by some hundredths.
        peso += lstarfce_peso(e->cantidad * e->longitud_cm / 100.0, e->ind_diam, densidad, merma, serie);
    }
    lstarfce_resumen_libera(r);
    return peso;
}

/* ---------------------------------------------------------------- tables */

void lstarfce_totales_inicia(totales_indice_acero_t *t, const serie_diametros_t *serie)
{
    ASERTO_PUNTERO(t);
    if (t == NULL) return;
    t->num_diams = serie != NULL ? serie->numDiams : 0;
    // Both arrays are indexed by the diameter's place in the series, not by table column. The
    // extra element keeps the request above zero bytes when the series is NULL or empty.
    t->longitud_m = (double *)mem_calloc(t->num_diams + 1u, sizeof(double));
    t->peso_kg = (double *)mem_calloc(t->num_diams + 1u, sizeof(double));
}

void lstarfce_totales_libera(totales_indice_acero_t *t)
{
    // Frees the two arrays and not the structure itself, which the callers keep on the stack or
    // inside a map.
    if (t == NULL) return;
    mem_free(t->longitud_m);
    mem_free(t->peso_kg);
    t->longitud_m = t->peso_kg = NULL;
    t->num_diams = 0;
}

static void titulo_acero(listado_t *l, const char *titulo)
{
    if (titulo != NULL) vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
}

// The diameter columns of a table: those in use, or all of the series.
static std::vector<uint16_t> columnas(const lstarfce_resumen_t *r, BOOL todos, const serie_diametros_t *serie)
{
    std::vector<uint16_t> cols;
    const uint16_t n = serie != NULL ? serie->numDiams : 0;
    for (uint16_t d = 0; d < n; d++) {
        bool usado = todos != FALSO;
        for (uint32_t i = 0; !usado && i < lstarfce_resumen_num(r); i++) usado = lstarfce_resumen_entrada(i, r)->ind_diam == d;
        if (usado) cols.push_back(d);
    }
    return cols;
}

// The header row: the first cell, then the diameter names under their title
// when there are several.
static void cabecera(listado_t *l, const char *primera, const std::vector<uint16_t> &cols, const serie_diametros_t *serie)
{
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, primera);
    int16_t indice = 0;
    const uint16_t nd = (uint16_t)cols.size();
    if (nd > 1) vlist_agrupacion_columnas(l, texto(T_DIAMETROS), VELKLIST_CENTRO, 0, 1, nd, &indice);
    for (uint16_t j = 0; j < nd; j++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, (uint16_t)(1 + j), 0, obra_nombre_diametro(serie, cols[j]));
}

static void reglas(listado_t *l, uint16_t filas, uint16_t nd)
{
    // filas must be the next free row, as filas_totales returns it, so that the closing rule falls
    // under the last row written. The verticals bound the first column and the block of nd
    // diameter columns.
    vlist_linea_horizontal_completa(l, 1);
    vlist_linea_horizontal_completa(l, filas);
    vlist_linea_vertical_completa(l, 0);
    vlist_linea_vertical_completa(l, 1);
    vlist_linea_vertical_completa(l, (uint16_t)(nd + 1));
}

// The values of one row, each times factor, in the diameter columns.
static void celdas(listado_t *l, uint16_t fila, const std::vector<double> &valores, double factor, const char *formato)
{
    // Column 0 belongs to the row's first cell, so value j goes in column j + 1.
    for (size_t j = 0; j < valores.size(); j++)
        vlist_celda_printf(l, VELKLIST_DERECHA, fila, (uint16_t)(1 + j), 0, formato, valores[j] * factor);
}

// The rows of totals: lengths, weights and, with several floors, both
// multiplied.  Gives the next row.
static uint16_t filas_totales(listado_t *l, uint16_t fila, const std::vector<uint16_t> &cols,
                              const std::vector<double> &longitudes, const std::vector<double> &pesos,
                              uint16_t num_plantas, double merma)
{
    // Column nd + 1, just after the diameters, carries the sum of each row. With more than 7
    // diameters the cells use a narrower format.
    const uint16_t nd = (uint16_t)cols.size(), ultima = (uint16_t)(nd + 1);
    const char *formato = nd > 7 ? "%5.2f" : "%6.2f";
    double suma_l = 0.0, suma_p = 0.0;
    for (uint16_t j = 0; j < nd; j++) {
        suma_l += longitudes[j];
        suma_p += pesos[j];
    }
    const std::vector<double> *valores[2] = {&longitudes, &pesos};
    const double sumas[2] = {suma_l, suma_p};
    for (int k = 0; k < 2; k++) {
        celdas(l, fila, *valores[k], 1.0, formato);
        if (k == 0)
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, ultima, 0, texto(T_TOTAL_LONGITUD), suma_l);
        else
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, ultima, 0, texto(T_PESO), merma * 100.0, suma_p);
        fila++;
        // The multiplied row follows its own single-floor row, so the block takes two rows for one
        // floor and four for several. With 3 floors, a length of 120.50 m is followed by a total
        // of 361.50. Weights are multiplied after rounding.
        if (num_plantas > 1) {
            celdas(l, fila, *valores[k], num_plantas, formato);
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, ultima, 0, "x%2d = %7.2f", (int)num_plantas,
                               sumas[k] * num_plantas);
            fila++;
        }
    }
    return fila;
}

// Writes one complete table: for each length a row per hook code, then the totals. With
// solo_resumen the rows of lengths are left out but still summed, so the totals are the same in
// both forms. When totales is given, its arrays must already be initialised, since the values are
// added to what they hold.
void lstarfce_tabla(listado_t *l, const lstarfce_resumen_t *r, BOOL solo_resumen, BOOL todos_diametros,
                    const serie_diametros_t *serie, const char *titulo, uint16_t num_plantas, double densidad,
                    double merma, totales_indice_acero_t *totales)
{
    ASERTO_PUNTERO(l);
    ASERTO_PUNTERO(r);
    if (l == NULL || r == NULL) return;
    const std::vector<uint16_t> cols = columnas(r, todos_diametros, serie);
    const uint16_t nd = (uint16_t)cols.size();
    titulo_acero(l, titulo);
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 1);
    cabecera(l, texto(solo_resumen ? T_RESUMEN : T_LONGITUD), cols, serie);

    std::vector<double> longitudes(nd, 0.0), pesos(nd, 0.0);
    const uint32_t n = lstarfce_resumen_num(r);
    uint16_t fila = 1;
    // This loop has no step of its own: the inner loop moves i past all entries of the current
    // length, so every turn starts on a new length.
    for (uint32_t i = 0; i < n;) {
        // The entries of one length lie together; its rows are its hook
        // codes in the order they first come.
        const int16_t longitud = lstarfce_resumen_entrada(i, r)->longitud_cm;
        // codigos and cuentas run in parallel: cuentas[k][j] is the number of bars with hook code
        // codigos[k] in the diameter of column j.
        std::vector<int32_t> codigos;
        std::vector<std::vector<uint32_t>> cuentas;
        for (; i < n && lstarfce_resumen_entrada(i, r)->longitud_cm == longitud; i++) {
            const longdiamcant_t *x = lstarfce_resumen_entrada(i, r);
            size_t k = 0;
            while (k < codigos.size() && codigos[k] != x->codigo_patillas) k++;
            if (k == codigos.size()) {
                codigos.push_back(x->codigo_patillas);
                cuentas.push_back(std::vector<uint32_t>(nd, 0));
            }
            for (uint16_t j = 0; j < nd; j++)
                if (cols[j] == x->ind_diam) cuentas[k][j] += x->cantidad;
        }
        const double lm = longitud / 100.0;
        std::vector<uint32_t> subtotal(nd, 0);
        for (size_t k = 0; k < codigos.size(); k++) {
            for (uint16_t j = 0; j < nd; j++) {
                longitudes[j] += cuentas[k][j] * lm;
                subtotal[j] += cuentas[k][j];
            }
            // The summing above has to come before this jump, because a summary-only table still
            // needs the lengths for its totals.
            if (solo_resumen) continue;
            for (uint16_t j = 0; j < nd; j++) {
                if (cuentas[k][j] > 0)
                    vlist_celda_printf(l, VELKLIST_DERECHA, fila, (uint16_t)(1 + j), 0, "  %2u", (unsigned)cuentas[k][j]);
                else
                    vlist_celda_texto(l, VELKLIST_DERECHA, fila, (uint16_t)(1 + j), 0, "  --");
            }
            const int clase = lstarfce_clase_patillas(codigos[k]);
            if (clase == 0) {
                vlist_celda_printf(l, VELKLIST_DERECHA, fila, (uint16_t)(nd + 1), 0, "%.2f", lm);
            } else {
                // The listed length includes the hooks, so they are taken off to get the straight
                // part. For 3.00 m, code 10015 gives two hooks of 0.15 and 2.70 straight, while
                // code 20 gives one hook of 0.20 and 2.80 straight.
                const double patilla = (clase == 2 ? codigos[k] - CODIGO_DOS_PATILLAS : codigos[k]) / 100.0;
                const double recta = lm - (clase == 2 ? 2 : 1) * patilla;
                vlist_celda_printf(l, VELKLIST_DERECHA, fila, (uint16_t)(nd + 1), 0, texto(T_CON_PATILLAS), recta,
                                   patilla, lm);
            }
            fila++;
        }
        if (!solo_resumen && codigos.size() > 1) {   // the subtotal of a length of several rows
            for (uint16_t j = 0; j < nd; j++) {
                if (subtotal[j] > 0)
                    vlist_celda_printf(l, VELKLIST_DERECHA, fila, (uint16_t)(1 + j), 0, ">>%2u", (unsigned)subtotal[j]);
                else
                    vlist_celda_texto(l, VELKLIST_DERECHA, fila, (uint16_t)(1 + j), 0, ">>");
            }
            vlist_celda_printf(l, VELKLIST_DERECHA, fila, (uint16_t)(nd + 1), 0, texto(T_SUBTOTAL), lm);
            fila++;
        }
    }
    // The weight is taken once per diameter from the whole summed length, so rounding happens once
    // per column and not once per row.
    for (uint16_t j = 0; j < nd; j++) pesos[j] = lstarfce_peso(longitudes[j], cols[j], densidad, merma, serie);
    fila = filas_totales(l, fila, cols, longitudes, pesos, num_plantas, merma);
    reglas(l, fila, nd);
    vlist_termina_tabla(l);
    // The table works with column positions, the running totals with series indices, hence
    // cols[j]. The number of floors is applied here, so lstarfce_totales must not multiply again
    // and passes 1 to filas_totales.
    if (totales != NULL)
        for (uint16_t j = 0; j < nd; j++)
            if (cols[j] < totales->num_diams) {
                totales->longitud_m[cols[j]] += longitudes[j] * num_plantas;
                totales->peso_kg[cols[j]] += pesos[j] * num_plantas;
            }
}

// Writes the closing table from the totals gathered by earlier calls of lstarfce_tabla: tipo 1 for
// part of the groups, 2 for the whole work. The weights are the accumulated ones and are not
// worked out again from the lengths.
void lstarfce_totales(listado_t *l, const totales_indice_acero_t *t, int tipo, const serie_diametros_t *serie,
                      const char *titulo, double merma)
{
    ASERTO_PUNTERO(l);
    ASERTO_PUNTERO(t);
    ASERTO_TEXTO(tipo == 1 || tipo == 2, "tipo == 1 || tipo == 2");
    if (l == NULL || t == NULL) return;
    std::vector<uint16_t> cols;
    // Only diameters with some length get a column here, even when the group tables were asked to
    // show the whole series.
    for (uint16_t d = 0; d < t->num_diams; d++)
        if (t->longitud_m[d] > 0.0) cols.push_back(d);
    std::vector<double> longitudes, pesos;
    for (uint16_t d : cols) {
        longitudes.push_back(t->longitud_m[d]);
        pesos.push_back(t->peso_kg[d]);
    }
    titulo_acero(l, titulo);
    if (tipo == 1) vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, texto(T_TOTAL_PARCIAL_TITULO));
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 1);
    cabecera(l, texto(tipo == 2 ? T_TOTAL_OBRA : T_TOTAL_PARCIAL), cols, serie);
    const uint16_t fila = filas_totales(l, 1, cols, longitudes, pesos, 1, merma);
    reglas(l, fila, (uint16_t)cols.size());
    vlist_termina_tabla(l);
}

/* ---------------------------------------------------------------- listings */

BOOL lstarfce_lista_forjados(BOOL solo_resumen, const plantarm_t *pla, uint16_t primero, uint16_t ultimo,
                             BOOL todos_diametros, const serie_diametros_t *serie, obra_t *obra, BOOL imprimir)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || serie == NULL) return FALSO;
    char *generado = lsttrab_crea(obra->nombre, LSTARFCE_PREFIJO);
    listado_t *l = generado != NULL ? vlist_abre_listado(generado, VELKLIST_COMPRIMIDO_SEGUN_ANCHO) : NULL;
    if (l == NULL) {
        cad_libera(generado);
        return FALSO;
    }
    char *acero = obra_nombre_material(&obra->acero_sup_forjados);
    vlist_cabecera(l, texto(T_TITULO), NULL, obra->titulo_1, acero, FALSO);
    vlist_linea_justificada(l, VELKLIST_CENTRO, texto(T_SUBTITULO));
    cad_libera(acero);

    // 0 means a single group, which needs no closing totals, 2 the whole work and 1 a part of it.
    // With 5 groups, 3 to 3 gives 0, 1 to 5 or 0 to 5 gives 2, and 2 to 5 gives 1.
    const int tipo = primero == ultimo ? 0 : ((primero <= 1 && ultimo == obra->numGrupos) ? 2 : 1);
    const double densidad = armserv_densidad_acero(), merma = armserv_merma_negativos() / 100.0;
    totales_indice_acero_t totales;
    lstarfce_totales_inicia(&totales, serie);
    BOOL alguna_tabla = FALSO;
    // The counter is wider than ultimo, so the loop also ends when ultimo is 65535; a 16-bit
    // counter would wrap to 0.
    for (uint32_t g = primero; g <= ultimo; g++) {
        const uint16_t ngr = (uint16_t)g;
        if (!armserv_titulo_grupo(l, ngr, obra)) vlist_printf(l, texto(88), (int)ngr, "");
        // The open group as it stands in the mode; the others as saved.
        const bool abierto = pla != NULL && pla_nGrupo(pla) == ngr;
        // Rows read from file belong to this loop, while those of the open group belong to pla.
        // Keeping leidas apart from alivtas is what makes the release below free only the former.
        array_t *leidas = !abierto && pla_existe_aru(ngr) ? lectarm_lee_alineaciones(ngr) : NULL;
        const array_t *alivtas = abierto ? pla_alivtas(pla) : leidas;
        if (fil_componentes(alivtas) > 0) {
            lstarfce_resumen_t *r = lstarfce_resumen_crea();
            resumen_de_fila(alivtas, r);
            lstarfce_tabla(l, r, solo_resumen, todos_diametros, serie, NULL, vdef_numplantas_grupo(ngr), densidad,
                           merma, &totales);
            lstarfce_resumen_libera(r);
            alguna_tabla = CIERTO;
        } else {
            vlist_escribe_linea(l, texto(T_SIN_ARMADO));
            vlist_escribe_linea(l, "");
        }
        if (leidas != NULL) arr_DestruirPunteros(leidas, alivta_libera_v);
    }
    if (alguna_tabla && tipo != 0) lstarfce_totales(l, &totales, tipo, serie, NULL, merma);
    lstarfce_totales_libera(&totales);
    // The listing has to be closed before its file is handed to armserv_salida_listado, and the
    // working file is deleted only after that output.
    vlist_cierra_listado(l);

    char *base = vdir_nombre_base(obra->nombre);
    char salida[VELK_MAX_PATH];
    snprintf(salida, sizeof salida, "\\USR\\VELK\\BRALDEN\\%s.laf", base != NULL ? base : "");
    cad_libera(base);
    const BOOL hecho = armserv_salida_listado(texto(T_TITULO), generado, salida, imprimir);
    lsttrab_borra(generado);
    return hecho;
}

// Asks for the options in a dialog that starts from the values passed in, and gives 1 when
// accepted. The choice between full listing and summary travels as option 0 or 1, and
// *solo_resumen is left unchanged on cancel.
int lstarfce_opciones(BOOL *solo_resumen, BOOL *todos_diametros, uint16_t *primero, uint16_t *ultimo,
                      const obra_t *obra)
{
    int16_t opcion = *solo_resumen ? 1 : 0;
    char *op0 = msg_expande_catalogo(LSTARFCE_CATALOGO_UNIDIR, "#957#");
    char *op1 = msg_expande_catalogo(LSTARFCE_CATALOGO_UNIDIR, "#958#");
    const int aceptado = armserv_dialogo_opciones_listado(obra, texto(T_OPCIONES), op0, op1, &opcion,
                                                          texto(T_TODOS_DIAMETROS), todos_diametros, primero, ultimo);
    msg_libera(op0);
    msg_libera(op1);
    if (aceptado) *solo_resumen = opcion == 1 ? CIERTO : FALSO;
    return aceptado ? 1 : 0;
}

// Offers all groups from 1 to the last by default and passes the open group along, so that its
// unsaved state is what gets listed. It returns -1 whether or not a listing was made; option -1
// does nothing.
int lstarfce_menu(char, int opcion, void *)
{
    if (opcion == -1) return -1;
    const plantarm_t *pla = opfichar_grupo_actual();
    BOOL solo_resumen = FALSO, todos = FALSO;
    uint16_t primero = 1, ultimo = vdefObra.numGrupos;
    if (lstarfce_opciones(&solo_resumen, &todos, &primero, &ultimo, &vdefObra))
        lstarfce_lista_forjados(solo_resumen, pla, primero, ultimo, todos, obra_diametros_barras_forjados(&vdefObra),
                                &vdefObra, FALSO);
    return -1;
}

/* ---------------------------------------------------------------- hollow-core floors */

namespace {
// Stands for no single steel. It is returned both when there are no alignments and when steels are
// mixed, so callers must look at hay to tell the two cases apart.
const uint16_t SIN_ACERO = 0xFFFF;

const serie_diametros_t *serie_de_acero(uint16_t acero)
{
    // Both the steel index and the series index it leads to are checked against their tables. A
    // NULL result makes lstarfce_lista_alveoplacas skip the alignments of that steel.
    if (acero >= DatMater.numAceros || DatMater.acero == NULL) return NULL;
    const uint16_t s = DatMater.acero[acero].serie;
    return s < DatMater.numSeries && DatMater.serie != NULL ? &DatMater.serie[s] : NULL;
}

const char *nombre_de_acero(uint16_t acero)
{
    return acero < DatMater.numAceros && DatMater.acero != NULL && DatMater.acero[acero].nombre != NULL
               ? DatMater.acero[acero].nombre
               : "";
}

// The hollow-core alignments of a floor that carry bars, by steel index.
std::map<uint16_t, std::vector<const ali_forj_t *>> por_acero(const planta_uni_t *pl)
{
    // The map is walked in ascending steel index. Its pointers lead into the alignments of the
    // floor and own nothing, so they hold only as long as those do. An alignment with an empty
    // reinforcement list is also entered; the listing drops it later.
    std::map<uint16_t, std::vector<const ali_forj_t *>> m;
    const array_t *a = pl != NULL ? pl_alineaciones_alveoplacas(pl) : NULL;
    const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const alineacion_alveoplaca_t *h = (const alineacion_alveoplaca_t *)arr_GetPuntero(a, i);
        if (h != NULL) m[alialvpl_indice_acero(h)].push_back(&h->ali_forjado);
    }
    return m;
}
}   // namespace

// Finds whether all groups in the range share one steel. Steel 3 in every group gives 3; steel 3
// in one and 5 in another gives SIN_ACERO with hay set. It activates each group in turn and does
// not go back, so the caller must restore the active one.
uint16_t lstarfce_acero_comun(uint16_t primero, uint16_t ultimo, BOOL *hay)
{
    uint16_t comun = SIN_ACERO;
    BOOL uno = CIERTO;
    *hay = FALSO;
    for (uint32_t g = primero; g <= ultimo; g++) {
        for (const auto &[acero, alis] : por_acero(armserv_activa_grupo((uint16_t)g))) {
            (void)alis;
            if (!*hay) comun = acero;
            else if (acero != comun) uno = FALSO;
            *hay = CIERTO;
        }
    }
    return *hay && uno ? comun : SIN_ACERO;
}

// Makes the hollow-core listing, with one table per steel in each group. Reading a floor means
// activating its group, so the group active on entry is put back on every path out after the first
// activation.
BOOL lstarfce_lista_alveoplacas(BOOL solo_resumen, BOOL todos_diametros, uint16_t primero, uint16_t ultimo,
                                BOOL imprimir, obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    const uint16_t antes = armserv_grupo_activo();
    BOOL hay = FALSO;
    // This pass over the groups runs before any file is created, so a range without hollow-core
    // alignments leaves nothing behind. Its result also decides where steels are named: in the
    // heading when there is one, otherwise above each table.
    const uint16_t comun = lstarfce_acero_comun(primero, ultimo, &hay);
    if (!hay) {
        armserv_activa_grupo(antes);
        return FALSO;
    }
    char *generado = lsttrab_crea(obra->nombre, LSTARFCE_PREFIJO);
    listado_t *l = generado != NULL ? vlist_abre_listado(generado, VELKLIST_COMPRIMIDO_SEGUN_ANCHO) : NULL;
    if (l == NULL) {
        cad_libera(generado);
        armserv_activa_grupo(antes);
        return FALSO;
    }
    vlist_cabecera(l, texto(T_TITULO_ALVEOPLACAS), NULL, obra->titulo_1, comun != SIN_ACERO ? nombre_de_acero(comun) : "",
                   FALSO);
    vlist_linea_justificada(l, VELKLIST_CENTRO, texto(T_SUBTITULO));
    const int tipo = primero == ultimo ? 0 : ((primero <= 1 && ultimo == obra->numGrupos) ? 2 : 1);
    const double densidad = armserv_densidad_acero(), merma = armserv_merma_negativos() / 100.0;
    // Totals are kept by steel because a diameter index has meaning only within the series of its
    // steel.
    std::map<uint16_t, totales_indice_acero_t> totales;
    for (uint32_t g = primero; g <= ultimo; g++) {
        const uint16_t ngr = (uint16_t)g;
        if (!armserv_titulo_grupo(l, ngr, obra)) vlist_printf(l, texto(88), (int)ngr, "");
        BOOL tabla = FALSO;
        for (const auto &[acero, alis] : por_acero(armserv_activa_grupo(ngr))) {
            const serie_diametros_t *serie = serie_de_acero(acero);
            if (serie == NULL) continue;
            lstarfce_resumen_t *r = lstarfce_resumen_crea();
            for (const ali_forj_t *a : alis) lstarfce_resumen_alineacion(a, r);
            if (lstarfce_resumen_num(r) > 0) {   // alignments without bars make no table
                // The totals of a steel are set up with its first table, so the closing loop meets
                // only steels that have a series and at least one table.
                if (totales.find(acero) == totales.end()) lstarfce_totales_inicia(&totales[acero], serie);
                lstarfce_tabla(l, r, solo_resumen, todos_diametros, serie,
                               comun != SIN_ACERO ? NULL : nombre_de_acero(acero), vdef_numplantas_grupo(ngr), densidad,
                               merma, &totales[acero]);
                tabla = CIERTO;
            }
            lstarfce_resumen_libera(r);
        }
        if (!tabla) {
            vlist_escribe_linea(l, texto(T_SIN_ALVEOPLACAS));
            vlist_escribe_linea(l, "");
        }
    }
    // The totals are freed for every steel, also for a single group, where no closing table is
    // written.
    for (auto &[acero, t] : totales) {
        if (tipo != 0)
            lstarfce_totales(l, &t, tipo, serie_de_acero(acero), comun != SIN_ACERO ? NULL : nombre_de_acero(acero),
                             merma);
        lstarfce_totales_libera(&t);
    }
    armserv_activa_grupo(antes);
    vlist_cierra_listado(l);
    char *base = vdir_nombre_base(obra->nombre);
    char salida[VELK_MAX_PATH];
    snprintf(salida, sizeof salida, "\\USR\\VELK\\BRALDEN\\%s.laa", base != NULL ? base : "");
    cad_libera(base);
    const BOOL hecho = armserv_salida_listado(texto(T_TITULO_ALVEOPLACAS), generado, salida, imprimir);
    lsttrab_borra(generado);
    return hecho;
}

int lstarfce_menu_alveoplacas(void)
{
    BOOL solo_resumen = FALSO, todos = FALSO;
    const uint16_t antes = armserv_grupo_activo();
    // Group 0 is offered as the first only when it has hollow-core alignments; otherwise the range
    // starts at 1. Looking at it activates it, so the earlier group is restored before the dialog
    // opens.
    uint16_t primero = !por_acero(armserv_activa_grupo(0)).empty() ? 0 : 1, ultimo = vdefObra.numGrupos;
    armserv_activa_grupo(antes);
    if (!lstarfce_opciones(&solo_resumen, &todos, &primero, &ultimo, &vdefObra)) return 0;
    return lstarfce_lista_alveoplacas(solo_resumen, todos, primero, ultimo, FALSO, &vdefObra) ? 1 : 0;
}
