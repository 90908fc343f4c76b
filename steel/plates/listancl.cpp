// listancl.cpp - the plate and anchorage tables and the weights of a plate
// (listancl.h).
#define MODULO_FUENTE "listancl (PLACANCL)"
#include "listancl.h"

#include <cmath>
#include <cstdio>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "convers.h"
#include "datancl.h"
#include "descpiez.h"
#include "metalrec.h"
#include "piezas.h"
#include "placabas.h"
#include "pzmetcal.h"
#include "resancl.h"
#include "veassert.h"
#include "velklist.h"
#include "velkmsg.h"

namespace {

// Works out the weights and bolt lengths of a base plate and writes the plate and anchorage tables
// of a listing. The weight functions combine the plate's input data (steels, profile position,
// anchorage) with the dimensions in its result and pass them to placabas and anclaje; the
// per-column ones go through con_placa first, which turns an absent plate into a weight of 0. The
// table functions take parallel arrays in which element i describes the same plate or anchorage
// throughout, so they compare the lengths before writing anything and then fill row i + 1 from
// element i.
const uint16_t TXT_PLACAS = 4, TXT_PILARES = 1, TXT_NOMBRE = 2, TXT_SIN_PLACA = 6;
const uint16_t TXT_ANCLAJES = 23, TXT_PILARES_ANCLAJE = 24, TXT_DIMENSIONES_ANCLAJE = 40, TXT_SIN_VALOR = 36;
const uint16_t ANCHO_REFERENCIAS = 15, ANCHO_REFERENCIAS_ANCLAJES = 20;

// A NULL message becomes an empty string, because callers pass the result straight to a %s or to a
// cell writer.
const char *texto(const char *catalogo, uint16_t n)
{
    const char *t = msg_texto(catalogo, n);
    return t != NULL ? t : "";
}

}   // namespace

/* ---------------------------------------------------------------- weights */

double listancl_peso_placa(const miembro_metalico_t *pieza, const array_t *series, BOOL seccion_inicial,
                           const datancl_t *datos, const resplaca_t *r)
{
    ASERTO(pieza != NULL && datos != NULL && datos->placa != NULL && r != NULL);
    // The assertion's condition is tested again so that a missing argument still yields 0 if
    // execution carries on past the assertion.
    if (pieza == NULL || datos == NULL || datos->placa == NULL || r == NULL) return 0.0;
    double longitud = 0.0, posicion = 0.0;
    // The length and position obtained here must both go to the section properties below: together
    // they place the section at the end that seccion_inicial selects, which matters on pieces
    // whose section varies.
    datancl_posicion_seccion(seccion_inicial, &longitud, &posicion);
    const int tipo = tipoancl_tipo_placa(pieza, series, seccion_inicial);
    double ox = 0, oy = 0, ax = 0, ay = 0;
    pzmetcal_propiedades_en_posicion(pieza, series, FALSO, &longitud, posicion, &ox, &oy, &ax, &ay);
    // A result that fails this check weighs 0, so a zero in a sum can mean a rejected result as
    // well as an absent plate.
    if (!resancl_comprueba_placa(datos->placa, r)) return 0.0;
    const placa_t *p = datos->placa;
    // Profile position and bolt steel come from the input data, while every plate, stiffener and
    // bolt dimension comes from the result; ax and ay are the values read above at the chosen end.
    return placabas_peso(ax, ay, p->posicion_x_perfil, p->posicion_y_perfil, r->ancho_x, r->ancho_y, r->espesor,
                         r->num_rig_paralelos_x, r->espesor_rig_paralelos_x, r->num_rig_paralelos_y,
                         r->espesor_rig_paralelos_y, r->altura_inicial_rigidizadores, r->altura_final_rigidizadores,
                         r->espesor_rigidizador_borde, r->altura_rigidizador_borde, tipo, p->indice_acero_pernos,
                         r->indice_diametro_pernos, r->coord_pernos);
}

// Shared body of the length and the weight of the bolts. Both anclaje functions take the same
// arguments in the same order, so peso just picks which one is called, and a change to the
// argument list must suit both.
static double pernos(const datancl_t *datos, const resplaca_t *r, BOOL peso)
{
    ASERTO(datos != NULL && datos->placa != NULL && r != NULL);
    if (datos == NULL || datos->placa == NULL || r == NULL) return 0.0;
    const placa_t *p = datos->placa;
    // The number of bolts is the number of coordinates in the result; without a coordinate array
    // it is 0.
    const uint16_t n = r->coord_pernos != NULL ? (uint16_t)arr_GetNumElementos(r->coord_pernos) : 0;
    return (peso ? anclaje_peso_pernos : anclaje_longitud_pernos)(
        p->anclaje_pernos_hormigon, r->longitud_anclaje, r->espesor, p->union_pernos_placa, p->disposicion_placa,
        p->distancia_superficie_cimentacion, p->indice_acero_pernos, r->indice_diametro_pernos, n);
}

double listancl_longitud_pernos(const datancl_t *datos, const resplaca_t *r) { return pernos(datos, r, FALSO); }
double listancl_peso_pernos(const datancl_t *datos, const resplaca_t *r) { return pernos(datos, r, CIERTO); }

// Demands the request flag, the plate data and the plate result together. A column whose data hold
// a plate but have calcular_placa unset therefore counts 0 for its plate and for its bolts alike.
static BOOL con_placa(const datancl_t *datos, const resancl_t *resultados)
{
    return datos != NULL && datos->calcular_placa && datos->placa != NULL && resultados != NULL &&
                   resultados->placa != NULL
               ? CIERTO
               : FALSO;
}

double listancl_peso_placa_pilar(const descpiez_t *pieza, BOOL seccion_inicial, const array_t *series,
                                 const datancl_t *datos, const resancl_t *resultados)
{
    if (!con_placa(datos, resultados) || pieza == NULL) return 0.0;
    // A piece that has passed con_placa is expected to give a metal piece; NULL is asserted and
    // then counted as 0.
    const miembro_metalico_t *m = datancl_piezamet(pieza, NULL);
    ASERTO_PUNTERO(m);
    if (m == NULL) return 0.0;
    return listancl_peso_placa(m, series, seccion_inicial, datos, resultados->placa);
}

double listancl_peso_pernos_pilar(const datancl_t *datos, const resancl_t *resultados)
{
    if (!con_placa(datos, resultados)) return 0.0;
    return listancl_peso_pernos(datos, resultados->placa);
}

/* ---------------------------------------------------------------- tables */

void listancl_tabla_placas(const array_t *nombres, const array_t *referencias, const array_t *datos,
                           const array_t *resultados, listado_t *listado)
{
    ASERTO(datos != NULL && resultados != NULL && referencias != NULL && listado != NULL);
    if (datos == NULL || resultados == NULL || referencias == NULL || listado == NULL) return;
    const uint32_t n = arr_GetNumElementos(datos);
    ASERTO_TEXTO(n == arr_GetNumElementos(resultados), "num_placas == arr_GetNumElementos(resancl)");
    ASERTO_TEXTO(n == arr_GetNumElementos(referencias), "num_placas == arr_GetNumElementos(ref_pilares_placas)");
    ASERTO_TEXTO(nombres == NULL || n == arr_GetNumElementos(nombres),
                 "num_placas == arr_GetNumElementos(nombres_placas)");
    // The loop below indexes every array with the same i, so any difference in length stops the
    // table before its title is written. An empty list likewise leaves no title or header behind.
    if (n == 0 || n != arr_GetNumElementos(resultados) || n != arr_GetNumElementos(referencias) ||
        (nombres != NULL && n != arr_GetNumElementos(nombres)))
        return;
    vlist_escribe_linea(listado, " ");
    vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, texto(LISTANCL_CATALOGO, TXT_PLACAS));
    vlist_escribe_linea(listado, " ");
    // The 2 or 1 passed here matches the column where the plate cells begin (c + 1), so it has to
    // change along with the leading columns.
    vlist_inicia_tabla(listado, 1, 1, 0, nombres != NULL ? 2 : 1, 0);
    vlist_marca_fila_y_columna(listado, 0);
    // Column of the references. With names the layout is 0 name, 1 references, 2 onwards plate;
    // without them it is 0 references, 1 onwards plate.
    const uint16_t c = nombres != NULL ? 1 : 0;
    if (nombres != NULL) vlist_celda_texto(listado, 0, 0, 0, 0, texto(LISTANCL_CATALOGO, TXT_NOMBRE));
    vlist_celda_texto(listado, 0, 0, c, 0, texto(LISTANCL_CATALOGO, TXT_PILARES));
    placabas_cabecera_tabla_placas(listado, 0, (uint16_t)(c + 1));
    for (uint32_t i = 0; i < n; i++) {
        const datancl_t *d = (const datancl_t *)arr_GetPuntero(datos, i);
        const resancl_t *r = (const resancl_t *)arr_GetPuntero(resultados, i);
        // Row 0 is the header, so plate 0 goes to row 1. The row follows i and not a count of rows
        // written: an entry skipped below leaves its row without cells and the later plates keep
        // theirs.
        const uint16_t fila = (uint16_t)(i + 1);
        ASERTO(d != NULL && r != NULL && d->placa != NULL);
        if (d == NULL || r == NULL || d->placa == NULL) continue;
        if (nombres != NULL) vlist_celda_texto(listado, 2, fila, 0, 0, arr_GetCADENA(nombres, i));
        vlist_celda_referencias(listado, 0, fila, c, 0, (const array_t *)arr_GetPuntero(referencias, i), ", ",
                                ANCHO_REFERENCIAS, NULL);
        // A plate without a result still shows its name and references; the message takes the
        // first plate column and the remaining ones stay unwritten.
        const resplaca_t *pl = r->placa;
        if (pl == NULL) {
            vlist_celda_texto(listado, 0, fila, (uint16_t)(c + 1), 0, texto(LISTANCL_CATALOGO, TXT_SIN_PLACA));
            continue;
        }
        const placa_t *p = d->placa;
        // These cells start at the same column as placabas_cabecera_tabla_placas above; moving one
        // without the other would put values under the wrong headings.
        placabas_celdas_placa(p->indice_acero_placa, pl->ancho_x, pl->ancho_y, pl->espesor,
                              pl->coord_pernos != NULL ? arr_GetNumElementos(pl->coord_pernos) : 0,
                              p->indice_acero_pernos, pl->indice_diametro_pernos, pl->longitud_anclaje,
                              p->anclaje_pernos_hormigon, pl->num_rig_paralelos_x, pl->espesor_rig_paralelos_x,
                              pl->num_rig_paralelos_y, pl->espesor_rig_paralelos_y, pl->altura_inicial_rigidizadores,
                              pl->altura_final_rigidizadores, pl->espesor_rigidizador_borde,
                              pl->altura_rigidizador_borde, listado, fila, (uint16_t)(c + 1));
    }
    vlist_termina_tabla(listado);
    vlist_escribe_linea(listado, "\n");
}

void listancl_tabla_anclajes(const array_t *referencias, const array_t *anchos_x, const array_t *anchos_y,
                             listado_t *listado)
{
    ASERTO(referencias != NULL && anchos_x != NULL && anchos_y != NULL && listado != NULL);
    if (referencias == NULL || anchos_x == NULL || anchos_y == NULL || listado == NULL) return;
    const uint32_t n = arr_GetNumElementos(anchos_x);
    ASERTO_TEXTO(n == arr_GetNumElementos(anchos_y), "num_rectangulos == arr_GetNumElementos(anchoy)");
    ASERTO_TEXTO(n == arr_GetNumElementos(referencias), "num_rectangulos == arr_GetNumElementos(referencias_pilares)");
    // Same rule as in the plate table: unequal or empty arrays write nothing, not even the title.
    if (n == 0 || n != arr_GetNumElementos(anchos_y) || n != arr_GetNumElementos(referencias)) return;
    vlist_escribe_linea(listado, "\n");
    vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, texto(LISTANCL_CATALOGO_PIEZAS, TXT_ANCLAJES));
    vlist_escribe_linea(listado, "\n");
    vlist_inicia_tabla(listado, 1, 1, 0, 1, 0);
    vlist_marca_fila_y_columna(listado, 0);
    vlist_celda_texto(listado, 0, 0, 0, 0, texto(LISTANCL_CATALOGO_PIEZAS, TXT_PILARES_ANCLAJE));
    char t[50];
    // The buffer is used for this heading and again for each row's dimensions; snprintf cuts a
    // longer text to 49 characters.
    std::snprintf(t, sizeof t, "%s (%s)", texto(LISTANCL_CATALOGO_PIEZAS, TXT_DIMENSIONES_ANCLAJE),
                  conv_texto_unidad(CNV_DIMENSION_MM));
    vlist_celda_texto(listado, 0, 0, 1, 0, t);
    for (uint32_t i = 0; i < n; i++) {
        const uint16_t fila = (uint16_t)(i + 1);
        vlist_celda_referencias(listado, 0, fila, 0, 0, (const array_t *)arr_GetPuntero(referencias, i), ",",
                                ANCHO_REFERENCIAS_ANCLAJES, NULL);
        const double x = arr_GetDouble(anchos_x, i), y = arr_GetDouble(anchos_y, i);
        // One width that is not finite replaces the whole cell with the message, so a good width
        // is never shown beside a damaged one. Finite widths are converted and rounded to whole
        // units.
        if (std::isfinite(x) && std::isfinite(y))
            std::snprintf(t, sizeof t, "%.0fx%.0f", conv_convierte(1, CNV_DIMENSION_MM, x),
                          conv_convierte(1, CNV_DIMENSION_MM, y));
        else
            std::snprintf(t, sizeof t, "%s", texto(LISTANCL_CATALOGO_PIEZAS, TXT_SIN_VALOR));
        vlist_celda_texto(listado, 2, fila, 1, 0, t);
    }
    vlist_termina_tabla(listado);
    vlist_escribe_linea(listado, "\n");
}
