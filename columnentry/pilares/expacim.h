// expacim.h - the starts of the founded columns handed to the foundation
// program: every column that starts on the foundation (group 0) or is
// marked founded ('C'), with its reference, plan position and angle, its
// fixed point, its start reinforcement or base plate and the six forces at
// its base for every real hypothesis of the calculation, behind a header
// that describes the job (titles, codes, materials, hypotheses).
//
// Signs: N and T as the column forces give them; Mx, My, Qx and Qy with the
// opposite sign (the foundation program's axes).  Values stay in the
// calculation's internal units.
//
// Callers: the column-entry mode's foundations row (expacim_registra_opcion
// puts the export there, at TRABEX's start) and the floor program's
// foundation row (ope_cimentacion, opetras.h) on a calculated job.  The
// foundation program that reads the records is not built yet: until it
// registers its exchange writer both rows answer "not available".
//
// Concrete codes: 1, 2 and 5 go as they are; 3 and 4 go as 1 after a
// warning; 6 and 7 go as 1 after a warning and without start reinforcement.
//
// The records go to the foundation program's exchange writer (the base
// plates' exporcim, registered at TRABEX's start) through the slots of
// expacim_registra_servicios: the
// writer gets the job's name without extension, the header, the job's
// steel-profile series and the column records, then its two free functions
// (when registered) empty the header and every record; the export frees
// whatever they leave, and the array itself.  With the writer's slot empty the
// export says "Opcion no disponible en esta version", hands nothing over
// and answers FALSO.
//
// Mended on purpose: a founded column without design results made the
// export stop on an assertion (a job calculated but not designed); now the
// export is refused with a box naming the column, nothing is handed over and
// the answer is FALSO, so the floor program does not start the foundation
// program on a partial export.
//   The column-entry mode offers its foundations row on any open job, while
//   the export asserts a calculated one: from the row, a job not calculated
//   gets the missing-results message (#817#) and nothing else, instead of
//   an internal error.
//
// Kept on purpose: the records keep the column side's names and layout
// (the foundation export's own records, exporcim.h, are filled from them
// at the slot); they gained the start's piece as designed and a copy of
// the job's plate configuration, which the export file holds.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct datancl_t;
struct array_t;
struct descpiez_t;
struct configpl_t;

typedef struct {
    BYTE indDiam;
    BYTE numBarras;
} expacim_barras_t;

typedef struct {
    char *referencia;
    int32_t tipoPieza;        // DESCPIEZ_* of the start section
    double x, y, angulo;
    int32_t fijacion;
    expacim_barras_t armEsquinas, armCaraX, armCaraY, armCircular;
    struct datancl_t *datosPlaca;   // owned copy, steel columns only
    double *axiles, *momentosX, *momentosY, *cortantesX, *cortantesY, *torsores;
    struct descpiez_t *pieza;       // owned copy of the start's piece (the piece record of the export)
} pilarExportacion;

typedef struct {
    char *comentario;
    int32_t normaHorm, normaAceroConf, normaAceroLam;
    uint16_t numHipotesis;
    uint16_t *tipoHipotesis;
    uint16_t indHormCimentacion, indAceroBarras;
    struct configpl_t *conf_placas;   // owned copy of the job's plate configuration
} obraExportacion;

// The slots of the exchange writer; an empty slot means "not there".
typedef struct {
    BOOL (*exporcim_exporta)(const char *nombre, obraExportacion *obra, struct array_t *series,
                             pilarExportacion *pilares, uint32_t numPilares);
    void (*exporcim_libera_obra_exportacion)(obraExportacion *obra);
    void (*exporcim_libera_pilar)(pilarExportacion *pilar);
} expacim_servicios_t;

void expacim_registra_servicios(const expacim_servicios_t *servicios);   // copied; NULL empties every slot

// Stores the code to export; CIERTO when start reinforcement may go.
BOOL expacim_norma_horm_a_exportar(int32_t normaHorm, int32_t *normaHormAExportar);

// Gathers the export of a calculated job: the header and the heap array of
// *numPilares column records (owned by the caller).  FALSO (nothing
// gathered, the header empty, no array) when the result files are
// incomplete or a founded column has no design results.
BOOL expacim_recoge(struct obra_t *obra, obraExportacion *exp, pilarExportacion **pilares, uint32_t *numPilares);
// Empty the header, free one record's contents (the record itself stays).
void expacim_libera(obraExportacion *exp);
void expacim_libera_pilar(pilarExportacion *pilar);

// The whole export: CIERTO when the writer took the records and wrote the
// exchange files; FALSO when refused or when the writer is not there.
BOOL expacim_exporta(struct obra_t *obra);
// Puts the export in the column-entry mode's foundations row (the mode's
// other slots are kept).
void expacim_registra_opcion(void);
