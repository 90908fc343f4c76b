// losacal2.h - the slab results of one mesh from the solver's patch
// displacements: every node's displacements, the shears and moments per
// unit width recovered from the grillage bars, the design envelopes, and
// the displacements of the beam nodes inside the slabs for the beam step.
//
// The mesh in hand is an lpos_malla_t: the job slab header, the absolute
// mesh, its NP floors and NH hypotheses (NHS static, then the modes), and
// its calculated nodes' sets, slot by slot:
//
//   des  the node of slot s, floor p, hypothesis h: 3 doubles (w, rx, ry)
//        at ((s NP + p) NH + h) 3     -- the order of the files' blocks
//   esf  the same places, 5 doubles (Qx, Qy, Mx, My, Mxy)
//   bits four a node (from the left, right, below, above): the sides a bar
//        has delivered values from; their count is the node's contributions
//
// The node cache: when the mesh's sets (64 bytes a node, floor and
// hypothesis) fit in the bytes the run allows, every node has its own slot
// (s = r) and the files are written once at the end, in block order.  A
// taller mesh gets fewer slots: every step (a patch's nodes, a bar, a
// coarse cell, a loose bar, a joint, a node's envelope) brings the nodes
// it works on into slots first (lpos_busca_nudos_cache), the sets let go
// are written back, the displacements to LS.des and the forces, as
// doubles, to a work file, and read again when their node comes back; at
// the end the cache is written back (lpos_vuelca_cache) and LS.esf made
// from the work file.  The files are byte for byte the ones the whole mesh
// in memory gives.
//
// Node numbers r count the mesh's nodes from its first slab node (the
// numbering of the alignments' nodes less the limit nodes), over the
// calculated slabs only: BARRAS's node numbers are r.  RETAL.TMP's are the
// mesh's own (its limit nodes first), as SUELTAS.LOS's: r = node - limites.
//
// Result files (little-endian, no header; positions formed and sought in
// 64 bits, the files pass 2 GiB at building scale):
//   LS.des  block B = primerRegistroPlantasMalla[m] + NP r + p; record
//           (B, h) at (B NH + h) x 24: f64 w, rx, ry
//   LS.esf  the same blocks; record (B, h) at (B NH + h) x 20: f32 Qx, Qy,
//           Mx, My, Mxy
//   LS.env  record primerRegistroMalla[m] + r at x 24: f32 Mx+, My+, Mx-,
//           My-, |Qx|, |Qy| (nodes of calculated slabs only)
//   LS.cua  emptied (VESTRIN fills it: 4 f32 at record x 16)
//   BARRLOSA.RES  NH blocks of S doubles; bar node b (from 1) of floor p
//           at double h S + (NB p + b - 1) 3: w, rx, ry as the solver gave
//           them.  b is the building's number (the pre-processor numbers
//           each group's nodes after the earlier groups' on all their
//           storeys), NB the group's count a storey.  Every block is written
//           whole, zeros where no bar node lies.
// The block numbers are the slab library's (lc_bloque_nudo_ls), the ones the
// floor program's slab results reader forms: one addressing for both.
//
// Bar recovery: a bar's end forces are its own element's (the slab bar the
// solver assembled: section 'L' b x h, E of the mesh, nu 0.2, the bar's
// stiffness factor, the torsion factor COEFMULTTOR, the fixity
// coefficients, shear strain unless MINDLIN_NO is set, on a subgrade its
// modulus with strip widths b/4 and b/4):
// F = R K u, divided by the bar's width.  The node loads the bar carries
// act at its ends, so each end's values are those of the section just
// inside the bar, and a node between two bars takes the mean of both.
//
// Departures:
// - The recovery's bars were always given shear strain, while the slab model
//   writes them without it when MINDLIN_NO is set; the end forces K u of a
//   stiffness other than the solved one are wrong.  Here MINDLIN_NO gives
//   'N' (no shear strain) as the slab model does.
// - The recovery built the stiffness from the width, depth, length and three
//   more inputs and left the subgrade modulus out, so a foundation slab's
//   bars lost the soil's share of their end forces; here the element's own
//   stiffness (frbah_estif) with its modulus.
// - A cache of at most 500 slots, sized 204800 / (64 NP NH + 4), asserted
//   on valid jobs from NP NH >= 458 (a bar asks for up to seven nodes);
//   here the cache is sized in bytes (CACHELOSAS, 256 MB by default), with
//   at least the sixteen slots a coarse cell asks for, and holds the whole
//   mesh when it fits; LS.des and LS.esf are written a node's whole set at
//   a time, not one record per seek.
// - The cache wrote the force sets it let go back into LS.esf, as floats,
//   and a bar that reached the node later took the mean with the rounded
//   value; here they go to a work file of doubles, so that the results do
//   not depend on the cache's size, and LS.esf is written from it.
// - The cache held the displacements read-only (the patches and the third
//   points wrote LS.des directly); here the displacement sets are written
//   back like the force sets.
// - Nodes asked for twice in one call share their slot (the request was
//   asserted to hold distinct nodes).
// - Positions (B NH + h) x 24 were formed from a 32-bit block number; here
//   64-bit.
// - BARRLOSA.RES: a bar node past S (NB p + b > S / 3) landed in the next
//   hypothesis' block; it is refused naming the group, storey and bar node
//   (exit 4).
// - Every failed check (a node or floor outside the mesh, a record cut
//   short, two bars from one side, a joint node at distance 0, a CONT node
//   no bar reached across) is a refusal naming the place (exit 4), not an
//   assertion.
// - The coarse cells, loose bars and joints read and wrote their nodes'
//   sets in LS.des and LS.esf directly; here through the cache like the
//   bars, so the cache's write-back comes once, after the joints.
//
// - A coarse cell's bar carries loads at its thirds, which the slab model
//   gave its end nodes as fixed-end forces; the recovery built its end
//   forces from K u alone, so such a bar's ends missed the loads' share.
//   Here those nodal loads are taken off K u (lpos_cargas_tercios), as the
//   element's own recovery does, before the third points are formed.
#pragma once

#include <cstdint>
#include <cstdio>

#include "losals.h"
#include "obcmbtab.h"
#include "plat_base.h"

#define LPOS_IZQ 0      // bit: a bar delivered from the left (lower X)
#define LPOS_DER 1
#define LPOS_ABAJO 2
#define LPOS_ARRIBA 3
#define LPOS_DE_RETAL 4 // bit: a patch gave the node its displacements

typedef struct lpos_malla_t {
    const lc_datos_losas_t *datos;
    uint16_t malla;          // absolute mesh
    uint16_t grupo;          // its floor group
    uint16_t NP, NH, NHS;    // floors, hypotheses, static hypotheses
    uint32_t numNudos;       // nodes of the calculated slabs
    uint32_t limites;        // the mesh's limit nodes, numbered before its slab nodes
    double E;                // the mesh's elastic modulus
    double cH, sH, cV, sV;   // the directions of 'H' and 'V' bars in plan
    double *des;             // numNudos NP NH 3
    double *esf;             // numNudos NP NH 5
    uint8_t *bits;           // numNudos, LPOS_* bits
    // BARRLOSA.RES (NULL: not written)
    FILE *barrlosa;
    int32_t S;               // doubles a hypothesis
    uint16_t NB;             // bar nodes a floor (the patch's)
    double *xy;              // numNudos plan points (LS.nod), NULL: not read
    double *cargas;          // numNudos x NHS node loads (LS.nod), NULL: not read
    double orgX, orgY;       // the mesh origin, for the points named in messages
    double anchoSueltas;     // the width of loose bars: the mean of the grid steps
    BOOL desplExcesivos;     // the excessive-displacement question was asked
    BOOL conRetales;         // the displacements came from patches: every bar end must have had its own
    // The node cache (below): capacidad slots of des and esf; with every
    // node in a slot of its own (hueco NULL) slot r is node r.
    uint32_t capacidad;
    int32_t *hueco;          // numNudos: node -> slot, -1 none
    uint32_t *nudosLeidos;   // capacidad: slot -> node
    uint32_t numNudosLeidos; // slots taken
    uint32_t *orden;         // capacidad: the slots in the order they are let go
    uint32_t primero;        // orden's first place
    uint8_t *estado;         // capacidad: LPOS_HUECO_* bits
    uint8_t *enDisco;        // numNudos: LPOS_EN_* bits, the sets written back
    FILE *fDes;              // LS.des: the displacement sets written back
    FILE *fEsf;              // the force sets written back, doubles (a work file)
    uint64_t aciertos, fallos;
} lpos_malla_t;

#define LPOS_HUECO_DES 1       // slot: its displacement set changed
#define LPOS_HUECO_ESF 2       // its force set changed
#define LPOS_HUECO_ESF_LEIDO 4 // its force set is the node's
#define LPOS_EN_DES 1          // node: its displacement set is in LS.des
#define LPOS_EN_ESF 2          // its force set is in the work file
#define LPOS_MIN_HUECOS 16     // the most nodes one step asks for at once (a coarse cell)
#define LPOS_BYTES_CACHE_DEFECTO ((uint64_t)256 << 20)

/* ------------------------------------------------------------ the mesh */
// The mesh's sets, zero, for mesh m of the header; refused (exit 4) when m
// is not in the header or has no calculated slab.  bytesCache bounds the
// memory of the sets (64 bytes a node, floor and hypothesis): when the
// mesh's sets fit, they are held whole; else the node cache holds
// bytesCache / (64 NP NH) nodes, at least LPOS_MIN_HUECOS, and writes the
// sets it lets go back to des (LS.des, open for reading and writing) and
// to a work file of its own in TMPDIR (or /tmp), deleted when the mesh is
// freed (refused, exit 4, when it cannot be made).
void lpos_inicia_malla(lpos_malla_t *malla, const lc_datos_losas_t *datos, uint16_t m, double E, double cH,
                       double sH, double cV, double sV, uint64_t bytesCache = UINT64_MAX, FILE *des = NULL);
void lpos_libera_malla(lpos_malla_t *malla);
// The slots a cache of bytesCache gives a mesh of NP floors, NH hypotheses
// and numNudos nodes: numNudos when the whole mesh fits.
uint32_t lpos_capacidad_cache(uint64_t bytesCache, uint16_t NP, uint16_t NH, uint32_t numNudos);
// Index of (node, floor, hypothesis) in des (x 3) and esf (x 5), in the
// node's slot; a node or floor outside the mesh is refused naming them,
// and so is a node not in the cache (exit 4).
size_t lpos_indice(const lpos_malla_t *malla, uint32_t nudo, uint16_t planta, uint16_t hip);

/* ------------------------------------------------------------ the node cache */
// Brings the num nodes asked for (the same node may be asked twice) into
// slots at once, answering each one's slot in posiciones (NULL: not
// wanted).  A node already in a slot keeps it; a missing one takes the
// next free slot, else the slot that was taken or let go longest ago of
// those whose node is not asked for: its sets that changed are written
// back first.  A node coming in reads its displacement set from LS.des
// and, with leerEsfuerzos, its force set from the work file, where they
// were written back; zeros where nothing was.  Every set brought in is
// taken as changed: the displacements always, the forces with
// leerEsfuerzos (without it the force sets are neither read nor written
// back).  Nothing to do when the mesh is held whole.  More than
// LPOS_MIN_HUECOS nodes is refused (exit 4).
void lpos_busca_nudos_cache(lpos_malla_t *malla, const uint32_t *nudos, uint16_t num, uint32_t *posiciones,
                            BOOL leerEsfuerzos);
// Every changed set in the cache written back; the nodes stay in their slots.
void lpos_vuelca_cache(lpos_malla_t *malla);
// Node r's NP NH x 5 force values: its slot's, else copied into buffer from
// the work file (zeros where nothing was written back).
const double *lpos_esf_nudo(lpos_malla_t *malla, uint32_t nudo, double *buffer);

// What the caches of a run did: the largest mesh's nodes, its slots and
// their bytes, the nodes asked for that were served from memory (in a
// slot, or never written back: zeros) and those whose sets had to be read
// back from the files, over every mesh freed since the figures were last
// cleared.
typedef struct lpos_figuras_cache_t {
    uint32_t mayorMalla, capacidad;
    uint64_t bytes;
    uint64_t aciertos, fallos;
} lpos_figuras_cache_t;
void lpos_figuras_cache(lpos_figuras_cache_t *figuras, BOOL borra);

/* ------------------------------------------------------------ positional access */
// Block B of node r on floor p (64-bit).
uint64_t lpos_bloque(const lpos_malla_t *malla, uint16_t planta, uint32_t nudo);
// One record at its place: 3 doubles in LS.des, 5 floats in LS.esf.
void lpos_graba_des_nudo(FILE *fichero, const lpos_malla_t *malla, uint16_t planta, uint32_t nudo, uint16_t hip,
                         const double valores[3]);
void lpos_graba_esf_nudo(FILE *fichero, const lpos_malla_t *malla, uint16_t planta, uint32_t nudo, uint16_t hip,
                         const double valores[5]);
// All NP NH records of a node (floor by floor, hypothesis by hypothesis).
void lpos_graba_des_nudos(FILE *fichero, const lpos_malla_t *malla, uint32_t nudo, const double *valores);
void lpos_graba_esf_nudos(FILE *fichero, const lpos_malla_t *malla, uint32_t nudo, const double *valores);
// The six envelope values of node r at its record of LS.env.
void lc_graba_env_nudo(FILE *fichero, const lpos_malla_t *malla, uint32_t nudo, const double valores[6]);
// One double at the current position.
void lc_graba_double(FILE *fichero, double valor);
// The mesh's sets written to LS.des and LS.esf in block order (with the
// cache: its sets written back, the nodes never written given zeros in
// LS.des, LS.esf written from the work file).
void lpos_vuelca_malla(lpos_malla_t *malla, FILE *des, FILE *esf);

/* ------------------------------------------------------------ BARRLOSA.RES */
// Writes the NH blocks of S zeros, so that every block is whole.
void lpos_inicia_barrlosa(FILE *fichero, uint16_t NH, int32_t S);
// The NH x 3 values of bar node b (from 1) on floor p; a position past S
// is refused naming the group, storey and bar node (exit 4).
void lpos_graba_barrlosa(const lpos_malla_t *malla, uint16_t planta, int32_t nudoBarra, const double *valores);

/* ------------------------------------------------------------ displacements */
// DSS: per sub-structure of PARAMETR.SST, per use, per hypothesis, NumVar
// doubles.  Checks that its size is the sum of NumVar x uses x NH over the
// sub-structures (refused naming the file, both sizes and both counts,
// exit 4) and answers the byte where the first patch's block starts: after
// the numAntes sub-structures before the slabs.
typedef struct lpos_subestructura_t {
    uint32_t NumVar;
    uint16_t numUsos;
} lpos_subestructura_t;
int64_t lpos_comprueba_dss(const char *ruta, int64_t tamanyo, const lpos_subestructura_t *subs, uint16_t numSubs,
                           uint16_t numAntes, uint16_t NHParametros, uint16_t NHLosas);
// One patch: per floor, per hypothesis, the connected nodes' 3 values, the
// floor part's 3 (skipped) and the disconnected nodes' 3, read on from the
// stream's position; the contour and interior nodes' sets moved rigidly to
// the node by its offsets (w - dx ry + dy rx), the bar nodes' unmoved into
// BARRLOSA.RES.  A node index outside the patch's tables is refused (exit
// 4).  A contour node's index counts the connected nodes, an interior
// node's the disconnected ones (whose table gives its bar node, 0: none).
struct lc_nudosretal_t;
void lpos_desplazamientos_retal(lpos_malla_t *malla, const struct lc_nudosretal_t *retal, FILE *dss,
                                const char *nombreDss);

/* ------------------------------------------------------------ bars */
typedef struct lpos_barra_t {
    char HoV;                   // 'H' or 'V'
    uint16_t numAnteriores;     // joint groups, 0 to 2: the nodes before a, along the bar's line:
                                //   1: R, J, N2, K, N1, I, a   2: R, J, N2, K, N3, L, N4, M, N1, I, a
    uint32_t R, N1, N2, N3, N4; // the reference node (its forces read) and the intermediate ones
    double I, J, K, Ld, M;      // the distances between them, as drawn above (Ld: L)
    uint32_t a, b;              // end nodes
    double *cargasOrg, *cargasExt;   // NHS each: the node loads the bar carries (read, not used)
    uint32_t tercio1, tercio2;  // third-point nodes, 0: none
    double *cargasT1, *cargasT2;     // NHS each: the loads at the thirds (NULL: none)
    double ancho, canto, balasto, desnivel, L, coefRigidez, empOrg, empExt;
    char cambiar;               // 'S': the eight offsets follow
    double desplaz[8];
} lpos_barra_t;
// Reads the next bar of a BARRAS stream (the patches' 'S' marks skipped):
// 1 with a bar, 0 at the end.  A record cut short or out of range is
// refused naming the file (exit 4).  The arrays are freed by
// lpos_libera_barra.
int lpos_lee_barra(FILE *fichero, const char *nombre, uint16_t NHS, lpos_barra_t *barra);
void lpos_libera_barra(lpos_barra_t *barra);
// The element the solver assembled for the bar, from the origin at the
// plan origin along (c, s).
struct bahorzinc_t;
void lpos_elemento_barra(const lpos_barra_t *barra, double E, double c, double s, struct bahorzinc_t *elemento);
// End values per unit width: V_a, T_a, M_a, V_b, T_b, M_b from the end
// displacements u (w, rx, ry of a, then of b), less the element's nodal
// loads carga (NULL: none).
void lpos_esfuerzos_extremos(const struct bahorzinc_t *elemento, double ancho, const double u[6], double r[6],
                             const double *carga = NULL);
// The nodal loads the slab model gave a bar of length L along (c, s) for
// the loads T1 and T2 at its thirds (the fixed-end forces of point loads
// at the thirds): [0] = 20/27 T1 + 7/27 T2, [3] = 7/27 T1 + 20/27 T2,
// m1 = L (4 T1 + 2 T2) / 27, m2 = L (2 T1 + 4 T2) / 27, [1] = m1 s,
// [2] = -m1 c, [4] = -m2 s, [5] = m2 c.
void lpos_cargas_tercios(double T1, double T2, double L, double c, double s, double f[6]);
// The third-point nodes of a coarse cell's bar from its end values r and
// end displacements u (floor p, hypothesis h), D = E canto^3 / 12:
// shears (2 V_a + V_b) / 3 and (V_a + 2 V_b) / 3, moments M_a - L V_a / 3
// and L V_b / 3 + M_b, twist rotations the thirds of the ends', bending
// rotations b_a - L (M_a + M1) / 6D and b_b + L (M_b + M2) / 6D,
// deflections w_a - L b_a / 3 + L^2 (M_a + M1 / 2) / 27D and
// w_b + L b_b / 3 + L^2 (M_b + M2 / 2) / 27D; their force sets replaced
// (an 'H' bar: shear and moment X, twisting -T_a, the Y values 0; a 'V'
// bar: the Y ones and T_a).
void lpos_tercios(lpos_malla_t *malla, const lpos_barra_t *barra, double c, double s, uint16_t p, uint16_t h,
                  const double u[6], const double r[6]);
// Once a run, when the ends' deflections of a static hypothesis differ by
// more than the bar's length: the question of desexces.h; a no ends the
// run with exit code 4 (no reason: the user stopped it).
void lpos_comprueba_desplazamientos(lpos_malla_t *malla, double L, uint32_t a, uint32_t b, const double u[6],
                                    uint16_t hip);
// One bar into the mesh's force sets, every floor and hypothesis: each end
// takes the bar's values along its direction (the mean with a bar from
// the other side), the twisting the running mean; the intermediate nodes
// before a joint take the force set interpolated between R and a.  After
// the patches, an end no patch gave displacements is refused (exit 4).
void lpos_esfuerzos_barra(lpos_malla_t *malla, const lpos_barra_t *barra);
// Every bar of a BARRAS stream.
void lpos_procesa_barras(lpos_malla_t *malla, FILE *fichero, const char *nombre);

/* ------------------------------------------------------------ coarse cells */
// One coarse cell of 3 x 3 cells (AGRUPACI's record: nodes r, corners
// 0 - 3, the thirds of its sides 4 - 11, its inner nodes 12 - 15), every
// floor and hypothesis: the moments X, Y, XY of a side node (4, 5 on the
// side from corner 0 to 1, 6, 7 from 2 to 3, 8, 9 from 0 to 2, 10, 11
// from 1 to 3, each first-named nearer its first corner) become
// (2 nearer corner + farther corner) / 3, X and Y the mean of that and
// their own when a bar reached the node from outside the cell; the inner
// nodes' five values 12 = (2 n4 + 2 n8 + n6 + n10) / 6,
// 13 = (2 n5 + 2 n10 + n8 + n7) / 6, 14 = (2 n6 + 2 n9 + n4 + n11) / 6,
// 15 = (2 n7 + 2 n11 + n5 + n9) / 6, their displacements n4 + n8 - n0,
// n5 + n10 - n1, n6 + n9 - n2, n7 + n11 - n3; then the side nodes' bits
// towards the cell and all four of the inner nodes are set.  A node
// outside the mesh is refused (exit 4).
void lpos_agrupacion(lpos_malla_t *malla, const uint32_t nudos[16]);
// Every record of an AGRUPACI stream; a record cut short is refused (exit 4).
void lpos_procesa_agrupaciones(lpos_malla_t *malla, FILE *fichero, const char *nombre);

/* ------------------------------------------------------------ nodes and loose bars */
// The mesh's nodes from LS.nod: record primerRegistro + r of tamRegistro
// bytes from byte 6 (f64 x, y at 0 and 8, the static hypotheses' loads
// from byte 58); a record past the file is refused naming it (exit 4).
void lpos_lee_nudos(lpos_malla_t *malla, FILE *nod, const char *nombre, uint16_t tamRegistro, uint64_t primerRegistro);
// A loose bar's free end from its supporting node (nodes r), depth canto:
// a free node no bar reached gets the displacements of a cantilever of the
// length between the two, E I = E canto^3 b / 12 (b anchoSueltas), under
// its own load at the tip (none in dynamic hypotheses); its forces keep
// the direction of the bars that reached it (the vertical one when both),
// the other direction's 0; with none, zeros and a twisting of 1e-05.
void lpos_barra_suelta(lpos_malla_t *malla, uint32_t libre, uint32_t apoyo, double canto);
// Both ends of each loose bar; node numbers as SUELTAS.LOS holds them
// (the mesh's, limit nodes first: limites is their count).
void lpos_barras_sueltas(lpos_malla_t *malla, const struct lc_barra_suelta_t *sueltas, uint32_t num, uint32_t limites);

/* ------------------------------------------------------------ alignment joints */
// The values along the alignments of one direction ('H' or 'V', its grid
// step paso): each alignment's elements on calculation nodes (node numbers
// of the mesh, limit nodes first: limites), in order:
// - an INI right after a FIN within 0.02 m (a joint between two slabs):
//   both joint nodes get the cross values (the Y values of an 'H'
//   alignment, the X ones of a 'V') and the twisting interpolated between
//   the element before the FIN and the one after the INI, weighted by the
//   lengths beside the joint, and the mean of the two along the alignment;
// - another INI whose node no bar reached across the alignment takes the
//   cross values of the next element's node, a FIN those of the previous
//   one; a CONT must have been reached across (else refused, exit 4).
void lpos_ajusta_alineaciones(lpos_malla_t *malla, char HoV, const lc_alineacion_t *alineaciones, uint16_t num,
                              uint32_t limites, double paso);

/* ------------------------------------------------------------ envelopes */
// value = (R distDer + a distIzq) / (distIzq + distDer), both above 0.
double lpos_interpola(double R, double a, double distIzq, double distDer);
// The design moments Mx+, My+, Mx-, My- of one combination.
void lpos_momentos_diseno(double Mx, double My, double Mxy, BOOL torsion, double m[4]);
// The envelope of a node over every floor and concrete combination: its
// NP NH x 5 force values combined through the combination services.
void lpos_envolvente_nudo(const datosCalc_t *datosCalc, const datsismo_t *sismo, const CoefsComb *coefs,
                          uint16_t NP, uint16_t NH, const double *esf, BOOL torsion, double env[6]);
// Every node's envelope written to LS.env.
void lpos_envolventes(lpos_malla_t *malla, const datosCalc_t *datosCalc, const datsismo_t *sismo,
                      const CoefsComb *coefs, BOOL torsion, FILE *env);
