// elemento.h - the element files of the solved model (elemento_): the index
// that gives every element of the model one number 0 .. total - 1, the
// reading of one element by that number, and the writers of the index.
//
// Files under /usr/VELK/FRONT/ (binary, little-endian, no padding):
//
//   NELEM.V3D  u32 numElems of each substructure (NumSubEstructuras of them,
//              in order) | u32 numElemsGeneral | u32 uses recorded, which
//              equals the sum of numUsos of the substructures
//   POS.V3D    [i32 0x7FFFFFFF, u16 version 1] (no header: version 0) then
//              per substructure in order one record an element, then one a
//              general element; a record: [u32 ielem_front (version 1)],
//              u32 byte position in its element file, u32 length in bytes
//   USOS.V3D   per use record j = 0, 1, ...: u16 sst (1-based), u16 uso,
//              u8 'S' moved (then 3 doubles x, y, z) or another byte, u32
//              slot; the use's first element is slot + j before renumbering
//   LIM.V3D    6 doubles: xmin, ymin, zmin, xmax, ymax, zmax
//   ELEMENTO.DAT, ELEMENTO.SST  the element records (frelems.h)
//
// Numbering: each use of a substructure holds a copy of the substructure's
// elements, moved by the use's offset.  After the renumbering of the
// opening, use u occupies ielem(u) .. ielem(u) + numElems - 1, and the
// general elements fill the remaining numbers in their order:
//
//   0 1 2 | 3 ........ 12 | 13 | 14 ....... 23 | 24     one substructure of
//   gen.  | sst 1, use 0  | gen| sst 1, use 1   | gen    10 elements, slots 3, 4
//
// Module state: the index, the parameter records, the two element files and
// the record buffer live from elemento_abre_ficheros to
// elemento_cierra_ficheros; one set is open at a time.  An elemento_t is the
// caller's; its datos (a copy of the kind's record) is freed by
// elemento_libera before the record is reused.
//
// Departures, on purpose:
//   - Counts and positions of the index are checked against what the files
//     still hold before anything is allocated or read; a file that does not
//     hold them is reported naming it and the index is left empty (0
//     elements), where the stores were said to be read as they come: a
//     damaged index would allocate or read past its file.
//   - A record whose position and length do not lie inside its element file,
//     or that is longer than the buffer, is reported and not decoded:
//     elemento_lee answers FALSO (a short read would end the program).
//   - Every kind's description is a copy of its decoded record in a heap
//     block (datos), released by elemento_libera for every kind, where the
//     kinds other than 1, 2 and 5 were said to hold their record inline.
#pragma once

#include <cstdint>
#include <cstdio>

#include "frelems.h"
#include "frtipos.h"
#include "plat_base.h"
#include "velkfrnt.h"

#define ELEM_FICH_NELEM "/usr/VELK/FRONT/NELEM.V3D"
#define ELEM_FICH_POS "/usr/VELK/FRONT/POS.V3D"
#define ELEM_FICH_USOS "/usr/VELK/FRONT/USOS.V3D"
#define ELEM_FICH_LIM "/usr/VELK/FRONT/LIM.V3D"
#define ELEM_FICH_DAT "/usr/VELK/FRONT/ELEMENTO.DAT"
#define ELEM_FICH_SST "/usr/VELK/FRONT/ELEMENTO.SST"
#define Version_actual_filePos 1
#define ELEM_CABECERA_POS 0x7FFFFFFF
#define ELEM_SIN_NUMERO 0xFFFFFFFFu   // ULONG_MAX of the 32-bit files

// One position record of POS.V3D.
typedef struct elemento_pos_t {
    uint32_t ielem_front;   // the solver's number, ELEM_SIN_NUMERO in version 0
    uint32_t posicion;      // byte position of the record in its element file
    uint32_t longitud;      // its length in bytes
} elemento_pos_t;

// One record of USOS.V3D, as the writer takes it.
typedef struct elemento_uso_t {
    uint16_t sst;        // 1-based
    uint16_t uso;        // 0-based
    BOOL movido;         // 'S': the offset follows
    double x, y, z;      // the offset
    uint32_t ranura;     // slot number
} elemento_uso_t;

// The description of one element.
typedef struct elemento_t {
    uint32_t ielem_front;   // the solver's number, ELEM_SIN_NUMERO when not stored
    uint32_t tipo;          // kind 1..10 (type code - 0xFE00)
    void *datos;            // copy of the kind's record (frtipos.h), moved by the use's offset
} elemento_t;

// ---- reading
// The job's seismic reader and freer that the general parameter record
// needs (NULL: none registered).
void elemento_registra_sismo(fr_lee_sismo_t lee, fr_destruye_sismo_t destruye);
// Reads the parameters and the index and opens the element files; the
// total number of elements.
uint32_t elemento_abre_ficheros(void);
void elemento_lee_limites(double limites[6]);   // LIM.V3D as stored
// Fills elemento with element ielem; FALSO (tipo 0, no datos) when it could
// not be read.
BOOL elemento_lee(uint32_t ielem, elemento_t *elemento);
void elemento_libera(elemento_t *elemento);
void elemento_cierra_ficheros(void);

// ---- writing (each file replaced whole)
void elemento_graba_nelem(uint16_t numSST, const uint32_t *numElemsSST, uint32_t numElemsGeneral,
                          uint32_t numUsos);
// Version 1 with its header: the substructures' records first, in order,
// then the general ones.
void elemento_graba_pos(uint32_t num, const elemento_pos_t *pos);
void elemento_graba_usos(uint32_t num, const elemento_uso_t *usos);
void elemento_graba_limites(const double limites[6]);
// The same files written under a name the caller gives (the temporary of a
// step's output set, which renames them together).
void elemento_graba_nelem_en(const char *ruta, uint16_t numSST, const uint32_t *numElemsSST,
                             uint32_t numElemsGeneral, uint32_t numUsos);
void elemento_graba_pos_en(const char *ruta, uint32_t num, const elemento_pos_t *pos);
void elemento_graba_usos_en(const char *ruta, uint32_t num, const elemento_uso_t *usos);
void elemento_graba_limites_en(const char *ruta, const double limites[6]);
// Appends one record (fr_graba_elemento) to an element file opened by the
// caller and fills *pos (ielem_front left to the caller); FALSO when the
// record was refused (nothing written).
BOOL elemento_graba_registro(FILE *fichero, const vars_locel_t *vars, const datos_elem_t *datos, uint16_t numhip,
                             BOOL masas, elemento_pos_t *pos);
