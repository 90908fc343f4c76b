// lccambnud.h - the node-change table of a floor group (s_NudosCambiar),
// read from TAKRA's CAMBNUD.TMP: the nodes it numbered provisionally with
// the number each takes in the building model, negative for the slab's
// own new nodes (-1, -2, ... group after group).
//
// CAMBNUD.TMP (text, one block a group, in group order):
//   n                      entries of the block (the rest of the line ignored)
//   old new                n lines: old number (unsigned), new number
//                          (signed); blanks, tabs or commas between them,
//                          the rest of the line ignored
//
// The file comes from another program: each value is range-checked (n
// from 0, old 0 .. 2^32 - 1, new within 32 bits signed) and every negative
// new number must lie below the lowest of the groups before; a block that
// breaks a rule, or is cut short, is refused naming the group and the line
// (exit 4).  Entries are taken as they are read, so an n larger than the
// file holds allocates nothing it cannot fill.
//
// Departures:
// - n is read as a count from 0, not an int whose negative value sized a
//   negative table; old and new numbers are checked to fit the 32-bit
//   fields, not read 64-bit and cut.
// - The table is one array, not blocks of 30 (its order is kept); the
//   patch indices of an entry are 32-bit, with LC_SIN_RETAL for none, not
//   8-bit with 0xFF (a mesh of 255 patches along an axis wrapped).
// - numNuevos (16-bit) is refused past 65,535, not wrapped.
// - The bars' offsets are 64-bit (a file past 2 GiB wrapped them); a record
//   is read into a window of the element readers' buffer size, so a record
//   longer than that is refused, as the solver's readers would.
//
// BARRLOSA.DAT (binary, TAKRA's beam pieces that end on the groups' new
// slab nodes, group 0's first), one element record after another, as read:
//   0  u16 nevab              6 (two nodes) or 9 (three)
//   2  nevab x i32            DOF numbers, three a node; the third of each
//                             is 3 x the node (negative: a new slab node)
//   .  u16 nevab_modificado   0
//   .  u16 tipo               0xFE01 a horizontal bar: its force-point
//                             block, body and load list (frbahinc.h);
//                             0xFFFF 168 bytes (21 doubles); 0x0000 none
//   .  (0xFFFF, 0x0000)       per hypothesis u16 0xFFFF and 48 bytes, or
//                             u16 0; with modes one more u16 0xFFFF and
//                             168 bytes, or u16 0
// A group's records are those whose ends are its own new nodes and building
// nodes; the first record of a later group ends the walk and stays unread.
// A damaged record (a count, code or node the rules refuse, or a record cut
// short at the file's end) is refused naming the file, the byte where the
// record starts and the group (exit 4).  The bar body goes through the
// element library's checks in strict mode.
//
// Not built: the driver does not call these readers yet; the matching of
// slab nodes with TAKRA's and the patches will.
#pragma once

#include <cstdint>
#include <cstdio>

#define LC_SIN_RETAL (-2)   // no patch known yet (-1 is a patch border)

typedef struct lc_nudo_cambiar_t {
    uint32_t viejo;             // TAKRA's number
    int32_t nuevo;              // its new number: provisional (negative) until the numbering
    uint32_t llega1, llega2;    // the first two slab nodes matched to it
    int32_t retal_x, retal_y;   // patch of the arriving nodes, LC_SIN_RETAL while none is known
    uint8_t conectar;           // 1: the provisional node becomes a general node
    uint8_t asignadoRetal;      // 1: retal_x and retal_y hold the arriving nodes' patch
    uint32_t nudosLlegan;       // slab nodes matched to it
    uint32_t *restoLlegan;      // arriving nodes 3 onwards (entry k - 3 holds node k); NULL below 3
} lc_nudo_cambiar_t;

extern lc_nudo_cambiar_t *s_NudosCambiar;   // NULL for a group without entries
extern uint32_t s_numNudosCambiar;

// Reads group grupo's block at the stream's position into s_NudosCambiar
// (freed first).  *nudoMasNegativo, the lowest new number so far, is
// lowered to the block's lowest; *numNuevos is how far it went down.
void lc_lee_cambios_nudos(FILE *cambnud, const char *nombre, uint16_t grupo, int64_t *nudoMasNegativo,
                          uint16_t *numNuevos);
void lc_libera_nudos_cambiar(void);
// Removes entry j: the last entry takes its place (its arriving nodes, if
// any, are freed with it).
void lc_quita_nudo_cambiar(uint32_t j);

// The whole group: its block of CAMBNUD.TMP (lc_lee_cambios_nudos), then,
// when it brings new numbers, its bars of BARRLOSA.DAT from *posBarras into
// a new table (*numBarrasExternas, *BarrasExternas, empty on entry).
// *posBarras comes back at the first record not taken.  barrlosa NULL: the
// file is absent, refused when the group has new numbers.  numHip: the
// static hypotheses; conModos: the job has modes (permanence bytes and the
// mass block); numPlantas: the group's storeys; version: PARAMETR.PRV's.
struct lc_barra_externa_t;
void lc_lee_cambios_y_barras(FILE *cambnud, const char *nombreCambnud, FILE *barrlosa, const char *nombreBarrlosa,
                             uint16_t grupo, uint16_t *numNuevos, uint32_t *numBarrasExternas,
                             struct lc_barra_externa_t ***BarrasExternas, int64_t *posBarras,
                             int64_t *nudoMasNegativo, uint16_t numHip, int conModos, uint16_t numPlantas,
                             uint16_t version);
