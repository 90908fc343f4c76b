// vis3d_ocultacion.h - the hidden-surface preparation of the 3D view: the
// selected elements grouped and merged into as few volumes as they allow,
// the volumes projected through the view's rotation, and every pair of
// projected volumes that share a strip of the screen hidden against each
// other once.
//
// Grouping: elements of one kind are placed in turn; a bar, column, 3D bar,
// pipe or cable that continues an earlier one of the same section end to
// end (collinear, touching, not folding back) is merged into it.  Level
// bars are grouped by the height of their first end, and after the placing
// two bars of a level that lie side by side and touch become one bar of
// the summed width on the weighted mean axis.  Triangles are grouped by
// plane; coplanar triangles of equal thickness that share a side become one
// outline, which is cleaned of points on straight sides and extruded.
// Floor parts, pumps and 3D nodes give no volume.
//
// The projected volumes (VolProyArray) are placed in sixteen zones along
// the longer side of their extents; only volumes of one zone can hide each
// other.  Each pair that shares zones is hidden once, in the lowest zone
// both share.  With many volumes the screen is first cut into strips along
// the same side and every volume that crosses a strip line is hidden as one
// piece a strip, then joined again: a merged beam as long as the building
// would otherwise meet every volume it passes on the screen, and its
// surfaces, cut by each, would grow with every pair.
//
// Departures:
// - Volume indices are 32-bit and there is no seen matrix: a pair is hidden
//   in the lowest zone both share (the larger of their bottom zones), which
//   zone by zone is the matrix's order, where 16-bit indices wrapped past
//   65,535 volumes and the matrix of n (n - 1) / 2 bits was 268 MB there.
// - vacia() resets the extents, which the old array kept across
//   preparations (the zones then spanned a stale picture); a zero extent
//   gives one zone that holds every volume, where it divided by zero.
// - A selection with no volume prepares an empty picture (no volume, no
//   zone) instead of meeting "dim > 0".
// - Placing an element tries only the entries that touch it (by their
//   rounded end points, and triangles by their outline's points), in list
//   order: the first that can take it, as a scan of the whole list gives.
// - Volumes crossing strip lines are hidden piece by piece (see above); the
//   pieces touch and never overlap, so the picture is the one the whole
//   volumes give; a surface whose pieces do not join into one outline
//   (one of them holds a hole) keeps the strip line as a seam.
// - Two volumes whose depths along the view do not overlap are hidden
//   without the split along their planes' lines: where both are seen one
//   lies wholly in front, so the split would change no pixel.
// - An element whose volume is refused (degenerate, or a record that is not
//   sound) gives no volume and is counted.
#pragma once

#include <cstdint>
#include <vector>
#include "elemento.h"
#include "plat_base.h"
#include "poligon3.h"
#include "vol_proy.h"

class Volumen;
class Vista3D;

#define NUM_ZONAS_METROS 16

// What the preparation reports and asks while it runs.  Every member may be
// NULL.  parar answers CIERTO when the user asked to stop; texto shows one
// progress line.  de and sin_unir are the catalog's words that the
// progress lines carry, titulo the pair loop's title; traza runs the pair
// loop with a line and a stop check before every pair.
struct vis3d_avisos_t {
    BOOL (*parar)(void *dato) = NULL;
    void (*texto)(void *dato, const char *texto) = NULL;
    void *dato = NULL;
    const char *de = "de";
    const char *sin_unir = "sin unir";
    const char *titulo = "Ocultando";
    int traza = 0;
};

class VolProyArray {
public:
    VolProyArray();
    ~VolProyArray();
    VolProyArray(const VolProyArray &) = delete;
    VolProyArray &operator=(const VolProyArray &) = delete;

    // Frees the volumes and the zones; the extents start again.
    void vacia();
    // dim empty volumes (none when dim is 0) and sixteen empty zones.
    void crea_objetos(uint32_t dim);
    // Volume i made the projection of vol (oblique kind), its own surfaces
    // hidden against each other; the extents grow by the outer contour of
    // each of its surfaces.
    void proyecta_volumen(uint32_t i, const Volumen &vol, const Vista3D &vista);
    void prepara_zonas();
    // Cuts every volume that spans more than one of num_franjas strips of
    // the screen (along the zones' side) into one volume a strip, so that
    // a long beam meets only what lies beside each of its pieces.  The
    // pieces touch and never overlap, so hiding them pair by pair gives
    // what hiding the whole volumes does.  une_franjas joins them back:
    // the volumes are then the ones given, in their order, and each
    // surface cut by a strip line is one again where nothing hid part of it.
    // parte_en_franjas answers FALSO when stopped (before a volume; the
    // array is then emptied, and what it held is freed by the next vacia or
    // the destructor, so that the stop does not wait for the freeing).
    BOOL parte_en_franjas(uint32_t num_franjas, const vis3d_avisos_t &avisos);
    void une_franjas();
    // Hides every pair of volumes that share a zone, once; FALSO when
    // stopped (the volumes then hold a partly hidden picture).
    BOOL oculta_pares(const vis3d_avisos_t &avisos);

    uint32_t num_de_objetos() const { return (uint32_t)objeto3D.size(); }
    VolProy &objeto(uint32_t i);
    const std::vector<uint32_t> &zona(int k) const { return zonas[k]; }
    int zona_minima(uint32_t i) const { return i < zona_min.size() ? zona_min[i] : -1; }
    int zona_maxima(uint32_t i) const { return i < zona_max.size() ? zona_max[i] : -1; }
    int16_t zonas_en_x() const { return en_x; }
    uint32_t num_de_zonas() const { return num_zonas; }
    uint64_t pares_ocultados() const { return ocultados; }
    double m_xmin, m_xmax, m_ymin, m_ymax;

private:
    std::vector<VolProy> objeto3D;
    std::vector<VolProy> desechos;   // left by a stopped split, freed by vacia
    void vacia_estado();
    std::vector<uint32_t> zonas[NUM_ZONAS_METROS];
    std::vector<int> zona_min, zona_max;
    std::vector<uint32_t> origen;   // after parte_en_franjas: the volume of each piece
    uint32_t num_originales = 0;
    double ancho_zona;
    int16_t en_x;
    uint32_t num_zonas;
    uint64_t ocultados;
};

// What a preparation found.
struct vis3d_cuentas_t {
    uint32_t elementos = 0;       // placed
    uint32_t no_unidos = 0;       // entries left after the placing
    uint32_t volumenes = 0;       // built (after every merge)
    uint32_t sin_volumen = 0;     // refused: no sound volume
    uint32_t ilegibles = 0;       // records that could not be read
};

// The grouping of elements into volumes.  It owns the descriptions it is
// given.
class vis3d_agrupacion_t;
vis3d_agrupacion_t *vis3d_agrupacion_crea(void);
void vis3d_agrupacion_destruye(vis3d_agrupacion_t **agrupacion);
// Takes the description (normalised, as getelem_lee_elemento gives it;
// the grouping frees it); CIERTO when it was merged into an earlier entry.
BOOL vis3d_agrupa_elemento(vis3d_agrupacion_t *agrupacion, elemento_t *descripcion);
// The side-by-side pass over the level bars and the coplanar pass over the
// triangles; FALSO when stopped.
BOOL vis3d_une_vigas_paralelas(vis3d_agrupacion_t *agrupacion, const vis3d_avisos_t &avisos);
// One volume for each entry that gives faces (appended, the caller owns
// them); FALSO when stopped.
BOOL vis3d_crea_volumenes(vis3d_agrupacion_t *agrupacion, std::vector<Volumen *> *volumenes,
                          const vis3d_avisos_t &avisos, vis3d_cuentas_t *cuentas);
uint32_t vis3d_num_entradas(const vis3d_agrupacion_t *agrupacion);

// How many strips the preparation cuts the screen into for n volumes.
uint32_t vis3d_num_franjas(uint32_t num_volumenes);

// The whole preparation of the elements ielem of seleccionados through the
// element files: grouping, volumes, projection and the pair loop into
// proyectados (emptied first).  FALSO when stopped.
BOOL vis3d_prepara_ocultacion(const std::vector<uint32_t> &seleccionados, uint32_t num_de_seleccionados,
                              const Vista3D &vista, VolProyArray *proyectados, const vis3d_avisos_t &avisos,
                              vis3d_cuentas_t *cuentas);

// The shared run of two closed outlines and their union outline (points
// compared coordinate by coordinate within 0.00005).
BOOL vis3d_lado_comun(const std::vector<Punto3D> &c1, const std::vector<Punto3D> &c2);
BOOL vis3d_une_contornos(const std::vector<Punto3D> &c1, const std::vector<Punto3D> &c2,
                         std::vector<Punto3D> *union_contornos);
// Points that lie between their neighbours removed, until none is left; a
// triangle is kept as it is.
void vis3d_depura_contorno(std::vector<Punto3D> *contorno);
// 0 none, 1 the element continues the entry at its end A2, 2 it precedes
// the entry at its end A1.
int vis3d_union_extremos(const Punto3D &a1, const Punto3D &a2, const Punto3D &b1, const Punto3D &b2);
