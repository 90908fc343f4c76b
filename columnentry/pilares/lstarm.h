// lstarm.h - the reinforcement chapter of the column listing: the table of
// the columns (section, bars, ties, warnings, heights and buckling lengths,
// and the two governing force triples of every span) and the table of the
// shear walls, with the six-character number format the other force tables
// of the listing use.
//
// Everything is written through the listing writer (velklist.h); texts are
// ENTPIL2 texts.  Writers return nothing: a broken precondition is
// reported and the writer goes on.
//
// The governing forces of a span come from the check of its stored bars,
// run through the span walk of obtramo2 with lstarm_esfuerzos_tramo as the
// callback; the callback keeps the six forces in a memo (each thread its
// own) the table reads right after.  The columns' spans are checked over the
// cores (pilhilos.h), their rows written on the calling thread in column
// order, with the design's own check only (a check registered in the slot
// runs on the calling thread): the text does not depend on the threads.  The check is the column design's check of a given
// reinforcement (dimenpil.h) and the floor's warnings are the design's brief
// warnings text (dgedarm.h): the table of lstarm_servicios_t starts with
// them, and registering NULL puts them back.  The member check of a steel
// span is the column design's (dimpilmt.h), as its table also starts with:
// a steel span's ties cell gives the ratio of its stored profile and the
// number of the governing combination of the steel table (text 9871), its
// forces cells that combination's N, Mx and My, and a span the check could
// not be made for gives the check's error text and a period in its remarks
// cell; without the steel subsystem's services these cells stay empty.  A
// job with steel storeys adds a legend line on that cell (9872) and, under
// LRFD 86 or NBR 8800 (rolled codes 2, 4) without the global-stability
// amplification of its horizontal hypotheses, a line saying the steel
// forces leave the sway moments unamplified (9873, see lrfd86.h).  The
// spans of a job with steel storeys are checked on the calling thread.
// Nothing is added to the stored results for it: the ratio and combination
// come from the stored profile and the stored forces, as the forces cells
// always have, so job files of every version list alike.
// The name of a steel member and the shear-wall results are modules
// not in the suite yet, reached through the other slots; an empty slot
// leaves its cells empty (a force never shown that was not computed) or,
// for the warnings, " ".
//
// Departures from the routine as first drawn, each for a plain fault:
//   - listing never changes the job: the span check runs on a copy of the
//     span's bars, not on the stored record (the check rewrites ties and
//     laps, and could turn an insuficiente span into a designed one);
//   - an insuficiente span is checked with the first diameter of the
//     column table that the bar steel allows in columns, not blindly the
//     table's first entry;
//   - a column of a calculated job that was not designed stopped the
//     program when its spans' results were read; its rows are written with
//     the section and lengths and no bars, ties or forces.
#pragma once

#include <cstdint>
#include <cstdio>

#include "obra.h"
#include "obtramo2.h"
#include "pilares.h"
#include "velklist.h"

#define LSTARM_TAM_NUMERO 32   // room of a number written by lstarm_formato_numero

// One layer of a shear-wall face: bar diameter index, spacing (m).
typedef struct {
    uint16_t indDiam;
    double separacion;
} lstarm_capa_t;

// The reinforcement of one side of a shear wall at a floor.
typedef struct {
    lstarm_capa_t cara1[2];      // the two layers of face 1 (vertical, horizontal)
    lstarm_capa_t cara2[2];
    uint16_t numEstribos;
    uint16_t indDiamEstr;
    double sepHEstr, sepVEstr;
    uint16_t error;              // 0 when the side was reinforced
    double x1, y1, x2, y2;       // the side's end points
} lstarm_lado_pantalla_t;

typedef struct {
    // The check of the given bars of a concrete span (the callback's
    // arguments, the record being a copy the check may fill): the worst
    // N, Mx, My and the reference N, Mx, My into esf.  FALSO: no forces.
    BOOL (*comprueba_tramo)(planta_pilar_t *planta_inf, planta_pilar_t *planta_sup, pesimos_t *pesimos_inf,
                            pesimos_t *pesimos_sup, tramo_result_t *res, tramo_result_t *res_sup, obra_t *obra,
                            pilar_t *pilar, uint16_t tramo, double esf[6]);
    // The member check of a steel span (the floor piece's member when the
    // record is insuficiente, else the record's profile).
    BOOL (*comprueba_perfil)(obra_t *obra, pilar_t *pilar, uint16_t tramo, planta_pilar_t *planta,
                             tramo_result_t *res, combs_pilar_t *conf, combs_pilar_t *lam, double esf[6]);
    // The brief warnings text of a floor (a new text, NULL: none).
    char *(*texto_avisos_planta)(obra_t *obra, pilar_t *pilar, uint16_t indPlanta);
    // The listing name of a steel piece's member fitted to ancho characters
    // (a new text).
    char *(*texto_pieza)(const obra_t *obra, const descpiez_t *pieza, uint16_t ancho);
    // The shear-wall results: opened once (NULL: not readable), each side of
    // each floor of each used wall read, the texts of an error code and of
    // the governing combination of the side (new texts, NULL: none), closed.
    void *(*abre_pantallas)(obra_t *obra);
    // The floors of a used wall: the first (story index of the job) and
    // their count.
    void (*plantas_pantalla)(obra_t *obra, uint16_t pantusada, uint16_t *primera, uint16_t *numPlantas);
    uint16_t (*lados_pantalla)(void *fichero, obra_t *obra, uint16_t pantusada, uint16_t indPlanta);
    BOOL (*lee_lado)(void *fichero, obra_t *obra, uint16_t pantusada, uint16_t indPlanta, uint16_t lado,
                     lstarm_lado_pantalla_t *datos);
    char *(*texto_error_lado)(uint16_t error);
    char *(*texto_combinacion_lado)(void *fichero, obra_t *obra, uint16_t pantusada, uint16_t indPlanta, uint16_t lado);
    void (*cierra_pantallas)(void *fichero);
} lstarm_servicios_t;

void lstarm_registra_servicios(const lstarm_servicios_t *servicios);   // NULL: the design's slots only
const lstarm_servicios_t *lstarm_servicios(void);

// The number of the listing's chapter the tables are headed with.
void lstarm_pon_capitulo(uint16_t capitulo);

// ---- the two tables (subcapitulo 1 or 2)
void lstarm_armados_pilares(listado_t *listado, obra_t *obra, uint16_t subcapitulo);
void lstarm_armados_pantallas(listado_t *listado, obra_t *obra, uint16_t subcapitulo);

// ---- texts
// valor into texto (LSTARM_TAM_NUMERO chars) six characters wide.
void lstarm_formato_numero(double valor, char *texto);
char *lstarm_texto_seccion(const obra_t *obra, const planta_pilar_t *plantaPilar);
char *lstarm_texto_barras(const obra_t *obra, const planta_pilar_t *plantaPilar, const tramo_result_t *pilarTramo);
char *lstarm_texto_estribos(const obra_t *obra, const tramo_result_t *pilarTramo);
// One layer of a wall face as "%sc/%d" (the first layer of a face in the
// vertical bar list, the second in the horizontal one).
void lstarm_texto_malla(const obra_t *obra, char *texto, size_t longitud, const lstarm_capa_t *capa, BOOL primera);

// ---- the governing forces of one span (the walk's callback) and its memo
void lstarm_esfuerzos_tramo(planta_pilar_t *planta_inf, planta_pilar_t *planta_sup, pesimos_t *pesimos_inf,
                            pesimos_t *pesimos_sup, combs_pilar_t *conf_inf, combs_pilar_t *conf_sup,
                            combs_pilar_t *lam_inf, combs_pilar_t *lam_sup, tramo_result_t *res_inf,
                            tramo_result_t *res_sup, obra_t *obra, pilar_t *pilar, uint16_t tramo);
// The number (1 on) of the combination of table t whose entries hold entry
// j of a force point's entries (a combination with dynamic hypotheses gives
// six, obtramo2.h); 0 past the last.
uint16_t lstarm_combinacion_de_entrada(const datosCalc_t *datosCalc, const CoefsComb *t, uint16_t j);

// The last forces found: Axil_Pesimo, Mx_Pesimo, My_Pesimo, Axil_Referencia,
// Mx_Referencia, My_Referencia; FALSO when the last span gave none.
BOOL lstarm_memo_esfuerzos(double esf[6]);
