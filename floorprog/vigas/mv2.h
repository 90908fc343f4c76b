// mv2.h - what beam edits share around a change: here, the wall section of
// a job wall for one floor group, which beam entry gives the wall beams it
// enters.
#pragma once

#include <cstdint>

struct muro_t;

// The current beam of the configuration becomes the section of wall muro
// (identifier idMuro) at the active floor of group nGrupo: its thickness on
// each side and its narrowing there.  Callers that keep the current beam
// save a copy first and put it back afterwards.
void mv2_seccion_muro_en_grupo(uint16_t idMuro, const struct muro_t *muro, uint16_t nGrupo);
