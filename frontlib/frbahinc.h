// frbahinc.h - the horizontal bar of the element files (kind FR_BAHORZINC,
// code 0xFE01, 9 variables): a beam of a floor, possibly on a bearing strip
// with a subgrade modulus (frbah_).
//
// Variables: 0 w, 1 rx, 2 ry of the origin node, 3..5 the same of the
// extremity node, 6 ux, 7 uy, 8 rz of the floor part.  The bending and
// torsion of elbahinc.h give the 6 x 6 block of the nodes; the floor gets
// no stiffness, only the masses and the static seismic forces of the loads.
//
// Record in the file, after the type code (version 109 as written):
//
//   char tipo 'G' | 'R' | 'L' (rectangle in a slab)
//   [u8 ficticia]                         version >= 103
//   12 doubles xorg yorg zorg dxorg dyorg dzorg xext .. dzext
//   4 doubles E nu factRigidez factTor
//   char def_a_cort 'S' | 'N' | 'T'   2 doubles EmpOrg EmpExt
//   char aplicar_empotramientos_a_matriz_rigidez 'S' | 'N'
//   section 'R', 'L': b h | 'G': I J Av, [contour] from version 101
//   3 doubles modulo_balasto ancho_izq_viga_flotante ancho_der_viga_flotante
//
// Loads: u16 code, its values, then the seismic block
//   0x101 q | 0x102 q x1 x2 strip | 0x103 / 0x104 q x1 x2 triangles rising
//   to the right / left | 0x105 P x | 0x106 / 0x107 P mx my on a node
//   seismic: double coefRedistribucion; per direction X, Y: u16 hipSismo1
//   (0xFFFF: none, the group ends), u16 hipSismo2 (0xFFFF: none), [2 doubles
//   excentSismo1 excentSismo2 with hipSismo2], double coefSismo
// fr_carga_t keeps the load's values, then coefRedistribucion, coefSismo,
// excentSismo1, excentSismo2 of X and of Y (n + 7 doubles), and hipSismo1,
// hipSismo2 of X and of Y in enteros (0xFFFF: none).
//
// 'T' carries the loads as on a simply supported beam; the end torques of
// such a bar follow equilibrium (elbahinc.h says how the suite's differed).
//
// Records: bahorzinc_t owns its contour ('G').  Checks go through FR_ASERTO.
//
// Departures:
//   - 'N' (no shear deformation): the suite reported it as an assertion and
//     went on as 'S'; here the stiffness, the loads and the field along the
//     bar are those without shear strain (the kernels' limit as G.Av grows,
//     see frbahinc.cpp), and frbah_rigideces gives GAv 0, so that slab jobs
//     run with MINDLIN_NO solve;
//   - an unknown load code is an internal error through frestric (strict
//     mode ends the step naming the element; otherwise the record's other
//     loads stay unread);
//   - the writer refuses a generic bar without a contour and seismic data
//     its reader would report.
// The compact copy is frbah_copia_compacta, which the frame of the element
// files calls for every load when its reader is asked for one.
#pragma once

#include <cstdint>

#include "cont2d.h"
#include "frtipos.h"

typedef struct bahorzinc_t {
    char tipo;
    uint16_t ficticia;
    double xorg, yorg, zorg, dxorg, dyorg, dzorg;
    double xext, yext, zext, dxext, dyext, dzext;
    double E, nu, factRigidez, factTor;
    char def_a_cort;
    char aplicar_empotramientos_a_matriz_rigidez;
    double EmpOrg, EmpExt;
    double b, h;
    double I, J, Av;
    Cnt2D *seccion;   // 'G' only
    double modulo_balasto, ancho_izq_viga_flotante, ancho_der_viga_flotante;
    double longitud, cos, sen;
} bahorzinc_t;

// Indices of the seismic block in fr_carga_t.valores, after the n values.
#define FRBAH_COEF_REDISTRIBUCION 0
#define FRBAH_COEF_SISMO_X 1
#define FRBAH_EXCENT1_X 2
#define FRBAH_EXCENT2_X 3
#define FRBAH_COEF_SISMO_Y 4
#define FRBAH_EXCENT1_Y 5
#define FRBAH_EXCENT2_Y 6
#define FRBAH_SIN_HIP 0xFFFF

// ---- the kind's hooks (frtipos.h)
BOOL frbah_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
void frbah_calcula(const void *registro, const fr_contexto_elem_t *ctx);
BOOL frbah_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frbah_aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx);
BOOL frbah_graba(fr_buffer_t *buf, const void *registro);
BOOL frbah_graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga);
int32_t frbah_tam_fichero(const void *registro);
int32_t frbah_tam_carga(const void *registro, const fr_carga_t *carga);
BOOL frbah_comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas);
void frbah_libera(void *registro);
void frbah_copia(void *destino, const void *origen);
void frbah_desplaza(void *registro, double dx, double dy, double dz);

// ---- passing over a bar of another program's file
// A bar record positioned after its type code: the force-point block, which
// must be there in general form with one use a storey of the group
// (num_plantas_grupo), and the body, read and checked by frbah_lee
// (version >= 103); nothing is kept.  Then its load list, checked by
// frbah_lee_carga (anadin: the loads carry their permanence byte).  In
// strict mode a failed check ends the step; otherwise FALSO.
BOOL fr_salta_barra_horz(fr_buffer_t *buf, uint16_t num_plantas_grupo, uint16_t version);
BOOL fr_salta_cargas_barra_horz(uint16_t numhip, BOOL anadin, fr_buffer_t *buf);

// ---- writing a bar from the programs that build the model
// The record from its values: dzorg = dzext = 0, zorg = zext = z, no
// generic section.  modulo_balasto must be >= 0 and, when > 0, the two
// floating widths must add up to more than 0 (FALSO otherwise, reported).
BOOL fr_barra_horz(bahorzinc_t *barra, char tipo, double xorg, double yorg, double dxorg, double dyorg, double xext,
                   double yext, double dxext, double dyext, double z, double E, double nu, double factRigidez,
                   double factTor, char def_a_cort, double EmpOrg, double EmpExt, char aplicar, double b, double h,
                   double modulo_balasto, double ancho_izq, double ancho_der);
// A slab strip: tipo 'L', not fictitious, both floating widths b / 4.
BOOL fr_barra_losa(bahorzinc_t *barra, double xorg, double yorg, double dxorg, double dyorg, double xext, double yext,
                   double dxext, double dyext, double z, double E, double nu, double factRigidez, double factTor,
                   char def_a_cort, double EmpOrg, double EmpExt, char aplicar, double b, double h,
                   double modulo_balasto);
// The element's type and force-point header, advancing the force counters
// (velkfrnt.h).  With no points pos_rel_esf must be NULL and only the type
// and the count 0 are written.  Otherwise, with n = points x esf_por_punto:
// [i32 0x7FFFFFFF and one double a point when pos_rel_esf is given], i32
// the counter's total before, u16 esfuerzos_en_General, u16 the uses; an
// element outside sub-structures counts its n in the general pair (general
// form, one use), one of a sub-structure n x its uses in the general pair
// when its forces are general, else n in the sub-structure pair.  Answers
// the position written (0 without points), or -1 when refused (reported).
int32_t fr_graba_cabecera_elem(fr_buffer_t *buf, uint16_t tipo, uint16_t num_puntos_esf, const double *pos_rel_esf,
                               uint16_t esf_por_punto, BOOL en_SST, BOOL esfuerzos_en_General,
                               uint16_t num_usos_elemento);
// The header (code 0xFE01, 5 forces a point) and the body, in frbah_graba's
// bytes, after checking the body as its reader does (FALSO, reported).
BOOL fr_graba_barra_horz(const bahorzinc_t *barra, uint16_t num_puntos_esf, const double *pos_rel_esf, fr_buffer_t *buf,
                         BOOL en_SST, BOOL esfuerzos_en_General, uint16_t num_usos_elemento);
// fr_barra_losa into a local record, then fr_graba_barra_horz.
BOOL fr_graba_barra_losa(fr_buffer_t *buf, uint16_t num_puntos_esf, const double *pos_rel_esf, double xorg, double yorg,
                         double dxorg, double dyorg, double xext, double yext, double dxext, double dyext, double z,
                         double E, double nu, double factRigidez, double factTor, char def_a_cort, double EmpOrg,
                         double EmpExt, char aplicar, double b, double h, double modulo_balasto, BOOL en_SST,
                         BOOL esfuerzos_en_General, uint16_t num_usos_elemento);
// The load list of the element being written: fr_inicio_cargas keeps a u16
// place for the count, each load counts itself, fr_fin_cargas fills the
// count in.  The list must stay in the buffer's write block until then.
// coefPerm NULL: the file carries no masses (no permanence byte); else
// floor(coefPerm x 100 + 0.5) must lie in 0..100.  The node loads 0x106
// (origin) and 0x107 (end) need one of their three values not 0; the
// simple forms carry no seismic data.  FALSO, reported, writes nothing.
void fr_inicio_cargas(fr_buffer_t *buf);
BOOL fr_graba_cabecera_carga(fr_buffer_t *buf, uint16_t tipo, uint16_t hip, const double *coefPerm);
BOOL fr_graba_carga_origen_simple(fr_buffer_t *buf, uint16_t hip, const double *coefPerm, double carga, double momx,
                                  double momy);
BOOL fr_graba_carga_extremo_simple(fr_buffer_t *buf, uint16_t hip, const double *coefPerm, double carga, double momx,
                                   double momy);
void fr_fin_cargas(fr_buffer_t *buf);

// ---- a bar body held in memory, from its force-point count on, moved up
// by dz for the next storey of a group: with force points, a use after the
// first advances its first force position by points x 5 (the first use
// finds the group's uses, num_plantas_grupo, and leaves 1; later ones find
// 1); the forces must be general.  zorg must lie strictly within
// (-1000, 1000) and zext equal it.  FALSO, reported and the body left as
// it was, when a check fails or the body is shorter than its fields.
BOOL fr_suma_cota_barra_horz(unsigned char *cuerpo, size_t tam, BOOL primer_uso, uint16_t num_plantas_grupo, double dz);

// ---- the bar
double frbah_emp_org(const bahorzinc_t *barra);   // the origin fixity of the stiffness
double frbah_emp_ext(const bahorzinc_t *barra);
void frbah_estif(const bahorzinc_t *barra, double *estif);   // 45 values, the floor's rows 0
// The bending and shear stiffnesses E.I and G.Av its stiffness is made of.
void frbah_rigideces(const bahorzinc_t *barra, double *EI, double *GAv);
// The compact form of a load; FALSO for the nodal loads, never written back.
BOOL frbah_copia_compacta(fr_buffer_t *buf, const fr_carga_t *carga);
// The values at x along a bar on its support ('S', subgrade modulus above
// 1e-6) from the element's own solution: the unloaded beam and twisted bar
// with the ends at the node values u (w, rx, ry of the origin node, then of
// the extremity's) plus each span load of hypothesis hip with the ends
// held.  v: shear, bending moment, torque about the axis, deflection and
// slope of the axis, with the signs of the values of a bar without support.
// FALSO (v untouched) for any other bar.
BOOL frbah_campo(const bahorzinc_t *barra, const double u[6], const fr_carga_t *cargas, uint32_t num_cargas,
                 uint16_t hip, double x, double v[5]);
