// rv.h - separating beams at beam supports: a beam that passes through a
// beam support without being the beam that carries it is split there into
// two beams that both end at the support.
//
// The environment switch SEPARAVIGAS (read once per run; rv_lee_entorno
// reads it again) turns the separation off.
//
// Departure: the draw flag draws nothing yet, the floor plan drawing not
// being part of this library.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct apoyo_t;
struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;

void rv_lee_entorno(void);

int16_t rv_separa_vigas_en_apoyo(struct apoyo_t *ap, lista_t *vigas, int16_t dibujar, BOOL forzar,
                                 struct planta_uni_t *planta);
int16_t rv_separa_en_apoyos(lista_t *apoyos, lista_t *vigas, int16_t dibujar, struct planta_uni_t *planta);
int16_t rv_separa_viga(struct viga_t *vi, lista_t *vigas, int16_t dibujar, struct planta_uni_t *planta);
int16_t rv_separa_vigas(lista_t *lista, lista_t *vigas, int16_t dibujar, struct planta_uni_t *planta);
int16_t rv_separa_vigas_de_trozos(lista_t *trozos, lista_t *vigas, int16_t dibujar, struct planta_uni_t *planta);
// Splits t's beam after its piece j; with cruza a new piece from apIni to
// apFin takes t's place at apFin and starts the new beam.
struct viga_t *rv_divide_viga(struct trozo_viga_t *t, int j, BOOL cruza, struct apoyo_t *apIni,
                              struct apoyo_t *apFin, lista_t *panyos, struct planta_uni_t *planta);
