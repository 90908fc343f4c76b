// tabgen.h - the generic engine of the reinforcement tables, shared by the
// table modules of this folder and by nobody else: making, copying,
// freeing and sorting a record of any clase, its texts, its diameters and
// the checks of column ties.  Callers outside the folder use the services
// of each kind (htablas.h, tablosas.h, tablamon.h, tabpant.h, tablas.h).
#pragma once

#include "tablas.h"
#include "tabrec.h"

// ------------------------------------------------------------ texts
// The texts of the tables live in the column-entry catalog, whichever
// catalog is current.
#define TAB_CATALOGO "/usr/VELK/Q8W/ENTPIL2"
char *tab_texto(const char *tokens);          // expanded; free with msg_libera
void tab_aviso(const char *tokens, ...);      // internal warning with arguments
void tab_error(const char *tokens);           // internal error with that text

// ------------------------------------------------------------ records
tabla_armado_t *tab_nueva(int clase, char tipo, int opciones);
void tab_libera(tabla_armado_t *t);
tabla_armado_t *tab_copia(const tabla_armado_t *t);
// Deep copy of o into *d (its former contents are not freed).
void tab_copia_en(tabla_armado_t *d, const tabla_armado_t *o);
size_t tab_tam_entrada(int clase);
// Sorts the entries as the design walks them (least steel first): a merge
// sort, sound whatever the comparison gives, that keeps equal entries in
// the order they had.
void tab_ordena(tabla_armado_t *t, const serie_diametros_t *barras);
// Compares two entries of a table of clase in the order of tab_ordena, with
// the diameter series given: for the checks that need the order outside a
// sort.
int tab_compara_entradas(int clase, const void *a, const void *b, const serie_diametros_t *barras);
BOOL tab_cercos_iguales(const disp_cercos_t *a, const disp_cercos_t *b);

// ------------------------------------------------------------ diameters
double tab_area(const serie_diametros_t *s, unsigned ind);   // 0 out of the series
const char *tab_nombre_diametro(const serie_diametros_t *s, unsigned ind);
BOOL tab_en_diametros(const tabla_armado_t *t, unsigned ind);   // among the table's bar diameters
BOOL tab_en_estribos(const tabla_armado_t *t, unsigned ind);    // among its tie diameters

// ------------------------------------------------------------ column ties
// Checks the column tie entries (CIERTO when every bar is held); *cambiada
// is set when a default layout or the whole-section count was put in.
BOOL tab_comprueba_estr_r(tab_estr_pil_r_t *e, BOOL *cambiada);
BOOL tab_comprueba_estr_c(tab_estr_pil_c_t *e, BOOL *cambiada);
