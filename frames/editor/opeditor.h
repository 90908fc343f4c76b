// opeditor.h - what the frame editor's stirrup, solid-zone, lattice,
// prestressed and information options share (opedit_): the editor's dialog
// while it runs, its catalogue texts and the elevation's scale divisor.
#pragma once

#include <cstdint>

#include "dialogos.h"

struct dib_portico_t;

// The frame editor's dialog while it is the running one (the boxes and the
// modal edits of an option come back to it), else NULL.
qdlog opedit_dialogo(void);
// Text n of the frame editor's catalogue.
const char *opedit_texto(uint16_t n);
// The elevation's scale divisor (1 in the editor; 1 without a drawing).
int32_t opedit_divisor(const struct dib_portico_t *portico);
