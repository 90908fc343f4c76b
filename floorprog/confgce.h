// confgce.h - the floor program's configuration record and its file
// \USR\VELK\Q8W\confgce.cfg.
//
// One record, s_opciones_trabex, lives while a floor mode runs (made by the
// floor-mode set-up, freed and written by its end; freed and made again
// around the column-entry mode, so the file is written and read at every
// switch).  It holds, in this order:
//
//   opciones_lineas_igualacion  equalization-line options   not stored
//   opciones_panyos             panel entry options          not stored
//   opciones_vistas_armados     reinforcement views          stored
//   vistas_alveoplacas          hollow-core views            stored (file 2+)
//   datosVigaActual             the current beam (dsv.h)     stored (file 3)
//   vigaActualSeleccionada      the user chose the current beam in this run
//
// The two unstored members belong to the slab panels; they stay NULL until
// that subsystem makes them.  The view records and their text forms are
// kept here.
//
// The file, a text data file (velktxt.h), version 3:
//
//   ; FICHERO CONFIGURACION BRALDEN ESPACIAL
//   ; --------------------------------------      (38 hyphens)
//   3<TAB>; Version
//   ; OPCIONES_VISTAS_ARMADOS / 23 hyphens
//   1<TAB>; Version, 22 flags (a word line CIERTO/FALSO, then its comment
//   line), the diameter count, one colour a diameter ("Color")
//   ; VISTAS ALVEOPLACAS / 20 hyphens
//   2<TAB>; Version, layers (0..255), sizes, flags; the last size has no
//   comment of its own: its line carries the next section's title
//   0.1<TAB>; DATOS VIGA ACTUAL / 18 hyphens
//   the current beam as the floor model writes a section (vigsec.h)
//
// Versions 1 and 2 of the file hold only the first one or two sections; the
// rest keeps its defaults.  A file, record or section version newer than this
// program's ends the program (#1698#, #1729#, #1775#; exit code 4), but for
// the reinforcement views, whose newer block keeps its defaults (visarml.h).
// A missing file leaves the defaults silently.
//
// Departures, each a fault mended:
//   - the design writes the file in place; here it is written crash-safely (a
//     temporary file renamed over it), since it is written at every switch;
//   - the design stops the program on a value it cannot read; here a damaged
//     file (unreadable or missing value, wrong word, a layer above 255, a
//     diameter count above the materials' diameters, an old record version
//     of the hollow-core views, a file version 0) is reported naming the
//     file and its line (#1701#) and every member keeps its defaults;
//   - a current beam of a kind outside the beam kind catalogue becomes the
//     default beam (a wall beam would need wall data the file does not hold);
//   - reading again frees the colour table read before instead of
//     asserting and losing it;
//   - in the hollow-core views a width mode above 2, a label style outside
//     1..32767 and a layer byte above 1 are clamped on reading, where the
//     design takes them as read (and an old section is reported as damaged
//     instead of asserting).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "velkconf.h"
#include "viga.h"

#define CONFGCE_FICHERO "\\USR\\VELK\\Q8W\\confgce.cfg"
#define CONFGCE_VERSION 3
#define OVA_VERSION 1
#define VALV_VERSION 2
#define OVA_NUM_OPCIONES 22

// The reinforcement views (floorprog/armlosas/visarml.h owns the record's
// defaults, stored form, colour table and dialog).  The 22 flags are in file
// order; index 0 of a pair is the drawings' value, 1 the screen's.
typedef struct opciones_vistas_armados_t {
    BOOL ver_longitudinales, ver_transversales, ver_superiores, ver_inferiores;
    BOOL ver_longitud, ver_diametro, acotar_posicion, acotar_patillas, longitud_reparto;
    BOOL ver_armaduras_base, ver_armaduras_refuerzo, ver_armaduras_predeterminadas;
    BOOL ver_armaduras_punzonamiento, ver_diametro_punzonamiento;
    BOOL reticular_agrupadas[2], reticular_distinta_longitud[2], linea_agrupacion[2], numero_barras_paquete[2];
    uint16_t numero_diametros;
    uint16_t *colores_diametros;   // [numero_diametros] by absolute diameter, owned; NULL when 0
} opciones_vistas_armados_t;

typedef struct vistas_alveoplacas_t {
    uint8_t capa_bordes, capa_datos_placas;
    uint32_t ver_ancho;   // an unsigned short in the file
    BOOL ver_referencia, ver_longitud, ver_igualadas;
    double tam_datos_placas;
    uint8_t capa_longitud_biseladas;
    double tam_longitud_biseladas;
    uint8_t capa_barras_armados, capa_linea_arm_iguales, capa_distribucion;
    double tam_distribucion;
    uint16_t rotulo_plano;
    BOOL acotar_patillas_plano;
    uint16_t rotulo_pantalla;
    BOOL acotar_patillas_pantalla;
    uint8_t capa_diametro_separacion;
    double tam_diametro_separacion;
    BOOL ver_numero_total_barras;
    uint8_t capa_longitud_extremos;
    double tam_longitud_extremos;
    uint8_t capa_patillas;
    double tam_patillas;
} vistas_alveoplacas_t;

struct opc_lineas_igualacion_t;
struct opc_entrada_panyos_t;

typedef struct opciones_trabex_t {
    struct opc_lineas_igualacion_t *opciones_lineas_igualacion;
    struct opc_entrada_panyos_t *opciones_panyos;
    opciones_vistas_armados_t *opciones_vistas_armados;
    vistas_alveoplacas_t *vistas_alveoplacas;
    datosSeccionViga *datosVigaActual;
    int16_t vigaActualSeleccionada;
} opciones_trabex_t;

// ---- the record
// Makes the record for the concrete code norma and reads the file when it exists.
void confgce_crea(int32_t norma);
// Writes the file, frees the members and the record.
void confgce_libera(void);
BOOL confgce_existe(void);   // the record is made

// ---- the file
void confgce_lee(opciones_trabex_t *opciones);
void confgce_graba(opciones_trabex_t *opciones);
// Writes (grabar) or reads the layout above on an open stream.
void confgce_lee_o_graba(opciones_trabex_t *opciones, FILE *fichero, BOOL grabar);

// ---- accessors (the record must exist)
struct opc_lineas_igualacion_t *confgce_opciones_lineas_igualacion(void);
struct opc_entrada_panyos_t *confgce_opciones_panyos(void);
opciones_vistas_armados_t *confgce_opciones_vistas_armados(void);
vistas_alveoplacas_t *confgce_vistas_alveoplacas(void);
datosSeccionViga *confgce_datos_viga_actual(void);
// Both become half the current beam's width.
void confgce_anchos_viga_actual(double *izq, double *der);
int16_t confgce_esta_seleccionada_VigaActual(void);
void confgce_selecciona_VigaActual(void);

// ---- international settings
// The change callback of the floor modes (idn_func_cambio_t): applies the
// new settings and answers 1.  The redraw of shown loads and the reset of the
// slab result views wait for the subsystems that own them.
int16_t confgce_cambio_internacional(internacional_t *internac);

// ---- defaults of the view records
void confgce_vistas_alveoplacas_defecto(vistas_alveoplacas_t *va);
// The hollow-core views' section alone on an open stream, from its version
// line to its last value (the rest of that line is left to the next
// section).  A damaged or old section is reported naming the file and the
// record takes the defaults (FALSO).
BOOL confgce_vistas_alveoplacas_fichero(vistas_alveoplacas_t *va, FILE *fichero, BOOL grabar);
