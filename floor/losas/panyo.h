// panyo.h - what the floor model uses of the slab panels: the panel
// record, its kind predicates and accessors, its beam pieces and contours.
//
// A floor (planta.h) is divided by its beams into slab panels; the floor
// owns its panels in its panel list and every panel names its floor.  The
// panel owns its piece array (not the pieces, which belong to their beams),
// its joists, its contours and its per-kind data.  The slab model defines
// these operations (tests: testsupport/prueba_planta.h).
//
// Rules: trozos_viga is NULL exactly when num_trozos_viga is 0, rec_panyo
// exactly when num_recs is 0.  Lengths are whole centimetres in the record
// and metres through the accessors.  The list handed out by
// pa_lista_trozos_viga is the module's, valid until its next call.
#pragma once

#include <cstdint>

#include "listas.h"
#include "mominpa.h"
#include "plat_base.h"
#include "punto.h"
#include <cstdio>

struct planta_uni_t;
struct trozo_viga_t;
struct apoyo_t;

// Panel kinds.
#define PANYO_HUECO 1
#define PANYO_UNIDIR 2
#define PANYO_LOSA 3
#define PANYO_RETICULAR 4
#define PANYO_ABACO 5
#define PANYO_ALVEOPLACA 6
#define PANYO_LOSA_CIMENTACION 7

// The record holds one structure for every kind; a few slots change
// meaning with the kind:
//
//   slot                   one-way (2)         two-way (3,4,5,7)     others
//   ---------------------  ------------------  --------------------  ------
//   alineaciones_viguetas  list of offsets (m) id_losa (low 16 bits) NULL
//   momentos               momento_m_t *[n]    5: its waffle panel    NULL
//                                              3,7: punto_losa (two
//                                              int16 thousandths,
//                                              y then x)
//   entre                  spacing, cm         kind code 1/2/3        0
//   ancho                  rib width, cm       mesh number            -
//   mins[0..2]             floor-type mins     4,5: rib widths x,y cm;
//                                              4: [2] dome code
//   parte                  tens: joist layout, part number
//                          units: moment variant
//   pps[0..2]              floor-type pps      4,5: rib spacing x,y cm;
//                                              4: [2] contour pending
//   entrVta                bearing, cm         tens: calculate,
//                                              units: reinforce
//
// Orientation: the geometry library's r_area is positive for clockwise
// order; every orientation decision of the slab model is taken with
// r_sentido_horario.
typedef struct panyo_t {
    int32_t tipo_panyo;
    punto_t punto;
    double angulo;
    uint16_t num_trozos_viga;
    struct trozo_viga_t **trozos_viga;
    lista_t *viguetas;
    void *alineaciones_viguetas;      // one-way: offsets; two-way: id_losa in the low half
    uint16_t num_recs;
    lista_t **rec_panyo;
    uint16_t num_momentos;
    void *momentos;                   // one-way moments / reticular_abaco / punto_losa
    char nombre_forjado[9];
    uint8_t entre;
    uint8_t ancho;                    // two-way: malla
    uint16_t alto;
    uint8_t mins[3];
    uint8_t capaComp;
    int8_t parte;
    uint8_t pps[3];
    uint8_t entrVta;
    uint8_t idTramada;
    uint16_t id_panyo;
    int16_t pos_texto[2];
    punto_t caja_origen;
    uint16_t caja_ancho;
    uint16_t caja_alto;
    int16_t grupo;
    int16_t desnivel;
    int16_t desnivel_2[2];            // carried along
    uint8_t coefEmpotramiento;
    uint16_t reticula[2];
    uint16_t nervios[2];
    uint8_t marca_error;
    int16_t valor_124;
    double tensionAdmisible;
    double moduloBalasto;
    uint16_t orden;
    uint8_t reservado_byte;
    double reservado_d[2];
    double reservado_4[4];
    struct planta_uni_t *planta;
    void *datos_tipo_panyo;
    void *vertices;
} panyo_t;

/* ---------------------------------------------------------------- life */

panyo_t *pa_crea(int32_t tipo_panyo, double entre, double ancho, double alto, punto_t *punto, double angulo,
                 const lista_t *trozos, const char *nombre, uint8_t capa, uint8_t entrVta,
                 struct planta_uni_t *planta);
panyo_t *pa_copia(const panyo_t *pa, struct planta_uni_t *planta);   // no pieces
// pa_copia where en_uso answers whether an identifier belongs to a panel of
// planta (a floor being filled by a copy keeps the set itself): the same
// identifier drawn and the same counter left, without walking the floor's
// panels for every identifier tried.
panyo_t *pa_copia_con_ids(const panyo_t *pa, struct planta_uni_t *planta,
                          BOOL (*en_uso)(uint16_t id, const void *datos), const void *datos);
void pa_libera(panyo_t *pa);

/* ---------------------------------------------------------------- kind */

int32_t pa_tipo_panyo(const panyo_t *pa);
BOOL pa_hueco(const panyo_t *pa);
BOOL pa_unidir(const panyo_t *pa);
BOOL pa_losa(const panyo_t *pa);                // kind 3 or 7
BOOL pa_reticular(const panyo_t *pa);
BOOL pa_abaco(const panyo_t *pa);
BOOL pa_es_alveoplaca(const panyo_t *pa);
BOOL pa_losa_sobre_terreno(const panyo_t *pa);  // kind 7
BOOL pa_bidireccional(const panyo_t *pa);       // kinds 3, 4, 5, 7

/* ---------------------------------------------------------------- data */

double pa_entre(const panyo_t *pa);
double pa_ancho(const panyo_t *pa);
uint16_t pa_alto_abaco(const panyo_t *pa);
punto_t *pa_punto(panyo_t *pa);
double pa_angulo(const panyo_t *pa);
char *pa_nombre_forjado(panyo_t *pa);
uint16_t pa_lo_id_losa(const panyo_t *pa);
uint8_t pa_error_losa(const panyo_t *pa);
int16_t pa_desnivel(const panyo_t *pa);          // cm
// Top and bottom level (m); returns the depth.
double pa_cotas_caras(void *ctx, const panyo_t *pa, double *sup, double *inf);
// Subgrade modulus; *tension (may be NULL) the allowable soil stress.
double pa_balasto(const panyo_t *pa, double *tension);
double pa_angulo_normalizado(double angulo, const panyo_t *pa);

/* ---------------------------------------------------------------- floor, pieces, joists, contours */

struct planta_uni_t *pa_planta(const panyo_t *pa);
void pa_asigna_planta(struct planta_uni_t *planta, panyo_t *pa);
uint16_t pa_num_trozos_viga(const panyo_t *pa);
struct trozo_viga_t **pa_trozos_viga(const panyo_t *pa);
lista_t *pa_lista_trozos_viga(const panyo_t *pa);             // the module's list
void pa_asigna_trozos_viga(const lista_t *trozos, panyo_t *pa);
lista_t *pa_viguetas(panyo_t *pa);
lista_t *pa_alineaciones_viguetas(const panyo_t *pa);
lista_t **pa_rec_panyo(panyo_t *pa);
uint16_t pa_num_recs(const panyo_t *pa);
// New contours from the pieces (outer first); assigns their side codes.
lista_t **pa_obtiene_recs(uint16_t *num_recs, panyo_t *pa, int modo, struct planta_uni_t *planta);
void pa_libera_array_recs(lista_t **recs, uint16_t n);
int pa_punto_dentro(const punto_t *p, panyo_t *pa);
// Replaces *ap by the other end of the piece and gives that support's kind.
void trv_cruza(const struct trozo_viga_t *trv, struct apoyo_t **ap, int8_t *tipo);

/* ---------------------------------------------------------------- bar groups of hollow-core panels */

// Group pos (0-based) of the hollow-core panel at 1-based place num_panyo of
// the list; NULL past its last group.
struct grupo_barras_alveoplaca_t *pa_grupo_barras_alveoplaca(int32_t num_panyo, int32_t pos,
                                                             const lista_t *panyos);
// The hollow-core panel whose groups hold grupo: its 1-based place and the
// group's index (both -1, and NULL answered, when none does).
panyo_t *pa_busca_grupo_barras(const lista_t *panyos, const struct grupo_barras_alveoplaca_t *grupo,
                               int32_t *num_panyo, int32_t *pos);

/* ---------------------------------------------------------------- drop panels of a waffle */

panyo_t *pa_reticular_del_abaco(panyo_t *pa);
void pa_comprueba_reticular_abaco(panyo_t *pa);

/* ---------------------------------------------------------------- checks and stored data */

// Whether the effective base mesh of a two-way panel (its own when set,
// else its default) is one the tables of its kind offer for its depth;
// estaDefinida tells whether the mesh was its own.  The meshes are kept
// by depth until armbasbi_libera_tablas, which the floor check calls when
// it is done.
BOOL armbasbi_comprueba_panyo(panyo_t *pa, BOOL *estaDefinida);
void armbasbi_libera_tablas(void);
// FALSO when a hollow-core panel fails its own check.
BOOL pa_alveoplaca_aceptable(const panyo_t *pa);
int pa_comprueba_bordes(struct planta_uni_t *planta, void *ctx);
int pa_comprueba_contornos(panyo_t *pa, struct planta_uni_t *planta, void *segmentos);
// The kind-data block of a panel in a floor-group file; FALSO when a block
// read is damaged.
BOOL pa_asigna_datos_tipo(panyo_t *pa, FILE *fichero, BOOL grabar, int16_t formato);
// The check of a panel once its floor is read (pafich.cpp): a waffle takes
// its dome's grid, ribs, depth and code; the panels to rebuild go to rehacer
// (the slab model keeps the panels of removed drop panels itself).
void pa_comprueba_lectura(panyo_t *pa, struct planta_uni_t *pl, lista_t *rehacer);

/* ---------------------------------------------------------------- the rest of the panel's services */

struct momento_m_t;
struct vigueta_t;

// Construction details.  Values that do not fit their field are reported
// and stored at the field's largest value.
void pa_asigna_datos(int32_t tipo_panyo, double entre, double ancho, double alto, punto_t *punto, double angulo,
                     const char *nombre, uint8_t capa, uint8_t entrVta, panyo_t *pa);
void pa_asigna_datos_cm(int32_t tipo_panyo, double entre, double ancho, double alto, punto_t *punto, double angulo,
                        const char *nombre, int capa, int entrVta, panyo_t *pa);
void pa_asigna_punto(punto_t *punto, panyo_t *pa, BOOL redondear);
void *pa_copia_datos_tipo(const panyo_t *pa);
void pa_libera_datos_tipo(panyo_t *pa);
void pa_libera_momentos(panyo_t *pa);
void pa_libera_viguetas(panyo_t *pa);
void pa_libera_lista_viguetas(lista_t *lista, panyo_t *pa);
void pa_libera_contornos(panyo_t *pa);
// The identifier the next panel takes, and its setting (the overlay file
// saves and restores it).
uint16_t pa_siguiente_id(void);
void pa_asigna_siguiente_id(uint16_t id);
// The panel whose joists or contours were last handed out.
const panyo_t *pa_panyo_viguetas(void);
// Set while the floor's joists are swapped out to the overlay file: a
// panel without joists is then handed out only when it is the last one.
void pa_asigna_viguetas_fuera(BOOL fuera);

int32_t pa_lo_tipo_armado(const panyo_t *pa);
#define ARM_LOSA_MACIZA 0
#define ARM_LOSA_CIM 1
#define ARM_RETI 2
double pa_seno(const panyo_t *pa);
double pa_coseno(const panyo_t *pa);
double pa_entrega_vigueta(const panyo_t *pa);
double pa_canto(void *ctx, const panyo_t *pa);
double pa_capa_compresion(void *ctx, const panyo_t *pa);
void pa_mins(const panyo_t *pa, float v[3]);
int pa_variante_momentos(const panyo_t *pa);
int pa_disposicion_vtas(const panyo_t *pa);
void pa_asigna_parte(int nParte, panyo_t *pa);
lista_t *pa_lista_vigas(const panyo_t *pa);
lista_t *pa_pilares(const panyo_t *pa);
lista_t *pa_contorno_exterior(const panyo_t *pa);
void pa_crea_momentos(panyo_t *pa, uint16_t n);
struct momento_m_t **pa_momentos(const panyo_t *pa);
uint16_t pa_num_momentos(const panyo_t *pa);
struct momento_m_t *pa_momento(uint16_t i, const panyo_t *pa);
void pa_asigna_momento(struct momento_m_t *m, uint16_t i, panyo_t *pa);
uint8_t pa_lo_malla(const panyo_t *pa);
void pa_asigna_lo_malla(int nMalla, panyo_t *pa);
void pa_asigna_lo_id_losa(uint16_t id, panyo_t *pa);
BOOL pa_lo_marca_calcular(panyo_t *pa);
BOOL pa_lo_marca_calcular_armar(panyo_t *pa);
BOOL pa_lo_desmarca(panyo_t *pa);
BOOL pa_lo_estado(int *calcular, int *armar, const panyo_t *pa);
void pa_punto_losa(const panyo_t *pa, punto_t *p);
void pa_asigna_punto_losa(const punto_t *p, panyo_t *pa);
void pa_punto_relativo(const panyo_t *pa, int16_t x_mil, int16_t y_mil, punto_t *p);
void pa_pos_relativa(const punto_t *q, const panyo_t *pa, int16_t *x_mil, int16_t *y_mil);
void pa_punto_texto(const panyo_t *pa, punto_t *p);
void pa_pos_texto(const panyo_t *pa, int16_t *x, int16_t *y);
void pa_asigna_punto_texto(const punto_t *p, panyo_t *pa);
uint8_t pa_id_tramada(const panyo_t *pa);
void pa_asigna_id_tramada(uint8_t id, panyo_t *pa);
panyo_t *pa_reticular_abaco_guardado(const panyo_t *pa);
BOOL pa_asigna_reticular_abaco(panyo_t *pa, panyo_t *candidato);
void pa_reticula(const panyo_t *pa, double *x, double *y);
void pa_nervios(const panyo_t *pa, double *x, double *y, uint8_t *codigo);
void pa_modulos(const panyo_t *pa, double *ancho_x_m, double *ancho_y_m);
uint8_t pa_contorno_pendiente(const panyo_t *pa);
void pa_asigna_contorno_pendiente(panyo_t *pa, uint8_t v);
double pa_coef_empotramiento(const panyo_t *pa);
int16_t pa_grupo(const panyo_t *pa);
void pa_asigna_grupo(int16_t grupo, panyo_t *pa);
void pa_asigna_terreno(double modulo, double tension, panyo_t *pa);
uint16_t pa_orden(const panyo_t *pa);
void pa_asigna_orden(uint16_t n, panyo_t *pa);
momentos_minimos_t *pa_datos_unidir(const panyo_t *pa);
momentos_minimos_t *pa_momentos_minimos(const panyo_t *pa);
void pa_borra_viguetas(panyo_t *pa);
// The vertex lists of the panel's contours (contours without the interior
// pieces in the holes), built on first use and kept until the contours are
// rebuilt or freed; the panel's.
lista_t *pa_vertices(panyo_t *pa, struct planta_uni_t *planta);
struct vigueta_t *pa_vigueta_mas_proxima(const punto_t *p, panyo_t *pa, void **nodo, int *pos, char codigo);
double pa_peso_propio_unidir(double entre, double canto, double ancho, double capa);

// Contours and box.
void pa_asigna_recs(lista_t **recs, uint16_t n, panyo_t *pa, BOOL liberar);
void pa_caja(const panyo_t *pa, punto_t *min, punto_t *max);
int pa_punto_dentro_recs(const punto_t *p, panyo_t *pa, int modo);
panyo_t *pa_busca_panyo_en_punto(const punto_t *p, const lista_t *panyos);
