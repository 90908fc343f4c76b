// vol_proy.h - a projected volume (VolProy): the surfaces of a volume's
// faces that face the viewer, in face order, and their extents.
//
// The volume owns its surfaces.  Without surfaces its extents are DBL_MAX
// as least and -DBL_MAX as greatest.  Drawing modes: ALAMBRICO outlines,
// SOLIDO outlines in ink 7, SOMBREADO each surface filled in the colour of
// its plane's normal, as one region of its contour minus its holes.
//
// Departure: SOMBREADO fills the contour minus its holes as one even-odd
// ring (on DXF the ring is triangulated), where every polygon, holes too,
// was filled in the surface's colour and overpainted nearer surfaces.
//
// Not built yet: the hiding between surfaces (oculta_propias,
// oculta and the rebuilding of surfaces) and the operations between
// polygons with holes it rests on; they come with the hidden-surface
// removal of polygon groups (issue 190's remaining part).
#pragma once

#include <cstdint>
#include "array.h"
#include "plano3d.h"
#include "plat_base.h"
#include "sup_proy.h"
#include "vplan.h"

#define ESQUEMA 1
#define ALAMBRICO 2
#define SOLIDO 3
#define SOMBREADO 4

class Volumen;
class Vista3D;

class VolProy {
public:
    double xmin, ymin, xmax, ymax;

    VolProy();
    VolProy(const Volumen &vol, const Vista3D &vista, int16_t tipo_vista);
    VolProy(const VolProy &otro);
    ~VolProy();
    VolProy &operator=(const VolProy &otro);

    void vacia();
    uint32_t num_superficies() const { return num_sup; }
    const SupProy &superficie(uint32_t i) const { return *sup[i]; }
    const array_t *poligonos_de(uint32_t i) const { return sup[i]->poligonos_de(); }
    const plano3d_t &plano_de(uint32_t i) const { return sup[i]->plano_de(); }
    void anyade(const SupProy &s);
    void proyecta(const Volumen &vol, const Vista3D &vista, int16_t tipo_vista);
    void calcula_limites();
    void dibuja(vplan_salida_t *salida, int tipo_modelado) const;
    // The extents overlap strictly: volumes that only touch do not.
    BOOL se_solapan(const VolProy &otro) const;
    // Removes surface i; with fewer than two left the volume is emptied.
    void borra_superficie(uint32_t i);

private:
    SupProy **sup;
    uint32_t num_sup;
};

// The contour followed by each hole, each closed and bridged back to the
// contour's first point: one ring whose even-odd fill is the contour minus
// its holes.  A new elem_PUNTO2D array.
array_t *volp_anillo_con_huecos(const array_t *poligonos2D);
