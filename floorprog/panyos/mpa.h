// mpa.h - panel modification on the plan of the current floor: giving a
// panel the current panel data (kind, floor type, direction, reference
// point), making it an opening, moving the reference point of its joists,
// turning its joists, copying one panel's data to others, and adding or
// removing joist alignments of one-way panels.
//
// Each sub-operation is a handler of the panel operation (opp.h), called
// with every event while it runs: -1 it ended, 0 nothing done, 1 handled,
// 2 a panel was changed (the caller marks the floor and draws the panel).
// Every change is one undo step of the floor with its catalog text, and
// the panel's drawing is taken off before it and put back after it: the
// floor plan draws in exclusive-or, so one call erases what the last drew.
//
// Module state (one set for every sub-operation; only one runs at a time),
// cleared by a completed change, the end button and a cancel:
//   s_pa_sel        the selected panel, or NULL
//   s_punto1        the first point (two-point direction), owned, or NULL
//   s_punto_movil   the rubber band's last cursor point, owned, or NULL
//   s_sel_iguales   panels highlighted as equal to a copy source, or NULL
//
// The entry defaults of new panels (mpa_defectos) hold what the panel
// operation copies from the current panel data; the floor-type values of
// one-way panels, the direction and the joist bearing live in the floor
// defaults (defectos.h).  Lengths there are metres, except the topping and
// the slab depth (cm) and the waffle grid and ribs (mm).
//
// Departures, each a fault mended:
//   - values of the floor defaults that do not fit a panel field are
//     reported and stored at the field's largest value (or 0 when negative),
//     never wrapped;
//   - a hollow-core slab name of 9 characters or more is reported and the
//     panel is left as it was;
//   - a change whose angle stays undetermined is reported and changes
//     nothing (no undetermined angle is stored);
//   - a dome code above 255 is reported and stored as 255;
//   - a direction taken from a beam of a panel its new beams had just
//     closed found the beam's piece with no side yet and ended the program
//     on an internal error: the panel's outline is computed first, which
//     gives its pieces their sides.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;

// Entry kinds of new panels.
#define MPA_ENTRADA_UNIDIR 0
#define MPA_ENTRADA_LOSA 1
#define MPA_ENTRADA_RETICULAR 2
#define MPA_ENTRADA_HUECO 3
#define MPA_ENTRADA_LOSA_TERRENO 4
#define MPA_ENTRADA_ALVEOPLACA 5

#define MPA_TAM_NOMBRE 9   // a type name with its terminator

typedef struct mpa_defectos_t {
    int16_t tipo_entrada;                 // MPA_ENTRADA_*
    int32_t capa;                         // topping of one-way types, cm
    int32_t canto_losa;                   // solid-slab depth, cm
    double tension_admisible, modulo_balasto;
    char nombre_forjado[MPA_TAM_NOMBRE];  // one-way floor type
    char nombre_caseton[MPA_TAM_NOMBRE];  // waffle dome
    char nombre_alveoplaca[MPA_TAM_NOMBRE];
    uint16_t reticula[2];                 // waffle grid, mm
    uint16_t nervios[2];                  // waffle ribs, mm
    int32_t codigo_caseton;
} mpa_defectos_t;

/* ---------------------------------------------------------------- entry defaults */

mpa_defectos_t *mpa_defectos(void);

/* ---------------------------------------------------------------- shared steps */

// The panel's joists drawn again and, with resaltar, its outline in the
// highlight pen; a second call takes the highlight off.
void mpa_redibuja_panyo(panyo_t *pa, int resaltar, struct planta_uni_t *planta);
void mpa_quita_resalte(panyo_t *pa, struct planta_uni_t *planta);
BOOL mpa_panyos_iguales(const panyo_t *pa1, const panyo_t *pa2);
// With marcar, highlights every panel of panyos that is no opening and
// equals origen into s_sel_iguales (made here when NULL); without it takes
// the highlights off and frees the list.
void mpa_resalta_iguales(panyo_t *origen, lista_t *panyos, BOOL marcar, struct planta_uni_t *planta);
// A two-way panel with a mesh number loses it, and so does every panel of
// panyos with the same number; a slab identifier goes to 0.
void mpa_invalida_malla(panyo_t *pa, lista_t *panyos, struct planta_uni_t *planta);
// A hollow-core panel's bar groups let go: every alignment reached from its
// groups, and every panel reached from those alignments, gathered until
// nothing new appears; the panels' bars and groups freed, the alignments
// taken out of the floor's array and freed.
struct alv_panyo_t;
void mpa_borra_alineaciones_alveoplaca(struct alv_panyo_t *alv, struct planta_uni_t *planta);
// Mesh, moments and joists of the panel let go (a hollow-core panel's
// alignments first).
void mpa_invalida_panyo(panyo_t *pa, struct planta_uni_t *planta);
// mpa_invalida_panyo, then the per-kind data, the drop panels of a waffle
// (unless mantener_abacos), the joist alignments and the per-kind values.
void mpa_limpia_panyo(panyo_t *pa, BOOL mantener_abacos, struct planta_uni_t *planta);
// Gives the panel the entry defaults with that direction and reference
// point; FALSO, with the panel untouched, when they cannot be given.
BOOL mpa_asigna_datos_actuales(panyo_t **pa, double angulo, const punto_t *punto, struct planta_uni_t *planta);
void mpa_asigna_punto(punto_t *punto, panyo_t *pa);   // rounded to the mm; punto is taken
void mpa_copia_datos_tipo(panyo_t *destino, const panyo_t *origen);
void mpa_copia_datos(panyo_t *destino, panyo_t *origen, BOOL a_seleccion, struct planta_uni_t *planta);
// The panel becomes an opening (one undo step); the caller draws it.
void mpa_hace_hueco(panyo_t *pa, struct planta_uni_t *planta);
// Ends the message, asks for the prompt again, forgets *pa (when given).
void mpa_fin_seleccion(panyo_t **pa);

/* ---------------------------------------------------------------- sub-operations */

int mpa_entra_panyos(char tecla, int estado, struct planta_uni_t *planta);
int mpa_entra_huecos(char tecla, int estado, struct planta_uni_t *planta);
int mpa_desplaza_punto(char tecla, int estado, struct planta_uni_t *planta);
int mpa_cambia_angulo(char tecla, int estado, struct planta_uni_t *planta);
int mpa_copia_panyos(char tecla, int estado, struct planta_uni_t *planta);
int mpa_anyade_alineacion(char tecla, int estado, struct planta_uni_t *planta);
int mpa_quita_alineacion(char tecla, int estado, struct planta_uni_t *planta);

// The across-joist coordinate of p in the frame of the panel's joists.
double mpa_coordenada_alineacion(const panyo_t *pa, const punto_t *p);
// The panel the last sub-operation that answered 2 changed, forgotten here.
panyo_t *mpa_panyo_cambiado(void);
void mpa_reinicia(void);   // state and entry defaults back at their start (tests)
