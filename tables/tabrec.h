// tabrec.h - the records of the reinforcement tables and the operations the
// table modules share.
//
// One record type, tabla_armado_t, holds a table of any kind; `clase` says
// which (TABLA_*) and which part of the record is in use:
//
//   list tables (slabs, waffle, one-way, drop panels, beams, stirrups,
//   skin and punching, walls):   diametros + numEntradas/lista.<kind>
//   montage and stirrup holders: diamPil (bars-only form when
//                                numDiamsEstr is 0) + numEntradas/lista.mon
//   column table:                diamPil + the four lists of `pil`
//
// A table names its diameters only by index into one diameter series of
// the job (serie, and serieEstr for ties).  tipo is the letter of the kind
// ('I'/'S' bottom/top, 'H'/'V' walls, 0 otherwise); opciones the flags the
// builder takes (TAB_CIMENTACION, and the two flags of the kind: beam top
// tables TAB_MONTAJE and TAB_RECTA, montage tables TAB_PORTAESTRIBOS,
// walls TAB_ESCALERAS).
//
// Ownership: a table owns its title, its index arrays, its lists and every
// tie layout of its column tie lists; nothing else points into them, and a
// copy is deep.  Sizes are metres in memory, spacings `cada` whole mm.
// Entries of every list are kept sorted (tab_ordena) once a table is read.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "tablas.h"

struct serie_diametros_t;

// --- kinds of record ---
enum {
    TABLA_PILARES = 1, TABLA_PANTALLA, TABLA_LOSAS, TABLA_RETI, TABLA_ABACOS, TABLA_UNIDIR, TABLA_PUNZ,
    TABLA_MONTAJE, TABLA_VIGAS_INF, TABLA_VIGAS_SUP, TABLA_VIGAS_ESTR, TABLA_VIGAS_PIEL,
};
#define TAB_CIMENTACION 1
#define TAB_MONTAJE 2          // beam top bars with montage bars
#define TAB_RECTA 4            // beam top bars with straight ends
#define TAB_PORTAESTRIBOS 2    // montage tables: stirrup holders
#define TAB_ESCALERAS 2        // wall tables: stairs

#define TAB_SIN_NUMERO 0xFFFFu   // a job table tied to no installed file
#define TAB_MAX_TABLAS 100

// --- entries ---
typedef struct { uint8_t numBarras, indDiam; } tab_barras_t;
typedef struct { uint16_t cada; uint8_t indDiam; } tab_cada_t;

typedef struct { tab_cada_t base, ref; double cantoMin, cantoMax; } tab_ent_losas_t;   // also walls (cara1, cara2)
typedef struct { tab_barras_t base, ref1, ref2; double cantoMin, cantoMax; } tab_ent_reti_t;
typedef struct { tab_barras_t base; double cantoMin, cantoMax; } tab_ent_abacos_t;
typedef struct { tab_barras_t base, ref1, ref2; double anchoMin, anchoMax, cantoMin, cantoMax; } tab_ent_vigas_t;
typedef struct {
    uint8_t cercosVeces, cercosNumero, ramasVeces, ramasNumero;
    uint16_t indDiam;
    double separacion, anchoMin, anchoMax, cantoMin, cantoMax;
} tab_ent_estr_t;
typedef struct { tab_barras_t barras; double anchoMin, anchoMax; } tab_ent_mon_t;

// Tie layout: numCercos ties, each running through numBarras bars
// (numbered from 1) in order; a tie whose last bar repeats its first is
// closed.
typedef struct { uint8_t numBarras; uint8_t *barra; } tab_cerco_t;
struct disp_cercos_t {
    uint8_t numCercos;
    tab_cerco_t *cerco;   // NULL when numCercos is 0
};

// Column entries: rectangular (4 corner bars, X and Y face bars, both faces
// together), circular; and their tie entries.
typedef struct {
    tab_barras_t esq, caraX, caraY;
    double dimXMin, dimXMax, dimYMin, dimYMax;
} tab_ent_pil_r_t;
typedef struct {
    uint8_t numBarrasEsq, numBarrasX, numBarrasY;
    double dimXMin, dimXMax, dimYMin, dimYMax;
    disp_cercos_t disp_cercos;
} tab_estr_pil_r_t;
typedef struct { tab_barras_t barras; double diametroMin, diametroMax; } tab_ent_pil_c_t;
typedef struct {
    uint8_t numBarras;
    double diametroMin, diametroMax;
    uint8_t numCercosTodaSeccion;
    disp_cercos_t disp_cercos;
} tab_estr_pil_c_t;

// --- diameter lists ---
typedef struct {
    uint16_t serie, numDiams;
    uint16_t *indDiam;   // NULL when numDiams is 0
} tab_diametros_t;
typedef struct { uint16_t indDiam, indDiamMinEstr; double sepMaxEstr; } tab_diam_pil_t;
typedef struct {
    uint16_t serieEstr, numDiamsEstr;
    uint16_t *indDiamEstr;   // NULL when numDiamsEstr is 0 (the bars-only form)
    uint16_t serie, numDiams;
    tab_diam_pil_t *diam;
} tab_diametros_pil_t;

struct tabla_armado_t {
    int clase;         // TABLA_*
    char tipo;         // 'I', 'S', 'H', 'V' or 0
    int opciones;      // TAB_* flags
    uint16_t numTabla; // 0..99, TAB_SIN_NUMERO
    char *nombre;
    tab_diametros_t diametros;      // list tables
    tab_diametros_pil_t diamPil;    // column and montage tables
    uint16_t numEntradas;           // list, wall and montage tables
    union {
        void *v;
        tab_ent_losas_t *losas;     // flat slabs and walls
        tab_ent_reti_t *reti;       // waffle and one-way
        tab_ent_abacos_t *abacos;
        tab_ent_vigas_t *vigas;
        tab_ent_estr_t *estr;
        tab_ent_mon_t *mon;
    } lista;
    struct {
        uint16_t numEntradasR, numEntradasEstrR, numEntradasC, numEntradasEstrC;
        tab_ent_pil_r_t *listaR;
        tab_estr_pil_r_t *listaEstrR;
        tab_ent_pil_c_t *listaC;
        tab_estr_pil_c_t *listaEstrC;
    } pil;
};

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
size_t tab_tam_entrada(int clase);
// Sorts the entries as the design walks them (least steel first).
void tab_ordena(tabla_armado_t *t, const serie_diametros_t *barras);
// Compares two entries of a table of clase in the order of tab_ordena, with
// the diameter series given: for the checks that need the order outside a
// sort.
int tab_compara_entradas(int clase, const void *a, const void *b, const serie_diametros_t *barras);
// CIERTO when two tables are equal as the comparison with the installed
// tables sees them (sizes within 1e-8).
BOOL tab_iguales(const tabla_armado_t *a, const tabla_armado_t *b);
// The tie layouts.
void tab_libera_cercos(disp_cercos_t *d);
void tab_copia_cercos(disp_cercos_t *d, const disp_cercos_t *o);
BOOL tab_cercos_iguales(const disp_cercos_t *a, const disp_cercos_t *b);

// ------------------------------------------------------------ diameters
uint16_t tab_serie(const tabla_armado_t *t);        // the bar series
uint16_t tab_serie_estr(const tabla_armado_t *t);   // the tie series (0 for list tables)
double tab_area(const serie_diametros_t *s, unsigned ind);   // 0 out of the series
const char *tab_nombre_diametro(const serie_diametros_t *s, unsigned ind);
BOOL tab_en_diametros(const tabla_armado_t *t, unsigned ind);   // among the table's bar diameters
BOOL tab_en_estribos(const tabla_armado_t *t, unsigned ind);    // among its tie diameters

// ------------------------------------------------------------ column ties
// Checks the column tie entries (CIERTO when every bar is held); *cambiada
// is set when a default layout or the whole-section count was put in.
BOOL tab_comprueba_estr_r(tab_estr_pil_r_t *e, BOOL *cambiada);
BOOL tab_comprueba_estr_c(tab_estr_pil_c_t *e, BOOL *cambiada);

