// modelo.h - the building's finite-element model in memory (mod_): a job
// and its floor groups turned into nodes, floor parts, column spans, beam
// bars, fixed degrees of freedom and the loads of every front hypothesis,
// ready for the element writers, with a listing of it.
//
// Numbering.  Nodes (w, rx, ry) and floor parts (ux, uy, rz about the
// global vertical through the origin) share one sequence N = 1, 2, ...;
// degree k (1..3) of number N is 3(N - 1) + k.  Levels go from 0 (the
// foundation) to numPlantas; each level gets its floor part first, then the
// nodes of its columns (one a column, at its reference centre of the
// storey that arrives there, of its first storey at its start), then the
// nodes of its beams in the order of the floor group's beams and pieces.
// A group of several floors is the same floor group repeated at each of
// its levels.
//
// Points are rounded to four decimals as the floor model rounds them, and
// a point within MOD_TOLERANCIA_NUDO of a node of its level is that node.
//
// Elements:
//   column span (FR_PILAR): one per stored span of a storey, from the foot
//     node to the head node (a storey of m spans gets m - 1 nodes of its own
//     at the tops of its lower bands, measured from the floor above, an
//     unset level read as 0); offsets from the nodes to the span's centre
//     when a storey's centre differs from its node's; section 'R' b h or
//     'C' diameter; the foot's subgrade modulus on an elastic base.
//   beam bar (FR_BAHORZINC): one per beam piece between its two supports;
//     an end at a column takes the column's node and the offset from the
//     node to the column face along the piece, so that the part inside the
//     column is rigid; fixities from the beam's end coefficients; a
//     foundation beam its subgrade modulus over its width; every bar its
//     half widths b/2 either side, which the bar's reader requires.  A
//     flat beam (no depth of its own) is as deep as the slabs beside it
//     (vi_canto_total), not the floor's depth field, which floors leave at
//     0: a bar of depth 0 stopped the model's check; a beam still without
//     depth is refused.  A beam line of no width (a drop panel's edge, a
//     line on a waffle floor) takes the width of the waffle's rib along
//     the piece, and no weight (the slab carries it): a bar of width 0 stopped
//     the element library's section check; without a waffle beside it the
//     piece is refused by name.
//   joist bar (FR_BAHORZINC 'R'): one per joist the floor model laid in a
//     one-way panel, from the node where its origin meets a beam piece to
//     that of its end (an end within half the beam's width of the piece's
//     axis, between the column faces; one at a piece's end, on a face of
//     a column wider than the beam or inside it, rests on the end's node),
//     offsets from the nodes to the
//     joist's ends, the rib's width (MOD_ANCHO_NERVIO when the panel gives
//     none) and the panel's depth, both ends fixed by the panel's fixity
//     coefficient; joists laid closer than MOD_VIGUETAS_BANDA to the one
//     before are one bar, a band, on their mean axis, while the band stays
//     within MOD_ANCHO_BANDA (its joists' axes apart plus one spacing), as
//     wide as its ribs together and carrying its joists' spacings of floor;
//     a beam piece is split into bars at the nodes of the joist bars
//     bearing on it; a joist end on no beam is refused.  Its own weight:
//     the floor type's weight per m2 where the type's file gives one
//     (its single-joist figure), shared as the group's loads are (below);
//     otherwise its rib and topping concrete over the floor width it
//     carries, uniform, in the dead-load hypothesis (the listing says
//     which).  In the element file it carries five force points, a beam
//     bar three (grabamod.h).
//   the group's loads: every floor of a group carries the group's dead
//     load (cargasMuertas, dead-load hypothesis, permanence 100) and live
//     load (sobrecargaUso, live-load hypothesis, the live load's
//     permanence) over the plan area of every slab panel of the floor
//     (pa_area_neta; a waffle less the drop panels its outline holds,
//     which are slabs of their own), as the panel takes its surface
//     loads: the joist bars of a one-way panel share the panel's whole area in proportion to the
//     floor each carries (spacings times length), so that the strip the
//     last spacing leaves at an edge is not lost; the strips of a one-way
//     panel without laid joists; a mesh slab through the slab hand-over
//     (cargasLosa 'G', its whole outline).  A negative (or not finite)
//     load, or one in a hypothesis the job lacks, is refused.
//   a solid mesh slab's own weight: the slab hand-over's own surface load
//     of the slab in the self-weight hypothesis (mod_peso_propio_losa), on
//     top of the group's dead load; MODELO.LST counts it in each floor's
//     own weight; a waffle's and its drop panels' too.  Mended: a waffle's
//     listed area lost its drop panels even where its outline already left
//     them out (a drop panel at the bay's corner), so the floor's slab
//     area and weights in MODELO.LST fell short of what the solver carries.
//   one-way panel whose joists are not laid: no bars; its weight and loads
//     are taken down to the beams it rests on by strips along the joists'
//     direction about one joist spacing wide, each a simply supported span
//     whose end shares go to the beam under each end as point loads (a
//     note in avisos and the listing); a strip ending on no beam is
//     refused.
// Supports: a column founded on the foundation fixes its foot node's w, rx,
// ry (kept free on an elastic base, where the springs carry it) and the
// foundation part's ux, uy, rz.
//
// Loads (all downward vertical loads as positive values of their codes):
//   0x208 column self weight (A.PE.L), 0x101 uniform beam load q (t/m),
//   (a floor's point load inside a column's section goes to the column:
//   0x203 on the head of the span arriving at its level, or 0x202 on the
//   foot of the one leaving it where none arrives, P ex ey with its offset
//   from the span's centre in the section axes; one on a node where bars
//   meet is a node load 0x106 / 0x107 on a bar ending there; else to the
//   beam bar whose axis it lies on, at its abscissa; else to the nearest
//   joist bar of the one-way panel it falls in, or the strip of a panel
//   without joists; one in a mesh slab is the slab model's; one anywhere
//   else is refused),
//   0x102 partial q x1 x2, 0x105 point load P x, 0x401 / 0x402 a force on
//   a floor part along X / Y with the offset of its line of action, 0x403 a
//   torque.  Self weight goes to the dead-load front hypothesis, a floor
//   load to the front hypothesis of its load case, wind once in the
//   one front hypothesis of its direction through the centre of the floor's
//   plan extent, the static seismic forces in the seismic front
//   hypotheses: code 3 each floor's weight times its coefficient, at its
//   centre of weight moved by each of its eccentricities (see "Seismic
//   forces" below for where the model holds them); code 4 (Italian)
//   the base coefficient C R a b c of each direction (C = (S - 2) / 100
//   with S 12, 9, 6 by category; R from the building's period, as typed,
//   or 1 by the record's option) over the floors in proportion to weight x
//   height above the foundation, through the centre of weight, or at +-5 %
//   of the floor's plan dimension across when the direction has two
//   hypotheses.  Codes 1 and 2 (NTE, static RSA) are refused with the
//   suite's own text (SISMO 55, "La norma sismica %s no puede calcularse en
//   esta version." naming the code): the suite's code table marks them as
//   codes it no longer calculates, and a model without their forces would
//   be a plainly wrong calculation.  Every load carries its permanence (100 for dead
//   loads, 100 x the record's share of live load), which the writer puts in
//   the file when NumVarDinam > 0.
//
// Column loads (the job's cargaVert, at the head of the column's last
// storey, in the front hypothesis of their load case, summed case by
// case): N downward as 0x203 with Fz = -N and the head's moments as its
// offset in the section axes (Mx = -N gy, My = N gx for the plan offset
// gx, gy); moments without N as a node load 0x106 / 0x107 (P 0, mx my) on
// a bar ending at the head's node, refused when none does; Qx and Qy as
// 0x205 and 0x207 at the head; the torque T as 0x403 on the head's floor
// part.  Our reading: Mx and My are moments about the global X and Y axes.
// The loads along a column (cargaHorz) are refused: they are not taken
// down yet.
//
// Seismic forces (static codes): a bar load of permanent share carries
// them in its seismic block (its vertical load times the floor's
// coefficient, times its permanence, with the eccentricities) where the
// block can hold them: one hypothesis a direction with no eccentricity,
// or two consecutive ones with eccentricities of opposite signs, the Y
// hypotheses after the X ones; a column span's self weight in its end
// loads 0x209 to 0x20C, one a hypothesis, each end with the coefficient of
// its level.  What no element load holds (column head and node loads,
// walls, shear walls, and the bars where the block cannot) goes on the
// floor part through its centre of weight, so each floor still receives
// its weight times its coefficient.
//
// The seismic record: the model keeps a copy of the job's (written into
// PARAMETR.PRV), and tipoFront 1 with NumVarDinam > 0 for a dynamic code.
//
// Refusals (mod_genera answers NULL, nothing is made, the messages name the
// element and where it is): a point load on no bar, a one-way panel
// without laid joists whose strips do not end on beams (or with no outline
// or spacing), a hollow-core panel (their weight and loads would be lost),
// a column without a foot support and not started on a beam, a
// floor with no column, shear wall or wall (its part would have no
// stiffness), a
// beam end on no node, front hypotheses beyond MOD_MAX_HIP_FRONT, counts
// beyond the files' 16-bit fields.
//
// Faults guarded against, each on purpose: every refusal is gathered
// before any model is handed out, so that no file is ever written from a
// half-made model; points meet after the floor model's rounding and the
// 1 mm merge, so a beam end 0.00004 m off a node still meets it; a line
// load running into a column keeps its part inside the column as a point
// load at the face rather than losing it.
// Mended: a floor load names one of the job's load cases (asigCCE, 1-based);
// it was taken as the index of a real hypothesis, which sent a load of any
// case but the first two into the wrong hypothesis; it now goes to the
// front hypothesis the rebuild of the hypotheses gave its case, with the
// permanence of the case's nature, and a case the job lacks is refused.
// Mended: a surface load over one-way panels and a mesh slab reached the
// slab only when its inner point or a vertex fell in it, so a floor-wide
// load gave the joists their share and lost the slab's; the slabs now take
// the area of it they hold.
// Mended: a mesh slab's edge resting on a wall or a shear wall shared no
// node with it (the wall's rows were not cut where the edge crosses the
// slab's grid, and the crossings took the slab's own nodes), so the slab
// stood on nothing along it; the crossings are now nodes of the wall's row.
// Our reading: the seismic record's per-floor eccentricities are distances
// (m) of the line of action from the floor's centre of weight.
//
// Ownership: mod_genera makes the record, mod_libera frees it with
// everything it holds; the job and the floor groups are only read.
//
// Line loads: on the bars whose axes they follow (the part inside a column
// as a point load at its face); a line on no bar, across a one-way panel,
// onto the joists whose strips (their spacing about their axes) it crosses,
// a partial load over its projection or a point load where it runs across;
// one that is not wholly placed so is refused.  A line or point load along
// a wall's own beam (VMURO_OBRA: the wall's floor row, no bar) goes onto
// connection bars between the row's nodes under it (FR_BAHORZINC with
// ficticia 1, no depth, pinned, no weight and no force points), which hand
// it to the row's nodes as a simply supported piece would.
//
// Surface loads: over a one-way panel each joist under the load's outline
// takes it over its spacing along its stretch inside the outline (0x102 on
// the joist bar); over mesh slabs it is the slab model's, each slab taking
// the part cut to it (prulos.h); elsewhere the load is refused, and so is
// one on no joist that lies on the mesh slabs only in part (its share off
// them would be lost).  A load left to the slab model (a surface load with
// some area on mesh slabs, a line load's pieces off its bars when each lies
// in a two-way mesh slab, a point load in one and on no bar) is listed in
// cargasLosa.  A line load is cut where it crosses the slabs' contours and
// leaves or joins a bar: each slab takes its piece, each bar its stretch;
// one with a piece on no bar and no two-way slab goes to the joists or
// strips whole, or is refused.
//
// Mesh slabs: once the model is whole, the slab hand-over's nodes are laid
// (prl_prepara, prulos.h): where a slab's edge crosses its mesh's grid over
// a beam, the beam bar is cut at the point of its axis, on every storey of
// its group, and its pieces leave the model for BARRLOSA.DAT (mod_barra_t,
// enLosa); a job without mesh slabs keeps every bar as it was.
//
// Shear walls: every leg of a used wall on every storey of the wall is a
// panel (mod_panel_t, its substructure in panelsst.h), meshed on a grid of
// cells near MOD_CELDA_PANTALLA whose sides never differ more than
// MOD_ESBELTEZ_CELDA times; its floor rows are building nodes of their
// level (merged as every node is, so the row between two storeys is one,
// and two legs meeting at a corner share its node), placed after the
// columns' nodes of the level; a beam ending on a wall takes the wall's node
// nearest to its support point, with the offset to it.  A wall's mid-plane
// lies half the difference of its left and right widths off the leg's
// axis.  A wall founded on the foundation fixes its foot row's w, rx, ry
// (and the foundation part).  A wall that starts above the foundation, or
// stands on a foundation beam ('A'), bears on the beams under its foot row:
// a beam piece whose axis passes within half its width of a foot-row node
// is split there (the bar ends at the node, offset to the axis), and the
// wall is refused when no beam or column carries any node of its foot row.  Its weight PE t L H is the panel's load 0x301 in
// the dead-load hypothesis, half at each of its two levels for the seismic
// weights and masses.  Each floor of a used wall has two cut records of the
// global forces, bottom then top, counted over the used walls in job order,
// totalled about the centre of the wall's plan box on that floor.
// Refused besides: a wall without type or position, or off the job's
// floors, a leg without length, height or thickness on a floor, a grid too
// large for the panel file's 16-bit numbers.
//
// Walls (muro): every storey of a basement or masonry wall is a piece
// (mod_muro_t) meshed into the general model's six-node triangles on the
// grid its record draws, the wall's material (the floor's additional
// concrete, or the job's masonry options), its mid-plane half the
// difference of its left and right widths off the axis.  A wall founded on
// the foundation fixes its foot row's w, rx, ry (and the foundation part),
// whatever its footing; one that starts higher stands on what is under its
// foot row, as a shear wall on beams does: a beam piece whose axis passes
// within half its width of a foot-row node is split there, a wall (muro)
// below takes every fine point of the foot row standing on it (or of a
// shear wall's panel standing on it) as a cut of its grid's columns, a wall
// standing on a shear wall every point of the panel's top row under it, so
// the two rows meet node for node, and the wall is refused when no beam,
// column, wall or panel carries any node of its foot row.  A beam or joist
// ending on a wall takes the node of the wall's floor row nearest to its
// support point, with the offset to it (the wall's columns are cut at the
// beams' ends, so it is mostly the point itself).  A mesh slab's edge
// resting on a wall cuts its columns too, at every point where the edge
// crosses its mesh's grid lines on the wall (prl_cruces_bordes), so each
// node line of the edge is a node of the wall's row at that point; a
// shear-wall panel keeps its even grid (the column design places its
// points so), and a crossing on it shares the nearest node of its row,
// with the offset to it (prl_prepara).  The wall's own beams
// (VMURO_OBRA) are its floor rows, not bars.  Loads (MOD_EN_MURO, elemento
// the piece): its weight PE t L H as 0x301 in the dead-load hypothesis,
// half at each of its levels for the seismic weights; each earth pressure
// acting on a face (the job's definitions, empujter.h, the wall's
// assignment, empmu.h) as 0x305 with v[0] the piece's law: situation 1 in
// its load case, the second situation's increment over it in its own, a
// law of the left face pushing towards the right face and one of the right
// face the other way, the vertex pressures along each triangle's normal
// (mod_muro_presiones_triangulo).  The grid's rows fall on every bend of
// the laws, so the triangles carry the law exactly.  Refused besides: a
// wall off the job's floors, without length, height or thickness on a
// floor, a pressure in a load case the job lacks, a masonry wall without
// the job's masonry options, a grid too large.
//
// The walls' support kinds at each floor (tipoApoyoEnMuro, on a wall's own
// beam): every kind is a floor bearing on its wall (the wall's floor row and
// the slab's edge share the wall's nodes); the kinds are kept as entered
// and read by the floor model's flange rule only.
//
// Not built here yet: the loads along a column (cargaHorz).  The files are
// written by mod_graba (grabamod.h), the job's calculation records set by
// mod_asigna_calculo (calcobra.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "obra.h"
#include "plat_base.h"

struct planta_uni_t;

#define MOD_TOLERANCIA_NUDO 0.001        // nodes closer than this are one (m)
#define MOD_PESO_ESPECIFICO 2.5          // concrete, t/m3
#define MOD_GRAVEDAD 9.81
#define MOD_MAX_HIP_FRONT 40             // front hypotheses of the files
#define MOD_MAX_GDL_FIJOS 65535u         // the fixed-DOF count is 16-bit
#define MOD_ANCHO_NERVIO 0.12            // a joist rib of a panel that gives none (m)
#define MOD_ANCHO_MINIMO 0.00001         // narrower has no section: the element library refuses it (m)
#define MOD_VIGUETAS_BANDA 0.5           // joists closer than this are one bar, a band (m)
#define MOD_ANCHO_BANDA 1.0              // the widest band (m)

// Load codes held by the model (those of the element files).
#define MOD_CARGA_PILAR_PESO 0x208
#define MOD_CARGA_PILAR_P_PIE 0x202      // Fz (up positive) ex ey at the foot
#define MOD_CARGA_PILAR_P_CABEZA 0x203   // Fz (up positive) ex ey at the head
#define MOD_CARGA_PILAR_X_CABEZA 0x205   // F ey ez along X at the head
#define MOD_CARGA_PILAR_Y_CABEZA 0x207   // F ex ez along Y at the head
#define MOD_CARGA_BARRA_UNIFORME 0x101
#define MOD_CARGA_BARRA_FAJA 0x102
#define MOD_CARGA_BARRA_PUNTUAL 0x105
#define MOD_CARGA_NUDO_ORIGEN 0x106      // P (down positive) mx my on the bar's origin node
#define MOD_CARGA_NUDO_EXTREMO 0x107     // the same on its end node
#define MOD_CARGA_PILAR_SISMO_X_PIE 0x209     // coefficient ey: the foot's seismic weight along X
#define MOD_CARGA_PILAR_SISMO_X_CABEZA 0x20A  // the same at the head
#define MOD_CARGA_PILAR_SISMO_Y_PIE 0x20B     // coefficient ex, along Y
#define MOD_CARGA_PILAR_SISMO_Y_CABEZA 0x20C
#define MOD_CARGA_PARTE_X 0x401
#define MOD_CARGA_PARTE_Y 0x402
#define MOD_CARGA_PARTE_MZ 0x403
#define MOD_CARGA_TRIANG_PESO 0x301      // a shear-wall panel's or wall's triangles, their own weight
#define MOD_CARGA_TRIANG_PRESION 0x305   // pressures at a triangle's three vertices, along its normal

#define MOD_CELDA_PANTALLA 1.0           // target cell side of a shear-wall panel's grid (m)
#define MOD_ESBELTEZ_CELDA 4.0           // a cell's sides never differ more than this (below 5)

// A wall's point between two floors is a node of its own (w, rx, ry) with
// a triple of its own (ux, uy, rz), which ties nothing but the wall.
typedef enum { MOD_NUDO = 0, MOD_PARTE = 1, MOD_NUDO_MURO = 2, MOD_TERNA_MURO = 3 } mod_clase_t;

// One node or floor part of the sequence.
typedef struct {
    mod_clase_t clase;
    uint16_t nivel;          // 0 foundation .. numPlantas
    double x, y, z;          // a part: (0, 0, z)
} mod_numero_t;

// A column span, the data of its FR_PILAR record.
typedef struct {
    uint16_t pilar, planta, tramo;      // job column, job floor of the storey, span
    uint32_t nudoOrg, nudoExt;          // node numbers (1-based)
    uint32_t parteOrg, parteExt;        // floor-part numbers
    char tipo;                          // 'R' or 'C'
    double xorg, yorg, zorg, dxorg, dyorg, dzorg;
    double xext, yext, zext, dxext, dyext, dzext;
    double giro, E, nu, PE, peso_origen, peso_extremo, factFlex, factTor, factAxil;
    double factEmpOrg, factEmpExt;
    double b, h;                        // 'C': b the diameter
    double modulo_balasto_base;
    uint16_t numPuntosEsf;
} mod_pilar_t;

// A beam piece, the data of its FR_BAHORZINC record.
typedef struct {
    BOOL vigueta;                       // a joist: viga its panel, trozo its joist (indices)
    uint16_t viga, trozo;               // index in the floor group's beams, piece
    uint16_t nivel;
    uint32_t nudoOrg, nudoExt, parte;
    char tipo;                          // 'R'
    double xorg, yorg, zorg, dxorg, dyorg, dzorg;
    double xext, yext, zext, dxext, dyext, dzext;
    double E, nu, factRigidez, factTor;
    char def_a_cort;
    double EmpOrg, EmpExt;
    double b, h;
    double modulo_balasto, ancho_izq_viga_flotante, ancho_der_viga_flotante;
    BOOL ficticia;                      // a connection bar along a wall's floor row (viga: the storey's index in
                                        // muros, trozo: its fine point): no weight, no force points
    uint8_t enLosa;                     // MOD_BARRA_EN_MODELO, MOD_BARRA_EN_BARRLOSA or MOD_BARRA_REPETIDA
    uint16_t usosLosa;                  // in BARRLOSA.DAT: the storeys of its group
    int32_t losaOrg, losaExt;           // in BARRLOSA.DAT: its ends' numbers there (a model node, or a
                                        // slab node's negative number of CAMBNUD.TMP)
} mod_barra_t;

// Where a beam piece goes.  In a job with mesh slabs the beams that carry a
// slab's edge are split at the nodes where the edge crosses its mesh's grid
// lines (prulos.h): a piece with such a node at an end is the slab model's.
// Of the group's first storey it is written into BARRLOSA.DAT, once, with
// its heights relative to the storey and as many uses as the group has
// storeys; the same piece of the group's further storeys is written
// nowhere (the slab program repeats the first one's record storey by
// storey).  Every other piece, and every piece of a job without mesh slabs,
// stays in the model (ELEMENTO.PRV).  The pieces keep their loads, so the
// model's sums still count them.
#define MOD_BARRA_EN_MODELO 0
#define MOD_BARRA_EN_BARRLOSA 1
#define MOD_BARRA_REPETIDA 2

typedef enum { MOD_EN_PILAR = 0, MOD_EN_BARRA = 1, MOD_EN_PARTE = 2, MOD_EN_PANEL = 3, MOD_EN_MURO = 4 } mod_destino_t;

// One storey of a basement or masonry wall (muro) meshed into the general
// model: a grid of nx x ny cells of two six-node triangles each, cut as a
// shear-wall panel's (mod_malla_triangulo), whose fine points (ix, iy),
// 0 <= ix <= 2nx, 0 <= iy <= 2ny, mid-side points included, lie at
// abscissa s[ix] along the axis from its origin and at level z[iy].  The
// cells' columns are cut at the wall's ends, at every beam end that meets
// the wall on one of its levels and in between near MOD_CELDA_PANTALLA, the
// same for every storey of the wall, so that the floor rows of two storeys
// meet point for point; the rows at the storey's levels, at every bend of
// its earth-pressure laws and in between near the same size.  The bottom and
// top rows are building nodes of their levels with their floor part as the
// triple; an inner point has a node and a triple of its own, shared with
// another wall's point at the same place (two walls meeting at a corner).
typedef struct {
    uint16_t muro;                 // index in the job's walls
    uint16_t indPlanta;            // storey of the wall, 0-based
    uint16_t planta;               // job floor of the storey (1-based, the top level)
    int32_t tipo;                  // MURO_HA_SOTANO or MURO_FABRICA
    double x1, y1, x2, y2;         // the axis, org -> ext
    double espesorIzq, espesorDer; // m, left and right of the axis
    double dx, dy;                 // from the axis to the mid-plane
    double E, nu, PE;
    uint16_t indHormigon;
    uint16_t nx, ny;
    std::vector<double> s, z;      // 2nx + 1 abscissas, 2ny + 1 levels
    std::vector<uint32_t> nudos, ternas;   // of fine point iy (2nx + 1) + ix
    // earth-pressure laws acting on the storey: the pressure pushing from
    // the left face to the right (t/m2) at the levels zLey, linear between
    std::vector<std::vector<double>> zLey, pLey;
} mod_muro_t;

// One shear-wall panel: a leg of a used wall over one storey, meshed on a
// grid of nx x ny cells (two six-node triangles a cell) between its plan
// ends and the storey's two levels.  Its grid points (ix, iy), 0 <= ix <=
// 2nx, 0 <= iy <= 2ny, mid-side points included, lie at x1 + (x2 - x1)
// ix / 2nx in plan and z1 + (z2 - z1) iy / 2ny in height; the points of the
// bottom row (iy = 0) and the top row (iy = 2ny) are nodes of the building
// (nudosInf, nudosSup) and take their level's floor part as their in-plane
// triple.
typedef struct {
    uint16_t pantalla, lado;          // used wall (job order), leg
    uint16_t planta, indPlanta;       // job floor of the storey, floor of the wall
    double x1, y1, x2, y2, z1, z2;
    double espesor;                   // m
    double dx, dy;                    // from the leg's axis to its mid-plane
    double E, nu, PE;
    uint16_t nx, ny;
    uint32_t parteInf, parteSup;      // floor parts of the storey's two levels
    std::vector<uint32_t> nudosInf, nudosSup;   // 2nx + 1 each
    uint32_t registroInf, registroSup;          // the cut records of the global forces (0-based)
    double xRef, yRef;                // the point the cuts' forces are totalled about
    BOOL sobreVigas;                  // the wall stands on beams, not on the foundation
} mod_panel_t;

// The seismic block of a bar load, one group a direction (0 X, 1 Y): its
// vertical end forces times coef become a floor force in hypothesis hip1
// with eccentricity e1 and, when hip2 is not MOD_SIN_HIP, in hip2 with e2
// (e1 e2 < 0).  coef 0: no group.
#define MOD_SIN_HIP 0xFFFFu
typedef struct {
    double coef[2];
    uint16_t hip1[2], hip2[2];
    double e1[2], e2[2];
} mod_sismo_carga_t;

typedef struct {
    mod_destino_t destino;
    uint32_t elemento;          // index in pilares, barras, or the part's number
    uint16_t codigo;
    uint16_t hip;               // front hypothesis
    int8_t permanencia;         // 0..100
    double v[3];
    mod_sismo_carga_t sismo;    // a bar load's seismic block (static seismic codes)
    uint8_t origen;             // MOD_ORIGEN_*: what the load stands for, for the listing's sums
} mod_carga_t;

// What a load of the model stands for: a load drawn on the floors or on a
// column, wind and earthquake (0), an element's own weight, the floor's
// own weight included (1), the group's dead or live load over the slabs (2).
#define MOD_ORIGEN_CARGA 0
#define MOD_ORIGEN_PESO 1
#define MOD_ORIGEN_GRUPO 2

// The group's loads over one floor (level): the plan area of its slab
// panels, the dead load in the dead-load hypothesis and the live load in
// the live-load one (t/m2), and the part of the area on mesh slabs, whose
// share the slab model takes (through the slab hand-over).
typedef struct {
    uint16_t nivel, grupo;
    double area, areaLosas;     // m2
    double muertas, sobrecarga; // t/m2
    double pesoLosas;           // the own weight of its mesh slabs (t, self-weight hypothesis)
    uint16_t hipMuertas, hipSobrecarga;   // front hypotheses, MOD_SIN_HIP when the job has none
    uint16_t panyosTipo, panyosNervios;   // one-way panels weighed by their type's weight, by their ribs
} mod_cargas_planta_t;

// A floor load left to the slab model (it lies in a mesh slab and on no
// bar), or the group's dead or live load over a mesh slab ('G'): the slab
// hand-over writes it into its slab's load block.
typedef struct {
    uint16_t nivel;
    char clase;                 // 'S' surface, 'L' line, 'P' point
    uint32_t indice;            // place in the floor's list of its class
    uint16_t hip;               // front hypothesis
    double valor;               // 'G': the group's load over the slab (t/m2); indice the panel
    double x1, y1, x2, y2;      // 'L': the piece of the load that lies on the slab (plan)
} mod_carga_losa_t;

// A node of the slab hand-over that the model does not have: where a
// slab's edge crosses a grid line of its mesh over a beam, on the beam's
// axis.  PRULOS.TMP lists it under its temporary number (above every
// number of the model), CAMBNUD.TMP turns that into its negative number.
typedef struct {
    uint16_t grupo;             // floor group (0 the foundation)
    uint32_t viejo;             // temporary number
    int32_t nuevo;              // negative, group by group
    double x, y;                // plan point on the beam's axis
} mod_nudo_losa_t;

// One node line of a slab in PRULOS.TMP: a crossing of one of its edge
// ('E') or column ('P') contours with its grid, and the building node the
// slab shares there (a node of the model, a temporary number, or 0 where
// nothing of the building carries the edge: the slab's own node).
typedef struct {
    uint16_t grupo;
    const void *losa;           // the panel
    double x, y;                // the crossing, plan
    uint32_t nudo;
    double xNudo, yNudo;
    char c1, c2;                // restraints: vertical, rotations ('S' fixed)
} mod_cruce_losa_t;

typedef struct {
    uint16_t F;                          // static front hypotheses
    uint16_t hipPeso;                    // the self-weight hypothesis (the first of nature 1, else 0)
    std::vector<mod_numero_t> numeros;   // index N - 1
    std::vector<mod_pilar_t> pilares;
    std::vector<mod_barra_t> barras;
    std::vector<mod_panel_t> paneles;    // in used-wall, floor, leg order
    std::vector<mod_muro_t> muros;       // walls (muro) in job order, storey by storey
    uint32_t numCortes;                  // global force records: bottom and top of every used wall's floor
    std::vector<uint32_t> gdlFijos;      // DOF numbers, ascending
    std::vector<mod_carga_t> cargas;
    std::vector<mod_carga_losa_t> cargasLosa;   // the slab model's, in level and list order
    uint32_t numVarDinam;                // floor-part DOFs that receive mass (dynamic codes)
    std::vector<uint32_t> partesNivel;   // part number of each level
    struct datsismo_t *sismo;            // a copy of the job's seismic record (owned), or NULL
    uint8_t tipoFront;                   // 1 (modal-spectral) for a dynamic seismic code, else 0
    std::vector<mod_nudo_losa_t> nudosLosa;     // the slab hand-over's own nodes, by temporary number
    std::vector<mod_cruce_losa_t> crucesLosa;   // the slabs' node lines, slab by slab
    // The slab nodes of BARRLOSA.DAT's bars over all storeys: each group's
    // own ones (-1, -2, ... after the groups before) and those kept for
    // its further storeys.  The slab post-processing writes three values
    // of each (w, rx, ry; node b of storey p of a group of n own nodes at
    // n p + b - 1), so a hypothesis' block of its results holds three
    // times this many values (PARAMETR's block length).
    uint32_t nudosBarraLosa;
    // What the model made in a way of its own and the user should know
    // (a one-way panel without laid joists taken down to its beams), one
    // line each; listed with the model.
    std::vector<std::string> avisos;
    std::vector<mod_cargas_planta_t> cargasPlanta;   // every floor above the foundation, by level
} modelo_t;

// Resultant of a hypothesis' loads in global axes (t); gravity is -Z.
typedef struct {
    double fx, fy, fz;
} mod_suma_t;

/* ---------------------------------------------------------------- generation */

// The model of the job over its floor groups: plantas[g] is group g's floor
// group (g = 0 the foundation, NULL when it has none).  NULL after the
// refusals, each a line in *errores when given.
modelo_t *mod_genera(const obra_t *obra, struct planta_uni_t *const *plantas, std::string *errores);
void mod_libera(modelo_t *m);

// The own weight per m2 of a mesh slab panel (t/m2), which the slab
// hand-over gives the slab model as the slab's own surface load in the
// self-weight hypothesis: a solid slab (on ground too) and a drop panel
// their concrete over their depth; a waffle its topping plus, below it, the
// ribs (widths pa_nervios over the spacings pa_reticula, the square where
// two ribs cross once).  0 for any other panel.
double mod_peso_propio_losa(const struct panyo_t *pa);
// Whether a drop panel lies inside its waffle's outline (a point inside the
// drop panel, inside the waffle and none of its holes), so that the waffle's
// area holds the drop panel's.
bool mod_abaco_dentro_del_reticular(struct panyo_t *ab);
// The slab's own surface load in the hand-over (t/m2, self-weight
// hypothesis): mod_peso_propio_losa, less the waffle's for a drop panel its
// waffle's outline holds (the slab model spreads each slab's load over its
// whole outline, so that area carries the waffle's load already).
double mod_carga_propia_losa(struct panyo_t *pa);

/* ---------------------------------------------------------------- queries */

inline uint32_t mod_gdl(uint32_t numero, unsigned k) { return 3u * (numero - 1u) + k; }
uint32_t mod_num_var(const modelo_t *m);
// The own weight of a shear-wall panel, PE t L H (t).
double mod_peso_panel(const mod_panel_t *e);
// The own weight of a wall's storey, PE t L H (t).
double mod_peso_muro(const mod_muro_t *e);
// A wall's storey: its fine point (ix, iy) on the axis, the node and triple
// numbers there, its triangles, the pressure of law k at level z, and the
// three vertex pressures of triangle t along the triangle's own normal
// ((P2 - P1) x (P3 - P1)), as the element's pressure load takes them.
uint32_t mod_muro_num_triangulos(const mod_muro_t *e);
void mod_muro_punto(const mod_muro_t *e, unsigned ix, unsigned iy, double *x, double *y, double *z);
void mod_muro_numeros(const mod_muro_t *e, unsigned ix, unsigned iy, uint32_t *nudo, uint32_t *terna);
double mod_muro_presion(const mod_muro_t *e, uint32_t k, double z);
void mod_muro_presiones_triangulo(const mod_muro_t *e, uint32_t k, uint32_t t, double p[3]);
// The resultant of law k over the storey (t), along the push from the left
// face to the right.
double mod_muro_empuje(const mod_muro_t *e, uint32_t k);
// The grid points (ix, iy) of the six nodes of triangle t of a grid nx
// cells wide (a shear-wall panel's or a wall's).
void mod_malla_triangulo(uint32_t nx, uint32_t t, unsigned ix[6], unsigned iy[6]);
// Sum of the loads of front hypothesis hip.
mod_suma_t mod_suma_cargas(const modelo_t *m, uint16_t hip);
// The vertical loads of front hypothesis hip at a level (t, downward
// positive), by origin (MOD_ORIGEN_*), as the loads' places give their
// levels (a column's own weight half at each end).
double mod_carga_vertical_nivel(const modelo_t *m, uint16_t hip, uint16_t nivel, uint8_t origen);
// The permanent vertical load of the model (t, downward positive) with
// each load weighed by its permanence, and the masses that gives (t s2/m).
double mod_carga_permanente(const modelo_t *m);
// The level of every beam bar and column end's weight, lumped at the
// floors as the seismic forces take it (t, downward positive).
double mod_peso_nivel(const modelo_t *m, uint16_t nivel);

/* ---------------------------------------------------------------- listing */

// Nodes, parts, elements, loads per hypothesis and their sums per
// hypothesis and direction; then, floor by floor and hypothesis by
// hypothesis, the slab area, the group's load, the own weight, the loads
// drawn and their sum, and each hypothesis' total (the base reaction the
// solver must give), CRLF lines.
BOOL mod_listado(const modelo_t *m, FILE *f);
