// diarlopu.h - small services shared by the slab reinforcement drawing:
// layer numbers of the slab bar families in the floor drawings, the screen
// colour of a diameter, the list of slab meshes of a floor, the bar marks of
// a drawing and the hook override read from PATALOS.
//
// Layers (dap_capa): six families of one layer per face and direction, I-H,
// S-H, I-V, S-V in steps of 6 from the family's I-H number, and a second
// set 24 higher for predefined reinforcement.  Base labels: 35 to 38.
//
// The bar mark list is this module's; dap_inicia_marcas starts it (a drawing
// that lists bar marks) and dap_libera_marcas frees it.  Entries compare
// equal on diameter, length, both hooks and steel.
//
// Departure, a fault mended: a colour lookup with no table, or a diameter
// past it, gives the diameter's default colour instead of reading past the
// table after an Ignored assertion.
#pragma once

#include <cstdint>
#include <vector>

#include "plat_base.h"

struct lista_t;

#define EL_ARMLOS_HI 39
#define EL_TARMLOS_HI 40
#define EL_LIN_AGRUP_HI 41
#define EL_MARC_NERV_AGRUP_HI 42
#define EL_COTASLOSAS_HI 43
#define EL_COTASAGRULOS_HI 44
#define EL_ARMBASE_HI 35

// Layer number of a family (EL_*_HI) for a face, direction and kind.
int dap_capa(char IoS, char HoV, BOOL predeterminada, int indiceHI);
int dap_capa_base(char IoS, char HoV);   // 35..38
// Screen colour of a diameter of a steel, through the view options.
int16_t dap_color_diametro(int acero, int indDiam);
// Meshes of the panels in ascending mesh order, one entry a mesh: low 16
// bits the mesh, high 16 the 1-based place of its first panel.  Without
// empaquetar, the panels with a mesh themselves (as uint32_t places).  With
// solo_visibles, while the screen shows part of the floor (a zoomed view),
// panels whose box lies outside the view are left out.
std::vector<uint32_t> dap_lista_mallas(struct lista_t *panyos, BOOL empaquetar, BOOL solo_visibles = FALSO);

// ---- bar marks
typedef struct dap_marca_t {
    int16_t cantidad, indDiam, longitud, pata1, pata2, acero, no_juntar;
} dap_marca_t;
void dap_inicia_marcas(void);
void dap_libera_marcas(void);
BOOL dap_hay_marcas(void);
const std::vector<dap_marca_t> &dap_marcas(void);
// 0 without a list; else the 1-based place of the mark.
int dap_posicion_barra(int cantidad, int indDiam, int longitud, int pataI_cm, int pataD_cm, BOOL no_juntar,
                       int acero);
BOOL dap_posiciones_iguales(const dap_marca_t *a, const dap_marca_t *b);

// ---- switches read from the environment
// The hook override in cm, -1 none; dap_lee_patalos reads PATALOS (a floor
// drawing calls it; an unset variable leaves the override as it was).
int dap_patalos(void);
void dap_lee_patalos(void);
void dap_pon_patalos(int valor);
BOOL dap_sin_redondeo(void);         // NOREDONDEO_ARML
BOOL dap_sin_desplazamiento(void);   // NODESPBARRAS
BOOL dap_sin_agrupacion_1(void);     // NOAGRUDE1
