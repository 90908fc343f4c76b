// volumen.h - the solid of one element as plane faces (Volumen).
//
// A volume owns its faces (PoliArray3D: contour and holes), the plane of
// each face and, after the first sort, the index each face had before it.
// Every volume built here has a plane for each face.  The prism and the
// extrusion give each face a contour that runs counter-clockwise seen from
// outside; desde_caras keeps the faces as given.  A degenerate triangle or
// polygon (no plane) gives a volume without faces, which the caller skips.
//
// Departures: a degenerate or non-finite triangle or polygon gives no faces
// (FALSO) instead of dividing by a zero normal; a degenerate prism is
// skipped by its caller.
#pragma once

#include <cstdint>
#include "array.h"
#include "plano3d.h"
#include "plat_base.h"
#include "poliar3d.h"
#include "poligon3.h"
#include "vplan.h"

class Vista3D;

class Volumen {
public:
    Volumen();
    explicit Volumen(uint32_t dim);
    Volumen(const Volumen &otro);
    ~Volumen();
    Volumen &operator=(const Volumen &otro);

    void libera();
    BOOL crea_caras(uint32_t dim);
    uint32_t num_caras() const { return num_de_caras; }
    const PoliArray3D *cara(uint32_t i) const { return i < num_de_caras ? multipoli[i] : NULL; }
    const plano3d_t *plano_de_cara(uint32_t i) const { return i < num_de_caras ? &planos[i] : NULL; }
    uint32_t orden_de_cara(uint32_t i) const { return orden != NULL && i < num_de_caras ? orden[i] : i; }
    void pon_cara(uint32_t i, PoliArray3D *cara);   // the volume takes the face
    BOOL calcula_planos();
    void ordena_caras();
    BOOL prisma_triangular(const Punto3D &p1, const Punto3D &p2, const Punto3D &p3, double e1, double e2,
                           double e3);
    BOOL extrusion(const array_t *poligono3D, double espesor);
    // A pointer array of faces, each a pointer array of elem_PUNTO3D arrays.
    BOOL desde_caras(const array_t *caras);
    void dibuja(vplan_salida_t *salida, int tipo_modelado, const Vista3D &vista, BOOL dxf_en_3D,
                int16_t tipo_vista);

private:
    PoliArray3D **multipoli;
    plano3d_t *planos;
    uint32_t *orden;
    uint32_t num_de_caras;
};
