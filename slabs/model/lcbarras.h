// lcbarras.h - one slab bar of a patch written to the mesh's BARRAS file,
// with the loads of its nodes moved into it: every node's load ends in
// exactly one bar (lc_NudosMetidos: 'M' half given, 'S' all), entered as
// minus its value.
//
// Bar record (little-endian, no padding; node numbers counted from the
// mesh's first slab node s_numNudosCont[0][1]; H static hypotheses):
//    char HoV                      'H' or 'V'
//    u16  num_nudos_anteriores     0, 1 or 2 joint groups
//    [i32 indnudo_borde, f64 distance, then per group i32 ant, i32 des,
//     f64 dist_ant, f64 dist_des]  the far joint first when there are two
//    i32 node 1, i32 node 2
//    f64 x H origin loads, f64 x H end loads
//    i32 nudo_un_tercio            0: no intermediate nodes
//    [i32 nudo_dos_tercios, f64 x H one-third loads, f64 x H two-thirds]
//    f64 width, depth, subgrade modulus, slab value (desnivel)
//    f64 L (at least 0.001), coefRigidez, CoefEmp origin, CoefEmp end
//    char cambiar_extremos         'S' when an end carries an offset
//    [4 f64 offsets dx1 dy1 dx2 dy2, 4 f64 the same after the embedding]
// A patch's records are followed by the char 'S'.
//
// An offset pointing along the bar (into the support at the origin, out of
// it at the end) lengthens the bar by up to 0.125 x (CoefEmp / 2 + 0.5) of
// it and shortens the offset alike.  coefRigidez is 0.5 on waffle slabs
// ('R', 'A') and 1 on solid ones ('L'), times 0.01 when both ends carry an
// offset.
//
// Departure: the checks (a node kind, an intermediate node that carries a
// general number or a group or whose load is already given, a side node
// reached a third time, a bar not along its mesh axis, a zero length, a
// slab kind) are refusals naming the nodes (exit 4), not assertions.
#pragma once

#include <cstdint>
#include <cstdio>

typedef struct lc_junta_barra_t {
    uint16_t num;            // joint groups, 0 to 2
    uint32_t indnudo_borde;  // the element before the bar's start (absolute)
    double distancia;
    struct {
        uint32_t ant, des;   // absolute
        double dist_ant, dist_des;
    } grupo[2];              // [0] the far joint when num is 2, else the near one
} lc_junta_barra_t;

// Nodes absolute, 0 for an absent intermediate one; junta NULL: none.
void lc_graba_barra(uint32_t t, uint32_t o, uint32_t nudo_un_tercio, uint32_t nudo_dos_tercios, uint32_t nudo_a_origen,
                    uint32_t primer_nudo_a_un_tercio, uint32_t segundo_nudo_a_un_tercio,
                    uint32_t primer_nudo_a_dos_tercios, uint32_t segundo_nudo_a_dos_tercios, uint32_t nudo_a_extremo,
                    char HoV, double ancho, double canto, double balasto, double desnivel, char tipoLosa,
                    const lc_junta_barra_t *junta, FILE *fichero);
