// tipoplac.h - what a base plate admits by its plate type (tipoplac_):
// stiffeners in each direction and their odd counts, which pair widens the
// section envelope, bolts inside the envelope, and the types that need
// stiffeners parallel to x.  Types 0 to 8; a type outside a function's
// range is an internal error, answered FALSO.
#pragma once

#include <cstdint>
#include "plat_base.h"

BOOL tipoplac_admite_rigidizadores_x(int tipo_placa, uint16_t rig_paralelos_y);
BOOL tipoplac_admite_rigidizadores_y(int tipo_placa, uint16_t rig_paralelos_x);
// With at least two stiffeners each way, whether the pair parallel to x
// runs through and widens the envelope (else the pair parallel to y).
BOOL tipoplac_prevalecen_rigidizadores_x(int tipo_placa);
BOOL tipoplac_admite_pernos_en_envolvente(int tipo_placa);
BOOL tipoplac_admite_impar_rigidizadores_x(int tipo_placa);
BOOL tipoplac_admite_impar_rigidizadores_y(int tipo_placa);
BOOL tipoplac_exige_rigidizadores_x(int tipo_placa);
