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
//       renumbered nodes, then "old new" lines.
//   \usr\VELK\TEMPORAL\BARRLOSA.DAT the element records of the beam bars
//       that end on new slab nodes, group after group.
//
// The layout of PRULOS.TMP, in the order it is read:
//   name (<= 8 chars) / idioma / F / numModos / S / D directions /
//   hypotheses a direction / F lines "kind [coef+ coef-]" / 0 / code / 0
//   groups (the foundation's and the job's) / calculated slabs of the file
//   per group: storeys / a level a line / node step / meshes
//     per mesh: 'R' or 'L' / BaseX BaseY / OrgX OrgY / lenX divX /
//       lenY divY / alfa beta / ['R': rib spacing x y] / Ef/10 / fydNeg /
//       fydPos / fcd / fcOblicua / fcvPunz fcvCort / indHorm / indAceroPos /
//       indAceroNeg / -1 / -1
//       slabs / calculated slabs / limit contours (1) / points / "x,y" ...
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
//   - a mesh's grid is orthogonal (alfa 0, beta 90), its origin one cell
//     below and left of its slabs' plan box, so every grid coordinate is
//     positive; every coordinate of the file but the node lines' is a grid
//     coordinate (cells along each axis), the node lines' are plan ones;
//   - the groups are the job's, the foundation (group 0, its one level)
//     first, so that slabs on ground are handed over too;
//   - a mesh is the floor group's two-way panels of one mesh number and one
//     kind: solid ('L': solid slabs and slabs on ground) or waffle ('R':
//     waffles, then their drop panels, which take their waffle's mesh);
//   - outer contours are written counter-clockwise, holes clockwise;
//   - the shared nodes of a slab are the model's nodes of the group's first
//     storey inside it (not in a hole), or off its outer contour by no more
//     (along either axis) than half the widest beam or column ending there (the slab's edge is
//     their face), matched at the nearest point of the contour; each with
//     its restraint letters (vertical, rotations: 'S' fixed, 'N' free);
//   - a slab's loads are the floor loads the model left to the slab model
//     (modelo_t.cargasLosa) whose point, middle or inner point lies in it;
//   - parteLosa is the floor part of the group's first storey;
//   - a group whose storeys are not numbered with one step is refused (the
//     slab program repeats a storey's nodes by that step).
// Our values: the grid cell is the waffle's rib spacing (MOD_CELDA_LOSA
// for a solid slab or a waffle that gives none); Ef is the slabs'
// concrete modulus over ten; fcOblicua 0.3 fcd, fcvPunz and fcvCort
// 0.5 sqrt(fcd) under codes 1 to 5 (0 under 6 and 7, as the reader asks);
// a slab's own surface loads per hypothesis are 0 (the slab model adds its
// own weight); each side's fixity is the slab's edge fixity.
//
// Not built yet: sides along columns ('P') and the nodes at each grid
// crossing of a slab's edge (the beams are not split at slab nodes, so
// CAMBNUD.TMP holds an empty block a group and BARRLOSA.DAT no record);
// grid lines in threes with the main ones at 3k + 2; surface loads clipped
// to their slab (a load is given whole to the slab its inner point lies
// in); a slab designed as rectangular (every solid slab is marked 'G').
#pragma once

#include <cstdint>
#include <string>

#include "modelo.h"
#include "obra.h"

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

// Deletes the three files (a job without mesh slabs leaves none behind).
void prl_borra(void);
