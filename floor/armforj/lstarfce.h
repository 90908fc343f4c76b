// lstarfce.h - the bar listing of the negative reinforcement of joist floors
// and the weight of a group's negative bars.
//
// A listing is a table per group: one column per bar diameter, one row per
// bar length, bar counts in the cells, then the total length and the weight
// of each diameter, multiplied by the group's floors; a listing of several
// groups ends with the job's totals.  Its texts are those of the listings
// catalog (LSTARFCE_CATALOGO, 87 to 109).
//
// Summary of bars (lstarfce_resumen_t, owned by its creator): entries
// {length cm with hooks rounded up to 5 cm, diameter index, count, hook
// code}.  The hook code is 0 without hooks, the hook in cm with one, the
// first hook plus 10000 with both; its class is 0, 1 (1..10000) or 2.  An
// entry of the same length, diameter and code adds its count to the one
// there; else it goes before the first entry of greater length, or of the
// same length and a greater class, or of the same length and class and a
// greater diameter or a greater code; else last.  Entries of one length and
// class are kept apart from the others, so that an insertion searches its
// own run only.
//
// Departures:
//   - the listing reads the groups' files without taking their equalization
//     table and marks, and lists the open group from its record, where it
//     changed to each group in the mode, saving each, and back again;
//   - lstarfce_peso takes the steel density itself, where it took the
//     drawing options record that holds it (a module of the plans not built
//     yet); the density and the waste come from the upward table, with the
//     options' defaults when the floor program registers none.
//
// The hollow-core listing walks the groups as the floor program's current
// floor (through armserv.h) and lists their hollow-core alignments, one
// table per steel; without the floor program it lists nothing.
#pragma once

#include <cstdint>

#include "aliforj.h"
#include "array.h"
#include "plat_base.h"
#include "velklist.h"

struct obra_t;
struct plantarm_t;
struct serie_diametros_t;

#define LSTARFCE_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"
#define LSTARFCE_CATALOGO_UNIDIR "/usr/VELK/BRALDEN/UNIDIR"   // the options' titles
#define LSTARFCE_PREFIJO "AF"   // the listings' work files (lsttrab.h)

typedef struct longdiamcant_t {
    int16_t longitud_cm;      // with hooks, rounded up to 5 cm
    uint16_t ind_diam;
    uint32_t cantidad;
    int32_t codigo_patillas;  // 0, the hook, or the first hook + 10000
} longdiamcant_t;

typedef struct lstarfce_resumen_t lstarfce_resumen_t;

// Totals of one steel over the groups of a listing: per diameter of its
// series, metres and kilograms (the floors counted).
typedef struct totales_indice_acero_t {
    uint16_t num_diams;
    double *longitud_m;   // [num_diams]
    double *peso_kg;      // [num_diams]
} totales_indice_acero_t;

/* ---------------------------------------------------------------- summaries */

lstarfce_resumen_t *lstarfce_resumen_crea(void);
void lstarfce_resumen_libera(lstarfce_resumen_t *resumen);
void lstarfce_resumen_anyade(const longdiamcant_t *entrada, lstarfce_resumen_t *resumen);
uint32_t lstarfce_resumen_num(const lstarfce_resumen_t *resumen);
const longdiamcant_t *lstarfce_resumen_entrada(uint32_t i, const lstarfce_resumen_t *resumen);   // 0-based, in order
int lstarfce_clase_patillas(int32_t codigo);   // 0, 1 or 2
// The bars of a joist alignment into the summary.
void lstarfce_resumen_alineacion(const ali_forj_t *ali, lstarfce_resumen_t *resumen);

/* ---------------------------------------------------------------- weights */

// kg of bars of longitud_m metres of diameter ind_diam of the series: the
// steel density in t/m3 and the waste as a fraction (0.10 for 10 %), to
// hundredths of a kg.
double lstarfce_peso(double longitud_m, uint16_t ind_diam, double densidad, double merma,
                     const struct serie_diametros_t *serie);
// kg of the group's joist-floor negative bars; 0 without "GR%03d.ARU".
double lstarfce_peso_grupo(uint16_t ngr);

/* ---------------------------------------------------------------- tables */

void lstarfce_totales_inicia(totales_indice_acero_t *totales, const struct serie_diametros_t *serie);
void lstarfce_totales_libera(totales_indice_acero_t *totales);
// The table of one group and one steel; its lengths and weights times the
// floors go to the totals.  titulo_acero: the steel's name, or NULL when the
// listing has one steel.  merma as a fraction.
void lstarfce_tabla(listado_t *listado, const lstarfce_resumen_t *resumen, BOOL solo_resumen, BOOL todos_diametros,
                    const struct serie_diametros_t *serie, const char *titulo_acero, uint16_t num_plantas,
                    double densidad, double merma, totales_indice_acero_t *totales);
// The job's totals (tipo 1: a range of groups, 2: the whole job).
void lstarfce_totales(listado_t *listado, const totales_indice_acero_t *totales, int tipo,
                      const struct serie_diametros_t *serie, const char *titulo_acero, double merma);

/* ---------------------------------------------------------------- listings */

// The joist-floor listing of groups primero..ultimo into the listing file
// generado; pla is the group open in the mode (NULL: none).  FALSO when the
// listing could not be handed to the listing output.
BOOL lstarfce_lista_forjados(BOOL solo_resumen, const struct plantarm_t *pla, uint16_t primero, uint16_t ultimo,
                             BOOL todos_diametros, const struct serie_diametros_t *serie, struct obra_t *obra,
                             BOOL imprimir);
// The steel of every hollow-core alignment of groups primero..ultimo when
// they all use one (else 0xFFFF); *hay: some group has them.  The groups
// become the floor program's current floor in turn.
uint16_t lstarfce_acero_comun(uint16_t primero, uint16_t ultimo, BOOL *hay);
// The hollow-core listing of groups primero..ultimo, handed to the listing
// output as "\USR\VELK\BRALDEN\<job>.laa"; the floor current before is
// current again.  FALSO when no group has hollow-core alignments or the
// listing could not be handed over.
BOOL lstarfce_lista_alveoplacas(BOOL solo_resumen, BOOL todos_diametros, uint16_t primero, uint16_t ultimo,
                                BOOL imprimir, struct obra_t *obra);
// The floor program's entry: options (from group 0 when it has hollow-core
// alignments, else 1, to the last), then the listing; 1 when listed.
int lstarfce_menu_alveoplacas(void);
// The options dialog; 1 when accepted.
int lstarfce_opciones(BOOL *solo_resumen, BOOL *todos_diametros, uint16_t *primero, uint16_t *ultimo,
                      const struct obra_t *obra);
// Menu row of the mode: the options, then the listing of the open group's
// job; -1 (the command ends).
int lstarfce_menu(char tecla, int opcion, void *planta);
