// ldib.h - the slab results reader of the floor program and the queries
// the slab results views and the slab reinforcement editing ask of it.
//
// The slab calculation leaves a job's slab model and results in the job
// slab files LS.<ext> (slabs/losals.h).  This module opens them, keeps the
// slab tables of the job and one current mesh in memory, and answers:
// the alignments of a mesh, the alignment and node nearest to a plan point,
// the values of a node per real load hypothesis, the quantity law along an
// alignment, the node of largest downward displacement of a slab, the
// uplift and ground-pressure marks of a foundation slab, and, for the bar
// editing, the neighbouring alignments, the stretch and bar limits of an
// alignment and a slab-boundary point between two bar ends.
//
// Module state (one set for the program, owned here):
//   geometry set  LS.ali, LS.idx, LS.ley   result set  LS.des, LS.esf, LS.cua
//   the job slab header (lc_datos_losas_t) and a private datosCalc_t built
//   from it (the participation record is the caller's, only referred to)
//   the law of the alignment the reference-point query read last, with its
//   mesh data (the drawing asks for every bar of an alignment in turn)
//   the current mesh: its record (geometry, two alignment indices) and its
//   node table:
//
//     tabla[0] = 0   tabla[1] = limit nodes   tabla[j + 2] = end of slab j
//     | limit nodes | slab 0 | slab 1 | ... |      (mesh-local node numbers)
//
// Record of node v of mesh m (group of F floors), r = v - tabla[1]:
//   LS.des  record first(m) + F r .. + F - 1: per solver hypothesis 3 doubles
//   LS.esf  the same records: per solver hypothesis 5 floats
//   LS.cua  record firstQ(m) + r: 4 floats (lower H, lower V, upper H, upper V)
//
// Values handed out per real hypothesis: per floor, S + D x modes entries
// (S static, D dynamic hypotheses), each 3 (displacements) or 5 (forces)
// doubles; component 0 of a displacement is the vertical one.  Arrays and
// alignments handed out are the caller's: ldib_libera_valores_nudo,
// ldib_libera_alineacion.
//
// Meshes are absolute mesh numbers from 0; slabs absolute slab numbers
// from 0; direction letters 'H' / 'V'; faces 'I' lower, 'S' upper, 'A' both.
//
// The files are other programs' output: every count, position and node
// number is checked against the files and tables before it is followed.
// Where the slab library stops the program (a failed read, a mesh record
// that does not match, a node outside the calculated slabs) this module
// reports the damaged file by name and refuses the open or the query (0),
// and the caller goes on.
//
// Departures:
// - the slab library ends the program on a failed read, a mesh record whose
//   numbers do not match or a node outside the calculated slabs; here the
//   file is reported and the call answers 0, so that a damaged result file
//   never closes the floor program with unsaved work.
// - the cumulative element and coordinate counts of an alignment index are
//   16-bit there and wrap past 65535 elements of one direction (a mesh of
//   some 20,000 nodes comes close), giving wrong positions; here 32-bit.
// - the neighbouring alignments at a point treat a point rounding to the
//   grid line of the last alignment as outside (count r >= number, while
//   line r holds alignment r - 1), so the last alignment could never be
//   picked, and give a neighbour past the last one (a waffle's last three);
//   here only a line past the last alignment is outside, and at the last
//   alignment the neighbour is the one on the inner side.
#pragma once

#include <cstdint>

#include "losaley.h"
#include "losals.h"
#include "losanud.h"
#include "obcmbtab.h"
#include "plat_base.h"

struct array_t;
struct vplan_salida_t;

// Index of the alignments of one direction of the current mesh.
typedef struct ldib_indice_t {
    uint32_t inicio;       // position of alignment 0 in LS.ali
    uint16_t num;          // alignments
    uint32_t *elementos;   // num + 1 cumulative element counts
    uint32_t *coordenadas; // num + 1 cumulative coordinate counts (32-bit:
                           // a large mesh passes 65535 elements)
} ldib_indice_t;

typedef struct ldib_malla_t {
    uint16_t malla;              // absolute mesh
    lc_geometria_t geometria;
    ldib_indice_t *horizontal;   // 'H'
    ldib_indice_t *vertical;     // 'V'
} ldib_malla_t;

// Data of a collected node (ldib_nudos_malla).
typedef struct ldib_nudo_t {
    int32_t indNudo;      // mesh-local node
    uint16_t nmallaabs;   // absolute mesh
} ldib_nudo_t;

// Segment callback of the drawing queries: kind and a plan segment; 0 stops.
typedef int (*ldib_segmento_f)(int tipo, double x1, double y1, double x2, double y2);

/* ------------------------------------------------------------ opening and closing */
// 1 when the version record passes kind 1 and LS.ali, idx, des, esf, cua exist.
int ldib_existen_resultados(const char *obra);
// Opens the geometry set (when not open) and, conResultados, the result
// set; reads the job slab header anew.  coefParticipacion is referred to
// for the dynamic hypotheses and needed when the results have modes.
int ldib_abre_ficheros(const char *obra, BOOL conResultados, const coefParticipacion_t *coefParticipacion);
// The geometry set alone; the result set is left as it is.
int ldib_abre_ficheros_geometria(const char *obra);
void ldib_cierra_ficheros(void);
BOOL ldib_ficheros_abiertos(void);   // the geometry set is open
lc_fichero_ls_t *ldib_fichero_desplazamientos(void);   // NULL when closed
lc_fichero_ls_t *ldib_fichero_esfuerzos(void);
// Opens LS.<extension> of the job when it exists; NULL otherwise.
lc_fichero_ls_t *ldib_abre_fichero(const char *obra, const char *extension, const char *modo);
// The private calculation data of the open files (NULL when closed).
const datosCalc_t *ldib_datos_calculo(void);
const lc_datos_losas_t *ldib_datos_losas(void);

/* ------------------------------------------------------------ current mesh */
// Makes the mesh current (nothing when it already is); 0 when it does not
// exist or its record is damaged.
int ldib_selecciona_malla(uint16_t malla);
const ldib_malla_t *ldib_malla_actual(void);   // NULL when none
// Node table of the current mesh (slabs + 2 entries) and its length.
const uint32_t *ldib_tabla_nudos(uint16_t *num);
// Reads a mesh record at pos of LS.ali, checking its mesh number at both
// ends; NULL when damaged.  Freed with ldib_libera_malla.
ldib_malla_t *ldib_lee_malla(const lc_fichero_ls_t *ali, uint32_t pos, uint16_t malla);
void ldib_libera_malla(ldib_malla_t *malla);
// Alignment n of an index (NULL when n is not below the count or damaged).
lc_alineacion_t *ldib_alineacion(const lc_fichero_ls_t *ali, uint16_t n, const ldib_indice_t *indice);
lc_alineacion_t *ldib_lee_alineacion(const lc_fichero_ls_t *ali, uint32_t pos);
void ldib_libera_alineacion(lc_alineacion_t *alineacion);   // NULL accepted
// lc_es_nudo_de_calculo (losanud.h) answers for the current mesh.
// Slab group of a mesh, of a floor (0 the foundation); floors of a group.
uint16_t ldib_grupo_de_malla(uint16_t malla);
uint16_t lc_grupo_de_planta(uint16_t planta);
uint16_t lc_num_plantas_grupo(uint16_t grupo);
// Index of an absolute slab among the calculated slabs of its mesh; -1
// when it is not one of them.
int ldib_losa_de_calculo(uint16_t malla, uint16_t losa);
// The mesh's slab data of LS.ley (free with lc_libera_datos_malla).
int ldib_datos_malla(uint16_t malla, lc_datos_malla_t *datos, const lc_fichero_ls_t *ley);
// The law of alignment nAlin of direction HoV, with the mesh's slab data
// (both freed by the caller); an alignment without law gives an empty law.
int ldib_ley_alineacion(uint16_t malla, char HoV, uint16_t nAlin, lc_ley_t *ley, lc_datos_malla_t *datos,
                        const lc_fichero_ls_t *fley);

/* ------------------------------------------------------------ node values */
uint16_t lc_num_hip_front_total(void);   // F + modes
// Record of a node in LS.des / LS.esf: first(m) + F x (node - limit nodes) + floor.
uint32_t lc_posicion_nudo(uint16_t grupo, uint16_t planta, uint16_t mallaGrupo, uint16_t losa, uint32_t nudo);
// The F records of a node: F x (F + modes) x 3 (or 5) doubles into buffer.
BOOL lc_lee_desplazamientos_nudo(const lc_fichero_ls_t *fdes, uint16_t grupo, uint16_t mallaGrupo, uint16_t losa,
                                 uint32_t nudo, double *buffer);
BOOL lc_lee_esfuerzos_nudo(const lc_fichero_ls_t *fesf, uint16_t grupo, uint16_t mallaGrupo, uint16_t losa,
                           uint32_t nudo, double *buffer);
// One floor's solver values expanded to its real values (3 or 5 components).
void ldib_desplazamientos_reales(const datosCalc_t *datos, const datsismo_t *sismo, const double *front,
                                 double *reales);
void ldib_esfuerzos_reales(const datosCalc_t *datos, const datsismo_t *sismo, const double *front, double *reales);
// New arrays of a node's values per real hypothesis for every floor of its
// group; NULL when the node or its records cannot be read.
double *ldib_desplazamientos_nudo(const lc_fichero_ls_t *fdes, uint16_t malla, int32_t nudo,
                                  const datosCalc_t *datos, const datsismo_t *sismo);
double *ldib_esfuerzos_nudo(const lc_fichero_ls_t *fesf, uint16_t malla, int32_t nudo, const datosCalc_t *datos,
                            const datsismo_t *sismo);
double *ldib_cuantias_nudo(const lc_fichero_ls_t *fcua, uint16_t malla, int32_t nudo);   // 4 doubles
void ldib_libera_valores_nudo(double *desplazamientos, double *esfuerzos, double *cuantias);
// Values per floor: S + D x modes.
uint16_t ldib_valores_por_planta(void);
// Appends to a point-with-data array the plan point of every calculated
// node of the current mesh, each with a new ldib_nudo_t (freed with the
// array's destructor, mem_free); a point shared by two alignments once.
int ldib_nudos_malla(struct array_t *puntos, uint16_t malla);

/* ------------------------------------------------------------ drawing and bar queries */
// Every reinforced stretch of every 'H' then 'V' alignment of the mesh,
// through funcion with kind 1; 0 when a callback stopped the walk.
int ldib_dibuja_alineaciones(uint16_t malla, ldib_segmento_f funcion);
// The alignment of direction HoV at the point and the neighbour on the far
// side of it (waffle meshes: the middle alignment of each three); 0, with
// the extreme alignment in both, when the point lies outside the grid.
int ldib_alineacion_en_punto(uint16_t malla, double x, double y, char HoV, uint16_t *nAlin,
                             uint16_t *nAlinVecina);
// The bar limits of face IoS around the point on alignment nAlin: the cut
// points of the law piece holding the point, and at each end the depth of
// its slab, or the piece's end value (cm, given in m) where it lies in no
// slab: the hook length available there.  0 when there is no bar there.
int ldib_limites_alineacion(uint16_t malla, uint16_t nAlin, double x, double y, char HoV, char IoS, double *x1,
                            double *y1, double *x2, double *y2, double *ganchoI, double *ganchoD);
// The stretch of alignment nAlin holding the point (its law piece, the
// same for both faces: IoS is not used) with the depth at each end, as
// ldib_limites_alineacion gives them; 0 when the point lies in none.
int ldib_tramo_alineacion(uint16_t malla, uint16_t nAlin, double x, double y, char HoV, char IoS, double *xIni,
                          double *yIni, double *xFin, double *yFin, double *cantoIni, double *cantoFin);
// The slab-boundary point of alignment nAlin chosen as the reference of a
// bar from (x1, y1) to (x2, y2) (projections ordered, one law piece): the
// boundary inside the bar nearest to its end, else the nearer one outside.
int ldib_punto_referencia_alineacion(uint16_t malla, uint16_t nAlin, double x1, double y1, double x2, double y2,
                                     char HoV, double *x, double *y);

/* ------------------------------------------------------------ result queries */
// Draws, through funcion, the alignment of direction HoV through the point
// (kind 4) and its quantity diagram at the scale: upper quantities kind 2
// (not for face 'I'), lower ones kind 3 (not for 'S').  The last callback
// result; 0 when no alignment lies there.
int ldib_dibuja_ley(uint16_t malla, double x, double y, double escala, char HoV, char IoS, ldib_segmento_f funcion);
// The calculation node nearest to the point: its plan point, the floors of
// its group, the values per floor, its displacements and forces per floor
// and real hypothesis and its 4 quantities (lower ones not below 0, upper
// ones not above 0).  0 when none or a result file cannot be read.
int ldib_valores_nudo(const datsismo_t *sismo, uint16_t malla, double x, double y, double *xn, double *yn,
                      uint16_t *nPlantas, uint16_t *nValores, double **desplazamientos, double **esfuerzos,
                      double **cuantias);
// The node of the slab holding the node nearest to the point whose first
// displacement is the smallest over every floor and static solver
// hypothesis (the first on ties), with its displacements; 0 when none.
int ldib_nudo_desplazamiento_maximo(const datsismo_t *sismo, uint16_t malla, double x, double y, double *xn,
                                    double *yn, uint16_t *nPlantas, uint16_t *nValores, double **desplazamientos);
// Marks with a circle of radius 0.1 every calculation node of an absolute
// slab of a one-floor group whose combined vertical displacement is above
// 0 (tipo 0, uplift) or whose ground pressure -modulus x minimum passes the
// allowable one (tipo 1); the number of nodes marked.
int ldib_dibuja_marcas(struct vplan_salida_t *salida, int tipo, uint16_t malla, uint16_t losa, const datosCalc_t *datos,
                       const datsismo_t *sismo, const CoefsComb *coefs, double moduloBalasto,
                       double tensionAdmisible);
// At the calculation node nearest to the point of a foundation mesh: the
// largest combined vertical displacement (tipo 0, m) or the largest ground
// pressure (tipo 1, the slab's modulus times it); 0 when none.
int ldib_valor_marca(int tipo, uint16_t malla, double x, double y, const datosCalc_t *datos, const datsismo_t *sismo,
                     const CoefsComb *coefs, double *xn, double *yn, double *valor);
