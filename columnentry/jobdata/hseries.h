// hseries.h - the reinforcing steels of a job's uses and of its beam series.
//
// A steel is written into a job's material record only here: the index,
// the catalogue's name and the bar series together (obra_cambia_material),
// and only when the index differs, so that callers learn whether anything
// changed.  The twelve slots of a kind of element hold, in order: column
// bars, column ties, the five steels of a beam series (top, bottom,
// montage, skin bars, stirrups), slab punching, top and bottom steels, and
// the top and bottom steels of waffle, drop-panel and one-way floors.
//
// A job's reinforcement tables are each built for the bar series of the
// steel they serve.  After a steel change every table whose series no
// longer matches is freed and built again from the first installed table
// of the new series; a table that matches is left as it is (whatever the
// person edited in it stays), and so is a slot without a table (no
// installed file was found for it when the job was made: there is no
// series to compare, and a reload would only repeat the warning).
//
// A beam series owns its description (NULL only for series 0 of a list:
// the default text), the names of its five steels and its nine tables.
#pragma once

#include <cstdint>
#include "obra.h"

#define HSERIES_NUM_SLOTS 12
#define HSERIES_PRIMER_SLOT_SERIE 2

// 1 when the index changed (name and series renewed), 0 when it was the same.
int16_t hseries_cambia_material(material_t *material, uint16_t indice);
// The five steels of the series into slots 2 to 6.
void hseries_carga_slots(int32_t slots[HSERIES_NUM_SLOTS], const serie_vigas_t *serie);

// Writes the twelve slots into the job: 0 and 1 the column steels, 2 to 6
// series indSerie of the kind (cimentacion: the foundation list), 7 to 9
// punching, top and bottom slab steels of the kind, 10 and 11 the top and
// bottom floor steels; then reloads the tables (hseries_actualiza_tablas).
// A negative slot is left alone.  1 when some index changed; 0, nothing
// written, for a series beyond the kind's list.
int16_t hseries_aplica_aceros(obra_t *obra, uint16_t indSerie, const int32_t slots[HSERIES_NUM_SLOTS],
                              BOOL cimentacion);
// Every job table and every table of both beam lists whose bar series
// differs from its steel's is built again for the steel's series.  Returns
// how many tables were rebuilt.
uint32_t hseries_actualiza_tablas(obra_t *obra);

// Deep copy of a series into destino (whose former contents are not freed):
// description (the default text when origen has none), the five steels and
// the nine tables.
void hseries_copia_serie(serie_vigas_t *destino, const serie_vigas_t *origen);
// Frees what a series owns and leaves it empty (the record itself is the
// caller's).
void hseries_libera_serie(serie_vigas_t *serie);
