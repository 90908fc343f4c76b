// prueba_floorprog.h - the stand-ins of the floor program's neighbours in
// the floor program's tests (prueba_floorprog.cpp, library
// velk_prueba_floorprog): every menu row operation, service and callback of
// opciones.h and dibujo.h that the floor program's own modules do not
// define.  Row operations log their name in prueba_fp_llamadas and end;
// the rest answer from the values below, which tests set and
// prueba_fp_reinicia puts back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"

extern std::vector<std::string> prueba_fp_llamadas;   // row operations run, in order
extern int prueba_fp_exportados;                      // export files written
extern BOOL prueba_fp_contornos_visibles;
// Panel redraws asked for (panel, highlight), in order.
struct prueba_fp_redibujo_t {
    const struct panyo_t *panyo;
    int resaltar;
};
extern std::vector<prueba_fp_redibujo_t> prueba_fp_redibujos;
extern int16_t prueba_fp_modo_armados;                // answer of the reinforcement mode's start (0)
extern int16_t prueba_fp_modo_pilares;                // answer of the column-entry mode's start (0)
extern int16_t prueba_fp_refuerzo;                    // answer of a reinforcement edit (1)
extern int prueba_fp_refuerzos;                       // reinforcement edits applied
extern BOOL prueba_fp_porticos, prueba_fp_envolventes;

extern int16_t prueba_fp_muro_compatible;             // answer of a job wall's test against a group (1)
extern BOOL prueba_fp_muro_rehecho;                   // answer of laying a wall's beams again (CIERTO)
extern int prueba_fp_muros_rehechos;                  // walls laid again
// The wall faces the earth pressures of a floor report (none).
struct prueba_fp_cara_empuje_t {
    double x1, y1, x2, y2, minimo, incremento;
    int indMinimo, indIncremento;
    double escala;
};
extern std::vector<prueba_fp_cara_empuje_t> prueba_fp_caras_empuje;
extern BOOL prueba_fp_arranques;                      // answer of the columns' starts export
extern int prueba_fp_arranques_exportados;

// The slab model's panel services: every call recorded, answering
// prueba_fp_panyos_disponibles (CIERTO).
extern std::vector<void *> prueba_fp_contornos_rehechos;   // panels whose contours were rebuilt
extern std::vector<void *> prueba_fp_viguetas_generadas;   // panels whose joists were made
extern BOOL prueba_fp_panyos_disponibles;
// Each list of panels given to the panel rebuild, in order.
extern std::vector<std::vector<void *>> prueba_fp_panyos_rehechos;

// The slab programs' version check of a job's slab files: answers
// prueba_fp_version_losas (FALSO) and records the job and kind asked.
extern BOOL prueba_fp_version_losas;
extern std::vector<std::string> prueba_fp_versiones_pedidas;   // "job:kind"

void prueba_fp_reinicia(void);
