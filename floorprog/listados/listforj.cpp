// listforj.cpp - the joist and hollow-core measurement listings (see listforj.h).
#define MODULO_FUENTE "listforj (TRABEX)"
#include "listforj.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "alvplapa.h"
#include "bucledlg.h"
#include "defectos.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "fdl.h"
#include "lce.h"
#include "lsttrab.h"
#include "momento.h"
#include "obragrup.h"
#include "ope.h"
#include "opldlg.h"
#include "oplistad.h"
#include "oplisten.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "recurgen.h"
#include "refpilbr.h"
#include "tipoforj.h"
#include "tramada.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigueta.h"

#define REPETICION_FILAS 9   // a name on this many lines or more: one row a line

/* ---------------------------------------------------------------- texts */

static std::string texto(uint16_t n) { return msg_texto(LISTFORJ_CATALOGO, n); }


// Rounds to two decimals, halves upwards: 3.456 becomes 3.46. Lengths that would print alike thus
// become equal and fall on one line in listforj_anyade_linea.
static double a_centimetros(double m) { return std::floor(m * 100.0 + 0.5) / 100.0; }

/* ---------------------------------------------------------------- lines and tables */

void listforj_anyade_linea(listForj_panyo *tabla, int modo, int32_t posicion, const char *nombre, double longitud,
                           int16_t m)
{
    // Adds to a matching line or appends one. In the summary lines match by name alone and
    // longitud is the sum over the pieces: 5.00 with m = 3 and then 4.00 with m = 2 give num 5 and
    // longitud 23.00. In the other layouts the length must match too, and longitud stays that of
    // one piece.
    const BOOL resumen = modo == LISTFORJ_RESUMEN_OBRA;
    for (listForj_el_pa &e : tabla->elementos) {
        if (e.nombre != nombre) continue;
        if (!resumen && std::fabs(e.longitud - longitud) > 0.00005) continue;
        // A name must come with the same position each time, because the sort relies on it to
        // bring equal names together.
        ASERTO_TEXTO(e.posicion_tabla == posicion, "listForj_el_pa->posicion_tabla == m");
        if (resumen) {
            e.num = (int16_t)(e.num + m);
            e.longitud += m * longitud;
        } else {
            // Outside the summary m has to be 1: the new line below stores m * longitud, which
            // would otherwise no longer be the length of one piece. The number of floors is
            // applied when printing.
            ASERTO_TEXTO(m == 1, "numplantas_grupo == 1");
            e.num = (int16_t)(e.num + 1);
        }
        return;
    }
    tabla->elementos.push_back(listForj_el_pa{posicion, nombre, m * longitud, m});
}

void listforj_ordena(listForj_panyo *tabla)
{
    // Orders by position and then by length; the stable sort keeps the order of entry for ties.
    // imprime_tabla treats consecutive lines with one name as a group, so unsorted lines may show
    // the same name in several groups.
    std::stable_sort(tabla->elementos.begin(), tabla->elementos.end(), [](const listForj_el_pa &a, const listForj_el_pa &b) {
        if (a.posicion_tabla != b.posicion_tabla) return a.posicion_tabla < b.posicion_tabla;
        return a.longitud < b.longitud;
    });
}

static listForj_panyo *busca_tabla(listforj_tablas_t *tablas, const std::string &nombre, const std::string &titulo)
{
    // The result points into the vector, so adding a table can invalidate it.
    for (listForj_panyo &t : *tablas)
        if (t.nombre_forjado == nombre && t.nombre_panyo == titulo) return &t;
    return NULL;
}

// With nueva a table is added even if one with the same name and title exists; otherwise panels of
// the same slab share it. The pointer is good only until the next table is added, so callers fill
// it before asking for another.
static listForj_panyo *tabla_viguetas(listforj_tablas_t *tablas, panyo_t *pa, const std::string &titulo, BOOL nueva)
{
    const std::string nombre = pa_nombre_forjado(pa);
    listForj_panyo *t = nueva ? NULL : busca_tabla(tablas, nombre, titulo);
    if (t != NULL) return t;
    // The panel dimensions are in metres and the table keeps them in centimetres.
    tablas->push_back(listForj_panyo{nombre, pa_ancho(pa) * 100.0, pa_canto(NULL, pa) * 100.0, pa_entre(pa) * 100.0,
                                     titulo, {}});
    return &tablas->back();
}

/* ---------------------------------------------------------------- joists */

static BOOL tiene_viguetas(panyo_t *pa)
{
    // Only one-way panels are asked for their joists; other panels and those with an empty list
    // count as having none.
    lista_t *v = pa_unidir(pa) ? pa_viguetas(pa) : NULL;
    return v != NULL && l_longitud(v) > 0;
}

static std::string nombre_tipo(int tipo)
{
    char b[16];
    // Padded to five characters, so type 12 becomes "   12". This text is also the key by which
    // lines are matched, so it must be built in one way only.
    snprintf(b, sizeof b, "%5d", tipo);
    return b;
}

// Joists first..last (1-based, inclusive) of the panel with type tipo, or
// each with its own type when tipo < 0.
static void anyade_rango(listForj_panyo *t, int modo, panyo_t *pa, int32_t primera, int32_t ultima, int tipo,
                         int16_t m)
{
    lista_t *v = pa_viguetas(pa);
    const double paso = rpb_paso_viguetas();
    int32_t i = 0;
    for (nodo_lista_t *n = l_primero(v); n != NULL; n = l_siguiente(n, v)) {
        // Counts each node of the list, also the further joists skipped below, so primera and
        // ultima are places in the whole list and not counts of printed lines.
        i++;
        if (i < primera) continue;
        if (i > ultima) break;
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        if (vt == NULL || vt_es_doble(vt)) continue;   // a further joist of a multiple one
        int codigo = tipo;
        if (codigo < 0) {
            codigo = (uint16_t)vt->valor[0];
            // The value of a multiple joist covers all its members, so it is divided among them:
            // 3000 with two further joists gives lround(3000 / 3) = 1000.
            const int k = vt_num_dobles(vt);
            if (k > 0) codigo = (int)std::lround((double)codigo / (k + 1));
        }
        // The plan distance between the ends is first rounded with the joist step and then to
        // centimetres, so equal lengths merge reliably.
        const double largo = a_centimetros(
            rpb_redondea_longitud(std::hypot(vt->ext.x - vt->org.x, vt->ext.y - vt->org.y), paso));
        listforj_anyade_linea(t, modo, codigo, nombre_tipo(codigo).c_str(), largo, m);
    }
}

// Decides where the type of each joist comes from. With no moments, or with a layout whose last
// digit is 2, each joist gives its own; otherwise each moment gives one type for a run of joists.
// The layout with digit 2 returns before the sort, to keep the laying order.
static void anyade_viguetas(listForj_panyo *t, int modo, panyo_t *pa, int16_t m)
{
    const int digito = pa_disposicion_vtas(pa) % 10;
    const uint16_t nm = pa_num_momentos(pa);
    const BOOL deTabla = FALSO;   // joist types are numbered (see the head)
    const int32_t todas = l_longitud(pa_viguetas(pa));
    if (nm > 0 && ((digito == 1 && deTabla) || (digito == 2 && !deTabla))) {
        anyade_rango(t, modo, pa, 1, todas, -1, m);   // in laying order, unsorted
        return;
    }
    if (nm == 0) {
        anyade_rango(t, modo, pa, 1, todas, -1, m);
    } else {
        // Each moment holds the last joist of its run, and the next run begins after it: moments
        // ending at joists 4 and 10 cover 1 to 4 and 5 to 10. A null moment leaves desde as it
        // was, so the next one covers from the same joist.
        int32_t desde = 1;
        for (uint16_t j = 0; j < nm; j++) {
            const momento_m_t *mo = pa_momento(j, pa);
            if (mo == NULL) continue;
            const int tipo = mom_valor(mo) - (deTabla ? 1 : 0);
            // A negative type would tell anyade_rango to use the joists' own types, so it is
            // raised to 0.
            anyade_rango(t, modo, pa, desde, mom_vigueta(mo), tipo < 0 ? 0 : tipo, m);
            desde = mom_vigueta(mo) + 1;
        }
    }
    listforj_ordena(t);
}

static void tablas_viguetas(int modo, planta_uni_t *pl, int16_t m, listforj_tablas_t *tablas)
{
    if (modo != LISTFORJ_RESUMEN_OBRA) ASERTO_TEXTO(m == 1, "numplantas_grupo == 1");
    lista_t *panyos = pl_panyos(pl);
    // Grouping by tramada replaces the layout by panels only when the option is set and the floor
    // has some tramada.
    const BOOL porTramadas = modo == LISTFORJ_POR_PANYOS && def_usar_tramadas() && tram_cuenta(pl) > 0;
    if (porTramadas) {
        // Gathered in a vector of its own so that the sort by title does not disturb tables
        // already in the caller's list.
        listforj_tablas_t deTramadas;
        array_t *tr = pl_tramadas(pl);
        for (uint32_t k = 0; tr != NULL && k < arr_GetNumElementos(tr); k++) {
            const tramada_t *t = (const tramada_t *)arr_GetPuntero(tr, k);
            if (t == NULL) continue;
            const std::string titulo = fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_TRAMADA, "s", t->texto);
            for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
                panyo_t *pa = (panyo_t *)l_dato(n);
                if (!tiene_viguetas(pa) || pa_id_tramada(pa) != t->numero) continue;
                // Panels of one tramada and one slab share a table. The mode passed on matters
                // only for being other than the summary, hence one floor at a time.
                anyade_viguetas(tabla_viguetas(&deTramadas, pa, titulo, FALSO), LISTFORJ_POR_TRAMADAS, pa, 1);
            }
        }
        // The titles are compared as text, so one ending in 10 comes before the same one ending in
        // 2.
        std::stable_sort(deTramadas.begin(), deTramadas.end(),
                         [](const listForj_panyo &a, const listForj_panyo &b) { return a.nombre_panyo < b.nombre_panyo; });
        tablas->insert(tablas->end(), deTramadas.begin(), deTramadas.end());
    }
    int32_t k = 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        // Counted before the tests, so the number in a title is the panel's place in the floor's
        // list, even when earlier panels are left out.
        k++;
        if (!tiene_viguetas(pa)) continue;
        // Already listed under its tramada. A panel whose tramada number is not found on the floor
        // falls through and gets a table of its own.
        if (porTramadas && tram_busca_numero(pa_id_tramada(pa), pl) != NULL) continue;
        const BOOL porPanyo = modo == LISTFORJ_POR_PANYOS;
        // By panels, each one has its titled table. In the other layouts the title is empty and
        // tables are found by slab name alone, also across floors when the caller passes the same
        // list again.
        listForj_panyo *t = tabla_viguetas(tablas, pa, porPanyo ? fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_PANYO, "i", (int)k) : "", porPanyo);
        anyade_viguetas(t, modo, pa, m);
    }
}

/* ---------------------------------------------------------------- hollow-core pieces */

static BOOL tiene_piezas(panyo_t *pa)
{
    // A panel that is not hollow-core is not asked for its data, which stay null here.
    const alv_panyo_t *alv = pa_es_alveoplaca(pa) ? pa_datos_alveoplaca(pa) : NULL;
    return alv != NULL && alvplapa_num_elementos(alv) > 0;
}

static void tablas_alveoplacas(int modo, planta_uni_t *pl, int16_t m, listforj_tablas_t *tablas, obra_t *obra)
{
    lista_t *panyos = pl_panyos(pl);
    int32_t k = 0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        k++;
        if (!tiene_piezas(pa)) continue;
        alv_panyo_t *alv = pa_datos_alveoplaca(pa);
        alvplapa_carga_datos(alv, obra);
        const alveoplaca_t *tipo = alvplapa_datos_alv(alv);
        // The name of the piece type is preferred, then the one kept in the panel, then an empty
        // text, so a std::string is not built from a null pointer.
        const std::string nombre = tipo != NULL && tipo->nombre != NULL ? tipo->nombre
                                   : alv->nombre_alveoplaca != NULL      ? alv->nombre_alveoplaca
                                                                         : "";
        // Millimetres to centimetres, the unit of the element widths compared below: 1200 gives
        // 120.
        const double anchoPlaca = alvplapa_ancho_placa_mm(alv) / 10.0;
        const BOOL porPanyo = modo == LISTFORJ_POR_PANYOS;
        const std::string titulo = porPanyo ? fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_PANYO, "i", (int)k) : "";
        listForj_panyo *t = porPanyo ? NULL : busca_tabla(tablas, nombre, titulo);
        if (t == NULL) {
            tablas->push_back(listForj_panyo{nombre, anchoPlaca, (double)alvplapa_canto_total_cm(alv),
                                             (double)alvplapa_capa_compresion_cm(alv), titulo, {}});
            t = &tablas->back();
        }
        for (uint32_t i = 0; i < alvplapa_num_elementos(alv); i++) {
            const elemento_alveoplaca_t *el = alvplapa_elemento(alv, i);
            if (el == NULL) continue;
            char *c = alvplapa_nombre_elemento(el, alv, obra);
            std::string nombreEl = c != NULL ? c : "";
            // The name has been copied into the string by now, so the buffer can be released.
            cad_libera(c);
            // Sort key: a thousand for each type index, plus the width for a piece that differs
            // from the table's. Index 3 gives 3000 at full width and 3060 at 60 cm, so cut pieces
            // follow the full ones of their type as long as widths stay under 1000.
            int32_t posicion = 1000 * (int32_t)el->indice_alveoplaca;
            if (std::fabs(el->ancho_cm - t->ancho) > 0.00005) {
                char b[64];
                // The width becomes part of the name as well, so cut pieces do not merge with full
                // ones of the same length.
                snprintf(b, sizeof b, " (%s:%d)", texto(LISTFORJ_T_ANCHO).c_str(), (int)el->ancho_cm);
                nombreEl += b;
                posicion += el->ancho_cm;
            }
            listforj_anyade_linea(t, modo, posicion, nombreEl.c_str(), a_centimetros(alvplapa_longitud_elemento(el)), m);
        }
        // A table shared by several panels is sorted again after each one. Adding lines does not
        // depend on their order, so this does no harm to later panels.
        listforj_ordena(t);
    }
}

void listforj_tablas_planta(int modo, int tipo, planta_uni_t *planta, int16_t m, listforj_tablas_t *tablas)
{
    // Adds to the tables already in the list, which lets the summary call this once for each
    // group. A null floor adds nothing.
    if (planta == NULL) return;
    if (tipo == LISTFORJ_MEDICION_VIGUETAS) tablas_viguetas(modo, planta, m, tablas);
    else tablas_alveoplacas(modo, planta, m, tablas, &vdefObra);
}

BOOL listforj_hay_panyos(planta_uni_t *planta, int tipo)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = l_primero(panyos); panyos != NULL && n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (tipo == LISTFORJ_MEDICION_VIGUETAS ? tiene_viguetas(pa) : tiene_piezas(pa)) return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- printing */

// Consecutive lines from the first sharing its name.
static size_t repeticion_inicial(const listForj_panyo &t)
{
    // Stops at the first different name, and gives 0 for an empty table.
    size_t n = 0;
    while (n < t.elementos.size() && t.elementos[n].nombre == t.elementos[0].nombre) n++;
    return n;
}

// Writes one table: heading, column titles in row 0, the lines grouped by name, and a foot row. It
// adds the table's total to *totalObra, so the calls for a group must share that variable and run
// in order; the last one prints the accumulated sum in a second foot row.
static void imprime_tabla(listado_t *l, const listForj_panyo &t, int modo, int tipo, BOOL primera, BOOL ultima,
                          uint16_t n, double *totalObra)
{
    const BOOL resumen = modo == LISTFORJ_RESUMEN_OBRA;
    const uint16_t ult = resumen ? 2 : 4;   // last column
    const BOOL repite = repeticion_inicial(t) >= REPETICION_FILAS;
    double e = 0.0;   // the joist end extension, cm
    std::string subrayada;
    if (tipo == LISTFORJ_MEDICION_VIGUETAS) {
        double a = 0, en = 0, al = 0;
        float mins[3] = {}, pps[3] = {};
        int capa = 0, v2 = 0;
        // If the slab cannot be read, e stays 0 and the lengths are printed and added without any
        // extension.
        if (tfo_lee_forjado(t.nombre_forjado.c_str(), &a, &en, &al, mins, pps, &capa, &v2, NULL, NULL, FALSO, FALSO))
            e = v2;
        subrayada = fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_FORJADO, "sddd", t.nombre_forjado.c_str(), t.dato3, t.canto, t.ancho);
    } else {
        subrayada = fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_ALVEOPLACA, "sddd", t.nombre_forjado.c_str(), t.ancho, t.canto, t.dato3);
    }
    // The heading is put in a block sized for the start of the table, one row more when the first
    // name takes a row for each line. The first table of a group directly follows the group
    // heading and opens no block.
    if (!primera) vlist_inicia_bloque_filas(l, repite ? 14 : 13);
    if (!t.nombre_panyo.empty()) vlist_escribe_linea(l, t.nombre_panyo.c_str());
    vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, subrayada.c_str());
    if (!primera) vlist_termina_bloque(l);

    // The last table has two foot rows, for its own total and for that of the group or work.
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, ultima ? 2 : 1, 0, 0);
    int16_t grupo = 0;
    // Joined columns used by the foot rows: 0 to 2 in the summary, 1 to 3 otherwise, which leaves
    // column 4 free for the total over the floors.
    vlist_agrupacion_sin_titulo(l, resumen ? 0 : 1, resumen ? 2 : 3, &grupo);
    const std::string c0 = texto(tipo == LISTFORJ_MEDICION_VIGUETAS ? LISTFORJ_T_VIGUETA : LISTFORJ_T_PIEZA);
    if (resumen) {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, (" " + c0 + " ").c_str());
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, (" " + texto(LISTFORJ_T_NUMERO) + " ").c_str());
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, (" " + texto(LISTFORJ_T_TOTAL) + " ").c_str());
    } else {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, c0.c_str());
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, texto(LISTFORJ_T_LONGITUD).c_str());
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, texto(LISTFORJ_T_NUMERO).c_str());
        vlist_celda_texto(l, VELKLIST_DERECHA, 0, 3, 0, texto(LISTFORJ_T_TOTAL_PLANTA).c_str());
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, 4, 0,
                          (n > 1 ? fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_CAPTION_PLANTAS, "i", (int)n) : texto(LISTFORJ_T_TOTAL)).c_str());
    }

    uint16_t fila = 0, linea = 0;
    double subtotal = 0.0, totalTabla = 0.0;
    size_t i = 0;
    while (i < t.elementos.size()) {
        size_t fin = i;
        while (fin < t.elementos.size() && t.elementos[fin].nombre == t.elementos[i].nombre) fin++;
        // The total of a name is written once the next name begins, while fila and linea still
        // point at its last line. The last name has no successor and gets its total after the
        // loop.
        if (i > 0 && !resumen) {
            // subtotal is for one floor; n multiplies it by the floors of the group.
            vlist_celda_texto(l, VELKLIST_CENTRO, fila, 4, linea, fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_VALOR, "d", n * subtotal).c_str());
            vlist_linea_horizontal(l, (uint16_t)(fila + 1), 0, 4);
        }
        subtotal = 0.0;
        fila++;
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, t.elementos[i].nombre.c_str());
        // Fewer than nine lines of a name share one table row as lines within its cells. From nine
        // on, each line takes a row of its own and linea stays 0.
        const BOOL compartida = fin - i < REPETICION_FILAS;
        for (size_t j = i; j < fin; j++) {
            // The first line of the name uses the row already opened above.
            if (!compartida && j > i) fila++;
            linea = compartida ? (uint16_t)(j - i) : 0;
            const listForj_el_pa &el = t.elementos[j];
            if (resumen) {
                // longitud is already a sum here, so only the extensions are added, two for each
                // piece: 10 pieces totalling 50.00 with e = 10 cm give 50.00 + 10 * 0.20 = 52.00.
                const double total = el.longitud + el.num * 2.0 * e / 100.0;
                vlist_celda_printf(l, VELKLIST_DERECHA, fila, 1, linea, "%4d", (int)el.num);
                vlist_celda_numero(l, VELKLIST_DERECHA, fila, 2, linea, total, 2);
                totalTabla += total;
            } else {
                // The extension is shown beside the length only when it reaches 1 cm: 5.00 with e
                // = 10 prints as 5.00 + 2x.10.
                if (e < 1.0) vlist_celda_numero(l, VELKLIST_PUNTO, fila, 1, linea, el.longitud, 2);
                else vlist_celda_printf(l, VELKLIST_PUNTO, fila, 1, linea, "%5.2f + 2x.%02d ", el.longitud, (int)e);
                vlist_celda_printf(l, VELKLIST_DERECHA, fila, 2, linea, "%4d", (int)el.num);
                // Here longitud is one piece, so the extension is added before multiplying: 4
                // pieces of 5.00 with e = 10 give 4 * 5.20 = 20.80.
                const double total = el.num * (el.longitud + 2.0 * e / 100.0);
                vlist_celda_numero(l, VELKLIST_DERECHA, fila, 3, linea, total, 2);
                subtotal += total;
                totalTabla += total;
            }
        }
        i = fin;
    }
    if (!resumen && !t.elementos.empty())
        vlist_celda_texto(l, VELKLIST_DERECHA, fila, 4, linea, fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_VALOR, "d", n * subtotal).c_str());

    // The row after the last line; an empty table has its foot at row 1, directly under the
    // titles.
    const uint16_t pie = (uint16_t)(fila + 1);
    if (resumen) {
        vlist_celda_agrupacion(l, grupo, VELKLIST_DERECHA, pie, 0, fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_RESUMEN_TABLA, "d", totalTabla).c_str());
    } else {
        const std::string c = n > 1 ? fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_TOTAL_TABLA_PLANTAS, "id", (int)n, totalTabla)
                                    : texto(LISTFORJ_T_TOTAL_TABLA);
        vlist_celda_agrupacion(l, grupo, VELKLIST_DERECHA, pie, 0, c.c_str());
        vlist_celda_texto(l, VELKLIST_DERECHA, pie, 4, 0, fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_VALOR, "d", n * totalTabla).c_str());
    }
    // rules on the cell boundaries: the table framed, its head ruled off
    vlist_linea_horizontal(l, 0, 0, ult + 1);
    vlist_linea_horizontal(l, 1, 0, ult + 1);
    vlist_linea_horizontal(l, pie, 0, ult + 1);
    // Columns 0 to ult have ult + 2 boundaries, so five columns take rules 0 to 5. They end at
    // pie, which leaves the foot rows outside the frame.
    for (uint16_t c = 0; c <= ult + 1; c++) vlist_linea_vertical(l, c, 0, pie);
    *totalObra += totalTabla;
    if (ultima) {
        const uint16_t pie2 = (uint16_t)(pie + 1);
        if (resumen) {
            vlist_celda_agrupacion(l, grupo, VELKLIST_DERECHA, pie2, 0,
                                   fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_RESUMEN_OBRA, "d", *totalObra).c_str());
        } else {
            // With a single floor the label only needs column 3; the text that names the number of
            // floors takes the joined columns.
            if (n == 1) vlist_celda_texto(l, VELKLIST_DERECHA, pie2, 3, 0, texto(LISTFORJ_T_TOTAL_GRUPO).c_str());
            else
                vlist_celda_agrupacion(l, grupo, VELKLIST_DERECHA, pie2, 0,
                                       fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_TOTAL_GRUPO_PLANTAS, "id", (int)n, *totalObra).c_str());
            vlist_celda_texto(l, VELKLIST_DERECHA, pie2, 4, 0, fdl_formato(LISTFORJ_CATALOGO, LISTFORJ_T_VALOR, "d", n * *totalObra).c_str());
        }
    }
    vlist_termina_tabla(l);
}

void listforj_imprime_grupo(listado_t *l, const listforj_tablas_t *tablas, int modo, int tipo, int g,
                            uint16_t numPlantas, const obra_t *obra)
{
    // Without tables not even the group heading is written.
    if (tablas->empty()) return;
    const BOOL resumen = modo == LISTFORJ_RESUMEN_OBRA;
    if (!resumen) {
        lce_cabecera_grupo(l, (uint16_t)g, obra);   // a block of its own
    } else {
        // The summary has already multiplied by the floors when its lines were added, so
        // multiplying again in print would count them twice.
        ASERTO(numPlantas == 1);
        numPlantas = 1;
    }
    // Running total handed from table to table; the last one prints it.
    double total = 0.0;
    for (size_t i = 0; i < tablas->size(); i++) {
        imprime_tabla(l, (*tablas)[i], modo, tipo, i == 0 && !resumen, i + 1 == tablas->size(), numPlantas, &total);
        vlist_escribe_linea(l, "");
    }
}

/* ---------------------------------------------------------------- the run */

std::string listforj_fichero_salida(int tipo, const obra_t *obra)
{
    char *base = vdir_nombre_base(obra != NULL && obra->nombre != NULL ? obra->nombre : "");
    std::string r = std::string("\\USR\\VELK\\BRALDEN\\") + (base != NULL ? base : "") +
                    (tipo == LISTFORJ_MEDICION_VIGUETAS ? ".lvt" : ".lav");
    // r holds a copy of the base name, so the buffer can be released before returning.
    cad_libera(base);
    return r;
}

static uint16_t titulo_de(int tipo)
{
    return tipo == LISTFORJ_MEDICION_VIGUETAS ? LISTFORJ_T_TITULO_VIGUETAS : LISTFORJ_T_TITULO_ALVEOPLACAS;
}

// Writes the listing to a work file, hands it over for output and deletes it. Listing by groups
// can change the current floor, so the caller must go on with the returned pointer instead of the
// one it passed in.
planta_uni_t *listforj_imprime(int modo, int tipo, uint16_t gi, uint16_t gf, BOOL aFichero, obra_t *obra,
                               planta_uni_t *planta)
{
    ASERTO(modo >= LISTFORJ_TIPO_FORJADO && modo <= LISTFORJ_RESUMEN_OBRA);
    ASERTO(tipo == LISTFORJ_MEDICION_VIGUETAS || tipo == LISTFORJ_MEDICION_ALVEOPLACAS);
    uint16_t inicial = 0;
    planta_uni_t *actual = ope_grupo_actual(&inicial);
    if (actual == NULL) actual = planta;
    // the groups are made current in turn: the floor being edited is saved
    // first, and nothing is listed when it cannot be
    if (modo != LISTFORJ_RESUMEN_OBRA && ope_GrupoActual != NULL && !ope_graba_planta(ope_GrupoActual, CIERTO, CIERTO)) {
        di_DlogInfo("%s", msg_texto(OPL_RECURSOS, OPL_TEXTO_NO_GRABADA));
        return actual;
    }
    char *fichero = lsttrab_crea(obra->nombre, LISTFORJ_PREFIJO);
    listado_t *l = fichero != NULL ? vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO_SEGUN_ANCHO) : NULL;
    // Covers both failures, no work file and a file that could not be opened as a listing. Either
    // way nothing has been activated yet and the current floor is returned.
    if (l == NULL) {
        lsttrab_borra(fichero);
        return actual;
    }
    const std::string titulo = texto(titulo_de(tipo));
    vlist_cabecera(l, titulo.c_str(), texto(LISTFORJ_T_OBRA).c_str(), obra->titulo_1 != NULL ? obra->titulo_1 : "",
                   NULL, FALSO);
    planta_uni_t *final = actual;
    BOOL alguna = FALSO;   // some table written
    if (modo == LISTFORJ_RESUMEN_OBRA) {
        listforj_tablas_t tablas;
        // The summary covers groups 0 to numGrupos and ignores gi and gf. One set of tables
        // gathers them all, each line weighted with the number of floors of its group.
        for (uint16_t g = 0; g <= obra->numGrupos; g++) {
            planta_uni_t *pl = oplistad_planta_grupo(g);
            // The floor in hand serves for the initial group when no other copy of it is obtained.
            if (pl == NULL && g == inicial) pl = actual;
            listforj_tablas_planta(modo, tipo, pl, (int16_t)obra_numplantas_grupo(obra, g), &tablas);
            oplistad_suelta_planta(pl);
        }
        listforj_imprime_grupo(l, &tablas, modo, tipo, -1, 1, obra);
        alguna = !tablas.empty();
    } else {
        for (uint16_t g = gi; g <= gf && g <= obra->numGrupos; g++) {
            // The group being edited is used as it is. With no editing under way the floor in hand
            // serves for the initial group, and the remaining groups are activated.
            planta_uni_t *pl = ope_GrupoActual != NULL && g == ope_nGrupoActual ? ope_GrupoActual
                               : ope_GrupoActual == NULL && g == inicial   ? actual
                                                                           : ope_activa_grupo(g, 1, FALSO);
            // If a group could not be activated, the floor obtained may be missing or belong to
            // another group; it is skipped so that its panels are not listed under the wrong
            // heading.
            if (pl == NULL || pl_nGrupo_planta(pl) != g) continue;
            listforj_tablas_t tablas;
            listforj_tablas_planta(modo, tipo, pl, 1, &tablas);
            listforj_imprime_grupo(l, &tablas, modo, tipo, g, obra_numplantas_grupo(obra, g), obra);
            alguna = alguna || !tablas.empty();
        }
        // Goes back to the group that was current at the start and asks again for its floor, since
        // the pointer held from before may no longer be the current one.
        if (ope_GrupoActual != NULL) {
            if (ope_nGrupoActual != inicial) ope_activa_grupo(inicial, 1, FALSO);
            uint16_t ahora = 0;
            final = ope_grupo_actual(&ahora);
        }
    }
    if (!alguna) vlist_escribe_linea(l, texto(LISTFORJ_T_NADA).c_str());   // not an empty page
    // The listing is closed before its file is handed over, and the file is deleted only after
    // that.
    vlist_cierra_listado(l);
    const std::string salida = listforj_fichero_salida(tipo, obra);
    lce_saca_listado(titulo.c_str(), fichero, salida.c_str(), aFichero);
    lsttrab_borra(fichero);
    return final != NULL ? final : planta;
}

/* ---------------------------------------------------------------- the dialog */

// Items of the dialog.
enum { D_OPCION_0 = 0, D_PRIMERO = 3, D_ULTIMO = 4, D_ACEPTAR = 5 };

static int16_t numero(qdlog d, int16_t id)
{
    const char *t = dlg_GetTextoItem(dlg_GetItem(d, id));
    // A missing or non-numeric text counts as 0; the caller then limits the number to the existing
    // groups.
    return (int16_t)(t != NULL ? atoi(t) : 0);
}

static void pon_numero(qdlog d, int16_t id, int v)
{
    char b[16];
    snprintf(b, sizeof b, "%d", v);
    dlg_SetTextoItem(d, dlg_GetItem(d, id), b);
}

// The layout (0 to 2) and the group range; FALSO when cancelled.
static BOOL dialogo(int tipo, obra_t *obra, planta_uni_t *planta, int *modo, uint16_t *gi, uint16_t *gf)
{
    qdlog d = res_LeeDialogo(LISTFORJ_CATALOGO_U, LISTFORJ_DIALOGO, -2);
    ASERTO_TEXTO(d != NULL, "dialogo 2018");
    if (d == NULL) return FALSO;
    dlg_SetTitulo(d, texto(titulo_de(tipo)).c_str());
    uint16_t opciones[3] = {951, 952, 953};
    if (tipo == LISTFORJ_MEDICION_ALVEOPLACAS) opciones[0] = 1760;
    else if (def_usar_tramadas() && planta != NULL && tram_cuenta(planta) > 0) opciones[1] = 18;
    for (int i = 0; i < 3; i++)
        dlg_SetTextoItem(d, dlg_GetItem(d, (int16_t)(D_OPCION_0 + i)), msg_texto(LISTFORJ_CATALOGO_U, opciones[i]));
    dlg_MarcaRadioId(d, D_OPCION_0);
    pon_numero(d, D_PRIMERO, *gi);
    pon_numero(d, D_ULTIMO, *gf);
    // On cancelling, modo, gi and gf keep the caller's values.
    const BOOL aceptado = dlg_EjecutaDlog(d) == 1;
    if (aceptado) {
        *modo = -1;
        // If no option is marked the mode stays -1, which listforj_listado_medicion rejects.
        for (int i = 0; i < 3; i++)
            if (dlg_ItemMarcado(dlg_GetItem(d, (int16_t)(D_OPCION_0 + i)))) *modo = i;
        int a = numero(d, D_PRIMERO), b = numero(d, D_ULTIMO);
        a = std::clamp(a, 0, (int)obra->numGrupos);
        b = std::clamp(b, 0, (int)obra->numGrupos);
        // A reversed range shrinks to its last group: 5 to 3 becomes 3 to 3.
        if (a > b) a = b;
        *gi = (uint16_t)a;
        *gf = (uint16_t)b;
    }
    // Released on both outcomes, after the items have been read.
    dlg_LiberaDlog(d);
    return aceptado;
}

planta_uni_t *listforj_listado_medicion(int tipo, obra_t *obra, planta_uni_t *planta)
{
    const int32_t kind = tipo == LISTFORJ_MEDICION_VIGUETAS ? PANYO_UNIDIR : PANYO_ALVEOPLACA;
    // Group 0 is offered only when the special floors are in use and it has panels of this kind;
    // otherwise the range starts at 1.
    uint16_t gi = ple_modo() != MODO_PLANTESP_NO_INICIADO && ple_grupo_tiene_tipo_panyo(0, kind) ? 0 : 1;
    uint16_t gf = obra->numGrupos;
    // A work without numbered groups has gf = 0, and the range becomes 0 to 0.
    if (gi > gf) gi = gf;
    int modo = 0;
    if (!dialogo(tipo, obra, planta, &modo, &gi, &gf)) return planta;
    if (modo < 0 || modo > 2) {
        ERROR_INTERNO();
        return planta;
    }
    return listforj_imprime(modo, tipo, gi, gf, FALSO, obra, planta);
}
