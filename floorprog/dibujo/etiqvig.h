// etiqvig.h - the beam label codes file: for every span of every beam line
// (frame) of the chosen floor groups, one block of tagged lines with the
// span's numbering, lengths, end supports, section and bars, closed by
// "FINV", for the outside program that labels and prepares beam bars.
// Every value is a whole number, lengths in centimetres; lines end CRLF.
//
// The callers (the beam listings) open the file for writing and close it.
// The span data come from the job's frame file (beam frame detailing) or,
// when the environment variable SI_BASIC is set, from the older per-frame
// reinforcement file (beam results), through the slots of
// etiq_registra_servicios; the subsystems that own those files fill them.
// While a slot the run needs is empty the run says once that the option is
// not available and writes nothing (result 0).
//
// Record: etiq_etv_t, the label codes of one span, one per run reused for
// every span; bar diameters are codes (steel number in the high four bits,
// index in its diameter series in the low four), written in millimetres.
// The support half-widths, L1, L3, the assembly-bar and the skin-bar
// lengths are worked out here from the record.
//
// Module state: the slot table, the record of the run under way and whether
// the run reads the older reinforcement file.
//
// The shell's interchange test option writes the job's "LIN" file for every
// group, one block a group (etiq_escribe_fichero: a temporary file renamed
// over the old one when every line was written, so a failed run leaves the
// file as it was).
//
// Not built yet: the frame file, its frames and the span filler (beam frame
// detailing) and the older reinforcement file and the bar diameters (beam
// results), reached through the slots; the beam listings' options that
// open the file and call the run.
//
// Departures from the design, each a fault mended:
//   - a write that fails stopped the run before the first group was made
//     current again, the frame file closed and the record freed; here all
//     three are done on every end and the result is 0;
//   - a frame not stored in the frame file (number 0) was written after its
//     check; here it is reported and skipped;
//   - the floor adjustment indexed the per-floor column dimensions by the
//     job's floor number; here only the group's floors are read (offset from
//     its first floor) and a column name that is not found gives 0;
//   - names are copied within their 6 and 16 characters, always terminated.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

struct obra_t;
struct planta_uni_t;

typedef struct etiq_juego_t {          // one set of bars
    uint8_t num;
    uint8_t diam;                      // diameter code
    int16_t longitud;
} etiq_juego_t;

typedef struct etiq_estribos_t {       // one stirrup zone
    uint8_t num_cercos, cant_cercos, num_ramas, cant_ramas;
    uint8_t diam;
    uint8_t separacion;
    int16_t longitud;
} etiq_estribos_t;

typedef struct etiq_celosia_t {
    uint8_t num;
    int16_t longitud;
} etiq_celosia_t;

enum { ETIQ_NRI = 0, ETIQ_NRD = 1, ETIQ_NPI = 2, ETIQ_NPD = 3 };
enum { ETIQ_EST_IZQ = 0, ETIQ_EST_DER = 1, ETIQ_EST_CEN = 2 };
enum { ETIQ_PI = 0, ETIQ_PD = 1, ETIQ_RI = 2, ETIQ_RD = 3 };

typedef struct etiq_etv_t {
    char refOrg[7], refExt[7];         // column names at the ends, 6 characters at most
    char nombre[16];                   // the block's floor or group, 15 characters at most
    int16_t ancho1, canto1, ancho2, canto2;
    int16_t luz;                       // between node axes
    etiq_juego_t negativos[4][3];      // NRI, NRD, NPI, NPD
    int16_t valorNegativos[4][3];      // P, P, A, S
    uint8_t numMontaje, diamMontaje;
    int16_t longMontaje;               // base length
    int16_t valorMontajeOrg, valorMontajeExt;
    int16_t recorteMontajeOrg, recorteMontajeExt;
    etiq_juego_t positivos[3];         // prestressed: [0] heel type (num) and family (diam)
    uint8_t NI, FI;
    int16_t LI;
    uint8_t ND, FD;
    int16_t LD;
    etiq_celosia_t celosias[3];
    int16_t macizadoOrg, macizadoExt;
    etiq_estribos_t estribos[3];       // left, right, centre
    int8_t tipoOrg, tipoExt;           // 8 column node, 6 other node, 0 none
    int8_t tipo;                       // span kind plus 4: 6..10
    int8_t serie;
    int16_t anchoOrg, anchoExt;        // support width along the beam
    int8_t ajusteOrg, ajusteExt;
    int8_t prolOrg, prolExt;
    uint8_t numPiel, diamPiel;
    int16_t posiciones[4][3];          // PI, PD, RI, RD per bottom set
    BOOL error;
} etiq_etv_t;

#define ETIQ_NUDO_PILAR 8
#define ETIQ_NUDO_BROCHAL 6

/* ---------------------------------------------------------------- services */

typedef struct etiq_servicios_t {
    // beam frame detailing: the frame file, a frame and its span count, the
    // beam options, the bar lists of a frame and the record of one span
    // (0-based); FALSO when the span cannot be filled
    BOOL (*vig_abre_fichero_porticos)(const char *obra);
    void (*vig_cierra_fichero_porticos)(void);
    void *(*vig_lee_portico)(int16_t grupo, uint16_t numero);
    int16_t (*num_vigas)(const void *portico);
    void (*vig_libera_portico)(void *portico);
    void *(*vig_lee_opciones)(void);
    void (*vig_libera_opciones)(void *opciones);
    void *(*vigl_barras_montaje)(void *portico, const void *opciones);
    void *(*vigl_barras_positivas)(void *portico, const void *opciones);
    void (*vigl_libera_barras)(void *barras);
    BOOL (*vigl_etiqueta_tramo)(void *portico, void *montaje, void *positivas, int16_t tramo,
                                const void *opciones, struct obra_t *obra, etiq_etv_t *etv);
    // beam results: the older per-frame reinforcement file (SI_BASIC) and
    // the bar diameter in mm of a code
    BOOL (*farmvigl_abre)(const char *obra);
    void (*farmvigl_cierra)(void);
    int16_t (*farmvigl_num_tramos)(uint16_t numero, int16_t grupo);
    BOOL (*farmvigl_etiqueta_tramo)(int16_t tramo, uint16_t numero, int16_t grupo, etiq_etv_t *etv, BOOL ultimo);
    int16_t (*ilj_diametro_mm)(uint8_t codigo);
} etiq_servicios_t;

void etiq_registra_servicios(const etiq_servicios_t *servicios);   // copied; NULL empties every slot
const etiq_servicios_t *etiq_servicios(void);

/* ---------------------------------------------------------------- the file */

// 1 when every line was written, 0 otherwise (also: no file, a service not
// there).  grupos: one flag byte per group 0..numGrupos; porPlanta: one
// block per floor instead of one per group; planta: the current floor.
int16_t etiq_escribe_codigos(const uint8_t *grupos, BOOL porPlanta, FILE *ftxt, struct planta_uni_t *planta);
// The same for the alignments of the current floor numbered in numeros
// (1-based positions of its array, in that order), without changing group.
int16_t etiq_escribe_alineaciones(const uint16_t *numeros, int16_t num, BOOL porPlanta, FILE *ftxt,
                                  struct planta_uni_t *planta);
// The slots the run would need (by SI_BASIC) are all filled.
BOOL etiq_hay_servicios(void);
// The codes file at ruta, replaced whole (written to a temporary file of its
// folder, renamed over it when every line was written); when the run fails
// the file is left as it was.  1 when written.
int16_t etiq_escribe_fichero(const char *ruta, const uint8_t *grupos, BOOL porPlanta, struct planta_uni_t *planta);
int16_t etiq_escribe_grupos(const uint8_t *grupos, BOOL porPlanta, FILE *ftxt, struct planta_uni_t *planta);
// All spans of one frame: indice the alignment's number in its group,
// planta the block's floor or group, primera..ultima the block's floors,
// plantaGrupo the group the frame belongs to.  1 when all was written (a
// frame not stored, nAliEnDisco 0, or not readable is left out).
int16_t etiq_escribe_portico(int16_t indice, etiq_etv_t *etv, int16_t planta, int16_t primera, int16_t ultima,
                             BOOL porPlanta, FILE *ftxt, uint16_t nAliEnDisco, int16_t plantaGrupo);
// One block; 1 when its last line was written.  dOrg, dExt in metres.
int16_t etiq_escribe_tramo(const etiq_etv_t *etv, int16_t indice, int16_t tramo, double dOrg, double dExt,
                           BOOL porPlanta, int16_t planta, int16_t primera, int16_t ultima, BOOL esPrimero,
                           BOOL esUltimo, FILE *ftxt, int16_t grupo);
// The floor adjustment of a span end: dimX, dimY one entry per floor of the
// group from its first floor primera; planta the floor adjusted.
void etiq_ajusta_planta(int16_t *luz, int16_t *anchoApoyo, int8_t *prolongacion, int8_t ajuste, const float *dimX,
                        const float *dimY, int16_t primera, int16_t planta);

// Copies a name within room characters (room + 1 bytes), trailing blanks removed.
void etiq_copia_nombre(char *destino, size_t room, const char *origen);
