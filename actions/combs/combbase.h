// combbase.h - the handle of the combination module: the group file of one
// hypothesis set opened read-only, the three design codes, the active uses
// and one use record (combusos.h) for each active use while a file is open.
// Numbers are 0-based here.  The handle owns the file and the records.
#pragma once

#include <cstdint>
#include <cstdio>

#include "combusos.h"
#include "mcabase.h"

typedef struct {
    FILE *fichero;                          // NULL when the set has no file
    int32_t normaHorm, normaAcLam, normaAcCon;
    signed char clave[MCA_TAMTIPOSHP];
    signed char usosActivos[MCA_TAMTIPOSUSO];
    usos_t *usos[MCA_TAMTIPOSUSO];
} cbs_t;

cbs_t *cbs_Crea(const signed char usos[MCA_TAMTIPOSUSO], int32_t normaHorm, int32_t normaAcLam, int32_t normaAcCon);
void cbs_Libera(cbs_t *cbs);
// Loads the file of clave (NULL: the stored key again), keeping each use's
// choice as far as the new file allows.
void cbs_LeeFichero(cbs_t *cbs, const signed char *clave);
void cbs_CierraFichero(cbs_t *cbs);
void cbs_SetGrupos(cbs_t *cbs, const int32_t grupos[MCA_TAMTIPOSUSO]);
int32_t cbs_GetNGrupos(const cbs_t *cbs, int32_t nUso);
void cbs_GetNombreGrupo(const cbs_t *cbs, int32_t nUso, int32_t nGrupo, int32_t longitud, char *buffer);
int32_t cbs_GetGrupo(const cbs_t *cbs, int32_t nUso);
int32_t cbs_GetNCombs(const cbs_t *cbs, int32_t nUso);
BOOL cbs_HayCombs(const cbs_t *cbs, int32_t nUso);
double cbs_GetCoef(cbs_t *cbs, int32_t nUso, int32_t nComb, int32_t nHp);
int32_t cbs_GetNCombsCom(const cbs_t *cbs, int32_t nUso);
BOOL cbs_HayCombsCom(const cbs_t *cbs, int32_t nUso);
void cbs_GetNombreComb(cbs_t *cbs, int32_t nUso, int32_t nCombCom, int32_t longitud, char *buffer);
double cbs_GetCoefCom1(cbs_t *cbs, int32_t nUso, int32_t nCombCom, int32_t nHp);
double cbs_GetCoefCom2(cbs_t *cbs, int32_t nUso, int32_t nCombCom, int32_t nHp);
int32_t cbs_GetNHps(const cbs_t *cbs);
int32_t cbs_GetNHpsDeTipo(const cbs_t *cbs, int32_t tipoHip);
