// obramat.h - the job's materials, its bar series and beam series, and its
// design data (tables and options).
//
// The job names its materials by index into the materials record DatMater
// (datmater.h), loaded for the job's three codes while the job is open.
// A material slot (material_t) holds its kind, the index in the list of its
// kind, a copy of the material's name and, for reinforcing and anchor-bolt
// steel, the index of its diameter series (OBRA_NINGUNO for the others):
//
//   kind                   list                    default                   serie
//   MAT_HORMIGON           hormigon                hormDefecto               none
//   MAT_ACERO              acero                   aceroDefecto              acero[i].serie
//   MAT_ACERO_PERFIL_CONF  aceroPerfilConf         aceroPerfilConfDefecto    none
//   MAT_ACERO_PERFIL_LAM   aceros_laminados        acero_laminado_defecto    none
//   MAT_ACERO_PERNOS       aceros_pernos_anclaje   acero_pernos_anclaje_def. its bolt series
// A freed slot has indice OBRA_NINGUNO and no name.
//
// Design data (obra_t.datosRes): a deep copy of DatMater's bar series, the
// job's reinforcement tables and option records built from the installed
// files of the concrete code, and two beam series lists (ordinary and
// foundation beams), each of at least one series with five steels and nine
// tables.  Beam series 0 may have no description and then shows the
// default text (#563#), which is never stored.
//
// Codes change only while the job has neither calculation data nor
// results; a change reloads DatMater and rebuilds everything above.
#pragma once

#include <cstdint>
#include "obra.h"

#define OBRA_MAX_SERIES_VIGAS 51
#define OBRA_VALOR_SERIE_VIGAS 7

// --- material slots ---
void obra_material_defecto(material_t *material, int32_t tipo);
void obra_libera_material(material_t *material, int32_t tipo);
void obra_cambia_material(material_t *material, uint16_t indice);
char *obra_nombre_material(const material_t *material);   // new string
void obra_copia_material(material_t *destino, const material_t *origen);
uint16_t obra_indice_acero_barras_pilares(const obra_t *obra);
uint16_t obra_indice_acero_estr_pilares(const obra_t *obra);
// The slab concrete (foundation slabs when cimentacion); each output may be NULL.
uint16_t obra_datos_hormigon(BOOL cimentacion, const obra_t *obra, double *gamma_c, double *fck, double *Ec);

// --- the job's materials as a whole ---
void obra_materiales_defecto(obra_t *obra);
void obra_libera_materiales(obra_t *obra);
// Concrete and reinforcing steel (slots 1 to 14, floors, beam series).
void obra_materiales_horm_defecto(obra_t *obra);
void obra_libera_materiales_horm(obra_t *obra);
void obra_materiales_conf_defecto(obra_t *obra);   // slot 15
void obra_libera_materiales_conf(obra_t *obra);
void obra_materiales_lam_defecto(obra_t *obra);    // slots 16 and 17
void obra_libera_materiales_lam(obra_t *obra);

// --- design data ---
void obra_crea_datos_res(obra_t *obra);
void obra_libera_datos_res(obra_t *obra);
void obra_crea_series_vigas(lista_series_vigas_t *lista);   // one empty series
void obra_libera_series_vigas(lista_series_vigas_t *lista, BOOL con_materiales);
// The nine tables of a beam series from the installed tables of the code.
void obra_crea_tablas_serie_vigas(obra_t *obra, serie_vigas_t *serie, BOOL cimentacion);
serie_vigas_t *obra_serie_vigas(uint16_t nSerie, BOOL cimentacion, obra_t *obra);
char *obra_descripcion_serie(const lista_series_vigas_t *lista, uint16_t serie);   // new string
void obra_pon_descripcion_serie(lista_series_vigas_t *lista, uint16_t serie, const char *nombre);

// --- diameter lists (entries of datosRes.serie) ---
// The job's diameter list of a slot's series (NULL past the job's series).
const serie_diametros_t *obra_diametros_material(const obra_t *obra, const material_t *material);
const serie_diametros_t *obra_diametros_barras_pilares(const obra_t *obra);
const serie_diametros_t *obra_diametros_estr_pilares(const obra_t *obra);
const serie_diametros_t *obra_diametros_inf_losas(const obra_t *obra, BOOL cimentacion);
const serie_diametros_t *obra_diametros_sup_losas(const obra_t *obra, BOOL cimentacion);
const serie_diametros_t *obra_diametros_punzonamiento(const obra_t *obra, BOOL cimentacion);
const serie_diametros_t *obra_diametros_inf_forjados(const obra_t *obra);
const serie_diametros_t *obra_diametros_barras_forjados(const obra_t *obra);
const serie_diametros_t *obra_diametros_montaje_vigas(const obra_t *obra, uint16_t nSerie, BOOL cimentacion);
const serie_diametros_t *obra_diametros_estr_vigas(const obra_t *obra, uint16_t nSerie, BOOL cimentacion);
const serie_diametros_t *obra_diametros_pos_vigas(const obra_t *obra, uint16_t nSerie, BOOL cimentacion);
const serie_diametros_t *obra_diametros_neg_vigas(const obra_t *obra, uint16_t nSerie, BOOL cimentacion);
const serie_diametros_t *obra_diametros_alma_vigas(const obra_t *obra, uint16_t nSerie, BOOL cimentacion);
// The four diameter lists of beam series nSerie: bottom bars, top bars,
// the second top-bar list (montage or stirrup-holder bars) and stirrups.
typedef struct {
    const serie_diametros_t *inferior;
    const serie_diametros_t *superior;
    const serie_diametros_t *superior_2;
    const serie_diametros_t *estribos;
} diametros_serie_vigas_t;
// Every list NULL when nSerie is not a series of the list (refused).
diametros_serie_vigas_t obra_diametros_serie_vigas(const obra_t *obra, uint16_t nSerie, BOOL cimentacion);
// The name of diameter i (not a copy); past the end the text "\xED??".
const char *obra_nombre_diametro(const serie_diametros_t *lista, uint16_t i);
double obra_area_m2_diametro(const serie_diametros_t *lista, uint16_t i);
double obra_diam_mm_diametro(const serie_diametros_t *lista, uint16_t i);

// The job's steel-section data (its profile series), handed to the steel
// member operations; NULL when the job uses no profile.
array_t *obra_datos_acero(const obra_t *obra);

// --- beam and slab options read through the job ---
double obra_altura_bovedilla_rebajada(const obra_t *obra);
double obra_ancho_bovedilla_rebajada(const obra_t *obra);
// The job's minimum moments in its panel options; NULL when the job has no
// panel options.
momentos_minimos_t *obra_momentos_minimos_obra(obra_t *obra);

// --- code changes (neither calculada nor con_resultados) ---
void obra_cambia_norma_hormigon(obra_t *obra, int32_t norma);
void obra_cambia_norma_acero_conf(obra_t *obra, int32_t norma);
void obra_cambia_norma_acero_lam(obra_t *obra, int32_t norma);
void obra_cambia_norma_hormigon_y_piezas(obra_t *obra, int32_t norma);
void obra_cambia_norma_acero_lam_y_piezas(obra_t *obra, int32_t norma);
// The test-mode change; FALSO when the library has no concrete group.
BOOL obra_pon_norma_hormigon_prueba(int32_t norma, obra_t *obra);
