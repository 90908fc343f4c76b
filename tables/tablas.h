// tablas.h - what the job uses of the reinforcement tables.
//
// A reinforcement table lists, for one element kind of one concrete code,
// the bar layouts the design may choose among, for one bar-diameter series.
// The job keeps its own tables (datosRes, and nine in every beam series);
// the tables subsystem builds each from the installed table files and frees
// it, through each kind's module (htablas.h, tablosas.h, tablamon.h,
// tabpant.h; the column table here).  Every first-existing loader answers
// NULL after its own warning (a text that begins "No hay tablas de armado
// definidas para") when none of its files exists: a missing table is not
// an error.  Records and kinds: tabrec.h.
//
// A job table the job lacks (NULL) is stored in the job file as the u16
// 0xFFFE alone and read back as NULL.
//
// Arguments: norma the concrete code; serie the index of the bar series in
// the materials record; diametros the job's copy of that series.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#include "htablas.h"
#include "tablamon.h"
#include "tablosas.h"
#include "tabpant.h"

struct serie_diametros_t;
typedef struct tabla_armado_t tabla_armado_t;

// --- the column table, built from the first installed table of the code
// and series pair ---
tabla_armado_t *tabpil_crea(int32_t norma, uint16_t serie_barras, const serie_diametros_t *diametros_barras,
                            uint16_t serie_estribos, const serie_diametros_t *diametros_estribos);
void tabpil_libera(tabla_armado_t *tabla);

// --- tie arrangement of a column span result ---
// Which bars each tie of a column section holds (bars numbered from 1 to
// the section's bar count); owned by the span result that holds it.
typedef struct disp_cercos_t disp_cercos_t;
// Reads the arrangement of a section of numero_de_barras bars into a new
// record: each tie must hold more than one bar and only bar numbers from 1
// to the bar count (a file that breaks it is refused with the read error).
void tabla_lee_disp_cercos(FILE *fichero, uint16_t numero_de_barras, disp_cercos_t **disposicion);
void tabla_graba_disp_cercos(FILE *fichero, uint16_t numero_de_barras, const disp_cercos_t *disposicion);
void tabla_libera_disp_cercos(disp_cercos_t *disposicion);

// --- the job's tables against the installed ones ---
// Each compares the job's table *tabla with the installed table of code
// norma and lets the user take the installed one, which then replaces *tabla
// and sets *cambios.  titulo names the table to the user (NULL: none); lista
// 0 solid slabs, 1 foundation slabs.
// Between inicia and termina every installed table is loaded once however
// many job tables it is compared with (the job's whole sequence).
void tabcomp_inicia_comparaciones(void);
void tabcomp_termina_comparaciones(void);
void tabcomp_pilares(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *barras,
                     const serie_diametros_t *estribos, const char *titulo, BOOL *cambios);
void tabcomp_pantalla(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo,
                      uint16_t indice_acero, const char *titulo, BOOL *cambios);
void tabcomp_losas(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo,
                   const char *titulo, int lista, BOOL *cambios);
void tabcomp_reti(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, int flag,
                  const char *titulo, BOOL *cambios);
void tabcomp_unisup(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, int flag,
                    const char *titulo, BOOL *cambios);
void tabcomp_abacos(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo,
                    const char *titulo, BOOL *cambios);
void tabcomp_punzonamiento(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros,
                           const char *titulo, int lista, BOOL *cambios);
void tabcomp_montaje(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *montaje,
                     const serie_diametros_t *estribos, BOOL porta_estribos, const char *titulo, BOOL cimentacion,
                     BOOL *cambios);
void tabcomp_vigas_pos(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, const char *titulo,
                       BOOL cimentacion, BOOL *cambios);
void tabcomp_vigas_neg(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, int con_montaje,
                       int prolongacion_recta, const char *titulo, BOOL cimentacion, BOOL *cambios);
void tabcomp_estribos_vigas(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros,
                            const char *titulo, BOOL cimentacion, BOOL *cambios);
void tabcomp_piel(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, const char *titulo,
                  BOOL cimentacion, BOOL *cambios);

// --- the job's tables in the main job file ---
// Each table is stored with the diameter list of the material slot it
// serves (and the kind and flags its builder takes); a table the job lacks
// (NULL) is stored as such and read back as NULL.  After reading, the job
// puts the slot's series into the table (tabla_pon_series) and matches the
// table against the slot's current diameters (tabla_ajusta_*).
tabla_armado_t *tabla_lee_pilares(FILE *fichero, const serie_diametros_t *barras, const serie_diametros_t *estribos);
void tabla_graba_pilares(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *barras,
                         const serie_diametros_t *estribos);
void tabla_ajusta_pilares(tabla_armado_t *tabla, const serie_diametros_t *barras, const serie_diametros_t *estribos);
tabla_armado_t *tabla_lee_pantalla(FILE *fichero, const serie_diametros_t *diametros, char tipo, int modo);
void tabla_graba_pantalla(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo,
                          int modo);
void tabla_ajusta_pantalla(tabla_armado_t *tabla, const serie_diametros_t *diametros);
tabla_armado_t *tabla_lee_losas(FILE *fichero, const serie_diametros_t *diametros, char tipo, int lista);
void tabla_graba_losas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo,
                       int lista);
void tabla_ajusta_losas(tabla_armado_t *tabla, const serie_diametros_t *diametros);
tabla_armado_t *tabla_lee_reti(FILE *fichero, const serie_diametros_t *diametros, char tipo, int flag);
void tabla_graba_reti(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo,
                      int flag);
void tabla_ajusta_reti(tabla_armado_t *tabla, const serie_diametros_t *diametros);
void tabla_ajusta_unisup(tabla_armado_t *tabla, const serie_diametros_t *diametros);
tabla_armado_t *tabla_lee_abacos(FILE *fichero, const serie_diametros_t *diametros, char tipo);
void tabla_graba_abacos(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo);
void tabla_ajusta_abacos(tabla_armado_t *tabla, const serie_diametros_t *diametros);
// Diameter tables: punching tables and the web-bar table of beam series.
tabla_armado_t *tabla_lee_diametros(FILE *fichero, const serie_diametros_t *diametros);
void tabla_graba_diametros(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros);
void tabla_ajusta_diametros(tabla_armado_t *tabla, const serie_diametros_t *diametros);
tabla_armado_t *tabla_lee_montaje(FILE *fichero, const serie_diametros_t *montaje, const serie_diametros_t *estribos,
                                  BOOL porta_estribos, BOOL cimentacion);
void tabla_graba_montaje(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *montaje,
                         const serie_diametros_t *estribos, BOOL porta_estribos, BOOL cimentacion);
void tabla_ajusta_montaje(tabla_armado_t *tabla, const serie_diametros_t *montaje, const serie_diametros_t *estribos);
// tipo 'I' bottom (flags 0, 0) or 'S' top bars (with montage, straight).
tabla_armado_t *tabla_lee_vigas(FILE *fichero, const serie_diametros_t *diametros, char tipo, int flag1, int flag2,
                                BOOL cimentacion);
void tabla_graba_vigas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo,
                       int flag1, int flag2, BOOL cimentacion);
void tabla_ajusta_vigas(tabla_armado_t *tabla, const serie_diametros_t *diametros);
tabla_armado_t *tabla_lee_estribos_vigas(FILE *fichero, const serie_diametros_t *diametros, BOOL cimentacion);
void tabla_graba_estribos_vigas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros,
                                BOOL cimentacion);
void tabla_ajusta_estribos_vigas(tabla_armado_t *tabla, const serie_diametros_t *diametros);
// The series of the slot(s) a table serves (serie_2: the tie series of the
// column table and of montage tables; OBRA_NINGUNO otherwise).
void tabla_pon_series(tabla_armado_t *tabla, uint16_t serie, uint16_t serie_2);
