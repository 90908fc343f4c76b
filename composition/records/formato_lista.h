// formato_lista.h - the installation's format list (FORMATOS.CFG, read by
// the plans environment's reader) as the sheet formats take it.  This pair
// reads the list and hands its values out in plain types, so that the
// devices' header stays out of formato.h.  Private to formato.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "plat_base.h"

struct lista_formatos_t;

// The list read by its reader (its five defaults when the file is refused,
// with the reader's message); fmtl_libera frees it.
lista_formatos_t *fmtl_lee(void);
void fmtl_libera(lista_formatos_t **lista);
int32_t fmtl_num_entradas(const lista_formatos_t *lista);
// Entry i: its name, margins in millimetres (left, right, top, bottom), its
// default size and its number of sizes; FALSO past the list.
BOOL fmtl_entrada(const lista_formatos_t *lista, int32_t i, std::string *nombre, int32_t margenes[4],
                  int16_t *defecto, int16_t *num_planos);
// Size k of entry i: its name and millimetres; FALSO past the lists.
BOOL fmtl_tamanyo(const lista_formatos_t *lista, int32_t i, int16_t k, std::string *nombre, int32_t *ancho,
                  int32_t *alto);
