// defplano.h - the floor plan definitions of the installation: named sets
// of the elements a floor plan shows (column axes and hatching, beam
// interior lines, slab axes and graphics, joist results, slab
// reinforcement, loads, hollow-core data), each with its line thicknesses
// (grades 0..4) and text sizes (0..4), kept in the text file
// /usr/VELK/PLANOS/PLANTA.PLT (version 14).  A plan-type list refers to a
// definition by its index; the production run and the floor sheets read it.
//
// The record keeps the floor drawing's form: one plano_elemento_t a drawing
// element (its switch "con", up to two thicknesses and three sizes).  The
// file's fields map onto it as follows (the file's other fields have a
// member of their own):
//   pil_grosor -> pilares.grosor; pil_ejes, _rayado, _referencia -> ejes,
//   rayado, referencia; vig_grosor -> vigas.grosor; vig_int_desc ..
//   vig_ref_porticos -> int_desc .. ref_porticos; pa_ejes_uni -> ejes_uni
//   (pa_cada_eje_uni -> cada_eje_uni, simbolo_uni its opposite);
//   pa_ejes_reti -> ejes_reti.con/.grosor, pa_casetones_grosor ->
//   ejes_reti.grosor2 (pa_solo_ejes_reti -> solo_ejes_reti, casetones_reti
//   its opposite); pa_graf_losas, _graf_huecos, _num_y_tram, _canto,
//   _desnivel, _punzonamiento -> graf_losas .. punzonamiento
//   (pa_desnivel_tipo -> desnivel_o_cota); uni_momentos, uni_cortantes ->
//   momentos.con, cortantes.con, uni_esfuerzos_tam/_grosor -> .tamanyo and
//   .grosor of both; uni_long_vig, _lin_maciz -> long_vig, lin_maciz;
//   uni_barras -> barras (grosor_1, grosor_2 -> grosor, grosor2),
//   uni_barras_diam/_ltotal/_lextr -> barras_diam/_ltotal/_lextr;
//   abase_* flags -> abase_*.con, abase_tam -> abase_altura.tamanyo
//   (abase_altura.con: any of the four); aref_* and apredet_* layer flags
//   -> their .con, aref_grosor -> armadura.grosor (armadura.con: any of the
//   eight); aref_diam .. aref_patillas -> their records (aref_lin_igual's two
//   thicknesses grosor, grosor2); ot_vigas_incl, _txt, ot_secc_forj ->
//   vigas_incl, vigas_incl_txt, secc_forj; ot_cargas -> ot_cargas and
//   cargas (.con, .tamanyo); ot_cargas_puntuales/_lineales/_superficiales ->
//   cargas_puntuales/_lineales/_superficiales; alv_bordes ->
//   bordes_alveoplaca; alv_ver_ancho_alveoplaca (0..2) ->
//   alv_ver_ancho_alveoplaca.con; alv_referencia, alv_longitud -> their .con,
//   alv_ancho_referencia_longitud_tam -> alv_longitud.tamanyo (and the
//   other two records' size); alv_longitud_placas_biseladas ->
//   longitud_placas_biseladas; alv_barras, alv_linea_arm_iguales,
//   alv_distribucion -> alv_barras, linea_arm_iguales, alv_distribucion;
//   alv_rotulado_armados -> rotulado_armados (tam_1..3 -> tamanyo,
//   tamanyo2, tamanyo3); alv_numero_total_barras -> numero_total_barras.
//
// Departures, faults mended:
//   - a version above 14, a count outside 1..999 or more definitions than
//     the rest of the file can hold, a section or keyword line that is not
//     its word, a number out of its range and the end of the file inside a
//     block were an assertion read on or the end of the program (exit 4)
//     with the job open: the file is not read, one warning names it and the
//     line, the run gets the default set, and the file is left as it is
//     (never rewritten from a refused read);
//   - a thickness or size word that is not one of the five reads as
//     "normal" with one warning naming the file and the line;
//   - PLANTA.PLT is written through a temporary file of its folder renamed
//     over the old one (also when the loader adds the loads plan), so a stop
//     never loses the definitions; a temporary file that cannot be
//     flushed or renamed over the old one (the name taken by a folder, a
//     full disc) ended the program (exit 4) with the job open: the writer
//     answers FALSO, the temporary file removed and the old file kept.
//
// A definition holds no setting-out options: a setting-out sheet hands its
// plan's options to the floor sheet beside the definition (planuni.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct tpl_error_t;

#define DEFPLANO_VERSION 14
#define DEFPLANO_MAX_PLANOS 999
#define DEFPLANO_FICHERO "/usr/VELK/PLANOS/PLANTA.PLT"

#define GRAF_ASPA 0
#define GRAF_CIRCULO 1
#define ABASE_PLANO 0
#define ABASE_TABLA 1
#define ABASE_AMBOS 2

// One drawing element of a definition: on or off, up to two thicknesses and
// three text sizes.
typedef struct plano_elemento_t {
    int16_t con;
    int16_t grosor, grosor2;
    int16_t tamanyo, tamanyo2, tamanyo3;
} plano_elemento_t;

typedef struct defplano_planta_t {
    plano_elemento_t pilares, ejes, rayado, referencia, vigas, int_desc, int_celosia, articulaciones, dimensiones,
        ref_brochales, ref_porticos, ejes_uni, ejes_reti, graf_losas, graf_huecos, num_y_tram, canto, desnivel,
        punzonamiento, cortantes, momentos, long_vig, lin_maciz, barras, barras_diam, barras_ltotal, barras_lextr;
    int16_t cada_eje_uni, simbolo_uni, casetones_reti, solo_ejes_reti;
    // slab reinforcement: the eight groups, then what all of them share
    plano_elemento_t aref_long_inf, aref_long_sup, aref_trans_inf, aref_trans_sup, apredet_long_inf,
        apredet_long_sup, apredet_trans_inf, apredet_trans_sup, armadura, aref_diam, aref_long, aref_lin_igual,
        aref_distribucion, aref_posicion, aref_patillas;
    plano_elemento_t abase_long_inf, abase_long_sup, abase_trans_inf, abase_trans_sup, abase_altura;
    int16_t abase_dibujo;                              // ABASE_PLANO, ABASE_TABLA, ABASE_AMBOS
    plano_elemento_t vigas_incl, vigas_incl_txt, secc_forj;
    // hollow-core section
    plano_elemento_t bordes_alveoplaca, alv_ver_ancho_alveoplaca, alv_referencia, alv_longitud,
        longitud_placas_biseladas, alv_barras, linea_arm_iguales, alv_distribucion, rotulado_armados;
    int16_t numero_total_barras;                       // the bar count of each group in its label
    // loads
    int16_t ot_cargas;
    plano_elemento_t cargas, cargas_puntuales, cargas_lineales, cargas_superficiales;
    int16_t desnivel_o_cota;                           // 1 level differences, 0 absolute levels
    char *nombre;                                      // the name shown (owned by the list; NULL outside one)
    int16_t pa_tipo_graf_losas;                        // GRAF_ASPA, GRAF_CIRCULO
    int16_t ot_cuadro_de_cargas;                       // the loads table
} defplano_planta_t;

// The installation's definitions (the running program's tiposPlanoPlanta):
// numero > 0 exactly when plano is not NULL; owns the array and the names.
typedef struct lista_planos_planta_t {
    int32_t numero;
    defplano_planta_t *plano;
} lista_planos_planta_t;

// Fills an empty list from PLANTA.PLT, writing the default set first when
// the file does not exist, and makes sure a loads plan is there (added at
// the end and the file rewritten).  CIERTO when read from the file; FALSO
// when it was refused (one warning naming it and the line) or could not be
// written: the list then holds the default set for the run and the file
// is as it was.
BOOL defplano_lee_planta(lista_planos_planta_t *lista);
// The same over a file's bytes (nombre names it in the refusal); nothing
// shown.  FALSO: refused, error says where, the list empty.
BOOL defplano_lee_planta_texto(const char *texto, size_t tam, const char *nombre, lista_planos_planta_t *lista,
                               struct tpl_error_t *error);
// Writes the whole list at version 14 through a temporary file; numero 0 or
// less removes the file.  FALSO when it could not be written.
BOOL defplano_graba_planta(const lista_planos_planta_t *lista);
// Writes a whole option text (freed here) to ruta through a temporary file
// of its folder renamed over it; FALSO, with the old file kept, on a failure.
BOOL defplano_graba_texto(const char *ruta, char *texto);
// The list's text at version 14 (new string, cad_libera).
char *defplano_texto_planta(const lista_planos_planta_t *lista);
void defplano_libera_planta(lista_planos_planta_t *lista);
// The default set (the complete plan, outside test mode the four
// reinforcement plans, then the loads plan) into an empty list, under the
// international setting's design code.
void defplano_lista_defecto(lista_planos_planta_t *lista);
// A zeroed record as a new blank definition numbered indice + 1.
void defplano_plano_nuevo(int32_t indice, defplano_planta_t *plano);
// The records of the default set under design code norma (name given, a
// new string the record owns).
void defplano_inicia_plano(defplano_planta_t *plano, const char *nombre, int32_t norma);
void defplano_plano_completo(defplano_planta_t *plano, int32_t norma);
void defplano_plano_cargas(defplano_planta_t *plano, int32_t norma);
void defplano_inicia_alveoplacas(defplano_planta_t *plano);
// A definition whose ot_cargas is 1.
BOOL defplano_es_plano_cargas(const defplano_planta_t *plano);
// The first definition of PLANTA.PLT (or of the default set, when the file
// is refused) copied into plano, its name not kept; the drawings of a run
// without a user's choice take it.
void defplano_primera_definicion(defplano_planta_t *plano);
// Definition numero (1 for the first) of PLANTA.PLT, or of the default set
// when the file is refused, copied into plano, its name not kept.  FALSO,
// plano untouched, when the list has no such definition; *numDefiniciones
// (may be NULL) gets the list's count either way.
BOOL defplano_definicion(int32_t numero, defplano_planta_t *plano, int32_t *numDefiniciones);
