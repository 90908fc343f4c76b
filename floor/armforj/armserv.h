// armserv.h - the services of the programs above the floor model that the
// joist-floor reinforcement mode calls: one table of functions that the
// floor program registers at its start (armserv_registra) and takes back at
// its end (armserv_libera).  The table is copied; a slot left NULL, or no
// table at all, answers that the service is not there, and every caller
// checks before it relies on one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"
#include "velklist.h"

struct planta_uni_t;
struct obra_t;
struct punto_t;

// A capture callback: the kind (1 point, 2 window inside, 3 window crossing),
// its data, the two points; non-zero when it took something.
typedef int (*armserv_func_captura_t)(int16_t tipo, void *datos, void *, const struct punto_t *p1,
                                      const struct punto_t *p2);

typedef struct armserv_t {
    // writes the group's export file; FALSO when it cannot
    BOOL (*graba_fus)(uint16_t grupo, struct planta_uni_t *pl);
    // replaces this mode by the floor mode on the group
    void (*entra_modo_planta)(uint16_t grupo);
    // ends the program with the exit code
    void (*fin_destruir_y_salir)(int16_t codigo);
    // under the suite's launcher, writes the job's hand-over record
    void (*graba_relevo)(void);
    // the group choice dialog: CIERTO when a group was chosen into *grupo
    BOOL (*selecciona_grupo)(const struct obra_t *obra, uint16_t *grupo, const char *titulo, BOOL grupo0);
    // the general drawing options of the floor plan: the bar text height t1
    // and the second height t2 (m)
    void (*aplica_opciones_generales)(double *t1, double *t2);
    // the name of diameter indice of the job's slab bar diameters (face 'S')
    const char *(*texto_diametro)(uint16_t indice);
    // the floor options' length texts: CIERTO in metres, FALSO in cm
    BOOL (*longitudes_en_metros)(void);
    // listings: the heading of a group; the output of a finished listing
    // (printed, or shown with its title)
    void (*titulo_grupo)(listado_t *listado, uint16_t grupo, const struct obra_t *obra);
    void (*salida_listado)(const char *titulo, const char *generado, const char *salida, BOOL imprimir);
    // the steel density of the drawing options (t/m3) and the waste
    // percentage of negative bars of the measurement options
    double (*densidad_acero)(void);
    double (*merma_negativos)(void);
    // the listing options dialog: two option titles and the option chosen, a
    // check box, the group range; non-zero when accepted
    int (*dialogo_opciones_listado)(const struct obra_t *obra, const char *titulo, const char *opcion0,
                                    const char *opcion1, int16_t *opcion, const char *casilla_titulo,
                                    BOOL *casilla, uint16_t *grini, uint16_t *grfin);
    // the program's capture operation with the callback given (cap.h): its
    // result for the event
    int (*captura)(char tecla, int opcion, armserv_func_captura_t funcion, void *datos);
    // the floor mode's groups: group g made the current floor (its record,
    // or NULL); the number of the current one
    struct planta_uni_t *(*activa_grupo)(uint16_t grupo);
    uint16_t (*grupo_activo)(void);
    // saves a floor group held by the floor mode to its group file
    void (*graba_planta)(struct planta_uni_t *pl);
} armserv_t;

void armserv_registra(const armserv_t *tabla);
void armserv_libera(void);
// The registered table, or NULL.
const armserv_t *armserv_tabla(void);

/* ---------------------------------------------------------------- calls through the table */

// FALSO when the slot is empty; t1 0.125 and t2 three quarters of it then.
BOOL armserv_aplica_opciones_generales(double *t1, double *t2);
// The diameter's name into texto; "" when the slot is empty.
void armserv_texto_diametro(uint16_t indice, char *texto, size_t tam);
BOOL armserv_longitudes_en_metros(void);
// FALSO when the slot is empty or the file could not be written.
BOOL armserv_graba_fus(uint16_t grupo, struct planta_uni_t *pl);
BOOL armserv_entra_modo_planta(uint16_t grupo);
BOOL armserv_fin_destruir_y_salir(int16_t codigo);
BOOL armserv_graba_relevo(void);
BOOL armserv_graba_planta(struct planta_uni_t *pl);
BOOL armserv_selecciona_grupo(const struct obra_t *obra, uint16_t *grupo, const char *titulo, BOOL grupo0);
BOOL armserv_titulo_grupo(listado_t *listado, uint16_t grupo, const struct obra_t *obra);
BOOL armserv_salida_listado(const char *titulo, const char *generado, const char *salida, BOOL imprimir);
// The defaults of the options (7.85 t/m3, 10 %) when the slot is empty.
double armserv_densidad_acero(void);
double armserv_merma_negativos(void);
// 0 (not accepted) when the slot is empty.
int armserv_dialogo_opciones_listado(const struct obra_t *obra, const char *titulo, const char *opcion0,
                                     const char *opcion1, int16_t *opcion, const char *casilla_titulo,
                                     BOOL *casilla, uint16_t *grini, uint16_t *grfin);
// The capture's result; -1 (the command ends) when the slot is empty.
int armserv_captura(char tecla, int opcion, armserv_func_captura_t funcion, void *datos);
// NULL, and 0, when the slots are empty.
struct planta_uni_t *armserv_activa_grupo(uint16_t grupo);
uint16_t armserv_grupo_activo(void);
