// listobra.cpp - the materials tables of the job data chapter (listobra.h).
#define MODULO_FUENTE "listobra (VU2DAV)"
#include "listobra.h"

#include "acerolam.h"
#include "acciones.h"
#include "convers.h"
#include "datcalc.h"
#include "cotas.h"
#include "geoobra.h"
#include "lstarm.h"
#include "lisplacp.h"
#include "obcarpil.h"
#include "asigcce.h"
#include "velkdir.h"
#include "murobra.h"
#include "obranom.h"
#include "lstsismo.h"
#include "piezas.h"
#include <cmath>
#include <string>
#include <vector>
#include <algorithm>
#include <climits>
#include <initializer_list>
#include "sismotab.h"
#include "velkspy.h"
#include "datmater.h"
#include "obramat.h"
#include "veassert.h"
#include "velkagr.h"
#include "velkmsg.h"
#include "velkstr.h"

// Writes the job data chapter of a listing: job names, codes, loads, combination groups, seismic
// data, materials, buckling lengths, floor groups, and the columns, shear walls and walls. The
// public functions can be called separately on an open listing, and most take an optional title to
// underline first. Tables are filled by row, column and line within the cell, so helpers that
// share a table must agree on the row numbers. Values are stored in internal units and converted
// as they are written. Two module variables serve as hooks: the concrete being grouped and the
// function that describes the thrusts on a wall.
#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"

static const char *E(uint16_t n) { return msg_texto(ENTPIL2, n); }

// Writes one line of the concrete table. Several lines can share a row, so a caller passes label 0
// for the lines after the first and the label is not repeated. A NULL floor list puts text 1028 in
// the floors cell. A material index outside the loaded table is reported and the whole line is
// left out, because its strength and safety factor could not be read.
void listobra_fila_hormigon(listado_t *l, uint16_t fila, uint16_t linea, uint16_t etiqueta, const array_t *plantas,
                            const material_t *material)
{
    ASERTO_TEXTO(material->indice < DatMater.numHorms, "material->indice < DatMater.numHorms");
    if (material->indice >= DatMater.numHorms) return;
    if (etiqueta != 0) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, linea, E(etiqueta));
    char *nombre = obra_nombre_material(material);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, linea, nombre != NULL ? nombre : "");
    cad_libera(nombre);
    if (plantas != NULL) {
        uint16_t lineas = 0;
        vlist_celda_referencias(l, VELKLIST_IZQUIERDA, fila, 2, linea, plantas, ",", 20, &lineas);
    } else {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, linea, E(1028));
    }
    const hormigon_t *h = &DatMater.hormigon[material->indice];
    // The stored strength is multiplied by 10 before conversion, so an fck of 25 enters as 250;
    // the steel rows do the same with fyk. The safety factor has no unit and is written as stored.
    vlist_celda_numero(l, VELKLIST_IZQUIERDA, fila, 3, linea, conv_convierte(1, 5, h->fck * 10), 2);
    vlist_celda_numero(l, VELKLIST_IZQUIERDA, fila, 4, linea, h->gamma_c, 2);
}

// Gives the grouping the address of floor i, which comes back later as an element of
// mismo_hormigon and as the group's elemento.
static void *planta(void *obra, uint32_t i) { return &((obra_t *)obra)->planta[i]; }

// The floor's concrete the grouping looks at: the columns' or the walls'.
static material_t planta_t::*s_hormigon = &planta_t::horm_pilares_y_pantallas;

static BOOL mismo_hormigon(void *, void *representante, void *elemento)
{
    const material_t &a = ((planta_t *)representante)->*s_hormigon;
    const material_t &b = ((planta_t *)elemento)->*s_hormigon;
    // Type and table index together identify a material. Two entries with the same strength but
    // different indexes stay in separate groups.
    return a.tipo == b.tipo && a.indice == b.indice;
}

// The label of a floor inside a group is its index plus one, so index 0 reads as floor 1.
static char *numero_planta(void *, uint32_t i) { return cad_formato("%ld", (long)i + 1); }

// The floors grouped by one of their concretes: one row, its lines the
// groups (text 1028 in place of the floors when all share it).
static void filas_hormigon_plantas(listado_t *l, obra_t *obra, material_t planta_t::*hormigon, uint16_t fila,
                                   uint16_t etiqueta)
{
    // Without floors there is no planta[0] to read and nothing to group, so the row is left out.
    if (obra->numPlantas == 0) return;
    s_hormigon = hormigon;
    array_t *grupos = agr_agrupa(obra, obra->numPlantas, planta, mismo_hormigon, numero_planta);
    const uint32_t n = arr_GetNumElementos(grupos);
    if (n == 1) {
        listobra_fila_hormigon(l, fila, 0, etiqueta, NULL, &(obra->planta[0].*hormigon));
    } else {
        for (uint32_t g = 0; g < n; g++) {
            const agr_grupo_t *gr = (const agr_grupo_t *)arr_GetPuntero(grupos, g);
            listobra_fila_hormigon(l, fila, (uint16_t)g, g == 0 ? etiqueta : 0, gr->textos,
                                   &(((const planta_t *)gr->elemento)->*hormigon));
        }
    }
    // The groups own the floor texts passed to the rows above, so they are released only after the
    // last row is written.
    agr_libera_grupos(grupos);
    s_hormigon = &planta_t::horm_pilares_y_pantallas;
}

void listobra_hormigon_pilares(listado_t *l, obra_t *obra)
{
    filas_hormigon_plantas(l, obra, &planta_t::horm_pilares_y_pantallas, LISTOBRA_FILA_PILARES, 1015);
}

void listobra_hormigon_muros(listado_t *l, obra_t *obra)
{
    filas_hormigon_plantas(l, obra, &planta_t::horm_adicional, LISTOBRA_FILA_MUROS, 1360);
}

void listobra_inicia_tabla_hormigones(listado_t *l)
{
    // Opens the table and leaves it open. The caller adds the concrete rows and must finish it
    // with vlist_termina_tabla.
    vlist_inicia_tabla(l, 1, 1, 0, 1, 0);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, E(1002));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, E(476));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 2, 0, E(5));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 3, 0, E(1355));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 3, 1, conv_texto_unidad(5));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 4, 0, E(1356));
    vlist_marca_fila_y_columna(l, 0);
}

void listobra_tabla_hormigones(listado_t *l, const char *titulo, obra_t *obra)
{
    if (titulo != NULL) vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
    listobra_inicia_tabla_hormigones(l);
    // Floor slabs take row 1 and foundation slabs row 2; the columns' and walls' rows come from
    // the LISTOBRA_FILA constants, which must not collide with these two.
    listobra_fila_hormigon(l, 1, 0, 1013, NULL, &obra->horm_forjados);
    listobra_fila_hormigon(l, 2, 0, 504, NULL, &obra->horm_forjados_cimentacion);
    listobra_hormigon_pilares(l, obra);
    listobra_hormigon_muros(l, obra);
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, " ");
}

void listobra_fila_acero(listado_t *l, uint16_t fila, uint16_t linea, uint16_t etiqueta, uint16_t texto,
                         const material_t *material)
{
    ASERTO_TEXTO(material->indice < DatMater.numAceros, "material->indice < DatMater.numAceros");
    if (material->indice >= DatMater.numAceros) return;
    if (etiqueta != 0) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, E(etiqueta));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, linea, E(texto));
    char *nombre = obra_nombre_material(material);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, linea, nombre != NULL ? nombre : "");
    cad_libera(nombre);
    const acero_t *a = &DatMater.acero[material->indice];
    vlist_celda_numero(l, VELKLIST_IZQUIERDA, fila, 3, linea, conv_convierte(1, 5, a->fyk * 10), 2);
    vlist_celda_numero(l, VELKLIST_IZQUIERDA, fila, 4, linea, a->gamma_s, 2);
}

static void cabecera_aceros(listado_t *l)
{
    vlist_inicia_tabla(l, 1, 1, 0, 1, 0);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, E(1002));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, E(1011));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 2, 0, E(1357));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 3, 0, E(1358));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 3, 1, conv_texto_unidad(5));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 4, 0, E(1359));
}

static void filas_aceros_pilares(listado_t *l, obra_t *obra)
{
    listobra_fila_acero(l, 1, 0, 1015, 1003, &obra->acero_barras_pilares);
    listobra_fila_acero(l, 1, 1, 0, 1004, &obra->acero_estr_pilares);
}

void listobra_tabla_aceros_pilares(listado_t *l, obra_t *obra)
{
    cabecera_aceros(l);
    filas_aceros_pilares(l, obra);
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, " ");
}

// The series of one set of beam series from row fila on: one row a series.
static uint16_t filas_series(listado_t *l, const lista_series_vigas_t *lista, uint16_t fila, uint16_t texto)
{
    for (uint16_t i = 0; i < lista->numSeries; i++, fila++) {
        const serie_vigas_t &sv = lista->serie[i];
        // The series is named only when there are several to tell apart; a single one carries just
        // the general label.
        if (lista->numSeries > 1) {
            char *nombre = obra_descripcion_serie(lista, i);
            char *etiqueta = cad_formato("%s: %s", E(texto), nombre != NULL ? nombre : "");
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, etiqueta);
            cad_libera(etiqueta);
            if (nombre != NULL) cad_libera(nombre);
        } else {
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, E(texto));
        }
        // The label cell is already written above, so the five lines pass 0 and leave it alone.
        listobra_fila_acero(l, fila, 0, 0, 995, &sv.acero_neg_vigas);
        listobra_fila_acero(l, fila, 1, 0, 994, &sv.acero_pos_vigas);
        listobra_fila_acero(l, fila, 2, 0, 996, &sv.acero_montaje_vigas);
        listobra_fila_acero(l, fila, 3, 0, 997, &sv.acero_alma_vigas);
        listobra_fila_acero(l, fila, 4, 0, 998, &sv.acero_estr_vigas);
    }
    return fila;
}

void listobra_tabla_barras(listado_t *l, const char *titulo, obra_t *obra)
{
    if (titulo != NULL) vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
    cabecera_aceros(l);
    filas_aceros_pilares(l, obra);
    // The number of beam rows depends on the job, so the rows from here on are counted and not
    // fixed: foundation beams follow normal beams, then one row for the floor slabs and one for
    // the foundation slabs.
    uint16_t fila = filas_series(l, &obra->datosRes.VigasNormales, 2, 999);
    fila = filas_series(l, &obra->datosRes.VigasCimentacion, fila, 1610);
    listobra_fila_acero(l, fila, 0, 1013, 1005, &obra->acero_punzonamiento);
    listobra_fila_acero(l, fila, 1, 0, 995, &obra->acero_sup_losas);
    listobra_fila_acero(l, fila, 2, 0, 994, &obra->acero_inf_losas);
    listobra_fila_acero(l, fila, 3, 0, 1009, &obra->acero_sup_forjados);
    listobra_fila_acero(l, fila, 4, 0, 1008, &obra->acero_inf_forjados);
    fila++;
    listobra_fila_acero(l, fila, 0, 1611, 1005, &obra->acero_punzonamiento_cimentacion);
    listobra_fila_acero(l, fila, 1, 0, 995, &obra->acero_sup_losas_cimentacion);
    listobra_fila_acero(l, fila, 2, 0, 994, &obra->acero_inf_losas_cimentacion);
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, " ");
}

// Prints the bars, the profiles and the base-plate materials under one optional title. Each part
// receives its own title and decides whether to print it, so a job without profile steels or base
// plates shows no empty heading for them.
void listobra_aceros(listado_t *l, const char *titulo, const char *titulo_barras, const char *titulo_perfiles,
                     const char *titulo_placas, obra_t *obra)
{
    ASERTO_TEXTO(titulo_barras != NULL && titulo_perfiles != NULL && titulo_placas != NULL,
                 "titulo_barras != NULL && titulo_perfiles != NULL && titulo_placas != NULL");
    if (titulo != NULL) vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
    listobra_tabla_barras(l, titulo_barras, obra);
    listobra_tabla_perfiles(l, titulo_perfiles, obra);
    lisplacp_lista_placas(l, titulo_placas, obra, FALSO, FALSO, CIERTO);
}

void listobra_tabla_perfiles(listado_t *l, const char *titulo, obra_t *obra)
{
    ASERTO_PUNTERO(titulo);
    // A materials file may carry no cold-formed or no rolled steels (the
    // code 1 one carries neither): a steel the job cannot name has no row,
    // and with no row at all the table is left out, title included.
    const material_t &c = obra->acero_perfiles_conf_pilares;
    const material_t &m = obra->acero_perfiles_lam_pilares;
    // The type is tested along with the index, since an index only has meaning within the table of
    // its own material type.
    const bool conformado = c.tipo == MAT_ACERO_PERFIL_CONF && c.indice < DatMater.numAcerosPerfilConf;
    const bool laminado = m.tipo == MAT_ACERO_PERFIL_LAM && m.indice < acerolam_num_aceros();
    if (!conformado && !laminado) return;
    if (titulo != NULL) vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
    vlist_inicia_tabla(l, 1, 1, 0, 1, 0);
    vlist_marca_fila_y_columna(l, 0);
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1295));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, E(1357));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, E(1254));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 1, conv_texto_unidad(25));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 3, 0, E(1391));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 3, 1, conv_texto_unidad(0));
    // The row is counted because either steel may be absent: a job with only rolled steel has it
    // in row 1, with both it goes to row 2.
    uint16_t fila = 1;
    if (conformado) {
        const acero_perfil_conf_t &a = DatMater.aceroPerfilConf[c.indice];
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, E(1010));
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, 0, a.nombre != NULL ? a.nombre : "");
        // The cold-formed values come from the table and are multiplied by 10 before conversion.
        // The rolled ones below come through functions and are converted without that factor, so
        // the two branches must not be merged as they stand.
        vlist_celda_numero(l, VELKLIST_DERECHA, fila, 2, 0, conv_convierte(1, 25, a.fy * 10), 2);
        vlist_celda_numero(l, VELKLIST_DERECHA, fila, 3, 0, conv_convierte(1, 0, a.E * 10), 2);
        fila++;
    }
    if (laminado) {
        const char *nombre = acerolam_nombre(m.indice);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, E(1012));
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, 0, nombre != NULL ? nombre : "");
        vlist_celda_numero(l, VELKLIST_DERECHA, fila, 2, 0, conv_convierte(1, 25, acerolam_limite_elastico(m.indice)), 2);
        vlist_celda_numero(l, VELKLIST_DERECHA, fila, 3, 0, conv_convierte(1, 0, acerolam_modulo_elasticidad()), 2);
    }
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, " ");
}

/* ---------------------------------------------------------------- codes, loads, combinations */

// The loads of the columns: horizontal loads along them and vertical loads
// at their heads, each table under its heading.
static void tabla_cargas_horizontales(listado_t *l, obra_t *obra)
{
    vlist_inicia_tabla(l, 1, 1, 0, 1, 0);
    const uint16_t cab[5] = {1223, 1286, 1287, 1175, 1176};
    for (uint16_t c = 0; c < 5; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, c, 0, E(cab[c]));
    vlist_celda_printf(l, VELKLIST_CENTRO, 0, 5, 0, "%s (%s)", E(1177), conv_texto_unidad(18));
    vlist_marca_fila_y_columna(l, 0);
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pil = &obra->pilar[p];
        if (pil->numCargasHorz == 0) continue;
        // The row follows the column's index and not a running count: if only columns 0 and 3 have
        // loads, they use rows 1 and 4. The loads of one column are the lines of its row.
        const uint16_t fila = (uint16_t)(p + 1);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, pil->ref != NULL ? pil->ref : "");
        const carga_horz_pilar_t *c = (const carga_horz_pilar_t *)pil->cargaHorz;
        for (uint16_t e = 0; e < pil->numCargasHorz; e++) {
            char *dir = obcarpil_texto_direccion(c[e].direccion);
            vlist_celda_texto(l, VELKLIST_CENTRO, fila, 1, e, dir != NULL ? dir : "");
            if (dir != NULL) msg_libera(dir);
            char *forma = obcarpil_texto_forma(c[e].forma);
            vlist_celda_texto(l, VELKLIST_CENTRO, fila, 2, e, forma != NULL ? forma : "");
            if (forma != NULL) msg_libera(forma);
            // The load stores only its case number; the name shown is that of the type which the
            // job's case assignment gives to that number.
            const char *tipo = asigcce_nombre_tipo(asigcce_tipo(obra->asigCCE, c[e].cce));
            vlist_celda_texto(l, VELKLIST_CENTRO, fila, 3, e, tipo != NULL ? tipo : "");
            // The shape decides both the unit and the position. A point load uses unit 1 and a
            // single height; a uniform one uses unit 2 and a range from cota1 to cota2, written
            // with the words of texts 55 and 56. Another shape is reported and its last two cells
            // stay empty.
            if (c[e].forma == CARGA_PUNTUAL) {
                vlist_celda_printf(l, VELKLIST_DERECHA, fila, 4, e, "%.2f %s", conv_convierte(1, 1, c[e].valor),
                                   conv_texto_unidad(1));
                vlist_celda_numero(l, VELKLIST_CENTRO, fila, 5, e, c[e].cota1, 2);
            } else if (c[e].forma == CARGA_UNIFORME) {
                vlist_celda_printf(l, VELKLIST_DERECHA, fila, 4, e, "%.2f %s", conv_convierte(1, 2, c[e].valor),
                                   conv_texto_unidad(2));
                // Copied before text 56 is fetched for the same call, so the first word does not
                // depend on what that fetch does to the returned text.
                std::string de = E(55);
                vlist_celda_printf(l, VELKLIST_DERECHA, fila, 5, e, "%s %.2f %s %.2f", de.c_str(), c[e].cota1, E(56),
                                   c[e].cota2);
            } else {
                ERROR_INTERNO();
            }
        }
    }
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, " ");
}

static void tabla_cargas_verticales(listado_t *l, obra_t *obra)
{
    vlist_inicia_tabla(l, 1, 1, 0, 1, 0);
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1223));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, E(1175));
    static const int32_t comp[6] = {CARGA_N, CARGA_MX, CARGA_MY, CARGA_QX, CARGA_QY, CARGA_T};
    // Units in the order of comp: forces take 1 and moments take 3. The same index k picks the
    // heading, the conversion and the value in v, so the three orders must change together.
    static const uint16_t unidad[6] = {1, 3, 3, 1, 1, 3};
    for (int k = 0; k < 6; k++)
        vlist_celda_printf(l, VELKLIST_CENTRO, 0, (uint16_t)(2 + k), 0, "%s (%s)", obcarpil_texto_componente(comp[k]),
                           conv_texto_unidad(unidad[k]));
    vlist_marca_fila_y_columna(l, 0);
    // A job without a case assignment, or with none defined, counts 0 cases; the columns then show
    // their reference and no load lines.
    const uint16_t numCCE = obra->asigCCE != NULL && obra->asigCCE->numCCE > 0 ? (uint16_t)obra->asigCCE->numCCE : 0;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pil = &obra->pilar[p];
        if (pil->numCargasVert == 0) continue;
        const uint16_t fila = (uint16_t)(p + 1);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, pil->ref != NULL ? pil->ref : "");
        for (uint16_t h = 0; h < numCCE; h++) {
            double v[6];
            // Adds up the column's vertical loads that belong to case h, so several loads of one
            // case come out as a single line.
            obcarpil_suma_cargas_vert(pil->numCargasVert, (const carga_vert_pilar_t *)pil->cargaVert, h, numCCE,
                                      &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
            // A case whose six sums are practically zero is skipped. The 0.0001 limit applies to
            // the stored values, before conversion, so the choice does not change with the user's
            // units.
            BOOL alguna = FALSO;
            for (double x : v)
                if (std::fabs(x) > 0.0001) alguna = CIERTO;
            if (!alguna) continue;
            const char *tipo = asigcce_nombre_tipo(asigcce_tipo(obra->asigCCE, h));
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, h, tipo != NULL ? tipo : "");
            for (int k = 0; k < 6; k++)
                vlist_celda_numero(l, VELKLIST_DERECHA, fila, (uint16_t)(2 + k), h, conv_convierte(1, unidad[k], v[k]),
                                   2);
        }
    }
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, " ");
}

void listobra_cargas_pilares(listado_t *l, const char *titulo, const char *prefijo, obra_t *obra)
{
    // The columns are scanned first, so a job without column loads gets neither title nor tables.
    BOOL horz = FALSO, vert = FALSO;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        if (obra->pilar[p].numCargasHorz > 0) horz = CIERTO;
        if (obra->pilar[p].numCargasVert > 0) vert = CIERTO;
    }
    if (!horz && !vert) return;
    if (titulo != NULL) vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
    int k = 1;
    // Writes a numbered heading and advances k, so the numbers stay consecutive when a table is
    // absent. With prefix "2.3" the first heading begins 2.3.1; without a prefix it begins 1. If
    // there are only vertical loads, theirs is the first.
    auto cabecera = [&](uint16_t texto) {
        std::string t = E(texto);
        char *c = prefijo != NULL ? cad_formato("%s.%d %s", prefijo, k, t.c_str()) : cad_formato("%d %s", k, t.c_str());
        vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, c);
        cad_libera(c);
        vlist_escribe_linea(l, " ");
        k++;
    };
    if (horz) {
        cabecera(1281);
        tabla_cargas_horizontales(l, obra);
    }
    if (vert) {
        cabecera(1282);
        tabla_cargas_verticales(l, obra);
    }
}

static void titulo_subrayado(listado_t *l, const char *titulo)
{
    if (titulo != NULL) vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, titulo);
}

// Line n - 1 of a multi-line environment text (n the 1-based code).
static void linea_norma(listado_t *l, uint16_t etiqueta, uint16_t texto_entorno, int32_t codigo)
{
    char *t = NULL;
    // The text holds one code per line and the field index starts at 0, so code 3 takes field 2. A
    // code below 1 selects nothing and only the label is printed.
    if (codigo >= 1) t = cad_campo_n(msg_texto("/usr/VELK/BRALDEN/ENTORNO", texto_entorno), '\n', (unsigned short)(codigo - 1));
    vlist_printf(l, "%s %s", E(etiqueta), t != NULL ? t : "");
    if (t != NULL) cad_libera(t);
}

void listobra_normas(listado_t *l, const char *titulo, obra_t *obra)
{
    titulo_subrayado(l, titulo);
    linea_norma(l, 986, 806, obra->normaHorm);
    linea_norma(l, 987, 807, obra->normaAceroConf);
    linea_norma(l, 992, 808, obra->normaAceroLam);
    vlist_printf(l, " ");
}

void listobra_cargas_grupos(listado_t *l, const char *titulo, obra_t *obra)
{
    if (obra->numGrupos == 0) return;
    titulo_subrayado(l, titulo);
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1071));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, E(9));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, E(1066));
    vlist_marca_fila_y_columna(l, 0);
    for (uint16_t i = 1; i <= obra->numGrupos; i++) {
        // Groups are stored from the bottom up and listed from the top down: of 3 groups, row 1
        // shows grupo[2] and row 3 shows grupo[0].
        const grupo_t &g = obra->grupo[obra->numGrupos - i];   // the top group first
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, i, 0, 0, g.nombreGrupo != NULL ? g.nombreGrupo : "");
        vlist_celda_numero(l, VELKLIST_DERECHA, i, 1, 0, g.sobrecargaUso, 2);
        vlist_celda_numero(l, VELKLIST_DERECHA, i, 2, 0, g.cargasMuertas, 2);
    }
    vlist_termina_tabla(l);
    vlist_printf(l, " ");
}

void listobra_grupos_combinaciones(listado_t *l, const char *titulo, obra_t *obra)
{
    titulo_subrayado(l, titulo);
    // Calculation data may be absent; each kind then uses group 0 instead of reading through a
    // null pointer.
    const datosCalc_t *dc = obra->datosCalc;
    struct {
        uint16_t texto;
        int tipo;
        uint16_t grupo;
    } filas[5] = {
        {986, CMB_HORMIGON, dc != NULL ? dc->grupoCmbHormigon : (uint16_t)0},
        {987, CMB_ACERO_CON, dc != NULL ? dc->grupoCmbAceroCon : (uint16_t)0},
        {988, CMB_ACERO_LAM, dc != NULL ? dc->grupoCmbAceroLam : (uint16_t)0},
        {989, CMB_DESPLAZAM, dc != NULL ? dc->grupoCmbDesplazam : (uint16_t)0},
        {1645, CMB_CIMENTACT, dc != NULL ? dc->grupoCmbCimentacT : (uint16_t)0},
    };
    for (const auto &f : filas) {
        // A kind with no groups defined prints text 1030 in place of a name, so the five lines
        // appear in any case.
        if (grupocmb_num_grupos(f.tipo) > 0) {
            char *n = grupocmb_nombre_grupo(f.tipo, f.grupo);
            vlist_printf(l, "%s: %s", E(f.texto), n != NULL ? n : "");
            if (n != NULL) cad_libera(n);
        } else {
            vlist_printf(l, "%s: %s", E(f.texto), E(1030));
        }
    }
    vlist_printf(l, " ");
}

void listobra_datos_sismo(listado_t *l, const char *titulo, obra_t *obra)
{
    // The table is built for this listing alone and belongs to this function, which frees it once
    // it has been written.
    obraGen *tabla = sismo_tabla_obra(obra);
    lstsismo_lista(l, titulo, tabla, 1, 0, 1);
    mem_free(tabla);
}

/* ---------------------------------------------------------------- buckling */

// The buckling lengths factor of column p at floor index k: its own
// coefficient times the floor's, the concrete or the steel pair by piece.
static void longitudes_pandeo(const obra_t *obra, const pilar_t *p, uint16_t k, double *px, double *py)
{
    *px = *py = 0.0;
    const planta_t &pl = obra->planta[p->primeraPlanta + k];
    const int tipo = descpiez_tipo(p->planta[k].pieza);
    const double *c = NULL;
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR) c = pl.coefPilaresHorm;
    else if (tipo == DESCPIEZ_METALICA) c = pl.coefPilaresAcero;
    else ERROR_INTERNO();
    if (c == NULL) return;
    *px = p->planta[k].coef[2] * c[0];
    *py = p->planta[k].coef[3] * c[1];
}

// Decides whether two columns can share a row of the buckling table. They must cover the same
// floors and agree on each one in piece, in buckling factors and in their coefficients 0 and 1,
// which are the values the table prints. Differences up to 0.0001 are ignored, far below the two
// decimals shown.
static BOOL pilares_iguales(const obra_t *obra, const pilar_t *a, const pilar_t *b)
{
    // Comparing the floors covered first makes index k valid for both columns and means that it
    // refers to the same job floor.
    if (a->numPlantas != b->numPlantas || a->primeraPlanta != b->primeraPlanta) return FALSO;
    for (uint16_t k = 0; k < a->numPlantas; k++) {
        if (!descpiez_iguales(a->planta[k].pieza, b->planta[k].pieza)) return FALSO;
        double ax, ay, bx, by;
        longitudes_pandeo(obra, a, k, &ax, &ay);
        longitudes_pandeo(obra, b, k, &bx, &by);
        if (fabs(ax - bx) > 0.0001 || fabs(ay - by) > 0.0001) return FALSO;
        if (fabs(a->planta[k].coef[0] - b->planta[k].coef[0]) > 0.0001 ||
            fabs(a->planta[k].coef[1] - b->planta[k].coef[1]) > 0.0001)
            return FALSO;
    }
    return CIERTO;
}

// Groups equal columns and prints one row per group, taking the data from the group's first
// column. That is enough because pilares_iguales covers the values printed. A job without columns
// prints nothing, title included.
void listobra_pandeo(listado_t *l, const char *titulo, obra_t *obra)
{
    // groups of equal columns, in job order
    std::vector<std::vector<uint16_t>> grupos;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        BOOL unido = FALSO;
        for (std::vector<uint16_t> &g : grupos)
            if (pilares_iguales(obra, &obra->pilar[g[0]], &obra->pilar[p])) {
                g.push_back(p);
                unido = CIERTO;
                break;
            }
        if (!unido) grupos.push_back({p});
    }
    if (grupos.empty()) return;
    titulo_subrayado(l, titulo);
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1223));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, E(6));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, E(1153));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 3, 0, E(289));
    vlist_celda_printf(l, VELKLIST_CENTRO, 0, 3, 1, "%-8s %8s", E(1016), E(1020));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 4, 0, E(668));
    vlist_celda_printf(l, VELKLIST_CENTRO, 0, 4, 1, "%-8s %8s", E(1262), E(1019));
    vlist_marca_fila_y_columna(l, 0);
    const lstarm_servicios_t *sv = lstarm_servicios();
    for (size_t n = 0; n < grupos.size(); n++) {
        const uint16_t fila = (uint16_t)(n + 1);
        // With a single group the row covers the whole job, so text 1261 replaces the list of
        // references.
        if (grupos.size() == 1) {
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, E(1261));
        } else {
            array_t *refs = arr_Crear(0, elem_CADENA, 0);
            for (uint16_t p : grupos[n]) arr_AnyadirCADENA(refs, obra->pilar[p].ref);
            vlist_celda_referencias(l, VELKLIST_IZQUIERDA, fila, 0, 0, refs, ",", 20, NULL);
            arr_Destruir(refs);
        }
        const pilar_t *p = &obra->pilar[grupos[n][0]];
        for (uint16_t ln = 0; ln < p->numPlantas; ln++) {
            const uint16_t m = (uint16_t)(p->numPlantas - 1 - ln);
            vlist_celda_numero(l, VELKLIST_CENTRO, fila, 1, ln, p->primeraPlanta + m + 1, 0);
            const descpiez_t *pz = p->planta[m].pieza;
            const int tipo = descpiez_tipo(pz);
            if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR) {
                vlist_celda_printf(l, VELKLIST_CENTRO, fila, 2, ln, "%.2fx%.2f", descpiez_hdim_x(pz), descpiez_hdim_y(pz));
            } else if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
                vlist_celda_printf(l, VELKLIST_CENTRO, fila, 2, ln, "%s:%.2f", E(69), descpiez_hdiam(pz));
            } else if (tipo == DESCPIEZ_METALICA) {
                // The steel piece's description comes from a service slot of another module; while
                // it is not set, the cell stays empty and the rest of the line is still written.
                char *t = sv->texto_pieza != NULL ? sv->texto_pieza(obra, pz, 0) : NULL;
                vlist_celda_printf(l, VELKLIST_CENTRO, fila, 2, ln, "%s", t != NULL ? t : "");
                if (t != NULL) cad_libera(t);
            } else {
                ERROR_INTERNO();
            }
            double px, py;
            longitudes_pandeo(obra, p, m, &px, &py);
            vlist_celda_printf(l, VELKLIST_CENTRO, fila, 3, ln, "%-8.2f %8.2f", p->planta[m].coef[0], p->planta[m].coef[1]);
            vlist_celda_printf(l, VELKLIST_CENTRO, fila, 4, ln, "%-8.2f %8.2f", px, py);
        }
    }
    vlist_termina_tabla(l);
    vlist_printf(l, " ");
}

/* ---------------------------------------------------------------- columns, shear walls and walls */

static listobra_empujes_t s_empujes = NULL;

// Stores the function that describes the thrusts on a wall's two sides. With NULL, the wall
// foundation table prints its not-available message in those cells.
void listobra_registra_empujes(listobra_empujes_t nombres) { s_empujes = nombres; }

static void notas(listado_t *l, std::initializer_list<uint16_t> textos)
{
    // The notes are printed inside one block, and the blank line after them is left outside it.
    vlist_inicia_bloque(l);
    for (uint16_t t : textos) vlist_printf(l, "%s", E(t));
    vlist_termina_bloque(l);
    vlist_printf(l, " ");
}

// Text for how a column starts: 'C' gives 1692. 'A' gives 1691, and so does another character
// after it has been reported, so the cell is not left empty.
static const char *apoyo(char c)
{
    if (c == 'C') return E(1692);
    if (c != 'A') ERROR_INTERNO();
    return E(1691);
}

// Lists the columns in the order of the pilares array, which the caller chooses and which must
// hold at least numPilares entries. That order can differ from the one in the job.
static void tabla_pilares(listado_t *l, obra_t *obra, pilar_t **pilares)
{
    notas(l, {926, 927, 930});
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_tabla_linea_printf(l, "%s", E(1388));
    const uint16_t cab[6] = {1277, 1062, 1076, 1063, 1064, 1065};
    for (uint16_t c = 0; c < 6; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, c, 0, E(cab[c]));
    vlist_marca_fila_y_columna(l, 0);
    for (uint16_t n = 0; n < obra->numPilares; n++) {
        const pilar_t *p = pilares[n];
        const uint16_t fila = (uint16_t)(n + 1);
        double x = 0.0, y = 0.0;
        // Without a points table there is no position to resolve and the coordinates are printed
        // as 0.
        if (obra->puntos != NULL) cota_xy_punto(p->punto, &obra->puntos->PunBase, &x, &y);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, p->ref != NULL ? p->ref : "");
        vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 1, 0, "(%6.2f,%6.2f)", x, y);
        vlist_celda_printf(l, VELKLIST_CENTRO, fila, 2, 0, "%d-%d", (int)p->gpi, (int)p->gpf);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 3, 0, apoyo(p->cimentacion_o_apeo));
        vlist_celda_numero(l, VELKLIST_CENTRO, fila, 4, 0, prec_radianes_a_grados(p->giro), 1);
        ASERTO(p->fijacion >= 0 && p->fijacion <= 8);
        // The nine fixing texts are consecutive, so fixing 0 reads text 881 and fixing 8 reads
        // 889. A value outside that range is reported and shown as fixing 0, which avoids picking
        // an unrelated message.
        vlist_celda_texto(l, VELKLIST_CENTRO, fila, 5, 0, E((uint16_t)(881 + (p->fijacion >= 0 && p->fijacion <= 8 ? p->fijacion : 0))));
    }
    vlist_termina_tabla(l);
    vlist_printf(l, " ");
}

// The header cells a side's table shares from its fourth column on (the
// shear wall types' and the walls'): the side's ends, the floor and the
// widths left + right = whole.
static void cabecera_lados(listado_t *l)
{
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 3, 0, E(1271));
    vlist_celda_printf(l, VELKLIST_CENTRO, 0, 3, 1, "%-15s %15s", E(1272), E(1273));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 4, 0, E(6));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 5, 0, E(1153));
    vlist_celda_printf(l, VELKLIST_CENTRO, 0, 5, 1, "%s+%s=%s", E(1275), E(1274), E(1276));
}

// Describes each shear wall type once, however many times it is used. A type takes one row for
// each of its sides, and its name and group range are written in the row of its first side only.
// In each row the floors run as lines from the top down, with the widths of the side on that
// floor.
static void tabla_tipos_pantalla(listado_t *l, obra_t *obra)
{
    const geoObra_t *g = obra->pantallas;
    std::vector<uint16_t> tipos;
    // Collects the distinct types in the order in which they are first used; a type that no shear
    // wall uses is not listed.
    for (uint16_t u = 0; u < g->numGeoUsadas; u++)
        if (std::find(tipos.begin(), tipos.end(), g->geoUsada[u].geoTipo) == tipos.end()) tipos.push_back(g->geoUsada[u].geoTipo);
    notas(l, {1256, 1257, 1258, 1259});
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_tabla_linea_printf(l, "%s", E(1389));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 1, E(1269));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 1, E(1076));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 1, E(1270));
    cabecera_lados(l);
    vlist_marca_columnas(l, 0);
    vlist_linea_horizontal_completa(l, 0);
    // The row counter runs across the types, since they differ in their number of sides: a type
    // with 3 sides starting at row 1 leaves row 4 for the next.
    uint16_t r = 1;
    for (uint16_t t : tipos) {
        const geo_t *geo = &g->geoTipo[t];
        const pantalla_t *pd = geo_pantalla(geo);
        vlist_linea_horizontal_completa(l, r);
        vlist_celda_texto(l, VELKLIST_CENTRO, r, 0, 0, pd->nombre != NULL ? pd->nombre : "");
        vlist_celda_printf(l, VELKLIST_CENTRO, r, 1, 0, "%d-%d", (int)pd->gpi, (int)pd->gpf);
        for (uint16_t s = 0; s < geo->SegBase.numero; s++) {
            const cota_seg_t *seg = &geo->SegBase.lista[s];
            vlist_celda_numero(l, VELKLIST_CENTRO, r, 2, 0, s + 1, 0);
            // Between sides of the same type the line starts at column 2, so the name and the
            // group range remain one open cell beside its sides. A full line is drawn only where a
            // type begins.
            if (s > 0) vlist_linea_horizontal(l, r, 2, 6);
            double x1, y1, x2, y2;
            cota_xy_ref(seg->origen, &geo->PunBase, &x1, &y1);
            cota_xy_ref(seg->extremo, &geo->PunBase, &x2, &y2);
            vlist_celda_printf(l, VELKLIST_CENTRO, r, 3, 0, "(%6.2f,%6.2f) (%6.2f,%6.2f)", x1, y1, x2, y2);
            const anchos_t *a = (const anchos_t *)seg->datos;
            for (uint16_t j = 0; j < pd->numPlantas; j++) {
                const uint16_t t2 = (uint16_t)(pd->numPlantas - 1 - j);
                vlist_celda_numero(l, VELKLIST_CENTRO, r, 4, j, pd->primeraPlanta + t2 + 1, 0);
                // A side can carry widths for fewer floors than the type has, or none at all.
                // Those lines keep the floor number and leave the widths empty.
                if (a != NULL && t2 < a->numPlantas) {
                    // Shear wall widths are divided by 1000 for printing: 150 on the left and 100
                    // on the right read 0.15+0.10=0.25. The walls' table prints its widths
                    // undivided.
                    const double iz = a->anchoIzq[t2] / 1000.0, de = a->anchoDer[t2] / 1000.0;
                    vlist_celda_printf(l, VELKLIST_CENTRO, r, 5, j, "%.2f+%.2f=%.2f", iz, de, iz + de);
                }
            }
            r++;
        }
    }
    vlist_linea_horizontal_completa(l, r);
    vlist_termina_tabla(l);
    vlist_printf(l, " ");
}

static void tabla_pantallas_usadas(listado_t *l, obra_t *obra)
{
    const geoObra_t *g = obra->pantallas;
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_tabla_linea_printf(l, "%s", E(1390));
    const uint16_t cab[5] = {1277, 1278, 1064, 1279, 1063};
    for (uint16_t c = 0; c < 5; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, c, 0, E(cab[c]));
    vlist_marca_fila_y_columna(l, 0);
    for (uint16_t u = 0; u < g->numGeoUsadas; u++) {
        const pantUsada_t &p = g->geoUsada[u].pantUsada;
        // Goes from the placed shear wall to its type to obtain the name; the reference, point,
        // rotation and offset belong to the placed one.
        const pantalla_t *pd = geo_pantalla(&g->geoTipo[g->geoUsada[u].geoTipo]);
        const uint16_t fila = (uint16_t)(u + 1);
        double x = 0.0, y = 0.0;
        if (obra->puntos != NULL) cota_xy_punto(p.punto, &obra->puntos->PunBase, &x, &y);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, p.ref != NULL ? p.ref : "");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, 0, pd->nombre != NULL ? pd->nombre : "");
        vlist_celda_numero(l, VELKLIST_IZQUIERDA, fila, 2, 0, prec_radianes_a_grados(p.giro), 1);
        // The position is the insertion point plus the wall's own offset: a point at (5.00,2.00)
        // with an offset of (0.10,0.00) prints (5.10,2.00).
        vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 3, 0, "(%.2f,%.2f)", x + p.desplazamiento_x, y + p.desplazamiento_y);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 4, 0, E(p.cimentacion_o_apeo == 'C' ? 1692 : 1691));
    }
    vlist_termina_tabla(l);
    vlist_printf(l, " ");
}

static void tabla_muros(listado_t *l, array_t *muros)
{
    const uint32_t n = arr_GetNumElementos(muros);
    // Row 0 is the heading and row numbers are 16 bits wide, so a wall's index plus one has to fit
    // in 65535.
    ASERTO(n < 65535);
    vlist_inicia_bloque(l);
    vlist_printf(l, "%s", E(1373));
    vlist_printf(l, " ");
    vlist_termina_bloque(l);
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_tabla_linea_printf(l, "%s", E(1364));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1277));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, E(1361));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, E(1076));
    cabecera_lados(l);
    vlist_marca_fila_y_columna(l, 0);
    for (uint32_t i = 0; i < n; i++) {
        const muro_t *m = mur_muro(muros, i);
        const uint16_t fila = (uint16_t)(i + 1);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, m->referencia != NULL ? m->referencia : "");
        if (m->tipo == MURO_HA_SOTANO) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, 0, E(1362));
        else if (m->tipo == MURO_FABRICA) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, 0, E(1363));
        else ERROR_INTERNO();
        vlist_celda_printf(l, VELKLIST_CENTRO, fila, 2, 0, "%d-%d", (int)m->gpi, (int)m->gpf);
        vlist_celda_printf(l, VELKLIST_CENTRO, fila, 3, 0, "(%6.2f,%6.2f) (%6.2f,%6.2f)", m->org.x, m->org.y, m->ext.x,
                           m->ext.y);
        // A wall without floor data still gets its row with reference, type and ends; only the
        // floor and width cells stay empty.
        for (uint16_t j = 0; j < m->numPlantas && m->datosPlantas != NULL; j++) {
            const uint16_t t = (uint16_t)(m->numPlantas - 1 - j);
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 4, j, m->primeraPlanta + t + 1, 0);
            const datos_planta_muro_t &d = m->datosPlantas[t];
            vlist_celda_printf(l, VELKLIST_CENTRO, fila, 5, j, "%.2f+%.2f=%.2f", d.anchoIzq, d.anchoDer,
                               d.anchoIzq + d.anchoDer);
        }
    }
    vlist_termina_tabla(l);
}

static void tabla_cimentacion_muros(listado_t *l, obra_t *obra, array_t *muros)
{
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_tabla_linea_printf(l, "%s", E(1365));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1277));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, E(1374));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, E(1375));
    vlist_marca_fila_y_columna(l, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(muros); i++) {
        const muro_t *m = mur_muro(muros, i);
        const uint16_t fila = (uint16_t)(i + 1);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, m->referencia != NULL ? m->referencia : "");
        // The registered function hands back two texts that this table frees. Both start as NULL,
        // so a side it does not fill prints as empty and is not freed.
        char *izq = NULL, *der = NULL;
        if (s_empujes != NULL) s_empujes(m, obra, &izq, &der);
        const char *falta = "Opci\xA2n no disponible en esta versi\xA2n";
        vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 1, 0, "%s:", E(1366));
        // Two cases are kept apart: without a registered function the cell shows the not-available
        // message; with one that gives no text the cell is empty.
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, 1, s_empujes != NULL ? (izq != NULL ? izq : "") : falta);
        vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 1, 2, "%s:", E(1367));
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, 3, s_empujes != NULL ? (der != NULL ? der : "") : falta);
        if (izq != NULL) cad_libera(izq);
        if (der != NULL) cad_libera(der);
        const cimentacion_muro_t *c = m->cimentacion;
        // Widths of the wall on its lowest floor, index 0, which rests on the foundation. They
        // count as 0 when there is no floor data, leaving only the projections in the total width.
        const double izq0 = m->datosPlantas != NULL && m->numPlantas > 0 ? m->datosPlantas[0].anchoIzq : 0.0;
        const double der0 = m->datosPlantas != NULL && m->numPlantas > 0 ? m->datosPlantas[0].anchoDer : 0.0;
        switch (m->tipo_cimentacion) {
        case MURO_VIGA_CIMENTACION:
        case MURO_ZAPATA_CORRIDA:
            ASERTO_PUNTERO(c);
            if (c == NULL) break;
            // The overall width is the two projections plus the two wall widths: 0.30 + 0.15 +
            // 0.30 + 0.15 gives 0.90. The message text itself is the printf format in this call
            // and the three below, so a changed text must keep conversions that match these
            // arguments in number, type and order.
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 2, 0,
                               E(m->tipo_cimentacion == MURO_VIGA_CIMENTACION ? 1369 : 1368),
                               c->vueloIzquierda + izq0 + c->vueloDerecha + der0, c->canto);
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 2, 1, E(1370), c->vueloIzquierda, c->vueloDerecha, c->canto);
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 2, 2, E(1371), conv_convierte(1, 12, c->tensionAdmisible),
                               conv_texto_unidad(12));
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 2, 3, E(1372), conv_convierte(1, 37, c->moduloBalasto),
                               conv_texto_unidad(37));
            break;
        // This foundation has projections and a depth but no ground data here, so the bearing
        // pressure and subgrade lines are not written.
        case MURO_SIN_VINCULACION_EXTERIOR:
            ASERTO_PUNTERO(c);
            if (c == NULL) break;
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, 0, E(1691));
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 2, 1, E(1370), c->vueloIzquierda, c->vueloDerecha, c->canto);
            break;
        case MURO_CON_VINCULACION_EXTERIOR:
            // With an external support there must be no foundation record, and only the support
            // text is shown.
            ASERTO(c == NULL);
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, 0, E(1692));
            break;
        default: ERROR_INTERNO();
        }
    }
    vlist_termina_tabla(l);
}

void listobra_pilares_pantallas_muros(listado_t *l, const char *titulo, pilar_t **pilares, uint16_t capitulo,
                                      obra_t *obra)
{
    // Title and chapter number go together: USHRT_MAX as the chapter means that the listing has no
    // chapter heading, and titulo is then NULL.
    ASERTO_TEXTO((titulo != NULL) == (capitulo != USHRT_MAX), "titulo != NULL <=> capitulo != USHRT_MAX");
    // The chapter's title goes first, whatever parts the job has.
    titulo_subrayado(l, titulo);
    int k = 1;
    // Numbers the parts that are present. In chapter 4, a job with columns and walls but no shear
    // walls gets 4.1 and 4.2; without a title the same headings begin 1 and 2.
    auto subtitulo = [&](uint16_t texto) {
        char *t = titulo != NULL ? cad_formato("%d.%d %s", (int)capitulo, k, E(texto)) : cad_formato("%d %s", k, E(texto));
        vlist_linea_subrayada(l, VELKLIST_IZQUIERDA, t);
        cad_libera(t);
        k++;
    };
    if (obra->numPilares > 0) {
        subtitulo(728);
        tabla_pilares(l, obra, pilares);
    }
    if (obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0) {
        subtitulo(169);
        tabla_tipos_pantalla(l, obra);
        tabla_pantallas_usadas(l, obra);
    }
    array_t *muros = obra_muros(obra);
    if (muros != NULL && arr_GetNumElementos(muros) > 0) {
        subtitulo(1360);
        tabla_muros(l, muros);
        tabla_cimentacion_muros(l, obra, muros);
    }
}

// Lists the floor groups with the floors of each as lines, from the top of the building down, and
// ends with a row for the foundation. Floors are stored from the bottom up, so the function first
// works out how many floors lie below each group.
void listobra_grupos_plantas(listado_t *l, const char *titulo, obra_t *obra)
{
    titulo_subrayado(l, titulo);
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 4, 0);
    const uint16_t cab[6] = {1280, 1071, 6, 1072, 1073, 1074};
    for (uint16_t c = 0; c < 6; c++) vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, c, 0, E(cab[c]));
    vlist_marca_fila_y_columna(l, 0);
    // the groups from the top down, each with its floors from the top down
    uint16_t primera = 0;
    // Indexed by the group number, which starts at 1, hence the extra element; entry 0 is not
    // used.
    std::vector<uint16_t> primeras(obra->numGrupos + 1, 0);
    for (uint16_t g = 1; g <= obra->numGrupos; g++) {
        primeras[g] = primera;
        primera = (uint16_t)(primera + obra->grupo[g - 1].numPlantas);
    }
    for (uint16_t i = 1; i <= obra->numGrupos; i++) {
        const uint16_t g = (uint16_t)(obra->numGrupos + 1 - i);
        vlist_celda_numero(l, VELKLIST_DERECHA, i, 0, 0, g, 0);
        char *n = obra_nombre_grupo(obra, g);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, i, 1, 0, n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
        const uint16_t np = obra->grupo[g - 1].numPlantas;
        for (uint16_t j = 0; j < np; j++) {
            // With groups of 2 and 3 floors, group 2 has 2 floors below it and its lines give 2 +
            // 3 - j, that is floors 5, 4 and 3. Group 1 then gives 2 and 1.
            const uint16_t d = (uint16_t)(primeras[g] + np - j);   // 1-based floor
            // The group sizes may add up to more floors than the job has. Such a floor is reported
            // and skipped, because planta[d - 1] would lie outside the array.
            if (d < 1 || d > obra->numPlantas) {
                ERROR_INTERNO();
                continue;
            }
            vlist_celda_numero(l, VELKLIST_DERECHA, i, 2, j, d, 0);
            char *np_ = obra_nombre_planta(obra, d);
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, i, 3, j, np_ != NULL ? np_ : "");
            if (np_ != NULL) cad_libera(np_);
            vlist_celda_numero(l, VELKLIST_DERECHA, i, 4, j, obra->planta[d - 1].altura, 2);
            vlist_celda_numero(l, VELKLIST_DERECHA, i, 5, j, obra_cota_planta(obra, d), 2);
        }
    }
    // The foundation takes the row after the last group as group 0, with the level of floor 0. It
    // has no floors of its own, so columns 2 to 4 are left empty.
    const uint16_t f = (uint16_t)(obra->numGrupos + 1);
    vlist_celda_numero(l, VELKLIST_DERECHA, f, 0, 0, 0, 0);
    char *c = obra_nombre_cimentacion(obra);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, f, 1, 0, c != NULL ? c : "");
    if (c != NULL) cad_libera(c);
    vlist_celda_numero(l, VELKLIST_DERECHA, f, 5, 0, obra_cota_planta(obra, 0), 2);
    vlist_termina_tabla(l);
    vlist_printf(l, " ");
}

void listobra_datos_obra(listado_t *l, const char *titulo, obra_t *obra)
{
    vlist_inicia_bloque(l);
    titulo_subrayado(l, titulo);
    const char *t951 = E(951);
    std::string a = t951 ? t951 : "";
    const std::string b = E(152);
    // The width of the longer label. Both labels are padded on the left to it, which lines up
    // their colons.
    const int w = (int)std::max(a.size(), b.size());
    ASERTO_PUNTERO(obra->titulo_1);
    vlist_printf(l, "%*s: %s", w, a.c_str(), obra->titulo_1 != NULL ? obra->titulo_1 : "");
    // The second title goes below the first: w spaces for the label plus 2 for the colon and the
    // space after it. With a label width of 5 it starts after 7 spaces.
    if (obra->titulo_2 != NULL) vlist_printf(l, "%*s%s", w + 2, "", obra->titulo_2);
    vlist_printf(l, " ");
    // Only the base name of the job's path is shown, without its folder.
    char *n = vdir_nombre_base(obra->nombre != NULL ? obra->nombre : "");
    vlist_printf(l, "%*s: %s", w, b.c_str(), n != NULL ? n : "");
    if (n != NULL) cad_libera(n);
    vlist_printf(l, " ");
    vlist_termina_bloque(l);
}
