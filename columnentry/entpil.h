// entpil.h - what the job uses of the column-entry mode.
//
// The column-entry mode edits the job record through the job's operations
// and gives the job these services back through the table below, which
// lives in the job (entpilsrv.cpp): the mode fills it at the program's
// start (ep_registra_servicios_obra); the tests register what they need
// (testsupport/prueba_obra.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include "datcalc.h"
#include "plat_base.h"

struct obra_t;
struct geo_t;

// The services of the column-entry mode that the job calls, a table the
// program fills at its start (entpil_registra_servicios) before any job is
// read, since the floor mode reads shear-wall types and levels too.  The
// job checks each slot before use: an empty one is a service this program
// does not have, and the job goes on without it.
//   odib_abre_salida            the output of the job's plan drawing (layers
//                               PILARES, CONTORNOS, LINEAS_REF, PANTALLAS,
//                               COND_VERT, COND_HORZ); the caller closes it
//                               with vplan_cierra_salida
//   dgcalc_borra_calculo        drops the calculation data and the results of
//                               the job and deletes its result files
//   dobr_guarda_altura_total    remembers the level of the job's top floor
//   dobr_actualiza_altura_total passes the change of that level since then to
//                               the seismic record's heights
//   cotacond_prepara_puntos     gives the job's point set the data hooks of
//                               its horizontal duct segments, for a job file
//                               of the version given (called when the job is
//                               made and before its point set is read)
//   dgdatgen_datos_generales    the general data dialog of a job (a new job
//                               when it has no nombre, in the folder
//                               carpeta): 1 accepted, 0 a new job cancelled
//   oppilar_marca_referencias_repetidas, oppilar_marca_referencias_vacias
//                               flag (plan state 2) the columns and shear
//                               walls whose reference another bears, or
//                               whose reference is blank, every other one
//                               0; CIERTO when any is flagged
//   oppilar_desmarca_elementos  state 0 for every column and shear wall
//   pilar_ref_defecto           the default column reference, the fallback
//                               of the job's free-reference search (a
//                               constant string); while the slot is empty
//                               the job takes "P1" (entpil_ref_defecto)
//   opcont2_captura             the snap to the sides of the job's visible
//                               contours, given to the job's point set as
//                               its own snap (with the job as its data)
//                               when the job is made
typedef struct entpil_servicios_t {
    struct vplan_salida_t *(*odib_abre_salida)(void);
    void (*dgcalc_borra_calculo)(struct obra_t *obra);
    void (*dobr_guarda_altura_total)(struct obra_t *obra);
    void (*dobr_actualiza_altura_total)(struct obra_t *obra);
    void (*cotacond_prepara_puntos)(struct geo_t *puntos, uint16_t version);
    int16_t (*dgdatgen_datos_generales)(struct obra_t *obra, const char *carpeta);
    BOOL (*oppilar_marca_referencias_repetidas)(struct obra_t *obra);
    BOOL (*oppilar_marca_referencias_vacias)(struct obra_t *obra);
    void (*oppilar_desmarca_elementos)(struct obra_t *obra);
    struct dxc_captura_t *(*opcont2_captura)(const struct punto_t *punto, double distancia_max, void *obra);
    // Fills the job whose nombre holds its 8-character archive name from
    // the archive area archivo (FALSO, said, when it cannot).
    BOOL (*sdq_importa_obra_antigua)(struct obra_t *obra, BOOL con_grupos_cce, const char *archivo);
    const char *(*pilar_ref_defecto)(void);
    // Designs one side of a used shear wall into the armado2d_t records
    // the side record links (FALSO, the records as they were, when its
    // data are refused); while the slot is empty the job's design run
    // designs nothing and says the option is not available.
    BOOL (*ARMP_dimensiona_pantalla)(struct datosPant_t *pantalla, struct obra_t *obra,
                                     const struct coefs_comb_t *coefs);
    // The 2D results view of the walls and the triangles it shows
    // (dgmef2d.h): while any of the three is empty the job builds no mesh
    // for a shear-wall leg and says the view is not available.
    struct triangulo_mef2d *(*mef2d_crea_triangulo)(uint32_t indiceSector, double x1, double y1, double x2,
                                                    double y2, double x3, double y3, const double medios[3][2],
                                                    int32_t nudo1, int32_t nudo2, int32_t nudo3,
                                                    struct array_t *esfSinPromediar);
    void (*mef2d_libera_triangulo)(struct triangulo_mef2d *triangulo);
    int16_t (*mef2d_ver_resultados)(const char *titulo, const struct array_t *triangulos,
                                    const struct array_t *nudos, const struct array_t *espesores,
                                    const datosCalc_t *datosCalc, const datsismo_t *combinaciones,
                                    const struct array_t *nombresHipotesis, double dirX, double dirY,
                                    BOOL hayEsfSinPromediar);
} entpil_servicios_t;
// Copies the table (NULL empties it).
void entpil_registra_servicios(const entpil_servicios_t *servicios);
// The table registered (never NULL; its slots NULL where nothing is).
const entpil_servicios_t *entpil_servicios(void);
// The default column reference: the registered one, else "P1".
const char *entpil_ref_defecto(void);
