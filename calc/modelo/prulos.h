// prulos.h - the slab hand-over (prl_): the mesh slabs of the job's floor
// groups written for the slab model program, which meshes them and joins
// them to the building model.
//
// Files (text ones CRLF, "C" locale):
//   \usr\VELK\BRALDEN\PRULOS.TMP   general data, then per floor group its
//       storeys' levels, the node step between two of its storeys and its
//       meshes; per mesh the header (grid, materials), the limit contour,
//       the slabs with their contours (point, side kind, fixity) and the
//       building nodes each shares, then the load blocks; "FIN" at the end.
//   \usr\VELK\TEMPORAL\CAMBNUD.TMP one block a group: the count of
//       the group's own slab nodes, then "temporary negative" lines.
//   \usr\VELK\TEMPORAL\BARRLOSA.DAT the element records of the beam
//       pieces that end on those nodes (mod_graba_barras_losa), group
//       after group.
//
// The layout of PRULOS.TMP, in the order it is read:
//   name (<= 8 chars) / idioma / F / numModos / S / D directions /
//   hypotheses a direction / F lines "kind [coef+ coef-]" / 0 / code / 0
//   groups (the foundation's and the job's) / calculated slabs of the file
//   per group: storeys / a level a line / node step / meshes
//     per mesh: 'R' or 'L' / BaseX BaseY / -2 -2 / cell 3 / cell 3 /
//       alfa beta / ['R': rib spacing x y] / Ef/10 / fydNeg /
//       fydPos / fcd / fcOblicua / fcvPunz fcvCort / indHorm / indAceroPos /
//       indAceroNeg / -1 / -1
//       slabs / calculated slabs / limit contours (1) / 4 / "x,y" ...
//       per slab: 1 / F surface loads / depth / offset / fixity / kind /
//         ['L': subgrade modulus] ['R': topping] / contours / per contour
//         points and "x,y,k,c" lines / ['L' after the first: "G"] /
//         node count / "x, y, node, xNode, yNode, c1c2" lines
//       per slab a load block: per hypothesis surface loads (value,
//         contours, points), line loads "v,x1,y1,x2,y2", point loads
//         "v,x,y" / live-load permanence / 0 / 0 / floor part
//   FIN
//
// Rules that hold:
//   - a mesh's grid is orthogonal (alfa 0, beta 90), its lines a third of
//     a cell apart (lenX the cell, divX 3) and in threes: the main line of
//     each three, a cell's side, at grid coordinate 3k + 2, the two lines
//     beside it at 3k + 1 and 3k + 3, as the slab program merges them.
//     Main line 0 is a cell below and left of the slabs' plan box (BaseX,
//     BaseY, with the offsets -2, -2 that put it at grid 2), so the slabs
//     lie from main line 1 (grid 5) on and the limit contour, on the outer
//     lines of the first three and of the three past the slabs (grid 1 to
//     a multiple of 3), brackets them with every coordinate at least 1; a
//     column wider than a third of a cell always meets a line.  Every
//     coordinate of the file but the node lines' is a grid coordinate,
//     the node lines' are plan ones;
//   - the groups are the job's, the foundation (group 0, its one level)
//     first, so that slabs on ground are handed over too;
//   - a mesh is the floor group's two-way panels of one mesh number and one
//     kind: solid ('L': solid slabs and slabs on ground) or waffle ('R':
//     waffles, then their drop panels, which take their waffle's mesh);
//   - outer contours are written counter-clockwise, holes clockwise;
//   - a slab's contours: its outer edge ('E'), its holes ('H') and the
//     outline of every column standing inside it, off its edge by more than
//     the column's reach ('P', clockwise, fixity 1; a column in a drop
//     panel is the drop panel's, not its waffle's).  A column standing on
//     the edge (its node on it, or inside within its reach of it) is no
//     contour of its own: the outer edge goes round the column's part
//     inside the slab (poliar_resuelve_huecos_tocantes), those sides 'P';
//   - a slab's node lines are one for each crossing of an 'E' or 'P'
//     contour with the grid lines (its vertices on a line and the
//     crossings inside its sides, as the hatching module finds them from
//     the six-decimal grid coordinates the file holds), at that crossing:
//     a crossing on a 'P' side shares its column's node; an 'E' crossing the node of
//     the group's first storey whose reach (half the widest column or beam
//     ending there) covers it along either axis, else the nearest node of
//     the floor row of a wall or shear-wall panel it lies on (within the
//     wall's width: a wall's row is cut there, so the node is the crossing
//     itself; a panel's even row gives its nearest point, with the
//     offset), else the point of the axis of the beam bar it lies on
//     (within half the beam's width), else nothing (number 0: the slab's
//     own node on a free edge).  A point of a
//     beam's axis that is no node of the model is a node of the hand-over:
//     it takes a temporary number above every number of the model (the
//     same for every slab that meets it), which CAMBNUD.TMP turns into a
//     negative one, -1, -2, ... group by group, each group's count kept
//     again for each of its further storeys; the beam bar is cut there, on
//     every storey of its group, and its pieces are the slab model's
//     (modelo.h: MOD_BARRA_EN_BARRLOSA, MOD_BARRA_REPETIDA), with its loads
//     shared among them.  Restraint letters (vertical, rotations): 'S'
//     fixed, 'N' free, as the model fixes the node; 'NN' for the rest;
//   - a slab's loads are the floor loads the model left to the slab model
//     (modelo_t.cargasLosa): the piece of a line load that lies in it, a
//     point load whose point lies in it; a surface load cut to it: its outline intersected
//     with the slab's (each piece counter-clockwise), less its own holes,
//     the slab's holes and, on a waffle, the waffle's drop panels (each
//     part clockwise inside its piece), so that where a drop panel lies on
//     its waffle the load is the drop panel's alone;
//   - parteLosa is the floor part of the group's first storey;
//   - a group whose storeys are not numbered with one step is refused (the
//     slab program repeats a storey's nodes by that step).
// Our values: the grid cell is the waffle's rib spacing (MOD_CELDA_LOSA
// for a solid slab or a waffle that gives none); Ef is the slabs'
// concrete modulus over ten; fcOblicua 0.3 fcd, fcvPunz and fcvCort
// 0.5 sqrt(fcd) under codes 1 to 5 (0 under 6 and 7, as the reader asks);
// a slab's own surface load is its own weight per m2 in the self-weight
// hypothesis (mod_carga_propia_losa: a solid slab's, a waffle's, a drop
// panel's less the waffle's where the waffle's outline holds it) and 0 in
// the others; the slab's edge fixity is written once for the slab and every side's fixity is 1, since
// the slab program multiplies the two.
//
// Mended: a slab's own surface loads were all 0, on the belief that the
// slab program weighs its slabs; it spreads only what this field gives, so
// no mesh slab had any weight in the solver (a 25 cm slab lost 0.625 t/m2
// of its dead load).  The group's dead load stays a load of its own, over
// the slab as over every other panel, as it was.  A waffle and its drop
// panels weigh as well (mod_peso_propio_losa).
//
// Mended: a column standing on a slab's edge (within its reach of it) was
// left out of the slab's contours, so the punching step never checked an
// edge or corner column of a flat slab; it goes into the outer edge as 'P'
// sides (above).
//
// Mended: each side carried the slab's edge fixity as well, so the slab
// program, multiplying them, took a panel of 0.50 as 0.25 (found reading
// the hand-over back with the slab program's own reader).
//
// Mended: the slabs' node lines were the model's nodes inside or near a
// slab, which the slab program, matching one line to each crossing of an
// edge or column contour and each line to one crossing, could not pair;
// they are now the crossings themselves.  A surface load was given whole
// to the slab its inner point lay in, which loaded twice the area where a
// drop panel overlaps its waffle and gave a slab the part of a load off
// it; it is now cut to each slab.
//
// Mended: the grid's lines were a cell apart, so a column narrower than a
// cell inside a slab could meet none and no node line joined it to the
// slab; they are now a third of a cell apart, in threes.
//
// Every calculated solid slab is marked 'G' (not designed as a
// rectangular slab, so no smaller span follows): neither the floor group's
// panels nor the job hold a mark of a slab designed as rectangular.
//
// Mended: a cut load's holes were all taken off, so a load's hole over a
// slab's hole (or a slab's hole inside a drop panel) was taken off twice
// and the slab got less than the load; a hole inside another is now
// dropped first.  Holes that overlap only in part (a load's hole over a
// drop panel) were taken off twice and the load refused as short; the
// piece's area is what its contours cover, their common part once, and
// both holes are handed over for the slab model to unite by their winding.
//
// Mended: a line load went to the slab model only when its ends and its
// middle lay in one slab, so a partition over two slabs and the beam
// between them was refused; it is now cut at the slabs' contours and at
// its bars' stretches, each slab taking its piece (modelo_t.cargasLosa).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modelo.h"
#include "obra.h"
#include "punto.h"

struct planta_uni_t;

#define PRL_FICH_PRULOS "\\usr\\VELK\\BRALDEN\\PRULOS.TMP"
#define PRL_FICH_CAMBNUD "\\usr\\VELK\\TEMPORAL\\CAMBNUD.TMP"
#define PRL_FICH_BARRLOSA "\\usr\\VELK\\TEMPORAL\\BARRLOSA.DAT"
#define MOD_CELDA_LOSA 0.5          // grid cell of a solid slab's mesh (m)

/* ---------------------------------------------------------------- the hand-over */

// The number of meshes the floor groups hold (0: no hand-over).
uint32_t prl_num_mallas(const obra_t *obra, struct planta_uni_t *const *plantas);

// Writes the three files under the paths given (suite paths, temporaries
// of the caller's output set).  FALSO with the reason in *errores when a
// file cannot be written or a count does not fit its field.
BOOL prl_graba(const modelo_t *m, const obra_t *obra, struct planta_uni_t *const *plantas, const char *rutaPrulos,
               const char *rutaCambnud, const char *rutaBarrlosa, std::string *errores);

// The slab hand-over's nodes in the model, called by mod_genera once the
// model is whole: the node line of every crossing of the slabs' edge and
// column contours (modelo_t.crucesLosa), the hand-over's own nodes
// (modelo_t.nudosLosa) and the beam bars cut at them.  Refusals go to
// *errores, a line each.  Nothing is changed in a job without mesh slabs.
void prl_prepara(modelo_t *m, const obra_t *obra, struct planta_uni_t *const *plantas, std::string *errores);

// Where the outer edges of the floor group's mesh slabs cross their
// meshes' grid lines (plan points), the crossings whose node lines name a
// building node: the walls under an edge are cut there (modelo.h), so the
// slab's edge nodes are the wall's.
std::vector<punto_t> prl_cruces_bordes(struct planta_uni_t *pl);

// The area of a surface load that lies on the floor group's mesh slabs,
// each part counted once (the pieces the hand-over writes).
#define PRL_AREA_MINIMA 1e-6   // m2: a smaller piece is not written
double prl_area_en_losas(struct planta_uni_t *pl, const struct recinto_huecos_t *carga);

// Deletes the three files (a job without mesh slabs leaves none behind).
void prl_borra(void);
