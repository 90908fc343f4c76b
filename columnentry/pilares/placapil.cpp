// placapil.cpp - the column design's base-plate slots (see placapil.h).
//
// The design hands the slots the designed profile of the start; the plate
// engine takes a member: the piece's member on that profile of its series
// (the piece's own member when there is no designed profile or it is of
// another series).
#define MODULO_FUENTE "placapil (PILARES)"
#include "placapil.h"

#include <vector>

#include "calancl.h"
#include "descperf.h"
#include "dgedarm_dlg.h"
#include "dgedplac.h"
#include "editancl.h"
#include "expacim.h"
#include "exporcim.h"
#include "grupancl.h"
#include "lisplacp.h"
#include "listancl.h"
#include "dimpilmt.h"
#include "piezas.h"
#include "placas.h"
#include "planplac.h"
#include "pzmetopr.h"
#include "pzmetstr.h"

namespace {

// The member to design the plate on; NULL: the piece's own.  Freed with
// pzmetstr_libera.
miembro_metalico_t *miembro_de(const descpiez_t *pieza, const descr_perfil_t *perfil, const array_t *series)
{
    // A NULL from here is an ordinary answer: the slots below pass it on to the plate engine as
    // the member, which then works on the piece's own.
    if (pieza == NULL || perfil == NULL || descpiez_tipo(pieza) != DESCPIEZ_METALICA) return NULL;
    const miembro_metalico_t *propio = descpiez_piezamet(pieza);
    // The call below hands over only indice_perfil, which counts within a series, so both profiles
    // must come from a series and from the same one. With the piece on series 2 and a designed
    // profile 7 of series 3, the index 7 would otherwise be looked up in series 2 and give another
    // section.
    if (propio == NULL || propio->perfil == NULL || perfil->tipo_datos_perfil != DESCPERF_DE_SERIES ||
        propio->perfil->tipo_datos_perfil != DESCPERF_DE_SERIES || perfil->indice_serie != propio->perfil->indice_serie)
        return NULL;
    return pzmetopr_pieza_con_perfil(propio, series, perfil->indice_perfil);
}

// The int of the slot's signature is not used. datos is a double pointer, so the update can put
// another record in the caller's variable.
void adapta_perfil(const descpiez_t *pieza, const descr_perfil_t *perfil, array_t *series, int, datancl_t **datos)
{
    miembro_metalico_t *m = miembro_de(pieza, perfil, series);
    datancl_actualiza(pieza, m, series, CIERTO, datos);
    // Only the member made by miembro_de is freed; with NULL the engine worked on the piece's own
    // member, which belongs to the piece.
    if (m != NULL) pzmetstr_libera(m);
}

// Returns the engine's new result as it comes. The temporary member lives until calancl_calcula is
// back and is freed on the single way out, so a return added in between would leak it.
resancl_t *dimensiona_placa(const descpiez_t *pieza, const descr_perfil_t *perfil, array_t *series, int,
                            const datancl_t *datos, const configpl_t *config, const double *espesor, uint16_t indHorm,
                            const EsfComb *esfHorm, const EsfComb *esfLam, progreso_t *progreso)
{
    miembro_metalico_t *m = miembro_de(pieza, perfil, series);
    resancl_t *r = calancl_calcula(pieza, m, series, CIERTO, datos, config, espesor, indHorm, esfHorm, esfLam, progreso);
    if (m != NULL) pzmetstr_libera(m);
    return r;
}

// Checks a plate that already has a result: resultado goes in writable and there is no return
// value, so the outcome of the check reaches the caller through that record.
void comprueba_placa(const descpiez_t *pieza, const descr_perfil_t *perfil, array_t *series, int,
                     const datancl_t *datos, resancl_t *resultado, uint16_t indHorm, const double *espesor,
                     const EsfComb *esfHorm, const EsfComb *esfLam)
{
    miembro_metalico_t *m = miembro_de(pieza, perfil, series);
    calancl_comprueba(pieza, m, series, CIERTO, datos, resultado, indHorm, espesor, esfHorm, esfLam);
    if (m != NULL) pzmetstr_libera(m);
}

// The substitute member has to last for the whole editing call, so it is freed only after
// editancl_edita returns. The edited data, the results and the modificada flag go straight through
// to the caller's variables.
void edita_placa(const char *ref, datancl_t *datos, resancl_t **resultados, const descpiez_t *pieza,
                 const descr_perfil_t *perfil, array_t *series, int, double angulo, configpl_t *config,
                 const double *espesor, uint16_t indHorm, const EsfComb *esfHorm, const EsfComb *esfLam,
                 BOOL *modificada)
{
    miembro_metalico_t *m = miembro_de(pieza, perfil, series);
    editancl_edita(ref, datos, resultados, pieza, m, series, CIERTO, angulo, config, espesor, indHorm, esfHorm, esfLam,
                   modificada);
    if (m != NULL) pzmetstr_libera(m);
}

// The base-plate listing's slots over the grouping of equal plates.
grupancl_t *crea_grupo(void) { return grupancl_crea_grupo(); }

// The pieces that are not listed are turned away before miembro_de, so the early return has no
// member to free.
void anyade_pilar(grupancl_t *g, const char *ref, const descpiez_t *pieza, const descr_perfil_t *perfil,
                  const datancl_t *datos, const resancl_t *resultados, array_t *series)
{
    // concrete starts take no anchorage; a steel start without data is not listed
    if (pieza == NULL || descpiez_tipo(pieza) == DESCPIEZ_HORMIGON_RECTANGULAR ||
        descpiez_tipo(pieza) == DESCPIEZ_HORMIGON_CIRCULAR || datos == NULL)
        return;
    miembro_metalico_t *m = miembro_de(pieza, perfil, series);
    grupancl_anyade_pieza(ref, pieza, m, NULL, NULL, datos, resultados, g, series);
    if (m != NULL) pzmetstr_libera(m);
}

BOOL hay_anclajes(const grupancl_t *g) { return grupancl_hay_anclajes(g); }
void lista_anclajes(listado_t *l, const grupancl_t *g) { grupancl_lista_tabla_anclajes(g, NULL, l); }
// "Placas de anclaje calculadas": the plates and their quantities
void lista_placas(listado_t *l, const grupancl_t *g)
{
    grupancl_lista_tabla_placas(g, l);
    grupancl_lista_mediciones(g, NULL, l);
}
void lista_materiales(listado_t *l, const grupancl_t *g) { grupancl_lista_materiales(g, FALSO, l); }
void libera_grupo(grupancl_t *g) { grupancl_libera_grupo(g); }
// The two weight slots receive no designed profile, so they do not go through miembro_de: this one
// is worked out from the piece itself with its data and results.
double peso_placa(const descpiez_t *pieza, array_t *series, const datancl_t *datos, const resancl_t *resultados)
{
    return listancl_peso_placa_pilar(pieza, CIERTO, series, datos, resultados);
}
double peso_pernos(const datancl_t *datos, const resancl_t *resultados)
{
    return listancl_peso_pernos_pilar(datos, resultados);
}

// The column side's export records handed to the foundation export: the
// pieces, references and plate data lent, the forces copied into arrays.
BOOL exporta_cimentacion(const char *nombre, obraExportacion *obra, array_t *series, pilarExportacion *pilares,
                         uint32_t num)
{
    // pilares may be NULL only when num is 0; the export then runs with an empty list of columns.
    if (nombre == NULL || obra == NULL || (num > 0 && pilares == NULL)) return FALSO;
    // Filled by position: the values must stay in the order of the fields of exporcim_obra_t, as a
    // swap of two fields of like type would compile without a word.
    exporcim_obra_t e{obra->comentario,         obra->normaHorm,      obra->normaAceroConf,
                      obra->normaAceroLam,      obra->numHipotesis,   obra->tipoHipotesis,
                      obra->indHormCimentacion, obra->indAceroBarras, obra->conf_placas};
    // Sized once and not grown afterwards: lista keeps the addresses of these elements, and a
    // vector that grows moves them.
    std::vector<exporcim_pilar_t> registros(num);
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < num; i++) {
        const pilarExportacion &p = pilares[i];
        exporcim_pilar_t &r = registros[i];
        r.pieza = p.pieza;
        r.x = p.x;
        r.y = p.y;
        r.angulo = p.angulo;
        r.referencia = p.referencia;
        r.codigo = (uint32_t)p.fijacion;
        // Four pairs of diameter index and bar count are laid flat in armPilar: corners at 0 and
        // 1, face X at 2 and 3, face Y at 4 and 5, circular at 6 and 7.
        const expacim_barras_t pares[4] = {p.armEsquinas, p.armCaraX, p.armCaraY, p.armCircular};
        for (int k = 0; k < 4; k++) {
            r.armPilar[2 * k] = pares[k].indDiam;
            r.armPilar[2 * k + 1] = pares[k].numBarras;
        }
        r.datos = p.datosPlaca;
        // destino and origen run in step, so entry k of both must name the same force; a new force
        // needs its place in both lists and in the loop that frees them.
        array_t **destino[6] = {&r.axiles, &r.momentosX, &r.momentosY, &r.cortantesX, &r.cortantesY, &r.torsores};
        const double *origen[6] = {p.axiles, p.momentosX, p.momentosY, p.cortantesX, p.cortantesY, p.torsores};
        for (int k = 0; k < 6; k++) {
            *destino[k] = arr_Crear(0, elem_DOUBLE, 0);
            // One value per load case, in their order. A force that the caller left NULL still
            // gets its array, but an empty one, so the record holds no unset pointer.
            for (uint16_t h = 0; h < obra->numHipotesis && origen[k] != NULL; h++) arr_AnyadirDouble(*destino[k], origen[k][h]);
        }
        arr_AnyadirPuntero(lista, &r);
    }
    // The records, their arrays and the list must all be alive during this call, so the freeing
    // comes after it and the answer is kept in bien.
    const BOOL bien = exporcim_exporta(nombre, &e, series, lista);
    // Only the six force arrays made above are freed. The piece, the reference and the plate data
    // in each record are lent and stay with the caller.
    for (exporcim_pilar_t &r : registros)
        for (array_t *a : {r.axiles, r.momentosX, r.momentosY, r.cortantesX, r.cortantesY, r.torsores}) arr_Destruir(a);
    arr_DestruirSiExiste(lista);
    return bien;
}

}  // namespace

// Start-up step that ties the slots above to the dialogs, listings and exports. The tables are
// static so that the addresses handed over stay good after the return.
void placapil_registra_servicios(void)
{
    // The tables are filled by position, so the order of the functions must follow the fields of
    // the slot structure. The last slot needs no adapter: resancl_hay_error goes in directly.
    static const dimpilmt_placas_t placas = {adapta_perfil, dimensiona_placa, comprueba_placa, resancl_hay_error};
    dimpilmt_registra_placas(&placas);
    static const dgedarm_placas_t edicion = {edita_placa};   // the column dialog's plate button
    dgedarm_registra_placas(&edicion);
    static const lisplacp_servicios_t listado = {crea_grupo,   anyade_pilar,     hay_anclajes, lista_anclajes,
                                                 lista_placas, lista_materiales, libera_grupo, peso_placa,
                                                 peso_pernos};
    lisplacp_registra_servicios(&listado);
    static const expacim_servicios_t exportacion = {exporta_cimentacion, NULL, NULL};   // the export frees the records
    expacim_registra_servicios(&exportacion);
    planplac_registra_vistas();   // the views of the plate sheet
    dgedplac_registra();          // the editor of a calculated plate
}
