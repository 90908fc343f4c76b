// getelem.h - the geometry of one element of the solved model for the 3D
// view: its description normalised, then its segments (line modes) or the
// faces of its volume (volume modes), its colour, how it is picked, and the
// six volume builders.
//
// Kinds (elemento_t.tipo): 1 horizontal bar, 2 column, 3 six-node triangle,
// 4 floor part, 5 3D bar, 6 water pipe, 7 pump, 8 cable, 9 gas pipe, 10 3D
// node.  Colours: 1 -> 2, 2 -> 1, 3 -> 5, 4 -> 4, 5 -> 1, 6 -> 6, 8 -> 4,
// 9 -> 2; kinds 7 and 10 have none (and no geometry).  Tube sections are
// regular polygons of 20 sides.
//
// A face array is an elem_PUNTERO array of faces, each an elem_PUNTERO array
// of elem_PUNTO3D arrays (outline first, then its holes); the caller frees
// it with getelem_libera_caras.
//
// Departures: a record with non-finite coordinates or dimensions, a
// negative cable area, a section letter outside its kind's list or a
// general section without its contour gives no segments and no faces and
// is refused (FALSO, for the caller to count as unreadable), where the
// geometry went on undefined; a 'C', 'L' or 'R' section that comes with a
// contour uses its letter's dimensions and ignores the contour.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

struct elemento_t;
struct bahorzinc_t;
struct frpilar_t;
struct frbarr3d_t;
struct frtubo_t;
struct frcable_t;
struct frcongas_t;
class LinElem;
class Volumen;

double getelem_redondea_mm(double v);
// *a becomes b when the two differ by less than 0.0015.
void getelem_iguala_si_cerca(double *a, double b);
// Snaps and rounds the description in place; FALSO for a record that is not
// sound (see the head).
BOOL getelem_normaliza(elemento_t *descripcion);
// Element ielem read through the element files and normalised; FALSO (and
// nothing held) when it could not be read or is not sound.
BOOL getelem_lee_elemento(uint32_t ielem, elemento_t *descripcion);
// The node moved by its offset into punto; in ESQUEMA a non-zero offset
// also adds the segment node to moved point to lin (may be NULL).
void getelem_desplaza_punto(const double nodo[3], const double desplazamiento[3], LinElem *lin, double punto[3],
                            int tipo_de_modelado);
int getelem_color(uint32_t tipo);   // -1: none

array_t *getelem_volumen_viga(const bahorzinc_t *datos, const double p1[3], const double p2[3]);
array_t *getelem_volumen_pilar(const frpilar_t *datos, const double p1[3], const double p2[3]);
array_t *getelem_volumen_barra3D(const frbarr3d_t *datos, const double p1[3], const double p2[3],
                                 const double punto_ejes[3]);
array_t *getelem_volumen_tubo(const frtubo_t *datos, const double p1[3], const double p2[3]);
array_t *getelem_volumen_cable(const frcable_t *datos, const double p1[3], const double p2[3]);
array_t *getelem_volumen_conducto(const frcongas_t *datos, const double p1[3], const double p2[3]);
void getelem_libera_caras(array_t *caras);

// The geometry of a normalised description: lin and volumen are emptied
// first.  The centre outputs are required when calcular_centro is set;
// mirar_centro and col are required; tipo (may be NULL) receives the kind
// and, in ALAMBRICO, sends the faces to volumen.  FALSO for a record that
// gives no sound geometry.
BOOL getelem_geometria_de(const elemento_t &descripcion, LinElem *lin, int16_t calcular_centro,
                          int16_t *mirar_centro, double *centro_x, double *centro_y, double *centro_z, uint8_t *col,
                          int tipo_de_modelado, Volumen *volumen, int16_t con_aristas, uint32_t *tipo,
                          double tam_simbolo);
// The same for element ielem of the open element files.
BOOL getelem_geometria(uint32_t ielem, LinElem *lin, int16_t calcular_centro, int16_t *mirar_centro,
                       double *centro_x, double *centro_y, double *centro_z, uint8_t *col, int tipo_de_modelado,
                       Volumen *volumen, int16_t con_aristas, uint32_t *tipo, double tam_simbolo);
