// lstpesim.h - the worst-case combinations chapter of the column listing:
// the columns' table, for every span of every column (floors from the top
// down, spans from the top down) each entry of its worst-case list
// (concrete) or combination list (steel) with the design forces the span's
// check derives from it, and the head of a concrete span from the set of
// the span above (first row marked with ENTPIL2 text 1555).
//
// Columns of the table: 0 the column, 1 the floor, 2 the span's levels,
// 3-5 the design N, Mx, My (text 1117) when the entry complies, 6-8 the
// entry's own N, Mx, My (text 1121); a complying entry whose two design
// axials differ takes a second row with the second triple.  A steel span
// shows its entry's own values in both groups.  Forces in the user's units
// (kinds 6 and 7), six characters wide.  The spans' checks run over the
// cores (pilhilos.h: each column's rows computed and formatted on a worker,
// written on the calling thread in column order), so that the text is the
// same whatever the number of threads; a job with a steel span runs on one.
//
// Departure from the routine as first drawn, for a plain fault:
//   - a calculated job whose columns were not designed stopped the program
//     in the span walk (no result records); here such a column lists its
//     reference on a row of its own with no entries, and the table goes on.
//
// The shear walls' table of the chapter: for every used shear wall, floor
// (top down) and side, its governing forces under the seven criteria of its
// reinforcement check, or the error text of its reinforcement.  The results
// file, the side data and the criteria belong to the walls subsystem,
// reached through the slots of the reinforcement table and of
// lstpesim_pantallas_t; while they are empty the table writes "Opción no
// disponible en esta versión".
//
// The reinforced-concrete walls chapter (text 170) hands the job's walls of
// kind MURO_HA_SOTANO, with their names, floor labels, reinforcement and
// widths, to the 2D reinforcement listing of the walls subsystem, reached
// through the slots of lstarm2d_servicios_t (TRABEX fills them at start);
// while they are empty the chapter writes "Opción no disponible en esta
// versión" and the listing goes on.  A wall whose floors carry no
// reinforcement yet is offered with no pieces, so that a job of such walls
// lists the walls subsystem's line that none was designed.
#pragma once

#include <cstdint>

#include "datmater.h"
#include "lstarm2d.h"
#include "murobra.h"
#include "obra.h"
#include "velklist.h"

// The chapter's number for the table's heading "%d.%d".
void lstpesim_pon_capitulo(uint16_t capitulo);
void lstarm_pesimos_pilares(listado_t *listado, obra_t *obra, uint16_t subcapitulo);

// The 2D reinforcement listing of walls (the walls subsystem's lstarm2d),
// reached through these slots: the group, the floor labels, a wall offered
// (the arrays kept by the caller until the group is freed), the listing and
// the freeing.
typedef struct {
    lstarm2d_t *(*lstarm2d_crea_grupo)(void);
    array_t *(*lstarm2d_nombres_plantas)(uint16_t primera, uint16_t n);
    void (*lstarm2d_NuevoArmado)(lstarm2d_t *grupo, const char *nombreContenedor, const array_t *nombres,
                                 const array_t *armados, const array_t *anchosIzq, const array_t *anchosDer,
                                 lstarm2d_mensaje_t aviso);
    void (*lstarm2d_lista_grupo)(listado_t *listado, const lstarm2d_t *grupo, const serie_diametros_t *serie_V,
                                 const serie_diametros_t *serie_T);
    void (*lstarm2d_libera_grupo)(lstarm2d_t *grupo);
} lstarm2d_servicios_t;
void lstarm2d_registra_servicios(const lstarm2d_servicios_t *servicios);   // NULL empties it

// Chapter 170: nothing unless the job has a wall of kind MURO_HA_SOTANO.
void lstarm_muros_hormigon(listado_t *listado, obra_t *obra);

// The governing forces of one side of a used shear wall at one of its
// floors (index from 0) under the seven criteria of its reinforcement check:
// each criterion's value and forces (Nx, Ny, Nxy, Mx, My, Mxy; criterion 6
// Nx, Ny, Nxy, Qx, Qy), and whether the wall has ties.  The results file
// and the side's points and error are those of the reinforcement table
// (lstarm_servicios_t).
typedef struct {
    BOOL (*ARMP_comprueba_planta_pesimos)(void *fichero, obra_t *obra, uint16_t pantusada, uint16_t indPlanta,
                                          uint16_t lado, double valor[7], double esfuerzo[7][6], BOOL *con_estribos);
} lstpesim_pantallas_t;
void lstpesim_registra_pantallas(const lstpesim_pantallas_t *servicios);   // NULL empties it

void lstarm_pesimos_pantallas(listado_t *listado, obra_t *obra, uint16_t subcapitulo);
// The nine texts of a criterion (name, Nx, Ny, Nxy, Mx, My, Mxy, Qx, Qy; at
// most 30 characters each); without values the first force text is 1405.
void lstarm_textos_criterio(char textos[9][31], uint16_t criterio, const double *valores, BOOL con_valores);
