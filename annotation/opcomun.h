// opcomun.h - the option steps that place things on dimension points: the
// dimension-editing option of the column-entry mode, the designated point
// of an event with its snap and search tolerance, the designation or
// creation of points and the search of segments, and the origin of the
// status line's read-outs at a dimension point.
//
// Each step runs once per event of the running option with its key (-1
// the option is being left, '1' select, '2' end, '4' ignored) and answers
// -1 (FINALIZAR), 0 go on, 1 end button, 2 done.  A group is an associated
// set index, USHRT_MAX for the base set.  A plain click searches within the
// capture aperture (8 pixels); a typed or snapped point is exact
// (tolerance 0); searches use at least 0.001.
#pragma once

#include "cotas.h"
#include "plat_base.h"
#include "punto.h"

// One step of the dimension-editing option on the job's geometry in the
// current dimension view; valor -1 means the option is being left.
int cvis_opcion_cotas(int tecla, int valor, geo_t *geo, BOOL *cambiado);

punto_t ocom_captura(int tecla, punto_t defecto, const geo_t *geo);
// The point of a click of the running option, read from the environment:
// the point typed in the status line when there is one; else, in the
// drawing zone, the raw pointer point (sin_captura) or the point after the
// snaps of the set (desplazamiento, two doubles or NULL: the raw point's
// offset from it).  With magnitud the status line is asked for a typed
// distance instead of a point (DBL_MAX when none was typed) and the point
// is the pointer's.  NULL outside the drawing zone.  The point is this
// module's until the next call.
const punto_t *cota_punto_pulsado(const geo_t *geo, double *magnitud, BOOL sin_captura, double *desplazamiento);
// The distance step of a new aligned base point entered with a typed
// distance: the point is put at that distance from its first end when it
// stays strictly between the ends, and the value box asks to confirm it
// (2); cancelled, the point is removed (1).
int16_t opcom_distancia_alineado(uint16_t punto, geo_t *geo, double distancia);
// The designated point of the recorded event (FALSO: none).
BOOL ocom_punto(const geo_t *geo, double *tolerancia, BOOL sin_captura, double *desfase, punto_t *p);
BOOL ocom_busca_segmento(punto_t p, double tolerancia, const geo_t *geo, uint16_t grupo, cota_ref_t *segmento);
int16_t ocom_opcion_segmento(int tecla, const geo_t *geo, uint16_t grupo, cota_ref_t *segmento, punto_t *p);
int16_t ocom_designa(punto_t capturado, double tol_captura, punto_t pulsado, double tol_pulsado, geo_t *geo,
                     char tipo, uint16_t grupo, void *datos, cota_ref_t *punto, BOOL *nuevo, double *desfase,
                     cota_ref_t movido);
int16_t opcom_punto_en_conjunto(geo_t *geo, char tipo, uint16_t grupo, cota_ref_t *punto, BOOL *nuevo, double *desfase);
int16_t ocom_opcion_punto(int tecla, geo_t *geo, char tipo, uint16_t grupo, cota_ref_t *punto, BOOL *nuevo,
                          double *desfase);
int16_t ocom_opcion_punto_base(int tecla, geo_t *geo, char tipo, uint16_t *punto, BOOL *nuevo, double *desfase);
int16_t ocom_opcion_edita(int tecla, geo_t *geo, uint16_t grupo);
int16_t ocom_opcion_edita_base(int tecla, geo_t *geo);
void opcom_punto_anterior(cota_ref_t punto, const geo_t *geo, uint16_t grupo);
void opcom_punto_anterior_base(uint16_t punto, const geo_t *geo);
