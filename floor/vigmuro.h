// vigmuro.h - wall beams: the widths and flanges a wall beam's wall data
// give, and the foundation roles of a wall beam.
//
// A wall beam (VMURO_OBRA) is one stretch of a job wall on a floor; its
// section's datosMuro name the wall (idMuro) and say how the beam meets it
// on each side.  The foundation roles look the job wall up among the job's
// walls; while a wall is being entered and is not yet in the job, the
// module state set by vi_asigna_entrando_vigas_cimentacion_muro (a wall
// foundation kind, MURO_CIMENTACION_VACIO when idle) answers for it.
//
// Only what the beam record needs is here so far: the rest of the wall-beam
// services (edges, axes, keeping the widths in step with the job wall)
// come with the wall-beam editors.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "viga.h"

struct obra_t;

datosMuro *vsec_datos_muro(const datosSeccionViga *sec);
uint16_t vi_id_muro(const viga_t *vi);
// The beam rests on its wall (its support kinds are not NO_ES_APOYO_MURO).
BOOL vi_es_apoyo_muro(const viga_t *vi);

// Total width of a wall-beam section; every output may be NULL, but anchoDer
// exactly when anchoIzq, bordeD exactly when bordeI.  Edge codes 0..3.
double vsec_geometria_muro(const datosSeccionViga *sec, double *alaIzq, int16_t *vistaIzq, int16_t *esBordeIzq,
                           double *alaDer, int16_t *vistaDer, int16_t *esBordeDer, double *anchoIzq,
                           double *anchoDer, int16_t *bordeI, int16_t *bordeD);

// --- foundation roles ---
BOOL vi_es_viga_base_de_muro(const viga_t *vi, struct obra_t *obra);
BOOL vi_es_viga_cimentacion(const viga_t *vi, struct obra_t *obra);   // also every VCIMENTACION beam
BOOL vi_es_viga_de_zapata_corrida(const viga_t *vi, struct obra_t *obra);
BOOL vi_es_viga_sin_vinculacion_exterior(const viga_t *vi, struct obra_t *obra);
// The foundation kind of the wall being entered; goes only from idle to a
// kind and back.
void vi_asigna_entrando_vigas_cimentacion_muro(int32_t modo);
