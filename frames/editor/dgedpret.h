// dgedpret.h - the prestressed type dialog of the frame editor (edpret_),
// dialog 3335 of the frame editor's resource file.
//
// Chooses the family and the type of prestressed beam of a prestressed span
// among the job's (pretobra.h); both are numbered from 1 and written back
// only when the dialog is accepted.  A type of 99 stands for one not chosen
// yet and shows as type 1; changing the family resets the type to 1.
//
// Departure, for a fault: a family outside the job's (deleted since the
// span got it) was only asserted and then selected past the list.  It shows
// as family 1, type 1, and a test run (ENPRUEBA) is warned.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define EDPRET_RECURSOS "/USR/VELK/BRALDEN/PORTICO"
#define EDPRET_DIALOGO 3335
#define EDPRET_TIPO_SIN_ELEGIR 99

BOOL edpret_dialogo(const struct obra_t *obra, uint16_t *familia, uint16_t *tipo);
