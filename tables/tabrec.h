// tabrec.h - the records of the reinforcement tables, their kinds, and the
// services of the records that have no home in a kind's module.
//
// One record type, tabla_armado_t, holds a table of any kind; `clase` says
// which (TABLA_*) and which part of the record is in use:
//
//   list tables (slabs, waffle, one-way, drop panels, beams, stirrups,
//   skin and punching, walls):   diametros + numEntradas/lista.<kind>
//   montage and stirrup holders: diamPil + numEntradas/lista.mon
//   footings:                    diamPil in its bars-only form
//                                (numDiamsEstr 0) + numEntradas/lista.mon
//   column table:                diamPil + the four lists of `pil`
//
// A table names its diameters only by index into one diameter series of
// the job (serie, and serieEstr for ties).  tipo is the letter of the kind
// ('I'/'S' bottom/top; walls read it as HoV, 'H'/'V'; 0 otherwise);
// opciones the flags of the kind (TAB_CIMENTACION, and the flags of the
// kind: beam top tables TAB_MONTAJE and TAB_RECTA, montage tables
// TAB_PORTAESTRIBOS and TAB_ZAPATAS, walls TAB_ESCALERAS).
//
// Ownership: a table owns its title, its index arrays, its lists and every
// tie layout of its column tie lists; nothing else points into them, and a
// copy is deep.  Sizes are metres in memory, spacings `cada` whole mm.
// Entries of every list are kept sorted once a table is read.
//
// The services of every kind are those of htablas.h, tablosas.h,
// tablamon.h, tabpant.h and tablas.h (columns and the job file).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"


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
#define TAB_ZAPATAS 4          // montage tables: footings (bars only)

#define TAB_SIN_NUMERO 0xFFFFu   // a job table tied to no installed file
#define TAB_MAX_TABLAS 100

// --- table kinds of the dialogs and of the lookups by kind ---
// Odd kinds from 15 are a normal-beam table, the next even kind its
// foundation twin.
enum {
    TABLA_ARM_PILARES = 0, TABLA_ESTR_PILARES, TABLA_ARM_RETI_INF, TABLA_ARM_RETI_SUP, TABLA_UNIDIRECCIONAL_SUP,
    TABLA_ARM_ABACOS_SUP, TABLA_ARM_ABACOS_INF, TABLA_ARM_PANTALLAS_H, TABLA_ARM_PANTALLAS_V,
    TABLA_ARM_LOSAS_INF_NORMALES, TABLA_ARM_LOSAS_INF_CIMENTACION, TABLA_ARM_LOSAS_SUP_NORMALES,
    TABLA_ARM_LOSAS_SUP_CIMENTACION, TABLA_ARM_PUNZONAMIENTO_NORMALES, TABLA_ARM_PUNZONAMIENTO_CIMENTACION,
    TABLA_ARM_MONTAJE_NORMALES, TABLA_ARM_MONTAJE_CIMENTACION,
    TABLA_ARM_PORTAESTRIBOS_NORMALES, TABLA_ARM_PORTAESTRIBOS_CIMENTACION,
    TABLA_ARM_VIGAS_INF_NORMALES, TABLA_ARM_VIGAS_INF_CIMENTACION,
    TABLA_ARM_VIGAS_SUP_CM_RECTA_NORMALES, TABLA_ARM_VIGAS_SUP_CM_RECTA_CIMENTACION,
    TABLA_ARM_VIGAS_SUP_SM_RECTA_NORMALES, TABLA_ARM_VIGAS_SUP_SM_RECTA_CIMENTACION,
    TABLA_ARM_VIGAS_SUP_CM_PATILLA_NORMALES, TABLA_ARM_VIGAS_SUP_CM_PATILLA_CIMENTACION,
    TABLA_ARM_VIGAS_SUP_SM_PATILLA_NORMALES, TABLA_ARM_VIGAS_SUP_SM_PATILLA_CIMENTACION,
    TABLA_ESTR_VIGAS_NORMALES, TABLA_ESTR_VIGAS_CIMENTACION, TABLA_ARM_PIEL_NORMALES, TABLA_ARM_PIEL_CIMENTACION,
    TABLA_ARM_NUM_TIPOS
};
// The smaller numbering of the slab list tables' checks and messages.
enum { TAB_LOSAS = 0, TAB_LOSAS_CIM = 1, TAB_RETI = 2, TAB_ABACOS = 3, TAB_UNI = 4 };

// The record a kind stands for: its clase, letter and flags, and where the
// job keeps it.  For kinds 15 to 32 indSerieViga is the place of the table
// among the nine of a beam series (0..8, the order of the kinds); for the
// others it is -1 and the job's slot is the one of the kind's name
// (TABLA_ARM_PILARES and TABLA_ESTR_PILARES both the column table).
typedef struct {
    int clase;
    char tipo;
    int opciones;
    int indSerieViga;
} tab_tipo_arm_t;
// NULL for a kind outside 0..32.
const tab_tipo_arm_t *tab_tipo_arm(int tipoTabla);

// --- entries ---
typedef struct { uint8_t numBarras, indDiam; } tab_barras_t;
typedef struct { uint16_t cada; uint8_t indDiam; } tab_cada_t;

typedef struct { tab_cada_t base, ref; double cantoMin, cantoMax; } tab_ent_losas_t;   // also walls (cara1, cara2)
typedef struct { tab_barras_t base, ref1, ref2; double cantoMin, cantoMax; } tab_ent_reti_t;
typedef struct { tab_barras_t base; double cantoMin, cantoMax; } tab_ent_abacos_t;
typedef struct { tab_barras_t base, ref1, ref2; double anchoMin, anchoMax, cantoMin, cantoMax; } tab_ent_vigas_t;
typedef struct { uint8_t veces, numero; } tab_veces_t;
typedef struct {
    tab_veces_t cercos, ramas;   // hoops and legs: veces x numero of each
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
    union {
        char tipo;     // 'I', 'S' or 0
        char HoV;      // wall and stair tables: 'H' or 'V'
    };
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

// ------------------------------------------------------------ services
// CIERTO when two tables are equal as the comparison with the installed
// tables sees them (sizes within 1e-8).
BOOL tab_iguales(const tabla_armado_t *a, const tabla_armado_t *b);
uint16_t tab_serie(const tabla_armado_t *t);        // the bar series
uint16_t tab_serie_estr(const tabla_armado_t *t);   // the tie series (0 for list tables)

// The tie layouts held in a record (not the record itself, see
// tabla_libera_disp_cercos): frees the ties and leaves none; copies o into
// d, whose former ties are not freed.
void dgtestr_LiberaCercos(disp_cercos_t *d);
void dgtestr_CopiaCercos(disp_cercos_t *d, const disp_cercos_t *o);
