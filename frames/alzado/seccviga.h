// seccviga.h - the cross-sections drawn over a frame elevation: one section
// cut (corte.h) for every section the frame keeps over the beam, standing
// at the abscissa where it cuts the beam with its bottom at one placing
// height, and cuts that would overlap lifted above one another.
//
// Units: drawing units of the elevation; the cuts themselves are drawn at
// the sections' scale (div_escala_secciones) around their axis.
//
// Records: secciones_viga_t, made by secv_Crear and freed by secv_Destruir;
// it owns its zone, its cuts and its limits.  The elevation's bands record
// (frame, job, options, node axes) is the caller's and must outlive it.
// Each cut keeps the index of its section in the frame's list, so that a
// span's sections are rebuilt in their own places whatever the order of
// the frame's list.
//
// Departures:
//   - rebuilding a span's sections replaced the cut at the section's place
//     in the frame's list, while the cuts are kept sorted by abscissa; with
//     a frame's list in another order the wrong cut was replaced.  Here each
//     cut is rebuilt by the section index it keeps.
#pragma once

#include <cstdint>
#include <vector>

#include "corte.h"
#include "p_bandas.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

// One cut over the elevation and the section it draws.
typedef struct secv_corte_t {
    corte_t *corte;
    uint16_t seccion;   // index in the frame's sections over the beam
} secv_corte_t;

typedef struct secciones_viga_t {
    Zona2D *zona;                        // boxes of every cut
    std::vector<secv_corte_t> cortes;    // sorted by left edge after each separation
    struct limites_t *limites;
    const dib_bandas_t *portico;         // the elevation (not owned)
    double y;                            // placing height of the cuts' bottoms
} secciones_viga_t;

/* --- life cycle --- */
secciones_viga_t *secv_Crear(const dib_bandas_t *portico, double y);
void secv_Destruir(secciones_viga_t *secciones);

/* --- access --- */
uint32_t secv_NumSecciones(const secciones_viga_t *secciones);
// The cuts' extents (empty without cuts).
const struct limites_t *secv_GetLimites(const secciones_viga_t *secciones);
double secv_GetY(const secciones_viga_t *secciones);
Zona2D *secv_GetZona(const secciones_viga_t *secciones);
// The cut of section i of the frame's list, NULL for none.
corte_t *secv_GetCorte(const secciones_viga_t *secciones, uint16_t seccion);

/* --- moves and changes --- */
// Moves everything so that the placing height becomes y.
void secv_ColocaEnY(secciones_viga_t *secciones, double y);
void secv_Desplaza(secciones_viga_t *secciones, double dx, double dy);
// Builds again the cuts of the sections over span `tramo`, then separates.
void secv_RehaceSeccion(secciones_viga_t *secciones, uint16_t tramo);

/* --- drawing --- */
void secv_Dibuja(secciones_viga_t *secciones, const struct limites_t *clip, vplan_salida_t *salida);
