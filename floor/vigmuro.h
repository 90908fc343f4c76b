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
// The widths of the wall data follow the job wall: vi_anchos_en_viga_son_
// iguales_a_anchos_en_muro compares (and, asked to, corrects) them against
// the wall's widths at a floor, as seen along the beam.  Foundation beams
// (VCIMENTACION, VPIL_PANTALLA) carry their own soil values; a wall beam
// that is a foundation beam takes its job wall's.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"
#include "viga.h"

struct obra_t;
struct planta_uni_t;
struct muro_t;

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

/* ---------------------------------------------------------------- wall data */

void vsec_asigna_datos_muro(datosSeccionViga *sec, double anchoIzq, double anchoDer, double anchoVigaIzq,
                            double anchoVigaDer, double difAnchoIzq, double difAnchoDer, int32_t tipoApoyo);
void vi_tipos_apoyo_en_muro(const viga_t *vi, int32_t *tipo_izq, int32_t *tipo_der);
void vi_anchos_viga_en_muro(const viga_t *vi, double *anchoVigaIzq, double *anchoVigaDer);
// The wall's widths, plus the attached ones when conViga and the beam is a base beam.
void vi_anchos_muro(const viga_t *vi, struct obra_t *obra, BOOL conViga, double *anchoIzq, double *anchoDer);
// The wall's centre line along the beam.
void vi_eje_muro(const viga_t *vi, struct obra_t *obra, punto_t *org, punto_t *ext);
// The two points of each edge line of a wall beam (pointers into the beam).
void vi_bordes_muro(const viga_t *vi, punto_t *lineaIzq[2], punto_t *lineaDer[2]);
// Whether the widths differed; stores them unless soloComprobar.
BOOL vi_asigna_anchos_viga_en_muro(double anchoVigaIzq, double anchoVigaDer, viga_t *vi, BOOL soloComprobar);
BOOL vi_actualiza_anchos_viga_en_muro(uint16_t ngr, BOOL izq, BOOL der, viga_t *vi, BOOL soloComprobar,
                                      const struct muro_t *entrandoMuro, struct obra_t *obra);
// True when the wall data agreed with the job wall at floor npl (corrected when corregir).
BOOL vi_anchos_en_viga_son_iguales_a_anchos_en_muro(viga_t *vi, uint16_t npl, struct obra_t *obra, BOOL corregir);
void vi_extremos_viga_muro(viga_t *vi, const punto_t *orgReal, const punto_t *extReal, uint16_t npl,
                           struct obra_t *obra, punto_t *org, punto_t *ext);
// 0 first group of the beam's job wall, 2 its last, 3 otherwise.
int vi_posicion_en_muro(const viga_t *vi, const struct planta_uni_t *pl, struct obra_t *obra);
// New list of the wall beams of vigas with that wall, list order; NULL when none.
lista_t *vi_vigas_de_muro(uint16_t idMuro, const lista_t *vigas);

/* ---------------------------------------------------------------- foundations */

double vi_canto_cimentacion_muro(const viga_t *vi, struct obra_t *obra);
// Subgrade modulus; *tension (may be NULL) the allowable soil stress.
double vi_datos_terreno(const viga_t *vi, double *tension, struct obra_t *obra);
void vi_asigna_modulo_balasto(double valor, viga_t *vi);
void vi_asigna_tension_admisible(double valor, viga_t *vi);
int32_t vi_entrando_vigas_cimentacion_muro(void);
