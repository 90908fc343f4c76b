// planta.h - the floor group in memory: one record per floor group of the
// job with its columns, beams, slab panels, loads, shear walls of one-way
// floors, annotations and the small records the slab model keeps with it.
//
//   planta_uni_t
//     pilares ------------> list of bigpilar_t        shared with a copy
//     vigas --------------> list of viga_t            owned, with pieces and supports
//     panyos -------------> list of panyo_t           owned; each names this floor
//     cargasp/l/s --------> lists of loads            owned
//     sinPanyo -----------> list of pieces lacking a panel on a side (list owned)
//     pantallas ----------> list of pantalla_uni_t    owned
//     cosmetica ----------> cosmetica_t               shared with a copy
//     refuerzosArmForjado, array_lineas_igualacion,
//     array_alineaciones_alveoplacas --> pointer arrays, never NULL while alive
//     alivigas, errAV, apoyosInc, tramadas, abacos, lineasSec, lineasNeg
//                   ----> pointer arrays or NULL, owned
//     obra ---------------> the job (not owned, never NULL)
//
// A record lives from pl_crea to exactly one of pl_borra (everything, the
// columns included), pl_destruye (the contents and annotations; the column
// list and the name stay the caller's) or pl_libera (a copy: everything but
// the columns and annotations it shares).
//
// The deep copy and the comparison of two records are in copiapl.h.
//
// The order of every list is part of the stored floor-group file, where
// records refer to each other by position.
//
// Module state: the pointer array of supports with trimmer references,
// rebuilt by pl_apoyos_con_referencia and freed by its next call or by
// pl_borra.
//
// Departures, each a fault mended:
//   - pl_asigna_datos given the very name pointer the record holds returns
//     NULL (the design returns it as the old name, which the caller frees,
//     leaving the record with a freed name);
//   - the getters that the design leaves unchecked report a NULL record and
//     answer NULL or 0 instead of reading through it.
//
// The hatch names, the section and negative-reinforcement lines and the
// inclined-beam supports are freed by their modules (tramada, lineas,
// vigincl) with the floor's lists; the beam-alignment errors (errAV) by
// feav_libera_errores.
#pragma once

#include <cstdint>

#include "array.h"
#include "listas.h"
#include "plat_base.h"

struct bigpilar_t;
struct cosmetica_t;
struct desrot_t;
struct obra_t;
struct viga_t;
typedef struct panyo_t panyo_t;

typedef struct planta_uni_t {
    lista_t *pilares;
    lista_t *vigas;
    lista_t *panyos;
    char *nombre;
    uint16_t numplantas;
    uint16_t nGrupo;
    double reservado;
    double canto;
    lista_t *cargasp;
    lista_t *cargasl;
    lista_t *cargass;
    array_t *alivigas;
    array_t *errAV;
    lista_t *sinPanyo;
    array_t *apoyosInc;
    array_t *tramadas;
    char textoTramada[4];
    array_t *abacos;
    array_t *lineasSec;
    char *baseRotulosAlineaciones;
    array_t *lineasNeg;
    lista_t *pantallas;
    char refBaseBrochal[4];
    struct cosmetica_t *cosmetica;
    array_t *refuerzosArmForjado;
    lista_t *panyosPorRehacer;
    struct desrot_t *desplRotulos;
    int16_t rehacer_alivigas;
    int16_t hayCambios;
    array_t *array_lineas_igualacion;
    struct obra_t *obra;
    array_t *array_alineaciones_alveoplacas;
} planta_uni_t;

// The running base of trimmer references (at most 3 characters, "B0" at
// start; the defaults file sets it); a new record copies it.
extern char vdefRefBase[4];
// Set by the beam editor whenever it separates beams at a support; saving
// the group then removes the job's derived files.
extern uint8_t m_vigas_separadas;

/* ---------------------------------------------------------------- life of the record */

planta_uni_t *pl_crea(lista_t *pilares, lista_t *vigas, lista_t *panyos, const char *nombre, uint16_t numplantas,
                      double reservado, double canto, lista_t *cargasp, lista_t *cargasl, lista_t *cargass,
                      lista_t *sinPanyo, uint16_t nGrupo, struct obra_t *obra);
planta_uni_t *pl_crea_vacia(uint16_t ngr, lista_t *pilares, struct obra_t *obra);
void pl_libera(planta_uni_t *pl);           // a copy: not the columns nor the annotations
lista_t *pl_destruye(planta_uni_t *pl);     // returns the column list; not the name
void pl_borra(planta_uni_t *pl);            // everything
void pl_libera_listas(planta_uni_t *pl);
void pl_libera_vigas(planta_uni_t *pl);     // beams with their pieces and supports

/* ---------------------------------------------------------------- fields */

lista_t *pl_pilares(const planta_uni_t *pl);
lista_t *pl_vigas(const planta_uni_t *pl);
lista_t *pl_panyos(const planta_uni_t *pl);
char *pl_nombre(const planta_uni_t *pl);
uint16_t pl_numplantas(const planta_uni_t *pl);
uint16_t pl_nGrupo_planta(const planta_uni_t *pl);
double pl_canto(const planta_uni_t *pl);
// Takes nombre over; the old name for the caller to free (NULL when it is nombre).
char *pl_asigna_datos(uint16_t nGrupo, char *nombre, uint16_t numplantas, double reservado, double canto,
                      planta_uni_t *pl);
lista_t *pl_cargasp(const planta_uni_t *pl);
lista_t *pl_cargasl(const planta_uni_t *pl);
lista_t *pl_cargass(const planta_uni_t *pl);
void pl_copia_cargas(planta_uni_t *destino, const planta_uni_t *origen);
array_t *pl_alivigas(const planta_uni_t *pl);
void pl_asigna_alivigas(array_t *alivigas, planta_uni_t *pl);
void pl_libera_alivigas(planta_uni_t *pl);
array_t *pl_errAV(const planta_uni_t *pl);
lista_t *pl_sinPanyo(const planta_uni_t *pl);
array_t *pl_apoyosInc(const planta_uni_t *pl);
void pl_asigna_apoyosInc(array_t *apoyosInc, planta_uni_t *pl);
array_t *pl_tramadas(const planta_uni_t *pl);
void pl_asigna_tramadas(array_t *tramadas, planta_uni_t *pl);
char *pl_textoTramada(planta_uni_t *pl);   // four characters written in place
array_t *pl_abacos(const planta_uni_t *pl);
void pl_asigna_abacos(array_t *abacos, planta_uni_t *pl);
array_t *pl_lineasSec(const planta_uni_t *pl);
void pl_asigna_lineasSec(array_t *lineasSec, planta_uni_t *pl);
char *pl_baseRotulosAlineaciones(const planta_uni_t *pl);
void pl_asigna_baseRotulosAlineaciones(const char *base, planta_uni_t *pl);
array_t *pl_lineasNeg(const planta_uni_t *pl);
void pl_asigna_lineasNeg(array_t *lineasNeg, planta_uni_t *pl);
lista_t *pl_pantallas(const planta_uni_t *pl);
struct cosmetica_t *pl_cosmetica(const planta_uni_t *pl);
void pl_asigna_cosmetica(struct cosmetica_t *rec, planta_uni_t *pl);   // frees the old one
array_t *pl_refuerzosArmForjado(const planta_uni_t *pl);
void pl_asigna_refuerzosArmForjado(array_t *raf, planta_uni_t *pl);    // frees the old array
void pl_anyade_refuerzoArmForjado(void *raf, planta_uni_t *pl);
lista_t *pl_panyosPorRehacer(const planta_uni_t *pl);
BOOL pl_anyade_panyoPorRehacer(panyo_t *pa, planta_uni_t *pl);   // CIERTO when appended
void pl_vacia_panyosPorRehacer(planta_uni_t *pl);
int16_t pl_rehacer_alivigas(const planta_uni_t *pl);
void pl_asigna_rehacer_alivigas(planta_uni_t *pl, int16_t valor);
int16_t pl_hayCambios(const planta_uni_t *pl);
void pl_asigna_hayCambios(planta_uni_t *pl, int16_t valor);
array_t *pl_lineas_igualacion(const planta_uni_t *planta);
struct obra_t *pl_obra(const planta_uni_t *pl);
array_t *pl_alineaciones_alveoplacas(const planta_uni_t *planta);

/* ---------------------------------------------------------------- label displacements */

void pl_guarda_desplRotulos(planta_uni_t *pl, struct obra_t *obra);
void pl_libera_desplRotulos(planta_uni_t *pl, struct obra_t *obra);

/* ---------------------------------------------------------------- the whole floor */

BOOL pl_es_planta_vacia(const planta_uni_t *pl);
BOOL pl_hay_vigas_cimentacion(const planta_uni_t *pl);
BOOL pl_hay_losa_sobre_terreno(const planta_uni_t *pl);
BOOL pl_es_de_cimentacion(const planta_uni_t *pl);
BOOL pl_hay_elementos_armables(const planta_uni_t *pl);
// New array of the supports at the piece ends (the caller frees the array).
array_t *pl_apoyos(const planta_uni_t *pl);
// Each entry of that array in its order, given to f: for a caller that
// only walks it.
void pl_recorre_apoyos(const planta_uni_t *pl, void (*f)(struct apoyo_t *ap, void *datos), void *datos);
// The module's array (freed by the next call or by pl_borra).
array_t *pl_apoyos_con_referencia(const planta_uni_t *pl, BOOL todos);
lista_t *pl_trozos_en_pilar(const struct bigpilar_t *bp, const lista_t *trozos, const planta_uni_t *pl);
lista_t *pl_panyos_en_pilar(const struct bigpilar_t *bp, const lista_t *trozos, const planta_uni_t *pl);
lista_t *pl_panyos_alrededor(panyo_t *pa, const planta_uni_t *pl);
void pl_asigna_planta_panyos(lista_t *panyos, planta_uni_t *planta);
void pl_comprueba_planta_panyos(const planta_uni_t *planta);

/* ---------------------------------------------------------------- helpers */

lista_t *vi_trozos_de_vigas(const lista_t *vigas);   // new list of every piece
lista_t *pl_copia_lista(const lista_t *lista, void *(*copia)(void *));
array_t *pl_copia_array(const array_t *array, void *(*copia)(void *));
void pl_libera_array_punteros(array_t *array);
