// fal.h - the slab reinforcement file MA<nnn>.ALO of one slab mesh.
//
// The slab reinforcement step writes the bar lines it lays along the
// alignments of a mesh into this file; the floor program reads them back to
// draw, edit and measure them.  The file is a small record store: fixed
// areas at its head, chains of 60-byte bar-line records, free lists and
// bar groupings.  All integers little-endian; a "pos" is a 32-bit byte
// offset of the file, 0 meaning none.
//
//   0   u16 version (3 written; 0, 1, 2 read)   2 u16 nLosas
//   4   u16 nAlinH                               6 u16 nAlinV
//   8   base reinforcement, slab k (1..nLosas) at 8k: cells HI HS VI VS,
//       2 bytes each (byte 0 diameter index, byte 1 spacing code)
//   B = 8 + 8 nLosas: alignment heads, 10 bytes each, alignment j (0 on)
//       HI at B + 10j, HS after nAlinH heads, VI after 2 nAlinH, VS after
//       2 nAlinH + nAlinV
//   A = B + 20 (nAlinH + nAlinV): free records head, grouping heads HI, HS,
//       VI, VS (A + 10 .. A + 40), free member nodes head (A + 50)
//   A + 60 ..: bar lines (60 bytes), groupings (14) and member nodes (10)
//
//   head (10): u16 count, u32 first, u32 last
//   grouping (14): u16 members, i16 key 1, i16 key 2, u32 first member,
//                  u32 next grouping
//   member (10): u16 alignment, u32 bar-line pos, u32 next member
//
//   bar line (60 in version 3; 50, 54, 58 in versions 0, 1, 2):
//    0 u8 indDiam   1 u8 cada   2 i8 numero_en_paquete   3 u8 con_texto
//    4 f32 pataI    8 f32 pataD   12..24 f32 xgi ygi xgd ygd
//   28 i16 nAgrupacion   30..42 f32 lin_agrup[4]   46 u32 sig
//   50 i16 grupoI  52 i16 grupoD  54 i16 dat_aux1  56 i16 dat_aux2
//   58 u8 patI_desnivel  59 u8 patD_desnivel
//   Fields missing from an older record read as grupoI = grupoD = 0,
//   dat_aux1 = dat_aux2 = -1, marks 0.
//
// One file is open at a time; opening another closes the one before.  Lists
// read from the file are chains of fal_t through sig, owned by the caller
// and freed with fal_libera_barras; a file-order table is a malloc'd array
// of pointers into the list, freed with free().
//
// The file is another program's output: every count, index and chain link
// is checked against the file's length and the head's count before it is
// followed or allocated.  A chain that loops or runs past the file stops
// the read with a report naming the file (the caller leaves that mesh out).
//
// Departures:
// - the slab library stops the program on a failed read or write; here a
//   read past the file or a failed write is reported and answered FALSO,
//   so that a damaged mesh never closes the floor program with unsaved work.
// - the file was changed in place, record by record, so a stop half way
//   (or a failed write) left a mesh's bars half rewritten: every change goes
//   to a working copy beside it ("MA<nnn>.AL$", made at the first change, or
//   at once for a new file), which replaces the file whole on closing; the
//   file keeps its bars until then, and a copy whose write failed is removed.
// - the 12000-byte read cache is not kept: records are read where they lie.
// - a stored numero_en_paquete of -128, which has no absolute value in a
//   byte, marks the record damaged (it read as 127).
// - a grouping asked by a number past its list makes the next number, as
//   before, but fal_anyade_a_agrupacion answers FALSO (reported) with the
//   number it gave, so that the caller knows it is not the one asked.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define FAL_VERSION 3
#define FAL_TAM_REGISTRO 60
#define FAL_FICTICIA (-1)   // made-up grouping number of the drawing, never stored

// One bar line.  pos (ours) is the record's place in the file, 0 for a bar
// not read from it.
typedef struct fal_t {
    uint8_t indDiam;
    uint8_t cada;                // solid slab: spacing / 5; waffle: bars a rib
    int8_t numero_en_paquete;    // place in its bundle, 1 first; read as |value|
    uint8_t con_texto;
    double pataI, pataD;         // hook lengths at origin and end
    double xgi, ygi, xgd, ygd;   // origin and end
    int16_t nAgrupacion;         // grouping (1 on), 0 none
    double lin_agrup[4];         // the drawing line of the bar: x1 y1 x2 y2
    struct fal_t *sig;
    int16_t grupoI, grupoD;      // grouping keys, negative none
    int16_t dat_aux1, dat_aux2;
    uint8_t patI_desnivel, patD_desnivel;
    uint32_t pos;
} fal_t;

// A member node of a grouping: its alignment, the bar line, the next node.
typedef struct fal_nodo_t {
    uint16_t alin;
    uint32_t posFal, sig;
} fal_nodo_t;

// ---- opening and closing
// Opens the mesh's file in the job's results folder (nMalla 0: the count of
// openings).  modo 'E' creates it with the three counts given; any other
// opens an existing one and gives its counts (numAgrupaciones, may be NULL,
// the grouping counts HI HS VI VS).  An existing empty file gives zero counts
// and is deleted.  FALSO when the file is missing or damaged (reported).
BOOL fal_abre_fichero(const char *obra, int nMalla, char modo, int *nLosas, int *nAlinH, int *nAlinV,
                      int *numAgrupaciones);
// The same over a path of the suite's drive.
BOOL fal_abre_ruta(const char *ruta, char modo, int *nLosas, int *nAlinH, int *nAlinV, int *numAgrupaciones);
void fal_cierra_fichero(void);
BOOL fal_fichero_abierto(void);
const char *fal_ruta_abierta(void);   // "" when none is open

// ---- bar lines
// Reads alignment nAlin (0 on) of direction HoV ('H'/'V') and face IoS
// ('I'/'S') into a new list ordered in bundles (file order when
// ordenFichero), its count and, when tabla is not NULL, a table of the
// records in file order.  FALSO, with an empty list, for a damaged chain or
// an alignment past the file's (reported).
BOOL fal_lee_barras_alineacion(int nAlin, char HoV, char IoS, fal_t **lista, int *num, BOOL ordenFichero,
                        fal_t ***tabla);
void fal_libera_barras(fal_t *lista);
// Base reinforcement of slab nLosa (1 on): diameter index and spacing in mm
// ('L': the stored code x 5) or bars a rib ('R').  modo 'E' writes
// *indDiam and *cada; any other modo reads them.
BOOL fal_armadura_base(char modo, char HoV, char IoS, int nLosa, int *indDiam, int *cada, char tipo);
// Empties the chain of an alignment and face; its records go to the free
// list and its member nodes leave their groupings.
BOOL fal_borra_alineacion(int nAlin, char HoV, char IoS);
// Appends one bar line to an alignment and face (reusing a free record).
// clase 'L': cada the spacing, a multiple of 5 below 1280; 'R': bars a rib
// below 256.  modo 0 groups by (grupoI, grupoD), 1 by nAgrupacion, 2 by keys
// checking the grouping got is nAgrupacion.  FALSO for a refused value or
// a failed write (reported).
BOOL fal_anyade_barra(int nAlin, char HoV, char IoS, int indDiam, int cada, double pataI, double pataD,
                     double xgi, double ygi, double xgd, double ygd, int grupoI, int grupoD,
                     int numero_en_paquete, char clase, double lx1, double ly1, double lx2, double ly2,
                     int modo, int nAgrupacion, int dat_aux1, int dat_aux2, int patI_desnivel,
                     int patD_desnivel, int con_texto);
// Overwrites in place, in chain order, the stored records of an alignment
// with the list's (same structure); unless todas, stored records of a
// grouping are left as they are and the list's grouped bars skipped.
BOOL fal_graba_alineacion(int nAlin, char HoV, char IoS, const fal_t *lista, BOOL todas);

// ---- groupings
// Bars of grouping nAgru (1 on) of a family, in member order, each with its
// alignment number in place of nAgrupacion; the grouping's member count
// and keys.  FALSO with an empty list past the family's groupings or for a
// damaged chain.
BOOL fal_lee_agrupacion(int nAgru, char HoV, char IoS, fal_t **lista, int *miembros, int *clave1,
                        int *clave2);
// Overwrites the grouping's member records in member order with the list's,
// keeping their chain links and writing nAgru as their grouping.
BOOL fal_graba_agrupacion(int nAgru, char HoV, char IoS, const fal_t *lista);
// One more than the largest key below 0x3FFF of the family's groupings,
// and the family's grouping count.  0 for a damaged file.
int fal_nuevo_grupo(char HoV, char IoS, int *numAgrupaciones);
BOOL fal_es_ficticia(const fal_t *fal);

// ---- the store's own steps
// Positions of the heads: alignment alin (0 on) of HoV and IoS, free
// records, grouping list of HoV and IoS, free member nodes.  0 when no file
// is open or the alignment or list is not the file's (reported).
uint32_t fal_pos_alineacion(int alin, char HoV, char IoS);
uint32_t fal_pos_libres(void);
uint32_t fal_pos_cabecera_agrupaciones(char HoV, char IoS);
uint32_t fal_pos_nodos_libres(void);
// Writes a member node into the first free node, or at the end of the file
// when none is free; its position, 0 on a failure (reported).
uint32_t fal_nuevo_nodo(const fal_nodo_t *nodo);
// Unlinks every member of alignment alin from the groupings of (HoV, IoS);
// the nodes go to the front of the free nodes.  Groupings are kept, even
// when left without members.
BOOL fal_quita_alineacion_de_agrupaciones(int alin, char HoV, char IoS);
// Adds member (alin, posFal) to the grouping of (HoV, IoS) with keys
// (clave1, clave2), or to grouping number clave2 when clave1 is -10, and
// creates it when missing; *nAgrupacion the number it joined, 0 when a key
// is negative.  A number past the list's groupings makes the next one: the
// number given is answered, with FALSO (reported), since it is not the one
// asked.
BOOL fal_anyade_a_agrupacion(int clave1, int clave2, int alin, char HoV, char IoS, uint32_t posFal,
                             int *nAgrupacion);
// The two steps of the bundle-ordered reading along direction dir (1, -1:
// x growing or falling; 2, -2: y): whether fal follows otra in its bundle
// (the place before it, its midpoint strictly inside otra's span), and the
// insertion of fal into the list after despues, or with none before the
// first bundle start whose origin lies past fal's (at the end with
// sinPaquetes).
BOOL fal_sigue_en_paquete(const fal_t *fal, const fal_t *otra, int dir);
void fal_inserta_en_lista(fal_t *fal, fal_t **lista, fal_t *despues, BOOL sinPaquetes, int dir);
