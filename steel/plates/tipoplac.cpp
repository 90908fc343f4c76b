// tipoplac.cpp - what a base plate admits by its plate type (see tipoplac.h).
#define MODULO_FUENTE "tipoplac (PLACANCL)"
#include "tipoplac.h"

#include "veassert.h"

namespace {

// 'S' yes, 'N' no, 'C' yes when the other direction has no stiffeners,
// 'E' internal error; one row a type, one column a question.
enum Columna { ADMITE_X, ADMITE_Y, PREVALECE_X, EN_ENVOLVENTE, IMPAR_X, IMPAR_Y, EXIGE_X };
const char *const TABLA[9] = {
    "NNESEEN",   // 0
    "SSNSNSN",   // 1
    "SSNNNSN",   // 2
    "SSSNNNN",   // 3
    "SSNNNNN",   // 4
    "SSSNNNS",   // 5
    "NSNNNNN",   // 6
    "CCNNNSN",   // 7
    "SNSNNNS",   // 8
};

BOOL respuesta(int tipo, Columna c, uint16_t otros = 0)
{
    if (tipo < 0 || tipo > 8) {
        ERROR_INTERNO();
        return FALSO;
    }
    switch (TABLA[tipo][c]) {
    case 'S': return CIERTO;
    case 'C': return otros == 0 ? CIERTO : FALSO;
    case 'E': ERROR_INTERNO(); return FALSO;
    default: return FALSO;
    }
}

}  // namespace

BOOL tipoplac_admite_rigidizadores_x(int tipo_placa, uint16_t rig_paralelos_y)
{
    return respuesta(tipo_placa, ADMITE_X, rig_paralelos_y);
}
BOOL tipoplac_admite_rigidizadores_y(int tipo_placa, uint16_t rig_paralelos_x)
{
    return respuesta(tipo_placa, ADMITE_Y, rig_paralelos_x);
}
BOOL tipoplac_prevalecen_rigidizadores_x(int tipo_placa) { return respuesta(tipo_placa, PREVALECE_X); }
BOOL tipoplac_admite_pernos_en_envolvente(int tipo_placa) { return respuesta(tipo_placa, EN_ENVOLVENTE); }
BOOL tipoplac_admite_impar_rigidizadores_x(int tipo_placa) { return respuesta(tipo_placa, IMPAR_X); }
BOOL tipoplac_admite_impar_rigidizadores_y(int tipo_placa) { return respuesta(tipo_placa, IMPAR_Y); }
BOOL tipoplac_exige_rigidizadores_x(int tipo_placa) { return respuesta(tipo_placa, EXIGE_X); }
