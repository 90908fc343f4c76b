// tablosas.h - the list tables of slabs and beams: flat and foundation
// slabs, waffle, one-way and drop-panel slabs, beam bottom and top bars,
// stirrups, skin bars and punching.
//
// Every kind has the same family: its file name and title (NULL when the
// file does not exist), loading table numTabla (its file must exist) or the
// first that exists (NULL after the kind's warning "No hay tablas de armado
// definidas para ..." when none does), writing it as installed table
// numTabla (FALSO, the installed file untouched, when an entry breaks the
// rules of its kind), and writing its text form into a file open for other
// contents.  IoS is 'I' (bottom) or 'S' (top).  Loaded records belong to the
// caller and are freed with the kind's free.
//
// The record operations (copy into a record whose former contents are not
// freed, such as one from mem_calloc; free; sort by the kind's order) are
// one a record: losas, reti (waffle), uni (one-way), abacos, vigas (bottom
// and top), estribos, diam (skin and punching, no entries).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "tabrec.h"

struct serie_diametros_t;

// --- flat and foundation slabs ---
char *tablosas_nombre_fichero_losas(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS, BOOL cimentacion);
char *tablosas_titulo_losas(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS, BOOL cimentacion);
tabla_armado_t *tablosas_carga_losas(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   char IoS, BOOL cimentacion);
tabla_armado_t *tablosas_carga_primera_losas(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char IoS, BOOL cimentacion);
BOOL tablosas_guarda_losas(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, char IoS, BOOL cimentacion);
// --- waffle slabs ---
char *tablosas_nombre_fichero_reti(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS);
char *tablosas_titulo_reti(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS);
tabla_armado_t *tablosas_carga_reti(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   char IoS);
tabla_armado_t *tablosas_carga_primera_reti(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char IoS);
BOOL tablosas_guarda_reti(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, char IoS);
// --- one-way slabs ---
char *tablosas_nombre_fichero_uni(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS);
char *tablosas_titulo_uni(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS);
tabla_armado_t *tablosas_carga_uni(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   char IoS);
tabla_armado_t *tablosas_carga_primera_uni(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char IoS);
BOOL tablosas_guarda_uni(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, char IoS);
// --- drop panels ---
char *tablosas_nombre_fichero_abacos(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS);
char *tablosas_titulo_abacos(uint16_t numTabla, int32_t norma, uint16_t serie, char IoS);
tabla_armado_t *tablosas_carga_abacos(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   char IoS);
tabla_armado_t *tablosas_carga_primera_abacos(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, char IoS);
BOOL tablosas_guarda_abacos(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, char IoS);
// --- beam bottom bars ---
char *tablosas_nombre_fichero_vigas_inf(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion);
char *tablosas_titulo_vigas_inf(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion);
tabla_armado_t *tablosas_carga_vigas_inf(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL cimentacion);
tabla_armado_t *tablosas_carga_primera_vigas_inf(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL cimentacion);
BOOL tablosas_guarda_vigas_inf(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL cimentacion);
// --- beam top bars ---
char *tablosas_nombre_fichero_vigas_sup(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL conMontaje, BOOL recta, BOOL cimentacion);
char *tablosas_titulo_vigas_sup(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL conMontaje, BOOL recta, BOOL cimentacion);
tabla_armado_t *tablosas_carga_vigas_sup(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL conMontaje, BOOL recta, BOOL cimentacion);
tabla_armado_t *tablosas_carga_primera_vigas_sup(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL conMontaje, BOOL recta, BOOL cimentacion);
BOOL tablosas_guarda_vigas_sup(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL conMontaje, BOOL recta, BOOL cimentacion);
// --- beam stirrups ---
char *tablosas_nombre_fichero_estribos(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion);
char *tablosas_titulo_estribos(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion);
tabla_armado_t *tablosas_carga_estribos(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL cimentacion);
tabla_armado_t *tablosas_carga_primera_estribos(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL cimentacion);
BOOL tablosas_guarda_estribos(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL cimentacion);
// --- beam skin bars ---
char *tablosas_nombre_fichero_piel(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion);
char *tablosas_titulo_piel(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion);
tabla_armado_t *tablosas_carga_piel(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL cimentacion);
tabla_armado_t *tablosas_carga_primera_piel(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL cimentacion);
BOOL tablosas_guarda_piel(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL cimentacion);
// --- punching ---
char *tablosas_nombre_fichero_punz(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion);
char *tablosas_titulo_punz(uint16_t numTabla, int32_t norma, uint16_t serie, BOOL cimentacion);
tabla_armado_t *tablosas_carga_punz(uint16_t numTabla, int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras,
                                   BOOL cimentacion);
tabla_armado_t *tablosas_carga_primera_punz(int32_t norma, uint16_t serie, const serie_diametros_t *diamsBarras, BOOL cimentacion);
BOOL tablosas_guarda_punz(uint16_t numTabla, int32_t norma, const tabla_armado_t *tabla,
                         const serie_diametros_t *diamsBarras, BOOL cimentacion);

// --- text form into an open file ---
// FALSO, nothing written, for no table, a slab or waffle table without
// entries, or a table an entry of which breaks the rules of its kind.
BOOL tablosas_graba_losas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros);
BOOL tablosas_graba_reti(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros);
BOOL tablosas_graba_uni(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros);
BOOL tablosas_graba_abacos(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros);
BOOL tablosas_graba_vigas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros);
BOOL tablosas_graba_estribos(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros);
BOOL tablosas_graba_diam(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros);

// --- records ---
void tablosas_copia_losas(tabla_armado_t *destino, const tabla_armado_t *origen);
void tablosas_libera_losas(tabla_armado_t *tabla);
void tablosas_ordena_losas(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);
void tablosas_copia_reti(tabla_armado_t *destino, const tabla_armado_t *origen);
void tablosas_libera_reti(tabla_armado_t *tabla);
void tablosas_ordena_reti(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);
void tablosas_copia_uni(tabla_armado_t *destino, const tabla_armado_t *origen);
void tablosas_libera_uni(tabla_armado_t *tabla);
void tablosas_ordena_uni(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);
void tablosas_copia_abacos(tabla_armado_t *destino, const tabla_armado_t *origen);
void tablosas_libera_abacos(tabla_armado_t *tabla);
void tablosas_ordena_abacos(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);
void tablosas_copia_vigas(tabla_armado_t *destino, const tabla_armado_t *origen);
void tablosas_libera_vigas(tabla_armado_t *tabla);
void tablosas_ordena_vigas(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);
void tablosas_copia_estribos(tabla_armado_t *destino, const tabla_armado_t *origen);
void tablosas_libera_estribos(tabla_armado_t *tabla);
void tablosas_ordena_estribos(tabla_armado_t *tabla, const serie_diametros_t *diamsBarras);
void tablosas_copia_diam(tabla_armado_t *destino, const tabla_armado_t *origen);
void tablosas_libera_diam(tabla_armado_t *tabla);
