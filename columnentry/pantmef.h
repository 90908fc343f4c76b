// pantmef.h - what the job uses of the walls subsystem for the legs of a
// shear wall after a calculation: the 2D finite-element results view, and
// the mesh records that view shows (the design of a side is reached through
// the slot ARMP_dimensiona_pantalla of entpil.h).
//
// Declared here for the job; the walls subsystem defines them (tests:
// job/tests/falsos/pantmef_falso.cpp).
//
// Records: a node (nudo_muro, esftrian.h of the walls subsystem) owns the
// displacement and force arrays it is given (elem_DOUBLE arrays: per solver
// hypothesis in order, the node's 6 displacements, and its 8 forces); a
// triangle (triangulo_mef_t) owns nothing.  Both are freed with their release operation, which fits
// arr_DestruirPunteros.
#pragma once

#include <cstdint>

#include "acciones.h"
#include "array.h"
#include "plat_base.h"

struct obra_t;
struct datosPant_t;

struct nudo_muro;
typedef struct triangulo_mef_t triangulo_mef_t;

// --- 2D finite-element results view ---
// Modal view of a wall leg: the triangles and nodes (pointer arrays), one
// thickness a floor (elem_DOUBLE), the names of the real hypotheses
// (elem_CADENA) and the leg's direction in plan.
void dgmef2d_muestra(const char *titulo, array_t *triangulos, array_t *nudos, array_t *espesores,
                     const datosCalc_t *datosCalc, const datsismo_t *sismo, array_t *nombresHip, double coseno,
                     double seno, int32_t modo);

// --- mesh records ---
// A node of floor planta at abscissa x and level z; takes desp and esf.
struct nudo_muro *esftrian_crea_nudo(uint16_t planta, int32_t reservado, array_t *desp, array_t *esf, double x,
                                     double z, int32_t reservado2, int32_t reservado3);
// A triangle of floor planta: its corners, the midpoints of its edges
// (first-second, second-third, third-first), the indices of its nodes.
triangulo_mef_t *esftrian_crea_triangulo(uint16_t planta, const double esquinas[3][2], const double medios[3][2],
                                         const uint32_t nudos[3], void *datos);
void esftrian_libera_nudo(void *nudo);
void esftrian_libera_triangulo(void *triangulo);
