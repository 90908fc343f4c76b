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
// Hiding: oculta_propias removes from each surface what the volume's own
// nearer surfaces cover, oculta does the same between two volumes (both
// change), after splitting the surfaces whose planes cut through each other
// along the projected line where they meet.  A surface that the hiding
// splits becomes one surface a piece, with the same plane; emptied
// surfaces go and coplanar neighbours are joined again (une_coplanarias).
// Pairs of surfaces whose contour extents share no area are passed over:
// they can neither hide nor split each other, nor join.
//
// Departures of the hiding:
//   - a split along two planes' intersection uses half-planes that cover the
//     union of the two surfaces' extents (the line clipped to that box,
//     widened by its diagonal), where they reached only 1000 along the line
//     and 500 across it and lost what lay beyond;
//   - two surfaces are split along their planes' line only where the common
//     part of their contours has area on both sides of it (they were split
//     whenever the line crossed both contours and they shared a part): on
//     one side of that line one plane is nearer all along, so the hiding
//     finds the same picture whole, with no pieces to join again;
//   - holes of one surface are united (crossing holes become one, a hole
//     inside another goes), where crossing holes were an internal error;
//   - une_coplanarias takes out empty surfaces without emptying the volume
//     when fewer than two are left (borra_superficie does): the one surface
//     left visible is kept;
//   - the rebuilding of surfaces rests on the region boolean of calcpoli,
//     whose pieces are already simple contours with their holes assigned, so
//     no touching hole is left to cut out of its contour.
#pragma once

#include <cstdint>
#include <vector>

#include "calcpoli.h"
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
    // The depth of the volume's points along the view (set by who projects
    // it; unknown, -inf and +inf, until then).
    double pmin, pmax;

    VolProy();
    VolProy(const Volumen &vol, const Vista3D &vista, int16_t tipo_vista);
    VolProy(const VolProy &otro);
    ~VolProy();
    VolProy &operator=(const VolProy &otro);
    VolProy(VolProy &&otro) noexcept;
    VolProy &operator=(VolProy &&otro) noexcept;
    void intercambia(VolProy &otro) noexcept;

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

    void oculta_propias(int16_t tipo_vista);
    // With cortar FALSO the surfaces are not split where planes meet (the
    // caller knows that one volume lies wholly in front of the other).
    void oculta(VolProy &otro, int16_t tipo_vista, BOOL cortar = CIERTO);
    void corta_superficies(VolProy &otro, int16_t tipo_vista);
    // Splits surface s1 of this volume and surface s2 of otro along the
    // projected line where their planes meet: 1 with the four parts filled
    // (each a pointer array of polygons with holes), else 0.
    int corta_por_interseccion(uint32_t s1, const VolProy &otro, uint32_t s2, array_t *izda1, array_t *dcha1,
                               array_t *izda2, array_t *dcha2, int16_t tipo_vista) const;
    // Surface i takes the first polygon with holes of resultado; each further
    // one becomes a new surface with its plane.  An empty resultado empties
    // surface i.  *no_vacia (may be NULL) is 1 when resultado had polygons.
    void sustituye_superficie(uint32_t i, const array_t *resultado, int *no_vacia);
    // The same with the polygons with holes as rings, which the surfaces
    // take over (resultado is left empty).
    void sustituye_regiones(uint32_t i, std::vector<cpl_region_t> &&resultado);
    void elimina_huecos_contenidos();
    void une_coplanarias();

private:
    void quita_superficie(uint32_t i);
    // corta_por_interseccion with the four parts as rings.
    int corta_regiones(uint32_t s1, const VolProy &otro, uint32_t s2, std::vector<cpl_region_t> *i1,
                       std::vector<cpl_region_t> *d1, std::vector<cpl_region_t> *i2, std::vector<cpl_region_t> *d2,
                       int16_t tipo_vista) const;
    SupProy &superficie_m(uint32_t i) { return *sup[i]; }
    SupProy **sup;
    uint32_t num_sup;
    // Bumped by every change of the surfaces; une_coplanarias notes the
    // version it left unchanged, and a run over the same surfaces would
    // again change nothing.
    uint64_t version = 0, version_unida = UINT64_MAX;
};

// The contour followed by each hole, each closed and bridged back to the
// contour's first point: one ring whose even-odd fill is the contour minus
// its holes.  A new elem_PUNTO2D array.
array_t *volp_anillo_con_huecos(const array_t *poligonos2D);
