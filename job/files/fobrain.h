// fobrain.h - helpers shared by the modules of the main job file (fobra,
// fseries, fviento, fopcion, fgeom); no other module includes it.
//
// Every reader here works on the file fobra holds open, passed in with the
// file's version.  A count read from the file is checked against the bytes
// the file still holds before anything is allocated (fobr_lista), and an
// index that names something the file has not given, or a kind outside its
// values, stops with the read error that names the file (fobr_rechaza).
#pragma once

#include <cstdint>
#include <cstdio>

#include "obra.h"
#include "plat_base.h"

// Stops with the read error of the file (a damaged or foreign job file).
[[noreturn]] void fobr_rechaza(FILE *fichero);
// A zero-filled array of n records of size bytes, each of which takes at
// least bytes_min bytes of the file; NULL for n 0.
void *fobr_lista(FILE *fichero, uint32_t n, size_t size, uint32_t bytes_min);
// Stops with the read error when fewer than n bytes are left.
void fobr_exige(FILE *fichero, uint64_t n);

// 32-bit codes stored as u16.
void fobr_graba_codigo(int32_t valor, FILE *fichero);
int32_t fobr_lee_codigo(FILE *fichero);

// --- material records ---
// indice u16, nombre string, serie u16 (65535 for kinds without a series).
void fobr_graba_material(const material_t *material, FILE *fichero);
// Reads into a slot of kind tipo (its previous name freed); the slot is
// then checked against the materials of the job's codes: one that names a
// material or series the codes lack shows warning 1694 and becomes the
// default material of its kind.
void fobr_lee_material(material_t *material, int32_t tipo, FILE *fichero);
