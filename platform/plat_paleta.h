// plat_paleta.h - logical palettes of palette displays.
//
// On displays of 8 bits or fewer a program builds a small logical palette,
// selects it into a context (as a background palette or not), realises it
// and asks for the entry nearest to a colour.  Headless, a palette is its
// list of entries; selecting it is recorded on the context, realising it
// maps its entries onto the system palette and answers how many entries it
// mapped.  The caller frees its palettes (plat_paleta_libera) after putting
// the previous one back.
#pragma once

#include "plat_base.h"
#include "plat_dibujo.h"

typedef struct plat_paleta_t plat_paleta_t;

// A palette of n (1..256) entries with the given version; NULL when n is
// out of range or entradas is NULL.
plat_paleta_t *plat_paleta_crea(uint16_t version, const plat_color_t *entradas, int n);
void plat_paleta_libera(plat_paleta_t *pal);
int plat_paleta_num_entradas(const plat_paleta_t *pal);
plat_color_t plat_paleta_entrada(const plat_paleta_t *pal, int i);   // black outside
// Index of the entry nearest to c (squared RGB distance, first on ties).
int plat_paleta_mas_cercana(const plat_paleta_t *pal, plat_color_t c);
// Selects pal into the context (NULL: none); returns the one selected before.
plat_paleta_t *plat_paleta_selecciona(plat_dc_t *dc, plat_paleta_t *pal, BOOL fondo);
plat_paleta_t *plat_paleta_seleccionada(const plat_dc_t *dc);
// Maps the selected palette onto the system palette: the number of entries
// realised (0 without a palette).
int plat_paleta_realiza(plat_dc_t *dc);
int plat_paleta_num_realizadas(void);   // realisations since the start (tests)
void plat_paleta_reinicia(void);        // forgets every selection (tests)
