// lsma.h - the slab mesh listing: floor by floor, the base reinforcement
// that the slab reinforcement step laid in every two-way mesh (solid slabs,
// foundation slabs and waffle slabs calculated together), first the slabs
// grouped by equal base reinforcement in each direction, then the bar
// lines along each alignment with their ends and hooks.
//
// The results come from each mesh's reinforcement file (fal.h), opened in
// mode 'L'.  Texts: catalog INFO_LIS, 22 to 43 (the formats checked against
// their arguments before use; a text that does not fit is reported and
// left out).  The listing is built in a work file of the run (lsttrab.h),
// printed on the output given, starting its own print job, and deleted.
//
// Records: lsma_malla_t (a mesh number and its kind: 0 solid slab, 1 slab
// on ground, 2 waffle slab, from the first panel of that number) in a
// std::vector the caller owns; lsma_grupo_t, one slab group per distinct
// reinforcement of a direction, in the listing's order.
//
// Departures, faults mended:
//   - the panel numbers of a mesh's slabs were kept in an array indexed by
//     the slab identifier minus the smallest one, asserted below the
//     mesh's slab count: identifiers that are not contiguous wrote past
//     it; here identifiers are mapped to panel numbers;
//   - the mesh file, opened again for the alignments, had its three counts
//     asserted equal to the first ones and the records read anyway; here
//     different counts end that floor's listing with a message;
//   - the listing was built in the fixed file "listados.tmp" of the catalog
//     folder, shared by every run; here each run has its own work file;
//   - the listing run by groups asserted that the floor current at the end
//     is the caller's and went on with the caller's pointer; here it
//     answers the floor current at the end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fal.h"
#include "listas.h"
#include "plat_base.h"
#include "vimpr.h"

struct listado_t;
struct planta_uni_t;
struct panyo_t;

#define LSMA_CATALOGO "/usr/VELK/BRALDEN/INFO_LIS"
#define LSMA_PREFIJO "MA"   // the listing's work file
#define LSMA_ANCHO 80
#define LSMA_CORTE_LISTA 75  // a slab list goes on the next line past this
#define LSMA_TEXTO_FICHERO_CAMBIADO 24   // the mesh file changed between readings

typedef struct lsma_malla_t {
    uint16_t malla;
    int16_t tipo;   // 0 solid slab, 1 slab on ground, 2 waffle slab
} lsma_malla_t;

typedef struct lsma_grupo_t {
    int32_t tipo;                 // pa_tipo_panyo
    int16_t canto;                // cm
    int16_t infDiametro, infValor, supDiametro, supValor;
    std::vector<int32_t> panyos;  // 1-based panel numbers
} lsma_grupo_t;

// 0 the floor has no mesh; 1 every mesh file opens; -1 at the first that
// does not.
int lsma_hay_resultados_mallas(struct planta_uni_t *planta);
// The listings box's row: the shared listing dialog (kind 2), the floor
// saved, the listing; 0.  A floor that cannot be saved lists nothing.
int lsma_opcion_listado(struct planta_uni_t *planta);
// The listing of the groups whose flag is set, on salida (closed by the
// print); the floor current at the end.
struct planta_uni_t *lsma_listado_mallas(const uint8_t *grupos, vimpr_salida_t *salida, struct planta_uni_t *planta);

// The floor's meshes, ascending by number, each once.
std::vector<lsma_malla_t> lsma_mallas_de_planta(lista_t *panyos);
// One floor's meshes; FALSO when the listing of the floor stopped.
BOOL lsma_mallas_grupo(struct planta_uni_t *planta, BOOL primero, int16_t ancho, struct listado_t *listado);
// One mesh; FALSO when its file could not be read as it was first opened.
BOOL lsma_malla(const lsma_malla_t *malla, BOOL primera_de_planta, lista_t *panyos, struct listado_t *listado,
                struct planta_uni_t *planta);
// The 1-based panel numbers of the mesh's slabs, by slab identifier.
std::map<uint16_t, int32_t> lsma_panyos_de_losas(uint16_t malla, lista_t *panyos);
// A slab into the groups of a direction.
void lsma_agrupa_losa(int16_t infDiametro, int16_t infValor, int16_t supDiametro, int16_t supValor,
                      std::vector<lsma_grupo_t> *grupos, int32_t indPa, lista_t *panyos);
// -1 along y (x1 = x2 within 0.00005), 1 along x, 0 oblique.
int lsma_orientacion(const fal_t *segmento);
void lsma_cabecera_grupo(const char *nombre_planta, int16_t num_plantas, int16_t nGrupo, BOOL primero, int16_t ancho,
                         struct listado_t *listado);
// One slab list of a group: caption, numbers ", "-separated, wrapped past
// LSMA_CORTE_LISTA under the first number, the waffle or drop-panel note.
std::vector<std::string> lsma_lista_losas(const lsma_grupo_t *grupo);
