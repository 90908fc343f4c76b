// fpilar.h - the column records of the main job file.
//
// Run inside obra_graba and obra_lee on the file fobra holds open, with
// that file's version: one record a column, in the order of pilar[].
#pragma once

#include <cstdint>
#include <cstdio>

struct obra_t;
struct tablas_perfiles_antiguas_t;

// Writes one column record (current version).
void fpil_graba_pilar(FILE *fichero, const struct obra_t *obra, uint16_t indice);
// Reads the record of column indice into obra->pilar[indice], already
// allocated and zero-filled.  antiguas holds the old profile tables read
// from a file older than the profile series (NULL otherwise).
void fpil_lee_pilar(FILE *fichero, uint16_t version, struct obra_t *obra, uint16_t indice,
                    struct tablas_perfiles_antiguas_t *antiguas);
