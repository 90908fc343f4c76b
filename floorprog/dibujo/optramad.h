// optramad.h - numbers of the slabs of a floor group: solid slabs (with
// foundation slabs), waffle slabs and drop panels are numbered among the
// panels of their family in geometric order, the numbers fixed by the user
// through groups of panels taking their slots first.
//
// Order: the reference corner of a panel is a corner of its outer contour's
// box (minimum or maximum X and Y by the job's senses).  Rows first: two
// panels within 0.05 in Y and farther than 0.05 in X lie in one row and X
// decides, otherwise Y; columns first the other way round.
//
// Fixed numbers: the text of a panel's group (tramada) read as a decimal
// integer; a group of letters, or none, fixes nothing.  The slots run from
// 1 to the larger of the family's count and its largest fixed number; the
// panels without a fixed number fill the free ones in order.
//
// State: a numbering run stores each number in the panel (pa_orden), valid
// until optrm_borra_numeros or the next run.  The family letters of waffle
// slabs and drop panels (first characters of two catalog texts) are read
// once; the screen switch of slab symbols starts from SIMB_LOSAS.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct panyo_t;
struct planta_uni_t;

#define OPTRM_TAM_TEXTO 100   // the buffer callers give the number texts

// What a drawing's plan says of slab numbers and symbols (the floor plan
// definition being drawn); optrm_pon_plano sets it for a drawing pass.
typedef struct optrm_plano_t {
    int16_t simbolo_losas;    // slab symbol switch
    int32_t modo_simbolo;     // slab symbol mode (1: around the label)
    int16_t capas_base[4];    // base reinforcement layers: lower X, upper X, lower Y, upper Y
    int32_t modo_resultado;   // slab result mode
    int16_t numeros_losas;    // solid slabs are numbered in this plan
} optrm_plano_t;

// The pen of the slab symbol in a plan's pen table.
#define OPTRM_EL_GRAFLOS 19

void optrm_pon_plano(const optrm_plano_t *plano);   // NULL: none (the screen)
const optrm_plano_t *optrm_plano_actual(void);
// Whether every panel of a family has the same base reinforcement (the slab
// reinforcement results answer it; none registered: FALSO).
typedef BOOL (*optrm_misma_armadura_t)(int tipo, struct planta_uni_t *pl);
void optrm_registra_misma_armadura(optrm_misma_armadura_t f);
// A panel's base reinforcement from the slab reinforcement results: CIERTO
// when they give it (none registered: the panel's own record or its default).
typedef BOOL (*optrm_armadura_resultados_t)(struct panyo_t *pa, struct planta_uni_t *pl, struct arm_base_t *arm);
void optrm_registra_armadura_resultados(optrm_armadura_resultados_t f);
// The base reinforcement a panel's label shows: the results' or the panel's.
void optrm_armadura_base(struct panyo_t *pa, struct planta_uni_t *pl, struct arm_base_t *arm);
// The base reinforcement's pens (plan rows): lower X, upper X, lower Y, upper Y.
#define OPTRM_EL_ARMADURA_BASE 35

/* ---------------------------------------------------------------- numbers */

// The number of pa among its family in panyos (computed afresh); *pNum, when
// given, the family's count (left alone when pa's number is fixed).
uint16_t optrm_numero_losa(struct panyo_t *pa, lista_t *panyos, uint16_t *pNum, struct planta_uni_t *pl);
// Numbering runs: every family, or one (3 takes kinds 3 and 7).
void optrm_numera_losas(lista_t *panyos, struct planta_uni_t *pl);
void optrm_numera_tipo(lista_t *panyos, int tipo, struct planta_uni_t *pl);
void optrm_borra_numeros(lista_t *panyos);
uint16_t optrm_num_panyos_tipo(lista_t *panyos, int tipo);
// The fixed number of a panel (0 none).
uint16_t optrm_numero_fijo(const struct panyo_t *pa, const struct planta_uni_t *pl);

/* ---------------------------------------------------------------- texts */

BOOL optrm_incluir_grupo(void);
// The text of numero for pa into texto (tam bytes, every form bounded by it).
void optrm_texto_numero(const struct panyo_t *pa, uint16_t numero, BOOL incluirGrupo, struct planta_uni_t *pl,
                        char *texto, size_t tam);
BOOL optrm_con_numero(const struct panyo_t *pa, const int16_t *plumas, struct planta_uni_t *pl);
BOOL optrm_simbolo_losas(const int16_t *plumas, const optrm_plano_t *plano);
// The text of the panel's stored number when it shows one.
BOOL optrm_texto_numero_panyo(struct panyo_t *pa, const int16_t *plumas, lista_t *panyos, BOOL incluirGrupo,
                              struct planta_uni_t *pl, char *texto, size_t tam);

// The screen switch of slab symbols.
BOOL optrm_simbolos_en_pantalla(void);
void optrm_pon_simbolos_en_pantalla(BOOL valor);
void optrm_reinicia(void);   // state back at its start (tests)

/* ---------------------------------------------------------------- panel labels */

// Label heights: the second text of one-way panels and every number (0.2),
// the second text of other panels (0.2), base reinforcement texts (0.1).
void optrm_alturas_etiquetas(float *unidir, float *otros, float *armadura);
void optrm_pon_alturas_etiquetas(float unidir, float otros, float armadura);
// Group mode: one-way panels show the text of their group instead of
// their position in the floor's panel list.
BOOL optrm_modo_grupos(void);
void optrm_pon_modo_grupos(BOOL valor);
// The second text of a panel (its depth, group or position), NULL for none;
// a buffer of the module's, valid until the next call.
const char *optrm_texto_canto(struct panyo_t *pa, struct planta_uni_t *pl);
// Texts, insertion point and angle of a panel's label: 0 no label, 1 the
// label computed, -1 its point lies outside the panel.  plumas: the pens
// of the drawing's elements, NULL on screen.
int optrm_calcula_etiqueta(struct panyo_t *pa, struct planta_uni_t *pl, const int16_t *plumas, punto_t *pPunto,
                           double *pAngulo);
// Draws one label at punto (pa NULL: a lone text); with xor in exclusive-or
// (a second call erases).  In a drawing (en_plano) the texts go to the
// floor drawing's text list and the circles to its circle list, scaled by
// 1/divEscala.
void optrm_dibuja_etiqueta(const char *texto, struct panyo_t *pa, struct planta_uni_t *pl, const punto_t *punto,
                           BOOL con_caja, BOOL xor_, BOOL en_plano, BOOL con_circulo, double angulo,
                           double alto_otros, const int16_t *plumas, int32_t divEscala);
void optrm_dibuja_etiqueta_panyo(struct panyo_t *pa, BOOL xor_, struct planta_uni_t *pl, BOOL en_plano,
                                 const int16_t *plumas, int32_t divEscala);
// Every panel's label of the floor, numbered first; -1.
int optrm_dibuja_etiquetas(struct planta_uni_t *pl, BOOL en_plano);
int optrm_dibuja_etiquetas_plano(struct planta_uni_t *pl, BOOL en_plano, BOOL solo_unidir, const int16_t *plumas,
                                 int32_t divEscala);
// The panel whose label point is nearest to punto (NULL when none has a
// label) and the squared distance (the largest double when none).
struct panyo_t *optrm_panyo_mas_cercano(const punto_t *punto, struct planta_uni_t *pl, double *pDist);
// The 1-based position of every panel at its centroid, in exclusive-or.
void optrm_dibuja_indices_panyos(struct planta_uni_t *pl);
void optrm_inicia_xor(int16_t color);
void optrm_fin_xor(void);
/* ---------------------------------------------------------------- level marks */

// The level text height (0.125).
double optrm_altura_cotas(void);
void optrm_pon_altura_cotas(double altura);
// Level marks of the panels of a list: modo 0 the steps, 1 the levels at the
// group's last floor, 2 at the floor selected within the group.  On screen
// in exclusive-or; in a drawing into the floor drawing's lists.
void optrm_dibuja_cotas(lista_t *panyos, BOOL en_plano, int modo, struct planta_uni_t *pl);
void optrm_dibuja_cota_panyo(struct panyo_t *pa, BOOL en_plano, int modo, int16_t *primCotaSinDesni,
                             struct planta_uni_t *pl);
// The level (m) of a panel at a floor of the job.
double optrm_cota_panyo(const struct panyo_t *pa, uint16_t planta, struct planta_uni_t *pl);
// The centre of a free box ancho x alto inside the panel.
punto_t optrm_sitio_cota(struct panyo_t *pa, double ancho, double alto, struct planta_uni_t *pl);
// The level symbol (circle, cross and nrayas hatch lines) at centro; *pSalida
// the anchor of its text.
void optrm_triangulo_cota(const punto_t *centro, double h, int nrayas, BOOL en_plano, punto_t *pSalida);

/* ---------------------------------------------------------------- numbering and grouping */

// The operation of its menu row: the dialog, then the chosen action on the
// events that follow; 2 after an edit, 1 an action finished (the dialog
// comes back), 0 go on, -1 the operation ends.  arg -1 cancels it.
int optrm_numerar_y_agrupar(char tecla, int arg, struct planta_uni_t *pl);
int optrm_asigna_tramada(char tecla, int arg, struct planta_uni_t *pl);
int optrm_muestra_tramada(char tecla, int arg, struct planta_uni_t *pl);
// textoUndo 0: the undo step's text is the operation's, else the label move's.
int optrm_mueve_etiqueta(char tecla, int arg, int textoUndo, struct planta_uni_t *pl);
struct dialogo_t *optrm_crea_dialogo(void);
int16_t optrm_ejecuta_dialogo(struct dialogo_t *dlg, struct planta_uni_t *pl);
// The number the next solid slab assigned receives (1 .. 999).
int16_t optrm_siguiente_numero(void);
void optrm_pon_siguiente_numero(int16_t n);
// The action state (tests): 1 assign, 2 remove, 3 show, 4 move, 11 assigning.
int optrm_estado_operacion(void);
void optrm_pon_estado_operacion(int estado);

// Fills the floor drawings' slot of panel labels.
void optrm_registra_en_planos(void);
