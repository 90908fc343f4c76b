// denvest.h - stations and sign zones of the force envelopes of one alignment.
//
// After a calculation every analysis bar and every piece of an alignment
// inside a support has an envelope record (fpe.h: "barra.pes" by analysis
// bar, "entrebar.pes" by support piece): 31 maxima and 31 minima, values
// 0..14 the shear at the piece's 15 stations, 15..29 the bending moment at
// them, 30 the torsion of the piece.
//
// The station set turns the records of one alignment into 15 stations a
// piece carrying six families, and finds in each family the zones where it
// keeps its sign, with their extremes and the extremes of the alignment:
//
//   f  name  value at station i        sense
//   0  M-    -m[15 + i] K              positive
//   1  M+    -M[15 + i] K              negative
//   2  Q-     m[i] K                   negative
//   3  Q+     M[i] K                   positive
//   4  T-     m[30] K                  negative
//   5  T+     M[30] K                  positive
//
// (M maxima, m minima, K 9.81 in the SI unit system, else 1.)  Stations are
// numbered from 1; station s lies on piece (s - 1) / 15 + 1.  The alignment
// is unfolded onto one straight line through its start point, and the
// abscissa of a station is its x on that line.
//
// One station set exists (module state), for one alignment at a time.
// Station indices are 32-bit: a joist alignment of n spans has 2n + 1
// pieces, 15 stations each.
//
// Departure, a fault mended: the record numbers an alignment names are
// checked against the records the force files hold before one is read.  An
// alignment naming a record beyond a file (a floor edited after the
// calculation, or short files) gets no stations, denv_calcula_estaciones
// answers FALSO and denv_no_coincide CIERTO, where the read would stop the
// program.
#pragma once

#include <cstdint>
#include <vector>

#include "plat_base.h"
#include "punto.h"

struct aliviga_t;
struct ali_forj_t;

#define DENV_FAMILIAS 6
#define DENV_M_MENOS 0
#define DENV_M_MAS 1
#define DENV_Q_MENOS 2
#define DENV_Q_MAS 3
#define DENV_T_MENOS 4
#define DENV_T_MAS 5
#define DENV_ESTACIONES_TRAMO 15

struct denv_zona_t {
    int32_t primera;            // first station
    int32_t ultima;             // last station
    double x_inicio;            // abscissa where the family leaves zero
    double x_fin;               // abscissa where it returns to zero
    double extremo;             // largest of a positive family, smallest of a negative one
    int32_t estacion_extremo;   // station of the extreme
};

struct denv_estaciones_t {
    // Pieces, filled for the envelope view only.
    int32_t numInt;
    std::vector<double> xs, ys;      // cosine and sine of each piece
    std::vector<int16_t> apoyo;      // 1 support piece, 0 bar piece
    std::vector<punto_t> ejes;       // axis point of each station
    // Stations.
    int32_t num_estaciones;
    std::vector<float> abscisa;
    std::vector<float> valores[DENV_FAMILIAS];
    // Zones in the order in which they closed, and the extremes of the alignment.
    std::vector<denv_zona_t *> zonas[DENV_FAMILIAS];
    float extremos[DENV_FAMILIAS];
};

// The station set (read only outside this module).
const denv_estaciones_t *denv_estaciones(void);

// Resets the zones and builds the stations of a beam alignment or of a joist
// or hollow-core alignment (exactly one given).  FALSO for a beam alignment
// without calculated data, or for an alignment whose records lie beyond the
// force files (denv_no_coincide).  The force files must be open.  hoja:
// built for the envelope sheet (a shear zone closed at a support piece ends
// at the previous station's abscissa, not at 0).
BOOL denv_calcula_estaciones(const aliviga_t *alvi, const ali_forj_t *ali, BOOL hoja = FALSO);
// Whether the last alignment built named records beyond the force files.
BOOL denv_no_coincide(void);

// The builders: the number of pieces, or -1 when a record lies beyond its file.
int32_t denv_estaciones_aliviga(const aliviga_t *alvi, BOOL hoja = FALSO);
int32_t denv_estaciones_ali_forj(const ali_forj_t *ali);
// Appends one piece's direction, support flag and 15 axis points.
void denv_estaciones_tramo(double coseno, double seno, BOOL apoyo, const punto_t *inicio, const punto_t *fin);
// Appends the 15 stations of the record just read (fpeMaximos, fpeMinimos)
// between abscissae xa and xb, and advances the six zone machines.
void denv_agrega_estaciones(double xa, double xb, BOOL apoyo, BOOL hoja);
// Closes the zones still open at abscissa x, the last of the alignment.
void denv_cierra_zonas(double x);
void denv_inicia_zonas(void);
void denv_libera_estaciones(void);
float denv_valor(int32_t estacion, int familia);
// Unfolds point p of a piece with direction angle: p + desplazamiento turned
// by -angulo about *ultimo; *ultimo becomes the result and desplazamiento
// the result less p.  Answers the unfolded point.
punto_t denv_desdobla_punto(const punto_t *p, double angulo, punto_t *ultimo, punto_t *desplazamiento);
