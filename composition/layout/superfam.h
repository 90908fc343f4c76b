// superfam.h - the composition list DIBUJOS.LST read into memory: its
// distributions (one output device each, famiarray_t), their families
// (familia_t: one title block, the drawings that go onto sheets together)
// and the data of a distribution (famplano_t: description, the relation
// between its families, the device).  While reading, every drawing's
// outlines go into the composition's contour file.  Two readings are
// compared to decide whether a previous composition can be kept.
//
// Ownership: the superfamily owns its distributions, which own their
// families and data; a family owns its drawings and title block until the
// drawings are handed to the sheets, after which the distributions are
// freed without them (superfam_libera_famiarrays(s, FALSO)).
//
// The list is another program's file: every count, kind and index is
// checked, and a fault is a read error naming DIBUJOS.LST and the line.
// The distribution being read when it is found is dropped, the ones before
// it stay, and the reading stops there (the rest of the file cannot be
// followed).  When nothing was read the contour file is closed and deleted.
//
// LUMBRADIR: when the caller asks for it and the environment variable is
// set (not empty), every distribution of the list is composed for
// peripheral 2 (TRABEX's list for the printer set up there), provided the
// installation has a peripheral 2.  It is read at each reading.
//
// Contour file: an indexed file in the composition directory with keys of
// 256 characters, made anew for each reading (an older one is deleted); its
// first record is "VERSION 1" holding the unsigned short 1.
//
// Departures, each a fault mended:
//   - a peripheral index past the installation's list (stored, or forced by
//     LUMBRADIR) was an assertion: the distribution is read and left out
//     with an incident naming it; the others are composed;
//   - a drawing kind other than 1 or 2 was a contract violation, and the
//     counts of distributions, families and drawings were followed
//     unchecked: a kind other than 1/2, a count beyond the lines left or a
//     value that is not a count is a read error by line;
//   - descriptions and title-block names were cut at 99 / 512 characters:
//     lines are read whole (up to 4,096 characters, longer is a read error);
//   - familia_iguales compared title blocks by size only, so a job whose
//     title block became another file of the same size kept its old sheets:
//     the graphic file names are compared too (not their contents);
//   - a reading without a stop flag (cancelado NULL) was an assertion and
//     then a null dereference: NULL reads the whole list.
//   - the check of the lines left counted one drawing a family, so a short
//     list holding families of no drawings (a beam plan's group without
//     frames) was refused whole: a family counts its head and table count.
// A large drawing (kind 2) is read by dibujos2.h and becomes the family's
// next drawings, cut into blocks that fit the device's default size; one
// without inner content adds none.  The
// incident texts are written here in Spanish until the composition's
// message catalog exists.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "caj.h"
#include "comptxt.h"
#include "dibujos.h"
#include "formato.h"
#include "matrsime.h"
#include "plat_base.h"
#include "progreso.h"
#include "tablaray.h"
#include "velkidx.h"

#define FAMPLANO_SIN_DESCRIPCION "Sin Descripcion"
#define FAMPLANO_DESCRIPCION_VACIA "Distribución sin nombre"
#define FAMPLANO_PERIFERICO_NUEVO 65535u
#define SUPERFAM_TAM_CLAVE 256
#define SUPERFAM_CLAVE_VERSION "VERSION 1"

struct famplano_t {
    char *descripcion;    // owned, or NULL
    matrsime_t *dep;      // relation of every pair of families, or NULL
    uint16_t periferico;  // FAMPLANO_PERIFERICO_NUEVO when new
};

struct familia_t {
    std::vector<dibujos_t *> dibujos;   // each with its family and own index
    caj_t *caj;                         // the family's title block
};

struct famiarray_t {
    std::vector<familia_t *> familias;   // NULL: a family that yielded no drawing
    famplano_t *datos;
};

struct superfamilia_t {
    uint32_t num_total_dibujos;
    std::vector<famiarray_t *> famiarrays;   // NULL: a distribution that yielded nothing
    std::vector<std::string> incidencias;    // what the last reading reported
};

// The installation's peripherals: for peripheral p, its sheet formats
// (NULL when the peripheral has no format array).
typedef std::vector<const formarray_t *> superfam_perifericos_t;

// --- famplano ---
famplano_t *famplano_crea(void);
void famplano_destruye(famplano_t **d);
void famplano_copia(famplano_t *destino, const famplano_t *origen);
const char *famplano_descripcion(const famplano_t *d);
void famplano_pon_descripcion(famplano_t *d, const char *texto);   // NULL: none; "": the default text
void famplano_pon_dep(famplano_t *d, matrsime_t *dep);              // takes the matrix
BOOL famplano_iguales(const famplano_t *a, const famplano_t *b);
void famplano_graba(const famplano_t *d, FILE *fichero);
BOOL famplano_lee(famplano_t *d, ctxt_t *t);   // the data as they were on a read error

// --- relation matrices (equal, copy) ---
BOOL superfam_matrices_iguales(const matrsime_t *a, const matrsime_t *b);   // NULL equals NULL
matrsime_t *superfam_copia_matriz(const matrsime_t *m);

// --- familia ---
familia_t *familia_crea(void);
void familia_destruye(familia_t **f);          // the drawings stay with whoever holds them
void familia_destruye_dibujos(familia_t *f);
// Reads one family (index a) of the list; CIERTO when it has drawings.  A
// read error is in t->error.  A large drawing is cut into blocks that fit
// the default size of formatos (the distribution's device; NULL: not cut).
BOOL familia_lee(familia_t *f, uint32_t a, idx_fichero_t *contornos, superfamilia_t *s, tablarray_t *tablas,
                 ctxt_t *t, const formarray_t *formatos = NULL);
BOOL familia_iguales(const familia_t *a, const familia_t *b);

// --- famiarray ---
famiarray_t *famiarray_crea(void);
void famiarray_destruye(famiarray_t **a, BOOL con_dibujos);
void famiarray_libera_familias(famiarray_t *a, BOOL con_dibujos);
// Reads one distribution; CIERTO when a family yielded drawings and the
// peripheral is on the list.  *cancelado is the caller's stop: once set,
// the reading answers CIERTO at the next family; NULL, nothing stops it.
BOOL famiarray_lee(famiarray_t *a, idx_fichero_t *contornos, superfamilia_t *s, progreso_t *progreso,
                   BOOL *cancelado, BOOL lumbradir, const superfam_perifericos_t &perifericos,
                   tablarray_t *tablas, ctxt_t *t);
BOOL famiarray_iguales(const famiarray_t *a, const famiarray_t *b);

// --- superfamilia ---
superfamilia_t *superfam_crea(void);
void superfam_libera_famiarrays(superfamilia_t *s, BOOL con_dibujos);
void superfam_destruye(superfamilia_t **s);   // without the drawings
// The contour file "directorio/nombre" made anew and open for writing;
// NULL (*error names the path) when it cannot be made.
idx_fichero_t *superfam_crea_fichero_contornos(const char *directorio, const char *nombre, std::string *error);
// Reads the list from its current position (the job name already read).
// CIERTO when a distribution yielded a family or the reading was
// cancelled; *error holds a read error or the contour file's refusal.
// cancelado as for famiarray_lee (NULL: no stop).
BOOL superfam_lee(superfamilia_t *s, const char *directorio, const char *nombre_contornos, progreso_t *progreso,
                  BOOL *cancelado, BOOL lumbradir, const superfam_perifericos_t &perifericos, tablarray_t *tablas,
                  FILE *lista, std::string *error);
BOOL superfam_iguales(const superfamilia_t *a, const superfamilia_t *b);
