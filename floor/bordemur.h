// bordemur.h - merging one horizontal segment into a wall border line.
//
// A border line (puntosBorde) is a lista_t of owned punto_t taken two by
// two: pair (a, b) is a segment from a.x to b.x (a.x < b.x) at the level
// a.y = b.y; pairs are sorted by x and do not overlap:
//
//   puntosBorde:  a1 b1 a2 b2 ...     a1.x < b1.x <= a2.x < b2.x ...
//
// Merging keeps, at every abscissa, the strongest level: the highest when
// the line is built from the beams' top faces (usarCaraInferior 0), the
// lowest when from their bottom faces (1).  Abscissas and levels compare
// within 0.00005.  Every point handed in ends in the line or is freed.
//
// The border line of a job wall at one floor is built from the wall's
// chain there (contmur.h): every support and piece of the chain adds the
// segment it occupies along the wall at the chosen face of the floor's
// beams, and the two ends are trimmed at end columns and walls.  Wall axes:
// with (c, s) the unit direction of the chain from org to ext, a plan point
// (x, y) turns into x' = c x + s y, y' = -s x + c y; x' is the abscissa of
// a border point and its y the absolute level (floor level plus the beam's
// level).  Every point of the wall's line has the same y' (yMuroGirado).
//
// Continuity flags of the ends of a line (16-bit booleans, 1 unless the
// end is at a column or another wall): comes from below is 0 when that
// element starts in the floor's group, goes on above is 0 when it ends in
// it.
//
// A finished line has an even count, at least two points, and each pair
// starts where the previous one ends; a gap stops the program with #1481#
// (wall text, x, y of the end of one pair and of the start of the next, in
// plan, and the floor's name), a column inside the wall that reaches one
// of its ends with #1480# (the wall's end points), both with exit code 4.
//
// Interior elements of one storey panel (the elevation contour of one
// storey, alzmur.h): interior_muro_t records in a lista_t, one a column
// standing inside the wall or a wall crossing it.  The six side levels
// start at DBL_MAX (not set), are set once each and serve columns only.
//
// Reading of the walk: the start support of every piece of the chain is
// added, not only that of each beam's first piece, so that a column inside
// one wall beam gets its sides from the pieces on both of its faces (for
// the line the second visit of a support changes nothing).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct obra_t;
struct trozo_viga_t;
struct viga_t;
typedef struct planta_uni_t planta_uni_t;

#define INT_MURO_PILAR 1
#define INT_MURO_CRUCE 2

typedef struct interior_muro_t {
    int32_t tipo_interior_muro;   // INT_MURO_PILAR, INT_MURO_CRUCE
    uint16_t elementoInterior;    // column-line number; 0 for a crossing wall
    double xIzq, xDer;            // abscissas of its faces (equal for a crossing wall)
    double zInf, zSup;            // bottom and top inside the panel
    double zSupVigaInfIzq, zSupVigaInfDer;   // top of the lower floor's wall beam beside it
    double zSupVigaSupIzq, zSupVigaSupDer;   // top of the upper floor's wall beam beside it
    double zInfVigaInfIzq, zInfVigaInfDer;   // level of its points at the lower floor
} interior_muro_t;

// Merges segment p-q (two owned points at one level, in any order; the
// left one first where they are split) into the line.  Top-level calls
// pass profundidad 0.
void contmur_inserta_tramo_borde(punto_t *p, punto_t *q, lista_t *puntosBorde, BOOL usarCaraInferior,
                                 int profundidad);
// The case 0..12 of the new segment [xi, xd] at level y against the
// existing [xp, xq] at ypq, xs the start of the next segment; *nivel 0 same
// level, 1 the new one stronger, -1 weaker.  -1 for no case.
int contmur_relacion_tramos(double xi, double xd, double y, double xp, double xq, double xs, double ypq,
                            BOOL usarCaraInferior, int32_t *nivel);

/* ---------------------------------------------------------------- border lines at a floor */

// Turns p into wall axes in place.
void contmur_gira_punto(punto_t *p, double c, double s);
// Absolute top and bottom of vi at floor npl of pl's group; a cantilever
// ending free beside beams meeting it out of line takes their extremes.
void contmur_cotas_viga(struct viga_t *vi, planta_uni_t *pl, uint16_t npl, struct obra_t *obra, double *zSup,
                        double *zInf);
// The extent along the axis ejeO-ejeE of the beams of vigas (but
// viExcluida) that cross it; bordes[0], bordes[1] get new points (both NULL
// when none).  The two flags (both or neither; without them nGrupo is
// USHRT_MAX): the crossing walls start, end in group nGrupo.
void contmur_bordes_vigas_que_cruzan(const punto_t *ejeO, const punto_t *ejeE, double cose, double seno,
                                     const lista_t *vigas, const struct viga_t *viExcluida, double maxRelacionAncho,
                                     struct obra_t *obra, punto_t *bordes[2], BOOL recortar, uint16_t nGrupo,
                                     BOOL *apoyoEnMuroNaceEnGrupo, BOOL *apoyoEnMuroMuereEnGrupo);
// The extent in wall axes of support ap of piece trv (ap NULL: the piece):
// sup, inf at the beam's top and bottom; with a column also the inner
// extent supInt, infInt.  sentido 1: the piece travelled origin first.
void contmur_extension_apoyo(struct apoyo_t *ap, struct trozo_viga_t *trv, BOOL sentido, BOOL soloMuros,
                             planta_uni_t *pl, uint16_t npl, struct obra_t *obra, double angulo, double cose,
                             double seno, const punto_t *org, const punto_t *ext, punto_t sup[2], punto_t inf[2],
                             punto_t supInt[2], punto_t infInt[2], double yMuroGirado, BOOL *apoyoPilarOMuro,
                             BOOL *apoyoNaceEnGrupo, BOOL *apoyoMuereEnGrupo);
// Adds the segment of support ap of piece trv (or of the piece, ap NULL).
void contmur_anyade_borde_apoyo(struct apoyo_t *ap, struct trozo_viga_t *trv, BOOL sentido, BOOL usarCaraInferior,
                                lista_t *puntosBorde, BOOL contornoDeUnaPlanta, BOOL obteniendoInferiorMuro,
                                BOOL esExtremoMuro, lista_t *interioresPilares, lista_t *interioresCruces,
                                planta_uni_t *pl, uint16_t npl, BOOL esUltimaPlantaMuro, struct obra_t *obra,
                                double yMuroGirado, double angulo, double cose, double seno, const punto_t *org,
                                const punto_t *ext);
// Trims the left (izquierda) or right end of the line at end support ap.
void contmur_descuenta_extremo(BOOL descontar, struct apoyo_t *ap, struct trozo_viga_t *trv, BOOL sentido,
                               BOOL usarCaraInferior, lista_t *puntosBorde, planta_uni_t *pl, uint16_t npl,
                               struct obra_t *obra, uint16_t gpiMuro, uint16_t gpfMuro, double angulo, double cose,
                               double seno, const punto_t *org, const punto_t *ext, BOOL izquierda,
                               double yMuroGirado, uint16_t *viene, uint16_t *sigue);
// New border line of the wall whose chain on floor npl of pl is vigasMuro
// (primerAp .. ultimoAp).  cose, seno in/out (both 0 on the first call);
// origenMuro the chain's first support point at the first floor of the
// range; izqSinDescontar, derSinDescontar (both or neither may be NULL)
// the line's first and last abscissa before trimming.
lista_t *contmur_puntos_borde_planta(lista_t *vigasMuro, planta_uni_t *pl, BOOL usarCaraInferior,
                                     struct apoyo_t *primerAp, struct apoyo_t *ultimoAp, uint16_t npl,
                                     BOOL esUltimaPlantaMuro, BOOL contornoDeUnaPlanta, lista_t *interioresPilares,
                                     lista_t *interioresCruces, BOOL descontarExtremosEnPilarOMuro,
                                     BOOL obteniendoInferiorMuro, uint16_t *izqViene, uint16_t *izqSigue,
                                     uint16_t *derViene, uint16_t *derSigue, double *izqSinDescontar,
                                     double *derSinDescontar, double *cose, double *seno, const punto_t *origenMuro,
                                     struct obra_t *obra);

/* ---------------------------------------------------------------- interior elements */

// Makes or merges the record of the element at support ap between pIzq
// and pDer (one level), z the level of the beam's top face.
void contmur_anyade_interior(const punto_t *pIzq, const punto_t *pDer, struct apoyo_t *ap, lista_t *interiores,
                             BOOL obteniendoInferiorMuro, BOOL esDeVigaIzquierda, double z);
// Level of a border line at x; at a step the lower (tomarMenor) or higher.
double contmur_cota_borde_en_x(double x, const lista_t *puntosBorde, BOOL tomarMenor);
// Finishes the records of lista against the panel's bottom line, moves them
// into interiores and destroys lista.
void contmur_completa_interiores(BOOL columnas, lista_t *lista, const lista_t *bordeInferior, lista_t *interiores);
// New list of the record's four corners: (xDer, zInf), (xIzq, zInf), (xIzq, zSup), (xDer, zSup).
lista_t *contmur_rectangulo_interior(const interior_muro_t *int_muro);
