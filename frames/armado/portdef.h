// portdef.h - the constants and kinds shared by the beam frame records.
//
// Frame geometry is in developed coordinates, metres: dl (x) along the beam
// line, dt (y) across it, dz (z) vertical.  Detailing lengths are rounded
// to multiples of PORT_PREC; lengths compare within PORT_TOL; PORT_INFINITO
// stands for no limit (an empty band is lower +PORT_INFINITO, upper
// -PORT_INFINITO).  USHRT_MAX means none for indices of nodes, spans and
// diameters.
#pragma once

#include <climits>
#include <cmath>

#define PORT_PREC 0.0005        // rounding step of detailing lengths (m)
#define PORT_TOL 0.00005        // length tolerance (m)
#define PORT_INFINITO 1e50      // no limit

#define PORT_IGUALES(a, b) (std::fabs((a) - (b)) <= PORT_TOL)

// Section form of a stored span (tramo.tipoViga): the only one there is.
#define VIG_TNORMAL 1

// Span kinds (tr_tramo_t.tipo, tramo.tipoVigaEx), 0 to 5.
#define vig_TRAMO_0 0
#define vig_CAB_COLABORANTE 1    // collaborating head in the flange fields
#define vig_TRAMO_2 2
#define vig_TRAMO_3 3
#define vig_CELOSIA 4            // lattice-girder span
#define vig_PRETENSADA 5         // prestressed heel
#define VIG_NUM_TIPOS_TRAMO 6

// Section kinds of a working span.
#define sec_RECTANGULAR 0
#define sec_T 1                  // flanges flush with the top of the web
#define sec_T_INVERTIDA 2        // flanges flush with the bottom

// Node kinds.
#define NUD_PILAR 1
#define NUD_BROCHAL 2

// Where a column stands across the beam.
#define POS_CENTRO 0             // centred
#define POS_CENDER 6             // flush at the faces towards the frame's end
#define POS_CENIZQ 8             // flush at the faces towards the frame's origin

// Column piece kinds.
#define pil_RECT 0
#define pil_CIRC 1
// Column kinds at a node, and the piece indices.
#define pil_NACE 0
#define pil_MUERE 1
#define pil_CONTINUA 2
#define pil_ABAJO 0
#define pil_ARRIBA 1

// Bar kinds of every frame reinforcement record.
#define BARRA_POS 1
#define BARRA_NEG 2
#define BARRA_MONTAJE 3
#define BARRA_ESTR 4
#define BARRA_ALMA 5

// Prestressed heel adjustment.
#define vig_AJUSTE_CENTRO 1

// Rounding to PORT_PREC: floor(v / PORT_PREC + 0.5 + 1e-7) * PORT_PREC.
inline double port_redondea(double v) { return std::floor(v / PORT_PREC + 0.5 + 1e-7) * PORT_PREC; }
