// kirmod.h - the beam bars of the solved model, as the post-processing needs
// them: where each bar's forces lie in the forces file, its force points,
// its axis and its section (kir_).
//
// The general elements of the model are read one record at a time through
// the index POS.V3D (elemento.h: [i32 0x7FFFFFFF, u16 1] then 12-byte
// records u32 ielem_front, u32 position, u32 length; version 0 without the
// header, 8-byte records position, length) from ELEMENTO.DAT, after the
// records of the substructures, and decoded by the element library.  A
// horizontal bar with two force points or more that is not a fictitious
// connection nor a joist (below) is a beam bar; it is numbered 1, 2, ... in the order of the
// file, the number of its envelope in barra.pes.
//
// The index and every record are checked against what the files hold
// before anything is read: a file that does not hold them is reported
// naming it, and no bar is handed back.
//
// A horizontal bar of KIR_PUNTOS_VIGUETA force points (the model's count for
// a joist, grabamod.h), or of none, that is not a fictitious connection is
// a joist bar (the model lays one a joist of a one-way panel, from the node
// where it bears on a beam to the node at its other end): it comes back
// with its two node numbers (3 n - 2 the first number of node n in its
// location vector), its node points, its ends, its section and its force
// points (none in a model written before joists carried them).  Any other
// count of two points or more makes a beam bar.
//
// Supports: a beam bar's end is no support of its beam, and the beam goes
// on across it (continua), when the node there joins it to exactly one
// other beam bar, on its own line, and to nothing else but joists (a joist
// end node never bears the beam it rests on) or a beam that ends there on
// this one (a beam bearing on it).  A column, a wall, a fictitious
// connection, any other element, a beam crossing this one (both going on)
// or the end of a line makes the node a support.  The shear walls are
// substructures: their uses lie between the general records of the
// element file, not in the index, and are read there; every node a wall's
// use joins is a support, and each bar end on one names the use (muro: the
// first use that joins it), so that a span from one node of a wall to
// another is known to run along the wall, which carries it.
//
// Records: the array of kir_lee_barras_modelo is new (mem_free); each
// bar's pos_rel points into its own `posiciones` and must be set again
// after the array is copied (kir_fija_posiciones).
#pragma once

#include <cstdint>
#include <vector>

#include "frelems.h"
#include "kirenv.h"
#include "plat_base.h"

#define KIR_PUNTOS_VIGUETA 5   // force points of a joist bar in the model

typedef struct kir_barra_modelo_t {
    kir_barra_t barra;
    double posiciones[KIR_MAX_PUNTOS];   // relative positions of its force points
    BOOL conPosiciones;                  // stored in the record (else equally spaced)
    uint32_t ielem;                      // element number among the general ones, from 0
    double xorg, yorg, zorg, xext, yext, zext;   // axis ends: node points moved by the offsets
    double b, h;                         // section ('R', 'L'); 0 for a generic one
    uint8_t serie;                       // bar-diameter series of its beam (0 until the caller sets it)
    uint32_t nudo[2];                    // model node numbers of its origin and end (0: not known)
    BOOL continua[2];                    // the beam goes on across its origin / end into the next bar:
                                         // no support there (0 for a bar whose caller does not say)
    uint16_t muro[2];                    // the shear wall's use joining its origin / end node (from 1,
                                         // in the file's order), 0 none
    double desvio[2];                    // plan length of the offset at its origin / end (m): from the
                                         // node to the support's face the bar starts at
    BOOL vigueta;                        // a joist's bar: its envelope only, on no beam line
    const double *seccLosa;              // a beam moved into a mesh slab: its forces at the 15 sections
                                         // of every front hypothesis (kirlosa.h's layout), the caller's,
                                         // in place of the forces file's points (barra.numPuntos and
                                         // posEsfuerzos unused); NULL for every other bar
} kir_barra_modelo_t;

typedef struct kir_vigueta_t {
    uint32_t ielem;                  // element number among the general ones, from 0
    uint32_t nudo[2];                // model node numbers of its origin and end
    double xn[2], yn[2];             // the nodes' points
    double xorg, yorg, xext, yext;   // the bar's ends: node points moved by the offsets
    double z;                        // level of its origin
    double b, h;                     // its rib's section
    uint16_t numPuntos;              // its force points (0: none in the model)
    int32_t posEsfuerzos;            // first value of its first point in the forces file, -1 none
    int32_t numero;                  // its record in barra.pes, 0 none (kir_barras_viguetas)
    int32_t barra;                   // its index among the bars its envelope was made with, -1 none
} kir_vigueta_t;

// The beam bars of the numGenerales general elements after `saltar`
// records of substructures: their count, or -1 after a report (nothing in
// *barras).  op: the decoding options of the model's parameters.
int32_t kir_lee_barras_modelo(const char *ruta_pos, const char *ruta_dat, uint32_t saltar, uint32_t numGenerales,
                              const fr_opciones_lectura_t *op, kir_barra_modelo_t **barras);
// The same, and the joist bars in the order of the file into *viguetas
// (NULL: not wanted).
int32_t kir_lee_modelo(const char *ruta_pos, const char *ruta_dat, uint32_t saltar, uint32_t numGenerales,
                       const fr_opciones_lectura_t *op, kir_barra_modelo_t **barras,
                       std::vector<kir_vigueta_t> *viguetas);
void kir_fija_posiciones(kir_barra_modelo_t *barras, int32_t num);
// The joists that carry force points as bars of their own (vigueta set,
// equally spaced points), appended to *barras after the beam bars: their
// numbers in barra.pes follow the last bar's, and each joist learns its
// number and its index there (numero, barra).  Call kir_fija_posiciones
// on the whole array afterwards.
void kir_barras_viguetas(std::vector<kir_vigueta_t> *viguetas, std::vector<kir_barra_modelo_t> *barras);
// From the counts file NELEM.V3D (u32 elements of each of the numSST
// substructures, u32 general elements, u32 uses): the records before the
// general ones and the general count.  FALSO after a report naming the file
// when it does not hold numSST + 2 counts.
BOOL kir_lee_nelem(const char *ruta, uint16_t numSST, uint32_t *saltar, uint32_t *numGenerales);
