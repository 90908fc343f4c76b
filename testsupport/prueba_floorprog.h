// prueba_floorprog.h - the stand-ins of the floor program's neighbours in
// the floor program's tests (prueba_floorprog.cpp, library
// velk_prueba_floorprog): every menu row operation, service and callback of
// opciones.h and dibujo.h that the floor program's own modules do not
// define and that belong to parts not built yet.  Row operations log their
// name in prueba_fp_llamadas and end; the rest answer from the values
// below, which tests set and prueba_fp_reinicia puts back.  The column
// services the floor program calls (the nearest element, the forces dialog
// and displacement listing, the column editing and re-reinforcement, the
// export of the columns' starts) are the column library's own, which the
// tests link.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;

extern std::vector<std::string> prueba_fp_llamadas;   // row operations run, in order
// The column-entry mode's entry recorded in iniu_pasa_a_pilares's place
// (iniu_pon_entrada_pilares, by prueba_fp_reinicia): each call's options;
// the exit callback is called with prueba_fp_modo_pilares when it is 0 or
// more (-1: the mode goes on running).
extern int16_t prueba_fp_modo_pilares;
extern std::vector<std::vector<std::string>> prueba_fp_entradas_pilares;
int prueba_fp_entrada_pilares(struct obra_t *obra, int argc, const char *const *argv, int (*finaliza)(int));

extern int16_t prueba_fp_muro_compatible;             // answer of a job wall's test against a group (1)

// The slab model's contour rebuild, seen from outside: pa given a stale
// outer contour that no rebuild from its pieces makes (the square
// (900, 900)-(901, 901)), and whether pa still has it.
void prueba_fp_contorno_viejo(panyo_t *pa);
bool prueba_fp_tiene_contorno_viejo(const panyo_t *pa);

// What the drawings of references, panel labels and joist labels hand to
// the export file's collectors: texts at points and, per panel, lines
// (plain or dashed).
struct prueba_fp_rotulos_fus_t {
    std::vector<std::pair<punto_t, std::string>> textos;
    std::vector<punto_t> lineas;
    BOOL continuas = CIERTO;
};
struct prueba_fp_textos_fus_t {
    std::vector<std::pair<punto_t, std::string>> referencias;
    std::map<void *, prueba_fp_rotulos_fus_t> rotulos;
    std::map<void *, std::vector<std::pair<punto_t, std::string>>> viguetas;
};
extern prueba_fp_textos_fus_t prueba_fp_textos_fus;
// The fixture's drawings as the export file's (done at start and by prueba_fp_reinicia).
void prueba_fp_registra_dibujos_fus(void);

// Around the calculation: the results of the columns (FALSO).
// The result files of vdefObra's columns and shear walls (EHP, EPP, DEP,
// EPG in its temporary folder) written, or those written here deleted.
void prueba_fp_pon_resultados_pilares(BOOL hay);

void prueba_fp_reinicia(void);
