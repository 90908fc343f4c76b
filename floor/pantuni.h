// pantuni.h - shear walls of one-way floors: the record of a job shear wall
// standing on a floor group, in the floor's list `pantallas`.
//
//   pantalla_uni_t
//     contornos[ncontornos]  regions (owned points); 0 the outer boundary, the rest holes
//     pilares[npilares]      its shear-wall parts, also in the floor's column list
//     vigas[nvigas]          its VPIL_PANTALLA beams, owned by the floor's beam list
//     datos[ndatos]          16-bit values of the generator, owned
//
// Each array is NULL when its count is 0, save the value array, allocated
// with its count.  A floor copy's records share the column records of the
// source floor: paun_libera frees them only when asked to.
#pragma once

#include <cstdint>
#include "listas.h"
#include "punto.h"

struct bigpilar_t;
struct viga_t;
struct apoyo_t;
struct planta_uni_t;

typedef struct pantalla_uni_t {
    int16_t ncontornos;
    int16_t npilares;
    int16_t nvigas;
    lista_t **contornos;
    struct bigpilar_t **pilares;
    struct viga_t **vigas;
    int16_t ndatos;
    uint16_t *datos;
} pantalla_uni_t;

// New record for a floor copy: contours and values copied, columns shared,
// each beam the element of correspondencia at the beam's place in base.
pantalla_uni_t *paun_copia(const pantalla_uni_t *pantalla, const lista_t *base, const lista_t *correspondencia);
void paun_libera(pantalla_uni_t *paun, BOOL conPilares);
pantalla_uni_t *paun_pantalla_de_viga(const struct viga_t *vi, const lista_t *pantallas, int32_t *i);
pantalla_uni_t *paun_pantalla_de_pilar(const struct bigpilar_t *bp, struct planta_uni_t *pl, int32_t *i);
struct bigpilar_t *paun_primer_pilar(const pantalla_uni_t *paun);
lista_t **paun_contornos(const pantalla_uni_t *paun, int16_t *ncontornos);
lista_t **paun_contornos_bas(const pantalla_uni_t *paun, int16_t *n);
struct viga_t **paun_vigas(const pantalla_uni_t *paun, int16_t *nvigas);
double paun_area(const pantalla_uni_t *paun);                     // minus the sum of the signed areas
BOOL paun_punto_dentro(const punto_t *p, const pantalla_uni_t *paun);
BOOL paun_hay_pantallas_en_grupo(uint16_t n, uint16_t ngrupo);
// Where a beam from p1 towards p2 meets the wall's contour (p1 when it
// misses it), into punto.
void paun_punto_borde(const pantalla_uni_t *paun, void *sin_uso, const struct apoyo_t *ap, const punto_t *p1,
                      const punto_t *p2, struct planta_uni_t *pl, BOOL alMedio, BOOL conHuecos, punto_t *punto);
