// vigincl.h - inclined beams (vinc_), their supports on the floors (api_)
// and their loads (cinc_).
//
// An inclined beam joins a support on the floor of one group with a
// support on the floor of another (or the same) group.  The beams of the
// whole job live in one job-wide list of this module (it owns them, with
// their loads), stored in DATOS.OBR (datosobr.h); each end names by idAPI a
// support held in the apoyosInc pointer array of its group's floor, which
// owns it.  A support stands on a column (tipo 1) or on a beam (tipo 2) and
// follows it:
//
//     job-wide list ──> viga_incl_t ─ grIni/apoyoIni ──> floor grIni: apoyosInc[idAPI]
//                           │        └ grFin/apoyoFin ──> floor grFin: apoyosInc[idAPI]
//                           └ cargas ──> numCargas carga_incl_t (one block)
//     apoyo_incl_t ─ vigas ──> numVigas ids of the beams it carries
//                  └ elemento ──> bigpilar_t or viga_t of its floor (not owned)
//
// Groups are 16-bit, USHRT_MAX for none.  posicion is the distance along
// the support's beam as a fraction of its length x 10000 (0x7FFF: not set).
// Points closer than 0.1 m (tolerantly) count as one support.
//
// Departures, each a fault mended:
//   - vinc_crea takes its group numbers as 16-bit values (USHRT_MAX for
//     none) instead of widening signed bytes, which turned groups 128 and
//     above (a job has up to 220) into wrong numbers;
//   - vinc_texto and the removal message cut within their buffers instead
//     of writing past them after the length assertion;
//   - an inclined beam whose end names a group the job does not have (other
//     than USHRT_MAX) is removed by the support check of any floor, with
//     its warning, and never used as an index of the job's groups.
#pragma once

#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "punto.h"

typedef struct planta_uni_t planta_uni_t;
struct obra_t;
struct viga_t;

typedef struct carga_incl_t {   // 10 bytes, as stored
    BYTE tipo;          // 1..5: 1 no distance, 2 one, 3..5 two
    BYTE hipotesis;     // load case 1..numCCE
    int16_t valor;      // hundredths of t or t/m
    int16_t distancia1; // hundredths of a metre
    int16_t distancia2;
    int16_t angulo;     // degrees 0..360
} carga_incl_t;

typedef struct viga_incl_t {
    uint16_t grIni, grFin;         // USHRT_MAX = none
    uint16_t apoyoIni, apoyoFin;   // idAPI of the supports
    int16_t ancho, canto;          // centimetres
    int16_t id;
    BYTE numBarras1, diamBarras1, numBarras2, diamBarras2;
    BYTE numEstribo, diamEstribo, valorEstribo;
    int16_t numCargas;
    carga_incl_t *cargas;          // numCargas records, NULL exactly when 0
    punto_t puntoPlano1, puntoPlano2;
    double xIni, yIni, zIni;       // DBL_MAX = not computed
    double xFin, yFin, zFin;
} viga_incl_t;

#define API_PILAR 1
#define API_VIGA 2
#define API_SIN_POSICION 0x7FFF

typedef struct apoyo_incl_t {
    uint16_t idAPI;
    uint16_t numVigas;
    int16_t *vigas;     // numVigas ids, owned
    BYTE tipo;          // API_PILAR, API_VIGA
    punto_t punto;
    void *elemento;     // bigpilar_t or viga_t, not owned
    int16_t posicion;
} apoyo_incl_t;

// ---- inclined beams (the job-wide list)
viga_incl_t *vinc_crea(uint16_t grIni, uint16_t grFin, uint16_t apoyoIni, uint16_t apoyoFin, int16_t ancho,
                       int16_t canto, array_t *cargas, const punto_t *punto);
void vinc_asigna_cargas(viga_incl_t *vii, array_t *cargas);   // copies of the records of a pointer array
viga_incl_t *vinc_busca(int16_t id);
// 0 for an unknown id; else bit 0 when grIni is ngr, bit 1 when grFin is; metres.
int vinc_seccion(double *ancho, double *canto, int16_t id, uint16_t ngr);
BOOL vinc_en_apoyo(int16_t id, uint16_t idAPI, uint16_t ngr);
// 1 origin on this floor, 2 end, 3 both, 0 neither (numGr 0, points untouched).
int vinc_datos_dibujo(double *ancho, punto_t *org_dibujo, punto_t *ext_dibujo, uint16_t *numGr,
                      viga_incl_t *vii, planta_uni_t *pl);
char *vinc_texto(const viga_incl_t *vii, char *buffer, size_t ncars);
void vinc_libera(viga_incl_t *vii);
void vinc_libera_todas(void);
void vinc_actualiza_coordenadas(struct obra_t *obra);
void vinc_quita_cargas_hipotesis(uint16_t n, planta_uni_t *pl);
uint16_t vinc_asigna_entrando(uint16_t id);
void vinc_quita_entrando(void);
void vinc_asigna_no_avisar(BOOL valor);
void vinc_comprueba_apoyos(array_t *apoyosInc, planta_uni_t *pl);
int vinc_comprueba_posiciones(array_t *apoyosInc, planta_uni_t *pl);
char *vinc_fichero_texto(const char *obra);   // new path of VIGINC.TXT in the results folder

// ---- module state, for the job data file and the tests
array_t *vinc_lista(void);                // NULL when empty
void vinc_asigna_lista(array_t *lista);   // takes it over; the old list must be freed
int16_t vinc_id_siguiente(void);
void vinc_asigna_id_siguiente(int16_t id);
BOOL vinc_hay_cambios(void);
void vinc_asigna_cambios(BOOL cambios);

// ---- supports
uint16_t api_anyade(int16_t id, BYTE tipo, const punto_t *punto, void *elemento, planta_uni_t *pl);
uint16_t api_anyade_viga(int16_t id, apoyo_incl_t *api);
apoyo_incl_t *api_busca(uint16_t idAPI, const planta_uni_t *pl);
array_t *api_de_viga(const struct viga_t *vi, const planta_uni_t *pl);   // new list or NULL
punto_t *api_punto(uint16_t idAPI, planta_uni_t *pl);
void api_mueve(apoyo_incl_t *api, const punto_t *punto);
int16_t api_calcula_posicion(apoyo_incl_t *api);
void api_cambia_viga(struct viga_t *vieja1, struct viga_t *vieja2, struct viga_t *nueva, planta_uni_t *pl);
const punto_t *api_extremo_cercano(const punto_t *punto, const struct viga_t *vi);
int api_ajusta_a_extremo(uint16_t idAPI, planta_uni_t *pl);
double api_cota_relativa(uint16_t idAPI, planta_uni_t *pl);
BYTE api_tipo(const apoyo_incl_t *api);
void *api_asigna_elemento(void *elemento, apoyo_incl_t *api);
apoyo_incl_t *api_copia(const apoyo_incl_t *api, struct lista_t *vigas, struct lista_t *vigas_copia);
void api_libera(apoyo_incl_t *api);
void api_libera_todos(planta_uni_t *pl);

// ---- loads
carga_incl_t *cinc_crea(void);
BYTE cinc_tipo(const carga_incl_t *carg);
BYTE cinc_hipotesis(const carga_incl_t *carg);
int16_t cinc_valor(const carga_incl_t *carg);
int16_t cinc_distancia1(const carga_incl_t *carg);
int16_t cinc_distancia2(const carga_incl_t *carg);
int16_t cinc_angulo(const carga_incl_t *carg);
void cinc_asigna_tipo(BYTE v, carga_incl_t *carg);
void cinc_asigna_hipotesis(BYTE v, carga_incl_t *carg);
void cinc_asigna_valor(int16_t v, carga_incl_t *carg);
void cinc_asigna_distancia1(int16_t v, carga_incl_t *carg);
void cinc_asigna_distancia2(int16_t v, carga_incl_t *carg);
void cinc_asigna_angulo(int16_t v, carga_incl_t *carg);
