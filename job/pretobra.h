// pretobra.h - the prestressed beam families of the job.
//
// The families live in the job's beam options (datosRes.opcVigas->
// pretensadas, opccalc.h): each fixes a section and its concrete and
// offers types that differ in their prestressing steel.  Families and
// types are numbered from 1.  Dimensions come back in whole millimetres
// (metres x 1000, halves away from zero).
#pragma once

#include <cstdint>
#include "obra.h"

uint16_t pretobra_num_familias(const obra_t *obra);
const familia_pretensada_t *pretobra_familia(uint16_t nFamilia, const obra_t *obra);
// Web, heel depth, downstand and block spacing (mm); the family's types.
uint16_t pretobra_dimensiones_familia(uint16_t nFamilia, uint16_t *alma, uint16_t *canto_tacon, uint16_t *descuelgue,
                                      uint16_t *sep_bovedillas, const obra_t *obra);
void pretobra_hormigon_familia(uint16_t nFamilia, double *fck, double *gamma_c, double *Ec, const obra_t *obra);
void pretobra_datos_tipo(uint16_t nFamilia, uint16_t nTipo, double *area_mm2, double *fck_destesar,
                         uint16_t *num_min_bovedillas, const obra_t *obra);
// fyd of the stirrup steel (kp/cm2), smallest stirrup diameter, largest spacing (cm).
void pretobra_datos_estribos(double *fyd, uint16_t *indDiamMinEstr, double *sep_max_cm, const obra_t *obra);
// New copies of the names; a type number above 98 gives the text #310#.
void pretobra_nombres(uint16_t nFamilia, uint16_t nTipo, char **familia, char **tipo, const obra_t *obra);
// A new array of the families' (types') names, which stay theirs; none when empty.
void pretobra_nombres_familias(const obra_t *obra, uint16_t *num, const char ***nombres);
void pretobra_nombres_tipos(const obra_t *obra, uint16_t nFamilia, uint16_t *num, const char ***nombres);
double pretobra_ancho_equivalente(uint16_t nFamilia, uint16_t n, double Eref, const obra_t *obra);
