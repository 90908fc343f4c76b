// losacont.h - the slab model program's reading of the slab hand-over
// PRULOS.TMP: every group, mesh, slab and load block read in the driver's
// order with the checks of the file, into the record lc_prulos_t that the
// model steps build on.
//
// The file (text, CRLF or LF), read strictly forward once:
//   general data (velkgen.h) / groups / calculated slabs of the file
//   per group: storeys / a level a line (rising) / node step / meshes
//     per mesh: the header (below) / slabs (L) / calculated slabs (L) /
//       limit contours (L) and per contour its points (L "x,y")
//       per slab: calculated flag (L) / [its surface load a hypothesis (L)]
//         / depth (L) / offset (L) / edge fixity (L) / kind (V) /
//         [modulus (V): calculated solid slabs] / [topping (V): 'R', 'U'] /
//         contours (L) / per contour points (L) and "x,y,k,c" lines (L) /
//         [after the first contour of a calculated 'L': 'R' with the
//         smaller span (V), or 'G'] / [node list (L): calculated slabs
//         with contours, "x, y, node, xNode, yNode, c1c2"]
//       per calculated slab with contours a load block: per hypothesis the
//         surface loads (value, contours, points), line loads "v,x1,y1,
//         x2,y2", point loads "v,x,y" / live-load share (V) / two lines
//         not read / floor part (V)
//   "FIN"
// (V) reads go through the text readers (velktxt.h: blanks, tabs, commas
// and ';' comments before a value, "ln" drops the rest of the line); (L)
// reads take a whole line and convert every value of its format from the
// line's start, text after the last value ignored.
//
// Mesh record (s_malla, 200 bytes, little-endian, the bytes that LS.ali
// carries; lc_malla_a_bytes writes them):
//    0 1 Reti_o_Losa   'R' waffle, 'L' solid      98 8 fcOblicua
//    1 1 (0)                                      106 8 fcvPunz
//    2 8 BaseX        10 8 BaseY                  114 8 fcvCort
//   18 8 deltaX = lenX / divX                     122 2 indHorm      (< 32768)
//   26 8 deltaY = lenY / divY                     124 2 indAceroPos  (< 32768)
//   34 8 alfa         42 8 beta   (degrees)       126 2 indAceroNeg  (< 32768)
//   50 8 datoRet1     58 8 datoRet2  (0 for 'L')  128 8 RecubSup_Antiguo (-1)
//   66 8 Ef (the value read x 10, > 0)            136 8 RecubInf_Antiguo (-1)
//   74 8 fydNeg       82 8 fydPos   90 8 fcdHorm  144 8 OrgX  152 8 OrgY
//  160 8 cos_alfa    168 8 cos_beta  176 8 sen_alfa  184 8 sen_beta
//  192 8 Det = sin(beta - alfa)
// Grid to plan: u = (x + OrgX) deltaX, v = (y + OrgY) deltaY; plan =
// (BaseX + u cos_alfa + v cos_beta, BaseY + u sen_alfa + v sen_beta).
//
// Numbering: groups, meshes (absolute over all groups, from 0) and slabs
// (absolute, from 0) as the cumulative tables say: mesh m of group g is
// s_numMallasGrupo[g] + k, slab s of mesh m is s_numLosasMalla[m] + s; the
// calculated slabs of a mesh come first.  A slab's surface loads are per
// grid cell (the value read times deltaX deltaY Det).
//
// Records: lc_prulos_t is the caller's and owns what it holds.  Every
// failed check ends through lc_rechaza (lcrechazo.h), naming the line, the
// group, the mesh and the slab: code 1 for slab data the user can act on
// (covers that reach the depth, loads on hypotheses of kind 3 or 4, a
// live-load share outside 0 to 1), 4 for everything else.
//
// Departures, each a fault mended:
//   - a line longer than 127 characters was split and its rest read as the
//     next item: it is refused naming its line;
//   - a line its format does not match left the value unset: every value of
//     a line must convert, or the line is refused with the item expected;
//   - node numbers were read as 64-bit "%lu" into a 32-bit field: one that
//     does not fit a positive i32 is refused, never wrapped;
//   - counts read as int could be negative and the 16-bit cumulative tables
//     wrapped past 65,535 meshes or slabs: each count is checked first;
//   - sin(beta - alfa) was not checked (0 divides, a negative turns every
//     load): below 0.01 it is refused, and so is a cell of size <= 0;
//   - indHorm, indAceroPos, indAceroNeg "below 32768" were asserted ">= 0"
//     of an unsigned value: the bound is checked;
//   - the live-load share was one value for the whole mesh, the last
//     slab's: it is kept per slab, and one outside 0 to 1 is refused;
//   - the hypothesis count and the modes were not compared with the
//     solver's: lc_opciones_prulos_t carries PARAMETR.PRV's NumHip and
//     NumVarDinam, and a disagreement is refused naming both values.
// Each point is range-checked, each calculated slab's contour has its
// fixity settled and its turning sense checked as it is read (lccompru.h,
// lcarea.h); the alignments and nodes are built from the record afterwards
// (lcmalla.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "plat_base.h"
#include "tabarmlo.h"
#include "velkgen.h"

#define LC_MALLA_BYTES 200
#define LC_LINEA_MAX 127          // longest line of a line read
#define LC_NINGUNO 0xFFFFu        // no slab (ultimo_Reticular_leido)

typedef struct malla_losas_t {
    char Reti_o_Losa;
    double BaseX, BaseY, deltaX, deltaY, alfa, beta, datoRet1, datoRet2;
    double Ef, fydNeg, fydPos, fcdHorm, fcOblicua, fcvPunz, fcvCort;
    uint16_t indHorm, indAceroPos, indAceroNeg;
    double RecubSup_Antiguo, RecubInf_Antiguo, OrgX, OrgY;
    double cos_alfa, cos_beta, sen_alfa, sen_beta, Det;
} malla_losas_t;

typedef struct {
    double x, y;
    char tipoLado;    // 'E' edge, 'H' hole, 'P' column, 'L' limit, 'U' slab not calculated
    double CoefEmp;   // 0 to 1
} lc_punto_prulos_t;
typedef std::vector<lc_punto_prulos_t> lc_contorno_prulos_t;

typedef struct {
    double x, y;
    int32_t nudo;        // 0: none
    double xNudo, yNudo;
    char c1, c2;         // restraint letters as the pre-processor gives them
} lc_nudo_prulos_t;

typedef struct {
    double valor;        // per grid cell
    std::vector<lc_contorno_prulos_t> contornos;
} lc_carga_sup_t;

typedef struct {
    std::vector<lc_carga_sup_t> superficiales;
    std::vector<std::vector<double>> lineales;   // valor, x1, y1, x2, y2
    std::vector<std::vector<double>> puntuales;  // valor, x, y
} lc_cargas_hip_t;

typedef struct {
    uint16_t losa_rectangular;   // 1 designed as a rectangular slab
    double luz_menor;
} lc_losa_rect_t;

// s_DatosLosa and what else one slab gives.
typedef struct {
    double canto, desnivel, capa_compresion;
    char es_de_la_malla;              // 1 calculated
    char tipo;                        // 'R', 'A', 'L', 'U'
    uint16_t ultimo_Reticular_leido;  // a calculated drop panel's waffle (from 0 in its mesh)
    double modulo_balasto;            // > 0: a foundation slab
    uint16_t losa_rectangular;
    double luz_menor;
    double CoefEmpContorno;
    double permanencia;               // live-load share, calculated slabs with contours
    uint32_t parteLosa;
    std::vector<double> cargaSuperficial;   // per hypothesis, per grid cell
    std::vector<lc_contorno_prulos_t> contornos;
    std::vector<lc_nudo_prulos_t> nudos;
    std::vector<lc_cargas_hip_t> cargas;    // per hypothesis (with contours)
} lc_losa_prulos_t;

typedef struct {
    std::vector<double> cotaDePlanta;
} lc_grupo_prulos_t;

typedef struct lc_prulos_t {
    DatosObra datos;
    std::vector<char> tipos_hip;
    uint16_t s_numDeGrupos;
    uint16_t nTotalLosas;
    uint16_t nLosasQueNoSeCalculan;
    std::vector<uint16_t> s_numPlantasGrupo;     // cumulative
    std::vector<uint32_t> s_nudosPorPlantaGrupo;
    std::vector<uint16_t> s_numMallasGrupo;      // cumulative
    std::vector<uint16_t> s_numLosasMalla;       // cumulative
    std::vector<lc_grupo_prulos_t> grupos;
    std::vector<malla_losas_t> mallas;           // one a mesh
    std::vector<std::vector<lc_contorno_prulos_t>> limites;   // a mesh's limit contours
    std::vector<uint16_t> numdelosas_de_calculo;       // a mesh's
    std::vector<uint32_t> parte;                       // a mesh's floor part
    std::vector<char> s_seCalculaLosa;           // 'S' / 'N' per absolute slab
    std::vector<lc_losa_rect_t> datos_losa_rect; // per absolute slab
    std::vector<lc_losa_prulos_t> losas;          // per absolute slab
} lc_prulos_t;

typedef struct lc_opciones_prulos_t {
    int32_t idioma;                 // the settings' language and code
    int32_t norma;
    const tablaArm_t *tabla;      // the covers (NULL: not checked)
    int32_t numHipFront;            // PARAMETR.PRV's NumHip (-1: not checked)
    int32_t numVarDinam;            // its NumVarDinam (-1: not checked)
    BOOL (*cancelado)(void *datos); // asked before every slab (NULL: never)
    void *datosCancelado;
    struct progreso_t **progreso;   // shows the group, mesh and slab read (NULL or *NULL: none)
} lc_opciones_prulos_t;

// ---- the hand-over
// Options with the settings' language and code and nothing else checked.
void lc_opciones_prulos(lc_opciones_prulos_t *opciones);
// Reads the whole file at the stream's position, "FIN" included; nombre
// names it in reasons.  Answers only when the file is whole and sound.
void lc_lee_prulos(FILE *fichero, const char *nombre, const lc_opciones_prulos_t *opciones, lc_prulos_t *p);

// ---- the mesh record
void lc_malla_a_bytes(const malla_losas_t *malla, uint8_t bytes[LC_MALLA_BYTES]);
// Grid to plan coordinates of a point of the mesh.
void lc_malla_a_planta(const malla_losas_t *malla, double x, double y, double *px, double *py);
